#include "lesson/lessonpages.h"

#include "app/apphub.h"
#include "app/form1state.h"
#include "lesson/coursecatalogue.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/treeview1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

LessonPages::LessonPages(Form1State &state, const ProgramFolder &folder, AppHub &hub, LessonServices services,
                         QWidget *window)
    : QObject(window)
{
    if (!services.copyToClipboard) {
        services.copyToClipboard = [](const QString &text) {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(text);
        };
    }
    if (!services.message) {
        services.message = [window](const QString &text) {
            QMessageBox::information(window, QStringLiteral("提示"), text);
        };
    }
    const auto call = services.call;
    m_session = new LessonSession(state, folder, std::move(services), this);
    m_tree = new TreeView1(window);
    m_page = new SentencePage(*m_session, window);
    m_page->setLineWidthSource([&state] { return state.SenLineWidth; }, [&state] { return double(state.DpiRatio); });
    connect(m_page, &SentencePage::playRequested, this, [call] {
        if (call)
            call(u"SenPlayCommand_Click");
    });
    connect(m_tree, &TreeView1::nodeClicked, m_session, &LessonSession::treeNodeClicked);
    connect(m_session, &LessonSession::selectNode, m_tree, &TreeView1::selectNode);
    connect(m_session, &LessonSession::lessonOpened, &hub, &AppHub::lessonOpened);
    connect(m_session, &LessonSession::sentenceChanged, &hub, &AppHub::sentenceChanged);
}

void LessonPages::bkw()
{
    const CourseCatalogue &catalogue = CourseCatalogue::builtIn();
    m_session->bkw(lesson::catalogueRows(catalogue), lesson::videoCourseData(catalogue));
    m_tree->build(m_session->tree());
}
