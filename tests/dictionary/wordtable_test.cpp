// The word table: lookup through the index, the miss append, entry edits, the lookup of the
// current word on the shared state, and the installed table read back after a restart.

#include "dictionary/wordtable.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"
#include "state/form1state.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using testenv::contents;

// A small table in the file's form: duplicates, a phrase, an empty phonetic, an empty
// meaning, brackets inside a meaning, a capital headword.
const QString kTable = QStringLiteral(
    "$what[w8t]什么"
    "$apple[ˈæpl]n.苹果"
    "$apple pie[]苹果派"
    "$Apple[dup]第二个"
    "$look after[]照顾"
    "$well-known[]著名的"
    "$study[ˈstʌdi]学习"
    "$empty[e]"
    "$note[nəʊt]n.笔记 [常用] 见 [note]"
    "$I[ai]pron.我"
    "$");

// Turns a QString into std::string so the word can be streamed into SCOPED_TRACE and gtest failure
// messages.
std::string s(const QString &t) { return t.toStdString(); }

// Each test gets a fresh temporary program folder, a ProgramFolder over it and an empty
// Form1State; the WordTable under test is built on that state and folder, so every change can be
// checked both in the state and in the file.
class WordTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The SETTING folder must exist before writeLib can save lib.dll into it; a fatal failure
        // here stops the test body from running.
        ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("SETTING")));
    }

    // The file the table loads and saves, read and written here through AnsiText so the tests
    // compare text in the same file form the table uses.
    QString libPath() const { return m_home.file(QStringLiteral("SETTING/lib.dll")); }
    // ASSERT_TRUE in a void helper only returns from the helper, so a failed save does not by
    // itself stop the calling test.
    void writeLib(const QString &text) const { ASSERT_TRUE(AnsiText::save(libPath(), text).ok); }
    QString readLib() const { return AnsiText::load(libPath()).text; }

    // Declared before m_folder on purpose: members are built in declaration order, and m_folder is
    // initialised from m_home.path().
    testenv::TempProgramFolder m_home;
    ProgramFolder m_folder{m_home.path()};
    // The shared state the table writes its text into (WordData) and the current-word lookup reads
    // from and writes to.
    Form1State m_state;
};

// One lookup and the entry it should give; with a null headword, find must return nothing and the
// other three fields are not read.
struct FindCase
{
    const char16_t *word;
    const char16_t *headword; // nullptr: no entry
    const char16_t *phonetic;
    const char16_t *meaning;
};

// Each case is checked twice: against WordTable::scan, the whole-text search the index must agree
// with, and against the expected fields. "Apple" gives "apple" and not "$Apple[dup]", because the
// earlier entry wins.
TEST_F(WordTableTest, FindsTheFirstEntryOfAHeadwordLetterCaseAside)
{
    WordTable table(m_state, m_folder);
    table.setText(kTable);
    const FindCase cases[] = {
        {u"what", u"what", u"w8t", u"什么"},
        {u"WHAT", u"what", u"w8t", u"什么"},
        {u"Apple", u"apple", u"ˈæpl", u"n.苹果"},       // the nearer entry, spelled as the table does
        {u"apple", u"apple", u"ˈæpl", u"n.苹果"},
        {u"app", nullptr, nullptr, nullptr},              // the character after the word must be "["
        {u"apple pi", nullptr, nullptr, nullptr},
        {u"Apple Pie", u"apple pie", u"", u"苹果派"},     // a phrase, empty phonetic
        {u"look after", u"look after", u"", u"照顾"},
        {u"well-known", u"well-known", u"", u"著名的"},
        {u"studies", nullptr, nullptr, nullptr},          // the lookup itself tries no base forms
        {u"empty", u"empty", u"e", u""},
        {u"note", u"note", u"nəʊt", u"n.笔记 [常用] 见 [note]"},
        {u"i", u"I", u"ai", u"pron.我"},
        {u"1st", nullptr, nullptr, nullptr},
        {u"", nullptr, nullptr, nullptr},
        {u"什么", nullptr, nullptr, nullptr},              // meanings are never headwords
        {u"w8t]什么$apple", nullptr, nullptr, nullptr},
    };
    for (const FindCase &c : cases) {
        SCOPED_TRACE(s(QString::fromUtf16(c.word)));
        const auto e = table.find(QString::fromUtf16(c.word));
        const auto reference = WordTable::scan(kTable, QString::fromUtf16(c.word));
        EXPECT_EQ(e, reference);
        if (!c.headword) {
            EXPECT_FALSE(e.has_value());
            continue;
        }
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->headword, QString::fromUtf16(c.headword));
        EXPECT_EQ(e->phonetic, QString::fromUtf16(c.phonetic));
        EXPECT_EQ(e->meaning, QString::fromUtf16(c.meaning));
        // start sits on the entry's opening "$" and end on the next "$"; for "$what[w8t]什么$" that
        // is 0 and 12, and mid() is the 12 characters between them, opening sign included.
        EXPECT_EQ(kTable.at(e->start), u'$');
        EXPECT_EQ(kTable.at(e->end), u'$');
        EXPECT_EQ(kTable.mid(e->start, e->end - e->start), e->mid());
    }
}

// Malformed texts are not rejected; whatever scan answers for them, find must answer the same.
TEST_F(WordTableTest, OddTextsGiveTheScansAnswer)
{
    WordTable table(m_state, m_folder);
    // No opening "$" (the first entry cannot be found), a last entry without its "$", an
    // entry without "[", a word holding "[" that reaches into an entry.
    const QString text = QStringLiteral("first[]x$plain$a[b]c[d]e$last[l]末");
    table.setText(text);
    for (const QString &word : {QStringLiteral("first"), QStringLiteral("plain"), QStringLiteral("a"),
                                QStringLiteral("a[b]c"), QStringLiteral("last"), QStringLiteral("LAST")}) {
        SCOPED_TRACE(s(word));
        EXPECT_EQ(table.find(word), WordTable::scan(text, word));
    }
    const auto last = table.find(u"last");
    ASSERT_TRUE(last.has_value());
    // With the closing "$" missing, end is the text length (here one past "末"), so the meaning
    // still runs to the end of the text.
    EXPECT_EQ(last->end, text.size());
    EXPECT_EQ(last->meaning, QStringLiteral("末"));
}

// Only agreement with scan is required for the Kelvin sign, Greek and accented letters; the two
// checks after the loop fix that case is ignored but accents are not stripped.
TEST_F(WordTableTest, LettersBeyondAsciiCompareAsTheSearchCompares)
{
    WordTable table(m_state, m_folder);
    const QString text = QStringLiteral("$Übung[]练习$σοφία[]智慧$kelvin[]开尔文$café[]咖啡馆$");
    table.setText(text);
    const QString words[] = {
        QStringLiteral("übung"), QStringLiteral("ÜBUNG"), QStringLiteral("Ubung"), QStringLiteral("ΣΟΦΊΑ"),
        QStringLiteral("σοφια"), QString(QChar(0x212A)) + QStringLiteral("elvin"), // the Kelvin sign
        QStringLiteral("KELVIN"), QStringLiteral("CAFÉ"), QStringLiteral("cafe"),
    };
    for (const QString &word : words) {
        SCOPED_TRACE(s(word));
        EXPECT_EQ(table.find(word), WordTable::scan(text, word));
    }
    EXPECT_TRUE(table.find(u"ÜBUNG").has_value());
    EXPECT_FALSE(table.find(u"Ubung").has_value());
}

// load fills WordData from the file. After that, find must follow any later write to WordData
// rather than keep answering from what was loaded.
TEST_F(WordTableTest, LoadsTheFileIntoTheSharedTextAndNoticesAChangeMadeThere)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    EXPECT_EQ(m_state.WordData.toText(), kTable);
    EXPECT_TRUE(table.find(u"what").has_value());
    // Someone writes WordData directly: the index follows.
    m_state.WordData = QStringLiteral("$zebra[z]斑马$");
    EXPECT_FALSE(table.find(u"what").has_value());
    ASSERT_TRUE(table.find(u"Zebra").has_value());
    EXPECT_EQ(table.find(u"Zebra")->meaning, QStringLiteral("斑马"));
}

// A missing file makes load fail and leaves WordData empty; the first miss then creates the file
// and wraps the new entry in both signs, "$Hello[]暂无解释$".
TEST_F(WordTableTest, AMissingFileLeavesTheTableEmptyAndTheFirstMissCreatesIt)
{
    WordTable table(m_state, m_folder);
    EXPECT_FALSE(table.load().ok);
    EXPECT_TRUE(m_state.WordData.toText().isEmpty());
    const LookupResult r = table.lookupOrAdd(QStringLiteral("Hello"));
    EXPECT_TRUE(r.added);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(readLib(), QStringLiteral("$Hello[]暂无解释$"));
    EXPECT_EQ(m_state.WordData.toText(), QStringLiteral("$Hello[]暂无解释$"));
}

// A miss keeps the word's own letter case, gets an empty phonetic and the placeholder meaning.
// Because kTable already ends in "$", the append reuses that sign as the new entry's opening one.
TEST_F(WordTableTest, AMissAppendsOnceAndTheNextLookupFindsIt)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const LookupResult first = table.lookupOrAdd(QStringLiteral("Zebra"));
    ASSERT_TRUE(first.entry.has_value());
    EXPECT_TRUE(first.added);
    EXPECT_TRUE(first.message.isEmpty());
    EXPECT_EQ(first.entry->headword, QStringLiteral("Zebra"));
    EXPECT_EQ(first.entry->phonetic, QString());
    EXPECT_EQ(first.entry->meaning, QStringLiteral("暂无解释"));
    EXPECT_EQ(readLib(), kTable + QStringLiteral("Zebra[]暂无解释$"));

    // With the file gone, any write by the second lookup would recreate it, so its absence
    // afterwards proves that a hit writes nothing.
    QFile::remove(libPath()); // a second lookup must not write
    const LookupResult second = table.lookupOrAdd(QStringLiteral("zebra"));
    EXPECT_FALSE(second.added);
    ASSERT_TRUE(second.entry.has_value());
    EXPECT_EQ(second.entry->headword, QStringLiteral("Zebra"));
    EXPECT_FALSE(QFileInfo::exists(libPath()));
}

// "$cat[kæt]猫" gets its closing "$" before "dog[]暂无解释$" is appended, so cat's meaning stays "猫"
// and does not run into the new entry.
TEST_F(WordTableTest, ATextWithoutItsClosingSignIsClosedBeforeTheAppend)
{
    writeLib(QStringLiteral("$cat[kæt]猫"));
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    EXPECT_TRUE(table.lookupOrAdd(QStringLiteral("dog")).added);
    EXPECT_EQ(readLib(), QStringLiteral("$cat[kæt]猫$dog[]暂无解释$"));
    EXPECT_EQ(table.find(u"cat")->meaning, QStringLiteral("猫"));
}

// Refused: empty text, blanks at either end, a first character that is not a letter, the table's
// own signs "$", "[" and "]", control characters, and an unpaired surrogate.
TEST_F(WordTableTest, OnlyTrimmedWordsStartingWithALetterAreAdded)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
    const QString refused[] = {
        QString(), QStringLiteral(" hello"), QStringLiteral("hello "), QStringLiteral("1st"),
        QStringLiteral("-ing"), QStringLiteral("'til"), QStringLiteral("a$b"), QStringLiteral("a[b"),
        QStringLiteral("a]b"), QStringLiteral("a\nb"), QStringLiteral("a\tb"), QStringLiteral("x") + lone,
    };
    for (const QString &word : refused) {
        SCOPED_TRACE(s(word));
        const LookupResult r = table.lookupOrAdd(word);
        EXPECT_FALSE(r.added);
        EXPECT_FALSE(r.entry.has_value());
        QString why;
        EXPECT_FALSE(WordTable::mayAdd(word, &why));
        EXPECT_FALSE(why.isEmpty());
        // Only a word the code page cannot hold is worth a message; a number is just no word.
        EXPECT_EQ(r.message.isEmpty(), WordTable::encodable(word));
    }
    // No refused word may reach the file or the shared text.
    EXPECT_EQ(readLib(), kTable);
    EXPECT_EQ(m_state.WordData.toText(), kTable);
    // An inner apostrophe, an inner space and letters beyond ASCII are all accepted.
    for (const QString &word : {QStringLiteral("naïve"), QStringLiteral("o'clock"), QStringLiteral("ice cream"),
                                QStringLiteral("Übung")})
        EXPECT_TRUE(WordTable::mayAdd(word)) << s(word);
}

TEST_F(WordTableTest, AFailedWriteKeepsTheEntryForTheNextSave)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    // The file's place is taken by a folder: the write fails, the table keeps the entry.
    ASSERT_TRUE(QFile::remove(libPath()));
    // A folder at lib.dll's path makes the save fail while the lookup itself still succeeds.
    ASSERT_TRUE(QDir().mkpath(libPath()));
    const LookupResult r = table.lookupOrAdd(QStringLiteral("zebra"));
    EXPECT_TRUE(r.added);
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_TRUE(table.find(u"zebra").has_value());
    ASSERT_TRUE(QDir(libPath()).removeRecursively());
    // Once the obstacle is gone, a plain save writes the whole text, the kept entry included.
    const EditResult again = table.save();
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(readLib(), kTable + QStringLiteral("zebra[]暂无解释$"));
}

// replaceEntry rewrites the phonetic and meaning of the one entry passed in, saves the file and
// updates WordData; a longer meaning shifts every later entry.
TEST_F(WordTableTest, AnEditChangesOnlyTheEntryTheCardWasOpenedFor)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const WordEntry opened = *table.find(u"apple");
    const EditResult r = table.replaceEntry(opened, QStringLiteral("ˈæpəl"), QStringLiteral("n.苹果；苹果树，很长的新词义"));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.saved);
    QString expected = kTable;
    expected.replace(QStringLiteral("$apple[ˈæpl]n.苹果$"), QStringLiteral("$apple[ˈæpəl]n.苹果；苹果树，很长的新词义$"));
    EXPECT_EQ(readLib(), expected);
    EXPECT_EQ(m_state.WordData.toText(), expected);
    // Only the entry at the opened position changes; the later "Apple" duplicate with the same
    // folded headword is left as it was.
    EXPECT_TRUE(readLib().contains(QStringLiteral("$Apple[dup]第二个$"))); // the duplicate stays
    // Entries behind the edited one are still found where they now stand.
    for (const char16_t *word : {u"apple pie", u"look after", u"I", u"note", u"what"}) {
        SCOPED_TRACE(s(QString::fromUtf16(word)));
        EXPECT_EQ(table.find(QString::fromUtf16(word)), WordTable::scan(expected, QString::fromUtf16(word)));
    }
    // A shorter edit too, and an entry added by a miss can be edited.
    const WordEntry added = *table.lookupOrAdd(QStringLiteral("zebra")).entry;
    // A shorter edit near the start moves the appended zebra entry, so the WordEntry the miss
    // returned is stale and a fresh find is used for the next edit.
    EXPECT_TRUE(table.replaceEntry(*table.find(u"what"), QString(), QStringLiteral("啥")).ok);
    const WordEntry movedAdded = *table.find(u"zebra");
    EXPECT_NE(movedAdded.start, added.start);
    EXPECT_TRUE(table.replaceEntry(movedAdded, QStringLiteral("ˈziːbrə"), QStringLiteral("n.斑马")).ok);
    EXPECT_TRUE(readLib().endsWith(QStringLiteral("$zebra[ˈziːbrə]n.斑马$")));
    // An empty phonetic is written as an empty "[]" pair.
    EXPECT_TRUE(readLib().startsWith(QStringLiteral("$what[]啥$")));
}

// Refused: an empty or blank meaning, a "$" in the meaning, "]", "[" or "$" in the phonetic, and
// an unpaired low surrogate; each must come back not ok with a message and leave file and state
// unchanged.
TEST_F(WordTableTest, RefusedEditsChangeNothing)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const WordEntry opened = *table.find(u"what");
    struct Case
    {
        QString phonetic, meaning;
    };
    const Case cases[] = {
        {QStringLiteral("w8t"), QString()},
        {QStringLiteral("w8t"), QStringLiteral("  ")},
        {QStringLiteral("w8t"), QStringLiteral("什么$又一条")},
        {QStringLiteral("w]8t"), QStringLiteral("什么")},
        {QStringLiteral("w[8t"), QStringLiteral("什么")},
        {QStringLiteral("w$8t"), QStringLiteral("什么")},
        {QStringLiteral("w8t"), QStringLiteral("什么") + QChar(0xDC00)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.phonetic + u'|' + c.meaning));
        const EditResult r = table.replaceEntry(opened, c.phonetic, c.meaning);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.message.isEmpty());
    }
    EXPECT_EQ(readLib(), kTable);
    EXPECT_EQ(m_state.WordData.toText(), kTable);
}

// replaceEntry checks that the entry it is given still matches the text at its position; after the
// first edit, the card's copy no longer does.
TEST_F(WordTableTest, AnEditWhoseEntryChangedMeanwhileIsRefused)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const WordEntry opened = *table.find(u"study");
    ASSERT_TRUE(table.replaceEntry(opened, QStringLiteral("x"), QStringLiteral("学习，研究")).ok);
    const QString after = readLib();
    // The card still holds the old entry.
    const EditResult stale = table.replaceEntry(opened, QStringLiteral("y"), QStringLiteral("别的"));
    EXPECT_FALSE(stale.ok);
    EXPECT_FALSE(stale.message.isEmpty());
    EXPECT_EQ(readLib(), after);
    // An entry that moved is refused too.
    WordEntry moved = *table.find(u"I");
    // A start moved by one no longer points at the entry's opening "$", so this edit is refused as
    // well.
    moved.start += 1;
    EXPECT_FALSE(table.replaceEntry(moved, QString(), QStringLiteral("我")).ok);
}

// One blank after a full-width "；" is dropped first, then each CRLF or LF becomes one space. That
// order makes "；\r\n" end as "； ", and only one of two blanks goes; an ASCII ";" is left alone.
TEST(WordTableMeaning, CommittedMeaningLosesTheBlankAfterASemicolonThenLineBreaks)
{
    const struct
    {
        const char16_t *box, *committed;
    } cases[] = {
        {u"n.猫； 小猫", u"n.猫；小猫"},
        {u"n.猫；  小猫", u"n.猫； 小猫"},
        {u"n.猫\r\n小猫", u"n.猫 小猫"},
        {u"n.猫；\r\n小猫", u"n.猫； 小猫"},
        {u"n.猫\n小猫", u"n.猫 小猫"},
        {u"n.猫; 小猫", u"n.猫; 小猫"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordTable::normaliseMeaning(QString::fromUtf16(c.box)), QString::fromUtf16(c.committed))
            << s(QString::fromUtf16(c.box));
}

// On a hit the state gets the entry's place and text; here "$apple[" is at 12, so WordFindPos is
// 13 and WordFindEnd 29 (the closing "$" at 28, plus one). LastFindWord keeps the word as typed,
// and mode 1 counts no study.
TEST_F(WordTableTest, TheCurrentWordLookupSetsTheSharedState)
{
    writeLib(kTable);
    WordTable table(m_state, m_folder);
    ASSERT_TRUE(table.load().ok);
    m_state.ModeIndex = 1;
    m_state.CurrentWord = QStringLiteral("Apple");
    CurrentWordLookup r = wordtable::findCurrentWord(m_state, table);
    EXPECT_TRUE(r.searched);
    EXPECT_TRUE(r.hit);
    EXPECT_FALSE(r.countStudy);
    EXPECT_EQ(r.headword, QStringLiteral("apple"));
    EXPECT_EQ(r.phonetic, QStringLiteral("ˈæpl"));
    EXPECT_EQ(r.meaning, QStringLiteral("n.苹果"));
    const qsizetype at = kTable.indexOf(QStringLiteral("$apple["));
    EXPECT_EQ(m_state.WordFindPos.toInt(), at + 1);
    EXPECT_EQ(m_state.WordFindEnd.toInt(), kTable.indexOf(u'$', at + 1) + 1);
    EXPECT_EQ(m_state.WordMid.toText(), QStringLiteral("$apple[ˈæpl]n.苹果"));
    EXPECT_EQ(m_state.LastFindWord.toText(), QStringLiteral("Apple"));
    ASSERT_TRUE(r.entry.has_value());
    EXPECT_EQ(r.entry->start, at);

    // The same word again: nothing is searched; in word browse and fill-in a study counts.
    m_state.ModeIndex = 6;
    // 99 is a marker: since the same word as LastFindWord is not searched again, the position must
    // stay 99.
    m_state.WordFindPos = 99;
    r = wordtable::findCurrentWord(m_state, table);
    EXPECT_FALSE(r.searched);
    EXPECT_TRUE(r.countStudy);
    EXPECT_EQ(m_state.WordFindPos.toInt(), 99);

    // Another letter case is another word to the skip, and finds the same entry.
    m_state.CurrentWord = QStringLiteral("apple");
    r = wordtable::findCurrentWord(m_state, table);
    EXPECT_TRUE(r.searched);
    EXPECT_EQ(m_state.WordFindPos.toInt(), at + 1);

    // A miss: added, the mid kept, the position 0.
    m_state.ModeIndex = 9;
    m_state.CurrentWord = QStringLiteral("zebra");
    r = wordtable::findCurrentWord(m_state, table);
    EXPECT_TRUE(r.searched);
    EXPECT_FALSE(r.hit);
    EXPECT_TRUE(r.added);
    EXPECT_TRUE(r.countStudy);
    EXPECT_EQ(r.headword, QStringLiteral("zebra"));
    EXPECT_EQ(r.phonetic, QString());
    EXPECT_EQ(r.meaning, QStringLiteral("暂无解释"));
    EXPECT_EQ(m_state.WordFindPos.toInt(), 0);
    EXPECT_EQ(m_state.WordMid.toText(), QStringLiteral("$apple[ˈæpl]n.苹果"));
    ASSERT_TRUE(r.entry.has_value());
    EXPECT_EQ(r.entry->mid(), QStringLiteral("$zebra[]暂无解释"));

    // A refused word: shown as a miss, not added, without a message.
    m_state.CurrentWord = QStringLiteral("2nd");
    r = wordtable::findCurrentWord(m_state, table);
    EXPECT_TRUE(r.searched);
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.headword, QStringLiteral("2nd"));
    EXPECT_EQ(r.meaning, QStringLiteral("暂无解释"));
    EXPECT_TRUE(r.message.isEmpty());
    // A word the file cannot hold: refused, and the learner is told.
    m_state.CurrentWord = QStringLiteral("ab") + QChar(0xD801);
    r = wordtable::findCurrentWord(m_state, table);
    EXPECT_FALSE(r.added);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_FALSE(readLib().contains(QStringLiteral("2nd")));
}

// The installed table: the index gives the whole-text search's answer for every headword
// and for lesson-like misses, and a miss added there is in the file at the next start.
class InstalledWordTable : public ::testing::Test
{
protected:
    // The generated lib.dll is copied into a temporary folder so that adding a miss never touches
    // the generated copy; without it the tests are skipped.
    void SetUp() override
    {
        const QString lib = testenv::generatedDataDir() + QStringLiteral("/SETTING/lib.dll");
        if (!QFileInfo::exists(lib))
            GTEST_SKIP() << "no generated word data at " << s(lib) << " (run scripts/setup)";
        ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("SETTING")));
        ASSERT_TRUE(QFile::copy(lib, m_home.file(QStringLiteral("SETTING/lib.dll"))));
    }

    testenv::TempProgramFolder m_home;
    ProgramFolder m_folder{m_home.path()};
};

TEST_F(InstalledWordTable, TheIndexAnswersAsTheWholeTextSearch)
{
    Form1State state;
    WordTable table(state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const QString text = table.text();
    // More than 1000 indexed words makes the sampling below meaningful.
    ASSERT_GT(table.indexedWords(), 1000);
    // Headwords in their own spelling, upper-cased, and with a letter too many; a sample of
    // some thousand spread over the table, compared with the scan.
    const QStringList pieces = text.mid(1, text.size() - 2).split(u'$');
    // With 50000 pieces the step is 50, so about 1000 are sampled; below 2000 pieces the division
    // gives 1, and max keeps the step from ever being 0.
    const qsizetype step = std::max<qsizetype>(1, pieces.size() / 1000);
    int compared = 0;
    for (qsizetype i = 0; i < pieces.size(); i += step) {
        const QString head = pieces[i].left(pieces[i].indexOf(u'['));
        // The spelling as stored, the upper-cased form and a form with an extra "q" check exact
        // hits, case-blind hits and misses.
        for (const QString &word : {head, head.toUpper(), head + QStringLiteral("q")}) {
            const auto indexed = table.find(word);
            const auto scanned = WordTable::scan(text, word);
            if (indexed != scanned) {
                ADD_FAILURE() << "differs for " << s(word);
                // Stops at the first difference so a broken index reports one word instead of
                // thousands.
                return;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
    // Every headword is found at its first entry.
    QSet<QString> seen;
    qsizetype at = 0;
    for (const QString &piece : pieces) {
        const QString head = piece.left(piece.indexOf(u'['));
        const QString folded = head.toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            const auto e = table.find(head);
            if (!e || e->start != at) {
                ADD_FAILURE() << "not at its first entry: " << s(head);
                return;
            }
        }
        at += piece.size() + 1;
    }
}

// The first table lives only in the inner block; the second one loads from the file alone, so
// finding the word proves the append was saved.
TEST_F(InstalledWordTable, AMissAddedThereIsReadBackAfterARestart)
{
    const QString word = QStringLiteral("Talvenorish");
    {
        Form1State state;
        WordTable table(state, m_folder);
        ASSERT_TRUE(table.load().ok);
        ASSERT_FALSE(table.find(word).has_value());
        const LookupResult r = table.lookupOrAdd(word);
        EXPECT_TRUE(r.added);
        EXPECT_TRUE(r.saved);
        ASSERT_TRUE(table.find(u"the").has_value());
    }
    Form1State state;
    WordTable table(state, m_folder);
    ASSERT_TRUE(table.load().ok);
    const auto e = table.find(u"talvenorish");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->headword, word);
    EXPECT_EQ(e->meaning, QStringLiteral("暂无解释"));
    EXPECT_TRUE(table.text().endsWith(QStringLiteral("$Talvenorish[]暂无解释$")));
    // An upper-case lookup hits the reloaded entry, so nothing is added twice.
    EXPECT_FALSE(table.lookupOrAdd(QStringLiteral("TALVENORISH")).added);
    // The rest of the table is as installed.
    const QString installed = AnsiText::load(testenv::generatedDataDir() + QStringLiteral("/SETTING/lib.dll")).text;
    // The installed text already ends in "$", which becomes the opening sign of the appended
    // entry.
    EXPECT_EQ(table.text(), installed + QStringLiteral("Talvenorish[]暂无解释$"));
}

} // namespace
