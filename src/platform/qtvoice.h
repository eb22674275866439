#pragma once

#include "platform/voice.h"

#include <QList>
#include <QLocale>
#include <QStringList>

class QThread;
class QtVoiceWorker;

// Voice over Qt TextToSpeech. The engine lives on a thread of its own: making the
// speech-dispatcher engine takes seconds, and without a sound device its calls block for
// good. This side only posts to that thread and mirrors what it reports, so no call here
// ever waits for the engine.
class QtVoice final : public Voice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtVoice)

public:
    // chinese: the voices of the Chinese read-aloud, else the English ones.
    explicit QtVoice(bool chinese, QObject *parent = nullptr);
    ~QtVoice() override;

    // The engine to use among those installed: speech-dispatcher, then flite, then any
    // other; never just the first listed (their order varies). Empty when none.
    static QString chooseEngine(const QStringList &engines);

    struct VoiceEntry
    {
        QString name;
        QLocale locale;
    };
    // Whether the voices of an engine locale may be offered (the language's own locales,
    // and the C locale, under which speech-dispatcher lists Mandarin).
    static bool localeOffered(const QLocale &locale, bool chinese);
    // The voices offered, as positions in `all`: only the language's voices, its best
    // voice first, then the other plain voices, then their variants ("name+variant"), each
    // by name. The order does not depend on the engine's, so that a stored position keeps
    // naming the same voice from run to run.
    static QList<int> offeredVoices(const QList<VoiceEntry> &all, bool chinese);

    void warmUp() { prepare(); }
    void prepare() override;
    bool voicesKnown() const override;

    QStringList voiceNames() const override { return m_names; }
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
    enum class Engine { NotStarted, Starting, Ready, None };

    void onReady(const QStringList &names);
    void onUnavailable();
    void onFinished(quint64 seq, bool failed);
    void setState(State s);

    bool m_chinese;
    QThread *m_thread = nullptr;
    QtVoiceWorker *m_worker = nullptr;
    Engine m_engine = Engine::NotStarted;
    QStringList m_names;
    int m_voiceIndex = -1;
    int m_rate = 0;
    int m_volume = 100;
    quint64 m_seq = 0; // number of the last text said
    State m_state = State::Ready;
};
