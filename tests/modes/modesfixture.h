#pragma once

#include "modes/modecontext.h"

#include "recordingports.h"

#include <QStringList>

#include <memory>

// The mode code on stored controls, with every call into another subsystem recorded in
// order and every question answered from a set the test fills (truths).
struct ModesFixture : PortRecorder
{
    Form1State state;
    StoredControls controls;
    ManualClock clock;
    std::unique_ptr<Timer25> timers = std::make_unique<Timer25>(&clock);
    ModeContext ctx{state, controls, ports, *timers};

    ModesFixture() { state.DpiRatio = 1; }
    ~ModesFixture() { timers.reset(); }

    bool called(const QString &p) const { return calls.contains(p); }
    // A record of the given word pieces with blanks between them ("^Hello$hello$$$$$$^ ^").
    static QString recordOf(const QStringList &words)
    {
        QString r = QStringLiteral("^");
        for (const QString &w : words) {
            const bool word = !w.isEmpty() && w.front().isLetter();
            r += word ? w + u'$' + w.toLower() + QStringLiteral("$$$$$^") : w + u'^';
        }
        return r + QStringLiteral("#1.0#2.0#");
    }
};
