/*
 * Opens every installed sample lesson through a LessonSession built over a temporary program
 * folder, then steps through each of its sentences, checking the counter caption, the English line
 * and the word count. One state, manual clock and set of recording ports serve all lessons in the
 * run, so lessons are visited in tree order and each click is followed by a clock step.
 */
#include "state/form1state.h"
#include "core/vbtimer.h"
#include "lesson/coursecatalogue.h"
#include "lesson/lessonsession.h"
#include "lesson/recordings.h"
#include "platform/programfolder.h"
#include "testenv.h"

#include "recordingports.h"

#include <gtest/gtest.h>

#include <QFileInfo>

// Every installed sample lesson opens, and every one of its sentences can be made current.
TEST(SampleCourse, EveryLessonOpensAndEverySentenceBecomesCurrent)
{
    testenv::TempProgramFolder root;
    ProgramFolder folder(root.path());
    ASSERT_TRUE(folder.ensureFilled({testenv::installDataDir()}));
    const CourseCatalogue &catalogue = CourseCatalogue::builtIn();
    // Without a built-in catalogue there is nothing to open, so the test is skipped instead of
    // failed.
    if (catalogue.bookTitles().isEmpty())
        GTEST_SKIP() << "the built-in catalogue is not available";

    Form1State state;
    state.ModeIndex = 2;
    state.TM18 = QStringLiteral("1");
    // value() yields an empty string past the end of the defaults list, so fewer than five
    // defaults leave the later books empty.
    state.NewBook1 = catalogue.selfMadeDefaults().value(0);
    state.NewBook2 = catalogue.selfMadeDefaults().value(1);
    state.NewBook3 = catalogue.selfMadeDefaults().value(2);
    state.NewBook4 = catalogue.selfMadeDefaults().value(3);
    state.NewBook5 = catalogue.selfMadeDefaults().value(4);
    ManualClock clock;
    PortRecorder neighbours;
    LessonSession session(state, folder, neighbours.ports, &clock);
    session.bkw(lesson::catalogueRows(catalogue), lesson::videoCourseData(catalogue));
    const CourseTree &tree = session.tree();
    EXPECT_TRUE(tree.skippedBooks().isEmpty()) << tree.skippedBooks().join(u',').toStdString();
    EXPECT_GT(tree.defaultLessonNode(), 0);

    int opened = 0;
    for (int node = 1; node <= tree.count(); ++node) {
        // Nodes with children are categories; only leaves are lessons.
        if (tree.hasChildren(node))
            continue;
        state.NodeIndex = node;
        // Lessons that are listed but whose number or file cannot be found are passed over.
        if (!session.TreeToNum() || !session.lessonFileExists())
            continue;
        session.treeNodeClicked(node);
        clock.advance(20);
        SCOPED_TRACE(state.CurrentBook.toStdString() + " " + state.LessonIndex.toText().toStdString());
        // openLesson returns the number of the lesson it opened, which must equal the LessonIndex
        // set by the click.
        ASSERT_EQ(session.openLesson(), state.LessonIndex.toInt());
        ++opened;
        const int n = session.SenCountLabel();
        EXPECT_EQ(state.AllSenCount.toInt(), n);
        for (int f = 1; f <= n; ++f) {
            state.f = f;
            session.LoadSentence();
            EXPECT_EQ(state.f.toInt(), f);
            // For sentence 2 of 7 the caption reads "2 / 7".
            EXPECT_EQ(session.controls().caption(QStringLiteral("Label1(9)")),
                      QString::number(f) + QStringLiteral(" / ") + QString::number(n));
            EXPECT_FALSE(session.controls().caption(QStringLiteral("SenEnglishTextLabel")).isEmpty());
            EXPECT_GT(session.words().SenWordCount, 0);
            clock.advance(20);
        }
    }
    // Checked after the loop, so a run that found no lesson file is reported as skipped instead of
    // passing with nothing checked.
    if (opened == 0)
        GTEST_SKIP() << "no sample lesson is installed";
    RecordProperty("lessons", opened);
}
