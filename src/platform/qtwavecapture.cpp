/*
 * Records the default input device into an in-memory take and plays that take back from a chosen
 * time on the default output. Recording and play-back never overlap: each start first ends both,
 * and the take is filled only when a recording ends. A closed capture ignores record and playFrom
 * until open, which also drops any earlier take because it closes first.
 */
#include "platform/qtwavecapture.h"

#include "platform/riffwave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

namespace {

QAudioFormat qtFormat(const WaveFormat &f)
{
    QAudioFormat q;
    q.setSampleRate(f.rate);
    q.setChannelCount(f.channels);
    // Sample size rounds up to the next format Qt offers: 8 bits or fewer become unsigned bytes,
    // up to 16 become Int16, and anything wider, such as 24, becomes Int32.
    q.setSampleFormat(f.bits <= 8 ? QAudioFormat::UInt8 : f.bits <= 16 ? QAudioFormat::Int16 : QAudioFormat::Int32);
    return q;
}

} // namespace

QtWaveCapture::QtWaveCapture(QObject *parent)
    : WaveCapture(parent)
{
}

QtWaveCapture::~QtWaveCapture()
{
    close();
}

void QtWaveCapture::setState(State s)
{
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged(s);
}

void QtWaveCapture::open()
{
    close();
    setState(State::Idle);
}

void QtWaveCapture::setFormat(const WaveFormat &format)
{
    m_format = format;
}

void QtWaveCapture::record()
{
    if (m_state == State::Closed)
        return;
    endRecording();
    endPlayback();
    // The old take is dropped even when no input device is found just below.
    m_take.clear();
    const QAudioDevice dev = QMediaDevices::defaultAudioInput();
    if (dev.isNull())
        return; // no microphone: the take stays empty, as the original failed silently
    m_recordBuffer.close();
    m_recordBuffer.setData(QByteArray());
    m_recordBuffer.open(QIODevice::WriteOnly);
    m_source = new QAudioSource(dev, qtFormat(m_format), this);
    m_source->start(&m_recordBuffer);
    setState(State::Recording);
}

void QtWaveCapture::endRecording()
{
    if (!m_source)
        return;
    m_source->stop();
    // Only here does the take receive the recorded bytes, after the source has stopped writing
    // into the buffer.
    m_take = m_recordBuffer.data();
    m_recordBuffer.close();
    delete m_source;
    m_source = nullptr;
}

void QtWaveCapture::endPlayback()
{
    if (!m_sink)
        return;
    m_sink->stop();
    m_playBuffer.close();
    delete m_sink;
    m_sink = nullptr;
}

void QtWaveCapture::stop()
{
    endRecording();
    endPlayback();
    if (m_state != State::Closed)
        setState(State::Idle);
}

void QtWaveCapture::playFrom(qint64 ms)
{
    if (m_state == State::Closed)
        return;
    endRecording();
    endPlayback();
    const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
    if (dev.isNull() || m_take.isEmpty())
        return;
    const int align = std::max(1, riffwave::blockAlign(m_format));
    qint64 from = ms * riffwave::bytesPerSecond(m_format) / 1000;
    // The offset is rounded down to a whole block: with 264600 bytes per second and a block align
    // of 6, 2 ms gives 529 bytes, cut to 528. A start past the end gives an empty buffer.
    from -= from % align;
    m_playBuffer.setData(m_take.mid(std::min<qint64>(from, m_take.size())));
    m_playBuffer.open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(dev, qtFormat(m_format), this);
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State s) {
        // Idle means the sink has drained the buffer, so play-back ends and the capture returns to
        // Idle on its own.
        if (s == QAudio::IdleState && m_state == State::Playing) {
            endPlayback();
            setState(State::Idle);
        }
    });
    m_sink->start(&m_playBuffer);
    setState(State::Playing);
}

void QtWaveCapture::close()
{
    endRecording();
    endPlayback();
    m_take.clear();
    setState(State::Closed);
}
