/*
 * Tests the volume window over the fixture's sound system, with every book volume fixed at 50 and
 * tips collected in a list instead of shown. Each case builds a window over the shared state and
 * players, then checks the automatic and manual choices, the sliders and the players' volumes, and
 * the tip given on open.
 */
#include "audio/form17.h"
#include "soundfixture.h"

#include <QRadioButton>
#include <QSlider>
#include <QTest>

class Form17Test : public SoundFixture
{
protected:
    Form17Test()
    {
        rec.bookVolume = [](const QString &, qint64) { return 50; };
        // The players get their volumes before a window is built, so the window reads them at
        // once.
        sys->loadVideoForm();
        sys->VoiceSet();
    }
    QStringList tips;
    std::unique_ptr<Form17> make()
    {
        return std::make_unique<Form17>(s, *sys, QString(), nullptr,
                                        [this](const QString &, const QString &t) { tips << t; });
    }
};

TEST_F(Form17Test, AutomaticShowsThePlayersVolumes)
{
    auto w = make();
    EXPECT_TRUE(w->Option1()->isChecked());
    EXPECT_EQ(w->Slider1()->value(), 50);
    EXPECT_EQ(w->Slider2()->value(), 70);
    w->open();
    EXPECT_TRUE(tips.isEmpty());
}

TEST_F(Form17Test, MovingTheWordSliderSwitchesToManual)
{
    s.TM16 = 33;
    auto w = make();
    // One page step from 70 gives 75, and the change reaches only TM17 and the second player.
    w->Slider2()->triggerAction(QSlider::SliderPageStepAdd);
    EXPECT_TRUE(w->Option2()->isChecked());
    EXPECT_EQ(s.TM15.toText(), QStringLiteral("1"));
    EXPECT_EQ(s.TM17.toNumber(), 75);
    EXPECT_EQ(s.TM16.toNumber(), 33); // unchanged
    EXPECT_EQ(sys->WindowsMediaPlayer2()->volume(), 75);
    EXPECT_EQ(sys->WindowsMediaPlayer1()->volume(), 50);
}

TEST_F(Form17Test, ManualWithEmptySlotsGivesZeroAndAutomaticRestores)
{
    auto w = make();
    // Manual reads TM16 and TM17, which are still empty here, so both players drop to 0.
    QTest::mouseClick(w->Option2(), Qt::LeftButton);
    EXPECT_EQ(w->Slider1()->value(), 0);
    EXPECT_EQ(sys->WindowsMediaPlayer1()->volume(), 0);
    EXPECT_EQ(sys->WindowsMediaPlayer2()->volume(), 0);
    QTest::mouseClick(w->Option1(), Qt::RightButton); // any button selects
    EXPECT_EQ(s.TM15.toText(), QStringLiteral("0"));
    EXPECT_EQ(w->Slider1()->value(), 50);
    EXPECT_EQ(sys->WindowsMediaPlayer2()->volume(), 70);
}

TEST_F(Form17Test, TipWhileChineseReadAloudIsOn)
{
    s.TM14 = QStringLiteral("1");
    s.TM15 = QStringLiteral("1");
    s.TM16 = 250; // edited file: taken to 100
    auto w = make();
    EXPECT_EQ(w->Slider1()->value(), 100);
    w->open();
    ASSERT_EQ(tips.size(), 1);
    EXPECT_TRUE(tips[0].startsWith(QStringLiteral("提示：如果您需要提高中文朗读音量")));
}
