/*
 * Registers Qt font substitutions so that the family names the program asks for resolve to fonts
 * that are installed. For each listed name, QFont tries the families of its row in order. A
 * function-level static flag makes every call after the first return at once.
 */
#include "app/fontsubstitutes.h"

#include <QFont>
#include <QStringList>

namespace fonts {

void installSubstitutes()
{
    // Not thread-safe, but this runs once before any window is created.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QStringList serifCjk{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                               QStringLiteral("DejaVu Serif")};
    const QStringList sansCjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
    const struct {
        const char16_t *name;
        // Tried in the order listed.
        QStringList families;
    } table[] = {
        {u"新宋体", serifCjk},
        {u"宋体", serifCjk},
        {u"SimSun", serifCjk},
        {u"NSimSun", serifCjk},
        {u"仿宋", serifCjk},
        {u"微软雅黑", sansCjk},
        {u"Microsoft YaHei", sansCjk},
        {u"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")}},
        {u"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif CJK SC")}},
        {u"Kingsoft Phonetic Plain", {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")}},
        {u"pron", {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")}},
    };
    // insertSubstitutions adds these families to the substitution list of the requested name.
    for (const auto &row : table)
        QFont::insertSubstitutions(QString::fromUtf16(row.name), row.families);
}

} // namespace fonts
