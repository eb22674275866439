/*
 * Drives the fixture course through a real TreeView1 and SentencePage with simulated mouse clicks.
 * The fixture feeds three catalogue rows to LessonSession::bkw, builds the tree widget from the
 * session's tree, and wires the two both ways: a clicked item reaches treeNodeClicked, and the
 * session's selectNode moves the tree's selection. Each helper click then advances the manual
 * clock by 20.
 */
#include "state/form1state.h"
#include "core/vbtimer.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/treeview1.h"
#include "platform/programfolder.h"
#include "testenv.h"

#include "recordingports.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

namespace {

// Builds a QString from a UTF-16 literal, for the Chinese titles and captions.
QString q(const char16_t *text) { return QString::fromUtf16(text); }

// The fixture course shown in the tree and on the sentence page, clicked like a learner.
class SentencePageFlow : public ::testing::Test
{
protected:
    // m_root is declared before m_folder, so the temporary folder exists when m_folder takes its
    // path.
    SentencePageFlow() : m_root("lesson/fixture"), m_folder(m_root.path())
    {
        m_state.ModeIndex = 2;
        m_state.TM18 = QStringLiteral("1");
        m_session = std::make_unique<LessonSession>(m_state, m_folder, m_rec.ports, &m_clock);
        using K = CatalogueNode;
        // One top-level category with two books under it; the empty second list passes no video
        // course data.
        m_session->bkw({{K::TopLevel, {}, q(u"实用口语"), q(u"实用口语")},
                        {K::Book, q(u"实用口语"), q(u"课本A"), q(u"课本A")},
                        {K::Book, q(u"实用口语"), q(u"课本B"), q(u"课本B")}},
                       {});
        m_tree.build(m_session->tree());
        QObject::connect(&m_tree, &TreeView1::nodeClicked, m_session.get(), &LessonSession::treeNodeClicked);
        // Lets the session move the tree's selection itself, which the auto-next check at the end
        // of the first test relies on.
        QObject::connect(m_session.get(), &LessonSession::selectNode, &m_tree, &TreeView1::selectNode);
        // The page takes the session by reference and is built after bkw, so the session already
        // holds its course tree.
        m_page = std::make_unique<SentencePage>(*m_session);
        m_tree.resize(300, 400);
        m_tree.show();
        m_page->show();
        // Expanded so every item has an on-screen rectangle to click.
        m_tree.expandAll();
    }

    void clickNode(int index)
    {
        QTreeWidgetItem *item = m_tree.item(index);
        ASSERT_NE(item, nullptr);
        m_tree.scrollToItem(item);
        const QRect rect = m_tree.visualItemRect(item);
        // Clicks the item's centre on the viewport, so the click reaches the session through
        // TreeView1's own nodeClicked signal instead of a direct call.
        QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, {}, rect.center());
        m_clock.advance(20);
    }
    void click(QPushButton *button)
    {
        // A hidden or disabled button would ignore the click; asserting first makes the failure
        // name the button.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        m_clock.advance(20);
    }

    testenv::TempProgramFolder m_root;
    ProgramFolder m_folder;
    Form1State m_state;
    ManualClock m_clock;
    PortRecorder m_rec;
    std::unique_ptr<LessonSession> m_session;
    TreeView1 m_tree;
    // Declared last, so it is destroyed first and never outlives the session it refers to.
    std::unique_ptr<SentencePage> m_page;
};

} // namespace

TEST_F(SentencePageFlow, TreeClickOpensTheLessonAndTheButtonsStep)
{
    // Node 3 is the first lesson; nodes 1 and 2 come before it in the expanded tree.
    ASSERT_EQ(m_tree.item(3)->text(0), q(u"第一课"));
    clickNode(3);
    EXPECT_EQ(m_page->counterLabel()->text(), "1 / 3");
    EXPECT_EQ(m_page->SenChineseLabel()->text(), q(u"这很好。"));
    EXPECT_TRUE(m_page->Command2()->isVisible());
    EXPECT_FALSE(m_page->SenBackCommand()->isVisible());
    EXPECT_EQ(m_page->SenWordLabel().value(0)->text(), "It");
    EXPECT_TRUE(m_page->SenWordLabel().value(0)->isVisible());

    // On the first sentence Command2 stands where the back button would be; clicking it shows a
    // toast that is hidden once the clock has moved 1000 on.
    click(m_page->Command2());
    EXPECT_TRUE(m_page->firstSentenceToast()->isVisible());
    m_clock.advance(1000);
    EXPECT_FALSE(m_page->firstSentenceToast()->isVisible());

    click(m_page->SenNextCommand());
    EXPECT_EQ(m_page->counterLabel()->text(), "2 / 3");
    EXPECT_TRUE(m_page->SenBackCommand()->isVisible());
    EXPECT_FALSE(m_page->Command2()->isVisible());
    click(m_page->SenNextCommand());
    EXPECT_EQ(m_page->counterLabel()->text(), "3 / 3");
    // On the last sentence next is disabled and SenBegainCommand, captioned "首句", leads back to
    // sentence 1.
    EXPECT_FALSE(m_page->SenNextCommand()->isEnabled());
    EXPECT_TRUE(m_page->SenBegainCommand()->isVisible());
    EXPECT_EQ(m_page->SenBegainCommand()->text(), q(u"首句"));
    click(m_page->SenBegainCommand());
    EXPECT_EQ(m_page->counterLabel()->text(), "1 / 3");

    // With "自动跳转下一课" the end button opens the next lesson, selected in the tree.
    m_session->setAutoNextLesson(true);
    click(m_page->SenNextCommand());
    click(m_page->SenNextCommand());
    EXPECT_EQ(m_page->SenBegainCommand()->text(), q(u"下一课"));
    click(m_page->SenBegainCommand());
    EXPECT_EQ(m_page->counterLabel()->text(), "1 / 1");
    EXPECT_EQ(m_tree.selectedNode(), 4);
}

TEST_F(SentencePageFlow, MissingLessonKeepsThePageAndTheSelection)
{
    clickNode(3);
    click(m_page->SenNextCommand());
    // A node whose file is missing changes neither the shown sentence nor the tree selection.
    clickNode(5); // 第三课 has no file
    EXPECT_EQ(m_page->counterLabel()->text(), "2 / 3");
    EXPECT_EQ(m_tree.selectedNode(), 3);
    // A category node opens nothing.
    clickNode(1);
    EXPECT_EQ(m_page->counterLabel()->text(), "2 / 3");
}

TEST_F(SentencePageFlow, ChineseToggleAndClickOnTheLine)
{
    clickNode(3);
    EXPECT_TRUE(m_page->SenChineseLabel()->isVisible());
    QTest::mouseClick(m_page->SenShowChineseLabel(), Qt::LeftButton);
    EXPECT_FALSE(m_page->SenChineseLabel()->isVisible());
    EXPECT_TRUE(m_page->maskLabel()->isVisible());
    // The mask hides each character of "这很好。" with "■" and keeps the closing full stop.
    EXPECT_EQ(m_page->maskLabel()->text(), q(u"■■■。"));
    EXPECT_EQ(m_state.SenChineseCheck.toInt(), 0);
    QTest::mouseClick(m_page->SenChineseCheckImage(), Qt::LeftButton);
    EXPECT_TRUE(m_page->SenChineseLabel()->isVisible());
    EXPECT_TRUE(m_page->NoneNotePicture()->isVisible());
    // A click on the line hides it for this sentence only.
    QTest::mouseClick(m_page->SenChineseLabel(), Qt::LeftButton);
    EXPECT_FALSE(m_page->SenChineseLabel()->isVisible());
    click(m_page->SenNextCommand());
    EXPECT_TRUE(m_page->SenChineseLabel()->isVisible());
    EXPECT_EQ(m_page->SenNoteText()->toPlainText(), q(u"一条注释"));
}

TEST_F(SentencePageFlow, EveryTreeNodeShowsItsWholeTitleAsItsTip)
{
    // Compared for every node from 1 to count, categories included.
    for (int i = 1; i <= m_session->tree().count(); ++i) {
        QTreeWidgetItem *item = m_tree.item(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->toolTip(0), m_session->tree().node(i).text) << i;
    }
}
