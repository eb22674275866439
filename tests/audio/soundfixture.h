#pragma once

#include "app/form1state.h"
#include "audio/soundsystem.h"
#include "fakeplayer.h"
#include "fakevoice.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A sound system on virtual time with fake players and voices; every device command
// and every call into a neighbour lands in one log, stamped with the clock.
class SoundFixture : public ::testing::Test
{
protected:
    SoundFixture()
    {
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
        SoundLinks l;
        l.currentRecord = [this] { return record; };
        l.senEnglishText = [] { return QStringLiteral("Hello there."); };
        l.senChineseText = [] { return QStringLiteral("你好。"); };
        l.wordCardWord = [this] { return word; };
        l.sentenceCount = [this] { return sentenceCount; };
        l.lastSentenceEnd = [] { return 9.5; };
        l.resolvePath = [](const QString &p) { return p; };
        auto note = [this](const char *name) { return [this, name] { log << stamp(QLatin1String(name)); }; };
        l.LoadSentence = [this, note] {
            note("LoadSentence")();
            sys->applySentenceTiming();
        };
        l.GetWord = note("GetWord");
        l.SenNextCommand_Click = note("SenNextCommand_Click");
        l.SenBegainCommand_Click = note("SenBegainCommand_Click");
        l.SenFrist = note("SenFrist");
        l.IntoNextLesson = note("IntoNextLesson");
        l.WordNextSen = note("WordNextSen");
        l.MiniNextSen = note("MiniNextSen");
        l.ReadWord = note("ReadWord");
        l.SenStudyAdd = note("SenStudyAdd");
        l.WordStudyAdd = note("WordStudyAdd");
        l.scrollTextsToTop = note("scrollTextsToTop");
        l.keepFullTextInView = note("keepFullTextInView");
        l.showMessage = [this](const QString &, const QString &text) { messages << text; };
        sys = std::make_unique<SoundSystem>(s, std::move(dev), std::move(l), &clock);

        s.ModeIndex = 2;
        s.f = 1;
        s.S1 = 1.0;
        s.S2 = 2.0;
        s.TM14 = QStringLiteral("0");
        s.TM15 = QStringLiteral("0");
        s.CurrentBook = QStringLiteral("Book");
        s.GetCurrentPath = QStringLiteral("\\Sound\\Book\\1.mp3");
        for (int m : repeatModes)
            *sys->pauseCode(m) = 80000; // 1.0 x the sentence length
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
    QStringList messages;
    Form1State s;
    QString record = QStringLiteral("^Hello^ ^there^.#x#1#2#note#0#");
    QString word = QStringLiteral("hello");
    int sentenceCount = 5;
    qint64 mediaDuration = 60000;
    bool playersAvailable = true;
    int made = 0;
    FakeVoice *en = nullptr;
    FakeVoice *zh = nullptr;
    std::unique_ptr<SoundSystem> sys;
};
