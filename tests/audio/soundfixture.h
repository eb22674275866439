#pragma once

#include "state/form1state.h"
#include "audio/soundsystem.h"
#include "fakeplayer.h"
#include "fakevoice.h"
#include "recordingports.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>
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
            p->loadMs = loadMs;
            players.push_back(p.get());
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

    // Loads the default engine's players and opens the lesson, and lets the recording
    // load: the stamps of only() and stamp() count from there.
    void openLesson()
    {
        sys->loadVideoForm();
        sys->VoiceSet();
        sys->VoiceOpen();
        sys->applySentenceTiming();
        clock.advance(loadMs);
        origin = clock.now();
        log.clear();
    }

    QString stamp(QLatin1String what) const { return QStringLiteral("%1@%2").arg(what).arg(clock.now() - origin); }
    // The lines of the log that start with one of the prefixes, their stamps counted from
    // the origin.
    QStringList only(const QStringList &prefixes) const
    {
        QStringList out;
        for (const QString &line : log)
            for (const QString &p : prefixes)
                if (line.startsWith(p)) {
                    const int at = line.lastIndexOf(u'@');
                    out << line.left(at + 1) + QString::number(line.mid(at + 1).toLongLong() - origin);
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
    int loadMs = 20;     // the load time of the fake players
    qint64 origin = 0;   // virtual time the stamps of only() count from
    std::vector<FakePlayer *> players; // in the order made
    bool playersAvailable = true;
    int made = 0;
    FakeVoice *en = nullptr;
    FakeVoice *zh = nullptr;
    std::unique_ptr<SoundSystem> sys;
};
