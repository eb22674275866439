/*
 * Parses the catalogue JSON into a CourseCatalogue and answers book questions from the parsed
 * rows. fromJson reads the document's keys in a fixed order; every helper reports bad input
 * through fail(), which throws a ParseError that fromJson catches in one place, so any bad field
 * rejects the whole document and leaves no half-filled catalogue. builtIn parses the compiled-in
 * resource once and keeps it for the run. The query methods walk the video rows and volume rules
 * in list order, so the earliest matching row decides.
 */
#include "lesson/coursecatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

using Kind = CourseCatalogue::Node::Kind;

// Carries fail()'s message out of any depth of helper calls to the single catch in fromJson.
struct ParseError {
    QString message;
};

// Being noreturn lets helpers such as nodeKind end on a call to fail() without a return statement.
[[noreturn]] void fail(const QString &message)
{
    throw ParseError{message};
}

// A missing key reads as an undefined value, which is not a string, so it fails here too; an empty
// string passes.
QString requireString(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString())
        fail(QStringLiteral("\"%1\" must be a string").arg(QLatin1String(name)));
    return value.toString();
}

// A missing key fails like any non-array; an empty array gives an empty list.
QStringList stringList(const QJsonValue &value, const char *what)
{
    if (!value.isArray())
        fail(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(what)));
    QStringList out;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            fail(QStringLiteral("\"%1\" holds a non-string").arg(QLatin1String(what)));
        out.append(item.toString());
    }
    return out;
}

// With optional set, an empty text (also what an absent key gives through toString) yields a null
// QChar meaning "none". Otherwise exactly one of A, B, C is required: "B" gives 'B', while "AB",
// "D" or "" fail.
QChar framingGroup(const QString &text, bool optional)
{
    if (optional && text.isEmpty())
        return {};
    if (text.size() != 1 || text[0] < u'A' || text[0] > u'C')
        fail(QStringLiteral("framing group \"%1\" is not A, B or C").arg(text));
    return text[0];
}

// Books are not a kind here: in the tree they are plain strings, handled in addNodes.
Kind nodeKind(const QString &kind)
{
    if (kind == u"top")
        return Kind::TopLevel;
    if (kind == u"sub")
        return Kind::Subcategory;
    if (kind == u"notebook")
        return Kind::Notebook;
    if (kind == u"selfMadeRoot")
        return Kind::SelfMadeRoot;
    fail(QStringLiteral("unknown node kind \"%1\"").arg(kind));
}

// Depth first: a node, then its children; a string child is a book.
void addNodes(const QJsonArray &items, const QString &parentKey, QList<CourseCatalogue::Node> &nodes,
              QStringList &books)
{
    for (const QJsonValue &item : items) {
        if (item.isString()) {
            const QString title = item.toString();
            // books is shared through the whole recursion, so a title may appear only once in the
            // entire tree, not just under one parent.
            if (title.isEmpty() || books.contains(title))
                fail(QStringLiteral("book title \"%1\" is empty or repeated").arg(title));
            books.append(title);
            // A book's key and text are both its title, with image 1.
            nodes.append({Kind::Book, parentKey, title, title, 1});
            continue;
        }
        if (!item.isObject())
            fail(QStringLiteral("a tree entry is neither a book title nor a node"));
        const QJsonObject object = item.toObject();
        const Kind kind = nodeKind(requireString(object, "kind"));
        // Every object kind except "sub" must sit at the root, and "sub" must sit under a node; a
        // "top" object inside children, or a "sub" at the root, fails.
        const bool topLevel = kind != Kind::Subcategory;
        if (topLevel != parentKey.isEmpty())
            fail(QStringLiteral("node \"%1\" is at the wrong level").arg(object.value(u"key").toString()));
        CourseCatalogue::Node node{kind, parentKey, requireString(object, "key"), requireString(object, "text"),
                                   topLevel ? 3 : 1};
        nodes.append(node);
        // A missing "children" adds nothing; a "children" that is not an array reads as an empty
        // array and also adds nothing. The node's key becomes the children's parentKey.
        if (object.contains(u"children"))
            addNodes(object.value(u"children").toArray(), node.key, nodes, books);
    }
}

QList<CourseCatalogue::KeyRow> keyRows(const QJsonValue &value, const char *what)
{
    if (!value.isArray())
        fail(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(what)));
    QList<CourseCatalogue::KeyRow> rows;
    for (const QJsonValue &item : value.toArray()) {
        // A non-object item reads as an empty object and then fails in requireString.
        const QJsonObject row = item.toObject();
        rows.append({requireString(row, "title"), requireString(row, "key")});
    }
    return rows;
}

CourseCatalogue::VideoRow videoRow(const QJsonObject &row)
{
    CourseCatalogue::VideoRow out;
    out.title = requireString(row, "title");
    const QString match = requireString(row, "match");
    if (match != u"exact" && match != u"leading")
        fail(QStringLiteral("video row \"%1\": match must be exact or leading").arg(out.title));
    out.leading = match == u"leading";
    const QString lessons = requireString(row, "videoLessons");
    if (lessons != u"all" && lessons != u"evenBelow297")
        fail(QStringLiteral("video row \"%1\": videoLessons must be all or evenBelow297").arg(out.title));
    out.evenBelow297 = lessons == u"evenBelow297";
    // An absent or non-numeric lessonsPerFile counts as 1.
    out.lessonsPerFile = row.value(u"lessonsPerFile").toInt(1);
    if (out.lessonsPerFile != 1 && out.lessonsPerFile != 3)
        fail(QStringLiteral("video row \"%1\": lessonsPerFile must be 1 or 3").arg(out.title));
    out.framing = framingGroup(requireString(row, "framing"), false);
    // An absent framingAfterFirstLesson gives a null group, so startupFraming keeps using framing
    // for every lesson.
    out.framingAfterFirst = framingGroup(row.value(u"framingAfterFirstLesson").toString(), true);
    return out;
}

QList<CourseCatalogue::VolumeRule> volumeRules(const QJsonArray &rules)
{
    QList<CourseCatalogue::VolumeRule> out;
    for (const QJsonValue &item : rules) {
        const QJsonObject rule = item.toObject();
        CourseCatalogue::VolumeRule r;
        // The -1 default makes a missing volume fail the range check below.
        r.volume = rule.value(u"volume").toInt(-1);
        if (r.volume < 0 || r.volume > 100)
            fail(QStringLiteral("a volume rule needs a volume 0 to 100"));
        r.titles = stringList(rule.value(u"titles"), "titles");
        r.endsWith = rule.value(u"endsWith").toString();
        // 0 (also when absent) places no limit on the lesson.
        r.lessonBelow = rule.value(u"lessonBelow").toInt(0);
        r.lessonEven = rule.value(u"lessonEven").toBool(false);
        out.append(r);
    }
    return out;
}

std::optional<QString> findKey(const QList<CourseCatalogue::KeyRow> &rows, QStringView book)
{
    std::optional<QString> key;
    for (const auto &row : rows) { // every row is compared; titles are unique
        if (row.title == book)
            key = row.key;
    }
    return key;
}

} // namespace

std::optional<CourseCatalogue> CourseCatalogue::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A syntax error and a top-level array or scalar both end here; only parseError's text is
    // reported.
    if (!document.isObject()) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    CourseCatalogue catalogue;
    try {
        // The tree is read first so that m_books is complete for the default-book check at the
        // end. A missing "tree" gives no nodes and no books, and that check then fails.
        addNodes(root.value(u"tree").toArray(), QString(), catalogue.m_nodes, catalogue.m_books);
        catalogue.m_defaultBook = requireString(root, "defaultBook");
        catalogue.m_notebookBook = requireString(root, "notebookBook");
        catalogue.m_selfMadeDefaults = stringList(root.value(u"selfMadeDefaults"), "selfMadeDefaults");
        catalogue.m_filmTitleList = requireString(root, "filmTitleList");
        // A missing videoBookTable is not an error: the catalogue simply has no video rows.
        for (const QJsonValue &row : root.value(u"videoBookTable").toArray())
            catalogue.m_videoRows.append(videoRow(row.toObject()));
        catalogue.m_volumeEnding = requireString(root, "volumeEnding");
        // A missing volumeTable gives no rules and the fallbacks 100 and 70.
        const QJsonObject volumes = root.value(u"volumeTable").toObject();
        catalogue.m_volumeRules = volumeRules(volumes.value(u"rules").toArray());
        catalogue.m_otherVolume = volumes.value(u"otherBooks").toInt(100);
        catalogue.m_wordVolume = volumes.value(u"wordPlayer").toInt(70);
        // Unlike the video table, both key tables must be present as arrays.
        catalogue.m_downloadKeys = keyRows(root.value(u"downloadKeyTable"), "downloadKeyTable");
        catalogue.m_noteDownloadKeys = keyRows(root.value(u"noteDownloadKeyTable"), "noteDownloadKeyTable");
        if (!catalogue.m_books.contains(catalogue.m_defaultBook))
            fail(QStringLiteral("the default book is not in the tree"));
    } catch (const ParseError &e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
    return catalogue;
}

const CourseCatalogue &CourseCatalogue::builtIn()
{
    // The static is initialised once, on the first call; later calls return the same object.
    static const CourseCatalogue catalogue = [] {
        QFile file(QStringLiteral(":/lesson/catalogue.json"));
        if (!file.open(QIODevice::ReadOnly))
            return CourseCatalogue();
        // A resource that fails to parse also gives an empty catalogue; the parse message is
        // dropped.
        return fromJson(file.readAll()).value_or(CourseCatalogue());
    }();
    return catalogue;
}

// Each title is wrapped in its own pair of "$", so neighbours meet as "$$": books "A", "B" and
// notebook book "N" give "$A$$B$$N$".
QString CourseCatalogue::bookNameList() const
{
    QString out;
    for (const QString &title : m_books)
        out += u'$' + title + u'$';
    out += u'$' + m_notebookBook + u'$';
    return out;
}

// The first leading row is the series prefix; empty when no row is leading.
QString CourseCatalogue::seriesPrefix() const
{
    for (const auto &row : m_videoRows) {
        if (row.leading)
            return row.title;
    }
    return {};
}

// The first exact-title row limited to even lessons below 297.
QString CourseCatalogue::mixedCourse() const
{
    for (const auto &row : m_videoRows) {
        if (row.evenBelow297 && !row.leading)
            return row.title;
    }
    return {};
}

// This and volumeTitles split the remaining exact-title rows by whether the title ends with the
// volume ending.
QStringList CourseCatalogue::videoCourseTitles() const
{
    QStringList out;
    for (const auto &row : m_videoRows) {
        if (!row.leading && !row.evenBelow297 && !row.title.endsWith(m_volumeEnding))
            out.append(row.title);
    }
    return out;
}

QStringList CourseCatalogue::volumeTitles() const
{
    QStringList out;
    for (const auto &row : m_videoRows) {
        if (!row.leading && !row.evenBelow297 && row.title.endsWith(m_volumeEnding))
            out.append(row.title);
    }
    return out;
}

const CourseCatalogue::VideoRow *CourseCatalogue::exactRow(QStringView book) const
{
    for (const auto &row : m_videoRows) {
        if (!row.leading && row.title == book)
            return &row;
    }
    return nullptr;
}

bool CourseCatalogue::isVideoBook(QStringView book, qint64 lesson) const
{
    for (const auto &row : m_videoRows) {
        // A leading row counts only when its title is three characters long and the book starts
        // with it; other rows need the exact title. For a row with evenBelow297, lesson 296
        // matches, while 297 and 5 do not.
        if (row.leading ? book.startsWith(row.title) && row.title.size() == 3 : row.title == book) {
            if (!row.evenBelow297 || (lesson % 2 == 0 && lesson < 297))
                return true;
        }
    }
    // A plain substring search in the film list.
    return m_filmTitleList.contains(book);
}

qint64 CourseCatalogue::seriesFileNumber(qint64 lesson)
{
    // Rounds lesson / 3 up: lessons 1–3 give 1, 4 gives 2, 7 gives 3.
    return lesson % 3 == 0 ? lesson / 3 : lesson / 3 + 1;
}

QString CourseCatalogue::recordingPath(QStringView book, qint64 lesson) const
{
    const QString folder = QStringLiteral("\\Sound\\") + book.toString() + u'\\';
    const QString prefix = seriesPrefix();
    // The series test comes first, so a series book never reaches the exact-row test: lesson 7
    // gives "\Sound\<book>\3.wmv".
    if (!prefix.isEmpty() && book.startsWith(prefix))
        return folder + QString::number(seriesFileNumber(lesson)) + QStringLiteral(".wmv");
    const VideoRow *row = exactRow(book);
    // An empty volume ending is checked first so that it does not make every book a video. For the
    // mixed course, lesson 40 gives "40.wmv" and lesson 297 gives "297.mp3".
    const bool video = (!m_volumeEnding.isEmpty() && book.endsWith(m_volumeEnding))
                       || (row && (!row->evenBelow297 || (lesson % 2 == 0 && lesson < 297)))
                       || m_filmTitleList.contains(book);
    return folder + QString::number(lesson) + (video ? QStringLiteral(".wmv") : QStringLiteral(".mp3"));
}

QChar CourseCatalogue::startupFraming(QStringView book, qint64 lesson) const
{
    // The volume-ending test comes before the exact row, so a volume always starts in group 'A'.
    if (!m_volumeEnding.isEmpty() && book.endsWith(m_volumeEnding))
        return u'A';
    if (const VideoRow *row = exactRow(book))
        return lesson > 1 && !row->framingAfterFirst.isNull() ? row->framingAfterFirst : row->framing;
    return u'B';
}

int CourseCatalogue::sentenceVolume(QStringView book, qint64 lesson) const
{
    for (const auto &rule : m_volumeRules) {
        // A rule matches a book by its title list or its ending; lessonBelow and lessonEven then
        // narrow that match. With lessonBelow 100 and lessonEven, lesson 40 matches, while 41 and
        // 120 fall through to later rules or to m_otherVolume.
        bool match = rule.titles.contains(book) || (!rule.endsWith.isEmpty() && book.endsWith(rule.endsWith));
        if (match && rule.lessonBelow > 0)
            match = lesson < rule.lessonBelow;
        if (match && rule.lessonEven)
            match = lesson % 2 == 0;
        if (match)
            return rule.volume;
    }
    return m_otherVolume;
}

std::optional<QString> CourseCatalogue::downloadKey(QStringView book) const
{
    return findKey(m_downloadKeys, book);
}

std::optional<QString> CourseCatalogue::noteDownloadKey(QStringView book) const
{
    return findKey(m_noteDownloadKeys, book);
}
