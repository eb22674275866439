#include "app/form1.h"
#include "testenv.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(MainWindow, OpensAndClosesOnATemporaryProgramFolder)
{
    testenv::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Talvenor"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.close());
}
