// The fifteen menus of the menu holder, item by item in menu order, with the start
// state of their check marks.
#include "menus/form2.h"

#include "menus/optionmenu.h"

#include <QAction>

namespace {

// Turns UTF-16 literals into a caption list.
QStringList texts(std::initializer_list<const char16_t *> list)
{
    QStringList out;
    for (const char16_t *t : list)
        out << QString::fromUtf16(t);
    return out;
}

// The eight read-count captions shared by every repeat mode, built once on first use and returned
// by reference.
const QStringList &readCounts()
{
    static const QStringList l = texts({u"不朗读", u"1次", u"2次", u"3次", u"5次", u"8次", u"10次", u"20次"});
    return l;
}

// Fourteen pause captions, indices 0 to 13.
const QStringList &pauses()
{
    static const QStringList l = texts({u"无间隔", u"1秒", u"2秒", u"3秒", u"5秒", u"10秒", u"20秒", u"30秒",
                                        u"60秒", u"0.5句长", u"1.0句长", u"1.5句长", u"2.0句长", u"3.0句长"});
    return l;
}

// Index 0 is normal speed and index 1 is slow.
const QStringList &speeds()
{
    static const QStringList l = texts({u"常速", u"慢速"});
    return l;
}

QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

} // namespace

// Builds the menus in display order; each item's name and index are its address for the accessors
// and handlers. Check marks are set at the end, after every array exists, because setChecked on a
// missing item does nothing.
void Form2::buildMenus()
{
    auto cmd = [this](QMenu *m, const QString &name, int i, const char16_t *text) {
        return add(m, name, i, s(text), Kind::Command);
    };
    // A check item with its start mark; on defaults to unchecked.
    auto check = [this](QMenu *m, const QString &name, int i, const char16_t *text, bool on = false) {
        QAction *a = add(m, name, i, s(text), Kind::Check);
        a->setChecked(on);
        return a;
    };
    // Unnamed separators are not registered. A name and index make a separator addressable, so it
    // can be hidden together with its neighbours.
    auto sep = [this](QMenu *m, const QString &name = {}, int i = -1) {
        add(m, name, i, QStringLiteral("-"), Kind::Separator);
    };
    // Radio items of one array, indexed from first. Caption positions become the indices that the
    // handlers map to values.
    auto group = [this](QMenu *m, const QString &name, const QStringList &captions, int first = 0) {
        for (int i = 0; i < captions.size(); ++i)
            add(m, name, first + i, captions[i], Kind::Radio);
    };
    auto sub = [this](QMenu *m, const QString &name, int i, const char16_t *text) {
        return addSub(m, name, i, s(text));
    };
    // Checks every item from from to to, inclusive; indices with no item are skipped.
    auto checkAll = [this](const QString &name, int from, int to) {
        for (int i = from; i <= to; ++i)
            setChecked(name, i, true);
    };
    // A font submenu with commands 0 and 1, separator 2 and reset command 3; the video page gets
    // shorter captions.
    auto fonts = [&](QMenu *m, const QString &name, bool video) {
        add(m, name, 0, video ? s(u"英文") : s(u"英文字体"), Kind::Command);
        add(m, name, 1, video ? s(u"中文") : s(u"中文字体"), Kind::Command);
        sep(m, name, 2);
        add(m, name, 3, s(u"恢复默认"), Kind::Command);
    };
    // The standard trio of a mode: read counts, pauses, speeds.
    auto trio = [&](QMenu *m, const QString &mode, const char16_t *countText = u"朗读次数",
                    const char16_t *pauseText = u"间隔时间", QString countName = {},
                    QString pauseName = {}) {
        // Default names follow the mode. For "Back", the submenus are BackModeRead and
        // BackReadTime, holding BackModeReadSet (eight counts) and BackReadTimeSet (fourteen
        // pauses), which registerHandlers binds per repeat mode.
        if (countName.isEmpty())
            countName = mode + QStringLiteral("ModeRead");
        if (pauseName.isEmpty())
            pauseName = mode + QStringLiteral("ReadTime");
        group(sub(m, countName, -1, countText), mode + QStringLiteral("ModeReadSet"), readCounts());
        group(sub(m, pauseName, -1, pauseText), mode + QStringLiteral("ReadTimeSet"), pauses());
    };
    // Shared caption lists: arrays kept in step across menus get identical captions and indices.
    const QStringList writeModes = texts({u"单词顺序听写", u"听出哪词写哪词", u"句子自由拼写"});
    const QStringList testModes =
        texts({u"练习模式（不计分/可用鼠标代替键盘输入）", u"测试模式（计分/只能使用键盘输入）"});
    const QStringList cueOrders = texts({u"词义-字母-读音-音标-单词", u"读音-字母-音标-词义-单词"});
    const QStringList passMarks = texts({u"60分", u"70分", u"80分", u"90分", u"100分"});
    const QStringList listModes = texts({u"浏览模式", u"看单词点出词义", u"看词义点出单词", u"听发音点出单词和词义"});
    const QStringList fills =
        texts({u"逐字母填写（适用于记忆单词拼写）", u"单词填写（适用于快速记忆单词）"});

    // RecordSet: the word-browse page.
    QMenu *m = addTop(QStringLiteral("RecordSet"), s(u"跟读对比"));
    // Index 1 sets automatic advance and recaptions WordLate.
    group(m, QStringLiteral("RecordModeSet"), texts({u"手动进入下一词", u"自动进入下一词"}));
    sep(m);
    // mid(1) drops the first count caption, so WordReadNumSet has seven items, 0 to 6, which the
    // handler maps through wordReadValues.
    group(sub(m, QStringLiteral("WordReadNum"), -1, u"单词朗读次数"), QStringLiteral("WordReadNumSet"),
          readCounts().mid(1));
    // mid(0, 9) keeps the first nine pauses, 无间隔 to 60秒.
    group(sub(m, QStringLiteral("WordIntTime"), -1, u"单词间隔时间"), QStringLiteral("WordIntTimeSet"),
          pauses().mid(0, 9));
    sep(m);
    // Record's trio, with sentence captions in place of the defaults.
    trio(m, QStringLiteral("Record"), u"句子朗读次数", u"句子间隔时间");
    sep(m);
    group(sub(m, QStringLiteral("RecordPlayRate"), -1, u"播放速度"), QStringLiteral("RecordSpeedSet"), speeds());
    cmd(m, QStringLiteral("WordToolColor"), -1, u"单词标注色");
    sep(m);
    // Its caption is rewritten by the RecordModeSet handler.
    check(m, QStringLiteral("WordLate"), -1, u"词义缓出");

    // MiniSet: mini mode.
    m = addTop(QStringLiteral("MiniSet"), s(u"迷你模式设置"));
    cmd(m, QStringLiteral("MiniBack"), -1, u"上一句");
    cmd(m, QStringLiteral("MiniNext"), -1, u"下一句");
    cmd(m, QStringLiteral("MiniPlay"), -1, u"朗读");
    sep(m);
    cmd(m, QStringLiteral("MiniPause"), -1, u"暂停");
    // LessonReturnSet stores the chosen index as MiniNextLesson.
    group(sub(m, QStringLiteral("MiniPlayMode"), -1, u"播放模式"), QStringLiteral("LessonReturnSet"),
          texts({u"当前课程内循环播放", u"当前教材内循环播放"}));
    sep(m);
    trio(m, QStringLiteral("Mini"));
    group(sub(m, QStringLiteral("MiniPlayRate"), -1, u"播放速度"), QStringLiteral("MiniSpeedSet"), speeds());
    sep(m);
    // Caption-driven toggle: the handler reads and flips this text.
    cmd(m, QStringLiteral("MiniChinese"), -1, u"隐藏中文");
    fonts(sub(m, QStringLiteral("MinFont"), -1, u"字体设置"), QStringLiteral("MiniSize"), false);
    // MiniExit is a two-entry array: separator 0 and the exit command 1.
    sep(m, QStringLiteral("MiniExit"), 0);
    cmd(m, QStringLiteral("MiniExit"), 1, u"退出");

    // BackSet: any-order dictation.
    m = addTop(QStringLiteral("BackSet"), s(u"逆向听写设置"));
    group(m, QStringLiteral("BackWriteModeSet"), writeModes);
    sep(m);
    // Shares its captions with PenStudySet in WriteSet; applyTestMode sets both arrays to the same
    // mark.
    group(sub(m, QStringLiteral("BackTestCase"), -1, u"听写模式"), QStringLiteral("BackTestSet"), testModes);
    group(sub(m, QStringLiteral("BackCueOrder"), -1, u"提示顺序"), QStringLiteral("BackOrderNum"), cueOrders);
    // SetBackPass 0 to 4 groups the scoring entries: separator 0, pass-mark submenu 1, two
    // commands and separator 4. applyTestMode shows 1 to 4 only in test mode.
    sep(m, QStringLiteral("SetBackPass"), 0);
    // SetPass is the twin of WriteFraSet.
    group(sub(m, QStringLiteral("SetBackPass"), 1, u"设置过关分数"), QStringLiteral("SetPass"), passMarks);
    cmd(m, QStringLiteral("SetBackPass"), 2, u"查看评分标准");
    cmd(m, QStringLiteral("SetBackPass"), 3, u"查看听写成绩");
    sep(m, QStringLiteral("SetBackPass"), 4);
    trio(m, QStringLiteral("Back"));
    group(sub(m, QStringLiteral("BackPlayRate"), -1, u"播放速度"), QStringLiteral("BackSpeedSet"), speeds());
    sep(m);
    // Starts checked.
    check(m, QStringLiteral("BackReadWord"), -1, u"拼写后读词", true);
    cmd(m, QStringLiteral("BackSetChinese"), -1, u"隐藏中文");

    // OrderSet: word ordering.
    m = addTop(QStringLiteral("OrderSet"), s(u"句子排序设置"));
    trio(m, QStringLiteral("Order"));
    group(sub(m, QStringLiteral("OrderPlayRate"), -1, u"播放速度"), QStringLiteral("OrderSpeedSet"), speeds());
    sep(m);
    group(sub(m, QStringLiteral("WordOrderSet"), -1, u"单词顺序"), QStringLiteral("WordOrderTab"),
          texts({u"按单词首字母排列", u"按单词长度排列"}));
    cmd(m, QStringLiteral("OrderSetChinese"), -1, u"隐藏中文");
    // OrderRightSet 0 to 3: a separator, the completion submenu, and the restart and progress
    // commands.
    sep(m, QStringLiteral("OrderRightSet"), 0);
    // RightNum captions in the order of orderPass, 100% first.
    group(sub(m, QStringLiteral("OrderRightSet"), 1, u"句子完成标准"), QStringLiteral("RightNum"),
          texts({u"正确率100%", u"正确率>90%", u"正确率>80%", u"正确率>70%", u"正确率>60%", u"正确率>50%"}));
    cmd(m, QStringLiteral("OrderRightSet"), 2, u"重新开始");
    cmd(m, QStringLiteral("OrderRightSet"), 3, u"查看进度");

    // RightMenu: the speed menu of the play buttons.
    m = addTop(QStringLiteral("RightMenu"), s(u"右键菜单"));
    // The only group of the speed menu that popupSpeedMenu opens.
    group(m, QStringLiteral("PlaySpeedSet"), speeds());

    // Yl: text recall.
    m = addTop(QStringLiteral("Yl"), s(u"英汉互译设置"));
    // RSW indices are mapped to click modes in the handler, not stored as they are.
    group(m, QStringLiteral("RSW"), texts({u"看中文点出英文", u"看英文点出中文", u"听读音点出中英文"}));
    sep(m);
    group(sub(m, QStringLiteral("YlPlayRate"), -1, u"播放速度"), QStringLiteral("YlSpeedSet"), speeds());
    QMenu *face = sub(m, QStringLiteral("FaceSel"), -1, u"界面设置");
    cmd(face, QStringLiteral("FaceColor"), 0, u"英文遮挡色");
    cmd(face, QStringLiteral("FaceColor"), 1, u"中文遮挡色");

    // WriteSet: word-by-word dictation.
    m = addTop(QStringLiteral("WriteSet"), s(u"听写测试设置"));
    group(m, QStringLiteral("LookWriteModeSet"), writeModes);
    sep(m);
    group(sub(m, QStringLiteral("ToTestMode"), -1, u"听写模式"), QStringLiteral("PenStudySet"), testModes);
    // Named separator that applyTestMode hides in test mode.
    sep(m, QStringLiteral("rvt"));
    group(sub(m, QStringLiteral("SetCueOrder"), -1, u"提示顺序"), QStringLiteral("CueOrderNum"), cueOrders);
    // Starts as 开启自动提示, with auto cue off; the caption itself is the on/off state.
    cmd(m, QStringLiteral("OpenAutoCue"), -1, u"开启自动提示");
    // This submenu entry shows or hides as auto cue is switched.
    QMenu *cue = sub(m, QStringLiteral("CueOption"), -1, u"自动提示选项");
    check(cue, QStringLiteral("CueChinese"), -1, u"提示词义");
    check(cue, QStringLiteral("CueFrist"), -1, u"提示字母");
    check(cue, QStringLiteral("CueRead"), -1, u"提示读音");
    check(cue, QStringLiteral("CuePron"), -1, u"提示音标");
    check(cue, QStringLiteral("CueWord"), -1, u"提示单词");
    // Shown only in test mode, like WriteSet0 and WriteSetList 0 and 1.
    sep(m, QStringLiteral("ms7"));
    group(sub(m, QStringLiteral("WriteSet0"), -1, u"设置过关分数"), QStringLiteral("WriteFraSet"), passMarks);
    cmd(m, QStringLiteral("WriteSetList"), 0, u"查看评分标准");
    cmd(m, QStringLiteral("WriteSetList"), 1, u"查看听写成绩");
    sep(m, QStringLiteral("WriteSetList"), 2);
    trio(m, QStringLiteral("Write"));
    group(sub(m, QStringLiteral("WritePlayRate"), -1, u"播放速度"), QStringLiteral("WriteSpeedSet"), speeds());
    sep(m);
    check(m, QStringLiteral("WriteReadWord"), -1, u"拼写后读词", true);
    // FillWordMode has three items: the two shared fills and a third that moves on to the next
    // word.
    group(sub(m, QStringLiteral("SetFillMode"), -1, u"填写设置"), QStringLiteral("FillWordMode"),
          fills + texts({u"填写并跳转下一词（适用于快速记忆整句）"}));
    cmd(m, QStringLiteral("SenSetChinese"), -1, u"显示中文");
    // Hidden: only the check marks of the spelling kind change.
    QMenu *spelling = sub(m, QStringLiteral("WriteSpellMode"), -1, u"选择拼写方式");
    check(spelling, QStringLiteral("WordMode2"), -1, u"单词拼写", true);
    check(spelling, QStringLiteral("WordMode1"), -1, u"句子拼写");
    spelling->menuAction()->setVisible(false);

    // ClickSet: listen and identify.
    m = addTop(QStringLiteral("ClickSet"), s(u"句子回想设置"));
    trio(m, QStringLiteral("Click"));
    group(sub(m, QStringLiteral("ClickPlayRate"), -1, u"播放速度"), QStringLiteral("ClickSpeedSet"), speeds());
    // CurrentClickMode: separator 0 and the mode submenu 1.
    sep(m, QStringLiteral("CurrentClickMode"), 0);
    group(sub(m, QStringLiteral("CurrentClickMode"), 1, u"模式选择"), QStringLiteral("ClickModeNum"),
          texts({u"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）",
                 u"根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，右键单词提示）"}));
    cmd(m, QStringLiteral("ClickSetChinese"), -1, u"显示中文");
    // This item and SetReadInt show only in click mode 0, as the ClickModeNum handler sets.
    check(m, QStringLiteral("CueWordPlay"), -1, u"循环复读单词");
    // Captions in the order of wordSoundLens.
    group(sub(m, QStringLiteral("SetReadInt"), -1, u"复读间隔"), QStringLiteral("CueReadInt"),
          texts({u"0.3秒", u"0.5秒", u"0.8秒", u"1秒", u"2秒", u"3秒", u"5秒"}));

    // SenModeSet: the sentence page.
    m = addTop(QStringLiteral("SenModeSet"), s(u"句子浏览设置"));
    trio(m, QStringLiteral("Sen"));
    group(sub(m, QStringLiteral("SenPlayRate"), -1, u"播放速度"), QStringLiteral("SenSpeedSet"), speeds());
    sep(m);
    // Starts offering to show; showHide flips this caption on each click.
    cmd(m, QStringLiteral("SenModeChinese"), -1, u"显示中文");
    cmd(m, QStringLiteral("CopySen"), -1, u"复制文本到剪切板");
    sep(m);
    group(sub(m, QStringLiteral("SetPlayMode"), -1, u"播放模式"), QStringLiteral("SenReadSet"),
          texts({u"手动进入下一句", u"自动进入下一句"}));
    group(sub(m, QStringLiteral("SenRecordMain"), -1, u"录音引擎"), QStringLiteral("SenRecSet"),
          texts({u"录音引擎1", u"录音引擎2"}));
    sep(m);
    // Starts checked and mirrors htm 1 in VideoModeSet.
    check(m, QStringLiteral("AutoNextLesson"), -1, u"自动跳转下一课", true);


    // AllModeSet: the full-text page and the program's tools.
    m = addTop(QStringLiteral("AllModeSet"), s(u"全文模式设置"));
    // TextStyle holds radio items 0 and 1 and a separator at 3. Index 2 is not used, and the
    // handler accepts only 0 and 1.
    add(m, QStringLiteral("TextStyle"), 0, s(u"中英对照"), Kind::Radio);
    add(m, QStringLiteral("TextStyle"), 1, s(u"英文模式"), Kind::Radio);
    sep(m, QStringLiteral("TextStyle"), 3);
    QMenu *words = sub(m, QStringLiteral("tsw"), -1, u"生词设置");
    cmd(words, QStringLiteral("nlf"), 0, u"添加/取消生词");
    cmd(words, QStringLiteral("nlf"), 1, u"生词选择器");
    sep(words, QStringLiteral("nlf"), 2);
    // Starts checked; the handler shows nlf 4 only while it is checked.
    check(words, QStringLiteral("nlf"), 3, u"生词高亮显示", true);
    cmd(words, QStringLiteral("nlf"), 4, u"设置生词高亮色");
    QMenu *key = sub(m, QStringLiteral("wmd"), -1, u"重点句设置");
    // Same layout as TextStyle: radio items 0 and 1, separator 3.
    add(key, QStringLiteral("ShowTextMode"), 0, s(u"显示全文"), Kind::Radio);
    add(key, QStringLiteral("ShowTextMode"), 1, s(u"只显示重点句"), Kind::Radio);
    sep(key, QStringLiteral("ShowTextMode"), 3);
    cmd(key, QStringLiteral("SetKeySen"), -1, u"将当前句设为重点句");
    // ymk 0 to 7 interleaves commands with separators at 1, 5 and 7.
    cmd(key, QStringLiteral("ymk"), 0, u"重点句选择器");
    sep(key, QStringLiteral("ymk"), 1);
    cmd(key, QStringLiteral("ymk"), 2, u"将本课所有带生词的句子设为重点句");
    cmd(key, QStringLiteral("ymk"), 3, u"将本课所有带注释的句子设为重点句");
    cmd(key, QStringLiteral("ymk"), 4, u"取消本课所有重点句");
    sep(key, QStringLiteral("ymk"), 5);
    cmd(key, QStringLiteral("ymk"), 6, u"将本课所有重点句导入笔记本");
    sep(key, QStringLiteral("ymk"), 7);
    // Unchecked at start; its handler writes TM25 and steers SetSenColor.
    check(key, QStringLiteral("ShowKeySen"), -1, u"重点句高亮显示");
    cmd(key, QStringLiteral("SetSenColor"), -1, u"设置重点句高亮色");
    sep(m);
    cmd(m, QStringLiteral("ToNote"), -1, u"将当前句导入笔记本");
    QMenu *notes = sub(m, QStringLiteral("SelectNote"), -1, u"选择笔记本");
    // Twenty notebook items, 0 to 19. loadNotebookNames overwrites their captions, and the handler
    // stores index + 1.
    for (int i = 0; i < 20; ++i)
        add(notes, QStringLiteral("CurrentNoteIndex"), i, s(u"第%1笔记本").arg(i + 1), Kind::Radio);
    // irk uses indices 0 and 4 to 7; indices 1 to 3 have no item.
    cmd(m, QStringLiteral("irk"), 0, u"重命名笔记本");
    sep(m, QStringLiteral("irk"), 4);
    cmd(m, QStringLiteral("irk"), 5, u"查看/添加当前句注释");
    cmd(m, QStringLiteral("irk"), 6, u"复制文本到剪切板");
    sep(m, QStringLiteral("irk"), 7);
    QMenu *faceSet = sub(m, QStringLiteral("FaceSet"), -1, u"界面设置");
    QMenu *back = sub(faceSet, QStringLiteral("SetBackColor"), -1, u"设置背景颜色");
    // BackColorSet holds radio presets 0 to 2, separator 3 and check item 4; the handler unchecks
    // 4 each time it is clicked.
    group(back, QStringLiteral("BackColorSet"), texts({u"默认", u"护眼色（浅灰）", u"护眼色（标准）"}));
    sep(back, QStringLiteral("BackColorSet"), 3);
    check(back, QStringLiteral("BackColorSet"), 4, u"自定义");
    // Caption-driven toggle handled by ShowIndex.
    cmd(faceSet, QStringLiteral("ShowIndex"), -1, u"显示句子序号");
    QMenu *fontSet = sub(m, QStringLiteral("SetFontSize"), -1, u"字体设置");
    fonts(sub(fontSet, QStringLiteral("AllModeFont"), -1, u"全文模式字体设置"), QStringLiteral("AllFontSize"), false);
    fonts(sub(fontSet, QStringLiteral("SenModeFont"), -1, u"单句模式字体设置"), QStringLiteral("SenSize"), false);
    sep(m);
    trio(m, QStringLiteral("All"));
    group(sub(m, QStringLiteral("PlayRate"), -1, u"播放速度"), QStringLiteral("AllSpeedSet"), speeds());
    // bjk runs from 1 to 5 with no index 0: separators 1 and 4, the Chinese-reading toggle 2, its
    // settings 3 and the continuous-play check 5.
    sep(m, QStringLiteral("bjk"), 1);
    cmd(m, QStringLiteral("bjk"), 2, u"启用中文朗读");
    cmd(m, QStringLiteral("bjk"), 3, u"中文朗读设置");
    sep(m, QStringLiteral("bjk"), 4);
    check(m, QStringLiteral("bjk"), 5, u"句子连续播放");
    // hwt 0 is the submenu entry that bjk 5 enables or disables.
    group(sub(m, QStringLiteral("hwt"), 0, u"连续播放完成后"), QStringLiteral("ReadEnd"),
          texts({u"停止播放", u"返回首句重新播放", u"跳转下一课"}));
    sep(m, QStringLiteral("hwt"), 1);
    // WordPoint is kept in step with ClickListWord in WordListSet.
    group(sub(m, QStringLiteral("WordStudyMode"), -1, u"生词列表设置"), QStringLiteral("WordPoint"), listModes);
    // The handler disables WordStudyMode while the list is hidden.
    cmd(m, QStringLiteral("CloseWordList"), -1, u"隐藏生词列表");
    sep(m, QStringLiteral("LessonFace"), 0);
    // LessonFace 0 to 2: a separator, the statistics submenu and the review command.
    QMenu *stats = sub(m, QStringLiteral("LessonFace"), 1, u"统计信息");
    cmd(stats, QStringLiteral("OpenWin"), 0, u"课文进度");
    cmd(stats, QStringLiteral("OpenWin"), 1, u"单词进度");
    cmd(stats, QStringLiteral("OpenWin"), 2, u"学习概况");
    cmd(stats, QStringLiteral("OpenWin"), 3, u"每日成绩");
    cmd(m, QStringLiteral("LessonFace"), 2, u"课程复习");
    // ytg runs from 0 to 11 across separators, commands and the help submenu at 4; its handler
    // reacts only to 1.
    sep(m, QStringLiteral("ytg"), 0);
    cmd(m, QStringLiteral("ytg"), 1, u"音量调节");
    cmd(m, QStringLiteral("ytg"), 2, u"选择发音引擎");
    sep(m, QStringLiteral("ytg"), 3);
    QMenu *help = sub(m, QStringLiteral("ytg"), 4, u"辅助功能");
    // HelpTool uses indices 0 to 3 and 5; index 4 has no item.
    QMenu *edit = sub(help, QStringLiteral("HelpTool"), 0, u"句子编辑");
    cmd(edit, QStringLiteral("SenEdit"), 0, u"修改句子");
    cmd(edit, QStringLiteral("SenEdit"), 1, u"拆分句子");
    // SenEdit 2 is a submenu entry placed between commands 1 and 3.
    QMenu *join = sub(edit, QStringLiteral("SenEdit"), 2, u"合并句子");
    cmd(join, QStringLiteral("TwoSen"), 0, u"将当前句与上一句合并");
    cmd(join, QStringLiteral("TwoSen"), 1, u"将当前句与下一句合并");
    cmd(edit, QStringLiteral("SenEdit"), 3, u"删除句子");
    cmd(help, QStringLiteral("HelpTool"), 1, u"语音调整");
    cmd(help, QStringLiteral("HelpTool"), 2, u"音标教程");
    cmd(help, QStringLiteral("HelpTool"), 3, u"语法教程");
    cmd(help, QStringLiteral("HelpTool"), 5, u"自建课本");
    sep(m, QStringLiteral("ytg"), 5);
    cmd(m, QStringLiteral("ytg"), 6, u"添加句子");
    cmd(m, QStringLiteral("ytg"), 7, u"设置电子语音");
    cmd(m, QStringLiteral("ytg"), 8, u"添加真人语音");
    sep(m, QStringLiteral("ytg"), 9);
    cmd(m, QStringLiteral("ytg"), 10, u"课程编辑");
    cmd(m, QStringLiteral("ytg"), 11, u"删除当前句子");

    // PenModeSet: sentence dictation.
    m = addTop(QStringLiteral("PenModeSet"), s(u"自由拼写设置"));
    group(m, QStringLiteral("PenWriteModeSet"), writeModes);
    sep(m);
    trio(m, QStringLiteral("Pen"));
    group(sub(m, QStringLiteral("PenPlayRate"), -1, u"播放速度"), QStringLiteral("PenSpeedSet"), speeds());
    sep(m);
    cmd(m, QStringLiteral("SetEnglishText"), -1, u"隐藏英文");
    cmd(m, QStringLiteral("SetChineseText"), -1, u"隐藏中文");
    spelling = sub(m, QStringLiteral("PenSpellMode"), -1, u"选择拼写方式");
    check(spelling, QStringLiteral("PenMode2"), -1, u"单词拼写", true);
    check(spelling, QStringLiteral("PenMode1"), -1, u"句子拼写");
    spelling->menuAction()->setVisible(false);

    // CurrentWordModeSet: sentence fill-in.
    m = addTop(QStringLiteral("CurrentWordModeSet"), s(u"单词填空设置"));
    QMenu *modeCue = sub(m, QStringLiteral("ModeCue"), -1, u"提示选项");
    // Start marks of the fill-in cues; mlt clears all five.
    check(modeCue, QStringLiteral("CurrentWordChinese"), -1, u"提示词义", true);
    check(modeCue, QStringLiteral("CurrentWordFrist"), -1, u"提示字母");
    check(modeCue, QStringLiteral("CurrentWordRead"), -1, u"提示读音", true);
    check(modeCue, QStringLiteral("CurrentWordPron"), -1, u"提示音标", true);
    check(modeCue, QStringLiteral("CurrentWordEnglish"), -1, u"提示单词", true);
    group(sub(m, QStringLiteral("CurrentWordPlayRate"), -1, u"播放速度"), QStringLiteral("CurrentWordSpeedSet"), speeds());
    sep(m);
    check(m, QStringLiteral("ReadAfterWrite"), -1, u"拼写后读词");
    check(m, QStringLiteral("ReadWordSen"), -1, u"读词后朗读句子", true);
    cmd(m, QStringLiteral("GetChinese"), -1, u"隐藏中文");
    sep(m, QStringLiteral("SetTheWord"), 0);
    // SetTheFill has only the two shared fills.
    group(sub(m, QStringLiteral("SetTheWord"), 1, u"填写设置"), QStringLiteral("SetTheFill"), fills);
    cmd(m, QStringLiteral("SetTheWord"), 2, u"填空词类型");

    // WordMenu: the word card's word.
    m = addTop(QStringLiteral("WordMenu"), s(u"单词菜单"));
    cmd(m, QStringLiteral("WordAction"), 0, u"复读单词");
    cmd(m, QStringLiteral("WordAction"), 1, u"设重点词");
    cmd(m, QStringLiteral("WordAction"), 2, u"查看单词详解");
    cmd(m, QStringLiteral("WordAction"), 3, u"用该单词做填空");
    sep(m, QStringLiteral("WordAction"), 4);
    cmd(m, QStringLiteral("CutThisWord"), -1, u"拆分词组");
    QMenu *editWord = sub(m, QStringLiteral("EditWord"), -1, u"编辑当前单词");
    cmd(editWord, QStringLiteral("EditSet"), 0, u"修改词义");
    cmd(editWord, QStringLiteral("EditSet"), 1, u"修改音标");
    cmd(editWord, QStringLiteral("EditSet"), 2, u"修改单词");
    // EditSet has no index 3; the separator is 4.
    sep(editWord, QStringLiteral("EditSet"), 4);
    cmd(editWord, QStringLiteral("EditSet"), 5, u"添加词组");
    QMenu *web = sub(m, QStringLiteral("WebWord"), -1, u"网络查词");
    // Five WebFindWord commands, 0 to 4, all with the same caption.
    for (int i = 0; i <= 4; ++i)
        cmd(web, QStringLiteral("WebFindWord"), i, u"查询单词");
    sep(web, QStringLiteral("WebFindWord"), 5);
    // WordDic stores the chosen dictionary index.
    group(sub(web, QStringLiteral("WebFindWord"), 6, u"选择词典"), QStringLiteral("WordDic"),
          texts({u"词霸", u"有道", u"海词", u"必应"}));
    sep(m);
    cmd(m, QStringLiteral("WordSetSen"), -1, u"将当前句设为重点句");
    cmd(m, QStringLiteral("WordSetNote"), -1, u"将当前句导入笔记本");
    cmd(m, QStringLiteral("WordSetAll"), -1, u"查看/添加当前句注释");

    // VideoModeSet: the video page. The design captions of the two subtitle items are
    // crossed; start-up gives each one of its own captions.
    m = addTop(QStringLiteral("VideoModeSet"), s(u"视频播放设置"));
    cmd(m, QStringLiteral("VideoSetEnglish"), -1, u"显示中文字幕");
    cmd(m, QStringLiteral("VideoSetChinese"), -1, u"显示英文字幕");
    // htm has separators 0 and 2 around the check item 1.
    sep(m, QStringLiteral("htm"), 0);
    check(m, QStringLiteral("htm"), 1, u"自动跳转下一课");
    sep(m, QStringLiteral("htm"), 2);
    cmd(m, QStringLiteral("AllScreen"), -1, u"全屏播放");
    fonts(sub(m, QStringLiteral("VideoFont"), -1, u"字体设置"), QStringLiteral("VideoSize"), true);
    sep(m);
    group(sub(m, QStringLiteral("VideoPlayRate"), -1, u"播放速度"), QStringLiteral("VideoSpeedSet"), speeds());

    // WordListSet: a word of the new-word list.
    m = addTop(QStringLiteral("WordListSet"), s(u"单词列表"));
    cmd(m, QStringLiteral("ListAddWord"), -1, u"添加单词至列表");
    cmd(m, QStringLiteral("ListDelWord"), -1, u"删除当前单词");
    sep(m);
    cmd(m, QStringLiteral("ToRecordMode"), -1, u"查看单词详解");
    cmd(m, QStringLiteral("ListToWrite"), -1, u"用当前单词做填空");
    cmd(m, QStringLiteral("LookWordFind"), -1, u"词组单词解释");
    cmd(m, QStringLiteral("CutListWord"), -1, u"拆分词组");
    // WebListWord 0 to 5; tzb shows separator 5 only in full-text mode, together with
    // ClickListWord.
    cmd(m, QStringLiteral("WebListWord"), 0, u"网络查词");
    sep(m, QStringLiteral("WebListWord"), 1);
    cmd(m, QStringLiteral("WebListWord"), 2, u"查看并朗读单词所在句");
    cmd(m, QStringLiteral("WebListWord"), 3, u"将单词所在句设为重点句");
    cmd(m, QStringLiteral("WebListWord"), 4, u"将单词所在句导入笔记本");
    sep(m, QStringLiteral("WebListWord"), 5);
    // ClickListWord 0 to 3 mirrors WordPoint; tzb shows it only while ModeIndex is 1.
    group(m, QStringLiteral("ClickListWord"), listModes);

    // Start state of the option groups.
    for (const char *mode : {"All", "Sen", "Write", "Pen", "Click", "Order", "Back"}) {
        checkAll(QString::fromLatin1(mode) + QStringLiteral("ModeReadSet"), 0, 7);
        // Click's pauses start at index 1, which leaves 无间隔 unchecked.
        checkAll(QString::fromLatin1(mode) + QStringLiteral("ReadTimeSet"), QString::fromLatin1(mode) == u"Click" ? 1 : 0, 8);
    }
    // Each of these ranges covers every item of its array.
    checkAll(QStringLiteral("SenReadSet"), 0, 1);
    checkAll(QStringLiteral("PlaySpeedSet"), 0, 1);
    checkAll(QStringLiteral("AllSpeedSet"), 0, 1);
    checkAll(QStringLiteral("RSW"), 0, 2);
    checkAll(QStringLiteral("WriteFraSet"), 0, 4);
    // Test mode is marked in BackTestSet only; PenStudySet starts with no mark.
    setChecked(QStringLiteral("BackTestSet"), 1, true);
    // The list mode starts at index 0, 浏览模式.
    setChecked(QStringLiteral("WordPoint"), 0, true);
}
