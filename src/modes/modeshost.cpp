/*
 * Wires the mode code to the main window. The constructor builds the page widgets, widget
 * controls, the delay-timer array and one shared ModeContext. It then builds the dispatchers that
 * all work on that context and the mode switch, hooks mouse handlers onto registered widgets by
 * name, and installs an application-wide event filter for keys and window events. Most public
 * methods forward to ModeSwitch, DelayActions or MiniMode. ModePages has to register its widgets
 * before the context and the hooks look them up.
 */
#include "modes/modeshost.h"

#include "modes/keytable.h"
#include "modes/modepages.h"
#include "modes/modetable.h"
#include "modes/mousehooks.h"
#include "modes/widgetcontrols.h"
#include "window/controlmap.h"
#include "window/twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

ModesHost::ModesHost(Form1State &state, ControlMap &controls, QWidget *window, const Ports &ports, AppHub *hub,
                     ManualClock *clock, QObject *parent)
    : QObject(parent), m_state(state), m_map(controls), m_window(window), m_ports(ports)
{
    // Reads DpiRatio on every call, so a later scale change reaches the pages, the widget controls
    // and the mouse hooks.
    auto ratio = [this] { return double(m_state.DpiRatio); };
    m_pages = new ModePages(window, controls, ratio, this);
    m_controls = std::make_unique<WidgetControls>(controls, window, ratio);
    m_timers = std::make_unique<Timer25>(clock);
    // The context holds references to the state, controls, ports and timers, so all of them must
    // outlive it.
    m_ctx = std::make_unique<ModeContext>(ModeContext{m_state, *m_controls, m_ports, *m_timers, hub});
    m_switch = std::make_unique<ModeSwitch>(*m_ctx, clock);
    m_keyboard = std::make_unique<Keyboard>(*m_ctx, *m_switch);
    m_actions = std::make_unique<DelayActions>(*m_ctx, *m_switch);
    m_mini = std::make_unique<MiniMode>(*m_ctx, *m_switch);
    m_labels = std::make_unique<LabelDispatch>(*m_ctx, *m_switch);
    m_icons = std::make_unique<IconDispatch>(*m_ctx, *m_switch);
    // These callbacks are set only after every object exists, because ModeSwitch and DelayActions
    // are built before MiniMode.
    m_switch->enterMiniMode = [this] { m_mini->EnterMiniMode(); };
    m_actions->miniCloseForPage = [this] { m_mini->MiniClose(true); };
    // Measures text with the font of the matching mini label, or with a default font when that
    // label is missing, and returns width and height in twips.
    m_mini->measure = [this](bool chinese, const QString &text) {
        QWidget *font = m_map.find(chinese ? u"MiniChineseTextLabel" : u"MiniEnglishTextLabel(0)");
        const QFontMetricsF fm(font ? font->font() : QFont());
        const double r = twips::effectiveRatio(m_state.DpiRatio);
        return QSizeF(twips::fromPixels(fm.horizontalAdvance(text), r), twips::fromPixels(fm.height(), r));
    };
    // Timer elements for which isAdopted is true are not passed to DelayActions here.
    connect(m_timers.get(), &Timer25::fired, this, [this](int i) {
        if (!m_timers->isAdopted(i))
            m_actions->Timer25_Timer(i);
    });
    m_hooks = new MouseHooks(ratio, this);
    hookWidgets();
    hookDispatch();
    // A filter on the application sees events for every object, so key handling checks isOurs
    // before acting.
    qApp->installEventFilter(this);
}

ModesHost::~ModesHost()
{
    // Removed in the destructor, so no event reaches the host after it is destroyed.
    qApp->removeEventFilter(this);
}

void ModesHost::ModeSelect() { m_switch->ModeSelect(); }
void ModesHost::SetFoc() { m_switch->SetFoc(); }
void ModesHost::GoAll() { m_switch->GoAll(); }
void ModesHost::SetTabMarker() { m_switch->SetTabMarker(m_ctx->mode()); }
void ModesHost::startSetFocusTimer() { m_switch->startSetFocusTimer(); }
void ModesHost::startTimer18() { m_switch->startTimer18(); }
void ModesHost::KeyReturn() { modes::clearModifiers(m_state); }
void ModesHost::ReadWord() { m_actions->ReadWord(); }
void ModesHost::mbw() { m_actions->mbw(); }
void ModesHost::mbl() { m_actions->mbl(); }
void ModesHost::SetMiniMode() { m_mini->SetMiniMode(); }
void ModesHost::EnterMiniMode() { m_mini->EnterMiniMode(); }
void ModesHost::MiniClose() { m_mini->MiniClose(true); }
void ModesHost::MiniNextSen() { m_mini->MiniNextSen(); }
void ModesHost::raiseMiniStrip() { m_pages->miniStrip()->raise(); }
void ModesHost::growMiniForChinese() { m_mini->growForChinese(); }

void ModesHost::startTimer25(int i)
{
    // Element 29 repeats a word of listen-and-identify: its delay is the word sound's length.
    if (i == 29)
        m_timers->startWith(29, int(m_state.WordSoundLen.toInt()));
    else
        m_timers->start(i);
}

void ModesHost::stopTimer25(int i) { m_timers->stop(i); }
bool ModesHost::isTimer25Running(int i) const { return m_timers->isRunning(i); }
void ModesHost::restartTimer25(int i) { m_timers->restart(i); }

void ModesHost::setPointer(QStringView control, Qt::CursorShape shape)
{
    if (QWidget *w = m_map.find(control))
        w->setCursor(shape);
    else if (control == u"Form1" && m_window)
        m_window->setCursor(shape);
}

void ModesHost::setMiniWordCount(int n)
{
    m_pages->setMiniWordCount(n);
    // Handlers are attached to the labels just made, because the previous labels were deleted; k
    // is captured by value, so each label reports its own number.
    for (int k = 1; k <= n; ++k) {
        MouseHooks::Handlers h;
        h.up = [this, k](int b, double, double) { m_mini->wordMouseUp(k, b); };
        h.move = [this, k](int, double, double) { m_mini->wordMouseMove(k); };
        m_hooks->watch(m_pages->miniWord(k), h);
    }
}

void ModesHost::hookWidgets()
{
    for (int m = modes::FirstMode; m <= modes::LastTabMode; ++m) {
        MouseHooks::Handlers h;
        h.click = [this, m] { m_switch->TabImage_Click(m); };
        m_hooks->watch(m_pages->tab(m), h);
    }
    if (QWidget *mini = m_map.find(u"MiniLabel")) {
        MouseHooks::Handlers h;
        h.down = [this](int, double, double) { m_mini->MiniLabel_MouseDown(); };
        h.up = [this](int, double, double) { m_mini->MiniLabel_MouseUp(); };
        m_hooks->watch(mini, h);
    }
    // The blank word page and fill-in page return from a temporary page; Enter in their
    // boxes returns without the tests.
    if (QWidget *page = m_map.find(u"VoiceModePicture")) {
        MouseHooks::Handlers h;
        h.up = [this](int button, double, double) {
            // ski is cleared on every button release, before the button test.
            m_state.ski = false;
            if (button == 1)
                m_switch->GoAll();
        };
        h.down = [this](int button, double, double) {
            // Button 2 hides the return hint and opens the record menu; button 1 on release
            // returns through GoAll.
            if (button == 2) {
                m_controls->hide(u"Picture7(63)");
                m_ports.menus->popup(u"RecordSet", false);
            }
        };
        h.move = [this](int, double, double) {
            m_state.ski = false;
            for (const char16_t *tip : {u"Picture7(60)", u"Picture7(68)", u"Picture7(74)"})
                m_controls->hide(tip);
            // Picture7(17) is hidden only while timer 7 is not running.
            if (!m_timers->isRunning(7))
                m_controls->hide(u"Picture7(17)");
            // Outside word-edit mode, each pointer move starts timer element 26 and calls SetFoc.
            if (!m_state.WordEditMode) {
                m_timers->start(26);
                m_switch->SetFoc();
            }
        };
        m_hooks->watch(page, h);
    }
    if (QWidget *page = m_map.find(u"CurrentWordModePicture")) {
        MouseHooks::Handlers h;
        h.up = [this](int, double, double) { m_switch->ReturnFromFillPage(); };
        m_hooks->watch(page, h); // its pointer moves are the hints page's

    }
    for (const char16_t *box : {u"Text1(3)", u"CurrentWordWriteText"}) {
        if (auto *edit = m_map.findAs<QLineEdit>(box))
            connect(edit, &QLineEdit::returnPressed, this, [this] { m_switch->ReturnByEnter(); });
    }
    hookMiniStrip();
}

void ModesHost::hookMiniStrip()
{
    MouseHooks::Handlers drag;
    drag.down = [this](int b, double x, double y) { m_mini->dragMouseDown(b, x, y); };
    drag.move = [this](int b, double x, double y) { m_mini->dragMouseMove(b, x, y); };
    m_hooks->watch(m_map.find(u"Image15"), drag);
    MouseHooks::Handlers strip;
    strip.up = [this](int, double, double) { m_mini->stripMouseUp(); };
    strip.move = [this](int, double, double) { m_mini->stripMouseMove(); };
    m_hooks->watch(m_pages->miniStrip(), strip);
    MouseHooks::Handlers chinese;
    chinese.up = [this](int, double, double) { m_ports.menus->popup(u"MiniSet", false); };
    m_hooks->watch(m_map.find(u"MiniChineseTextLabel"), chinese);
    MouseHooks::Handlers settings;
    settings.down = [this](int b, double x, double y) { m_icons->IconImage_MouseDown(17, b, x, y); };
    m_hooks->watch(m_map.find(u"IconImage(17)"), settings);
    if (auto *close = m_map.find(u"Command12(2)")) {
        MouseHooks::Handlers h;
        h.click = [this] { m_mini->closeButton(); };
        m_hooks->watch(close, h);
    }
    if (auto *minimise = m_map.find(u"Command12(3)")) {
        MouseHooks::Handlers h;
        h.click = [this] { m_mini->minimiseButton(); };
        m_hooks->watch(minimise, h);
    }
}

void ModesHost::hookDispatch()
{
    // Only these Label1 elements get handlers; others receive no mouse dispatch from here.
    static const int labelIndices[] = {56, 74, 85, 93, 94, 109, 114, 115, 116, 117, 118, 119, 120, 121, 122,
                                       123, 124, 127, 128, 129, 134, 142, 143, 144, 150, 151, 155, 166, 168,
                                       169, 184, 227, 234, 237, 238, 267, 270, 272, 273, 294, 295, 296, 297};
    for (int i : labelIndices) {
        MouseHooks::Handlers h;
        h.click = [this, i] { m_labels->Label1_Click(i); };
        h.down = [this, i](int b, double x, double y) { m_labels->Label1_MouseDown(i, b, x, y); };
        h.move = [this, i](int b, double x, double y) { m_labels->Label1_MouseMove(i, b, x, y); };
        h.up = [this, i](int b, double x, double y) { m_labels->Label1_MouseUp(i, b, x, y); };
        m_hooks->watch(m_map.find(element(u"Label1", i)), h);
    }
    // Icons get a double-click handler instead of a click handler, and all four handlers carry the
    // element number.
    static const int iconIndices[] = {2, 13, 18, 20, 23, 25, 26, 28, 32, 33, 34, 35, 36, 39, 40, 41, 42, 43, 44,
                                      45, 46, 47, 48, 49, 50, 51, 52, 53, 55, 56, 64, 66, 67};
    for (int i : iconIndices) {
        MouseHooks::Handlers h;
        h.dblClick = [this, i] { m_icons->IconImage_DblClick(i); };
        h.down = [this, i](int b, double x, double y) { m_icons->IconImage_MouseDown(i, b, x, y); };
        h.move = [this, i](int b, double x, double y) { m_icons->IconImage_MouseMove(i, b, x, y); };
        h.up = [this, i](int b, double x, double y) { m_icons->IconImage_MouseUp(i, b, x, y); };
        m_hooks->watch(m_map.find(element(u"IconImage", i)), h);
    }
    // Picture7 elements get click, press and move handlers, but no release handler.
    static const int pictureIndices[] = {3, 11, 17, 20, 22, 23, 35, 42, 46, 47, 48, 49, 53, 55, 62, 63};
    for (int i : pictureIndices) {
        MouseHooks::Handlers h;
        h.click = [this, i] { m_icons->Picture7_Click(i); };
        h.down = [this, i](int b, double x, double y) { m_icons->Picture7_MouseDown(i, b, x, y); };
        h.move = [this, i](int b, double x, double y) { m_icons->Picture7_MouseMove(i, b, x, y); };
        m_hooks->watch(m_map.find(element(u"Picture7", i)), h);
    }
}

void ModesHost::handOverMenus(const std::function<void(const QString &, std::function<void(int)>)> &setHandler)
{
    // With no setter, no menu handlers are handed over.
    if (!setHandler)
        return;
    setHandler(QStringLiteral("MiniBack"), [this](int) { m_mini->MiniBack_Click(); });
    setHandler(QStringLiteral("MiniNext"), [this](int) { m_mini->MiniNext_Click(); });
    setHandler(QStringLiteral("MiniPlay"), [this](int) { m_mini->MiniPlay_Click(); });
    setHandler(QStringLiteral("MiniPause"), [this](int) { m_mini->MiniPause_Click(); });
    setHandler(QStringLiteral("MiniChinese"), [this](int) { m_mini->MiniChinese_Click(); });
    // MiniExit acts only for index 1; other indices do nothing.
    setHandler(QStringLiteral("MiniExit"), [this](int i) {
        if (i == 1)
            m_mini->MiniExit_Click();
    });
}

void ModesHost::watchHold(QWidget *label, int plain, int alt)
{
    MouseHooks::Handlers h;
    // The timer is chosen when the button is pressed, but release stops both of them. So the
    // running element is stopped even if AllMiniWord changed while the button was held.
    h.down = [this, plain, alt](int, double, double) { m_timers->start(m_state.AllMiniWord ? alt : plain); };
    h.up = [this, plain, alt](int, double, double) {
        m_timers->stop(plain);
        m_timers->stop(alt);
    };
    m_hooks->watch(label, h);
}

bool ModesHost::isOurs(QObject *watched) const
{
    auto *w = qobject_cast<QWidget *>(watched);
    // A widget counts as ours when it is the window itself or any widget inside it.
    return w && m_window && (w == m_window || w->window() == m_window);
}

bool ModesHost::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Comes before every key press: the next press is a new key.
        m_lastKey = nullptr;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (!isOurs(watched))
            break;
        // A key travels up the parents when a widget ignores it: see each key once.
        const quint64 stamp = (quint64(ke->key()) << 32) ^ ke->timestamp() ^ quint64(event->type());
        if (event == m_lastKey && stamp == m_lastKeyStamp)
            break;
        m_lastKey = event;
        m_lastKeyStamp = stamp;
        // A free text box (the annotation) keeps its keys, also when they travel on to its
        // parents: only F1 to F12 reach the modes.
        if (watched->property("freeTextBox").toBool() && !(ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F12))
            break;
        const int vk = keys::virtualKey(ke->key());
        if (event->type() == QEvent::KeyPress)
            m_keyboard->KeyDown(vk);
        else if (!ke->isAutoRepeat())
            m_keyboard->KeyUp(vk);
        break;
    }
    case QEvent::Show:
        // The start-up has set the display scale by the time the window is first shown.
        if (watched == m_window) {
            // The strip is placed again on show, because the display scale is only known by then;
            // the marker is set only for tab modes.
            m_pages->placeTabStrip();
            if (modes::isTabMode(m_ctx->mode()))
                m_switch->SetTabMarker(m_ctx->mode());
        }
        break;
    case QEvent::WindowActivate:
        if (watched == m_window)
            m_timers->start(20);
        break;
    case QEvent::WindowDeactivate:
        if (watched == m_window && m_ctx->mode() != modes::MiniMode)
            m_timers->stop(20);
        break;
    default:
        break;
    }
    // Always returns false, so every event still reaches its own target after being seen here.
    return false;
}
