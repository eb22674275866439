#pragma once

#include <QString>

#include <functional>

// Calls the window subsystem makes into subsystems that own the work. Form1 fills in those
// that are built; an empty one is not called (and a test leaves the result at its default).
struct WindowCalls
{
    std::function<void()> SetFoc;              // focus the current mode's input
    std::function<void()> LoadData;            // open the current lesson again
    std::function<void()> SetMiniMode;         // rebuild the mini window
    std::function<bool()> isVideoLesson;       // the open lesson has video
    std::function<void()> enableTimer8;        // show the video window again 100 ms later
    std::function<QString()> allScreenCaption; // "全屏播放" while full-screen video is off
    std::function<void()> xxcc;                // toggle full-screen video
    std::function<void()> VideoPauseCommand_Click;
};
