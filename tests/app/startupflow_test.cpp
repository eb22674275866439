// Start-up, save and restart on a temporary program folder.
#include "app/form1.h"
#include "state/settingstext.h"
#include "menus/form2.h"
#include "platform/richtextstore.h"
#include "testenv.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Default day handed to setToday. Tests pass other days to look at the same-day and new-day paths.
const QDate firstDay(2026, 3, 10);

// U makes captions from UTF-16 literals. L makes menu item names from Latin-1.
QString U(const char16_t *t) { return QString::fromUtf16(t); }
QString L(const char *t) { return QString::fromLatin1(t); }

// setToday runs before load, so the start compares the test's day, not the clock, with the last
// run's date.
std::unique_ptr<Form1> start(const testenv::TempProgramFolder &folder, QDate today = firstDay)
{
    auto form = std::make_unique<Form1>(folder.path());
    form->setToday(today);
    form->load();
    return form;
}

// Reads what the last save left in the settings file and cuts it into numbered fields.
settings::SettingsText savedText(const testenv::TempProgramFolder &folder)
{
    return settings::SettingsText(RichText::load(folder.file(QStringLiteral("SETTING/SetFile.dat"))).text);
}

// Replaces the whole settings file with `text`, so no earlier field survives.
void writeSettings(const testenv::TempProgramFolder &folder, const QString &text)
{
    ASSERT_TRUE(RichText::save(folder.file(QStringLiteral("SETTING/SetFile.dat")), text).ok);
}

} // namespace

TEST(StartupFlow, FirstStartRestoresTheInstalledSettings)
{
    // The fixture folder holds prepared settings. The checks below confirm that a first start
    // copies them into both the state and the menu marks.
    testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
    auto form = start(folder);
    Form1State &s = form->state();
    Form2 &m = *form->form2();
    EXPECT_EQ(s.NodeIndex, 2);
    EXPECT_EQ(s.StartSenIndex, 3);
    EXPECT_EQ(s.StartCount, 5);
    EXPECT_EQ(s.SenReadCount, 3);
    EXPECT_EQ(m.checkedIndex(L("SenModeReadSet")), 3);   // "3次"
    EXPECT_EQ(m.checkedIndex(L("AllModeReadSet")), 1);
    EXPECT_EQ(m.checkedIndex(L("SenReadTimeSet")), -1);  // marked when a sentence is current
    EXPECT_EQ(s.Timer7Interval, 80000);
    EXPECT_EQ(m.checkedIndex(L("WriteFraSet")), 2);      // 80分
    EXPECT_EQ(m.checkedIndex(L("RSW")), 1);              // ClickMode 1
    EXPECT_EQ(m.caption(L("OpenAutoCue")), U(u"关闭自动提示"));
    EXPECT_TRUE(m.isItemVisible(L("CueOption")));
    // TM26 "0" does not give a pass mark of 0. The start takes 90 and marks index 1 of RightNum.
    EXPECT_EQ(s.OrderRightRes, 90);                      // TM26 "0"
    EXPECT_EQ(m.checkedIndex(L("RightNum")), 1);
    EXPECT_EQ(s.PickBook, u"[自建]课本1");
    EXPECT_EQ(s.NewBook5, u"[自建]课本5");
    EXPECT_TRUE(m.checked(L("nlf"), 3));                 // TM28 "0"
    EXPECT_EQ(s.LastWordColor, 255);                     // TM30 "0" takes field 28
    EXPECT_TRUE(s.Option3);                              // engine 1
    EXPECT_FALSE(m.isItemVisible(L("PlayRate")));
    EXPECT_EQ(m.caption(L("ShowIndex")), U(u"隐藏句子序号"));
    EXPECT_EQ(s.WordPassNum, 10);
    EXPECT_EQ(s.WordSoundLen, 300);
    EXPECT_EQ(m.checkedIndex(L("WordIntTimeSet")), 2);   // 2秒
    EXPECT_EQ(m.checkedIndex(L("WordReadNumSet")), 1);   // 2次
    EXPECT_EQ(m.caption(L("WordLate")), U(u"点出词义"));
    EXPECT_TRUE(form->audioRecorderLoaded());           // word page advances by hand
    EXPECT_NE(form->form4(), nullptr);
    EXPECT_NE(form->form6(), nullptr);
    EXPECT_NE(form->form15(), nullptr);
    EXPECT_NE(form->wordPictureForm(), nullptr);
    EXPECT_EQ(s.TM99, u"1");
    EXPECT_EQ(m.checkedIndex(L("SenSpeedSet")), 0);      // every run starts at 常速
}

TEST(StartupFlow, OptionsChangedInMenusComeBackAfterARestart)
{
    testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
    {
        auto form = start(folder);
        Form2 &m = *form->form2();
        m.choose(L("SenModeReadSet"), 7);      // 20次
        m.choose(L("AllReadTimeSet"), 11);     // 1.5句长
        m.choose(L("RightNum"), 3);            // 70%
        m.choose(L("SenModeChinese"));         // hide the sentence page's Chinese
        m.choose(L("CueWordPlay"));
        m.choose(L("bjk"), 2);                 // Chinese read-aloud on
        m.choose(L("WordDic"), 3);
        m.choose(L("CueReadInt"), 4);          // 2秒
        m.choose(L("ReadAfterWrite"));
        m.choose(L("CurrentWordFrist"));
        m.choose(L("WordReadNumSet"), 5);      // 10次
        m.choose(L("PenStudySet"), 1);         // test mode
        m.choose(L("nlf"), 3);                 // highlight off
        m.choose(L("RecordModeSet"), 1);
        form->state().SenWordFontSize = 24;
        form->state().SubChineseFontName = QStringLiteral("Times New Roman");
        form->state().TM21 = 13500;            // window width in twips
        form->ExitCommand_Click();
        // The exit command closes Form1 first and WordPictureForm last, with the recorder among
        // the windows between them.
        EXPECT_EQ(form->closedWindows().first(), L("Form1"));
        EXPECT_TRUE(form->closedWindows().contains(L("AudioRecorder")));
        EXPECT_EQ(form->closedWindows().last(), L("WordPictureForm"));
    }
    auto form = start(folder);
    Form1State &s = form->state();
    Form2 &m = *form->form2();
    EXPECT_EQ(m.checkedIndex(L("SenModeReadSet")), 7);
    EXPECT_EQ(s.Timer5Interval, 90000);
    EXPECT_EQ(m.checkedIndex(L("RightNum")), 3);
    EXPECT_EQ(s.SenChineseCheck, 0);
    EXPECT_EQ(m.caption(L("SenModeChinese")), U(u"显示中文"));
    EXPECT_TRUE(m.checked(L("CueWordPlay")));
    EXPECT_EQ(m.caption(L("bjk"), 2), U(u"关闭中文朗读"));
    EXPECT_EQ(m.checkedIndex(L("WordDic")), 3);
    EXPECT_EQ(m.checkedIndex(L("CueReadInt")), 4);
    EXPECT_EQ(s.WordSoundLen, 2000);
    EXPECT_TRUE(m.checked(L("ReadAfterWrite")));
    EXPECT_TRUE(m.checked(L("CurrentWordFrist")));
    EXPECT_EQ(m.checkedIndex(L("WordReadNumSet")), 5);
    EXPECT_EQ(s.WriteTestMode, 1);
    EXPECT_TRUE(m.isItemVisible(L("WriteSet0")));
    EXPECT_FALSE(m.checked(L("nlf"), 3));
    EXPECT_FALSE(m.isItemVisible(L("nlf"), 4));
    EXPECT_TRUE(s.WordAutoMode);
    EXPECT_EQ(m.caption(L("WordLate")), U(u"词义缓出"));
    EXPECT_EQ(s.SenWordFontSize, 24);
    EXPECT_EQ(s.SubChineseFontName, QStringLiteral("Times New Roman"));
    // The slot was set as the number 13500, but after the round trip through the text it reads as
    // text.
    EXPECT_EQ(s.TM21, u"13500");
    // The fixture's first start shows a start count of 5, and this second start adds one.
    EXPECT_EQ(s.StartCount, 6);
}

TEST(StartupFlow, AWrittenSettingsFileReadsBackFieldForField)
{
    testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
    // Each temporary form saves and is destroyed at the end of its statement. The two texts come
    // from consecutive starts on one folder.
    start(folder)->SetDat();
    const settings::SettingsText first = savedText(folder);
    start(folder)->SetDat();
    const settings::SettingsText second = savedText(folder);
    ASSERT_TRUE(second.hasField(208));
    // Exactly 208 slashes means every field is closed once and no saved value carries its own
    // slash.
    EXPECT_EQ(second.text().count(QLatin1Char('/')), 208);
    for (int k = 1; k <= settings::fieldCount; ++k) {
        if (k == 47) { // the start count goes up by one per start
            EXPECT_EQ(second.field(k)->toInt(), first.field(k)->toInt() + 1);
            continue;
        }
        EXPECT_EQ(second.field(k), first.field(k)) << "field " << k;
    }
}

TEST(StartupFlow, ALaterDateStartsANewDay)
{
    testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
    {
        // Started on the day of the fixture's last run, today's counters and today's log are kept.
        auto sameDay = start(folder, QDate(2026, 3, 9)); // the fixture's last run
        EXPECT_EQ(sameDay->state().TodaySenStudyCount, 5);
        EXPECT_EQ(sameDay->state().TodayStudyTime, 300);
        EXPECT_EQ(sameDay->state().SenStudyData2, u"*b~1~1*");
        EXPECT_EQ(sameDay->state().StudyDate, 9);
    }
    // A later day resets today's logs to "*" and today's counters to 0. The all-time log and
    // StudyTime are kept, and StudyDate takes the new day of the month.
    auto form = start(folder, QDate(2026, 3, 12));
    const Form1State &s = form->state();
    EXPECT_EQ(s.SenStudyData2, u"*");
    EXPECT_EQ(s.WordStudyData2, u"*");
    EXPECT_EQ(s.TodaySenStudyCount, 0);
    EXPECT_EQ(s.TodayStudyTime, 0);
    EXPECT_EQ(s.TodaySpokenTime, 0);
    EXPECT_EQ(s.SenStudyData, u"*b~1~1*"); // all-time log kept
    EXPECT_EQ(s.StudyTime, 3600);
    EXPECT_EQ(s.StudyDate, 12);
    form->SetDat();
    // Field 80 holds the run's date zero-padded. The first-day field 87 is written without
    // padding.
    EXPECT_EQ(savedText(folder).field(80), QStringLiteral("2026-03-12"));
    QFile log(folder.file(QStringLiteral("SETTING/StudyData2.dat")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Today's log file is written back holding only the empty marker "*".
    EXPECT_EQ(log.readAll(), QByteArray("*"));
}

TEST(StartupFlow, WindowManagerCloseSaves)
{
    testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
    auto form = start(folder);
    // The choice made here must reach the file through a close from the window system, without the
    // exit command.
    form->form2()->choose(L("SenModeReadSet"), 6);
    form->show();
    form->close();
    // Index 6 of SenModeReadSet is saved as "10" in field 10. Field 47 keeps the start count 5.
    EXPECT_EQ(savedText(folder).field(10), QStringLiteral("10"));
    EXPECT_EQ(savedText(folder).field(47), QStringLiteral("5"));
}

TEST(StartupFlow, AMissingStudyLogStartsEmptyAndTheOthersAreRead)
{
    testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
    // Only the all-time log is removed. It starts as "*", while today's log is still read and
    // counted.
    QFile::remove(folder.file(QStringLiteral("SETTING/StudyData.dat")));
    auto form = start(folder, QDate(2026, 3, 9));
    EXPECT_EQ(form->state().SenStudyData, u"*");
    EXPECT_EQ(form->state().SenStudyData2, u"*b~1~1*");
    EXPECT_EQ(form->state().TodaySenStudied, 1);
}

TEST(StartupFlow, DamagedSettingsStartCleanly)
{
    const struct {
        const char *name;
        QString text;
        // A fixture settings file of each damaged kind. pickBook is the book expected afterwards.
        const char16_t *pickBook; // a missing slot gets its default, a present one is kept
    } cases[] = {
        {"empty", QString(), u"[自建]课本1"},
        {"short", QStringLiteral("5/1/3/"), u"[自建]课本1"},
        {"text in every field", QStringLiteral("abc/").repeated(208), u"abc"},
        {"no separators", QStringLiteral("garbage without any separator"), u"[自建]课本1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own fresh fixture folder, so the damage is the only difference from a
        // normal start.
        testenv::TempProgramFolder folder(QStringLiteral("app/fixture"));
        writeSettings(folder, c.text);
        auto form = start(folder);
        const Form1State &s = form->state();
        Form2 &m = *form->form2();
        EXPECT_EQ(s.TM99, u"1");
        // "abc" in every field keeps "abc" as the book, because present fields are taken as they
        // are. Empty, short or unseparated texts leave the slot missing, and it takes the default
        // book.
        EXPECT_EQ(s.PickBook, c.pickBook);
        EXPECT_EQ(s.SenWordFontSize, 18);
        EXPECT_EQ(s.StartCount.toNumber() >= 1, true);
        EXPECT_EQ(m.checkedIndex(L("SenSpeedSet")), 0);
        // After any damage, the next save must again write a complete text up to field 208.
        EXPECT_TRUE(form->SetDat().isEmpty());
        EXPECT_TRUE(savedText(folder).hasField(208));
    }
}
