/*
 * Converts a Variant to text, number, whole number or yes/no, and compares it with numbers and
 * other Variants by the rules its header gives.
 */
#include "state/variant.h"

#include "core/values.h"

QString Variant::toText() const
{
    switch (m_kind) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return values::numberText(m_number);
    case Kind::Text:
        return m_text;
    case Kind::Flag:
        return values::yesNoText(m_flag);
    }
    return {};
}

double Variant::toNumber() const
{
    switch (m_kind) {
    case Kind::Empty:
        return 0;
    case Kind::Number:
        return m_number;
    case Kind::Text:
        return values::numberFromText(m_text);
    case Kind::Flag:
        // True counts as -1, so toInt of a true flag gives -1.
        return m_flag ? -1 : 0;
    }
    return 0;
}

qint64 Variant::toInt() const
{
    // Half to even: 2.5 gives 2 and 3.5 gives 4.
    return values::roundHalfEven(toNumber());
}

bool Variant::toFlag() const
{
    if (m_kind == Kind::Text)
        return values::yesNoFromText(m_text).value_or(false);
    return toNumber() != 0;
}

bool Variant::operator==(double n) const
{
    if (m_kind == Kind::Text) {
        if (m_text.isEmpty())
            return n == 0;
        const auto strict = values::strictNumber(m_text);
        return strict && *strict == n;
    }
    return toNumber() == n;
}

bool Variant::operator==(const Variant &other) const
{
    if (m_kind == Kind::Text || other.m_kind == Kind::Text) {
        if (m_kind == Kind::Text && other.m_kind == Kind::Text)
            return m_text == other.m_text;
        const Variant &text = m_kind == Kind::Text ? *this : other;
        const Variant &rest = m_kind == Kind::Text ? other : *this;
        // A text equals an empty value only when the text itself is empty, so "0" differs from
        // empty.
        if (rest.isEmpty())
            return text.m_text.isEmpty();
        // A text against a number or flag compares numerically through the double overload.
        return text == rest.toNumber();
    }
    return toNumber() == other.toNumber();
}
