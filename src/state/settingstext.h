#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

struct Form1State;

// The settings text of \SETTING\SetFile.dat: 208 values, each followed by "/".
namespace settings {

inline constexpr int fieldCount = 208;
inline constexpr int separatorCount = 218;
inline constexpr int firstSlotField = 111;

// A settings text split by its separators. Field k is the text between separators k-1
// and k (field 1: before the first); a field whose closing "/" is missing is absent.
class SettingsText final
{
public:
    SettingsText() = default;
    explicit SettingsText(QString text);

    const QString &text() const { return m_text; }
    // Position (from 1) of separator s (1..218); 0 when the text has no such "/".
    int position(int s) const;
    // Field k (1..208), or nullopt when it cannot be cut out of the text.
    std::optional<QString> field(int k) const;
    bool hasField(int k) const { return field(k).has_value(); }

    // The slot parser: copies fields 111..208 into TM1..TM53, TM55..TM99, stopping at
    // the first absent field (that slot and every later one keep their values).
    void fillSlots(Form1State &state) const;

private:
    QString m_text;
    QVector<int> m_positions; // P(1)..P(218), index 0 unused
};

// Joins values into a settings text: each value followed by "/".
QString joinFields(const QStringList &values);

// The settings the program starts from: the file's fields where it holds them and they are
// acceptable, the installed first-start file's field where the file's is missing (a lost,
// short or damaged file) or not acceptable (a hostile value); the installed file's values
// are taken as they stand.
QString repairedText(const SettingsText &file, const SettingsText &installed,
                     const std::function<bool(int field, const QString &value)> &acceptable);

// A name the learner gives (self-made book, notebook) as the settings file can carry it:
// "/" separates the fields, so it becomes the full-width "／".
QString safeName(const QString &name);

// Slots whose "0" means "not chosen yet" and that get a default from their owner. A slot
// the file does not hold (a missing or short file) is set to "0" for these, so that the
// default applies instead of an empty value.
bool slotHasDefault(int slot);

// Applies the rule above to every slot the text does not fill.
void defaultMissingSlots(const SettingsText &text, Form1State &state);

} // namespace settings
