/*
 * Hands sentence layout to both pages and routes each named option item to the page method doing
 * its work; other names do nothing.
 */
#include "modes/listening/listening.h"

// Both pages share m_hover, which is declared first and so is built before them.
Listening::Listening(ModeContext &context) : m_listen(context, m_hover), m_order(context, m_hover) {}

void Listening::ShowClickSet()
{
    m_listen.buildSentence();
    m_order.buildSentence();
}

void Listening::menuChosen(const QString &item, int index)
{
    if (item == u"ClickModeNum")
        m_listen.variantChosen();
    else if (item == u"ClickSetChinese")
        m_listen.chineseOptionChosen();
    else if (item == u"WordOrderTab")
        m_order.wordOrderChosen();
    else if (item == u"OrderSetChinese")
        m_order.chineseOptionChosen();
    else if (item == u"RightNum")
        m_order.passMarkChosen();
    else if (item == u"OrderRightSet")
        m_order.OrderRightSet_Click(index);
}
