/*
 * Drives a LessonSession end to end on a temporary copy of a fixture course folder, with a manual
 * clock the tests advance by hand and a port recorder capturing every outward call, download,
 * message and clipboard write. Each test clicks tree nodes and command handlers, then checks the
 * shared Form1State, control captions, enabled and visible flags, and the lesson and study-list
 * files the session rewrites on disk. Opening a lesson must be followed by advancing the clock,
 * because the study counter fires on a timer after the click handler returns.
 */
#include "state/form1state.h"
#include "core/vbtimer.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencerecord.h"
#include "lesson/studylistfile.h"
#include "platform/programfolder.h"
#include "platform/richtextstore.h"
#include "testenv.h"

#include "recordingports.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

QString q(const char16_t *text) { return QString::fromUtf16(text); }

const QString bookA = q(u"课本A");
const QString bookB = q(u"课本B");

// Only the category and its two books are listed, each using the same text for key and caption;
// node 3's caption 第一课 shows the lessons are not among these rows.
QList<CatalogueNode> fixtureCatalogue()
{
    using K = CatalogueNode;
    return {{K::TopLevel, {}, q(u"实用口语"), q(u"实用口语")},
            {K::Book, q(u"实用口语"), bookA, bookA},
            {K::Book, q(u"实用口语"), bookB, bookB}};
}

// A session on a copy of the fixture course: 实用口语 (1), 课本A (2) with lessons 3-5
// (lesson 3 has no file), 课本B (6) with lessons 7-8, 自建课本 (9).
class LessonSessionTest : public ::testing::Test
{
protected:
    // m_folder is built from m_folderRoot's path, which works because m_folderRoot is declared
    // first; the state is filled before the session receives it, and CurrentTime later appears as
    // the study date.
    LessonSessionTest() : m_folderRoot("lesson/fixture"), m_folder(m_folderRoot.path())
    {
        m_state.TM18 = QStringLiteral("0");
        m_state.CurrentTime = QStringLiteral("2026-12-16");
        m_state.ModeIndex = 2;
        m_state.Timer3Interval = 80000;
        m_state.Timer12Interval = 3000;
        m_session = std::make_unique<LessonSession>(m_state, m_folder, m_rec.ports, &m_clock);
        // No self-made books are passed.
        m_session->bkw(fixtureCatalogue(), {});
    }

    void open(int node)
    {
        m_session->treeNodeClicked(node);
        m_clock.advance(20); // the study counter fires after the handler returns
    }
    QString counter() const { return m_session->controls().caption(QStringLiteral("Label1(9)")); }
    bool enabled(const char *name) const { return m_session->controls().isEnabled(QLatin1String(name)); }
    bool visible(const char *name) const { return m_session->controls().isVisible(QLatin1String(name)); }
    QString fileText(const QString &relative) const
    {
        return RichText::load(*m_folder.resolve(relative)).text;
    }

    testenv::TempProgramFolder m_folderRoot;
    ProgramFolder m_folder;
    Form1State m_state;
    ManualClock m_clock;
    PortRecorder m_rec;
    // These references alias the recorder's members, so a test can clear m_calls between steps.
    QStringList &m_calls = m_rec.calls;
    QStringList &m_downloads = m_rec.downloads;
    QString &m_clipboard = m_rec.clipboard;
    // Declared last, so it is built after and destroyed before every member handed to its
    // constructor.
    std::unique_ptr<LessonSession> m_session;
};

} // namespace

TEST_F(LessonSessionTest, ClickingALessonNodeOpensItAtSentenceOne)
{
    ASSERT_EQ(m_session->tree().text(3), q(u"第一课"));
    // f is set to 3 first to show that opening resets the sentence index to 1.
    m_state.f = 3;
    open(3);
    EXPECT_EQ(m_state.CurrentBook, bookA);
    EXPECT_EQ(m_state.LessonIndex.toInt(), 1);
    EXPECT_EQ(m_state.f.toInt(), 1);
    EXPECT_EQ(counter(), "1 / 3");
    EXPECT_EQ(m_session->controls().caption("Label1(13)"), q(u"第一课"));
    EXPECT_FALSE(enabled("SenBackCommand"));
    EXPECT_FALSE(visible("SenBackCommand"));
    EXPECT_TRUE(visible("Command2"));
    EXPECT_TRUE(enabled("SenNextCommand"));
    EXPECT_FALSE(visible("SenBegainCommand"));
    // S1 and S2 are sentence 1's start and end times taken from its record.
    EXPECT_EQ(m_state.S1.toText(), "1.0");
    EXPECT_EQ(m_state.S2.toText(), "2.5");
    EXPECT_EQ(m_session->controls().caption("SenChineseLabel"), q(u"这很好。"));
    EXPECT_EQ(m_session->words().SenWordCount, 6);
    EXPECT_EQ(m_session->words().BlankWordCount, 3);
    // The opener's calls come in the order of the build.
    const qsizetype play = m_calls.indexOf("SenPlaySound");
    // The sound is set and opened before the cue start is set, and it plays before the mode is
    // selected.
    EXPECT_LT(m_calls.indexOf("VoiceSet"), m_calls.indexOf("VoiceOpen"));
    EXPECT_LT(m_calls.indexOf("VoiceOpen"), m_calls.indexOf("SetCueStart"));
    EXPECT_LT(m_calls.indexOf("SetCueStart"), play);
    EXPECT_LT(play, m_calls.indexOf("ModeSelect"));
    EXPECT_TRUE(m_downloads.isEmpty());
}

TEST_F(LessonSessionTest, NextAndPreviousMoveAndDisableAtTheEnds)
{
    open(3);
    m_session->SenNextCommand_Click();
    EXPECT_EQ(counter(), "2 / 3");
    EXPECT_TRUE(enabled("SenBackCommand"));
    EXPECT_TRUE(visible("SenBackCommand"));
    // Command2 shows only at the first sentence.
    EXPECT_FALSE(visible("Command2"));
    m_session->SenNextCommand_Click();
    EXPECT_EQ(counter(), "3 / 3");
    EXPECT_FALSE(enabled("SenNextCommand"));
    // At the last sentence, next and WriteCommand(2) are disabled, SenBegainCommand appears and
    // the mini window's next caption turns to 首句.
    EXPECT_FALSE(enabled("WriteCommand(2)"));
    EXPECT_TRUE(visible("SenBegainCommand"));
    EXPECT_EQ(m_session->controls().caption("Form2.MiniNext"), q(u"首句"));
    m_session->SenNextCommand_Click(); // a caller that does not check: stays at the last
    EXPECT_EQ(m_state.f.toInt(), 3);
    m_session->SenBackCommand_Click();
    EXPECT_EQ(counter(), "2 / 3");
    EXPECT_TRUE(enabled("SenNextCommand"));
    EXPECT_EQ(m_session->controls().caption("Form2.MiniNext"), q(u"下一句"));
    m_session->SenBackCommand_Click();
    m_session->SenBackCommand_Click();
    EXPECT_EQ(m_state.f.toInt(), 1);
    EXPECT_FALSE(enabled("SenBackCommand"));
    // The twin only shows the first-sentence toast for one second.
    m_session->SetFristCue();
    EXPECT_TRUE(visible("Picture7(29)"));
    // After 1000 ms the toast is hidden and the sentence has not moved.
    m_clock.advance(1000);
    EXPECT_FALSE(visible("Picture7(29)"));
    EXPECT_EQ(m_state.f.toInt(), 1);
}

TEST_F(LessonSessionTest, EndOfLessonFollowsAutoNextLesson)
{
    open(7); // 课本B lesson 1, two sentences
    m_session->SenNextCommand_Click();
    EXPECT_EQ(m_session->controls().caption("SenBegainCommand"), q(u"首句"));
    // Without auto next lesson, SenBegainCommand returns to sentence 1 of the same lesson.
    m_session->SenBegainCommand_Click();
    EXPECT_EQ(m_state.f.toInt(), 1);
    EXPECT_EQ(m_state.LessonIndex.toInt(), 1);
    m_calls.clear();
    m_clock.advance(500); // sentence 1 is played 500 ms later whatever the read count
    EXPECT_TRUE(m_calls.contains("SenPlayCommand_Click"));

    // Turning auto next lesson on changes both captions to 下一课 before any click.
    m_session->setAutoNextLesson(true);
    EXPECT_EQ(m_session->controls().caption("SenBegainCommand"), q(u"下一课"));
    EXPECT_EQ(m_session->controls().caption("VoiceModeCommand(0)"), q(u"下一课"));
    QSignalSpy selected(m_session.get(), &LessonSession::selectNode);
    // Now the click opens lesson 2 at node 8 and emits selectNode(8) so the tree follows.
    m_session->SenBegainCommand_Click();
    EXPECT_EQ(m_state.LessonIndex.toInt(), 2);
    EXPECT_EQ(m_state.NodeIndex.toInt(), 8);
    EXPECT_EQ(counter(), "1 / 1");
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toInt(), 8);
    // After the book's last lesson the first one opens again.
    m_session->SenBegainCommand_Click();
    EXPECT_EQ(m_state.LessonIndex.toInt(), 1);
    EXPECT_EQ(m_state.NodeIndex.toInt(), 7);
    // Back at lesson 1 there is no previous lesson.
    m_session->IntoBackLesson();
    EXPECT_EQ(m_rec.messageTexts().last(), q(u"当前已经是第1课"));
    EXPECT_EQ(m_state.NodeIndex.toInt(), 7);
}

TEST_F(LessonSessionTest, StudyCountRisesOnceAndTheStudyListShowsShareAndAverage)
{
    open(3);
    const QString list = QStringLiteral("\\setting\\studylist\\") + bookA + QStringLiteral(".dat");
    const QString lessonFile = QStringLiteral("\\Book\\") + bookA + QStringLiteral("\\1.dat");
    // Opening counts sentence 1 once, both in memory and in the saved lesson file, whose first
    // record follows the leading '*'.
    EXPECT_EQ(SentenceRecord(m_session->BasicLabel(1)).studyCount(), "1");
    StudyListFile studyList(fileText(list));
    EXPECT_EQ(studyList.titles(), QStringList({q(u"第一课"), q(u"第二课"), q(u"第三课")}));
    // Field 1 is the share, 1 of 3 sentences studied, field 2 the average and field 3 the date
    // from CurrentTime; an untouched lesson keeps an empty date.
    EXPECT_EQ(studyList.field(q(u"第一课"), 1), "33.3333333333333");
    EXPECT_EQ(studyList.field(q(u"第一课"), 2), "1");
    EXPECT_EQ(studyList.field(q(u"第一课"), 3), "2026-12-16");
    EXPECT_EQ(studyList.field(q(u"第二课"), 3), "");
    EXPECT_EQ(SentenceRecord(fileText(lessonFile).split(u'*').value(1)).studyCount(), "1");

    m_session->LoadSentence(); // the same sentence again counts nothing
    m_clock.advance(20);
    EXPECT_EQ(SentenceRecord(m_session->BasicLabel(1)).studyCount(), "1");

    m_session->SenNextCommand_Click();
    m_clock.advance(20);
    m_session->SenBackCommand_Click();
    m_clock.advance(20);
    // Going to sentence 2 and back counts each arrival: sentence 1 has 2 and sentence 2 has 1, so
    // the share is 2 of 3 and the average (2 + 1) / 2 = 1.5.
    EXPECT_EQ(SentenceRecord(m_session->BasicLabel(1)).studyCount(), "2");
    EXPECT_EQ(SentenceRecord(m_session->BasicLabel(2)).studyCount(), "1");
    studyList = StudyListFile(fileText(list));
    EXPECT_EQ(studyList.field(q(u"第一课"), 1), "66.6666666666667");
    EXPECT_EQ(studyList.field(q(u"第一课"), 2), "1.5");
    // The record's other fields survive the rewrite.
    EXPECT_EQ(SentenceRecord(m_session->BasicLabel(2)).annotation(), q(u"  一条注释 "));
    EXPECT_EQ(m_session->BasicLabel(2).count(u'#'), 16);
}

TEST_F(LessonSessionTest, MissingLessonFileChangesNothingAndSaysItIsNotInstalled)
{
    open(3);
    m_session->SenNextCommand_Click();
    m_clock.advance(20);
    // The state and the study list are captured at sentence 2 of lesson 1 to show the failed open
    // leaves both unchanged.
    const QString lessonData = m_state.LessonData.toText();
    const QString studyList = fileText(QStringLiteral("\\setting\\studylist\\") + bookA + QStringLiteral(".dat"));
    QSignalSpy selected(m_session.get(), &LessonSession::selectNode);
    // Node 5 is 课本A's third lesson.
    open(5); // 第三课 has no lesson file
    EXPECT_EQ(m_state.NodeIndex.toInt(), 3);
    EXPECT_EQ(m_state.LessonIndex.toInt(), 1);
    EXPECT_EQ(m_state.CurrentBook, bookA);
    EXPECT_EQ(m_state.LessonData.toText(), lessonData);
    EXPECT_EQ(m_state.f.toInt(), 2);
    EXPECT_EQ(counter(), "2 / 3");
    ASSERT_EQ(m_rec.messageTexts().size(), 1); // the learner hears why nothing opened
    EXPECT_TRUE(m_rec.messageTexts()[0].contains(bookA));
    EXPECT_TRUE(m_rec.messageTexts()[0].contains(q(u"没有安装")));
    ASSERT_FALSE(selected.isEmpty());
    // selectNode carries node 3, the lesson still open, so the tree goes back to it.
    EXPECT_EQ(selected.last().at(0).toInt(), 3);
    EXPECT_EQ(fileText(QStringLiteral("\\setting\\studylist\\") + bookA + QStringLiteral(".dat")), studyList);
}

TEST_F(LessonSessionTest, ShortRecordsAreLengthenedAndSaved)
{
    open(4); // 第二课: one record of four fields
    EXPECT_EQ(counter(), "1 / 1");
    EXPECT_FALSE(enabled("SenBackCommand"));
    EXPECT_FALSE(enabled("SenNextCommand"));
    EXPECT_TRUE(visible("SenBegainCommand"));
    EXPECT_TRUE(visible("Command2"));
    // With only one sentence, both Form2.TwoSen items are disabled.
    EXPECT_FALSE(m_session->controls().isEnabled("Form2.TwoSen(0)"));
    EXPECT_FALSE(m_session->controls().isEnabled("Form2.TwoSen(1)"));
    const QString saved = fileText(QStringLiteral("\\Book\\") + bookA + QStringLiteral("\\2.dat"));
    // The four-field record is padded to 16 '#' and written back together with its first study
    // count.
    EXPECT_EQ(saved.count(u'#'), 16);
    EXPECT_EQ(SentenceRecord(saved.split(u'*').value(1)).studyCount(), "1");
}

TEST_F(LessonSessionTest, ResultsListAndCounters)
{
    open(3); // no results file: the list starts from the book list
    // Each title from the book list gets ☆ in front.
    EXPECT_EQ(m_session->List3(), QStringList({q(u"☆第一课"), q(u"☆第二课"), q(u"☆第三课")}));
    EXPECT_EQ(m_session->BookLessonCountLabel(), 3);
    EXPECT_EQ(m_session->WordCountLabel(), 1);
    EXPECT_EQ(m_session->controls().caption("Label1(27)"), "0 / 3");
    open(7);
    // 课本B's list shows its second lesson marked ★.
    EXPECT_EQ(m_session->List3(), QStringList({q(u"☆B一"), q(u"★B二")}));
    // No ordering pass counted yet: the ordering page shows the pass label.
    EXPECT_TRUE(m_rec.called("showOrderPass 0"));
}

TEST_F(LessonSessionTest, IntervalsMasksAndShowFlags)
{
    m_state.SenChineseCheck = 0;
    m_state.ClickChineseCheck = 1;
    open(3);
    // ReadInterval is the sentence's length in ms: cue times 1.0 and 2.5 give 1500.
    EXPECT_EQ(m_state.ReadInterval.toNumber(), 1500);
    EXPECT_TRUE(m_rec.called("applyRepeatIntervals")); // the sound's timers follow the length
    // With SenChineseCheck at 0 the Chinese label is hidden and its mask, which keeps 。, shows in
    // Label1(114).
    EXPECT_EQ(m_session->controls().caption("Label1(114)"), q(u"■■■。"));
    EXPECT_FALSE(visible("SenChineseLabel"));
    EXPECT_TRUE(visible("Label1(114)"));
    EXPECT_FALSE(visible("SenNoteText"));
    // The menu captions name the action a click would take: show for the hidden sentence Chinese,
    // hide for the shown click Chinese.
    EXPECT_EQ(m_session->controls().caption("Form2.SenModeChinese"), q(u"显示中文"));
    EXPECT_EQ(m_session->controls().caption("Form2.ClickSetChinese"), q(u"隐藏中文"));
    EXPECT_EQ(m_session->SenCopyTo(), "It is good.");

    m_session->toggleSenChinese();
    EXPECT_TRUE(visible("SenChineseLabel"));
    EXPECT_TRUE(visible("NoneNotePicture")); // no annotation
    m_session->SenNextCommand_Click();
    EXPECT_EQ(m_session->controls().caption("SenNoteText"), q(u"一条注释"));
    EXPECT_FALSE(visible("NoneNotePicture"));
    m_session->copySentence();
    // The copy joins the English line, the Chinese and the annotation with CRLF, and the
    // annotation appears without the blanks around it in the record.
    EXPECT_EQ(m_clipboard, q(u"I like tea.\r\n我喜欢茶。\r\n一条注释"));
    EXPECT_EQ(m_session->controls().caption("Text1(0)"), "3");
}

TEST_F(LessonSessionTest, AnnotationCommitKeepsDelimitersOut)
{
    open(3);
    m_session->commitAnnotation(1, QStringLiteral("a#b*c"));
    const SentenceRecord record(m_session->BasicLabel(1));
    // Delimiters typed into the annotation become full-width, so the record keeps its 16 '#' and
    // the saved file still has 4 '*' framing its three records.
    EXPECT_EQ(record.annotation(), q(u"a＃b＊c"));
    EXPECT_EQ(record.separatorCount(), 16);
    const QString saved = fileText(QStringLiteral("\\Book\\") + bookA + QStringLiteral("\\1.dat"));
    EXPECT_EQ(saved.count(u'*'), 4);
}

TEST_F(LessonSessionTest, ANewCurrentSentenceForgetsTheLastSentencesWordChoices)
{
    open(3);
    m_state.PickReadSen = true;
    m_state.WordStepHeld = true;
    m_state.UserWordIndex = 4;
    m_session->SenNextCommand_Click();
    // Moving to another sentence clears the pick-read flag, the held word step and the chosen word
    // index.
    EXPECT_FALSE(m_state.PickReadSen);
    EXPECT_FALSE(m_state.WordStepHeld);
    EXPECT_EQ(m_state.UserWordIndex.toInt(), 0);
}
