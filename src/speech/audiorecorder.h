#pragma once

#include "platform/wavecapture.h"

#include <QString>

#include <functional>

// Recording engine 2: one capture device with the format of the recorder settings
// ("AudioRecorder" / "StartUp" in the user's application settings).
class AudioRecorder final
{
public:
    struct Settings
    {
        QString Rate = QStringLiteral("11025"); // samples per second
        QString Channels = QStringLiteral("1");
        QString Resolution = QStringLiteral("16"); // bits per sample
        QString WaveFileName = QStringLiteral("C:\\Radio.wav");
        QString WaveAutomaticSave = QStringLiteral("True");
    };

    // closeOwnDevices closes the recorder devices of the program (engine 1's device);
    // the capture device is closed here. Sound engine players are never touched.
    AudioRecorder(WaveCapture &capture, std::function<void()> closeOwnDevices);

    bool isLoaded() const { return m_loaded; }
    void load();
    void cmdReset_Click();
    void cmdRecord_Click();
    void cmdStop_Click();
    void cmdPlay_Click();
    // Closes the device and writes the settings back.
    void unload();

    const Settings &settings() const { return m_settings; }
    // Block alignment and bytes per second of the settings, by the original's arithmetic.
    static int blockAlign(const Settings &s);
    static qint64 bytesPerSecond(const Settings &s);
    static Settings readSettings();
    static void writeSettings(const Settings &s);

private:
    void ensureLoaded();
    void OpenCaptureDevice();
    void SetCaptureFormat();

    WaveCapture &m_capture;
    std::function<void()> m_closeOwnDevices;
    Settings m_settings;
    bool m_loaded = false;
};
