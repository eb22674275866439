#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

// The borderless page viewer the word card opens for "单词词形变化说明": a caption, the page
// and an exit button; dragged with the left button.
class FormNoteViewer final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormNoteViewer)

public:
    explicit FormNoteViewer(QWidget *owner);

    // Shows the rich-text document at path (a missing file says so in the page).
    void showPage(const QString &caption, const QString &path);
    QString caption() const;
    QString pageText() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_caption;
    QTextBrowser *m_page;
    QPoint m_drag;
};
