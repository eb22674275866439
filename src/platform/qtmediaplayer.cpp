#include "platform/qtmediaplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    m_output->setVolume(m_volume / 100.0f);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &QtMediaPlayer::onState);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::onStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { emit errorOccurred(text); });
}

QtMediaPlayer::~QtMediaPlayer() = default;

bool QtMediaPlayer::open(const QString &path)
{
    m_path = path;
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
    m_player->setSource(QUrl());
}

void QtMediaPlayer::play()
{
    if (!m_player->source().isEmpty())
        m_player->play();
}

void QtMediaPlayer::pause()
{
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void QtMediaPlayer::stop()
{
    m_player->stop();
}

qint64 QtMediaPlayer::position() const
{
    const qint64 real = m_player->position();
    if (m_seekPending) {
        if (std::abs(real - m_seekTarget) < 150 || m_seekClock.elapsed() > 300)
            m_seekPending = false;
        else
            return m_seekTarget;
    }
    return real;
}

void QtMediaPlayer::setPosition(qint64 ms)
{
    m_seekTarget = std::max<qint64>(ms, 0);
    m_seekPending = true;
    m_seekClock.start();
    m_player->setPosition(m_seekTarget);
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
    m_output->setMuted(muted);
}

bool QtMediaPlayer::atEnd() const
{
    position(); // settles a pending seek
    return !m_seekPending && m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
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

void QtMediaPlayer::onStatus(QMediaPlayer::MediaStatus s)
{
    if (s == QMediaPlayer::EndOfMedia)
        emit finished();
}
