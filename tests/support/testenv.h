#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testenv {

// The source tree's installation data (data/) and the generated word data.
QString sourceDir();
QString installDataDir();
QString generatedDataDir();

// A program folder in a temporary directory, set as TALVENOR_HOME while it lives.
// Filled from a fixture folder (relative to tests/) or left empty.
class TempProgramFolder final
{
public:
    explicit TempProgramFolder(const QString &fixture = {});
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    // Absolute path of a file below the folder, "/" separated.
    QString file(const QString &relative) const;
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};

// The bytes of a file, or "<missing>" when it cannot be read (so a comparison shows it).
QByteArray contents(const QString &path);

// Copies a directory tree; returns false on the first failure.
bool copyTree(const QString &from, const QString &to);

} // namespace testenv
