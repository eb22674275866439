#pragma once

#include "modes/fulltext/fulltextmodel.h"

#include <QStringList>

// The layouts of the full-text page in its two plain styles, with the recall page's lines
// in the same pass and the key-sentence icons at the end; the annotation and number rules.
namespace fulltext {

enum class TextStyle { EnglishChinese, EnglishOnly };

struct LayoutInput
{
    double r = 1;                    // Form1.DpiRatio
    double viewportWidth = 0;        // AllWordTextPicture
    double recallContentWidth = 0;   // MainPicture
    int SenNumberMode = 0;           // 0 icons (margin 510 r), 1 numbers (570 r)
    bool numbersShown = false;       // Form2.ShowIndex reads "隐藏句子序号"
    int AllChineseCheck = 1;
    bool keyHighlightChecked = false; // Form2.ShowKeySen
    int ShowLessonMode = 0;
    double TextLineWidth = 0;        // read by the English-only style
    double wordListHeight = 0;       // height of the new-word list panel; 0 when closed
    bool wordListOpen = false;       // Form1.CloseWord is 0
};

struct LayoutResult
{
    double TextLineWidth = 0;
    double wordListTop = 0; // where the new-word list goes (SetWordTop)
};

// Form1.ShowEnglishChinese / Form1.OnlyShowEnglish on the model. `records` are the
// captions of BasicLabel(1..n) (records[0] is sentence 1) for the key icons.
LayoutResult layoutFullText(FullTextModel &model, TextStyle style, const LayoutInput &input,
                            const Measure &measure, const QStringList &records);

// The underline of word label k: the bottom edge of its box.
void underline(FullTextModel &model, int k);

// Word labels 1..last in bold or not (the picture-book title line): each measured again in
// that weight, chained after the one before and underlined.
void restyleTitle(FullTextModel &model, int last, bool bold, const Measure &measure);

// Form1.NoTip: the bold title of the picture-book style undone, the margin put back.
void NoTip(FullTextModel &model, double margin, const Measure &measure, double r);

// Form1.SetWordTop, the part that belongs to the page: the bottom of the last text element
// and the content height; returns the top of the new-word list.
double SetWordTop(FullTextModel &model, const LayoutInput &input, double lastBottom);

// Form1.SetKeyImage.
void SetKeyImage(FullTextModel &model, const LayoutInput &input, const QStringList &records);

// Sentence-number caption: "01." .. "09.", then "10.", "100.".
QString sentenceNumberCaption(int n);
// Left of SenNumLabel(n) against the template's Left.
double sentenceNumberLeft(int n, double templateLeft, double r);
// Left of the annotation icon after word label w.
double noteIconLeft(const WordLabel &lastWord, double r);
// A self-sizing Chinese line of one-line width `width`: its size after the wrap rule.
Rect wrappedChinese(double width, double lineHeight, double TextLineWidth, double r);

// Text left margin M.
inline double textMargin(int SenNumberMode, double r) { return (SenNumberMode == 0 ? 510 : 570) * r; }

} // namespace fulltext
