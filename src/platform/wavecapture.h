#pragma once

#include <QByteArray>
#include <QObject>

// The recording format of a take: samples per second, channels and bits per sample.
struct WaveFormat
{
    int rate = 11025;
    int channels = 1;
    int bits = 16;
    friend bool operator==(const WaveFormat &, const WaveFormat &) = default;
};

// A voice recorder device in our own terms: one take at a time, held in memory.
class WaveCapture : public QObject
{
    Q_OBJECT

public:
    enum class State { Closed, Idle, Recording, Playing };
    Q_ENUM(State)

    using QObject::QObject;
    ~WaveCapture() override = default;

    // Opens a fresh device with an empty take (replaces the one open before).
    virtual void open() = 0;
    virtual void setFormat(const WaveFormat &format) = 0;
    virtual WaveFormat format() const = 0;
    // Starts recording into an empty take; returns at once.
    virtual void record() = 0;
    // Stops recording or playing.
    virtual void stop() = 0;
    // Plays the take from the position; returns at once.
    virtual void playFrom(qint64 ms) = 0;
    // Closes the device; the take is gone.
    virtual void close() = 0;
    virtual State state() const = 0;
    // The take's samples (no header).
    virtual QByteArray take() const = 0;

signals:
    void stateChanged(WaveCapture::State state);
};
