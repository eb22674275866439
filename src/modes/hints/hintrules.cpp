/*
 * Pure rules for the hint card and the fill-in page, with no controls or shared state: callers
 * pass plain values and get values back. cueOrder maps a CueOrderMode to a slot arrangement, and
 * firstClosedStep uses it with slotOfStep to turn hint steps into slots. The remaining functions
 * build key captions and go-on messages, test for a leading letter, and locate the first mistyped
 * letter.
 */
#include "modes/hints/hintrules.h"

namespace hints {

// A linear search over ah that returns 0 when no slot holds the step, as for step 6. With order 2,
// {4,2,1,3,5}, step 1 gives slot 3.
int CueOrder::slotOfStep(int step) const
{
    for (int slot = 1; slot <= 5; ++slot)
        if (ah[slot - 1] == step)
            return slot;
    return 0;
}

std::optional<CueOrder> cueOrder(int mode)
{
    if (mode == 1)
        return CueOrder{{1, 2, 3, 4, 5}};
    if (mode == 2)
        return CueOrder{{4, 2, 1, 3, 5}}; // read aloud, letters, phonetic, meaning, word
    return std::nullopt;
}

std::optional<int> firstClosedStep(int mode, const std::array<bool, 5> &closed)
{
    const std::optional<CueOrder> order = cueOrder(mode);
    if (!order)
        return std::nullopt;
    // Both known orders are permutations of 1..5, so slotOfStep finds a slot for every step here.
    // For example, with mode 2 and only slot 5 closed, steps 1 to 4 map to open slots 3, 2, 4 and
    // 1, and the result is 5.
    for (int step = 1; step <= 5; ++step)
        if (closed[order->slotOfStep(step) - 1])
            return step;
    return std::nullopt;
}

QString keyText(int slot)
{
    return QStringLiteral("(F%1)").arg(slot);
}

bool startsWithLetter(QStringView text)
{
    if (text.isEmpty())
        return false;
    // Lowering first lets 'Q' pass. Only ASCII a..z count, so digits, punctuation and accented
    // letters return false.
    const QChar c = text.front().toLower();
    return c >= u'a' && c <= u'z';
}

namespace {

struct GoOn
{
    int key;
    const char16_t *later;
    const char16_t *lastBefore;
    const char16_t *lastAfter;
};

// Keyed by NextKeyMode. Each entry holds the text shown while a later word exists, plus two halves
// that wrap endStep for the last word.
constexpr GoOn GoOnTexts[] = {
    {1, u"填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写",
     u"填写完成，当前单词为最后一词，继续点击“填写”按钮将", u"，点击“删除”按钮可以重写"},
    {3, u"提示完成，请继续点击“提示”按钮进入下一词，或点击“删除”按钮重写",
     u"提示完成，当前单词为最后一词，继续点击“提示”按钮将", u"，点击“删除”按钮可以重写"},
    {4, u"填写完成，请继续按右方向键进入下一词，或按左方向键重写", u"填写完成，当前单词为最后一词，继续按右方向键将",
     u"，按左方向键可以重写"},
    {5, u"提示完成，请继续按F6键进入下一词，或按F7键重写", u"提示完成，当前单词为最后一词，继续按F6键将",
     u"，按F7键可以重写"},
    {6, u"填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写",
     u"填写完成，当前单词为最后一词，继续点击当前单词将", u"，点击鼠标右键可以重写"},
    {7, u"填写完成，请继续按F8键进入下一词，或按F7键重写", u"填写完成，当前单词为最后一词，继续按F8键将",
     u"，按F7键可以重写"},
    {8, u"填写完成，请继续按F5键进入下一词，或按F7键重写", u"填写完成，当前单词为最后一词，继续按F5键将",
     u"，按F7键可以重写"},
    {9, u"提示完成，请继续按F10键进入下一词，或按F7键重写", u"提示完成，当前单词为最后一词，继续按F10键将",
     u"，按F7键可以重写"},
    {10, u"填写完成，请继续按“\\”键进入下一词，或按删除键重写", u"填写完成，当前单词为最后一词，继续按“\\”键将",
     u"，按删除键可以重写"},
    {11, u"填写完成，请继续按“=”键进入下一词，或按删除键重写", u"填写完成，当前单词为最后一词，继续按“=”键将",
     u"，按删除键可以重写"},
};
constexpr GoOn Typed{2, u"拼写正确，请按空格键进入下一词，或按删除键重写", u"拼写正确，当前单词为最后一词，按空格键将",
                     u"，按删除键可以重写"};

} // namespace

QString goOnMessage(int nextKeyMode, bool laterWord, const QString &endStep)
{
    // Typed is the fallback, so key 2 and any key missing from the table get the typed-spelling
    // texts.
    const GoOn *texts = &Typed;
    for (const GoOn &g : GoOnTexts)
        if (g.key == nextKeyMode)
            texts = &g;
    if (laterWord)
        return QString::fromUtf16(texts->later);
    return QString::fromUtf16(texts->lastBefore) + endStep + QString::fromUtf16(texts->lastAfter);
}

QString noNewWordMessage()
{
    return QStringLiteral("拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
}

// For entry "Helo" and form "hello", the mismatch is at i=3, so the result is 4. For "hello!"
// against "hello", i=5 lies past the form, so the result is 6. A matching prefix such as "hel"
// gives 4, and an empty entry gives 1.
int firstWrongLetter(QStringView entry, QStringView form)
{
    for (qsizetype i = 0; i < entry.size(); ++i)
        if (i >= form.size() || entry[i].toLower() != form[i].toLower())
            return int(i) + 1;
    return int(entry.size()) + 1;
}

} // namespace hints
