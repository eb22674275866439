/*
 * Handles key presses of the practice window. KeyDown records the key, dispatches on its virtual
 * key code to a handler that branches on the current mode, and then always runs tail. KeyUp clears
 * the modifiers and sets KeyReleased, which right and f8 consume so that a held key steps the
 * sentence at most once. WordStepHeld is set by tail in mode 4 practice and read by KeyUp to start
 * the auto cue. Score changes are written back into the SenFractionLabel and WordCueCountLabel
 * captions as text.
 */
#include "modes/keyboard.h"

#include "modes/keytable.h"
#include "modes/modeswitch.h"

#include <algorithm>

using namespace keys;

namespace {
// Colour value written as the fore colour of labels that are to be readable.
constexpr qint64 Black = 0;

QString numberText(double n)
{
    // With 15 significant digits in 'g' form, 7 becomes "7" and 2.5 becomes "2.5", so whole scores
    // keep no decimals.
    return QString::number(n, 'g', 15);
}
} // namespace

Keyboard::Keyboard(ModeContext &context, ModeSwitch &modeSwitch)
    : m_ctx(context), m_switch(modeSwitch)
{
}

void Keyboard::KeyDown(int vk)
{
    Form1State &s = m_ctx.state;
    s.LastKeyCode = vk;
    // Every key sets LastKeyCode and BackByKey before dispatch, even keys with no handler.
    s.BackByKey = 1;
    switch (vk) {
    case Backspace: backspace(); break;
    case Shift: s.ShiftHeld = true; break;
    case Ctrl:
        s.SenSetWord = true;
        s.AllSetWord = true;
        s.CtrlHeld = true;
        break;
    case Alt: alt(); break;
    case Pause: m_ctx.ports.sound->VoicePause(); break;
    case Space: space(); break;
    case PageUp: pageUp(); break;
    case PageDown: pageDown(); break;
    case Home: home(); break;
    case Left: left(); break;
    case Up: up(); break;
    case Right: right(); break;
    case Down: down(); break;
    case W: w(); break;
    // F1 to F6 share one handler, which receives the key code.
    case F1: case F2: case F3: case F4: case F5: case F6: hintKey(vk); break;
    case F7: f7(); break;
    case F8: f8(); break;
    case F9: f9(); break;
    case F10: f10(); break;
    case F11: f11(); break;
    case F12: f12(); break;
    case Equals:
        if (m_ctx.mode() == 4 && m_ctx.controls.isVisible(u"Picture7(5)"))
            m_ctx.ports.dictation->WordFill();
        break;
    case Backslash:
        // In mode 4 this needs Picture7(5) shown. Mode 7 has no such condition.
        if (m_ctx.mode() == 4 && m_ctx.controls.isVisible(u"Picture7(5)"))
            m_ctx.sentenceStep();
        else if (m_ctx.mode() == 7)
            m_ctx.ports.dictation->WriteNextText();
        break;
    default: break;
    }
    // tail also runs for keys the switch ignores.
    tail(vk);
}

void Keyboard::KeyUp(int vk)
{
    Form1State &s = m_ctx.state;
    modes::clearModifiers(s);
    s.KeyReleased = 1;
    // The cue starts only if a word-step key was held (WordStepHeld set by tail) and
    // WordCuePicture is hidden. The flag is cleared either way.
    if (m_ctx.mode() == 4 && m_ctx.practice() && isWordStep(vk)) {
        if (!m_ctx.controls.isVisible(u"WordCuePicture") && s.WordStepHeld)
            m_ctx.ports.hints->startAutoCue();
        s.WordStepHeld = false;
    }
}

void Keyboard::tail(int vk)
{
    Form1State &s = m_ctx.state;
    const int m = m_ctx.mode();
    if (m == 4 && m_ctx.practice() && isWordStep(vk) && !s.WordStepHeld)
        s.WordStepHeld = true;
    // F9 to F11 leave the write box alone, so replay, show and Chinese keys do not return the
    // input.
    if (m == 4 && m_ctx.controls.isVisible(u"Text1(2)") && vk != F9 && vk != F10 && vk != F11)
        m_ctx.ports.dictation->ReturnWrite();
    // Every key hides the card in mode 4. In mode 11 every key but Ctrl does.
    if (m == 4 || (m == 11 && vk != Ctrl))
        m_ctx.ports.dictionary->hideWordCard();
}

// --- Helpers ---------------------------------------------------------------------------

void Keyboard::refocusSentenceDictation()
{
    m_ctx.controls.setFocus(u"WriteModePicture");
    m_switch.SetFoc();
}

void Keyboard::focusWordDictation()
{
    m_ctx.controls.setFocus(u"WriteWordModePicture");
}

void Keyboard::emptyFillBox()
{
    Controls &c = m_ctx.controls;
    c.setCaption(u"CurrentWordWriteText", QString());
    m_ctx.state.FillLetterCount = 0;
    // The caption was just emptied, so Command7(2) ends up disabled.
    c.setEnabled(u"Command7(2)", !c.caption(u"CurrentWordWriteText").isEmpty());
}

int Keyboard::blanks() const
{
    return int(m_ctx.state.WriteBlankCount.toInt());
}

void Keyboard::chargeWholeWord()
{
    Controls &c = m_ctx.controls;
    // Each whole-word hint adds 1 to the cue count ("2" becomes "3") and subtracts
    // wholeWordPenalty of the blank count from the score.
    c.setCaption(u"WordCueCountLabel", numberText(c.caption(u"WordCueCountLabel").toDouble() + 1));
    c.setCaption(u"SenFractionLabel",
                 numberText(c.caption(u"SenFractionLabel").toDouble() - wholeWordPenalty(blanks())));
}

void Keyboard::chargeShowEnglish()
{
    m_ctx.ports.dictation->SetShowEnglish();
}

void Keyboard::placeCardUnderInput()
{
    Controls &c = m_ctx.controls;
    // The card's left edge is the sum of three nested left edges, minus 15. Its top is 1515r below
    // Picture7(3).
    const double left = c.rect(u"BackText").left() + c.rect(u"Picture7(3)").left()
        + c.rect(u"BackModePicture").left() - 15;
    const double top = c.rect(u"Picture7(3)").top() + 1515 * m_ctx.r();
    c.setLeft(u"WordCuePicture", left);
    c.setTop(u"WordCuePicture", top);
}

void Keyboard::keepCardInside()
{
    Controls &c = m_ctx.controls;
    const QRectF card = c.rect(u"WordCuePicture");
    const double limit = c.rect(u"Form1").width() - 180 * m_ctx.r();
    // The edges are compared as float. With form width 2000, r 1, and a card at 1700 that is 200
    // wide, 1900 is past 1820, so left becomes 1620.
    if (float(card.left() + card.width()) > float(limit))
        c.setLeft(u"WordCuePicture", c.rect(u"Form1").width() - card.width() - 180 * m_ctx.r());
}

void Keyboard::showOnCover(QStringView base)
{
    Controls &c = m_ctx.controls;
    const qint64 cover = c.colour(u"Label1(220)", Controls::Colour::Back);
    const int n = int(m_ctx.state.SenWordCount.toInt());
    for (int k = 1; k <= n; ++k) {
        const QString label = element(base, k);
        // Only labels 1 to SenWordCount with the cover colour of Label1(220) as background get
        // black text. Labels in other colours keep their fore colour.
        if (c.colour(label, Controls::Colour::Back) == cover)
            c.setColour(label, Controls::Colour::Fore, Black);
    }
}

// --- Navigation keys -------------------------------------------------------------------

void Keyboard::backspace()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    switch (m_ctx.mode()) {
    case 9:
        if (c.isVisible(u"Picture7(0)"))
            emptyFillBox();
        else
            s.FillLetterCount = std::max(0, s.FillLetterCount - 1);
        break;
    case 11:
        if (c.isVisible(u"Picture7(6)")) {
            c.setCaption(u"BackText", QString());
            s.BackPeekCount = 0;
            c.hide(u"Picture7(24)");
        } else {
            // Outside the peek box, a backspace costs 1 point and appends BackWordIndex plus '*'
            // to Label1(153).
            c.setCaption(u"SenFractionLabel", numberText(c.caption(u"SenFractionLabel").toDouble() - 1));
            c.setCaption(u"Label1(153)", c.caption(u"Label1(153)") + s.BackWordIndex.toText() + u'*');
            s.BackPeekCount = std::max(0, s.BackPeekCount - 1);
        }
        break;
    case 4:
        // Mode 4 has three cases in order: the Picture7(38) box clears everything, a non-empty box
        // drops one letter, and an empty box steps back a word if WriteCommand(6) allows it.
        if (c.isVisible(u"Picture7(38)")) {
            c.setCaption(u"WriteWordText", QString());
            s.WriteLetterCount = 0;
            s.WriteDoneCount = 0;
        } else if (!c.caption(u"WriteWordText").isEmpty()) {
            s.WriteLetterCount = std::max(0, s.WriteLetterCount - 1);
        } else if (c.isEnabled(u"WriteCommand(6)")) {
            focusWordDictation();
            m_ctx.ports.dictation->WritWordBack();
        }
        break;
    case 7:
        c.hide(u"Picture7(31)");
        break;
    case 6:
        if (c.isVisible(u"Picture7(10)")) {
            c.setCaption(u"Text1(3)", QString());
            s.RecordLetterCount = 0;
        }
        break;
    default:
        break;
    }
}

void Keyboard::alt()
{
    m_ctx.state.AllMiniWord = true;
    // Only acts while ABReadCommand is enabled. The command is then disabled, so a second Alt does
    // nothing more.
    if (m_ctx.controls.isEnabled(u"ABReadCommand")) {
        m_ctx.ports.sound->hms();
        m_ctx.controls.setEnabled(u"ABReadCommand", false);
        m_ctx.ports.sound->VoicePause();
    }
}

void Keyboard::space()
{
    Controls &c = m_ctx.controls;
    const int m = m_ctx.mode();
    const double score = c.caption(u"SenFractionLabel").toDouble();
    const double pass = m_ctx.state.SetFraction.toNumber();
    if (m == 11 && c.isVisible(u"Picture7(2)")) {
        // Outside practice, a score of 70 against a pass of 80 goes back to rest. In mode 11 this
        // needs Picture7(42) hidden as well. The back text is cleared in both outcomes.
        if (!m_ctx.practice() && score < pass && !c.isVisible(u"Picture7(42)"))
            m_ctx.ports.dictation->BackToRest();
        else
            m_ctx.sentenceStep();
        c.setCaption(u"BackText", QString());
        m_ctx.state.BackPeekCount = 0;
        c.hide(u"Picture7(24)");
    } else if (m == 4 && c.isVisible(u"Picture7(5)")) {
        if (!m_ctx.practice() && score < pass) {
            m_ctx.ports.dictation->WriteToRest();
        } else {
            m_ctx.sentenceStep();
            // Timer 18 starts only after a passed step in mode 4.
            m_switch.startTimer18();
        }
    }
}

void Keyboard::pageUp()
{
    const int m = m_ctx.mode();
    if (m == 6 || m == 9) {
        m_ctx.press(u"Command5", [this] { m_ctx.ports.hints->Command5_Click(); });
        return;
    }
    const bool pressed = m_ctx.press(u"SenBackCommand", [this] { m_ctx.ports.lesson->SenBackCommand_Click(); });
    if (m == 7) {
        // WriteText is cleared only when the back press went through. Focus returns to the
        // dictation picture either way.
        if (pressed)
            m_ctx.controls.setCaption(u"WriteText", QString());
        refocusSentenceDictation();
    }
}

void Keyboard::pageDown()
{
    const int m = m_ctx.mode();
    if (m == 6 || m == 9) {
        if (!m_ctx.press(u"Command1", [this] { m_ctx.ports.hints->Command1_Click(); }))
            m_ctx.press(u"Command6", [this] { m_ctx.ports.hints->Command6_Click(); });
        return;
    }
    // SenNextCommand's state is read before the step, because sentenceStep may change it.
    const bool next = m_ctx.controls.isEnabled(u"SenNextCommand");
    m_ctx.sentenceStep();
    if (m == 7) {
        if (next)
            m_ctx.controls.setCaption(u"WriteText", QString());
        refocusSentenceDictation();
    }
}

void Keyboard::home()
{
    if (m_ctx.mode() == 9) {
        m_ctx.state.NoteReadSen = false;
        // In mode 9 the first word is reached only while Command6 is enabled. Every other mode
        // jumps to the first sentence.
        if (m_ctx.controls.isEnabled(u"Command6"))
            m_ctx.ports.words->WordFrist();
    } else {
        m_ctx.ports.lesson->SenFrist();
    }
}

void Keyboard::left()
{
    const int m = m_ctx.mode();
    // Outside practice, mode 4 ignores Left.
    if (m == 4 && m_ctx.practice()) {
        if (m_ctx.controls.isEnabled(u"WriteCommand(6)")) {
            focusWordDictation();
            m_ctx.ports.dictation->WritWordBack();
        }
    } else if (m == 11) {
        m_ctx.ports.listening->OrderPointBack();
    } else if (m == 9) {
        emptyFillBox();
    }
}

void Keyboard::up()
{
    const int m = m_ctx.mode();
    if (m == 4 || m == 7 || m == 11) {
        m_ctx.press(u"SenBackCommand", [this] { m_ctx.ports.lesson->SenBackCommand_Click(); });
        if (m == 7)
            refocusSentenceDictation();
    } else if (m == 6 || m == 9) {
        m_ctx.press(u"Command5", [this] { m_ctx.ports.hints->Command5_Click(); });
    }
}

void Keyboard::right()
{
    Form1State &s = m_ctx.state;
    const int m = m_ctx.mode();
    // NextKeyMode records which key asked for the next step: 4 for Right, 7 for F8, 9 for F10.
    s.NextKeyMode = 4;
    if (m == 4 && m_ctx.practice()) {
        if (m_ctx.controls.isEnabled(u"WriteCommand(5)")) {
            focusWordDictation();
            m_ctx.ports.dictation->WritWordNext();
        } else if (s.KeyReleased == 1) {
            m_ctx.sentenceStep();
        }
    }
    if (m == 11)
        m_ctx.ports.listening->OrderPointNext();
    if (m == 9)
        m_ctx.ports.hints->hmk();
    // KeyReleased is cleared for every mode, not only after a step.
    s.KeyReleased = 0;
}

void Keyboard::down()
{
    const int m = m_ctx.mode();
    if (m == 4 || m == 7 || m == 11) {
        m_ctx.sentenceStep();
        if (m == 7)
            refocusSentenceDictation();
    } else if (m == 6 || m == 9) {
        if (!m_ctx.press(u"Command1", [this] { m_ctx.ports.hints->Command1_Click(); }))
            m_ctx.press(u"Command6", [this] { m_ctx.ports.hints->Command6_Click(); });
    }
}

// --- Step, replay, show and redo keys -----------------------------------------------------

void Keyboard::f7()
{
    const int m = m_ctx.mode();
    if (m == 4 && m_ctx.practice()) {
        if (m_ctx.controls.isEnabled(u"WriteCommand(6)")) {
            focusWordDictation();
            m_ctx.ports.dictation->WritWordBack();
        }
    } else if (m == 9) {
        // In mode 9 F7 also clears NoteReadSen before emptying the box, unlike Left.
        m_ctx.state.NoteReadSen = false;
        emptyFillBox();
    } else if (m == 11) {
        m_ctx.ports.listening->OrderPointBack();
    } else if (m == 7) {
        m_ctx.ports.dictation->WriteBackText();
    }
}

void Keyboard::f8()
{
    Form1State &s = m_ctx.state;
    const int m = m_ctx.mode();
    s.NextKeyMode = 7;
    if (m == 9) {
        s.NoteReadSen = false;
        m_ctx.ports.hints->hmk();
    }
    if (m == 7)
        m_ctx.ports.dictation->WriteNextText();
    if (m == 4 && m_ctx.practice()) {
        if (m_ctx.controls.isEnabled(u"WriteCommand(5)")) {
            focusWordDictation();
            m_ctx.ports.dictation->WritWordNext();
        } else if (s.KeyReleased == 1) {
            m_ctx.sentenceStep();
        }
    }
    s.KeyReleased = 0;
    if (m == 11)
        m_ctx.ports.listening->OrderPointNext();
}

void Keyboard::f9()
{
    static const char16_t *const speedMenus[] = {
        u"PlaySpeedSet", u"AllSpeedSet", u"RecordSpeedSet", u"BackSpeedSet", u"OrderSpeedSet",
        u"MiniSpeedSet", u"ClickSpeedSet", u"PenSpeedSet", u"WriteSpeedSet", u"CurrentWordSpeedSet",
        u"YlSpeedSet", u"SenSpeedSet", u"VideoSpeedSet"};
    Form1State &s = m_ctx.state;
    const Ports &sv = m_ctx.ports;
    // Ctrl+F9 toggles every speed menu and the rate. At rate 0.5, item 0 of each menu is checked
    // and the rate becomes 1.0. At any other rate, item 1 is checked and the rate becomes 0.5.
    if (s.CtrlHeld) {
        // The backup engine cannot change the rate: refuse as the speed menus do.
        if (m_ctx.backupEngine()) {
            sv.app->message(QStringLiteral("提示"),
                      QStringLiteral("您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。"));
            // This return also skips the playback below.
            return;
        }
        const bool slow = sv.sound->playbackRate() == 0.5;
        for (const char16_t *menu : speedMenus) {
            sv.menus->setChecked(menu, 0, slow);
            sv.menus->setChecked(menu, 1, !slow);
        }
        sv.sound->setPlaybackRate(slow ? 1.0 : 0.5);
    }
    const int m = m_ctx.mode();
    if (m == 9)
        sv.hints->Command8_Click();
    else
        sv.sound->SenPlayCommand_Click();
    // Mode 6 plays the sentence a second time, after setting PickReadSen and NoteReadSen.
    if (m == 6) {
        s.PickReadSen = true;
        s.NoteReadSen = true;
        sv.sound->SenPlayCommand_Click();
    }
}

void Keyboard::f10()
{
    Form1State &s = m_ctx.state;
    switch (m_ctx.mode()) {
    case 11:
        // The back labels under the cover become readable, and the show-English charge is taken.
        showOnCover(u"BackLabel");
        chargeShowEnglish();
        break;
    case 7:
        m_ctx.ports.hints->CueEnglishCommand_Click();
        break;
    case 9:
        s.NextKeyMode = 9;
        s.NoteReadSen = false;
        m_ctx.ports.hints->hmk();
        break;
    case 4:
        m_ctx.ports.dictation->WriteCueMode();
        break;
    default:
        break;
    }
}

void Keyboard::f11()
{
    Controls &c = m_ctx.controls;
    switch (m_ctx.mode()) {
    case 7:
        m_ctx.ports.hints->CueChineseCommand_Click();
        break;
    case 11:
        // Each mode swaps one label for another and shows the Chinese text. Mode 7 runs a cue
        // command instead.
        c.hide(u"Label1(117)");
        c.show(u"Label1(116)");
        break;
    case 4:
        c.hide(u"Label1(115)");
        c.show(u"WriteWordChineseLabel");
        break;
    case 9:
        m_ctx.state.NoteReadSen = false;
        c.show(u"Label1(118)");
        c.hide(u"Label1(119)");
        break;
    case 6:
        m_ctx.ports.modes->setPointer(u"VoiceChineseTextLabel", Qt::ArrowCursor);
        c.show(u"VoiceChineseTextLabel");
        c.hide(u"Label1(151)");
        break;
    default:
        break;
    }
}

void Keyboard::f12()
{
    Controls &c = m_ctx.controls;
    switch (m_ctx.mode()) {
    // Mode 4, mode 8 and mode 11 each go back to their rest step. Modes 9 and 7 only clear their
    // input.
    case 4: m_ctx.ports.dictation->WriteToRest(); break;
    case 8: m_ctx.ports.listening->ClickModeRest(); break;
    case 11: m_ctx.ports.dictation->BackToRest(); break;
    case 9:
        m_ctx.state.NoteReadSen = false;
        c.setCaption(u"CurrentWordWriteText", QString());
        m_ctx.state.FillLetterCount = 0;
        break;
    case 7:
        c.setCaption(u"WriteText", QString());
        c.hide(u"Picture7(31)");
        break;
    default:
        break;
    }
}

void Keyboard::w()
{
    Controls &c = m_ctx.controls;
    Form1State &s = m_ctx.state;
    // W acts only in mode 4 while Picture7(5) is shown.
    if (m_ctx.mode() != 4 || !c.isVisible(u"Picture7(5)"))
        return;
    const QString wrong = c.caption(u"Label1(89)");
    // A Label1(89) of "*" holds no wrong word, so only a message appears.
    if (wrong == QStringLiteral("*")) {
        m_ctx.ports.app->message(QStringLiteral("提示"), QStringLiteral("本次拼写没有错词"));
        return;
    }
    const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
    const int n = int(s.SenWordCount.toInt());
    for (int k = 1; k <= n; ++k) {
        const QString label = element(u"WriteWordLabel", k);
        if (!m_ctx.ports.dictation->isWordToWrite(k))
            continue;
        // The '*' on both sides keeps numbers apart. In "*12*5*", word 1 does not match, but words
        // 12 and 5 do.
        const bool again = wrong.contains(u'*' + QString::number(k) + u'*');
        // Words to redo get the page's background colour as text colour, which hides the text, and
        // their underline is shown. Other words to write turn black with no line.
        c.setColour(label, Controls::Colour::Fore, again ? page : Black);
        c.setVisible(element(u"WriteWordLine", k), again);
    }
    s.CueStep = 0;
    s.WriteWordIndex = 0;
    s.LastWord = QString();
    c.show(u"WriteWordText");
    // The counters are reset before FindNextWrite, so the search starts from the first word.
    m_ctx.ports.dictation->FindNextWrite();
    c.hide(u"WordCuePicture");
    m_ctx.ports.dictionary->hideWordCard();
    c.setCaption(u"WriteWordText", QString());
    s.WriteLetterCount = 0;
    // Moving forward is enabled and back is disabled, since the redo starts at the first marked
    // word.
    c.setEnabled(u"WriteCommand(5)", true);
    c.setEnabled(u"WriteCommand(6)", false);
    c.hide(u"WriteCommand(4)");
    c.hide(u"Text1(2)");
}
