/*
 * Shows one document page under a bold caption in a frameless tool window. The constructor builds
 * the caption, close button and browser once, showPage fills them and raises the window beside its
 * owner, and the two mouse handlers drag it.
 */
#include "dictionary/formnoteviewer.h"

#include "dictionary/rtfview.h"
#include "platform/richtextstore.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

FormNoteViewer::FormNoteViewer(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form11"));
    // Closing only hides the window and does not delete it, so the owner can call showPage on the
    // same viewer again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setStyleSheet(QStringLiteral("FormNoteViewer { background: #F4F6F8; border: 1px solid #A08C8C; }"));
    // A plain QWidget subclass paints the style sheet's background and border only with this
    // attribute set.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    auto *bar = new QHBoxLayout;
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Label1"));
    QFont f = m_caption->font();
    f.setBold(true);
    m_caption->setFont(f);
    auto *exit = new QPushButton(QStringLiteral("关闭"), this);
    exit->setObjectName(QStringLiteral("ExitCommand"));
    exit->setCursor(Qt::PointingHandCursor);
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    bar->addWidget(m_caption, 1);
    bar->addWidget(exit);
    layout->addLayout(bar);
    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("RichTextBox1"));
    m_page->setOpenLinks(false);
    layout->addWidget(m_page, 1);
    resize(560, 460);
}

void FormNoteViewer::showPage(const QString &caption, const QString &path)
{
    m_caption->setText(caption);
    QFile file(path);
    // An empty path and an unreadable file both give the notice below; readable bytes that
    // RichText recognises become HTML, anything else plain text.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (RichText::isRichText(bytes))
            m_page->setHtml(rtfview::toHtml(bytes));
        else
            m_page->setPlainText(RichText::toPlainText(bytes));
    } else {
        m_page->setPlainText(QStringLiteral("说明文件（\\SETTING\\word.rtf）不存在，请重新安装程序数据。"));
    }
    // Placed 20 pixels right of and below the owner's top-left corner, in global coordinates.
    if (QWidget *owner = parentWidget())
        move(owner->mapToGlobal(QPoint(0, 0)) + QPoint(20, 20));
    show();
    raise();
}

QString FormNoteViewer::caption() const { return m_caption->text(); }
QString FormNoteViewer::pageText() const { return m_page->toPlainText(); }

void FormNoteViewer::mousePressEvent(QMouseEvent *event)
{
    m_drag = event->position().toPoint();
}

void FormNoteViewer::mouseMoveEvent(QMouseEvent *event)
{
    // Only a move with the left button alone drags; the new top-left is the pointer minus the
    // offset recorded at the press, so that point stays under the pointer.
    if (event->buttons() == Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_drag);
}
