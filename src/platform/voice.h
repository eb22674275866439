#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A text-to-speech voice in our own terms. Text given to say() is queued behind what is
// still being spoken; stop() discards the queue.
class Voice : public QObject
{
    Q_OBJECT

public:
    // Ready: nothing left to speak. Speaking: text is queued or being spoken.
    enum class State { Ready, Speaking, Paused, Error };
    Q_ENUM(State)

    using QObject::QObject;
    ~Voice() override = default;

    // Descriptions of the installed voices, in the engine's order.
    virtual QStringList voiceNames() const = 0;
    // Chooses the voice at that position; false when there is none there.
    virtual bool setVoiceIndex(int index) = 0;
    virtual int voiceIndex() const = 0;
    // Speaking rate -10 (slowest) .. 10 (fastest), 0 normal.
    virtual int rate() const = 0;
    virtual void setRate(int rate) = 0;
    virtual void setVolume(int volume) = 0;
    // Queues the text; returns at once.
    virtual void say(const QString &text) = 0;
    // Halts output at once; the queue stays until stop().
    virtual void pause() = 0;
    // Ends speech and empties the queue.
    virtual void stop() = 0;
    virtual State state() const = 0;
    // False when no speech engine could be created.
    virtual bool isAvailable() const = 0;
    // Starts making the engine in the background; returns at once. Until voicesReady()
    // the voice list is empty and text said waits for the engine.
    virtual void prepare() {}
    // The engine is made (or could not be): voiceNames() is final.
    virtual bool voicesKnown() const { return true; }

signals:
    void stateChanged(Voice::State state);
    void voicesReady();
};
