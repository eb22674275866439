/*
 * Implements LessonPort mostly by forwarding each call to the LessonSession it creates, while the
 * constructor makes the tree widget and the sentence page on the window and connects them: tree
 * clicks reach the session, the session's node selections reach the tree, and opened lessons and
 * changed sentences reach the hub. Video-book and volume questions go straight to the built-in
 * course catalogue. bkw fills the tree widget from the session's tree.
 */
#include "lesson/lessonpages.h"

#include "state/apphub.h"
#include "state/form1state.h"
#include "audio/soundport.h"
#include "core/values.h"
#include "lesson/coursecatalogue.h"
#include "lesson/coursetree.h"
#include "lesson/sentencerecord.h"
#include "platform/programfolder.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/treeview1.h"


// QObject(window) makes this object a child of window. The line-width lambdas hold state by
// reference, so state must outlive the page.
LessonPages::LessonPages(Form1State &state, const ProgramFolder &folder, AppHub &hub, const Ports &ports,
                         QWidget *window)
    : QObject(window), m_state(state), m_ports(ports)
{
    m_session = new LessonSession(state, folder, ports, this);
    m_tree = new TreeView1(window);
    m_page = new SentencePage(*m_session, window);
    m_page->setLineWidthSource([&state] { return state.SenLineWidth; }, [&state] { return double(state.DpiRatio); });
    connect(m_page, &SentencePage::playRequested, this, [this] { m_ports.sound->SenPlayCommand_Click(); });
    connect(m_tree, &TreeView1::nodeClicked, m_session, &LessonSession::treeNodeClicked);
    connect(m_session, &LessonSession::selectNode, m_tree, &TreeView1::selectNode);
    connect(m_session, &LessonSession::lessonOpened, &hub, &AppHub::lessonOpened);
    connect(m_session, &LessonSession::sentenceChanged, &hub, &AppHub::sentenceChanged);
}

void LessonPages::bkw()
{
    const CourseCatalogue &catalogue = CourseCatalogue::builtIn();
    // The session rebuilds its tree from the catalogue rows first; the widget is built only after
    // that, from the session's tree, so it shows the tree just rebuilt.
    m_session->bkw(lesson::catalogueRows(catalogue), lesson::videoCourseData(catalogue));
    m_tree->build(m_session->tree());
}

void LessonPages::LoadData() { m_session->LoadData(); }
bool LessonPages::TreeToNum() { return m_session->TreeToNum(); }
bool LessonPages::SaveData() { return m_session->SaveData(); }
void LessonPages::msx() { m_session->msx(); }
void LessonPages::IntoNextLesson() { m_session->IntoNextLesson(); }
void LessonPages::IntoBackLesson() { m_session->IntoBackLesson(); }
// Emitting the session's own signal sends the node down the same connection the session uses, so
// the tree selects it exactly as when the session asks.
void LessonPages::selectNode(int node) { emit m_session->selectNode(node); }

bool LessonPages::lessonFileExists(int lesson) const
{
    return m_session->lessonFileExists(lesson);
}

bool LessonPages::IsVideoBook() const
{
    // For the notebook, NoteCurrentBook and NoteLessonIndex are checked instead of CurrentBook and
    // LessonIndex; the qint64 cast cuts the lesson number toward zero, so 3.9 is looked up as 3.
    const bool notebook = m_state.CurrentBook == CourseTree::NotebookBook;
    const QString book = notebook ? m_state.NoteCurrentBook.toText() : m_state.CurrentBook;
    const double lesson = notebook ? m_state.NoteLessonIndex.toNumber() : m_state.LessonIndex.toNumber();
    return CourseCatalogue::builtIn().isVideoBook(book, qint64(lesson));
}

int LessonPages::bookVolume(const QString &book, qint64 lesson) const
{
    // Answered from the built-in catalogue, without the session.
    return CourseCatalogue::builtIn().sentenceVolume(book, lesson);
}

void LessonPages::LoadSentence() { m_session->LoadSentence(); }
void LessonPages::SenFrist() { m_session->SenFrist(); }
void LessonPages::SenNextCommand_Click() { m_session->SenNextCommand_Click(); }
void LessonPages::SenBackCommand_Click() { m_session->SenBackCommand_Click(); }
void LessonPages::SenBegainCommand_Click() { m_session->SenBegainCommand_Click(); }
void LessonPages::SetFristCue() { m_session->SetFristCue(); }
void LessonPages::SenBegainCommand_MouseHover() { m_session->SenBegainCommand_MouseHover(); }
void LessonPages::hideEndTip() { m_session->hideEndTip(); }
void LessonPages::CommandCaption() { m_session->CommandCaption(); }
void LessonPages::SenStudyAdd() { m_session->SenStudyAdd(); }
void LessonPages::showSentenceNote() { m_session->showSentenceNote(); }
void LessonPages::finishEdits() { m_session->finishEdits(); }
void LessonPages::reflowSentenceWords() { m_page->ReflowSentenceWords(); }
QString LessonPages::BasicLabel(int i) const { return m_session->BasicLabel(i); }
void LessonPages::setBasicLabel(int i, const QString &record) { m_session->setBasicLabel(i, record); }
int LessonPages::SenCountLabel() const { return m_session->SenCountLabel(); }
QString LessonPages::lessonTitle() const { return m_session->lessonTitle(); }
void LessonPages::setLabel2(const QStringList &records) { m_session->setLabel2(records); }
// Both read m_state.f at the time of the call as the record index, so they follow whatever value
// it then holds.
QString LessonPages::currentRecord() const { return m_session->BasicLabel(int(m_state.f.toInt())); }
void LessonPages::setCurrentRecord(const QString &record) { m_session->setBasicLabel(int(m_state.f.toInt()), record); }

QString LessonPages::senEnglishText() const
{
    return m_session->controls().caption(QStringLiteral("SenEnglishTextLabel"));
}

QString LessonPages::senChineseText() const
{
    return m_session->controls().caption(QStringLiteral("SenChineseLabel"));
}

QString LessonPages::senWordText(int k) const
{
    const SentenceWords &words = m_session->words();
    // k must pass both the word count and the list size, so a count larger than the list still
    // gives empty text instead of reading past the end; index 0 is never read.
    return k >= 1 && k <= words.SenWordCount && k < words.size() ? words.SenWordLabel[k].text : QString();
}

double LessonPages::lastSentenceEnd() const
{
    // The end time of the record at the index SenCountLabel returns, parsed as a number.
    return values::numberFromText(SentenceRecord(m_session->BasicLabel(m_session->SenCountLabel())).endTime());
}
