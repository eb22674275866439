/*
 * Holds the option menus in lookup tables so other code can read and change menu state by name.
 * add and addSub register named actions under key(name, index) in m_items and collect array
 * indices in m_arrays, while addTop keeps top menus in creation order. Clicks on named items reach
 * onTriggered, which runs the name's handler from m_handlers and then emits itemChosen. Radio
 * exclusivity is kept by hand in radio and lastChecked, with m_lastChecked holding the last index
 * per array.
 */
#include "menus/form2.h"

#include "state/apphub.h"
#include "state/form1state.h"
#include "menus/optionmenu.h"

#include <QAction>
#include <QCursor>
#include <QMessageBox>

// Qt::Window together with WA_DontShowOnScreen gives a top-level window that never appears.
// Handlers are looked up at click time, so items can be connected before registerHandlers fills
// m_handlers.
Form2::Form2(Form1State &state, AppHub &hub, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_hub(hub)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DontShowOnScreen);
    showMessage = [this](const QString &title, const QString &text) {
        QMessageBox::information(parentWidget(), title, text);
    };
    buildMenus();
    registerHandlers();
}

Form2::~Form2() = default;

// A negative index gives the bare name: ("WordLate", -1) is "WordLate", and ("RSW", 1) is
// "RSW(1)".
QString Form2::key(const QString &name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

OptionMenu *Form2::topMenu(const QString &name) const
{
    return m_tops.value(name);
}

QAction *Form2::item(const QString &name, int index) const
{
    // nullptr for an unknown key, in which case the accessors below read false or empty and the
    // setters do nothing.
    return m_items.value(key(name, index));
}

bool Form2::checked(const QString &name, int index) const
{
    const QAction *a = item(name, index);
    return a && a->isChecked();
}

void Form2::setChecked(const QString &name, int index, bool on)
{
    if (QAction *a = item(name, index))
        a->setChecked(on);
}

QString Form2::caption(const QString &name, int index) const
{
    const QAction *a = item(name, index);
    return a ? a->text() : QString();
}

void Form2::setCaption(const QString &name, int index, const QString &text)
{
    if (QAction *a = item(name, index))
        a->setText(text);
}

bool Form2::isItemVisible(const QString &name, int index) const
{
    const QAction *a = item(name, index);
    return a && a->isVisible();
}

void Form2::setItemVisible(const QString &name, int index, bool on)
{
    if (QAction *a = item(name, index))
        a->setVisible(on);
}

bool Form2::isItemEnabled(const QString &name, int index) const
{
    const QAction *a = item(name, index);
    return a && a->isEnabled();
}

void Form2::setItemEnabled(const QString &name, int index, bool on)
{
    if (QAction *a = item(name, index))
        a->setEnabled(on);
}

// Filled in call order by add and addSub, so it follows menu order; named separators and submenu
// entries count too.
QList<int> Form2::indices(const QString &name) const
{
    return m_arrays.value(name);
}

// Stops at the second checked item. With only 1 checked out of 0, 1 and 2, the result is 1; with 0
// and 2 checked, -1 is returned on reaching 2.
int Form2::checkedIndex(const QString &name) const
{
    int found = -1;
    for (int i : indices(name)) {
        if (!checked(name, i))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

// QAction::trigger toggles a checkable item before triggered is emitted, so the handler sees the
// new mark just as after a real click.
void Form2::choose(const QString &name, int index)
{
    if (QAction *a = item(name, index))
        a->trigger();
}

// Inserting for a name again replaces its earlier handler, including one set by registerHandlers.
void Form2::setHandler(const QString &name, std::function<void(int)> handler)
{
    m_handlers.insert(name, std::move(handler));
}

// Radio items are checkable actions tagged with the "radio" property; no QActionGroup makes them
// exclusive. Unnamed items are returned but never registered or connected.
QAction *Form2::add(QMenu *menu, const QString &name, int index, const QString &text, Kind kind)
{
    QAction *a = kind == Kind::Separator ? menu->addSeparator() : menu->addAction(text);
    if (kind == Kind::Separator)
        a->setText(QStringLiteral("-"));
    if (kind == Kind::Check || kind == Kind::Radio)
        a->setCheckable(true);
    if (kind == Kind::Radio)
        a->setProperty("radio", true);
    if (name.isEmpty())
        return a;
    a->setObjectName(key(name, index));
    m_items.insert(key(name, index), a);
    if (index >= 0)
        m_arrays[name].append(index);
    // Named separators are registered only so that their visibility can be set by name.
    if (kind != Kind::Separator) {
        connect(a, &QAction::triggered, this, [this, name, index] { onTriggered(name, index); });
    }
    return a;
}

// The submenu's menu action is what gets registered, so the entry can be hidden, disabled or
// recaptioned by name.
OptionMenu *Form2::addSub(QMenu *menu, const QString &name, int index, const QString &text)
{
    auto *sub = new OptionMenu(text, this);
    QAction *a = menu->addMenu(sub);
    if (!name.isEmpty()) {
        a->setObjectName(key(name, index));
        m_items.insert(key(name, index), a);
        if (index >= 0)
            m_arrays[name].append(index);
    }
    return sub;
}

OptionMenu *Form2::addTop(const QString &name, const QString &text)
{
    auto *menu = new OptionMenu(text, this);
    menu->setObjectName(name);
    m_tops.insert(name, menu);
    m_topOrder << name;
    return menu;
}

void Form2::onTriggered(const QString &name, int index)
{
    // An empty std::function tests false. The handler runs first, so itemChosen listeners see the
    // updated state.
    if (const auto handler = m_handlers.value(name))
        handler(index);
    emit itemChosen(name, index);
}

// Clears only the last recorded index (0 if none is recorded) before checking the new one. A first
// click on RSW index 2 clears 0, checks 2 and stores 2, and leaves any other checked item alone.
void Form2::lastChecked(const QString &name, int index)
{
    setChecked(name, m_lastChecked.value(name, 0), false);
    setChecked(name, index, true);
    m_lastChecked.insert(name, index);
}

// Every array in groups ends with only index checked, so twin arrays in different menus show the
// same choice. Only the main name is recorded in m_lastChecked.
void Form2::radio(const QString &name, int index, const QStringList &copies)
{
    QStringList groups{name};
    groups += copies;
    for (const QString &group : groups) {
        for (int i : indices(group))
            setChecked(group, i, i == index);
    }
    m_lastChecked.insert(name, index);
}

// Pause indices 9 to 13 are not cleared. Index 0 of AllSpeedSet and PlaySpeedSet is not set here:
// buildMenus checked both items of each, and only index 1 is cleared.
void Form2::mlt()
{
    for (int i : {0, 1})
        setChecked(QStringLiteral("SenReadSet"), i, false);
    const char *const modes[] = {"Sen", "Write", "All", "Click", "Pen", "Order", "Back", "Mini"};
    for (const char *mode : modes) {
        const QString prefix = QString::fromLatin1(mode);
        for (int i = 0; i <= 7; ++i)
            setChecked(prefix + QStringLiteral("ModeReadSet"), i, false);
        for (int i = 0; i <= 8; ++i)
            setChecked(prefix + QStringLiteral("ReadTimeSet"), i, false);
    }
    for (const char *single : {"CurrentWordChinese", "CurrentWordFrist", "CurrentWordEnglish",
                               "CurrentWordRead", "CurrentWordPron"})
        setChecked(QString::fromLatin1(single), -1, false);
    setChecked(QStringLiteral("AllSpeedSet"), 1, false);
    setChecked(QStringLiteral("PlaySpeedSet"), 1, false);
    for (const char *group : {"RecordSpeedSet", "BackSpeedSet", "OrderSpeedSet", "MiniSpeedSet",
                              "ClickSpeedSet", "PenSpeedSet", "WriteSpeedSet",
                              "CurrentWordSpeedSet", "YlSpeedSet", "SenSpeedSet", "VideoSpeedSet"})
        setChecked(QString::fromLatin1(group), 0, true);
}

// "^A^B^" sets caption 0 to "A" and caption 1 to "B", and "^^" gives an empty caption. At most 20
// captions are written, one per notebook item.
void Form2::loadNotebookNames(const QString &text)
{
    // "^" name "^" name ... "^": the first character is taken as the opening "^".
    const QString notes = QStringLiteral("CurrentNoteIndex");
    int k = 0;
    int from = 1;
    while (from < text.size() && k < 20) {
        const int end = text.indexOf(QLatin1Char('^'), from);
        if (end < 0)
            break; // an unclosed last name is not a name
        setCaption(notes, k++, text.mid(from, end - from));
        from = end + 1;
    }
}

void Form2::tzb()
{
    const bool fullText = m_state.ModeIndex == 1;
    for (int i = 0; i <= 3; ++i)
        setItemVisible(QStringLiteral("ClickListWord"), i, fullText);
    setItemVisible(QStringLiteral("WebListWord"), 5, fullText);
    setCaption(QStringLiteral("ListToWrite"), -1, QStringLiteral("用当前单词做填空"));
}

void Form2::popupForIcon(int index)
{
    static const char *const menus[] = {"OrderSet",   "ClickSet", "SenModeSet", "WriteSet",
                                        "AllModeSet", "PenModeSet", "BackSet",
                                        "CurrentWordModeSet", "VideoModeSet", "RecordSet"};
    if (index < 0 || index > 9)
        return;
    // Index 4 is AllModeSet; the signal goes out before the menu opens.
    if (index == 4)
        emit itemChosen(QStringLiteral("SetKeySenCaption"), -1); // the full-text page sets it
    // exec blocks until the menu closes.
    if (OptionMenu *menu = topMenu(QString::fromLatin1(menus[index])))
        menu->exec(QCursor::pos());
}

void Form2::popupSpeedMenu(int button)
{
    if (button == 2 && !m_state.Option3)
        topMenu(QStringLiteral("RightMenu"))->exec(QCursor::pos());
}

void Form2::SetRateMenu()
{
    // For SpeedChoice 1, each group gets index 1 checked and index 0 cleared; other values name no
    // item and change nothing. The signal goes out even while Option3 is set.
    if (!m_state.Option3) {
        static const char *const groups[] = {
            "PlaySpeedSet", "AllSpeedSet", "RecordSpeedSet", "BackSpeedSet", "OrderSpeedSet",
            "MiniSpeedSet", "ClickSpeedSet", "PenSpeedSet", "WriteSpeedSet",
            "CurrentWordSpeedSet", "YlSpeedSet", "SenSpeedSet", "VideoSpeedSet"};
        for (const char *group : groups) {
            setChecked(QString::fromLatin1(group), SpeedChoice, true);
            setChecked(QString::fromLatin1(group), 1 - SpeedChoice, false);
        }
    }
    emit itemChosen(QStringLiteral("SetRateMenu"), SpeedChoice);
}

settings::MenuMarks Form2::marks() const
{
    settings::MenuMarks m;
    m.CurrentWordChinese = checked(QStringLiteral("CurrentWordChinese"));
    m.CurrentWordPron = checked(QStringLiteral("CurrentWordPron"));
    m.CurrentWordEnglish = checked(QStringLiteral("CurrentWordEnglish"));
    m.CurrentWordRead = checked(QStringLiteral("CurrentWordRead"));
    m.CueChinese = checked(QStringLiteral("CueChinese"));
    m.CueFrist = checked(QStringLiteral("CueFrist"));
    m.CueRead = checked(QStringLiteral("CueRead"));
    m.CuePron = checked(QStringLiteral("CuePron"));
    m.CueWord = checked(QStringLiteral("CueWord"));
    m.CurrentWordFrist = checked(QStringLiteral("CurrentWordFrist"));
    m.WriteReadWord = checked(QStringLiteral("WriteReadWord"));
    m.BackReadWord = checked(QStringLiteral("BackReadWord"));
    m.WordLate = checked(QStringLiteral("WordLate"));
    m.AutoNextLesson = checked(QStringLiteral("AutoNextLesson"));
    m.WordOrderTab0 = checked(QStringLiteral("WordOrderTab"), 0);
    m.ReadWordSen = checked(QStringLiteral("ReadWordSen"));
    m.nlf3 = checked(QStringLiteral("nlf"), 3);
    return m;
}
