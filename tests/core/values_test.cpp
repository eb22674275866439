/*
 * These tests cover the values conversions. Numbers are read from a text's leading number or only
 * from a whole number, and yes/no is read from words or numbers. Numbers are written with up to 15
 * significant digits. Colours are packed as red + 256 green + 65536 blue. Rounding is half to even
 * and saturates at the qint64 limits. Integer division rounds both operands first. Dates are read
 * in the forms older files hold and written in one fixed form.
 */
#include "core/values.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace values;

TEST(NumberFromText, TakesTheNumberTheTextBeginsWith)
{
    // Leading spaces and tabs are skipped and a sign or bare decimal point is accepted. An
    // exponent counts only when digits follow it, so "2e+" gives 2. Reading stops at the first
    // other character. Overflow, as in "1e999", and full-width digits give 0.
    const struct { const char16_t *text; double expected; } cases[] = {
        {u"", 0}, {u"abc", 0}, {u"12abc", 12}, {u" 3.5", 3.5}, {u"\t 7", 7},
        {u"-2", -2}, {u"+4", 4}, {u".5", 0.5}, {u"-.25", -0.25}, {u"5.", 5},
        {u"1e3", 1000}, {u"2.5E-1", 0.25}, {u"2e", 2}, {u"2e+", 2}, {u"3ex", 3},
        {u"1 2", 1}, {u"12/3", 12}, {u"1,5", 1}, {u"-", 0}, {u".", 0}, {u"-x", 0},
        {u"0", 0}, {u"007", 7}, {u"33.3333333333333", 33.3333333333333},
        {u"1e999", 0}, {u"１２", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_DOUBLE_EQ(numberFromText(c.text), c.expected);
    }
}

TEST(NumberFromText, StartsWithNumberTellsEmptyFromZero)
{
    // startsWithNumber tells empty text from "0". isZeroText accepts only the exact text "0", so "
    // 0" and "00" fail.
    EXPECT_TRUE(startsWithNumber(u"0"));
    EXPECT_TRUE(startsWithNumber(u" 4x"));
    EXPECT_FALSE(startsWithNumber(u""));
    EXPECT_FALSE(startsWithNumber(u"x4"));
    EXPECT_TRUE(isZeroText(u"0"));
    EXPECT_FALSE(isZeroText(u""));
    EXPECT_FALSE(isZeroText(u" 0"));
    EXPECT_FALSE(isZeroText(u"00"));
}

TEST(StrictNumber, AcceptsOnlyAWholeNumber)
{
    // Spaces around the number are trimmed, but any other character, including a space inside,
    // gives nullopt.
    EXPECT_EQ(strictNumber(u"10.5"), 10.5);
    EXPECT_EQ(strictNumber(u" 12 "), 12.0);
    EXPECT_EQ(strictNumber(u"-3"), -3.0);
    EXPECT_EQ(strictNumber(u""), std::nullopt);
    EXPECT_EQ(strictNumber(u"12abc"), std::nullopt);
    EXPECT_EQ(strictNumber(u"宋体"), std::nullopt);
    EXPECT_EQ(strictNumber(u"1 2"), std::nullopt);
}

TEST(YesNoFromText, ReadsTrueFalseOrANumber)
{
    // The words are matched without regard to case, after trimming; any nonzero number is true. A
    // word or number followed by other characters gives nullopt.
    const struct { const char16_t *text; std::optional<bool> expected; } cases[] = {
        {u"True", true}, {u"False", false}, {u"true", true}, {u"FALSE", false},
        {u" True ", true}, {u"1", true}, {u"-1", true}, {u"0.5", true}, {u"0", false},
        {u"", std::nullopt}, {u"yes", std::nullopt}, {u"1x", std::nullopt},
        {u"Truex", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(yesNoFromText(c.text), c.expected);
    }
    EXPECT_EQ(yesNoText(true), u"True");
    EXPECT_EQ(yesNoText(false), u"False");
}

TEST(NumberText, ShowsUpToFifteenSignificantDigits)
{
    // Values are rounded to 15 significant digits, so 200/3 ends in 7 and 0.1 + 0.2 shows 0.3.
    // From 1e15 up and below 0.0001, the form is E with a sign and at least two exponent digits.
    // NaN and infinity give "0", and -0.0 gives "0".
    const struct { double value; const char16_t *expected; } cases[] = {
        {100.0 / 3, u"33.3333333333333"}, {200.0 / 3, u"66.6666666666667"},
        {0.5, u"0.5"}, {100, u"100"}, {0, u"0"}, {-0.0, u"0"}, {-2.5, u"-2.5"},
        {75, u"75"}, {7.0 / 3, u"2.33333333333333"}, {10.5, u"10.5"},
        {0.1 + 0.2, u"0.3"}, {123456789012345.0, u"123456789012345"},
        {1e15, u"1E+15"}, {1234567890123456.0, u"1.23456789012346E+15"},
        {1e20, u"1E+20"}, {0.0001, u"0.0001"}, {0.00001, u"1E-05"},
        {1.5e-7, u"1.5E-07"}, {-1e-20, u"-1E-20"},
        {std::numeric_limits<double>::quiet_NaN(), u"0"},
        {std::numeric_limits<double>::infinity(), u"0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberText(c.value), QString::fromUtf16(c.expected));
    }
    EXPECT_EQ(numberText(qint64(-42)), u"-42");
    EXPECT_EQ(numberText(1250), u"1250");
    EXPECT_EQ(numberText(qsizetype(7)), u"7");
}

TEST(NumberText, RoundTripsThroughNumberFromText)
{
    // The round trip holds for these values because none has more than 15 significant digits.
    for (double value : {33.3333333333333, 0.5, 12.0, -7.25, 1e-5, 1234.5678})
        EXPECT_DOUBLE_EQ(numberFromText(numberText(value)), value);
}

TEST(FontSizeText, WritesSinglePrecisionPoints)
{
    EXPECT_EQ(fontSizeText(10.5), u"10.5");
    EXPECT_EQ(fontSizeText(12), u"12");
    // 10.8f widened to double is not exactly 10.8, but written at single precision it shows as
    // 10.8.
    EXPECT_EQ(fontSizeText(double(10.8f)), u"10.8");
    EXPECT_EQ(fontSizeText(9.75), u"9.75");
    EXPECT_EQ(fontSizeText(42), u"42");
}

TEST(ColourNumber, IsRedPlus256GreenPlus65536Blue)
{
    EXPECT_EQ(colourNumber(0, 0, 0), 0);
    EXPECT_EQ(colourNumber(255, 0, 0), 255);
    EXPECT_EQ(colourNumber(0, 255, 0), 65280);
    EXPECT_EQ(colourNumber(0, 0, 255), 16711680);
    EXPECT_EQ(colourNumber(255, 255, 255), 16777215);
    // qRgb(1, 2, 3) packs to 1 + 512 + 196608 = 197121.
    EXPECT_EQ(colourNumber(qRgb(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(colourText(qRgb(0, 128, 255)), u"16744448");

    EXPECT_EQ(rgbFromColourNumber(16744448), qRgb(0, 128, 255));
    EXPECT_EQ(rgbFromColourNumber(255), qRgb(255, 0, 0));
    EXPECT_EQ(rgbFromColourNumber(16777215), qRgb(255, 255, 255));
    // A negative number or one above 16777215 is not a plain RGB colour and gives nullopt.
    EXPECT_EQ(rgbFromColourNumber(-2147483633), std::nullopt); // a system colour
    EXPECT_EQ(rgbFromColourNumber(16777216), std::nullopt);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Halves go to the even neighbour, so 1172.5 gives 1172 and 3517.5 gives 3518. NaN gives 0,
    // and values beyond the qint64 range saturate.
    const struct { double value; qint64 expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49999999999999994, 0}, {0.51, 1}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {-2.4, -2},
        {1172.5, 1172}, {3517.5, 3518}, {50.5, 50}, {151.5, 152}, {0, 0}, {7, 7},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, std::numeric_limits<qint64>::max()},
        {-1e300, std::numeric_limits<qint64>::min()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfEven(c.value), c.expected);
    }
}

TEST(IntDiv, RoundsBothOperandsThenTruncates)
{
    // Both operands are rounded half to even before a truncating division. For example, 7.5
    // becomes 8 and 8/2 = 4; 9 ÷ 2.5 becomes 9/2 = 4; 3000.4 ÷ 2 becomes 3000/2 = 1500.
    const struct { double a; double b; qint64 expected; } cases[] = {
        {7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {-7, -2, 3}, {6, 3, 2}, {1, 2, 0},
        {7.5, 2, 4}, {6.5, 2, 3}, {9, 2.5, 4}, {9, 1.5, 4}, {3000.4, 2, 1500},
        {0, 5, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " \\ " << c.b);
        bool ok = false;
        EXPECT_EQ(intDiv(c.a, c.b, &ok), c.expected);
        EXPECT_TRUE(ok);
    }
}

TEST(IntDiv, ADivisorRoundingToZeroGivesZeroAndFlags)
{
    // Each of these divisors rounds half to even to 0, so the result is 0 and ok is cleared.
    for (double divisor : {0.0, 0.4, -0.5, 0.5}) {
        SCOPED_TRACE(divisor);
        bool ok = true;
        EXPECT_EQ(intDiv(10, divisor, &ok), 0);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(intDiv(10, 0), 0); // no flag wanted
    // The quotient min / -1 does not fit in qint64 and saturates to max.
    EXPECT_EQ(intDiv(double(std::numeric_limits<qint64>::min()), -1),
              std::numeric_limits<qint64>::max());
}

TEST(DateText, WritesOneFixedForm)
{
    // Dates are written as yyyy-MM-dd with zero padding, and an invalid date gives empty text.
    EXPECT_EQ(dateText(QDate(2026, 12, 16)), u"2026-12-16");
    EXPECT_EQ(dateText(QDate(2026, 1, 5)), u"2026-01-05");
    EXPECT_EQ(dateText(QDate()), u"");
    EXPECT_EQ(todayText(), dateText(QDate::currentDate()));
}

TEST(DateFromText, ReadsTheFormsOlderFilesHold)
{
    // Year-first dates may use "-", "/" or "."; year-last dates with "/" are read month first.
    // "16/12/2026" is still read because 16 cannot be a month. A trailing time and leading spaces
    // are ignored. A two-digit year, a missing or extra part, and an impossible date all give an
    // invalid QDate.
    const struct { const char16_t *text; QDate expected; } cases[] = {
        {u"2026-12-16", QDate(2026, 12, 16)}, {u"2026-1-5", QDate(2026, 1, 5)},
        {u"2026/12/16", QDate(2026, 12, 16)}, {u"2026/1/5", QDate(2026, 1, 5)},
        {u"2026.1.5", QDate(2026, 1, 5)}, {u"12/16/2026", QDate(2026, 12, 16)},
        {u"1/5/2026", QDate(2026, 1, 5)}, {u"16/12/2026", QDate(2026, 12, 16)},
        {u"16.12.2026", QDate(2026, 12, 16)}, {u"2026年12月16日", QDate(2026, 12, 16)},
        {u"2026年1月5日", QDate(2026, 1, 5)},
        {u"2026/12/16 10:20:30", QDate(2026, 12, 16)}, {u" 2026-12-16", QDate(2026, 12, 16)},
        {u"2024-2-29", QDate(2024, 2, 29)},
        {u"", QDate()}, {u"0", QDate()}, {u"2026-13-01", QDate()}, {u"2025-2-29", QDate()},
        {u"26-12-16", QDate()}, {u"2026-12", QDate()}, {u"2026-12-16-1", QDate()},
        {u"abc", QDate()}, {u"2026-1x-16", QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(dateFromText(c.text), c.expected);
    }
}

TEST(DateFromText, ReadsBackWhatIsWritten)
{
    // The loop runs through every day of the leap year 2024, and ASSERT stops at the first
    // mismatch.
    for (QDate date = QDate(2024, 1, 1); date < QDate(2025, 1, 1); date = date.addDays(1))
        ASSERT_EQ(dateFromText(dateText(date)), date);
}

TEST(SettingsDate, SlashesBecomeDashesAndTheTimeIsDropped)
{
    // settingsDateText turns slashes into dashes and drops a time after a space;
    // dateFromSettingsText does the reverse, so the pair round-trips through dateFromText.
    EXPECT_EQ(settingsDateText(u"2026/12/6 10:00:00"), u"2026-12-6");
    EXPECT_EQ(settingsDateText(u"2026-12-16"), u"2026-12-16");
    EXPECT_EQ(settingsDateText(u"0"), u"0");
    EXPECT_EQ(settingsDateText(u""), u"");
    EXPECT_EQ(dateFromSettingsText(u"2026-12-6"), u"2026/12/6");
    EXPECT_EQ(dateFromSettingsText(u"2026-12-6 10:00"), u"2026/12/6");
    EXPECT_EQ(dateFromText(dateFromSettingsText(settingsDateText(u"2026/12/6 1:00"))),
              QDate(2026, 12, 6));
    EXPECT_FALSE(settingsDateText(dateText(QDate(2026, 12, 16))).contains(u'/'));
}

TEST(WholeDaysBetween, CountsCalendarDays)
{
    bool ok = false;
    // The result is the signed count of calendar days from the first date to the second. An
    // invalid date gives 0 and clears ok.
    EXPECT_EQ(wholeDaysBetween(QDate(2026, 12, 16), QDate(2026, 12, 16), &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(wholeDaysBetween(QDate(2026, 12, 31), QDate(2027, 1, 1)), 1);
    EXPECT_EQ(wholeDaysBetween(QDate(2024, 2, 28), QDate(2024, 3, 1)), 2);
    EXPECT_EQ(wholeDaysBetween(QDate(2026, 1, 31), QDate(2026, 1, 1)), -30);
    EXPECT_EQ(wholeDaysBetween(QDate(), QDate(2026, 1, 1), &ok), 0);
    EXPECT_FALSE(ok);
}
