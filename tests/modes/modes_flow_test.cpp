// Offscreen flows of the study modes on a window of their own: the tab strip, the keys of
// the sentence page and the full text, holding a word, mini mode and the study-time counter.
#include "modes/modepages.h"
#include "modes/modeshost.h"
#include "modes/modetable.h"
#include "modes/widgetcontrols.h"
#include "core/vbtimer.h"
#include "window/controlmap.h"

#include "recordingports.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A real, shown window with ModesHost building its pages into it; PortRecorder records the calls
// into other subsystems, and ManualClock drives every timer, so time only passes on clock.advance.
struct ModesFlow : ::testing::Test, PortRecorder
{
    QWidget window;
    ControlMap map;
    Form1State state;
    ManualClock clock;
    QLabel *miniLabel = nullptr;
    std::unique_ptr<ModesHost> host;

    ModesFlow()
    {
        state.DpiRatio = 1;
        state.WriteMode = 2;
        state.WindowsMode = QStringLiteral("0");
        // At DpiRatio 1 these twip bounds are 15 twips per pixel: 1500/15 = 100, 1200/15 = 80,
        // 12150/15 = 810 and 8700/15 = 580, matching the window geometry set below.
        state.TM19 = 1500;
        state.TM20 = 1200;
        state.TM21 = 12150;
        state.TM22 = 8700;
        window.setGeometry(100, 80, 810, 580);
        miniLabel = new QLabel(QStringLiteral("迷你模式"), &window);
        miniLabel->setGeometry(700, 5, 60, 20);
        map.add(QStringLiteral("MiniLabel"), miniLabel);
        host = std::make_unique<ModesHost>(state, map, &window, ports, nullptr, &clock);
        ports.modes = host.get(); // the mode code's own procedures run
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Drops the host first, so it is gone before the window and the widgets it was built into.
    ~ModesFlow() override { host.reset(); }

    QWidget *w(const char16_t *name) { return map.find(name); }
    void click(QWidget *target) { QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Sends one key to the focused widget, or to the window if nothing has focus, and returns only
    // the calls it caused; word-card hide calls are removed so the cases compare the mode's own
    // response.
    QStringList key(Qt::Key k)
    {
        calls.clear();
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, k);
        calls.removeAll(QStringLiteral("WordPictureForm.Hide"));
        return calls;
    }
};

} // namespace

TEST_F(ModesFlow, EachTabShowsItsPageAndMovesTheMarker)
{
    truths << QStringLiteral("IsVideoBook");
    host->modeSwitch().ModeSelect(); // the video tab shows for a video book
    // Tabs go in strip order; with IsVideoBook true, each one resolves through resolvedMode with
    // WriteMode 2, and only that page is visible.
    for (int n : {1, 3, 2, 10, 8, 6, 9, 4, 5}) {
        QWidget *tab = host->pages().tab(n);
        ASSERT_TRUE(tab->isVisible()) << n;
        click(tab);
        const int shown = modes::resolvedMode(n, 2, true);
        EXPECT_EQ(state.ModeIndex, shown) << n;
        for (int m = 1; m <= 11; ++m)
            EXPECT_EQ(host->pages().page(m)->isVisible(), m == shown) << n << " page " << m;
        EXPECT_EQ(w(u"IconImage(16)")->x(), tab->x()) << n;
        // The outer marker is 30 twips left of the tab, which is 2 pixels at 15 twips per pixel.
        EXPECT_EQ(w(u"ModeShape(18)")->x(), tab->x() - 2) << n;
    }
    truths.removeAll(QStringLiteral("IsVideoBook"));
    // Without a video book, the video tab resolves to the full text (mode 1), hides itself, and
    // the marker moves to tab 1.
    host->modeSwitch().TabImage_Click(5);
    EXPECT_EQ(state.ModeIndex, 1);
    EXPECT_FALSE(host->pages().tab(5)->isVisible());
    EXPECT_EQ(w(u"IconImage(16)")->x(), host->pages().tab(1)->x());
}

TEST_F(ModesFlow, KeysOnTheSentencePageAndTheFullText)
{
    // Each case gives the tab clicked first, the key, whether SenNextCommand is enabled, and the
    // exact calls expected.
    struct Case { int tab; Qt::Key key; bool nextEnabled; QStringList expected; };
    const QStringList next{QStringLiteral("SenNextCommand_Click")};
    const Case cases[] = {
        {2, Qt::Key_PageDown, true, next},
        {2, Qt::Key_PageDown, false, {QStringLiteral("SenBegainCommand_Click")}},
        {2, Qt::Key_PageUp, true, {QStringLiteral("SenBackCommand_Click")}},
        {2, Qt::Key_Home, true, {QStringLiteral("SenFrist")}},
        {2, Qt::Key_Pause, true, {QStringLiteral("VoicePause")}},
        {2, Qt::Key_F9, true, {QStringLiteral("SenPlayCommand_Click")}},
        {2, Qt::Key_Space, true, {}},
        {1, Qt::Key_PageDown, true, next},
        {1, Qt::Key_PageUp, true, {QStringLiteral("SenBackCommand_Click")}},
        {1, Qt::Key_Home, true, {QStringLiteral("SenFrist")}},
        {1, Qt::Key_Pause, true, {QStringLiteral("VoicePause")}},
        {1, Qt::Key_F9, true, {QStringLiteral("SenPlayCommand_Click")}},
        {1, Qt::Key_Space, true, {}},
    };
    window.activateWindow();
    for (const Case &c : cases) {
        click(host->pages().tab(c.tab));
        host->controls().setEnabled(u"SenNextCommand", c.nextEnabled);
        // A tab click moves focus to the mode's focus target, so the keys land on that page's
        // control.
        ASSERT_EQ(QApplication::focusWidget(), w(c.tab == 2 ? u"SenModePicture" : u"Combo2")) << c.tab;
        EXPECT_EQ(key(c.key), c.expected) << "tab " << c.tab << " key " << c.key;
    }
    // The key still reaches the focused control: nothing is consumed.
    click(host->pages().tab(6));
    auto *box = qobject_cast<QLineEdit *>(w(u"Text1(3)"));
    ASSERT_EQ(QApplication::focusWidget(), box);
    // Typing on the word page still fills the box, and LastKeyCode holds 66, the code of
    // Qt::Key_B, the last key typed.
    QTest::keyClicks(box, QStringLiteral("ab"));
    EXPECT_EQ(box->text(), QStringLiteral("ab"));
    EXPECT_EQ(state.LastKeyCode, 66);
}

TEST_F(ModesFlow, A300msHoldOpensTheWordPageAndAShorterPressDoesNot)
{
    click(host->pages().tab(2));
    auto *word = new QLabel(QStringLiteral("Hello"), host->pages().page(2));
    word->setGeometry(50, 50, 60, 20);
    word->show();
    host->watchHold(word, 42, 37);
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(5, 5));
    // The release comes after 299 ms, just under the 300 ms hold; the extra 1000 ms shows that no
    // late timer switches the page.
    clock.advance(299);
    QTest::mouseRelease(word, Qt::LeftButton, {}, QPoint(5, 5));
    clock.advance(1000);
    EXPECT_EQ(state.ModeIndex, 2);
    EXPECT_TRUE(host->pages().page(2)->isVisible());

    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(5, 5));
    // At exactly 300 ms held, the word page (6) opens over the sentence page, and ReturnMode keeps
    // 2.
    clock.advance(300);
    EXPECT_EQ(state.ModeIndex, 6);
    EXPECT_TRUE(host->pages().page(6)->isVisible());
    EXPECT_TRUE(w(u"Picture7(63)")->isVisible());
    EXPECT_EQ(w(u"IconImage(16)")->x(), host->pages().tab(6)->x());
    EXPECT_EQ(state.ReturnMode, 2);
    QTest::mouseRelease(word, Qt::LeftButton, {}, QPoint(5, 5));
    clock.advance(10);
    // The release after a hold looks the word up in the dictionary.
    EXPECT_TRUE(calls.contains(QStringLiteral("FindDic")));
    // A left release on the blank word page goes back to the tab's page.
    click(host->pages().page(6));
    EXPECT_EQ(state.ModeIndex, 2);
    EXPECT_TRUE(host->pages().page(2)->isVisible());

    // With Alt held at the press the fill-in page opens.
    QTest::keyPress(&window, Qt::Key_Alt);
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(5, 5));
    // Alt is released before the 300 ms elapse, so only its state at the press counts.
    QTest::keyRelease(&window, Qt::Key_Alt);
    clock.advance(300);
    EXPECT_EQ(state.ModeIndex, 9);
    EXPECT_TRUE(w(u"Picture7(59)")->isVisible());
    QTest::mouseRelease(word, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(ModesFlow, MiniModeOpensReadsOnAndClosesBackToTheOldModeAndBounds)
{
    click(host->pages().tab(2));
    window.setGeometry(100, 80, 810, 580);
    const QRect normal(100, 80, 810, 580); // TM19..TM22 in pixels
    calls.clear();
    click(miniLabel);
    EXPECT_EQ(state.ModeIndex, 12);
    QWidget *strip = host->pages().miniStrip();
    EXPECT_TRUE(strip->isVisible());
    // Entering mini mode moves the window to (6, 6) and sizes it to the strip, which is at least
    // the 2990-twip minimum, about 199 pixels.
    EXPECT_EQ(window.geometry().topLeft(), QPoint(6, 6));
    EXPECT_EQ(window.size(), strip->size());
    EXPECT_GE(strip->width(), 2990 / 15);
    EXPECT_TRUE(calls.contains(QStringLiteral("SenPlayCommand_Click")));
    EXPECT_TRUE(calls.contains(QStringLiteral("Form1.Topmost")));
    EXPECT_TRUE(host->pages().page(2)->isVisible()); // the old page stays under the strip

    // The read loop reaches the end of the last reading: the next sentence, laid out again.
    state.MiniReadCount = 1;
    state.CurrentReadCount = 1;
    state.f = 1;
    host->controls().setCaption(u"SenCountLabel", QStringLiteral("3"));
    state.SenWordCount = 2;
    senWords = QStringList{QStringLiteral("Good"), QStringLiteral("night")};
    calls.clear();
    // MiniReadCount 1 equals CurrentReadCount 1 and sentence 1 of 3 is not the last, so the next
    // sentence is requested; SetMiniMode then rebuilds the words from senWords.
    host->MiniNextSen();
    EXPECT_EQ(calls, QStringList{QStringLiteral("SenNextCommand_Click")});
    host->SetMiniMode();
    ASSERT_EQ(host->pages().miniWordCount(), 2);
    EXPECT_EQ(host->pages().miniWord(2)->text(), QStringLiteral("night"));
    EXPECT_GT(host->pages().miniWord(2)->x(), host->pages().miniWord(1)->x());
    // A right click on a word of the strip looks it up; a left click opens the menu.
    calls.clear();
    // A left click on a strip word opens the settings menu.
    QTest::mouseClick(host->pages().miniWord(1), Qt::LeftButton);
    EXPECT_TRUE(calls.contains(QStringLiteral("popup Form2.MiniSet")));
    // Resting on a word: the word card hides 200 ms after the pointer came onto another word.
    host->timers().stop(26);
    QTest::mouseMove(host->pages().miniWord(2), QPoint(3, 3));
    EXPECT_TRUE(host->timers().isRunning(26));

    // The close button restores mode 2 and the saved geometry.
    click(w(u"Command12(2)"));
    EXPECT_EQ(state.ModeIndex, 2);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(window.geometry(), normal);
    EXPECT_TRUE(calls.contains(QStringLiteral("Form1.NotTopmost")));
    EXPECT_TRUE(host->pages().page(2)->isVisible());
}

TEST_F(ModesFlow, StudyTimeCountsWhileTheWindowHasTheFocus)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    state.StudyTime = 0;
    // With the window active, the counter adds one per second, so 3000 ms gives 3.
    clock.advance(3000);
    EXPECT_EQ(state.StudyTime, 3);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // While another window is active, these 5000 ms add nothing.
    clock.advance(5000);
    EXPECT_EQ(state.StudyTime, 3);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    clock.advance(2000);
    EXPECT_EQ(state.StudyTime, 5);
    // In mini mode losing the focus does not stop the counter.
    host->miniMode().EnterMiniMode();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    clock.advance(2000);
    // In mini mode these 2000 ms count even with the focus elsewhere: 5 + 2 = 7.
    EXPECT_EQ(state.StudyTime, 7);
}

TEST_F(ModesFlow, OtherSubsystemsStartStopAndRestartElements)
{
    Timer25 &t = host->timers();
    t.stop(20);
    t.stop(21);
    // startTimer25 and stopTimer25 switch element 26 of the host's Timer25.
    host->startTimer25(26);
    EXPECT_TRUE(t.isRunning(26));
    host->stopTimer25(26);
    EXPECT_FALSE(t.isRunning(26));
    state.WordSoundLen = 640;
    // Element 29 takes its interval from WordSoundLen when it is started.
    host->startTimer25(29);
    EXPECT_EQ(t.interval(29), 640);
    host->startTimer25(14);
    clock.advance(200);
    // Restarted 200 ms into its delay, element 14 is still running 200 ms later.
    host->restartTimer25(14);
    clock.advance(200);
    EXPECT_TRUE(t.isRunning(14)); // a fresh 250 ms delay
    // Calls the study modes answer themselves never reach the other subsystems.
    calls.clear();
    // The host answers ReadWord itself: no call reaches the ports, and element 6 starts.
    host->ReadWord();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(t.isRunning(6));
    // An element adopted from another subsystem is started here but not dispatched here.
    VbTimer shared(&clock);
    shared.setInterval(100);
    shared.setSingleShot(true);
    int ticks = 0;
    QObject::connect(&shared, &VbTimer::timeout, [&] { ++ticks; });
    // The adopted VbTimer keeps its own 100 ms single shot; starting it through startTimer25 fires
    // it once, but no SenStudyAdd call follows from it.
    t.adopt(45, &shared);
    calls.clear();
    host->startTimer25(45);
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(calls.contains(QStringLiteral("SenStudyAdd")));
}
