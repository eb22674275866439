#pragma once

#include "modes/fulltext/textpagesport.h"

namespace fulltext {
class TextPages;

// The text pages as the other subsystems reach them: every call first brings the pages up
// to date with the open lesson (a rebuild when its texts changed), except the rebuild itself.
class TextPagesEntry final : public TextPagesPort
{
public:
    explicit TextPagesEntry(TextPages &pages) : m_pages(pages) {}

    void buildLesson() override;
    void markCurrentSentence() override;
    void AllSen() override;
    void TextSen() override;
    void SetVScroll() override;
    void keepCurrentSentenceInView() override;
    void scrollToTop() override;
    void SetEnglishMode() override;
    void ShowEnglishChinese() override;
    void OnlyShowEnglish() override;
    void ShowTextMode() override;
    void kmb() override;
    void TheSenIndex() override;
    void showSentenceNumbers() override;
    void placeFirstSentenceMarkers() override;
    void SetKeyImage() override;
    void PointChinese() override;
    void PointEnglish() override;
    void PointEnglishChinese() override;
    void ResetCommand_Click() override;
    void OptionCommand_Click() override;
    void ShowKeySen() override;
    void ShowAllSen() override;
    void wsd() override;
    void syncKeySentences() override;
    QString CopyTo() override;
    void AutoShowChinese() override;
    void SetAnnoShow() override;
    void hideChineseBubble() override;
    void refreshLook() override;

private:
    TextPages &m_pages;
};

} // namespace fulltext
