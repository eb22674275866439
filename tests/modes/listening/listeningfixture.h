#pragma once

#include "lesson/sentencerecord.h"
#include "modes/listening/listening.h"
#include "modes/modecontext.h"

#include "recordingports.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// Both pages on stored controls: the lesson is a list of records (sentence f current), every
// call into another subsystem is recorded, questions are answered from `truths`.
struct ListeningFixture : PortRecorder
{
    Form1State state;
    StoredControls controls;
    ManualClock clock;
    std::unique_ptr<Timer25> timers = std::make_unique<Timer25>(&clock);
    ModeContext ctx{state, controls, ports, *timers};
    QStringList lesson; // record i at i - 1
    Listening listening{ctx};

    ListeningFixture()
    {
        state.DpiRatio = 1;
        state.OrderRightRes = 90;
        state.TM27 = QStringLiteral("0");
        basicLabel = [this](int i) { return i >= 1 && i <= lesson.size() ? lesson[i - 1] : QString(); };
        setBasicLabel = [this](int i, const QString &r) {
            if (i >= 1 && i <= lesson.size())
                lesson[i - 1] = r;
            if (i == int(state.f.toInt()))
                record = r;
        };
        sentenceCount = [this] { return int(lesson.size()); };
        controls.setRect(u"OrderModePicture", QRectF(0, 0, 9000, 7000));
        controls.setRect(u"ClickWordModePicture", QRectF(0, 0, 9000, 7000));
        controls.setRect(u"Form1", QRectF(0, 0, 12000, 9000));
        controls.setRect(u"Picture7(56)", QRectF(840, 1035, 1335, 195));
    }
    ~ListeningFixture() { timers.reset(); }

    // A standard record of the given tokens ("The", " ", "cat", "."), start and end times,
    // field 12 as given.
    static QString recordOf(const QStringList &tokens, const QString &accuracy = QString())
    {
        QString english = QStringLiteral("^");
        for (const QString &t : tokens) {
            const bool word = !t.isEmpty() && t.front().isLetter();
            english += word ? t + u'$' + t.toLower() + QStringLiteral("$$$$$^") : t + u'^';
        }
        SentenceRecord r = SentenceRecord::newRecord(english, QStringLiteral("中文"));
        r.setField(SentenceRecord::StartTime, u"1");
        r.setField(SentenceRecord::EndTime, u"2");
        r.setField(SentenceRecord::OrderingAccuracy, accuracy);
        return r.text();
    }
    // The sentence made current as the lesson does it: the words built, the pointer set, the
    // panel refreshed.
    void makeCurrent(int f)
    {
        state.f = f;
        state.AllSenCount = int(lesson.size());
        record = lesson.value(f - 1);
        listening.ShowClickSet();
        listening.OrderSenRes();
        listening.OrderRes();
    }
    OrderPage &order() { return listening.order(); }
    ListenPage &listen() { return listening.listen(); }
    // The tile now showing this text (the first of equal ones), 0 for none.
    int tileOf(const QString &text) const
    {
        for (int t = 1; t <= const_cast<ListeningFixture *>(this)->listening.order().OrderWordCount(); ++t)
            if (controls.isVisible(element(u"ShowClickLabel", t)) && controls.caption(element(u"ShowClickLabel", t)) == text)
                return t;
        return 0;
    }
    void clickTile(const QString &text, int button = 1)
    {
        const int t = tileOf(text);
        ASSERT_GT(t, 0) << qPrintable(text);
        order().tileDown(t);
        order().tileUp(t, button);
    }
    QString field12(int i) const { return SentenceRecord(lesson.value(i - 1)).orderingAccuracy(); }
    int countOf(const QString &call) const { return int(calls.count(call)); }
};
