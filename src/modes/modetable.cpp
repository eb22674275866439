/*
 * Holds the fixed data of the twelve modes and small pure rules built on it: the per-mode rows,
 * the tab marker offsets, the mapping from WriteMode to a dictation mode, the resolution of a
 * requested mode and the focus rule lookup. Both tables are function-local statics, built on first
 * use and never changed.
 */
#include "modes/modetable.h"

namespace modes {

namespace {

// Rows in mode order; index 0 is unused.
const std::array<ModeInfo, 13> &table()
{
    // The three dictation rows share the same caption, tab left 8070 and caption label 15, so they
    // occupy one tab position.
    static const std::array<ModeInfo, 13> rows{{
        {u"", u"", u"", u"", u"", u"", 0, 0},
        {u"FullTextMode", u"全文浏览", u"AllWordModePicture", u"Form2.AllModeSet", u"全文模式设置", u"Combo2", 150, 17},
        {u"SentenceStudyMode", u"句子学习", u"SenModePicture", u"Form2.SenModeSet", u"句子浏览设置", u"SenModePicture", 2430, 21},
        {u"TextRecallMode", u"课文回想", u"TextModePicture", u"Form2.Yl", u"英汉互译设置", u"Combo1", 1305, 18},
        {u"WordDictationMode", u"听写练习", u"WriteWordModePicture", u"Form2.WriteSet", u"听写测试设置", u"WriteWordText", 8070, 15},
        {u"MediaPlayMode", u"视频播放", u"VideoModePicture", u"Form2.VideoModeSet", u"视频播放设置", u"VideoModePicture", 9165, 44},
        {u"WordBrowseMode", u"单词浏览", u"VoiceModePicture", u"Form2.RecordSet", u"跟读对比", u"Text1(3)", 5850, 22},
        {u"SentenceDictationMode", u"听写练习", u"WriteModePicture", u"Form2.PenModeSet", u"自由拼写设置", u"WriteText", 8070, 15},
        {u"ListenIdentifyMode", u"听辨句子", u"ClickWordModePicture", u"Form2.ClickSet", u"句子回想设置", u"", 4710, 40},
        {u"SentenceFillMode", u"句子填空", u"CurrentWordModePicture", u"Form2.CurrentWordModeSet", u"单词填空设置", u"CurrentWordWriteText", 6960, 47},
        {u"WordOrderMode", u"单词排序", u"OrderModePicture", u"Form2.OrderSet", u"句子排序设置", u"", 3585, 54},
        {u"AnyOrderDictationMode", u"听写练习", u"BackModePicture", u"Form2.BackSet", u"逆向听写设置", u"BackText", 8070, 15},
        {u"MiniMode", u"", u"MiniModePicture", u"Form2.MiniSet", u"迷你模式设置", u"", 0, 0},
    }};
    return rows;
}

} // namespace

const ModeInfo &modeInfo(int m)
{
    // Any value outside 1..12, including 0, falls back to row 1; for example, modeInfo(13) gives
    // the full-text row.
    return table()[m >= FirstMode && m <= LastMode ? m : 1];
}

MarkerLefts markerLefts(double tabLeft, double dpiRatio)
{
    MarkerLefts l;
    l.icon = tabLeft;
    l.outer = tabLeft - 30 * dpiRatio;
    // With tabLeft 150 and ratio 1.5, the outer part goes to 105 and the inner part to 127.5.
    l.inner = l.outer + 15 * dpiRatio;
    return l;
}

int dictationModeOf(int writeMode)
{
    switch (writeMode) {
    case 1:
        return SentenceDictationMode;
    case 2:
        return WordDictationMode;
    case 5:
        return AnyOrderDictationMode;
    default:
        return 0;
    }
}

int resolvedMode(int requested, int writeMode, bool isVideoBook)
{
    int m = requested;
    // Only a dictation request changes through writeMode: requested 11 with writeMode 2 gives 4,
    // and with writeMode 3 it stays 11. Requested 5 without video gives 1.
    if (isDictationMode(m)) {
        if (int d = dictationModeOf(writeMode))
            m = d;
    }
    if (m == MediaPlayMode && !isVideoBook)
        m = FullTextMode;
    return m;
}

const std::array<FocusRule, 9> &focusRules()
{
    // Each mode appears at most once; modes 8, 10 and 12 have no rule.
    static const std::array<FocusRule, 9> rules{{
        {1, u"Combo2", false},
        {3, u"Combo1", false},
        {7, u"WriteText", false},
        {4, u"WriteWordText", true},
        {9, u"CurrentWordWriteText", true},
        {11, u"BackText", false},
        {6, u"Text1(3)", false},
        {2, u"SenModePicture", false},
        {5, u"VideoModePicture", false},
    }};
    return rules;
}

const char16_t *focusTargetFor(int m, bool inputVisible)
{
    for (const FocusRule &r : focusRules()) {
        if (r.mode == m)
            return (!r.onlyWhenVisible || inputVisible) ? r.target : nullptr;
    }
    return nullptr;
}

QString panelName(int m)
{
    // Through modeInfo, an out-of-range m gives row 1's panel.
    return QString::fromUtf16(modeInfo(m).panel);
}

} // namespace modes
