/*
 * Forwards each TextPagesPort call to the shared TextPages object. Every call except buildLesson
 * first runs ensureModel, which rebuilds and lays out both pages only when the open lesson's texts
 * changed since the last build, and then runs the named procedure. So other subsystems never need
 * to know whether a rebuild is pending.
 */
#include "modes/fulltext/textpagesentry.h"

#include "modes/fulltext/textpages.h"

namespace fulltext {

// Goes straight to buildLesson with no ensureModel first: this call builds the per-lesson controls
// itself rather than bringing earlier ones up to date.
void TextPagesEntry::buildLesson()
{
    m_pages.buildLesson();
}

void TextPagesEntry::markCurrentSentence()
{
    // ensureModel must come before the procedure, so that the underline and SenLabelStart are
    // placed on a model and layout that match the lesson's current texts. In the reverse order a
    // changed lesson would be marked on the old layout and then rebuilt.
    m_pages.ensureModel();
    m_pages.markCurrentSentence();
}

void TextPagesEntry::AllSen()
{
    m_pages.ensureModel();
    m_pages.AllSen();
}

void TextPagesEntry::TextSen()
{
    m_pages.ensureModel();
    m_pages.TextSen();
}

void TextPagesEntry::SetVScroll()
{
    m_pages.ensureModel();
    m_pages.SetVScroll();
}

void TextPagesEntry::keepCurrentSentenceInView()
{
    m_pages.ensureModel();
    m_pages.keepCurrentSentenceInView();
}

void TextPagesEntry::scrollToTop()
{
    m_pages.ensureModel();
    m_pages.scrollToTop();
}

void TextPagesEntry::SetEnglishMode()
{
    m_pages.ensureModel();
    m_pages.SetEnglishMode();
}

void TextPagesEntry::ShowEnglishChinese()
{
    m_pages.ensureModel();
    m_pages.ShowEnglishChinese();
}

void TextPagesEntry::OnlyShowEnglish()
{
    m_pages.ensureModel();
    m_pages.OnlyShowEnglish();
}

void TextPagesEntry::ShowTextMode()
{
    m_pages.ensureModel();
    m_pages.ShowTextMode();
}

void TextPagesEntry::kmb()
{
    m_pages.ensureModel();
    m_pages.kmb();
}

void TextPagesEntry::TheSenIndex()
{
    m_pages.ensureModel();
    m_pages.TheSenIndex();
}

void TextPagesEntry::showSentenceNumbers()
{
    m_pages.ensureModel();
    m_pages.showSentenceNumbers();
}

void TextPagesEntry::placeFirstSentenceMarkers()
{
    m_pages.ensureModel();
    m_pages.placeFirstSentenceMarkers();
}

void TextPagesEntry::SetKeyImage()
{
    m_pages.ensureModel();
    m_pages.SetKeyImage();
}

void TextPagesEntry::PointChinese()
{
    m_pages.ensureModel();
    m_pages.PointChinese();
}

void TextPagesEntry::PointEnglish()
{
    m_pages.ensureModel();
    m_pages.PointEnglish();
}

void TextPagesEntry::PointEnglishChinese()
{
    m_pages.ensureModel();
    m_pages.PointEnglishChinese();
}

void TextPagesEntry::ResetCommand_Click()
{
    m_pages.ensureModel();
    m_pages.ResetCommand_Click();
}

void TextPagesEntry::OptionCommand_Click()
{
    m_pages.ensureModel();
    m_pages.OptionCommand_Click();
}

void TextPagesEntry::ShowKeySen()
{
    m_pages.ensureModel();
    m_pages.ShowKeySen();
}

void TextPagesEntry::ShowAllSen()
{
    m_pages.ensureModel();
    m_pages.ShowAllSen();
}

void TextPagesEntry::wsd()
{
    m_pages.ensureModel();
    m_pages.wsd();
}

void TextPagesEntry::syncKeySentences()
{
    m_pages.ensureModel();
    m_pages.syncKeySentences();
}

// The returned text comes from the pages as they stand after ensureModel, so an edited word or a
// filtered view is already reflected in it.
QString TextPagesEntry::CopyTo()
{
    m_pages.ensureModel();
    return m_pages.CopyTo();
}

void TextPagesEntry::AutoShowChinese()
{
    m_pages.ensureModel();
    m_pages.AutoShowChinese();
}

void TextPagesEntry::SetAnnoShow()
{
    m_pages.ensureModel();
    m_pages.SetAnnoShow();
}

void TextPagesEntry::hideChineseBubble()
{
    m_pages.ensureModel();
    m_pages.hideChineseBubble();
}

// The port's refreshLook maps to the public refreshLookAndLayout, which puts the state's fonts and
// colours onto both pages and lays them out again, not to TextPages' private refreshLook.
void TextPagesEntry::refreshLook()
{
    m_pages.ensureModel();
    m_pages.refreshLookAndLayout();
}

} // namespace fulltext
