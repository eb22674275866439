/*
 * Builds the title and the multi-line help text for a page label. Each text is a fixed list of
 * UTF-16 lines joined with CR LF, and helpMessage picks one by label index, with a practice or a
 * test variant for two of the labels. The strings are built again on each call, and no state is
 * kept between calls.
 */
#include "modes/helptexts.h"

#include <QStringList>

#include <initializer_list>

namespace modes {

namespace {

// Separators go only between lines, with none trailing; an empty literal in the list yields the
// blank line between two sections.
QString joined(std::initializer_list<const char16_t *> lines)
{
    QStringList list;
    for (const char16_t *l : lines)
        list << QString::fromUtf16(l);
    return list.join(QStringLiteral("\r\n"));
}

// Text for label 267, the only label whose title puts the shortcuts first; its three sections are
// separated by blank lines.
QString textA()
{
    return joined({
        u"【主要快捷键/操作说明】",
        u"",
        u"点击句子：选择并朗读句子",
        u"点击页面空白处：暂停朗读，右键点击弹出功能菜单",
        u"右键点击句中单词（或Alt键+左键点击单词）：查词并朗读",
        u"双击英文句子：英文模式中显示中文句子",
        u"鼠标按住句中单词（或查词窗口中的单词）：查看单词详解",
        u"Alt键+鼠标按住句中单词（或按住查词窗口中的文本图标）：用当前单词做填空",
        u"",
        u"【辅助快捷键/操作说明】",
        u"",
        u"Ctrl键+鼠标右键点击句中单词：添加或取消生词",
        u"Ctrl键+鼠标点击句子：添加或取消重点句",
        u"Shift键+鼠标点击句子：将当前句子导入笔记本",
        u"F1：生词选择器",
        u"F2：重点句选择器",
        u"",
        u"【生词列表快捷键/操作说明】",
        u"",
        u"点击生词列表中的单词：朗读单词，右键点击弹出功能菜单",
        u"双击生词列表中的单词：查看并朗读单词所在句",
        u"按住生词列表中的单词：查看单词详解",
        u"Alt键+按住生词列表中的单词（或按住右侧文本图标）：用当前单词做填空",
    });
}

// Practice variant (testMode 0) for label 74; textB2 is the test variant and has fewer lines, with
// none of the delete, fill or letter-by-letter entries.
QString textB1()
{
    return joined({
        u"鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示",
        u"鼠标点击句中已拼写的单词：查词并朗读",
        u"鼠标按住“删除”按钮：快速删除单词/重置当前句子",
        u"鼠标按住“填写”按钮：快速填写单词/显示整条句子",
        u"鼠标按住“提示”按钮：提示整条句子",
        u"F6：单词词义、字母、读音等顺序提示（连续按下）",
        u"F7或左方向键：删除单词",
        u"F8或右方向键：填写并跳转下一词",
        u"F9： 朗读句子",
        u"F10：英文句子提示",
        u"F11：中文句子提示",
        u"F12：重做当前句子",
        u"PageUp或上方向键：上一句",
        u"PageDown或下方向键：下一句",
        u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）",
        u"Ctrl+F9：常速朗读-慢速朗读切换",
        u"“\\”键：逐字母填写单词",
        u"“=”键：填写单词",
        u"Pause Break键：暂停朗读",
    });
}

QString textB2()
{
    return joined({
        u"鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。",
        u"鼠标点击句中已拼写的单词：查词并朗读",
        u"鼠标按住“提示”按钮：提示整条句子",
        u"F6：单词词义、字母、读音等顺序提示（连续按下）",
        u"F9： 朗读句子",
        u"F10：英文句子提示",
        u"F11：中文句子提示",
        u"F12：重做当前句子",
        u"PageUp或上方向键：上一句",
        u"PageDown或下方向键：下一句",
        u"Ctrl+F9：常速朗读-慢速朗读切换",
        u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）",
        u"Pause Break键：暂停朗读",
    });
}

// Text for label 155, which has no test-mode variant.
QString textC()
{
    return joined({
        u"鼠标点击隐藏状态的英文：显示英文句子",
        u"鼠标点击隐藏状态的中文：显示中文句子",
        u"鼠标右键点击显示的英文句子：查词并朗读",
        u"回车键：检查句子",
        u"F7：向前删除句子",
        u"F8：向后填写句子",
        u"F9： 朗读句子",
        u"F10：英文句子提示",
        u"F11：中文句子提示",
        u"F12：重做当前句子",
        u"PageUp或上方向键：上一句",
        u"PageDown或下方向键：下一句",
        u"Ctrl+F9：常速朗读-慢速朗读切换",
        u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）",
        u"Pause Break键：暂停朗读",
    });
}

// Text for label 85, which also has a single variant whatever testMode is.
QString textD()
{
    return joined({
        u"鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示",
        u"鼠标点击句中其它单词：指定填空词",
        u"鼠标点击单词提示文本：查词并朗读",
        u"F7或左方向键：删除当前单词",
        u"F8或右方向键：填写当前单词",
        u"F9： 朗读句子",
        u"F11：中文句子提示",
        u"PageUp或上方向键：上一词",
        u"PageDown或下方向键：下一词",
        u"“\\”键：逐字母填写单词",
    });
}

// Practice variant for label 109; textE2 is the same list without the spelling-box click line and
// the two fill-key lines.
QString textE1()
{
    return joined({
        u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口",
        u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态",
        u"鼠标点击拼写框：逐字母填写当前单词，右键点击可提示",
        u"鼠标按住“提示”按钮：提示整条句子",
        u"F6：单词词义、字母、读音等顺序提示（连续按下）",
        u"F7或左方向键：前移需要拼写的单词",
        u"F8或右方向键：后移需要拼写的单词",
        u"F9： 朗读句子",
        u"F10：英文句子提示",
        u"F11：中文句子提示",
        u"F12：重做当前句子",
        u"PageUp或上方向键：上一句",
        u"PageDown或下方向键：下一句",
        u"Ctrl+F9：常速朗读-慢速朗读切换",
        u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）",
        u"“\\”键：逐字母填写单词",
        u"“=”键：填写单词",
        u"Pause Break键：暂停朗读",
    });
}

QString textE2()
{
    return joined({
        u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口",
        u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态",
        u"鼠标按住“提示”按钮：提示整条句子",
        u"F6：单词词义、字母、读音等顺序提示（连续按下）",
        u"F7或左方向键：前移需要拼写的单词",
        u"F8或右方向键：后移需要拼写的单词",
        u"F9： 朗读句子",
        u"F10：英文句子提示",
        u"F11：中文句子提示",
        u"F12：重做当前句子",
        u"PageUp或上方向键：上一句",
        u"PageDown或下方向键：下一句",
        u"Ctrl+F9：常速朗读-慢速朗读切换",
        u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）",
        u"Pause Break键：暂停朗读",
    });
}

} // namespace

// Any testMode other than 0 picks the test text. An index not listed returns a default HelpMessage
// whose title and text are both empty.
HelpMessage helpMessage(int labelIndex, int testMode)
{
    const QString keysFirst = QStringLiteral("快捷键 & 操作说明");
    const QString opsFirst = QStringLiteral("操作说明 & 快捷键");
    // The two titles hold the same phrases in opposite order; only label 267 uses keysFirst.
    switch (labelIndex) {
    case 267: return {keysFirst, textA()};
    case 74: return {opsFirst, testMode == 0 ? textB1() : textB2()};
    case 155: return {opsFirst, textC()};
    case 85: return {opsFirst, textD()};
    case 109: return {opsFirst, testMode == 0 ? textE1() : textE2()};
    default: return {};
    }
}

} // namespace modes
