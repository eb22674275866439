/*
 * Builds the lesson tree shown to the learner from catalogue rows, the self-made book names and
 * each book's lesson list. Nodes live in one flat list addressed by 1-based indexes, with 0
 * meaning "none": node i is m_nodes[i - 1], and parent holds a parent's index. add records the
 * first node of each key so that later nodes can hang under it by key. build adds the catalogue
 * rows in order, then the self-made category and its books, then decides which nodes start
 * expanded. A book whose lesson list cannot be loaded, or whose key is taken, goes to m_skipped
 * instead of the tree. The lesson namespace turns a CourseCatalogue into the rows and video data
 * used here.
 */
#include "lesson/coursetree.h"

#include "lesson/coursecatalogue.h"
#include "lesson/lessonlogic.h"
#include "lesson/recordings.h"

#include <QHash>

namespace {

// The texts whose nodes are expanded after the build: the nine top-level nodes (and the
// subcategory that shares the caption "品牌教材").
const QStringList &expandedTexts()
{
    static const QStringList texts{
        QStringLiteral("视频教程"), QStringLiteral("实用口语"), QStringLiteral("出国口语"),
        QStringLiteral("职场口语"), QStringLiteral("品牌教材"), QStringLiteral("英语考试"),
        QStringLiteral("美文演讲"), QStringLiteral("我的笔记本"), QStringLiteral("自建课本")};
    return texts;
}

} // namespace

int CourseTree::add(const QString &parentKey, Node node)
{
    if (!parentKey.isEmpty()) {
        // An unknown parent key adds nothing and returns 0, which callers treat as failure.
        const int parent = m_keyNodes.value(parentKey, 0);
        if (parent == 0)
            return 0;
        node.parent = parent;
        // parent is 1-based, hence the - 1.
        ++m_nodes[parent - 1].childCount;
    }
    // The first node of a key is the one its children hang under.
    if (!node.key.isEmpty() && !m_keyNodes.contains(node.key))
        m_keyNodes.insert(node.key, count() + 1);
    m_nodes.append(std::move(node));
    return count();
}

CourseTree CourseTree::build(const QList<CatalogueNode> &catalogue, const QStringList &selfMadeBooks,
                             const BookListLoader &loadBookList)
{
    CourseTree tree;
    QHash<QString, bool> keys;

    auto addBook = [&](const QString &parentKey, const QString &key, const QString &text, int image) {
        // With no loader, a failed load or a list that bookListTitles rejects, there are no titles
        // and the book is skipped.
        const std::optional<QString> list = loadBookList ? loadBookList(key) : std::nullopt;
        const std::optional<QStringList> titles =
            list ? lesson::bookListTitles(*list) : std::optional<QStringList>();
        // keys also holds category keys, so a book whose key equals a category's key is skipped
        // too.
        if (!titles || key.isEmpty() || keys.contains(key)) {
            tree.m_skipped.append(key);
            return;
        }
        Node book;
        book.text = text;
        book.key = key;
        book.image = image;
        book.isBook = true;
        if (tree.add(parentKey, book) == 0) {
            tree.m_skipped.append(key);
            return;
        }
        keys.insert(key, true);
        for (const QString &title : *titles) {
            Node lessonNode;
            lessonNode.text = title;
            // Lesson nodes have no key, so nothing can hang under them. They follow their book
            // directly in the list, which TreeToNum and defaultLessonNode depend on.
            tree.add(key, lessonNode);
        }
    };

    for (const CatalogueNode &row : catalogue) {
        switch (row.kind) {
        case CatalogueNode::Book:
            // Every book key is recorded, even one skipped below, so TreeToNum still recognises
            // its title.
            tree.m_bookNames.append(row.key);
            addBook(row.parentKey, row.key, row.text, FolderImage);
            break;
        case CatalogueNode::NotebookBook:
            tree.m_bookNames.append(row.key);
            // The notebook book always sits at the root with the category image, whatever its
            // parentKey.
            addBook(QString(), row.key, row.text, CategoryImage);
            break;
        case CatalogueNode::TopLevel:
        case CatalogueNode::Subcategory: {
            // A repeated category key is ignored. A subcategory whose parent is absent is not
            // added and not recorded in keys.
            if (keys.contains(row.key))
                break;
            Node node;
            node.text = row.text;
            node.key = row.key;
            node.image = row.kind == CatalogueNode::TopLevel ? CategoryImage : FolderImage;
            if (tree.add(row.kind == CatalogueNode::TopLevel ? QString() : row.parentKey, node))
                keys.insert(row.key, true);
            break;
        }
        }
    }
    // Added only when no catalogue row has created it already (catalogueRows maps the self-made
    // root to a top-level row).
    if (!keys.contains(SelfMadeCategory)) {
        Node category;
        category.text = category.key = SelfMadeCategory;
        category.image = CategoryImage;
        tree.add(QString(), category);
        keys.insert(SelfMadeCategory, true);
    }
    for (const QString &name : selfMadeBooks)
        addBook(SelfMadeCategory, name, name, FolderImage);

    for (Node &node : tree.m_nodes)
        node.expanded = node.childCount > 0 && expandedTexts().contains(node.text);
    return tree;
}

const CourseTree::Node &CourseTree::node(int index) const
{
    // Out-of-range indexes get a shared empty node instead of a reference past the list.
    static const Node none;
    return contains(index) ? m_nodes[index - 1] : none;
}

void CourseTree::setText(int index, const QString &text)
{
    if (contains(index))
        m_nodes[index - 1].text = text;
}

std::optional<CourseTree::Position> CourseTree::TreeToNum(int nodeIndex,
                                                          const QStringList &selfMadeBooks) const
{
    if (!contains(nodeIndex))
        return std::nullopt;
    // Walks back from the node, counting steps in k, to the nearest node titled with a book name;
    // empty texts are passed over but still counted. Because lessons follow their book, the third
    // lesson under a book gives that book with k = 3, and the book node itself gives k = 0.
    for (int i = nodeIndex, k = 0; i >= 1; --i, ++k) {
        const QString &text = m_nodes[i - 1].text;
        if (text.isEmpty())
            continue;
        if (m_bookNames.contains(text) || selfMadeBooks.contains(text))
            return Position{text, k};
    }
    return std::nullopt;
}

int CourseTree::firstNodeWithText(const QString &text) const
{
    // The loop stops before the last node; a text not found earlier gives count() - 1.
    for (int i = 1; i <= count() - 1; ++i) {
        if (m_nodes[i - 1].text == text)
            return i;
    }
    return count() - 1;
}

std::array<int, 5> CourseTree::LoadPickNode(const QString &newBook1) const
{
    const int first = firstNodeWithText(newBook1);
    // Five indexes 101 apart from the first match: a first match at 12 gives 12, 113, 214, 315 and
    // 416. Whether those nodes exist is not checked.
    return {first, first + 101, first + 202, first + 303, first + 404};
}

int CourseTree::defaultLessonNode() const
{
    for (int i = 1; i <= count(); ++i) {
        const Node &category = m_nodes[i - 1];
        // Only a root node whose text is DefaultCategory is searched.
        if (category.parent != 0 || category.text != DefaultCategory)
            continue;
        for (int j = i + 1; j <= count(); ++j) {
            // j + 1 is the first lesson of the first book under that category that has lessons; 0
            // when there is none.
            if (m_nodes[j - 1].parent == i && m_nodes[j - 1].isBook && m_nodes[j - 1].childCount > 0)
                return j + 1;
        }
    }
    return 0;
}

namespace lesson {

QList<CatalogueNode> catalogueRows(const CourseCatalogue &catalogue)
{
    QList<CatalogueNode> rows;
    for (const CourseCatalogue::Node &node : catalogue.nodes()) {
        CatalogueNode row;
        row.parentKey = node.parentKey;
        row.key = node.key;
        row.text = node.text;
        switch (node.kind) {
        case CourseCatalogue::Node::Kind::TopLevel:
        // The self-made root becomes an ordinary top-level row, so build sees its key and does not
        // add the category again.
        case CourseCatalogue::Node::Kind::SelfMadeRoot: row.kind = CatalogueNode::TopLevel; break;
        case CourseCatalogue::Node::Kind::Subcategory: row.kind = CatalogueNode::Subcategory; break;
        case CourseCatalogue::Node::Kind::Book: row.kind = CatalogueNode::Book; break;
        case CourseCatalogue::Node::Kind::Notebook: row.kind = CatalogueNode::NotebookBook; break;
        }
        rows.append(row);
    }
    return rows;
}

VideoCourseData videoCourseData(const CourseCatalogue &catalogue)
{
    VideoCourseData data;
    // Each field is copied from the catalogue's derived queries, so it follows the JSON's video
    // rows and film list.
    data.threeLessonPrefix = catalogue.seriesPrefix();
    data.videoTitles = catalogue.videoCourseTitles();
    data.videoEditionSuffix = catalogue.volumeEnding();
    data.editionTitles = catalogue.volumeTitles();
    data.mixedTitle = catalogue.mixedCourse();
    data.FilmTitleList = catalogue.filmTitleList();
    return data;
}

} // namespace lesson
