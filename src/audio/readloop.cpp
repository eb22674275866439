// The read loop: the watcher, the repeat timers, the continuations, A-B repeat and speed.
#include "audio/soundsystem.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "audio/readsettings.h"
#include "core/values.h"
#include "speech/chinesespeech.h"

#include <QStringList>


// The mode is looked up in readsettings. A mode with no entry has no repeat timer, and a null
// pointer is returned.
VbTimer *SoundSystem::repeatTimer(int mode)
{
    const readsettings::RepeatMode *m = readsettings::repeatModeOf(mode);
    return m ? &timer(m->timer) : nullptr;
}

// The count is read through a member pointer into Form1State; a mode with no entry counts as 0
// reads.
double SoundSystem::readCount(int mode) const
{
    const readsettings::RepeatMode *m = readsettings::repeatModeOf(mode);
    return m ? (m_s.*m->readCount).toNumber() : 0;
}

Variant *SoundSystem::pauseCode(int mode)
{
    const readsettings::RepeatMode *m = readsettings::repeatModeOf(mode);
    return m ? &(m_s.*m->pauseCode) : nullptr;
}

// VoiceSetPosition runs before VoicePlay so that playback starts from the position it sets.
// ReadTimer then polls onReadTimer to find the end of the read.
void SoundSystem::startRead()
{
    VoiceSetPosition();
    VoicePlay();
    ReadTimer.setEnabled(true);
    CloseTimer();
}

void SoundSystem::SenPlayCommand_Click()
{
    // A click while A-B repeat is active cancels it. S1 and S2 are reset from the third and fourth
    // '#' fields of the current record, multiplied by 1000 when Option3 is set. For example,
    // "x#y#1.5#3.2" gives 1500 and 3200 with Option3, and 1.5 and 3.2 without it.
    if (m_c.abCaption == u"A-B复读") {
        const QStringList fields = m_ports.lesson->currentRecord().split(u'#');
        const double scale = m_c.Option3 ? 1000.0 : 1.0;
        if (fields.size() > 3) {
            auto time = [&](const QString &t) {
                // A field that is not strictly a number is kept as text. As an end time,
                // onReadTimer then treats such text as already reached.
                const auto n = values::strictNumber(t);
                return n ? Variant(*n * scale) : Variant(t);
            };
            m_s.S1 = time(fields[2]);
            m_s.S2 = time(fields[3]);
        }
        m_c.abTipVisible = false;
        m_c.abCaption = QStringLiteral("A-B");
        m_c.ABStep = 0;
        emit abChanged();
    }
    m_s.CurrentReadCount = Variant(0);
    startRead();
}

void SoundSystem::SenPlaySound()
{
    m_s.CurrentReadCount = Variant(0);
    const int m = mode();
    // Modes 3 and 5 always play, and mode 9 never plays here. Any other mode plays only when its
    // read count is above 0. CloseTimer runs in every case.
    const bool plays = m == 3 || m == 5 || (m != 9 && readCount(m) > 0);
    if (plays) {
        VoiceSetPosition();
        VoicePlay();
        ReadTimer.setEnabled(true);
    }
    CloseTimer();
}

void SoundSystem::AllReadCom()
{
    m_s.CurrentReadCount = Variant(0);
    startRead();
}

void SoundSystem::onReadTimer()
{
    VoiceGetPosition();
    bool ended = true; // an end time that is not a number ends the read at once
    const Variant &s2 = m_s.S2;
    std::optional<double> end = s2.isText() ? values::strictNumber(s2.toText()) : std::optional<double>(s2.toNumber());
    if (end)
        ended = m_s.GetCurrentPosition.toNumber() > *end;
    MediaPlayer *p = sentencePlayer();
    if (p && !m_readMoved && p->position() > m_readFrom)
        m_readMoved = true;
    // A sentence that ends at or past the end of the recording ends with the media, when the
    // player has played up to there; a player that reports the end without having played
    // cannot sound the read, which then stays unfinished.
    if (!ended && p && p->atEnd()) {
        if (m_readMoved)
            ended = true;
        else
            noSound();
    }
    if (!ended)
        return;
    VoicePause();
    m_c.videoReadVisible = true;
    m_c.videoPauseVisible = false;
    ReadTimer.setEnabled(false);
    // The counter is raised before the repeat timer starts, so onRepeatTimer compares completed
    // reads with the mode's count.
    m_s.CurrentReadCount = Variant(m_s.CurrentReadCount.toNumber() + 1);
    const int m = mode();
    if (VbTimer *t = repeatTimer(m))
        t->setEnabled(true);
    // In modes 3 and 9 with Chinese read-aloud on, Form16's Command1_Click runs after every
    // finished read, in addition to arming the repeat timer.
    if ((m == 3 || m == 9) && m_s.TM14 == u"1")
        m_form16->Command1_Click();
}

void SoundSystem::onRepeatTimer(int m)
{
    // For example, with a count of 3, the first read leaves CurrentReadCount at 1, which is below
    // 3, so the sentence is read again; after the third read, lastRead takes over. In mode 1 the
    // sentence and its words are reloaded before each repeat.
    if (m_s.CurrentReadCount.toNumber() < readCount(m)) {
        if (m == 1) {
            m_ports.lesson->LoadSentence();
            m_ports.hints->GetWord();
        }
        startRead();
        return;
    }
    lastRead(m);
}

void SoundSystem::lastRead(int m)
{
    // Modes 1, 2, 6 and 12 move on to the next item only when Chinese read-aloud is off. When it
    // is on, Form16's Command1_Click runs instead of moving on. Other modes only run it.
    if (m == 1 || m == 2 || m == 6 || m == 12) {
        if (m_s.TM14 == u"0")
            continueMode(m);
        else
            m_form16->Command1_Click();
    } else if (m_s.TM14 == u"1") {
        m_form16->Command1_Click();
    }
}

void SoundSystem::continueMode(int m)
{
    switch (m) {
    case 2: SenAutoRead(); break;
    case 12: m_ports.modes->MiniNextSen(); break;
    case 1: AllNextSen(); break;
    case 6: m_ports.words->WordNextSen(); break;
    default: break;
    }
}

void SoundSystem::SenAutoRead()
{
    // The sentence page advances only when exactly SenReadCount reads are done and PlayMode is 1.
    // Once f reaches the sentence count, the page goes back to the first sentence.
    if (!(m_s.SenReadCount == m_s.CurrentReadCount) || !(m_s.PlayMode == 1))
        return;
    const int count = m_ports.lesson->SenCountLabel();
    if (m_s.f.toNumber() < count)
        m_ports.lesson->SenNextCommand_Click();
    else
        m_ports.lesson->SenBegainCommand_Click();
}

void SoundSystem::AllNextSen()
{
    // This needs continuous playback (TM24 "1"), SeeMode 1 and all reads done. Past the last
    // sentence, f is held at the count and the lesson-end choice decides: 2 opens the next lesson,
    // 1 returns to the first sentence, and any other value stays put.
    if (m_s.TM24 == u"1" && m_s.SeeMode == 1 && m_s.AllReadCount == m_s.CurrentReadCount) {
        m_ports.textPages->hideChineseBubble();
        m_s.f = Variant(m_s.f.toNumber() + 1);
        const int count = m_ports.lesson->SenCountLabel();
        if (m_s.f.toNumber() <= count) {
            m_ports.lesson->LoadSentence();
            m_s.CurrentReadCount = Variant(0);
            m_ports.hints->GetWord();
            // With AllReadCount at 0, the next sentence is loaded but not read.
            if (m_s.AllReadCount.toNumber() > 0)
                startRead();
            m_ports.dictionary->hideWordCard();
        } else {
            m_s.f = Variant(count);
            if (m_c.readEndChecked == 2) {
                m_ports.lesson->IntoNextLesson();
            } else if (m_c.readEndChecked == 1) {
                m_ports.lesson->SenFrist();
                m_ports.textPages->scrollToTop();
            }
        }
    }
    m_ports.textPages->keepCurrentSentenceInView();
}

void SoundSystem::applySentenceTiming()
{
    const auto length = readsettings::readIntervalMs(m_s.S1.toText(), m_s.S2.toText(), m_c.Option3);
    // The interval comes from S1 and S2 whenever readIntervalMs can compute one. Otherwise the
    // previous interval is kept, capped at 20000 ms.
    m_s.ReadInterval = length ? *length : qMin(m_s.ReadInterval.toNumber(), 20000.0);
    applyRepeatIntervals();
}

void SoundSystem::applyRepeatIntervals()
{
    // The order of the original: modes 12, 6, 11, 10, 4, 8, 2, 1, 7.
    for (int m : {12, 6, 11, 10, 4, 8, 2, 1, 7}) {
        const double code = pauseCode(m)->toNumber();
        const auto ms = readsettings::intervalForCode(code, m_s.ReadInterval.toNumber());
        // A code with no interval leaves that mode's timer and pause checks as they are.
        if (!ms)
            continue;
        // This is where the pause checks that restoreReadMenus cleared are set again for the first
        // sentence.
        m_c.pauseChecked[readsettings::repeatRow(m)].set(readsettings::pauseIndex(code));
        repeatTimer(m)->setInterval(*ms);
    }
}

// --- A-B repeat ------------------------------------------------------------------------

void SoundSystem::abHover()
{
    // Hovering shows the start-point prompt only before the first A-B click.
    if (m_c.ABStep != 0)
        return;
    m_c.abCaption = QStringLiteral("开始点");
    m_c.abTipText = QStringLiteral("点击选取朗读开始点");
    m_c.abTipVisible = true;
    emit abChanged();
}

void SoundSystem::hms()
{
    // The first click stores the current position as S1. From the second click on, every click
    // stores the current position as S2. From the third click on, each click also restarts the
    // read from zero reads.
    ++m_c.ABStep;
    if (m_c.ABStep == 1) {
        m_c.abCaption = QStringLiteral("结束点");
        VoiceGetPosition();
        m_s.S1 = m_s.GetCurrentPosition;
        m_c.abTipText = QStringLiteral("点击选取朗读结束点");
    }
    if (m_c.ABStep >= 2) {
        m_c.abCaption = QStringLiteral("A-B复读");
        VoiceGetPosition();
        m_s.S2 = m_s.GetCurrentPosition;
        m_c.abTipText = QStringLiteral("点击可进行A-B复读");
    }
    if (m_c.ABStep >= 3) {
        m_c.abTipText = QStringLiteral("点击“朗读”按钮恢复整句朗读");
        m_s.CurrentReadCount = Variant(0);
        startRead();
    }
    m_c.abTipVisible = true;
    emit abChanged();
}

void SoundSystem::endAB()
{
    m_c.abCaption = QStringLiteral("A-B");
    m_c.ABStep = 0;
    m_c.abTipVisible = false;
    emit abChanged();
}

void SoundSystem::hideAbTip()
{
    if (!m_c.abTipVisible)
        return;
    m_c.abTipVisible = false;
    emit abChanged();
}

void SoundSystem::setAbEnabled(bool on)
{
    if (m_c.abEnabled == on)
        return;
    m_c.abEnabled = on;
    emit abChanged();
}

// --- Speed -----------------------------------------------------------------------------

void SoundSystem::setPlayerRate(double rate)
{
    if (m_wmp1)
        m_wmp1->setRate(rate);
}

void SoundSystem::SetRateMenu()
{
    // The backup engine refuses, and the speed checks stay as they were except for the group that
    // speedClicked sets afterwards.
    if (m_c.Option3) {
        message(QStringLiteral("您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。"));
        return;
    }
    // Any index other than 0 means half speed.
    const int index = m_c.PlayRateIndex == 0 ? 0 : 1;
    m_c.speedChecked.fill(index);
    setPlayerRate(index == 0 ? 1.0 : 0.5);
    // The read and video timers stop before the sentence restarts at the new rate.
    ReadTimer.setEnabled(false);
    m_ports.video->setVideoTimer(false);
    SenPlayCommand_Click();
}

void SoundSystem::speedClicked(int menu, int index)
{
    if (menu < 0 || menu >= SpeedMenuCount || index < 0 || index > 1)
        return;
    m_c.PlayRateIndex = index;
    SetRateMenu();
    m_c.speedChecked[menu] = index; // the clicked group shows its choice even when refused
}

void SoundSystem::toggleRate()
{
    if (!m_wmp1)
        return;
    // The rate toggles between 0.5 and 1.0; any other current rate goes to 0.5.
    const double next = m_wmp1->rate() == 0.5 ? 1.0 : 0.5;
    m_wmp1->setRate(next);
    m_c.speedChecked.fill(next == 1.0 ? 0 : 1);
}
