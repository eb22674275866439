/*
 * Applies the page background and cover colours to named controls and keeps the matching colour
 * numbers in the shared state. A theme menu pick, the custom colour dialog and start-up each store
 * colours, then repaint through paintBackground, dml and paintCovers, which look controls up by
 * name in the control map and skip names not found. After a menu change the lesson reloads and the
 * text pages refresh, so open pages take the new look.
 */
#include "window/colourthemes.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "core/values.h"
#include "window/controlmap.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QWidget>

namespace {

// Upper bound for the element scan in paintCovers; the scan normally stops earlier, at the first
// index where neither label exists.
constexpr int MaxElements = 100000;

// The pictures that show the page background itself.
const char16_t *const TextPictures[] = {u"AllWordTextPicture", u"AllWordMainPicture", u"WordListPicture",
                                        u"TextPicture", u"MainPicture"};

// What Form2.dml gives the page background to: the frames of the mode pages, the
// rich-text and input boxes, and the panels and badges on the pages.
const char16_t *const BackgroundTakers[] = {
    u"ModeShape(3)", u"ModeShape(4)", u"ModeShape(5)", u"ModeShape(7)", u"ModeShape(13)", u"ModeShape(0)",
    u"ModeShape(10)", u"ModeShape(8)", u"ModeShape(33)", u"RichTextBox5", u"RichTextBox2",
    u"NoneNotePicture", u"SenNoteText", u"Text1(3)", u"WriteWordText", u"WriteText", u"BackText",
    u"CurrentWordWriteText", u"Picture7(55)", u"Picture7(62)", u"Picture7(11)", u"Picture7(3)",
    u"Picture7(37)", u"Picture7(35)", u"Picture7(42)", u"Picture7(61)", u"Picture7(67)", u"Picture7(64)",
    u"Picture7(65)", u"Picture7(6)", u"Picture7(38)"};

// Lines whose text takes the Chinese cover colour.
const char16_t *const InstructionLines[] = {u"Label1(114)", u"Label1(151)", u"Label1(115)", u"Label1(117)",
                                            u"Label1(119)", u"Label1(121)", u"Label1(122)"};

QColor colourOf(qint64 number)
{
    const auto rgb = values::rgbFromColourNumber(number);
    // A colour number that does not convert gives white.
    return rgb ? QColor(*rgb) : QColor(Qt::white);
}

} // namespace

void setBackColor(QWidget *w, const QColor &colour)
{
    if (!w)
        return;
    QPalette p = w->palette();
    // Window covers plain widgets and Base the input area of editors, so both kinds change.
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    // Without auto-fill a plain QWidget does not paint its Window colour.
    w->setAutoFillBackground(true);
    w->update();
    // A text box paints its text area with its viewport, which a style sheet may have
    // given a palette of its own.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
        QPalette vp = area->viewport()->palette();
        vp.setColor(QPalette::Window, colour);
        vp.setColor(QPalette::Base, colour);
        area->viewport()->setPalette(vp);
        area->viewport()->update();
    }
}

QColor backColor(const QWidget *w)
{
    // Reads only the Window role; a null widget gives an invalid colour.
    return w ? w->palette().color(QPalette::Window) : QColor();
}

void setForeColor(QWidget *w, const QColor &colour)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
    w->update();
}

ColourThemes::ColourThemes(Form1State &state, ControlMap &controls, ColourDialog dialog, const Ports &ports,
                           QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_controls(controls)
    , m_dialog(std::move(dialog))
    , m_ports(ports)
{
}

ColourThemes::~ColourThemes() = default;

void ColourThemes::setChecked(std::optional<int> item)
{
    m_checked = item;
    // Listeners hear of every call, even when the checked item stays the same.
    emit checkMarksChanged();
}

void ColourThemes::paintBackground(QRgb background)
{
    m_state.PageBackColour = values::colourNumber(background);
    for (auto n : TextPictures)
        setBackColor(m_controls.find(n), QColor(background));
}

void ColourThemes::paintCovers()
{
    const QColor english = colourOf(m_state.EnglishCoverColour);
    const QColor chinese = colourOf(m_state.ChineseCoverColour);
    setBackColor(m_controls.find(u"Label1(220)"), english);
    setBackColor(m_controls.find(u"Label1(221)"), chinese);
    for (auto n : InstructionLines)
        setForeColor(m_controls.find(n), chinese);
    for (int i = 0; i < MaxElements; ++i) {
        QWidget *point = m_controls.find(ControlMap::element(u"ChinesePointLabel", i));
        QWidget *line = m_controls.find(ControlMap::element(u"ChineseTextLabel", i));
        // The scan goes on while either label of index i exists, so a gap in only one of the two
        // arrays does not end it.
        if (!point && !line)
            break;
        setBackColor(point, chinese);
        setBackColor(line, chinese);
    }
}

void ColourThemes::BackColorSet_Click(int index)
{
    if (const themes::Preset *preset = themes::presetOfItem(index)) {
        setChecked(index);
        m_state.HeaderGreyColour = values::colourNumber(preset->theme.headerShade);
        setBackColor(m_controls.find(u"Label1(134)"), QColor(preset->theme.headerShade));
        setBackColor(m_controls.find(u"Picture7(45)"), QColor(preset->theme.headerShade));
        // paintBackground stores PageBackColour before dml reads it, so this order must hold.
        paintBackground(preset->theme.background);
        dml();
        m_state.EnglishCoverColour = values::colourNumber(preset->theme.englishCover);
        m_state.ChineseCoverColour = values::colourNumber(preset->theme.chineseCover);
        paintCovers();
        m_ports.lesson->LoadData();
        m_ports.textPages->refreshLook(); // the open lesson's pages take the theme now
        return;
    }
    // Any other item without a preset is ignored, as is the custom item when no dialog is set.
    if (index != themes::CustomItem || !m_dialog)
        return;
    const std::optional<QColor> chosen = m_dialog();
    // A cancelled or invalid choice changes nothing.
    if (!chosen || !chosen->isValid())
        return;
    paintBackground(chosen->rgb());
    dml();
    m_ports.lesson->LoadData();
    m_ports.textPages->refreshLook();
    // A custom colour keeps the header shade and cover colours and leaves no theme item checked.
    setChecked(std::nullopt);
}

void ColourThemes::dml()
{
    const QColor background = colourOf(m_state.PageBackColour);
    for (auto n : BackgroundTakers)
        setBackColor(m_controls.find(n), background);
}

void ColourThemes::restoreAtStartup()
{
    const QColor background = colourOf(m_state.PageBackColour);
    for (auto n : {u"AllWordTextPicture", u"Picture7(37)", u"Picture7(35)", u"Picture7(42)", u"Picture7(61)"})
        setBackColor(m_controls.find(n), background);
    // The header shade and the checked item are derived from the stored background rather than
    // saved on their own.
    const themes::Restored restored = themes::restoredFromBackground(background.rgb());
    m_state.HeaderGreyColour = values::colourNumber(restored.headerShade);
    setBackColor(m_controls.find(u"Picture7(45)"), QColor(restored.headerShade));
    setBackColor(m_controls.find(u"Label1(134)"), QColor(restored.headerShade));
    setChecked(restored.item);
    dml();
    // This writes PageBackColour back from the painted colour, so a stored number that did not
    // convert becomes the number for white.
    paintBackground(background.rgb());
    setBackColor(m_controls.find(u"EnglishTextLabel(0)"), colourOf(m_state.EnglishCoverColour));
    paintCovers();
}
