// The assembled program: start-up reads the word data before the first lesson opens.

#include "dictionary/wordtable.h"
#include "platform/ansitext.h"
#include "programrig.h"
#include "words/form4.h"
#include "words/words.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class WordsFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(testenv::generatedDataDir() + QStringLiteral("/SETTING/lib.dll")))
            GTEST_SKIP() << "no generated word data (run scripts/setup)";
        ASSERT_TRUE(testenv::fillFromInstallData(m_home));
        // The word data only; articles and word sounds are not needed here.
        ASSERT_TRUE(testenv::copyTree(testenv::generatedDataDir() + QStringLiteral("/SETTING"), m_home.file(QStringLiteral("SETTING"))));
    }

    testenv::TempProgramFolder m_home;
    ManualClock m_clock;
    QStringList m_log;
};

TEST_F(WordsFlow, StartUpReadsTheWordDataBeforeTheFirstLesson)
{
    Form1 form(m_home.path(), testenv::fakeDevices(m_clock, m_log));
    bool readAtLesson = false;
    QObject::connect(&form.hub(), &AppHub::lessonOpened, &form, [&] {
        if (!readAtLesson)
            readAtLesson = form.form4() && form.form4()->loaded() && !form.state().WordData.toText().isEmpty();
    });
    form.setToday(QDate(2026, 3, 10));
    form.load();
    EXPECT_TRUE(readAtLesson);
    ASSERT_NE(form.form4(), nullptr);
    EXPECT_FALSE(form.form4()->isVisible());
    const WordLists &lists = form.form4()->lists();
    EXPECT_EQ(lists.level(u"the"), 5);
    EXPECT_FALSE(lists.examTag(u"the").isEmpty());
    EXPECT_FALSE(lists.wbr.isEmpty());
    const QString installed = AnsiText::load(m_home.file(QStringLiteral("SETTING/lib.dll"))).text;
    EXPECT_EQ(form.state().WordData.toText(), installed);
    ASSERT_TRUE(form.wordTable().find(u"The").has_value());
    EXPECT_EQ(form.wordTable().find(u"The")->headword, QStringLiteral("the"));
}

} // namespace
