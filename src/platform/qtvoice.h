#pragma once

#include "platform/voice.h"

#include <QLocale>
#include <QStringList>
#include <QVoice>

class QTextToSpeech;

// Voice over Qt TextToSpeech. The engine is made on the first use or on warmUp(); making
// the speech-dispatcher engine takes seconds, so the program calls warmUp() early, off
// any click.
class QtVoice final : public Voice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtVoice)

public:
    // preferChinese: the Chinese read-aloud wants the Mandarin voice first.
    explicit QtVoice(bool preferChinese, QObject *parent = nullptr);
    ~QtVoice() override;

    // The engine to use among those installed: speech-dispatcher, then flite, then any
    // other; never just the first listed (their order varies). Empty when none.
    static QString chooseEngine(const QStringList &engines);

    void warmUp();

    QStringList voiceNames() const override;
    bool setVoiceIndex(int index) override;
    int voiceIndex() const override { return m_voiceIndex; }
    int rate() const override { return m_rate; }
    void setRate(int rate) override;
    void setVolume(int volume) override;
    void say(const QString &text) override;
    void pause() override;
    void stop() override;
    State state() const override;
    bool isAvailable() const override;

private:
    void ensureEngine() const;
    void speakNext();
    void onEngineState();

    bool m_preferChinese;
    mutable QTextToSpeech *m_tts = nullptr;
    mutable bool m_tried = false;
    mutable QList<QVoice> m_voices;
    QStringList m_queue;
    int m_voiceIndex = -1;
    int m_rate = 0;
    int m_volume = 100;
    bool m_speaking = false;
};
