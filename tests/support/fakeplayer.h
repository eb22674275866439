#pragma once

#include "core/vbtimer.h"
#include "platform/mediaplayer.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

// A player on virtual time: while playing, its position runs with the clock at its rate;
// at the end of the media it stops and reports it. Every command is logged with the
// clock's time, e.g. "play@0 pos=1000".
//
// Like the real player it loads a file asynchronously: for loadMs after an open the media
// has no length and does not run; a seek made meanwhile is applied at the load (position()
// reads its target until then) and a play asked for meanwhile starts there.
class FakePlayer final : public MediaPlayer
{
    Q_OBJECT

public:
    explicit FakePlayer(ManualClock *clock, QStringList *log = nullptr, QString name = QStringLiteral("player"),
                        QObject *parent = nullptr)
        : MediaPlayer(parent), m_clock(clock), m_log(log), m_name(std::move(name)), m_endTimer(clock, this),
          m_loadTimer(clock, this)
    {
        m_endTimer.setSingleShot(true);
        connect(&m_endTimer, &VbTimer::timeout, this, [this] { reachEnd(); });
        m_loadTimer.setSingleShot(true);
        connect(&m_loadTimer, &VbTimer::timeout, this, [this] { load(); });
    }

    qint64 mediaDuration = 60000; // duration given to every file opened
    bool missingFiles = false;    // open() fails
    int loadMs = 20;              // virtual time a file takes to load; 0 loads at the open
    // A device that cannot play: play() reports an error and nothing runs.
    bool failPlay = false;
    // A device that reports the end of the media right after play() without having played
    // (the position does not move), as players without an audio output do.
    bool endWithoutPlaying = false;

    bool loaded() const { return m_loaded; }

    bool open(const QString &path) override
    {
        halt();
        m_loadTimer.stop();
        m_path = path;
        m_pos = 0;
        m_atEnd = false;
        m_queuedSeek.reset();
        m_loaded = false;
        note(QStringLiteral("open %1").arg(path));
        setState(State::Stopped); // a new source stops what played
        const bool ok = !missingFiles || path.isEmpty();
        if (ok && !path.isEmpty()) {
            if (loadMs <= 0)
                load();
            else
                m_loadTimer.startWith(loadMs);
        }
        return ok;
    }
    void close() override
    {
        halt();
        m_loadTimer.stop();
        m_path.clear();
        m_loaded = false;
        m_queuedSeek.reset();
        note(QStringLiteral("close"));
        setState(State::Stopped);
    }
    QString source() const override { return m_path; }
    void play() override
    {
        note(QStringLiteral("play"));
        if (m_path.isEmpty() || m_state == State::Playing)
            return;
        if (failPlay) {
            emit errorOccurred(QStringLiteral("no audio output"));
            return;
        }
        if (m_atEnd)
            m_pos = 0, m_atEnd = false;
        m_anchor = m_clock->now();
        setState(State::Playing);
        if (m_loaded)
            armEnd();
    }
    void pause() override
    {
        note(QStringLiteral("pause"));
        if (m_state != State::Playing)
            return;
        halt();
        setState(State::Paused);
    }
    void stop() override
    {
        note(QStringLiteral("stop"));
        halt();
        m_pos = 0;
        m_queuedSeek.reset();
        setState(State::Stopped);
    }
    qint64 position() const override
    {
        if (!m_loaded)
            return m_queuedSeek.value_or(m_pos);
        if (m_state != State::Playing || endWithoutPlaying)
            return m_pos;
        return std::min(mediaDuration, m_pos + qint64(std::llround((m_clock->now() - m_anchor) * m_rate)));
    }
    void setPosition(qint64 ms) override
    {
        note(QStringLiteral("seek %1").arg(ms));
        if (!m_loaded) {
            m_queuedSeek = std::max<qint64>(ms, 0);
            m_atEnd = false;
            return;
        }
        const bool playing = m_state == State::Playing;
        halt();
        m_pos = std::clamp<qint64>(ms, 0, mediaDuration);
        m_atEnd = false;
        if (playing) {
            m_anchor = m_clock->now();
            armEnd();
        }
    }
    qint64 duration() const override { return m_loaded ? mediaDuration : 0; }
    double rate() const override { return m_rate; }
    void setRate(double rate) override
    {
        const bool playing = m_state == State::Playing && m_loaded;
        halt();
        m_rate = rate;
        note(QStringLiteral("rate %1").arg(rate));
        if (playing) {
            m_anchor = m_clock->now();
            armEnd();
        }
    }
    int volume() const override { return m_volume; }
    void setVolume(int v) override
    {
        m_volume = v;
        note(QStringLiteral("volume %1").arg(v));
    }
    State state() const override { return m_state; }
    bool atEnd() const override { return m_atEnd; }

private:
    void note(const QString &what)
    {
        if (m_log)
            *m_log << QStringLiteral("%1 %2@%3").arg(m_name, what).arg(m_clock->now());
    }
    void setState(State s)
    {
        if (s == m_state)
            return;
        m_state = s;
        emit stateChanged(s);
    }
    void load()
    {
        m_loaded = true;
        if (m_queuedSeek)
            m_pos = std::clamp<qint64>(*m_queuedSeek, 0, mediaDuration);
        m_queuedSeek.reset();
        if (m_state == State::Playing) {
            m_anchor = m_clock->now();
            armEnd();
        }
    }
    // Freezes the running position.
    void halt()
    {
        if (m_state == State::Playing && m_loaded)
            m_pos = position();
        m_endTimer.stop();
        if (m_state == State::Playing)
            m_anchor = m_clock->now();
    }
    void armEnd()
    {
        const double left = endWithoutPlaying ? 1 : (mediaDuration - m_pos) / m_rate;
        m_endTimer.setInterval(std::max(1, int(std::ceil(left))));
        m_endTimer.restart();
    }
    void reachEnd()
    {
        if (!endWithoutPlaying)
            m_pos = mediaDuration;
        m_atEnd = true;
        note(QStringLiteral("end"));
        setState(State::Stopped);
        emit finished();
    }

    ManualClock *m_clock;
    QStringList *m_log;
    QString m_name;
    VbTimer m_endTimer;
    VbTimer m_loadTimer;
    QString m_path;
    State m_state = State::Stopped;
    qint64 m_pos = 0;
    qint64 m_anchor = 0;
    double m_rate = 1.0;
    int m_volume = 50;
    bool m_atEnd = false;
    bool m_loaded = false;
    std::optional<qint64> m_queuedSeek;
};
