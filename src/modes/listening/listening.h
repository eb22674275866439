#pragma once

#include "modes/listening/listeningport.h"
#include "modes/listening/listenpage.h"
#include "modes/listening/orderpage.h"

#include <QString>

struct ModeContext;

// The listen-and-identify and word-ordering modes as the other subsystems reach them.
class Listening final : public ListeningPort
{
public:
    explicit Listening(ModeContext &context);
    Q_DISABLE_COPY_MOVE(Listening)

    void ClickModeRest() override { m_listen.ClickModeRest(); }
    void ClickText() override { m_listen.ClickText(); }
    // Run as the last step of laying out a new sentence's words: both pages take it.
    void ShowClickSet() override;
    void RestOrder() override { m_order.RestOrder(); }
    // The pointer keys of the any-order dictation page: that page's own.
    void OrderPointNext() override {}
    void OrderPointBack() override {}
    void OrderRes() override { m_order.OrderRes(); }
    void OrderSenRes() override { m_order.OrderSenRes(); }
    void ClearToOrder() override { m_order.ClearToOrder(); }
    void showOrderPass(double passes) override { m_order.showPassNumber(passes); }

    // The work of the pages' option items, after the menu holder's handler has run.
    void menuChosen(const QString &item, int index);

    ListenPage &listen() { return m_listen; }
    OrderPage &order() { return m_order; }

private:
    listening::HoverRecord m_hover;
    ListenPage m_listen;
    OrderPage m_order;
};
