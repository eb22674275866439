#pragma once

#include <QString>
#include <QStringList>

struct Form1State;

namespace settings {

// The check marks of the option menus that the settings file records; the menu holder
// fills it from its items when the settings are saved.
struct MenuMarks
{
    bool CurrentWordChinese = true; // field 29
    bool CurrentWordPron = true;    // field 30
    bool CurrentWordEnglish = true; // field 31
    bool CurrentWordRead = true;    // field 32
    bool CueChinese = false;        // field 51
    bool CueFrist = false;          // field 52
    bool CueRead = false;           // field 53
    bool CuePron = false;           // field 54
    bool CueWord = false;           // field 55
    bool CurrentWordFrist = false;  // field 57
    bool WriteReadWord = true;      // field 65
    bool BackReadWord = true;       // field 66
    bool WordLate = false;          // field 72
    bool AutoNextLesson = true;     // field 73
    bool WordOrderTab0 = false;     // field 77
    bool ReadWordSen = true;        // field 78
    bool nlf3 = true;               // slot TM28: new-word highlight
};

// Step 1 of the save: refreshes the 21 slots that follow live values.
void refreshSlots(Form1State &state, const MenuMarks &marks);

// Rewrites the first study day for the file: "/" to "-", cut at the first blank.
void rewriteFirstDay(Form1State &state);

// The 208 values of the settings text, in field order, built one by one from the state
// and the menu marks. No value can hold "/": names and texts have it replaced.
QStringList buildValues(const Form1State &state, const MenuMarks &marks);

// The whole save of the settings text: refresh, rewrite, build, join.
QString buildSettingsText(Form1State &state, const MenuMarks &marks);

} // namespace settings
