#pragma once

#include <QStringView>

#include <Qt>

// The mode switch, the keys, focus, the delay-timer array and mini mode.
class ModesPort
{
public:
    virtual ~ModesPort() = default;

    virtual void ModeSelect() = 0;
    virtual void SetFoc() = 0;
    virtual void GoAll() = 0;
    virtual void SetTabMarker() = 0;
    virtual void startSetFocusTimer() = 0;
    virtual void startTimer18() = 0;
    virtual void KeyReturn() = 0;
    virtual void ReadWord() = 0;
    virtual void mbw() = 0;
    virtual void mbl() = 0;

    // --- Mini mode ------------------------------------------------------------------------
    virtual void SetMiniMode() = 0;
    virtual void EnterMiniMode() = 0;
    virtual void MiniClose() = 0;
    virtual void MiniNextSen() = 0;
    // The strip's word labels for a sentence of n words, with their mouse handlers.
    virtual void setMiniWordCount(int n) = 0;
    virtual void raiseMiniStrip() = 0;
    virtual void growMiniForChinese() = 0;

    // --- The delay-timer array Timer25(i) -------------------------------------------------
    // Start keeps a running countdown; restart begins a full delay.
    virtual void startTimer25(int i) = 0;
    virtual void stopTimer25(int i) = 0;
    virtual void restartTimer25(int i) = 0;
    virtual bool isTimer25Running(int i) const = 0;

    // The pointer shape of a control of the main window ("Label1(237)", "Form1").
    virtual void setPointer(QStringView control, Qt::CursorShape shape) = 0;
};
