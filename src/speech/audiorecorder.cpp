/*
 * Drives one capture device with a format taken from the text settings of the "StartUp" group.
 * load() opens the device, reads the settings and applies the format, once, guarded by m_loaded.
 * Each button handler calls ensureLoaded() first, so any button can be the first call. unload()
 * closes the device and writes the settings back, with the numeric fields rewritten as whole
 * numbers.
 */
#include "speech/audiorecorder.h"

#include "core/values.h"

#include <QSettings>

namespace {

QSettings recorderSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvenor"),
                     QStringLiteral("AudioRecorder"));
}

// Numeric settings are stored as text; this parses one and rounds it to an int for the device
// format and the arithmetic below.
int number(const QString &text)
{
    return int(values::roundHalfEven(values::numberFromText(text)));
}

} // namespace

AudioRecorder::AudioRecorder(WaveCapture &capture, std::function<void()> closeOwnDevices)
    : m_capture(capture)
    , m_closeOwnDevices(std::move(closeOwnDevices))
{
}

AudioRecorder::Settings AudioRecorder::readSettings()
{
    QSettings q = recorderSettings();
    q.beginGroup(QStringLiteral("StartUp"));
    Settings s;
    // A missing key keeps the default already held in Settings.
    auto read = [&](const char *key, QString &value) { value = q.value(QLatin1String(key), value).toString(); };
    read("Rate", s.Rate);
    read("Channels", s.Channels);
    read("Resolution", s.Resolution);
    read("WaveFileName", s.WaveFileName);
    read("WaveAutomaticSave", s.WaveAutomaticSave);
    return s;
}

void AudioRecorder::writeSettings(const Settings &s)
{
    QSettings q = recorderSettings();
    q.beginGroup(QStringLiteral("StartUp"));
    // Rate, channels and resolution are written as rounded integers; the file name and auto-save
    // flag go back as the same text.
    q.setValue(QStringLiteral("Rate"), QString::number(number(s.Rate)));
    q.setValue(QStringLiteral("Channels"), QString::number(number(s.Channels)));
    q.setValue(QStringLiteral("Resolution"), QString::number(number(s.Resolution)));
    q.setValue(QStringLiteral("WaveFileName"), s.WaveFileName);
    q.setValue(QStringLiteral("WaveAutomaticSave"), s.WaveAutomaticSave);
    q.sync();
}

int AudioRecorder::blockAlign(const Settings &s)
{
    // The product is cut to qint16 before dividing by 8: 16 bits × 2 channels = 32, giving 4
    // bytes.
    const qint16 product = qint16(number(s.Resolution) * number(s.Channels));
    return int(values::roundHalfEven(product / 8.0));
}

qint64 AudioRecorder::bytesPerSecond(const Settings &s)
{
    return qint64(blockAlign(s)) * number(s.Rate);
}

void AudioRecorder::OpenCaptureDevice()
{
    // The original's "close all" closed every multimedia device of the program, the sound
    // engines' players too; only the recorder's own devices are closed here.
    if (m_closeOwnDevices)
        m_closeOwnDevices();
    m_capture.close();
    m_capture.open();
}

void AudioRecorder::SetCaptureFormat()
{
    WaveFormat f;
    f.rate = number(m_settings.Rate);
    f.channels = number(m_settings.Channels);
    f.bits = number(m_settings.Resolution);
    m_capture.setFormat(f);
}

void AudioRecorder::load()
{
    if (m_loaded)
        return;
    // The flag is set before the work, so a second load() is a no-op.
    m_loaded = true;
    OpenCaptureDevice();
    m_settings = readSettings();
    SetCaptureFormat();
}

void AudioRecorder::ensureLoaded()
{
    load();
}

void AudioRecorder::cmdReset_Click()
{
    ensureLoaded();
    // Reset reopens the device and rereads the settings, picking up values written to the settings
    // since load.
    OpenCaptureDevice();
    m_settings = readSettings();
    SetCaptureFormat();
}

void AudioRecorder::cmdRecord_Click()
{
    ensureLoaded();
    // Recording starts on a freshly opened device, so the previous take is discarded; the format
    // is applied to the new device before record().
    OpenCaptureDevice();
    SetCaptureFormat();
    m_capture.record();
}

void AudioRecorder::cmdStop_Click()
{
    ensureLoaded();
    m_capture.stop();
}

void AudioRecorder::cmdPlay_Click()
{
    ensureLoaded();
    // Playback always starts from the beginning of the take.
    m_capture.playFrom(0);
}

void AudioRecorder::unload()
{
    // Unloading a recorder that was never loaded writes nothing back.
    if (!m_loaded)
        return;
    m_capture.close();
    writeSettings(m_settings);
    m_loaded = false;
}
