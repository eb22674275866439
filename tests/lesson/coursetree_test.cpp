/*
 * Builds small course trees from hand-written catalogue rows and a lambda that returns each book's
 * caret-delimited lesson list, then checks the depth-first node numbering that starts at 1, how
 * TreeToNum maps a node back to a book and lesson, and which books are skipped. smallTree is the
 * shared builder: books absent from its hash get no list, so they exercise the skip path. The last
 * test runs the same build over the built-in catalogue when it is present.
 */
#include "lesson/coursecatalogue.h"
#include "lesson/coursetree.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

QString q(const char16_t *text) { return QString::fromUtf16(text); }

CatalogueNode row(CatalogueNode::Kind kind, const QString &parent, const QString &key)
{
    // Each row uses the key twice, so a node's text equals its key.
    return {kind, parent, key, key};
}

// Two categories of books, the notebook and self-made books with the given lists.
CourseTree smallTree(QHash<QString, QString> lists, const QStringList &selfMade = {})
{
    using K = CatalogueNode;
    const QList<CatalogueNode> catalogue{
        row(K::TopLevel, {}, q(u"视频教程")),     row(K::Subcategory, q(u"视频教程"), q(u"品牌教材")),
        row(K::Book, q(u"品牌教材"), "V1"),       row(K::TopLevel, {}, q(u"实用口语")),
        row(K::Book, q(u"实用口语"), "A"),        row(K::Book, q(u"实用口语"), "B"),
        row(K::NotebookBook, {}, q(u"我的笔记本")), row(K::TopLevel, {}, q(u"自建课本")),
    };
    // The hash is captured by value; a book without an entry yields std::nullopt, which build
    // treats like a malformed list and records in skippedBooks.
    return CourseTree::build(catalogue, selfMade, [lists](const QString &book) -> std::optional<QString> {
        if (!lists.contains(book))
            return std::nullopt;
        return lists.value(book);
    });
}

QString hundredTitles()
{
    // Produces "^1^2^…^100^", a well-formed list of exactly one hundred titles, so each self-made
    // book takes 101 nodes: itself plus its lessons.
    QString list = "^";
    for (int i = 1; i <= 100; ++i)
        list += QString::number(i) + u'^';
    return list;
}

} // namespace

TEST(CourseTree, NumberingAndTreeToNum)
{
    const CourseTree tree = smallTree({{"V1", "^v1^v2^"}, {"A", "^a1^a2^a3^"}, {"B", "^^"},
                                       {q(u"我的笔记本"), "^n1^n2^"}});
    // 1 视频教程, 2 品牌教材, 3 V1, 4-5 lessons, 6 实用口语, 7 A, 8-10, 11 B, 12 "", 13 notebook, 14-15, 16 自建课本
    ASSERT_EQ(tree.count(), 16);
    EXPECT_EQ(tree.text(3), "V1");
    EXPECT_EQ(tree.text(4), "v1");
    struct Case { int node; const char *book; int lesson; };
    // A book node itself maps to lesson 0; B's list "^^" still gives one lesson with an empty
    // title at node 12.
    const Case cases[] = {{4, "V1", 1}, {5, "V1", 2}, {3, "V1", 0}, {9, "A", 2}, {12, "B", 1}, {11, "B", 0}};
    for (const Case &c : cases) {
        const auto position = tree.TreeToNum(c.node, {});
        ASSERT_TRUE(position) << c.node;
        EXPECT_EQ(position->book, QLatin1String(c.book));
        EXPECT_EQ(position->lesson, c.lesson);
    }
    EXPECT_EQ(tree.TreeToNum(15, {})->book, q(u"我的笔记本"));
    EXPECT_EQ(tree.TreeToNum(15, {})->lesson, 2);
    // Category nodes and numbers outside 1..16 have no position.
    for (int none : {0, 1, 2, 17, -3})
        EXPECT_FALSE(tree.TreeToNum(none, {})) << none;
    EXPECT_EQ(tree.LoadNoteNode(), 13);
    // Node 8 is the first lesson of A, the first book under 实用口语.
    EXPECT_EQ(tree.defaultLessonNode(), 8);
    EXPECT_TRUE(tree.node(1).expanded);
    EXPECT_TRUE(tree.node(2).expanded); // the subcategory captioned 品牌教材
    EXPECT_FALSE(tree.node(3).expanded);
    EXPECT_FALSE(tree.hasChildren(4));
}

TEST(CourseTree, MissingOrMalformedListSkipsOnlyThatBook)
{
    const CourseTree tree = smallTree({{"V1", "^v1^"}, {"B", "^b1"}, {q(u"我的笔记本"), "^n1^"}});
    // A has no list and B's last title is never closed; both are skipped, in catalogue order,
    // while V1 and the notebook still build.
    EXPECT_EQ(tree.skippedBooks(), QStringList({"A", "B"}));
    // The rest of the catalogue is still there.
    EXPECT_EQ(tree.TreeToNum(tree.LoadNoteNode() + 1, {})->book, q(u"我的笔记本"));
    EXPECT_TRUE(tree.node(1).expanded);
}

TEST(CourseTree, SelfMadeBooksAreHundredAndOneApart)
{
    QHash<QString, QString> lists{{"V1", "^v^"}, {"A", "^a^"}, {"B", "^b^"}, {q(u"我的笔记本"), "^n^"}};
    QStringList names;
    for (int k = 1; k <= 5; ++k) {
        names.append(q(u"[自建]课本") + QString::number(k));
        lists.insert(names.back(), hundredTitles());
    }
    CourseTree tree = smallTree(lists, names);
    const auto pick = tree.LoadPickNode(names[0]);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(tree.text(pick[k]), names[k]);
        // Self-made books are found by name in the list passed to TreeToNum, so lessons 1 and 100
        // sit one and a hundred nodes after each book node.
        EXPECT_EQ(tree.TreeToNum(pick[k] + 1, names)->lesson, 1);
        EXPECT_EQ(tree.TreeToNum(pick[k] + 100, names)->lesson, 100);
    }
    // A renamed book keeps its node and is found under its new name.
    tree.setText(pick[1], q(u"[自建]新名"));
    QStringList renamed = names;
    renamed[1] = q(u"[自建]新名");
    // Node pick[1] + 7 is lesson 7 of the renamed book; the lookup succeeds because the renamed
    // list is passed.
    EXPECT_EQ(tree.TreeToNum(pick[1] + 7, renamed)->book, q(u"[自建]新名"));
    // Two books with the same name: the second is left out.
    lists.insert(q(u"同名"), "^x^");
    const CourseTree twice = smallTree(lists, {q(u"同名"), q(u"同名")});
    EXPECT_EQ(twice.skippedBooks(), QStringList({q(u"同名")}));
}

TEST(CourseTree, BuiltInCatalogue)
{
    const CourseCatalogue &catalogue = CourseCatalogue::builtIn();
    if (catalogue.bookTitles().isEmpty())
        GTEST_SKIP() << "the built-in catalogue is not available";
    const QList<CatalogueNode> rows = lesson::catalogueRows(catalogue);
    // Every book with a one-lesson list: the default course is the first book of 实用口语.
    const CourseTree tree = CourseTree::build(rows, {}, [](const QString &) { return QStringLiteral("^x^"); });
    // Holds only when skippedBooks() is empty, that is, when every built-in book accepted the
    // one-title list.
    EXPECT_EQ(tree.count() - tree.skippedBooks().size(), tree.count());
    EXPECT_EQ(tree.text(3), catalogue.bookTitles().value(0)); // node 3 is the first video book
    EXPECT_EQ(tree.TreeToNum(4, {})->lesson, 1);
    EXPECT_FALSE(tree.TreeToNum(2, {}));
    const int node = tree.defaultLessonNode();
    ASSERT_GT(node, 1);
    EXPECT_EQ(tree.TreeToNum(node, {})->book, catalogue.defaultBook());
    EXPECT_EQ(tree.TreeToNum(node, {})->lesson, 1);
}
