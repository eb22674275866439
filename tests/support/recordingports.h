/*
 * PortLog holds everything the recorders share: the ordered calls, timer switches and messages,
 * and the values their getters return. Each Recording*Port keeps only a reference to it.
 * PortRecorder derives from PortLog, builds one recorder per port around itself and fills its
 * Ports table with their addresses, so the code under test writes every port call into one log. A
 * test sets truths, the plain fields and the optional callbacks before a run, then reads calls,
 * timerEvents and the menu sets afterwards. Where a callback is left empty, its getter falls back
 * to a fixed default.
 */
#pragma once

// Every port answered by a recorder: calls are written down under the procedure names of the
// program ("VoicePause", "WordPictureForm.Hide", "show Form18", "check Form2.RSW(1)=1"),
// timers as "Timer3 off", questions are answered from `truths`, and a rig can route a call
// on to a real subsystem with `route` (run after the call is written down).
#include "app/appport.h"
#include "lesson/lessonport.h"
#include "audio/soundport.h"
#include "window/windowport.h"
#include "modes/modesport.h"
#include "modes/fulltext/textpagesport.h"
#include "words/wordsport.h"
#include "dictionary/dictionaryport.h"
#include "modes/hints/hintsport.h"
#include "modes/dictation/dictationport.h"
#include "modes/listening/listeningport.h"
#include "video/videoport.h"
#include "notebook/notebookport.h"
#include "progress/progressport.h"
#include "menus/menusport.h"
#include "speech/speechport.h"
#include "authoring/authoringport.h"
#include "authoring/editorsport.h"
#include "download/downloadport.h"
#include "tutorials/tutorialsport.h"
#include "state/ports.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>


namespace recording {
// Gives each SoundTimer the timer text that RecordingSoundPort::setTimer writes into timerEvents.
QString soundTimerName(SoundTimer timer);
// Gives the suffix that RecordingModesPort::setPointer appends to a control name.
QString pointerSuffix(Qt::CursorShape shape);
// "RSW", 1 -> "Form2.RSW(1)"; "ShowKeySen", -1 -> "Form2.ShowKeySen".
QString menuName(QStringView item, int index);
} // namespace recording
using recording::menuName;
using recording::pointerSuffix;
using recording::soundTimerName;

// The shared record behind every recording port. The ports hold references to it, so it must
// outlive them; PortRecorder meets this by being the log itself.
struct PortLog
{
    // Holds call names in the order they were made, for example "check Form2.RSW(1)=1". Duplicates
    // are kept, so a test can count repeated calls.
    QStringList calls;
    QStringList timerEvents;                          // "Timer3 off", "Timer25(39) on"
    // Starts with WindowNormal, so AppPort::windowNormal() answers yes unless a test removes that
    // entry. Every other question answered from truths is no until its name is added.
    QStringList truths{QStringLiteral("WindowNormal")}; // questions answered yes
    QStringList messages;                             // "title|text"
    // Holds the programPaths passed to startDownload, in order; these requests never appear in
    // calls.
    QStringList downloads;
    // Holds the last list given to setLabel2; each call replaces it.
    QStringList label2;
    // Keys come from menuName; for example, setCaption(u"RSW", 1, ...) stores the caption under
    // "Form2.RSW(1)".
    QHash<QString, QString> captions;                 // menu captions by "Form2.X(i)"
    // Both sets start empty, so every menu item reads as visible and enabled until setVisible or
    // setEnabled turns it off.
    QSet<QString> hiddenItems, disabledItems;         // menu items hidden or disabled
    QString record;                                   // the current sentence's record
    QString clipboard;
    // These plain values are returned by the lesson and dictionary getters; a test sets them
    // before the call it wants to check.
    QString senEnglish, senChinese, wordCardWord;
    QString lessonTitle; // the open lesson's title
    // senWordText(k) reads entry k-1, so an out-of-range k gives an empty string.
    QStringList senWords; // the current sentence's words, word 1 first
    double lastSentenceEnd = 0;
    // Starts at 1.0 and changes only through setPlaybackRate or the test.
    double rate = 1.0;
    // Empty means the player reports no position; SoundPort::playerPosition() returns it
    // unchanged.
    std::optional<double> playerPosition;
    // Each callback from here to chooseColour is an optional answer for the matching port call.
    // When one is left empty, the getter returns a default: empty text, 0 sentences, volume 100,
    // the unchanged path or no colour. setBasicLabel and label2Sink are then simply skipped.
    std::function<QString(int)> basicLabel;
    std::function<void(int, const QString &)> setBasicLabel;
    std::function<void(const QStringList &)> label2Sink;
    std::function<int()> sentenceCount;
    std::function<int(const QString &, qint64)> bookVolume;
    std::function<QString(const QString &)> filePath;
    std::function<std::optional<unsigned>(unsigned)> chooseColour;
    // Called with each name passed to call(), after it is appended, so a rig can forward the call.
    // Entries written only through timer(), message() or the other fields never reach it.
    std::function<void(const QString &name)> route;

    void call(const QString &name)
    {
        // The name is appended before route runs, so any calls the routed subsystem makes land
        // after this one in calls.
        calls.append(name);
        if (route)
            route(name);
    }
    // For example, setTimer(SoundTimer::Timer3, false) records "Timer3 off".
    void timer(const QString &name, bool on) { timerEvents.append(name + (on ? QStringLiteral(" on") : QStringLiteral(" off"))); }
    // An exact, case-sensitive match against truths, with no prefix or pattern matching.
    bool holds(const QString &name) const { return truths.contains(name); }
    void message(const QString &title, const QString &text) { messages.append(title + u'|' + text); }
    // True if the name was called at least once during the run; order and count are ignored.
    bool called(const QString &name) const { return calls.contains(name); }
    // The texts of the messages, without their titles.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const QString &m : messages)
            texts.append(m.section(u'|', 1));
        return texts;
    }
};

// Both message() and notify() go into messages in the same "title|text" form, so a test cannot
// tell them apart.
class RecordingAppPort final : public AppPort
{
public:
    explicit RecordingAppPort(PortLog &log) : r(log) {}

    // Logs SetDat and always answers with an empty string.
    QString SetDat() override { r.call(QStringLiteral("SetDat")); return {}; }
    void message(const QString &title, const QString &text) override { r.message(title, text); }
    void notify(const QString &title, const QString &text) override { r.message(title, text); }
    void openUrl(const QString &url) override { r.call(QStringLiteral("open ") + url); }
    // Only the last copied text is kept, and nothing is added to calls.
    void copyToClipboard(const QString &text) override { r.clipboard = text; }
    // Without a chooseColour callback the answer is no colour.
    std::optional<unsigned> chooseColour(unsigned current) override { return r.chooseColour ? r.chooseColour(current) : std::nullopt; }
    // Paths map to themselves unless a test supplies filePath.
    QString filePath(const QString &programPath) const override { return r.filePath ? r.filePath(programPath) : programPath; }
    void playInterfaceSound(const QString &programPath) override { r.call(QStringLiteral("sound ") + programPath); }
    // Both window questions are read from truths independently, so a test can make both true or
    // neither.
    bool windowNormal() const override { return r.holds(QStringLiteral("WindowNormal")); }
    bool windowMinimized() const override { return r.holds(QStringLiteral("WindowMinimized")); }
    void setTopmost(bool on) override { r.call(on ? QStringLiteral("Form1.Topmost") : QStringLiteral("Form1.NotTopmost")); }
    void minimise() override { r.call(QStringLiteral("Form1.Minimise")); }

private:
    PortLog &r;
};

class RecordingLessonPort final : public LessonPort
{
public:
    explicit RecordingLessonPort(PortLog &log) : r(log) {}

    // These lesson procedures only log their names and return; none of them touches PortLog's
    // values.
    void LoadData() override { r.call(QStringLiteral("LoadData")); }
    // Always reports success.
    bool TreeToNum() override { r.call(QStringLiteral("TreeToNum")); return true; }
    // Succeeds unless SaveFails is in truths, which lets a test drive the path where saving fails.
    bool SaveData() override { r.call(QStringLiteral("SaveData")); return !r.holds(QStringLiteral("SaveFails")); }
    void msx() override { r.call(QStringLiteral("msx")); }
    void IntoNextLesson() override { r.call(QStringLiteral("IntoNextLesson")); }
    void IntoBackLesson() override { r.call(QStringLiteral("IntoBackLesson")); }
    // Logs the tree call with its index; for example, node 4 gives "TreeView1.SelectNodeIndex(4)".
    void selectNode(int node) override { r.call(QStringLiteral("TreeView1.SelectNodeIndex(%1)").arg(node)); }
    // Asks truths for an entry such as "LessonFileExists(3)"; any lesson not listed counts as
    // missing.
    bool lessonFileExists(int lesson) const override { return r.holds(QStringLiteral("LessonFileExists(%1)").arg(lesson)); }
    // A book counts as a video book only when IsVideoBook is in truths.
    bool IsVideoBook() const override { return r.holds(QStringLiteral("IsVideoBook")); }
    // Returns 100 for every book and lesson when no bookVolume callback is set.
    int bookVolume(const QString &book, qint64 lesson) const override { return r.bookVolume ? r.bookVolume(book, lesson) : 100; }
    void LoadSentence() override { r.call(QStringLiteral("LoadSentence")); }
    void SenFrist() override { r.call(QStringLiteral("SenFrist")); }
    void SenNextCommand_Click() override { r.call(QStringLiteral("SenNextCommand_Click")); }
    void SenBackCommand_Click() override { r.call(QStringLiteral("SenBackCommand_Click")); }
    void SenBegainCommand_Click() override { r.call(QStringLiteral("SenBegainCommand_Click")); }
    void SetFristCue() override { r.call(QStringLiteral("SetFristCue")); }
    void SenBegainCommand_MouseHover() override { r.call(QStringLiteral("SenBegainCommand_MouseHover")); }
    void hideEndTip() override { r.call(QStringLiteral("hideEndTip")); }
    void CommandCaption() override { r.call(QStringLiteral("CommandCaption")); }
    void SenStudyAdd() override { r.call(QStringLiteral("SenStudyAdd")); }
    void showSentenceNote() override { r.call(QStringLiteral("showSentenceNote")); }
    void finishEdits() override { r.call(QStringLiteral("finishEdits")); }
    void reflowSentenceWords() override { r.call(QStringLiteral("reflowSentenceWords")); }
    // Returns empty text for any index when no basicLabel callback is set.
    QString BasicLabel(int i) const override { return r.basicLabel ? r.basicLabel(i) : QString(); }
    // Dropped when no setBasicLabel callback is set; nothing is added to calls either way.
    void setBasicLabel(int i, const QString &record) override { if (r.setBasicLabel) r.setBasicLabel(i, record); }
    // Reports 0 sentences when no sentenceCount callback is set.
    int SenCountLabel() const override { return r.sentenceCount ? r.sentenceCount() : 0; }
    QString lessonTitle() const override { return r.lessonTitle; }
    // label2 keeps only the latest list, so a test that must see every update sets label2Sink.
    void setLabel2(const QStringList &records) override { r.label2 = records; if (r.label2Sink) r.label2Sink(records); }
    QString currentRecord() const override { return r.record; }
    // The value round-trips through PortLog::record, so a later currentRecord() returns it.
    void setCurrentRecord(const QString &record) override { r.record = record; }
    QString senEnglishText() const override { return r.senEnglish; }
    QString senChineseText() const override { return r.senChinese; }
    // k counts from 1, so senWordText(1) reads senWords[0]. A k of 0 or past the end gives an
    // empty string through QStringList::value.
    QString senWordText(int k) const override { return r.senWords.value(k - 1); }
    // Returns 0 unless the test has set lastSentenceEnd.
    double lastSentenceEnd() const override { return r.lastSentenceEnd; }

private:
    PortLog &r;
};

class RecordingSoundPort final : public SoundPort
{
public:
    explicit RecordingSoundPort(PortLog &log) : r(log) {}

    // These player procedures log their names only. Nothing here plays sound or moves a position,
    // so playerPosition and rate change only when the test or setPlaybackRate sets them.
    void VoiceSet() override { r.call(QStringLiteral("VoiceSet")); }
    void NoteVoiceSet() override { r.call(QStringLiteral("NoteVoiceSet")); }
    void VoiceOpen() override { r.call(QStringLiteral("VoiceOpen")); }
    void VoiceSetPosition() override { r.call(QStringLiteral("VoiceSetPosition")); }
    void VoicePlay() override { r.call(QStringLiteral("VoicePlay")); }
    void VoicePause() override { r.call(QStringLiteral("VoicePause")); }
    void VoiceGetPosition() override { r.call(QStringLiteral("VoiceGetPosition")); }
    void VoiceClose() override { r.call(QStringLiteral("VoiceClose")); }
    void CloseTimer() override { r.call(QStringLiteral("CloseTimer")); }
    void WordSoundOpen() override { r.call(QStringLiteral("WordSoundOpen")); }
    void WordSoundStop() override { r.call(QStringLiteral("WordSoundStop")); }
    // The word follows a space; for example, playWordSound("cat") logs "playWordSound cat".
    void playWordSound(const QString &word) override { r.call(QStringLiteral("playWordSound ") + word); }
    void SenPlaySound() override { r.call(QStringLiteral("SenPlaySound")); }
    void SenPlayCommand_Click() override { r.call(QStringLiteral("SenPlayCommand_Click")); }
    void AllReadCom() override { r.call(QStringLiteral("AllReadCom")); }
    // Timer switches go to timerEvents, not calls, so they never reach route.
    void setTimer(SoundTimer timer, bool on) override { r.timer(soundTimerName(timer), on); }
    void applyRepeatIntervals() override { r.call(QStringLiteral("applyRepeatIntervals")); }
    // Several methods here are logged under names that differ from their own: applyMiniPause as
    // ApplyTimer12Interval, endAB as ABStepReset and restorePlayerVolumes as RepairPlayerVolumes.
    // Tests must look for the logged names.
    void applyMiniPause() override { r.call(QStringLiteral("ApplyTimer12Interval")); }
    void hms() override { r.call(QStringLiteral("hms")); }
    void endAB() override { r.call(QStringLiteral("ABStepReset")); }
    void ChangePlayMode() override { r.call(QStringLiteral("ChangePlayMode")); }
    // The backup engine counts as in use only when BackupEngine is in truths.
    bool backupEngine() const override { return r.holds(QStringLiteral("BackupEngine")); }
    void restorePlayerVolumes() override { r.call(QStringLiteral("RepairPlayerVolumes")); }
    // An empty optional unless the test sets playerPosition.
    std::optional<double> playerPosition() const override { return r.playerPosition; }
    double playbackRate() const override { return r.rate; }
    // The rate is stored before the call is logged, so a route callback already sees the new value
    // in rate.
    void setPlaybackRate(double rate) override { r.rate = rate; r.call(QStringLiteral("setPlaybackRate")); }

private:
    PortLog &r;
};

class RecordingWindowPort final : public WindowPort
{
public:
    explicit RecordingWindowPort(PortLog &log) : r(log) {}

    void WinMax() override { r.call(QStringLiteral("WinMax")); }
    void WinSize() override { r.call(QStringLiteral("WinSize")); }
    void MaxCommand_Click() override { r.call(QStringLiteral("MaxCommand_Click")); }
    void NormalCommand_Click() override { r.call(QStringLiteral("NormalCommand_Click")); }
    void MiniCommand_Click() override { r.call(QStringLiteral("MiniCommand_Click")); }
    void SetChineseLabel() override { r.call(QStringLiteral("SetChineseLabel")); }
    void SetOptionPicture() override { r.call(QStringLiteral("SetOptionPicture")); }
    void SetAllOptionImage() override { r.call(QStringLiteral("SetAllOptionImage")); }
    // The on and off cases are logged as SkinTiles.Show and SkinTiles.Hide.
    void showSkinTiles(bool on) override { r.call(on ? QStringLiteral("SkinTiles.Show") : QStringLiteral("SkinTiles.Hide")); }

private:
    PortLog &r;
};

class RecordingModesPort final : public ModesPort
{
public:
    explicit RecordingModesPort(PortLog &log) : r(log) {}

    // These mode procedures log their names only and change no PortLog state.
    void ModeSelect() override { r.call(QStringLiteral("ModeSelect")); }
    void SetFoc() override { r.call(QStringLiteral("SetFoc")); }
    void GoAll() override { r.call(QStringLiteral("GoAll")); }
    void SetTabMarker() override { r.call(QStringLiteral("SetTabMarker")); }
    // Timer starts in this port are logged as calls ("SetFocusTimer", "Timer18"), not as timer
    // events.
    void startSetFocusTimer() override { r.call(QStringLiteral("SetFocusTimer")); }
    void startTimer18() override { r.call(QStringLiteral("Timer18")); }
    void KeyReturn() override { r.call(QStringLiteral("KeyReturn")); }
    void ReadWord() override { r.call(QStringLiteral("ReadWord")); }
    void mbw() override { r.call(QStringLiteral("mbw")); }
    void mbl() override { r.call(QStringLiteral("mbl")); }
    void SetMiniMode() override { r.call(QStringLiteral("SetMiniMode")); }
    void EnterMiniMode() override { r.call(QStringLiteral("EnterMiniMode")); }
    void MiniClose() override { r.call(QStringLiteral("MiniClose")); }
    void MiniNextSen() override { r.call(QStringLiteral("MiniNextSen")); }
    // The count becomes part of the logged control name; for example, 5 gives
    // "MiniEnglishTextLabel.Count(5)".
    void setMiniWordCount(int n) override { r.call(QStringLiteral("MiniEnglishTextLabel.Count(%1)").arg(n)); }
    void raiseMiniStrip() override { r.call(QStringLiteral("MiniModePicture.Raise")); }
    void growMiniForChinese() override { r.call(QStringLiteral("GrowMiniForChinese")); }
    // Each Timer25 instance is logged twice: as a call, which reaches route, and as a timer event.
    // For example, startTimer25(39) records the call "Timer25(39)" and the event "Timer25(39) on".
    void startTimer25(int i) override { r.call(QStringLiteral("Timer25(%1)").arg(i)); r.timer(QStringLiteral("Timer25(%1)").arg(i), true); }
    void stopTimer25(int i) override { r.call(QStringLiteral("Timer25(%1).Stop").arg(i)); r.timer(QStringLiteral("Timer25(%1)").arg(i), false); }
    // A restart is logged only as a call; timerEvents are left unchanged.
    void restartTimer25(int i) override { r.call(QStringLiteral("Timer25(%1).Restart").arg(i)); }
    // The running state is not tracked from start and stop calls. It comes only from truths, for
    // example "Timer25(4) running".
    bool isTimer25Running(int i) const override { return r.holds(QStringLiteral("Timer25(%1) running").arg(i)); }
    // For example, setPointer(u"Picture1", Qt::SizeHorCursor) logs "Picture1.SizeWEPointer".
    void setPointer(QStringView control, Qt::CursorShape shape) override { r.call(control.toString() + pointerSuffix(shape)); }

private:
    PortLog &r;
};

class RecordingTextPagesPort final : public TextPagesPort
{
public:
    explicit RecordingTextPagesPort(PortLog &log) : r(log) {}

    // Some names differ from the method's name: buildLesson logs BuildTextPages,
    // keepCurrentSentenceInView logs keepFullTextInView and scrollToTop logs ScrollTextPagesToTop.
    void buildLesson() override { r.call(QStringLiteral("BuildTextPages")); }
    void markCurrentSentence() override { r.call(QStringLiteral("MarkCurrentSentence")); }
    void AllSen() override { r.call(QStringLiteral("AllSen")); }
    void TextSen() override { r.call(QStringLiteral("TextSen")); }
    void SetVScroll() override { r.call(QStringLiteral("SetVScroll")); }
    void keepCurrentSentenceInView() override { r.call(QStringLiteral("keepFullTextInView")); }
    void scrollToTop() override { r.call(QStringLiteral("ScrollTextPagesToTop")); }
    void SetEnglishMode() override { r.call(QStringLiteral("SetEnglishMode")); }
    void ShowEnglishChinese() override { r.call(QStringLiteral("ShowEnglishChinese")); }
    void OnlyShowEnglish() override { r.call(QStringLiteral("OnlyShowEnglish")); }
    void ShowTextMode() override { r.call(QStringLiteral("ShowTextMode")); }
    void kmb() override { r.call(QStringLiteral("kmb")); }
    void TheSenIndex() override { r.call(QStringLiteral("TheSenIndex")); }
    void showSentenceNumbers() override { r.call(QStringLiteral("ShowSentenceNumbers")); }
    void placeFirstSentenceMarkers() override { r.call(QStringLiteral("placeFirstSentenceMarkers")); }
    void SetKeyImage() override { r.call(QStringLiteral("SetKeyImage")); }
    void PointChinese() override { r.call(QStringLiteral("PointChinese")); }
    void PointEnglish() override { r.call(QStringLiteral("PointEnglish")); }
    void PointEnglishChinese() override { r.call(QStringLiteral("PointEnglishChinese")); }
    void ResetCommand_Click() override { r.call(QStringLiteral("ResetCommand_Click")); }
    void OptionCommand_Click() override { r.call(QStringLiteral("OptionCommand_Click")); }
    void ShowKeySen() override { r.call(QStringLiteral("ShowKeySen")); }
    void ShowAllSen() override { r.call(QStringLiteral("ShowAllSen")); }
    void wsd() override { r.call(QStringLiteral("wsd")); }
    void syncKeySentences() override { r.call(QStringLiteral("SyncKeySentences")); }
    // Logs CopyTo and returns an empty string, so any caller that uses the copied text gets
    // nothing.
    QString CopyTo() override { r.call(QStringLiteral("CopyTo")); return {}; }
    void AutoShowChinese() override { r.call(QStringLiteral("AutoShowChinese")); }
    void SetAnnoShow() override { r.call(QStringLiteral("SetAnnoShow")); }
    void hideChineseBubble() override { r.call(QStringLiteral("HideChineseBubble")); }
    void refreshLook() override { r.call(QStringLiteral("refreshLook")); }

private:
    PortLog &r;
};

class RecordingWordsPort final : public WordsPort
{
public:
    explicit RecordingWordsPort(PortLog &log) : r(log) {}

    void LoadWordList() override { r.call(QStringLiteral("LoadWordList")); }
    void ListMode() override { r.call(QStringLiteral("ListMode")); }
    void SetWordTop() override { r.call(QStringLiteral("SetWordTop")); }
    void SetAllKeyWord() override { r.call(QStringLiteral("SetAllKeyWord")); }
    void SetSenKeyWord() override { r.call(QStringLiteral("SetSenKeyWord")); }
    void SetWordLevel() override { r.call(QStringLiteral("SetWordLevel")); }
    void nsk() override { r.call(QStringLiteral("nsk")); }
    void SetListLevel() override { r.call(QStringLiteral("SetListLevel")); }
    void SetWordCommand() override { r.call(QStringLiteral("SetWordCommand")); }
    void SetCnTop() override { r.call(QStringLiteral("SetCnTop")); }
    void IntoWordMode() override { r.call(QStringLiteral("IntoWordMode")); }
    void IntoRecord() override { r.call(QStringLiteral("IntoRecord")); }
    void WordView() override { r.call(QStringLiteral("WordView")); }
    void WordNextSen() override { r.call(QStringLiteral("WordNextSen")); }
    void WordFrist() override { r.call(QStringLiteral("WordFrist")); }
    void WordInLesson() override { r.call(QStringLiteral("WordInLesson")); }
    // nextWordUnread is logged as wordPageNextWord.
    void nextWordUnread() override { r.call(QStringLiteral("wordPageNextWord")); }
    void showHeldBack() override { r.call(QStringLiteral("showHeldBack")); }
    void clearWordPageBox() override { r.call(QStringLiteral("ClearWordPageBox")); }
    void firstNewWordOfLesson() override { r.call(QStringLiteral("FirstNewWordOfLesson")); }
    // The reading state is logged as two distinct names, one for each state, so a test can check
    // which way it was switched.
    void showWordReading(bool on) override { r.call(on ? QStringLiteral("WordReadImage.Reading") : QStringLiteral("WordReadImage.Idle")); }
    void pressReadIcon(bool on) override { r.call(on ? QStringLiteral("IconImage(33).Read_1") : QStringLiteral("IconImage(33).Read_0")); }
    void skl() override { r.call(QStringLiteral("skl")); }
    void msl() override { r.call(QStringLiteral("msl")); }
    void WordHelp() override { r.call(QStringLiteral("WordHelp")); }
    // Form shows are logged as "show <form>", the same form the other ports use, so a test can
    // search calls for "show Form18".
    void showForm18() override { r.call(QStringLiteral("show Form18")); }

private:
    PortLog &r;
};

class RecordingDictionaryPort final : public DictionaryPort
{
public:
    explicit RecordingDictionaryPort(PortLog &log) : r(log) {}

    void FindCurrentWord() override { r.call(QStringLiteral("FindCurrentWord")); }
    void FindDic() override { r.call(QStringLiteral("FindDic")); }
    void WordPictureSet() override { r.call(QStringLiteral("WordPictureSet")); }
    void ShowWordPicture() override { r.call(QStringLiteral("ShowWordPicture")); }
    void bmr() override { r.call(QStringLiteral("bmr")); }
    // Showing and hiding the word card only go into calls. wordCardVisible answers from truths, so
    // it does not follow these calls.
    void showWordCard() override { r.call(QStringLiteral("WordPictureForm.Show")); }
    void hideWordCard() override { r.call(QStringLiteral("WordPictureForm.Hide")); }
    bool wordCardVisible() const override { return r.holds(QStringLiteral("WordPictureForm.Visible")); }
    // Returns the word the test placed in PortLog::wordCardWord.
    QString wordCardWord() const override { return r.wordCardWord; }
    void stb() override { r.call(QStringLiteral("stb")); }
    void LookChinese() override { r.call(QStringLiteral("LookChinese")); }
    void WordMoreSet() override { r.call(QStringLiteral("WordMoreSet")); }
    // The index stays in the logged name; for example, EditSet_Click(2) logs "EditSet(2)" and
    // WebFindWord_Click(2) logs "WebFindWord(2)".
    void EditSet_Click(int i) override { r.call(QStringLiteral("EditSet(%1)").arg(i)); }
    void WebFindWord_Click(int i) override { r.call(QStringLiteral("WebFindWord(%1)").arg(i)); }
    // The mouse button is ignored; only the label index reaches the log.
    void SenWordLabel_MouseDown(int k, Qt::MouseButton) override { r.call(QStringLiteral("SenWordLabel(%1).MouseDown").arg(k)); }
    void SenWordLabel_MouseMove(int k) override { r.call(QStringLiteral("SenWordLabel(%1).MouseMove").arg(k)); }

private:
    PortLog &r;
};

// SetWordCommand, IntoWordMode and WordFrist log the same names as the matching methods of the
// words port, so calls alone do not show which port was used.
class RecordingHintsPort final : public HintsPort
{
public:
    explicit RecordingHintsPort(PortLog &log) : r(log) {}

    void GetWord() override { r.call(QStringLiteral("GetWord")); }
    void SetWordCommand() override { r.call(QStringLiteral("SetWordCommand")); }
    void IntoWordMode() override { r.call(QStringLiteral("IntoWordMode")); }
    void SetCue() override { r.call(QStringLiteral("SetCue")); }
    void TextCueOrder() override { r.call(QStringLiteral("TextCueOrder")); }
    void TextWordMenu() override { r.call(QStringLiteral("TextWordMenu")); }
    void SetCurrentNext() override { r.call(QStringLiteral("SetCurrentNext")); }
    void hmk() override { r.call(QStringLiteral("hmk")); }
    void hmc() override { r.call(QStringLiteral("hmc")); }
    void Command1_Click() override { r.call(QStringLiteral("Command1_Click")); }
    void Command5_Click() override { r.call(QStringLiteral("Command5_Click")); }
    void Command6_Click() override { r.call(QStringLiteral("Command6_Click")); }
    void Command8_Click() override { r.call(QStringLiteral("Command8_Click")); }
    void WordFrist() override { r.call(QStringLiteral("WordFrist")); }
    void SetCueStart() override { r.call(QStringLiteral("SetCueStart")); }
    void resetCard() override { r.call(QStringLiteral("resetCard")); }
    void WriteCueOrder() override { r.call(QStringLiteral("WriteCueOrder")); }
    void SetOrderWidth() override { r.call(QStringLiteral("SetOrderWidth")); }
    void SetCueTop() override { r.call(QStringLiteral("SetCueTop")); }
    void keepCardInside() override { r.call(QStringLiteral("keepCardInside")); }
    void SetCueWidth() override { r.call(QStringLiteral("SetCueWidth")); }
    void SetCueChineseLabel() override { r.call(QStringLiteral("SetCueChineseLabel")); }
    void SetCueFristLabel() override { r.call(QStringLiteral("SetCueFristLabel")); }
    void SetWordReadLabel() override { r.call(QStringLiteral("SetWordReadLabel")); }
    void SetCuePronLabel() override { r.call(QStringLiteral("SetCuePronLabel")); }
    void SetCueWordTextLabel() override { r.call(QStringLiteral("SetCueWordTextLabel")); }
    void CueChineseLabelF1() override { r.call(QStringLiteral("CueChineseLabelF1")); }
    void CueFristLabelF2() override { r.call(QStringLiteral("CueFristLabelF2")); }
    void WordReadLabelF3() override { r.call(QStringLiteral("WordReadLabelF3")); }
    void CuePronLabelF4() override { r.call(QStringLiteral("CuePronLabelF4")); }
    void CueWordTextLabelF5() override { r.call(QStringLiteral("CueWordTextLabelF5")); }
    void SetCueFraction() override { r.call(QStringLiteral("SetCueFraction")); }
    void SetCueNum() override { r.call(QStringLiteral("SetCueNum")); }
    void tbm() override { r.call(QStringLiteral("tbm")); }
    void SetClickLabel() override { r.call(QStringLiteral("SetClickLabel")); }
    void CueChineseClick() override { r.call(QStringLiteral("CueChineseClick")); }
    void CueFristClick() override { r.call(QStringLiteral("CueFristClick")); }
    void CueReadClick() override { r.call(QStringLiteral("CueReadClick")); }
    void CuePronClick() override { r.call(QStringLiteral("CuePronClick")); }
    void CueWordClick() override { r.call(QStringLiteral("CueWordClick")); }
    // Recorded only as Timer20 switched on in timerEvents; it never enters calls or reaches route.
    void startAutoCue() override { r.timer(QStringLiteral("Timer20"), true); }
    void CueEnglishCommand_Click() override { r.call(QStringLiteral("CueEnglishCommand_Click")); }
    void CueChineseCommand_Click() override { r.call(QStringLiteral("CueChineseCommand_Click")); }

private:
    PortLog &r;
};

class RecordingDictationPort final : public DictationPort
{
public:
    explicit RecordingDictationPort(PortLog &log) : r(log) {}

    void SetWriteMode() override { r.call(QStringLiteral("SetWriteMode")); }
    void SetWritePicture() override { r.call(QStringLiteral("SetWritePicture")); }
    void SetWriteSenSize() override { r.call(QStringLiteral("SetWriteSenSize")); }
    void SetModeCommand() override { r.call(QStringLiteral("SetModeCommand")); }
    void SetUseNum() override { r.call(QStringLiteral("SetUseNum")); }
    void SetProgressPicture() override { r.call(QStringLiteral("SetProgressPicture")); }
    void BackCaption() override { r.call(QStringLiteral("BackCaption")); }
    void WriteCueMode() override { r.call(QStringLiteral("WriteCueMode")); }
    void WritWordNext() override { r.call(QStringLiteral("WritWordNext")); }
    void WritWordBack() override { r.call(QStringLiteral("WritWordBack")); }
    void WriteNextText() override { r.call(QStringLiteral("WriteNextText")); }
    void WriteBackText() override { r.call(QStringLiteral("WriteBackText")); }
    void WriteToRest() override { r.call(QStringLiteral("WriteToRest")); }
    void BackToRest() override { r.call(QStringLiteral("BackToRest")); }
    void SetBackLabel() override { r.call(QStringLiteral("SetBackLabel")); }
    void FindNextWrite() override { r.call(QStringLiteral("FindNextWrite")); }
    void FindNextBack() override { r.call(QStringLiteral("FindNextBack")); }
    void ReturnWrite() override { r.call(QStringLiteral("ReturnWrite")); }
    void imk() override { r.call(QStringLiteral("imk")); }
    void ClearToResults() override { r.call(QStringLiteral("ClearToResults")); }
    void resetSentenceCheck() override { r.call(QStringLiteral("ResetSentenceCheck")); }
    // Answered per word from truths, for example "IsWordToWrite(2)"; any word not listed is not to
    // be written.
    bool isWordToWrite(int k) const override { return r.holds(QStringLiteral("IsWordToWrite(%1)").arg(k)); }
    void caretToEnd() override { r.call(QStringLiteral("CurrentWordWriteText.CaretToEnd")); }
    void newSentence() override { r.call(QStringLiteral("NewSentence")); }
    void WordFill() override { r.call(QStringLiteral("WordFill")); }
    void SetShowEnglish() override { r.call(QStringLiteral("SetShowEnglish")); }

private:
    PortLog &r;
};

class RecordingListeningPort final : public ListeningPort
{
public:
    explicit RecordingListeningPort(PortLog &log) : r(log) {}

    void ClickModeRest() override { r.call(QStringLiteral("ClickModeRest")); }
    void ClickText() override { r.call(QStringLiteral("ClickText")); }
    void ShowClickSet() override { r.call(QStringLiteral("ShowClickSet")); }
    void RestOrder() override { r.call(QStringLiteral("RestOrder")); }
    void OrderPointNext() override { r.call(QStringLiteral("OrderPointNext")); }
    void OrderPointBack() override { r.call(QStringLiteral("OrderPointBack")); }
    void OrderRes() override { r.call(QStringLiteral("OrderRes")); }
    void OrderSenRes() override { r.call(QStringLiteral("OrderSenRes")); }
    void ClearToOrder() override { r.call(QStringLiteral("ClearToOrder")); }
    // The count goes through QString::arg(double), so 2.0 logs as "showOrderPass 2" and 1.5 as
    // "showOrderPass 1.5".
    void showOrderPass(double passes) override { r.call(QStringLiteral("showOrderPass %1").arg(passes)); }

private:
    PortLog &r;
};

class RecordingVideoPort final : public VideoPort
{
public:
    explicit RecordingVideoPort(PortLog &log) : r(log) {}

    void SetMovieSize() override { r.call(QStringLiteral("SetMovieSize")); }
    void SetVideoFormPos() override { r.call(QStringLiteral("SetVideoFormPos")); }
    void SetNoteVideo() override { r.call(QStringLiteral("SetNoteVideo")); }
    void SetBookTreeView() override { r.call(QStringLiteral("SetBookTreeView")); }
    void SetNoteTreeView() override { r.call(QStringLiteral("SetNoteTreeView")); }
    void VideoSizeZoom() override { r.call(QStringLiteral("VideoSizeZoom")); }
    void SetPos() override { r.call(QStringLiteral("SetPos")); }
    void sck() override { r.call(QStringLiteral("sck")); }
    void xdp() override { r.call(QStringLiteral("xdp")); }
    void xxcc() override { r.call(QStringLiteral("xxcc")); }
    void AllScr() override { r.call(QStringLiteral("AllScr")); }
    void AllBar() override { r.call(QStringLiteral("AllBar")); }
    void CloseVideo() override { r.call(QStringLiteral("CloseVideo")); }
    void VideoPauseCommand_Click() override { r.call(QStringLiteral("VideoPauseCommand_Click")); }
    void VideoReadCommand_Click() override { r.call(QStringLiteral("VideoReadCommand_Click")); }
    void placeVideoWindow() override { r.call(QStringLiteral("PlaceVideoWindow")); }
    void setVideoArea() override { r.call(QStringLiteral("SetVideoArea")); }
    void placeFloatingPanel() override { r.call(QStringLiteral("PlaceFloatingPanel")); }
    // The two video windows are logged as VideoForm and Form15, each with .Show or .Hide.
    void showVideoWindow(bool on) override { r.call(on ? QStringLiteral("VideoForm.Show") : QStringLiteral("VideoForm.Hide")); }
    void showSubtitleWindow(bool on) override { r.call(on ? QStringLiteral("Form15.Show") : QStringLiteral("Form15.Hide")); }
    // The display choice is logged as MMControl2.DisplayOn(Picture9) when on and
    // MMControl2.DisplayOn(Picture12) when off.
    void backupVideoDisplay(bool on) override { r.call(on ? QStringLiteral("MMControl2.DisplayOn(Picture9)") : QStringLiteral("MMControl2.DisplayOn(Picture12)")); }
    // Goes only to timerEvents, as "VideoTimer on" or "VideoTimer off".
    void setVideoTimer(bool on) override { r.timer(QStringLiteral("VideoTimer"), on); }
    // Unlike setVideoTimer, Timer8 is logged as a call and not as a timer event.
    void startTimer8() override { r.call(QStringLiteral("Timer8")); }
    void rebuildSubtitles() override { r.call(QStringLiteral("rebuildSubtitles")); }
    void layoutAfterEngineSwitch() override { r.call(QStringLiteral("layoutAfterEngineSwitch")); }

private:
    PortLog &r;
};

class RecordingNotebookPort final : public NotebookPort
{
public:
    explicit RecordingNotebookPort(PortLog &log) : r(log) {}

    void SetNote() override { r.call(QStringLiteral("SetNote")); }
    void ToDel() override { r.call(QStringLiteral("ToDel")); }
    void SetAllKeySen() override { r.call(QStringLiteral("SetAllKeySen")); }
    void loadNotebook() override { r.call(QStringLiteral("LoadNotebook")); }
    void showForm20() override { r.call(QStringLiteral("show Form20")); }

private:
    PortLog &r;
};

class RecordingProgressPort final : public ProgressPort
{
public:
    explicit RecordingProgressPort(PortLog &log) : r(log) {}

    // The study key follows a space in the call name, so the test can check which key was counted.
    void sentenceCounted(const QString &studyKey) override { r.call(QStringLiteral("sentenceCounted ") + studyKey); }
    void WordStudyAdd() override { r.call(QStringLiteral("WordStudyAdd")); }
    void loadDailyPoints() override { r.call(QStringLiteral("loadDailyPoints")); }
    void ShowResults() override { r.call(QStringLiteral("ShowResults")); }
    void showForm11() override { r.call(QStringLiteral("show Form11")); }
    void showForm23() override { r.call(QStringLiteral("show Form23")); }
    void showForm25() override { r.call(QStringLiteral("show Form25")); }
    void Form25Command2_Click() override { r.call(QStringLiteral("Form25.Command2_Click")); }

private:
    PortLog &r;
};

class RecordingMenusPort final : public MenusPort
{
public:
    explicit RecordingMenusPort(PortLog &log) : r(log) {}

    // Checked state is never stored: setChecked only logs, and checked() answers from truths. A
    // test adds, for example, "Form2.RSW(1)" to truths to make RSW(1) read as checked.
    bool checked(QStringView item, int index = -1) const override { return r.holds(menuName(item, index)); }
    void setChecked(QStringView item, int index, bool on) override { r.call(QStringLiteral("check ") + menuName(item, index) + (on ? QStringLiteral("=1") : QStringLiteral("=0"))); }
    // Visible and enabled state are kept as sets of items that are off, so an item never touched
    // reads as visible and enabled.
    bool isVisible(QStringView item, int index = -1) const override { return !r.hiddenItems.contains(menuName(item, index)); }
    bool isEnabled(QStringView item, int index = -1) const override { return !r.disabledItems.contains(menuName(item, index)); }
    void setVisible(QStringView item, int index, bool on) override
    {
        r.call(QStringLiteral("visible ") + menuName(item, index) + (on ? QStringLiteral("=1") : QStringLiteral("=0")));
        // The call is logged first and the set updated after. Turning an item off twice leaves it
        // in the set once, but both calls appear in calls.
        if (on)
            r.hiddenItems.remove(menuName(item, index));
        else
            r.hiddenItems.insert(menuName(item, index));
    }
    void setEnabled(QStringView item, int index, bool on) override
    {
        // Same bookkeeping as setVisible, applied to disabledItems.
        r.call(QStringLiteral("enabled ") + menuName(item, index) + (on ? QStringLiteral("=1") : QStringLiteral("=0")));
        if (on)
            r.disabledItems.remove(menuName(item, index));
        else
            r.disabledItems.insert(menuName(item, index));
    }
    // Captions are stored without a call entry; caption() for an item never set returns an empty
    // string.
    void setCaption(QStringView item, int index, const QString &caption) override { r.captions[menuName(item, index)] = caption; }
    QString caption(QStringView item, int index = -1) const override { return r.captions.value(menuName(item, index)); }
    // The second argument is ignored; only the menu name is logged.
    void popup(QStringView menu, bool) override { r.call(QStringLiteral("popup Form2.") + menu.toString()); }

private:
    PortLog &r;
};

class RecordingSpeechPort final : public SpeechPort
{
public:
    explicit RecordingSpeechPort(PortLog &log) : r(log) {}

    // chineseReadClick is logged as the click of Form16's Command1.
    void chineseReadClick() override { r.call(QStringLiteral("Form16.Command1_Click")); }
    void showForm16() override { r.call(QStringLiteral("show Form16")); }
    void showForm17() override { r.call(QStringLiteral("show Form17")); }
    void RecordStopCommand_Click() override { r.call(QStringLiteral("RecordStopCommand_Click")); }
    void openRecorderDevice() override { r.call(QStringLiteral("openRecorderDevice")); }
    void loadAudioRecorder() override { r.call(QStringLiteral("loadAudioRecorder")); }
    void unloadAudioRecorder() override { r.call(QStringLiteral("unloadAudioRecorder")); }

private:
    PortLog &r;
};

class RecordingAuthoringPort final : public AuthoringPort
{
public:
    explicit RecordingAuthoringPort(PortLog &log) : r(log) {}

    // For example, showAddSentence("Book", 3) logs "showAddSentence Book 3".
    void showAddSentence(const QString &book, int lesson) override { r.call(QStringLiteral("showAddSentence ") + book + u' ' + QString::number(lesson)); }

private:
    PortLog &r;
};

// Overrides no method, so nothing in this class writes into the log.
class RecordingEditorsPort final : public EditorsPort
{
public:
    explicit RecordingEditorsPort(PortLog &log) : r(log) {}


private:
    PortLog &r;
};

class RecordingDownloadPort final : public DownloadPort
{
public:
    explicit RecordingDownloadPort(PortLog &log) : r(log) {}

    void DownLoadBook() override { r.call(QStringLiteral("DownLoadBook")); }
    // Download requests go to downloads, not calls, so they never reach route.
    void startDownload(const QString &programPath) override { r.downloads.append(programPath); }

private:
    PortLog &r;
};

class RecordingTutorialsPort final : public TutorialsPort
{
public:
    explicit RecordingTutorialsPort(PortLog &log) : r(log) {}

    void showForm19() override { r.call(QStringLiteral("show Form19")); }

private:
    PortLog &r;
};

// Is the PortLog itself, so the recorders built from *this, the Ports table and the test share one
// log. The base is constructed before the members, so the log exists when each recorder takes its
// reference.
struct PortRecorder : PortLog
{
    RecordingAppPort appPort{*this};
    RecordingLessonPort lessonPort{*this};
    RecordingSoundPort soundPort{*this};
    RecordingWindowPort windowPort{*this};
    RecordingModesPort modesPort{*this};
    RecordingTextPagesPort textPagesPort{*this};
    RecordingWordsPort wordsPort{*this};
    RecordingDictionaryPort dictionaryPort{*this};
    RecordingHintsPort hintsPort{*this};
    RecordingDictationPort dictationPort{*this};
    RecordingListeningPort listeningPort{*this};
    RecordingVideoPort videoPort{*this};
    RecordingNotebookPort notebookPort{*this};
    RecordingProgressPort progressPort{*this};
    RecordingMenusPort menusPort{*this};
    RecordingSpeechPort speechPort{*this};
    RecordingAuthoringPort authoringPort{*this};
    RecordingEditorsPort editorsPort{*this};
    RecordingDownloadPort downloadPort{*this};
    RecordingTutorialsPort tutorialsPort{*this};
    // Each entry is set in the constructor to a recorder member of this same object.
    Ports ports;

    // Assigns all twenty Ports members, each to the matching recorder above.
    PortRecorder()
    {
        ports.app = &appPort;
        ports.lesson = &lessonPort;
        ports.sound = &soundPort;
        ports.window = &windowPort;
        ports.modes = &modesPort;
        ports.textPages = &textPagesPort;
        ports.words = &wordsPort;
        ports.dictionary = &dictionaryPort;
        ports.hints = &hintsPort;
        ports.dictation = &dictationPort;
        ports.listening = &listeningPort;
        ports.video = &videoPort;
        ports.notebook = &notebookPort;
        ports.progress = &progressPort;
        ports.menus = &menusPort;
        ports.speech = &speechPort;
        ports.authoring = &authoringPort;
        ports.editors = &editorsPort;
        ports.download = &downloadPort;
        ports.tutorials = &tutorialsPort;
    }
    // Copying is deleted because ports and every recorder's reference point into this object, so a
    // copy would write into the original's log. With the copy constructor deleted there is no
    // implicit move either, so a PortRecorder stays where it was made.
    PortRecorder(const PortRecorder &) = delete;
    PortRecorder &operator=(const PortRecorder &) = delete;
};
