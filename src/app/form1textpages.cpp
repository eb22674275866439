// Form1: the full-text and recall pages joined to the window, the lesson and the menus.
#include "app/form1.h"

#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "menus/form2.h"
#include "modes/fulltext/textpages.h"
#include "modes/fulltext/textpagesentry.h"
#include "modes/modeshost.h"
#include "modes/widgetcontrols.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

namespace {

// Items of the menu holder whose work is done on the text pages.
void followMenus(Form2 &menus, fulltext::TextPages *pages)
{
    // Each item name selects one page method, and names not listed here are ignored; "irk" reaches
    // the pages only with index 5 or 6.
    QObject::connect(&menus, &Form2::itemChosen, pages, [pages](const QString &name, int index) {
        if (name == u"TextStyle")
            pages->TextStyle_Click(index);
        else if (name == u"ShowIndex")
            pages->TheSenIndex();
        else if (name == u"RSW")
            pages->RSW_Click(index);
        else if (name == u"FaceColor")
            pages->FaceColor_Click(index);
        else if (name == u"ShowTextMode")
            pages->ShowTextMode_Click(index);
        else if (name == u"ShowKeySen") {
            pages->SetKeyImage();
            // The key-sentence image changes without a repaint of its own, so the full-text widget
            // is updated to show it at once.
            pages->fullTextContent()->update();
        } else if (name == u"irk" && index == 6)
            pages->CopyTo();
        else if (name == u"irk" && index == 5)
            pages->SetAnnoShow();
    });
}

} // namespace

void Form1::createTextPages()
{
    auto *pages = new fulltext::TextPages(m_state, m_hub, m_ports, this);
    m_textPages = pages;
    m_textPagesEntry = std::make_unique<fulltext::TextPagesEntry>(*pages);
    // Other subsystems reach the pages through this entry in the shared Ports object, not through
    // m_textPages.
    m_ports.textPages = m_textPagesEntry.get();
    // Both panels become children of the main window and start hidden.
    for (QWidget *panel : {pages->fullTextPage(), pages->recallPage()}) {
        panel->setParent(this);
        panel->hide();
    }
    pages->registerControls(m_windowFrame->controls());

    LessonSession *session = &m_lessonPages->session();
    connect(session, &LessonSession::lessonOpened, pages, [pages] { pages->ensureModel(); });
    connect(session, &LessonSession::sentenceChanged, pages, [pages] { pages->markCurrentSentence(); });
    // The mode code reads the word captions of the full text by name.
    connect(pages, &fulltext::TextPages::lessonBuilt, pages, [this, pages] {
        // lessonBuilt can arrive before the mode host exists; the captions are then not copied.
        if (!m_modes)
            return;
        StoredControls &store = m_modes->controls().store();
        const fulltext::FullTextModel &m = pages->model();
        // Names are 1-based: with AllWordCount 3 the store gets AllWordTextLabel(1) to
        // AllWordTextLabel(3); a count of 0 writes none.
        for (int k = 1; k <= m.AllWordCount; ++k)
            store.setCaption(QStringLiteral("AllWordTextLabel(%1)").arg(k), m.label(k).caption);
    });
    // The lambda is copied into two connections, so the flag is shared to connect the menus only
    // once, whichever signal comes first; while m_form2 is null the flag stays false and the next
    // signal tries again.
    auto follow = [this, pages, followed = std::make_shared<bool>(false)] {
        if (*followed || !m_form2)
            return;
        *followed = true;
        followMenus(*m_form2, pages);
    };
    connect(&m_hub, &AppHub::settingsRestored, pages, follow);
    connect(&m_hub, &AppHub::startupFinished, pages, follow);
}
