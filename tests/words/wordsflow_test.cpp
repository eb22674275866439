// The assembled program: start-up reads the word data before the first lesson opens, and the
// grades of a word reach the word card.

#include "dictionary/wordtable.h"
#include "platform/ansitext.h"
#include "programrig.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"
#include "words/form4.h"
#include "words/words.h"

#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class WordsFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test is skipped rather than failed when the generated lib.dll is absent, so a
        // checkout without generated word data still passes.
        if (!QFileInfo::exists(testenv::generatedDataDir() + QStringLiteral("/SETTING/lib.dll")))
            GTEST_SKIP() << "no generated word data (run scripts/setup)";
        ASSERT_TRUE(testenv::fillWithWordTables(m_home));
    }

    testenv::TempProgramFolder m_home;
    ManualClock m_clock;
    QStringList m_log;
};

TEST_F(WordsFlow, StartUpReadsTheWordDataBeforeTheFirstLesson)
{
    Form1 form(m_home.path(), testenv::fakeDevices(m_clock, m_log));
    bool readAtLesson = false;
    // The flag only turns true, at a lessonOpened signal where form4 exists, is loaded and the
    // word data is non-empty; once true, later signals leave it unchanged.
    QObject::connect(&form.hub(), &AppHub::lessonOpened, &form, [&] {
        if (!readAtLesson)
            readAtLesson = form.form4() && form.form4()->loaded() && !form.state().WordData.toText().isEmpty();
    });
    // The date is set before load() so loading runs with it.
    form.setToday(QDate(2026, 3, 10));
    form.load();
    EXPECT_TRUE(readAtLesson);
    ASSERT_NE(form.form4(), nullptr);
    // The word data is read by form4 without that form being shown.
    EXPECT_FALSE(form.form4()->isVisible());
    const WordLists &lists = form.form4()->lists();
    EXPECT_EQ(lists.level(u"the"), 5);
    EXPECT_FALSE(lists.examTag(u"the").isEmpty());
    EXPECT_FALSE(lists.wbr.isEmpty());
    const QString installed = AnsiText::load(m_home.file(QStringLiteral("SETTING/lib.dll"))).text;
    // The word data held in state must match the installed lib.dll text as decoded by AnsiText.
    EXPECT_EQ(form.state().WordData.toText(), installed);
    // Looking up "The" yields the headword "the", so this lookup matches despite the capital
    // letter.
    ASSERT_TRUE(form.wordTable().find(u"The").has_value());
    EXPECT_EQ(form.wordTable().find(u"The")->headword, QStringLiteral("the"));
}

TEST_F(WordsFlow, TheGradesOfTheCurrentWordReachTheCard)
{
    auto form = testenv::startProgram(m_home, testenv::fakeDevices(m_clock, m_log));
    ASSERT_NE(form->wordPictureForm(), nullptr);
    ControlMap &controls = form->windowFrame()->controls();
    // qobject_cast returns null if the named control is missing or not a QLabel, which the asserts
    // below catch.
    auto *star = qobject_cast<QLabel *>(controls.find(u"WordPictureForm.IconImage(60)"));
    auto *tag = qobject_cast<QLabel *>(controls.find(u"WordPictureForm.Label1(272)"));
    ASSERT_NE(star, nullptr);
    ASSERT_NE(tag, nullptr);

    form->state().TokenWord = QStringLiteral("the");
    form->ports().words->SetWordLevel();
    EXPECT_FALSE(star->isHidden());
    EXPECT_FALSE(star->pixmap().isNull());
    EXPECT_EQ(star->size(), star->pixmap().size());
    EXPECT_EQ(tag->text(), form->form4()->lists().examTag(u"the"));

    // A word absent from the lists must leave the card cleared: star hidden with no pixmap, and an
    // empty tag.
    form->state().TokenWord = QStringLiteral("talvenorish");
    form->ports().words->SetWordLevel();
    EXPECT_TRUE(star->isHidden());
    EXPECT_TRUE(star->pixmap().isNull());
    EXPECT_EQ(tag->text(), QString());
}

} // namespace
