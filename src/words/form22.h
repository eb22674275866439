#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class ManualClock;
class VbTimer;
class WordTable;

// The word tooltip: one line beside the pointer with the word (or the base form found), its
// phonetic, its meaning and, where the filler wants them, the study count and a tick. The
// windows that use it (the new-word selector, the new-word progress window) fill it, place it
// and show it; it hides when the pointer reaches it or moves up or down by more than 2 pixels.
class Form22 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form22)

public:
    // clock: virtual time for tests (nullptr: real time).
    explicit Form22(QWidget *owner, ManualClock *clock = nullptr);
    ~Form22() override;

    // FindTipWord: the word itself, else its base form by the tooltip's candidate order. A
    // word without entry and without base form shows itself, "[]" and "暂无解释".
    void FindTipWord(const WordTable &table, const QString &word);
    // Label1 "[count]" and Label2 "√": shown with a count (the tick when mastered), hidden
    // without one (the selector's use).
    void setStudyCount(std::optional<int> count, bool mastered);
    // The strip laid out from the labels shown; the window takes its size.
    void layoutStrip();
    // Places the corner 150 twips right of and below the pointer (screen pixels), pulled back
    // inside the screen's width when keepInside, and shows the window.
    void placeAt(const QPoint &pointer, bool keepInside);

    // Where the pointer is (screen pixels); tests put it where they need it.
    void setPointer(std::function<QPoint()> pointer) { m_pointer = std::move(pointer); }
    // The display ratio (Form1.DpiRatio).
    void setRatio(std::function<double()> ratio) { m_ratio = std::move(ratio); }

    QLabel *WordEnglishTextLabel() const { return m_word; }
    QLabel *WordPronTextLabel() const { return m_pron; }
    QLabel *WordChineseTextLabel() const { return m_meaning; }
    QLabel *Label1() const { return m_count; }
    QLabel *Label2() const { return m_tick; }
    QWidget *Picture1() const { return m_strip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double r() const;
    int px(double tw) const;
    void watchPointer();

    QWidget *m_strip = nullptr;
    QLabel *m_word = nullptr, *m_pron = nullptr, *m_meaning = nullptr, *m_count = nullptr, *m_tick = nullptr;
    VbTimer *m_hideTimer = nullptr;
    std::function<QPoint()> m_pointer;
    std::function<double()> m_ratio;
    int m_placedY = 0;
};
