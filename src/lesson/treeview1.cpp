/*
 * Shows a CourseTree as a QTreeWidget, keeping m_items in node order so that node index i maps to
 * m_items[i - 1]. Each item also stores its index under NodeIndexRole, so clicks and the current
 * item can be turned back into node indices. build must run before item, selectNode or
 * selectedNode return anything.
 */
#include "lesson/treeview1.h"

#include "lesson/coursetree.h"

#include <QHeaderView>

namespace {

constexpr int NodeIndexRole = Qt::UserRole + 1;

} // namespace

TreeView1::TreeView1(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setFont(QFont(QStringLiteral("新宋体"), 9));
    setStyleSheet(QStringLiteral("QTreeWidget { background: white; color: black; }"));
    setMouseTracking(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *clicked, int) {
        if (clicked)
            emit nodeClicked(clicked->data(0, NodeIndexRole).toInt());
    });
}

void TreeView1::build(const CourseTree &tree)
{
    clear();
    m_items.clear();
    const QIcon images[] = {style()->standardIcon(QStyle::SP_DirClosedIcon),
                            style()->standardIcon(QStyle::SP_FileIcon),
                            style()->standardIcon(QStyle::SP_DirHomeIcon)};
    for (int i = 1; i <= tree.count(); ++i) {
        const CourseTree::Node &node = tree.node(i);
        // Parents are looked up among items already made; QList::value returns nullptr for an
        // index not yet filled, and such a node becomes a top-level item.
        QTreeWidgetItem *parentItem = node.parent > 0 ? m_items.value(node.parent - 1) : nullptr;
        auto *entry = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        entry->setText(0, node.text);
        entry->setToolTip(0, node.text); // a long title is cut at the tree's edge
        entry->setData(0, NodeIndexRole, i);
        // The image number is clamped to 1..3, so 0 shows the closed-folder icon and 7 the home
        // icon.
        entry->setIcon(0, images[qBound(1, node.image, 3) - 1]);
        m_items.append(entry);
    }
    // Expansion is applied in a second pass, once every item and its children are in place.
    for (int i = 1; i <= tree.count(); ++i)
        m_items[i - 1]->setExpanded(tree.node(i).expanded);
}

QTreeWidgetItem *TreeView1::item(int index) const
{
    return index >= 1 && index <= m_items.size() ? m_items[index - 1] : nullptr;
}

void TreeView1::selectNode(int index)
{
    if (QTreeWidgetItem *target = item(index)) {
        setCurrentItem(target);
        scrollToItem(target);
    }
}

int TreeView1::selectedNode() const
{
    // 0 means no current item, since node indices start at 1.
    return currentItem() ? currentItem()->data(0, NodeIndexRole).toInt() : 0;
}

void TreeView1::mouseMoveEvent(QMouseEvent *event)
{
    ++TreeHoverCount;
    // Focus is taken only on the first four moves (counts 1 to 4); later moves leave it alone
    // until the count is set back below 5.
    if (TreeHoverCount < 5)
        setFocus();
    QTreeWidget::mouseMoveEvent(event);
}
