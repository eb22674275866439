/*
 * Empty implementations of seven ports (video, notebook, progress, authoring, editors, download
 * and tutorials) in which every override has an empty body and returns nothing. A caller holding
 * one of these ports can call any of its members and nothing happens. The classes are final and
 * hold no state, so they carry no behaviour beyond what each port itself provides.
 */
#pragma once

// The subsystems that are not built yet. Each null class answers its port by doing nothing:
// a call reaches nobody, a question is answered "no" or empty, so nothing is faked. A subsystem
// that lands implements its port and its null class goes.

#include "video/videoport.h"
#include "notebook/notebookport.h"
#include "progress/progressport.h"
#include "authoring/authoringport.h"
#include "authoring/editorsport.h"
#include "download/downloadport.h"
#include "tutorials/tutorialsport.h"

// Every video call is swallowed, including the window, subtitle, timer and layout ones, and the
// bool flags of the show, backup and timer calls are ignored.
class NullVideo final : public VideoPort
{
public:
    void SetMovieSize() override {}
    void SetVideoFormPos() override {}
    void SetNoteVideo() override {}
    void SetBookTreeView() override {}
    void SetNoteTreeView() override {}
    void VideoSizeZoom() override {}
    void SetPos() override {}
    void sck() override {}
    void xdp() override {}
    void xxcc() override {}
    void AllScr() override {}
    void AllBar() override {}
    void CloseVideo() override {}
    void VideoPauseCommand_Click() override {}
    void VideoReadCommand_Click() override {}
    void placeVideoWindow() override {}
    void setVideoArea() override {}
    void placeFloatingPanel() override {}
    void showVideoWindow(bool) override {}
    void showSubtitleWindow(bool) override {}
    void backupVideoDisplay(bool) override {}
    void setVideoTimer(bool) override {}
    void startTimer8() override {}
    void rebuildSubtitles() override {}
    void layoutAfterEngineSwitch() override {}
};

class NullNotebook final : public NotebookPort
{
public:
    void SetNote() override {}
    void ToDel() override {}
    void SetAllKeySen() override {}
    void loadNotebook() override {}
    void showForm20() override {}
};

class NullProgress final : public ProgressPort
{
public:
    // The counted sentence's text is dropped, so no progress is recorded.
    void sentenceCounted(const QString &) override {}
    void WordStudyAdd() override {}
    void loadDailyPoints() override {}
    void ShowResults() override {}
    void showForm11() override {}
    void showForm23() override {}
    void showForm25() override {}
    void Form25Command2_Click() override {}
};

class NullAuthoring final : public AuthoringPort
{
public:
    // The sentence text and the int argument are both ignored, and no add-sentence form opens.
    void showAddSentence(const QString &, int) override {}
};

// Overrides nothing, so whatever EditorsPort declares is inherited unchanged.
class NullEditors final : public EditorsPort
{
public:
};

class NullDownload final : public DownloadPort
{
public:
    void DownLoadBook() override {}
    // The string argument is ignored and no download starts.
    void startDownload(const QString &) override {}
};

class NullTutorials final : public TutorialsPort
{
public:
    void showForm19() override {}
};
