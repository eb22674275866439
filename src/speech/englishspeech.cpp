/*
 * Speaks single words or sentences through the English voice, whose settings are TM2 and TM3, and
 * reports when each speech ends. A word or a sentence request starts its own 100 ms watcher
 * (Timer1 or Timer3) and turns the other off, so only the latest request's done hook fires. Timer2
 * copies whether the voice is speaking into TsRead for as long as the window is loaded.
 */
#include "speech/englishspeech.h"

#include "state/form1state.h"

EnglishSpeech::EnglishSpeech(Form1State &state, VoiceFactory factory, Hooks hooks, ManualClock *clock,
                             QObject *parent)
    : SpeechWindow(std::move(factory), state.TM2, state.TM3, clock, parent)
    , Timer1(clock, this)
    , Timer2(clock, this)
    , Timer3(clock, this)
    , m_state(state)
    , m_hooks(std::move(hooks))
{
    for (VbTimer *t : {&Timer1, &Timer2, &Timer3})
        t->setInterval(100);
    connect(&Timer1, &VbTimer::timeout, this, &EnglishSpeech::onWordWatch);
    connect(&Timer2, &VbTimer::timeout, this, &EnglishSpeech::onSpeakingFlag);
    connect(&Timer3, &VbTimer::timeout, this, &EnglishSpeech::onSentenceWatch);
}

void EnglishSpeech::onLoaded()
{
    // Updates to the speaking flag begin only once the window is loaded.
    Timer2.setEnabled(true);
}

void EnglishSpeech::unload()
{
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    SpeechWindow::unload();
}

void EnglishSpeech::Command1_Click()
{
    load();
    if (m_hooks.wordText)
        say(m_hooks.wordText());
    Timer1.setEnabled(true);
    Timer3.setEnabled(false);
}

void EnglishSpeech::Command2_Click()
{
    load();
    const bool minimized = m_hooks.mainMinimized && m_hooks.mainMinimized();
    // While minimised nothing is spoken, but the watcher still starts, so sentenceDone fires on
    // its first tick once the voice is done and the study mode moves on.
    if (!minimized && m_hooks.sentenceText)
        say(m_hooks.sentenceText());
    Timer3.setEnabled(true);
    Timer1.setEnabled(false);
}

void EnglishSpeech::TsPause()
{
    if (voice())
        voice()->pause();
}

void EnglishSpeech::onSpeakingFlag()
{
    // Without an engine the flag stays 1, so that every later request tries again.
    m_state.TsRead = Variant(!voice() || voiceSpeaking() ? 1 : 0);
}

void EnglishSpeech::onSentenceWatch()
{
    if (!voiceDone())
        return;
    // Both watchers stop before the hook runs, so a hook that starts a new word or sentence keeps
    // the watcher it enables.
    Timer3.stop();
    Timer1.stop();
    if (m_hooks.sentenceDone)
        m_hooks.sentenceDone();
}

void EnglishSpeech::onWordWatch()
{
    if (!voiceDone())
        return;
    Timer1.stop();
    Timer3.stop();
    if (m_hooks.wordDone)
        m_hooks.wordDone();
}
