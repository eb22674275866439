// Switching between the two sound engines at run time.
#include "audio/soundsystem.h"

#include "app/form1state.h"

using soundlinks::call;

void SoundSystem::setLessonEndPair(bool milliseconds)
{
    if (!m_links.lastSentenceEnd)
        return;
    const double scale = milliseconds ? 1000.0 : 1.0;
    const double s1 = m_s.S1.toNumber();
    const double end = m_links.lastSentenceEnd();
    m_s.LessonEndSpan = Variant((end - s1) * scale);
    m_s.LessonEndBase = Variant(s1 * scale);
}

void SoundSystem::ChangePlayMode()
{
    m_c.Option3 = true;
    m_s.PlayEngine = Variant(1);
    // Lesson end in ms: the sum is 1000 x the last sentence's end whatever S1 holds.
    setLessonEndPair(true);
    call(m_links.SetBookTreeView);
    call(m_links.SetNoteTreeView);
    VoiceSet();
    VoiceOpen();
    if (m_links.isVideoBook && m_links.isVideoBook()) {
        const bool videoPage = mode() == 5;
        m_c.preview13Visible = !videoPage;
        if (m_links.backupVideoDisplay)
            m_links.backupVideoDisplay(videoPage);
    }
    call(m_links.SenFrist);
    unloadVideoForm();
    m_c.enginePanelVisible = false;
    call(m_links.SetFoc);
    call(m_links.SetDat);
    m_c.playRateVisible = false;
    call(m_links.rebuildSubtitles);
    emit controlsChanged();
}

void SoundSystem::engineTipClicked()
{
    m_c.engineTipVisible = false;
    m_c.Option3 = true;
    ChangePlayMode();
    message(QStringLiteral("语音引擎更换完毕"));
}

void SoundSystem::Option4MouseUp()
{
    m_c.Option3 = false;
    loadVideoForm();
    if (m_s.WmpEnable == 1 && videoFormLoaded()) {
        m_s.PlayEngine = Variant(2);
        call(m_links.placeVideoWindow);
        call(m_links.SetBookTreeView);
        call(m_links.SetNoteTreeView);
        if (m_links.isVideoBook && m_links.isVideoBook() && m_links.showVideoWindow)
            m_links.showVideoWindow(true);
        m_c.preview13Visible = false;
        if (m_mci2)
            m_mci2->close();
        VoiceSet();
        VoiceOpen();
        call(m_links.SenFrist);
        // The lesson end follows the engine: in seconds from now on, so that the video
        // follower sees the end of a video lesson after the switch.
        setLessonEndPair(false);
        m_c.enginePanelVisible = false;
    } else {
        m_c.Option3 = true;
        message(QStringLiteral("您系统中的Windows Media Player发音引擎出现问题，默认发音引擎无法使用，您可以在点击“确定”后查看修复方法，完成修复后再点击“默认引擎”选项。"));
        if (m_links.openUrl)
            m_links.openUrl(QStringLiteral("\\SETTING\\tts.htm"));
    }
    call(m_links.SetFoc);
    call(m_links.SetDat);
    m_c.playRateVisible = true;
    call(m_links.layoutAfterEngineSwitch);
    call(m_links.rebuildSubtitles);
    emit controlsChanged();
}
