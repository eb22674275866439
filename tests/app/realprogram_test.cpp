// The program as main() builds it, with the real Qt players, on a fresh program folder:
// pressing "播放" on the sentence page plays the first sentence of the sample course.
#include "app/form1.h"
#include "state/allports.h"
#include "app/form1wiring.h"
#include "audio/soundsystem.h"
#include "platform/mediaplayer.h"
#include "platform/qtmediaplayer.h"
#include "programrig.h"
#include "realsound.h"
#include "testenv.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// Builds the program from Form1Devices::program() with muted Qt sound devices and checks that the
// sentence play command starts the sentence player and moves its position past 600. It skips when
// the sample mp3 is missing, or when a muted probe player does not advance within the wait.
TEST(RealProgram, PlayButtonPlaysTheFirstSentenceOnTheQtPlayer)
{
    testenv::TempProgramFolder folder;
    ASSERT_TRUE(testenv::fillFromInstallData(folder));
    ASSERT_TRUE(testenv::setStartMode(folder, 2));
    const QString sound = folder.file(QStringLiteral("Sound/日常英语口语入门/1.mp3"));
    if (!QFileInfo::exists(sound))
        GTEST_SKIP() << "no sample recording";
    {
        QtMediaPlayer probe;
        probe.setMuted(true);
        probe.open(sound);
        probe.play();
        if (!realsound::waitFor([&] { return probe.position() > 0; }, 8000, 5))
            GTEST_SKIP() << "this machine cannot play mp3 headless";
    }

    Form1Devices devices = Form1Devices::program();
    devices.sound = realsound::mutedQtDevices();
    auto form = testenv::startProgram(folder, std::move(devices));
    form->show();
    // Calls the sound port's click handler directly.
    form->ports().sound->SenPlayCommand_Click();
    MediaPlayer *player = form->sound()->sentencePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(realsound::waitFor([&] { return player->state() == MediaPlayer::State::Playing; }, 8000, 5))
        << "the sentence player never starts";
    EXPECT_TRUE(realsound::waitFor([&] { return player->position() > 600; }, 8000, 5))
        << "the sentence player does not advance; position " << player->position();
}
