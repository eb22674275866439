#pragma once

#include "lesson/lessonport.h"
#include "state/ports.h"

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
class LessonPages final : public QObject, public LessonPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LessonPages)

public:
    LessonPages(Form1State &state, const ProgramFolder &folder, AppHub &hub, const Ports &ports,
                QWidget *window);

    // LessonPort
    void LoadData() override;
    bool TreeToNum() override;
    bool SaveData() override;
    void msx() override;
    void IntoNextLesson() override;
    void IntoBackLesson() override;
    void selectNode(int node) override;
    bool lessonFileExists(int lesson) const override;
    bool IsVideoBook() const override;
    int bookVolume(const QString &book, qint64 lesson) const override;
    void LoadSentence() override;
    void SenFrist() override;
    void SenNextCommand_Click() override;
    void SenBackCommand_Click() override;
    void SenBegainCommand_Click() override;
    void SetFristCue() override;
    void SenBegainCommand_MouseHover() override;
    void hideEndTip() override;
    void CommandCaption() override;
    void SenStudyAdd() override;
    void showSentenceNote() override;
    void finishEdits() override;
    void reflowSentenceWords() override;
    QString BasicLabel(int i) const override;
    void setBasicLabel(int i, const QString &record) override;
    int SenCountLabel() const override;
    QString lessonTitle() const override;
    void setLabel2(const QStringList &records) override;
    QString currentRecord() const override;
    void setCurrentRecord(const QString &record) override;
    QString senEnglishText() const override;
    QString senChineseText() const override;
    QString senWordText(int k) const override;
    double lastSentenceEnd() const override;

    // Builds the tree from the built-in catalogue and the book lists (start-up, bkw).
    void bkw();

    LessonSession &session() const { return *m_session; }
    TreeView1 *TreeView1Widget() const { return m_tree; }
    SentencePage *SenModePicture() const { return m_page; }

private:
    Form1State &m_state;
    const Ports &m_ports;
    LessonSession *m_session;
    TreeView1 *m_tree;
    SentencePage *m_page;
};
