// The word lists Form4 reads at start-up, the grades they give, and their explanations on
// the controls and in message boxes.

#include "dictionary/wordtable.h"
#include "modes/controls.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"
#include "recordingports.h"
#include "state/form1state.h"
#include "testenv.h"
#include "words/wordlevels.h"
#include "words/wordlists.h"
#include "words/words.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Converts a QString so gtest trace and failure messages can print it.
std::string s(const QString &t) { return t.toStdString(); }

// Each test gets a temporary program folder. `m_folder` is declared after `m_home` because it is
// built from `m_home.path()`, and `m_table` needs both the state and the folder.
class WordListsTest : public ::testing::Test
{
protected:
    // The Level folder must exist before `write` can save files into it.
    void SetUp() override { ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("SETTING/Level"))); }

    // Saves through AnsiText, as the program's own files are stored. An ASSERT failure here
    // returns only from this helper, not from the test.
    void write(const QString &relative, const QString &text)
    {
        ASSERT_TRUE(AnsiText::save(m_home.file(relative), text).ok);
    }

    // Levels: the, apple in 5; tent in 4; big in 3 and 5; rare in 2; obscure in 1.
    // Exams: S1 the, big; S3 big, tent; S5 rare; S6 ...
    void writeLists()
    {
        // 2.dat holds a CRLF line break and a capitalised "Scarce", and 5.dat an upper-case "THE",
        // so the search is exercised on case and on text between entries.
        write("SETTING/Level/1.dat", "$obscure$");
        write("SETTING/Level/2.dat", "$rare$\r\n$Scarce$");
        write("SETTING/Level/3.dat", "$big$");
        write("SETTING/Level/4.dat", "$tent$");
        write("SETTING/Level/5.dat", "$THE$apple$big$");
        write("SETTING/Level/S1.dat", "$the$big$");
        write("SETTING/Level/S2.dat", "$school$");
        write("SETTING/Level/S3.dat", "$big$tent$");
        write("SETTING/Level/S4.dat", "$six$");
        write("SETTING/Level/S5.dat", "$rare$");
        write("SETTING/Level/S6.dat", "$toefl$");
        write("SETTING/Level/S7.dat", "$gre$");
        // wg.dll lists phrases with their meanings, and lib.dll becomes the dictionary text in
        // WordData.
        write("SETTING/wg.dll", "$look after[]照顾$Take Off[]起飞$");
        write("SETTING/lib.dll", "$the[ðə]那$");
    }

    testenv::TempProgramFolder m_home;
    ProgramFolder m_folder{m_home.path()};
    Form1State m_state;
    WordTable m_table{m_state, m_folder};
};

// An empty result from load means no file failed. WordSort2 is S2 followed by level 5, and
// WordSort7 is S7 followed by levels 1 and 2, so words in those levels also get the school and GRE
// tags.
TEST_F(WordListsTest, LoadsEveryFileAndJoinsTheListsThatTakeOthers)
{
    writeLists();
    WordLists lists;
    EXPECT_TRUE(lists.load(m_folder, m_table).isEmpty());
    EXPECT_EQ(lists.WordSort2, QStringLiteral("$school$$THE$apple$big$"));
    EXPECT_EQ(lists.WordSort7, QStringLiteral("$gre$$obscure$$rare$\r\n$Scarce$"));
    EXPECT_EQ(m_state.WordData.toText(), QStringLiteral("$the[ðə]那$"));
    // The dictionary lookup finds "the[ðə]" for "The", so lookups ignore case.
    EXPECT_TRUE(m_table.find(u"The").has_value());
}

// Levels are tried from 5 down and tags from S1 up, and the first list holding "$word$" without
// regard to case wins. So "big", in both 3 and 5, gets level 5, and being in both S1 and S3, it
// gets the S1 tag.
TEST_F(WordListsTest, GradesByTheFirstListThatHoldsTheWord)
{
    writeLists();
    WordLists lists;
    lists.load(m_folder, m_table);
    const struct
    {
        const char16_t *word;
        int level;
        const char16_t *tag;
    } cases[] = {
        {u"the", 5, u"(初中)"},
        {u"THE", 5, u"(初中)"},
        {u"The", 5, u"(初中)"},
        {u"big", 5, u"(初中)"},     // five stars over three; junior school over band 4
        {u"apple", 5, u"(高中)"},   // five stars, in no exam file: senior school
        {u"tent", 4, u"(四级)"},
        {u"ten", 0, u""},           // only inside a longer listed word
        {u"rare", 2, u"(雅思)"},
        {u"scarce", 2, u"(GRE)"},   // two stars, in none of S1..S6: GRE
        {u"obscure", 1, u"(GRE)"},
        {u"six", 0, u"(六级)"},
        {u"toefl", 0, u"(托福)"},
        {u"school", 0, u"(高中)"},
        {u"the$apple", 5, u"(高中)"},
        {u"", 0, u""},              // not the "$$" where the joined lists meet // "$" inside the word: the texts decide, as a search would
        {u"nothing", 0, u""},
    };
    for (const auto &c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(s(word));
        EXPECT_EQ(lists.level(word), c.level);
        EXPECT_EQ(lists.examTag(word), QString::fromUtf16(c.tag));
    }
    // Phrases from wg.dll match whole and without regard to case. A single word of a phrase is not
    // a listed phrase.
    EXPECT_TRUE(lists.isListedPhrase(u"Look After"));
    EXPECT_TRUE(lists.isListedPhrase(u"take off"));
    EXPECT_FALSE(lists.isListedPhrase(u"look"));
}

// Each missing file is reported: 5 level files, 7 exam files, wg.dll and lib.dll make 14.
TEST_F(WordListsTest, WithoutFilesEveryListIsEmpty)
{
    WordLists lists;
    const QStringList failed = lists.load(m_folder, m_table);
    EXPECT_EQ(failed.size(), 14);
    EXPECT_TRUE(lists.WordSort2.isEmpty());
    EXPECT_EQ(lists.level(u"the"), 0);
    EXPECT_EQ(lists.examTag(u"the"), QString());
    EXPECT_TRUE(m_state.WordData.toText().isEmpty());
}

// Without S2 and S7, the joined lists are just their level texts, and "apple" still gets its
// school tag through level 5.
TEST_F(WordListsTest, AMissingExamFileLeavesItsJoinedListWithTheLevelsAlone)
{
    writeLists();
    QFile::remove(m_home.file("SETTING/Level/S2.dat"));
    QFile::remove(m_home.file("SETTING/Level/S7.dat"));
    WordLists lists;
    lists.load(m_folder, m_table);
    EXPECT_EQ(lists.WordSort2, lists.WordLevel5);
    EXPECT_EQ(lists.WordSort7, lists.WordLevel1 + lists.WordLevel2);
    EXPECT_EQ(lists.examTag(u"apple"), QStringLiteral("(高中)"));
}

// Tags must match exactly, including case, to get a message. Every tag in examTags has one, and
// level 0 has no level text.
TEST(WordListsTexts, ExplanationsPerTag)
{
    EXPECT_EQ(WordLists::examMessage(u"(初中)"), QStringLiteral("当前单词为初中英语词汇（词汇量1500左右）"));
    EXPECT_EQ(WordLists::examMessage(u"(GRE)"), QStringLiteral("当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"));
    EXPECT_EQ(WordLists::examMessage(u""), QString());
    EXPECT_EQ(WordLists::examMessage(u"(gre)"), QString());
    for (const QString &tag : WordLists::examTags())
        EXPECT_FALSE(WordLists::examMessage(tag).isEmpty()) << s(tag);
    EXPECT_EQ(WordLists::levelText(3), QStringLiteral("三星级中频词"));
    EXPECT_EQ(WordLists::levelText(0), QString());
}

// The grades on the controls: the card, the hint card, the two pages, the list panel.
class WordLevelsTest : public WordListsTest
{
protected:
    // The base SetUp runs first so the folder exists before the lists are written and loaded. The
    // card starts 3000 wide.
    void SetUp() override
    {
        WordListsTest::SetUp();
        writeLists();
        m_lists.load(m_folder, m_table);
        m_state.DpiRatio = 1;
        m_c.setWidth(u"WordPictureForm", 3000);
    }

    WordLevels levels()
    {
        return WordLevels(m_state, m_c, [this]() -> const WordLists & { return m_lists; },
                          [this](const QString &control, const QString &path) {
                              m_pictures[control] = path;
                              if (!path.isEmpty())
                                  m_c.setWidth(control, 240); // the pictures' natural width
                          });
    }

    WordLists m_lists;
    StoredControls m_c;
    QHash<QString, QString> m_pictures;
};

// "Tent" matches tent in level 4 despite the capital, so the text, star pictures and tag boxes all
// show the level-4 and band-4 results.
TEST_F(WordLevelsTest, ALevelledWordWithATag)
{
    m_state.TokenWord = QStringLiteral("Tent");
    m_c.setCaption(u"Label1(272)", QStringLiteral("old"));
    m_c.show(u"WordPictureForm.Picture7(1)");
    m_c.show(u"WordPictureForm.IconImage(62)");
    levels().SetWordLevel();
    EXPECT_EQ(m_c.caption(u"Label7(0)"), QStringLiteral("四星级高频词"));
    EXPECT_EQ(m_pictures.value("WordPictureForm.IconImage(60)"), QStringLiteral("\\Bitmap\\word4.bmp"));
    EXPECT_TRUE(m_c.isVisible(u"WordPictureForm.IconImage(60)"));
    EXPECT_EQ(m_pictures.value("IconImage(68)"), QStringLiteral("\\Bitmap\\wordcue4.bmp"));
    for (const char *page : {"IconImage(64)", "IconImage(66)", "IconImage(67)"})
        EXPECT_EQ(m_pictures.value(page), QStringLiteral("\\Bitmap\\word4.gif")) << page;
    EXPECT_TRUE(m_c.isVisible(u"IconImage(64)"));
    EXPECT_TRUE(m_c.isVisible(u"IconImage(66)"));
    for (const char16_t *tag : {u"Label1(272)", u"WordPictureForm.Label1(272)", u"Label1(273)", u"Label1(274)"})
        EXPECT_EQ(m_c.caption(tag), QStringLiteral("(四级)"));
    // The related rows' panels are closed.
    EXPECT_FALSE(m_c.isVisible(u"WordPictureForm.Picture7(1)"));
    EXPECT_FALSE(m_c.isVisible(u"WordPictureForm.IconImage(62)"));
    // Hint card: tag box 90 right of its star; fill-in page: 60 right of its star.
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(66)").left(), 240 + 90);
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(65)").left(), 240 + 60);
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(58)").width(), 15); // not a new word
}

// Grading "tent" first leaves old captions and pictures behind. The second call, for an ungraded
// word, must clear them all.
TEST_F(WordLevelsTest, AWordWithoutLevelOrTag)
{
    m_state.TokenWord = QStringLiteral("tent");
    levels().SetWordLevel();
    m_state.TokenWord = QStringLiteral("zebra");
    m_state.bmf = QStringLiteral("◆");
    levels().SetWordLevel();
    EXPECT_EQ(m_c.caption(u"Label7(0)"), QString());
    EXPECT_EQ(m_c.caption(u"Label1(272)"), QString());
    EXPECT_EQ(m_c.caption(u"WordPictureForm.Label1(272)"), QString());
    EXPECT_FALSE(m_c.isVisible(u"WordPictureForm.IconImage(60)"));
    EXPECT_TRUE(m_pictures.value("WordPictureForm.IconImage(60)").isEmpty());
    EXPECT_FALSE(m_c.isVisible(u"IconImage(64)"));
    EXPECT_FALSE(m_c.isVisible(u"IconImage(66)"));
    EXPECT_DOUBLE_EQ(m_c.rect(u"IconImage(68)").width(), 15);
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(66)").left(), 15 - 60);
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(65)").left(), 15 - 90);
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(58)").width(), 800);
}

// nsk grades CurrentWordCut and writes it into all three related rows. The row icons get the
// level-5 picture but stay hidden.
TEST_F(WordLevelsTest, RelatedRowsAllShowTheWordLastPressed)
{
    m_state.CurrentWordCut = QStringLiteral("apple");
    levels().nsk();
    for (int r = 0; r <= 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m_c.caption(QStringLiteral("WordPictureForm.Label1(%1)").arg(r)), QStringLiteral("(高中)"));
        EXPECT_EQ(m_c.caption(QStringLiteral("Label7(%1)").arg(r + 1)), QStringLiteral("五星级高频词"));
        EXPECT_EQ(m_pictures.value(QStringLiteral("WordPictureForm.IconImage(%1)").arg(61 + r)), QStringLiteral("\\Bitmap\\word5.bmp"));
        EXPECT_FALSE(m_c.isVisible(QStringLiteral("WordPictureForm.IconImage(%1)").arg(61 + r))); // shows nothing
        EXPECT_DOUBLE_EQ(m_c.rect(QStringLiteral("WordPictureForm.Picture7(%1)").arg(r)).left(), 240 + 60);
    }
    // The card's handler shows the pressed row; a word without grades empties all rows.
    m_c.show(u"WordPictureForm.IconImage(62)");
    m_c.show(u"WordPictureForm.Picture7(1)");
    m_state.CurrentWordCut = QStringLiteral("zebra");
    levels().nsk();
    for (int r = 0; r <= 2; ++r) {
        EXPECT_EQ(m_c.caption(QStringLiteral("WordPictureForm.Label1(%1)").arg(r)), QString());
        EXPECT_EQ(m_c.caption(QStringLiteral("Label7(%1)").arg(r + 1)), QString());
        EXPECT_FALSE(m_c.isVisible(QStringLiteral("WordPictureForm.IconImage(%1)").arg(61 + r)));
        EXPECT_FALSE(m_c.isVisible(QStringLiteral("WordPictureForm.Picture7(%1)").arg(r)));
    }
}

// 845 = star 240 + gap 60 + tag label 500 + 15 + 30. The card and ModeShape(2) both grow to it,
// and a later narrower label leaves the width as it is.
TEST_F(WordLevelsTest, ATagBoxThatDoesNotFitWidensTheCardWhichNeverNarrowsHere)
{
    m_c.setWidth(u"WordPictureForm", 300);
    m_c.setWidth(u"WordPictureForm.Label1(0)", 500); // the tag label's width
    m_state.CurrentWordCut = QStringLiteral("apple");
    levels().nsk();
    const double wide = 240 + 60 + 500 + 15 + 30;
    EXPECT_DOUBLE_EQ(m_c.rect(u"WordPictureForm").width(), wide);
    EXPECT_DOUBLE_EQ(m_c.rect(u"WordPictureForm.ModeShape(2)").width(), wide);
    m_c.setWidth(u"WordPictureForm.Label1(0)", 100);
    levels().nsk();
    EXPECT_DOUBLE_EQ(m_c.rect(u"WordPictureForm").width(), wide);
}

// SetListLevel uses the grade from the last SetWordLevel. With a tag but no level, the tag panel
// takes Picture7(61)'s place (1000, and 2000 - 15).
TEST_F(WordLevelsTest, TheListPanelTakesTheCurrentGrades)
{
    m_c.setRect(u"Picture7(61)", QRectF(1000, 2000, 900, 300));
    m_state.TokenWord = QStringLiteral("six"); // a tag, no level
    levels().SetWordLevel();
    levels().SetListLevel();
    EXPECT_EQ(m_c.caption(u"Label1(275)"), QStringLiteral("(六级)"));
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(67)").left(), 1000); // the hidden level panel's place
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(67)").top(), 2000 - 15);
    EXPECT_TRUE(m_c.isVisible(u"Picture7(67)"));
    EXPECT_TRUE(m_c.isVisible(u"Picture7(71)"));
    m_state.TokenWord = QStringLiteral("tent");
    levels().SetWordLevel();
    levels().SetListLevel();
    // With a level shown, the tag panel sits 30 right of Picture7(61)'s right edge (1000 + 900).
    EXPECT_DOUBLE_EQ(m_c.rect(u"Picture7(67)").left(), 1900 + 30);
    m_state.TokenWord = QStringLiteral("zebra");
    levels().SetWordLevel();
    levels().SetListLevel();
    // With no tag, the tag panel is hidden while Picture7(71) stays visible.
    EXPECT_FALSE(m_c.isVisible(u"Picture7(67)"));
    EXPECT_TRUE(m_c.isVisible(u"Picture7(71)"));
}

TEST_F(WordLevelsTest, StarsExplainTheLevelsAndTagsTheirList)
{
    PortRecorder rec;
    Words words(m_state, rec.ports, [this]() -> Controls & { return m_c; },
                [this]() -> const WordLists & { return m_lists; }, [](const QString &, const QString &) {});
    // skl hides the card and pauses the voice, in that order, then shows the level explanation
    // under a "提示|" title.
    words.skl();
    EXPECT_EQ(rec.calls, (QStringList{"WordPictureForm.Hide", "VoicePause"}));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0], QStringLiteral("提示|") + WordLists::levelMessage());

    rec.calls.clear();
    rec.messages.clear();
    const struct
    {
        const char16_t *tag;
        const char16_t *text; // nullptr: no message
    } cases[] = {
        {u"(四级)", u"当前单词为大学英语四级词汇（词汇量4500左右）"},
        {u"(雅思)", u"当前单词为雅思词汇（词汇量7000-8000）"},
        {u"", nullptr},
        {u"四级", nullptr},
    };
    // msl explains the tag held in CurrentWordLevel. An empty tag, or one without brackets, gives
    // no message.
    for (const auto &c : cases) {
        rec.messages.clear();
        m_state.CurrentWordLevel = QString::fromUtf16(c.tag);
        words.msl();
        if (c.text)
            EXPECT_EQ(rec.messages, QStringList{QStringLiteral("提示|") + QString::fromUtf16(c.text)});
        else
            EXPECT_TRUE(rec.messages.isEmpty());
    }
    EXPECT_TRUE(rec.calls.isEmpty()); // the card stays, the sound plays on
}

// The installed lists: the grades the sets give are the substring search's.
TEST(InstalledWordLists, SetsAnswerAsTheSubstringSearch)
{
    const QString root = testenv::generatedDataDir();
    if (!QFileInfo::exists(root + QStringLiteral("/SETTING/Level/5.dat")))
        GTEST_SKIP() << "no generated word data at " << s(root) << " (run scripts/setup)";
    ProgramFolder folder(root);
    Form1State state;
    WordTable table(state, folder);
    WordLists lists;
    lists.load(folder, table);
    // Samples up to 200 words each from level 5 and Sort4, plus an unlisted word and two in other
    // cases.
    const QStringList words = lists.WordLevel5.split(u'$', Qt::SkipEmptyParts).mid(0, 200)
                              + lists.WordSort4.split(u'$', Qt::SkipEmptyParts).mid(0, 200)
                              + QStringList{QStringLiteral("zzzq"), QStringLiteral("The"), QStringLiteral("RUN")};
    const QString *levelTexts[] = {&lists.WordLevel1, &lists.WordLevel2, &lists.WordLevel3, &lists.WordLevel4, &lists.WordLevel5};
    const QString *sortTexts[] = {&lists.WordSort1, &lists.WordSort2, &lists.WordSort3, &lists.WordSort4,
                                  &lists.WordSort5, &lists.WordSort6, &lists.WordSort7};
    for (const QString &word : words) {
        const QString key = QLatin1Char('$') + word + QLatin1Char('$');
        int level = 0;
        for (int n = 5; n >= 1 && !level; --n)
            if (levelTexts[n - 1]->contains(key, Qt::CaseInsensitive))
                level = n;
        QString tag;
        for (int n = 1; n <= 7 && tag.isEmpty(); ++n)
            if (sortTexts[n - 1]->contains(key, Qt::CaseInsensitive))
                tag = WordLists::examTags()[n - 1];
        EXPECT_EQ(lists.level(word), level) << s(word);
        EXPECT_EQ(lists.examTag(word), tag) << s(word);
    }
}

} // namespace
