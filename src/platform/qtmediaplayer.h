#pragma once

#include "platform/mediaplayer.h"

#include <QElapsedTimer>
#include <QMediaPlayer>

class QAudioOutput;

// MediaPlayer over QMediaPlayer (GStreamer on Linux) with its own audio output.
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

private:
    void onState(QMediaPlayer::PlaybackState s);
    void onStatus(QMediaPlayer::MediaStatus s);

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QString m_path;
    State m_state = State::Stopped;
    int m_volume = 50;
    // A seek takes ~20 ms to settle; until then the old position must not be read as
    // the new one (the read loop would end a fresh read at once).
    mutable bool m_seekPending = false;
    qint64 m_seekTarget = 0;
    QElapsedTimer m_seekClock;
};
