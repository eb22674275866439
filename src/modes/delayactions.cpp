/*
 * Runs the delayed steps of the study modes. Timer25_Timer gets the index of a fired timer and
 * hands it to a helper or straight to a port. Some steps start other timers, so a held key or a
 * reading loop keeps cycling through the shared state and controls. selectInFullText and clockText
 * read no shared state: the first picks a token and its sentence from the full-text captions, and
 * the second formats the study clocks.
 */
#include "modes/delayactions.h"

#include "modes/modeswitch.h"

namespace {
constexpr qint64 Black = 0;
} // namespace

namespace modes {

// Captions are 1-based: entry 0 is never read, and a caption starting with '#' is a sentence-end
// label. An nzc outside 1..count gives an invalid selection.
FullTextSelection selectInFullText(const QStringList &captions, int nzc)
{
    FullTextSelection sel;
    const int count = int(captions.size()) - 1;
    auto isEnd = [&](int i) { return i >= 1 && i <= count && captions[i].startsWith(u'#'); };
    if (nzc < 1 || nzc > count)
        return sel;
    const QString first = captions[nzc].left(1).toLower();
    // A caption not starting with a letter gives way to a neighbour: forward at label 1 or just
    // after a sentence end, otherwise back one. Example: nzc 5 holding "," after a plain label 4
    // becomes 4.
    if (first.isEmpty() || first[0] < u'a' || first[0] > u'z')
        nzc = (nzc == 1 || isEnd(nzc - 1)) ? nzc + 1 : nzc - 1;
    if (nzc < 1 || nzc > count)
        return sel;
    sel.nzc = nzc;
    int e = nzc;
    while (e < count && !isEnd(e))
        ++e;
    sel.end = e;
    // Counts the captions ending in '#' from 1 to end.
    for (int i = 1; i <= e; ++i)
        sel.sentence += captions[i].endsWith(u'#') ? 1 : 0;
    int b = nzc;
    // Base is the nearest sentence end at or before nzc, or 0 when none is found.
    while (b >= 1 && !isEnd(b))
        --b;
    sel.base = b;
    // A sentence whose only token is no word lands on its own sentence-end label.
    sel.valid = !isEnd(nzc) && sel.tokenIndex() >= 1;
    return sel;
}

QString clockText(qint64 seconds)
{
    // Example: 3725 gives "01:02:05"; hours do not wrap, so 360000 gives "100:00:00".
    auto two = [](qint64 n) { return QString::number(n).rightJustified(2, u'0'); };
    return two(seconds / 3600) + u':' + two(seconds / 60 % 60) + u':' + two(seconds % 60);
}

} // namespace modes

DelayActions::DelayActions(ModeContext &context, ModeSwitch &modeSwitch)
    : m_ctx(context), m_switch(modeSwitch)
{
}

void DelayActions::ReadWord()
{
    const int m = m_ctx.mode();
    // In modes 6 and 9 the word sound is skipped while ski is set; otherwise timer 6 is started,
    // and its step opens the word sound.
    if ((m == 6 || m == 9) && m_ctx.state.ski)
        return;
    m_ctx.timers.start(6);
}

void DelayActions::mbw()
{
    Form1State &s = m_ctx.state;
    // Each call adds one to the total and today's counters and redraws both clock labels; mbl does
    // the same for spoken time.
    s.StudyTime = s.StudyTime.toInt() + 1;
    s.TodayStudyTime = s.TodayStudyTime.toInt() + 1;
    m_ctx.controls.setCaption(u"Label1(66)", modes::clockText(s.StudyTime.toInt()));
    m_ctx.controls.setCaption(u"Label1(203)", modes::clockText(s.TodayStudyTime.toInt()));
}

void DelayActions::mbl()
{
    Form1State &s = m_ctx.state;
    s.SpokenTime = s.SpokenTime.toInt() + 1;
    s.TodaySpokenTime = s.TodaySpokenTime.toInt() + 1;
    m_ctx.controls.setCaption(u"Label1(145)", modes::clockText(s.SpokenTime.toInt()));
    m_ctx.controls.setCaption(u"Label1(204)", modes::clockText(s.TodaySpokenTime.toInt()));
}

void DelayActions::Timer25_Timer(int index)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    Timer25 &t = m_ctx.timers;
    switch (index) {
    case 0: case 3: case 8: holdHint(index); break;
    case 15: case 16: case 17: case 18: case 31: case 32: case 43: repeatStep(index); break;
    case 44: fillLetterStep(); break;
    case 1: case 28: wholeSentence(); break;
    case 4:
        for (const char16_t *n : {u"Picture7(19)", u"Picture7(28)", u"Picture7(29)"})
            c.hide(n);
        break;
    case 5: sv.video->SetVideoFormPos(); break;
    case 6: sv.sound->WordSoundOpen(); break;
    case 7:
        c.hide(u"Picture7(17)");
        c.hide(u"Picture7(15)");
        break;
    case 9:
        // CurrentWord changes only when getWordToken finds the token.
        if (m_ctx.mode() == 4) {
            s.CueWordIndex = s.WriteWordIndex;
            s.TokenIndex = s.CueWordIndex;
            if (m_ctx.getWordToken(int(s.TokenIndex.toInt())))
                s.CurrentWord = s.TokenWord;
        }
        break;
    case 10: case 29: ReadWord(); break;
    case 11: wordLoop(); break;
    case 12: sentenceLoop(); break;
    case 13: sv.words->showWordReading(false); break;
    case 14:
        sv.words->WordInLesson();
        ReadWord();
        sv.words->showWordReading(true);
        t.start(13);
        break;
    case 20: mbw(); break;
    case 21: mbl(); break;
    case 22:
        s.ShowLessonMode = 0;
        sv.menus->setChecked(u"ShowTextMode", 0, true);
        sv.menus->setChecked(u"ShowTextMode", 1, false);
        for (const char16_t *n : {u"Form2.ShowKeySen", u"Form2.SetKeySen", u"Form2.ymk(0)", u"Form2.ymk(1)",
                                  u"Form2.ymk(2)", u"Form2.ymk(3)", u"Form2.ymk(4)", u"Form2.ymk(7)",
                                  u"Form2.ShowTextMode(3)"})
            c.show(n);
        break;
    case 23:
        // Acts only outside the backup engine, in mode 5 and while the full-screen caption shows
        // the exit text; the video form's caption picks which layout to restore before xdp.
        if (!m_ctx.backupEngine() && m_ctx.mode() == 5 && c.caption(u"Form2.AllScreen") == QStringLiteral("退出全屏")) {
            if (c.caption(u"VideoForm.Text1") == QStringLiteral("显示工具栏"))
                sv.video->AllBar();
            else
                sv.video->AllScr();
            sv.video->xdp();
        }
        break;
    case 26:
        if (!s.WordEditMode)
            sv.dictionary->hideWordCard();
        break;
    case 27:
        sv.sound->SenPlayCommand_Click();
        sv.sound->SenPlayCommand_Click();
        break;
    case 33: cardLayout(); break;
    case 34: case 36: case 37: case 39: case 40: case 41: case 42: openWordPage(index); break;
    case 38: dictionaryStep(); break;
    case 45: sv.lesson->SenStudyAdd(); break;
    default: break;
    }
}

void DelayActions::holdHint(int index)
{
    Controls &c = m_ctx.controls;
    if (index == 0) {
        m_ctx.ports.dictation->WriteCueMode();
    } else if (index == 3) {
        m_ctx.ports.dictation->SetShowEnglish();
        // Labels 1..SenWordCount whose background equals Label1(220)'s are covered words; turning
        // their text black makes it readable.
        const qint64 cover = c.colour(u"Label1(220)", Controls::Colour::Back);
        for (int k = 1; k <= int(m_ctx.state.SenWordCount.toInt()); ++k) {
            const QString label = element(u"BackLabel", k);
            if (c.colour(label, Controls::Colour::Back) == cover)
                c.setColour(label, Controls::Colour::Fore, Black);
        }
    } else {
        c.hide(u"WriteCommand(4)");
        m_ctx.sentenceStep();
    }
}

void DelayActions::repeatStep(int index)
{
    Form1State &s = m_ctx.state;
    Timer25 &t = m_ctx.timers;
    switch (index) {
    // Indexes 17, 18, 31 and 43 only start the timer that does the repeated step: 15, 16, 32 and
    // 44.
    case 17: t.start(15); break;
    case 18: t.start(16); break;
    case 31: t.start(32); break;
    case 43: t.start(44); break;
    case 15:
        m_ctx.ports.dictation->WriteNextText();
        s.HoldRepeated = true;
        break;
    case 16: m_ctx.ports.dictation->WriteBackText(); break;
    case 32:
        // Timer 32 repeats while WriteCommand(5) is enabled; once it is disabled, the timer clears
        // WordStepHeld and stops itself.
        if (m_ctx.controls.isEnabled(u"WriteCommand(5)")) {
            s.WordStepHeld = true;
            m_ctx.controls.setFocus(u"WriteWordModePicture");
            m_ctx.ports.dictation->WritWordNext();
        } else {
            s.WordStepHeld = false;
            t.stop(32);
        }
        break;
    default: break;
    }
}

void DelayActions::fillLetterStep()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    s.HoldRepeated = true;
    s.NoteReadSen = false;
    s.NextKeyMode = 6;
    m_ctx.ports.dictionary->hideWordCard();
    if (!c.isVisible(u"Picture7(0)")) {
        c.setEnabled(u"Command9", true);
        // One more letter per tick: FillLetterCount 2 becomes 3, so "apple" shows as "app".
        s.FillLetterCount += 1;
        const QString word = c.caption(element(u"CurrentWordSenLabel", int(s.CurrentWriteIndex.toInt())));
        c.setCaption(u"CurrentWordWriteText", word.left(s.FillLetterCount));
        if (c.isVisible(u"Picture7(0)"))
            c.setCaption(u"CurrentWordWriteText", word);
        m_ctx.ports.dictation->caretToEnd();
    }
    c.setEnabled(u"Command7(2)", !c.caption(u"CurrentWordWriteText").isEmpty());
    m_switch.SetFoc();
}

void DelayActions::wordLoop()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    // Example: with WordReadCount 3, ticks one and two read the word again, and the third resets
    // the count and moves on.
    s.PlayStateNum = s.PlayStateNum.toInt() + 1;
    if (s.PlayStateNum.toNumber() < s.WordReadCount.toNumber()) {
        ReadWord();
        return;
    }
    s.NoteReadSen = true;
    s.PlayStateNum = 0;
    // With RecordModeReadSet 0 unchecked the sentence plays; otherwise, in word auto mode,
    // Command6 is clicked when pressing Command1 through the context fails.
    if (!sv.menus->checked(u"RecordModeReadSet", 0)) {
        s.PickReadSen = true;
        sv.sound->SenPlayCommand_Click();
        if (s.WordAutoMode) {
            c.setColour(u"Label1(144)", Controls::Colour::Fore, Black);
            c.setCaption(u"Label1(144)", c.caption(u"WordPictureForm.WordChineseTextLabel"));
            c.show(u"RichTextBox5");
            c.show(u"Picture7(62)");
            c.show(u"VoiceChineseTextLabel");
            c.hide(u"Label1(151)");
        }
    } else if (s.WordAutoMode) {
        if (!m_ctx.press(u"Command1", [this] { m_ctx.ports.hints->Command1_Click(); }))
            sv.hints->Command6_Click();
        sv.words->WordView();
    }
}

void DelayActions::sentenceLoop()
{
    Form1State &s = m_ctx.state;
    const Ports &sv = m_ctx.ports;
    // Below RecordReadCount the voice replays and timers 11 and 12 stop; after that, TM14 "0"
    // moves to the next sentence and any other value starts the Chinese reading.
    if (s.CurrentReadCount.toNumber() < s.RecordReadCount.toNumber()) {
        sv.sound->VoiceSetPosition();
        sv.sound->VoicePlay();
        sv.sound->setTimer(SoundTimer::ReadTimer, true);
        sv.sound->CloseTimer();
        m_ctx.timers.stop(11);
        m_ctx.timers.stop(12);
    } else if (s.TM14 == QStringLiteral("0")) {
        sv.words->WordNextSen();
    } else {
        sv.speech->chineseReadClick();
    }
}

void DelayActions::wholeSentence()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    if (m_ctx.mode() != 8)
        return;
    // When all words are already shown, the click mode rests instead.
    if (s.ClickAllShown) {
        m_ctx.ports.listening->ClickModeRest();
        return;
    }
    const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
    for (int k = 1; k <= int(s.SenWordCount.toInt()); ++k) {
        c.setColour(element(u"ClickWordLabel", k), Controls::Colour::Back, page);
        c.setColour(element(u"ClickWordLabel", k), Controls::Colour::Fore, Black);
        c.hide(element(u"ClickWordLine", k));
    }
    c.hide(u"ModeShape(31)");
    c.show(u"Picture7(57)");
    c.setCaption(u"Label1(261)", QStringLiteral("点击页面空白处可以进入下一句"));
    // The hint box is the label's width plus 150 twips scaled by r(), and ModeShape(32) takes the
    // same width.
    c.setWidth(u"Picture7(57)", c.rect(u"Label1(261)").width() + 150 * m_ctx.r());
    c.setWidth(u"ModeShape(32)", c.rect(u"Picture7(57)").width());
}
