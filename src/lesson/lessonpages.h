#pragma once

#include "lesson/lessonservices.h"

#include <QObject>

class AppHub;
class LessonSession;
class ProgramFolder;
class SentencePage;
class TreeView1;
class QWidget;
struct Form1State;

// Creates the lesson session, the course tree and the sentence page for the main window
// and wires them: tree clicks open lessons, the session selects nodes, the hub hears of
// opened lessons and changed sentences, the copy command reaches the clipboard.
class LessonPages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LessonPages)

public:
    LessonPages(Form1State &state, const ProgramFolder &folder, AppHub &hub, LessonServices services,
                QWidget *window);

    // Builds the tree from the built-in catalogue and the book lists (start-up, bkw).
    void bkw();

    LessonSession &session() const { return *m_session; }
    TreeView1 *TreeView1Widget() const { return m_tree; }
    SentencePage *SenModePicture() const { return m_page; }

private:
    LessonSession *m_session;
    TreeView1 *m_tree;
    SentencePage *m_page;
};
