// The current word, the fill-in page and the hint card in the assembled program on the
// installed sample lesson, fake devices on virtual time: what the learner sees.

#include "app/form1.h"
#include "lesson/wordtoken.h"
#include "menus/form2.h"
#include "modes/hints/hintrules.h"
#include "modes/hints/hints.h"
#include "modes/widgetcontrols.h"
#include "modes/modeshost.h"
#include "modes/modeswitch.h"
#include "platform/interfacesound.h"
#include "programrig.h"
#include "state/allports.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SoundLog final : public InterfaceSound
{
public:
    explicit SoundLog(QStringList *played) : m_played(played) {}
    void play(const QString &file) override { m_played->append(QFileInfo(file).fileName()); }

private:
    QStringList *m_played;
};

class HintsFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(testenv::generatedDataDir() + QStringLiteral("/SETTING/lib.dll")))
            GTEST_SKIP() << "no generated word data (run scripts/setup)";
        ASSERT_TRUE(testenv::fillWithWordTables(m_home));
        ASSERT_TRUE(testenv::setStartMode(m_home, 2));
        Form1Devices devices = testenv::fakeDevices(m_clock, m_log);
        devices.makeInterfaceSound = [this] { return std::make_unique<SoundLog>(&m_sounds); };
        m_form = testenv::startProgram(m_home, std::move(devices));
        m_form->resize(1100, 760);
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        m_clock.advance(2000);
        // New words: the second word of sentence 1, the first of sentence 2, the last of 3.
        const QList<int> one = wordPieces(1), two = wordPieces(2), three = wordPieces(3);
        ASSERT_GE(one.size(), 3);
        ASSERT_GE(two.size(), 2);
        ASSERT_GE(three.size(), 2);
        m_marked = {{1, one[1]}, {2, two[0]}, {3, three.last()}};
        m_forms = mark(m_marked);
        ports().menus->setChecked(u"AutoNextLesson", -1, false);
        s().f = 1;
        ports().lesson->LoadSentence();
        ports().hints->GetWord();
    }
    void TearDown() override { m_form.reset(); }

    Form1State &s() { return m_form->state(); }
    const Ports &ports() { return m_form->ports(); }
    QWidget *control(const QString &name) { return m_form->windowFrame()->controls().find(name); }
    QString text(const QString &name)
    {
        if (auto *l = qobject_cast<QLabel *>(control(name)))
            return l->text();
        if (auto *e = qobject_cast<QLineEdit *>(control(name)))
            return e->text();
        if (auto *b = qobject_cast<QPushButton *>(control(name)))
            return b->text();
        return QStringLiteral("<none>");
    }
    bool shown(const QString &name)
    {
        QWidget *w = control(name);
        return w && !w->isHidden();
    }
    QLineEdit *box() { return qobject_cast<QLineEdit *>(control(u"CurrentWordWriteText"_qs)); }
    QList<int> wordPieces(int i)
    {
        QList<int> out;
        const QStringList pieces = lesson::pieces(ports().lesson->BasicLabel(i));
        for (int k = 1; k <= pieces.size(); ++k)
            if (const auto t = WordToken::fromPiece(pieces[k - 1]); t && !t->word().isEmpty() && t->word()[0].isLetter())
                out << k;
        return out;
    }
    QStringList mark(const QList<std::pair<int, int>> &places)
    {
        QStringList forms;
        for (const auto &[i, k] : places) {
            const QString record = ports().lesson->BasicLabel(i);
            const lesson::WordTokenResult t = lesson::GetWordToken(record, k);
            ports().lesson->setBasicLabel(i, lesson::markNewWord(record, t.TokenStart));
            forms << t.TokenForm;
        }
        return forms;
    }
    QString shownWord(int k) { return text(ControlMap::element(u"SenWordLabel", k)); }
    void enterFillPage()
    {
        m_form->modes()->modeSwitch().TabImage_Click(9);
        m_clock.advance(20);
    }
    void typeInto(QWidget *w, const QString &keys)
    {
        for (QChar ch : keys)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QString slotText(int slot)
    {
        static const char16_t *const names[] = {u"CueChineseLabel", u"CueFristLabel", u"WordReadLabel", u"CuePronLabel",
                                               u"CueWordTextLabel"};
        return text(QString::fromUtf16(names[slot - 1]));
    }

    testenv::TempProgramFolder m_home;
    ManualClock m_clock;
    QStringList m_log;
    QStringList m_sounds;
    std::unique_ptr<Form1> m_form;
    QList<std::pair<int, int>> m_marked;
    QStringList m_forms;
};

} // namespace

TEST_F(HintsFlow, EverySentenceChangeAndWordClickChoosesTheCurrentWordAndCountsIt)
{
    EXPECT_EQ(text(u"Label1(49)"_qs), u"1 / 3"_qs);
    EXPECT_EQ(text(u"Label1(147)"_qs), u"1 / 3"_qs);
    EXPECT_EQ(s().CurrentWriteIndex.toInt(), m_marked[0].second);
    ports().lesson->SenNextCommand_Click();
    EXPECT_EQ(s().f.toInt(), 2);
    EXPECT_EQ(s().CurrentWriteIndex.toInt(), m_marked[1].second);
    EXPECT_EQ(s().CurrentWord.toText(), m_forms[1]);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"2 / 3"_qs);
    // A click on another word of the fill-in sentence makes it the current word.
    const int other = wordPieces(2)[1];
    QWidget *word = control(ControlMap::element(u"CurrentWordSenLabel", other));
    ASSERT_TRUE(word);
    QTest::mouseClick(word, Qt::LeftButton);
    EXPECT_EQ(s().ModeIndex.toInt(), 9);
    EXPECT_EQ(s().CurrentWriteIndex.toInt(), other);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"2 / 3"_qs);
    EXPECT_TRUE(shown(ControlMap::element(u"CurrentWordSenLine", other)));
    // The click lasts until the sentence changes.
    ports().lesson->SenBackCommand_Click();
    EXPECT_EQ(s().CurrentWriteIndex.toInt(), m_marked[0].second);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"1 / 3"_qs);
}

TEST_F(HintsFlow, TheFillInPageBlanksTheNewWordAndMovesFromNewWordToNewWord)
{
    enterFillPage();
    ASSERT_TRUE(shown(u"CurrentWordModePicture"_qs));
    // The sentence's Chinese line stands under it, or its cover when Chinese is hidden.
    EXPECT_EQ(shown(u"Label1(118)"_qs), s().GetChineseCheck.toInt() != 0);
    EXPECT_EQ(text(u"Label1(118)"_qs), text(u"SenChineseLabel"_qs));
    // A click swaps the line and its cover.
    const bool chinese = shown(u"Label1(118)"_qs);
    QTest::mouseClick(control(chinese ? u"Label1(118)"_qs : u"Label1(119)"_qs), Qt::LeftButton);
    EXPECT_EQ(shown(u"Label1(118)"_qs), !chinese);
    EXPECT_EQ(shown(u"Label1(119)"_qs), chinese);
    const int k = m_marked[0].second;
    EXPECT_FALSE(shown(ControlMap::element(u"CurrentWordSenLabel", k)));
    EXPECT_TRUE(shown(ControlMap::element(u"CurrentWordSenLine", k)));
    EXPECT_EQ(control(ControlMap::element(u"CurrentWordSenLine", k))->width(),
              control(ControlMap::element(u"SenWordLabel", k))->width()); // the gap's line
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->geometry().topLeft(), control(ControlMap::element(u"SenWordLabel", k))->geometry().topLeft());
    EXPECT_TRUE(box()->hasFocus());
    // The hint lines of the options as the settings left them.
    ASSERT_TRUE(ports().menus->checked(u"CurrentWordChinese"));
    EXPECT_EQ(text(u"CurrentWordTextLabel(1)"_qs), text(u"WordPictureForm.WordChineseTextLabel"_qs) + u"  "_qs);
    EXPECT_FALSE(text(u"CurrentWordTextLabel(1)"_qs).trimmed().isEmpty());
    EXPECT_EQ(text(u"CurrentWordTextLabel(0)"_qs),
              ports().menus->checked(u"CurrentWordEnglish") ? m_forms[0] + u"  "_qs : QString());

    auto *next = qobject_cast<QPushButton *>(control(u"Command1"_qs));
    ASSERT_TRUE(next);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(s().f.toInt(), 2);
    EXPECT_FALSE(shown(ControlMap::element(u"CurrentWordSenLabel", m_marked[1].second)));
    EXPECT_EQ(text(u"Label1(49)"_qs), u"2 / 3"_qs);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(s().f.toInt(), 3);
    EXPECT_EQ(s().CurrentWord.toText(), m_forms[2]);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(shown(u"Command6"_qs));
    EXPECT_EQ(text(u"Command6"_qs), u"首词"_qs);
    QTest::mouseClick(qobject_cast<QPushButton *>(control(u"Command6"_qs)), Qt::LeftButton);
    EXPECT_EQ(s().f.toInt(), 1);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"1 / 3"_qs);
    EXPECT_TRUE(shown(u"Command7(3)"_qs)); // the first new word: "上一词" is the look-alike
}

TEST_F(HintsFlow, ARightEntryGoesOnWithSpaceAndAWrongOneSelectsItsWrongTail)
{
    enterFillPage();
    const QString word = shownWord(m_marked[0].second);
    ASSERT_GE(word.size(), 2);
    m_sounds.clear();
    typeInto(box(), word.toUpper());
    EXPECT_TRUE(shown(u"Picture7(0)"_qs));
    EXPECT_EQ(text(u"Label1(46)"_qs), u"拼写正确，请按空格键进入下一词，或按删除键重写"_qs);
    EXPECT_EQ(m_sounds.last(), u"WordRight.wav"_qs);
    typeInto(box(), u" "_qs);
    EXPECT_EQ(s().f.toInt(), 2);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_FALSE(shown(u"Picture7(0)"_qs));

    // A wrong letter: once the entry is as long as the word its wrong tail is selected.
    const QString second = shownWord(m_marked[1].second);
    QString wrong = second;
    wrong[1] = wrong[1] == u'q' ? u'z' : u'q';
    m_sounds.clear();
    typeInto(box(), wrong);
    EXPECT_FALSE(shown(u"Picture7(0)"_qs));
    EXPECT_EQ(box()->selectedText(), wrong.mid(1));
    EXPECT_EQ(m_sounds.last(), u"wrong.wav"_qs);
    EXPECT_EQ(s().wnp.toInt(), 1);
}

TEST_F(HintsFlow, TheHintCardOpensItsSlotsInTheChosenOrderWidensAndStandsUnderTheWord)
{
    const int k = wordPieces(1)[0];
    for (int order : {1, 2}) {
        m_form->form2()->item(u"CueOrderNum"_qs, order - 1)->trigger();
        EXPECT_EQ(s().CueOrderMode.toInt(), order);
        s().ModeIndex = 8;
        ports().hints->resetCard();
        s().CueWordIndex = k;
        s().CueStep = 0;
        s().wnt = 0;
        s().LastWord = QString();
        const int startWidth = control(u"WordCuePicture"_qs)->width();
        QList<int> opened;
        for (int request = 0; request < 5; ++request) {
            ports().hints->SetClickLabel();
            for (int slot = 1; slot <= 5; ++slot)
                if (slotText(slot) != QStringLiteral("(F%1)").arg(slot) && !opened.contains(slot))
                    opened << slot;
        }
        EXPECT_EQ(opened, order == 1 ? (QList<int>{1, 2, 3, 4, 5}) : (QList<int>{3, 2, 4, 1, 5}));
        QWidget *card = control(u"WordCuePicture"_qs);
        EXPECT_TRUE(card->isVisible());
        // The rows stand in step order from the top.
        const std::array<int, 5> topsOf = order == 1 ? std::array{1, 2, 3, 4, 5} : std::array{4, 2, 1, 3, 5};
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(control(ControlMap::element(u"CueOrderPicture", slot))->y(),
                      qRound((hints::RowTops[topsOf[slot - 1] - 1]) / 15.0))
                << order << " " << slot;
        // Wide enough for the meaning, placed under the word.
        QWidget *meaning = control(u"CueChineseLabel"_qs);
        EXPECT_GE(card->width(), startWidth);
        EXPECT_LE(meaning->geometry().right(), control(u"CueOrderPicture(1)"_qs)->width());
        QWidget *w = control(ControlMap::element(u"SenWordLabel", k));
        EXPECT_NEAR(card->x(), control(u"BackModePicture"_qs)->x() + w->x(), 2);
        EXPECT_NEAR(card->y(), w->y() + w->height() + 1045 / 15, 2);
        EXPECT_EQ(slotText(5), text(u"WordPictureForm.WordEnglishTextLabel"_qs));
    }
    if (const QString shots = qEnvironmentVariable("TALVENOR_SHOTS"); !shots.isEmpty())
        m_form->grab().save(shots + u"/hintcard.png"_qs);
    // Another sentence hides the card and closes its slots.
    ports().lesson->SenNextCommand_Click();
    EXPECT_FALSE(control(u"WordCuePicture"_qs)->isVisible());
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(slotText(slot), QStringLiteral("(F%1)").arg(slot));
}

TEST_F(HintsFlow, HintsCostPointsInTestModeAndAutomaticHintsComeInPractice)
{
    // Sentence 1 has at most five words to write: a partial hint costs 3, a word 15.
    s().ModeIndex = 4;
    s().WriteWordIndex = wordPieces(1)[0];
    s().WriteTestMode = 1;
    Controls &c = m_form->modes()->controls();
    c.setCaption(u"SenFractionLabel", u"100"_qs);
    const int blanks = int(wordPieces(1).size());
    EXPECT_EQ(s().WriteBlankCount.toInt(), blanks); // the keys' charges read the same tier
    const int partial = blanks <= 5 ? 3 : blanks <= 10 ? 2 : 1;
    const int whole = blanks <= 5 ? 15 : blanks <= 10 ? 10 : 5;
    ports().hints->CueChineseClick();
    ports().hints->CuePronClick();
    ports().hints->CueWordClick();
    EXPECT_EQ(c.caption(u"SenFractionLabel").toInt(), 100 - 2 * partial - whole);
    EXPECT_EQ(c.caption(u"NextCueCountLabel"), u"2"_qs);
    EXPECT_EQ(c.caption(u"WordCueCountLabel"), u"1"_qs);

    // Practice mode with the automatic hints on: the meaning comes 10 ms later.
    s().WriteTestMode = 0;
    ports().hints->resetCard();
    control(u"WordCuePicture"_qs)->hide();
    if (ports().menus->caption(u"OpenAutoCue") == u"开启自动提示")
        m_form->form2()->item(u"OpenAutoCue"_qs)->trigger();
    control(u"WordCuePicture"_qs)->hide();
    ports().menus->setChecked(u"CueChinese", -1, true);
    for (const char16_t *off : {u"CueFrist", u"CueRead", u"CuePron", u"CueWord"})
        ports().menus->setChecked(off, -1, false);
    ports().hints->SetCueStart();
    ports().hints->startAutoCue();
    m_clock.advance(5);
    EXPECT_EQ(slotText(1), u"(F1)"_qs);
    m_clock.advance(5);
    EXPECT_EQ(slotText(1), text(u"WordPictureForm.WordChineseTextLabel"_qs));
    EXPECT_EQ(slotText(5), u"(F5)"_qs);
    EXPECT_TRUE(control(u"WordCuePicture"_qs)->isVisible());
    EXPECT_EQ(c.caption(u"SenFractionLabel").toInt(), 100 - 2 * partial - whole); // nothing more charged
}

// A settings file that holds no hint order (field 62 blank) starts with the first order, so
// the ordered hint opens the meaning first.
TEST(HintsStart, ABlankHintOrderInTheSettingsStartsWithTheFirstOrder)
{
    testenv::TempProgramFolder home;
    ASSERT_TRUE(testenv::fillFromInstallData(home));
    ASSERT_TRUE(testenv::setSettingsField(home, 62, QString()));
    ManualClock clock;
    QStringList log;
    std::unique_ptr<Form1> form = testenv::startProgram(home, testenv::fakeDevices(clock, log));
    Form1State &s = form->state();
    EXPECT_EQ(s.CueOrderMode.toInt(), 1);
    EXPECT_EQ(s.ah1.toInt(), 1);
    EXPECT_EQ(s.ah5.toInt(), 5);
    EXPECT_TRUE(form->form2()->item(u"CueOrderNum"_qs, 0)->isChecked());
    s.ModeIndex = 8;
    form->ports().hints->resetCard();
    s.CueWordIndex = 1;
    s.CueStep = 0;
    form->ports().hints->SetClickLabel();
    auto *meaning = qobject_cast<QLabel *>(form->windowFrame()->controls().find(u"CueChineseLabel"));
    ASSERT_TRUE(meaning);
    EXPECT_NE(meaning->text(), u"(F1)"_qs);
    // The order is saved as it is used.
    form->SetDat();
    const QStringList fields = RichText::load(home.file(u"SETTING/SetFile.dat"_qs)).text.split(u'/');
    ASSERT_GT(fields.size(), 62);
    EXPECT_EQ(fields[61], u"1"_qs);
}

TEST_F(HintsFlow, TheShownWordOrItsDictionaryFormTypedCompletesTheWordAndOnlyTypingCounts)
{
    enterFillPage();
    const double before = s().WriteWordCount.toNumber();
    typeInto(box(), shownWord(m_marked[0].second));
    EXPECT_TRUE(shown(u"Picture7(0)"_qs));
    EXPECT_EQ(s().WriteWordCount.toNumber(), before + 1);
    typeInto(box(), u" "_qs);
    ASSERT_EQ(s().f.toInt(), 2);
    // "are" has the dictionary form "be": clicked, it becomes the fill-in word, and "be" answers it.
    int are = 0;
    for (int k : wordPieces(2))
        if (lesson::GetWordToken(ports().lesson->BasicLabel(2), k).TokenForm == u"be")
            are = k;
    ASSERT_GT(are, 0);
    QTest::mouseClick(control(ControlMap::element(u"CurrentWordSenLabel", are)), Qt::LeftButton);
    ASSERT_EQ(s().CurrentWriteIndex.toInt(), are);
    m_sounds.clear();
    typeInto(box(), u"b"_qs);
    EXPECT_EQ(m_sounds.last(), u"type.wav"_qs);
    typeInto(box(), u"E"_qs);
    EXPECT_EQ(box()->text(), u"bE"_qs);
    EXPECT_TRUE(shown(u"Picture7(0)"_qs));
    EXPECT_EQ(m_sounds.last(), u"WordRight.wav"_qs);
    EXPECT_EQ(s().WriteWordCount.toNumber(), before + 2);
    EXPECT_EQ(text(u"Label1(46)"_qs), u"拼写正确，请按空格键进入下一词，或按删除键重写"_qs);
    // "-" empties the box; "\\" fills letter by letter, and a filled word is not counted.
    typeInto(box(), u"-"_qs);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_FALSE(shown(u"Picture7(0)"_qs));
    EXPECT_FALSE(control(u"Command7(2)"_qs)->isEnabled());
    typeInto(box(), u"\\\\\\"_qs);
    EXPECT_EQ(box()->text(), shownWord(are));
    EXPECT_TRUE(shown(u"Picture7(0)"_qs));
    EXPECT_EQ(text(u"Label1(46)"_qs), u"填写完成，请继续按“\\”键进入下一词，或按删除键重写"_qs);
    EXPECT_EQ(s().WriteWordCount.toNumber(), before + 2);
}

TEST_F(HintsFlow, TheFillButtonAddsALetterPerClickAndRepeatsWhileHeld)
{
    enterFillPage();
    const QString word = shownWord(m_marked[0].second);
    ASSERT_GE(word.size(), 6);
    QWidget *fill = control(u"Command9"_qs);
    QWidget *del = control(u"Command7(2)"_qs);
    QTest::mouseClick(fill, Qt::LeftButton);
    EXPECT_EQ(box()->text(), word.left(1));
    EXPECT_TRUE(del->isEnabled());
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_FALSE(del->isEnabled());
    // Held: nothing for 300 ms, then a letter every 50 ms; the release adds none.
    QTest::mousePress(fill, Qt::LeftButton);
    m_clock.advance(299);
    EXPECT_EQ(box()->text(), QString());
    m_clock.advance(1 + 3 * 50);
    EXPECT_EQ(box()->text(), word.left(3));
    QTest::mouseRelease(fill, Qt::LeftButton);
    m_clock.advance(200);
    EXPECT_EQ(box()->text(), word.left(3));
    QTest::mouseClick(fill, Qt::LeftButton);
    EXPECT_EQ(box()->text(), word.left(4));
    // Held past the end: the word completes and the ticks never go on.
    QTest::mousePress(fill, Qt::LeftButton);
    m_clock.advance(300 + 50 * (word.size() + 4));
    QTest::mouseRelease(fill, Qt::LeftButton);
    EXPECT_EQ(box()->text(), word);
    EXPECT_EQ(s().f.toInt(), 1);
    EXPECT_EQ(text(u"Label1(46)"_qs), u"填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写"_qs);
    // A further click goes on.
    QTest::mouseClick(fill, Qt::LeftButton);
    EXPECT_EQ(s().f.toInt(), 2);
    EXPECT_EQ(box()->text(), QString());

    // "提示" gives the first hint not shown yet; the look-alike "上一词" at the first new word
    // only says so for a second.
    const bool letters = text(u"CurrentWordTextLabel(3)"_qs).isEmpty() && !text(u"CurrentWordTextLabel(1)"_qs).isEmpty();
    QTest::mouseClick(control(u"Command7(1)"_qs), Qt::LeftButton);
    EXPECT_EQ(s().NextKeyMode, 3);
    if (letters)
        EXPECT_EQ(text(u"CurrentWordTextLabel(3)"_qs), shownWord(m_marked[1].second).left(1) + u"   "_qs);
    ports().hints->WordFrist();
    ASSERT_TRUE(shown(u"Command7(3)"_qs));
    QTest::mouseClick(control(u"Command7(3)"_qs), Qt::LeftButton);
    EXPECT_TRUE(shown(u"Picture7(28)"_qs));
    EXPECT_EQ(s().f.toInt(), 1);
    m_clock.advance(1000);
    EXPECT_FALSE(shown(u"Picture7(28)"_qs));
}

TEST_F(HintsFlow, TheFillInOptionsAndTheHintMenuTakeEffect)
{
    enterFillPage();
    const QString word = shownWord(m_marked[0].second);
    // "单词填写": a click on "填写" puts in the whole word, and holding adds no repeat.
    m_form->form2()->item(u"SetTheFill"_qs, 1)->trigger();
    EXPECT_EQ(s().TheFillIndex.toInt(), 1);
    EXPECT_FALSE(m_form->form2()->item(u"SetTheFill"_qs, 0)->isChecked());
    QWidget *fill = control(u"Command9"_qs);
    QTest::mousePress(fill, Qt::LeftButton);
    m_clock.advance(600);
    EXPECT_EQ(box()->text(), QString());
    QTest::mouseRelease(fill, Qt::LeftButton);
    EXPECT_EQ(box()->text(), word);
    EXPECT_EQ(text(u"Label1(46)"_qs), u"填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写"_qs);
    // A right click on the box of a right word empties it for a rewrite.
    QTest::mouseClick(box(), Qt::RightButton);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_FALSE(shown(u"Picture7(0)"_qs));

    // "提示词义" off empties the meaning line, on shows it again.
    const QString meaning = text(u"WordPictureForm.WordChineseTextLabel"_qs) + u"  "_qs;
    ASSERT_TRUE(ports().menus->checked(u"CurrentWordChinese"));
    m_form->form2()->item(u"CurrentWordChinese"_qs)->trigger();
    EXPECT_EQ(text(u"CurrentWordTextLabel(1)"_qs), QString());
    m_form->form2()->item(u"CurrentWordChinese"_qs)->trigger();
    EXPECT_EQ(text(u"CurrentWordTextLabel(1)"_qs), meaning);
    // "提示字母" shows the first letter and sets the letters hint to one letter.
    if (!ports().menus->checked(u"CurrentWordFrist")) {
        m_form->form2()->item(u"CurrentWordFrist"_qs)->trigger();
        EXPECT_EQ(text(u"CurrentWordTextLabel(3)"_qs), text(u"WordPictureForm.WordEnglishTextLabel"_qs).left(1) + u"   "_qs);
        EXPECT_EQ(s().wnp.toInt(), 1);
    }
    // "隐藏中文" hides the Chinese line behind its cover and names the way back.
    const bool chinese = s().GetChineseCheck.toInt() != 0;
    m_form->form2()->item(u"GetChinese"_qs)->trigger();
    EXPECT_EQ(shown(u"Label1(118)"_qs), !chinese);
    EXPECT_EQ(shown(u"Label1(119)"_qs), chinese);
    EXPECT_EQ(ports().menus->caption(u"GetChinese"), chinese ? u"显示中文"_qs : u"隐藏中文"_qs);

    // The hint menu of the box: "单词(F5)" shows the word line, and again fills the word in.
    QTest::mouseClick(box(), Qt::RightButton);
    auto *wordItem = m_form->findChild<QAction *>(u"Form4.WordCueMenuSet(4)"_qs);
    ASSERT_TRUE(wordItem);
    ports().menus->setChecked(u"CurrentWordEnglish", -1, false);
    m_form->form2()->item(u"CurrentWordEnglish"_qs)->trigger(); // on again: the line shows the word
    EXPECT_FALSE(text(u"CurrentWordTextLabel(0)"_qs).isEmpty());
    wordItem->trigger();
    EXPECT_EQ(box()->text(), word);
    EXPECT_TRUE(shown(u"Picture7(0)"_qs));
    if (auto *menu = qobject_cast<QMenu *>(wordItem->parent()))
        menu->close();
}

TEST_F(HintsFlow, ALeftClickOnThePageGoesBackFromATemporaryPageAlsoIntoMiniMode)
{
    enterFillPage();
    QWidget *page = control(u"CurrentWordModePicture"_qs);
    const QPoint blank(page->width() - 4, 4);
    ASSERT_EQ(page->childAt(blank), nullptr);
    // Opened for a moment from the sentence page.
    s().ReturnMode = 2;
    control(u"Picture7(59)"_qs)->show();
    s().WordEditMode = true;
    QTest::mouseClick(page, Qt::LeftButton, {}, blank);
    EXPECT_EQ(s().ModeIndex.toInt(), 2);
    EXPECT_TRUE(shown(u"SenModePicture"_qs));
    EXPECT_FALSE(s().WordEditMode);

    // Without the return panel a click stays; a right press hides the panel.
    enterFillPage();
    s().ReturnMode = 2;
    control(u"Picture7(59)"_qs)->show();
    QTest::mousePress(page, Qt::RightButton, {}, blank);
    EXPECT_FALSE(shown(u"Picture7(59)"_qs));
    for (QMenu *menu : m_form->findChildren<QMenu *>())
        menu->close();
    QTest::mouseRelease(page, Qt::RightButton, {}, blank);
    QTest::mouseClick(page, Qt::LeftButton, {}, blank);
    EXPECT_EQ(s().ModeIndex.toInt(), 9);

    // Opened from mini mode: the click rebuilds the mini window at (90, 90) twips and plays.
    s().ReturnMode = 12;
    control(u"Picture7(59)"_qs)->show();
    m_log.clear();
    QTest::mouseClick(page, Qt::LeftButton, {}, blank);
    EXPECT_EQ(s().ModeIndex.toInt(), 12);
    EXPECT_EQ(s().MiniBackMode.toInt(), 9);
    EXPECT_TRUE(shown(u"MiniModePicture"_qs));
    EXPECT_EQ(m_form->windowFrame()->controls().find(u"MiniModePicture"_qs)->pos(), QPoint(0, 0));
    EXPECT_FALSE(m_log.isEmpty()); // the sentence plays
}

TEST_F(HintsFlow, TheFirstWordLinkAndTheWordStepsStayPutWithoutAWordToGoTo)
{
    enterFillPage();
    // At the last new word the forward step has nowhere to go.
    ports().hints->Command1_Click();
    ports().hints->Command1_Click();
    ASSERT_EQ(s().f.toInt(), 3);
    ports().hints->Command1_Click();
    EXPECT_EQ(s().f.toInt(), 3);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"3 / 3"_qs);

    // A lesson without new words: the link "这里" of the end tip leaves the word where it is.
    for (const auto &[i, k] : m_marked) {
        const QString record = ports().lesson->BasicLabel(i);
        ports().lesson->setBasicLabel(i, lesson::unmarkNewWord(record, lesson::GetWordToken(record, k).TokenStart));
    }
    s().f = 2;
    ports().lesson->LoadSentence();
    ports().hints->GetWord();
    const int word = int(s().CurrentWriteIndex.toInt());
    ASSERT_GT(word, 0);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"0 / 0"_qs);
    QWidget *tip = control(u"Picture7(17)"_qs); // "点击这里或按Home键返回首句"
    ASSERT_TRUE(tip);
    tip->show();
    QTest::mouseClick(tip, Qt::LeftButton);
    EXPECT_EQ(s().f.toInt(), 2);
    EXPECT_EQ(s().CurrentWriteIndex.toInt(), word);
    EXPECT_EQ(text(u"Label1(49)"_qs), u"0 / 0"_qs);
    EXPECT_FALSE(shown(ControlMap::element(u"CurrentWordSenLabel", word)));
    // The look-alike "上一词" is switched off: a click on it says nothing.
    QWidget *back = control(u"Command7(3)"_qs);
    ASSERT_TRUE(back && back->isVisible());
    EXPECT_FALSE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_FALSE(shown(u"Picture7(28)"_qs));
}
