#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>

// What the lesson and sentence code asks of the other subsystems. Form1 fills in the calls
// of the subsystems that exist; an empty call does nothing, so a subsystem that is not
// built yet simply does not answer.
struct LessonServices
{
    // A procedure of another subsystem, by its name: "VoiceSet", "VoiceOpen",
    // "SenPlaySound", "ModeSelect", "GetWord", "SetFoc", "SetCueStart", ...
    std::function<void(QStringView procedure)> call;
    // Switches on a one-shot timer of another subsystem ("Timer19", "Timer18", "Timer11",
    // "Timer25(5)", "Timer25(9)", "Timer25(23)").
    std::function<void(QStringView timer)> startTimer;
    // Sets the interval of a mode's repeat timer ("Timer3", "Timer25(12)", ...).
    std::function<void(QStringView timer, int ms)> setRepeatInterval;
    // A message box titled "提示" with the information icon; returns when it is closed.
    std::function<void(const QString &text)> message;
    // Hands a missing lesson recording to the download window (program path of the file).
    std::function<void(const QString &programPath)> startDownload;
    // Shows the add-sentence dialog for a self-made lesson without sentences.
    std::function<void(const QString &book, int lesson)> showAddSentence;
    // Puts plain text on the clipboard.
    std::function<void(const QString &text)> copyToClipboard;
    // True while the backup engine is chosen (positions in milliseconds).
    std::function<bool()> backupEngine;
    // A sentence was counted as studied (the sentence logs and statistics follow).
    std::function<void(const QString &studyKey)> sentenceCounted;

    void invoke(QStringView procedure) const
    {
        if (call)
            call(procedure);
    }
    void start(QStringView timer) const
    {
        if (startTimer)
            startTimer(timer);
    }
};

// The shown state of a control the lesson code sets, by the control's name
// ("SenNextCommand", "Label1(9)", "Picture7(29)", "Form2.SenModeChinese", ...). Pages read
// the controls they show; pages not built yet find theirs here when they come.
struct ControlState
{
    QString caption;
    bool visible = true;
    bool enabled = true;
    int checkedItem = -1; // interval menus: the marked item
};

class ControlRegistry
{
public:
    ControlState &operator[](const QString &name) { return m_controls[name]; }
    ControlState value(const QString &name) const { return m_controls.value(name); }
    bool contains(const QString &name) const { return m_controls.contains(name); }

    void setVisible(const QString &name, bool on) { m_controls[name].visible = on; }
    void setEnabled(const QString &name, bool on) { m_controls[name].enabled = on; }
    void setCaption(const QString &name, const QString &caption) { m_controls[name].caption = caption; }
    bool isVisible(const QString &name) const { return value(name).visible; }
    bool isEnabled(const QString &name) const { return value(name).enabled; }
    QString caption(const QString &name) const { return value(name).caption; }

private:
    QHash<QString, ControlState> m_controls;
};
