#pragma once

#include "app/appport.h"
#include "app/menusentry.h"
#include "app/nullports.h"
#include "state/apphub.h"
#include "state/form1state.h"
#include "state/ports.h"
#include "state/settingstext.h"

#include "platform/programfolder.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Form2;
class Form4;
class Form6;
class Form15;
class WordPictureForm;
class WordListPicture;
class Form18;
class WordPage;
class WordTable;
class Words;
class Listening;
class ListeningPages;
class Hints;
class Dictionary;
class Dictation;
class DictationPage;
class VideoForm;
class VbTimer;
class SoundSystem;
class WindowSubsystem;
class LessonPages;
class Form1Wiring;
struct Form1Devices;
class ModesHost;
class ManualClock;
class InterfaceSound;
namespace fulltext {
class TextPages;
class TextPagesEntry;
} // namespace fulltext

// The main window: a frameless, self-drawn window that hosts every study page. Its load
// is the start of the program; SetDat writes the settings and the study logs. Form1 creates
// the subsystems and fills the one Ports object through which they reach each other.
class Form1 final : public QWidget, public AppPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    explicit Form1(const QString &programRoot, QWidget *parent = nullptr);
    // On other devices than Qt's (tests: fake players and recorders on virtual time).
    Form1(const QString &programRoot, Form1Devices devices, QWidget *parent = nullptr);
    ~Form1() override;

    Form1State &state() { return m_state; }
    AppHub &hub() { return m_hub; }
    const ProgramFolder &folder() const { return m_folder; }
    // The offline word table (\SETTING\lib.dll) with its index; Form4's load fills it.
    WordTable &wordTable() { return *m_wordTable; }
    // Levels and exam lists with their explanations (WordsPort).
    Words *words() const { return m_words.get(); }
    // Every subsystem, as the others reach it.
    const Ports &ports() const { return m_ports; }
    Form2 *form2() const;
    Form4 *form4() const;
    Form15 *form15() const;
    WordPictureForm *wordPictureForm() const;
    VideoForm *videoForm() const;
    Form6 *form6() const;
    bool audioRecorderLoaded() const { return m_audioRecorderLoaded; }
    // The settings text as loaded at start-up or last saved.
    const settings::SettingsText &settingsText() const { return m_settingsText; }

    // The date the run takes as today (tests set it before load()).
    void setToday(const QDate &today) { m_today = today; }
    QDate today() const { return m_today; }

    // The whole start: run once, before the window is first shown.
    void load();
    // Writes the settings file and the four study logs. Returns the errors (empty: saved).
    QString SetDat() override;
    // The exit button: the save, then the windows unload in order, the program last.
    void ExitCommand_Click();
    // The order in which the exit closed the windows (names).
    const QStringList &closedWindows() const { return m_closed; }

    // Windows that start-up creates in its place of the sequence.
    Form2 *ensureForm2();
    Form4 *ensureForm4();
    Form15 *ensureForm15();
    WordPictureForm *ensureWordPictureForm();
    VideoForm *ensureVideoForm();
    Form6 *ensureForm6();
    void ensureAudioRecorder();
    void unloadVideoForm();

    VbTimer *WinTimer() const { return m_winTimer; }
    VbTimer *SetFocusTimer() const { return m_setFocusTimer; }
    // The sound procedures (VoicePlay, SenPlaySound, ...); Form1 wires their links.
    SoundSystem *sound() const { return m_sound; }
    // The frame, layout, colour themes and fonts (pages register their controls there).
    WindowSubsystem *windowFrame() const { return m_windowFrame; }
    // The course tree, the lesson session and the sentence page.
    LessonPages *lessonPages() const { return m_lessonPages; }
    // What joins the sound, the lesson, start-up and the menus.
    Form1Wiring *wiring() const { return m_wiring; }
    // The study modes: tab strip, pages, keys, delay timers, mini mode.
    ModesHost *modes() const { return m_modes; }

    // The full-text and recall pages.
    fulltext::TextPages *textPages() const { return m_textPages; }
    // The listen-and-identify and word-ordering pages.
    Listening *listening() const { return m_listening.get(); }
    ListeningPages *listeningPages() const { return m_listeningPages; }
    // The word card: lookup, layout, menu, editing and online lookup.
    Dictionary *dictionary() const { return m_dictionary; }
    // The dictation tab and its word-by-word page.
    Dictation *dictation() const { return m_dictation; }
    DictationPage *dictationPage() const { return m_dictationPage; }

    // AppPort
    void message(const QString &title, const QString &text) override;
    void notify(const QString &title, const QString &text) override;
    void openUrl(const QString &url) override;
    void copyToClipboard(const QString &text) override;
    std::optional<unsigned> chooseColour(unsigned current) override;
    QString filePath(const QString &programPath) const override;
    void playInterfaceSound(const QString &programPath) override;
    bool windowNormal() const override;
    bool windowMinimized() const override;
    void setTopmost(bool on) override;
    void minimise() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void saveOnce();
    void WinTimer_Timer();
    void createLessonPages();
    void createModes(ManualClock *clock);
    void createTextPages();
    void fillNullPorts(ManualClock *clock);
    void createHintPages();
    void connectHintMenus();
    void setLevelPicture(const QString &control, const QString &programPath);
    void createWordPage();
    void createDictionary();
    void createDictation(ManualClock *clock);
    void connectDictionaryMenus();
    void createWordList(ManualClock *clock);
    void connectWordMenus();
    void createListening();
    void connectListeningMenus();

    Form1State m_state;
    AppHub m_hub;
    ProgramFolder m_folder;
    Ports m_ports;
    MenusEntry m_menusEntry;
    std::unique_ptr<Hints> m_hints;
    NullVideo m_nullVideo;
    NullNotebook m_nullNotebook;
    NullProgress m_nullProgress;
    NullAuthoring m_nullAuthoring;
    NullEditors m_nullEditors;
    NullDownload m_nullDownload;
    NullTutorials m_nullTutorials;
    settings::SettingsText m_settingsText;
    QDate m_today;
    bool m_loaded = false;
    bool m_exitSaved = false;
    bool m_exiting = false;
    QStringList m_closed;
    WindowSubsystem *m_windowFrame = nullptr;
    LessonPages *m_lessonPages = nullptr;
    Form1Wiring *m_wiring = nullptr;
    ModesHost *m_modes = nullptr;
    fulltext::TextPages *m_textPages = nullptr;
    Dictionary *m_dictionary = nullptr;
    Dictation *m_dictation = nullptr;
    DictationPage *m_dictationPage = nullptr;
    std::unique_ptr<fulltext::TextPagesEntry> m_textPagesEntry;
    std::unique_ptr<InterfaceSound> m_interfaceSound;
    std::unique_ptr<WordTable> m_wordTable;
    std::unique_ptr<Words> m_words;
    std::unique_ptr<Listening> m_listening;
    ListeningPages *m_listeningPages = nullptr;
    bool m_listeningMenusConnected = false;
    QPointer<Form2> m_form2;
    QPointer<Form18> m_form18;
    QPointer<WordPage> m_wordPage;
    WordListPicture *m_wordList = nullptr;
    bool m_wordMenusConnected = false;
    bool m_hintMenusConnected = false;
    QPointer<Form4> m_form4;
    QPointer<Form15> m_form15;
    QPointer<WordPictureForm> m_wordPicture;
    QPointer<VideoForm> m_videoForm;
    QPointer<Form6> m_form6;
    bool m_audioRecorderLoaded = false;
    VbTimer *m_winTimer = nullptr;
    VbTimer *m_setFocusTimer = nullptr;
    SoundSystem *m_sound = nullptr; // sound engines, read loop, speech
};
