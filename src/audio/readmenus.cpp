// The option menus of the read loop: read counts, pauses, the sentence page's advance,
// the Chinese read-aloud switch, continuous full-text playback and the lesson end.
#include "audio/soundsystem.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "audio/readsettings.h"
#include "speech/chinesespeech.h"


void SoundSystem::countClicked(int mode, int index)
{
    Variant *v = readsettings::readCountOf(m_s, mode);
    if (!v || index < 0 || index >= int(readsettings::countItems.size()))
        return;
    *v = Variant(readsettings::countItems[index]);
    m_c.countChecked[readsettings::repeatRow(mode)] = index;
}

void SoundSystem::pauseClicked(int mode, int index)
{
    Variant *code = pauseCode(mode);
    if (!code || index < 0 || index >= int(readsettings::pauseCodes.size()))
        return;
    const int c = readsettings::pauseCodes[index];
    // Applied at once, also to a timer that is counting down (it starts a new wait).
    repeatTimer(mode)->setInterval(*readsettings::intervalForCode(c, m_s.ReadInterval.toNumber()));
    *code = Variant(c);
    auto &checks = m_c.pauseChecked[readsettings::repeatRow(mode)];
    checks.reset();
    checks.set(index);
}

void SoundSystem::wordCountClicked(int index)
{
    if (index < 0 || index >= int(readsettings::wordCountItems.size()))
        return;
    m_c.wordCountChecked = index;
    m_s.WordReadCount = Variant(readsettings::wordCountItems[index]);
}

void SoundSystem::wordPauseClicked(int index)
{
    if (index < 0 || index >= int(readsettings::wordPauseItems.size()))
        return;
    m_c.wordPauseChecked = index;
    Timer25_11.setInterval(readsettings::wordPauseItems[index]);
    m_s.WordIntervalMs = Variant(readsettings::wordPauseItems[index]); // what the settings keep
}

void SoundSystem::senReadSetClicked(int index)
{
    if (index != 0 && index != 1)
        return;
    m_s.PlayMode = Variant(index);
    m_c.senReadSetChecked = index;
}

void SoundSystem::bjkClicked(int index)
{
    if (index == 2) {
        if (m_s.TM14 == u"0") {
            m_s.TM14 = Variant(QStringLiteral("1"));
            m_c.chineseSwitchCaption = QStringLiteral("关闭中文朗读");
            m_form16->load();
            message(QStringLiteral("开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，如果不能朗读中文，请点击“中文朗读设置”-“下载中文语音引擎”。"));
        } else {
            m_s.TM14 = Variant(QStringLiteral("0"));
            m_c.chineseSwitchCaption = QStringLiteral("开启中文朗读");
        }
    } else if (index == 3) {
        m_form16->load();
        m_ports.speech->showForm16();
    } else if (index == 5) {
        m_c.continuousChecked = !m_c.continuousChecked;
        m_s.TM24 = Variant(QString::fromLatin1(m_c.continuousChecked ? "1" : "0"));
        if (m_c.continuousChecked)
            AllReadCom();
        m_c.readEndMenuEnabled = m_c.continuousChecked;
    }
    emit controlsChanged();
}

void SoundSystem::readEndClicked(int index)
{
    if (index < 0 || index > 2)
        return;
    m_c.readEndChecked = index;
    m_s.TM10 = Variant(index);
}

void SoundSystem::autoNextLessonClicked(bool)
{
    // Both items show one option: the clicked one's check decides, both take the opposite.
    m_c.autoNextLesson = !m_c.autoNextLesson;
    m_ports.lesson->CommandCaption();
    emit controlsChanged();
}

void SoundSystem::restoreWordMenus()
{
    // A stored pause that is no item of the menu still times the word repeat, unchecked;
    // 0 or less would stop the word chain for good and keeps the interval there is.
    const double ms = m_s.WordIntervalMs.toNumber();
    if (ms > 0 && ms <= 60000)
        Timer25_11.setInterval(int(ms));
    m_c.wordCountChecked = readsettings::wordCountIndex(m_s.WordReadCount.toNumber());
    m_c.wordPauseChecked = readsettings::wordPauseIndex(Timer25_11.interval());
    emit controlsChanged();
}

void SoundSystem::restoreReadMenus()
{
    for (int i = 0; i < int(readsettings::repeatModes.size()); ++i) {
        const readsettings::RepeatMode &m = readsettings::repeatModes[i];
        m_c.countChecked[i] = readsettings::countIndex((m_s.*m.readCount).toNumber());
        m_c.pauseChecked[i].reset(); // pause items are checked by the first sentence
    }
    restoreWordMenus();
    m_c.senReadSetChecked = m_s.PlayMode.toNumber() == 0 ? 0 : 1;
    const QString tm10 = m_s.TM10.toText();
    m_c.readEndChecked = tm10 == u"0" ? 0 : tm10 == u"1" ? 1 : tm10 == u"2" ? 2 : -1;
    m_c.chineseSwitchCaption = m_s.TM14 == u"0" ? QStringLiteral("开启中文朗读") : QStringLiteral("关闭中文朗读");
    m_c.continuousChecked = !(m_s.TM24 == u"0");
    m_c.readEndMenuEnabled = m_c.continuousChecked;
    m_c.speedChecked.fill(0);
    m_c.PlayRateIndex = 0;
    m_c.playRateVisible = !m_c.Option3; // the backup engine has no speed
    if (m_s.ModeIndex.toNumber() == 9)
        Timer11.setEnabled(true);
    emit controlsChanged();
}
