#include "platform/qtvoice.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTextToSpeech>
#include <QThread>

#include <algorithm>
#include <tuple>

namespace {

// Two engines made at once both try to start the speech-dispatcher daemon, and one of
// them fails: the engines are made one after the other.
QMutex &engineMaking()
{
    static QMutex mutex;
    return mutex;
}

bool isVariant(const QString &name)
{
    return name.contains(QLatin1Char('+'));
}

bool chineseLanguage(QLocale::Language language)
{
    return language == QLocale::Chinese || language == QLocale::Cantonese;
}

// Voices under the C locale carry their language only in their name.
bool voiceOffered(const QtVoice::VoiceEntry &v, bool chinese)
{
    if (v.locale.language() == QLocale::C) {
        if (chinese)
            return v.name.startsWith(QLatin1String("Chinese")) || v.name.contains(QLatin1String("Mandarin"))
                || v.name.contains(QLatin1String("Cantonese"));
        return v.name.startsWith(QLatin1String("English"));
    }
    return chinese ? chineseLanguage(v.locale.language()) : v.locale.language() == QLocale::English;
}

// 0 for the voice the language is best read with, larger for the others.
int rank(const QtVoice::VoiceEntry &v, bool chinese)
{
    const QString base = v.name.section(QLatin1Char('+'), 0, 0);
    if (chinese) {
        // espeak-ng's Mandarin reads characters correctly only with its Pinyin rules.
        if (base.contains(QLatin1String("Pinyin")))
            return 0;
        if (base.contains(QLatin1String("Mandarin")) || v.locale.language() == QLocale::Chinese)
            return 1;
        return 2;
    }
    if (base == QLatin1String("English (America)"))
        return 0;
    return v.locale.territory() == QLocale::UnitedStates ? 1 : 2;
}

} // namespace

// The engine and its queue, on the voice's own thread. Each text said carries a number;
// `finished` names the last text spoken when the queue has run empty.
class QtVoiceWorker final : public QObject
{
    Q_OBJECT

public:
    explicit QtVoiceWorker(bool chinese)
        : m_chinese(chinese)
    {
    }

    void start()
    {
        const QString engine = QtVoice::chooseEngine(QTextToSpeech::availableEngines());
        // speech-dispatcher gives up when its daemon, started by the first connection, is
        // slow to come up (a busy machine): the next try finds it running.
        for (int attempt = 0; !engine.isEmpty() && !m_tts && attempt < 3; ++attempt) {
            if (attempt > 0)
                QThread::msleep(1500);
            const QMutexLocker lock(&engineMaking());
            m_tts = new QTextToSpeech(engine, this);
            if (!usable(*m_tts)) {
                delete m_tts;
                m_tts = nullptr;
            }
        }
        if (!m_tts) {
            emit unavailable();
            return;
        }
        connect(m_tts, &QTextToSpeech::stateChanged, this, &QtVoiceWorker::onState);
        // Only the locales of the window's language: each locale is a round trip to the
        // engine, and all of them list thousands of voices.
        QList<QVoice> found;
        QList<QtVoice::VoiceEntry> entries;
        for (const QLocale &locale : m_tts->availableLocales()) {
            if (!QtVoice::localeOffered(locale, m_chinese))
                continue;
            m_tts->setLocale(locale);
            for (const QVoice &v : m_tts->availableVoices()) {
                found << v;
                entries << QtVoice::VoiceEntry{v.name(), locale};
            }
        }
        QStringList names;
        for (int i : QtVoice::offeredVoices(entries, m_chinese)) {
            m_voices << found.at(i);
            m_locales << entries.at(i).locale;
            names << found.at(i).name();
        }
        // The engine's own choice is the language's best voice.
        if (!m_voices.isEmpty())
            setVoice(0);
        emit ready(names);
    }

    void say(const QString &text, quint64 seq)
    {
        if (!m_tts) {
            emit finished(seq, true);
            return;
        }
        m_queue.push_back({text, seq});
        if (!m_busy)
            speakNext();
    }

    void setVoice(int index)
    {
        if (!m_tts || index < 0 || index >= m_voices.size())
            return;
        m_tts->setLocale(m_locales.at(index));
        m_tts->setVoice(m_voices.at(index));
    }

    void setRate(int rate)
    {
        m_rate = rate;
        if (m_tts)
            m_tts->setRate(rate / 10.0);
    }

    void setVolume(int volume)
    {
        if (m_tts)
            m_tts->setVolume(volume / 100.0);
    }

    void pause()
    {
        if (m_tts && m_busy)
            m_tts->pause();
    }

    void stop()
    {
        m_queue.clear();
        m_busy = false;
        if (m_tts)
            m_tts->stop();
    }

signals:
    void ready(const QStringList &names);
    void unavailable();
    void finished(quint64 seq, bool failed);

private:
    struct Item
    {
        QString text;
        quint64 seq;
    };

    // An engine whose default locale (the interface's Chinese) has no voice of its own
    // reports a configuration error, yet it is connected and speaks once a voice is
    // chosen, which start() does.
    static bool usable(const QTextToSpeech &tts)
    {
        if (tts.state() != QTextToSpeech::Error)
            return true;
        return tts.errorReason() == QTextToSpeech::ErrorReason::Configuration && !tts.availableLocales().isEmpty();
    }

    void speakNext()
    {
        while (!m_queue.isEmpty()) {
            const Item item = m_queue.takeFirst();
            m_current = item.seq;
            // The engine reports nothing for an empty text.
            if (item.text.trimmed().isEmpty())
                continue;
            m_busy = true;
            m_begun = false;
            m_tts->setRate(m_rate / 10.0);
            m_tts->say(item.text);
            return;
        }
        m_busy = false;
        emit finished(m_current, false);
    }

    void onState(QTextToSpeech::State s)
    {
        if (!m_busy)
            return;
        if (s == QTextToSpeech::Speaking) {
            m_begun = true;
        } else if (s == QTextToSpeech::Ready && m_begun) {
            // A Ready before the text has begun is the end of a text cut off earlier.
            speakNext();
        } else if (s == QTextToSpeech::Error) {
            m_queue.clear();
            m_busy = false;
            emit finished(m_current, true);
        }
    }

    bool m_chinese;
    QTextToSpeech *m_tts = nullptr;
    QList<QVoice> m_voices;
    QList<QLocale> m_locales;
    QList<Item> m_queue;
    quint64 m_current = 0;
    int m_rate = 0;
    bool m_busy = false;
    bool m_begun = false;
};

QtVoice::QtVoice(bool chinese, QObject *parent)
    : Voice(parent)
    , m_chinese(chinese)
{
}

QtVoice::~QtVoice()
{
    if (!m_thread)
        return;
    // The engine is not deleted: closing a speech-dispatcher connection takes seconds,
    // and the voice goes only at the program's end. An engine without a sound device can
    // hang in a call; its thread is then left to end with the process.
    QMetaObject::invokeMethod(m_worker, &QtVoiceWorker::stop, Qt::QueuedConnection);
    m_thread->quit();
    if (m_thread->wait(200))
        delete m_thread;
}

QString QtVoice::chooseEngine(const QStringList &engines)
{
    for (const char *name : {"speechd", "flite"}) {
        if (engines.contains(QLatin1String(name)))
            return QLatin1String(name);
    }
    for (const QString &e : engines) {
        if (e != QLatin1String("mock"))
            return e;
    }
    return {};
}

bool QtVoice::localeOffered(const QLocale &locale, bool chinese)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::C)
        return true;
    return chinese ? chineseLanguage(language) : language == QLocale::English;
}

QList<int> QtVoice::offeredVoices(const QList<VoiceEntry> &all, bool chinese)
{
    QList<int> order;
    QStringList seen;
    for (int i = 0; i < all.size(); ++i) {
        if (voiceOffered(all[i], chinese) && !seen.contains(all[i].name)) {
            seen << all[i].name;
            order << i;
        }
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const VoiceEntry &x = all[a];
        const VoiceEntry &y = all[b];
        return std::make_tuple(isVariant(x.name), rank(x, chinese), x.name)
            < std::make_tuple(isVariant(y.name), rank(y, chinese), y.name);
    });
    return order;
}

void QtVoice::prepare()
{
    if (m_thread)
        return;
    m_engine = Engine::Starting;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new QtVoiceWorker(m_chinese);
    m_worker->moveToThread(m_thread);
    connect(m_worker, &QtVoiceWorker::ready, this, &QtVoice::onReady);
    connect(m_worker, &QtVoiceWorker::unavailable, this, &QtVoice::onUnavailable);
    connect(m_worker, &QtVoiceWorker::finished, this, &QtVoice::onFinished);
    m_thread->start();
    QtVoiceWorker *w = m_worker;
    const int rate = m_rate;
    const int volume = m_volume;
    QMetaObject::invokeMethod(w, [w, rate, volume] {
        w->start();
        w->setRate(rate);
        w->setVolume(volume);
    }, Qt::QueuedConnection);
}

bool QtVoice::voicesKnown() const
{
    return m_engine == Engine::Ready || m_engine == Engine::None;
}

bool QtVoice::setVoiceIndex(int index)
{
    if (m_engine != Engine::Ready || index < 0 || index >= m_names.size())
        return false;
    m_voiceIndex = index;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, index] { w->setVoice(index); }, Qt::QueuedConnection);
    return true;
}

void QtVoice::setRate(int rate)
{
    m_rate = std::clamp(rate, -10, 10);
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [w = m_worker, r = m_rate] { w->setRate(r); }, Qt::QueuedConnection);
}

void QtVoice::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [w = m_worker, v = m_volume] { w->setVolume(v); }, Qt::QueuedConnection);
}

void QtVoice::say(const QString &text)
{
    prepare();
    if (m_engine == Engine::None) {
        setState(State::Error);
        return;
    }
    const quint64 seq = ++m_seq;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, text, seq] { w->say(text, seq); }, Qt::QueuedConnection);
    setState(State::Speaking);
}

void QtVoice::pause()
{
    if (!m_worker || m_state != State::Speaking)
        return;
    QMetaObject::invokeMethod(m_worker, &QtVoiceWorker::pause, Qt::QueuedConnection);
    setState(State::Paused);
}

void QtVoice::stop()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, &QtVoiceWorker::stop, Qt::QueuedConnection);
    if (m_state == State::Speaking || m_state == State::Paused)
        setState(State::Ready);
}

Voice::State QtVoice::state() const
{
    return m_engine == Engine::None ? State::Error : m_state;
}

bool QtVoice::isAvailable() const
{
    return m_engine != Engine::None;
}

void QtVoice::onReady(const QStringList &names)
{
    m_engine = Engine::Ready;
    m_names = names;
    emit voicesReady();
}

void QtVoice::onUnavailable()
{
    m_engine = Engine::None;
    m_names.clear();
    if (m_state == State::Speaking || m_state == State::Paused)
        setState(State::Error);
    emit voicesReady();
}

void QtVoice::onFinished(quint64 seq, bool failed)
{
    // Reports of texts cut off by stop() or followed by newer ones change nothing.
    if (seq != m_seq || m_state != State::Speaking)
        return;
    setState(failed ? State::Error : State::Ready);
}

void QtVoice::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

#include "qtvoice.moc"
