/*
 * Wraps a MediaPlayer that a factory builds later. Until the device exists, each call is stored in
 * the member fields and answered from them. Once it exists, each call is passed straight to it.
 * make() runs the factory at most once. It routes the device's state, finish and error signals
 * through this object, then hands over the stored volume, file, rate, seek and play request in
 * that order. Every state change goes through setState, which ignores repeats, so listeners see
 * one stateChanged per real change before and after the device exists.
 */
#include "audio/deferredplayer.h"

#include <QFileInfo>

#include <algorithm>

DeferredPlayer::DeferredPlayer(Factory make, QObject *parent)
    : MediaPlayer(parent), m_make(std::move(make))
{
}

DeferredPlayer::~DeferredPlayer() = default;

bool DeferredPlayer::make()
{
    // A second call never retries a failed factory; it only reports whether the first attempt
    // produced a device.
    if (m_tried)
        return m_device != nullptr;
    m_tried = true;
    if (m_make)
        m_device = m_make();
    // Both a missing factory and a factory that returns null end here. Because m_tried is already
    // set, the error is emitted only once.
    if (!m_device) {
        emit errorOccurred(QStringLiteral("no media player can be made"));
        return false;
    }
    MediaPlayer *d = m_device.get();
    connect(d, &MediaPlayer::stateChanged, this, &DeferredPlayer::setState);
    connect(d, &MediaPlayer::finished, this, &MediaPlayer::finished);
    connect(d, &MediaPlayer::errorOccurred, this, &MediaPlayer::errorOccurred);
    if (m_volumeSet)
        d->setVolume(m_volume);
    // The rate, seek and play are applied after open so that they act on the opened media. For
    // example, open("a.mp3"), setPosition(-5) and play() before make() open a.mp3, seek to 0 and
    // play.
    if (!m_path.isEmpty()) {
        d->open(m_path);
        if (m_rateSet)
            d->setRate(m_rate);
        if (m_seek)
            d->setPosition(m_position);
        if (m_state == State::Playing)
            d->play();
    } else if (m_rateSet) {
        d->setRate(m_rate);
    }
    // The state the device ends up in is the one shown from now on; a pause asked for
    // before the device existed stays a stop of a device that never played.
    setState(d->state());
    return true;
}

void DeferredPlayer::setState(State s)
{
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged(s);
}

bool DeferredPlayer::open(const QString &path)
{
    if (m_device)
        return m_device->open(path);
    // A new file drops any seek recorded for the previous one, so a stale position is never handed
    // to the device.
    m_path = path;
    m_position = 0;
    m_seek = false;
    setState(State::Stopped);
    // The result only tells whether the path names an existing file. An empty path counts as
    // success and leaves the same state as close().
    return path.isEmpty() || QFileInfo(path).isFile();
}

void DeferredPlayer::close()
{
    if (m_device)
        return m_device->close();
    m_path.clear();
    m_position = 0;
    m_seek = false;
    setState(State::Stopped);
}

QString DeferredPlayer::source() const
{
    return m_device ? m_device->source() : m_path;
}

void DeferredPlayer::play()
{
    if (m_device)
        return m_device->play();
    // With no file, play is ignored and the state does not change.
    if (!m_path.isEmpty())
        setState(State::Playing);
}

void DeferredPlayer::pause()
{
    if (m_device)
        return m_device->pause();
    // Only a stored play becomes a pause; pausing from Stopped does nothing.
    if (m_state == State::Playing)
        setState(State::Paused);
}

void DeferredPlayer::stop()
{
    if (m_device)
        return m_device->stop();
    m_position = 0;
    m_seek = false;
    setState(State::Stopped);
}

qint64 DeferredPlayer::position() const
{
    return m_device ? m_device->position() : m_position;
}

void DeferredPlayer::setPosition(qint64 ms)
{
    if (m_device)
        return m_device->setPosition(ms);
    // A negative position is stored as 0. m_seek makes make() seek only when a position was
    // actually asked for.
    m_position = std::max<qint64>(ms, 0);
    m_seek = true;
}

qint64 DeferredPlayer::duration() const
{
    return m_device ? m_device->duration() : 0;
}

double DeferredPlayer::rate() const
{
    return m_device ? m_device->rate() : m_rate;
}

void DeferredPlayer::setRate(double rate)
{
    if (m_device)
        return m_device->setRate(rate);
    m_rate = rate;
    m_rateSet = true;
}

int DeferredPlayer::volume() const
{
    return m_device ? m_device->volume() : m_volume;
}

void DeferredPlayer::setVolume(int volume)
{
    if (m_device)
        return m_device->setVolume(volume);
    // The stored volume is clamped, so 150 is kept as 100. Once the device exists, the unclamped
    // value goes to the device instead.
    m_volume = std::clamp(volume, 0, 100);
    m_volumeSet = true;
}

MediaPlayer::State DeferredPlayer::state() const
{
    return m_device ? m_device->state() : m_state;
}

bool DeferredPlayer::atEnd() const
{
    return m_device && m_device->atEnd();
}
