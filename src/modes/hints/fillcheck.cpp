// The fill-in page's typing check, its keys, the fills and the go-on step.
#include "modes/hints/hints.h"

#include "audio/soundport.h"
#include "modes/controls.h"
#include "modes/hints/hintrules.h"
#include "modes/keytable.h"
#include "state/allports.h"
#include "state/form1state.h"

namespace {

// Name of the typing box that every handler here reads and writes.
const char16_t *const Box = u"CurrentWordWriteText";

} // namespace

// Moves to the next new word when there is one, else runs the first-word or next-lesson step; with
// both buttons disabled, nothing happens.
void Hints::goOn()
{
    Controls &c = this->c();
    if (c.isEnabled(u"Command1"))
        Command1_Click();
    else if (c.isEnabled(u"Command6"))
        Command6_Click();
}

void Hints::CurrentWordWriteText_Change()
{
    Controls &c = this->c();
    m_s.NoteReadSen = false;
    const int w = int(m_s.CurrentWriteIndex.toInt());
    const QString shown = c.caption(element(u"CurrentWordSenLabel", w));
    const QString text = c.caption(Box);
    // The box widens to the typed text, measured through Label1(59), or else to the word's own
    // width, and never goes below Label1(60)'s width.
    if (!text.isEmpty()) {
        c.setCaption(u"Label1(59)", text);
        const double wanted = c.rect(u"Label1(59)").width();
        c.setWidth(Box, wanted > c.rect(Box).width() ? wanted : c.rect(element(u"SenWordLabel", w)).width());
        if (c.rect(Box).width() < c.rect(u"Label1(60)").width())
            c.setWidth(Box, c.rect(u"Label1(60)").width());
    }
    const QString entry = text.toLower();
    // Matching ignores case and takes either the token form or the hidden word's caption.
    const bool right = !text.isEmpty()
        && (entry == m_s.TokenWord.toText().toLower() || entry == shown.toLower());
    if (right) {
        c.show(u"Picture7(0)");
        // A right word counts toward both totals only when typed (NextKeyMode 2) with a last key
        // code outside fillKeys.
        static constexpr int fillKeys[] = {39, 116, 117, 119, 121, 187, 220};
        if (m_s.NextKeyMode == 2 && std::find(std::begin(fillKeys), std::end(fillKeys), m_s.LastKeyCode) == std::end(fillKeys)) {
            m_s.WriteWordCount = m_s.WriteWordCount.toNumber() + 1;
            m_s.TodayWordCount = m_s.TodayWordCount.toNumber() + 1;
        }
        if (m_ports.menus->checked(u"ReadAfterWrite")) {
            m_ports.sound->VoicePause();
            m_ports.modes->ReadWord();
        }
        QString message;
        // The message follows what goOn would do next: the next word, the first word, the next
        // lesson, or a lesson without new words.
        if (c.isEnabled(u"Command1")) {
            message = hints::goOnMessage(m_s.NextKeyMode, true, QString());
        } else if (c.caption(u"WordCountLabel") != u"0") {
            const QString step = m_ports.menus->checked(u"AutoNextLesson") ? QStringLiteral("进入下一课")
                                                                             : QStringLiteral("返回首词");
            message = hints::goOnMessage(m_s.NextKeyMode, false, step);
        } else {
            message = hints::noNewWordMessage();
        }
        c.setCaption(u"Label1(46)", message);
        layoutAnswerPanel();
        m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
    } else {
        c.hide(u"Picture7(0)");
        if (!text.isEmpty())
            m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\type.wav"));
    }
    // A wrong entry at least as long as the word gets its tail selected from the first wrong
    // letter. i is 1-based, so i 3 selects from index 2 to the end, and wnp keeps that 0-based
    // start.
    if (!right && text.size() >= shown.size() && !text.isEmpty()) {
        const int i = hints::firstWrongLetter(text, m_s.TokenWord.toText());
        if (look.selectInBox)
            look.selectInBox(i - 1, int(text.size()) - i + 1);
        m_s.wnp = i - 1;
        m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\wrong.wav"));
    }
    // Trimming the last character keeps the entry from ever growing longer than the word.
    if (text.size() > shown.size()) {
        c.setCaption(Box, text.left(text.size() - 1)); // checks the shorter text at once
        if (look.selectInBox)
            look.selectInBox(int(c.caption(Box).size()), 0);
    }
    c.setEnabled(u"Command7(2)", !c.caption(Box).isEmpty());
}

// Returns true when the key is handled here; false lets the box take it, as it does for backspace
// once the width is adjusted.
bool Hints::CurrentWordWriteText_KeyPress(QChar ch)
{
    Controls &c = this->c();
    m_s.NoteReadSen = false;
    m_s.NextKeyMode = 2;
    // Space on a solved word moves on and empties the box.
    if (ch == u' ' && c.isVisible(u"Picture7(0)")) {
        goOn();
        c.setCaption(Box, QString());
        m_s.FillLetterCount = 0;
        return true;
    }
    if (ch == u'-') {
        c.setCaption(Box, QString());
        m_s.FillLetterCount = 0;
        c.setEnabled(u"Command7(2)", false);
        return true;
    }
    if (ch == u'=') {
        m_s.NextKeyMode = 11;
        hmk();
        return true;
    }
    // Enter leaves the page for ReturnMode.
    if (ch == u'\r' || ch == u'\n') {
        m_s.ModeIndex = m_s.ReturnMode;
        m_ports.modes->ModeSelect();
        m_ports.modes->SetTabMarker();
        m_ports.modes->SetFoc();
        return true;
    }
    if (ch == u'\\') {
        m_s.NextKeyMode = 10;
        hmc();
        return true;
    }
    // Backspace shrinks a widened box back to the word's width before the character goes.
    if (ch == QChar(8)) {
        const QString word = element(u"SenWordLabel", int(m_s.CurrentWriteIndex.toInt()));
        if (c.rect(Box).width() > c.rect(word).width())
            c.setWidth(Box, c.rect(word).width());
    }
    return false;
}

void Hints::hmk()
{
    Controls &c = this->c();
    if (c.isVisible(u"Picture7(0)")) {
        goOn();
    } else {
        c.setEnabled(u"Command9", true);
        c.setCaption(Box, c.caption(element(u"CurrentWordSenLabel", int(m_s.CurrentWriteIndex.toInt()))));
        if (look.selectInBox)
            look.selectInBox(int(c.caption(Box).size()), 0);
    }
    c.setEnabled(u"Command7(2)", !c.caption(Box).isEmpty());
    m_ports.modes->SetFoc();
}

// Each call shows one more letter of the word. FillLetterCount goes back to 0 whenever the box is
// emptied or a new word is shown.
void Hints::hmc()
{
    Controls &c = this->c();
    if (c.isVisible(u"Picture7(0)")) {
        goOn();
    } else {
        c.setEnabled(u"Command9", true);
        m_s.FillLetterCount += 1;
        const QString word = c.caption(element(u"CurrentWordSenLabel", int(m_s.CurrentWriteIndex.toInt())));
        c.setCaption(Box, word.left(m_s.FillLetterCount));
        if (c.isVisible(u"Picture7(0)"))
            c.setCaption(Box, word);
        if (look.selectInBox)
            look.selectInBox(int(c.caption(Box).size()), 0);
    }
    c.setEnabled(u"Command7(2)", !c.caption(Box).isEmpty());
    m_ports.modes->SetFoc();
}

void Hints::CurrentWordWriteText_MouseUp(int button)
{
    Controls &c = this->c();
    m_s.NoteReadSen = false;
    m_s.NextKeyMode = 6;
    m_ports.dictionary->hideWordCard();
    // The left button fills one letter. The right button empties a solved word, or otherwise opens
    // the hint menu when that hook is set.
    if (button == 1) {
        hmc();
    } else if (button == 2) {
        if (c.isVisible(u"Picture7(0)")) {
            c.setCaption(Box, QString());
            m_s.FillLetterCount = 0;
        } else if (look.popupHintMenu) {
            look.popupHintMenu(u"CurrentWordWriteText");
        }
        m_ports.modes->SetFoc();
    }
}

// A held press starts timer 43 only when TheFillIndex is 0.
void Hints::Command9_MouseDown()
{
    if (m_s.TheFillIndex.toInt() == 0)
        m_ports.modes->startTimer25(43);
}

// Release stops both hold timers, then fills the whole word when TheFillIndex is 1, or one letter
// unless a hold has already repeated; HoldRepeated is cleared for the next press.
void Hints::Command9_MouseUp()
{
    m_ports.modes->stopTimer25(43);
    m_ports.modes->stopTimer25(44);
    if (m_s.TheFillIndex.toInt() == 1) {
        m_s.NoteReadSen = false;
        m_s.NextKeyMode = 1;
        hmk();
    } else if (!m_s.HoldRepeated) {
        m_s.NoteReadSen = false;
        m_s.NextKeyMode = 6;
        m_ports.dictionary->hideWordCard();
        hmc();
    }
    m_s.HoldRepeated = false;
}
