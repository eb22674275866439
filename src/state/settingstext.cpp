/*
 * Splits a settings text at its "/" separators into numbered fields, copies slot fields into the
 * shared state and joins values back into text. Separator positions are found once on
 * construction; field, fillSlots and defaultMissingSlots read them, and repairedText merges two
 * parsed texts field by field.
 */
#include "state/settingstext.h"

#include "state/form1state.h"

namespace settings {

SettingsText::SettingsText(QString text)
    : m_text(std::move(text))
    , m_positions(separatorCount + 1, 0)
{
    // Positions are 1-based so that 0 can mean "missing"; after the first absent "/" the loop
    // stops and every later position stays 0.
    int from = 0;
    for (int s = 1; s <= separatorCount; ++s) {
        const int at = m_text.indexOf(QLatin1Char('/'), from);
        if (at < 0)
            break;
        m_positions[s] = at + 1;
        from = at + 1;
    }
}

int SettingsText::position(int s) const
{
    // A default-constructed text has no positions, so every separator reads as missing.
    if (s < 1 || s > separatorCount || m_positions.isEmpty())
        return 0;
    return m_positions[s];
}

std::optional<QString> SettingsText::field(int k) const
{
    if (k < 1 || k > fieldCount)
        return std::nullopt;
    const int end = position(k);
    if (end == 0)
        return std::nullopt;
    if (k == 1)
        return m_text.left(end - 1);
    const int begin = position(k - 1);
    if (begin == 0)
        return std::nullopt;
    // For "a/bc/" the separators sit at 2 and 5: field 2 is mid(2, 2) = "bc" and field 1 is
    // left(1) = "a".
    return m_text.mid(begin, end - begin - 1);
}

void SettingsText::fillSlots(Form1State &state) const
{
    for (int field = firstSlotField; field <= fieldCount; ++field) {
        const auto value = this->field(field);
        if (!value)
            return;
        *state.slot(Form1State::slotNumberOfField(field)) = *value;
    }
}

QString joinFields(const QStringList &values)
{
    QString text;
    for (const QString &value : values) {
        text += value;
        text += QLatin1Char('/');
    }
    return text;
}

QString safeName(const QString &name)
{
    QString clean = name;
    clean.replace(QLatin1Char('/'), QChar(0xFF0F));
    return clean;
}

bool slotHasDefault(int slot)
{
    return slot >= 1 && slot <= 46 && slot != 9;
}

void defaultMissingSlots(const SettingsText &text, Form1State &state)
{
    for (int field = firstSlotField; field <= fieldCount; ++field) {
        const int slot = Form1State::slotNumberOfField(field);
        if (slotHasDefault(slot) && !text.hasField(field))
            *state.slot(slot) = QStringLiteral("0");
    }
}

QString repairedText(const SettingsText &file, const SettingsText &installed,
                     const std::function<bool(int field, const QString &value)> &acceptable)
{
    QStringList values;
    values.reserve(fieldCount);
    for (int k = 1; k <= fieldCount; ++k) {
        const std::optional<QString> own = file.field(k);
        // Without a callback every present field is kept; otherwise the installed field, or ""
        // when it lacks one too, fills in, so the result always has 208 values.
        if (own && (!acceptable || acceptable(k, *own))) {
            values.append(*own);
            continue;
        }
        values.append(installed.field(k).value_or(QString()));
    }
    return joinFields(values);
}

} // namespace settings
