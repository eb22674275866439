// Word-by-word dictation in the assembled program on a small self-made book, on virtual
// time: typing words right and wrong, the score against the pass mark, the passed
// sentences and the completed lesson on disk, and the buttons' hold.

#include "app/form1.h"
#include "core/vbtimer.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencerecord.h"
#include "lesson/studylistfile.h"
#include "modes/dictation/dictation.h"
#include "modes/dictation/dictationpage.h"
#include "modes/fulltext/textpages.h"
#include "menus/form2.h"
#include "modes/modeshost.h"
#include "modes/widgetcontrols.h"
#include "platform/interfacesound.h"
#include "boxwatcher.h"
#include "programrig.h"
#include "state/allports.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString Book = QStringLiteral("[自建]课本1");

// A record from its pieces: a piece that begins with a letter is a word token.
QString record(const QStringList &pieces, const QString &chinese, const QString &times, bool passed = false,
               bool key = false)
{
    QString english = QStringLiteral("^");
    for (const QString &p : pieces) {
        if (!p.isEmpty() && p.front().isLetter())
            english += p + u'$' + p.toLower() + QStringLiteral("$$$$$");
        else
            english += p;
        english += u'^';
    }
    QString r = english + u'#' + chinese + u'#' + times + u'#' + u'#' + (passed ? QStringLiteral("1") : QString())
                + QStringLiteral("###########");
    if (key)
        r += QStringLiteral("@#");
    return r;
}

// The interface sounds as they are asked for, by file name.
class SoundLog final : public InterfaceSound
{
public:
    explicit SoundLog(QStringList &log) : m_log(log) {}
    void play(const QString &file) override { m_log << QFileInfo(file).fileName(); }

private:
    QStringList &m_log;
};

using testenv::BoxWatcher;

class DictationFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testenv::fillFromInstallData(m_home));
        ASSERT_TRUE(testenv::setStartMode(m_home, 4));
        ASSERT_TRUE(testenv::setSettingsField(m_home, 33, QStringLiteral("2")));
        QStringList titles;
        for (int n = 1; n <= 10; ++n)
            titles << QStringLiteral("Lesson %1").arg(n);
        save(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), u'^' + titles.join(u'^') + u'^');
        save(resultsFile(), QStringLiteral("^☆") + titles.join(QStringLiteral("^☆")) + u'^');
        QDir(m_home.path()).mkpath(QStringLiteral("Book/") + Book);
        lesson1 = {record({"Hello", " ", "world", "."}, QStringLiteral("你好，世界。"), QStringLiteral("0.5#2")),
                   record({"2020", "."}, QStringLiteral("二〇二〇。"), QStringLiteral("2.5#3.5")),
                   record({"Good", " ", "night", "."}, QStringLiteral("晚安。"), QStringLiteral("4#5.5"))};
        writeLesson(1, lesson1);
        writeLesson(10, {record({"Thank", " ", "you", "."}, QStringLiteral("谢谢你。"), QStringLiteral("0.5#1.5"))});
    }
    void TearDown() override { m_form.reset(); }

    void save(const QString &file, const QString &text)
    {
        const QString path = m_home.file(file);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(RichText::save(path, text).ok) << path.toStdString();
    }
    QString load(const QString &file) const { return RichText::load(m_home.file(file)).text; }
    void writeLesson(int n, const QStringList &records)
    {
        save(QStringLiteral("Book/%1/%2.dat").arg(Book).arg(n), LessonFile::join(records));
    }
    QStringList lessonOnDisk(int n) const { return LessonFile::split(load(QStringLiteral("Book/%1/%2.dat").arg(Book).arg(n))); }
    static QString resultsFile() { return QStringLiteral("SETTING/Results/%1.dat").arg(Book); }

    // Starts the program in word-by-word dictation, practice (0) or test (1) mode with the
    // pass mark, and opens lesson n of the book.
    void start(int test, int passMark = 80, int lesson = 1)
    {
        ASSERT_TRUE(testenv::setSettingsField(m_home, 42, QString::number(test)));
        ASSERT_TRUE(testenv::setSettingsField(m_home, 9, QString::number(passMark)));
        Form1Devices devices = testenv::fakeDevices(m_clock, m_log);
        devices.makeInterfaceSound = [this] { return std::make_unique<SoundLog>(m_sounds); };
        m_form = testenv::startProgram(m_home, std::move(devices));
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        m_clock.advance(2000);
        LessonSession &session = m_form->lessonPages()->session();
        const int node = session.tree().firstNodeWithText(Book);
        ASSERT_GT(node, 0);
        session.treeNodeClicked(node + lesson);
        m_clock.advance(1000);
        ASSERT_EQ(m_form->state().CurrentBook, Book);
        ASSERT_EQ(m_form->state().ModeIndex.toInt(), 4);
        ASSERT_EQ(int(m_form->state().f.toInt()), 1);
        m_sounds.clear();
    }

    Form1State &s() { return m_form->state(); }
    QWidget *control(QStringView name) { return m_form->windowFrame()->controls().find(name); }
    QString text(QStringView name)
    {
        QWidget *w = control(name);
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        return m_form->modes()->controls().caption(name); // a control without its widget yet
    }
    bool shown(QStringView name)
    {
        QWidget *w = control(name);
        return w && !w->isHidden();
    }
    QLineEdit *box() { return m_form->dictationPage()->WriteWordText(); }
    void type(const QString &keys)
    {
        for (QChar c : keys)
            QTest::keyClick(box(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(control(u"WriteWordModePicture"), k); }
    // The word k shows its text (black, no blank line).
    bool wordShown(int k) { return !shown(QStringLiteral("WriteWordLine(%1)").arg(k)); }

    testenv::TempProgramFolder m_home;
    ManualClock m_clock;
    QStringList m_log, m_sounds;
    QStringList lesson1;
    std::unique_ptr<Form1> m_form;
    BoxWatcher m_boxes;
};

TEST_F(DictationFlow, PracticeRunsTheLessonWordByWordAndStoresNothing)
{
    start(0);
    EXPECT_EQ(s().WriteBlankCount.toInt(), 2);
    EXPECT_TRUE(shown(u"WriteWordText"));
    EXPECT_FALSE(wordShown(1));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
    // The word in another case, ended by a space: accepted, counted once. Its sounds are
    // interface sounds: the sentence player hears nothing of them.
    m_form->ports().menus->setChecked(u"WriteReadWord", -1, false); // no word read aloud here
    const qsizetype playerSteps = m_log.size();
    type(QStringLiteral("HELLO "));
    EXPECT_EQ(m_log.size(), playerSteps) << m_log.mid(playerSteps).join(u' ').toStdString();
    EXPECT_TRUE(wordShown(1));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 3);
    EXPECT_EQ(s().CurrentWriteCount.toInt(), 1);
    EXPECT_TRUE(m_sounds.contains(QStringLiteral("WordRight.wav")));
    EXPECT_TRUE(text(u"WriteWordText").isEmpty());
    // Ended by a full stop: accepted, not counted; the sentence is done.
    m_sounds.clear();
    type(QStringLiteral("world."));
    EXPECT_TRUE(wordShown(3));
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_FALSE(shown(u"WriteWordText"));
    EXPECT_EQ(text(u"Label1(72)"), QStringLiteral("句子拼写完成，请按空格键进入下一句，或按F12键重做"));
    // The word's sound starts after the sentence's and cuts it off.
    EXPECT_EQ(m_sounds.mid(m_sounds.size() - 2), (QStringList{QStringLiteral("SenDone.wav"), QStringLiteral("WordRight.wav")}));
    EXPECT_EQ(s().CurrentWriteCount.toInt(), 1);

    // Space: the sentence without words ends on its own page at once.
    key(Qt::Key_Space);
    EXPECT_EQ(int(s().f.toInt()), 2);
    EXPECT_TRUE(shown(u"Picture7(5)"));
    key(Qt::Key_Space);
    EXPECT_EQ(int(s().f.toInt()), 3);
    EXPECT_FALSE(shown(u"Picture7(5)"));
    type(QStringLiteral("good night "));
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(text(u"Label1(72)"),
              QStringLiteral("句子拼写完成，当前句为最后一句，按空格键将进入下一课，按F12键可以重做"));
    // Practice stores no pass and marks no lesson.
    EXPECT_EQ(lessonOnDisk(1), lesson1);
    EXPECT_TRUE(load(resultsFile()).startsWith(QStringLiteral("^☆Lesson 1^")));
}

TEST_F(DictationFlow, TestModeScoresEverySentenceAndCompletesTheLessonOnly)
{
    start(1, 80);
    const double writtenBefore = s().WriteSenCount.toNumber();
    // A wrong letter: listed, charged 10 points (two words to write), the wrong part selected.
    type(QStringLiteral("hellp"));
    EXPECT_EQ(text(u"WrongCountLabel"), QStringLiteral("1"));
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("90"));
    EXPECT_EQ(text(u"Label1(89)"), QStringLiteral("*1*"));
    EXPECT_EQ(box()->selectedText(), QStringLiteral("p"));
    EXPECT_EQ(s().wnt.toInt(), 4);
    EXPECT_TRUE(m_sounds.contains(QStringLiteral("wrong.wav")));
    type(QStringLiteral("o world "));
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(text(u"Label1(72)"), QStringLiteral("您的本句得分为90分，您已完成本句听写，请按空格键进入下一句"));
    EXPECT_TRUE(shown(u"Picture7(35)"));
    EXPECT_EQ(SentenceRecord(lessonOnDisk(1)[0]).field(SentenceRecord::Passed), QStringLiteral("1"));
    // Keys after the sentence is done count it no more.
    EXPECT_EQ(s().WriteSenCount.toNumber(), writtenBefore + 1);

    // The sentence without words passes as it becomes current, without moving on by itself.
    key(Qt::Key_Space);
    m_clock.advance(100);
    EXPECT_EQ(int(s().f.toInt()), 2);
    EXPECT_EQ(SentenceRecord(lessonOnDisk(1)[1]).field(SentenceRecord::Passed), QStringLiteral("1"));

    // The last sentence, the whole sentence shown: 70 points off, failed and redone.
    key(Qt::Key_Space);
    ASSERT_EQ(int(s().f.toInt()), 3);
    QTest::keyClick(box(), Qt::Key_F10);
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("30"));
    EXPECT_TRUE(shown(u"Text1(2)"));
    m_sounds.clear();
    type(QStringLiteral("good night "));
    EXPECT_FALSE(shown(u"Text1(2)"));
    EXPECT_EQ(text(u"Label1(72)"),
              QStringLiteral("您的本句得分为30分，低于设定的过关分数80分，您未能过关，请按空格键重做当前句子"));
    EXPECT_TRUE(m_sounds.contains(QStringLiteral("SenWrong.wav")));
    EXPECT_TRUE(SentenceRecord(lessonOnDisk(1)[2]).field(SentenceRecord::Passed).isEmpty());
    key(Qt::Key_Space);
    EXPECT_EQ(int(s().f.toInt()), 3);
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("100"));
    EXPECT_FALSE(shown(u"Picture7(5)"));
    EXPECT_FALSE(wordShown(1));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);

    type(QStringLiteral("good night "));
    EXPECT_EQ(text(u"Label1(72)"), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写"));
    EXPECT_EQ(text(u"Label1(27)"), QStringLiteral("3 / 3"));
    for (const QString &r : lessonOnDisk(1))
        EXPECT_EQ(SentenceRecord(r).field(SentenceRecord::Passed), QStringLiteral("1"));
    // Only "Lesson 1" is done; "Lesson 10" keeps its mark.
    const QString results = load(resultsFile());
    EXPECT_TRUE(results.startsWith(QStringLiteral("^★Lesson 1^☆Lesson 2^"))) << results.toStdString();
    EXPECT_TRUE(results.contains(QStringLiteral("^☆Lesson 10^")));
    EXPECT_EQ(results.count(u'★'), 1);
    // One dictation pass in the study list.
    const StudyListFile list(load(QStringLiteral("SETTING/studylist/%1.dat").arg(Book)));
    SCOPED_TRACE(list.text().toStdString());
    EXPECT_EQ(list.field(QStringLiteral("Lesson 1"), StudyListFile::DictationPasses), QStringLiteral("1"));
    EXPECT_TRUE(list.field(QStringLiteral("Lesson 10"), StudyListFile::DictationPasses).isEmpty());
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join(u'\n').toStdString();
}

TEST_F(DictationFlow, PassedSentencesWithoutWordsMoveOnOneByOneAndStopAtTheLast)
{
    // Sentences 2 to 4 have no word to write and passed before.
    writeLesson(1, {record({"Hello", " ", "world", "."}, QStringLiteral("你好"), QStringLiteral("0.5#2")),
                    record({"1", "."}, QStringLiteral("一"), QStringLiteral("2#3"), true),
                    record({"2", "."}, QStringLiteral("二"), QStringLiteral("3#4"), true),
                    record({"3", "."}, QStringLiteral("三"), QStringLiteral("4#5"), true)});
    start(1, 80);
    type(QStringLiteral("hello world "));
    ASSERT_TRUE(shown(u"Picture7(5)"));
    key(Qt::Key_Space);
    // The opening of sentence 2 does not move on inside itself.
    EXPECT_EQ(int(s().f.toInt()), 2);
    m_clock.advance(15);
    EXPECT_EQ(int(s().f.toInt()), 3);
    m_clock.advance(15);
    EXPECT_EQ(int(s().f.toInt()), 4);
    m_clock.advance(1000);
    EXPECT_EQ(int(s().f.toInt()), 4);
    EXPECT_TRUE(shown(u"Picture7(5)"));
}

TEST_F(DictationFlow, TheDeleteButtonsHoldStepsBackEvery50MsAfter300)
{
    writeLesson(1, {record({"One", " ", "two", " ", "three", " ", "four", "."}, QStringLiteral("一二三四"),
                           QStringLiteral("0.5#2"))});
    start(0);
    type(QStringLiteral("one two three "));
    ASSERT_EQ(s().WriteWordIndex.toInt(), 7);
    QPushButton *del = m_form->dictationPage()->WriteCommand(6);
    ASSERT_TRUE(del->isEnabled());
    QTest::mousePress(del, Qt::LeftButton);
    m_clock.advance(349);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 7);
    m_clock.advance(1);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 5);
    EXPECT_FALSE(wordShown(5));
    EXPECT_TRUE(wordShown(3));
    m_clock.advance(50);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 3);
    m_clock.advance(50);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
    EXPECT_FALSE(del->isEnabled());
    m_clock.advance(200);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
    QTest::mouseRelease(del, Qt::LeftButton);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
    for (int k : {1, 3, 5, 7})
        EXPECT_FALSE(wordShown(k)) << k;
    // A short press deletes once, on release.
    type(QStringLiteral("on"));
    del->setEnabled(true);
    QTest::mousePress(del, Qt::LeftButton);
    m_clock.advance(100);
    EXPECT_EQ(text(u"WriteWordText"), QStringLiteral("on"));
    QTest::mouseRelease(del, Qt::LeftButton);
    EXPECT_TRUE(text(u"WriteWordText").isEmpty());
}

TEST_F(DictationFlow, TheFillButtonsHoldCompletesAWordEvery50Ms)
{
    start(0);
    s().FillModeIndex = 2;
    QPushButton *fill = m_form->dictationPage()->WriteCommand(5);
    QTest::mousePress(fill, Qt::LeftButton);
    m_clock.advance(300);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
    m_clock.advance(50);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 3);
    m_clock.advance(50);
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_FALSE(fill->isEnabled());
    QTest::mouseRelease(fill, Qt::LeftButton);
    EXPECT_EQ(int(s().f.toInt()), 1);
}

TEST_F(DictationFlow, LetterAndWordFillsAndTheRedo)
{
    start(0);
    // "\" gives one letter more each time; with the whole word in the box it accepts it.
    for (const char *expected : {"H", "He", "Hel", "Hell", "Hello"}) {
        QTest::keyClick(box(), '\\');
        EXPECT_EQ(text(u"WriteWordText"), QString::fromLatin1(expected));
    }
    QTest::keyClick(box(), '\\');
    EXPECT_EQ(s().WriteWordIndex.toInt(), 3);
    EXPECT_EQ(s().CurrentWriteCount.toInt(), 0); // a fill is not a written word
    // "=" writes the word, a second "=" moves on: the sentence ends, its message names the key.
    QTest::keyClick(box(), '=');
    EXPECT_EQ(text(u"WriteWordText"), QStringLiteral("world"));
    QTest::keyClick(box(), '=');
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(text(u"Label1(72)"), QStringLiteral("句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子"));
    // F12 starts the sentence again.
    key(Qt::Key_F12);
    EXPECT_FALSE(shown(u"Picture7(5)"));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
    EXPECT_FALSE(wordShown(1));
    EXPECT_FALSE(wordShown(3));
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("100"));
    EXPECT_EQ(text(u"Label1(89)"), QStringLiteral("*"));
}

TEST_F(DictationFlow, TestModeTakesOnlyTheKeyboard)
{
    start(1);
    QTest::keyClick(box(), '\\');
    QTest::keyClick(box(), '=');
    EXPECT_TRUE(text(u"WriteWordText").isEmpty());
    EXPECT_EQ(m_boxes.texts, QStringList(2, QStringLiteral("测试模式下请使用键盘进行输入")));
}

TEST_F(DictationFlow, AFailedSaveOfTheResultsIsToldAndNothingIsMarked)
{
    // The results file cannot be written: a folder stands in its place.
    QFile::remove(m_home.file(resultsFile()));
    ASSERT_TRUE(QDir().mkpath(m_home.file(resultsFile())));
    writeLesson(1, {record({"Hello", " ", "world", "."}, QStringLiteral("你好"), QStringLiteral("0.5#2"))});
    start(1);
    type(QStringLiteral("hello world "));
    EXPECT_EQ(m_boxes.texts.size(), 1);
    EXPECT_NE(text(u"Label1(72)"), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写"));
    EXPECT_TRUE(SentenceRecord(lessonOnDisk(1)[0]).field(SentenceRecord::Passed).isEmpty());
    EXPECT_TRUE(s().S4.toText().isEmpty());
    EXPECT_FALSE(s().LessonResultsData.toText().contains(u'★'));
    EXPECT_TRUE(QFileInfo(m_home.file(resultsFile())).isDir());
}

TEST_F(DictationFlow, AKeySentencePassWritesItsOwnRecordOnly)
{
    // Untimed sentences of a self-made book share their times "0#0".
    const QStringList lesson = {record({"Hi", " ", "there", "."}, QStringLiteral("嗨"), QStringLiteral("0#0")),
                                record({"Good", " ", "bye", "."}, QStringLiteral("再见"), QStringLiteral("0#0"), false, true)};
    writeLesson(1, lesson);
    start(1);
    m_form->textPages()->ShowTextMode_Click(1);
    m_clock.advance(500);
    ASSERT_EQ(s().ShowLessonMode.toInt(), 1);
    ASSERT_EQ(m_form->ports().lesson->SenCountLabel(), 1);
    type(QStringLiteral("good bye "));
    EXPECT_EQ(text(u"Label1(72)"), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写"));
    const QStringList disk = lessonOnDisk(1);
    ASSERT_EQ(disk.size(), 2);
    // The other sentence keeps its own record (only its study count may have grown).
    EXPECT_EQ(SentenceRecord(disk[0]).english(), SentenceRecord(lesson[0]).english());
    EXPECT_TRUE(SentenceRecord(disk[0]).field(SentenceRecord::Passed).isEmpty());
    EXPECT_EQ(SentenceRecord(disk[1]).english(), SentenceRecord(lesson[1]).english());
    EXPECT_EQ(SentenceRecord(disk[1]).field(SentenceRecord::Passed), QStringLiteral("1"));
    EXPECT_TRUE(disk[1].endsWith(QStringLiteral("@#")));
}

TEST_F(DictationFlow, AFreshSettingsFileGivesPassMark80AndWordByWordDictation)
{
    ASSERT_TRUE(testenv::setSettingsField(m_home, 33, QString()));
    // start() writes the pass mark; an empty one stands for a fresh file.
    ASSERT_TRUE(testenv::setSettingsField(m_home, 42, QStringLiteral("1")));
    ASSERT_TRUE(testenv::setSettingsField(m_home, 9, QString()));
    Form1Devices devices = testenv::fakeDevices(m_clock, m_log);
    m_form = testenv::startProgram(m_home, std::move(devices));
    EXPECT_EQ(s().SetFraction.toNumber(), 80);
    EXPECT_EQ(s().WriteMode.toNumber(), 2);
    EXPECT_EQ(s().ModeIndex.toInt(), 4);
}

} // namespace

namespace {

TEST_F(DictationFlow, ASentenceWithoutTokensTakesEveryKeyWithoutHarm)
{
    writeLesson(1, {record({"Hello", " ", "world", "."}, QStringLiteral("你好"), QStringLiteral("0.5#2")),
                    record({}, QStringLiteral("（空）"), QStringLiteral("2#3")),
                    record({"Good", " ", "night", "."}, QStringLiteral("晚安"), QStringLiteral("4#5"))});
    start(0);
    // A stale word index from the sentence before.
    type(QStringLiteral("hello world "));
    key(Qt::Key_Space);
    ASSERT_EQ(int(s().f.toInt()), 2);
    EXPECT_EQ(s().SenWordCount.toInt(), 0);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 0);
    EXPECT_TRUE(shown(u"Picture7(5)"));
    // Every key and button of the page on it (some move on, as they do on a finished
    // sentence): the word index never leaves the sentence.
    auto backToTheEmptySentence = [this] {
        s().f = 2;
        m_form->ports().lesson->LoadSentence();
        m_form->ports().hints->GetWord();
        ASSERT_EQ(s().SenWordCount.toInt(), 0);
    };
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8,
                      Qt::Key_F10, Qt::Key_W, Qt::Key_Left, Qt::Key_Right, Qt::Key_Backspace, Qt::Key_F12,
                      Qt::Key_Equal, Qt::Key_Backslash}) {
        backToTheEmptySentence();
        key(k);
        m_clock.advance(500);
        EXPECT_GE(s().WriteWordIndex.toInt(), 0) << k;
        EXPECT_LE(s().WriteWordIndex.toInt(), s().SenWordCount.toInt()) << k;
    }
    for (int i : {5, 6, 7, 8}) {
        backToTheEmptySentence();
        QTest::mouseClick(m_form->dictationPage()->WriteCommand(i), Qt::LeftButton);
        m_clock.advance(500);
        EXPECT_LE(s().WriteWordIndex.toInt(), s().SenWordCount.toInt()) << i;
    }
    backToTheEmptySentence();
    EXPECT_TRUE(shown(u"Picture7(5)"));
    key(Qt::Key_Space);
    EXPECT_EQ(int(s().f.toInt()), 3);
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
}

TEST_F(DictationFlow, ASentenceIsCountedOnceAlsoWhenItsLastWordIsWrittenAgain)
{
    start(0);
    const double sentences = s().WriteSenCount.toNumber(), today = s().TodaySenCount.toNumber();
    type(QStringLiteral("hello world "));
    ASSERT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(s().WriteSenCount.toNumber(), sentences + 1);
    // Back into the finished sentence: its last word is blank again and is retyped.
    QTest::mouseClick(m_form->dictationPage()->WriteCommand(6), Qt::LeftButton);
    EXPECT_FALSE(shown(u"Picture7(5)"));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 3);
    type(QStringLiteral("wor"));
    type(QStringLiteral("ld "));
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(s().WriteSenCount.toNumber(), sentences + 1);
    EXPECT_EQ(s().TodaySenCount.toNumber(), today + 1);
    // The redo starts the count again.
    key(Qt::Key_F12);
    type(QStringLiteral("hello world "));
    EXPECT_EQ(s().WriteSenCount.toNumber(), sentences + 2);
}

TEST_F(DictationFlow, TheButtonRowOfTestModeStacksHintOnDeleteAndRedoOnFill)
{
    start(1);
    DictationPage &page = *m_form->dictationPage();
    for (int round = 0; round < 3; ++round) {
        m_form->ports().dictation->SetModeCommand();
        EXPECT_EQ(page.WriteCommand(8)->x(), page.WriteCommand(4)->x());
        EXPECT_EQ(page.WriteCommand(7)->x(), page.WriteCommand(6)->x());
        EXPECT_FALSE(page.WriteCommand(4)->isHidden());
    }
    // The wrong-word list and the W key: only the wrong words are blank again.
    type(QStringLiteral("hellx"));
    type(QStringLiteral("o"));
    QTest::keyClick(box(), ' ');
    type(QStringLiteral("world "));
    ASSERT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(text(u"Label1(89)"), QStringLiteral("*1*"));
    key(Qt::Key_W);
    EXPECT_FALSE(wordShown(1));
    EXPECT_TRUE(wordShown(3));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 1);
}

TEST_F(DictationFlow, PracticeShowsTheSecondFillButtonOnlyOverADisabledFill)
{
    start(0);
    DictationPage &page = *m_form->dictationPage();
    m_form->ports().dictation->SetModeCommand();
    EXPECT_TRUE(page.WriteCommand(4)->isHidden());
    EXPECT_NE(page.WriteCommand(8)->x(), page.WriteCommand(4)->x());
    type(QStringLiteral("hello world "));
    EXPECT_FALSE(page.WriteCommand(5)->isEnabled());
    EXPECT_FALSE(page.WriteCommand(4)->isHidden());
}

} // namespace

namespace {

TEST_F(DictationFlow, TheDictationTabOpensTheChosenPageAndKeepsOnlyItsTab)
{
    start(0);
    for (int tab : {7, 11})
        EXPECT_TRUE(control(QStringLiteral("TabImage(%1)").arg(tab))->isHidden()) << tab;
    EXPECT_FALSE(control(u"TabImage(4)")->isHidden());
    // "听出哪词写哪词" in the word-by-word page's options: sentence dictation, its tab only.
    m_form->form2()->choose(QStringLiteral("LookWriteModeSet"), 2);
    EXPECT_EQ(s().ModeIndex.toInt(), 7);
    EXPECT_EQ(s().WriteMode.toInt(), 1);
    EXPECT_FALSE(control(u"WriteModePicture")->isHidden());
    EXPECT_TRUE(control(u"WriteWordModePicture")->isHidden());
    EXPECT_TRUE(control(u"TabImage(4)")->isHidden());
    EXPECT_FALSE(control(u"TabImage(7)")->isHidden());
    for (const char *menu : {"LookWriteModeSet", "PenWriteModeSet", "BackWriteModeSet"})
        EXPECT_TRUE(m_form->form2()->checked(QString::fromLatin1(menu), 2)) << menu;
    // Its Chinese check image hides and shows the Chinese line; the menu item names the next step.
    const QString chinese = text(u"WriteSenChineseLabel");
    QTest::mouseClick(control(u"ChineseCheckImage"), Qt::LeftButton);
    EXPECT_EQ(s().WriteChineseCheck.toInt(), 0);
    EXPECT_NE(text(u"WriteSenChineseLabel"), chinese);
    EXPECT_EQ(m_form->form2()->caption(QStringLiteral("SetChineseText")), QStringLiteral("显示中文"));
    QTest::mouseClick(control(u"ChineseCheckImage"), Qt::LeftButton);
    EXPECT_EQ(s().WriteChineseCheck.toInt(), 1);
    EXPECT_EQ(text(u"WriteSenChineseLabel"), m_form->ports().lesson->senChineseText());
    // The tab of the full-text page leaves every dictation tab as it is.
    s().ModeIndex = 1;
    m_form->ports().dictation->SetWriteMode();
    EXPECT_FALSE(control(u"TabImage(7)")->isHidden());
    EXPECT_FALSE(control(u"WriteModePicture")->isHidden());
    // Back to word-by-word dictation.
    m_form->form2()->choose(QStringLiteral("PenWriteModeSet"), 0);
    EXPECT_EQ(s().ModeIndex.toInt(), 4);
    EXPECT_FALSE(control(u"WriteWordModePicture")->isHidden());
    EXPECT_FALSE(control(u"TabImage(4)")->isHidden());
    EXPECT_TRUE(control(u"TabImage(7)")->isHidden());
}

TEST_F(DictationFlow, TheTestMenuItemRedoesTheSentenceAndLaysTheRowOut)
{
    start(0);
    type(QStringLiteral("hellx"));
    ASSERT_EQ(text(u"SenFractionLabel"), QStringLiteral("90"));
    m_form->form2()->choose(QStringLiteral("PenStudySet"), 1);
    EXPECT_EQ(s().WriteTestMode.toInt(), 1);
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("100"));
    EXPECT_TRUE(text(u"WriteWordText").isEmpty());
    DictationPage &page = *m_form->dictationPage();
    EXPECT_EQ(page.WriteCommand(7)->x(), page.WriteCommand(6)->x());
    m_form->form2()->choose(QStringLiteral("BackTestSet"), 0);
    EXPECT_EQ(s().WriteTestMode.toInt(), 0);
    EXPECT_NE(page.WriteCommand(7)->x(), page.WriteCommand(6)->x());
}

} // namespace

namespace {

TEST_F(DictationFlow, HoldingTheHintButtonShowsTheSentenceUntilItsRelease)
{
    start(0);
    QPushButton *hint = m_form->dictationPage()->WriteCommand(7);
    QTest::mousePress(hint, Qt::LeftButton);
    m_clock.advance(299);
    EXPECT_FALSE(shown(u"Text1(2)"));
    m_clock.advance(1);
    EXPECT_TRUE(shown(u"Text1(2)"));
    EXPECT_FALSE(shown(u"WriteWordText"));
    EXPECT_EQ(text(u"Text1(2)"), QStringLiteral("Hello"));
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("30"));
    EXPECT_EQ(text(u"WordCueCountLabel"), QStringLiteral("1"));
    QTest::mouseRelease(hint, Qt::LeftButton);
    EXPECT_FALSE(shown(u"Text1(2)"));
    EXPECT_TRUE(shown(u"WriteWordText"));
    // The blank words are covered again.
    EXPECT_FALSE(wordShown(1));
    EXPECT_FALSE(wordShown(3));
}

TEST_F(DictationFlow, TheMessageOfTheLastSentenceNamesTheFillButtonAndTheWayBack)
{
    start(0);
    m_form->ports().menus->setChecked(u"AutoNextLesson", -1, false);
    s().f = 3;
    m_form->ports().lesson->LoadSentence();
    s().FillModeIndex = 1;
    QPushButton *fill = m_form->dictationPage()->WriteCommand(5);
    for (int press = 0; press < 4; ++press)
        QTest::mouseClick(fill, Qt::LeftButton);
    ASSERT_TRUE(shown(u"Picture7(5)"));
    EXPECT_EQ(text(u"Label1(72)"), QStringLiteral("句子填写完成，当前句为最后一句，继续点击“填写”按钮将返回首句，"
                                                  "点击“重置”按钮可以重做"));
    // A click on the box in practice gives one letter, a second one more.
    QTest::mouseClick(m_form->dictationPage()->WriteCommand(8), Qt::LeftButton);
    QTest::mouseClick(box(), Qt::LeftButton);
    EXPECT_EQ(text(u"WriteWordText"), QStringLiteral("G"));
    QTest::mouseClick(box(), Qt::LeftButton);
    EXPECT_EQ(text(u"WriteWordText"), QStringLiteral("Go"));
}

} // namespace

namespace {

TEST_F(DictationFlow, TheHintCardServesTheCurrentWordAndFollowsTheBox)
{
    start(0);
    // F5: the whole word on the card, 15 points off; F5 again completes it (practice).
    key(Qt::Key_F5);
    EXPECT_TRUE(shown(u"WordCuePicture"));
    EXPECT_EQ(text(u"CueWordTextLabel").trimmed(), text(u"WordPictureForm.WordEnglishTextLabel").trimmed());
    EXPECT_EQ(text(u"WordCueCountLabel"), QStringLiteral("1"));
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("85"));
    key(Qt::Key_F5);
    EXPECT_TRUE(wordShown(1));
    EXPECT_EQ(s().WriteWordIndex.toInt(), 3);
    EXPECT_EQ(s().CueWordIndex.toInt(), 3);
    EXPECT_EQ(s().CurrentWord.toText(), QStringLiteral("world"));
    // A right click on the box: the closed card under the current word; the next one gives
    // the first step of the ordered hint for that word.
    m_form->ports().hints->resetCard();
    control(u"WordCuePicture")->hide();
    QTest::mouseClick(box(), Qt::RightButton);
    ASSERT_TRUE(shown(u"WordCuePicture"));
    EXPECT_EQ(s().CueStep.toInt(), 0);
    EXPECT_GT(control(u"WordCuePicture")->y(), control(u"WriteWordLabel(3)")->y());
    const QString partialBefore = text(u"NextCueCountLabel");
    QTest::mouseClick(box(), Qt::RightButton);
    EXPECT_TRUE(shown(u"WordCuePicture"));
    EXPECT_GT(s().CueStep.toInt(), 0);
    EXPECT_EQ(partialBefore, QStringLiteral("0"));
}

TEST_F(DictationFlow, TheHintButtonGivesTheOrderedHintAndChargesIt)
{
    start(1);
    QTest::mouseClick(m_form->dictationPage()->WriteCommand(7), Qt::LeftButton);
    EXPECT_EQ(s().CueWordIndex.toInt(), 1);
    // The test-mode step charges, and the button charges one hint more.
    EXPECT_EQ(text(u"NextCueCountLabel"), QStringLiteral("2"));
    EXPECT_EQ(text(u"SenFractionLabel"), QStringLiteral("94"));
    // A finished test sentence: the button does not go on.
    type(QStringLiteral("hello world "));
    ASSERT_TRUE(shown(u"Picture7(5)"));
    QTest::mouseClick(m_form->dictationPage()->WriteCommand(7), Qt::LeftButton);
    EXPECT_EQ(int(s().f.toInt()), 1);
}

} // namespace

namespace {

TEST_F(DictationFlow, ASentenceWithoutWordsEndsOnlyOnItsOwnPage)
{
    start(1);
    // On the full-text page the sentence without words becomes current and stays open.
    m_form->modes()->modeSwitch().TabImage_Click(1);
    ASSERT_EQ(s().ModeIndex.toInt(), 1);
    m_form->ports().lesson->SenNextCommand_Click();
    ASSERT_EQ(int(s().f.toInt()), 2);
    m_clock.advance(100);
    EXPECT_FALSE(m_sounds.contains(QStringLiteral("SenDone.wav")));
    EXPECT_FALSE(shown(u"Picture7(5)"));
    EXPECT_TRUE(SentenceRecord(lessonOnDisk(1)[1]).field(SentenceRecord::Passed).isEmpty());
    // Its page shown: it ends there and passes, and stays current.
    m_form->modes()->modeSwitch().TabImage_Click(4);
    m_clock.advance(100);
    EXPECT_EQ(s().ModeIndex.toInt(), 4);
    EXPECT_TRUE(shown(u"Picture7(5)"));
    EXPECT_TRUE(m_sounds.contains(QStringLiteral("SenDone.wav")));
    EXPECT_EQ(int(s().f.toInt()), 2);
    EXPECT_EQ(SentenceRecord(lessonOnDisk(1)[1]).field(SentenceRecord::Passed), QStringLiteral("1"));
}

} // namespace

namespace {

TEST_F(DictationFlow, TheWrongSpellingTipStandsUnderTheChineseForTheFirstThreeWrongWordsOnly)
{
    ASSERT_TRUE(testenv::setSettingsField(m_home, 47, QStringLiteral("0")));
    start(0);
    ASSERT_LT(s().StartCount.toNumber(), 5);
    QWidget *tip = control(u"Picture7(34)");
    QWidget *chinese = control(u"WriteWordChineseLabel");
    for (int wrong = 1; wrong <= 3; ++wrong) {
        m_form->ports().dictation->SetUseNum();
        EXPECT_GT(tip->y(), chinese->y()) << wrong;
        type(QStringLiteral("x"));
        type(QStringLiteral("xxxx")); // one check at the word's length
        EXPECT_FALSE(tip->isHidden());
        key(Qt::Key_F12);
    }
    m_form->ports().dictation->SetUseNum();
    EXPECT_LT(tip->y(), 0);
}

} // namespace

// The wrong part of a word whose dictionary form differs starts after the longest right start:
// "arx" for "are" (form "be") selects "x", "bex" selects "x" too.
TEST_F(DictationFlow, TheWrongPartFollowsTheWordOrItsDictionaryForm)
{
    QString are = record({"They", " ", "are", "."}, QStringLiteral("他们是。"), QStringLiteral("0.5#2"));
    are.replace(QStringLiteral("^are$are$"), QStringLiteral("^are$be$"));
    writeLesson(1, {are});
    start(0);
    type(QStringLiteral("they "));
    for (const auto &[typed, wrong] : {std::pair{"arx", "x"}, std::pair{"bex", "x"}, std::pair{"xyz", "xyz"}}) {
        box()->clear();
        type(QString::fromLatin1(typed));
        EXPECT_EQ(box()->selectedText(), QString::fromLatin1(wrong)) << typed;
    }
    box()->clear();
    type(QStringLiteral("be "));
    EXPECT_TRUE(shown(u"Picture7(5)")); // the dictionary form is accepted
}
