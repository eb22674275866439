#pragma once

#include "window/fontbook.h"
#include "state/ports.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

struct Form1State;
class ControlMap;
class QWidget;

// The font dialog: opens at the given font, returns name and size on OK, nothing on Cancel.
class FontChooser
{
public:
    virtual ~FontChooser() = default;
    virtual std::optional<fontbook::FontSpec> choose(const fontbook::FontSpec &start) = 0;
};

// The platform's font dialog (screen fonts; bold and italic are not read).
class QtFontChooser final : public FontChooser
{
public:
    explicit QtFontChooser(QWidget *parent) : m_parent(parent) {}
    std::optional<fontbook::FontSpec> choose(const fontbook::FontSpec &start) override;

private:
    QPointer<QWidget> m_parent;
};

// The font menus of the sentence pages, the full text, mini mode and the subtitles: the
// English and Chinese choices, "恢复默认", and the fonts every other control derives from the
// carriers. The carriers live in the shared state; the controls are found by name.
class FontMenus final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontMenus)

public:
    FontMenus(Form1State &state, ControlMap &controls, FontChooser &chooser, const Ports &ports,
              QObject *parent = nullptr);
    ~FontMenus() override;

    // Menu items: 0 English, 1 Chinese, 3 restore the defaults (2 is the separator).
    void SenSize_Click(int index);
    void AllFontSize_Click(int index);
    void MiniSize_Click(int index);
    void VideoSize_Click(int index);

    // The font dialog the items open from now on (the program's own, or a test's).
    void setChooser(FontChooser &chooser) { m_chooser = &chooser; }

    // Re-derives the word-browse labels, the hint labels and the word-browse anchor.
    void ndm();
    // The hint labels take the font of the Chinese line (start-up).
    void setfonts();
    // Start-up: every control takes its font from the carriers in the state.
    void applyFromState();

    // One step larger (+1) or smaller (-1) for the text of one view; false when refused.
    bool stepFonts(fontbook::View view, int steps);

private:
    void applySentenceEnglish();
    void applySentenceChinese();
    void applyFullTextEnglish();
    void applyFullTextChinese();
    void applyMini();
    void applySubtitle();
    void placeAnchor(const QString &name);
    void reload();

    Form1State &m_state;
    ControlMap &m_controls;
    FontChooser *m_chooser;
    const Ports &m_ports;
};
