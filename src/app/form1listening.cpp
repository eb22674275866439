// Form1: the listen-and-identify and word-ordering pages joined to the lesson, the mode
// switch, the window layout and the menu holder.
#include "app/form1.h"

#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "menus/form2.h"
#include "modes/listening/listening.h"
#include "modes/listening/listeningpages.h"
#include "modes/modeshost.h"
#include "window/controlmap.h"
#include "window/windowlayout.h"
#include "window/windowsubsystem.h"

void Form1::createListening()
{
    m_listening = std::make_unique<Listening>(m_modes->context());
    m_ports.listening = m_listening.get();
    LessonSession &session = m_lessonPages->session();
    m_listeningPages = new ListeningPages(this, m_windowFrame->controls(), *m_listening, m_state, session.controls(), this);
    // The window's Label1, IconImage and Picture7 handlers take the pages' elements too.
    m_modes->hookDispatch();
    connect(&session, &LessonSession::sentenceChanged, m_listeningPages, &ListeningPages::syncSentence);
    connect(&session, &LessonSession::lessonOpened, m_listeningPages, &ListeningPages::syncButtons);
    connect(&session, &LessonSession::controlsChanged, m_listeningPages, &ListeningPages::syncButtons);
    WindowLayout &layout = m_windowFrame->layout();
    layout.setIndexSource(QStringLiteral("OrderSlotIndex"), [this] { return qint64(m_listening->order().OrderSlotIndex()); });
    layout.setIndexSource(QStringLiteral("BlankWordCount"), [this] { return qint64(m_listening->order().OrderWordCount()); });
    connectListeningMenus();
}

// The pages' option items: the menu holder keeps their checks and values, the pages follow.
void Form1::connectListeningMenus()
{
    if (!m_form2 || !m_listening || m_listeningMenusConnected)
        return;
    m_listeningMenusConnected = true;
    connect(m_form2, &Form2::itemChosen, this,
            [this](const QString &item, int index) { m_listening->menuChosen(item, index); });
}
