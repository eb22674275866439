#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// What the mode code asks of the other subsystems. The main window fills in the calls of
// the subsystems that exist; an empty call does nothing and a test nobody answers is false,
// so a subsystem that is not built yet simply does not answer.
struct ModeServices
{
    // A procedure of another subsystem, by its name: "LoadSentence", "VoicePause",
    // "SenNextCommand_Click", "IntoRecord", "FindCurrentWord", "WordPictureForm.Hide", ...
    std::function<void(QStringView procedure)> call;
    // A yes/no of another subsystem, by name: "IsVideoBook", "BackupEngine", "WindowNormal",
    // "WordPictureForm.Visible", or a menu item's check mark ("Form2.AutoNextLesson", ...).
    std::function<bool(QStringView name)> test;
    // Switches a timer of the main window that is not in the delay array ("ReadTimer",
    // "Timer3", "Timer12", "VideoTimer", "Timer20", ...).
    std::function<void(QStringView timer, bool on)> setTimer;
    // Sets a menu item's check mark ("Form2.AllSpeedSet(1)", ...).
    std::function<void(QStringView item, bool checked)> setChecked;
    // A modal message box with the information icon; returns when it is closed.
    std::function<void(const QString &title, const QString &text)> message;
    // Pops up a menu of the menu holder at the pointer ("Form2.MiniSet", ...).
    std::function<void(QStringView menu)> popup;
    // Shows a window of another subsystem modeless ("Form18", "Form20", "Form19", ...).
    std::function<void(QStringView window)> showWindow;
    // Plays an interface sound of the program folder asynchronously.
    std::function<void(const QString &programPath)> playSound;
    // The record of the current sentence, and storing a changed one back.
    std::function<QString()> currentRecord;
    std::function<void(const QString &record)> storeCurrentRecord;
    // The sentence player: position in seconds (nullopt without sound) and playback rate.
    std::function<std::optional<double>()> playerPosition;
    std::function<double()> playbackRate;
    std::function<void(double rate)> setPlaybackRate;
    // The page of a mode was shown (the hub's modeChanged).
    std::function<void(int mode)> modeShown;

    void invoke(QStringView procedure) const
    {
        if (call)
            call(procedure);
    }
    bool holds(QStringView name) const { return test && test(name); }
    void timer(QStringView name, bool on) const
    {
        if (setTimer)
            setTimer(name, on);
    }
    void check(QStringView item, bool on) const
    {
        if (setChecked)
            setChecked(item, on);
    }
    void inform(const QString &title, const QString &text) const
    {
        if (message)
            message(title, text);
    }
    void popupMenu(QStringView menu) const
    {
        if (popup)
            popup(menu);
    }
    void show(QStringView window) const
    {
        if (showWindow)
            showWindow(window);
    }
    void sound(const QString &path) const
    {
        if (playSound)
            playSound(path);
    }
};
