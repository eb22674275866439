#pragma once

#include "state/form1state.h"
#include "audio/soundsystem.h"
#include "platform/qtmediaplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <memory>

// The sound system on the real Qt player, shared by the player test and the read-stop bench.
namespace realsound {

// Runs the event loop in slices of sliceMs until done() holds or boundMs pass; false on timeout.
template <typename F>
bool waitFor(F done, int boundMs, int sliceMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
    return true;
}

// Devices whose players are muted Qt players.
inline SoundDevices mutedQtDevices()
{
    SoundDevices dev;
    dev.makePlayer = [] {
        auto p = std::make_unique<QtMediaPlayer>();
        p->setMuted(true);
        return p;
    };
    return dev;
}

// The state for reading a sentence of soundFile (S1 to S2) once in the sentence mode,
// without pauses, the read loop stopping it at its end.
inline void readSentencesOnce(Form1State &s, const QString &soundFile)
{
    s.ModeIndex = 2;
    s.SenReadCount = 1;
    s.PlayMode = 0;
    s.TM14 = QStringLiteral("0");
    s.TM15 = QStringLiteral("0");
    s.NoteReadSen = true;
    s.GetCurrentPath = soundFile;
}

} // namespace realsound
