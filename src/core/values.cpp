/*
 * Parses and formats data-file values without regard to the locale, and supplies the rounding,
 * integer division and date handling the logic needs. All number reading runs through one scanner,
 * numberLength, which measures the number at a position. numberFromText, startsWithNumber and
 * strictNumber differ only in what they accept around that number, and all of them convert through
 * convertNumber. Writing goes through formatDouble, which prints with std::to_chars in general
 * format and then normalises the result. Date reading cuts the text at its first blank, then tries
 * the Chinese form before the forms with separators.
 */
#include "core/values.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

namespace values {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the number at `from` (sign, digits, "." fraction, exponent), 0 when none.
// The exponent counts only when digits follow it, so "2e" is the number 2.
qsizetype numberLength(QStringView text, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or "." with no digit is no number, so "-" and "." give 0, while ".5" counts its
    // fraction digit.
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        // The exponent is taken only when a digit follows it; otherwise i stays before the "e", so
        // "2e+" measures 1.
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

// The number text found by numberLength, converted without regard to the locale.
double convertNumber(QStringView number)
{
    // The scanned text holds only ASCII characters, so Latin-1 loses nothing.
    QByteArray ascii = number.toLatin1();
    bool negative = false;
    // std::from_chars does not accept a leading "+", so the sign is stripped here and applied
    // after the conversion.
    if (!ascii.isEmpty() && (ascii[0] == '+' || ascii[0] == '-')) {
        negative = ascii[0] == '-';
        ascii.remove(0, 1);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // A failed or out-of-range conversion such as "1e999" gives 0 rather than an infinite value.
    if (ec != std::errc() || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

qsizetype skipBlanks(QStringView text, qsizetype from = 0)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

QString formatDouble(double value, int precision)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, precision);
    if (ec != std::errc())
        return QStringLiteral("0");
    // toUpper turns the exponent's "e" into "E", so 1e15 is written "1E+15".
    QString text = QString::fromLatin1(buffer, end - buffer).toUpper();
    // Negative zero would print as "-0"; it is written as "0".
    if (text == u"-0")
        return QStringLiteral("0");
    return text;
}

} // namespace

double numberFromText(QStringView text)
{
    const qsizetype start = skipBlanks(text);
    const qsizetype length = numberLength(text, start);
    return length == 0 ? 0.0 : convertNumber(text.mid(start, length));
}

bool startsWithNumber(QStringView text)
{
    return numberLength(text, skipBlanks(text)) > 0;
}

std::optional<double> strictNumber(QStringView text)
{
    const qsizetype start = skipBlanks(text);
    const qsizetype length = numberLength(text, start);
    // Blanks may follow the number, but any other character rejects the text: " 3 " gives 3, while
    // "3a" gives nullopt.
    if (length == 0 || skipBlanks(text, start + length) != text.size())
        return std::nullopt;
    return convertNumber(text.mid(start, length));
}

std::optional<bool> yesNoFromText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Numbers are read strictly, so "1x" is no yes/no value; "0.0" is no and "-1" is yes.
    if (const auto number = strictNumber(trimmed))
        return *number != 0;
    return std::nullopt;
}

QString yesNoText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString numberText(double value)
{
    return formatDouble(value, 15);
}

QString fontSizeText(double points)
{
    // Rounding through float keeps only single precision, and 7 digits then print the float
    // nearest 10.8 as "10.8".
    return formatDouble(double(float(points)), 7);
}

qint64 colourNumber(int red, int green, int blue)
{
    // Each channel is masked to 8 bits; red 255, green 0, blue 1 gives 255 + 65536 = 65791.
    return qint64(red & 0xFF) + 256 * qint64(green & 0xFF) + 65536 * qint64(blue & 0xFF);
}

qint64 colourNumber(QRgb rgb)
{
    return colourNumber(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QString colourText(QRgb rgb)
{
    return numberText(colourNumber(rgb));
}

std::optional<QRgb> rgbFromColourNumber(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    // Unpacks the layout colourNumber builds: red from the low byte, green from the second byte,
    // blue from the third.
    return qRgb(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr qint64 maxValue = std::numeric_limits<qint64>::max();
    constexpr qint64 minValue = std::numeric_limits<qint64>::min();
    // 9.2e18 lies just below the qint64 maximum (about 9.22e18), so the cast below cannot
    // overflow.
    if (value >= 9.2e18)
        return maxValue;
    if (value <= -9.2e18)
        return minValue;
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    qint64 result = qint64(floorValue);
    // Only an exact .5 looks at parity: 2.5 has floor 2, which is even, and stays 2; -0.5 has
    // floor -1, which is odd, and becomes 0.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

qint64 intDiv(double dividend, double divisor, bool *ok)
{
    const qint64 a = roundHalfEven(dividend);
    const qint64 b = roundHalfEven(divisor);
    if (ok)
        *ok = b != 0;
    if (b == 0)
        return 0;
    // The only quotient that overflows qint64 is saturated to the maximum.
    if (a == std::numeric_limits<qint64>::min() && b == -1)
        return std::numeric_limits<qint64>::max();
    // C++ integer division truncates toward zero, so -7 / 2 gives -3.
    return a / b;
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(u"yyyy-MM-dd") : QString();
}

QString todayText()
{
    return dateText(QDate::currentDate());
}

namespace {

QStringView beforeFirstBlank(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The ideographic space U+3000 also ends the text here, though isBlank does not count it.
        if (isBlank(text[i]) || text[i] == QChar(0x3000))
            return text.first(i);
    }
    return text;
}

QDate dateFromParts(const QStringList &parts)
{
    if (parts.size() != 3)
        return {};
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        if (part.isEmpty() || part.size() > 4)
            return {};
        for (QChar c : part) {
            if (!isDigit(c))
                return {};
        }
        // Each part has at most four digits, so toInt cannot overflow.
        numbers[i] = part.toInt();
    }
    if (parts[0].size() == 4)
        return QDate(numbers[0], numbers[1], numbers[2]);
    if (parts[2].size() == 4) {
        // With the year last, a first number above 12 cannot be a month, so "16/12/2026" reads as
        // d/m/y; otherwise m/d/y applies, and "1/2/2026" is 2 January.
        if (numbers[0] > 12)
            return QDate(numbers[2], numbers[1], numbers[0]);
        return QDate(numbers[2], numbers[0], numbers[1]);
    }
    // When neither end holds a four-digit year, the date is invalid.
    return {};
}

} // namespace

QDate dateFromText(QStringView text)
{
    // Only the text before the first blank counts, so a time after the date is dropped.
    const QString date = beforeFirstBlank(text.trimmed()).toString();
    if (date.isEmpty())
        return {};
    static const QRegularExpression chinese(
        QStringLiteral(u"^(\\d{4})年(\\d{1,2})月(\\d{1,2})日?$"));
    // QDate rejects impossible days, so "2026年2月30日" gives an invalid date.
    if (const auto match = chinese.match(date); match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    static const QRegularExpression separators(QStringLiteral("[-/.]"));
    const QDate result = dateFromParts(date.split(separators));
    return result.isValid() ? result : QDate();
}

QString settingsDateText(QStringView text)
{
    QString result = text.toString();
    result.replace(u'/', u'-');
    return beforeFirstBlank(result).toString();
}

QString dateFromSettingsText(QStringView text)
{
    QString result = beforeFirstBlank(text).toString();
    result.replace(u'-', u'/');
    return result;
}

qint64 wholeDaysBetween(const QDate &from, const QDate &to, bool *ok)
{
    const bool valid = from.isValid() && to.isValid();
    if (ok)
        *ok = valid;
    return valid ? from.daysTo(to) : 0;
}

} // namespace values
