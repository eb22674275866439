#pragma once

#include <QString>

// The full-text page and the text-recall page.
class TextPagesPort
{
public:
    virtual ~TextPagesPort() = default;

    virtual void buildLesson() = 0;
    virtual void markCurrentSentence() = 0;
    virtual void AllSen() = 0;
    virtual void TextSen() = 0;
    virtual void SetVScroll() = 0;
    // Continuous reading: the current sentence is scrolled into view on both pages.
    virtual void keepCurrentSentenceInView() = 0;
    virtual void scrollToTop() = 0;
    virtual void SetEnglishMode() = 0;
    virtual void ShowEnglishChinese() = 0;
    virtual void OnlyShowEnglish() = 0;
    virtual void ShowTextMode() = 0;
    virtual void kmb() = 0;
    virtual void TheSenIndex() = 0;
    // Sentence numbers or sound icons, as the "ShowIndex" item says.
    virtual void showSentenceNumbers() = 0;
    // Once the window is shown: the speaker icon and number of sentence 1 on its first word.
    virtual void placeFirstSentenceMarkers() = 0;
    virtual void SetKeyImage() = 0;
    virtual void PointChinese() = 0;
    virtual void PointEnglish() = 0;
    virtual void PointEnglishChinese() = 0;
    virtual void ResetCommand_Click() = 0;
    virtual void OptionCommand_Click() = 0;
    virtual void ShowKeySen() = 0;
    virtual void ShowAllSen() = 0;
    virtual void wsd() = 0;
    virtual void syncKeySentences() = 0;
    virtual QString CopyTo() = 0;
    virtual void AutoShowChinese() = 0;
    virtual void SetAnnoShow() = 0;
    virtual void hideChineseBubble() = 0;
    // A colour theme or a font was chosen: both pages take it and are laid out again.
    virtual void refreshLook() = 0;
};
