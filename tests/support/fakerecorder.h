/*
 * Stands in for a capture device in tests: each command appends "<name> <command>" to an optional
 * shared log, and the device moves between Closed, Idle, Recording and Playing only when its
 * current state allows. A recording's content is fixed: stopping while Recording copies nextTake
 * into the take that take() returns. stateChanged is emitted only when the state really changes.
 * record, stop and playFrom on a closed device are logged but leave it closed.
 */
#pragma once

#include "platform/wavecapture.h"

#include <QStringList>

// A recorder device that logs its commands ("open", "format 11025/1/16", "record", ...)
// and keeps a fixed take for play-back.
class FakeRecorder final : public WaveCapture
{
    Q_OBJECT

public:
    explicit FakeRecorder(QStringList *log = nullptr, QString name = QStringLiteral("rec"), QObject *parent = nullptr)
        : WaveCapture(parent), m_log(log), m_name(std::move(name))
    {
    }

    QByteArray nextTake = QByteArray(64, '\x10'); // what a recording captures

    void open() override
    {
        note(QStringLiteral("open"));
        // Discarding the old take means playFrom will not start playback again until a new
        // recording has been stopped.
        m_take.clear();
        set(State::Idle);
    }
    void setFormat(const WaveFormat &f) override
    {
        m_format = f;
        note(QStringLiteral("format %1/%2/%3").arg(f.rate).arg(f.channels).arg(f.bits));
    }
    WaveFormat format() const override { return m_format; }
    void record() override
    {
        note(QStringLiteral("record"));
        if (m_state == State::Closed)
            return;
        m_take.clear();
        set(State::Recording);
    }
    void stop() override
    {
        note(QStringLiteral("stop"));
        // Only a stop that ends a recording fills the take; a stop during playback returns to Idle
        // and keeps the existing take.
        if (m_state == State::Recording)
            m_take = nextTake;
        if (m_state != State::Closed)
            set(State::Idle);
    }
    void playFrom(qint64 ms) override
    {
        note(QStringLiteral("play %1").arg(ms));
        if (m_state != State::Closed && !m_take.isEmpty())
            set(State::Playing);
    }
    void close() override
    {
        note(QStringLiteral("close"));
        m_take.clear();
        set(State::Closed);
    }
    State state() const override { return m_state; }
    QByteArray take() const override { return m_take; }

private:
    void note(const QString &what)
    {
        if (m_log)
            *m_log << QStringLiteral("%1 %2").arg(m_name, what);
    }
    void set(State s)
    {
        if (s == m_state)
            return;
        m_state = s;
        emit stateChanged(s);
    }

    QStringList *m_log;
    QString m_name;
    WaveFormat m_format;
    State m_state = State::Closed;
    QByteArray m_take;
};
