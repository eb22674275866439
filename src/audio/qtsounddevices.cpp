#include "audio/qtsounddevices.h"

#include "platform/qtmediaplayer.h"
#include "platform/qtvoice.h"

#include <QPointer>
#include <QTimer>

SoundDevices qtSoundDevices()
{
    SoundDevices d;
    d.makePlayer = []() -> std::unique_ptr<MediaPlayer> { return std::make_unique<QtMediaPlayer>(); };
    // The media framework takes longer to come up than the window to be drawn.
    d.makePlayersLater = true;
    d.makeVoice = [](bool chinese) -> std::unique_ptr<Voice> {
        auto v = std::make_unique<QtVoice>(chinese);
        QPointer<QtVoice> weak(v.get());
        QTimer::singleShot(0, v.get(), [weak] {
            if (weak)
                weak->warmUp();
        });
        return v;
    };
    return d;
}
