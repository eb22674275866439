#pragma once

// The whole program on a temporary program folder filled from the installation data, with
// fake players, voices and recorders on virtual time. Header only: the tests that use it
// link the program's libraries, the test mains do not.

#include "app/form1.h"
#include "app/form1wiring.h"
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
#include "platform/richtextstore.h"
#include "testenv.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace testenv {

// Fills the folder from the installation data.
inline bool fillFromInstallData(const TempProgramFolder &folder)
{
    return copyTree(installDataDir(), folder.path());
}

// Fills the folder from the installation data with the generated word tables (their
// articles and word sounds aside).
inline bool fillWithWordTables(const TempProgramFolder &folder)
{
    return fillFromInstallData(folder)
           && copyTree(generatedDataDir() + QStringLiteral("/SETTING"), folder.file(QStringLiteral("SETTING")));
}

// Sets field `field` (counted from 1) of the folder's settings file.
inline bool setSettingsField(const TempProgramFolder &folder, int field, const QString &value)
{
    const QString settings = folder.file(QStringLiteral("SETTING/SetFile.dat"));
    QStringList fields = RichText::load(settings).text.split(u'/');
    if (field < 1 || fields.size() <= field)
        return false;
    fields[field - 1] = value;
    return RichText::save(settings, fields.join(u'/')).ok;
}

// The study mode the program starts in (settings field 3).
inline bool setStartMode(const TempProgramFolder &folder, int mode)
{
    return setSettingsField(folder, 3, QString::number(mode));
}

// Fake devices on `clock`, logging to `log`. Every player made is appended to `players`
// (when given) and named by `playerName(n)`, n counting the players made so far.
struct FakeDeviceNames
{
    std::function<QString(int)> player = [](int) { return QStringLiteral("player"); };
    std::function<QString(bool chinese)> voice = [](bool) { return QStringLiteral("voice"); };
    std::function<QString(int)> capture = [](int) { return QStringLiteral("rec"); };
};

inline Form1Devices fakeDevices(ManualClock &clock, QStringList &log, std::vector<FakePlayer *> *players = nullptr,
                                FakeDeviceNames names = {})
{
    Form1Devices d;
    d.clock = &clock;
    auto made = std::make_shared<int>(0);
    d.sound.makePlayer = [&clock, &log, players, made, names]() -> std::unique_ptr<MediaPlayer> {
        auto p = std::make_unique<FakePlayer>(&clock, &log, names.player((*made)++));
        p->mediaDuration = 3600000;
        if (players)
            players->push_back(p.get());
        return p;
    };
    d.sound.makeVoice = [&clock, &log, names](bool chinese) -> std::unique_ptr<Voice> {
        return std::make_unique<FakeVoice>(&clock, &log, names.voice(chinese));
    };
    auto captures = std::make_shared<int>(0);
    d.makeCapture = [&log, captures, names] { return std::make_unique<FakeRecorder>(&log, names.capture((*captures)++)); };
    return d;
}

// Creates the main window on the folder and runs its start-up on a fixed day.
inline std::unique_ptr<Form1> startProgram(const TempProgramFolder &folder, Form1Devices devices,
                                           const QDate &today = QDate(2026, 3, 10))
{
    auto form = std::make_unique<Form1>(folder.path(), std::move(devices));
    form->setToday(today);
    form->load();
    return form;
}

} // namespace testenv
