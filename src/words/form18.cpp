/*
 * A frameless tool window lists word selector items with check boxes. Two radio buttons choose the
 * sort order and store the choice in TM40. Filling is deferred to a single-shot 10 ms timer while
 * a wait panel covers the list, and the constructor's first fill goes the same way. OK copies the
 * check states back into m_items in row order and hands them to applySelector. Releasing the mouse
 * on a row queues itemReleased, which shows a Form22 tip for that word and optionally plays it,
 * and dragging the background moves the window.
 */
#include "words/form18.h"

#include "core/vbtimer.h"
#include "state/form1state.h"
#include "words/form22.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Divides by 15 and rounds half up for non-negative input: 7080 gives 472 and 225 gives 15.
int px(double twips) { return int(twips / 15.0 + 0.5); }

} // namespace

Form18::Form18(Words &words, Form1State &state, QWidget *owner, ManualClock *clock)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , m_words(words)
    , m_state(state)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("Form18"));
    // With WA_DeleteOnClose set, each close() below, from cancel, exit or OK, also deletes the
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("生词选择器"));
    resize(px(7080), px(9015));
    setAutoFillBackground(true);
    QPalette skin = palette();
    skin.setColor(QPalette::Window, QColor(81, 142, 255));
    setPalette(skin);

    auto *title = new QLabel(QStringLiteral("生词选择器"), this);
    title->setObjectName(QStringLiteral("Label1(111)"));
    QFont bold(QStringLiteral("新宋体"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->move(px(450), px(150));
    m_exit = new QPushButton(QStringLiteral("×"), this);
    m_exit->setObjectName(QStringLiteral("ExitCommand"));
    m_exit->setGeometry(px(6420), 0, px(645), px(315));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List2"));
    QFont listFont(QStringLiteral("新宋体"));
    listFont.setPointSizeF(10.5);
    m_list->setFont(listFont);
    m_list->setGeometry(px(75), px(540), px(6915), px(7920));
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setMouseTracking(true);

    m_wait = new QWidget(this);
    m_wait->setObjectName(QStringLiteral("Picture1"));
    m_wait->setAutoFillBackground(true);
    QPalette white = m_wait->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_wait->setPalette(white);
    m_wait->setGeometry(px(105), px(570), px(4920), px(225));
    auto *waitText = new QLabel(QStringLiteral("正在读取单词列表，请稍候..."), m_wait);
    waitText->setObjectName(QStringLiteral("Label2"));
    waitText->move(0, 0);

    auto *sortLabel = new QLabel(QStringLiteral("排序："), this);
    sortLabel->setStyleSheet(QStringLiteral("color: white;"));
    sortLabel->move(px(135), px(8625));
    m_byLevel = new QRadioButton(QStringLiteral("词频"), this);
    m_byLevel->setObjectName(QStringLiteral("Option1"));
    m_byLevel->setGeometry(px(750), px(8580), px(825), px(330));
    m_byExam = new QRadioButton(QStringLiteral("级别"), this);
    m_byExam->setObjectName(QStringLiteral("Option2"));
    m_byExam->setGeometry(px(1635), px(8595), px(825), px(300));
    for (QRadioButton *b : {m_byLevel, m_byExam})
        b->setStyleSheet(QStringLiteral("color: white;"));
    m_ok = new QPushButton(QStringLiteral("确定"), this);
    m_ok->setObjectName(QStringLiteral("Command2"));
    m_ok->setGeometry(px(4485), px(8550), px(1245), px(345));
    m_cancel = new QPushButton(QStringLiteral("取消"), this);
    m_cancel->setObjectName(QStringLiteral("Command1"));
    m_cancel->setGeometry(px(5760), px(8550), px(1215), px(345));

    connect(m_ok, &QPushButton::clicked, this, &Form18::Command2_Click);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_byLevel, &QRadioButton::clicked, this, [this] {
        m_state.TM40 = QStringLiteral("0");
        chooseSort(newwords::SelectorSort::Frequency);
    });
    connect(m_byExam, &QRadioButton::clicked, this, [this] {
        m_state.TM40 = QStringLiteral("1");
        chooseSort(newwords::SelectorSort::ExamList);
    });

    // The list is filled 10 ms later, once the window with its wait panel has been drawn.
    m_fillTimer = clock ? new VbTimer(clock, this) : new VbTimer(this);
    m_fillTimer->setInterval(10);
    m_fillTimer->setSingleShot(true);
    connect(m_fillTimer, &VbTimer::timeout, this, [this] { fill(m_pending); });
    // A TM40 of "0" selects frequency order, and any other value selects the exam list, for both
    // the radio button and the first fill.
    const bool byFrequency = m_state.TM40 == u"0";
    (byFrequency ? m_byLevel : m_byExam)->setChecked(true);
    chooseSort(byFrequency ? newwords::SelectorSort::Frequency : newwords::SelectorSort::ExamList);
    if (owner)
        move(owner->geometry().center() - rect().center());
}

Form18::~Form18()
{
    delete m_tip;
}

// The handler reads m_pending only when the timer fires, so the last sort chosen before then is
// the one filled.
void Form18::chooseSort(newwords::SelectorSort sort)
{
    m_wait->show();
    m_wait->raise();
    m_pending = sort;
    m_fillTimer->setEnabled(false);
    m_fillTimer->setEnabled(true);
}

// Row i of the list always corresponds to m_items[i], which Command2_Click and itemReleased rely
// on. Setting the current row to -1 means a release outside every item passes -1 and is ignored.
void Form18::fill(newwords::SelectorSort sort)
{
    m_wait->show();
    m_fillTimer->setEnabled(false);
    m_list->clear();
    m_items = m_words.selectorItems(sort);
    for (const newwords::SelectorItem &item : m_items) {
        auto *row = new QListWidgetItem(item.text(), m_list);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setCurrentRow(-1);
    m_wait->hide();
}

// The copy is bounded by both sizes, so a list and an item vector of different lengths cannot
// overrun either. close() deletes the window after applySelector returns.
void Form18::Command2_Click()
{
    hide();
    for (int i = 0; i < m_items.size() && i < m_list->count(); ++i)
        m_items[i].checked = m_list->item(i)->checkState() == Qt::Checked;
    m_words.applySelector(m_items);
    close();
}

// The tip is created on first use and kept. Its word is looked up again only when the released
// item's text differs from the previous one and a table is set, but it is repositioned on every
// release. Its position comes from m_pointer if that is set, and from the cursor otherwise.
void Form18::itemReleased(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    const newwords::SelectorItem &item = m_items[row];
    if (!m_tip)
        m_tip = new Form22(this, m_clock);
    if (item.text() != m_lastTipItem && m_table) {
        m_tip->FindTipWord(*m_table, item.form);
        m_tip->setStudyCount(std::nullopt, false);
        m_tip->layoutStrip();
    }
    m_lastTipItem = item.text();
    m_tip->placeAt(m_pointer ? m_pointer() : QCursor::pos(), false);
    if (m_play)
        m_play(m_tip->WordEnglishTextLabel()->text());
    m_list->setFocus();
}

bool Form18::eventFilter(QObject *watched, QEvent *event)
{
    // Moving over the list gives it focus. A release takes the row under the pointer, or the
    // current row when there is none, and is queued so that it runs after the list has handled
    // this release itself.
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseMove)
            m_list->setFocus();
        else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *me = static_cast<QMouseEvent *>(event);
            const QListWidgetItem *at = m_list->itemAt(me->position().toPoint());
            QMetaObject::invokeMethod(this, [this, row = at ? m_list->row(at) : m_list->currentRow()] { itemReleased(row); },
                                      Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form18::mousePressEvent(QMouseEvent *event)
{
    // Stores the press point in window coordinates, so the drag below keeps that point under the
    // cursor.
    m_drag = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void Form18::mouseMoveEvent(QMouseEvent *event)
{
    // Only with the left button held: a press at (10, 5) followed by a move to (30, 15) shifts the
    // window by (20, 10).
    if (event->buttons() & Qt::LeftButton)
        move(pos() + event->position().toPoint() - m_drag);
    QWidget::mouseMoveEvent(event);
}
