#include "platform/qtvoice.h"

#include <QTextToSpeech>

#include <algorithm>

QtVoice::QtVoice(bool preferChinese, QObject *parent)
    : Voice(parent)
    , m_preferChinese(preferChinese)
{
}

QtVoice::~QtVoice() = default;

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

void QtVoice::warmUp()
{
    ensureEngine();
}

void QtVoice::ensureEngine() const
{
    if (m_tried)
        return;
    m_tried = true;
    const QString engine = chooseEngine(QTextToSpeech::availableEngines());
    if (engine.isEmpty())
        return;
    auto *self = const_cast<QtVoice *>(this);
    m_tts = new QTextToSpeech(engine, self);
    if (m_tts->state() == QTextToSpeech::Error) {
        delete m_tts;
        m_tts = nullptr;
        return;
    }
    connect(m_tts, &QTextToSpeech::stateChanged, self, &QtVoice::onEngineState);
    m_tts->setVolume(m_volume / 100.0);
    // Voices of every locale, so the learner can pick any; the Mandarin one of
    // speech-dispatcher is listed under the C locale.
    QList<QVoice> all;
    const QLocale current = m_tts->locale();
    for (const QLocale &loc : m_tts->availableLocales()) {
        m_tts->setLocale(loc);
        all += m_tts->availableVoices();
    }
    m_tts->setLocale(current);
    m_voices = all;
    if (m_preferChinese) {
        auto it = std::find_if(m_voices.begin(), m_voices.end(), [](const QVoice &v) {
            return v.name().contains(QLatin1String("Mandarin")) || v.name().contains(QLatin1String("cmn"));
        });
        if (it != m_voices.end())
            m_tts->setVoice(*it);
    }
}

QStringList QtVoice::voiceNames() const
{
    ensureEngine();
    QStringList names;
    for (const QVoice &v : m_voices)
        names << v.name();
    return names;
}

bool QtVoice::setVoiceIndex(int index)
{
    ensureEngine();
    if (!m_tts || index < 0 || index >= m_voices.size())
        return false;
    m_voiceIndex = index;
    m_tts->setVoice(m_voices.at(index));
    return true;
}

void QtVoice::setRate(int rate)
{
    m_rate = std::clamp(rate, -10, 10);
    if (m_tts)
        m_tts->setRate(m_rate / 10.0);
}

void QtVoice::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    if (m_tts)
        m_tts->setVolume(m_volume / 100.0);
}

void QtVoice::say(const QString &text)
{
    ensureEngine();
    if (!m_tts)
        return;
    m_tts->setRate(m_rate / 10.0);
    m_queue << text;
    if (!m_speaking)
        speakNext();
}

void QtVoice::speakNext()
{
    if (m_queue.isEmpty()) {
        if (m_speaking) {
            m_speaking = false;
            emit stateChanged(State::Ready);
        }
        return;
    }
    const bool was = m_speaking;
    m_speaking = true;
    m_tts->say(m_queue.takeFirst());
    if (!was)
        emit stateChanged(State::Speaking);
}

void QtVoice::pause()
{
    if (m_tts && m_speaking)
        m_tts->pause();
}

void QtVoice::stop()
{
    m_queue.clear();
    if (m_tts)
        m_tts->stop();
    if (m_speaking) {
        m_speaking = false;
        emit stateChanged(State::Ready);
    }
}

Voice::State QtVoice::state() const
{
    if (!m_tts)
        return State::Error;
    if (m_tts->state() == QTextToSpeech::Paused)
        return State::Paused;
    return m_speaking ? State::Speaking : State::Ready;
}

bool QtVoice::isAvailable() const
{
    ensureEngine();
    return m_tts != nullptr;
}

void QtVoice::onEngineState()
{
    if (m_tts->state() == QTextToSpeech::Ready && m_speaking)
        speakNext();
    else if (m_tts->state() == QTextToSpeech::Error && m_speaking) {
        m_queue.clear();
        m_speaking = false;
        emit stateChanged(State::Error);
    }
}
