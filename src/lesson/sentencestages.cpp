// LessonSession: making a sentence current on every page, and the sentence navigation.
#include "lesson/lessonsession.h"

#include "state/allports.h"
#include "state/form1state.h"
#include "core/values.h"
#include "core/vbtimer.h"
#include "audio/readsettings.h"
#include "lesson/sentencerecord.h"
#include "lesson/wordtoken.h"

#include <array>

namespace {

// When the open book is this one, stageFirst has notebookRecording find each sentence's own source
// book and lesson.
const QString notebook = QStringLiteral("我的笔记本");

// The back buttons of the sentence, dictation, word and write pages; they are enabled or disabled
// together.
constexpr std::array previousGroup{"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)"};
// The matching next buttons, switched together and disabled on the last sentence.
constexpr std::array nextGroup{"SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)"};


// Turns the Latin-1 control names of the arrays above into the QString keys that m_controls takes.
QString name(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

void LessonSession::setBasicLabel(int i, const QString &record)
{
    // Slot 0 is never written, and an index past the end is ignored without an error.
    if (i >= 1 && i < m_basic.size())
        m_basic[i] = record;
}

QList<int> LessonSession::underlinedLabels() const
{
    QList<int> labels;
    // Lists the full-text labels from span.first to span.last of the current sentence, for example
    // 12..18 gives seven labels. The list is empty when the span is not found.
    const lesson::FullTextSpan span = lesson::fullTextSpan(m_fullText, int(m_state.f.toInt()));
    for (int k = span.first; span.found && k <= span.last; ++k)
        labels.append(k);
    return labels;
}

void LessonSession::LoadSentence()
{
    const int count = m_senCount;
    // Returns before finishEdits and the stages, so nothing is touched and sentenceChanged is not
    // emitted.
    if (count <= 0 || int(m_state.AllSenCount.toInt()) <= 0)
        return; // a lesson without sentences has nothing to make current
    // Emits leavingSentence first, so that an open note edit is committed to the sentence it was
    // filled from before f's data replaces it.
    finishEdits();
    // While m_busy is above zero, SenStudyAdd defers by restarting the study timer instead of
    // counting.
    ++m_busy;
    // f is brought into range first: every stage indexes the sentence arrays by it.
    const int f = int(m_state.f.toInt());
    // Any out-of-range f, for example 0 or count + 1, goes to 1 rather than to the nearest end.
    if (f < 1 || f > count)
        m_state.f = 1;
    // The order matters. stageFirst loads S1 to S4 and the English caption. stageTexts reads S3
    // and S4 and sets SenChineseLabel. stageShowFlags reads that caption, and stageIntervals reads
    // S1 and S2.
    stageFirst();
    stageTexts();
    stageControls();
    stageShowFlags();
    stageIntervals();
    stageClosing();
    --m_busy;
    emit sentenceChanged();
}

// --- First phase ----------------------------------------------------------------------------

void LessonSession::stageFirst()
{
    m_state.SenStudyNum = 0;
    m_state.CurrentWriteCount = 0;
    // A non-empty bmf shows pictures 47 and 48. Picture 58 is only hidden here, never shown.
    const bool marked = !m_state.bmf.toText().isEmpty();
    m_controls.setVisible(QStringLiteral("Picture7(47)"), marked);
    m_controls.setVisible(QStringLiteral("Picture7(48)"), marked);
    if (!marked)
        m_controls.setVisible(QStringLiteral("Picture7(58)"), false);
    // The player volumes are restored only when the backup engine is not in use.
    if (!backup())
        m_ports.sound->restorePlayerVolumes();
    m_state.PickReadSen = false; // a read of the sentence is asked for again on each sentence
    if (m_state.CurrentBook == notebook)
        notebookRecording();
    m_state.WordStepHeld = false;
    m_state.UserWordIndex = 0;
    const int f = int(m_state.f.toInt());
    // Both markers start at the new sentence, so colouring and recall begin again from f.
    m_segmentsColoured = f;
    m_state.LastWord = QString();
    m_state.LastBack = QString();
    m_recallMarker = f;

    const SentenceRecord record(BasicLabel(f));
    const QString studyCount = record.studyCount();
    // An empty study-count field is shown as "0".
    m_controls.setCaption(QStringLiteral("Text6"), studyCount.isEmpty() ? QStringLiteral("0") : studyCount);
    if (backup()) {
        // The backup engine keeps S1 and S2 in milliseconds, so a start of "1.5" becomes 1500. The
        // other engine keeps the field text. stageShowFlags converts back for display.
        m_state.S1 = values::numberFromText(record.startTime()) * 1000;
        m_state.S2 = values::numberFromText(record.endTime()) * 1000;
    } else {
        m_state.S1 = record.startTime();
        m_state.S2 = record.endTime();
    }
    m_state.S3 = record.annotation();
    // S4 holds field 5 as raw text; stageTexts and commitAnnotation compare it with "1".
    m_state.S4 = record.field(SentenceRecord::Passed);
    m_controls.setCaption(QStringLiteral("SenEnglishTextLabel"), EnglishTextLabel(f));
    // Runs after the English caption is set, and its dictation and listening calls see the new
    // word counts.
    BuildSentenceWords();
}

void LessonSession::notebookRecording()
{
    const lesson::NoteOrigin origin = lesson::notebookOrigin(BasicLabel(int(m_state.f.toInt())));
    m_state.NoteCurrentBook = origin.book;
    m_state.NoteLessonIndex = origin.lesson;
    const QString source = origin.book + origin.lesson;
    // The voice is reopened only when book plus lesson differs from the last source, so
    // consecutive notebook sentences from one lesson reuse the opened recording.
    if (source != m_state.LastSen.toText()) {
        m_ports.sound->NoteVoiceSet();
        const int lessonIndex = int(values::numberFromText(origin.lesson));
        const lesson::Recording recording = lesson::noteRecording(m_video, origin.book, lessonIndex);
        m_state.GetCurrentPath = programPath(recording.path);
        m_ports.sound->VoiceOpen();
        if (!fileExists(recording.path)) {
            // A missing video file gets a message only past lesson 1. A missing sound file gets
            // one unless the book name contains "自建".
            if (recording.kind == lesson::RecordingKind::ThreeLessonVideo && lessonIndex > 1)
                message(QStringLiteral("当前课程“") + origin.book + u' ' + m_tree.text(int(m_state.NodeIndex.toInt()))
                        + QStringLiteral("”没有安装相应的语音文件，请下载并安装本课程的语音包后使用真人发音。"));
            else if (recording.kind == lesson::RecordingKind::Video && lessonIndex > 1)
                message(QStringLiteral("本课没有安装相应的语音文件，请下载并安装本册的语音包后使用真人发音。"));
            else if (recording.kind == lesson::RecordingKind::Sound && !origin.book.contains(u"自建"))
                message(QStringLiteral("本句没有安装相对应的语音文件，请下载离线语音包，安装后本句即可使用真人发音。"));
        }
        // LastSen is updated even when the file is missing, so each message appears once per
        // change of source.
        m_state.LastSen = source;
    }
    // In view mode 1 the note video and tree are set on every call, whether or not the source
    // changed.
    if (m_state.ViewMode.toInt() == 1) {
        m_ports.video->SetNoteVideo();
        m_ports.video->SetNoteTreeView();
    }
}

void LessonSession::BuildSentenceWords()
{
    const QList<lesson::SentenceToken> tokens = lesson::sentenceTokens(BasicLabel(int(m_state.f.toInt())));
    // Slot 0 is unused, so size - 1 slots hold words; the arrays grow only when the tokens
    // outnumber them.
    if (tokens.size() > m_words.size() - 1)
        m_words.growTo(int(tokens.size()));
    // Every slot from 1 in all eight arrays is hidden, and the tiles are cleared first, so slots
    // left over from a longer previous sentence do not show.
    for (int i = 1; i < m_words.size(); ++i) {
        for (QList<WordLabel> *array : {&m_words.SenWordLabel, &m_words.RecordWordLabel, &m_words.ClickWordLabel,
                                        &m_words.WriteWordLabel, &m_words.CurrentWordSenLabel, &m_words.OrderLabel,
                                        &m_words.BackLabel, &m_words.SubtitleLabel})
            (*array)[i].visible = false;
        m_words.ShowClickLabel[i].clear();
    }
    int tiles = 0;
    for (int k = 1; k <= int(tokens.size()); ++k) {
        const lesson::SentenceToken &token = tokens[k - 1];
        WordLabel shown;
        shown.text = token.display;
        shown.visible = true;
        shown.hand = token.isWord;
        // Only the sentence and record copies carry the new-word flag; the other arrays start from
        // the plain shown label.
        WordLabel sentence = shown;
        sentence.newWord = token.isNew;
        m_words.SenWordLabel[k] = sentence;
        m_words.RecordWordLabel[k] = sentence;
        m_words.CurrentWordSenLabel[k] = shown;
        WordLabel subtitle = shown;
        subtitle.visible = false;
        m_words.SubtitleLabel[k] = subtitle;

        // The click and recall copies cover word tokens and leave punctuation visible. The recall
        // copy drops the underline.
        WordLabel covered = shown;
        covered.covered = token.isWord;
        covered.lineShown = token.isWord;
        m_words.ClickWordLabel[k] = covered;
        m_words.BackLabel[k] = covered;
        m_words.BackLabel[k].lineShown = false;
        WordLabel blank = shown;
        blank.blank = token.isWord;
        blank.lineShown = token.isWord;
        m_words.WriteWordLabel[k] = blank;
        // The ordering copy shows only non-word tokens and underlines the empty places where words
        // will be dropped.
        WordLabel slot = shown;
        slot.visible = !token.isWord;
        slot.lineShown = token.isWord;
        m_words.OrderLabel[k] = slot;
        // The tiles are packed: tiles counts words only. Example: tokens "I", ",", "go" with ","
        // not a word give SenWordCount 3, BlankWordCount 2, and tiles "I" and "go" in slots 1 and
        // 2.
        if (token.isWord)
            m_words.ShowClickLabel[++tiles] = token.display;
    }
    m_words.SenWordCount = int(tokens.size());
    m_words.BlankWordCount = tiles;
    m_state.WriteBlankCount = tiles; // SenBlankNum: the words to write, the hint charges' tier
    m_state.SenWordCount = int(tokens.size());
    m_ports.listening->ShowClickSet();
    m_ports.dictation->newSentence();
}

// --- Texts -----------------------------------------------------------------------------------

void LessonSession::stageTexts()
{
    const int f = int(m_state.f.toInt());
    // The Chinese line goes to every page's label; the English is read back from the caption
    // stageFirst set.
    const QString chinese = ChineseTextLabel(f);
    const QString english = m_controls.caption(QStringLiteral("SenEnglishTextLabel"));
    m_controls.setCaption(QStringLiteral("SenChineseLabel"), chinese);
    for (const char *label : {"Form15.Label2", "MiniChineseTextLabel", "VoiceChineseTextLabel", "Label1(69)",
                              "WriteWordChineseLabel", "ClickWordChineseLabel"})
        m_controls.setCaption(name(label), chinese);
    m_controls.setCaption(QStringLiteral("VoiceEnglishTextLabel"), english);
    // With the English hidden, only ASCII letters become "_": "Hi, Tom!" shows as "__, ___!". The
    // menu caption offers the opposite action.
    if (m_state.WriteEnglishCheck.toInt() == 0) {
        QString masked = english;
        for (QChar &c : masked) {
            if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
                c = u'_';
        }
        m_controls.setCaption(QStringLiteral("WriteSenEnglishLabel"), masked);
        m_controls.setCaption(QStringLiteral("Form2.SetEnglishText"), QStringLiteral("显示英文"));
    } else {
        m_controls.setCaption(QStringLiteral("WriteSenEnglishLabel"), english);
        m_controls.setCaption(QStringLiteral("Form2.SetEnglishText"), QStringLiteral("隐藏英文"));
    }
    const QString note = m_state.S3.toText().trimmed();
    m_controls.setCaption(QStringLiteral("SenNoteText"), note);
    m_controls.setCaption(QStringLiteral("AllNoteText"), note);
    // The no-note picture appears only while the sentence Chinese is on and the trimmed note is
    // empty.
    m_controls.setVisible(QStringLiteral("NoneNotePicture"), m_state.SenChineseCheck.toInt() == 1 && note.isEmpty());

    m_controls.setCaption(QStringLiteral("WriteWordText"), QString());
    m_controls.setVisible(QStringLiteral("WordCuePicture"), false);
    m_ports.hints->SetCueStart();
    m_state.StartSenIndex = f;
    // The passed marks follow S4 only in the write test or the recall test. Otherwise they keep
    // their state.
    if (m_state.WriteTestMode.toInt() == 1)
        m_controls.setVisible(QStringLiteral("Picture7(35)"), m_state.S4 == u"1");
    if (m_controls.isChecked(QStringLiteral("Form2.BackTestSet(1)")))
        m_controls.setVisible(QStringLiteral("Picture7(42)"), m_state.S4 == u"1");
    m_ports.dictation->SetWriteSenSize();
    m_ports.words->SetCnTop();

    // For example, "3 / 12" is written to all six counter labels.
    const QString counter = QString::number(f) + QStringLiteral(" / ") + QString::number(m_state.AllSenCount.toInt());
    for (const char *label : {"Label1(9)", "Label1(83)", "Label1(10)", "Label1(43)", "Label1(71)", "Label1(20)"})
        m_controls.setCaption(name(label), counter);
    m_controls.setVisible(QStringLiteral("SenChineseLabel"), m_state.SenChineseCheck.toInt() != 0);
    for (const char *label : {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel"})
        m_controls.setCaption(name(label), QStringLiteral("0"));
    m_controls.setCaption(QStringLiteral("SenFractionLabel"), QStringLiteral("100"));
    m_ports.dictionary->hideWordCard();

    const lesson::FullTextSpan span = lesson::fullTextSpan(m_fullText, f);
    // stageControls reads this base for IconImage(28), so stageTexts must run first. It is 0 when
    // the sentence has no full-text span.
    m_senWordBase = span.found ? span.SenWordBase : 0;
    m_ports.dictation->FindNextWrite();
    const int mode = int(m_state.ModeIndex.toInt());
    // Mode 3 skips the sentence text refresh, and mode 1 skips the full-text refresh.
    if (mode != 3)
        m_ports.textPages->TextSen();
    if (mode != 1)
        m_ports.textPages->AllSen();
}

// --- Controls ----------------------------------------------------------------------------------

void LessonSession::setNavigationButtons()
{
    const int f = int(m_state.f.toInt());
    // With a single sentence, f is both first and last, so both groups are disabled.
    const bool first = f <= 1;
    const bool last = f == m_senCount;
    for (const char *button : previousGroup)
        m_controls.setEnabled(name(button), !first);
    for (const char *button : nextGroup)
        m_controls.setEnabled(name(button), !last);
    // The user-voice button starts disabled on each sentence. stageControls re-enables it only
    // when it stops a running recording.
    m_controls.setEnabled(QStringLiteral("UserVoiceCommand"), false);
    for (const char *copy : {"VideoBackCommand", "OrderModeCommand(1)", "BackModeCommand(1)", "Form2.MiniBack"})
        m_controls.setEnabled(name(copy), !first);
    for (const char *copy : {"OrderModeCommand(2)", "BackModeCommand(2)"})
        m_controls.setEnabled(name(copy), !last);
    // These end buttons are shown only on the last sentence.
    m_controls.setVisible(QStringLiteral("BackModeCommand(0)"), last);
    m_controls.setVisible(QStringLiteral("WriteCommand(0)"), last);
    // On the last sentence the mini next caption depends on MiniNextLesson: 0 reads "首句", anything
    // else "下一课".
    m_controls.setCaption(QStringLiteral("Form2.MiniNext"),
                          !last ? QStringLiteral("下一句")
                                : (m_state.MiniNextLesson.toInt() == 0 ? QStringLiteral("首句") : QStringLiteral("下一课")));
}

void LessonSession::stageControls()
{
    m_ports.video->setVideoArea();
    setNavigationButtons();
    m_controls.setEnabled(QStringLiteral("WriteCommand(5)"), true);
    m_controls.setEnabled(QStringLiteral("WriteCommand(6)"), false);
    const int mode = int(m_state.ModeIndex.toInt());
    // The video window is placed only for the non-backup engine in mode 5 while not full screen.
    if (!backup() && mode == 5 && m_controls.caption(QStringLiteral("Form2.AllScreen")) != u"退出全屏")
        m_ports.video->placeVideoWindow();
    m_ports.listening->OrderSenRes();
    m_ports.dictation->FindNextBack();
    for (const char *tip : {"Picture7(1)", "Picture7(2)", "Picture7(6)", "Picture7(39)", "Picture7(33)"})
        m_controls.setVisible(name(tip), false);
    m_controls.setCaption(QStringLiteral("BackText"), QString());
    m_ports.dictation->SetWritePicture();
    m_ports.modes->SetMiniMode();
    m_controls.setCaption(QStringLiteral("Form2.MiniPause"), QStringLiteral("暂停"));
    m_controls.setCaption(QStringLiteral("ABReadCommand"), QStringLiteral("A-B"));
    if (mode == 9 || mode == 6)
        m_ports.sound->setTimer(SoundTimer::Timer19, true);
    if (mode == 4 && m_state.AutoCueMode.toInt() == 0)
        m_ports.modes->startTimer25(9);
    m_controls.setVisible(QStringLiteral("WriteCommand(4)"), m_state.WriteTestMode.toInt() != 0);
    m_ports.hints->SetCurrentNext();

    // last is read back from the next button's enabled state, so this must follow
    // setNavigationButtons.
    const bool last = !m_controls.isEnabled(QStringLiteral("SenNextCommand"));
    for (const char *end : {"SenBegainCommand", "WriteModeCommand(3)", "OrderModeCommand(0)", "WordBegainCommand"})
        m_controls.setVisible(name(end), last);
    // A recording still running is stopped here, and its take becomes playable before the record
    // button takes its place again.
    if (m_controls.isVisible(QStringLiteral("RecordStopCommand"))) {
        m_ports.speech->RecordStopCommand_Click();
        m_controls.setEnabled(QStringLiteral("UserVoiceCommand"), true);
    }
    m_controls.setVisible(QStringLiteral("RecordCommand"), true);
    m_controls.setVisible(QStringLiteral("RecordStopCommand"), false);

    // first is likewise read from the back button. The twin buttons below take the back buttons'
    // place on the first sentence.
    const bool first = !m_controls.isEnabled(QStringLiteral("SenBackCommand"));
    for (const char *back : {"WriteCommand(1)", "WriteSenBackCommand", "BackModeCommand(1)", "OrderModeCommand(1)",
                             "WordBackCommand", "SenBackCommand"})
        m_controls.setVisible(name(back), !first);
    for (const char *twin : {"WriteCommand(9)", "WriteModeCommand(2)", "BackModeCommand(6)", "OrderModeCommand(5)",
                             "ClickWordModeCommand(1)", "Command2", "VoiceModeCommand(5)"})
        m_controls.setVisible(name(twin), first);
    for (const char *tip : {"Picture7(19)", "Picture7(29)", "Picture7(28)", "Picture7(26)", "Picture7(43)",
                            "Picture7(17)", "Picture7(15)", "Picture7(31)"})
        m_controls.setVisible(name(tip), false);
    m_controls.setCaption(QStringLiteral("WriteText"), QString());
    // The +1 turns m_senWordBase, as set in stageTexts, into the sentence's first full-text label.
    m_controls.setVisible(QStringLiteral("IconImage(28)"), fullTextOpaque(m_senWordBase + 1));
}

// --- Show flags and masks ------------------------------------------------------------------------

void LessonSession::applyShowFlag(const QString &menu, const QString &shown, const QString &mask, int flag)
{
    // Flag 0 shows the mask and offers "显示中文"; any other value shows the line and offers "隐藏中文".
    m_controls.setCaption(menu, flag == 0 ? QStringLiteral("显示中文") : QStringLiteral("隐藏中文"));
    m_controls.setVisible(shown, flag != 0);
    m_controls.setVisible(mask, flag == 0);
}

void LessonSession::stageShowFlags()
{
    const bool backupEngine = backup();
    // For the backup engine the milliseconds in S1 and S2 are divided by 1000 to give seconds
    // again for the time boxes.
    m_oldStartTime = backupEngine ? values::numberText(m_state.S1.toNumber() / 1000) : m_state.S1.toText();
    m_oldEndTime = backupEngine ? values::numberText(m_state.S2.toNumber() / 1000) : m_state.S2.toText();
    m_controls.setCaption(QStringLiteral("Text1(0)"), m_oldStartTime);
    m_controls.setCaption(QStringLiteral("Text1(1)"), m_oldEndTime);

    // The mask is built from the caption stageTexts set, so every mask label matches the Chinese
    // shown.
    const QString chinese = m_controls.caption(QStringLiteral("SenChineseLabel"));
    const QString mask = lesson::chineseMask(chinese);
    for (const char *label : {"Label1(116)", "Label1(118)", "Label1(120)"})
        m_controls.setCaption(name(label), chinese);
    for (const char *label : {"Label1(114)", "Label1(115)", "Label1(117)", "Label1(119)", "Label1(121)",
                              "Label1(151)", "Label1(122)"})
        m_controls.setCaption(name(label), mask);
    m_ports.window->SetChineseLabel();

    applyShowFlag(QStringLiteral("Form2.ClickSetChinese"), QStringLiteral("ClickWordChineseLabel"),
                  QStringLiteral("Label1(122)"), int(m_state.ClickChineseCheck.toInt()));
    applyShowFlag(QStringLiteral("Form2.SenSetChinese"), QStringLiteral("WriteWordChineseLabel"),
                  QStringLiteral("Label1(115)"), int(m_state.WordChineseCheck.toInt()));
    const int sen = int(m_state.SenChineseCheck.toInt());
    applyShowFlag(QStringLiteral("Form2.SenModeChinese"), QStringLiteral("SenChineseLabel"),
                  QStringLiteral("Label1(114)"), sen);
    // A fresh sentence clears any hiding done by clicking the Chinese line.
    m_chineseHiddenByClick = false;
    m_controls.setVisible(QStringLiteral("SenNoteText"), sen != 0);
    m_controls.setVisible(QStringLiteral("NoneNotePicture"),
                          sen != 0 && m_controls.caption(QStringLiteral("SenNoteText")).isEmpty());
    const int write = int(m_state.WriteChineseCheck.toInt());
    // The write page swaps its caption between mask and Chinese rather than switching two labels.
    m_controls.setCaption(QStringLiteral("WriteSenChineseLabel"), write == 0 ? mask : chinese);
    m_controls.setCaption(QStringLiteral("Form2.SetChineseText"),
                          write == 0 ? QStringLiteral("显示中文") : QStringLiteral("隐藏中文"));
    applyShowFlag(QStringLiteral("Form2.OrderSetChinese"), QStringLiteral("Label1(120)"),
                  QStringLiteral("Label1(121)"), int(m_state.OrderChineseCheck.toInt()));
    applyShowFlag(QStringLiteral("Form2.GetChinese"), QStringLiteral("Label1(118)"),
                  QStringLiteral("Label1(119)"), int(m_state.GetChineseCheck.toInt()));
    applyShowFlag(QStringLiteral("Form2.BackSetChinese"), QStringLiteral("Label1(116)"),
                  QStringLiteral("Label1(117)"), int(m_state.BackChineseCheck.toInt()));
    m_controls.setVisible(QStringLiteral("Text1(2)"), false);

    // On the last sentence the end tip belongs to the mode: Picture7(17) for the listed modes and
    // Picture7(15) for mode 5. The tip timer starts even when the tip stays hidden.
    if (!m_controls.isEnabled(QStringLiteral("SenNextCommand"))) {
        const int mode = int(m_state.ModeIndex.toInt());
        const QList<int> backToFirst{2, 4, 6, 7, 8, 10, 11};
        // While "自动跳转下一课" is off the tips stand out of sight.
        const bool inSight = m_autoNextLesson;
        if (backToFirst.contains(mode)) {
            m_controls.setVisible(QStringLiteral("Picture7(17)"), inSight);
            m_tipTimer->setEnabled(true);
        } else if (mode == 5) {
            m_controls.setVisible(QStringLiteral("Picture7(15)"), inSight);
            m_tipTimer->setEnabled(true);
        }
    }
    CommandCaption();
    if (m_state.ModeIndex.toInt() == 7)
        m_ports.dictation->resetSentenceCheck();
}

// --- Repeat intervals ---------------------------------------------------------------------------------

void LessonSession::stageIntervals()
{
    const bool backupEngine = backup();
    const auto length = readsettings::readIntervalMs(m_state.S1.toText(), m_state.S2.toText(), backupEngine);
    // Without a length from the two times, the previous interval is kept but capped: 35000 becomes
    // 20000.
    if (length)
        m_state.ReadInterval = *length;
    else
        m_state.ReadInterval = qMin(m_state.ReadInterval.toNumber(), 20000.0);
    m_ports.sound->applyRepeatIntervals();
}

// --- Closing steps ------------------------------------------------------------------------------------

void LessonSession::stageClosing()
{
    const int f = int(m_state.f.toInt());
    m_controls.setCaption(QStringLiteral("Form6.Text2"), m_controls.caption(QStringLiteral("SenEnglishTextLabel")));
    m_controls.setCaption(QStringLiteral("Form6.Text3"), m_controls.caption(QStringLiteral("SenChineseLabel")));
    const QString current = BasicLabel(f);
    m_controls.setEnabled(QStringLiteral("Form2.TwoSen(1)"), f != m_senCount);
    // The merged record of the next sentence is built only when one exists, so BasicLabel(f + 1)
    // stays in range.
    if (f != m_senCount)
        m_nextMerged = lesson::nextMergedRecord(current, BasicLabel(f + 1));
    m_controls.setEnabled(QStringLiteral("Form2.TwoSen(0)"), f != 1);
    // Likewise the previous merge is skipped on sentence 1.
    if (f != 1)
        m_lastMerged = lesson::lastMergedRecord(BasicLabel(f - 1), current);
    const int mode = int(m_state.ModeIndex.toInt());
    if (mode == 5)
        m_ports.video->xdp();
    m_controls.setVisible(QStringLiteral("ModeShape(31)"), false);
    m_ports.listening->OrderRes();
    if (mode == 8)
        m_ports.listening->ClickModeRest();
    m_controls.setVisible(QStringLiteral("Picture7(57)"), false);
    m_ports.dictation->SetUseNum();
    m_controls.setCaption(QStringLiteral("Label1(89)"), QStringLiteral("*"));
    m_controls.setCaption(QStringLiteral("Label1(153)"), QStringLiteral("*"));
    // The key joins the node index text and the start sentence from stageTexts, for example "4"
    // and "12" give "412". SenStudyAdd counts each key once.
    m_currentStudyKey = m_state.NodeIndex.toText() + m_state.StartSenIndex.toText();
    // The timer is started here; SenStudyAdd restarts it when called while m_busy is above zero.
    m_studyTimer->setEnabled(true);
}

// --- Study count ---------------------------------------------------------------------------------------

void LessonSession::SenStudyAdd()
{
    if (m_busy > 0) {
        // An opening or a message box is under way: count once it is over.
        m_studyTimer->setEnabled(true);
        return;
    }
    // Reloading the same sentence of the same node does not count again.
    if (m_currentStudyKey.isEmpty() || m_currentStudyKey == m_lastCountedKey)
        return;
    const int f = int(m_state.f.toInt());
    SentenceRecord record(BasicLabel(f));
    // The stored count plus one; it is written only when field 13 exists.
    const qint64 count = qint64(values::numberFromText(record.studyCount())) + 1;
    if (record.setField(SentenceRecord::StudyCount, QString::number(count))) {
        setBasicLabel(f, record.text());
        m_state.SenStudyNum = count;
        m_controls.setCaption(QStringLiteral("Text6"), QString::number(count));
        SaveData();
    }
    // The key is marked counted even when the field was missing, so a record without field 13 is
    // not retried.
    m_lastCountedKey = m_currentStudyKey;
    m_ports.progress->sentenceCounted(m_currentStudyKey);
    emit controlsChanged();
}

// --- Navigation ------------------------------------------------------------------------------------------

void LessonSession::SenNextCommand_Click()
{
    int f = int(m_state.f.toInt()) + 1;
    const int n = m_senCount;
    // Clicking next on the last sentence reloads it, since f stays at n.
    if (f > n)
        f = n;
    m_state.f = f;
    // The next group is disabled before LoadSentence; setNavigationButtons then sets both groups
    // for the new f.
    if (f == n) {
        for (const char *button : nextGroup)
            m_controls.setEnabled(name(button), false);
    }
    LoadSentence();
    m_ports.hints->GetWord();
    m_ports.sound->SenPlaySound();
}

void LessonSession::SenBackCommand_Click()
{
    int f = int(m_state.f.toInt()) - 1;
    if (f < 1)
        f = 1;
    m_state.f = f;
    if (f == 1) {
        for (const char *button : previousGroup)
            m_controls.setEnabled(name(button), false);
    }
    LoadSentence();
    m_ports.hints->GetWord();
    m_ports.sound->SenPlaySound();
    // The next group is enabled after the load, so it ends enabled whatever the load set.
    for (const char *button : nextGroup)
        m_controls.setEnabled(name(button), true);
    emit controlsChanged();
}

void LessonSession::SenFrist()
{
    // When the dictation test shows its results in mode 4, imk runs before the jump.
    if (m_state.WriteTestMode.toInt() == 1 && m_state.ModeIndex.toInt() == 4
        && m_controls.isVisible(QStringLiteral("ResultsPicture")))
        m_ports.dictation->imk();
    m_state.f = 1;
    for (const char *button : nextGroup)
        m_controls.setEnabled(name(button), true);
    for (const char *button : previousGroup)
        m_controls.setEnabled(name(button), false);
    LoadSentence();
    m_ports.hints->GetWord();
    // Play starts from the play timer rather than from a direct SenPlaySound call as next and back
    // do.
    m_playTimer->setEnabled(true);
    if (m_state.ModeIndex.toInt() == 7)
        m_ports.modes->SetFoc();
}

void LessonSession::SenBegainCommand_Click()
{
    if (m_state.WriteTestMode.toInt() == 1 && m_state.ModeIndex.toInt() == 4
        && m_controls.isVisible(QStringLiteral("ResultsPicture")))
        m_ports.dictation->imk();
    // With auto-next on, the end button moves to the next lesson; otherwise it returns to sentence
    // 1.
    if (m_autoNextLesson)
        IntoNextLesson();
    else
        SenFrist();
}

void LessonSession::SetFristCue()
{
    // The first-sentence toast is hidden again by whatever handles the toast timer.
    m_controls.setVisible(QStringLiteral("Picture7(29)"), true);
    m_toastTimer->setEnabled(true);
    emit controlsChanged();
}

void LessonSession::SenBegainCommand_MouseHover()
{
    // The timer starts even when auto-next is off and the tip stays hidden.
    m_controls.setVisible(QStringLiteral("Picture7(17)"), m_autoNextLesson);
    m_tipTimer->setEnabled(true);
    emit controlsChanged();
}

void LessonSession::hideEndTip()
{
    // The tip is hidden only after its timer has stopped, so the moves right after it appears
    // leave it shown.
    if (m_controls.isVisible(QStringLiteral("Picture7(17)")) && !m_tipTimer->isEnabled()) {
        m_controls.setVisible(QStringLiteral("Picture7(17)"), false);
        emit controlsChanged();
    }
}

void LessonSession::SenModePicture_MouseMove()
{
    hideEndTip();
    // Timer 25 starts with 26 only outside word-edit mode.
    if (!m_state.WordEditMode)
        m_ports.modes->startTimer25(26);
}

// --- Sentence page handlers -------------------------------------------------------------------------------

QString LessonSession::SenCopyTo() const
{
    const int f = int(m_state.f.toInt());
    // With the sentence Chinese off only the English is copied. Otherwise English, Chinese and the
    // note are joined by CRLF.
    if (m_state.SenChineseCheck.toInt() == 0)
        return EnglishTextLabel(f);
    return EnglishTextLabel(f) + QStringLiteral("\r\n") + ChineseTextLabel(f) + QStringLiteral("\r\n")
           + m_controls.caption(QStringLiteral("SenNoteText"));
}

void LessonSession::copySentence()
{
    m_ports.app->copyToClipboard(SenCopyTo());
}

void LessonSession::toggleSenChinese()
{
    // Only 1 turns into 0; any other value, 0 included, turns into 1.
    const int flag = m_state.SenChineseCheck.toInt() == 1 ? 0 : 1;
    m_state.SenChineseCheck = flag;
    showSenChinese(flag);
}

void LessonSession::showSenChinese(int flag)
{
    applyShowFlag(QStringLiteral("Form2.SenModeChinese"), QStringLiteral("SenChineseLabel"),
                  QStringLiteral("Label1(114)"), flag);
    // Only flag 1 shows the note box and, when the note is empty, its placeholder.
    m_controls.setVisible(QStringLiteral("NoneNotePicture"),
                          flag == 1 && m_controls.caption(QStringLiteral("SenNoteText")).isEmpty());
    m_controls.setVisible(QStringLiteral("SenNoteText"), flag == 1);
    m_chineseHiddenByClick = false;
    emit controlsChanged();
}

void LessonSession::showSentenceNote()
{
    // The note box is shown whatever the Chinese flag is.
    m_controls.setVisible(QStringLiteral("NoneNotePicture"), m_controls.caption(QStringLiteral("SenNoteText")).isEmpty());
    m_controls.setVisible(QStringLiteral("SenNoteText"), true);
    emit controlsChanged();
}

void LessonSession::SenChineseLabel_Click()
{
    m_ports.dictionary->hideWordCard();
    // The click hides the line without changing SenChineseCheck; m_chineseHiddenByClick records
    // that this hiding came from a click.
    m_controls.setVisible(QStringLiteral("SenChineseLabel"), false);
    m_controls.setVisible(QStringLiteral("Label1(114)"), true);
    m_controls.setVisible(QStringLiteral("NoneNotePicture"), false);
    m_controls.setVisible(QStringLiteral("SenNoteText"), false);
    m_chineseHiddenByClick = true;
    emit controlsChanged();
}

void LessonSession::maskLabel_Click()
{
    // This is the reverse of SenChineseLabel_Click, again leaving SenChineseCheck as it is.
    m_controls.setVisible(QStringLiteral("Label1(114)"), false);
    m_controls.setVisible(QStringLiteral("SenChineseLabel"), true);
    m_controls.setVisible(QStringLiteral("NoneNotePicture"), m_controls.caption(QStringLiteral("SenNoteText")).isEmpty());
    m_controls.setVisible(QStringLiteral("SenNoteText"), true);
    m_chineseHiddenByClick = false;
    emit controlsChanged();
}

QRgb LessonSession::newWordColour() const
{
    // An empty WordColor, or a value that gives no colour, falls back to red.
    const auto rgb = m_state.WordColor.isEmpty() ? std::nullopt : values::rgbFromColourNumber(m_state.WordColor.toInt());
    return rgb.value_or(qRgb(255, 0, 0));
}

int LessonSession::currentSentence() const
{
    return int(m_state.f.toInt());
}

void LessonSession::finishEdits()
{
    // Listeners commit their pending edits on this signal. LoadSentence emits it before any stage
    // replaces the sentence data.
    emit leavingSentence();
}

void LessonSession::commitAnnotation(int sentence, const QString &text)
{
    // Calls for a lesson without sentences or for a slot out of range are ignored.
    if (m_senCount <= 0 || sentence < 1 || sentence > m_senCount)
        return;
    const bool current = sentence == int(m_state.f.toInt());
    const QString annotation = lesson::fieldSafeText(text);
    SentenceRecord record(BasicLabel(sentence));
    // Text that stays the same after lesson::fieldSafeText writes nothing, so SaveData is not
    // called.
    if (record.annotation() == annotation)
        return;
    // Field 5 of another sentence keeps its own value; S4 belongs to the current one.
    const QString passed = current ? m_state.S4.toText() : record.field(SentenceRecord::Passed);
    if (!record.setAnnotationAndPassed(annotation, passed))
        return;
    setBasicLabel(sentence, record.text());
    // The note-icon flag is set only for slots that the list holds, and only for a note that is
    // not blank after trimming.
    if (sentence < m_noteIcon.size())
        m_noteIcon[sentence] = !annotation.trimmed().isEmpty();
    // Only the current sentence updates S3 and the note boxes; an edit to another sentence changes
    // its record alone.
    if (current) {
        m_state.S3 = annotation;
        m_controls.setCaption(QStringLiteral("SenNoteText"), annotation);
        m_controls.setCaption(QStringLiteral("AllNoteText"), annotation);
    }
    SaveData();
    emit controlsChanged();
}
