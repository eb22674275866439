#include "speech/speechwindow.h"

#include "state/variant.h"
#include "core/values.h"

SpeechWindow::SpeechWindow(VoiceFactory factory, Variant &voiceSlot, Variant &rateSlot, ManualClock *clock,
                           QObject *parent)
    : QObject(parent)
    , m_factory(std::move(factory))
    , m_voiceSlot(voiceSlot)
    , m_rateSlot(rateSlot)
    , m_clock(clock)
{
}

SpeechWindow::~SpeechWindow() = default;

void SpeechWindow::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (!m_voice && m_factory)
        m_voice = m_factory();
    if (m_voice)
        m_voice->setVolume(100);
    // Voice by its position in the list; outside the list the engine's default stays.
    const int n = int(values::roundHalfEven(m_voiceSlot.toNumber()));
    if (n >= 0 && n < voiceNames().size())
        chooseVoice(n);
    if (m_voice)
        m_voice->setRate(int(values::roundHalfEven(m_rateSlot.toNumber())));
    onLoaded();
}

void SpeechWindow::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    if (m_voice)
        m_voice->stop();
}

QStringList SpeechWindow::voiceNames() const
{
    return m_voice ? m_voice->voiceNames() : QStringList();
}

void SpeechWindow::chooseVoice(int index)
{
    if (!m_voice || !m_voice->setVoiceIndex(index))
        return;
    m_selected = index;
    m_voiceSlot = Variant(index);
}

void SpeechWindow::chooseRate(int rate)
{
    if (!m_voice)
        return;
    m_voice->setRate(rate);
    m_rateSlot = Variant(m_voice->rate());
}

int SpeechWindow::rate() const
{
    return m_voice ? m_voice->rate() : 0;
}

void SpeechWindow::testRead(const QString &text)
{
    load();
    say(text);
}

void SpeechWindow::say(const QString &text)
{
    if (m_voice)
        m_voice->say(text);
}

bool SpeechWindow::voiceDone() const
{
    if (!m_voice)
        return true;
    const Voice::State s = m_voice->state();
    return s == Voice::State::Ready || s == Voice::State::Error;
}

bool SpeechWindow::voiceSpeaking() const
{
    return m_voice && m_voice->state() == Voice::State::Speaking;
}
