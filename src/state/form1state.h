#pragma once

#include "state/variant.h"

#include <QString>

#include <array>

// The shared state of the main window: the variables every subsystem reads and writes by
// name, with their start values. Plain data; it carries no logic and notifies nothing.
//
// Types: Variant (empty until first set), QString (text), bool (flag), int, float.
// Start values other than empty are the ones start-up assigns before it reads the
// settings; the settings file restores the saved ones afterwards.
struct Form1State
{
    // --- Position in the course and the open lesson -----------------------------------
    Variant NodeIndex;          // field 1: selected lesson node of the course tree
    QString CurrentBook;        // name of the open book
    Variant LessonIndex;        // number (from 1) of the open lesson = its file <n>.dat
    Variant BookName;           // book being added while the course tree is built
    Variant BookListData;       // text of the book-list file being read
    Variant LessonData;         // text of the open lesson (or of the key-sentence view)
    Variant LastData;           // lesson text as last opened
    Variant PointSenText;       // the lesson reduced to its key sentences
    Variant ShowLessonMode;     // field 41: 0 whole lesson, 1 key sentences only
    bool CurrentKeyMode = false;
    Variant AllSenCount;        // sentences of the open lesson
    Variant LastSenCount = 0;   // per-sentence controls created so far (only grows)
    Variant AllWordCount;       // word labels of the full-text page
    Variant LastWordCount = 0;  // word labels created so far (only grows)
    Variant LessonResultsData;  // text of the open book's results file
    Variant LessonNum;
    Variant GetCurrentPath;     // sound or video file the sentence player opens next
    Variant LastSen;
    Variant DownLoadIndex;      // download key of the open book
    Variant DownLoadNoteIndex;
    Variant NoteBookIndex;      // field 58: open notebook, 1 to 20
    Variant NoteCurrentBook;
    Variant NoteLessonIndex;

    // --- The current sentence and the current word --------------------------------------
    Variant f;                  // index (from 1) of the current sentence
    Variant S1, S2, S3, S4;     // start, end, annotation, dictation mark of the sentence
    Variant ReadInterval;       // sentence length in ms, at most 20000
    Variant SenWordCount;
    Variant SenStudyNum;
    Variant bmf;
    Variant CurrentWord;
    Variant LastWord;
    Variant CurrentWriteIndex;
    Variant AllCurrentWord;
    Variant nzc;
    Variant CurrentWriteCount;
    Variant GetCurrentPosition;
    Variant CurrentDic;
    Variant CurrentWordCut;
    Variant CurrentWordLevel;
    Variant WordMid;

    // --- Mode and view ------------------------------------------------------------------
    Variant ModeIndex;          // field 3: study mode 1 to 12
    Variant WriteMode;          // field 33: 1, 2 or 5
    Variant WriteTestMode;      // field 42: 0 practice, 1 test
    Variant ClickMode;          // field 8: cover state of the recall page, 0 to 3
    Variant PlayMode;           // field 25: 1 = sentence page advances by itself
    Variant ViewMode;
    Variant SeeMode;
    Variant WindowsMode;        // field 6: "1" maximised, "0" normal bounds TM19..TM22
    Variant WordStudyIndex;     // field 63
    Variant CloseWord;          // field 64
    Variant AutoCueMode;        // field 56
    Variant CueOrderMode;       // field 62
    Variant FillModeIndex;      // TM32
    Variant TheFillIndex;       // TM33

    // --- Show and hide flags of the pages (1 shown, 0 hidden; MiniShowChinese inverted) -
    Variant AllChineseCheck = 1;    // field 7
    Variant SenChineseCheck = 1;    // field 20
    Variant ClickChineseCheck;      // field 21
    Variant WordChineseCheck;       // field 22
    Variant WriteEnglishCheck = 0;  // field 23
    Variant WriteChineseCheck = 1;  // field 24
    Variant VideoEnglishCheck;      // field 26
    Variant VideoChineseCheck;      // field 27
    Variant GetChineseCheck;        // field 59
    Variant OrderChineseCheck;      // field 60
    Variant BackChineseCheck;       // field 61
    Variant MiniShowChinese;        // field 45
    Variant MiniNextLesson;         // field 49

    // --- Read counts and repeat pauses --------------------------------------------------
    Variant SenReadCount, Timer3Interval;       // fields 10, 11 (mode 2)
    Variant WriteReadCount, Timer4Interval;     // fields 12, 13 (mode 4)
    Variant AllReadCount, Timer5Interval;       // fields 14, 15 (mode 1)
    Variant ClickReadCount, Timer6Interval;     // fields 16, 17 (mode 8)
    Variant PenReadCount, Timer7Interval;       // fields 18, 19 (mode 7)
    Variant OrderReadCount, Timer9Interval;     // fields 36, 37 (mode 10)
    Variant BackReadCount, Timer10Interval;     // fields 38, 39 (mode 11)
    Variant MiniReadCount, Timer12Interval;     // fields 43, 44 (mode 12)
    Variant RecordReadCount, RecordInterval;    // fields 70, 71 (mode 6)
    Variant WordReadCount;                      // field 68
    bool WordAutoMode = false;                  // field 67
    Variant CurrentReadCount;
    Variant PlayStateNum;
    Variant WordSoundLen;                       // from TM37 at the end of start-up

    // --- Pass marks and hints -----------------------------------------------------------
    Variant SetFraction;        // field 9
    Variant OrderRightRes;      // TM26
    Variant WordPassNum;        // TM42
    Variant pmo;
    Variant pmk;
    Variant ah1, ah2, ah3, ah4, ah5;
    Variant wnt;
    Variant wnp;
    Variant LastBack;
    Variant BackRightNum;
    Variant WriteOnNum;

    // --- Statistics, study logs and dates -----------------------------------------------
    Variant StudyTime;          // field 74
    Variant TodayStudyTime;     // field 85
    Variant SpokenTime;         // field 75
    Variant TodaySpokenTime;    // field 86
    Variant SpokenNum;          // field 76
    Variant WriteWordCount;     // TM45
    Variant WriteSenCount;      // TM46
    Variant TodayWordCount;     // TM43
    Variant TodaySenCount;      // TM44
    Variant SenStudyData;       // \SETTING\StudyData.dat
    Variant SenStudyData2;      // \SETTING\StudyData2.dat
    Variant WordStudyData;      // \SETTING\WordData.dat
    Variant WordStudyData2;     // \SETTING\WordData2.dat
    Variant CurrentTime;        // today, short date form
    Variant LastDate;           // today, "-" form; saved as field 80
    Variant FristDay;           // field 87: first study day
    Variant StudyDate;          // study day number, from 1

    // --- Self-made books ----------------------------------------------------------------
    Variant PickIndex;          // TM1
    Variant PickBook;           // TM4
    Variant NewBook1;           // TM6
    Variant NewBook2;           // TM7
    Variant NewBook3;           // TM8
    Variant NewBook4;           // TM38
    Variant NewBook5;           // TM39
    Variant PickNode1, PickNode2, PickNode3, PickNode4, PickNode5;
    Variant InputLoad;

    // --- Word data and the word card ----------------------------------------------------
    Variant WordData;           // the offline word table (\SETTING\lib.dll)
    Variant WordFindPos = 0;    // 1-based "$" opening the entry last found, 0 none
    Variant WordFindEnd = 0;    // 1-based "$" closing it
    Variant LastFindWord;       // the word the previous current-word lookup took
    bool WordEditMode = false;
    bool ski = false;
    bool MenuWordSen = false;
    Variant DicIndex;           // field 109

    // --- Display ------------------------------------------------------------------------
    int DC0 = 0;
    int DPI = 0;
    float DpiRatio = 0;         // 1440 / DPI / 15; 1.0 at 96 dpi
    Variant fwl;                // 390 right after the settings are read
    Variant WinOrder;
    Variant SenColor;           // field 40
    Variant WordColor;          // field 28
    Variant LastWordColor;      // TM30
    Variant ToolColor;          // field 105
    Variant VideoLeft, VideoTop, VideoWidth, VideoHeight;
    Variant VideoSizeIndex;     // field 106
    Variant CurrentVideoSize;   // saved as field 106
    Variant VideoButton;
    Variant WmpEnable;

    // --- Keyboard, input and playback flags ---------------------------------------------
    Variant SenSetWord = false;
    bool AllSetWord = false;
    bool AllMiniWord = false;
    bool NoteReadSen = true;
    bool PickReadSen = false;
    bool ClickWordRead = false;
    bool VideoWrite = false;
    Variant TsRead;
    Variant RecordMode;         // field 50

    // --- Tutorials ----------------------------------------------------------------------
    Variant GraLesson;          // field 110

    // --- Main window values the settings file carries (not public in the original) -------
    Variant StartSenIndex;      // field 2: sentence at which the open lesson starts
    Variant PlayEngine;         // field 34: "1" backup engine, "2" default engine
    Variant ShowSenIndex;       // field 35: 1 = sentence numbers shown
    Variant StartCount;         // field 47 + 1: program starts, this one included
    Variant OrderPassCount;     // refreshes TM47
    Variant VideoCourseList;    // fixed film-course list set at start-up
    Variant MainPictureTop;     // field 4: top of the recall page's scrolled text (twips)
    Variant MoveImageTop;       // field 5: top of the recall page's scroll thumb (twips)
    // Counters shown by labels of the statistics pages (field or slot in brackets).
    Variant WordStudyTotal;     // field 79
    Variant TodayNewSenCount;   // field 81
    Variant TodaySenStudyCount; // field 82
    Variant TodayNewWordCount;  // field 83
    Variant TodayWordStudyCount;// field 84
    Variant SenStudySum;        // TM35: sentences studied, summed over all days
    Variant WordStudySum;       // TM36: words studied, summed over all days
    Variant SenLearnedTotal;    // distinct sentences ever studied (entries of StudyData.dat)
    Variant TodaySenStudied;    // distinct sentences studied today (StudyData2.dat)
    Variant WordLearnedTotal;   // distinct words ever studied (WordData.dat)
    Variant TodayWordStudied;   // distinct words studied today (WordData2.dat)
    Variant LastRunDate;        // field 80 as read at start-up: the day of the last save
    Variant BookLessonCount = u"71"; // lessons of the open book (results-file entries)
    Variant LastNodeIndex;      // tree position of the last lesson that opened
    Variant ReturnMode;         // mode a temporary word page returns to
    Variant LayoutMode;         // 5 while the last full layout was made in mode 5
    Variant CueWordIndex;       // word of the sentence the hint card refers to
    Variant WriteWordIndex;     // word at which the spelling box of mode 4 stands
    Variant StudyListData;      // study-list text of the open book
    bool Option3 = false;       // "备用引擎" selected: the backup sound engine is in use
    bool Option4 = false;       // "默认引擎" selected: the default sound engine is in use
    Variant WordIntervalMs = 2000; // field 69: interval of the word-repeat timer (ms)
    QString VideoSizeCloseCaption; // caption of the video menu's open/close item

    // Master fonts of the lesson texts (face, size in points) and the colours that the
    // settings carry; the window subsystem applies them to the widgets.
    QString AllWordFontName = QStringLiteral("新宋体");     // fields 90, 89
    double AllWordFontSize = 14.25;
    QString AllChineseFontName = QStringLiteral("新宋体");  // fields 92, 91
    double AllChineseFontSize = 10.5;
    QString SenWordFontName = QStringLiteral("新宋体");     // fields 93, 94
    double SenWordFontSize = 18;
    QString SenChineseFontName = QStringLiteral("新宋体");  // fields 96, 95
    double SenChineseFontSize = 10.5;
    QString SubEnglishFontName = QStringLiteral("Arial");   // fields 98, 97 (bold)
    double SubEnglishFontSize = 36;
    QString SubChineseFontName = QStringLiteral("新宋体");  // fields 100, 99 (bold)
    double SubChineseFontSize = 24;
    QString MiniEnglishFontName = QStringLiteral("宋体");   // fields 102, 101
    double MiniEnglishFontSize = 14.25;
    QString MiniChineseFontName = QStringLiteral("新宋体"); // fields 104, 103
    double MiniChineseFontSize = 10.5;
    qint64 EnglishCoverColour = 16711680; // field 107: blue
    qint64 ChineseCoverColour = 255;      // field 108: red
    qint64 PageBackColour = 16777215;     // field 88: white page background
    qint64 HeaderGreyColour = 16119285;   // header band of the new-word list, RGB(245,245,245)

    // --- Settings slots: fields 111..163 are TM1..TM53, fields 164..208 TM55..TM99 ------
    Variant TM1, TM2, TM3, TM4, TM5, TM6, TM7, TM8, TM9, TM10;
    Variant TM11, TM12, TM13, TM14, TM15, TM16, TM17, TM18, TM19, TM20;
    Variant TM21, TM22, TM23, TM24, TM25, TM26, TM27, TM28, TM29, TM30;
    Variant TM31, TM32, TM33, TM34, TM35, TM36, TM37, TM38, TM39, TM40;
    Variant TM41, TM42, TM43, TM44, TM45, TM46, TM47, TM48, TM49, TM50;
    Variant TM51, TM52, TM53, TM55, TM56, TM57, TM58, TM59, TM60, TM61;
    Variant TM62, TM63, TM64, TM65, TM66, TM67, TM68, TM69, TM70, TM71;
    Variant TM72, TM73, TM74, TM75, TM76, TM77, TM78, TM79, TM80, TM81;
    Variant TM82, TM83, TM84, TM85, TM86, TM87, TM88, TM89, TM90, TM91;
    Variant TM92, TM93, TM94, TM95, TM96, TM97, TM98, TM99;

    // --- Sound playback and read loop ---------------------------------------------------
    Variant LessonEndBase;      // start of the lesson-end pair, in the active engine's unit
    Variant LessonEndSpan;      // lesson end minus LessonEndBase

    // --- Window frame and layout (subsystem 5) ------------------------------------------
    // Wrap widths in twips kept by the layout between passes.
    double SenLineWidth = 0;    // sentence page's English and Chinese lines
    double TextLineWidth = 0;   // recall English lines, full-text Chinese bubble
    double WriteLineWidth = 0;  // masked sentence of the sentence-dictation page
    float DragX = 0, DragY = 0; // pointer at the last mouse-down on a drag handle (twips)

    // --- Study modes, input dispatch and timers (subsystem 6) ---------------------------
    Variant MiniBackMode;       // mode that leaving mini mode restores
    Variant MiniReturnMode;     // tab mode before mini mode: the return mode after the learner leaves it
    Variant TokenIndex;         // argument of GetWordToken (word number, from 1)
    Variant TokenWord;          // its result: the token's dictionary form
    Variant SenCurrentWord;     // selected word label of the sentence pages
    Variant UserWordIndex;      // sentence word the learner picked last
    Variant HoverWordIndex;     // mini strip: word label last under the pointer
    double SenStartTime = 0;    // start and end of the current sentence (seconds)
    double SenEndTime = 0;
    Variant StudyListText;      // copy of the open book's study list
    Variant DictationPassCount; // field 6 of the lesson's study-list entry
    int LastKeyCode = 0;        // virtual-key code of the last key-down
    bool ShiftHeld = false;
    bool CtrlHeld = false;
    int KeyReleased = 0;        // 1 = a key was released since Right or F8 last acted
    bool WordStepHeld = false;
    int BackByKey = 0;
    int NextKeyMode = 0;
    int WriteLetterCount = 0, RecordLetterCount = 0, FillLetterCount = 0, BackPeekCount = 0;
    int WriteDoneCount = 0;
    bool HoldRepeated = false;
    Variant BackWordIndex;      // any-order dictation: selected blank
    Variant WriteBlankCount;    // blanks of the current sentence (penalty tier)
    Variant FillWordLabel, SenLabelBase; // fill-in word = FillWordLabel - SenLabelBase
    Variant CueStep;
    Variant AllSenBase;         // full-text label before the selected word's sentence
    bool ClickAllShown = false;
    Variant ReadIconIndex;      // word-list row under the pointer
    Variant ListHoverIndex;
    Variant WordChineseCover;   // cover of the word page's meaning
    Variant OrderSenRate;       // ordering accuracy of the current sentence (percent)
    Variant CardCharCount;      // meaning characters of the word card (Label5 count)
    Variant CardTextWidth;      // width the word card wraps its meaning within (twips)

    // --- Full-text view and recall mode (subsystem 7) -----------------------------------
    int SenLabelStart = 0;      // full-text label before the current sentence (0 for the first)
    Variant FullTextMoveCount;  // pointer moves over the full-text page since it left the tree
    Variant RecallMoveCount;    // the same over the recall page
    Variant TreeMoveCount;      // pointer moves over the course tree since it left a text page
    Variant HoverReadRow;       // new-word list row last armed for hover-reading (0 none)
    bool WordPessMode = false;  // a hold on a full-text word has fired

    // The slot of number n (1..99 without 54); nullptr for any other n.
    Variant *slot(int n);
    const Variant *slot(int n) const { return const_cast<Form1State *>(this)->slot(n); }
    // The slot numbers in field order.
    static constexpr int slotCount = 98;
    static int slotNumberOfField(int field) { return field <= 163 ? field - 110 : field - 109; }
};

inline Variant *Form1State::slot(int n)
{
    static constexpr std::array<Variant Form1State::*, slotCount> slotTable{
        &Form1State::TM1, &Form1State::TM2, &Form1State::TM3, &Form1State::TM4, &Form1State::TM5, &Form1State::TM6,
        &Form1State::TM7, &Form1State::TM8, &Form1State::TM9, &Form1State::TM10, &Form1State::TM11, &Form1State::TM12,
        &Form1State::TM13, &Form1State::TM14, &Form1State::TM15, &Form1State::TM16, &Form1State::TM17, &Form1State::TM18,
        &Form1State::TM19, &Form1State::TM20, &Form1State::TM21, &Form1State::TM22, &Form1State::TM23, &Form1State::TM24,
        &Form1State::TM25, &Form1State::TM26, &Form1State::TM27, &Form1State::TM28, &Form1State::TM29, &Form1State::TM30,
        &Form1State::TM31, &Form1State::TM32, &Form1State::TM33, &Form1State::TM34, &Form1State::TM35, &Form1State::TM36,
        &Form1State::TM37, &Form1State::TM38, &Form1State::TM39, &Form1State::TM40, &Form1State::TM41, &Form1State::TM42,
        &Form1State::TM43, &Form1State::TM44, &Form1State::TM45, &Form1State::TM46, &Form1State::TM47, &Form1State::TM48,
        &Form1State::TM49, &Form1State::TM50, &Form1State::TM51, &Form1State::TM52, &Form1State::TM53, &Form1State::TM55,
        &Form1State::TM56, &Form1State::TM57, &Form1State::TM58, &Form1State::TM59, &Form1State::TM60, &Form1State::TM61,
        &Form1State::TM62, &Form1State::TM63, &Form1State::TM64, &Form1State::TM65, &Form1State::TM66, &Form1State::TM67,
        &Form1State::TM68, &Form1State::TM69, &Form1State::TM70, &Form1State::TM71, &Form1State::TM72, &Form1State::TM73,
        &Form1State::TM74, &Form1State::TM75, &Form1State::TM76, &Form1State::TM77, &Form1State::TM78, &Form1State::TM79,
        &Form1State::TM80, &Form1State::TM81, &Form1State::TM82, &Form1State::TM83, &Form1State::TM84, &Form1State::TM85,
        &Form1State::TM86, &Form1State::TM87, &Form1State::TM88, &Form1State::TM89, &Form1State::TM90, &Form1State::TM91,
        &Form1State::TM92, &Form1State::TM93, &Form1State::TM94, &Form1State::TM95, &Form1State::TM96, &Form1State::TM97,
        &Form1State::TM98, &Form1State::TM99};
    if (n < 1 || n > 99 || n == 54)
        return nullptr;
    return &(this->*slotTable[n < 54 ? n - 1 : n - 2]);
}
