// What the items of the menu holder do to the shared state. Work that belongs to other
// subsystems follows through itemChosen, which every click emits after its handler.
#include "menus/form2.h"

#include "audio/readsettings.h"
#include "state/apphub.h"
#include "state/form1state.h"

namespace {

// Aliases of the readsettings tables; each handler below maps a menu index to the entry at the
// same position.
constexpr auto &readCountValues = readsettings::countItems;
constexpr auto &intervalCodes = readsettings::pauseCodes;
constexpr auto &wordReadValues = readsettings::wordCountItems;
constexpr auto &wordIntervals = readsettings::wordPauseItems;
// In the order of the pass-mark captions of WriteFraSet and SetPass: index 2 stores 80.
constexpr int passMarks[] = {60, 70, 80, 90, 100};
// Matches the RightNum captions from 100% down to 50%: index 1 stores 90.
constexpr int orderPass[] = {100, 90, 80, 70, 60, 50};
// The CueReadInt captions 0.3秒 to 5秒 in milliseconds: index 0 stores 300.
constexpr int wordSoundLens[] = {300, 500, 800, 1000, 2000, 3000, 5000};

// The thirteen speed groups, the same names SetRateMenu walks.
const char *const speedGroups[] = {"PlaySpeedSet", "AllSpeedSet", "RecordSpeedSet", "BackSpeedSet",
                                   "OrderSpeedSet", "MiniSpeedSet", "ClickSpeedSet", "PenSpeedSet",
                                   "WriteSpeedSet", "CurrentWordSpeedSet", "YlSpeedSet",
                                   "SenSpeedSet", "VideoSpeedSet"};

QString L(const char *text)
{
    return QString::fromLatin1(text);
}

QString U(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// True when i can index the table. Handlers return before radio when it fails, so no mark or value
// changes.
template<std::size_t N>
bool inRange(int i, const int (&)[N])
{
    return i >= 0 && i < int(N);
}

template<std::size_t N>
bool inRange(int i, const std::array<int, N> &)
{
    return i >= 0 && i < int(N);
}

} // namespace

void Form2::showHide(const QString &name, Variant Form1State::*flag, const QString &showText,
                     const QString &hideText)
{
    // The caption names the action; the flag is 1 while the text is shown.
    m_handlers.insert(name, [this, name, flag, showText, hideText](int) {
        // Toggle trace: flag 1 becomes 0 and the caption becomes showText; flag 0 becomes 1 and
        // the caption becomes hideText.
        const bool shown = !(m_state.*flag == 0);
        m_state.*flag = shown ? 0 : 1;
        setCaption(name, -1, shown ? showText : hideText);
    });
}

// Mode 0 is practice and any other value is test. Both test-mode arrays are set alike so the
// WriteSet and BackSet menus agree. Test mode shows the pass-mark and score items and hides the
// auto-cue items.
void Form2::applyTestMode(int mode)
{
    const bool test = mode != 0;
    m_state.WriteTestMode = test ? 1 : 0;
    for (const char *group : {"PenStudySet", "BackTestSet"}) {
        setChecked(L(group), 0, !test);
        setChecked(L(group), 1, test);
    }
    setItemVisible(L("WriteSet0"), -1, test);
    setItemVisible(L("WriteSetList"), 0, test);
    setItemVisible(L("WriteSetList"), 1, test);
    setItemVisible(L("ms7"), -1, test);
    setItemVisible(L("OpenAutoCue"), -1, !test);
    // CueOption shows only outside test mode while auto cue is on, which the OpenAutoCue caption
    // tells: it reads 开启自动提示 while auto cue is off.
    setItemVisible(L("CueOption"), -1, !test && caption(L("OpenAutoCue")) != U(u"开启自动提示"));
    setItemVisible(L("rvt"), -1, !test);
    // SetBackPass 1 to 4; the separator at 0 stays visible.
    for (int i = 1; i <= 4; ++i)
        setItemVisible(L("SetBackPass"), i, test);
}

void Form2::registerHandlers()
{
    Form1State &s = m_state;
    // Stores a handler under a Latin-1 item name.
    auto on = [this](const char *name, std::function<void(int)> handler) {
        m_handlers.insert(L(name), std::move(handler));
    };

    // One pair of groups per repeat mode, named like the trio submenus of buildMenus; count and
    // code are members of the shared state, written through member pointers.
    for (const readsettings::RepeatMode &mv : readsettings::repeatModes) {
        const QString countGroup = L(mv.menu) + QStringLiteral("ModeReadSet");
        const QString codeGroup = L(mv.menu) + QStringLiteral("ReadTimeSet");
        const auto count = mv.readCount;
        const auto code = mv.pauseCode;
        m_handlers.insert(countGroup, [this, countGroup, count](int i) {
            if (!inRange(i, readCountValues))
                return;
            radio(countGroup, i);
            m_state.*count = readCountValues[i];
        });
        // The repeat timer itself is set by the read loop from the stored code.
        m_handlers.insert(codeGroup, [this, codeGroup, code](int i) {
            if (!inRange(i, intervalCodes))
                return;
            radio(codeGroup, i);
            m_state.*code = intervalCodes[i];
        });
    }
    // SpeedChoice is set first because SetRateMenu reads it. lastChecked then clears this group's
    // previous choice, which matters when Option3 keeps SetRateMenu from touching the marks.
    for (const char *group : speedGroups) {
        const QString name = L(group);
        m_handlers.insert(name, [this, name](int i) {
            SpeedChoice = i;
            SetRateMenu();
            lastChecked(name, i);
        });
    }
    // Menu index to click mode: 0 stores 2, 1 stores 1, and 2 stores 3.
    on("RSW", [this, &s](int i) {
        constexpr int modes[] = {2, 1, 3};
        if (i < 0 || i > 2)
            return;
        s.ClickMode = modes[i];
        lastChecked(L("RSW"), i);
    });
    // Index 1 turns on automatic advance and also switches the WordLate caption.
    on("RecordModeSet", [this, &s](int i) {
        radio(L("RecordModeSet"), i);
        s.WordAutoMode = i == 1;
        setCaption(L("WordLate"), -1, i == 1 ? U(u"词义缓出") : U(u"点出词义"));
    });
    on("LessonReturnSet", [this, &s](int i) {
        radio(L("LessonReturnSet"), i);
        s.MiniNextLesson = i;
    });
    // WriteFraSet and SetPass hold the same pass marks in two menus; each names the other as its
    // copy, so both show the same choice.
    for (const char *group : {"WriteFraSet", "SetPass"}) {
        const QString name = L(group);
        const QString other = name == u"SetPass" ? L("WriteFraSet") : L("SetPass");
        m_handlers.insert(name, [this, &s, name, other](int i) {
            if (!inRange(i, passMarks))
                return;
            radio(name, i, {other});
            s.SetFraction = passMarks[i];
        });
    }
    for (const char *group : {"PenStudySet", "BackTestSet"}) {
        m_handlers.insert(L(group), [this](int i) { applyTestMode(i); });
    }
    on("SenReadSet", [this, &s](int i) {
        radio(L("SenReadSet"), i);
        s.PlayMode = i;
    });
    // The three write-mode arrays always move together. The choice is kept in WriteModeChoice, not
    // in the shared state.
    for (const char *group : {"LookWriteModeSet", "PenWriteModeSet", "BackWriteModeSet"}) {
        const QString name = L(group);
        m_handlers.insert(name, [this, name](int i) {
            WriteModeChoice = i;
            radio(name, i, {L("LookWriteModeSet"), L("PenWriteModeSet"), L("BackWriteModeSet")});
        });
    }
    // Notebooks are counted from 1: index 0 stores 1.
    on("CurrentNoteIndex", [this, &s](int i) {
        radio(L("CurrentNoteIndex"), i);
        s.NoteBookIndex = i + 1;
    });
    // Stored counting from 1; both cue-order arrays move together.
    for (const char *group : {"CueOrderNum", "BackOrderNum"}) {
        const QString name = L(group);
        m_handlers.insert(name, [this, &s, name](int i) {
            radio(name, i, {L("CueOrderNum"), L("BackOrderNum")});
            s.CueOrderMode = i + 1;
        });
    }
    // The word-list mode is shared by WordPoint and ClickListWord.
    for (const char *group : {"WordPoint", "ClickListWord"}) {
        const QString name = L(group);
        m_handlers.insert(name, [this, &s, name](int i) {
            radio(name, i, {L("WordPoint"), L("ClickListWord")});
            s.WordStudyIndex = i;
        });
    }
    // Stored counting from 1.
    on("SenRecSet", [this, &s](int i) {
        radio(L("SenRecSet"), i);
        s.RecordMode = i + 1;
    });
    on("WordReadNumSet", [this, &s](int i) {
        if (!inRange(i, wordReadValues))
            return;
        radio(L("WordReadNumSet"), i);
        s.WordReadCount = wordReadValues[i];
    });
    on("WordIntTimeSet", [this, &s](int i) {
        if (!inRange(i, wordIntervals))
            return;
        radio(L("WordIntTimeSet"), i);
        s.WordIntervalMs = wordIntervals[i];
    });
    on("WordOrderTab", [this](int i) { radio(L("WordOrderTab"), i); });
    on("BackColorSet", [this, &s](int i) {
        // Presets set the page background and the header grey the menu gives them;
        // "自定义" opens the colour dialog of the window subsystem.
        constexpr qint64 pages[] = {16777215, 16512497, 13430215};
        constexpr qint64 greys[] = {16119285, 15658734, 14935011};
        // "自定义" is a check item that the click has just checked; it is cleared again and no colour
        // changes here.
        if (i == 4) {
            setChecked(L("BackColorSet"), 4, false);
            return;
        }
        // Index 3 is the separator, so only 0 to 2 carry colours, each picked from both tables.
        if (i < 0 || i > 2)
            return;
        radio(L("BackColorSet"), i);
        s.PageBackColour = pages[i];
        s.HeaderGreyColour = greys[i];
    });
    on("ReadEnd", [this, &s](int i) {
        radio(L("ReadEnd"), i);
        s.TM10 = i;
    });
    // Index 3 is the array's separator. ShowKeySen shows only in full-text mode, and SetSenColor
    // only when ShowKeySen is also checked.
    on("ShowTextMode", [this, &s](int i) {
        if (i != 0 && i != 1)
            return;
        radio(L("ShowTextMode"), i);
        setChecked(L("ShowTextMode"), 3, false);
        s.ShowLessonMode = i;
        setItemVisible(L("ShowKeySen"), -1, i == 0);
        setItemVisible(L("SetSenColor"), -1, i == 0 && checked(L("ShowKeySen")));
    });
    on("RightNum", [this, &s](int i) {
        if (!inRange(i, orderPass))
            return;
        radio(L("RightNum"), i);
        s.OrderRightRes = orderPass[i];
    });
    // TM27 holds "1" for mode 1; the replay items apply only to mode 0.
    on("ClickModeNum", [this, &s](int i) {
        radio(L("ClickModeNum"), i);
        s.TM27 = i == 1 ? QStringLiteral("1") : QStringLiteral("0");
        setItemVisible(L("CueWordPlay"), -1, i == 0);
        setItemVisible(L("SetReadInt"), -1, i == 0);
    });
    on("WordDic", [this, &s](int i) {
        radio(L("WordDic"), i);
        s.DicIndex = i;
    });
    // Marks are set by hand for the two items; index 0 stores AllChineseCheck 1.
    on("TextStyle", [this, &s](int i) {
        if (i != 0 && i != 1)
            return;
        setChecked(L("TextStyle"), i, true);
        setChecked(L("TextStyle"), 1 - i, false);
        s.AllChineseCheck = i == 0 ? 1 : 0;
    });
    on("FillWordMode", [this, &s](int i) {
        radio(L("FillWordMode"), i);
        s.FillModeIndex = i;
    });
    on("SetTheFill", [this, &s](int i) {
        radio(L("SetTheFill"), i);
        s.TheFillIndex = i;
    });
    // Stores both the length and the chosen index.
    on("CueReadInt", [this, &s](int i) {
        if (!inRange(i, wordSoundLens))
            return;
        radio(L("CueReadInt"), i);
        s.WordSoundLen = wordSoundLens[i];
        s.TM37 = i;
    });

    // Check items that keep a slot or steer other items.
    on("ShowKeySen", [this, &s](int) {
        // The click has already toggled the mark, so checked gives the new state.
        const bool c = checked(L("ShowKeySen"));
        s.TM25 = c ? QStringLiteral("1") : QStringLiteral("0");
        setItemVisible(L("SetSenColor"), -1, c);
    });
    on("CueWordPlay", [this, &s](int) {
        s.TM31 = checked(L("CueWordPlay")) ? QStringLiteral("1") : QStringLiteral("0");
    });
    on("ReadAfterWrite", [this, &s](int) {
        s.TM34 = checked(L("ReadAfterWrite")) ? QStringLiteral("1") : QStringLiteral("0");
    });
    // AutoNextLesson and htm 1 mirror each other. setChecked emits no triggered signal, so the
    // mirroring does not loop back.
    on("AutoNextLesson", [this](int) { setChecked(L("htm"), 1, checked(L("AutoNextLesson"))); });
    on("htm", [this](int i) {
        if (i == 1)
            setChecked(L("AutoNextLesson"), -1, checked(L("htm"), 1));
    });
    // The colour item nlf 4 shows only while highlighting is on.
    on("nlf", [this](int i) {
        if (i == 3)
            setItemVisible(L("nlf"), 4, checked(L("nlf"), 3));
    });
    // Index 2 flips TM14 and its caption. Index 5 stores its check mark in TM24 and enables the
    // hwt submenu entry. Other indices do nothing here.
    on("bjk", [this, &s](int i) {
        if (i == 2) {
            const bool wasOn = s.TM14 == u"1";
            s.TM14 = wasOn ? QStringLiteral("0") : QStringLiteral("1");
            setCaption(L("bjk"), 2, wasOn ? U(u"开启中文朗读") : U(u"关闭中文朗读"));
        } else if (i == 5) {
            const bool c = checked(L("bjk"), 5);
            s.TM24 = c ? QStringLiteral("1") : QStringLiteral("0");
            setItemEnabled(L("hwt"), 0, c);
        }
    });
    // The caption holds the state: it reads 开启自动提示 while auto cue is off, so a click on it
    // switches auto cue on.
    on("OpenAutoCue", [this, &s](int) {
        const bool switchOn = caption(L("OpenAutoCue")) == U(u"开启自动提示");
        s.AutoCueMode = switchOn ? 1 : 0;
        setCaption(L("OpenAutoCue"), -1, switchOn ? U(u"关闭自动提示") : U(u"开启自动提示"));
        setItemVisible(L("CueOption"), -1, switchOn);
    });
    // Caption-driven as well: when the caption reads 显示中文, the click stores 0 and changes the
    // caption to 隐藏中文.
    on("MiniChinese", [this, &s](int) {
        const bool show = caption(L("MiniChinese")) == U(u"显示中文");
        s.MiniShowChinese = show ? 0 : 1;
        setCaption(L("MiniChinese"), -1, show ? U(u"隐藏中文") : U(u"显示中文"));
    });
    // CloseWord 1 means the list is hidden; the list-mode submenu is disabled while it is.
    on("CloseWordList", [this, &s](int) {
        const bool hide = !(s.CloseWord == 1);
        s.CloseWord = hide ? 1 : 0;
        setCaption(L("CloseWordList"), -1, hide ? U(u"显示生词列表") : U(u"隐藏生词列表"));
        setItemEnabled(L("WordStudyMode"), -1, !hide);
    });
    on("ShowIndex", [this, &s](int) {
        const bool shown = !(s.ShowSenIndex == 0);
        s.ShowSenIndex = shown ? 0 : 1;
        setCaption(L("ShowIndex"), -1, shown ? U(u"显示句子序号") : U(u"隐藏句子序号"));
    });
    // Only ytg 1 reacts here, and only while Option3 is set.
    on("ytg", [this](int i) {
        if (i == 1 && m_state.Option3)
            showMessage(U(u"提示"),
                        U(u"您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。"));
    });

    // Captions shared by the show/hide items below.
    const QString showCn = U(u"显示中文");
    const QString hideCn = U(u"隐藏中文");
    showHide(L("SenModeChinese"), &Form1State::SenChineseCheck, showCn, hideCn);
    showHide(L("SenSetChinese"), &Form1State::WordChineseCheck, showCn, hideCn);
    showHide(L("SetChineseText"), &Form1State::WriteChineseCheck, showCn, hideCn);
    showHide(L("SetEnglishText"), &Form1State::WriteEnglishCheck, U(u"显示英文"), U(u"隐藏英文"));
    showHide(L("BackSetChinese"), &Form1State::BackChineseCheck, showCn, hideCn);
    showHide(L("ClickSetChinese"), &Form1State::ClickChineseCheck, showCn, hideCn);
    showHide(L("OrderSetChinese"), &Form1State::OrderChineseCheck, showCn, hideCn);
    showHide(L("GetChinese"), &Form1State::GetChineseCheck, showCn, hideCn);
    showHide(L("VideoSetEnglish"), &Form1State::VideoEnglishCheck, U(u"显示英文字幕"), U(u"关闭英文字幕"));
    showHide(L("VideoSetChinese"), &Form1State::VideoChineseCheck, U(u"显示中文字幕"), U(u"关闭中文字幕"));
    Q_UNUSED(m_hub);
}
