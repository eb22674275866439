#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// What the two text pages ask of the other subsystems. The main window fills in the calls
// of the subsystems that exist; an empty call does nothing and a test nobody answers is
// false, so a subsystem that is not built yet simply does not answer.
struct TextPageServices
{
    // A procedure of another subsystem, by its name: "LoadSentence", "GetWord",
    // "GetWordToken", "VoiceSetPosition", "VoicePlay", "VoicePause", "CloseTimer", "SetFoc",
    // "FindCurrentWord", "WordPictureSet", "ShowWordPicture", "HideWordCard", "ReadWord",
    // "SetWordCommand", "SetAllKeyWord", "SetSenKeyWord", "SetAllKeySen", "SetNote", "ToDel",
    // "ModeSelect", "LoadWordList", "ListMode", "msx", "LoadData", "SaveData",
    // "ChangePlayMode", "MoveTabMarker", "AutoShowChineseOtherPages", ...
    std::function<void(QStringView procedure)> call;
    // A yes/no of another subsystem, by name: a menu item's check mark ("Form2.ShowKeySen",
    // "Form2.nlf(3)", "Form2.CurrentWordRead"), "WordPictureForm.Visible".
    std::function<bool(QStringView name)> test;
    // Switches a timer of the main window: "ReadTimer", "Timer25(39)", "Timer25(26)", ...
    std::function<void(QStringView timer, bool on)> setTimer;
    // Menu items of the menu holder.
    std::function<void(QStringView item, bool checked)> setChecked;
    std::function<void(QStringView item, bool visible)> setMenuVisible;
    std::function<void(QStringView item, bool enabled)> setMenuEnabled;
    std::function<void(QStringView item, const QString &caption)> setMenuCaption;
    // Pops up a menu of the menu holder at the pointer ("Form2.AllModeSet", "Form2.Yl",
    // "Form2.RightMenu"); returns when it has closed.
    std::function<void(QStringView menu)> popup;
    // A modal message box titled "提示" with the information icon.
    std::function<void(const QString &text)> message;
    // Shows a window of another subsystem modeless ("Form20").
    std::function<void(QStringView window)> showWindow;
    // Plays an interface sound of the program folder asynchronously.
    std::function<void(const QString &programPath)> playSound;
    // Clears the clipboard and puts one plain text on it.
    std::function<void(const QString &text)> copyToClipboard;
    // The colour dialog; nullopt when cancelled. Colours as RGB.
    std::function<std::optional<unsigned>(unsigned current)> chooseColour;
    // A program path as a file path; empty when refused.
    std::function<QString(const QString &programPath)> resolvePath;

    // The open lesson: BasicLabel(i), storing a changed record, and the whole-lesson
    // snapshot that a save in the key-sentence view writes (Label2).
    std::function<QString(int i)> record;
    std::function<void(int i, const QString &record)> setRecord;
    std::function<void(const QStringList &records)> setLabel2;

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
    void menuVisible(QStringView item, bool on) const
    {
        if (setMenuVisible)
            setMenuVisible(item, on);
    }
    void menuEnabled(QStringView item, bool on) const
    {
        if (setMenuEnabled)
            setMenuEnabled(item, on);
    }
    void menuCaption(QStringView item, const QString &caption) const
    {
        if (setMenuCaption)
            setMenuCaption(item, caption);
    }
    void popupMenu(QStringView menu) const
    {
        if (popup)
            popup(menu);
    }
    void inform(const QString &text) const
    {
        if (message)
            message(text);
    }
    void sound(const QString &path) const
    {
        if (playSound)
            playSound(path);
    }
};
