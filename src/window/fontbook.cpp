/*
 * Maps each carrier to its pair of name and size fields in the shared state through member
 * pointers, so reading, writing and stepping share one table. The view functions pick a view's two
 * carriers, and defaultOf holds the restore fonts.
 */
#include "window/fontbook.h"

#include "state/form1state.h"

namespace fontbook {

namespace {

// Pointers to members: applied to a state object, they reach that object's name and size fields.
struct Fields
{
    QString Form1State::*name;
    double Form1State::*size;
};

Fields fieldsOf(Carrier c)
{
    switch (c) {
    case Carrier::SenWord: return {&Form1State::SenWordFontName, &Form1State::SenWordFontSize};
    case Carrier::SenChinese: return {&Form1State::SenChineseFontName, &Form1State::SenChineseFontSize};
    case Carrier::AllWord: return {&Form1State::AllWordFontName, &Form1State::AllWordFontSize};
    case Carrier::AllChinese: return {&Form1State::AllChineseFontName, &Form1State::AllChineseFontSize};
    case Carrier::SubtitleEnglish: return {&Form1State::SubEnglishFontName, &Form1State::SubEnglishFontSize};
    case Carrier::SubtitleChinese: return {&Form1State::SubChineseFontName, &Form1State::SubChineseFontSize};
    case Carrier::MiniEnglish: return {&Form1State::MiniEnglishFontName, &Form1State::MiniEnglishFontSize};
    case Carrier::MiniChinese: return {&Form1State::MiniChineseFontName, &Form1State::MiniChineseFontSize};
    }
    // Reached only for a value outside the named cases; it falls back to the sentence word fields.
    return {&Form1State::SenWordFontName, &Form1State::SenWordFontSize};
}

} // namespace

Carrier englishOf(View view)
{
    switch (view) {
    case View::Sentence: return Carrier::SenWord;
    case View::FullText: return Carrier::AllWord;
    case View::Mini: return Carrier::MiniEnglish;
    case View::Subtitle: return Carrier::SubtitleEnglish;
    }
    return Carrier::SenWord;
}

Carrier chineseOf(View view)
{
    switch (view) {
    case View::Sentence: return Carrier::SenChinese;
    case View::FullText: return Carrier::AllChinese;
    case View::Mini: return Carrier::MiniChinese;
    case View::Subtitle: return Carrier::SubtitleChinese;
    }
    return Carrier::SenChinese;
}

FontSpec defaultOf(Carrier c)
{
    switch (c) {
    case Carrier::SenWord: return {QStringLiteral("Arial"), 18};
    case Carrier::SenChinese: return {QStringLiteral("新宋体"), 10.5};
    case Carrier::AllWord: return {QStringLiteral("Times New Roman"), 14.25};
    case Carrier::AllChinese: return {QStringLiteral("新宋体"), 10.5};
    case Carrier::SubtitleEnglish: return {QStringLiteral("Arial"), 26.25};
    case Carrier::SubtitleChinese: return {QStringLiteral("新宋体"), 21.75};
    case Carrier::MiniEnglish: return {QStringLiteral("Times New Roman"), 14.25};
    case Carrier::MiniChinese: return {QStringLiteral("新宋体"), 10.5};
    }
    // Outside the named cases the result is an empty name with size 0.
    return {};
}

FontSpec carrier(const Form1State &state, Carrier c)
{
    const Fields f = fieldsOf(c);
    return {state.*f.name, state.*f.size};
}

void setCarrier(Form1State &state, Carrier c, const FontSpec &font)
{
    const Fields f = fieldsOf(c);
    state.*f.name = font.name;
    state.*f.size = font.size;
}

bool stepView(Form1State &state, View view, int steps)
{
    // Both carriers are checked before either is written, so a refused step leaves both unchanged.
    // With SenWord at 18 and SenChinese at 10.5, steps -5 gives 13 and 5.5. Because 5.5 is below
    // 6, false is returned and neither size moves.
    const Carrier both[] = {englishOf(view), chineseOf(view)};
    // StepPoints is 1, so delta is simply the step count in points, negative when shrinking.
    const double delta = steps * StepPoints;
    for (Carrier c : both) {
        const double next = carrier(state, c).size + delta;
        if (next < MinSize || next > MaxSize)
            return false;
    }
    for (Carrier c : both) {
        FontSpec font = carrier(state, c);
        font.size += delta;
        setCarrier(state, c, font);
    }
    return true;
}

} // namespace fontbook
