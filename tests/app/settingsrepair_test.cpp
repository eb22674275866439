// A lost, damaged or hostile settings file: the program starts on the first-start values
// for what it cannot take, and writes nothing hostile back.
#include "app/form1.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/studylistfile.h"
#include "platform/richtextstore.h"
#include "programrig.h"
#include "core/values.h"
#include "state/settingstext.h"
#include "window/themes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every test gets a temporary program folder filled from the install data, plus a manual clock and
// a device log for the fake devices. The installed settings text is parsed once so that checks can
// compare against the first-start values.
class SettingsRepair : public ::testing::Test
{
protected:
    // The installed file is read here, before any test damages it. m_installed therefore keeps the
    // first-start values after the file is removed or overwritten. A failed fill is reported but
    // does not stop construction.
    SettingsRepair()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        m_installed = settings::SettingsText(RichText::load(settingsFile()).text);
    }

    // Every read, damage and write-back in these tests goes through this one path inside the
    // temporary folder.
    QString settingsFile() const { return m_folder.file(QStringLiteral("SETTING/SetFile.dat")); }

    // Each call builds a new program on the same folder, with fake devices tied to the fixture's
    // clock and log. A test can start, close and start again to see what the first run saved.
    std::unique_ptr<Form1> start() { return testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log)); }

    // The installed value of field k.
    QString installed(int k) const { return m_installed.field(k).value_or(QString()); }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    // Parsed copy of the installed text. installed(k) gives an empty string for a field the text
    // lacks.
    settings::SettingsText m_installed;
};

} // namespace

// Each damage replaces the whole file: removing it, or opening it write-only, which truncates. So
// what one case's run saved never reaches the next case.
TEST_F(SettingsRepair, ALostEmptyOrDamagedFileStartsOnTheFirstStartValues)
{
    const struct {
        const char *what;
        std::function<void(const QString &file)> damage;
    } cases[] = {
        {"lost", [](const QString &file) { QFile::remove(file); }},
        {"empty", [](const QString &file) { QFile f(file); f.open(QIODevice::WriteOnly); }},
        {"cut after 40 fields",
         [this](const QString &file) {
             const QString text = m_installed.text();
             // The file keeps the installed text only up to the position recorded for field 40.
             // The later fields are missing rather than wrong.
             RichText::save(file, text.left(m_installed.position(40)));
         }},
        {"not a settings file", [](const QString &file) {
             QFile f(file);
             f.open(QIODevice::WriteOnly);
             // 3000 copies of one non-ASCII byte, giving a file of the right kind of size with no
             // settings in it.
             f.write(QByteArray(3000, '\x9c'));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.damage(settingsFile());
        auto form = start();
        const Form1State &s = form->state();
        EXPECT_EQ(s.ModeIndex.toText(), installed(3));
        EXPECT_GT(s.SenReadCount.toNumber(), 0); // not "不朗读" in every mode
        EXPECT_FALSE(s.Timer3Interval.toText().isEmpty());
        // SetDat returns an empty result on a good save. ASSERT stops the loop before the saved
        // file is read back if the save failed.
        ASSERT_TRUE(form->SetDat().isEmpty());
        // The program is destroyed before the file is read, so the check sees the file as this run
        // left it.
        form.reset();
        const settings::SettingsText saved(RichText::load(settingsFile()).text);
        EXPECT_EQ(saved.field(3).value_or(QString()), installed(3));
        EXPECT_EQ(saved.field(90).value_or(QString()), installed(90));
    }
}

// Every field starts as installed and five are then replaced. Field k is list index k-1 because
// fields count from 1.
TEST_F(SettingsRepair, HostileValuesTakeTheirDefaultsAndAreNotWrittenBack)
{
    QStringList fields;
    for (int k = 1; k <= settings::fieldCount; ++k)
        fields << installed(k);
    // 2147483648 is one more than the largest signed 32-bit value.
    fields[3 - 1] = QStringLiteral("2147483648");          // study mode
    // 8 Mi characters make a file of megabytes. The check below (under 64 KiB) shows this value
    // was not written back.
    fields[90 - 1] = QString(8 * 1024 * 1024, u'字');        // full-text font: megabytes
    fields[96 - 1] = QStringLiteral("No Such Font Anywhere"); // unknown face
    fields[89 - 1] = QStringLiteral("1e9");                  // font size
    fields[94 - 1] = QStringLiteral("3");                    // below 6 points
    ASSERT_TRUE(RichText::save(settingsFile(), settings::joinFields(fields)).ok);

    auto form = start();
    const Form1State &s = form->state();
    EXPECT_EQ(s.ModeIndex.toText(), installed(3));
    EXPECT_EQ(s.AllWordFontName, installed(90));
    EXPECT_EQ(s.SenChineseFontName, installed(96));
    EXPECT_DOUBLE_EQ(double(s.AllWordFontSize), installed(89).toDouble());
    EXPECT_DOUBLE_EQ(double(s.SenWordFontSize), installed(94).toDouble());
    ASSERT_TRUE(form->SetDat().isEmpty());
    form.reset();
    EXPECT_LT(QFile(settingsFile()).size(), 64 * 1024);
    const settings::SettingsText saved(RichText::load(settingsFile()).text);
    // Each replaced field must be saved as its installed value, not as the hostile one.
    for (int k : {3, 89, 90, 94, 96})
        EXPECT_EQ(saved.field(k).value_or(QString()), installed(k)) << "field " << k;
}

TEST_F(SettingsRepair, TheOpenLessonsOrderingPassesAreSaved)
{
    auto form = start();
    ASSERT_TRUE(form->SetDat().isEmpty());
    const settings::SettingsText saved(RichText::load(settingsFile()).text);
    // Slot TM47 is field 157 (110 + 47). After one start it must hold the pass count the running
    // program has.
    const QString tm47 = saved.field(157).value_or(QString());
    EXPECT_FALSE(tm47.isEmpty());
    EXPECT_EQ(tm47, form->state().OrderPassCount.toText());
}

TEST_F(SettingsRepair, ANewDayClearsTheReviewMarksOfTheOpenBook)
{
    QString book;
    {
        // This first run saves and closes, so the open book's study list exists on disk before it
        // is edited.
        auto form = start();
        book = form->state().CurrentBook;
        ASSERT_TRUE(form->SetDat().isEmpty());
    }
    const QString list = m_folder.file(QStringLiteral("SETTING/studylist/%1.dat").arg(book));
    QString text = RichText::load(list).text;
    ASSERT_TRUE(text.contains(u'#')) << list.toStdString();
    // Reviewed on the day of the last run: field 4 of the first entry holds "$".
    StudyListFile file(text);
    ASSERT_FALSE(file.titles().isEmpty());
    // A "$" review mark on the first entry makes the list look reviewed on the last run's day.
    ASSERT_TRUE(file.setField(file.titles().first(), StudyListFile::ReviewMark, u"$"));
    ASSERT_TRUE(RichText::save(list, file.text()).ok);

    // Started on a different day, the program must clear every "$". The session's own save must
    // not bring the marks back.
    auto form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log), QDate(2026, 3, 11));
    EXPECT_FALSE(RichText::load(list).text.contains(u'$'));
    form->lessonPages()->session().SaveData(); // the lesson's own save keeps them cleared
    EXPECT_FALSE(RichText::load(list).text.contains(u'$'));
}

TEST_F(SettingsRepair, AFirstStartCoversTheRecallLinesInTheDefaultThemesColours)
{
    auto form = start();
    const themes::Preset *standard = themes::presetOfItem(0);
    ASSERT_NE(standard, nullptr);
    // Preset item 0 is the standard theme. A first start must take its two cover colours, as
    // numbered by colourNumber.
    EXPECT_EQ(form->state().EnglishCoverColour, values::colourNumber(standard->theme.englishCover));
    EXPECT_EQ(form->state().ChineseCoverColour, values::colourNumber(standard->theme.chineseCover));
}
