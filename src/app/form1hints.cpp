// Form1: the fill-in page's and the hint card's widgets and menu items joined to the hints
// subsystem.
#include "app/form1.h"

#include "menus/form2.h"
#include "modes/hints/hintpages.h"
#include "modes/hints/hints.h"
#include "window/windowsubsystem.h"

void Form1::createHintPages()
{
    new HintPages(this, m_windowFrame->controls(), *m_hints, m_state, this);
    connectHintMenus();
}

void Form1::connectHintMenus()
{
    if (!m_form2 || !m_hints || m_hintMenusConnected)
        return;
    m_hintMenusConnected = true;
    connect(m_form2, &Form2::itemChosen, this, [this](const QString &name, int index) { m_hints->menuChosen(name, index); });
}
