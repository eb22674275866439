#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The twelve study modes and what belongs to each: its tab, its page panel, its settings
// menu and the input that takes the focus.
namespace modes {

enum Mode : int {
    FullTextMode = 1,
    SentenceStudyMode = 2,
    TextRecallMode = 3,
    WordDictationMode = 4,
    MediaPlayMode = 5,
    WordBrowseMode = 6,
    SentenceDictationMode = 7,
    ListenIdentifyMode = 8,
    SentenceFillMode = 9,
    WordOrderMode = 10,
    AnyOrderDictationMode = 11,
    MiniMode = 12,
};

constexpr int FirstMode = 1;
constexpr int LastTabMode = 11;
constexpr int LastMode = 12;

inline bool isTabMode(int m) { return m >= FirstMode && m <= LastTabMode; }

struct ModeInfo
{
    const char16_t *name;        // FullTextMode, ...
    const char16_t *tabCaption;  // "全文浏览", ... (empty for mini mode)
    const char16_t *panel;       // page panel of the main window
    const char16_t *settingsMenu;
    const char16_t *settingsMenuCaption;
    const char16_t *focusTarget; // input that SetFoc focuses; empty for none
    int tabLeft;                 // design Left of the tab image (twips); 0 for mini mode
    int captionLabel;            // index of the Label1 caption over the tab; 0 for none
};

// Row m (1..12); the row of mode 1 for any other value.
const ModeInfo &modeInfo(int m);

// Design geometry of the tab strip (twips).
constexpr int TabWidth = 1005;
constexpr int TabHeight = 1095;
constexpr int TabTop = 345;
constexpr int TabCaptionWidth = 720;
constexpr int TabCaptionHeight = 180;
constexpr int TabCaptionTop = 645;
// The strip ends where the page area and the course tree begin; the tabs and the marker are
// cut there, so that they neither cover the pages nor take their clicks.
constexpr int TabStripBottom = 1020;
constexpr int MarkerOuterWidth = 1005;
constexpr int MarkerOuterHeight = 1095;
constexpr int MarkerInnerWidth = 975;
constexpr int MarkerInnerHeight = 1065;

// Left positions of the marker's three parts for the tab of mode m.
struct MarkerLefts
{
    double icon = 0;  // IconImage(16)
    double outer = 0; // ModeShape(18)
    double inner = 0; // ModeShape(27)
};
MarkerLefts markerLefts(double tabLeft, double dpiRatio);

// The dictation mode of a WriteMode value (1 -> 7, 2 -> 4, 5 -> 11); 0 for another value.
int dictationModeOf(int writeMode);
inline bool isDictationMode(int m) { return m == 4 || m == 7 || m == 11; }

// Steps 1 and 2 of the page switch: a dictation mode becomes the mode of the dictation
// sub-mode, and the video mode on a book without video becomes the full text.
int resolvedMode(int requested, int writeMode, bool isVideoBook);

// The focus rule: the modes in the order they are tested, with their input. An input that
// needs to be visible is marked so.
struct FocusRule
{
    int mode;
    const char16_t *target;
    bool onlyWhenVisible;
};
const std::array<FocusRule, 9> &focusRules();
// The input to focus in mode m (nullptr when none); inputVisible tells whether a target
// that must be visible is.
const char16_t *focusTargetFor(int m, bool inputVisible);

// Names of the panels of modes 1..11, in mode order.
QString panelName(int m);

} // namespace modes
