#pragma once

#include <QString>

// The video window, the video page, full screen and the subtitle window.
class VideoPort
{
public:
    virtual ~VideoPort() = default;

    virtual void SetMovieSize() = 0;
    virtual void SetVideoFormPos() = 0;
    virtual void SetNoteVideo() = 0;
    virtual void SetBookTreeView() = 0;
    virtual void SetNoteTreeView() = 0;
    virtual void VideoSizeZoom() = 0;
    virtual void SetPos() = 0;
    virtual void sck() = 0;
    virtual void xdp() = 0;
    virtual void xxcc() = 0;
    virtual void AllScr() = 0;
    virtual void AllBar() = 0;
    virtual void CloseVideo() = 0;
    virtual void VideoPauseCommand_Click() = 0;
    virtual void VideoReadCommand_Click() = 0;
    // The play-state placement of the video window (preview or video page).
    virtual void placeVideoWindow() = 0;
    // The video area of the current mode's page.
    virtual void setVideoArea() = 0;
    // The floating panel Picture13 back at its place on a lesson opening.
    virtual void placeFloatingPanel() = 0;
    virtual void showVideoWindow(bool on) = 0;
    virtual void showSubtitleWindow(bool on) = 0;
    // The backup engine draws the video on the video page (true) or the preview.
    virtual void backupVideoDisplay(bool videoPage) = 0;
    // VideoTimer: the follower of the player position.
    virtual void setVideoTimer(bool on) = 0;
    // Timer8: the video window shown again 100 ms later.
    virtual void startTimer8() = 0;
    virtual void rebuildSubtitles() = 0;
    virtual void layoutAfterEngineSwitch() = 0;
};
