// The whole program on a fresh program folder filled from the installation data, with
// fake players and recorders on virtual time: start, hear the sentence, step, open
// another lesson, change a menu and restart.
#include "app/form1.h"
#include "state/allports.h"
#include "app/form1wiring.h"
#include "audio/form17.h"
#include "audio/soundsystem.h"
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/sentencerecord.h"
#include "lesson/treeview1.h"
#include "menus/form2.h"
#include "menus/optionmenu.h"
#include "platform/richtextstore.h"
#include "programrig.h"
#include "testenv.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }

// A program folder as a first start makes it, with the study mode set to the sentence
// page (field 3 of the settings).
class WiringFlow : public ::testing::Test
{
protected:
    WiringFlow()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    std::unique_ptr<Form1> start()
    {
        m_players.clear();
        testenv::FakeDeviceNames names;
        // Made in this order: the backup engine's two players, then the default's.
        names.player = [](int n) {
            static const char *order[] = {"mci2", "mci3", "wmp1", "wmp2"};
            return L(order[n % 4]);
        };
        names.voice = [](bool chinese) { return L(chinese ? "zh" : "en"); };
        return testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log, &m_players, names));
    }

    static LessonSession &session(Form1 &form) { return form.lessonPages()->session(); }
    static SentencePage &page(Form1 &form) { return *form.lessonPages()->SenModePicture(); }
    static int f(Form1 &form) { return int(form.state().f.toInt()); }

    // Start of sentence k of the open lesson in player milliseconds.
    static QString seekOf(Form1 &form, int k)
    {
        const SentenceRecord record(session(form).BasicLabel(k));
        return QStringLiteral("wmp1 seek %1@").arg(qRound(record.startTime().toDouble() * 1000));
    }

    int countIn(const QString &prefix, qsizetype from = 0) const
    {
        int n = 0;
        for (const QString &line : m_log.mid(from))
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }

    // Runs virtual time until sentence `to` is current (at most a minute).
    void runUntilSentence(Form1 &form, int to)
    {
        for (int i = 0; i < 6000 && f(form) != to; ++i)
            m_clock.advance(10);
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    std::vector<FakePlayer *> m_players;
};

} // namespace

TEST_F(WiringFlow, StartShowsSentenceOneAndPlaysItPerTheReadCount)
{
    auto form = start();
    Form1State &s = form->state();
    const int n = session(*form).SenCountLabel();
    ASSERT_GT(n, 2);
    EXPECT_EQ(f(*form), 1);
    EXPECT_EQ(page(*form).counterLabel()->text(), QStringLiteral("1 / %1").arg(n));
    EXPECT_FALSE(form->sound()->backupEngine());
    ASSERT_EQ(m_players.size(), 4u);
    EXPECT_EQ(s.WmpEnable, 1);
    EXPECT_TRUE(m_players[2]->source().endsWith(QStringLiteral(".mp3"))) << m_players[2]->source().toStdString();
    EXPECT_EQ(m_players[2]->state(), MediaPlayer::State::Playing);

    // Sentence 1 is read SenReadCount times, each from its start, then the page goes on.
    const int reads = int(s.SenReadCount.toInt());
    ASSERT_GT(reads, 0);
    const QString first = seekOf(*form, 1);
    runUntilSentence(*form, 2);
    ASSERT_EQ(f(*form), 2);
    EXPECT_EQ(countIn(first), reads);
    EXPECT_EQ(page(*form).counterLabel()->text(), QStringLiteral("2 / %1").arg(n));
    EXPECT_EQ(countIn(seekOf(*form, 2)), 1);
    // Each read stopped past the sentence's end: the watcher paused the player.
    const double end1 = SentenceRecord(session(*form).BasicLabel(1)).endTime().toDouble();
    EXPECT_GE(countIn(L("wmp1 pause@")), reads);
    EXPECT_GT(end1, 0);
}

TEST_F(WiringFlow, ButtonsStepAndTheTreeOpensAnotherLesson)
{
    auto form = start();
    const int n = session(*form).SenCountLabel();
    page(*form).SenNextCommand()->click();
    EXPECT_EQ(f(*form), 2);
    EXPECT_EQ(page(*form).counterLabel()->text(), QStringLiteral("2 / %1").arg(n));
    EXPECT_EQ(countIn(seekOf(*form, 2)), 1); // the new sentence is heard
    page(*form).SenBackCommand()->click();
    EXPECT_EQ(f(*form), 1);
    page(*form).SenNextCommand()->click();
    page(*form).SenNextCommand()->click();
    page(*form).Command2()->click(); // the first-sentence toast
    form->ports().lesson->SenFrist();
    EXPECT_EQ(f(*form), 1);

    const QString lesson = form->state().LessonIndex.toText();
    const QString book = form->state().CurrentBook;
    TreeView1 &tree = *form->lessonPages()->TreeView1Widget();
    const int node = session(*form).defaultLessonNode();
    ASSERT_GT(node, 0);
    emit tree.nodeClicked(node + 1);
    EXPECT_EQ(form->state().CurrentBook, book);
    EXPECT_NE(form->state().LessonIndex.toText(), lesson);
    EXPECT_EQ(f(*form), 1);
    EXPECT_EQ(page(*form).counterLabel()->text(),
              QStringLiteral("1 / %1").arg(session(*form).SenCountLabel()));
    EXPECT_TRUE(m_players[2]->source().endsWith(form->state().LessonIndex.toText() + QStringLiteral(".mp3")))
        << m_players[2]->source().toStdString();
}

TEST_F(WiringFlow, MenuGroupsReachTheSoundAndPersistAcrossRestart)
{
    {
        auto form = start();
        Form2 &menus = *form->form2();
        SoundSystem &sound = *form->sound();
        const int row = readsettings::repeatRow(2);
        EXPECT_EQ(menus.checkedIndex(L("SenModeReadSet")), sound.controls().countChecked[row]);

        menus.choose(L("SenModeReadSet"), 4); // "5次"
        EXPECT_EQ(form->state().SenReadCount, 5);
        EXPECT_EQ(sound.controls().countChecked[row], 4);
        EXPECT_EQ(menus.checkedIndex(L("SenModeReadSet")), 4);

        menus.choose(L("SenReadTimeSet"), 1); // "1秒": the repeat timer follows at once
        EXPECT_EQ(sound.Timer3.interval(), 1000);
        EXPECT_EQ(menus.checkedIndex(L("SenReadTimeSet")), 1);

        menus.choose(L("SenSpeedSet"), 1); // "慢速": every speed group, the player at half
        EXPECT_EQ(m_players[2]->rate(), 0.5);
        EXPECT_EQ(menus.checkedIndex(L("PlaySpeedSet")), 1);
        EXPECT_EQ(menus.checkedIndex(L("SenSpeedSet")), 1);
        form->ExitCommand_Click();
    }
    const qsizetype restart = m_log.size();
    auto again = start();
    EXPECT_EQ(again->state().SenReadCount, 5);
    EXPECT_EQ(again->state().Timer3Interval, 1000);
    EXPECT_EQ(again->form2()->checkedIndex(L("SenModeReadSet")), 4);
    EXPECT_EQ(again->sound()->controls().countChecked[readsettings::repeatRow(2)], 4);
    EXPECT_EQ(again->form2()->checkedIndex(L("SenReadTimeSet")), 1); // checked by the first sentence
    EXPECT_EQ(again->sound()->Timer3.interval(), 1000);

    // The new count is what the loop honours.
    const QString first = seekOf(*again, 1);
    runUntilSentence(*again, 2);
    EXPECT_EQ(countIn(first, restart), 5);
}

TEST_F(WiringFlow, TheTreeShowsTheOpenLessonAndThePageMenuIsTheMenuHolders)
{
    auto form = start();
    EXPECT_EQ(form->lessonPages()->TreeView1Widget()->selectedNode(), int(form->state().NodeIndex.toInt()));

    Form2 &menus = *form->form2();
    SentencePage &p = page(*form);
    QTest::mouseClick(&p, Qt::RightButton, {}, QPoint(5, 5));
    QMenu *menu = menus.topMenu(L("SenModeSet"));
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // "隐藏中文" hides the Chinese line; the item then offers "显示中文".
    ASSERT_EQ(form->state().SenChineseCheck, 1);
    menus.choose(L("SenModeChinese"));
    EXPECT_EQ(form->state().SenChineseCheck, 0);
    EXPECT_FALSE(session(*form).controls().isVisible(L("SenChineseLabel")));
    EXPECT_EQ(menus.caption(L("SenModeChinese")), QStringLiteral("显示中文"));
    // The page's own switch and the item stay one.
    session(*form).toggleSenChinese();
    EXPECT_EQ(menus.caption(L("SenModeChinese")), QStringLiteral("隐藏中文"));

    // "自动跳转下一课" decides what the end button does.
    const bool autoNext = menus.checked(L("AutoNextLesson"));
    EXPECT_EQ(session(*form).autoNextLesson(), autoNext);
    menus.choose(L("AutoNextLesson"));
    EXPECT_EQ(session(*form).autoNextLesson(), !autoNext);
    EXPECT_EQ(form->sound()->controls().autoNextLesson, !autoNext);
}

TEST_F(WiringFlow, AtTheLastSentenceThePageGoesOnToTheNextLesson)
{
    auto form = start();
    Form2 &menus = *form->form2();
    if (!menus.checked(L("AutoNextLesson")))
        menus.choose(L("AutoNextLesson"));
    const QString lesson = form->state().LessonIndex.toText();
    const int n = session(*form).SenCountLabel();
    for (int k = 1; k < n; ++k)
        page(*form).SenNextCommand()->click();
    ASSERT_EQ(f(*form), n);
    for (int i = 0; i < 6000 && form->state().LessonIndex.toText() == lesson; ++i)
        m_clock.advance(10);
    EXPECT_EQ(form->state().LessonIndex.toNumber(), lesson.toDouble() + 1);
    EXPECT_EQ(f(*form), 1);
    EXPECT_EQ(form->lessonPages()->TreeView1Widget()->selectedNode(), int(form->state().NodeIndex.toInt()));
}

TEST_F(WiringFlow, FullTextMenuSwitchesAreTheSounds)
{
    auto form = start();
    Form2 &menus = *form->form2();
    SoundSystem &sound = *form->sound();
    const bool continuous = menus.checked(L("bjk"), 5);
    EXPECT_EQ(sound.controls().continuousChecked, continuous);
    menus.choose(L("bjk"), 5); // "句子连续播放"
    EXPECT_EQ(sound.controls().continuousChecked, !continuous);
    EXPECT_EQ(menus.checked(L("bjk"), 5), !continuous);
    EXPECT_EQ(form->state().TM24, continuous ? L("0") : L("1"));
    EXPECT_EQ(menus.isItemEnabled(L("hwt"), 0), !continuous);

    menus.choose(L("ytg"), 1); // "音量调节"
    auto *volume = form->findChild<Form17 *>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isVisible());
    volume->close();

    const QString before = menus.caption(L("bjk"), 2);
    menus.choose(L("bjk"), 2); // the Chinese read-aloud switch, once
    EXPECT_NE(menus.caption(L("bjk"), 2), before);
    EXPECT_EQ(menus.caption(L("bjk"), 2), sound.controls().chineseSwitchCaption);
}

TEST_F(WiringFlow, ASilencedPlayerIsHeardAgainWhenASentenceBecomesCurrent)
{
    auto form = start();
    m_players[2]->setVolume(0);
    m_players[3]->setVolume(0);
    page(*form).SenNextCommand()->click();
    EXPECT_EQ(m_players[2]->volume(), 100);
    EXPECT_EQ(m_players[3]->volume(), 100);
}

TEST_F(WiringFlow, MiniModesPauseCodeReachesTheReadLoop)
{
    auto form = start();
    form->state().Timer12Interval = 3000; // "3秒", stored by the mini strip's menu
    form->ports().sound->applyMiniPause();
    EXPECT_EQ(form->sound()->Timer12.interval(), 3000);
    EXPECT_EQ(form->form2()->checkedIndex(L("MiniReadTimeSet")), 3);
}
