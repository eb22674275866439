/*
 * Helpers for the ordering page that hold no state of their own. Record fields are found by
 * counting "#" through nthHash, so field12 and withField12 agree on where field 12 starts and
 * ends. sortTiles decides the order that tileList and layoutPool then take. The value accuracy
 * returns is what the page writes into field 12 and later reads back through storedValue, finished
 * and impliedClicks.
 */
#include "modes/listening/ordering.h"

#include "core/values.h"

#include <cmath>

namespace ordering {

namespace {

bool isLetter(QChar c)
{
    // Lower-casing first lets "A".."Z" pass the same range test as "a".."z".
    const QChar l = c.toLower();
    return l >= u'a' && l <= u'z';
}

// Position of the n-th "#" (from 1), -1 when there are fewer.
qsizetype nthHash(const QString &record, int n)
{
    // Starting at -1 makes the first search begin at position 0; an n of 0 or less returns -1.
    qsizetype at = -1;
    for (int i = 0; i < n; ++i) {
        at = record.indexOf(u'#', at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

} // namespace

bool isWordText(QStringView text)
{
    return !text.isEmpty() && isLetter(text.front());
}

bool endsInLetter(QStringView text)
{
    return !text.isEmpty() && isLetter(text.back());
}

QStringList sortTiles(const QStringList &tiles, PoolOrder order)
{
    // A repeated choice of the largest key (the later of equal keys wins) put in front:
    // ascending, equal keys in the order they came.
    QStringList left = tiles;
    QStringList sorted;
    auto less = [order](const QString &a, const QString &b) {
        if (order == PoolOrder::Length)
            return a.size() < b.size();
        return a.toLower() < b.toLower();
    };
    for (qsizetype pass = 0; pass < tiles.size(); ++pass) {
        qsizetype winner = 0;
        for (qsizetype j = 0; j < left.size(); ++j) {
            // The ">=" test makes the later of equal keys win, and since it is prepended first it
            // ends up behind the earlier ones. Cleared entries are empty and compare lowest under
            // both orders, so they are not taken while a non-empty tile remains. Example:
            // ["b","A","a"] by first letter takes "b", then "a", then "A", giving ["A","a","b"].
            if (!less(left[j], left[winner]))
                winner = j;
        }
        sorted.prepend(left[winner]);
        // Clearing rather than removing keeps the list's length, so the indices found by the scan
        // stay valid on every pass.
        left[winner].clear();
    }
    return sorted;
}

QString tileList(const QStringList &tiles)
{
    // For example, ["I","am"] gives "$I$am$", and an empty list gives "$".
    QString list = QStringLiteral("$");
    for (const QString &t : tiles)
        list += t + u'$';
    return list;
}

QList<QRectF> layoutPool(const QRectF &anchor, const QList<QSizeF> &sizes, const QStringList &texts,
                         double firstLeft, double pageWidth, double r)
{
    QList<QRectF> boxes;
    for (qsizetype t = 0; t < sizes.size(); ++t) {
        const QRectF previous = t == 0 ? anchor : boxes[t - 1];
        QRectF box(previous.left() + previous.width() + 180 * r, previous.top(), sizes[t].width(),
                   sizes[t].height());
        // When texts is shorter than sizes, the missing text counts as empty and never wraps, and
        // a tile ending in punctuation stays on its row even past the limit. Example with r = 1
        // and a page 9000 wide: a box at 8680 that is 200 wide has its right at 8880, past 8700,
        // so it wraps if its text ends in a letter.
        if (box.right() > pageWidth - 300 * r && endsInLetter(t < texts.size() ? texts[t] : QString())) {
            box.moveTop(previous.top() + previous.height() + 60 * r);
            box.moveLeft(t == 0 ? box.left() : boxes[0].left());
        }
        // Tile 1's left is replaced after the wrap test, which measured it from the anchor.
        if (t == 0)
            box.moveLeft(firstLeft);
        boxes.append(box);
    }
    return boxes;
}

int accuracy(int words, int wrong)
{
    // Zero words and zero wrong give 0 instead of a division by zero. For example, 5 words and 1
    // wrong give floor(83.33) = 83.
    if (words + wrong <= 0)
        return 0;
    const double share = double(words) / double(words + wrong);
    return int(std::floor(share * 100));
}

std::optional<QString> field12(const QString &record)
{
    const qsizetype p12 = nthHash(record, 12);
    // Fields are counted from 0, which lies before the first "#", so field 12 lies between the
    // 12th and the 13th "#". The "#" themselves are left out of the returned text.
    const qsizetype p13 = p12 < 0 ? -1 : record.indexOf(u'#', p12 + 1);
    if (p13 < 0)
        return std::nullopt;
    return record.mid(p12 + 1, p13 - p12 - 1);
}

std::optional<QString> withField12(const QString &record, const QString &value)
{
    const qsizetype p12 = nthHash(record, 12);
    const qsizetype p13 = p12 < 0 ? -1 : record.indexOf(u'#', p12 + 1);
    if (p13 < 0)
        return std::nullopt;
    // Both "#" around the field are kept, so only field 12 changes; an empty value leaves "##".
    return record.left(p12 + 1) + value + record.mid(p13);
}

double storedValue(const QString &field)
{
    return values::numberFromText(field);
}

bool finished(const std::optional<QString> &field, double passMark)
{
    return field && !field->isEmpty() && storedValue(*field) >= passMark;
}

std::optional<qint64> impliedClicks(int words, double accuracy)
{
    // A stored "0" implies no number of clicks.
    if (!(accuracy > 0))
        return std::nullopt;
    // The negated test above also turns away negative values and NaN. For example, 8 words stored
    // at 50 give floor(8 / 0.5) = 16.
    return qint64(std::floor(double(words) / (accuracy / 100)));
}

QString finishMessage(int accuracy, double passMark, bool lessonDone)
{
    const QString head = QStringLiteral("本句正确率：") + QString::number(accuracy) + QStringLiteral("%，");
    // Reaching the pass mark exactly counts as passing.
    if (accuracy >= passMark) {
        if (lessonDone)
            return head + QStringLiteral("恭喜您已完成本句和本课全部句子的排序");
        return head + QStringLiteral("您已完成本句排序，请点击页面空白处进入下一句");
    }
    return head + QStringLiteral("低于句子完成标准（正确率") + values::numberText(passMark)
           + QStringLiteral("%），您未能完成本句排序，请点击页面空白处重做");
}

QString passCaption(double pass)
{
    return QStringLiteral("[第") + values::numberText(pass) + QStringLiteral("遍]");
}

} // namespace ordering
