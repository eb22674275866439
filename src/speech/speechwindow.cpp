/*
 * Drives one speech voice, made by the factory on the first prepare and kept until destruction, so
 * unload and load never remake it. load sets the rate from the rate slot at once and applies the
 * voice slot either right away or from onVoicesReady once the engine has listed its voices. say
 * and voiceDone share m_saidAt and m_budget: say adds each text's bound, and voiceDone compares
 * the time since m_saidAt with that sum and stops the voice once it runs out. Time comes from the
 * given clock, else from one timer shared by every instance.
 */
#include "speech/speechwindow.h"

#include "state/variant.h"
#include "core/values.h"

#include <QElapsedTimer>

#include <algorithm>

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

void SpeechWindow::prepare()
{
    if (!m_voice && m_factory) {
        m_voice = m_factory();
        if (m_voice)
            connect(m_voice.get(), &Voice::voicesReady, this, &SpeechWindow::onVoicesReady);
    }
    if (m_voice)
        m_voice->prepare();
}

void SpeechWindow::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Cleared so that a load after unload applies the voice slot again.
    m_slotApplied = false;
    prepare();
    if (m_voice)
        m_voice->setVolume(100);
    // With no voice, the slot is still marked applied; the voice list is empty, so no voice is
    // chosen.
    if (!m_voice || m_voice->voicesKnown())
        applyVoiceSlot();
    if (m_voice)
        m_voice->setRate(int(values::roundHalfEven(m_rateSlot.toNumber())));
    onLoaded();
}

void SpeechWindow::applyVoiceSlot()
{
    m_slotApplied = true;
    // Voice by its position in the list; outside the list the engine's default stays.
    const int n = int(values::roundHalfEven(m_voiceSlot.toNumber()));
    if (n >= 0 && n < voiceNames().size())
        chooseVoice(n);
}

void SpeechWindow::onVoicesReady()
{
    if (m_loaded && !m_slotApplied)
        applyVoiceSlot();
    // Text given while the engine was starting has waited for it: its bound starts now.
    if (m_budget > 0)
        m_saidAt = now();
    emit voicesChanged();
}

void SpeechWindow::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_budget = 0;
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
    // The slot is written only when the engine accepts the index, so a rejected choice leaves it
    // unchanged.
    m_voiceSlot = Variant(index);
}

void SpeechWindow::chooseRate(int rate)
{
    if (!m_voice)
        return;
    m_voice->setRate(rate);
    // Stores what the voice reports, which may differ from the requested rate.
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
    if (!m_voice)
        return;
    const Voice::State s = m_voice->state();
    // An idle or failed voice has spent its earlier bound, so the new text opens a fresh window.
    // While it is still speaking, the bounds add up from the older start.
    if (s == Voice::State::Ready || s == Voice::State::Error) {
        m_saidAt = now();
        m_budget = 0;
    }
    m_budget += speechBudgetMs(text, m_voice->rate());
    m_voice->say(text);
}

bool SpeechWindow::voiceDone()
{
    if (!m_voice)
        return true;
    const Voice::State s = m_voice->state();
    if (s == Voice::State::Ready || s == Voice::State::Error) {
        m_budget = 0;
        return true;
    }
    // A zero budget never times out, so a voice that has been given no text waits for its state
    // alone.
    if (m_budget > 0 && now() - m_saidAt >= m_budget) {
        // Silent or hanging: what it still holds is given up.
        m_budget = 0;
        m_voice->stop();
        return true;
    }
    return false;
}

qint64 SpeechWindow::speechBudgetMs(const QString &text, int rate)
{
    // About twice what a voice takes at the normal rate: a Chinese character takes a
    // syllable, other characters a fraction of one; the slowest rate halves the speed.
    qint64 ms = 3000;
    for (const QChar c : text)
        ms += c.unicode() >= 0x2E80 ? 600 : 120;
    // Only negative rates slow the bound. For "Hi!" at rate -3: 3000 + 3*120 = 3360 ms, then
    // 3360*13/10 = 4368 ms. At rate -10 or below it doubles to 6720 ms; at positive rates it stays
    // at 3360 ms.
    const int slower = std::clamp(-rate, 0, 10);
    return ms * (10 + slower) / 10;
}

qint64 SpeechWindow::now() const
{
    if (m_clock)
        return m_clock->now();
    // Started on the first call that has no clock, so all instances measure from that moment.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

bool SpeechWindow::voiceSpeaking() const
{
    return m_voice && m_voice->state() == Voice::State::Speaking;
}
