/*
 * Tests how ProgramFolder maps program-style paths onto real paths below one root. These paths may
 * use backslashes or slashes and any letter case. Paths that could leave the root, or that name a
 * drive, a share, a NUL or an empty component, are refused. Existing components match regardless
 * of case, with an exact spelling preferred, while missing ones keep the spelling asked for. Also
 * covered: creating parent folders, the default root from an environment variable, filling the
 * root once from installation trees while keeping the learner's files, finishing an interrupted
 * fill, and removing leftovers of interrupted writes.
 */
#include "platform/programfolder.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Parent folders are made first so any nested path can be written; a failed open marks the test
// failed but only returns from this helper.
void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

using testenv::contents;

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString root() const { return QDir::cleanPath(m_dir.path()); }
    QString under(const QString &relative) const { return root() + u'/' + relative; }
    ProgramFolder folder() const { return ProgramFolder(m_dir.path()); }

    QTemporaryDir m_dir;
};

TEST_F(ProgramFolderTest, RefusesTraversalAndMalformedPaths)
{
    // Each case has an empty path, a dot or double-dot component, an empty component from doubled
    // separators, a share prefix, a drive letter with a colon, or an embedded NUL.
    const QStringList refused = {
        QString(), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("\\.."),
        QStringLiteral("\\..\\x"), QStringLiteral("/../x"), QStringLiteral("\\SETTING\\..\\..\\etc\\passwd"),
        QStringLiteral("\\SETTING/../x"), QStringLiteral("\\.\\x"), QStringLiteral("\\a\\."),
        QStringLiteral("\\a\\..\\"), QStringLiteral("a\\\\b"), QStringLiteral("\\\\server\\share"),
        QStringLiteral("\\\\"), QStringLiteral("C:\\x"), QStringLiteral("\\c:\\windows"),
        QStringLiteral("\\Book\\D:x.dat"), QStringLiteral("\\SETTING\\x\\\\"),
        QStringLiteral("\\Book\\a") + QChar(0) + QStringLiteral("b\\1.dat"),
        QStringLiteral("\\Book\\a\\") + QChar(0),
    };
    for (const QString &path : refused)
        EXPECT_FALSE(folder().resolve(path).has_value()) << path.toStdString();
}

TEST_F(ProgramFolderTest, AcceptedPathsStayBelowTheRoot)
{
    // Dots inside a name, a colon not after a lone leading letter, and a tilde are ordinary
    // characters, and the leading separator is optional.
    const QStringList accepted = {
        QStringLiteral("\\SETTING\\BookList\\x.dat"), QStringLiteral("/SETTING/BookList/x.dat"),
        QStringLiteral("SETTING\\x"), QStringLiteral("\\...\\x"), QStringLiteral("\\a..b\\..c"),
        QStringLiteral("\\Book\\新概念英语\\1.dat"), QStringLiteral("\\Dic\\a\\a b.txt"),
        QStringLiteral("\\ab:c"), QStringLiteral("\\~\\x"),
    };
    for (const QString &path : accepted) {
        const auto resolved = folder().resolve(path);
        ASSERT_TRUE(resolved.has_value()) << path.toStdString();
        // Each result must start with the root plus a separator and be unchanged by cleanPath, so
        // no dot component or doubled separator survives.
        EXPECT_TRUE(resolved->startsWith(root() + u'/')) << resolved->toStdString();
        EXPECT_EQ(QDir::cleanPath(*resolved), *resolved) << resolved->toStdString();
    }
}

TEST_F(ProgramFolderTest, RootAndTrailingSeparator)
{
    // A bare separator of either kind names the root itself, and a trailing separator is dropped.
    EXPECT_EQ(folder().resolve(u"\\"), root());
    EXPECT_EQ(folder().resolve(u"/"), root());
    EXPECT_EQ(folder().resolve(u"\\SETTING\\Sound\\"), under("SETTING/Sound"));
}

TEST_F(ProgramFolderTest, FilePathTakesProgramPathsAndResolvedPathsAlike)
{
    touch(under("Sound/书/1.mp3"));
    const QString file = under("Sound/书/1.mp3");
    EXPECT_EQ(folder().filePath(u"\\sound\\书\\1.mp3"), file);
    EXPECT_EQ(folder().filePath(file), file) << "a resolved path is not resolved again";
    EXPECT_EQ(folder().filePath(root() + QStringLiteral("/Sound/./书/1.mp3")), file);
    // An absolute path outside the folder is a program path, so it stays below the root.
    EXPECT_EQ(folder().filePath(u"/etc/passwd"), under("etc/passwd"));
    // A path already under the root but climbing out of it with .. gives no path at all.
    EXPECT_EQ(folder().filePath(root() + QStringLiteral("/../x")), std::nullopt);
}

TEST_F(ProgramFolderTest, MatchesExistingComponentsWithoutRegardToCase)
{
    touch(under("SETTING/BookList/新概念.dat"));
    touch(under("SETTING/StudyList/a.dat"));
    EXPECT_EQ(folder().resolve(u"\\setting\\booklist\\新概念.dat"), under("SETTING/BookList/新概念.dat"));
    EXPECT_EQ(folder().resolve(u"\\Setting/BOOKLIST/新概念.DAT"), under("SETTING/BookList/新概念.dat"));
    EXPECT_EQ(folder().resolve(u"\\setting\\studylist\\a.dat"), under("SETTING/StudyList/a.dat"));
}

TEST_F(ProgramFolderTest, NewComponentsKeepTheirSpelling)
{
    touch(under("Book/Old/1.dat"));
    EXPECT_EQ(folder().resolve(u"\\book\\NewBook\\1.dat"), under("Book/NewBook/1.dat"));
    // Below a missing folder nothing is matched, not even a similar name elsewhere.
    EXPECT_EQ(folder().resolve(u"\\BOOKS\\old\\1.DAT"), under("BOOKS/old/1.DAT"));
    // Book and Old exist, so their spelling is taken even though 2.dat itself does not exist yet.
    EXPECT_EQ(folder().resolve(u"\\book\\old\\2.dat"), under("Book/Old/2.dat"));
}

TEST_F(ProgramFolderTest, ExactSpellingWinsOverOtherCases)
{
    touch(under("SETTING/a.dat"), "upper");
    touch(under("setting/a.dat"), "lower");
    // Both spellings exist side by side, and each exact request picks its own folder.
    EXPECT_EQ(folder().resolve(u"\\setting\\a.dat"), under("setting/a.dat"));
    EXPECT_EQ(folder().resolve(u"\\SETTING\\a.dat"), under("SETTING/a.dat"));
    // No exact match: the first in name order.
    EXPECT_EQ(folder().resolve(u"\\Setting\\a.dat"), under("SETTING/a.dat"));
}

TEST_F(ProgramFolderTest, MakeParentFolders)
{
    const auto path = folder().resolve(u"\\setting\\studylist\\书.dat");
    ASSERT_TRUE(path);
    // None of the folders exist, so they are created in the lower-case spelling the resolved path
    // carries.
    EXPECT_TRUE(ProgramFolder::makeParentFolders(*path));
    EXPECT_TRUE(QFileInfo(under("setting/studylist")).isDir());
    touch(under("file"));
    // A plain file standing where a parent folder must go makes it report false.
    EXPECT_FALSE(ProgramFolder::makeParentFolders(under("file/sub/x.dat")));
}

TEST_F(ProgramFolderTest, DefaultRootFollowsTalvenorHome)
{
    // While the variable is set, defaultRoot returns it as given; once it is unset, the result is
    // a different path ending in /talvenor.
    qputenv("TALVENOR_HOME", root().toUtf8());
    EXPECT_EQ(ProgramFolder::defaultRoot(), root());
    qunsetenv("TALVENOR_HOME");
    EXPECT_TRUE(ProgramFolder::defaultRoot().endsWith(QStringLiteral("/talvenor")));
    EXPECT_NE(ProgramFolder::defaultRoot(), root());
}

TEST_F(ProgramFolderTest, EnsureFilledCopiesTheInstallationTrees)
{
    QTemporaryDir first, second;
    touch(first.path() + "/SETTING/SetFile.dat", "settings");
    touch(first.path() + "/SETTING/lib.dll", "old table");
    touch(first.path() + "/Book/书/1.dat", "lesson");
    touch(second.path() + "/setting/lib.dll", "new table");
    touch(second.path() + "/setting/Level/1.dat", "level");
    touch(under("Book/书/2.dat"), "mine"); // the learner's, kept
    touch(under("Book/书/1.dat"), "my lesson");

    const ProgramFolder pf = folder();
    EXPECT_FALSE(pf.hasSettingFolder());
    // Trees are copied in the order given. The second tree's lib.dll replaces the first's, and its
    // lower-case setting folder merges into SETTING rather than becoming a second folder. Files
    // already in the root, such as the learner's lessons, are not overwritten.
    const WriteResult result = pf.ensureFilled({first.path(), second.path()});
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(pf.hasSettingFolder());
    EXPECT_EQ(contents(under("SETTING/SetFile.dat")), "settings");
    EXPECT_EQ(contents(under("SETTING/lib.dll")), "new table");
    EXPECT_EQ(contents(under("SETTING/Level/1.dat")), "level");
    EXPECT_FALSE(QFileInfo::exists(under("setting")));
    EXPECT_EQ(contents(under("Book/书/1.dat")), "my lesson");
    EXPECT_EQ(contents(under("Book/书/2.dat")), "mine");

    // A filled folder is left alone.
    touch(first.path() + "/SETTING/new.dat");
    // A filled folder makes a further call a successful no-op, even after the installation gains a
    // file.
    EXPECT_TRUE(pf.ensureFilled({first.path()}).ok);
    EXPECT_FALSE(QFileInfo::exists(under("SETTING/new.dat")));
}

TEST_F(ProgramFolderTest, AFillCutShortIsCompletedByTheNextOneInTheFoldersSpelling)
{
    QTemporaryDir install;
    touch(install.path() + "/SETTING/SetFile.dat", "settings");
    touch(install.path() + "/SETTING/BookList/书.dat", "^第一课^");
    touch(install.path() + "/Book/书/1.dat", "lesson");
    // A kill during the first fill: SETTING is there, half of it copied, no mark.
    QDir().mkpath(under("setting"));
    touch(under("setting/SetFile.dat"), "the learner's settings");
    touch(under("setting/BookList/书.dat.part"), "^第");
    // The lower-case folder counts as the setting folder, but without the completion mark the root
    // is not filled.
    EXPECT_TRUE(folder().hasSettingFolder());
    EXPECT_FALSE(folder().isFilled());
    // The fill copies into the existing lower-case folder, writes the half-copied file in full and
    // keeps the learner's settings already there.
    ASSERT_TRUE(folder().ensureFilled({install.path()}).ok);
    EXPECT_TRUE(folder().isFilled());
    EXPECT_EQ(contents(under("setting/BookList/书.dat")), "^第一课^");
    EXPECT_EQ(contents(under("Book/书/1.dat")), "lesson");
    EXPECT_EQ(contents(under("setting/SetFile.dat")), "the learner's settings"); // kept
    // Passes while the lower-case folder still exists, so the fill did not move its files to an
    // upper-case spelling.
    EXPECT_FALSE(QFileInfo::exists(under("SETTING")) && !QFileInfo::exists(under("setting")));
    // Filled now: a later change of the installation is not copied over.
    touch(install.path() + "/SETTING/new.dat");
    EXPECT_TRUE(folder().ensureFilled({install.path()}).ok);
    EXPECT_FALSE(QFileInfo::exists(under("setting/new.dat")));
}

TEST_F(ProgramFolderTest, LeftoversOfWritesCutShortAreRemovedAndNothingElse)
{
    touch(under("SETTING/SetFile.dat"), "settings");
    touch(under("SETTING/SetFile.dat.saving"), "half");
    touch(under("SETTING/studylist/书.dat.saving"), "half");
    touch(under("Book/书/1.dat"), "lesson");
    touch(under("Book/书/2.dat.part"), "les");
    touch(under("Dic/a/apple.txt"), "article");
    // Only names ending in .saving or .part are removed: two .saving files and one .part file give
    // 3, and the finished files beside them stay.
    EXPECT_EQ(folder().removeWriteLeftovers(), 3);
    EXPECT_EQ(contents(under("SETTING/SetFile.dat")), "settings");
    EXPECT_EQ(contents(under("Book/书/1.dat")), "lesson");
    EXPECT_FALSE(QFileInfo::exists(under("SETTING/SetFile.dat.saving")));
    EXPECT_FALSE(QFileInfo::exists(under("Book/书/2.dat.part")));
    EXPECT_TRUE(QFileInfo::exists(under("Dic/a/apple.txt")));
}

TEST_F(ProgramFolderTest, EnsureFilledReportsFailure)
{
    QTemporaryDir install;
    touch(install.path() + "/SETTING/SetFile.dat");
    touch(under("blocker"));
    // The root lies below a plain file, so no folder can be made there and the fill must report
    // the failure with a message.
    const ProgramFolder pf(under("blocker/home"));
    const WriteResult result = pf.ensureFilled({install.path()});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
