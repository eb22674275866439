/*
 * Carries the font menus of the four text views from the learner's choice to the controls. A
 * handler asks the chooser for a font or takes the defaults, and writes it into the carrier fields
 * of the shared state. An apply step then pushes that carrier and its derived sizes onto the
 * controls found through the control map, skipping any it cannot find. Finally reload loads the
 * lesson again so the open pages take the font.
 */
#include "window/fontmenus.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "window/controlmap.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

using fontbook::Carrier;
using fontbook::FontSpec;

namespace {

// The word-label arrays of the single-sentence pages; RecordWordLabel follows at 0.79.
const char16_t *const SevenArrays[] = {u"SenWordLabel", u"WriteWordLabel", u"ClickWordLabel",
                                       u"CurrentWordSenLabel", u"OrderLabel", u"ShowClickLabel",
                                       u"BackLabel"};
// Hint labels that setfonts gives the whole Chinese sentence font.
const char16_t *const HintLabels[] = {u"Label1(114)", u"Label1(115)", u"Label1(116)", u"Label1(117)",
                                      u"Label1(118)", u"Label1(119)", u"Label1(120)", u"Label1(121)",
                                      u"Label1(151)", u"Label1(122)"};
// Arrays only grow while the program runs; this bounds a walk over one.
constexpr int MaxElements = 100000;

// Sets the point size, ignoring a missing widget or a size of zero or less. A label that does not
// wrap is then resized to fit its text, which is why placement done after a font change reads the
// new width.
void setSize(QWidget *w, double points)
{
    if (!w || points <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap())
        l->adjustSize();
}

// Changes the family only, ignoring an empty name, and resizes a non-wrapping label as setSize
// does.
void setName(QWidget *w, const QString &name)
{
    if (!w || name.isEmpty())
        return;
    QFont f = w->font();
    f.setFamily(name);
    w->setFont(f);
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap())
        l->adjustSize();
}

void setFontOf(QWidget *w, const FontSpec &font)
{
    setSize(w, font.size);
    setName(w, font.name);
}

} // namespace

std::optional<FontSpec> QtFontChooser::choose(const FontSpec &start)
{
    // The program's face names stand for installed families: the dialog opens at the family
    // actually drawn, and keeps the program's name when the learner changes only the size.
    QFont initial(start.name);
    if (start.size > 0)
        initial.setPointSizeF(start.size);
    // QFontInfo resolves the family really drawn for the stored name, so a name that is not
    // installed opens the dialog at its substitute.
    const QString drawn = QFontInfo(initial).family();
    initial.setFamily(drawn);
    QFontDialog dialog(initial, m_parent);
    dialog.setWindowTitle(QStringLiteral("字体"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Only the face and the size are kept: the effects (underline, strike-out) are not offered.
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
        if (!group->findChildren<QCheckBox *>().isEmpty())
            group->hide();
        else
            group->setMinimumHeight(90); // the sample keeps its room without the effects beside it
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // If the learner leaves the family as it was drawn, the stored name is kept even though the
    // dialog reports the substitute; only a changed family replaces it.
    const QString name = chosen.family() == drawn ? start.name : chosen.family();
    return FontSpec{name, chosen.pointSizeF()};
}

FontMenus::FontMenus(Form1State &state, ControlMap &controls, FontChooser &chooser, const Ports &ports,
                     QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_controls(controls)
    , m_chooser(&chooser)
    , m_ports(ports)
{
}

FontMenus::~FontMenus() = default;

void FontMenus::reload()
{
    m_ports.lesson->LoadData();
    m_ports.textPages->refreshLook(); // the open lesson's pages take the font now
}

// The anchor of a word row keeps its right edge at fwl x DpiRatio, where word 1 starts.
void FontMenus::placeAnchor(const QString &name)
{
    QWidget *a = m_controls.find(name);
    if (!a)
        return;
    const double r = twips::effectiveRatio(m_state.DpiRatio);
    // An empty fwl stands for 390 twips. The left edge is the pixel position of fwl scaled by the
    // ratio, minus the anchor's current width, so a wider font pushes the anchor further left.
    const double fwl = m_state.fwl.isEmpty() ? 390 : m_state.fwl.toNumber();
    a->move(twips::toPixels(fwl * r, r) - a->width(), a->y());
}

// Element 0 of each array gets the size first and the anchor is placed; then the families are set.
// The anchor is placed again at the end because the family change can alter its width through
// adjustSize.
void FontMenus::applySentenceEnglish()
{
    const FontSpec f = fontbook::carrier(m_state, Carrier::SenWord);
    // Label1(57) and Label1(60) appear in the Chinese list too, so whichever apply step runs last
    // decides their font.
    for (auto n : {u"CurrentWordWriteText", u"WriteWordText", u"Label1(59)", u"Label1(60)", u"Label1(57)", u"Label4(0)"})
        setFontOf(m_controls.find(n), f);
    for (auto base : SevenArrays)
        setSize(m_controls.find(ControlMap::element(base, 0)), f.size);
    placeAnchor(QStringLiteral("SenWordLabel(0)"));
    for (auto base : SevenArrays)
        setName(m_controls.find(ControlMap::element(base, 0)), f.name);
    // RecordWordLabel takes only the family here; its size comes from ndm at 0.79 of the English
    // size.
    setName(m_controls.find(u"RecordWordLabel(0)"), f.name);
    // Later elements are walked while SenWordLabel(i) exists. A missing element of another array
    // is skipped by the null checks, and MaxElements stops a walk whose lookup never fails.
    for (int i = 1; i < MaxElements && m_controls.find(ControlMap::element(u"SenWordLabel", i)); ++i) {
        for (auto base : SevenArrays)
            setFontOf(m_controls.find(ControlMap::element(base, i)), f);
        setName(m_controls.find(ControlMap::element(u"RecordWordLabel", i)), f.name);
    }
    placeAnchor(QStringLiteral("SenWordLabel(0)"));
}

void FontMenus::applySentenceChinese()
{
    const FontSpec f = fontbook::carrier(m_state, Carrier::SenChinese);
    setFontOf(m_controls.find(u"SenChineseLabel"), f);
    for (auto n : {u"Label1(53)", u"Label1(57)", u"Label1(60)", u"Label1(76)", u"WriteSenChineseLabel",
                   u"ClickWordChineseLabel", u"WriteWordChineseLabel"})
        setFontOf(m_controls.find(n), f);
    // VoiceChineseTextLabel takes only the family here; its size is set in ndm.
    setName(m_controls.find(u"VoiceChineseTextLabel"), f.name);
}

// Lays out the headword block and the record-word row from the two sentence carriers. With SenWord
// at 18, the headword becomes 26.244, its pronunciation 9.9 and the record words 14.22. Each label
// is moved below the one above by a twip gap scaled by the ratio, and the labels above are sized
// before the ones below are moved onto their heights.
void FontMenus::ndm()
{
    const double r = twips::effectiveRatio(m_state.DpiRatio);
    const FontSpec en = fontbook::carrier(m_state, Carrier::SenWord);
    const FontSpec cn = fontbook::carrier(m_state, Carrier::SenChinese);
    QWidget *head = m_controls.find(u"Label1(142)");
    QWidget *pron = m_controls.find(u"Label1(143)");
    QWidget *meaning = m_controls.find(u"Label1(144)");
    setName(head, en.name);
    setSize(head, fontbook::headwordSize(en.size));
    setSize(pron, fontbook::headwordPronSize(en.size));
    const auto below = [&](QWidget *w, QWidget *above, double gapTw) {
        if (w && above)
            w->move(w->x(), above->y() + above->height() + twips::toPixels(gapTw * r, r));
    };
    below(pron, head, 90);
    below(meaning, pron, 150);
    setFontOf(meaning, cn);
    QWidget *anchor = m_controls.find(u"RecordWordLabel(0)");
    below(anchor, m_controls.find(u"Picture7(11)"), 30);
    setSize(anchor, fontbook::recordWordSize(en.size));
    placeAnchor(QStringLiteral("RecordWordLabel(0)"));
    // The other record words take the anchor's row and family. The walk runs only when the anchor
    // exists, and it follows the count of SenWordLabel elements.
    for (int i = 1; anchor && i < MaxElements && m_controls.find(ControlMap::element(u"SenWordLabel", i)); ++i) {
        QWidget *w = m_controls.find(ControlMap::element(u"RecordWordLabel", i));
        if (!w)
            continue;
        w->move(w->x(), anchor->y());
        setSize(w, fontbook::recordWordSize(en.size));
        setName(w, anchor->font().family());
    }
    QWidget *cnLine = m_controls.find(u"VoiceChineseTextLabel");
    // The Chinese line goes 90 twips below the record-word label numbered SenWordCount.
    below(cnLine, m_controls.find(ControlMap::element(u"RecordWordLabel", int(m_state.SenWordCount.toInt()))), 90);
    setSize(cnLine, cn.size);
    // Elements 0, 1 and 3 take the whole Chinese font; element 2 takes only its size and keeps its
    // family.
    for (int i : {1, 3, 0})
        setFontOf(m_controls.find(ControlMap::element(u"CurrentWordTextLabel", i)), cn);
    setSize(m_controls.find(u"CurrentWordTextLabel(2)"), cn.size);
    setfonts();
}

void FontMenus::setfonts()
{
    const FontSpec cn = fontbook::carrier(m_state, Carrier::SenChinese);
    for (auto n : HintLabels)
        setFontOf(m_controls.find(n), cn);
    setFontOf(m_controls.find(u"Label1(144)"), cn);
}

// Index 0 picks the English sentence font, 1 the Chinese and 3 restores both defaults. Any other
// index does nothing, and a cancelled dialog returns before the state changes.
void FontMenus::SenSize_Click(int index)
{
    if (index == 0) {
        const auto chosen = m_chooser->choose(fontbook::carrier(m_state, Carrier::SenWord));
        if (!chosen)
            return;
        FontSpec f = *chosen;
        // A chosen font without a name keeps the stored family and takes only the new size.
        if (f.name.isEmpty())
            f.name = m_state.SenWordFontName;
        fontbook::setCarrier(m_state, Carrier::SenWord, f);
        applySentenceEnglish();
        // The dictation line and its input boxes follow the chosen English font; under the
        // defaults they get DictationDefault instead.
        for (auto n : {u"WriteSenEnglishLabel", u"RichTextBox2", u"WriteText"})
            setFontOf(m_controls.find(n), f);
        ndm();
        reload();
    } else if (index == 1) {
        const auto chosen = m_chooser->choose(fontbook::carrier(m_state, Carrier::SenChinese));
        if (!chosen)
            return;
        FontSpec f = *chosen;
        if (f.name.isEmpty())
            f.name = m_state.SenChineseFontName;
        fontbook::setCarrier(m_state, Carrier::SenChinese, f);
        applySentenceChinese();
        ndm();
        setSize(m_controls.find(u"SenNoteText"), fontbook::noteSize(f.size));
        reload();
    } else if (index == 3) {
        fontbook::setCarrier(m_state, Carrier::SenWord, fontbook::defaultOf(Carrier::SenWord));
        fontbook::setCarrier(m_state, Carrier::SenChinese, fontbook::defaultOf(Carrier::SenChinese));
        applySentenceEnglish();
        applySentenceChinese();
        // After the defaults the measuring labels carry the Chinese font again.
        const FontSpec cn = fontbook::carrier(m_state, Carrier::SenChinese);
        for (auto n : {u"Label1(57)", u"Label1(60)"})
            setFontOf(m_controls.find(n), cn);
        setSize(m_controls.find(u"VoiceChineseTextLabel"), cn.size);
        ndm();
        setSize(m_controls.find(u"SenNoteText"), fontbook::noteSize(cn.size));
        for (auto n : {u"WriteSenEnglishLabel", u"RichTextBox2", u"WriteText"})
            setFontOf(m_controls.find(n), fontbook::DictationDefault);
        reload();
        // The check image is put back at 735 twips from the top, scaled by the ratio.
        const double r = twips::effectiveRatio(m_state.DpiRatio);
        if (QWidget *check = m_controls.find(u"EnglishCheckImage"))
            check->move(check->x(), twips::toPixels(735 * r, r));
    }
}

// With AllWord at 14.25, the list meaning label gets 10.545 points and the pronunciation label
// 9.747.
void FontMenus::applyFullTextEnglish()
{
    const FontSpec f = fontbook::carrier(m_state, Carrier::AllWord);
    setFontOf(m_controls.find(u"AllWordTextLabel(0)"), f);
    setSize(m_controls.find(u"WordChineseLabel(0)"), fontbook::listMeaningSize(f.size));
    for (auto n : {u"EnglishTextLabel(0)", u"Text2(0)", u"WordEnglishLabel(0)"})
        setFontOf(m_controls.find(n), f);
    setSize(m_controls.find(u"WordPronLabel(0)"), fontbook::listPronSize(f.size));
    for (int i = 1; i < MaxElements && m_controls.find(ControlMap::element(u"AllWordTextLabel", i)); ++i)
        setFontOf(m_controls.find(ControlMap::element(u"AllWordTextLabel", i)), f);
    // EnglishTextLabel(i) and Text2(i) are set as a pair; the walk stops at the first missing
    // EnglishTextLabel.
    for (int i = 1; i < MaxElements && m_controls.find(ControlMap::element(u"EnglishTextLabel", i)); ++i) {
        setFontOf(m_controls.find(ControlMap::element(u"EnglishTextLabel", i)), f);
        setFontOf(m_controls.find(ControlMap::element(u"Text2", i)), f);
    }
}

void FontMenus::applyFullTextChinese()
{
    const FontSpec f = fontbook::carrier(m_state, Carrier::AllChinese);
    setFontOf(m_controls.find(u"AllChineseLabel(0)"), f);
    // WordChineseLabel(0) keeps its size tied to the English carrier and takes only its family
    // from the Chinese one.
    setSize(m_controls.find(u"WordChineseLabel(0)"), fontbook::listMeaningSize(m_state.AllWordFontSize));
    setName(m_controls.find(u"WordChineseLabel(0)"), f.name);
    QWidget *anchor = m_controls.find(u"ChineseTextLabel(0)");
    setFontOf(anchor, f);
    for (int i = 1; i < MaxElements && m_controls.find(ControlMap::element(u"AllChineseLabel", i)); ++i) {
        setFontOf(m_controls.find(ControlMap::element(u"AllChineseLabel", i)), f);
        setFontOf(m_controls.find(ControlMap::element(u"ChineseTextLabel", i)), f);
    }
    // The anchor of the recall page keeps its bottom edge at (-135 + 210) r whatever the
    // font, so that sentence 1 starts at the same place.
    if (anchor) {
        const double r = twips::effectiveRatio(m_state.DpiRatio);
        // The new top is the 75-twip position in pixels minus the height the label has after its
        // new font.
        anchor->move(anchor->x(), twips::toPixels(75 * r, r) - anchor->height());
    }
}

// Index 0 picks the English full-text font, 1 the Chinese and 3 restores both. Any other index, or
// a cancelled dialog, returns without reloading.
void FontMenus::AllFontSize_Click(int index)
{
    // Returns false on cancel with the state untouched; a chosen font with no name keeps the
    // stored family.
    const auto pick = [&](Carrier c) {
        const auto chosen = m_chooser->choose(fontbook::carrier(m_state, c));
        if (!chosen)
            return false;
        FontSpec f = *chosen;
        if (f.name.isEmpty())
            f.name = fontbook::carrier(m_state, c).name;
        fontbook::setCarrier(m_state, c, f);
        return true;
    };
    if (index == 0) {
        if (!pick(Carrier::AllWord))
            return;
        applyFullTextEnglish();
    } else if (index == 1) {
        if (!pick(Carrier::AllChinese))
            return;
        applyFullTextChinese();
    } else if (index == 3) {
        fontbook::setCarrier(m_state, Carrier::AllWord, fontbook::defaultOf(Carrier::AllWord));
        fontbook::setCarrier(m_state, Carrier::AllChinese, fontbook::defaultOf(Carrier::AllChinese));
        applyFullTextEnglish();
        applyFullTextChinese();
        // The defaults then override the derived sizes. The meaning label takes the whole Chinese
        // default, 10.5 rather than 14.25 x 0.74 = 10.545, and the pronunciation label takes 9.75
        // rather than 9.747.
        setFontOf(m_controls.find(u"WordChineseLabel(0)"), fontbook::defaultOf(Carrier::AllChinese));
        setSize(m_controls.find(u"WordPronLabel(0)"), fontbook::ListPronDefaultSize);
        const double r = twips::effectiveRatio(m_state.DpiRatio);
        // The recall anchor's top is set to -135 twips, replacing the bottom-edge placement that
        // applyFullTextChinese just made.
        if (QWidget *anchor = m_controls.find(u"ChineseTextLabel(0)"))
            anchor->move(anchor->x(), twips::toPixels(-135 * r, r));
    } else {
        return;
    }
    reload();
}

void FontMenus::applyMini()
{
    setFontOf(m_controls.find(u"MiniEnglishTextLabel(0)"), fontbook::carrier(m_state, Carrier::MiniEnglish));
    const FontSpec cn = fontbook::carrier(m_state, Carrier::MiniChinese);
    setFontOf(m_controls.find(u"MiniChineseTextLabel"), cn);
    setFontOf(m_controls.find(u"Label1(76)"), cn);
}

// Here the chosen font is stored as returned, name included. After the apply step and the reload,
// the mini mode is set again.
void FontMenus::MiniSize_Click(int index)
{
    if (index == 0 || index == 1) {
        const Carrier c = index == 0 ? Carrier::MiniEnglish : Carrier::MiniChinese;
        const auto chosen = m_chooser->choose(fontbook::carrier(m_state, c));
        if (!chosen)
            return;
        fontbook::setCarrier(m_state, c, *chosen);
    } else if (index == 3) {
        fontbook::setCarrier(m_state, Carrier::MiniEnglish, fontbook::defaultOf(Carrier::MiniEnglish));
        fontbook::setCarrier(m_state, Carrier::MiniChinese, fontbook::defaultOf(Carrier::MiniChinese));
    } else {
        return;
    }
    applyMini();
    reload();
    m_ports.modes->SetMiniMode();
}

void FontMenus::applySubtitle()
{
    const FontSpec en = fontbook::carrier(m_state, Carrier::SubtitleEnglish);
    for (int i = 0; i < MaxElements && m_controls.find(ControlMap::element(u"Form15.Label1", i)); ++i)
        setFontOf(m_controls.find(ControlMap::element(u"Form15.Label1", i)), en);
    const FontSpec cn = fontbook::carrier(m_state, Carrier::SubtitleChinese);
    setFontOf(m_controls.find(u"Form15.Label2"), cn);
    setFontOf(m_controls.find(u"Label1(55)"), cn);
}

void FontMenus::VideoSize_Click(int index)
{
    // Other indexes return before anything is touched. Full screen is left when the menu caption
    // reads 退出全屏, and the video is paused before the dialog opens; a cancelled dialog returns with
    // the video still paused.
    if (index != 0 && index != 1 && index != 3)
        return;
    if (m_ports.menus->caption(u"AllScreen") == QStringLiteral("退出全屏"))
        m_ports.video->xxcc();
    m_ports.video->VideoPauseCommand_Click();
    if (index == 3) {
        fontbook::setCarrier(m_state, Carrier::SubtitleEnglish, fontbook::defaultOf(Carrier::SubtitleEnglish));
        fontbook::setCarrier(m_state, Carrier::SubtitleChinese, fontbook::defaultOf(Carrier::SubtitleChinese));
    } else {
        const Carrier c = index == 0 ? Carrier::SubtitleEnglish : Carrier::SubtitleChinese;
        const auto chosen = m_chooser->choose(fontbook::carrier(m_state, c));
        if (!chosen)
            return;
        fontbook::setCarrier(m_state, c, *chosen);
    }
    applySubtitle();
    reload();
}

// At start-up the sentence, full-text, mini and subtitle views are all applied from the saved
// carriers, with ndm placing the sentence block and setfonts last.
void FontMenus::applyFromState()
{
    applySentenceEnglish();
    applySentenceChinese();
    // The measuring labels of line heights follow the Chinese line after start-up too.
    ndm();
    setSize(m_controls.find(u"SenNoteText"), m_state.SenChineseFontSize);
    applyFullTextEnglish();
    applyFullTextChinese();
    applyMini();
    applySubtitle();
    setfonts();
}

// A refused step returns false before any control is touched. Otherwise only the changed view is
// applied, the lesson is reloaded, and the mini mode is reset when the mini view stepped.
bool FontMenus::stepFonts(fontbook::View view, int steps)
{
    if (!fontbook::stepView(m_state, view, steps))
        return false;
    switch (view) {
    case fontbook::View::Sentence:
        applySentenceEnglish();
        applySentenceChinese();
        ndm();
        setSize(m_controls.find(u"SenNoteText"), fontbook::noteSize(m_state.SenChineseFontSize));
        break;
    case fontbook::View::FullText:
        applyFullTextEnglish();
        applyFullTextChinese();
        break;
    case fontbook::View::Mini:
        applyMini();
        break;
    case fontbook::View::Subtitle:
        applySubtitle();
        break;
    }
    reload();
    if (view == fontbook::View::Mini)
        m_ports.modes->SetMiniMode();
    return true;
}
