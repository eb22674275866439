#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The controls of the full-text page (AllWordMainPicture) and of the recall page
// (MainPicture) as data. The pages paint them; the layout, the input and the scrolling work
// on these arrays by the indexes the program's logic uses: element 0 of every array is the
// hidden template, word label k is AllWordTextLabel(k), sentence i is index i of every
// per-sentence array. All places and sizes are twips in the coordinates of the content
// picture that holds the control.
namespace fulltext {

struct Rect
{
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
};

struct Segment
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
};

// Text colour of a word label: the template's, Form1.WordColor (new word, highlight on) or
// RGB(2, 2, 2) (new word, highlight off).
enum class WordColour { Template, NewWord, NewWordPlain };

// AllWordTextLabel(k).
struct WordLabel
{
    QString caption;
    Rect box;
    bool visible = false;
    bool bold = false;
    bool opaque = false; // key-sentence background (Form1.SenColor)
    WordColour colour = WordColour::Template;

    // A SentenceEndMarker: the caption begins with "#".
    bool isMarker() const { return caption.startsWith(u'#'); }
};

// A caption whose first character, lower-cased, is a letter a..z.
bool beginsWithLetter(QStringView caption);
// The same for the last character.
bool endsWithLetter(QStringView caption);

// The per-sentence controls of both pages.
struct SentenceItems
{
    // Full-text page.
    Rect chinese;           // AllChineseLabel(i)
    QString chineseCaption; // field 1
    bool chineseVisible = false;
    Rect number;            // SenNumLabel(i)
    QString numberCaption = QStringLiteral("01.");
    bool numberVisible = false;
    Rect voice;             // AllVoiceImage(i)
    bool voiceVisible = false;
    QString voiceToolTip;
    Rect note;              // NoteImage(i)
    bool noteVisible = false;
    Rect key;               // KeyImage(i)
    bool keyVisible = false;
    Rect speaker;           // CharLabel(i)
    QString speakerCaption;
    bool speakerVisible = false;

    // Recall page.
    Rect english;           // EnglishTextLabel(i); Text2(i) shows the same text
    QString englishCaption;
    Rect text2;             // Text2(i)
    Segment senLine;        // SenLine(i)
    Rect chineseText;       // ChineseTextLabel(i)
    Rect chinesePoint;      // ChinesePointLabel(i)
    bool chineseTextVisible = true;
    Rect horn;              // HornImage(i)
    bool hornVisible = true;

    // Cover state of the recall lines (the line colours of the original).
    bool englishCovered = false;
    bool chineseCovered = false;
};

// A picture slot of the picture-book style, LessonImage(n).
struct PictureSlot
{
    Rect box;
    QString programPath; // "\Picture\<lesson>\<n>.gif", empty when the slot has none
    bool visible = false;
};

// Sizes the pages measure for the layout, in twips.
struct Measure
{
    // One-line width of a word label's caption (bold for the picture-book title).
    std::function<double(const QString &caption, bool bold)> wordWidth;
    // One-line width of a Chinese line of the full-text page (AllChineseLabel font).
    std::function<double(const QString &caption)> chineseWidth;
    // One-line width of a Chinese line of the recall page (ChineseTextLabel font).
    std::function<double(const QString &caption)> recallChineseWidth;
    // Width of a speaker label (CharLabel font).
    std::function<double(const QString &caption)> speakerWidth;
    double wordHeight = 285;        // height of one English line (AllWordTextLabel(0))
    double chineseHeight = 210;     // AllChineseLabel(0)
    double recallEnglishHeight = 285; // EnglishTextLabel(0)
    double recallChineseHeight = 210; // ChineseTextLabel(0)
    double speakerHeight = 240;     // CharLabel(0)
};

struct FullTextModel
{
    QList<WordLabel> AllWordTextLabel; // [0] template, then words and markers
    QList<Segment> AllWordLine;        // underline of label k
    QList<SentenceItems> sentences;    // [0] template
    QList<PictureSlot> LessonImage;    // [0] template
    int AllWordCount = 0;
    int AllSenCount = 0;
    double CharLabelMaxWidth = 0;
    int LessonImageIndex = 0;
    bool showIndexEnabled = true;      // Form2.ShowIndex

    // Heights of the two content pictures (AllWordMainPicture, MainPicture) and the width
    // of the full-text content.
    double contentWidth = 0;
    double contentHeight = 0;
    double recallContentHeight = 0;

    WordLabel &label(int k) { return AllWordTextLabel[k]; }
    const WordLabel &label(int k) const { return AllWordTextLabel[k]; }
    SentenceItems &sentence(int i) { return sentences[i]; }
    const SentenceItems &sentence(int i) const { return sentences[i]; }
};

// What the lesson opening decides for the captions and looks of the labels.
struct BuildOptions
{
    bool newWordHighlight = true; // Form2.nlf(3) checked
    bool keyBackground = false;   // whole-lesson view: key sentences get their background
    double r = 1;
};

// The part of the lesson opening that creates and captions the controls of both pages:
// one word label per piece of field 0, a SentenceEndMarker after each sentence, and the
// per-sentence controls. Widths of self-sizing labels come from `measure`.
void buildModel(FullTextModel &model, const QStringList &records, const BuildOptions &options,
                const Measure &measure);

} // namespace fulltext
