#pragma once

#include "state/form1state.h"
#include "audio/soundsystem.h"
#include "fakeplayer.h"
#include "fakevoice.h"
#include "recordingports.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A sound system on virtual time with fake players and voices; every device command
// and the calls into the neighbours that the loop is about land in one log, stamped with
// the clock.
class SoundFixture : public ::testing::Test
{
protected:
    SoundFixture()
    {
        record = QStringLiteral("^Hello^ ^there^.#x#1#2#note#0#");
        word = QStringLiteral("hello");
        SoundDevices dev;
        dev.makePlayer = [this]() -> std::unique_ptr<MediaPlayer> {
            if (!playersAvailable)
                return nullptr;
            static const char *names[] = {"mci2", "mci3", "wmp1", "wmp2", "wmp1", "wmp2", "wmp1", "wmp2"};
            auto p = std::make_unique<FakePlayer>(&clock, &log, QString::fromLatin1(names[made++ % 8]));
            p->mediaDuration = mediaDuration;
            return p;
        };
        dev.makeVoice = [this](bool chinese) -> std::unique_ptr<Voice> {
            auto v = std::make_unique<FakeVoice>(&clock, &log, QString::fromLatin1(chinese ? "zh" : "en"));
            (chinese ? zh : en) = v.get();
            return v;
        };
        rec.senEnglish = QStringLiteral("Hello there.");
        rec.senChinese = QStringLiteral("你好。");
        rec.sentenceCount = [this] { return sentenceCount; };
        rec.lastSentenceEnd = 9.5;
        rec.filePath = [](const QString &p) { return p; };
        rec.route = [this](const QString &name) {
            static const QStringList logged{
                QStringLiteral("LoadSentence"), QStringLiteral("GetWord"), QStringLiteral("SenNextCommand_Click"),
                QStringLiteral("SenBegainCommand_Click"), QStringLiteral("SenFrist"), QStringLiteral("IntoNextLesson"),
                QStringLiteral("WordNextSen"), QStringLiteral("MiniNextSen"), QStringLiteral("ReadWord"),
                QStringLiteral("SenStudyAdd"), QStringLiteral("WordStudyAdd"), QStringLiteral("ScrollTextPagesToTop"),
                QStringLiteral("keepFullTextInView")};
            if (logged.contains(name))
                log << QStringLiteral("%1@%2").arg(name).arg(clock.now());
            if (name == u"LoadSentence")
                sys->applySentenceTiming();
        };
        sys = std::make_unique<SoundSystem>(s, std::move(dev), rec.ports, &clock);

        s.ModeIndex = 2;
        s.f = 1;
        s.S1 = 1.0;
        s.S2 = 2.0;
        s.TM14 = QStringLiteral("0");
        s.TM15 = QStringLiteral("0");
        s.CurrentBook = QStringLiteral("Book");
        s.GetCurrentPath = QStringLiteral("\\Sound\\Book\\1.mp3");
        for (const readsettings::RepeatMode &m : readsettings::repeatModes)
            *sys->pauseCode(m.mode) = 80000; // 1.0 x the sentence length
    }

    // Loads the default engine's players and opens the lesson.
    void openLesson()
    {
        sys->loadVideoForm();
        sys->VoiceSet();
        sys->VoiceOpen();
        sys->applySentenceTiming();
        log.clear();
    }

    QString stamp(QLatin1String what) const { return QStringLiteral("%1@%2").arg(what).arg(clock.now()); }
    // The log without lines of the given prefixes (the word player, volumes).
    QStringList only(const QStringList &prefixes) const
    {
        QStringList out;
        for (const QString &line : log)
            for (const QString &p : prefixes)
                if (line.startsWith(p)) {
                    out << line;
                    break;
                }
        return out;
    }

    ManualClock clock;
    QStringList log;
    Form1State s;
    PortRecorder rec; // the neighbours of the sound: their calls, the record and word they give
    QString &record = rec.record;
    QString &word = rec.wordCardWord;
    int sentenceCount = 5;
    qint64 mediaDuration = 60000;
    bool playersAvailable = true;
    int made = 0;
    FakeVoice *en = nullptr;
    FakeVoice *zh = nullptr;
    std::unique_ptr<SoundSystem> sys;
};
