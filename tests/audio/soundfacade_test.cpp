/*
 * These tests drive a SoundSystem through SoundFixture's virtual clock and fake players. Each test
 * sets fields of the shared Form1State, calls a handler, advances the clock, and then checks the
 * stamped device log, the state fields or the controls the system exposes. Most tests call
 * openLesson first, so the stamps that only() returns count from the end of the recording's load.
 * The cases cover A-B repeat, speed menus, switching between the default and backup engines,
 * spoken fallback for untimed sentences and missing word sounds, the word chains, volume rules and
 * menu storage.
 */
#include "soundfixture.h"

#include "speech/englishspeech.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The sentence runs from S1 1.0 s to S2 2.0 s and starts at offset 0. The first hms() stores A in
// S1 and the second stores B in S2, so each mark is 1.0 s plus the clock offset at the call.
TEST_F(SoundFixture, ABRepeatMarksAThenBAndRepeatsThePart)
{
    openLesson();
    s.SenReadCount = 3;
    sys->SenPlaySound();
    clock.advance(300); // position 1.3 s
    sys->hms();
    EXPECT_EQ(sys->controls().abCaption, QStringLiteral("结束点"));
    EXPECT_DOUBLE_EQ(s.S1.toNumber(), 1.3);
    clock.advance(400); // position 1.7 s
    sys->hms();
    EXPECT_EQ(sys->controls().abCaption, QStringLiteral("A-B复读"));
    EXPECT_DOUBLE_EQ(s.S2.toNumber(), 1.7);
    log.clear();
    clock.advance(10); // the read ends at the next tick
    // The log was cleared after B, so the only pause is the one 10 ms after B, which is 700 + 10 =
    // 710.
    EXPECT_EQ(only({QStringLiteral("wmp1 pause")}), QStringList{QStringLiteral("wmp1 pause@710")});
    EXPECT_TRUE(sys->controls().abEnabled); // kept while both marks are set
    // 1.0句长 was set for the whole sentence; the repeats play A to B.
    clock.advance(1000);
    // The repeat pause lasts the whole sentence's 1 s (S2 2.0 − S1 1.0), not the 0.4 s A-B part.
    // So the seek back to A at 1300 ms comes at 710 + 1000 = 1710.
    EXPECT_EQ(only({QStringLiteral("wmp1 seek")}), QStringList{QStringLiteral("wmp1 seek 1300@1710")});
    // The play button gives the whole sentence back.
    sys->SenPlayCommand_Click();
    EXPECT_DOUBLE_EQ(s.S1.toNumber(), 1.0);
    EXPECT_DOUBLE_EQ(s.S2.toNumber(), 2.0);
    EXPECT_EQ(sys->controls().abCaption, QStringLiteral("A-B"));
    EXPECT_EQ(sys->controls().ABStep, 0);
}

// A is marked at 1.2 s and B at 1.5 s. The third hms() comes at offset 200 + 300 + 1200 = 1700 and
// seeks straight back to A at 1200 ms.
TEST_F(SoundFixture, ABThirdPressPlaysThePartFromCountZero)
{
    openLesson();
    s.SenReadCount = 2;
    sys->SenPlaySound();
    clock.advance(200);
    sys->hms();
    clock.advance(300);
    sys->hms();
    clock.advance(1200); // paused after B
    // The count is set to 1 by hand so that it is nonzero; the check for 0 below then shows that
    // the third press reset it.
    s.CurrentReadCount = 1;
    log.clear();
    sys->hms();
    EXPECT_EQ(sys->controls().abTipText, QStringLiteral("点击“朗读”按钮恢复整句朗读"));
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 0);
    EXPECT_EQ(only({QStringLiteral("wmp1 seek")}), QStringList{QStringLiteral("wmp1 seek 1200@1700")});
}

// abEnabled follows playing and pausing. Hovering over the button while it is disabled still sets
// the caption for marking A.
TEST_F(SoundFixture, ABButtonFollowsPlayAndPause)
{
    openLesson();
    sys->VoicePlay();
    EXPECT_TRUE(sys->controls().abEnabled);
    sys->VoicePause();
    EXPECT_FALSE(sys->controls().abEnabled);
    sys->abHover();
    EXPECT_EQ(sys->controls().abCaption, QStringLiteral("开始点"));
}

// Item 1 of the sentence speed group gives rate 0.5 here. It checks item 1 in every one of the
// SpeedMenuCount groups and restarts the sentence from S1 at offset 0.
TEST_F(SoundFixture, SpeedPlaysTheSentenceAgainAtTheNewRate)
{
    openLesson();
    s.SenReadCount = 1;
    sys->speedClicked(SenSpeedSet, 1);
    for (int m = 0; m < SpeedMenuCount; ++m)
        EXPECT_EQ(sys->controls().speedChecked[m], 1) << m;
    EXPECT_DOUBLE_EQ(sys->WindowsMediaPlayer1()->rate(), 0.5);
    EXPECT_EQ(only({QStringLiteral("wmp1 seek"), QStringLiteral("wmp1 play")}),
              (QStringList{QStringLiteral("wmp1 seek 1000@0"), QStringLiteral("wmp1 play@0")}));
    // At half speed the read ends at 2000, and the pause follows 10 ms later at 2010, as in the
    // A-B test.
    clock.advance(3000);
    // Half speed: one second of sentence takes two.
    EXPECT_EQ(only({QStringLiteral("wmp1 pause")}), QStringList{QStringLiteral("wmp1 pause@2010")});
    // The next recording opens at the speed of the full-text menu.
    sys->VoiceOpen();
    EXPECT_DOUBLE_EQ(sys->WindowsMediaPlayer1()->rate(), 0.5);
}

// Option3 puts the system on the backup engine. A speed click then gives exactly one message and
// changes the clicked group's check.
TEST_F(SoundFixture, SpeedIsRefusedUnderTheBackupEngine)
{
    openLesson();
    sys->controls().Option3 = true;
    log.clear();
    sys->speedClicked(ClickSpeedSet, 1);
    ASSERT_EQ(rec.messageTexts().size(), 1);
    EXPECT_TRUE(rec.messageTexts()[0].startsWith(QStringLiteral("您当前使用的备用发音引擎不支持变速播放")));
    EXPECT_EQ(sys->controls().speedChecked[ClickSpeedSet], 1); // the clicked group moves
    EXPECT_EQ(sys->controls().speedChecked[AllSpeedSet], 0);   // the others keep theirs
    // A prefix of just the player name matches every command of that player, so an empty list
    // means neither player was sent anything.
    EXPECT_TRUE(only({QStringLiteral("wmp1"), QStringLiteral("mci2")}).isEmpty());
}

// On the backup engine, S1 and S2 are milliseconds. Seek and play are stamped 0 because they wait
// for the load. The read then sounds from loadMs until 1000 ms later, and the pause comes one 10
// ms step after that: loadMs + 1010.
TEST_F(SoundFixture, BackupEngineWorksInMilliseconds)
{
    openLesson();
    sys->controls().Option3 = true;
    s.S1 = 1000;
    s.S2 = 2000;
    s.SenReadCount = 1;
    sys->VoiceSet();
    sys->VoiceOpen();
    log.clear();
    sys->SenPlaySound(); // at once: the seek waits for the load, the read sounds from S1
    clock.advance(1500);
    EXPECT_EQ(only({QStringLiteral("mci2")}),
              (QStringList{QStringLiteral("mci2 seek 1000@0"), QStringLiteral("mci2 play@0"),
                           QStringLiteral("mci2 pause@%1").arg(loadMs + 1010)}));
    // The position at the pause is S2 2000 plus the same 10 ms step.
    EXPECT_DOUBLE_EQ(s.GetCurrentPosition.toNumber(), 2010);
}

// The record's two timing fields are 0, so the sentence has no timing and is spoken by the English
// voice. The voice says rec.senEnglish from the fixture.
TEST_F(SoundFixture, UntimedSelfMadeSentenceIsSpokenAndTheLoopGoesOn)
{
    openLesson();
    s.CurrentBook = QStringLiteral("自建课程1");
    record = QStringLiteral("^Hi^#x#0#0#note#");
    s.SenReadCount = 2;
    s.PlayMode = 1;
    s.S1 = 0.0;
    s.S2 = 0.0;
    sys->applySentenceTiming(); // length 0: the 1.0句长 pause is 0 ms... use a fixed pause
    sys->pauseClicked(2, 1);    // "1秒"
    sys->SenPlaySound();
    // Within 6000 ms, the first say at 0 is counted at 800. After a 1 s pause the second say comes
    // at 1800 and is counted at 2600. After another 1 s pause, the next sentence is requested at
    // 3600.
    clock.advance(6000);
    // Spoken (700 ms), seen done by the 100 ms watcher at 700, counted, 1 s pause, again.
    EXPECT_EQ(only({QStringLiteral("en say"), QStringLiteral("Sen"), QStringLiteral("wmp1 play")}),
              (QStringList{QStringLiteral("en say Hello there.@0"), QStringLiteral("SenStudyAdd@800"),
                           QStringLiteral("en say Hello there.@1800"), QStringLiteral("SenStudyAdd@2600"),
                           QStringLiteral("SenNextCommand_Click@3600")}));
    EXPECT_FALSE(sys->Timer25_21.isEnabled()); // spoken time does not count
}

// While an input window is open (InputLoad 1), an untimed sentence is neither spoken nor played,
// yet the A-B button stays enabled.
TEST_F(SoundFixture, UntimedSentenceStaysSilentWhileInputWindowsAreOpen)
{
    openLesson();
    s.NoteCurrentBook = QStringLiteral("自建课程2"); // a notebook sentence from a self-made book
    record = QStringLiteral("^Hi^#x#0#0#");
    s.InputLoad = 1;
    sys->VoicePlay();
    clock.advance(2000);
    EXPECT_TRUE(only({QStringLiteral("en say"), QStringLiteral("wmp1 play")}).isEmpty());
    EXPECT_TRUE(sys->controls().abEnabled);
    // In the fill-in mode without "读词后朗读句子" nothing is spoken either.
    s.InputLoad = 0;
    s.ModeIndex = 9;
    sys->VoicePlay();
    clock.advance(2000);
    EXPECT_TRUE(only({QStringLiteral("en say")}).isEmpty());
}

// wordSoundPath builds \Word\<first letter>\<word>.wav. It gives an empty path for empty or dot
// names, path separators, a drive colon, wildcards and a newline.
TEST(WordSoundPath, OnlySafeFileNamesHaveASoundFile)
{
    EXPECT_EQ(SoundSystem::wordSoundPath(QStringLiteral("apple")), QStringLiteral("\\Word\\a\\apple.wav"));
    EXPECT_EQ(SoundSystem::wordSoundPath(QStringLiteral("o'clock")), QStringLiteral("\\Word\\o\\o'clock.wav"));
    for (const char *bad : {"", ".", "..", "../x", "a/b", "a\\b", "c:x", "a*", "x?"})
        EXPECT_TRUE(SoundSystem::wordSoundPath(QString::fromLatin1(bad)).isEmpty()) << bad;
    EXPECT_TRUE(SoundSystem::wordSoundPath(QStringLiteral("a\nb")).isEmpty());
}

TEST_F(SoundFixture, WordWithoutSoundFileIsSpokenAndContinuesTheWordChain)
{
    openLesson();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Word/h"));
    QFile f(dir.filePath(QStringLiteral("Word/h/hello.wav")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // filePath turns the backslash form that wordSoundPath gives into a path inside the temporary
    // directory, so the empty hello.wav is found there.
    rec.filePath = [&](const QString &p) { return dir.path() + QString(p).replace(u'\\', u'/'); };
    s.ModeIndex = 6;
    s.WordReadCount = 2;
    sys->WordSoundOpen();
    // The file exists, so the word opens on the second word player and is counted once; these are
    // the two matching lines.
    EXPECT_EQ(only({QStringLiteral("wmp2 open"), QStringLiteral("WordStudyAdd")}).size(), 2);
    // This word has no safe sound path, so it is spoken instead and no player is opened.
    word = QStringLiteral("../../etc/passwd");
    log.clear();
    sys->WordSoundOpen();
    clock.advance(800);
    EXPECT_EQ(only({QStringLiteral("en say"), QStringLiteral("wmp2 open")}),
              QStringList{QStringLiteral("en say ../../etc/passwd@0")});
    EXPECT_TRUE(sys->Timer25_11.isEnabled()); // the word page's repeat step follows
}

// In mode 8 with ClickWordRead and the CueWordPlay option true, stopping the word player starts
// Timer25_29 with WordSoundLen as its interval. When it fires after 500 ms, the word is read
// again.
TEST_F(SoundFixture, WordPlayerEndContinuesTheChains)
{
    openLesson();
    s.ModeIndex = 8;
    s.ClickWordRead = true;
    s.WordSoundLen = 500;
    rec.truths << QStringLiteral("Form2.CueWordPlay"); // "循环复读单词" ticked
    sys->WindowsMediaPlayer2()->open(QStringLiteral("w.wav"));
    sys->WindowsMediaPlayer2()->play();
    sys->WordSoundStop();
    EXPECT_TRUE(sys->Timer25_29.isEnabled());
    EXPECT_EQ(sys->Timer25_29.interval(), 500);
    log.clear();
    clock.advance(500);
    EXPECT_EQ(only({QStringLiteral("ReadWord")}), QStringList{QStringLiteral("ReadWord@500")});
}

// In word mode 6, VoicePlay leaves the sentence player paused unless NoteReadSen allows the
// sentence.
TEST_F(SoundFixture, SentencePlayerIsPausedWithoutPermissionInWordModes)
{
    openLesson();
    s.ModeIndex = 6;
    s.NoteReadSen = false;
    sys->VoicePlay();
    EXPECT_EQ(sys->WindowsMediaPlayer1()->state(), MediaPlayer::State::Paused);
    s.NoteReadSen = true;
    sys->VoicePlay();
    EXPECT_EQ(sys->WindowsMediaPlayer1()->state(), MediaPlayer::State::Playing);
}

// wordPauseClicked(1) gives Timer25_11 a 1000 ms interval. The first firing reads the word again.
// The second, with WordReadCount 2 reached, sets NoteReadSen and PickReadSen and plays the
// sentence at 2000.
TEST_F(SoundFixture, WordChainReadsTheWordThenTheSentence)
{
    openLesson();
    s.ModeIndex = 6;
    s.WordReadCount = 2;
    s.PlayStateNum = 0;
    sys->wordPauseClicked(1); // 1 s
    sys->Timer25_11.start();
    clock.advance(1000);
    EXPECT_EQ(only({QStringLiteral("ReadWord")}), QStringList{QStringLiteral("ReadWord@1000")});
    sys->Timer25_11.start();
    clock.advance(1000);
    EXPECT_TRUE(s.NoteReadSen);
    EXPECT_TRUE(s.PickReadSen);
    EXPECT_EQ(only({QStringLiteral("wmp1 play")}), QStringList{QStringLiteral("wmp1 play@2000")});
}

// TM15, TM16 and TM17 as setting texts, followed by the sentence and word player volumes that
// VoiceSet should produce from them.
struct VolumeCase
{
    const char *tm15, *tm16, *tm17;
    int sentence, word;
};

class VolumeRule : public SoundFixture, public ::testing::WithParamInterface<VolumeCase>
{
};

// When TM15 is "0", the sentence volume comes from bookVolume, which is 30 for lesson 72. When
// TM15 is "1" or empty, TM16 and TM17 are used: "60.5" gives 60, and an empty or unreadable text
// gives 0.
TEST_P(VolumeRule, VoiceSetAppliesAutomaticOrManualVolume)
{
    const VolumeCase c = GetParam();
    rec.bookVolume = [](const QString &, qint64 lesson) { return lesson == 72 ? 30 : 100; };
    sys->loadVideoForm();
    s.LessonIndex = 72;
    s.TM15 = QString::fromLatin1(c.tm15);
    s.TM16 = QString::fromLatin1(c.tm16);
    s.TM17 = QString::fromLatin1(c.tm17);
    sys->VoiceSet();
    EXPECT_EQ(sys->WindowsMediaPlayer1()->volume(), c.sentence);
    EXPECT_EQ(sys->WindowsMediaPlayer2()->volume(), c.word);
}

INSTANTIATE_TEST_SUITE_P(Cases, VolumeRule,
                         ::testing::Values(VolumeCase{"0", "5", "6", 30, 70}, VolumeCase{"1", "40", "60.5", 40, 60},
                                           VolumeCase{"1", "", "abc", 0, 0}, VolumeCase{"", "80", "20", 80, 20}));

// Switching to the backup engine unloads the video form and sets PlayEngine to 1. The lesson end,
// 9.5 s from lastSentenceEnd, becomes 9500 ms. The speed control is hidden and SenFrist is
// requested once.
TEST_F(SoundFixture, SwitchToBackupEngineSetsTheLessonEndInMilliseconds)
{
    openLesson();
    sys->ChangePlayMode();
    EXPECT_TRUE(sys->backupEngine());
    EXPECT_FALSE(sys->videoFormLoaded());
    EXPECT_EQ(s.PlayEngine.toNumber(), 1);
    EXPECT_DOUBLE_EQ(s.LessonEndBase.toNumber() + s.LessonEndSpan.toNumber(), 9500);
    EXPECT_FALSE(sys->controls().playRateVisible);
    EXPECT_EQ(only({QStringLiteral("SenFrist")}).size(), 1);
}

// Switching back sets PlayEngine to 2, loads the video form again and gives the lesson end in
// seconds: 9.5.
TEST_F(SoundFixture, SwitchToDefaultEngineSeesTheLessonEndInSeconds)
{
    openLesson();
    sys->ChangePlayMode();
    s.S1 = 1.0; // SenFrist on the default engine gives seconds again
    sys->Option4MouseUp();
    EXPECT_FALSE(sys->backupEngine());
    EXPECT_TRUE(sys->videoFormLoaded());
    EXPECT_EQ(s.PlayEngine.toNumber(), 2);
    EXPECT_DOUBLE_EQ(s.LessonEndBase.toNumber() + s.LessonEndSpan.toNumber(), 9.5);
    EXPECT_TRUE(sys->controls().playRateVisible);
}

TEST_F(SoundFixture, RefusedSwitchKeepsTheBackupEngine)
{
    openLesson();
    sys->ChangePlayMode();
    // With no players available, the fixture's maker returns null, so the switch back is refused:
    // the backup engine stays, one message appears and SenFrist is not requested.
    playersAvailable = false;
    s.f = 3;
    log.clear();
    sys->Option4MouseUp();
    EXPECT_TRUE(sys->backupEngine());
    EXPECT_EQ(s.PlayEngine.toNumber(), 1);
    ASSERT_EQ(rec.messageTexts().size(), 1);
    EXPECT_TRUE(rec.messageTexts()[0].startsWith(QStringLiteral("您系统中的Windows Media Player")));
    EXPECT_TRUE(sys->controls().playRateVisible);
    EXPECT_TRUE(only({QStringLiteral("SenFrist")}).isEmpty());
}

// countClicked(2, 4) stores 5 reads and checks item 4 in the row that repeatRow(2) gives;
// countClicked(6, 0) turns on "record no read". The other menus store TM24, TM14 and TM10, and
// bjkClicked(5) also starts the reading at once.
TEST_F(SoundFixture, MenusStoreCountsAndPauses)
{
    openLesson();
    sys->countClicked(2, 4);
    EXPECT_EQ(s.SenReadCount.toNumber(), 5);
    EXPECT_EQ(sys->controls().countChecked[readsettings::repeatRow(2)], 4);
    sys->countClicked(6, 0);
    EXPECT_TRUE(sys->controls().recordNoRead());
    sys->pauseClicked(1, 11); // 1.5句长 of a 1 s sentence
    // The stored code is 90000, while the timer gets 1.5 × the 1 s from S1 to S2, which is 1500
    // ms.
    EXPECT_EQ(s.Timer5Interval.toNumber(), 90000);
    EXPECT_EQ(sys->Timer5.interval(), 1500);
    sys->bjkClicked(5);
    EXPECT_EQ(s.TM24.toText(), QStringLiteral("1"));
    EXPECT_TRUE(sys->controls().readEndMenuEnabled);
    EXPECT_EQ(only({QStringLiteral("wmp1 play")}).size(), 1); // reading starts at once
    sys->bjkClicked(2);
    EXPECT_EQ(s.TM14.toText(), QStringLiteral("1"));
    EXPECT_EQ(sys->controls().chineseSwitchCaption, QStringLiteral("关闭中文朗读"));
    sys->readEndClicked(2);
    EXPECT_EQ(s.TM10.toNumber(), 2);
    const bool before = sys->controls().autoNextLesson;
    // Only a change is checked, since the starting value depends on the controls' default.
    sys->autoNextLessonClicked(true);
    EXPECT_NE(sys->controls().autoNextLesson, before);
}

// The word card gives no word yet: the word sounds take the current word.
TEST_F(SoundFixture, WordSoundsTakeTheCurrentWordWhenTheCardGivesNone)
{
    openLesson();
    word.clear();
    s.CurrentWord = QStringLiteral("apple");
    // The word card's word is empty, so soundWord falls back to CurrentWord.
    EXPECT_EQ(sys->soundWord(), QStringLiteral("apple"));
    sys->WordSoundOpen(); // no sound file: spoken
    EXPECT_EQ(only({QStringLiteral("en say")}), QStringList{QStringLiteral("en say apple@0")});
    word = QStringLiteral("hello");
    EXPECT_EQ(sys->soundWord(), QStringLiteral("hello")); // the card's word wins
}

// The word page's count and pause: the restored values time the word repeat and are
// checked; a choice is kept where the settings file takes it from.
TEST_F(SoundFixture, WordPageCountAndPauseAreRestoredCheckedAndKept)
{
    // No lesson is opened: restoreReadMenus works from the state alone. Both 5 reads and 3000 ms
    // map to item 3 of their menus.
    s.WordReadCount = 5;
    s.WordIntervalMs = 3000;
    sys->restoreReadMenus();
    EXPECT_EQ(sys->Timer25_11.interval(), 3000);
    EXPECT_EQ(sys->controls().wordCountChecked, 3);
    EXPECT_EQ(sys->controls().wordPauseChecked, 3);
    // Item 8 of the word pause menu is 60000 ms; it is stored and given to Timer25_11 at once.
    // Item 6 of the count menu stores 20 reads.
    sys->wordPauseClicked(8);
    EXPECT_EQ(sys->Timer25_11.interval(), 60000);
    EXPECT_EQ(s.WordIntervalMs.toNumber(), 60000);
    sys->wordCountClicked(6);
    EXPECT_EQ(s.WordReadCount.toNumber(), 20);
    // A stored pause no item names still times the repeat, with no item checked; 0 keeps
    // the interval there is.
    s.WordIntervalMs = 1500;
    sys->restoreWordMenus();
    EXPECT_EQ(sys->Timer25_11.interval(), 1500);
    EXPECT_EQ(sys->controls().wordPauseChecked, -1);
    s.WordIntervalMs = 0;
    sys->restoreWordMenus();
    EXPECT_EQ(sys->Timer25_11.interval(), 1500);
}

// Every change of the A-B state is announced for the button, and the window's own disabling
// (the Alt key) is the sound's record too.
TEST_F(SoundFixture, ABChangesAreAnnouncedAndTheWindowsDisablingIsKept)
{
    // A counter connected to abChanged counts the announcements. Starting a read announces once,
    // and endAB announces again even though setAbEnabled(false) already disabled the button.
    openLesson();
    int changes = 0;
    QObject::connect(sys.get(), &SoundSystem::abChanged, [&] { ++changes; });
    s.SenReadCount = 1;
    sys->SenPlaySound();
    EXPECT_EQ(changes, 1);
    sys->abHover();
    EXPECT_TRUE(sys->controls().abTipVisible);
    sys->hideAbTip();
    EXPECT_FALSE(sys->controls().abTipVisible);
    EXPECT_EQ(sys->controls().abCaption, QStringLiteral("开始点")); // the caption stays
    sys->hms();
    sys->setAbEnabled(false);
    EXPECT_FALSE(sys->controls().abEnabled);
    const int before = changes;
    sys->endAB();
    EXPECT_GT(changes, before);
    EXPECT_EQ(sys->controls().ABStep, 0);
    EXPECT_EQ(sys->controls().abCaption, QStringLiteral("A-B"));
    EXPECT_FALSE(sys->controls().abTipVisible);
}
