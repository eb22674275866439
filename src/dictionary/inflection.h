#pragma once

// Base forms of an inflected word without an entry of its own: strip ing, er, est, s or ed
// (lower-case, letter case counts) and take the first candidate the word table holds. Two
// orders: the card's related rows try "played" as play before playe; the tooltips try playe
// first. Nothing here adds entries.
//
//   const inflection::Result r = inflection::findWinWord(table, u"bigger"); // card rows
//   if (r.found) show(r.entry->headword, r.entry->phonetic, r.entry->meaning);  // big
//   else show(word, "[]", "暂无解释");
//
//   const inflection::Result t = inflection::findTipWord(table, u"studies"); // tooltips
//   // t.word is what the tooltip shows: the headword found, else the word itself.

#include "dictionary/wordtable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace inflection {

enum class Order { Card, Tooltip };

// The candidates of the one rule that applies, in order; empty when none applies. A
// candidate whose cut would take the whole word or more ends the list there.
QStringList candidates(QStringView word, Order order);

struct Result
{
    bool found = false;
    std::optional<WordEntry> entry; // the entry found (its headword as the table spells it)
    QString word;                   // the headword found, else the word itself
    QString lastTried;              // the last candidate tried (empty when none was)
};

// The card's related rows (Form1.FindWinWord): the word itself is not looked up (the caller
// has just missed it); the candidates in the card's order.
Result findWinWord(const WordTable &table, QStringView word);

// The tooltips (FindTipWord): the word itself first, then the candidates in the tooltip's order.
Result findTipWord(const WordTable &table, QStringView word);

} // namespace inflection
