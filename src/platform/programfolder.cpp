#include "platform/programfolder.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// Copies through a temporary name, so that a fill cut short never leaves half a file
// under the real name. (QFile::copy is many times slower on a tree of small files.)
bool copyFile(const QString &source, const QString &target)
{
    namespace fs = std::filesystem;
    const fs::path to(QFile::encodeName(target).toStdString());
    fs::path part = to;
    part += ".part";
    std::error_code error;
    fs::copy_file(fs::path(QFile::encodeName(source).toStdString()), part, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(part, to, error);
    if (error)
        fs::remove(part, error);
    return !error && fs::exists(to);
}

// A component that could name something outside the folder it is looked up in.
bool isRefusedComponent(QStringView part)
{
    if (part.isEmpty() || part == u"." || part == u"..")
        return true;
    // "C:" and "C:x" are drive-relative on the platform the paths come from.
    return part.size() >= 2 && part[1] == u':' && part[0].isLetter();
}

// Splits a program path into its components, or nullopt when one is refused.
std::optional<QList<QStringView>> splitProgramPath(QStringView path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return std::nullopt;
    qsizetype begin = isSeparator(path.front()) ? 1 : 0;
    qsizetype end = path.size();
    if (end - 1 > begin && isSeparator(path.back()))
        --end; // a trailing separator names the folder; "\\" stays refused
    QList<QStringView> parts;
    if (begin >= end)
        return parts; // the root itself
    qsizetype start = begin;
    for (qsizetype i = begin; i <= end; ++i) {
        if (i < end && !isSeparator(path[i]))
            continue;
        const QStringView part = path.sliced(start, i - start);
        if (isRefusedComponent(part))
            return std::nullopt;
        parts.append(part);
        start = i + 1;
    }
    return parts;
}

// The entry of dir spelled like name: exact spelling first, else the first
// case-insensitive match in name order, else empty.
QString matchEntry(const QString &dir, QStringView name)
{
    const QString exact = name.toString();
    if (QFileInfo::exists(dir + u'/' + exact))
        return exact;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

ProgramFolder::ProgramFolder(QString root)
    : m_root(QDir::cleanPath(QDir(root).absolutePath()))
{
}

QString ProgramFolder::defaultRoot()
{
    const QString home = qEnvironmentVariable("TALVENOR_HOME");
    if (!home.isEmpty())
        return home;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/talvenor");
}

std::optional<QString> ProgramFolder::filePath(QStringView path) const
{
    const QString root = QDir::cleanPath(m_root) + u'/';
    if (!path.contains(QChar(0)) && QDir::isAbsolutePath(path.toString())) {
        const QString clean = QDir::cleanPath(path.toString());
        if (clean.startsWith(root))
            return clean;
    }
    return resolve(path);
}

std::optional<QString> ProgramFolder::resolve(QStringView programPath) const
{
    const auto parts = splitProgramPath(programPath);
    if (!parts)
        return std::nullopt;
    QString path = m_root;
    bool existing = true; // below a missing folder nothing can match
    for (QStringView part : *parts) {
        QString name;
        if (existing)
            name = matchEntry(path, part);
        if (name.isEmpty()) {
            existing = false;
            name = part.toString();
        }
        path += u'/';
        path += name;
    }
    return path;
}

bool ProgramFolder::makeParentFolders(const QString &filePath)
{
    return QDir().mkpath(QFileInfo(filePath).absolutePath());
}

bool ProgramFolder::hasSettingFolder() const
{
    const QString name = matchEntry(m_root, u"SETTING");
    return !name.isEmpty() && QFileInfo(m_root + u'/' + name).isDir();
}

namespace {
// Written into SETTING when a fill has copied everything.
const QString FilledMark = QStringLiteral(".talvenor-filled");
} // namespace

bool ProgramFolder::isFilled() const
{
    const QString setting = matchEntry(m_root, u"SETTING");
    return !setting.isEmpty() && QFileInfo::exists(m_root + u'/' + setting + u'/' + FilledMark);
}

int ProgramFolder::removeWriteLeftovers() const
{
    int removed = 0;
    for (const char16_t *folder : {u"SETTING", u"Book", u"Sound"}) {
        const QString name = matchEntry(m_root, folder);
        if (name.isEmpty())
            continue;
        QDirIterator it(m_root + u'/' + name, {QStringLiteral("*.saving"), QStringLiteral("*.part")},
                        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            removed += QFile::remove(it.next()) ? 1 : 0;
    }
    return removed;
}

WriteResult ProgramFolder::ensureFilled(const QStringList &installDataDirs) const
{
    if (isFilled())
        return WriteResult::success();
    if (!QDir().mkpath(m_root))
        return WriteResult::failure(QStringLiteral("cannot create %1").arg(m_root));
    // Trees are copied in order, so an earlier tree spells the folders and a later
    // one overrides its files; files that were there before the fill are kept. The
    // SETTING folder comes last and the mark of a finished fill after it: a fill that is
    // cut short runs again at the next start and copies what is still missing.
    struct Item
    {
        QString source;
        QString relative;
    };
    QList<Item> items;
    QList<Item> settingItems;
    for (const QString &dir : installDataDirs) {
        const QDir base(dir);
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = base.relativeFilePath(source);
            const bool inSetting = relative.section(QLatin1Char('/'), 0, 0)
                                       .compare(QLatin1String("SETTING"), Qt::CaseInsensitive) == 0;
            (inSetting ? settingItems : items).append({source, relative});
        }
    }
    items += settingItems;

    // Folders are resolved once each: matching every file's path again is quadratic in
    // the size of a folder of thousands of articles.
    QHash<QString, std::optional<QString>> folders;
    QHash<QString, QHash<QString, QString>> fileNames;
    QSet<QString> copied;
    QString firstError;
    for (const Item &item : std::as_const(items)) {
        const int slash = item.relative.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : item.relative.left(slash);
        auto found = folders.constFind(folder);
        if (found == folders.constEnd()) {
            std::optional<QString> resolved = folder.isEmpty() ? std::optional<QString>(m_root) : resolve(folder);
            if (resolved && !QDir().mkpath(*resolved))
                resolved.reset();
            // Through the resolver, so that "setting/x" of one tree joins "SETTING" of another;
            // the folder now exists, so later files match its spelling.
            found = folders.insert(folder, resolved);
        }
        if (!*found)
            continue;
        // File names in that folder, without regard to case, listed once.
        auto names = fileNames.find(**found);
        if (names == fileNames.end()) {
            QHash<QString, QString> index;
            for (const QString &entry : QDir(**found).entryList(QDir::Files | QDir::Hidden))
                index.insert(entry.toCaseFolded(), entry);
            names = fileNames.insert(**found, index);
        }
        const QString name = item.relative.mid(slash + 1);
        if (isRefusedComponent(name) || name.contains(QChar(0)) || name.contains(u'\\'))
            continue;
        const QString spelled = names->value(name.toCaseFolded(), name);
        const std::optional<QString> target = **found + QLatin1Char('/') + spelled;
        if (QFileInfo::exists(*target) && !copied.contains(*target))
            continue;
        names->insert(name.toCaseFolded(), spelled);
        if (copied.contains(*target))
            QFile::remove(*target);
        if (copyFile(item.source, *target)) {
            copied.insert(*target);
        } else if (firstError.isEmpty()) {
            firstError = QStringLiteral("cannot copy %1 to %2").arg(item.source, *target);
        }
    }
    if (!firstError.isEmpty())
        return WriteResult::failure(firstError);
    const auto setting = resolve(u"\\SETTING");
    if (!setting || !QDir().mkpath(*setting))
        return WriteResult::failure(QStringLiteral("cannot create the SETTING folder in %1").arg(m_root));
    return AtomicFile::write(*setting + u'/' + FilledMark, QByteArrayLiteral("filled\n"));
}

bool isPlainFileName(QStringView name)
{
    if (name.isEmpty() || name.size() > 100 || name == u"." || name == u"..")
        return false;
    for (QChar ch : name) {
        if (ch.unicode() < 0x20 || ch == u'/' || ch == u'\\' || ch == u':' || ch == u'*' || ch == u'?' ||
            ch == u'"' || ch == u'<' || ch == u'>' || ch == u'|')
            return false;
    }
    return true;
}
