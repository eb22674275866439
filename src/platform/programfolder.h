#pragma once

#include "platform/fileresult.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The program folder: the root below which every data path lives, and the
// one resolver from paths of the form "\SETTING\BookList\<book>.dat" to files.
class ProgramFolder final {
public:
    explicit ProgramFolder(QString root);

    // TALVENOR_HOME when set and not empty, else $XDG_DATA_HOME/talvenor.
    static QString defaultRoot();

    // Absolute, cleaned root path (no trailing "/").
    const QString &root() const { return m_root; }

    // Turns a program path into an absolute file path below root().
    // "\" and "/" both separate; one leading and one trailing separator are
    // allowed. Each component is matched against what exists without regard
    // to case (an exact match first); components that do not exist keep their
    // spelling. Refused (nullopt): an empty path, empty components inside,
    // ".", "..", drive-letter components ("C:"), and any NUL.
    std::optional<QString> resolve(QStringView programPath) const;

    // Like resolve(), but a path that is already an absolute file path below root() (a
    // resolved path handed on, as the original kept full paths in its variables) is
    // returned as it is instead of being resolved a second time below the root.
    std::optional<QString> filePath(QStringView path) const;

    // Creates the folders above a resolved file path. False when that fails.
    static bool makeParentFolders(const QString &filePath);

    // True when root holds a SETTING folder (any case).
    bool hasSettingFolder() const;

    // True once a fill has finished: the mark it writes last is there.
    bool isFilled() const;

    // Until a fill has finished, copies the installation trees into root; files already
    // in root are kept, so a fill cut short is completed by the next one. Does nothing
    // once filled.
    WriteResult ensureFilled(const QStringList &installDataDirs) const;

    // Removes what writes cut short by a crash left behind: the temporary files of the
    // atomic writer and of the fill, in the folders the program writes to (SETTING, Book,
    // Sound). Returns how many went.
    int removeWriteLeftovers() const;

private:
    QString m_root;
};

// A text that may become one file name in the program folder (a word's sound or article):
// not empty, at most 100 characters, not "." or "..", no control character, separator or
// any of : * ? " < > |.
bool isPlainFileName(QStringView name);
