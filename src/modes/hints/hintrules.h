#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The small rules of the hint card and the fill-in page, without controls.
namespace hints {

// The hint order: ah[slot - 1] is the step of the ordered hint that opens the slot
// (1 meaning, 2 letters, 3 read aloud, 4 phonetic, 5 word); row s of the card from the top
// holds the slot that step s opens. Only orders 1 and 2 exist.
struct CueOrder
{
    std::array<int, 5> ah;
    // The slot that step s (1..5) opens.
    int slotOfStep(int step) const;
};
std::optional<CueOrder> cueOrder(int mode);
// The tops of the rows, in twips before the ratio, from the top of the card.
constexpr std::array<double, 5> RowTops{60, 480, 900, 1320, 1745};

// The step of the first closed slot in the hint order; nullopt when none is closed or the
// order is unknown.
std::optional<int> firstClosedStep(int mode, const std::array<bool, 5> &closed);

// The key text of a closed slot: "(F1)" .. "(F5)".
QString keyText(int slot);

// A text begins with a letter a..z of either case.
bool startsWithLetter(QStringView text);

// The fill-in page's go-on message for the last input (NextKeyMode): while a later new word
// exists, else the last word's message around `endStep` ("进入下一课" / "返回首词").
QString goOnMessage(int nextKeyMode, bool laterWord, const QString &endStep);
// The message when the lesson has no new word.
QString noNewWordMessage();

// The first position (from 1) at which `entry` differs from `form`, letter case aside; a
// position past the end of `form` differs; entry length + 1 when none differs.
int firstWrongLetter(QStringView entry, QStringView form);

} // namespace hints
