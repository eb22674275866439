#pragma once

#include "window/themes.h"
#include "state/ports.h"

#include <QColor>
#include <QObject>

#include <functional>
#include <optional>

struct Form1State;
class ControlMap;
class QWidget;

// The colour themes of the study pages: the menu "设置背景颜色" with its presets and the
// custom colour, the spreading of the page background to every page, panel and input box
// that shows it, and the restore at start-up. The colours live in the shared state, which
// the settings save (fields 88, 107, 108).
class ColourThemes final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourThemes)

public:
    // The colour dialog: the chosen colour, or nothing when it was cancelled.
    using ColourDialog = std::function<std::optional<QColor>()>;

    ColourThemes(Form1State &state, ControlMap &controls, ColourDialog dialog, const Ports &ports,
                 QObject *parent = nullptr);
    ~ColourThemes() override;

    // The menu item: 0, 1 and 2 are the presets, 4 the custom colour.
    void BackColorSet_Click(int index);
    // The colour dialog "自定义" opens from now on (the program's own, or a test's).
    void setColourDialog(ColourDialog dialog) { m_dialog = std::move(dialog); }
    // Gives the page background to every control that shows it.
    void dml();
    // Start-up: the saved colours are applied and the matching preset checked.
    void restoreAtStartup();

    // The preset item that carries the check mark, if any.
    std::optional<int> checkedItem() const { return m_checked; }

signals:
    void checkMarksChanged();

private:
    void paintBackground(QRgb background);
    void paintCovers();
    void setChecked(std::optional<int> item);

    Form1State &m_state;
    ControlMap &m_controls;
    ColourDialog m_dialog;
    const Ports &m_ports;
    std::optional<int> m_checked;
};

// A control's BackColor: its background role and, for input boxes, its base.
void setBackColor(QWidget *w, const QColor &colour);
QColor backColor(const QWidget *w);
// A label's ForeColor.
void setForeColor(QWidget *w, const QColor &colour);
