// The study modes inside the whole program: a fresh program folder filled from the
// installation data, fake players on virtual time. The tabs switch the real pages, the keys
// step the real lesson, and mini mode leaves the window as it found it.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "menus/form2.h"
#include "modes/modepages.h"
#include "modes/modeshost.h"
#include "modes/modetable.h"
#include "programrig.h"
#include "testenv.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets its own program folder filled from the installation data and a Form1 started on
// fake devices built over m_clock and m_log, so time only moves when a test calls advance and
// device calls show up as lines in m_log.
class Form1Modes : public ::testing::Test
{
protected:
    Form1Modes()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        m_form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
        m_form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        // The window is made active and waited for so that QApplication::focusWidget is set and
        // the key clicks in press() reach the window.
        m_form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    ModesHost &modes() { return *m_form->modes(); }
    // The current sentence number, read from state().f and narrowed to int; the lesson steps
    // change it and the tests compare it.
    int f() { return int(m_form->state().f.toInt()); }
    QWidget *control(const char16_t *name) { return m_form->windowFrame()->controls().find(name); }
    // Clicking at (5, 5), near the tab's top-left corner, keeps the click on the tab whatever its
    // size.
    void clickTab(int m) { QTest::mouseClick(modes().pages().tab(m), Qt::LeftButton, {}, QPoint(5, 5)); }
    void press(Qt::Key key)
    {
        // Keys go to the focused widget, the same path a user's key press takes; the form is the
        // target only when nothing has focus.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
        QTest::keyClick(target, key);
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    // Declared last, so it is destroyed first, before the folder, clock and log it was started
    // with.
    std::unique_ptr<Form1> m_form;
};

} // namespace

TEST_F(Form1Modes, TabsShowTheRealPages)
{
    // Tabs are visited out of order and 2 is visited twice, so each switch starts from a different
    // page and a page that was shown, hidden and shown again is checked.
    for (int n : {2, 1, 3, 6, 2}) {
        clickTab(n);
        EXPECT_EQ(m_form->state().ModeIndex, n);
        QWidget *page = modes().pages().page(n);
        ASSERT_NE(page, nullptr) << n;
        EXPECT_TRUE(page->isVisible()) << n;
        // The marker control IconImage(16) must move to the x of the clicked tab.
        EXPECT_EQ(control(u"IconImage(16)")->x(), modes().pages().tab(n)->x()) << n;
    }
    EXPECT_EQ(modes().pages().page(2), control(u"SenModePicture"));
}

TEST_F(Form1Modes, KeysStepTheLessonOnTheSentencePageAndTheFullText)
{
    // The walk below reaches sentence 3, so the lesson needs more than three sentences.
    const int count = m_form->lessonPages()->session().SenCountLabel();
    ASSERT_GT(count, 3);
    for (int tab : {2, 1}) {
        clickTab(tab);
        // Each tab's walk starts from sentence 1, whatever the previous tab's walk left.
        m_form->lessonPages()->session().SenFrist();
        ASSERT_EQ(f(), 1);
        press(Qt::Key_PageDown);
        EXPECT_EQ(f(), 2) << tab;
        press(Qt::Key_PageDown);
        EXPECT_EQ(f(), 3) << tab;
        press(Qt::Key_PageUp);
        EXPECT_EQ(f(), 2) << tab;
        // Space must not move the sentence.
        press(Qt::Key_Space);
        EXPECT_EQ(f(), 2) << tab;
        press(Qt::Key_Home);
        EXPECT_EQ(f(), 1) << tab;
        press(Qt::Key_PageUp); // at sentence 1 the previous-sentence button is disabled
        EXPECT_EQ(f(), 1) << tab;
        // F9 plays the sentence again from its start, Pause pauses it.
        m_log.clear();
        // The fake devices write calls such as " play@" into m_log, so a matching line shows that
        // the key reached the player.
        press(Qt::Key_F9);
        EXPECT_FALSE(m_log.filter(QStringLiteral(" play@")).isEmpty()) << tab;
        m_log.clear();
        press(Qt::Key_Pause);
        EXPECT_FALSE(m_log.filter(QStringLiteral(" pause@")).isEmpty()) << tab;
        EXPECT_TRUE(m_log.filter(QStringLiteral(" play@")).isEmpty()) << tab;
    }
}

TEST_F(Form1Modes, HoldingASentenceWordOpensTheWordPage)
{
    clickTab(2);
    QWidget *word = control(u"SenWordLabel(1)");
    ASSERT_NE(word, nullptr);
    ASSERT_TRUE(word->isVisible());
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(2, 2));
    // A 299 ms press does not open the word page, and the 500 ms after release lets no late switch
    // through; the second press, held for 300 ms, switches while the button is still down.
    m_clock.advance(299);
    QTest::mouseRelease(word, Qt::LeftButton, {}, QPoint(2, 2));
    m_clock.advance(500);
    EXPECT_EQ(m_form->state().ModeIndex, 2);
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(2, 2));
    m_clock.advance(300);
    EXPECT_EQ(m_form->state().ModeIndex, 6);
    EXPECT_EQ(m_form->state().ReturnMode, 2);
    EXPECT_TRUE(modes().pages().page(6)->isVisible());
    // Release after the checks, so the button is not left pressed.
    QTest::mouseRelease(word, Qt::LeftButton, {}, QPoint(2, 2));
}

TEST_F(Form1Modes, MiniModeKeepsTheModeAndTheBounds)
{
    clickTab(2);
    // Only the size is compared at the end; the position may differ.
    const QRect before = m_form->geometry();
    modes().miniMode().EnterMiniMode();
    EXPECT_EQ(m_form->state().ModeIndex, 12);
    EXPECT_TRUE(modes().pages().miniStrip()->isVisible());
    EXPECT_LT(m_form->width(), before.width());
    ASSERT_GT(modes().pages().miniWordCount(), 0);
    auto *first = qobject_cast<QLabel *>(control(u"SenWordLabel(1)"));
    ASSERT_NE(first, nullptr);
    // Mini word 1 carries the same text as sentence label 1 on the page.
    EXPECT_EQ(modes().pages().miniWord(1)->text(), first->text());
    EXPECT_FALSE(first->text().isEmpty());
    // The strip's menu: hiding the Chinese line makes the strip lower, "退出" leaves.
    Form2 *menus = m_form->form2();
    ASSERT_NE(menus, nullptr);
    const int shown = m_form->height();
    // The caption changes with each choice, so it is saved to check the toggle.
    const QString caption = menus->caption(QStringLiteral("MiniChinese"));
    menus->choose(QStringLiteral("MiniChinese"));
    EXPECT_NE(menus->caption(QStringLiteral("MiniChinese")), caption);
    EXPECT_NE(m_form->height(), shown);
    menus->choose(QStringLiteral("MiniChinese"));
    // Choosing it a second time brings the height back to its value before the first choice.
    EXPECT_EQ(m_form->height(), shown);
    menus->choose(QStringLiteral("MiniExit"), 1);
    EXPECT_EQ(m_form->state().ModeIndex, 2);
    EXPECT_FALSE(modes().pages().miniStrip()->isVisible());
    EXPECT_EQ(m_form->size(), before.size());
}

TEST_F(Form1Modes, MiniModeGoesOnWithTheNextLessonOfTheBook)
{
    Form1State &s = m_form->state();
    clickTab(2);
    modes().miniMode().EnterMiniMode();
    // The existing comment is the item's caption: looping inside the current book.
    modes().miniMode().LessonReturnSet_Click(1); // "当前教材内循环播放"
    LessonSession &session = m_form->lessonPages()->session();
    const qint64 lesson = s.LessonIndex.toInt();
    const qint64 node = s.NodeIndex.toInt();
    session.SenFrist();
    // Steps with the next-sentence button until the last sentence of the lesson.
    while (f() < session.SenCountLabel())
        session.SenNextCommand_Click();
    // With both read counts at 1, MiniNextSen from the last sentence moves to the next lesson and
    // node at sentence 1, still in mini mode with the strip shown.
    s.MiniReadCount = 1;
    s.CurrentReadCount = 1;
    modes().MiniNextSen();
    EXPECT_EQ(s.LessonIndex.toInt(), lesson + 1);
    EXPECT_EQ(s.NodeIndex.toInt(), node + 1);
    EXPECT_EQ(f(), 1);
    EXPECT_EQ(s.ModeIndex, 12);
    EXPECT_TRUE(modes().pages().miniStrip()->isVisible());
}
