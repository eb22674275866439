// Every menu item the code names through the menu port, or as "Form2.<item>" control of the
// mode pages, is an item of the menu holder: a misspelt name would do nothing, unseen.
#include "menus/form2.h"
#include "menus/optionmenu.h"
#include "state/apphub.h"
#include "state/form1state.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

// An item named with a literal index, any index (a variable: some element of the array),
// or as a top menu.
struct Use
{
    QString file;
    QString item;
    std::optional<int> index; // nullopt: an element chosen at run time
    bool topMenu;
};

QList<Use> namedItems(const QString &folder)
{
    // menus->checked(u"nlf", 3), menus->setVisible(u"SetKeySen", -1, on), menus->popup(u"MiniSet", ...)
    static const QRegularExpression port(
        QStringLiteral(R"re(menus->(checked|setChecked|setVisible|setEnabled|setCaption|caption|popup)\(u"(\w+)"(?:,\s*([^,)]+))?)re"));
    // u"Form2.SenModeChinese", QStringLiteral("Form2.irk(0)"), {"Form2.ymk(3)", ...}
    static const QRegularExpression control(QStringLiteral(R"re("Form2\.(\w+)(?:\((\d+)\))?")re"));
    QList<Use> uses;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = port.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const bool popup = match.captured(1) == u"popup";
            bool literal = false;
            const int index = match.captured(3).trimmed().toInt(&literal);
            std::optional<int> at = -1;
            if (!popup && !match.captured(3).isEmpty())
                at = literal ? std::optional<int>(index) : std::nullopt;
            uses.append({path, match.captured(2), at, popup});
        }
        for (auto m = control.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const std::optional<int> at = match.captured(2).isEmpty() ? -1 : match.captured(2).toInt();
            uses.append({path, match.captured(1), at, false});
        }
    }
    return uses;
}

} // namespace

TEST(MenuNames, EveryItemTheModesAndPortsNameExists)
{
    Form1State state;
    AppHub hub;
    Form2 menus(state, hub);
    int checked = 0;
    for (const char *folder : {"modes", "window", "audio", "app", "lesson"}) {
        for (const Use &use : namedItems(QStringLiteral(TALVENOR_SOURCE_DIR "/src/") + QLatin1String(folder))) {
            SCOPED_TRACE(use.file.toStdString());
            const bool top = menus.topMenu(use.item) != nullptr;
            if (use.topMenu)
                EXPECT_TRUE(top) << use.item.toStdString();
            else if (!use.index)
                EXPECT_FALSE(menus.indices(use.item).isEmpty()) << use.item.toStdString();
            else
                EXPECT_TRUE(menus.item(use.item, *use.index) || (*use.index == -1 && top))
                    << use.item.toStdString() << "(" << *use.index << ")";
            ++checked;
        }
    }
    EXPECT_GT(checked, 50); // the scan found the code's names
}
