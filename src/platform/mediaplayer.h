#pragma once

#include <QObject>
#include <QString>

// One sound or video player of the program, in our own terms. Positions are whole
// milliseconds; the sound engines convert to their own units.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)

    using QObject::QObject;
    ~MediaPlayer() override = default;

    // Opens the file (an empty path releases the open file). Returns false when the file
    // does not exist; playback errors come later through errorOccurred.
    virtual bool open(const QString &path) = 0;
    // Releases the file and the device.
    virtual void close() = 0;
    virtual QString source() const = 0;
    // Starts from the current position.
    virtual void play() = 0;
    // Halts and keeps the position.
    virtual void pause() = 0;
    // Halts and goes back to the start.
    virtual void stop() = 0;
    // The live position (read from the player at the call, not from the last report).
    virtual qint64 position() const = 0;
    // Also before the media has loaded (and after a source change): the seek is kept and
    // applied when the media can take it, and position() reads the target until then.
    virtual void setPosition(qint64 ms) = 0;
    // Length of the open media, 0 while unknown.
    virtual qint64 duration() const = 0;
    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;
    // Loudness 0..100.
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual State state() const = 0;
    // True once the media has played to its end (until the next seek, play or open); never
    // for a device that reports the end without having played.
    virtual bool atEnd() const = 0;

signals:
    void stateChanged(MediaPlayer::State state);
    // The media has played to its end.
    void finished();
    // The media cannot be played: a decoder or device error, or an end reported without
    // having played.
    void errorOccurred(const QString &message);
};
