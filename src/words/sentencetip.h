#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;

// Picture7(49), the sentence tip of a new word: the current sentence label by label
// (SenTipLabel(i), i from 1, as the sentence page's words), the word itself highlighted,
// the Chinese under it (Label1(227)); it floats over the main window beside the pointer.
class SentenceTip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SentenceTip)

public:
    explicit SentenceTip(QWidget *window);

    // Rebuilds and shows the tip: words wrap within `width` pixels (a word whose right edge
    // would pass width − 4 starts the next line), the Chinese wraps within what is left.
    // `at` is the pointer in the window's pixels; the tip stays inside the window.
    void showSentence(const QStringList &words, const QString &chinese, int highlight, const QColor &highlightColour,
                      int width, QPoint at);
    // Moves the tip under (or, near the window's bottom, above) a row's area (window pixels).
    void placeUnder(const QRect &row, int wordRight);

    void setClickHandler(std::function<void(int i)> click) { m_click = std::move(click); }
    int labelCount() const { return int(m_labels.size()); }
    QLabel *SenTipLabel(int i) const { return i >= 1 && i <= m_labels.size() ? m_labels[i - 1] : nullptr; }
    QLabel *chineseLabel() const { return m_chinese; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> m_labels;
    QLabel *m_chinese = nullptr;
    QFrame *m_frame = nullptr;
    std::function<void(int)> m_click;
};
