#pragma once

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class ControlMap;
class QLabel;
class QWidget;

// The widgets of the mode switch on the main window: the tab strip with its marker, the page
// panels of modes whose page nobody has registered yet (each with its focus input and, for
// the word pages, the return hint), and the mini strip. Every widget is registered in the
// control map under its program name; the layout places the pages.
class ModePages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModePages)

public:
    ModePages(QWidget *window, ControlMap &controls, std::function<double()> dpiRatio, QObject *parent = nullptr);
    ~ModePages() override;

    // The tab image of mode m (1..11) and the page panel of mode m as registered.
    QWidget *tab(int m) const;
    QWidget *page(int m) const;
    QWidget *miniStrip() const { return m_mini; }
    // Places the tab strip and its marker at their design positions for the ratio, cut at
    // the strip's bottom line.
    void placeTabStrip();
    // Makes word labels MiniEnglishTextLabel(1..n) from the template, dropping the others.
    void setMiniWordCount(int n);
    QLabel *miniWord(int k) const;
    int miniWordCount() const { return int(m_miniWords.size()); }

private:
    void buildTabStrip();
    void buildPages();
    void buildMiniStrip();
    void registerIfMissing(const QString &name, QWidget *w);
    int px(double tw) const;
    int stripHeight(double top) const;

    QWidget *m_window;
    ControlMap &m_controls;
    std::function<double()> m_ratio;
    std::array<QWidget *, 12> m_tabs{};
    QWidget *m_mini = nullptr;
    QLabel *m_miniTemplate = nullptr;
    QList<QLabel *> m_miniWords;
};
