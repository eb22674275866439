// The hint card: its five slots, the hint order, the widths and the place under a word.
#include "modes/hints/hints.h"

#include "modes/controls.h"
#include "modes/hints/hintrules.h"
#include "state/allports.h"
#include "state/form1state.h"

namespace {

// openSlot copies these captions into the card: Meaning into slot 1, Phonetic into slot 4, and
// Headword into slot 5 whole and into slot 2 cut short.
const char16_t *const Headword = u"WordPictureForm.WordEnglishTextLabel";
const char16_t *const Meaning = u"WordPictureForm.WordChineseTextLabel";
const char16_t *const Phonetic = u"WordPictureForm.WordPronTextLabel";
const char16_t *const Card = u"WordCuePicture";

// Indexed by slot minus one, so slot 3 is WordReadLabel; buildCard in hintpages.cpp creates the
// slot labels in this same order.
const char16_t *const SlotLabels[] = {u"CueChineseLabel", u"CueFristLabel", u"WordReadLabel", u"CuePronLabel",
                                      u"CueWordTextLabel"};

QString slotLabel(int slot)
{
    return QString::fromUtf16(SlotLabels[slot - 1]);
}

QString row(int k)
{
    return element(u"CueOrderPicture", k);
}

double right(const QRectF &r)
{
    return r.left() + r.width();
}

} // namespace

// A slot is open when its caption differs from the key text that closeSlot writes back; no other
// state is kept.
bool Hints::slotOpen(int slot) const
{
    return c().caption(slotLabel(slot)) != hints::keyText(slot);
}

// Font, size, top and colour of a slot label, open or closed.
void Hints::slotLook(int slot, bool open)
{
    Controls &c = this->c();
    const double r = this->r();
    // WinOrder 1 picks the 微软雅黑 look, with its own tops and shades.
    const bool yahei = m_s.WinOrder.toInt() == 1;
    const QString label = slotLabel(slot);
    QString family;
    double points = 0;
    double top = 0;
    // Colours pack red + green*256 + blue*65536, so this is grey 30,30,30.
    qint64 colour = 30 + 30 * 256 + 30 * 65536;
    bool bold = false;
    if (!open) {
        family = yahei ? QStringLiteral("微软雅黑") : QStringLiteral("新宋体");
        points = 9;
        top = yahei ? 75 : 120;
        if (!yahei)
            colour = 50 + 50 * 256 + 50 * 65536;
    } else if (slot == 1 || slot == 3) {
        family = yahei ? QStringLiteral("微软雅黑") : QStringLiteral("Arial");
        points = 10.5;
        top = yahei ? 45 : 90;
        colour = yahei ? 20 + 20 * 256 + 20 * 65536 : colour;
    } else if (slot == 4) {
        family = QStringLiteral("pron");
        points = 9.75;
        top = 90;
        bold = true;
    } else {
        family = QStringLiteral("Arial");
        points = 12;
        top = 75;
    }
    // setFont is a callback that may be unset; points and tops are base values times r(), so 9
    // points at r 1.25 gives 11.25.
    if (look.setFont)
        look.setFont(label, family, points * r, bold);
    c.setTop(label, top * r);
    c.setColour(label, Controls::Colour::Fore, colour);
}

void Hints::openSlot(int slot)
{
    Controls &c = this->c();
    const QString label = slotLabel(slot);
    switch (slot) {
    case 1: c.setCaption(label, c.caption(Meaning)); break;
    // Slot 2 shows the first wnt letters, a negative wnt counting as 0: wnt 3 on apple shows app.
    case 2: c.setCaption(label, c.caption(Headword).left(std::max(0, int(m_s.wnt.toInt())))); break;
    case 3: c.setCaption(label, QStringLiteral("复读")); break;
    case 4: c.setCaption(label, c.caption(Phonetic)); break;
    case 5: c.setCaption(label, c.caption(Headword)); break;
    default: return;
    }
    slotLook(slot, true);
    // Only slot 5 has the level display, laid out from the word label after slotLook has resized
    // it.
    if (slot != 5)
        return;
    // The level display after the word.
    const double r = this->r();
    // Each control is placed from the one before it: the icon 120*r past the word, the tag 90*r
    // past the icon, the count frame right after the tag.
    const double edge = right(c.rect(label)) + 120 * r;
    c.setLeft(u"Label1(268)", edge);
    c.hide(u"Label1(268)");
    c.setLeft(u"IconImage(68)", edge);
    c.show(u"IconImage(68)");
    c.setLeft(u"Picture7(66)", right(c.rect(u"IconImage(68)")) + 90 * r);
    c.show(u"Picture7(66)");
    c.setLeft(u"Picture7(58)", right(c.rect(u"Picture7(66)")));
    c.show(u"Picture7(58)");
    c.setLeft(u"Label1(168)", right(c.rect(u"Label1(163)")) + 30 * r);
    m_ports.words->SetWordLevel();
}

void Hints::closeSlot(int slot)
{
    Controls &c = this->c();
    // Closing slot 5 calls WordStudyAdd first, so each SetCueStart, which closes every slot, calls
    // it once.
    if (slot == 5)
        m_ports.progress->WordStudyAdd();
    c.setCaption(slotLabel(slot), hints::keyText(slot));
    slotLook(slot, false);
    if (slot == 5)
        for (const char16_t *n : {u"Label1(268)", u"IconImage(68)", u"Picture7(66)", u"Picture7(58)"})
            c.hide(n);
}

void Hints::SetCueChineseLabel() { openSlot(1); }
void Hints::SetCueFristLabel() { openSlot(2); }
void Hints::SetWordReadLabel() { openSlot(3); }
void Hints::SetCuePronLabel() { openSlot(4); }
void Hints::SetCueWordTextLabel() { openSlot(5); }
void Hints::CueChineseLabelF1() { closeSlot(1); }
void Hints::CueFristLabelF2() { closeSlot(2); }
void Hints::WordReadLabelF3() { closeSlot(3); }
void Hints::CuePronLabelF4() { closeSlot(4); }
void Hints::CueWordTextLabelF5() { closeSlot(5); }

void Hints::SetCueStart()
{
    for (int slot = 1; slot <= 5; ++slot)
        closeSlot(slot);
}

void Hints::resetCard()
{
    Controls &c = this->c();
    const double r = this->r();
    // SetOrderWidth reads the card width, so it is set first; the inner frame ends 45*r narrower
    // than the card.
    c.setWidth(Card, 1935 * r);
    SetOrderWidth();
    const double w = c.rect(Card).width();
    c.setWidth(u"Shape1", w);
    c.setWidth(u"ModeShape(17)", w - 45 * r);
    SetCueStart();
}

void Hints::WriteCueOrder()
{
    // A settings file written before the order was chosen holds no order: the first one.
    if (m_s.CueOrderMode.isEmpty() || m_s.CueOrderMode.toText().trimmed().isEmpty())
        m_s.CueOrderMode = 1;
    // The mode must be whole: 2.5 gives mode 2, the comparison fails and nothing changes, as also
    // happens when cueOrder gives no order.
    const int mode = int(m_s.CueOrderMode.toNumber());
    const std::optional<hints::CueOrder> order = m_s.CueOrderMode.toNumber() == mode ? hints::cueOrder(mode)
                                                                                     : std::nullopt;
    if (!order)
        return;
    Variant *ah[] = {&m_s.ah1, &m_s.ah2, &m_s.ah3, &m_s.ah4, &m_s.ah5};
    for (int slot = 1; slot <= 5; ++slot) {
        *ah[slot - 1] = order->ah[slot - 1];
        // order->ah holds each slot's row position; RowTops is indexed by position minus one, and
        // ah1..ah5 keep the positions.
        const double top = hints::RowTops[order->ah[slot - 1] - 1] * r();
        c().setTop(row(slot), top);
        c().setTop(element(u"Image3", slot - 1), top); // the row's picture goes with it
    }
    // Menu items count from 0, so mode 1 checks item 0.
    m_ports.menus->setChecked(u"CueOrderNum", mode - 1, true);
    m_ports.menus->setChecked(u"BackOrderNum", mode - 1, true);
}

void Hints::SetOrderWidth()
{
    Controls &c = this->c();
    const double w = c.rect(Card).width();
    for (int k = 1; k <= 5; ++k) {
        // Rows are 538*r narrower than the card: a 1935 card at r 1 gives 1397.
        c.setWidth(row(k), w - 538 * r());
        c.setWidth(element(u"WordCueImage", k), w);
    }
}

void Hints::SetCueWidth()
{
    Controls &c = this->c();
    const double r = this->r();
    const double row1Left = c.rect(row(1)).left();
    // fit only widens: row k to the measured right edge plus margin*r, then the card so row k fits
    // after row1Left plus 15*r.
    const auto fit = [&](int k, const QRectF &measured, double margin) {
        if (measured.left() + measured.width() + margin * r > c.rect(row(k)).width())
            c.setWidth(row(k), measured.left() + measured.width() + margin * r);
        const double rowWidth = c.rect(row(k)).width();
        if (c.rect(Card).width() - row1Left < rowWidth)
            c.setWidth(Card, row1Left + rowWidth + 15 * r);
    };
    // Slot 3 is not measured; row 5 measures the count frame when it shows, else the exam tag.
    for (int slot : {1, 2, 4})
        fit(slot, c.rect(slotLabel(slot)), 185);
    fit(5, c.rect(c.isVisible(u"Picture7(58)") ? u"Picture7(58)" : u"Picture7(66)"), 60);
    const double w = c.rect(Card).width();
    c.setWidth(u"Shape1", w);
    c.setWidth(u"ModeShape(17)", w - 45 * r);
    for (int k = 1; k <= 5; ++k) {
        c.setWidth(element(u"WordCueImage", k), w);
        // Every row then gets the card width less row1Left less 15*r.
        c.setWidth(row(k), w - row1Left - 15 * r);
    }
}

void Hints::keepCardInside()
{
    Controls &c = this->c();
    const double limit = c.rect(u"Form1").width() - 180 * r();
    const QRectF card = c.rect(Card);
    // Only a card past the limit moves, so its right edge lands on it: form 10000, card at 9000
    // wide 1935, r 1 gives left 7885.
    if (card.left() + card.width() > limit)
        c.setLeft(Card, c.rect(u"Form1").width() - card.width() - 180 * r());
}

void Hints::SetCueTop()
{
    Controls &c = this->c();
    const int k = int(m_s.CueWordIndex.toInt());
    // An index outside 1..SenWordCount leaves the card alone.
    if (k < 1 || k > int(m_s.SenWordCount.toInt()))
        return;
    // Word k stands at one place on every page: the sentence page's label gives it.
    const QRectF word = c.rect(element(u"SenWordLabel", k));
    // The label's left is taken relative to BackModePicture, whose left is added; the card sits
    // 1045*r below the word.
    c.setLeft(Card, c.rect(u"BackModePicture").left() + word.left());
    c.setTop(Card, word.top() + word.height() + 1045 * r());
    keepCardInside();
    // While Picture7(5) shows, the card moves but stays as visible as it was.
    if (!c.isVisible(u"Picture7(5)"))
        c.show(Card);
}
