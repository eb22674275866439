#pragma once

#include <QString>

#include <optional>

// What the main window itself offers the subsystems: its messages, the save, the desktop
// services and its window state.
class AppPort
{
public:
    virtual ~AppPort() = default;

    // Writes the settings file and the study logs (the errors, empty when saved).
    virtual QString SetDat() = 0;
    // A modal message box with the information icon; returns when it is closed.
    virtual void message(const QString &title, const QString &text) = 0;
    // The same box opened without waiting for the learner.
    virtual void notify(const QString &title, const QString &text) = 0;
    // Opens a program path (a help page) or a web address in the desktop.
    virtual void openUrl(const QString &url) = 0;
    virtual void copyToClipboard(const QString &text) = 0;
    // The colour dialog; nullopt when cancelled. Colours as RGB.
    virtual std::optional<unsigned> chooseColour(unsigned current) = 0;
    // A program path as a file path; empty when refused.
    virtual QString filePath(const QString &programPath) const = 0;
    // Plays an interface sound of the program folder ("\SETTING\Sound\MouDown.wav").
    virtual void playInterfaceSound(const QString &programPath) = 0;

    // Neither minimised nor maximised.
    virtual bool windowNormal() const = 0;
    virtual bool windowMinimized() const = 0;
    virtual void setTopmost(bool on) = 0;
    virtual void minimise() = 0;
};
