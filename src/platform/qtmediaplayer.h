#pragma once

#include "platform/mediaplayer.h"

#include <QElapsedTimer>
#include <QMediaPlayer>

#include <optional>

class QAudioOutput;

// MediaPlayer over QMediaPlayer (GStreamer on Linux) with its own audio output.
//
// Qt drops a seek made before the media can take one (while it loads, and until the
// pipeline knows the media's length, which for an MP3 without a length header comes only
// after it has played a little). Such a seek is kept and applied as soon as the media takes
// it; a play asked for meanwhile runs muted until then, so that the first thing heard is
// the sought position. A source change starts the wait again.
class QtMediaPlayer final : public MediaPlayer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtMediaPlayer)

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    bool open(const QString &path) override;
    void close() override;
    QString source() const override { return m_path; }
    void play() override;
    void pause() override;
    void stop() override;
    qint64 position() const override;
    void setPosition(qint64 ms) override;
    qint64 duration() const override;
    double rate() const override;
    void setRate(double rate) override;
    int volume() const override;
    void setVolume(int volume) override;
    State state() const override { return m_state; }
    bool atEnd() const override;

    // For video: the Qt player behind this one.
    QMediaPlayer *qtPlayer() const { return m_player; }
    // Mutes the device (tests and benchmarks run without a sound server).
    void setMuted(bool muted);
    // A seek waits for the media to take it.
    bool seekQueued() const { return m_queuedSeek.has_value(); }

private:
    void onState(QMediaPlayer::PlaybackState s);
    void onStatus(QMediaPlayer::MediaStatus s);
    void onPosition(qint64 ms);
    // The media takes a seek: loaded, seekable and of known length.
    bool takesSeek() const;
    void applyQueuedSeek();
    void seekNow(qint64 ms);
    void updateMute();
    void resetSource();

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QString m_path;
    State m_state = State::Stopped;
    int m_volume = 50;
    bool m_muted = false;
    // A seek that waits for the media, and whether the device plays muted meanwhile.
    std::optional<qint64> m_queuedSeek;
    bool m_priming = false;
    QElapsedTimer m_queuedClock;
    // A seek takes ~20 ms to settle; until then the old position must not be read as
    // the new one (the read loop would end a fresh read at once).
    mutable bool m_seekPending = false;
    qint64 m_seekTarget = 0;
    QElapsedTimer m_seekClock;
    // Where the current stretch of playing began, and whether the position has moved on
    // from there: an end of media reported without that is a device that did not play.
    qint64 m_playedFrom = 0;
    bool m_played = false;
};
