#pragma once

#include <QDate>
#include <QRgb>
#include <QString>
#include <QStringView>

#include <concepts>
#include <optional>

// How the program reads and writes the values of its data files: numbers, yes/no values,
// colours, font sizes, dates, and the rounding and whole-number division the logic uses.
namespace values {

// --- Reading ---------------------------------------------------------------------------

// The number the text begins with: blanks ahead skipped, then an optional sign, digits
// with an optional "." fraction and an optional exponent ("1e3"). An empty text or one
// that begins with no number gives 0. "12abc" -> 12, " 3.5" -> 3.5, "-2" -> -2, ".5" -> 0.5.
double numberFromText(QStringView text);

// True when the text begins with a number in the sense of numberFromText.
bool startsWithNumber(QStringView text);

// The whole text (blanks around it allowed) as a number; nullopt when anything else is in
// it or it is empty. The strict reading of font sizes, colours and yes/no numbers.
std::optional<double> strictNumber(QStringView text);

// A yes/no value: "True" / "False" in any case, or a number (non-zero is yes).
// nullopt for anything else, the empty text included: the caller keeps its old value.
std::optional<bool> yesNoFromText(QStringView text);

// The text "0" exactly: the "not yet set" mark that an owner replaces by its default.
// An empty text is not "0" and gets no default.
inline bool isZeroText(QStringView text) { return text == u"0"; }

// --- Writing ---------------------------------------------------------------------------

// "True" or "False".
QString yesNoText(bool value);

// A double as the program shows numbers: at most 15 significant digits, "." before a
// fraction, no trailing zeros, integers without ".", exponent form beyond that range
// (33.3333333333333, 0.5, 100, 1E+15, 1E-05). -0 is "0".
QString numberText(double value);
// Any integer (int, qint64, qsizetype...) as plain decimal digits.
template <std::integral T>
QString numberText(T value) { return QString::number(qint64(value)); }

// A font size in points: single precision, so at most 7 significant digits (10.5, 12,
// 10.8 and not 10.8000001907349).
QString fontSizeText(double points);

// The decimal colour number red + 256 x green + 65536 x blue.
qint64 colourNumber(int red, int green, int blue);
qint64 colourNumber(QRgb rgb);
QString colourText(QRgb rgb);

// The colour of a colour number; nullopt for a negative number (a system colour) or one
// above 0xFFFFFF.
std::optional<QRgb> rgbFromColourNumber(qint64 number);

// --- Arithmetic ------------------------------------------------------------------------

// The nearest integer, a value exactly halfway going to the even one (0.5 -> 0,
// 1.5 -> 2, 2.5 -> 2, -0.5 -> 0). NaN gives 0; values beyond the qint64 range saturate.
qint64 roundHalfEven(double value);

// Whole-number division: both operands rounded half to even first, then the quotient
// truncated toward zero (7 \ 2 = 3, -7 \ 2 = -3, 7.5 \ 2 = 4). Division by a divisor that
// rounds to 0 gives 0 and sets *ok to false (when given).
qint64 intDiv(double dividend, double divisor, bool *ok = nullptr);

// --- Dates -----------------------------------------------------------------------------

// The one date text the program writes: "2026-12-16". Holds no "/" (settings separator),
// no blank and none of "#", "*", "$", "^".
QString dateText(const QDate &date);

// Today's date text (dateText of the current date).
QString todayText();

// Reads a date text: the text up to the first blank, in one of the forms an older file may
// hold: y-m-d, y/m/d, y.m.d (four-digit year first), m/d/y or d/m/y (four-digit year
// last; month first unless the first number is above 12, as also with "-" and "."), and
// 2026年12月16日. Invalid QDate for anything else, "0" and the empty text included.
QDate dateFromText(QStringView text);

// A date as the settings store it: every "/" replaced by "-", nothing from the first
// blank on ("2026/12/6 10:00:00" -> "2026-12-6").
QString settingsDateText(QStringView text);

// The stored settings date turned back: every "-" replaced by "/", nothing from the first
// blank on.
QString dateFromSettingsText(QStringView text);

// Whole calendar days from `from` to `to` (negative when `to` is earlier); 0 with *ok
// false when either date is invalid.
qint64 wholeDaysBetween(const QDate &from, const QDate &to, bool *ok = nullptr);

} // namespace values
