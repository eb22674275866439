// The installed data read back through the program's own readers: the rich-text store,
// the lesson and record formats, the program-folder resolver and the catalogue's file rule.

#include "lesson/coursecatalogue.h"
#include "lesson/lessonfile.h"
#include "lesson/sentencerecord.h"
#include "platform/programfolder.h"
#include "platform/richtextstore.h"

#include "../core/qtprinters.h"
#include "../support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Catalogue titles, then the notebook book, then the self-made defaults: every book whose data the
// install must carry.
QStringList everyBook()
{
    const CourseCatalogue &cat = CourseCatalogue::builtIn();
    return cat.bookTitles() + QStringList{cat.notebookBook()} + cat.selfMadeDefaults();
}

ProgramFolder installed()
{
    return ProgramFolder(testenv::installDataDir());
}

// The data tools write exactly the document the program's writer makes of the same text.
bool writtenAsTheProgramWould(const QString &file, const QString &text)
{
    QFile f(file);
    // Compares the whole file byte for byte with the writer's output; a file that cannot be opened
    // gives false.
    return f.open(QIODevice::ReadOnly) && f.readAll() == RichText::toDocument(text);
}

QString readText(const QString &programPath, bool *ok)
{
    const auto file = installed().resolve(programPath);
    *ok = false;
    if (!file || !QFileInfo::exists(*file))
        return {};
    const ReadResult result = RichText::load(*file);
    *ok = result.ok && writtenAsTheProgramWould(*file, result.text);
    return result.text;
}

} // namespace

TEST(InstalledData, EveryBookHasItsListResultsAndFolders)
{
    for (const QString &book : everyBook()) {
        SCOPED_TRACE(book.toStdString());
        bool ok = false;
        const QString list = readText(u"\\setting\\booklist\\"_qs + book + u".dat"_qs, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(list.startsWith(u'^') && list.endsWith(u'^') && list.size() > 1);
        // The list is framed by '^' and titles are separated by it: "^a^b^" gives two titles.
        const QStringList titles = list.mid(1, list.size() - 2).split(u'^');
        const QString results = readText(u"\\SETTING\\Results\\"_qs + book + u".dat"_qs, &ok);
        ASSERT_TRUE(ok);
        // One '☆' in the results file per lesson title.
        EXPECT_EQ(results.count(u'☆'), titles.size());
        for (const char *top : {"\\Book\\", "\\Sound\\"}) {
            const auto folder = installed().resolve(QLatin1String(top) + book);
            ASSERT_TRUE(folder.has_value());
            EXPECT_TRUE(QFileInfo(*folder).isDir()) << top;
        }
    }
}

TEST(InstalledData, LessonsParseAndTheirRecordingsExist)
{
    const CourseCatalogue &cat = CourseCatalogue::builtIn();
    int lessons = 0;
    for (const QString &book : everyBook()) {
        const auto folder = installed().resolve(u"\\Book\\"_qs + book);
        ASSERT_TRUE(folder.has_value());
        for (const QString &name : QDir(*folder).entryList({u"*.dat"_qs}, QDir::Files)) {
            SCOPED_TRACE((book + u'/' + name).toStdString());
            ++lessons;
            // "12.dat" gives 12; a non-numeric name gives 0 and fails the check below.
            const qint64 n = QFileInfo(name).completeBaseName().toLongLong();
            ASSERT_GT(n, 0);
            const ReadResult text = RichText::load(*folder + u'/' + name);
            ASSERT_TRUE(text.ok);
            EXPECT_TRUE(writtenAsTheProgramWould(*folder + u'/' + name, text.text));
            const LessonFile lesson = LessonFile::parse(text.text);
            ASSERT_GT(lesson.sentenceCount(), 0);
            // Each record must start at or after the previous end, so sentences run in time order
            // without overlap.
            double previousEnd = 0;
            for (const QString &r : lesson.records()) {
                const SentenceRecord record(r);
                EXPECT_EQ(r.count(u'#'), SentenceRecord::StandardSeparatorCount);
                EXPECT_FALSE(record.isUntimed());
                bool startOk = false;
                bool endOk = false;
                const double start = record.startTime().toDouble(&startOk);
                const double end = record.endTime().toDouble(&endOk);
                EXPECT_TRUE(startOk && endOk);
                EXPECT_LT(start, end);
                EXPECT_GE(start, previousEnd);
                previousEnd = end;
                EXPECT_FALSE(record.chinese().isEmpty());
                EXPECT_TRUE(record.english().startsWith(u'^'));
            }
            // The catalogue's path rule must point at a recording that exists.
            const auto media = installed().resolve(cat.recordingPath(book, n));
            ASSERT_TRUE(media.has_value());
            EXPECT_TRUE(QFileInfo::exists(*media)) << cat.recordingPath(book, n).toStdString();
        }
    }
    EXPECT_GE(lessons, 23);
}

TEST(InstalledData, SettingsFileStartsOnTheDefaultCourse)
{
    bool ok = false;
    const QString text = readText(u"\\SETTING\\SetFile.dat"_qs, &ok);
    ASSERT_TRUE(ok);
    // 208 fields, each ended by '/', with none empty.
    EXPECT_EQ(text.count(u'/'), 208);
    EXPECT_TRUE(text.endsWith(u'/'));
    EXPECT_FALSE(text.contains(u"//"));
    // Tree indices count every catalogue row and, after each book, its lessons.
    const CourseCatalogue &cat = CourseCatalogue::builtIn();
    qsizetype index = 0;
    qsizetype defaultLesson = -1;
    for (const auto &node : cat.nodes()) {
        // Rows count from 1 and each book before the default adds its lessons: a top row is 1, a
        // book with list "^x^y^" is 2 and adds 3 - 1 = 2, so a default book next is row 5 and its
        // first lesson 6.
        ++index;
        if (node.kind != CourseCatalogue::Node::Kind::Book)
            continue;
        if (node.text == cat.defaultBook()) {
            defaultLesson = index + 1;
            break;
        }
        const QString list = readText(u"\\SETTING\\BookList\\"_qs + node.text + u".dat"_qs, &ok);
        index += list.count(u'^') - 1;
    }
    // The first field is the tree index of the default book's first lesson, the second field 1.
    EXPECT_EQ(text.section(u'/', 0, 0), QString::number(defaultLesson));
    EXPECT_EQ(text.section(u'/', 1, 1), u"1");
}
