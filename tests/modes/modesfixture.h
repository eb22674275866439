#pragma once

#include "modes/modecontext.h"

#include <QStringList>

#include <memory>

// The mode code on stored controls, with every call into another subsystem recorded in
// order and every test answered from a set the test fills.
struct ModesFixture
{
    Form1State state;
    StoredControls controls;
    ModeServices services;
    ManualClock clock;
    std::unique_ptr<Timer25> timers = std::make_unique<Timer25>(&clock);
    ModeContext ctx{state, controls, services, *timers};

    QStringList calls;
    QStringList truths{QStringLiteral("WindowNormal")};
    QStringList messages;
    QStringList timerEvents; // "Timer3 off", "ReadTimer on", ...
    QString record;

    ModesFixture()
    {
        state.DpiRatio = 1;
        services.call = [this](QStringView p) { calls << p.toString(); };
        services.test = [this](QStringView n) { return truths.contains(n.toString()); };
        services.setTimer = [this](QStringView t, bool on) {
            timerEvents << t.toString() + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
        };
        services.message = [this](const QString &title, const QString &text) { messages << title + u'|' + text; };
        services.currentRecord = [this] { return record; };
        services.storeCurrentRecord = [this](const QString &r) { record = r; };
        services.setChecked = [this](QStringView item, bool on) {
            calls << QStringLiteral("check ") + item.toString() + (on ? QStringLiteral("=1") : QStringLiteral("=0"));
        };
        services.popup = [this](QStringView m) { calls << QStringLiteral("popup ") + m.toString(); };
        services.showWindow = [this](QStringView w) { calls << QStringLiteral("show ") + w.toString(); };
        services.playSound = [this](const QString &p) { calls << QStringLiteral("sound ") + p; };
    }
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
