#pragma once

#include "audio/soundsystem.h"

// The program's devices: Qt Multimedia players and Qt TextToSpeech voices. The voices'
// engines are made on the next turn of the event loop, so the seconds that the speech
// engine takes to start pass at start-up and never on the learner's first click.
SoundDevices qtSoundDevices();
