// Base forms of inflected words for the card's related rows and the tooltips.

#include "dictionary/inflection.h"
#include "platform/programfolder.h"
#include "state/form1state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string s(const QString &t) { return t.toStdString(); }

class InflectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.setText(QStringLiteral("$run[rʌn]跑$make[meik]做$nice[nais]好的$happy[ˈhæpi]快乐的$big[big]大的"
                                     "$tall[tɔːl]高的$cat[kæt]猫$box[bɒks]盒子$city[ˈsiti]城市$play[plei]玩"
                                     "$move[muːv]移动$study[ˈstʌdi]学习$stop[stɒp]停止$us[ʌs]我们$use[juːz]使用"
                                     "$meetings[x]会议（复数）$Walk[wɔːk]走$"));
    }

    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    Form1State state;
    WordTable table{state, folder};
};

struct Case
{
    const char16_t *word;
    const char16_t *card; // base of the card's rows; nullptr: none
    const char16_t *tip;  // what the tooltip shows
};

TEST_F(InflectionTest, BothFamiliesFindTheBaseForms)
{
    const Case cases[] = {
        {u"running", u"run", u"run"},
        {u"making", u"make", u"make"},
        {u"nicer", u"nice", u"nice"},
        {u"happier", u"happy", u"happy"},
        {u"bigger", u"big", u"big"},
        {u"tallest", u"tall", u"tall"},
        {u"nicest", u"nice", u"nice"},
        {u"happiest", u"happy", u"happy"},
        {u"cats", u"cat", u"cat"},
        {u"boxes", u"box", u"box"},
        {u"cities", u"city", u"city"},
        {u"studies", u"study", u"study"},
        {u"played", u"play", u"play"},
        {u"moved", u"move", u"move"},
        {u"studied", u"study", u"study"},
        {u"stopped", u"stop", u"stop"},
        {u"walked", u"Walk", u"Walk"},   // the headword as the table spells it
        {u"used", u"us", u"use"},        // the two orders of ed
        {u"Running", u"run", u"run"},    // the suffix matches, the search ignores case
        {u"RUNNING", nullptr, u"RUNNING"}, // no rule: suffixes compare with case
        {u"meeting", nullptr, u"meeting"},
        {u"jumped", nullptr, u"jumped"},
        {u"ing", nullptr, u"ing"},       // nothing would be left of the word
        {u"s", nullptr, u"s"},
        {u"ed", nullptr, u"ed"},
        {u"look after", nullptr, u"look after"},
        {u"", nullptr, u""},
    };
    for (const Case &c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(s(word));
        const inflection::Result card = inflection::findWinWord(table, word);
        EXPECT_EQ(card.found, c.card != nullptr);
        if (c.card) {
            ASSERT_TRUE(card.entry.has_value());
            EXPECT_EQ(card.word, QString::fromUtf16(c.card));
            EXPECT_EQ(card.entry->headword, QString::fromUtf16(c.card));
        } else {
            EXPECT_EQ(card.word, word);
        }
        const inflection::Result tip = inflection::findTipWord(table, word);
        EXPECT_EQ(tip.word, QString::fromUtf16(c.tip));
    }
}

TEST_F(InflectionTest, CandidatesInEachOrder)
{
    using inflection::Order;
    const struct
    {
        const char16_t *word;
        Order order;
        QStringList expected;
    } cases[] = {
        {u"running", Order::Card, {"runn", "runne", "run"}},
        {u"bigger", Order::Card, {"bigg", "bigge", "bigy", "big"}},
        {u"happiest", Order::Tooltip, {"happi", "happie", "happy"}},
        {u"cities", Order::Card, {"citie", "citi", "city"}},
        {u"played", Order::Card, {"play", "playe", "play", "pla"}},
        {u"played", Order::Tooltip, {"playe", "play", "play", "pla"}},
        {u"as", Order::Card, {"a"}},     // cut 2 would take the whole word
        {u"meetings", Order::Card, {"meeting", "meetin", "meetiy"}},
        {u"RUNS", Order::Card, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inflection::candidates(QString::fromUtf16(c.word), c.order), c.expected) << s(QString::fromUtf16(c.word));
}

TEST_F(InflectionTest, ATooltipTakesAWordWithItsOwnEntryAsItIs)
{
    // meetings has an entry: the tooltip shows it without stripping; the card's rows, whose
    // caller has missed the word itself, strip once and find nothing (no meeting entry).
    const inflection::Result tip = inflection::findTipWord(table, u"Meetings");
    ASSERT_TRUE(tip.found);
    EXPECT_EQ(tip.word, QStringLiteral("meetings"));
    EXPECT_EQ(tip.entry->meaning, QStringLiteral("会议（复数）"));
    EXPECT_TRUE(tip.lastTried.isEmpty());
    const inflection::Result card = inflection::findWinWord(table, u"meetings");
    EXPECT_FALSE(card.found);
    EXPECT_EQ(card.lastTried, QStringLiteral("meetiy"));
}

TEST_F(InflectionTest, NothingIsAddedToTheTable)
{
    const QString before = table.text();
    inflection::findWinWord(table, u"zebras");
    inflection::findTipWord(table, u"zebras");
    EXPECT_EQ(table.text(), before);
}

} // namespace
