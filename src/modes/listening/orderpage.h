#pragma once

#include "modes/listening/listenpage.h"
#include "modes/modecontext.h"

#include <QList>
#include <QStringList>

#include <functional>

// The word-ordering page (mode 10): the sentence as slots with underlines, its words as a
// sorted pool of tiles that the learner clicks in the order of the sentence, the slot marker,
// the accuracy of a finished sentence in field 12 of its record, the finish message, and the
// results panel with the pass mark and the restart. Slots OrderLabel(k), underlines
// OrderLine(k) and tiles ShowClickLabel(t) are controls of the window.
class OrderPage final
{
public:
    OrderPage(ModeContext &context, listening::HoverRecord &hover);
    Q_DISABLE_COPY_MOVE(OrderPage)

    // The window makes slots 1..slots and tiles 1..tiles before they are used.
    std::function<void(int slotTotal, int tileTotal)> grow;

    // --- The sentence ---------------------------------------------------------------------
    void buildSentence();
    // Slots and tiles placed again for the page's width, the pool not sorted again.
    void reflow();
    void ShowClickSet();
    void RestOrder();
    void OrderSenRes();
    void OrderRes();
    void ClearToOrder();
    // The pass label after a lesson opened with this many passes counted.
    void showPassNumber(double passes);

    // --- Tiles, slots, the page ------------------------------------------------------------
    void tileDown(int t);
    void tileMove(int t);
    void tileUp(int t, int button);
    void slotClick(int k);
    void slotMove(int k);
    void pageDown(int button);
    void pageMove();
    void pageUp();
    void commandClick(int i);   // OrderModeCommand(i)
    void commandDown(int i, int button);
    void commandMove(int i);
    void settingsClick();       // Image10(0)

    // --- Options (after the menu holder's own handler) ---------------------------------------
    void wordOrderChosen();
    void chineseOptionChosen();
    void passMarkChosen();
    void OrderRightSet_Click(int index);

    int OrderWordCount() const { return int(m_tiles.size()); }
    int OrderSlotIndex() const { return m_slotIndex; }
    int OrderWrongCount() const { return m_wrong; }
    int OrderClickCount() const { return m_clicks; }
    const QString &OrderTileList() const { return m_tileList; }
    int OrderHoverTile() const { return m_hoverTile; }
    bool isWordSlot(int k) const { return k >= 1 && k < m_words.size() && m_words[k]; }
    int slotCount() const { return int(m_words.size()) - 1; }
    // The tile texts in pool order (tile 1 first).
    const QStringList &pool() const { return m_tiles; }

private:
    Controls &c() const { return m_ctx.controls; }
    Form1State &s() const { return m_ctx.state; }
    qint64 pageColour() const;
    void layoutSlots();
    void layoutTiles();
    void placeChineseUnderTiles();
    void lookUp(int k, bool withMarks);
    int firstSlotWithText(const QString &text) const;
    bool lessonComplete() const;

    ModeContext &m_ctx;
    listening::HoverRecord &m_hover;
    QList<bool> m_words{false}; // element k: token k is a word
    QStringList m_tiles;        // tile t's text at t - 1, in pool order
    QString m_tileList = QStringLiteral("$");
    int m_slotIndex = 0;
    int m_wrong = 0;
    int m_clicks = 0;
    int m_hoverTile = 0;
    bool m_saveFailed = false;  // the last finished attempt did not reach the lesson file
};
