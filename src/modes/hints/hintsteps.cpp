// Hint steps on the card: the ordered hint, the direct hints, clicks on the card, what
// they cost in test mode, and the automatic hints of word-by-word dictation.
#include "modes/hints/hints.h"

#include "core/values.h"
#include "core/vbtimer.h"
#include "lesson/lessonlogic.h"
#include "modes/controls.h"
#include "modes/hints/hintrules.h"
#include "modes/keytable.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "words/sentencewordmarks.h"

namespace {

// The looked-up word's caption; its length bounds the letter-hint counter wnt.
const char16_t *const Headword = u"WordPictureForm.WordEnglishTextLabel";
const char16_t *const Card = u"WordCuePicture";
constexpr qint64 Black = 0;

} // namespace

// The words to write of the current sentence: its tokens that begin with a letter.
static int blanksOf(const Ports &ports, const Form1State &s)
{
    // Counts the tokens flagged isWord in sentence f. This count sizes both the partial and the
    // whole-word penalties.
    int n = 0;
    for (const lesson::SentenceToken &t : lesson::sentenceTokens(ports.lesson->BasicLabel(int(s.f.toInt()))))
        n += t.isWord ? 1 : 0;
    return n;
}

// The counters live in captions, so each charge reads a caption as a number, adjusts it and writes
// it back. NextCueCountLabel gains one, and SenFractionLabel loses the partial penalty.
void Hints::SetCueFraction()
{
    Controls &c = this->c();
    c.setCaption(u"NextCueCountLabel", values::numberText(c.caption(u"NextCueCountLabel").toDouble() + 1));
    c.setCaption(u"SenFractionLabel", values::numberText(c.caption(u"SenFractionLabel").toDouble()
                                                          - keys::partialHintPenalty(blanksOf(m_ports, m_s))));
}

// Works like SetCueFraction, but the count goes to WordCueCountLabel and the larger whole-word
// penalty is subtracted.
void Hints::chargeWhole()
{
    Controls &c = this->c();
    c.setCaption(u"WordCueCountLabel", values::numberText(c.caption(u"WordCueCountLabel").toDouble() + 1));
    c.setCaption(u"SenFractionLabel", values::numberText(c.caption(u"SenFractionLabel").toDouble()
                                                          - keys::wholeWordPenalty(blanksOf(m_ports, m_s))));
}

// When every slot is open, firstClosedStep gives nullopt and CueStep is left as it was;
// SetClickLabel then sets step 6 itself. A study is counted either way.
void Hints::SetCueNum()
{
    std::array<bool, 5> closed{};
    for (int slot = 1; slot <= 5; ++slot)
        closed[slot - 1] = !slotOpen(slot);
    if (const std::optional<int> step = hints::firstClosedStep(int(m_s.CueOrderMode.toNumber()), closed))
        m_s.CueStep = *step;
    m_ports.progress->WordStudyAdd();
}

// Finds the slot whose ah value equals CueStep. Empty ah values are skipped, a step below 1
// matches nothing, and when several slots match, the last one wins.
void Hints::tbm()
{
    Controls &c = this->c();
    const int step = int(m_s.CueStep.toInt());
    const Variant *ah[] = {&m_s.ah1, &m_s.ah2, &m_s.ah3, &m_s.ah4, &m_s.ah5};
    int slot = 0;
    for (int k = 1; k <= 5; ++k)
        if (!ah[k - 1]->isEmpty() && ah[k - 1]->toInt() == step && step >= 1)
            slot = k;
    // Slots 1 to 4 are partial hints. Slot 2 also advances wnt, and slot 3 speaks the word instead
    // of resizing the card. Only test mode charges the partial penalty.
    if (slot >= 1 && slot <= 4) {
        if (slot == 2)
            m_s.wnt = m_s.wnt.toInt() + 1;
        openSlot(slot);
        if (slot == 3)
            m_ports.modes->ReadWord();
        else
            SetCueWidth();
        if (testMode())
            SetCueFraction();
        return;
    }
    // Slot 5 reveals the whole word. In mode 11 the back word's text turns black as well, and
    // chargeWhole runs here without the testMode check that the partial slots have.
    if (slot == 5) {
        if (m_s.ModeIndex.toInt() == 11)
            c.setColour(element(u"BackLabel", int(m_s.BackWordIndex.toInt())), Controls::Colour::Fore, Black);
        openSlot(5);
        SetCueWidth();
        chargeWhole();
        return;
    }
    // Only step 6, which SetClickLabel sets once all slots are open, completes the word; any other
    // step that matches no slot does nothing.
    if (step != 6)
        return;
    // Cleared before completing, so the next hint on this word starts the order again.
    m_s.CueStep = 0;
    // Completion depends on the mode. Mode 4 moves to the next blank outside test mode, mode 11
    // finishes the any-order word outside test mode, and mode 8 uncovers the listening word.
    switch (int(m_s.ModeIndex.toInt())) {
    case 4:
        if (!testMode())
            m_ports.dictation->WritWordNext();
        ++m_cueSeriesCount;
        c.hide(u"Picture7(32)");
        break;
    case 11:
        if (!testMode())
            completeAnyOrderWord(true);
        break;
    case 8:
        uncoverListeningWord(int(m_s.CueWordIndex.toInt()));
        break;
    default:
        break;
    }
}

void Hints::completeAnyOrderWord(bool callGetWord)
{
    Controls &c = this->c();
    const int i = int(m_s.BackWordIndex.toInt());
    // The back word is repainted in the page's background with black text and an arrow cursor,
    // which marks it as done.
    const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
    c.setColour(element(u"BackLabel", i), Controls::Colour::Back, page);
    c.setColour(element(u"BackLabel", i), Controls::Colour::Fore, Black);
    m_ports.modes->setPointer(element(u"BackLabel", i), Qt::ArrowCursor);
    if (callGetWord)
        GetWord();
    c.setCaption(u"BackText", QString());
    m_s.BackPeekCount = 0;
    m_ports.dictation->FindNextBack();
    c.hide(u"Picture7(24)");
    m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
    // Labels whose background still matches the cover colour of Label1(220) get that colour as
    // their text too, so words not yet found stay hidden.
    const qint64 cover = c.colour(u"Label1(220)", Controls::Colour::Back);
    for (int j = 1; j <= int(m_s.SenWordCount.toInt()); ++j) {
        const QString label = element(u"BackLabel", j);
        if (c.colour(label, Controls::Colour::Back) == cover)
            c.setColour(label, Controls::Colour::Fore, cover);
    }
}

void Hints::uncoverListeningWord(int k)
{
    Controls &c = this->c();
    // An index outside 1..SenWordCount is ignored.
    if (k < 1 || k > int(m_s.SenWordCount.toInt()))
        return;
    c.setColour(element(u"ClickWordLabel", k), Controls::Colour::Fore, Black);
    c.setColour(element(u"ClickWordLabel", k), Controls::Colour::Back,
                c.colour(u"AllWordTextPicture", Controls::Colour::Back));
    c.hide(element(u"ClickWordLine", k));
    c.hide(Card);
}

void Hints::SetClickLabel()
{
    Controls &c = this->c();
    const int k = int(m_s.CueWordIndex.toInt());
    const QString word = element(u"SenWordLabel", k);
    const QString text = c.caption(word);
    // A word different from the previous call's restarts the hint order at step 0.
    if (text != m_s.LastWord.toText())
        m_s.CueStep = 0;
    // Only word tokens that exist and can be looked up get a hint. LastWord is still updated below
    // for any other word.
    if (k >= 1 && k <= tokenCount() && hints::startsWithLetter(text) && lookUp(k)) {
        c.show(Card);
        SetCueNum();
        bool anyClosed = false;
        for (int slot = 1; slot <= 5; ++slot)
            anyClosed = anyClosed || !slotOpen(slot);
        if (!anyClosed)
            m_s.CueStep = 6;
        tbm();
        // Read after tbm, because completing through step 6 can hide the card, as in mode 8.
        // SetCueTop shows the card again, so the hidden state is restored afterwards.
        const bool shown = c.isVisible(Card);
        SetCueTop();
        if (!shown)
            c.hide(Card); // a word that step 6 completed keeps its card hidden
    }
    m_s.LastWord = text;
}

// The direct hints for the blank word of word-by-word dictation; the automatic hints give
// the same without the word choice, the charges and the showing of the card.
void Hints::directHint(int slot, bool fromAuto)
{
    Controls &c = this->c();
    // Automatic hints skip choosing the word. Both paths target the blank word WriteWordIndex.
    if (!fromAuto)
        GetWord();
    m_s.CueWordIndex = m_s.WriteWordIndex;
    // Returning here means nothing is opened or charged.
    if (!lookUp(int(m_s.CueWordIndex.toInt())))
        return; // the card serves no word of this sentence
    switch (slot) {
    case 2:
        m_s.wnt = keys::letterStep(int(m_s.wnt.toInt()), int(c.caption(Headword).size()));
        break;
    default:
        break;
    }
    openSlot(slot);
    // The sound hint: an automatic one queues Timer25 after 10 unless Picture7(5) is showing,
    // while a manual one speaks at once. Every other slot resizes the card and keeps it inside the
    // window.
    if (slot == 3) {
        if (fromAuto) {
            if (!c.isVisible(u"Picture7(5)"))
                m_ports.modes->startTimer25(10);
        } else {
            m_ports.modes->ReadWord();
        }
    } else {
        SetCueWidth();
        keepCardInside();
    }
    // Only manual hints charge in test mode, with slot 5 at the whole-word rate and the others at
    // the partial rate. Only manual hints show the card.
    if (!fromAuto) {
        if (testMode())
            slot == 5 ? chargeWhole() : SetCueFraction();
        c.show(Card);
    }
}

void Hints::CueChineseClick() { directHint(1, false); }
void Hints::CueFristClick() { directHint(2, false); }
void Hints::CueReadClick() { directHint(3, false); }
void Hints::CuePronClick() { directHint(4, false); }
void Hints::CueWordClick() { directHint(5, false); }

void Hints::CueFristLabel_Click()
{
    // Sets wnt to 1 instead of stepping it with letterStep as the other letter paths do. None of
    // these label clicks charges anything.
    m_s.wnt = 1;
    openSlot(2);
}

void Hints::WordReadLabel_Click()
{
    openSlot(3);
    m_ports.modes->ReadWord();
}

void Hints::CuePronLabel_Click() { openSlot(4); }
void Hints::CueWordTextLabel_Click() { openSlot(5); }

void Hints::WordCueImage_MouseUp(int rowIndex, int button)
{
    Controls &c = this->c();
    const int mode = int(m_s.ModeIndex.toInt());
    // Rows map straight to slots 1..5 here, not through the hint order.
    const int k = int(m_s.CueWordIndex.toInt());
    m_ports.progress->WordStudyAdd();
    // In mode 4, a visible Text1(2) is left for writing before the hint is given.
    if (mode == 4 && c.isVisible(u"Text1(2)"))
        m_ports.dictation->ReturnWrite();
    c.hide(u"Picture7(26)");
    c.hide(u"Picture7(43)");
    // A word that fails lookUp returns silently, so it is neither opened nor charged. Row 1 opens
    // its slot without showing the card.
    const auto partial = [&](int slot, bool show) {
        if (!lookUp(k))
            return;
        if (show)
            c.show(Card);
        if (slot == 2)
            m_s.wnt = keys::letterStep(int(m_s.wnt.toInt()), int(c.caption(Headword).size()));
        openSlot(slot);
        if (slot == 3) {
            m_ports.modes->ReadWord();
        } else {
            SetCueWidth();
            keepCardInside();
        }
        if (testMode())
            SetCueFraction();
    };
    switch (rowIndex) {
    case 1: partial(1, false); return;
    case 2: partial(2, true); return;
    case 3: partial(3, true); return;
    case 4:
        // A right click on row 4 opens Form19 instead of the phonetic hint.
        if (button == 2)
            m_ports.tutorials->showForm19();
        else
            partial(4, true);
        return;
    case 5: break;
    default: return;
    }
    // A right click on row 5 shows the token's word outside the card and then refreshes the word
    // buttons.
    if (button == 2) {
        words::showTokenWord(m_s, m_ports);
        SetWordCommand();
        return;
    }
    if (button != 1)
        return;
    // Selects entry 9 of the go-on texts.
    m_s.NextKeyMode = 9;
    ++m_fillTipCount;
    // Row 5 works in two clicks. While the slot does not yet show the headword, the first click
    // reveals it; once the captions match, the next click completes the word.
    if (c.caption(u"CueWordTextLabel") != c.caption(Headword)) {
        if (mode == 11)
            c.setColour(element(u"BackLabel", int(m_s.BackWordIndex.toInt())), Controls::Colour::Fore, Black);
        if (!lookUp(k))
            return;
        c.show(Card);
        openSlot(5);
        SetCueWidth();
        keepCardInside();
        const QRectF card = c.rect(Card);
        for (const char16_t *tip : {u"Picture7(26)", u"Picture7(43)"}) {
            c.setLeft(tip, card.left());
            // The tips sit under the card, 45 twips scaled by the window ratio.
            c.setTop(tip, card.top() + card.height() + 45 * r());
        }
        // Each tip appears at most three times, and only while StartCount is below 5. The fill tip
        // shows in modes 4 and 11 outside test mode or in mode 8, and the phrase tip shows for
        // words holding '-' or a space.
        const bool early = m_s.StartCount.toNumber() < 5;
        if (m_fillTipCount <= 3 && early && ((mode == 4 || mode == 11) ? !testMode() : mode == 8))
            c.show(u"Picture7(26)");
        const QString shown = c.caption(u"CueWordTextLabel");
        if (shown.contains(u'-') || shown.contains(u' ')) {
            ++m_phraseTipCount;
            if (m_phraseTipCount <= 3 && early)
                c.show(u"Picture7(43)");
        }
        if (mode == 4 && testMode())
            chargeWhole();
        return;
    }
    c.hide(u"Picture7(26)");
    c.hide(u"Picture7(43)");
    // In test mode the second click only hides the tips, because completing a word there is left
    // to other paths.
    if (mode == 4 && !testMode()) {
        m_ports.dictation->WritWordNext();
    } else if (mode == 11 && !testMode()) {
        completeAnyOrderWord(false);
    } else if (mode == 8) {
        m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\MouUp.wav"));
        uncoverListeningWord(k);
    }
}

void Hints::startAutoCue()
{
    // Timer20 calls AutoCue; the 10 ms delay is set on the timer elsewhere.
    m_timer20->setEnabled(true);
}

void Hints::AutoCue()
{
    // Runs only while the menu caption says the automatic hints are on, in mode 4, outside test
    // mode.
    if (m_ports.menus->caption(u"OpenAutoCue") != u"关闭自动提示" || m_s.ModeIndex.toInt() != 4 || testMode())
        return;
    m_ports.progress->WordStudyAdd();
    const char16_t *const kinds[] = {u"CueChinese", u"CueFrist", u"CueRead", u"CuePron", u"CueWord"};
    // Each ticked kind opens its slot through the automatic path, so there is no word choice,
    // charge or card showing. The card is then placed under the blank word even when no kind is
    // ticked.
    for (int slot = 1; slot <= 5; ++slot)
        if (m_ports.menus->checked(kinds[slot - 1]))
            directHint(slot, true);
    m_s.CueWordIndex = m_s.WriteWordIndex;
    SetCueTop();
}

void Hints::menuChosen(const QString &item, int index)
{
    Controls &c = this->c();
    const MenusPort &menu = *m_ports.menus;
    if (item == u"CueOrderNum" || item == u"BackOrderNum") {
        WriteCueOrder();
        return;
    }
    if (item == u"OpenAutoCue") {
        // Turning automatic hints on shows the card and starts the timer at once, and turning them
        // off hides the card. wnp is reset in both cases.
        if (menu.caption(u"OpenAutoCue") == u"关闭自动提示") {
            c.show(Card);
            startAutoCue();
        } else {
            c.hide(Card);
        }
        m_s.wnp = 0;
        return;
    }
    // The kinds of the automatic hints: ticking gives the hint now, unticking closes it.
    const char16_t *const kinds[] = {u"CueChinese", u"CueFrist", u"CueRead", u"CuePron", u"CueWord"};
    for (int slot = 1; slot <= 5; ++slot) {
        if (item != kinds[slot - 1])
            continue;
        // Ticking takes the manual path, so in test mode it charges like a click.
        if (menu.checked(item))
            directHint(slot, false);
        else
            closeSlot(slot);
        return;
    }
    // "隐藏中文"/"显示中文" of the fill-in page: its handler turned GetChineseCheck over.
    if (item == u"GetChinese") {
        const bool shown = m_s.GetChineseCheck.toInt() != 0;
        c.setVisible(u"Label1(118)", shown);
        c.setVisible(u"Label1(119)", !shown);
        return;
    }
    if (item == u"SetTheWord" && index == 2) {
        m_ports.words->WordHelp();
        return;
    }
    // The fill-in page's hint options.
    const QString fillLine = u"CurrentWordTextLabel(%1)"_qs;
    const bool on = menu.checked(item);
    if (item == u"CurrentWordChinese") {
        c.setCaption(fillLine.arg(1), on ? c.caption(u"WordPictureForm.WordChineseTextLabel") + u"  "_qs : QString());
        if (!on)
            c.setWidth(fillLine.arg(1), 15 * r());
    } else if (item == u"CurrentWordFrist") {
        c.setCaption(fillLine.arg(3), on ? c.caption(Headword).left(1) + u"   "_qs : QString());
        if (!on)
            c.setWidth(fillLine.arg(3), 15 * r());
        m_s.wnp = 1;
    } else if (item == u"CurrentWordPron") {
        c.setCaption(fillLine.arg(2), on ? c.caption(u"WordPictureForm.WordPronTextLabel") + u"   "_qs : QString());
        if (!on)
            c.setWidth(fillLine.arg(2), 15 * r());
    } else if (item == u"CurrentWordEnglish") {
        c.setCaption(fillLine.arg(0), on ? c.caption(Headword) + u"  "_qs : QString());
        if (!on)
            c.setWidth(fillLine.arg(0), 15 * r());
    } else if (item == u"CurrentWordRead") {
        // Reading aloud changes no line, so SetCue is skipped.
        if (on)
            m_ports.modes->ReadWord();
        return;
    } else {
        (void)index;
        return;
    }
    SetCue();
}
