#pragma once

#include "modes/modecontext.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace listening {
// The word label last under the pointer, shared by the pages that hide the word card when
// the pointer reaches another word.
struct HoverRecord
{
    int label = -1;
};
} // namespace listening

// The listen-and-identify page (mode 8): the sentence's words covered in the cover colour,
// uncovered by the mouse in the listening variant ("0": hover reads, click uncovers, a second
// click shows the card, right covers and reads, a hold toggles the sentence) or the hints
// variant ("1": click toggles, double click toggles the sentence, right opens the hint card
// slot by slot); its buttons, the Chinese line and the page's options. The labels are
// controls of the window: ClickWordLabel(i), whose colours are their state.
class ListenPage final
{
public:
    ListenPage(ModeContext &context, listening::HoverRecord &hover);
    Q_DISABLE_COPY_MOVE(ListenPage)

    // The window makes labels 1..n (with their underlines) before they are used.
    std::function<void(int n)> growWords;

    // --- The sentence ---------------------------------------------------------------------
    // The labels of the current sentence: captions, covers, places (every new sentence).
    void buildSentence();
    // Places the labels again for the page's width (after a size change).
    void reflow();
    void ClickModeRest();
    void ClickText();

    // --- Word labels ------------------------------------------------------------------------
    void wordMove(int i);
    void wordDown(int i, int button);
    void wordUp(int i, int button);
    void wordDblClick(int i);

    // --- The page ------------------------------------------------------------------------------
    void pageMove();
    void pageClick();
    void pageDown(int button);
    void commandClick(int k);   // ClickWordModeCommand(k)
    void commandDown(int k, int button);
    void backClick();           // WordBackCommand
    void nextClick();           // WordNextCommand
    void endClick();            // WordBegainCommand
    void endMove();
    void chineseClick();        // ClickWordChineseLabel
    void settingsClick();       // Image10(1)

    // --- Options (after the menu holder's own handler) ---------------------------------------
    void variantChosen();
    void chineseOptionChosen();

    bool isWord(int i) const { return i >= 1 && i < m_words.size() && m_words[i]; }
    bool isCovered(int i) const;
    int wordCount() const { return int(m_words.size()) - 1; }

private:
    Controls &c() const { return m_ctx.controls; }
    Form1State &s() const { return m_ctx.state; }
    bool listening() const; // variant "0"
    qint64 coverColour() const;
    qint64 pageColour() const;
    void uncover(int i);
    void cover(int i);
    void frame(int i);
    void select(int i);
    void openCard();
    void holdCardInside();
    void parkCard(int i);
    void placeCard(int k);
    bool anyCovered() const;
    void allShownCheck(const QString &tip);
    void setTip(const QString &tip);
    void moveOn();
    void showAll();
    void hideEndTip();
    void freshCard();
    bool cardVisible() const;

    ModeContext &m_ctx;
    listening::HoverRecord &m_hover;
    QList<bool> m_words{false}; // element i: token i is a word
    int m_hoverIndex = 0;       // ClickHoverIndex
    int m_pressButton = 0;      // ClickPressButton
    std::optional<int> m_lastIndex; // ClickLastIndex
};
