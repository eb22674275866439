#pragma once

// Listen-and-identify (mode 8) and word ordering (mode 10).
class ListeningPort
{
public:
    virtual ~ListeningPort() = default;

    virtual void ClickModeRest() = 0;
    virtual void ClickText() = 0;
    virtual void ShowClickSet() = 0;
    virtual void RestOrder() = 0;
    virtual void OrderPointNext() = 0;
    virtual void OrderPointBack() = 0;
    virtual void OrderRes() = 0;
    virtual void OrderSenRes() = 0;
    virtual void ClearToOrder() = 0;
    // The ordering pass label of a lesson just opened with this many passes counted.
    virtual void showOrderPass(double passes) = 0;
};
