// A-B repeat in the whole program on fake players and virtual time: the sentence page's
// button and its tip, the Alt key, and the reset by a sentence change; and the word page's
// read count and pause through a restart.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "audio/soundsystem.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "menus/form2.h"
#include "programrig.h"
#include "window/windowsubsystem.h"
#include "testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }

class ABFlow : public ::testing::Test
{
protected:
    ABFlow()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    std::unique_ptr<Form1> start()
    {
        testenv::FakeDeviceNames names;
        names.player = [](int n) {
            static const char *order[] = {"mci2", "mci3", "wmp1", "wmp2"};
            return L(order[n % 4]);
        };
        auto form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log, &m_players, names));
        form->show();
        form->state().PlayMode = 0; // the page stays on its sentence
        return form;
    }

    static SentencePage &page(Form1 &form) { return *form.lessonPages()->SenModePicture(); }
    static QLabel *tipLabel(Form1 &form) { return page(form).abTipBox()->findChild<QLabel *>(L("Label1(84)")); }
    MediaPlayer &wmp1() const { return *m_players.at(2); }
    void alt(Form1 &form)
    {
        QTest::keyPress(&form, Qt::Key_Alt);
        QTest::keyRelease(&form, Qt::Key_Alt);
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    std::vector<FakePlayer *> m_players;
};

} // namespace

// The Alt key takes an A-B step whenever the button is enabled: every play enables it again
// (the key used to find the button disabled for good after its first step).
TEST_F(ABFlow, AltStepsABAsOftenAsTheButtonIsEnabled)
{
    auto form = start();
    Form1State &s = form->state();
    SoundSystem &sound = *form->sound();
    QPushButton *ab = page(*form).ABReadCommand();
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(form->windowFrame()->controls().find(u"ABReadCommand"), ab); // the control the key reads
    m_clock.advance(5000); // the start sentence's own reads are over
    const double start = s.S1.toNumber();

    page(*form).SenPlayCommand()->click();
    m_clock.advance(300);
    ASSERT_TRUE(ab->isEnabled());
    alt(*form);
    EXPECT_EQ(sound.controls().ABStep, 1);
    EXPECT_EQ(ab->text(), QStringLiteral("结束点"));
    EXPECT_NEAR(s.S1.toNumber(), start + 0.3, 0.001);
    EXPECT_FALSE(ab->isEnabled()); // and the sentence paused
    EXPECT_EQ(wmp1().state(), MediaPlayer::State::Paused);
    alt(*form); // disabled: no step
    EXPECT_EQ(sound.controls().ABStep, 1);

    page(*form).SenPlayCommand()->click(); // plays from A
    m_clock.advance(200);
    ASSERT_TRUE(ab->isEnabled());
    alt(*form);
    EXPECT_EQ(sound.controls().ABStep, 2);
    EXPECT_EQ(ab->text(), QStringLiteral("A-B复读"));
    EXPECT_NEAR(s.S2.toNumber(), start + 0.5, 0.001);
    EXPECT_FALSE(ab->isEnabled());
    EXPECT_FALSE(sound.controls().abEnabled); // one record of the button's state

    // The play button gives the whole sentence back and the key starts over.
    page(*form).SenPlayCommand()->click();
    EXPECT_EQ(sound.controls().ABStep, 0);
    m_clock.advance(100);
    alt(*form);
    EXPECT_EQ(sound.controls().ABStep, 1);
}

// The button with the mouse: its caption and tip follow the steps at its place on the page,
// and the next sentence resets it.
TEST_F(ABFlow, TheButtonShowsItsStepsAndTheNextSentenceResetsIt)
{
    auto form = start();
    Form1State &s = form->state();
    SentencePage &p = page(*form);
    QPushButton *ab = p.ABReadCommand();
    m_clock.advance(5000);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(5, 5)); // a press on the page pauses
    EXPECT_FALSE(ab->isEnabled());
    EXPECT_TRUE(ab->isVisible());
    EXPECT_EQ(ab->text(), QStringLiteral("A-B"));
    EXPECT_EQ(ab->y(), p.SenPlayCommand()->y()); // on the bottom row, beside play
    EXPECT_FALSE(ab->geometry().intersects(p.SenPlayCommand()->geometry()));
    EXPECT_FALSE(ab->geometry().intersects(p.RecordCommand()->geometry()));

    p.SenPlayCommand()->click();
    m_clock.advance(100);
    QTest::mouseMove(ab);
    EXPECT_EQ(ab->text(), QStringLiteral("开始点"));
    EXPECT_TRUE(p.abTipBox()->isVisible());
    EXPECT_EQ(tipLabel(*form)->text(), QStringLiteral("点击选取朗读开始点"));
    EXPECT_LT(p.abTipBox()->geometry().bottom(), ab->y()); // above the button
    QTest::mousePress(ab, Qt::LeftButton);
    QTest::mouseRelease(ab, Qt::LeftButton);
    EXPECT_EQ(ab->text(), QStringLiteral("结束点"));
    EXPECT_EQ(tipLabel(*form)->text(), QStringLiteral("点击选取朗读结束点"));
    m_clock.advance(300);
    QTest::mousePress(ab, Qt::RightButton); // any button
    EXPECT_EQ(ab->text(), QStringLiteral("A-B复读"));
    EXPECT_EQ(tipLabel(*form)->text(), QStringLiteral("点击可进行A-B复读"));
    m_clock.advance(20); // the read ends at B; the button stays pressable
    EXPECT_TRUE(ab->isEnabled());
    const double a = s.S1.toNumber(), b = s.S2.toNumber();
    EXPECT_NEAR(b - a, 0.3, 0.001);
    QTest::mousePress(ab, Qt::LeftButton);
    EXPECT_EQ(tipLabel(*form)->text(), QStringLiteral("点击“朗读”按钮恢复整句朗读"));
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 0);

    // The next sentence ends A-B repeat: step 0, caption "A-B", no tip, its own times.
    p.SenNextCommand()->click();
    EXPECT_EQ(form->sound()->controls().ABStep, 0);
    EXPECT_EQ(ab->text(), QStringLiteral("A-B"));
    EXPECT_FALSE(p.abTipBox()->isVisible());
    EXPECT_GT(s.S1.toNumber(), a);
    // A move over the page takes a tip away.
    QTest::mouseMove(ab);
    ASSERT_TRUE(p.abTipBox()->isVisible());
    QTest::mouseMove(&p, QPoint(5, 5));
    EXPECT_FALSE(p.abTipBox()->isVisible());
}

// The word page's read count and pause (fields 68, 69) reach the word repeat, keep their
// checks past the first sentence change, and a new choice is saved.
TEST_F(ABFlow, TheWordPagesCountAndPauseSurviveARestart)
{
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 68, L("5")));
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 69, L("3000")));
    {
        auto form = start();
        Form2 &menus = *form->form2();
        EXPECT_EQ(form->sound()->Timer25_11.interval(), 3000);
        page(*form).SenNextCommand()->click(); // a sentence change redraws the checks
        EXPECT_EQ(menus.checkedIndex(L("WordReadNumSet")), 3);
        EXPECT_EQ(menus.checkedIndex(L("WordIntTimeSet")), 3);
        menus.choose(L("WordIntTimeSet"), 5); // 10秒
        menus.choose(L("WordReadNumSet"), 1); // 2次
        EXPECT_EQ(form->sound()->Timer25_11.interval(), 10000);
        form->SetDat();
    }
    auto again = start();
    EXPECT_EQ(again->sound()->Timer25_11.interval(), 10000);
    EXPECT_EQ(again->state().WordReadCount.toNumber(), 2);
    EXPECT_EQ(again->form2()->checkedIndex(L("WordIntTimeSet")), 5);
    EXPECT_EQ(again->form2()->checkedIndex(L("WordReadNumSet")), 1);
}

// The A-B button keeps its place on the bottom row at every size of the window.
TEST_F(ABFlow, TheButtonKeepsClearOfTheBottomRowAtEverySize)
{
    auto form = start();
    SentencePage &p = page(*form);
    const QWidget *tip = p.findChild<QLabel *>(L("Label1(38)"));
    ASSERT_NE(tip, nullptr);
    for (const QSize size : {QSize(12150 / 15, 8700 / 15), QSize(14700 / 15, 10200 / 15), QSize(1280, 990)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        form->windowFrame()->layout().WinMax();
        const QPushButton *ab = p.ABReadCommand();
        EXPECT_TRUE(p.rect().contains(ab->geometry()));
        for (const QWidget *other : {tip, static_cast<const QWidget *>(p.UserVoiceCommand()),
                                     static_cast<const QWidget *>(p.RecordCommand()),
                                     static_cast<const QWidget *>(p.SenPlayCommand()),
                                     static_cast<const QWidget *>(p.SenBackCommand())})
            EXPECT_FALSE(ab->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        const QPoint centre = ab->mapTo(form.get(), ab->rect().center());
        EXPECT_EQ(form->childAt(centre), ab);
    }
}
