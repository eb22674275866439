#include "platform/qtmediaplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

namespace {

// How long a played-muted wait for the media's length may last before the seek is tried
// anyway and the sound let through.
constexpr qint64 longestQueuedSeekMs = 3000;

} // namespace

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    m_output->setVolume(m_volume / 100.0f);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &QtMediaPlayer::onState);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::onStatus);
    connect(m_player, &QMediaPlayer::positionChanged, this, &QtMediaPlayer::onPosition);
    connect(m_player, &QMediaPlayer::durationChanged, this, &QtMediaPlayer::applyQueuedSeek);
    connect(m_player, &QMediaPlayer::seekableChanged, this, &QtMediaPlayer::applyQueuedSeek);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { emit errorOccurred(text); });
}

QtMediaPlayer::~QtMediaPlayer() = default;

void QtMediaPlayer::resetSource()
{
    m_queuedSeek.reset();
    m_priming = false;
    m_seekPending = false;
    m_played = false;
    m_playedFrom = 0;
    updateMute();
}

bool QtMediaPlayer::open(const QString &path)
{
    m_path = path;
    resetSource();
    if (path.isEmpty()) {
        m_player->setSource(QUrl());
        return true;
    }
    if (!QFileInfo(path).isFile()) {
        m_player->setSource(QUrl());
        return false;
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    return true;
}

void QtMediaPlayer::close()
{
    m_player->stop();
    m_path.clear();
    resetSource();
    m_player->setSource(QUrl());
}

bool QtMediaPlayer::takesSeek() const
{
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        break;
    default:
        return false;
    }
    // Qt seeks to [position, length]: with the length still unknown the seek is refused.
    return m_player->isSeekable() && m_player->duration() > 0;
}

void QtMediaPlayer::updateMute()
{
    m_output->setMuted(m_muted || m_priming);
}

void QtMediaPlayer::play()
{
    if (m_player->source().isEmpty())
        return;
    if (m_queuedSeek) {
        // The media learns its length by playing: it plays unheard until the seek is taken.
        m_priming = true;
        updateMute();
    } else if (m_player->playbackState() != QMediaPlayer::PlayingState) {
        // A play at the end starts again from the beginning.
        m_playedFrom = m_player->mediaStatus() == QMediaPlayer::EndOfMedia ? 0 : position();
        m_played = false;
    }
    m_player->play();
}

void QtMediaPlayer::pause()
{
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void QtMediaPlayer::stop()
{
    m_queuedSeek.reset();
    m_priming = false;
    updateMute();
    m_player->stop();
}

qint64 QtMediaPlayer::position() const
{
    if (m_queuedSeek)
        return *m_queuedSeek;
    const qint64 real = m_player->position();
    if (m_seekPending) {
        if (std::abs(real - m_seekTarget) < 150 || m_seekClock.elapsed() > 300)
            m_seekPending = false;
        else
            return m_seekTarget;
    }
    return real;
}

void QtMediaPlayer::seekNow(qint64 ms)
{
    m_seekTarget = ms;
    m_seekPending = true;
    m_seekClock.start();
    m_playedFrom = ms;
    m_played = false;
    m_player->setPosition(ms);
}

void QtMediaPlayer::setPosition(qint64 ms)
{
    const qint64 target = std::max<qint64>(ms, 0);
    if (takesSeek()) {
        m_queuedSeek.reset();
        seekNow(target);
        if (m_priming) {
            m_priming = false;
            updateMute();
        }
        return;
    }
    m_queuedSeek = target;
    m_queuedClock.start();
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_priming = true;
        updateMute();
    }
}

void QtMediaPlayer::applyQueuedSeek()
{
    if (!m_queuedSeek || !takesSeek())
        return;
    const qint64 target = *m_queuedSeek;
    m_queuedSeek.reset();
    seekNow(target);
    // The seek flushes what was decoded before it: what plays from here is the target.
    m_priming = false;
    updateMute();
}

qint64 QtMediaPlayer::duration() const
{
    return m_player->duration();
}

double QtMediaPlayer::rate() const
{
    return m_player->playbackRate();
}

void QtMediaPlayer::setRate(double rate)
{
    m_player->setPlaybackRate(rate);
}

int QtMediaPlayer::volume() const
{
    return m_volume;
}

void QtMediaPlayer::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    m_output->setVolume(m_volume / 100.0f);
}

void QtMediaPlayer::setMuted(bool muted)
{
    m_muted = muted;
    updateMute();
}

bool QtMediaPlayer::atEnd() const
{
    position(); // settles a pending seek
    return !m_queuedSeek && !m_seekPending && m_played && m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

void QtMediaPlayer::onState(QMediaPlayer::PlaybackState s)
{
    const State next = s == QMediaPlayer::PlayingState  ? State::Playing
                       : s == QMediaPlayer::PausedState ? State::Paused
                                                        : State::Stopped;
    if (next == m_state)
        return;
    m_state = next;
    emit stateChanged(m_state);
}

void QtMediaPlayer::onPosition(qint64 ms)
{
    if (m_queuedSeek) {
        // A media whose length never comes: the seek is tried anyway and the sound let
        // through rather than played unheard for good.
        if (m_priming && m_queuedClock.elapsed() > longestQueuedSeekMs) {
            const qint64 target = *m_queuedSeek;
            m_queuedSeek.reset();
            seekNow(target);
            m_priming = false;
            updateMute();
        }
        return;
    }
    position(); // settles a pending seek
    if (!m_seekPending && m_player->playbackState() == QMediaPlayer::PlayingState && ms > m_playedFrom)
        m_played = true;
}

void QtMediaPlayer::onStatus(QMediaPlayer::MediaStatus s)
{
    if (s == QMediaPlayer::EndOfMedia) {
        // An end reported without the position having moved is a device that cannot play
        // (no audio output, a broken decoder), not the end of the recording.
        if (m_played)
            emit finished();
        else
            emit errorOccurred(QStringLiteral("the media ended without playing"));
        return;
    }
    applyQueuedSeek();
}
