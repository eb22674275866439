#pragma once

#include <QString>
#include <QStringView>

// A dynamically typed value of the shared state: empty, a number, a text or a yes/no.
//
// Comparison rules the program relies on:
// - against a text, the value's text form is compared ("1" equals the number 1);
// - against a number, numerically; a text that is a whole number converts, other text is
//   never equal; an empty value is 0;
// - an empty value equals 0 and "", and so does not equal "0".
// Arithmetic treats empty as 0 and True as -1.
class Variant final
{
public:
    enum class Kind { Empty, Number, Text, Flag };

    Variant() = default;
    Variant(double n) : m_kind(Kind::Number), m_number(n) {}
    Variant(int n) : m_kind(Kind::Number), m_number(n) {}
    Variant(qint64 n) : m_kind(Kind::Number), m_number(double(n)) {}
    Variant(bool b) : m_kind(Kind::Flag), m_flag(b) {}
    Variant(const QString &t) : m_kind(Kind::Text), m_text(t) {}
    Variant(const char16_t *t) : m_kind(Kind::Text), m_text(QString::fromUtf16(t)) {}
    Variant(QLatin1StringView t) : m_kind(Kind::Text), m_text(t) {}

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isFlag() const { return m_kind == Kind::Flag; }
    void clear() { *this = Variant(); }

    // The text form: numbers as the program writes them, flags as "True"/"False",
    // empty as "".
    QString toText() const;
    // The numeric value: the number a text begins with (0 when none), True = -1.
    double toNumber() const;
    // The value as a whole number (half to even).
    qint64 toInt() const;
    // Yes/no: a number or flag is yes when non-zero, a text "True"/"False" or a number.
    bool toFlag() const;

    bool operator==(const QString &text) const { return toText() == text; }
    bool operator==(const char16_t *text) const { return toText() == QStringView(text); }
    bool operator==(QLatin1StringView text) const { return toText() == text; }
    bool operator==(double n) const;
    bool operator==(int n) const { return *this == double(n); }
    bool operator==(const Variant &other) const;

private:
    Kind m_kind = Kind::Empty;
    double m_number = 0;
    bool m_flag = false;
    QString m_text;
};
