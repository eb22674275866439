// The hold-to-open word pages and the final layout of the word card.
#include "modes/delayactions.h"

#include "modes/modeswitch.h"

#include <algorithm>

namespace {

// Describes how one hold-open index opens its word page. openWordPage looks an entry up by index
// and runs its steps in a fixed order: leave full screen or mini, select a word in the full text,
// start the dictionary, read, switch the page, call the entry method, then lay out the panels.
struct HoldMember
{
    int index;
    // openWordPage also shows Picture7(59) for page 9 and Picture7(63) for page 6.
    int page;           // 9 fill-in, 6 word page
    // Only acts in mode 5 while the Form2.AllScreen caption reads "退出全屏".
    bool leavesFullScreen;
    // Only acts in mode 12, and only when miniCloseForPage is set.
    bool leavesMini;
    // When set, the page opens only if fullTextSelection returns true.
    bool fullText;
    bool startsDictionary;
    // IfCurrentWordRead reads only while the CurrentWordRead menu item is checked.
    enum Read { Always, IfCurrentWordRead, Never } read;
    // This member of the words port is called after the page switch and focus, before the panels
    // are shown.
    void (WordsPort::*entry)(); // nullptr for none
    bool sck;
    bool finalFocus;
};

// Indexes 36 and 40 are the only entries with an entry method, and openWordPage hides three more
// panels for exactly those two.
const HoldMember Members[] = {
    {34, 9, true, true, true, false, HoldMember::IfCurrentWordRead, nullptr, false, true},
    {39, 6, true, true, true, true, HoldMember::Always, nullptr, false, true},
    {36, 9, false, false, false, false, HoldMember::IfCurrentWordRead, &WordsPort::IntoWordMode, false, false},
    {40, 6, false, false, false, false, HoldMember::Always, &WordsPort::IntoRecord, false, false},
    {37, 9, true, false, false, false, HoldMember::Always, nullptr, true, true},
    {41, 6, false, false, false, true, HoldMember::Always, nullptr, true, true},
    {42, 6, true, false, false, true, HoldMember::Never, nullptr, true, true},
};

} // namespace

void DelayActions::openWordPage(int index)
{
    const HoldMember *member = nullptr;
    // An index missing from Members leaves member null, and the function returns with nothing
    // changed.
    for (const HoldMember &m : Members)
        if (m.index == index)
            member = &m;
    if (!member)
        return;
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    if (member->leavesFullScreen && m_ctx.mode() == 5 && c.caption(u"Form2.AllScreen") == QStringLiteral("退出全屏"))
        sv.video->xxcc();
    if (member->leavesMini && m_ctx.mode() == 12 && miniCloseForPage)
        miniCloseForPage();
    // When this return is taken, full screen and mini mode have already been left.
    if (member->fullText && !fullTextSelection())
        return; // no word of a sentence is reached: no page opens
    if (member->startsDictionary)
        m_ctx.timers.start(38);
    if (member->read == HoldMember::Always
        || (member->read == HoldMember::IfCurrentWordRead && sv.menus->checked(u"CurrentWordRead")))
        ReadWord();
    s.ModeIndex = member->page;
    m_switch.ModeSelect();
    m_switch.SetFoc();
    m_switch.SetTabMarker(member->page);
    if (member->entry)
        (sv.words->*member->entry)();
    // Picture7(49) is hidden for every index, whichever page is shown.
    c.show(member->page == 9 ? u"Picture7(59)" : u"Picture7(63)");
    c.hide(u"Picture7(49)");
    if (index == 36 || index == 40) {
        c.hide(u"Picture7(61)");
        c.hide(u"Picture7(67)");
        c.hide(u"Picture7(71)");
    }
    // These run after the panels change. Where finalFocus is set, focus is taken a second time
    // after SetTabMarker, the entry method and sck.
    if (member->sck)
        sv.video->sck();
    if (member->finalFocus)
        m_switch.SetFoc();
}

bool DelayActions::fullTextSelection()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    const int count = int(s.AllWordCount.toInt());
    // The empty first item makes list position k match AllWordTextLabel(k) for k from 1 to
    // AllWordCount.
    QStringList captions{QString()};
    for (int i = 1; i <= count; ++i)
        captions << c.caption(element(u"AllWordTextLabel", i));
    // NoteReadSen is cleared even when no selection is found.
    s.NoteReadSen = false;
    const modes::FullTextSelection sel = modes::selectInFullText(captions, int(s.nzc.toInt()));
    if (!sel.valid)
        return false;
    s.nzc = sel.nzc;
    s.AllCurrentWord = sel.nzc;
    c.hide(u"Picture7(41)");
    for (int i = 1; i <= count; ++i)
        c.setVisible(element(u"AllWordLine", i), i >= std::max(1, sel.base) && i <= sel.end);
    s.f = sel.sentence;
    s.AllSenBase = sel.base;
    sv.lesson->LoadSentence();
    s.TokenIndex = sel.tokenIndex();
    m_ctx.getWordToken(sel.tokenIndex());
    sv.words->SetAllKeyWord();
    s.UserWordIndex = s.TokenIndex;
    sv.hints->GetWord();
    sv.sound->setTimer(SoundTimer::ReadTimer, false);
    // TokenIndex is written again, so it ends at sel.tokenIndex() whatever the calls above left in
    // it.
    s.TokenIndex = sel.tokenIndex();
    // CurrentWord changes only when the token lookup succeeds. Otherwise it keeps its previous
    // word.
    if (m_ctx.getWordToken(sel.tokenIndex()))
        s.CurrentWord = s.TokenWord;
    sv.dictionary->FindCurrentWord();
    sv.sound->VoicePause();
    return true;
}

void DelayActions::dictionaryStep()
{
    Form1State &s = m_ctx.state;
    const QString head = m_ctx.controls.caption(u"Label1(142)");
    // A head with a space or hyphen also runs WordPictureSet before the lookup.
    if (head.contains(u' ') || head.contains(u'-'))
        m_ctx.ports.dictionary->WordPictureSet();
    s.CurrentDic = s.CurrentWord;
    m_ctx.ports.dictionary->FindDic();
}

// Lays out the word card in three passes. First it widens the card if the icon row needs more
// room. Next it grows the height for the Picture1 strip when bmf has text. Last it pulls the card
// back inside the screen.
void DelayActions::cardLayout()
{
    Controls &c = m_ctx.controls;
    Form1State &s = m_ctx.state;
    const double r = m_ctx.r();
    // These lambdas re-read the rectangles on each call, because the setWidth and setHeight calls
    // below change them.
    const auto card = [&] { return c.rect(u"WordPictureForm"); };
    // The last letter label is Label5 with index CardCharCount.
    const QString lastName = element(u"WordPictureForm.Label5", int(s.CardCharCount.toInt()));
    const auto last = [&] { return c.rect(lastName); };
    const auto first = [&] { return c.rect(u"WordPictureForm.Label5(1)"); };
    const QString head = c.caption(u"WordPictureForm.WordEnglishTextLabel");
    const bool oneWord = !head.contains(u' ') && !head.contains(u'-');
    const bool formRow = c.isVisible(u"WordPictureForm.Picture7(47)");
    const QRectF icon = c.rect(u"WordPictureForm.IconImage(60)");
    // With r 1, an icon at 100 that is 200 wide, and Picture7(64) 300 wide, need is 720. A
    // 600-wide card then widens to 720, and CardTextWidth becomes 630.
    const double need = icon.left() + icon.width() + 120 * r + c.rect(u"WordPictureForm.Picture7(64)").width();
    if (need > card().width()) {
        c.setWidth(u"WordPictureForm", need);
        c.setWidth(u"WordPictureForm.ModeShape(2)", need);
        s.CardTextWidth = need - 90 * r;
        m_ctx.ports.dictionary->bmr();
        // Only one branch applies: the form row, then letters wrapped onto a lower line, then a
        // single-line one-word head.
        if (formRow) {
            c.setTop(u"WordPictureForm.Picture7(47)", last().bottom() + 60 * r);
            c.setHeight(u"WordPictureForm", c.rect(u"WordPictureForm.Picture7(47)").bottom() + 30 * r);
        } else if (last().top() > first().top()) {
            c.setHeight(u"WordPictureForm", last().bottom() + 120 * r);
        } else if (oneWord) {
            const double pron = c.rect(u"WordPictureForm.WordPronTextLabel").top() + 30 * r;
            c.setTop(u"WordPictureForm.WordPronTextLabel", pron);
            c.setTop(u"WordPictureForm.Label1(89)", pron + 30 * r);
            c.setTop(u"WordPictureForm.Label1(90)", pron + 30 * r);
            c.setLeft(u"WordPictureForm.Label1(89)", c.rect(u"WordPictureForm.WordEnglishTextLabel").left());
            // The loop starts at 0, so Label5(0) is moved down too.
            for (int k = 0; k <= int(s.CardCharCount.toInt()); ++k) {
                const QString label = element(u"WordPictureForm.Label5", k);
                c.setTop(label, c.rect(label).top() + 45);
            }
            c.setHeight(u"WordPictureForm", last().bottom() + 180 * r);
            c.setTop(u"WordPictureForm.Text1(4)", pron);
            c.setTop(u"WordPictureForm.Text1(6)", first().top());
        }
        c.setHeight(u"WordPictureForm.ModeShape(2)", card().height());
    }
    if (!s.bmf.toText().isEmpty()) {
        c.show(u"WordPictureForm.Picture1");
        const double strip = c.rect(u"WordPictureForm.Picture1").height();
        double grow = strip + 30 * r;
        // With strip 300 and r 1, grow is 330 for a phrase. For one word it is 300 with the form
        // row, 240 when wrapped, and 210 otherwise.
        if (oneWord)
            grow = formRow ? strip : last().top() > first().top() ? strip - 60 * r : strip - 90 * r;
        c.setHeight(u"WordPictureForm", card().height() + grow);
        // Picture1 sits 30r above the new bottom edge.
        c.setTop(u"WordPictureForm.Picture1", card().height() - strip - 30 * r);
        c.setWidth(u"WordPictureForm.Picture1", card().width() - 60 * r);
        c.setHeight(u"WordPictureForm.ModeShape(2)", card().height());
    } else {
        c.hide(u"WordPictureForm.Picture1");
    }
    const double screen = c.rect(u"Screen").width();
    // With screen 1920, card left 1500 and width 720, the right edge 2220 overflows, so left
    // becomes 1140.
    if (card().left() + card().width() > screen)
        c.setLeft(u"WordPictureForm", screen - card().width() - 60 * r);
}
