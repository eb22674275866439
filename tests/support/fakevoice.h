/*
 * Simulates a speech engine on the test's ManualClock: say() queues texts, and a single-shot
 * VbTimer removes one text every msPerText of virtual time, so the voice stays Speaking until the
 * queue is empty and then goes Ready. Each call is logged as "<name> <what>@<clock time>", and
 * spoken keeps every text ever said, even after stop() clears the queue. With startsLate the timer
 * is not armed until engineUp() reports the engine running. With neverFinishes it is never armed,
 * so speech never ends.
 */
#pragma once

#include "core/vbtimer.h"
#include "platform/voice.h"

#include <QStringList>

// A voice on virtual time: each queued text takes msPerText to speak. Logged as
// "say <text>@<time>", "done@<time>", "pause@", "stop@", "up@" (the engine came up).
// neverFinishes: speaks for ever (a speech output that hangs). startsLate: the voice list
// stays empty until engineUp(), as a real engine that takes seconds to start.
class FakeVoice final : public Voice
{
    Q_OBJECT

public:
    explicit FakeVoice(ManualClock *clock, QStringList *log = nullptr, QString name = QStringLiteral("voice"),
                       QObject *parent = nullptr)
        : Voice(parent), m_clock(clock), m_log(log), m_name(std::move(name)), m_timer(clock, this)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &VbTimer::timeout, this, [this] { finishOne(); });
    }

    int msPerText = 700;
    bool neverFinishes = false;
    bool startsLate = false;
    QStringList names{QStringLiteral("English (America)"), QStringLiteral("Chinese (Mandarin)")};
    QStringList spoken; // every text said, in order
    int prepared = 0;   // calls of prepare()

    void engineUp()
    {
        note(QStringLiteral("up"));
        m_up = true;
        if (m_state == State::Speaking && !neverFinishes)
            m_timer.startWith(msPerText);
        emit voicesReady();
    }

    void prepare() override { ++prepared; }
    bool voicesKnown() const override { return !startsLate || m_up; }
    QStringList voiceNames() const override { return voicesKnown() ? names : QStringList(); }
    bool setVoiceIndex(int index) override
    {
        // The range comes from voiceNames(), which is empty while a late engine is not up yet, so
        // every index is refused until engineUp().
        if (index < 0 || index >= voiceNames().size())
            return false;
        m_index = index;
        return true;
    }
    int voiceIndex() const override { return m_index; }
    int rate() const override { return m_rate; }
    void setRate(int rate) override { m_rate = std::clamp(rate, -10, 10); }
    void setVolume(int) override {}
    void say(const QString &text) override
    {
        note(QStringLiteral("say %1").arg(text));
        spoken << text;
        m_queue << text;
        // A text said while Ready or Paused switches to Speaking and arms the timer; while
        // Speaking it only joins the queue. Example: two texts said at time 0 with msPerText 700
        // finish at 700 and 1400, and "done" is logged at 1400.
        if (m_state != State::Speaking) {
            m_state = State::Speaking;
            if (!neverFinishes && voicesKnown())
                m_timer.startWith(msPerText);
            emit stateChanged(m_state);
        }
    }
    void pause() override
    {
        note(QStringLiteral("pause"));
        if (m_state == State::Speaking) {
            m_timer.stop();
            m_state = State::Paused;
        }
    }
    void stop() override
    {
        note(QStringLiteral("stop"));
        m_queue.clear();
        m_timer.stop();
        // stop() and pause() change the state without emitting stateChanged; only say() and the
        // end of the queue in finishOne() emit it.
        m_state = State::Ready;
    }
    State state() const override { return m_state; }
    bool isAvailable() const override { return true; }

private:
    void note(const QString &what)
    {
        if (m_log)
            *m_log << QStringLiteral("%1 %2@%3").arg(m_name, what).arg(m_clock->now());
    }
    void finishOne()
    {
        if (!m_queue.isEmpty())
            m_queue.removeFirst();
        if (!m_queue.isEmpty()) {
            if (!neverFinishes)
                m_timer.startWith(msPerText);
            return;
        }
        m_state = State::Ready;
        note(QStringLiteral("done"));
        emit stateChanged(m_state);
    }

    ManualClock *m_clock;
    QStringList *m_log;
    QString m_name;
    VbTimer m_timer;
    QStringList m_queue;
    State m_state = State::Ready;
    bool m_up = false;
    int m_index = -1;
    int m_rate = 0;
};
