#pragma once

#include "platform/mediaplayer.h"

#include <functional>
#include <memory>

// A player whose device is made later (bringing up the media framework takes longer than
// drawing the window). Until then it keeps what it is told - the file, the position, the
// rate, the volume and whether it plays - and answers from that, its position standing
// where it was put; make() creates the device and hands all of it over, so that a read
// asked for meanwhile starts then. From there on every call goes to the device.
class DeferredPlayer final : public MediaPlayer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeferredPlayer)

public:
    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;
    explicit DeferredPlayer(Factory make, QObject *parent = nullptr);
    ~DeferredPlayer() override;

    // Makes the device (once); false when it cannot be made, which is reported as an error.
    bool make();
    bool made() const { return m_device != nullptr; }
    MediaPlayer *device() const { return m_device.get(); }

    bool open(const QString &path) override;
    void close() override;
    QString source() const override;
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
    State state() const override;
    bool atEnd() const override;

private:
    void setState(State s);

    Factory m_make;
    bool m_tried = false;
    std::unique_ptr<MediaPlayer> m_device;
    // What the device takes over.
    QString m_path;
    qint64 m_position = 0;
    bool m_seek = false;
    bool m_rateSet = false;
    double m_rate = 1.0;
    bool m_volumeSet = false;
    int m_volume = 50;
    State m_state = State::Stopped;
};
