// The fakes are header-only; this file gives their library a source of its own.
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
