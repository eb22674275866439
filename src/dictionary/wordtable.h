#pragma once

// The offline word table (\SETTING\lib.dll): "$" then entries each followed by "$"; an entry
// is headword "[" phonetic "]" meaning. A word's entry is the first one whose headword equals
// the word without regard to letter case; a hash of the case-folded headwords, built when the
// text is set, answers that without scanning the text (and without allocating).
//
// Usage (one WordTable lives for the run: Form1::wordTable(), filled by Form4's load):
//
//   WordTable &table = form.wordTable();
//   if (auto e = table.find(u"Apple"))            // no change to anything
//       show(e->headword, e->phonetic, e->meaning);  // "apple" as the table spells it
//
//   // What the lookup of the current word does to the shared state (Form1State::CurrentWord
//   // in; WordFindPos, WordFindEnd, WordMid, LastFindWord out; a miss appends and saves):
//   const CurrentWordLookup r = wordtable::findCurrentWord(state, table);
//   if (r.searched) { fill the card from r.headword / r.phonetic / r.meaning; }
//   if (!r.message.isEmpty()) { tell the learner (a word the file cannot hold, a failed save) }
//   if (r.countStudy) { WordStudyAdd }
//
//   // Entry edits from the card: pass the entry as it was when the card was opened.
//   const EditResult e = table.replaceEntry(opened, newPhonetic, newMeaning);
//   if (!e.ok) { keep the card as it was; show e.message }
//
// The text is also kept in Form1State::WordData (the same shared QString); a change made
// there directly is noticed at the next call and the index is built again.

#include "platform/fileresult.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class ProgramFolder;
struct Form1State;

// One entry as found. start: 0-based index of its opening "$"; end: index of the "$" that
// closes it (the text's length when the last entry lacks it).
struct WordEntry
{
    QString headword;
    QString phonetic;
    QString meaning;
    qsizetype start = -1;
    qsizetype end = -1;

    // The entry's text with its opening "$" and without its closing one (Form1.WordMid).
    QString mid() const { return QLatin1Char('$') + headword + QLatin1Char('[') + phonetic + QLatin1Char(']') + meaning; }
    bool operator==(const WordEntry &) const = default;
};

// The outcome of a change of the table. ok false: nothing was changed, message says why (in
// the interface's language). saved false with ok true: the text changed but the file could not
// be written (message says so); the next successful save writes it.
struct EditResult
{
    bool ok = false;
    bool saved = false;
    QString message;
};

// A lookup that adds a missing word (the card's lookup).
struct LookupResult
{
    std::optional<WordEntry> entry; // found, or the entry just added
    bool added = false;             // the word had no entry and now has one
    bool saved = true;              // the file holds the table (false after a failed write)
    QString message;                // a word the code page cannot hold, or a failed write; empty else
};

class WordTable final
{
public:
    // The text lives in state.WordData; the file is \SETTING\lib.dll below folder.
    WordTable(Form1State &state, const ProgramFolder &folder);

    // Reads the file whole (code page 936); a missing or unreadable file leaves the table
    // empty. Builds the index.
    ReadResult load();
    // Sets the text (tests, benchmarks) without touching the file.
    void setText(const QString &text);
    const QString &text() const;

    // The first entry whose headword is word, letter case aside ("$" + word + "[").
    std::optional<WordEntry> find(QStringView word) const;
    // Where that entry starts (its "$"), -1 when there is none.
    qsizetype locate(QStringView word) const;
    // The same answers by scanning the whole text (the reference for tests and benchmarks).
    static std::optional<WordEntry> scan(const QString &text, QStringView word);
    static qsizetype scanPosition(const QString &text, QStringView word);
    // The entry that starts at a "$" (start as in WordEntry), or nullopt when none does.
    std::optional<WordEntry> entryAt(qsizetype start) const;

    // find(), and on a miss appends word "[]" "暂无解释" "$" and writes the file, when the word
    // may be added: it equals its trimmed form, starts with a letter, holds none of "$", "[",
    // "]" and no control character, and the file's code page can hold it.
    LookupResult lookupOrAdd(const QString &word);
    // Whether lookupOrAdd would add word on a miss; when not, *why says why.
    static bool mayAdd(const QString &word, QString *why = nullptr);

    // Changes the phonetic and the meaning of the entry the card was opened for, and only
    // that one: the text at opened.start must still be opened's entry. Refused: an empty
    // meaning, "$" "[" "]" in the phonetic, "$" in the meaning, text the code page cannot hold.
    EditResult replaceEntry(const WordEntry &opened, const QString &phonetic, const QString &meaning);

    // Writes the whole text to the file (atomic). Form1.SaveWordData.
    EditResult save();

    // The path of the file, or empty when the folder refuses it.
    QString filePath() const;
    // Entries in the index (distinct headwords) and the bytes it holds (keys and table).
    qsizetype indexedWords() const;
    qsizetype indexBytes() const;

    // The meaning as the card commits it: "；" followed by one blank loses the blank, then
    // each line break (CR LF, CR or LF) becomes one blank.
    static QString normaliseMeaning(const QString &boxText);
    // True when every character of text has a form in the file's code page.
    static bool encodable(const QString &text);

private:
    // One slot of the open-addressing index: the headword's hash and where its entry starts.
    struct Slot
    {
        quint32 tag = 0;
        quint32 start = 0; // the entry's "$" + 1; 0 marks an empty slot
    };

    void syncFromState() const;
    void rebuild() const;
    void setOwnText(QString text);
    // Adds the entry at start unless an entry of the same headword is indexed already.
    void indexEntry(qsizetype start, qsizetype headLength) const;
    void growIndex() const;
    bool headwordIs(qsizetype start, QStringView word) const;

    Form1State &m_state;
    const ProgramFolder &m_folder;
    mutable QString m_text;
    mutable std::vector<Slot> m_slots; // start + 1 of the first entry per folded headword
    mutable qsizetype m_indexed = 0;
};

// The result of the lookup of the current word.
struct CurrentWordLookup
{
    bool searched = false;  // false: same word as the previous lookup, nothing was done
    bool hit = false;       // the word had an entry before this lookup
    bool added = false;     // a miss added the word
    QString headword;       // what the card shows: the table's spelling, or the word on a miss
    QString phonetic;       // empty on a miss
    QString meaning;        // "暂无解释" on a miss
    bool countStudy = false;// word browse and fill-in count a study of the word on every call
    QString message;        // a word the file cannot hold or a failed save, for the learner
    std::optional<WordEntry> entry; // the entry the card shows (found or just added)
};

namespace wordtable {

// Calls visit(start, headwordLength) for every entry of a text in the word table's form: the
// "$" at `start` opens it, its headword runs to the first "[" before the next "$"; a piece
// without "[" is no entry.
template<typename Visit>
void forEachEntry(const QString &text, Visit visit)
{
    qsizetype p = text.indexOf(u'$');
    while (p >= 0) {
        const qsizetype next = text.indexOf(u'$', p + 1);
        const qsizetype limit = next < 0 ? text.size() : next;
        const qsizetype open = text.indexOf(u'[', p + 1);
        if (open >= 0 && open < limit)
            visit(p, open - p - 1);
        p = next;
    }
}

// Form1.FindCurrentWord on the shared state: looks up state.CurrentWord unless it equals
// state.LastFindWord; sets WordFindPos / WordFindEnd (1-based, 0 when none) and WordMid on a
// hit, appends the word on a miss (WordMid keeps its value), sets LastFindWord.
CurrentWordLookup findCurrentWord(Form1State &state, WordTable &table);

// The miss texts of the card and the tooltip.
inline const QString noMeaning() { return QStringLiteral("暂无解释"); }

} // namespace wordtable
