#include "app/form1.h"
#include "app/startup.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "platform/programfolder.h"
#include "testenv.h"

#include <QTest>
#include <gtest/gtest.h>

// Starts the program as main() does, on a fresh program folder filled from the installed
// data, and closes it through the window manager.
TEST(MainWindow, StartsOnAFreshProgramFolderAndCloses)
{
    testenv::TempProgramFolder home;
    ASSERT_TRUE(home.isValid());
    const ProgramFolder folder(ProgramFolder::defaultRoot());
    ASSERT_EQ(folder.root(), home.path());
    ASSERT_TRUE(folder.ensureFilled(startup::installDataDirs()).ok);
    ASSERT_TRUE(folder.hasSettingFolder());

    Form1 window(folder.root());
    window.load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Talvenor"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_GE(window.state().AllSenCount.toInt(), 1) << "the sample course opens a lesson";
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("SETTING/SetFile.dat"))));
}
