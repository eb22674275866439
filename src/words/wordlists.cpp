/*
 * Loads five level lists, seven exam lists and a phrase text from the program folder, then indexes
 * them into case-folded sets. level, examTag and isListedPhrase answer by set lookup, falling back
 * to a case-insensitive search of the raw text when the word holds "$" or "[". load must run
 * before any lookup. A file that cannot be read leaves its list empty and its program path in the
 * returned list. WordSort2 and WordSort7 have level lists joined on before indexing, so level-5
 * words fall under the second exam tag, and level-1 and level-2 words under the seventh, unless an
 * earlier exam list already holds them.
 */
#include "words/wordlists.h"

#include "dictionary/wordtable.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"

namespace {

// Every piece between two neighbouring "$", folded: "$" + w + "$" occurs exactly when the
// folded w is one of them (w holding no "$").
QSet<QString> pieces(const QString &text)
{
    QSet<QString> set;
    // For example, "x$a$b$" yields "a" and "b". Text before the first "$" and after the last is
    // skipped, and each closing "$" opens the next piece.
    qsizetype p = text.indexOf(u'$');
    while (p >= 0) {
        const qsizetype next = text.indexOf(u'$', p + 1);
        if (next < 0)
            break;
        set.insert(QStringView(text).mid(p + 1, next - p - 1).toString().toCaseFolded());
        p = next;
    }
    return set;
}

// The headwords of a text in the word table's form: the piece from a "$" to the first "[" before
// the next "$".
QSet<QString> headwords(const QString &text)
{
    QSet<QString> set;
    wordtable::forEachEntry(text, [&](qsizetype start, qsizetype length) {
        // start + 1 skips the opening "$" of each entry.
        set.insert(QStringView(text).mid(start + 1, length).toString().toCaseFolded());
    });
    return set;
}

QString readList(const ProgramFolder &folder, const QString &programPath, QStringList *failed)
{
    // Either a path that does not resolve or a failed load records the program path and gives an
    // empty list.
    if (const auto path = folder.resolve(programPath)) {
        const ReadResult read = AnsiText::load(*path);
        if (read.ok)
            return read.text;
    }
    failed->append(programPath);
    return {};
}

} // namespace

QStringList WordLists::load(const ProgramFolder &folder, WordTable &table)
{
    QStringList failed;
    const auto level = [&](int n) { return readList(folder, QStringLiteral("\\SETTING\\Level\\%1.dat").arg(n), &failed); };
    const auto sort = [&](int n) { return readList(folder, QStringLiteral("\\SETTING\\Level\\S%1.dat").arg(n), &failed); };
    WordLevel1 = level(1);
    WordLevel2 = level(2);
    WordLevel3 = level(3);
    WordLevel4 = level(4);
    WordLevel5 = level(5);
    // A word table that fails to load is reported under its own file's program path.
    if (!table.load().ok)
        failed.append(QStringLiteral("\\SETTING\\lib.dll"));
    WordSort1 = sort(1);
    // Joining two lists makes "$$" where they meet, an empty piece that holds never matches.
    WordSort2 = sort(2) + WordLevel5;
    WordSort3 = sort(3);
    WordSort4 = sort(4);
    WordSort5 = sort(5);
    WordSort6 = sort(6);
    WordSort7 = sort(7) + WordLevel1 + WordLevel2;
    wbr = readList(folder, QStringLiteral("\\SETTING\\wg.dll"), &failed);
    index();
    return failed;
}

void WordLists::index()
{
    for (int n = 1; n <= 5; ++n)
        m_levels[n] = pieces(levelList(n));
    for (int n = 1; n <= 7; ++n)
        m_sorts[n] = pieces(sortList(n));
    m_phrases = headwords(wbr);
}

const QString &WordLists::levelList(int n) const
{
    const QString *lists[] = {&WordLevel1, &WordLevel2, &WordLevel3, &WordLevel4, &WordLevel5};
    // n must be 1 to 5 here, and 1 to 7 in sortList; neither checks it.
    return *lists[n - 1];
}

const QString &WordLists::sortList(int n) const
{
    const QString *lists[] = {&WordSort1, &WordSort2, &WordSort3, &WordSort4, &WordSort5, &WordSort6, &WordSort7};
    return *lists[n - 1];
}

bool WordLists::holds(const QString &text, const QSet<QString> &set, QStringView word) const
{
    if (word.isEmpty()) // no word: the "$$" where two joined lists meet is no member
        return false;
    if (word.contains(u'$')) // "$a$b$" holds "a$b": only the text itself can say
        return text.contains(QLatin1Char('$') + word.toString() + QLatin1Char('$'), Qt::CaseInsensitive);
    return set.contains(word.toString().toCaseFolded());
}

int WordLists::level(QStringView word) const
{
    // Checking from 5 down means a word found in several level lists gets its highest level.
    for (int n = 5; n >= 1; --n)
        if (holds(levelList(n), m_levels[n], word))
            return n;
    return 0;
}

QString WordLists::examTag(QStringView word) const
{
    // The first exam list that holds the word wins, starting from the first.
    for (int n = 1; n <= 7; ++n)
        if (holds(sortList(n), m_sorts[n], word))
            return examTags()[n - 1];
    return {};
}

bool WordLists::isListedPhrase(QStringView phrase) const
{
    // A phrase holding "$" or "[" cannot match a whole set member, so the raw text is searched for
    // "$" + phrase + "[" instead.
    if (phrase.contains(u'$') || phrase.contains(u'['))
        return wbr.contains(QLatin1Char('$') + phrase.toString() + QLatin1Char('['), Qt::CaseInsensitive);
    return m_phrases.contains(phrase.toString().toCaseFolded());
}

QString WordLists::levelText(int level)
{
    switch (level) {
    case 5: return QStringLiteral("五星级高频词");
    case 4: return QStringLiteral("四星级高频词");
    case 3: return QStringLiteral("三星级中频词");
    case 2: return QStringLiteral("二星级低频词");
    case 1: return QStringLiteral("一星级低频词");
    default: return {};
    }
}

const std::array<QString, 7> &WordLists::examTags()
{
    static const std::array<QString, 7> tags = {
        QStringLiteral("(初中)"), QStringLiteral("(高中)"), QStringLiteral("(四级)"), QStringLiteral("(六级)"),
        QStringLiteral("(雅思)"), QStringLiteral("(托福)"), QStringLiteral("(GRE)")};
    return tags;
}

QString WordLists::examMessage(QStringView tag)
{
    static const std::array<QString, 7> messages = {
        QStringLiteral("当前单词为初中英语词汇（词汇量1500左右）"),
        QStringLiteral("当前单词为高中英语词汇（词汇量3500左右）"),
        QStringLiteral("当前单词为大学英语四级词汇（词汇量4500左右）"),
        QStringLiteral("当前单词为大学英语六级词汇（词汇量6000左右）"),
        QStringLiteral("当前单词为雅思词汇（词汇量7000-8000）"),
        QStringLiteral("当前单词为托福词汇（词汇量8000-10000）"),
        QStringLiteral("当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）")};
    // Only the exact tag texts from examTags match; any other tag gives an empty message.
    for (size_t i = 0; i < messages.size(); ++i)
        if (tag == examTags()[i])
            return messages[i];
    return {};
}

QString WordLists::levelMessage()
{
    return QStringLiteral("软件根据权威的柯林斯英语词典高频词汇和分级方法，科学选取英语常用词汇14000余个，按词频分级排列为五级，"
                          "其中五星级、四星级、三星级高频和中频词（共3000余个）需重点记忆。");
}
