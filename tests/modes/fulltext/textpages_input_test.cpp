/*
 * Checks how the text pages answer raw input: clicks, double clicks, hovers, wheel turns and thumb
 * drags. Each event is sent directly to a content widget or the thumb. The results are read from
 * the model, the shared state m_state, the player log, m_calls and the message recorder. Several
 * tests first put the pages in a mode through m_state fields or entry calls, because the same
 * event does different things in the full-text view, the recall view and the word page.
 */
#include "textpagesrig.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace fulltext;
using namespace rig;

namespace {
// A pointer move with no button, delivered to the widget itself.
void hover(QWidget *w, const QPoint &at)
{
    // No button is down, so only the move handling runs. sendEvent delivers it at once, before the
    // next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}
} // namespace

TEST_F(TextPagesFlow, speakerIconPlaysItsSentenceAndReturnsToItsPlace)
{
    open(fixtureLesson());
    m_state.AllReadCount = 0; // the icon plays whatever the read count is
    // The icon's box is kept so the test can check that playing leaves it in place.
    const Rect before = m_pages->model().sentence(4).voice;
    m_playerLog.clear();
    // Clicking the icon makes sentence 4 current and plays it even with a read count of 0.
    QTest::mouseClick(m_pages->fullTextContent(), Qt::LeftButton, {}, centreOf(before));
    EXPECT_EQ(m_state.f.toInt(), 4);
    EXPECT_FALSE(m_playerLog.filter(QStringLiteral(" play@")).isEmpty());
    EXPECT_DOUBLE_EQ(m_pages->model().sentence(4).voice.left, before.left);
    EXPECT_DOUBLE_EQ(m_pages->model().sentence(4).voice.top, before.top);
}

TEST_F(TextPagesFlow, shiftReleaseInTheNotebookKeyViewRefusesToDelete)
{
    open(fixtureLesson());
    m_state.CurrentBook = QStringLiteral("我的笔记本");
    m_state.ShowLessonMode = 1;
    m_state.ShiftHeld = true;
    m_calls.clear();
    // Shift with a click in the key view of this book shows one refusal message and never calls
    // ToDel.
    QTest::mouseClick(m_pages->fullTextContent(), Qt::LeftButton, {}, centreOf(m_pages->model().label(1).box));
    ASSERT_EQ(m_rec.messageTexts().size(), 1);
    EXPECT_EQ(m_rec.messageTexts()[0], QStringLiteral("请切换回“显示全文”模式再删除"));
    EXPECT_FALSE(m_calls.contains("ToDel"));
    m_state.ShowLessonMode = 0;
    // In the whole-lesson view the same click reaches ToDel.
    QTest::mouseClick(m_pages->fullTextContent(), Qt::LeftButton, {}, centreOf(m_pages->model().label(1).box));
    EXPECT_TRUE(m_calls.contains("ToDel"));
}

TEST_F(TextPagesFlow, releaseOutsideTheFullTextModeOnlySetsSeeMode)
{
    open(fixtureLesson());
    m_state.ModeIndex = 6; // a hold has opened the word page
    m_state.SeeMode = 2;
    m_calls.clear();
    // With ModeIndex 6 a release only sets SeeMode to 1 and loads no sentence.
    QTest::mouseClick(m_pages->fullTextContent(), Qt::LeftButton, {}, centreOf(m_pages->model().label(8 + 1).box));
    EXPECT_EQ(m_state.SeeMode.toInt(), 1);
    EXPECT_FALSE(m_calls.contains("LoadSentence"));
}

TEST_F(TextPagesFlow, doubleClickShowsTheChineseBubbleWhileChineseIsHidden)
{
    open(fixtureLesson());
    // Chinese lines are hidden, so a double click must show the Chinese in a bubble.
    m_pages->TextStyle_Click(1);
    const FullTextModel &m = m_pages->model();
    const QPoint at = centreOf(m.label(9).box); // "How" of sentence 2
    // What a mouse sends for a double click: press, release, press, double click, release.
    QWidget *content = m_pages->fullTextContent();
    auto send = [&](QEvent::Type type) {
        QMouseEvent e(type, QPointF(at), content->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(content, &e);
    };
    // This is the order a real double click sends. The final release must not hide the bubble.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        send(type);
    QWidget *bubble = m_pages->chineseBubble();
    ASSERT_TRUE(bubble->isVisibleTo(m_pages->fullTextPage())); // the last release keeps it
    EXPECT_EQ(bubble->findChild<QLabel *>()->text(), QStringLiteral("你好吗？"));
    // Label 14 is "?", the last word of sentence 2. The bubble sits 30 below that line, and the
    // test allows 1 pixel for rounding.
    const double top = m.label(14).box.top + m.label(9).box.height + 30; // under the marker row
    EXPECT_NEAR(bubble->y(), m_pages->look().px(top), 1);
    // A click on the background hides it.
    QTest::mouseClick(m_pages->fullTextContent(), Qt::LeftButton, {}, QPoint(3, m_pages->fullTextContent()->height() - 3));
    EXPECT_FALSE(bubble->isVisibleTo(m_pages->fullTextPage()));
}

TEST_F(TextPagesFlow, chineseOnDemandUncoversTheCurrentSentence)
{
    m_state.ClickMode = 1;
    open(fixtureLesson());
    m_entry->PointChinese();
    m_state.ModeIndex = 3;
    m_state.f = 2;
    // In the recall view AutoShowChinese uncovers only the current sentence, 2.
    m_entry->AutoShowChinese();
    EXPECT_FALSE(m_pages->model().sentence(2).chineseCovered);
    EXPECT_TRUE(m_pages->model().sentence(1).chineseCovered);

    m_state.ModeIndex = 1;
    m_pages->TextStyle_Click(1); // Chinese lines off
    m_session->LoadSentence();
    // In the full-text view with Chinese off it shows the bubble for sentence 2 instead.
    m_entry->AutoShowChinese();
    EXPECT_TRUE(m_pages->chineseBubble()->isVisibleTo(m_pages->fullTextPage()));
    EXPECT_EQ(m_pages->chineseBubble()->findChild<QLabel *>()->text(), QStringLiteral("你好吗？"));
}

TEST_F(TextPagesFlow, hoverInCoverModeThreePlaysEachCoveredSentenceOnce)
{
    m_state.ClickMode = 3;
    open(fixtureLesson());
    m_entry->PointEnglishChinese();
    m_state.ModeIndex = 3;
    const FullTextModel &m = m_pages->model();
    QWidget *content = m_pages->recallContent();
    m_playerLog.clear();
    // Cover mode 3 plays a covered sentence once. Moving within its English line or onto its
    // Chinese line does not play it again.
    hover(content, centreOf(m.sentence(2).english));
    hover(content, centreOf(m.sentence(2).english) + QPoint(3, 0));
    hover(content, centreOf(m.sentence(2).chineseText));
    EXPECT_EQ(m_playerLog.filter(QStringLiteral(" play@")).size(), 1);
    EXPECT_EQ(m_state.f.toInt(), 2);
    // Moving onto sentence 3 plays it and makes it current.
    hover(content, centreOf(m.sentence(3).english));
    EXPECT_EQ(m_playerLog.filter(QStringLiteral(" play@")).size(), 2);
    EXPECT_EQ(m_state.f.toInt(), 3);
}

TEST_F(TextPagesFlow, rightClickOnARecallLineLooksUpTheWordUnderThePointer)
{
    open(fixtureLesson());
    m_state.ModeIndex = 3;
    const SentenceItems &s = m_pages->model().sentence(1);
    // The start of the line: "Good".
    const QPoint at(int(m_pages->look().px(s.text2.left)) + 4, int(m_pages->look().px(s.text2.top)) + 4);
    m_calls.clear();
    QTest::mouseClick(m_pages->recallContent(), Qt::RightButton, {}, at);
    EXPECT_EQ(m_state.f.toInt(), 1);
    EXPECT_EQ(m_state.SenCurrentWord.toInt(), 1);
    EXPECT_TRUE(m_calls.contains("ShowWordPicture"));
}

TEST_F(TextPagesFlow, copyFollowsTheStyleAndNumbers)
{
    open(fixtureLesson());
    // CopyTo also places the text on the clipboard. By default it holds English and Chinese blocks
    // without numbers.
    const QString text = m_pages->CopyTo();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Good morning, Tom.\r\n早上好，汤姆。\r\n\r\nHow are you?")));
    EXPECT_EQ(m_clipboard, text);
    m_pages->TextStyle_Click(1);
    m_pages->TheSenIndex();
    // English only with numbers gives numbered blocks without Chinese.
    EXPECT_TRUE(m_pages->CopyTo().startsWith(QStringLiteral("01.Good morning, Tom.\r\n\r\n02.How are you?")));
}

TEST_F(TextPagesFlow, wheelAndThumbScrollTheText)
{
    open(longLesson(60));
    QWidget *content = m_pages->fullTextContent();
    // An angle delta of -240 is two notches of 120, and each notch scrolls 500 twips.
    QWheelEvent down(QPointF(10, 10), content->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -240),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(content, &down);
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), -1000); // two notches, two steps
    QWheelEvent up(QPointF(10, 10), content->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(content, &up);
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), -500);

    // Dragging the thumb to the bottom of its travel shows the end of the text.
    QWidget *thumb = m_pages->fullTextBars()->thumb;
    const auto send = [thumb](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), thumb->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(thumb, &e);
    };
    send(QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    // The drag goes past the thumb's travel, so the text stops at its end: top = viewH - contentH,
    // within 15 twips.
    send(QEvent::MouseMove, QPoint(2, 2000), Qt::LeftButton);
    const double viewH = m_pages->look().tw(m_pages->fullTextViewport()->height());
    const double contentH = m_pages->look().tw(content->height());
    EXPECT_NEAR(m_pages->fullTextContentTop(), viewH - contentH, 15);
    // A move with the right button moves nothing.
    const double top = m_pages->fullTextContentTop();
    // Moves with only the right button down are ignored.
    send(QEvent::MouseMove, QPoint(2, -3000), Qt::RightButton);
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), top);
}

TEST_F(TextPagesFlow, aCoveredRecallLineShowsTheHandPointer)
{
    m_state.ClickMode = 3;
    open(fixtureLesson());
    m_entry->PointEnglishChinese();
    m_state.ModeIndex = 3;
    const FullTextModel &m = m_pages->model();
    QWidget *content = m_pages->recallContent();
    ASSERT_TRUE(m.sentence(2).englishCovered);
    // A covered recall line shows the hand cursor. The background shows the arrow.
    hover(content, centreOf(m.sentence(2).english));
    EXPECT_EQ(content->cursor().shape(), Qt::PointingHandCursor);
    hover(content, QPoint(2, content->height() - 2)); // the background
    EXPECT_EQ(content->cursor().shape(), Qt::ArrowCursor);
}
