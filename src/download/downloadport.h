#pragma once

#include <QString>

// Downloading a missing lesson recording.
class DownloadPort
{
public:
    virtual ~DownloadPort() = default;

    virtual void DownLoadBook() = 0;
    // Hands a missing recording (its program path) to the download window.
    virtual void startDownload(const QString &programPath) = 0;
};
