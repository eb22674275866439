/*
 * Holds the dictation rules that need no page: the letter and word tests, the penalty tiers by
 * number of blanks, the first wrong letter, the completion and score messages, and the edits to
 * sentence records and lesson results. Each function takes texts and counts and returns a value or
 * nullopt, and none keeps state, so every count and flag lives with the pages that call them.
 */
#include "modes/dictation/dictationrules.h"

#include "core/values.h"
#include "lesson/sentencerecord.h"

namespace dictation {

namespace {

// One message row: the text used while a next sentence exists, and the two pieces that go around
// the end-of-lesson phrase at the last sentence.
struct Message
{
    int mode;
    const char16_t *next; // while a next sentence exists
    const char16_t *lead; // at the last sentence, before the end-of-lesson phrase
    const char16_t *tail; // after it
};

// Keyed by NextKeyMode; the last row serves typing and every other value.
constexpr Message messages[] = {
    {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
    {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
    {4, u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
    {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
     u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
    {6, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {7, u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F8键将", u"，按F12键可以重做"},
    {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
    {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
    {11, u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
    {0, u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将",
     u"，按F12键可以重做"},
};

bool isLetter(QChar c)
{
    // Only the ASCII letters count once lower-cased; digits, punctuation and accented letters give
    // false.
    const QChar l = c.toLower();
    return l >= u'a' && l <= u'z';
}

} // namespace

bool isWritable(QStringView text)
{
    // An empty text or one beginning with a non-letter (a digit, a quote) is not written by the
    // learner.
    return !text.isEmpty() && isLetter(text.front());
}

bool sameWord(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int wrongWordPenalty(int blanks)
{
    // The bounds are inclusive: 4 or 5 blanks cost 10, 8 or 10 cost 5, and 12 cost 3;
    // showEnglishPenalty uses the same tiers.
    return blanks <= 5 ? 10 : blanks <= 10 ? 5 : 3;
}

int showEnglishPenalty(int blanks)
{
    return blanks <= 5 ? 70 : blanks <= 10 ? 50 : 30;
}

int firstWrongPosition(QStringView typed, QStringView form)
{
    // Typed "thw" against "the" gives 3, "there" against "the" gives 4 because position 4 lies
    // past the form, and "th" matches throughout and gives 3 (its length + 1).
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i >= form.size() || typed[i].toLower() != form[i].toLower())
            return int(i) + 1;
    }
    return int(typed.size()) + 1;
}

double labelNumber(const QString &caption)
{
    return values::numberFromText(caption);
}

QString numberText(double n)
{
    // Fifteen significant digits with 'g', so whole counts print without decimals: 30 gives "30"
    // and 0.5 gives "0.5".
    return QString::number(n, 'g', 15);
}

QString completionMessage(int nextKeyMode, bool nextSentence, const QString &lastSenAction, bool wrongWords)
{
    // The last row (mode 0) is the default; the first row whose mode matches replaces it, so an
    // unknown NextKeyMode gets the typing message.
    const Message *m = &messages[std::size(messages) - 1];
    for (const Message &row : messages) {
        if (row.mode == nextKeyMode) {
            m = &row;
            break;
        }
    }
    // The wrong-word suffix goes after both the next-sentence and the last-sentence forms.
    const QString suffix = wrongWords ? QStringLiteral("，按W键重写错词") : QString();
    if (nextSentence)
        return QString::fromUtf16(m->next) + suffix;
    // At the last sentence the text is lead + lastSenAction + tail.
    return QString::fromUtf16(m->lead) + lastSenAction + QString::fromUtf16(m->tail) + suffix;
}

QString failMessage(const QString &s, const QString &p)
{
    return QStringLiteral("您的本句得分为") + s + QStringLiteral("分，低于设定的过关分数") + p
           + QStringLiteral("分，您未能过关，请按空格键重做当前句子");
}

QString nextMessage(const QString &s)
{
    return QStringLiteral("您的本句得分为") + s + QStringLiteral("分，您已完成本句听写，请按空格键进入下一句");
}

QString lastMessage(const QString &s, const QString &lastSenAction)
{
    return QStringLiteral("您的本句得分为") + s
           + QStringLiteral("分，您已完成本句听写，当前句为最后一句，按空格键可以") + lastSenAction;
}

QString completeMessage(const QString &s)
{
    return QStringLiteral("您的本句得分为") + s + QStringLiteral("分，恭喜您已完成本课听写");
}

QString lastSenAction(bool autoNextLesson)
{
    return autoNextLesson ? QStringLiteral("进入下一课") : QStringLiteral("返回首句");
}

std::optional<QString> passedRecord(const QString &record, const QString &note)
{
    SentenceRecord r(record);
    // A false result, which the header ties to a record with too few fields, gives nullopt and
    // leaves the caller's record unchanged.
    if (!r.setAnnotationAndPassed(note, u"1"))
        return std::nullopt;
    return r.text();
}

int passedCount(const QStringList &records)
{
    int n = 0;
    for (const QString &r : records)
        if (SentenceRecord(r).field(SentenceRecord::Passed) == u"1")
            ++n;
    return n;
}

std::optional<QString> markLessonDone(const QString &results, const QString &title)
{
    // An empty title gives nullopt without a scan.
    if (title.isEmpty())
        return std::nullopt;
    QStringList entries = results.split(u'^');
    const QString open = QStringLiteral("☆") + title;
    bool found = false;
    // The first and last pieces lie outside the "^" separators.
    for (qsizetype i = 1; i + 1 < entries.size(); ++i) {
        if (entries[i] == open) {
            entries[i] = QStringLiteral("★") + title;
            found = true;
        }
    }
    if (!found)
        return std::nullopt;
    return entries.join(u'^');
}

double progressFillLeft(double barWidth, double fillWidth, int passed, int count)
{
    // With no sentences the fill's left edge sits one fill width to the left; for a 300-wide bar
    // and fill with 2 of 4 passed it is 300 × 2 / 4 − 300 = −150.
    if (count <= 0)
        return -fillWidth;
    return barWidth * passed / count - fillWidth;
}

} // namespace dictation
