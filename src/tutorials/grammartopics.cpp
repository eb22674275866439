/*
 * Holds the grammar tutorial's table of contents as a constant array of rows and turns it into a
 * list of nodes on first use. Each row carries its display text and whether it opens a topic; the
 * list is flat, so a subtopic belongs to the closest topic row above it. The same text, unchanged,
 * names the tutorial file that topicFilePath builds, so editing a row's text also changes which
 * file that node opens.
 */
#include "tutorials/grammartopics.h"

#include <iterator>

namespace grammar {

namespace {

// One line of the contents table, kept as a raw UTF-16 literal so the array holds no QString until
// topicTree converts it.
struct Row {
    // Both the label shown in the tree and the file-name stem; any change in spacing or
    // punctuation points the node at a different file.
    const char16_t *text;
    // True for a topic row; the rows after it up to the next true row are its subtopics, so row
    // order alone decides the tree's shape.
    bool topic;
};

// Each topic, then its subtopics. The texts are also the file names: spaces, ASCII and
// full-width marks exactly as they stand.
const Row rows[] = {
    {u"名词", true},
    {u"名词复数的规则变化", false},
    {u"其它名词复数的规则变化", false},
    {u"名词复数的不规则变化", false},
    {u"不可数名词量的表示", false},
    {u"定语名词的复数", false},
    {u"不同国家的人的单复数", false},
    {u"名词的格", false},

    {u"冠词和数词", true},
    {u"不定冠词的用法", false},
    {u"定冠词的用法", false},
    {u"零冠词的用法", false},
    {u"冠词与形容词+名词结构", false},
    {u"冠词位置", false},
    {u"数词", false},

    {u"代词", true},
    {u"人称代词之主、宾格的替换", false},
    {u"代词的指代问题", false},
    {u"并列人称代词的排列顺序", false},
    {u"物主代词", false},
    {u"双重所有格", false},
    {u"反身代词", false},
    {u"相互代词", false},
    {u"指示代词", false},
    {u"疑问代词", false},
    {u"关系代词", false},
    {u"every, no, all, both, neither, nor", false},
    {u"none, few, some, any, one, ones", false},
    {u"代词比较辩异one, that和it", false},
    {u"one, another, the other", false},
    {u"“the”的妙用", false},
    {u"anyone,any one；no one,none；every,each", false},
    {u"both, either, neither, all, any, none", false},
    {u"many, much", false},
    {u"few, little, a few, a little", false},

    {u"形容词和副词", true},
    {u"形容词及其用法", false},
    {u"以-ly结尾的形容词", false},
    {u"用形容词表示类别和整体", false},
    {u"多个形容词修饰名词的顺序", false},
    {u"副词及其基本用法", false},
    {u"兼有两种形式的副词", false},
    {u"形容词与副词的比较级", false},
    {u"as + 形容词或副词原级 + as", false},
    {u"比较级形容词或副词 + than", false},
    {u"可修饰比较级的词", false},
    {u"many,old和far", false},
    {u"the + 最高级 + 比较范围", false},
    {u"和more有关的词组", false},

    {u"动词", true},
    {u"系动词", false},
    {u"什么是助动词", false},
    {u"助动词be的用法", false},
    {u"助动词have的用法", false},
    {u"助动词do 的用法", false},
    {u"助动词shall和will的用法", false},
    {u"助动词should,would的用法", false},
    {u"短语动词", false},
    {u"非谓语动词", false},

    {u"动名词", true},
    {u"动名词作主语、宾语和表语", false},
    {u"worth 的用法", false},

    {u"动词不定式", true},
    {u"不定式作宾语", false},
    {u"不定式作补语", false},
    {u"不定式主语", false},
    {u"It's for sb.和 It's of sb.", false},
    {u"不定式作表语", false},
    {u"不定式作定语", false},
    {u"不定式作状语", false},
    {u"用作介词的to", false},
    {u"省to 的动词不定式", false},
    {u"动词不定式的否定式", false},
    {u"不定式的特殊句型too…to…", false},
    {u"不定式的特殊句型so as to", false},
    {u"不定式的特殊句型Why not", false},
    {u"不定式的时态和语态", false},
    {u"动名词与不定式", false},

    {u"特殊词精讲", true},
    {u"stop doing,to do", false},
    {u"forget doing,to do", false},
    {u"remember doing,to do", false},
    {u"regret doing,to do", false},
    {u"cease doing,to do", false},
    {u"try doing,to do", false},
    {u"go on doing,to do", false},
    {u"be afraid doing,to do", false},
    {u"be interested doing,to do", false},
    {u"mean to doing,to do", false},
    {u"begin(start) doing,to do", false},
    {u"感官动词 + doing,to do", false},

    {u"分词", true},
    {u"分词作定语", false},
    {u"分词作状语", false},
    {u"连词+分词(短语)", false},
    {u"分词作补语", false},
    {u"分词作表语", false},
    {u"分词作插入语", false},
    {u"分词的时态", false},
    {u"分词的语态", false},

    {u"独立主格", true},
    {u"独立主格", false},
    {u"With的复合结构作独立主格", false},

    {u"动词的时态", true},
    {u"一般现在时的用法", false},
    {u"一般过去时的用法", false},
    {u"used to,be used to", false},
    {u"一般将来时", false},
    {u"be going to,will", false},
    {u"be to和be going to", false},
    {u"用现在进行时表示将来", false},
    {u"现在完成时", false},
    {u"比较过去时与现在完成时", false},
    {u"用于现在完成时的句型", false},
    {u"比较since和for", false},
    {u"since的四种用法", false},
    {u"延续动词与瞬间动词", false},
    {u"过去完成时", false},
    {u"用一般过去时代替完成时", false},
    {u"将来完成时", false},
    {u"现在进行时", false},
    {u"不用进行时的动词", false},
    {u"过去进行时", false},
    {u"将来进行时", false},
    {u"一般现在时代替将来时", false},
    {u"一般现在时代替过去时", false},
    {u"一般现在时代替完成时", false},
    {u"一般现在时代替进行时", false},
    {u"现在进行时代替将来时", false},
    {u"时态一致", false},
    {u"时态与时间状语", false},

    {u"动词的语态", true},
    {u"let 的用法", false},
    {u"短语动词的被动语态", false},
    {u"表示“据说”或“相信”的词组", false},
    {u"不用被动语态的情况", false},
    {u"主动形式表示被动意义", false},
    {u"被动形式表示主动意义", false},
    {u"need,want,require,worth", false},

    {u"句子的种类", true},
    {u"句子的种类", false},
    {u"感叹句结构", false},
    {u"强调句结构", false},
    {u"用助动词进行强调", false},
    {u"反意疑问句", false},

    {u"倒装", true},
    {u"倒装句之全部倒装", false},
    {u"倒装句之部分倒装", false},
    {u"以否定词开头作部分倒装", false},
    {u"so, neither, nor作部分倒装", false},
    {u"only在句首要倒装的情况", false},
    {u"as, though 引导的倒装句", false},
    {u"其他部分倒装", false},

    {u"主谓一致", true},
    {u"并列结构作主语时谓语用复数", false},
    {u"主谓一致中的靠近原则", false},
    {u"谓语动词与前面的主语一致", false},
    {u"谓语需用单数", false},
    {u"指代意义决定谓语的单复数", false},
    {u"与后接名词或代词保持一致", false},

    {u"虚拟语气", true},
    {u"真实条件句", false},
    {u"非真实条件句", false},
    {u"混合条件句", false},
    {u"虚拟条件句的倒装", false},
    {u"特殊的虚拟语气词：should", false},
    {u"wish的用法", false},
    {u"比较if only与only if", false},
    {u"It is (high) time that", false},
    {u"need“不必做”和“本不该做”", false},

    {u"名词性从句", true},
    {u"引导名词性从句的连接词", false},
    {u"名词性that-从句", false},
    {u"名词性wh-从句", false},
    {u"if, whether引导的名词从句", false},
    {u"否定转移", false},

    {u"定语从句", true},
    {u"关系代词引导的定语从句", false},
    {u"关系副词引导的定语从句", false},
    {u"判断关系代词与关系副词", false},
    {u"限制性和非限制性定语从句", false},
    {u"介词+关系词", false},
    {u"as, which 非限定性定语从句", false},
    {u"先行词和关系词二合一", false},
    {u"what,whatever;that,what; who,whoever", false},
    {u"关系代词that的用法", false},

    {u"状语从句", true},
    {u"地点状语从句", false},
    {u"方式状语从句", false},
    {u"原因状语从句", false},
    {u"目的状语从句", false},
    {u"结果状语从句", false},
    {u"条件状语从句", false},
    {u"让步状语从句", false},
    {u"比较while, when, as", false},
    {u"比较until和till", false},
    {u"表示“一…就…”的结构", false},

    {u"连词", true},
    {u"并列连词与并列结构", false},
    {u"比较and和or", false},
    {u"表示选择的并列结构", false},
    {u"表示转折或对比", false},
    {u"表原因关系", false},
    {u"比较so和 such", false},

    {u"情态动词", true},
    {u"情态动词的语法特征", false},
    {u"比较can 和be able to", false},
    {u"比较may和might", false},
    {u"比较have to和must", false},
    {u"must表示推测", false},
    {u"表示推测的用法", false},
    {u"情态动词+ have +过去分词", false},
    {u"should 和ought to", false},
    {u"had better表示最好", false},
    {u"would rather表示“宁愿”", false},
    {u"will和would", false},
    {u"情态动词的回答方式", false},
    {u"带to 的情态动词", false},
    {u"比较need和dare", false},
};

} // namespace

// Returns one shared list built once; the reference stays valid for the rest of the program
// because the list is a function-local static.
const QList<GrammarNode> &topicTree()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe, so concurrent first calls still build a single list.
    static const QList<GrammarNode> tree = [] {
        QList<GrammarNode> nodes;
        // std::size gives the row count at compile time, so the list allocates once and adding or
        // removing rows needs no change here.
        nodes.reserve(std::size(rows));
        for (const Row &r : rows)
            nodes.append({QString::fromUtf16(r.text), r.topic});
        return nodes;
    }();
    return tree;
}

// Builds a program path in backslash form, like the log paths; the text goes in as given, with no
// escaping or trimming.
QString topicFilePath(const QString &text)
{
    // For "worth 的用法" this gives "\SETTING\Grammar\worth 的用法.txt", the space kept.
    return u"\\SETTING\\Grammar\\"_qs + text + u".txt"_qs;
}

} // namespace grammar
