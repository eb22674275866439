#pragma once

#include "audio/readsettings.h"

#include <QString>

#include <array>
#include <bitset>

// The speed menus of the menu holder, in the order the speed handler checks them.
enum SpeedMenu {
    PlaySpeedSet, AllSpeedSet, OrderSpeedSet, SenSpeedSet, WriteSpeedSet, ClickSpeedSet, MiniSpeedSet,
    CurrentWordSpeedSet, PenSpeedSet, BackSpeedSet, YlSpeedSet, RecordSpeedSet, VideoSpeedSet,
    SpeedMenuCount
};


// What the controls of the sound Parts show, and the check marks of the menu holder's
// items that these Parts read and write. The windows draw it; the logic reads it as
// live state.
struct SoundControls
{
    // Engine panel: Option3 "备用引擎" set = backup engine, else Option4 "默认引擎".
    bool Option3 = false;
    bool enginePanelVisible = false; // Picture7(12), drawn by the main window's wiring
    bool playRateVisible = true;     // Form2.PlayRate, the full-text menu's speed submenu
    bool preview13Visible = false;   // Picture13, the backup engine's video preview

    // A-B button and its tip box Picture7(39) with Label1(84).
    QString abCaption = QStringLiteral("A-B");
    bool abEnabled = false;
    bool abTipVisible = false;
    QString abTipText;
    int ABStep = 0;

    // Video page transport buttons.
    bool videoReadVisible = true;
    bool videoPauseVisible = false;

    // Speed menus: checked item of each (0 常速, 1 慢速, -1 none).
    std::array<int, SpeedMenuCount> speedChecked = [] {
        std::array<int, SpeedMenuCount> a{};
        a.fill(0);
        return a;
    }();
    int PlayRateIndex = 0;

    // Read-count groups per row of readsettings::repeatModes: checked item, -1 none.
    std::array<int, 9> countChecked = [] {
        std::array<int, 9> a{};
        a.fill(-1);
        return a;
    }();
    // Pause groups per row: the checked items (a sentence change checks the code's item
    // and leaves the others as they are).
    std::array<std::bitset<14>, 9> pauseChecked{};
    int wordCountChecked = -1;   // Form2.WordReadNumSet
    int wordPauseChecked = -1;   // Form2.WordIntTimeSet
    int senReadSetChecked = -1;  // Form2.SenReadSet

    // Full-text menu Form2.bjk: item 2 caption, item 5 check; Form2.hwt(0) enabled.
    QString chineseSwitchCaption = QStringLiteral("开启中文朗读");
    bool continuousChecked = false;
    bool readEndMenuEnabled = false;
    int readEndChecked = -1; // Form2.ReadEnd

    // Single items read by the loop.
    bool autoNextLesson = true;   // Form2.AutoNextLesson and Form2.htm(1)
    bool fullScreen = false;      // Form2.AllScreen reads "退出全屏"

    bool allSpeedNormal() const { return speedChecked[AllSpeedSet] == 0; }
    // Item 0 "不朗读" of Form2.RecordModeReadSet.
    bool recordNoRead() const { return countChecked[readsettings::repeatRow(6)] == 0; }
};
