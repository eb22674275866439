#pragma once

#include <QString>

#include <optional>

class Form1;
class Form2;
struct Form1State;
namespace settings { class SettingsText; }

// The load of the main window: the start-up steps in their order, from today's date to
// the last slot. Each step runs by itself; a field the settings text lacks leaves its
// target as it was.
class StartupSequence final
{
public:
    StartupSequence(Form1 &form, settings::SettingsText &text);
    void run();

private:
    // Field readers: nullopt when the field cannot be cut out of the text.
    std::optional<QString> text(int field) const;
    std::optional<double> number(int field) const;
    std::optional<bool> yesNo(int field) const;
    std::optional<double> strictSize(int field) const;

    void beforeSettings();
    void readSettings();
    void selfMadeBooks();
    void slotMenus();          // option menus kept in slots
    void fontsSentence();      // sentence, subtitle and mini fonts, colours, dictionary
    void readCounts();
    void optionMenus();        // options, hints and show/hide toggles
    void soundEngine();
    void newDay();
    void colourTheme();
    void fontsFullText();
    void studyPosition();      // position, mode and practice options before the lesson
    void startLesson();
    void afterLesson();        // dictation page, test mode, counts, recording engine
    void wordPage();
    void videoAndEditor();
    void GetTime();
    void countLessons();
    void check(const char *name, int index, bool on);
    void caption(const char *name, int index, const char16_t *text);

    Form1 &m_form;
    Form1State &m_state;
    Form2 *m_menus = nullptr;
    settings::SettingsText &m_text;
};
