#pragma once

#include <QList>
#include <QTreeWidget>

class CourseTree;
class QTreeWidgetItem;

// The course tree on screen: one item per node of the CourseTree, in its order, so that
// item i is node i of the program's numbering.
class TreeView1 final : public QTreeWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TreeView1)

public:
    explicit TreeView1(QWidget *parent = nullptr);

    void build(const CourseTree &tree);
    int nodeCount() const { return int(m_items.size()); }
    QTreeWidgetItem *item(int index) const;
    // Selects node `index` (nothing for an index that is not in the tree).
    void selectNode(int index);
    int selectedNode() const;
    // Mouse moves over the tree since the pointer last moved over a text page.
    int TreeHoverCount = 0;

signals:
    // The NodeClick of the tree (argument: the clicked node's index).
    void nodeClicked(int index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QList<QTreeWidgetItem *> m_items; // node i at i - 1
};
