/*
 * Exercises AtomicFile::write in a temporary folder: replacing a file with longer or empty
 * contents, refusing when the parent is a file or the target a folder, and failing under a
 * read-only folder or a file size limit. After each call the folder listing must hold only the
 * expected names, so no temporary file may survive. On failure the earlier contents must remain
 * byte for byte.
 */
#include "platform/atomicfile.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using testenv::contents;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would still make the listing differ.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

TEST_F(AtomicFileTest, WritesAndReplaces)
{
    EXPECT_TRUE(AtomicFile::write(file("a.dat"), "first").ok);
    EXPECT_EQ(contents(file("a.dat")), "first");
    EXPECT_TRUE(AtomicFile::write(file("a.dat"), "second, longer").ok);
    EXPECT_EQ(contents(file("a.dat")), "second, longer");
    EXPECT_TRUE(AtomicFile::write(file("a.dat"), QByteArray()).ok);
    EXPECT_EQ(contents(file("a.dat")), QByteArray());
    EXPECT_EQ(entries(), QStringList{"a.dat"});
}

TEST_F(AtomicFileTest, ParentIsAFile)
{
    ASSERT_TRUE(AtomicFile::write(file("plain"), "x").ok);
    const WriteResult result = AtomicFile::write(file("plain/a.dat"), "data");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(contents(file("plain")), "x");
}

TEST_F(AtomicFileTest, TargetIsAFolder)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    EXPECT_FALSE(AtomicFile::write(file("folder"), "data").ok);
    EXPECT_TRUE(QFileInfo(file("folder")).isDir());
    EXPECT_EQ(entries(), QStringList{"folder"});
}

TEST_F(AtomicFileTest, ReadOnlyFolderKeepsTheOldFile)
{
    // For root the missing write permission does not stop the write, so the failure this test
    // expects would not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(AtomicFile::write(file("a.dat"), "old").ok);
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const WriteResult result = AtomicFile::write(file("a.dat"), "new");
    // Write permission is restored before the checks so QTemporaryDir can still delete the
    // folder's contents at teardown.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(contents(file("a.dat")), "old");
}

// A write that fails half-way (here: the file size limit) leaves the old file whole
// and no temporary file behind. This holds for root as well.
TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(AtomicFile::write(file("a.dat"), "old").ok);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignoring it turns
    // the overrun into a failed write call.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 bytes is far below the 1 << 20 = 1048576 bytes written below, so the write fails part
    // way through.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteResult result = AtomicFile::write(file("a.dat"), QByteArray(1 << 20, 'n'));
    // The old limit and handler are put back before any check, so later reads and tests do not run
    // under the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(contents(file("a.dat")), "old");
    EXPECT_EQ(entries(), QStringList{"a.dat"});
}

} // namespace
