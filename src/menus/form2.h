#pragma once

#include "state/settingswriter.h"
#include "state/variant.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>

class AppHub;
class OptionMenu;
class QAction;
class QMenu;
struct Form1State;

// The menu holder: a window that is never shown and holds the fifteen popup menus
// through which every study mode is configured. Items are addressed by name, and by
// index for item arrays ("RSW", 1). Check marks, captions, visibility and enabled state
// are live program state; the option handlers store their values in the shared state.
class Form2 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)

public:
    explicit Form2(Form1State &state, AppHub &hub, QWidget *parent = nullptr);
    ~Form2() override;

    // --- Items ---------------------------------------------------------------------
    OptionMenu *topMenu(const QString &name) const;
    QStringList topMenuNames() const { return m_topOrder; }
    // The item of that name (index -1: a single item); nullptr when there is none.
    QAction *item(const QString &name, int index = -1) const;
    bool checked(const QString &name, int index = -1) const;
    void setChecked(const QString &name, int index, bool on);
    QString caption(const QString &name, int index = -1) const;
    void setCaption(const QString &name, int index, const QString &text);
    bool isItemVisible(const QString &name, int index = -1) const;
    void setItemVisible(const QString &name, int index, bool on);
    bool isItemEnabled(const QString &name, int index = -1) const;
    void setItemEnabled(const QString &name, int index, bool on);
    // Indices of an item array, in menu order.
    QList<int> indices(const QString &name) const;
    // The index of the only checked item of an array; -1 when none or several.
    int checkedIndex(const QString &name) const;

    // A click on the item, as the learner makes it: the item's handler runs.
    void choose(const QString &name, int index = -1);
    // Hands the clicks of an item (or item array) to another subsystem that keeps its state
    // and check marks: the handler runs in place of the menu holder's own.
    void setHandler(const QString &name, std::function<void(int)> handler);

    // --- Operations ------------------------------------------------------------------
    // The start-up reset of the option menus.
    void mlt();
    // The notebook names ("^" name "^" name ... "^") into the notebook items.
    void loadNotebookNames(const QString &text);
    // Prepares the new-word list's menu before it opens.
    void tzb();
    // Pops up the menu of a mode page's settings icon (0..9) at the pointer.
    void popupForIcon(int index);
    // Right button on the sentence page's play button: the speed menu (default engine).
    void popupSpeedMenu(int button);
    // Applies SpeedChoice to the speed groups (default engine); the playback itself
    // follows through itemChosen("SetRateMenu").
    void SetRateMenu();
    // The check marks that the settings file records.
    settings::MenuMarks marks() const;

    int SpeedChoice = 0;
    int WriteModeChoice = 0;

    // Shows a message to the learner (a message box; tests replace it).
    std::function<void(const QString &title, const QString &text)> showMessage;

signals:
    // An item was chosen and its own handler has run; subsystems whose work follows an
    // item (opening windows, re-laying out pages, timers) act on it.
    void itemChosen(const QString &name, int index);

private:
    enum class Kind { Command, Check, Radio, Separator };

    static QString key(const QString &name, int index);
    QAction *add(QMenu *menu, const QString &name, int index, const QString &text, Kind kind);
    OptionMenu *addSub(QMenu *menu, const QString &name, int index, const QString &text);
    OptionMenu *addTop(const QString &name, const QString &text);
    void onTriggered(const QString &name, int index);
    void buildMenus();
    void registerHandlers();
    void radio(const QString &name, int index, const QStringList &copies = {});
    void lastChecked(const QString &name, int index);
    void showHide(const QString &name, Variant Form1State::*flag, const QString &showText,
                  const QString &hideText);
    void applyTestMode(int mode);

    Form1State &m_state;
    AppHub &m_hub;
    QHash<QString, QAction *> m_items;
    QHash<QString, QList<int>> m_arrays;
    QHash<QString, OptionMenu *> m_tops;
    QStringList m_topOrder;
    QHash<QString, std::function<void(int)>> m_handlers;
    QHash<QString, int> m_lastChecked;
};
