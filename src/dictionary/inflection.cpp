#include "dictionary/inflection.h"

namespace inflection {

namespace {

// One candidate: the word without its last `cut` characters, then `add` (empty, "e" or "y").
struct Step
{
    int cut;
    char16_t add;
};

struct Rule
{
    const char16_t *suffix;
    std::initializer_list<Step> card;
    std::initializer_list<Step> tooltip;
};

// The suffixes end in different letters, so at most one rule applies.
const Rule kRules[] = {
    {u"ing", {{3, 0}, {3, u'e'}, {4, 0}}, {{3, 0}, {3, u'e'}, {4, 0}}},
    {u"er", {{2, 0}, {2, u'e'}, {3, u'y'}, {3, 0}}, {{2, 0}, {2, u'e'}, {3, u'y'}, {3, 0}}},
    {u"est", {{3, 0}, {2, 0}, {4, u'y'}}, {{3, 0}, {2, 0}, {4, u'y'}}},
    {u"s", {{1, 0}, {2, 0}, {3, u'y'}}, {{1, 0}, {2, 0}, {3, u'y'}}},
    {u"ed", {{2, 0}, {2, u'e'}, {3, u'y'}, {3, 0}}, {{1, 0}, {2, 0}, {3, u'y'}, {3, 0}}},
};

Result search(const WordTable &table, QStringView word, Order order)
{
    Result r;
    for (const QString &candidate : candidates(word, order)) {
        r.lastTried = candidate;
        if (auto e = table.find(candidate)) {
            r.found = true;
            r.word = e->headword;
            r.entry = std::move(e);
            return r;
        }
    }
    r.word = word.toString();
    return r;
}

} // namespace

QStringList candidates(QStringView word, Order order)
{
    QStringList out;
    for (const Rule &rule : kRules) {
        if (!word.endsWith(QStringView(rule.suffix), Qt::CaseSensitive))
            continue;
        for (const Step &step : order == Order::Card ? rule.card : rule.tooltip) {
            if (step.cut >= word.size())
                break; // nothing of the word would be left: the search ends without a hit
            QString c = word.left(word.size() - step.cut).toString();
            if (step.add)
                c += QChar(step.add);
            out.append(c);
        }
        break;
    }
    return out;
}

Result findWinWord(const WordTable &table, QStringView word) { return search(table, word, Order::Card); }

Result findTipWord(const WordTable &table, QStringView word)
{
    if (auto e = table.find(word)) {
        Result r;
        r.found = true;
        r.word = e->headword;
        r.entry = std::move(e);
        return r;
    }
    return search(table, word, Order::Tooltip);
}

} // namespace inflection
