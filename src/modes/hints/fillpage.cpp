// The fill-in page: the word shown as a blank with its hint lines, the ordered hint, the
// hint of a chosen kind, the layout of the hint row and the word buttons' swap.
#include "modes/hints/hints.h"

#include "audio/soundport.h"
#include "modes/controls.h"
#include "modes/hints/hintrules.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "words/sentencewordmarks.h"

#include <cmath>

namespace {

// Word card controls whose captions supply the headword, meaning and phonetic hints.
const char16_t *const Headword = u"WordPictureForm.WordEnglishTextLabel";
const char16_t *const Meaning = u"WordPictureForm.WordChineseTextLabel";
const char16_t *const Phonetic = u"WordPictureForm.WordPronTextLabel";

// Hint line i as ShowFillWord fills it: 0 the word, 1 the meaning, 2 the phonetic, 3 the first
// letters, 4 the read tag.
QString line(int i)
{
    return element(u"CurrentWordTextLabel", i);
}

double bottom(const QRectF &r)
{
    return r.top() + r.height();
}

double right(const QRectF &r)
{
    return r.left() + r.width();
}

} // namespace

// TokenIndex is the blank's place in its sentence, taken from its full-text label; a token outside
// the sentence fails lookUp, and nothing is read.
void Hints::IntoWordMode()
{
    m_s.TokenIndex = m_s.FillWordLabel.toInt() - m_s.SenLabelBase.toInt();
    if (lookUp(int(m_s.TokenIndex.toInt())) && m_ports.menus->checked(u"CurrentWordRead"))
        m_ports.modes->ReadWord();
}

void Hints::setFillLine(int i, const QString &text)
{
    c().setCaption(line(i), text);
}

// Needs TokenIndex and CurrentWriteIndex set; a token outside the sentence returns before anything
// changes.
void Hints::ShowFillWord()
{
    Controls &c = this->c();
    const int k = int(m_s.TokenIndex.toInt());
    if (!parseToken(k))
        return;
    m_s.CurrentWord = m_s.TokenWord;
    m_ports.dictionary->FindCurrentWord();
    const MenusPort &menu = *m_ports.menus;
    const QString form = m_s.TokenWord.toText();
    // Each checked menu option fills its hint line. An unchecked line is emptied and narrowed to
    // 15, so SetCue places the next line almost at its left.
    if (menu.checked(u"CurrentWordChinese")) {
        setFillLine(1, c.caption(Meaning) + QStringLiteral("  "));
    } else {
        setFillLine(1, QString());
        c.setWidth(line(1), 15);
    }
    if (menu.checked(u"CurrentWordPron")) {
        setFillLine(2, c.caption(Phonetic) + QStringLiteral("   "));
    } else {
        setFillLine(2, QString());
        c.setWidth(line(2), 15);
    }
    // wnp counts the letters shown: 1 when the first letter is given, and the letter hints later
    // add to it.
    if (menu.checked(u"CurrentWordFrist")) {
        setFillLine(3, form.left(1) + QStringLiteral("   "));
        m_s.wnp = 1;
    } else {
        setFillLine(3, QString());
        c.setWidth(line(3), 15);
        m_s.wnp = 0;
    }
    setFillLine(0, menu.checked(u"CurrentWordEnglish") ? form + QStringLiteral("  ") : QString());
    const bool read = menu.checked(u"CurrentWordRead");
    setFillLine(4, read ? QStringLiteral("复读") : QString());
    SetCue();
    if (m_s.ModeIndex.toInt() == 9 && read)
        m_ports.modes->ReadWord();
    const int count = int(m_s.SenWordCount.toInt());
    // Every word of the sentence is shown plainly, then only the blank's word is swapped for its
    // underline and the typing box.
    for (int j = 1; j <= count; ++j) {
        c.show(element(u"CurrentWordSenLabel", j));
        c.hide(element(u"CurrentWordSenLine", j));
        c.setColour(element(u"RecordWordLabel", j), Controls::Colour::Fore, 0);
    }
    const int w = int(m_s.CurrentWriteIndex.toInt());
    c.hide(element(u"CurrentWordSenLabel", w));
    c.show(element(u"CurrentWordSenLine", w));
    QRectF box = c.rect(element(u"SenWordLabel", w));
    box.setWidth(std::max(box.width(), c.rect(u"Label1(60)").width()));
    c.setRect(u"CurrentWordWriteText", box);
    c.show(u"CurrentWordWriteText");
    c.setCaption(u"CurrentWordWriteText", QString());
    m_s.FillLetterCount = 0;
    SetCurrentNext();
    m_ports.words->WordView();
}

// Lays the hint row out as meaning, first letters, phonetic and word, each starting at the
// previous one's right edge and centred in height on the meaning line. The answer panel, the icon
// and the badge are then placed from the row's final position.
void Hints::SetCue()
{
    Controls &c = this->c();
    const double r = this->r();
    QRectF l1 = c.rect(line(1));
    l1.moveLeft(c.rect(u"SenWordLabel(1)").left() + 30 * r);
    c.setRect(line(1), l1);
    const double panelLeft = l1.left() - 15;
    for (const char16_t *n : {u"Picture7(0)", u"Picture7(59)", u"Picture7(1)", u"Picture7(5)"})
        c.setLeft(n, panelLeft);
    const QRectF p37 = c.rect(u"Picture7(37)");
    c.setLeft(u"Picture7(38)", right(p37) + 30 * r);
    // With the word cue picture visible, Picture7(34) goes to -8760 r, far left of the view.
    c.setLeft(u"Picture7(34)", c.isVisible(u"WordCuePicture") ? -8760 * r : c.rect(u"Picture7(5)").left());
    c.setLeft(u"Picture7(33)", c.rect(u"Picture7(38)").left());
    l1.moveTop(bottom(c.rect(u"SenChineseLabel")) + 165 * r);
    c.setRect(line(1), l1);
    // Heights are rounded and halved by integer division: heights 241 and 200 give an offset of
    // 120 - 100 = 20.
    const auto h = [&](int i) { return qint64(std::lround(c.rect(line(i)).height())); };
    QRectF l3 = c.rect(line(3));
    l3.moveLeft(right(l1) + 60 * r);
    l3.moveTop(l1.top() + double(h(1) / 2 - h(3) / 2));
    c.setRect(line(3), l3);
    QRectF l2 = c.rect(line(2));
    l2.moveLeft(right(l3));
    l2.moveTop(l3.top() + double(h(3) / 2 - h(2) / 2));
    c.setRect(line(2), l2);
    QRectF l0 = c.rect(line(0));
    l0.moveLeft(right(l2));
    l0.moveTop(l3.top());
    c.setRect(line(0), l0);
    const QRectF icon = c.rect(u"IconImage(66)");
    c.setTop(u"IconImage(66)", l1.top() + l1.height() / 2 - icon.height() / 2);
    c.setTop(u"Picture7(65)", c.rect(u"IconImage(66)").top());
    bool anyText = false;
    for (int i = 0; i <= 3; ++i)
        anyText = anyText || !c.caption(line(i)).isEmpty();
    // Any hint text puts the answer panel 165 r under the meaning line and the icon after the word
    // line; with none, the panel takes the Chinese line's top.
    if (anyText) {
        c.setTop(u"Picture7(0)", bottom(l1) + 165 * r);
        c.setLeft(u"IconImage(66)", right(l0) + 30 * r);
    } else {
        c.setTop(u"Picture7(0)", c.rect(u"SenChineseLabel").top());
        c.setLeft(u"IconImage(66)", c.rect(u"Label1(118)").left());
    }
    c.setTop(u"Picture7(59)", c.rect(u"Picture7(0)").top());
    const QRectF iconNow = c.rect(u"IconImage(66)");
    // Picture7(65) follows the icon, or overlaps the icon's last 90 r when the icon is hidden.
    c.setLeft(u"Picture7(65)", c.isVisible(u"IconImage(66)") ? right(iconNow) + 60 * r : right(iconNow) - 90 * r);
    const QRectF tag = c.rect(u"Picture7(65)");
    QRectF badge = c.rect(u"Picture7(47)");
    badge.moveLeft(right(tag));
    badge.setWidth(right(c.rect(u"Label1(158)")) + 90 * r);
    badge.moveTop(tag.top());
    c.setRect(u"Picture7(47)", badge);
    c.setLeft(u"Label1(158)", right(c.rect(u"Label1(157)")) + 30 * r);
}

// The answer panel as wide as its message, under the hint row or on the Chinese line.
void Hints::layoutAnswerPanel()
{
    Controls &c = this->c();
    const double r = this->r();
    // The panel is 180 r wider than its message, and ModeShape(11) matches that width.
    const double w = c.rect(u"Label1(46)").width() + 180 * r;
    c.setWidth(u"Picture7(0)", w);
    c.setWidth(u"ModeShape(11)", w);
    bool anyText = false;
    for (int i = 0; i <= 3; ++i)
        anyText = anyText || !c.caption(line(i)).isEmpty();
    c.setTop(u"Picture7(0)", anyText ? bottom(c.rect(line(1))) + 165 * r : c.rect(u"SenChineseLabel").top());
    c.setTop(u"Picture7(59)", c.rect(u"Picture7(0)").top());
}

void Hints::TextCueOrder()
{
    Controls &c = this->c();
    // pmo 0 means no ordered hint is running, so the letter count starts again.
    if (m_s.pmo.toInt() == 0)
        m_s.wnp = 0;
    // Meaning, letters, read, phonetic, word: the first hint not given yet.
    static constexpr int order[] = {1, 3, 4, 2, 0};
    // Example: meaning and letters shown with the read line empty gives step 3, which reads the
    // word. All five lines filled gives 6, which fills the box; a solved word gives 7, which moves
    // on.
    int step = 6;
    for (int i = 0; i < 5; ++i) {
        if (c.caption(line(order[i])).isEmpty()) {
            step = i + 1;
            break;
        }
    }
    if (c.isVisible(u"Picture7(0)"))
        step = 7;
    m_s.pmo = step;
    if (!lookUp(int(m_s.FillWordLabel.toInt() - m_s.SenLabelBase.toInt())))
        return; // no word of this sentence to hint
    const QString head = c.caption(Headword);
    switch (step) {
    case 1:
        setFillLine(1, c.caption(Meaning) + QStringLiteral("  "));
        break;
    case 2: {
        // One more letter each time, wrapping to a single letter after the whole word: "cat" goes
        // c, ca, cat, c.
        int n = int(m_s.wnp.toInt()) + 1;
        if (n > head.size())
            n = 1;
        m_s.wnp = n;
        setFillLine(3, head.left(n) + QStringLiteral("   "));
        break;
    }
    case 3:
        m_ports.modes->ReadWord();
        setFillLine(4, QStringLiteral("复读"));
        break;
    case 4:
        setFillLine(2, c.caption(Phonetic) + QStringLiteral("   "));
        break;
    case 5:
        setFillLine(0, head + QStringLiteral("  "));
        break;
    case 6:
        // pmo goes back to 0, so the next ordered hint starts again from its beginning.
        m_s.pmo = 0;
        c.setEnabled(u"Command9", true);
        c.setCaption(u"CurrentWordWriteText", c.caption(element(u"CurrentWordSenLabel", int(m_s.CurrentWriteIndex.toInt()))));
        if (look.selectInBox)
            look.selectInBox(int(c.caption(u"CurrentWordWriteText").size()), 0);
        c.setEnabled(u"Command7(2)", !c.caption(u"CurrentWordWriteText").isEmpty());
        break;
    default:
        goOn();
        break;
    }
    SetCue();
}

// Gives the hint kind chosen in the menu (pmk 0..4). Unlike TextCueOrder it can repeat a hint, and
// asking for the word a second time fills the box.
void Hints::TextWordMenu()
{
    Controls &c = this->c();
    if (!lookUp(int(m_s.FillWordLabel.toInt() - m_s.SenLabelBase.toInt())))
        return;
    const QString head = c.caption(Headword);
    switch (int(m_s.pmk.toInt())) {
    case 0:
        setFillLine(1, c.caption(Meaning) + QStringLiteral("  "));
        break;
    case 1: {
        // When the first-letter option already shows a letter but wnp is still 0, counting starts
        // after that letter, so the first request shows two letters.
        if (m_s.wnp.toInt() == 0 && m_ports.menus->checked(u"CurrentWordFrist"))
            m_s.wnp = 1;
        int n = int(m_s.wnp.toInt()) + 1;
        if (n > head.size())
            n = 1;
        m_s.wnp = n;
        setFillLine(3, head.left(n) + QStringLiteral("   "));
        break;
    }
    case 2:
        m_ports.modes->ReadWord();
        setFillLine(4, QStringLiteral("复读"));
        break;
    case 3:
        setFillLine(2, c.caption(Phonetic) + QStringLiteral("   "));
        break;
    case 4:
        if (!c.caption(line(0)).isEmpty())
            hmk();
        else
            setFillLine(0, head + QStringLiteral("  "));
        break;
    default:
        break;
    }
    SetCue();
}

// Swaps look-alike buttons by enabled state: Command6 takes the place of a disabled next button,
// and Command7(3) and Command7(4) take the place of a disabled back button.
void Hints::SetCurrentNext()
{
    Controls &c = this->c();
    if (c.isEnabled(u"Command1")) {
        c.hide(u"Command6");
        c.hide(u"VoiceModeCommand(0)");
    } else {
        c.show(u"Command6");
        c.show(u"VoiceModeCommand(0)");
        c.setCaption(u"Command6", m_ports.menus->checked(u"AutoNextLesson") ? QStringLiteral("下一课")
                                                                              : QStringLiteral("首词"));
    }
    if (c.isEnabled(u"Command5")) {
        c.show(u"Command5");
        c.hide(u"Command7(3)");
        c.hide(u"Command7(4)");
    } else {
        c.hide(u"Command5");
        c.show(u"Command7(3)");
        c.show(u"Command7(4)");
    }
}

// "读句": the sentence plays whatever "读词后朗读句子" says.
void Hints::Command8_Click()
{
    m_s.NoteReadSen = true;
    m_s.PickReadSen = true;
    // When the option is unchecked, it is checked only around the playback call and unchecked
    // again afterwards.
    if (m_ports.menus->checked(u"ReadWordSen")) {
        m_ports.sound->SenPlayCommand_Click();
    } else {
        m_ports.menus->setChecked(u"ReadWordSen", -1, true);
        m_ports.sound->SenPlayCommand_Click();
        m_ports.menus->setChecked(u"ReadWordSen", -1, false);
    }
    if (c().isVisible(u"CurrentWordWriteText"))
        m_ports.modes->SetFoc();
}

void Hints::CurrentWordSenLabel_MouseUp(int k)
{
    Controls &c = this->c();
    m_s.SenCurrentWord = k;
    m_ports.dictionary->hideWordCard();
    // Only a word inside the sentence that starts with a letter becomes the user's choice; GetWord
    // rebuilds the blank, and the word is looked up.
    if (k >= 1 && k <= tokenCount() && hints::startsWithLetter(c.caption(element(u"SenWordLabel", k)))) {
        m_s.UserWordIndex = k;
        GetWord();
        lookUp(k);
        SetWordCommand();
    }
    if (m_ports.menus->checked(u"CurrentWordPron"))
        m_ports.modes->ReadWord();
    // Every click ends in mode 9, whether or not the word was accepted.
    m_s.ModeIndex = 9;
    m_ports.modes->ModeSelect();
    m_ports.modes->SetFoc();
    m_ports.modes->SetTabMarker();
}

void Hints::Command7_MouseUp(int index, int button)
{
    Controls &c = this->c();
    m_s.NoteReadSen = false;
    switch (index) {
    case 0:
        m_ports.modes->ReadWord();
        break;
    // A left click gives the next ordered hint; a right click opens the hint menu when that hook
    // is set.
    case 1:
        m_s.NextKeyMode = 3;
        if (button == 1)
            TextCueOrder();
        else if (button == 2 && look.popupHintMenu)
            look.popupHintMenu(u"Command7(1)");
        break;
    case 2:
        c.setCaption(u"CurrentWordWriteText", QString());
        m_s.FillLetterCount = 0;
        c.setEnabled(u"Command7(2)", false);
        break;
    case 3:
    case 4:
        c.show(u"Picture7(19)");
        c.show(u"Picture7(28)");
        m_ports.modes->startTimer25(4);
        m_ports.modes->SetFoc();
        break;
    default:
        break;
    }
    if (m_s.ModeIndex.toInt() == 9)
        m_ports.modes->SetFoc();
}

// Shows the token's word card, stops timer 26 and leaves word edit mode.
void Hints::hintLine_Click()
{
    words::showTokenWord(m_s, m_ports);
    SetWordCommand();
    m_ports.modes->stopTimer25(26);
    m_s.WordEditMode = false;
}

void Hints::CurrentWordModePicture_MouseDown(int button)
{
    if (button == 1) {
        m_ports.sound->VoicePause();
    } else if (button == 2) {
        c().hide(u"Picture7(59)");
        m_ports.menus->popup(u"CurrentWordModeSet", false);
    }
    m_ports.modes->SetFoc();
    m_ports.dictionary->hideWordCard();
}

// The end-of-lesson tip goes with the pointer unless its own 1.5 s are still running.
void Hints::CurrentWordSenLabel_MouseMove()
{
    if (c().isVisible(u"Picture7(17)") && !m_ports.modes->isTimer25Running(7))
        c().hide(u"Picture7(17)");
}

// Clears ski, may hide the end tip, restarts timer 26 unless a word is being edited, and hides the
// three tips.
void Hints::CurrentWordModePicture_MouseMove()
{
    Controls &c = this->c();
    m_s.ski = false;
    CurrentWordSenLabel_MouseMove();
    if (!m_s.WordEditMode)
        m_ports.modes->startTimer25(26);
    for (const char16_t *tip : {u"Picture7(69)", u"Picture7(70)", u"Picture7(73)"})
        c.hide(tip);
}

void Hints::Command8_MouseDown(int button)
{
    // The right button opens RightMenu unless Option3 is set.
    if (button == 2 && !m_s.Option3)
        m_ports.menus->popup(u"RightMenu", false);
}

// Hovering Command6 shows the end tip and starts timer 7 again.
void Hints::Command6_MouseMove()
{
    c().show(u"Picture7(17)");
    m_ports.modes->startTimer25(7);
}
