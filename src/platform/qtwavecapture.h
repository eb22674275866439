/*
 * Declares the Qt-backed WaveCapture, which keeps the recorded bytes in memory and feeds a slice
 * of them back through a second buffer for play-back.
 */
#pragma once

#include "platform/wavecapture.h"

#include <QBuffer>

class QAudioSink;
class QAudioSource;

// WaveCapture over QAudioSource (recording) and QAudioSink (play-back). QAudioSource
// honours the requested format, which QMediaRecorder ignores without a microphone.
class QtWaveCapture final : public WaveCapture
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtWaveCapture)

public:
    explicit QtWaveCapture(QObject *parent = nullptr);
    ~QtWaveCapture() override;

    void open() override;
    void setFormat(const WaveFormat &format) override;
    WaveFormat format() const override { return m_format; }
    void record() override;
    void stop() override;
    void playFrom(qint64 ms) override;
    void close() override;
    State state() const override { return m_state; }
    QByteArray take() const override { return m_take; }

private:
    void setState(State s);
    void endRecording();
    void endPlayback();

    WaveFormat m_format;
    State m_state = State::Closed;
    // Raw sample bytes of the last finished recording, in m_format; cleared by record, open and
    // close.
    QByteArray m_take;
    QBuffer m_recordBuffer;
    QBuffer m_playBuffer;
    // Each is non-null only while recording or playing, parented to this object and deleted when
    // that ends.
    QAudioSource *m_source = nullptr;
    QAudioSink *m_sink = nullptr;
};
