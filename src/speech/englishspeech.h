#pragma once

#include "speech/speechwindow.h"

#include <QString>

#include <functional>

struct Form1State;

// The English voice as a hidden speaking service: it speaks untimed sentences and words
// without a sound file, and when such a speech ends it hands back to the study mode.
class EnglishSpeech final : public SpeechWindow
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<QString()> sentenceText; // the sentence page's English line
        std::function<QString()> wordText;     // the word card's word
        std::function<bool()> mainMinimized;
        std::function<void()> sentenceDone;    // a spoken sentence has ended
        std::function<void()> wordDone;        // a spoken word has ended
    };

    EnglishSpeech(Form1State &state, VoiceFactory factory, Hooks hooks, ManualClock *clock = nullptr,
                  QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(EnglishSpeech)

    // Speaks the word card's word; the word watcher follows it.
    void Command1_Click();
    // Speaks the current sentence (nothing while the main window is minimised); the
    // sentence watcher follows it either way.
    void Command2_Click();
    // Halts the voice at once.
    void TsPause();
    void unload() override;

    VbTimer Timer1; // word watcher, 100 ms
    VbTimer Timer2; // speaking flag, 100 ms, runs while loaded
    VbTimer Timer3; // sentence watcher, 100 ms

private:
    void onLoaded() override;
    void onSpeakingFlag();
    void onSentenceWatch();
    void onWordWatch();

    Form1State &m_state;
    Hooks m_hooks;
};
