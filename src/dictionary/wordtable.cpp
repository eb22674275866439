/*
 * Holds the dictionary as one text of entries "$headword[phonetic]meaning", shared with the
 * state's WordData, plus an open-addressed hash index from case-folded headwords to entry
 * positions. Every change of the text (load, setText, an added word, a replaced entry) writes both
 * the own copy and WordData. Every reader calls syncFromState first, so a direct change to
 * WordData is taken up and indexed again. Lookups go through locate, headwordIs and parseAt.
 * Changes are written back to the library file through AnsiText, and findCurrentWord copies a
 * lookup's positions into the state's find fields.
 */
#include "dictionary/wordtable.h"

#include "platform/ansitext.h"
#include "platform/programfolder.h"
#include "state/form1state.h"

namespace {

const QString kFile = QStringLiteral("\\SETTING\\lib.dll");

// The entry that opens at the "$" at start, up to the next "$" (or the end of the text).
// nullopt when no "[" stands before that end.
std::optional<WordEntry> parseAt(const QString &text, qsizetype start)
{
    // start must point at a "$"; any other position gives nullopt.
    if (start < 0 || start >= text.size() || text.at(start) != u'$')
        return std::nullopt;
    // Example: "$cat[kæt]a cat$" at 0 gives end 14, headword "cat", phonetic "kæt", meaning "a
    // cat"; end is the next "$" or the text size, never included.
    qsizetype end = text.indexOf(u'$', start + 1);
    if (end < 0)
        end = text.size();
    const QStringView entry = QStringView(text).mid(start + 1, end - start - 1);
    const qsizetype open = entry.indexOf(u'[');
    if (open < 0)
        return std::nullopt;
    WordEntry e;
    e.start = start;
    e.end = end;
    e.headword = entry.left(open).toString();
    const qsizetype close = entry.indexOf(u']');
    // The phonetic lies between the first "[" and the first "]"; the meaning follows the "]".
    if (close > open) {
        e.phonetic = entry.mid(open + 1, close - open - 1).toString();
        e.meaning = entry.mid(close + 1).toString();
    } else if (close < 0) {
        e.phonetic = entry.mid(open + 1).toString();
    } else {
        // A "]" inside the headword: the original's Mid with a negative length gives nothing.
        e.meaning = entry.mid(close + 1).toString();
    }
    return e;
}

// A hash of the word with each character case-folded as the case-insensitive comparison does,
// so that words that compare equal hash alike.
quint64 foldedHash(QStringView word)
{
    // Each character is xor-ed in and multiplied per step. The closing shifts and multiply spread
    // the high bits into the low bits, which pick the slot.
    quint64 h = 1469598103934665603ull;
    const auto mix = [&h](char32_t c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        // ASCII is lowered exactly as headwordIs lowers it, so the fast comparison and the hash
        // agree.
        if (c.unicode() < 0x80) { // ASCII folds to lower case
            const char16_t a = c.unicode();
            mix(a >= u'A' && a <= u'Z' ? char32_t(a + 32) : char32_t(a));
        } else if (c.isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            mix(QChar::toCaseFolded(QChar::surrogateToUcs4(c, word[i + 1])));
            ++i;
        } else {
            mix(QChar::toCaseFolded(c.unicode()));
        }
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

// Only an unpaired surrogate counts; a high followed by a low is stepped over as a pair. encodable
// rests on this alone.
bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// C0 controls and DEL; a CR or LF would break the one-line entry form.
bool hasControl(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

WordTable::WordTable(Form1State &state, const ProgramFolder &folder)
    : m_state(state)
    , m_folder(folder)
{
    // Indexes the text already in the state; nothing is read from the file here.
    m_text = m_state.WordData.toText();
    rebuild();
}

ReadResult WordTable::load()
{
    // Stays the failure when the program folder gives no path.
    ReadResult read = ReadResult::failure(QStringLiteral("the program folder refuses %1").arg(kFile));
    if (const auto path = m_folder.resolve(kFile))
        read = AnsiText::load(*path);
    // On any failure the table and WordData are emptied, not kept; the caller reports the returned
    // result.
    setOwnText(read.ok ? read.text : QString());
    return read;
}

void WordTable::setText(const QString &text) { setOwnText(text); }

const QString &WordTable::text() const
{
    syncFromState();
    return m_text;
}

void WordTable::setOwnText(QString text)
{
    m_text = std::move(text);
    m_state.WordData = m_text;
    rebuild();
}

// Someone set WordData directly: take its text and index it again. The shared QString
// makes the check a pointer comparison.
void WordTable::syncFromState() const
{
    const QString shared = m_state.WordData.toText();
    // Same buffer and size: nothing changed since the last sync.
    if (shared.constData() == m_text.constData() && shared.size() == m_text.size())
        return;
    // Equal content in another buffer: adopt the shared buffer so later checks take the pointer
    // path, without reindexing.
    if (shared == m_text) {
        m_text = shared;
        return;
    }
    m_text = shared;
    rebuild();
}

void WordTable::rebuild() const
{
    // Starts again at 1024 slots; the size stays a power of two so "& mask" can replace a modulo.
    m_slots.assign(1024, Slot{});
    m_indexed = 0;
    // Each entry's "$" position and headword length are passed on to be indexed.
    wordtable::forEachEntry(m_text, [this](qsizetype start, qsizetype length) { indexEntry(start, length); });
}

bool WordTable::headwordIs(qsizetype start, QStringView word) const
{
    // The character right after the word must be "[", so "cat" does not match the entry "cats";
    // the bound check also keeps the reads below inside the text.
    const qsizetype end = start + 1 + word.size();
    if (end >= m_text.size() || m_text.at(end) != u'[')
        return false;
    const char16_t *a = reinterpret_cast<const char16_t *>(m_text.constData()) + start + 1;
    const char16_t *b = word.utf16();
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < word.size(); ++i) {
        // From the first non-ASCII unit on, the rest is compared with Qt's case-insensitive
        // comparison, the one scanPosition uses.
        if (a[i] >= 0x80 || b[i] >= 0x80) // beyond ASCII: the comparison the search makes
            return QStringView(a + i, word.size() - i).compare(QStringView(b + i, word.size() - i), Qt::CaseInsensitive) == 0;
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

void WordTable::indexEntry(qsizetype start, qsizetype headLength) const
{
    // Keeps the load at most three quarters. With 1024 slots, the 769th entry grows the index,
    // since 769*4 = 3076 > 3072. A free slot therefore always exists, and the probe loops here and
    // in locate end.
    if ((m_indexed + 1) * 4 > qsizetype(m_slots.size()) * 3)
        growIndex();
    const QStringView head = QStringView(m_text).mid(start + 1, headLength);
    const quint64 h = foldedHash(head);
    // The high half is kept as a tag so most probes reject a slot without reading the text.
    const quint32 tag = quint32(h >> 32);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
        Slot &slot = m_slots[i];
        // Slots store the position plus one, so 0 marks an empty slot and position 0 stays usable.
        if (slot.start == 0) {
            slot = {tag, quint32(start + 1)};
            ++m_indexed;
            return;
        }
        // A later duplicate, in any case, is not indexed. find therefore returns the earliest
        // entry, as scanPosition's search from the start does.
        if (slot.tag == tag && headwordIs(qsizetype(slot.start) - 1, head))
            return; // the first entry of a headword wins
    }
}

void WordTable::growIndex() const
{
    // Slots keep only the tag and position, so each hash is computed again from the headword in
    // the text, up to its "[". Entries are already distinct, so no comparison is needed; m_indexed
    // is unchanged.
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.size() * 2, Slot{});
    const size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.start == 0)
            continue;
        const qsizetype start = qsizetype(slot.start) - 1;
        const qsizetype open = m_text.indexOf(u'[', start + 1);
        const quint64 h = foldedHash(QStringView(m_text).mid(start + 1, open - start - 1));
        size_t i = size_t(h) & mask;
        while (m_slots[i].start != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

qsizetype WordTable::scanPosition(const QString &text, QStringView word)
{
    // Searches for "$word[" in any case and returns the position of the "$", or -1.
    const QString key = QLatin1Char('$') + word.toString() + QLatin1Char('[');
    return text.indexOf(key, 0, Qt::CaseInsensitive);
}

std::optional<WordEntry> WordTable::scan(const QString &text, QStringView word)
{
    const qsizetype at = scanPosition(text, word);
    if (at < 0)
        return std::nullopt;
    return parseAt(text, at);
}

qsizetype WordTable::locate(QStringView word) const
{
    syncFromState();
    // A word holding "$" or "[" can match across the delimiters: only a scan answers it.
    if (word.contains(u'$') || word.contains(u'['))
        return scanPosition(m_text, word);
    const quint64 h = foldedHash(word);
    const quint32 tag = quint32(h >> 32);
    const size_t mask = m_slots.size() - 1;
    // Linear probing; the first empty slot proves the word absent.
    for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (slot.start == 0)
            return -1;
        if (slot.tag == tag && headwordIs(qsizetype(slot.start) - 1, word))
            return qsizetype(slot.start) - 1;
    }
}

std::optional<WordEntry> WordTable::find(QStringView word) const
{
    const qsizetype at = locate(word);
    if (at < 0)
        return std::nullopt;
    return parseAt(m_text, at);
}

std::optional<WordEntry> WordTable::entryAt(qsizetype start) const
{
    syncFromState();
    return parseAt(m_text, start);
}

bool WordTable::mayAdd(const QString &word, QString *why)
{
    const auto refuse = [&](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Refused: empty, leading or trailing whitespace, or a first character that is not a letter.
    // why is filled only when given.
    if (word.isEmpty() || word.trimmed() != word || !word.at(0).isLetter())
        return refuse(QStringLiteral("“%1”不是以字母开头的单词，未加入词库").arg(word));
    if (word.contains(u'$') || word.contains(u'[') || word.contains(u']') || hasControl(word))
        return refuse(QStringLiteral("“%1”含有词库不能保存的符号，未加入词库").arg(word));
    if (!encodable(word))
        return refuse(QStringLiteral("“%1”含有无法保存的字符，未加入词库").arg(word));
    return true;
}

LookupResult WordTable::lookupOrAdd(const QString &word)
{
    LookupResult result;
    result.entry = find(word);
    if (result.entry)
        return result;
    // A number or a stray sign is no word to add, and nothing to tell the learner about; a
    // word the file cannot hold is.
    QString why;
    // Only an unencodable word gets a message; other refused words give an empty result.
    if (!mayAdd(word, &why)) {
        if (!encodable(word))
            result.message = why;
        return result;
    }
    // Keep the form: the text begins with "$" and every entry is closed by one.
    QString text = m_text;
    // An empty text or one not closed by "$" gets one, and the new entry starts on it. Example: ""
    // becomes "$word[]…$" with start 0.
    if (text.isEmpty() || !text.endsWith(u'$'))
        text += u'$';
    const qsizetype start = text.size() - 1;
    text += word + QStringLiteral("[]") + wordtable::noMeaning() + u'$';
    m_text = std::move(text);
    m_state.WordData = m_text;
    // Indexed before parsing. The entry stays added, with added true, even when the save below
    // fails.
    indexEntry(start, word.size());
    result.entry = parseAt(m_text, start);
    result.added = true;
    const EditResult saved = save();
    result.saved = saved.saved;
    result.message = saved.message;
    return result;
}

EditResult WordTable::replaceEntry(const WordEntry &opened, const QString &phonetic, const QString &meaning)
{
    EditResult result;
    syncFromState();
    // The checks run in this order, and the first failure is the only message.
    if (meaning.trimmed().isEmpty()) {
        result.message = QStringLiteral("词义不能为空，未保存修改");
        return result;
    }
    if (phonetic.contains(u'$') || phonetic.contains(u'[') || phonetic.contains(u']') || hasControl(phonetic)) {
        result.message = QStringLiteral("音标中不能含有“$”“[”“]”，未保存修改");
        return result;
    }
    if (meaning.contains(u'$') || hasControl(meaning)) {
        result.message = QStringLiteral("词义中不能含有“$”，未保存修改");
        return result;
    }
    if (!encodable(phonetic) || !encodable(meaning)) {
        result.message = QStringLiteral("修改内容含有无法保存的字符，未保存修改");
        return result;
    }
    // The opened entry must still stand unchanged at the same place, otherwise the edit would
    // overwrite another text.
    const auto now = parseAt(m_text, opened.start);
    if (!now || now->headword != opened.headword || now->phonetic != opened.phonetic
        || now->meaning != opened.meaning || now->end != opened.end) {
        result.message = QStringLiteral("词库中已找不到“%1”的原词条，未保存修改").arg(opened.headword);
        return result;
    }
    // No closing "$": the old length from "$" to end excludes the next entry's "$", which stays in
    // place.
    const QString replacement = QLatin1Char('$') + opened.headword + QLatin1Char('[') + phonetic + QLatin1Char(']') + meaning;
    const qsizetype oldLength = opened.end - opened.start;
    const qsizetype delta = replacement.size() - oldLength;
    QString text = m_text;
    text.replace(opened.start, oldLength, replacement);
    m_text = std::move(text);
    m_state.WordData = m_text;
    // Slots of later entries move by the change in length. Example: "$cat[]x" (7) becoming
    // "$cat[kæt]a cat" (14) moves a stored 21 to 28. The edited entry's own slot keeps its start.
    if (delta != 0) {
        for (Slot &slot : m_slots)
            if (slot.start != 0 && qsizetype(slot.start) - 1 > opened.start)
                slot.start = quint32(qsizetype(slot.start) + delta);
    }
    result.ok = true;
    const EditResult saved = save();
    result.saved = saved.saved;
    result.message = saved.message;
    return result;
}

EditResult WordTable::save()
{
    syncFromState();
    EditResult result;
    // ok stays true when nothing is written; saved alone tells whether the file was written.
    result.ok = true;
    if (!encodable(m_text)) {
        result.message = QStringLiteral("词库含有无法保存的字符，未写入文件");
        return result;
    }
    const auto path = m_folder.resolve(kFile);
    // Missing parent folders are created before writing.
    if (!path || !ProgramFolder::makeParentFolders(*path)) {
        result.message = QStringLiteral("无法写入词库文件");
        return result;
    }
    const WriteResult written = AnsiText::save(*path, m_text);
    result.saved = written.ok;
    if (!written.ok)
        result.message = QStringLiteral("无法写入词库文件：%1").arg(written.error);
    return result;
}

QString WordTable::filePath() const { return m_folder.resolve(kFile).value_or(QString()); }

qsizetype WordTable::indexedWords() const
{
    syncFromState();
    return m_indexed;
}

qsizetype WordTable::indexBytes() const
{
    syncFromState();
    // Counts the capacity of the slot vector, not the number of filled slots.
    return qsizetype(m_slots.capacity() * sizeof(Slot));
}

QString WordTable::normaliseMeaning(const QString &boxText)
{
    QString t = boxText;
    // "； " is joined first. CRLF then becomes a single space before lone CR and LF are replaced,
    // so one line break never gives two spaces.
    t.replace(QStringLiteral("； "), QStringLiteral("；"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

bool WordTable::encodable(const QString &text) { return !hasLoneSurrogate(text); }

namespace wordtable {

CurrentWordLookup findCurrentWord(Form1State &state, WordTable &table)
{
    CurrentWordLookup r;
    const double mode = state.ModeIndex.toNumber();
    r.countStudy = mode == 6 || mode == 9;
    const QString word = state.CurrentWord.toText();
    // The same word as the last search returns with searched false and leaves the state as it is.
    if (word == state.LastFindWord.toText())
        return r;
    r.searched = true;
    const LookupResult found = table.lookupOrAdd(word);
    r.added = found.added;
    r.message = found.message;
    r.entry = found.entry;
    if (found.entry && !found.added) {
        r.hit = true;
        // The state keeps positions counted from 1: the "$" of the entry and the "$" that ends it.
        state.WordFindPos = qint64(found.entry->start + 1);
        state.WordFindEnd = qint64(found.entry->end + 1);
        state.WordMid = found.entry->mid();
        r.headword = found.entry->headword;
        r.phonetic = found.entry->phonetic;
        r.meaning = found.entry->meaning;
    } else {
        // On a miss or a freshly added word, the find position is 0 and the end is the first "$"
        // counted from 1, or 0 when the text has none. The word is shown with the no-meaning text.
        state.WordFindPos = 0;
        state.WordFindEnd = qint64(table.text().indexOf(u'$') + 1);
        r.headword = word;
        r.meaning = noMeaning();
    }
    state.LastFindWord = word;
    return r;
}

} // namespace wordtable
