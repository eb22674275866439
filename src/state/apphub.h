#pragma once

#include <QObject>
#include <QString>

// The signals many pages need, grouped by concern. Pages get the hub through their
// constructor; nothing here holds state.
class AppHub final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppHub)

public:
    explicit AppHub(QObject *parent = nullptr) : QObject(parent) {}

signals:
    // --- Start-up and settings ----------------------------------------------------------
    // Start-up has put the saved settings into the state, the slots and the menus.
    void settingsRestored();
    // Start-up has finished (the last step has run).
    void startupFinished();
    // The settings file is about to be written: owners put live values into the state.
    void aboutToSave();
    // The settings and study logs were written.
    void settingsSaved();
    // A file could not be written; the text says which and why.
    void saveFailed(const QString &message);

    // --- Lesson and sentence ------------------------------------------------------------
    void lessonOpened();
    void sentenceChanged();

    // --- Mode and options ---------------------------------------------------------------
    void modeChanged(int mode);
    // An option of a menu changed the state (name of the menu item's object).

    // --- Exit ---------------------------------------------------------------------------
    // The program is shutting down: windows unload in order after this.
    void exiting();
};
