// Switching between the two sound engines at run time.
#include "audio/soundsystem.h"

#include "state/allports.h"

#include "state/form1state.h"


void SoundSystem::setLessonEndPair(bool milliseconds)
{
    const double scale = milliseconds ? 1000.0 : 1.0;
    const double s1 = m_s.S1.toNumber();
    const double end = m_ports.lesson->lastSentenceEnd();
    m_s.LessonEndSpan = Variant((end - s1) * scale);
    m_s.LessonEndBase = Variant(s1 * scale);
}

void SoundSystem::ChangePlayMode()
{
    m_c.Option3 = true;
    m_s.PlayEngine = Variant(1);
    // Lesson end in ms: the sum is 1000 x the last sentence's end whatever S1 holds.
    setLessonEndPair(true);
    m_ports.video->SetBookTreeView();
    m_ports.video->SetNoteTreeView();
    VoiceSet();
    VoiceOpen();
    if (m_ports.lesson->IsVideoBook()) {
        const bool videoPage = mode() == 5;
        m_c.preview13Visible = !videoPage;
        m_ports.video->backupVideoDisplay(videoPage);
    }
    m_ports.lesson->SenFrist();
    unloadVideoForm();
    m_c.enginePanelVisible = false;
    m_ports.modes->SetFoc();
    m_ports.app->SetDat();
    m_c.playRateVisible = false;
    m_ports.video->rebuildSubtitles();
    emit controlsChanged();
}

void SoundSystem::Option4MouseUp()
{
    m_c.Option3 = false;
    loadVideoForm();
    if (m_s.WmpEnable == 1 && videoFormLoaded()) {
        m_s.PlayEngine = Variant(2);
        m_ports.video->placeVideoWindow();
        m_ports.video->SetBookTreeView();
        m_ports.video->SetNoteTreeView();
        if (m_ports.lesson->IsVideoBook())
            m_ports.video->showVideoWindow(true);
        m_c.preview13Visible = false;
        if (m_mci2)
            m_mci2->close();
        VoiceSet();
        VoiceOpen();
        m_ports.lesson->SenFrist();
        // The lesson end follows the engine: in seconds from now on, so that the video
        // follower sees the end of a video lesson after the switch.
        setLessonEndPair(false);
        m_c.enginePanelVisible = false;
    } else {
        m_c.Option3 = true;
        message(QStringLiteral("您系统中的Windows Media Player发音引擎出现问题，默认发音引擎无法使用，您可以在点击“确定”后查看修复方法，完成修复后再点击“默认引擎”选项。"));
        // The common questions tell how to make the player work.
        m_ports.app->openUrl(QStringLiteral("\\SETTING\\question.htm"));
    }
    m_ports.modes->SetFoc();
    m_ports.app->SetDat();
    m_c.playRateVisible = true;
    m_ports.video->layoutAfterEngineSwitch();
    m_ports.video->rebuildSubtitles();
    emit controlsChanged();
}
