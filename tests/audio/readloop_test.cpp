#include "soundfixture.h"

#include "audio/readsettings.h"
#include "speech/chinesespeech.h"

#include <algorithm>
#include <vector>

namespace {


// Three reads of a sentence 1 s long (1.000 .. 2.000 s) with the pause "1.0句长": each read
// starts with a seek to 1000 ms and ends at the first 10 ms tick past 2000 ms.
QStringList threeReads()
{
    return {QStringLiteral("wmp1 seek 1000@0"),    QStringLiteral("wmp1 play@0"),
            QStringLiteral("wmp1 pause@1010"),     QStringLiteral("wmp1 seek 1000@2010"),
            QStringLiteral("wmp1 play@2010"),      QStringLiteral("wmp1 pause@3020"),
            QStringLiteral("wmp1 seek 1000@4020"), QStringLiteral("wmp1 play@4020"),
            QStringLiteral("wmp1 pause@5030")};
}

struct ModeCase
{
    int mode;
    const char *continuation; // the neighbour called after the last read; nullptr for none
};

class ReadLoopModes : public SoundFixture, public ::testing::WithParamInterface<ModeCase>
{
};

} // namespace

TEST_P(ReadLoopModes, ThreeReadsWithPausesThenTheContinuation)
{
    const ModeCase c = GetParam();
    openLesson();
    s.ModeIndex = c.mode;
    *readsettings::readCountOf(s, c.mode) = 3;
    s.PlayMode = 1;   // sentence page advances by itself
    s.TM24 = QStringLiteral("1"); // continuous full text
    s.SeeMode = 1;
    s.NoteReadSen = true;
    sys->SenPlaySound();
    clock.advance(8000);

    QStringList expected = threeReads();
    if (c.mode == 1) {
        // Each repeat makes the sentence current again before it plays.
        expected.insert(3, QStringLiteral("LoadSentence@2010"));
        expected.insert(4, QStringLiteral("GetWord@2010"));
        expected.insert(8, QStringLiteral("LoadSentence@4020"));
        expected.insert(9, QStringLiteral("GetWord@4020"));
        expected << QStringLiteral("LoadSentence@6030") << QStringLiteral("GetWord@6030")
                 << QStringLiteral("wmp1 seek 1000@6030") << QStringLiteral("wmp1 play@6030")
                 << QStringLiteral("keepFullTextInView@6030");
    } else if (c.continuation) {
        expected << QStringLiteral("%1@6030").arg(QLatin1String(c.continuation));
    }
    QStringList got = only({QStringLiteral("wmp1 seek"), QStringLiteral("wmp1 play"), QStringLiteral("wmp1 pause"),
                            QStringLiteral("LoadSentence"), QStringLiteral("GetWord"), QStringLiteral("Sen"),
                            QStringLiteral("Word"), QStringLiteral("Mini"), QStringLiteral("keep")});
    if (c.mode == 1)
        got = got.mid(0, expected.size()); // the next sentence's reads go on
    EXPECT_EQ(got, expected);
    EXPECT_EQ(s.CurrentReadCount.toNumber(), c.mode == 1 ? 1.0 : 3.0);
}

INSTANTIATE_TEST_SUITE_P(EveryRepeatingMode, ReadLoopModes,
                         ::testing::Values(ModeCase{1, "AllNextSen"}, ModeCase{2, "SenNextCommand_Click"},
                                           ModeCase{4, nullptr}, ModeCase{6, "WordNextSen"},
                                           ModeCase{7, nullptr}, ModeCase{8, nullptr}, ModeCase{10, nullptr},
                                           ModeCase{11, nullptr}, ModeCase{12, "MiniNextSen"}));

TEST_F(SoundFixture, ModesWithoutRepeatPlayOnceOrNever)
{
    openLesson();
    for (int m : {3, 5, 9}) {
        s.ModeIndex = m;
        log.clear();
        sys->SenPlaySound();
        clock.advance(5000);
        const QStringList plays = only({QStringLiteral("wmp1 play"), QStringLiteral("wmp1 pause")});
        if (m == 9)
            EXPECT_TRUE(plays.isEmpty()) << m;
        else
            EXPECT_EQ(plays.size(), 2) << m; // one play, one pause at S2
        EXPECT_FALSE(sys->ReadTimer.isEnabled()) << m;
    }
}

TEST_F(SoundFixture, ReadCountZeroDoesNotPlayButThePlayButtonPlaysOnce)
{
    openLesson();
    s.SenReadCount = 0;
    sys->SenPlaySound();
    clock.advance(3000);
    EXPECT_TRUE(only({QStringLiteral("wmp1 play")}).isEmpty());
    sys->SenPlayCommand_Click();
    clock.advance(5000);
    EXPECT_EQ(only({QStringLiteral("wmp1 play")}).size(), 1);
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 1);
    EXPECT_TRUE(only({QStringLiteral("SenNext")}).isEmpty()); // equality test does not hold
}

TEST_F(SoundFixture, PauseCodesGiveTheTimersTheirIntervals)
{
    openLesson();
    sys->controls().Option3 = true; // milliseconds: an exact length of 101
    s.S1 = 1000;
    s.S2 = 1101;
    s.Timer3Interval = 90000; // 1.5 x 101 = 151.5 -> 152
    s.Timer4Interval = 70000; // 0.5 x 101 = 50.5 -> 50
    s.Timer5Interval = 10;
    s.Timer6Interval = 12345; // no such code: the interval stays
    sys->Timer6.setInterval(777);
    sys->applySentenceTiming();
    EXPECT_DOUBLE_EQ(s.ReadInterval.toNumber(), 101.0);
    EXPECT_EQ(sys->Timer3.interval(), 152);
    EXPECT_EQ(sys->Timer4.interval(), 50);
    EXPECT_EQ(sys->Timer5.interval(), 10);
    EXPECT_EQ(sys->Timer6.interval(), 777);
    // A sentence of length 0 still repeats: the pause is the 10 ms floor, not a timer of 0
    // that would never fire.
    s.S2 = 1000;
    s.SenReadCount = 3;
    sys->applySentenceTiming();
    EXPECT_EQ(sys->Timer3.interval(), 10);
}

TEST(ReadSettings, SentenceLengthIntervalsRoundHalfToEven)
{
    const int codes[] = {70000, 80000, 90000, 100000, 110000};
    const int at101[] = {50, 101, 152, 202, 303};
    const int at1014[] = {51, 101, 152, 203, 304};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(*readsettings::intervalForCode(codes[i], 101.0), at101[i]);
        EXPECT_EQ(*readsettings::intervalForCode(codes[i], 101.4), at1014[i]);
    }
    EXPECT_EQ(*readsettings::intervalForCode(110000, 20000), 60000);
    EXPECT_EQ(*readsettings::intervalForCode(110000, -50), 10); // a timer of 0 would never fire
    EXPECT_EQ(*readsettings::intervalForCode(10, 5000), 10);
    EXPECT_FALSE(readsettings::intervalForCode(12, 5000));
}

TEST(RepeatIntervals, TablePerCode)
{
    struct Case { double code; double length; int ms; int item; };
    const Case cases[] = {
        {10, 2500, 10, 0},       {1000, 2500, 1000, 1},     {3000, 2500, 3000, 3},
        {60000, 2500, 60000, 8}, {70000, 2500, 1250, 9},    {80000, 2500, 2500, 10},
        {90000, 2500, 3750, 11}, {100000, 2500, 5000, 12},  {110000, 2500, 7500, 13},
        {70000, 2345, 1172, 9},  {90000, 2345, 3518, 11},   // halves to the even neighbour
        {100000, 20000, 40000, 12}, {110000, 20000, 60000, 13},
        {80000, 0, 10, 10},      {70000, -500, 10, 9},      // never below 10 ms
        {3000.0, 0, 3000, 3},
    };
    for (const Case &c : cases) {
        const auto ms = readsettings::intervalForCode(c.code, c.length);
        ASSERT_TRUE(ms) << c.code;
        EXPECT_EQ(*ms, c.ms) << c.code << " " << c.length;
        EXPECT_EQ(readsettings::pauseIndex(c.code), c.item);
        EXPECT_EQ(readsettings::pauseCodes[c.item], int(c.code));
    }
    for (double none : {0.0, 4000.0, 11.0})
        EXPECT_FALSE(readsettings::intervalForCode(none, 2500)) << none;
}

TEST(RepeatIntervals, SentenceLengthPerEngine)
{
    EXPECT_EQ(readsettings::readIntervalMs("10.0", "12.5", false), 2500);
    EXPECT_EQ(readsettings::readIntervalMs("10000", "12345", true), 2345);
    EXPECT_EQ(readsettings::readIntervalMs("0", "25", false), 20000);  // capped
    EXPECT_EQ(readsettings::readIntervalMs("0", "20", false), 20000);
    EXPECT_EQ(readsettings::readIntervalMs("0", "0", false), 0);
    EXPECT_EQ(readsettings::readIntervalMs("5", "4", false), -1000);
    EXPECT_FALSE(readsettings::readIntervalMs("", "2", false));
    EXPECT_FALSE(readsettings::readIntervalMs("1", "x", false));
}


class LessonEnd : public SoundFixture, public ::testing::WithParamInterface<std::pair<int, QStringList>>
{
};

TEST_P(LessonEnd, ContinuousFullTextFollowsItsOption)
{
    openLesson();
    s.ModeIndex = 1;
    s.AllReadCount = 1;
    s.TM24 = QStringLiteral("1");
    s.SeeMode = 1;
    s.f = sentenceCount;
    sys->controls().readEndChecked = GetParam().first;
    sys->SenPlaySound();
    clock.advance(3000);
    EXPECT_EQ(s.f.toNumber(), sentenceCount); // the last sentence stays current
    EXPECT_EQ(only({QStringLiteral("SenFrist"), QStringLiteral("Scroll"), QStringLiteral("IntoNext")}),
              GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOption, LessonEnd,
    ::testing::Values(std::pair<int, QStringList>{-1, {}}, std::pair<int, QStringList>{0, {}},
                      std::pair<int, QStringList>{1, {QStringLiteral("SenFrist@2010"), QStringLiteral("ScrollTextPagesToTop@2010")}},
                      std::pair<int, QStringList>{2, {QStringLiteral("IntoNextLesson@2010")}}));

TEST_F(SoundFixture, SentencePageAtTheLastSentencePressesTheLessonEndButton)
{
    openLesson();
    s.SenReadCount = 1;
    s.PlayMode = 1;
    s.f = sentenceCount;
    sys->SenPlaySound();
    clock.advance(3000);
    EXPECT_EQ(only({QStringLiteral("Sen")}), QStringList{QStringLiteral("SenBegainCommand_Click@2010")});
}

TEST_F(SoundFixture, LoweringTheCountDuringASeriesEndsItIdle)
{
    openLesson();
    s.SenReadCount = 3;
    s.PlayMode = 1;
    sys->SenPlaySound();
    clock.advance(2500); // two reads done... the second is playing
    s.SenReadCount = 1;
    clock.advance(5000);
    EXPECT_TRUE(only({QStringLiteral("SenNext")}).isEmpty());
    EXPECT_FALSE(sys->ReadTimer.isEnabled());
}

TEST_F(SoundFixture, SentenceEndingPastTheRecordingEndsWithTheMedia)
{
    mediaDuration = 1500;
    openLesson();
    s.SenReadCount = 2;
    s.S2 = 2.0; // beyond the end of the 1.5 s recording
    sys->SenPlaySound();
    clock.advance(5000);
    const QStringList got = only({QStringLiteral("wmp1 play"), QStringLiteral("wmp1 pause")});
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[1], QStringLiteral("wmp1 pause@510"));
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 2);
}

TEST_F(SoundFixture, EndTimeThatIsNotANumberEndsTheReadAtOnce)
{
    openLesson();
    s.SenReadCount = 1;
    s.S2 = QStringLiteral("abc");
    sys->SenPlaySound();
    clock.advance(15);
    EXPECT_EQ(only({QStringLiteral("wmp1 pause")}), QStringList{QStringLiteral("wmp1 pause@10")});
}

TEST_F(SoundFixture, PauseCancelsAPendingRepeatButKeepsTheWatcher)
{
    openLesson();
    s.SenReadCount = 3;
    sys->SenPlaySound();
    clock.advance(1500); // first read done, repeat pending
    EXPECT_TRUE(sys->Timer3.isEnabled());
    sys->VoicePause();
    EXPECT_FALSE(sys->Timer3.isEnabled());
    sys->SenPlayCommand_Click();
    clock.advance(300);
    sys->VoicePause(); // in the middle of the sentence
    EXPECT_TRUE(sys->ReadTimer.isEnabled());
    clock.advance(3000);
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 0);
}

TEST_F(SoundFixture, ChineseReadAloudRunsAfterTheLastReadThenContinues)
{
    openLesson();
    s.SenReadCount = 1;
    s.PlayMode = 1;
    s.TM14 = QStringLiteral("1");
    s.TM13 = 2;
    sys->SenPlaySound();
    clock.advance(10000);
    // The read ends at 1010 and its pause at 2010: the Chinese is read (700 ms); the
    // 100 ms watcher sees it done at 2810, the repeat step follows 1 s later; the
    // second reading is seen done at 4610 and the mode continues at 5610.
    EXPECT_EQ(only({QStringLiteral("zh say"), QStringLiteral("Sen")}),
              (QStringList{QStringLiteral("zh say 你好。@2010"), QStringLiteral("zh say 你好。@3810"),
                           QStringLiteral("SenNextCommand_Click@5610")}));
}

TEST_F(SoundFixture, ChineseRepeatStepKeepsItsCountdownWhenSwitchedOnAgain)
{
    openLesson();
    s.ModeIndex = 4;
    s.WriteReadCount = 1;
    s.TM14 = QStringLiteral("1");
    s.TM13 = 1;
    sys->Form16().Command1_Click();
    clock.advance(800); // speech done at 700; the 100 ms watcher sees it at 800
    EXPECT_TRUE(sys->Form16().Timer4.isEnabled());
    clock.advance(900); // the watcher switches it on again every 100 ms
    EXPECT_TRUE(sys->Form16().Timer4.isEnabled());
    EXPECT_EQ(sys->Form16().ChineseReadCount, 0);
    clock.advance(100); // 1000 ms after the first done tick, not after the last
    EXPECT_FALSE(sys->Form16().Timer1.isEnabled());
    EXPECT_EQ(sys->Form16().ChineseReadCount, 1);
}

TEST_F(SoundFixture, NewPlaybackEndsAPendingChineseReadAloud)
{
    openLesson();
    s.TM14 = QStringLiteral("1");
    sys->Form16().Command1_Click();
    clock.advance(900);
    sys->VoicePlay();
    EXPECT_FALSE(sys->Form16().Timer1.isEnabled());
    EXPECT_FALSE(sys->Form16().Timer4.isEnabled());
}

TEST_F(SoundFixture, TextRecallReadsTheChineseAfterItsSingleRead)
{
    openLesson();
    s.ModeIndex = 3;
    s.TM14 = QStringLiteral("1");
    sys->SenPlaySound();
    clock.advance(1500);
    EXPECT_EQ(only({QStringLiteral("zh say")}), QStringList{QStringLiteral("zh say 你好。@1010")});
    s.TM14 = QStringLiteral(""); // not exactly "1": off for mode 3, on for mode 2
    log.clear();
    sys->SenPlaySound();
    clock.advance(5000);
    EXPECT_TRUE(only({QStringLiteral("zh say")}).isEmpty());
}

namespace {

// The positions the sentence player shows while it plays, sampled every virtual ms.
std::vector<qint64> playingPositions(ManualClock &clock, MediaPlayer &p, int ms)
{
    std::vector<qint64> out;
    for (int i = 0; i < ms; ++i) {
        clock.advance(1);
        if (p.state() == MediaPlayer::State::Playing)
            out.push_back(p.position());
    }
    return out;
}

} // namespace

// A read started while the recording still loads (the first read after a lesson opens, a
// restart at a later sentence, a notebook sentence of another book) sounds from S1: the
// seek waits for the load, nothing before S1 is played, and the read ends past S2.
TEST_F(SoundFixture, AReadStartedWhileTheRecordingLoadsSoundsFromS1)
{
    sys->loadVideoForm();
    sys->VoiceSet();
    MediaPlayer &p = *sys->WindowsMediaPlayer1();
    const struct {
        const char *what;
        const char *file;
        double s1, s2;
    } cases[] = {{"first open", "\\Sound\\Book\\1.mp3", 19.25, 20.5}, {"another file", "\\Sound\\Book\\2.mp3", 3.0, 4.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        s.GetCurrentPath = QString::fromUtf8(c.file);
        sys->VoiceOpen();
        s.S1 = c.s1;
        s.S2 = c.s2;
        s.SenReadCount = 1;
        sys->applySentenceTiming();
        sys->SenPlaySound(); // at once, the file still loading
        const std::vector<qint64> seen = playingPositions(clock, p, 2000);
        ASSERT_FALSE(seen.empty());
        const qint64 from = qint64(c.s1 * 1000);
        EXPECT_EQ(seen.front(), from);
        EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), from);
        EXPECT_EQ(s.CurrentReadCount.toNumber(), 1);
        EXPECT_GT(s.GetCurrentPosition.toNumber(), c.s2);
        EXPECT_LE(s.GetCurrentPosition.toNumber(), c.s2 + 0.011);
    }
}

// Without a working audio output the loop must not run through the course by itself: a
// player that cannot play, or that reports the end of the media without having played,
// ends no read, so nothing moves on; the learner is told once.
struct BrokenDevice
{
    const char *what;
    bool FakePlayer::*flag;
};

void PrintTo(const BrokenDevice &d, std::ostream *os)
{
    *os << d.what;
}

class ReadLoopWithoutSound : public SoundFixture, public ::testing::WithParamInterface<BrokenDevice>
{
};

TEST_P(ReadLoopWithoutSound, EndsNoReadMovesNothingOnAndSaysSoOnce)
{
    sys->loadVideoForm();
    for (FakePlayer *p : players)
        p->*(GetParam().flag) = true;
    openLesson();
    s.ModeIndex = 2;
    s.SenReadCount = 3;
    s.PlayMode = 1; // the sentence page advances by itself
    sys->SenPlaySound();
    clock.advance(30000);
    sys->SenPlayCommand_Click(); // the learner tries again
    clock.advance(30000);
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 0);
    EXPECT_TRUE(only({QStringLiteral("SenNext"), QStringLiteral("SenBegain"), QStringLiteral("LoadSentence"),
                      QStringLiteral("IntoNextLesson")})
                    .isEmpty());
    ASSERT_EQ(rec.messageTexts().size(), 1);
    EXPECT_TRUE(rec.messageTexts()[0].startsWith(QStringLiteral("无法播放声音")));
    EXPECT_FALSE(sys->Timer25_21.isEnabled()); // no spoken time counts
}

INSTANTIATE_TEST_SUITE_P(FailingPlayers, ReadLoopWithoutSound,
                         ::testing::Values(BrokenDevice{"play fails", &FakePlayer::failPlay},
                                           BrokenDevice{"ends without playing", &FakePlayer::endWithoutPlaying}),
                         [](const auto &info) {
                             return std::string(info.param.flag == &FakePlayer::failPlay ? "PlayFails"
                                                                                          : "EndsWithoutPlaying");
                         });
