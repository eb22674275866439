/*
 * Builds the mode-switch widgets on the main window and registers each one in the control map
 * under its program name: page panels with focus inputs and return hints, the tab strip with its
 * marker and captions, and the mini strip with its word labels. The constructor builds the pages
 * first, then the tabs and the mini strip, and places the strip last. placeTabStrip can run again
 * later, for example when the window is shown. Every size is given in twips and converted through
 * the ratio callback; with no callback the ratio is 1.0.
 */
#include "modes/modepages.h"

#include "modes/modetable.h"
#include "modes/widgetcontrols.h"
#include "window/controlmap.h"
#include "window/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The mini strip: its background colour and a title bar across the top.
class MiniStripWidget final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(240, 247, 255));
        // The bar is drawn 2000 pixels wide so it spans any strip width; painting outside the
        // widget is clipped.
        p.fillRect(QRect(0, 0, 2000, 23), QColor(58, 110, 180));
    }
};

QLabel *makeLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    WidgetControls::markAutoSize(l);
    // Sizes the label to its starting text so it is visible without an explicit geometry.
    l->adjustSize();
    return l;
}

} // namespace

ModePages::ModePages(QWidget *window, ControlMap &controls, std::function<double()> dpiRatio, QObject *parent)
    : QObject(parent), m_window(window), m_controls(controls), m_ratio(std::move(dpiRatio))
{
    buildPages();
    buildTabStrip();
    buildMiniStrip();
    placeTabStrip();
}

ModePages::~ModePages() = default;

int ModePages::px(double tw) const
{
    return twips::toPixels(tw, m_ratio ? m_ratio() : 1.0);
}

// From a top in twips down to the strip's bottom line, in pixels.
int ModePages::stripHeight(double top) const
{
    // Clamped at zero, so a top at or below the strip's bottom line gives an empty height instead
    // of a negative one.
    return qMax(0, px(modes::TabStripBottom) - px(top));
}

void ModePages::registerIfMissing(const QString &name, QWidget *w)
{
    // Sets the object name and adds the widget without checking for an existing entry; only
    // buildPages checks first.
    w->setObjectName(name);
    m_controls.add(name, w);
}

QWidget *ModePages::tab(int m) const
{
    // Slot 0 of m_tabs is never filled, and numbers outside 1..11 give null instead of reading the
    // array.
    return m >= 1 && m <= 11 ? m_tabs[m] : nullptr;
}

QWidget *ModePages::page(int m) const
{
    // Looked up in the map on each call, so a panel registered by other code is returned as well
    // as one built here.
    return m_controls.find(modes::panelName(m));
}

void ModePages::buildPages()
{
    for (int m = modes::FirstMode; m <= modes::LastTabMode; ++m) {
        const QString name = modes::panelName(m);
        QWidget *panel = m_controls.find(name);
        // A panel is created only when no widget is registered under the mode's panel name; an
        // existing one becomes the parent of the focus input.
        if (!panel) {
            panel = new QWidget(m_window);
            panel->setAutoFillBackground(true);
            // A hidden default panel; the layout places the pages, and the mode shows its own
            // page.
            panel->setGeometry(px(30), px(1440), px(12000), px(7000));
            panel->setFocusPolicy(Qt::StrongFocus);
            panel->hide();
            registerIfMissing(name, panel);
        }
        const QString target = QString::fromUtf16(modes::modeInfo(m).focusTarget);
        // No input is made when the mode has no focus target, when focus goes to the panel itself,
        // or when a control of that name already exists.
        if (target.isEmpty() || target == name || m_controls.find(target))
            continue;
        QWidget *input = nullptr;
        // The widget type follows the target's name: a name starting with Combo gets a combo box,
        // WriteText gets a text edit, and every other name gets a line edit.
        if (target.startsWith(u"Combo"))
            input = new QComboBox(panel);
        else if (target == u"WriteText")
            input = new QTextEdit(panel);
        else
            input = new QLineEdit(panel);
        input->setGeometry(px(300), px(300), px(3000), px(360));
        if (m == modes::WordDictationMode || m == modes::SentenceFillMode)
            input->hide(); // shown by its page when a word is to be typed
        registerIfMissing(target, input);
    }
    // Pages 6 and 9 each get a hidden return hint on their panel, unless a widget with that name
    // is already registered.
    for (auto [page, hint] : {std::pair{6, u"Picture7(63)"}, std::pair{9, u"Picture7(59)"}}) {
        if (m_controls.find(hint))
            continue;
        // this->page is needed because the loop variable named page hides the member function.
        auto *tip = makeLabel(this->page(page), QStringLiteral("请点击页面空白处或按回车键返回"));
        tip->move(px(300), px(60));
        tip->hide();
        registerIfMissing(QString::fromUtf16(hint), tip);
    }
}

void ModePages::buildTabStrip()
{
    for (int m = modes::FirstMode; m <= modes::LastTabMode; ++m) {
        auto *t = new QWidget(m_window);
        t->setCursor(Qt::PointingHandCursor);
        // Tab images are always created and are also kept in m_tabs by mode number, so tab() needs
        // no lookup in the map.
        registerIfMissing(element(u"TabImage", m), t);
        m_tabs[m] = t;
    }
    auto *icon = new QLabel(m_window);
    icon->setAutoFillBackground(true);
    icon->setStyleSheet(QStringLiteral("background: rgb(226, 240, 250);"));
    registerIfMissing(QStringLiteral("IconImage(16)"), icon);
    auto *outer = new QFrame(m_window);
    outer->setStyleSheet(QStringLiteral("border: 1px solid #646464; border-bottom: none;"));
    registerIfMissing(QStringLiteral("ModeShape(18)"), outer);
    auto *inner = new QFrame(m_window);
    inner->setStyleSheet(QStringLiteral("border: 1px solid rgb(0, 155, 218); border-bottom: none;"));
    registerIfMissing(QStringLiteral("ModeShape(27)"), inner);
    // The marker pieces let mouse events through to the tab images under them.
    for (QWidget *w : {static_cast<QWidget *>(icon), static_cast<QWidget *>(outer), static_cast<QWidget *>(inner)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only these nine modes get a caption label; the other tab modes have none.
    for (int m : {1, 3, 2, 10, 8, 6, 9, 4, 5}) {
        const modes::ModeInfo &info = modes::modeInfo(m);
        auto *caption = new QLabel(QString::fromUtf16(info.tabCaption), m_window);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        registerIfMissing(element(u"Label1", info.captionLabel), caption);
    }
    m_tabs[5]->hide(); // shown for a video book
    if (QWidget *c = m_controls.find(u"Label1(44)"))
        c->hide();
}

void ModePages::placeTabStrip()
{
    for (int m = modes::FirstMode; m <= modes::LastTabMode; ++m) {
        const modes::ModeInfo &info = modes::modeInfo(m);
        // Each tab reaches from TabTop down to the strip's bottom line, so the strip is cut at one
        // common line.
        m_tabs[m]->setGeometry(px(info.tabLeft), px(modes::TabTop), px(modes::TabWidth), stripHeight(modes::TabTop));
        if (QWidget *c = m_controls.find(element(u"Label1", info.captionLabel)))
            c->setGeometry(px(info.tabLeft + (modes::TabWidth - modes::TabCaptionWidth) / 2.0),
                           px(modes::TabCaptionTop), px(modes::TabCaptionWidth), px(modes::TabCaptionHeight));
    }
    const double r = twips::effectiveRatio(m_ratio ? m_ratio() : 1.0);
    auto place = [&](const char16_t *name, double left, double top, double w) {
        if (QWidget *c = m_controls.find(name))
            c->setGeometry(px(left), px(top), px(w), stripHeight(top));
    };
    // The icon is always registered by buildTabStrip before this runs.
    const QRect icon = m_controls.find(u"IconImage(16)")->geometry();
    // The marker follows the icon's current position, converted back into twips. A width of zero
    // means the icon has not been placed yet, so mode 1's tab left is used instead.
    const double iconLeft = icon.width() > 0 ? twips::fromPixels(icon.x(), r) : modes::modeInfo(1).tabLeft;
    const modes::MarkerLefts l = modes::markerLefts(iconLeft, r);
    place(u"IconImage(16)", l.icon, modes::TabTop, modes::TabWidth);
    // The outer frame starts 15 × r twips above the tabs' top.
    place(u"ModeShape(18)", l.outer, modes::TabTop - 15 * r, modes::MarkerOuterWidth);
    place(u"ModeShape(27)", l.inner, modes::TabTop, modes::MarkerInnerWidth);
    // Raising the marker first and then the captions keeps the captions above the marker and both
    // above the tab images.
    for (const char16_t *n : {u"IconImage(16)", u"ModeShape(18)", u"ModeShape(27)"})
        m_controls.find(n)->raise();
    for (int m : {1, 3, 2, 10, 8, 6, 9, 4, 5})
        if (QWidget *c = m_controls.find(element(u"Label1", modes::modeInfo(m).captionLabel)))
            c->raise();
    // The window is shown again on the way into mini mode: the strip stays in front.
    if (m_mini && m_mini->isVisibleTo(m_window))
        m_mini->raise();
}

void ModePages::buildMiniStrip()
{
    auto *strip = new MiniStripWidget(m_window);
    strip->setGeometry(0, 0, px(3030), px(1320));
    strip->hide();
    registerIfMissing(QStringLiteral("MiniModePicture"), strip);
    m_mini = strip;
    auto *drag = new QWidget(strip);
    drag->setGeometry(0, 0, px(2580), px(360));
    registerIfMissing(QStringLiteral("Image15"), drag);
    auto *close = new QPushButton(QStringLiteral("×"), strip);
    close->setFlat(true);
    close->setGeometry(px(2370), px(-15), px(645), px(315));
    registerIfMissing(QStringLiteral("Command12(2)"), close);
    auto *minimise = new QPushButton(QStringLiteral("–"), strip);
    minimise->setFlat(true);
    minimise->setGeometry(px(1905), px(-15), px(465), px(315));
    registerIfMissing(QStringLiteral("Command12(3)"), minimise);
    auto *settings = new QLabel(QStringLiteral("⚙"), strip);
    settings->setGeometry(px(30), px(60), px(240), px(240));
    settings->setCursor(Qt::PointingHandCursor);
    registerIfMissing(QStringLiteral("IconImage(17)"), settings);
    auto *title = makeLabel(strip, QStringLiteral("Talvenor"));
    title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // Sized again because the bold style makes the text wider than makeLabel measured.
    title->adjustSize(); // to the bold text
    title->move(px(345), px(105));
    registerIfMissing(QStringLiteral("Label1(77)"), title);
    auto *chinese = makeLabel(strip, QString());
    chinese->setFont(QFont(QStringLiteral("新宋体"), 10));
    chinese->move(px(180), px(810));
    registerIfMissing(QStringLiteral("MiniChineseTextLabel"), chinese);
    // The hidden template holds the English font and geometry and is registered as element 0 of
    // the word array.
    m_miniTemplate = makeLabel(strip, QStringLiteral("w"));
    QFont english(QStringLiteral("宋体"));
    english.setPointSizeF(14.25);
    m_miniTemplate->setFont(english);
    m_miniTemplate->setGeometry(0, px(405), px(150), px(285));
    m_miniTemplate->hide();
    registerIfMissing(QStringLiteral("MiniEnglishTextLabel(0)"), m_miniTemplate);
    // The array resolves element 0 to the template and 1..n to the current word labels. It reads
    // m_miniWords at call time, so it follows later calls to setMiniWordCount.
    m_controls.addArray(QStringLiteral("MiniEnglishTextLabel"), [this](int k) -> QWidget * {
        return k == 0 ? m_miniTemplate : miniWord(k);
    });
    for (QWidget *w : {static_cast<QWidget *>(close), static_cast<QWidget *>(minimise), static_cast<QWidget *>(settings)})
        w->raise();
}

QLabel *ModePages::miniWord(int k) const
{
    // k counts from 1, so word label k is stored at index k-1.
    return k >= 1 && k <= m_miniWords.size() ? m_miniWords[k - 1] : nullptr;
}

void ModePages::setMiniWordCount(int n)
{
    // The old labels are deleted before new ones are made, so a pointer to an earlier word label
    // is dangling afterwards; n of zero just removes them all.
    qDeleteAll(m_miniWords);
    m_miniWords.clear();
    for (int k = 1; k <= n; ++k) {
        auto *l = makeLabel(m_mini, QString());
        // New labels copy the template's font and are shown at once; this code does not position
        // them.
        l->setFont(m_miniTemplate->font());
        l->setCursor(Qt::PointingHandCursor);
        l->show();
        m_miniWords << l;
    }
}
