#pragma once

#include "lesson/coursetree.h"
#include "lesson/lessonlogic.h"
#include "lesson/controlregistry.h"
#include "state/ports.h"
#include "lesson/recordings.h"
#include "lesson/sentencerecord.h"

#include <QObject>
#include <QRgb>
#include <QStringList>


struct Form1State;
class ManualClock;
class ProgramFolder;
class VbTimer;

// The per-word labels of every page for the current sentence (element k is token k,
// from 1; element 0 is the template and stays empty). Geometry belongs to the pages.
struct WordLabel
{
    QString text;
    bool visible = false;
    bool hand = false;    // pointing-hand cursor (the token is a word)
    bool newWord = false; // drawn in WordColor on the sentence and word pages
    bool covered = false; // text and background in the cover colour
    bool blank = false;   // text in the page colour (word dictation)
    bool lineShown = false;
};

struct SentenceWords
{
    QList<WordLabel> SenWordLabel, RecordWordLabel, ClickWordLabel, WriteWordLabel,
        CurrentWordSenLabel, OrderLabel, BackLabel, SubtitleLabel;
    QStringList ShowClickLabel; // tiles 1.. hold the words in sentence order
    int SenWordCount = 0;
    int BlankWordCount = 0;
    // Elements that exist (1 .. size - 1): the arrays only grow.
    int size() const { return int(SenWordLabel.size()); }
    void growTo(int count);
};

// Lesson data, course tree and current sentence: opening a lesson into its records and
// the display arrays, saving it, moving between lessons and sentences, and making one
// sentence current on every page. No widget: pages render the state and the controls.
class LessonSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LessonSession)

public:
    LessonSession(Form1State &state, const ProgramFolder &folder, const Ports &ports,
                  QObject *parent = nullptr);
    // Timers on virtual time (tests).
    LessonSession(Form1State &state, const ProgramFolder &folder, const Ports &ports,
                  ManualClock *clock, QObject *parent = nullptr);
    ~LessonSession() override;

    // --- Course tree ---------------------------------------------------------------------
    void bkw(const QList<CatalogueNode> &catalogue, const VideoCourseData &video);
    const CourseTree &tree() const { return m_tree; }
    bool TreeToNum();
    void LoadPickNode();
    void LoadNoteNode();
    int NoteNode() const { return m_noteNode; }
    // The tree's NodeClick handler.
    void treeNodeClicked(int index);
    // Lesson 1 of the default course, where a feature falls back to it.
    int defaultLessonNode() const { return m_tree.defaultLessonNode(); }

    // --- Lessons ---------------------------------------------------------------------------
    void LoadData();
    void msx();
    // true when the lesson file was written (the study list is written alongside).
    bool SaveData();
    void IntoNextLesson();
    void IntoBackLesson();
    void CommandCaption();
    bool lessonFileExists() const;
    // Lesson n of the open book has its file.
    bool lessonFileExists(int lesson) const;

    // --- The current sentence ---------------------------------------------------------------
    void LoadSentence();
    void SenNextCommand_Click();
    void SenBackCommand_Click();
    void SenFrist();
    void SenBegainCommand_Click();
    void SetFristCue();
    void SenStudyAdd();
    QString SenCopyTo() const; // the text; also put on the clipboard by copySentence()
    void copySentence();
    // The sentence page's Chinese toggle (check image, its label, the menu item).
    void toggleSenChinese();
    // Shows (flag 1) or hides the Chinese line and the annotation after SenChineseCheck
    // was set elsewhere (the menu holder's item).
    void showSenChinese(int flag);
    // The Chinese read aloud shows the note box (and its picture when the note is empty).
    void showSentenceNote();
    // A click on the Chinese line: hides it and the annotation for this sentence only.
    void SenChineseLabel_Click();
    // A click on the mask line: shows the Chinese line and the annotation again.
    void maskLabel_Click();
    // The annotation typed for sentence `sentence` (the one the box was filled for):
    // fields 4 and 5 of that record rewritten and the lesson saved; nothing when unchanged.
    void commitAnnotation(int sentence, const QString &text);
    // Boxes holding an edit of the current lesson write it back now (before another
    // sentence or lesson replaces what they were filled for, and at exit).
    void finishEdits();
    // A file of the program folder ("\\Bitmap\\Point.gif"); empty when the path is refused.
    QString programPath(const QString &path) const;
    // The number of the current sentence (f).
    int currentSentence() const;
    // The colour new words are drawn in (WordColor; red when it is unset or unreadable).
    QRgb newWordColour() const;
    // The sentence page's end-button hover tip.
    void SenBegainCommand_MouseHover();
    // The return tip goes unless its own timer still runs.
    void hideEndTip();
    // The pointer moves over the sentence page's background: the return tip goes unless its
    // own timer runs, and the word card goes 200 ms later unless it is held open.
    void SenModePicture_MouseMove();

    // --- Options ----------------------------------------------------------------------------
    bool autoNextLesson() const { return m_autoNextLesson; }
    void setAutoNextLesson(bool on);

    // --- What the pages read -----------------------------------------------------------------
    const ControlRegistry &controls() const { return m_controls; }
    ControlRegistry &controls() { return m_controls; }
    const SentenceWords &words() const { return m_words; }
    // The records of the open lesson (BasicLabel(1 .. AllSenCount)); slots above the count
    // keep records of a longer lesson opened before.
    QString BasicLabel(int i) const { return i >= 1 && i < m_basic.size() ? m_basic[i] : QString(); }
    void setBasicLabel(int i, const QString &record);
    QString EnglishTextLabel(int i) const { return i >= 1 && i < m_english.size() ? m_english[i] : QString(); }
    QString ChineseTextLabel(int i) const { return i >= 1 && i < m_chinese.size() ? m_chinese[i] : QString(); }
    QString CharLabel(int i) const { return i >= 1 && i < m_speaker.size() ? m_speaker[i] : QString(); }
    bool NoteImage(int i) const { return i >= 1 && i < m_noteIcon.size() && m_noteIcon[i]; }
    bool KeyImage(int i) const { return i >= 1 && i < m_keyIcon.size() && m_keyIcon[i]; }
    // Full-text labels 1 .. AllWordCount (index 0 is label 1).
    const QStringList &AllWordTextLabel() const { return m_fullText; }
    bool fullTextOpaque(int k) const { return k >= 1 && k <= m_fullOpaque.size() && m_fullOpaque[k - 1]; }
    QList<int> underlinedLabels() const;
    // Full records of every sentence while only key sentences are shown (Label2).
    void setLabel2(const QStringList &fullRecords) { m_label2 = fullRecords; }

    int SenCountLabel() const { return m_senCount; }
    // The open lesson's title (Label1(13)).
    QString lessonTitle() const;
    int WordCountLabel() const { return m_wordCount; }
    int WriteCountLabel() const { return m_writeCount; }
    int BookLessonCountLabel() const { return m_bookLessonCount; }
    const QStringList &List3() const { return m_list3; }
    QString StudyListData() const;
    int SenWordBase() const { return m_senWordBase; }
    int LongestSenCaretCount() const { return m_longest.LongestSenCaretCount; }
    const QString &CurrentStudyKey() const { return m_currentStudyKey; }
    const QString &NextMergedRecord() const { return m_nextMerged; }
    const QString &LastMergedRecord() const { return m_lastMerged; }
    double LessonEndBase() const { return m_lessonEndBase; }
    double LessonEndSpan() const { return m_lessonEndSpan; }
    QString openBook() const { return m_lastOpenedBook; }
    int openLesson() const { return m_lastOpenedLesson; }
    int recallMarker() const { return m_recallMarker; }
    int segmentsColoured() const { return m_segmentsColoured; }
    bool chineseHiddenByClick() const { return m_chineseHiddenByClick; }
    double SpeakerColumnWidth() const { return m_speakerColumnWidth; }

signals:
    // A lesson was opened (the pages rebuild their per-lesson content).
    void lessonOpened();
    // A sentence was made current on every page.
    void sentenceChanged();
    // Controls changed outside a sentence change (a tip shown or hidden, a toggle).
    void controlsChanged();
    // The sentence or lesson the pages show is about to be replaced: commit pending edits.
    void leavingSentence();
    // The tree is to show node `index` as selected.
    void selectNode(int index);

private:
    void init(ManualClock *clock);
    bool fileExists(const QString &programPath) const;
    std::optional<QString> loadText(const QString &programPath) const;
    bool saveText(const QString &programPath, const QString &text) const;
    void message(const QString &text);
    bool backup() const;
    QStringList selfMadeBooks() const;
    int lessonNumber() const;

    // msx and its parts
    void missingLessonFile();
    void openRecording();
    void displayBuild();
    void buildSentences(const QStringList &records);
    void pageState();

    // LoadData and SaveData
    void loadStudyList();

    // LoadSentence stages
    void stageFirst();
    void BuildSentenceWords();
    void stageTexts();
    void stageControls();
    void stageShowFlags();
    void stageIntervals();
    void stageClosing();
    void notebookRecording();
    void setNavigationButtons();
    void applyShowFlag(const QString &menu, const QString &shown, const QString &mask, int flag);
    void msr();

    Form1State &m_state;
    const ProgramFolder &m_folder;
    const Ports &m_ports;
    ControlRegistry m_controls;
    CourseTree m_tree;
    VideoCourseData m_video;

    // The open lesson
    QStringList m_basic{QString()}, m_english{QString()}, m_chinese{QString()}, m_speaker{QString()};
    QList<bool> m_noteIcon{false}, m_keyIcon{false};
    QStringList m_fullText;
    QList<bool> m_fullOpaque;
    QStringList m_label2;
    SentenceWords m_words;
    lesson::LongestSentence m_longest;
    int m_senCount = 0, m_wordCount = 0, m_writeCount = 0, m_bookLessonCount = 0;
    QStringList m_list3;
    int m_orderPassCount = 0, m_dictationPassCount = 0;
    double m_speakerColumnWidth = 0;
    double m_lessonEndBase = 0, m_lessonEndSpan = 0;

    // The lesson last opened from its file
    int m_lastOpenedNode = 0;
    int m_lastOpenedLesson = 0;
    QString m_lastOpenedBook;
    bool m_hasOpened = false;

    // Node arithmetic
    int m_noteNode = 0;

    // The current sentence
    int m_senWordBase = 0;
    int m_recallMarker = 0;
    int m_segmentsColoured = 0;
    QString m_currentStudyKey, m_lastCountedKey;
    QString m_nextMerged, m_lastMerged;
    QString m_oldStartTime, m_oldEndTime;
    bool m_chineseHiddenByClick = false;

    bool m_autoNextLesson = false;
    bool m_inMessage = false;
    int m_busy = 0; // inside an opening: the study counter waits

    VbTimer *m_studyTimer = nullptr;  // Timer25(45), 10 ms
    VbTimer *m_toastTimer = nullptr;  // Timer25(4), 1000 ms
    VbTimer *m_tipTimer = nullptr;    // Timer25(7), 1500 ms
    VbTimer *m_playTimer = nullptr;   // Timer25(27), 500 ms
    VbTimer *m_focusTimer = nullptr;  // SetFocusTimer, 500 ms
};
