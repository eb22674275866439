// Form1: the fill-in page's and the hint card's widgets and menu items joined to the hints
// subsystem.
#include "app/form1.h"

#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "menus/form2.h"
#include "modes/modeshost.h"
#include "modes/hints/hintpages.h"
#include "modes/hints/hints.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QLabel>

void Form1::createHintPages()
{
    auto *pages = new HintPages(this, m_windowFrame->controls(), *m_hints, m_state, this);
    connectHintMenus();
    // The page's labels and icons that the dispatchers serve (the Chinese line and its
    // cover, the help link, the level icon) exist now.
    m_modes->hookDispatch();
    // What making a sentence current sets on the fill-in page and the card: the Chinese line
    // with its cover, the new-word badges, and the card hidden.
    connect(&m_hub, &AppHub::sentenceChanged, pages, [this] {
        const ControlRegistry &lesson = m_lessonPages->session().controls();
        ControlMap &map = m_windowFrame->controls();
        for (const char16_t *name : {u"WordCuePicture", u"Label1(118)", u"Label1(119)", u"Picture7(47)", u"Picture7(58)"}) {
            const QString n = QString::fromUtf16(name);
            QWidget *w = map.find(n);
            if (!w || !lesson.contains(n))
                continue;
            const ControlState state = lesson.value(n);
            if (auto *label = qobject_cast<QLabel *>(w)) {
                label->setText(state.caption);
                label->adjustSize();
            }
            w->setVisible(state.visible);
        }
    });
}

void Form1::connectHintMenus()
{
    if (!m_form2 || !m_hints || m_hintMenusConnected)
        return;
    m_hintMenusConnected = true;
    connect(m_form2, &Form2::itemChosen, this, [this](const QString &name, int index) { m_hints->menuChosen(name, index); });
}
