#pragma once

#include <QString>

struct Form1State;

// The fonts of the lesson texts. Only eight "carrier" fonts are kept (in the shared state,
// saved with the settings); every other font of the pages is derived from a carrier, and
// the sizes derived from them are fixed multiples of a carrier's size. Sizes are points and
// never scale with DpiRatio.
namespace fontbook {

struct FontSpec
{
    QString name;
    double size = 0;
    bool operator==(const FontSpec &) const = default;
};

enum class Carrier {
    SenWord,         // English words of the sentence pages (SenWordLabel(0))
    SenChinese,      // Chinese line of the sentence pages (SenChineseLabel)
    AllWord,         // full-text and recall English (AllWordTextLabel(0))
    AllChinese,      // full-text and recall Chinese (AllChineseLabel(0))
    SubtitleEnglish, // subtitle words (Form15.Label1(0)), bold
    SubtitleChinese, // subtitle Chinese line (Form15.Label2), bold
    MiniEnglish,     // mini window words (MiniEnglishTextLabel(0))
    MiniChinese,     // mini window Chinese line (MiniChineseTextLabel)
};

// The four font menus; each has an English and a Chinese carrier.
enum class View { Sentence, FullText, Mini, Subtitle };
Carrier englishOf(View view);
Carrier chineseOf(View view);

// The font "恢复默认" gives a carrier.
FontSpec defaultOf(Carrier carrier);

// The carrier as the state holds it, and writing it back.
FontSpec carrier(const Form1State &state, Carrier c);
void setCarrier(Form1State &state, Carrier c, const FontSpec &font);

// Fonts of the sentence-dictation page after "恢复默认" (its English line and input box).
inline const FontSpec DictationDefault{QStringLiteral("Arial"), 15};

// Sizes derived from a carrier's size.
inline double headwordSize(double senWord) { return senWord * 1.458; }     // Label1(142)
inline double headwordPronSize(double senWord) { return senWord * 0.55; }  // Label1(143)
inline double recordWordSize(double senWord) { return senWord * 0.79; }    // RecordWordLabel
inline double noteSize(double senChinese) { return senChinese * 0.857; }   // SenNoteText
inline double listMeaningSize(double allWord) { return allWord * 0.74; }   // WordChineseLabel(0)
inline double listPronSize(double allWord) { return allWord * 0.684; }     // WordPronLabel(0)
inline constexpr double ListPronDefaultSize = 9.75;

// Stepwise enlarging and shrinking of one view's text: both carriers of the view change by
// `steps` points. A step that would take either carrier below MinSize or above MaxSize is
// refused as a whole (returns false, nothing changed), so that a step up followed by a
// step down always gives back the sizes it started from.
inline constexpr double StepPoints = 1;
inline constexpr double MinSize = 6;
inline constexpr double MaxSize = 72;
bool stepView(Form1State &state, View view, int steps);

} // namespace fontbook
