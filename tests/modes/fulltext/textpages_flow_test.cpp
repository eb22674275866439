/*
 * Drives the text pages through the TextPagesFlow rig. open() loads a lesson, and the tests then
 * click, press keys or call handlers. They check the model, the shared state m_state, the player
 * log, m_calls and m_timers. In the fixture lesson, sentences 2 and 4 are key sentences and
 * sentence 3 has a note. Switching to the key view shrinks the pages to the key sentences, while
 * saving still writes the whole lesson.
 */
#include "textpagesrig.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace fulltext;
using namespace rig;

TEST_F(TextPagesFlow, fullTextShowsEveryWordAndChineseLine)
{
    open(fixtureLesson());
    const FullTextModel &m = m_pages->model();
    ASSERT_EQ(m.AllSenCount, 4);
    QStringList shown;
    for (int k = 1; k <= m.AllWordCount; ++k) {
        const fulltext::WordLabel &w = m.label(k);
        EXPECT_EQ(w.visible, !w.isMarker()) << k;
        if (!w.isMarker())
            shown.append(w.caption);
    }
    // Markers are hidden, so joining the shown captions rebuilds the English text.
    EXPECT_EQ(shown.join(QString()), QStringLiteral("Good morning, Tom.How are you?\"Fine\".Thank you."));
    const QStringList chinese{"早上好，汤姆。", "你好吗？", "很好。", "谢谢你。"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(m.sentence(i).chineseVisible) << i;
        EXPECT_EQ(m.sentence(i).chineseCaption, chinese[i - 1]);
        EXPECT_GT(m.sentence(i).chinese.top, m.label(1).box.top);
    }
    EXPECT_TRUE(m.sentence(3).noteVisible);
    EXPECT_TRUE(m.sentence(2).keyVisible);
    // Sentence 1 takes labels 1 to 8 (seven words and its marker), so label 9 is "How".
    EXPECT_TRUE(m.label(9).opaque); // "How" of the key sentence
    // The page paints its words: the first word's box is not blank.
    QImage image = m_pages->fullTextContent()->grab().toImage();
    const QRect word = m_pages->look().rect(m.label(1).box).toRect().intersected(image.rect());
    bool inked = false;
    // The scan stops at the first pixel that differs from the page colour.
    for (int y = word.top(); y <= word.bottom() && !inked; ++y)
        for (int x = word.left(); x <= word.right() && !inked; ++x)
            inked = image.pixelColor(x, y) != m_pages->look().page;
    EXPECT_TRUE(inked);
}

TEST_F(TextPagesFlow, clickingAWordMakesItsSentenceCurrentAndPlaysIt)
{
    open(fixtureLesson());
    const FullTextModel &m = m_pages->model();
    // "Fine" of sentence 3 (labels: 7 + marker, 6 + marker, then '"', "Fine").
    const int fine = 8 + 7 + 2;
    ASSERT_EQ(m.label(fine).caption, "Fine");
    m_playerLog.clear();
    QTest::mouseClick(m_pages->fullTextContent(), Qt::LeftButton, {}, centreOf(m.label(fine).box));
    EXPECT_EQ(m_state.f.toInt(), 3);
    EXPECT_EQ(m_state.SenLabelStart, 15);
    EXPECT_EQ(m_state.UserWordIndex.toInt(), 2); // token 2 of its sentence was picked
    // The player may have started already or moved past 1500, so either counts.
    EXPECT_TRUE(m_player.position() >= 1500 || m_player.state() == MediaPlayer::State::Playing);
    EXPECT_TRUE(m_playerLog.filter(QStringLiteral(" play@")).size() >= 1);
    EXPECT_TRUE(m_timers.contains("ReadTimer on"));
    EXPECT_TRUE(m_timers.contains("Timer25(39) off"));
    // The underline marks sentence 3 only.
    for (int k = 1; k <= m.AllWordCount; ++k)
        EXPECT_EQ(m.AllWordLine[k].visible, k >= 15 && k <= 19) << k;
}

TEST_F(TextPagesFlow, rightClickLooksUpAndPunctuationOnlySentenceLooksUpNothing)
{
    QStringList records = fixtureLesson();
    records.append(fixture::record({"..."}, QStringLiteral("……")));
    open(records);
    const FullTextModel &m = m_pages->model();
    // "Good", " " and "morning" make "morning" label 3 and token 3.
    const int morning = 3;
    m_calls.clear();
    QTest::mouseClick(m_pages->fullTextContent(), Qt::RightButton, {}, centreOf(m.label(morning).box));
    EXPECT_TRUE(m_calls.contains("ShowWordPicture"));
    EXPECT_EQ(m_state.TokenIndex.toInt(), 3);
    EXPECT_EQ(m_state.AllCurrentWord.toInt(), morning);
    EXPECT_EQ(m_state.CurrentWord.toText(), "morning"); // the token's dictionary form

    m_calls.clear();
    // The added sentence is only "...", which sits just before the last marker. Punctuation gives
    // no token to look up.
    const int dots = m.AllWordCount - 1;
    ASSERT_EQ(m.label(dots).caption, "...");
    QTest::mouseClick(m_pages->fullTextContent(), Qt::RightButton, {}, centreOf(m.label(dots).box));
    EXPECT_FALSE(m_calls.contains("GetWordToken"));
    EXPECT_FALSE(m_calls.contains("ShowWordPicture"));
}

TEST_F(TextPagesFlow, keySentenceViewShowsOnlyKeySentencesAndSavesTheWholeLesson)
{
    open(fixtureLesson());
    const QString before = fileText();
    m_pages->ShowTextMode_Click(1);
    EXPECT_EQ(m_state.ShowLessonMode.toInt(), 1);
    // The rig state and the model both drop to the two key sentences.
    ASSERT_EQ(m_state.AllSenCount.toInt(), 2);
    EXPECT_EQ(m_pages->model().AllSenCount, 2);
    EXPECT_EQ(m_pages->model().sentence(1).englishCaption, "How are you?");
    EXPECT_EQ(m_pages->model().sentence(2).englishCaption, "Thank you.");
    EXPECT_FALSE(m_pages->model().sentence(1).keyVisible);

    // Saving in the key view writes the whole lesson, so the file stays unchanged.
    m_session->SaveData();
    EXPECT_EQ(fileText(), before);

    // An edit of the second shown sentence lands on sentence 4 of the lesson, not on
    // sentence 2 whose times are the same.
    QString edited = m_session->BasicLabel(2);
    SentenceRecord record(edited);
    record.setField(SentenceRecord::StudyCount, u"3");
    m_session->setBasicLabel(2, record.text());
    m_session->SaveData();
    QStringList expected = LessonFile::split(before);
    // expected[3] is the fourth lesson record, the source of shown sentence 2.
    expected[3] = record.text();
    // Comparing as std::string makes a failure print both texts.
    EXPECT_EQ(LessonFile::split(fileText()).join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // Copy shows the key sentences only, numbered from 01.
    m_entry->TheSenIndex();
    EXPECT_EQ(m_pages->CopyTo(), QStringLiteral("01.How are you?\r\n你好吗？\r\n\r\n02.Thank you.\r\n谢谢你。\r\n\r\n"));

    // Back in the whole-lesson view, all four sentences return.
    m_pages->ShowTextMode_Click(0);
    EXPECT_EQ(m_state.AllSenCount.toInt(), 4);
    EXPECT_EQ(m_pages->model().AllSenCount, 4);
}

TEST_F(TextPagesFlow, keySentenceViewOfALessonWithoutKeySentencesFallsBack)
{
    // longLesson(3) has no key sentence, so the switch shows one message and stays in the
    // whole-lesson view.
    open(longLesson(3));
    m_pages->ShowTextMode_Click(1);
    ASSERT_EQ(m_rec.messageTexts().size(), 1) << m_rec.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(m_rec.messageTexts()[0].startsWith(QStringLiteral("当前课文中没有重点句")));
    EXPECT_TRUE(m_timers.contains("Timer25(22) on"));
    EXPECT_EQ(m_state.ShowLessonMode.toInt(), 0); // a save meanwhile writes this lesson
    EXPECT_EQ(m_state.AllSenCount.toInt(), 3);
}

TEST_F(TextPagesFlow, recallCoversAndUncoversByClicks)
{
    m_state.ClickMode = 1;
    open(fixtureLesson());
    // With ClickMode 1, PointChinese covers every Chinese line and no English one.
    m_entry->PointChinese();
    FullTextModel &m = m_pages->model();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(m.sentence(i).chineseCovered) << i;
        EXPECT_FALSE(m.sentence(i).englishCovered) << i;
    }
    EXPECT_EQ(m_pages->coverHintText(), QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
    m_state.ModeIndex = 3;
    QWidget *content = m_pages->recallContent();
    // A click uncovers only that sentence's Chinese and makes it current. A second click covers it
    // again.
    QTest::mouseClick(content, Qt::LeftButton, {}, centreOf(m.sentence(2).chineseText));
    EXPECT_FALSE(m.sentence(2).chineseCovered);
    EXPECT_TRUE(m.sentence(3).chineseCovered);
    EXPECT_EQ(m_state.f.toInt(), 2);
    QTest::mouseClick(content, Qt::LeftButton, {}, centreOf(m.sentence(2).chineseText));
    EXPECT_TRUE(m.sentence(2).chineseCovered);

    // Cover mode 2: the English line toggles, the sentence is made current without sound.
    m_pages->RSW_Click(0);
    EXPECT_EQ(m_state.ClickMode.toInt(), 2);
    m_playerLog.clear();
    QTest::mouseClick(content, Qt::LeftButton, {}, centreOf(m.sentence(3).english));
    EXPECT_FALSE(m.sentence(3).englishCovered);
    EXPECT_EQ(m_state.f.toInt(), 3);
    EXPECT_TRUE(m_playerLog.filter(QStringLiteral(" play@")).isEmpty());
    // Reset covers the English line again.
    m_pages->ResetCommand_Click();
    EXPECT_TRUE(m.sentence(3).englishCovered);
}

TEST_F(TextPagesFlow, freshSettingsGiveVisibleCovers)
{
    // 0 is a fresh setting, so applyCoverColours must take the defaults, which differ from the
    // text colour.
    m_state.EnglishCoverColour = 0;
    m_state.ChineseCoverColour = 0;
    open(fixtureLesson());
    m_pages->applyCoverColours();
    EXPECT_NE(m_pages->look().englishCover, m_pages->look().text);
    EXPECT_NE(m_pages->look().chineseCover, m_pages->look().text);
}

TEST_F(TextPagesFlow, scrollingFollowsTheCurrentSentence)
{
    open(longLesson(60));
    const FullTextModel &m = m_pages->model();
    // tw converts pixels to twips, and the sixty sentences are taller than the viewport.
    ASSERT_GT(m.contentHeight, m_pages->look().tw(m_pages->fullTextViewport()->height()));
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), 0);
    // In the recall mode a sentence change re-centres the full text.
    m_state.ModeIndex = 3;
    m_state.f = 30;
    m_session->LoadSentence();
    const double viewH = m_pages->look().tw(m_pages->fullTextViewport()->height());
    const double anchor = m.label(m_state.SenLabelStart).box.top;
    // The current sentence's first label is put at mid-view: content top = viewH / 2 - anchor.
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), viewH / 2 - anchor);
    EXPECT_GT(m_pages->fullTextThumbTop(), 255);
    // And in the full-text mode the recall page follows.
    m_state.ModeIndex = 1;
    m_state.f = 40;
    m_session->LoadSentence();
    const double recallH = m_pages->look().tw(m_pages->recallViewport()->height());
    EXPECT_DOUBLE_EQ(m_pages->recallContentTop(), recallH / 2 - m.sentence(40).english.top);

    // Arrow keys on the focus holder step by 500 twips.
    const double top = m_pages->fullTextContentTop();
    // Each arrow press moves the text 500 twips, and Up undoes Down.
    QTest::keyClick(m_pages->fullTextBars()->focusHolder, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), top - 500);
    QTest::keyClick(m_pages->fullTextBars()->focusHolder, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(m_pages->fullTextContentTop(), top);
}

TEST_F(TextPagesFlow, styleSwitchAndNumbers)
{
    open(fixtureLesson());
    m_pages->TextStyle_Click(1); // "英文模式"
    // The English-only style clears AllChineseCheck.
    EXPECT_EQ(m_state.AllChineseCheck.toInt(), 0);
    EXPECT_FALSE(m_pages->model().sentence(1).chineseVisible);
    m_pages->TextStyle_Click(0); // "中英对照"
    EXPECT_EQ(m_state.AllChineseCheck.toInt(), 1);
    EXPECT_TRUE(m_pages->model().sentence(1).chineseVisible);
    // Numbers come on, the caption changes, and the margin moves to 570 as in the layout tests.
    m_pages->TheSenIndex();
    EXPECT_EQ(m_pages->showIndexCaption(), QStringLiteral("隐藏句子序号"));
    EXPECT_EQ(m_state.ShowSenIndex.toInt(), 1);
    EXPECT_TRUE(m_pages->model().sentence(2).numberVisible);
    EXPECT_DOUBLE_EQ(m_pages->model().label(1).box.left, 570);
}

TEST_F(TextPagesFlow, choosingTheKeyViewAgainKeepsTheWholeLessonSnapshot)
{
    open(fixtureLesson());
    const QString before = fileText();
    m_pages->ShowTextMode_Click(1);
    // A second choice of the key view keeps the first whole-lesson snapshot instead of taking the
    // filtered pages.
    m_pages->ShowTextMode_Click(1); // the pages hold only key sentences now
    ASSERT_EQ(m_state.AllSenCount.toInt(), 2);
    ASSERT_TRUE(m_pages->keyView().has_value());
    EXPECT_EQ(m_pages->keyView()->wholeLesson().size(), 4);
    m_session->SaveData();
    EXPECT_EQ(fileText(), before);
}
