#include "audio/deferredplayer.h"
#include "audio/soundsystem.h"
#include "fakeplayer.h"
#include "recordingports.h"
#include "state/form1state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Rig
{
    ManualClock clock;
    QStringList log;
    FakePlayer *device = nullptr;
    bool canMake = true;
    DeferredPlayer player{[this]() -> std::unique_ptr<MediaPlayer> {
        if (!canMake)
            return nullptr;
        auto p = std::make_unique<FakePlayer>(&clock, &log, QStringLiteral("dev"));
        p->loadMs = 0;
        device = p.get();
        return p;
    }};
    std::vector<MediaPlayer::State> states;
    QStringList errors;
    Rig()
    {
        QObject::connect(&player, &MediaPlayer::stateChanged, [this](MediaPlayer::State s) { states.push_back(s); });
        QObject::connect(&player, &MediaPlayer::errorOccurred, [this](const QString &e) { errors << e; });
    }
};

} // namespace

// What a read asks for before the device exists is kept and handed over when it is made:
// the read then starts where it was asked to, and the state is reported once.
TEST(DeferredPlayer, KeepsARequestedReadAndStartsItWhenMade)
{
    Rig r;
    EXPECT_TRUE(r.player.open(QString())); // releasing needs no device
    r.player.setVolume(70);
    r.player.open(QStringLiteral(TALVENOR_SOURCE_DIR "/CMakeLists.txt"));
    r.player.setRate(0.5);
    r.player.setPosition(5000);
    r.player.play();
    EXPECT_EQ(r.player.state(), MediaPlayer::State::Playing);
    r.clock.advance(1000);
    EXPECT_EQ(r.player.position(), 5000); // nothing runs yet
    EXPECT_EQ(r.player.duration(), 0);
    EXPECT_TRUE(r.log.isEmpty());
    ASSERT_TRUE(r.player.make());
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("dev volume 70@1000"),
                                  QStringLiteral("dev open " TALVENOR_SOURCE_DIR "/CMakeLists.txt@1000"),
                                  QStringLiteral("dev rate 0.5@1000"), QStringLiteral("dev seek 5000@1000"),
                                  QStringLiteral("dev play@1000")}));
    EXPECT_EQ(r.states, std::vector<MediaPlayer::State>{MediaPlayer::State::Playing});
    r.clock.advance(200);
    EXPECT_EQ(r.player.position(), 5100); // at half speed, from the sought place
    // From here on every call reaches the device, and its reports are passed on.
    r.player.pause();
    EXPECT_EQ(r.states.back(), MediaPlayer::State::Paused);
    EXPECT_EQ(r.device->state(), MediaPlayer::State::Paused);
    EXPECT_TRUE(r.player.make()); // once only
}

TEST(DeferredPlayer, APauseBeforeTheDeviceLeavesItStoppedAtThePlace)
{
    Rig r;
    r.player.open(QStringLiteral(TALVENOR_SOURCE_DIR "/CMakeLists.txt"));
    r.player.setPosition(3000);
    r.player.play();
    r.player.pause();
    ASSERT_TRUE(r.player.make());
    EXPECT_EQ(r.player.state(), MediaPlayer::State::Stopped);
    EXPECT_EQ(r.player.position(), 3000);
    EXPECT_FALSE(r.log.contains(QStringLiteral("dev play@0")));
}

TEST(DeferredPlayer, AMissingFileAndADeviceThatCannotBeMade)
{
    Rig r;
    EXPECT_FALSE(r.player.open(QStringLiteral("/no/such/file.mp3")));
    r.canMake = false;
    EXPECT_FALSE(r.player.make());
    EXPECT_EQ(r.errors.size(), 1); // reported, so that the learner hears why nothing sounds
    EXPECT_FALSE(r.player.atEnd());
}

// The sound's players wait for makePlayers(); players it makes after that (the default
// engine's, made again by an engine switch) are made at once.
TEST(DeferredPlayer, TheSoundMakesItsPlayersLaterAndLaterOnesAtOnce)
{
    ManualClock clock;
    PortRecorder neighbours;
    Form1State s;
    int made = 0;
    SoundDevices devices;
    devices.makePlayersLater = true;
    devices.makePlayer = [&]() -> std::unique_ptr<MediaPlayer> {
        ++made;
        return std::make_unique<FakePlayer>(&clock);
    };
    SoundSystem sys(s, std::move(devices), neighbours.ports, &clock);
    ASSERT_TRUE(sys.loadVideoForm());
    EXPECT_EQ(made, 0);
    EXPECT_NE(qobject_cast<DeferredPlayer *>(sys.WindowsMediaPlayer1()), nullptr);
    sys.makePlayers();
    EXPECT_EQ(made, 4);
    sys.unloadVideoForm();
    ASSERT_TRUE(sys.loadVideoForm());
    EXPECT_EQ(made, 6);
    EXPECT_EQ(qobject_cast<DeferredPlayer *>(sys.WindowsMediaPlayer1()), nullptr);
}
