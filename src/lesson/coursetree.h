#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class CourseCatalogue;
struct VideoCourseData;

// One row of the fixed course catalogue, in the order the tree adds them.
struct CatalogueNode
{
    enum Kind { TopLevel, Subcategory, Book, NotebookBook };
    Kind kind = TopLevel;
    QString parentKey; // empty for top-level nodes
    QString key;
    QString text;
};

namespace lesson {
// The rows of the built-in catalogue and its video-course data in our terms.
QList<CatalogueNode> catalogueRows(const CourseCatalogue &catalogue);
VideoCourseData videoCourseData(const CourseCatalogue &catalogue);
} // namespace lesson

// The course tree as the program numbers it: nodes in the order they were added, 1-based.
// Lesson n of the book whose node has index b is node b + n. Other features compute node
// indices by that arithmetic, so the numbering is part of the interface.
class CourseTree
{
public:
    enum Image { FolderImage = 1, LessonImage = 2, CategoryImage = 3 };

    struct Node
    {
        QString text;
        QString key;   // empty for lesson nodes
        int image = LessonImage;
        int parent = 0; // 0 for top-level nodes
        int childCount = 0;
        bool expanded = false;
        bool isBook = false;
    };

    static inline const QString NotebookBook = QStringLiteral("我的笔记本");
    static inline const QString DefaultCategory = QStringLiteral("实用口语");
    static inline const QString SelfMadeCategory = QStringLiteral("自建课本");

    // The plain text of a book's list, or nullopt when the file is missing.
    using BookListLoader = std::function<std::optional<QString>(const QString &book)>;

    // Adds the catalogue, each book followed by the lessons of its list, then the five
    // self-made books under "自建课本". A book whose list is missing or malformed, or whose
    // key is already in the tree, is left out with its lessons; the rest is still added.
    static CourseTree build(const QList<CatalogueNode> &catalogue, const QStringList &selfMadeBooks,
                            const BookListLoader &loadBookList);

    int count() const { return int(m_nodes.size()); }
    bool contains(int index) const { return index >= 1 && index <= count(); }
    // Node `index` (1-based); an empty node out of range.
    const Node &node(int index) const;
    QString text(int index) const { return node(index).text; }
    void setText(int index, const QString &text);
    bool hasChildren(int index) const { return node(index).childCount > 0; }

    // Books left out of the build (missing or malformed list, repeated key).
    const QStringList &skippedBooks() const { return m_skipped; }

    // The names that make a node a book node: every book of the catalogue and the notebook.
    const QStringList &bookNameList() const { return m_bookNames; }

    struct Position
    {
        QString book;
        int lesson = 0; // 0 on the book node itself
    };
    // The nearest book node at or before nodeIndex, by its text (catalogue books, the
    // notebook, or one of the self-made book names as they are now); nullopt when there is
    // none or nodeIndex is not in the tree.
    std::optional<Position> TreeToNum(int nodeIndex, const QStringList &selfMadeBooks) const;

    // Index of the first node (1 .. count - 1) whose text is `text`; count - 1 when none.
    int firstNodeWithText(const QString &text) const;
    int LoadNoteNode() const { return firstNodeWithText(NotebookBook); }
    // PickNode1 .. PickNode5: the first self-made book's node, then 101 apart.
    std::array<int, 5> LoadPickNode(const QString &newBook1) const;

    // Node of lesson 1 of the first book of "实用口语" (the default course); 0 when missing.
    int defaultLessonNode() const;

private:
    int add(const QString &parentKey, Node node);

    QList<Node> m_nodes;
    QHash<QString, int> m_keyNodes; // node index of each key's first node
    QStringList m_bookNames;
    QStringList m_skipped;
};
