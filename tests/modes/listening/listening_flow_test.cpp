// The listen-and-identify and word-ordering pages in the assembled program on a fixture
// lesson, with fake devices on virtual time: what the learner sees on the pages and what the
// lesson file holds afterwards.
#include "app/form1.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencerecord.h"
#include "lesson/studylistfile.h"
#include "menus/form2.h"
#include "modes/listening/listening.h"
#include "modes/listening/listeningpages.h"
#include "modes/fulltext/textpages.h"
#include "modes/modeshost.h"
#include "platform/richtextstore.h"
#include "boxwatcher.h"
#include "programrig.h"
#include "state/allports.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using testenv::BoxWatcher;

// Settings slot TMk is settings field 110 + k (k < 54).
constexpr int slotField(int k) { return 110 + k; }

// Builds a record's English field: "^", then each piece followed by "^", where a piece starting
// with a letter becomes "piece$lower$$$$$". For example {"The"," "} gives "^The$the$$$$$^ ^".
QString english(const QStringList &tokens)
{
    QString r = QStringLiteral("^");
    for (const QString &t : tokens) {
        const bool word = !t.isEmpty() && t.front().isLetter();
        r += (word ? t + u'$' + t.toLower() + QStringLiteral("$$$$$") : t) + u'^';
    }
    return r;
}

// Spaces and punctuation are pieces of their own, so the words of Cat are clickWord 1, 3 and 5.
const QStringList Cat{u"The"_qs, u" "_qs, u"cat"_qs, u" "_qs, u"sat"_qs, u"."_qs};
const QStringList Morning{u"Good"_qs, u" "_qs, u"morning"_qs, u"!"_qs};

class ListeningFlow : public ::testing::Test
{
protected:
    // Starts the program once only to learn the installed start book and lesson. That instance is
    // destroyed when the inner block ends, and the lesson file is then rewritten before any test
    // opens a page.
    void SetUp() override
    {
        ASSERT_TRUE(testenv::fillFromInstallData(m_folder));
        {
            auto form = start();
            m_book = form->state().CurrentBook;
            m_lesson = form->state().LessonIndex.toText();
            // The lesson's data file inside the temporary program folder. Every later write and
            // read goes through this path.
            m_lessonFile = m_folder.file(QStringLiteral("Book/%1/%2.dat").arg(m_book, m_lesson));
        }
        writeLesson({Cat, Morning});
    }
    // The start lesson becomes these sentences; key sentences end in "@#"; starts in seconds
    // (each sentence lasts 1.5 s).
    void writeLesson(const QList<QStringList> &sentences, const QList<int> &keys = {}, const QList<double> &starts = {})
    {
        // The installed records serve as templates, reused in turn through `i % installed.size()`.
        // This keeps every other field valid while only the English, the Chinese line, the times
        // and field 12 are replaced.
        const QStringList installed = LessonFile::split(RichText::load(m_lessonFile).text);
        ASSERT_GE(installed.size(), 2);
        QStringList records;
        for (int i = 0; i < sentences.size(); ++i) {
            QStringList f = installed[i % installed.size()].split(u'#');
            ASSERT_GE(f.size(), 14);
            f[0] = english(sentences[i]);
            f[1] = QStringLiteral("中文%1").arg(i + 1);
            // Without explicit starts, sentence i starts at 1 + 3i, so the records get 1–2.5,
            // 4–5.5, 7–8.5 and so on.
            const double start = i < starts.size() ? starts[i] : 1 + 3 * i;
            f[2] = QString::number(start);
            f[3] = QString::number(start + 1.5);
            f[12] = QString();
            QString r = f.join(u'#');
            // Any key marker copied from the template is stripped first. The marker is then added
            // only for the 1-based sentence numbers listed in `keys`.
            if (r.endsWith(QStringLiteral("@#")))
                r.chop(2);
            if (keys.contains(i + 1))
                r += QStringLiteral("@#");
            records << r;
        }
        ASSERT_TRUE(RichText::save(m_lessonFile, LessonFile::join(records)).ok);
    }
    // Destroys the program while the folder, clock and log it was started with are still alive.
    void TearDown() override { m_form.reset(); }

    std::unique_ptr<Form1> start()
    {
        return testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
    }
    // The start mode is written to the settings before the program starts. Advancing 2000 ms lets
    // the startup timers run, and clearing the log afterwards keeps startup entries out of the
    // counts.
    void open(int mode)
    {
        ASSERT_TRUE(testenv::setStartMode(m_folder, mode));
        m_form = start();
        m_clock.advance(2000);
        m_log.clear();
    }

    Form1State &s() { return m_form->state(); }
    ListeningPages &pages() { return *m_form->listeningPages(); }
    // Looks a control up by its name in the window's control map.
    QWidget *control(QStringView name) { return m_form->windowFrame()->controls().find(name); }
    QString text(QStringView name)
    {
        auto *l = qobject_cast<QLabel *>(control(name));
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Checks the widget's own hidden flag, so the result does not depend on whether the window is
    // on screen.
    bool shown(QStringView name)
    {
        QWidget *w = control(name);
        return w && !w->isHidden();
    }
    // Delivers a synthetic mouse event at the widget's centre, synchronously through sendEvent.
    // Release and move events report no held buttons, and a move carries no button either.
    static void send(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton)
    {
        ASSERT_TRUE(w);
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
    {
        send(w, QEvent::MouseButtonPress, button);
        send(w, QEvent::MouseButtonRelease, button);
    }
    // A covered word draws its text in its background colour.
    static bool covered(QLabel *word)
    {
        return word->palette().color(QPalette::WindowText) == word->palette().color(QPalette::Window);
    }
    // Scans tiles from 1 until tile() returns null. With repeated words such as "morning", it
    // returns the lowest-numbered tile that is still visible.
    QLabel *tileShowing(const QString &word)
    {
        for (int t = 1; pages().tile(t); ++t)
            if (!pages().tile(t)->isHidden() && pages().tile(t)->text() == word)
                return pages().tile(t);
        return nullptr;
    }
    // Clicks the visible tiles in the given order. A missing word stops the helper and reports the
    // word.
    void order(const QStringList &words)
    {
        for (const QString &w : words) {
            QLabel *tile = tileShowing(w);
            ASSERT_TRUE(tile) << qPrintable(w);
            click(tile);
        }
    }
    // Reads the lesson file from disk on every call, so the result is what the program actually
    // saved. storedAccuracy takes a 1-based sentence number.
    QStringList storedRecords() const { return LessonFile::split(RichText::load(m_lessonFile).text); }
    QString storedAccuracy(int i) const { return SentenceRecord(storedRecords().value(i - 1)).orderingAccuracy(); }
    // Log lines have the form "step@time". count matches the part before '@', and times parses the
    // part after it as milliseconds.
    int count(const QString &step) const
    {
        int n = 0;
        for (const QString &line : m_log)
            n += line.section(u'@', 0, 0) == step ? 1 : 0;
        return n;
    }
    QList<qint64> times(const QString &step) const
    {
        QList<qint64> out;
        for (const QString &line : m_log)
            if (line.section(u'@', 0, 0) == step)
                out << line.section(u'@', 1).toLongLong();
        return out;
    }

    testenv::TempProgramFolder m_folder;
    // The virtual clock shared with the fake devices. Advancing it is what fires the program's
    // timers.
    ManualClock m_clock;
    QStringList m_log;
    std::unique_ptr<Form1> m_form;
    QString m_book, m_lesson, m_lessonFile;
};

} // namespace

TEST_F(ListeningFlow, HoverReadsACoveredWordOnceAndWithRepeatAgainAfterThePause)
{
    // Slot 27 at 0 selects the variant without hint cards (the hints tests set it to 1). Slot 37
    // at 1 sets the 500 ms pause that is checked just below.
    ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(27), u"0"_qs));
    ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(37), u"1"_qs)); // 0.5 s
    for (const bool repeat : {false, true}) {
        ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(31), repeat ? u"1"_qs : u"0"_qs));
        open(8);
        ASSERT_EQ(s().WordSoundLen, 500);
        QLabel *cat = pages().clickWord(3);
        ASSERT_TRUE(cat);
        EXPECT_EQ(cat->text(), u"cat"_qs);
        EXPECT_TRUE(covered(cat));
        // Two moves onto the same word still give one reading: only entering a word reads it.
        send(cat, QEvent::MouseMove);
        send(cat, QEvent::MouseMove); // resting on it reads nothing more
        m_clock.advance(6000);
        const QList<qint64> reads = times(u"voice say cat"_qs) + times(u"player open"_qs);
        const int heard = count(u"voice say cat"_qs);
        if (!repeat) {
            EXPECT_EQ(heard, 1) << qPrintable(m_log.join(u'\n'));
        } else {
            ASSERT_GE(heard, 2) << qPrintable(m_log.join(u'\n'));
            const QList<qint64> done = times(u"voice done"_qs);
            ASSERT_FALSE(done.isEmpty());
            const QList<qint64> says = times(u"voice say cat"_qs);
            // With repeat on, the second reading starts no earlier than the pause after the first
            // "voice done".
            EXPECT_GE(says[1] - done[0], 500);
        }
        // Onto the background: the repetition ends.
        send(control(u"ClickWordModePicture"), QEvent::MouseMove);
        const int before = count(u"voice say cat"_qs);
        m_clock.advance(6000);
        EXPECT_EQ(count(u"voice say cat"_qs), before);
        m_form.reset();
    }
}

// A left click uncovers just that word and draws it in black.
TEST_F(ListeningFlow, AClickUncoversAWordAndAHoldTogglesTheSentence)
{
    ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(27), u"0"_qs));
    open(8);
    QLabel *the = pages().clickWord(1), *cat = pages().clickWord(3), *sat = pages().clickWord(5);
    ASSERT_TRUE(the && cat && sat);
    click(the);
    EXPECT_FALSE(covered(the));
    EXPECT_TRUE(covered(cat));
    EXPECT_EQ(the->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Held 400 ms: the whole sentence shows; held again: covered again.
    send(cat, QEvent::MouseButtonPress, Qt::LeftButton);
    // The hold threshold is 400 ms: at 399 ms nothing changes, and at 401 ms the whole sentence
    // shows together with Picture7(57). A second 401 ms hold covers every word again.
    m_clock.advance(399);
    EXPECT_TRUE(covered(cat));
    m_clock.advance(2);
    EXPECT_FALSE(covered(cat));
    EXPECT_FALSE(covered(sat));
    EXPECT_TRUE(shown(u"Picture7(57)"));
    send(cat, QEvent::MouseButtonRelease, Qt::LeftButton);
    send(sat, QEvent::MouseButtonPress, Qt::LeftButton);
    m_clock.advance(401);
    send(sat, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_TRUE(covered(the));
    EXPECT_TRUE(covered(cat));
}

TEST_F(ListeningFlow, HintsVariantRightClicksOpenTheCardsSlotsInOrderAndTheSeventhUncovers)
{
    ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(27), u"1"_qs));
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 62, u"1"_qs)); // meaning, letters, reading, phonetic, word
    open(8);
    const char16_t *const slotLabels[] = {u"CueChineseLabel", u"CueFristLabel", u"WordReadLabel", u"CuePronLabel",
                                     u"CueWordTextLabel"};
    // A slot counts as closed while its label still shows its "(Fk)" placeholder. `closed` lists
    // those slot numbers in order.
    auto closed = [&] {
        QList<int> out;
        for (int k = 1; k <= 5; ++k)
            if (text(slotLabels[k - 1]) == QStringLiteral("(F%1)").arg(k))
                out << k;
        return out;
    };
    QLabel *cat = pages().clickWord(3);
    // The first right click only opens the card, with all five slots closed. Each further right
    // click opens the next slot in the order set by field 62, and the word stays covered.
    click(cat, Qt::RightButton);
    EXPECT_TRUE(shown(u"WordCuePicture"));
    EXPECT_EQ(closed(), (QList<int>{1, 2, 3, 4, 5}));
    for (int n = 1; n <= 5; ++n) {
        click(cat, Qt::RightButton);
        QList<int> left;
        for (int k = n + 1; k <= 5; ++k)
            left << k;
        EXPECT_EQ(closed(), left) << "right click " << n + 1;
        EXPECT_TRUE(covered(cat));
        EXPECT_TRUE(shown(u"WordCuePicture"));
    }
    // The seventh right click uncovers the word and hides the card, while the other words stay
    // covered.
    click(cat, Qt::RightButton);
    EXPECT_FALSE(covered(cat));
    EXPECT_FALSE(shown(u"WordCuePicture"));
    EXPECT_TRUE(covered(pages().clickWord(1)));
}

TEST_F(ListeningFlow, ShowAllTakesThreePressesToTheNextSentence)
{
    // Field 21 at 0 hides the Chinese line. Three presses are needed: the first uncovers the
    // words, the second shows the Chinese written by writeLesson ("中文1"), and the third goes to
    // sentence 2 with its words covered and the Chinese line hidden again.
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 21, u"0"_qs)); // the Chinese line hidden
    open(8);
    auto *showAll = qobject_cast<QPushButton *>(control(u"ClickWordModeCommand(2)"));
    ASSERT_TRUE(showAll);
    EXPECT_FALSE(shown(u"ClickWordChineseLabel"));
    click(showAll);
    EXPECT_FALSE(covered(pages().clickWord(3)));
    EXPECT_EQ(text(u"Label1(261)"), u"继续点击“全显”按钮可以显示中文"_qs);
    click(showAll);
    EXPECT_TRUE(shown(u"ClickWordChineseLabel"));
    EXPECT_EQ(text(u"ClickWordChineseLabel"), u"中文1"_qs);
    EXPECT_EQ(s().f, 1);
    click(showAll);
    EXPECT_EQ(s().f, 2);
    EXPECT_EQ(pages().clickWord(1)->text(), u"Good"_qs);
    EXPECT_TRUE(covered(pages().clickWord(1)));
    EXPECT_FALSE(shown(u"ClickWordChineseLabel"));
}

TEST_F(ListeningFlow, HintKeysDoNothingBeforeAWordOfTheSentenceIsClicked)
{
    open(8);
    click(pages().clickWord(3));
    click(pages().clickWord(3)); // a second click: the word card
    // After two clicks on a word of sentence 1, PageDown moves to sentence 2. The hint index is
    // left pointing at a word from the previous sentence.
    QTest::keyClick(m_form.get(), Qt::Key_PageDown);
    ASSERT_EQ(s().f, 2);
    // F5 twice would uncover the word the index names; no word of this sentence was clicked.
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    EXPECT_TRUE(covered(pages().clickWord(1)));
    EXPECT_TRUE(covered(pages().clickWord(3)));
}

TEST_F(ListeningFlow, OrderingASentenceRightSavesOneHundredAndTwoWrongClicksTheirShare)
{
    // Ordering page: Label1(246) shows 3, one for each word tile of "The cat sat."
    open(10);
    EXPECT_EQ(text(u"Label1(246)"), u"3"_qs);
    order({u"The"_qs, u"cat"_qs, u"sat"_qs});
    EXPECT_TRUE(shown(u"Picture7(1)"));
    EXPECT_EQ(text(u"Label1(61)"), u"本句正确率：100%，您已完成本句排序，请点击页面空白处进入下一句"_qs);
    EXPECT_EQ(storedAccuracy(1), u"100"_qs);
    // Saving the accuracy leaves the record with 16 '#' separators.
    EXPECT_EQ(storedRecords().value(0).count(u'#'), 16);
    // A release on the page goes on to sentence 2.
    click(control(u"OrderModePicture"));
    ASSERT_EQ(s().f, 2);
    EXPECT_FALSE(shown(u"Picture7(1)"));
    // Both clicks on "morning" miss, because the open slot wants "Good". Two wrong and two right
    // clicks give int(2/4·100) = 50.
    order({u"morning"_qs, u"morning"_qs}); // the open slot wants "Good"
    EXPECT_EQ(text(u"Label1(247)"), u"2"_qs);
    order({u"Good"_qs, u"morning"_qs});
    EXPECT_EQ(storedAccuracy(2), QString::number(int(2.0 / 4 * 100)));
    EXPECT_EQ(text(u"Label1(248)"), u"50%"_qs);
    EXPECT_TRUE(text(u"Label1(61)").contains(u"低于句子完成标准（正确率90%）"_qs));
    EXPECT_EQ(text(u"Label1(249)"), u"1"_qs);
    EXPECT_EQ(text(u"Label1(251)"), u"2"_qs);
    // Redo: the page release resets the sentence.
    click(control(u"OrderModePicture"));
    EXPECT_FALSE(shown(u"Picture7(1)"));
    EXPECT_TRUE(tileShowing(u"Good"_qs));
}

TEST_F(ListeningFlow, ThePassMarkJudgesAgainACompleteLessonLocksAndARetestStartsThePassAfresh)
{
    BoxWatcher boxes;
    open(10);
    order({u"The"_qs, u"cat"_qs, u"sat"_qs});
    click(control(u"OrderModePicture"));
    // Three clicks with two right give int(2/3·100) = 66. This is below the default mark but
    // passes once item 4 sets the mark to 60, so both sentences count at once.
    order({u"morning"_qs, u"Good"_qs, u"morning"_qs}); // 66
    EXPECT_EQ(storedAccuracy(2), u"66"_qs);
    EXPECT_FALSE(shown(u"IconImage(59)"));
    EXPECT_EQ(text(u"Label1(294)"), u"[第1遍]"_qs);
    // "正确率>60%": both sentences count as finished at once.
    m_form->form2()->choose(u"RightNum"_qs, 4);
    EXPECT_EQ(s().OrderRightRes, 60);
    EXPECT_EQ(text(u"Label1(249)"), u"2"_qs);
    EXPECT_TRUE(shown(u"IconImage(59)"));
    EXPECT_TRUE(shown(u"Label1(295)"));
    EXPECT_TRUE(m_form->form2()->isItemVisible(u"OrderRightSet"_qs, 2));
    // Complete: the tiles refuse until a restart.
    click(control(u"OrderModeCommand(4)")); // "重置"
    const QString clicks = text(u"Label1(247)");
    QLabel *good = tileShowing(u"Good"_qs);
    ASSERT_TRUE(good);
    click(good);
    EXPECT_EQ(boxes.texts, QStringList{u"请重新开始"_qs});
    EXPECT_EQ(text(u"Label1(247)"), clicks);
    EXPECT_FALSE(good->isHidden());

    // The pass of this lesson as the progress window counts it in the study list.
    {
        // Records one ordering pass for this lesson in the study list. The retest then shows the
        // next pass number.
        StudyListFile list(s().StudyListData.toText());
        ASSERT_TRUE(list.setField(m_form->ports().lesson->lessonTitle(), StudyListFile::OrderingPasses, u"1"));
        s().StudyListData = list.text();
    }
    // The retest returns to sentence 1 and blanks the saved accuracies. The separator count stays
    // at 16, so the accuracy field is emptied rather than removed.
    click(control(u"Label1(295)")); // "重新测试"
    EXPECT_EQ(s().f, 1);
    EXPECT_EQ(text(u"Label1(294)"), u"[第2遍]"_qs);
    EXPECT_EQ(storedAccuracy(1), QString());
    EXPECT_EQ(storedAccuracy(2), QString());
    EXPECT_EQ(storedRecords().value(0).count(u'#'), 16);
    EXPECT_FALSE(shown(u"IconImage(59)"));
    EXPECT_EQ(text(u"Label1(249)"), u"0"_qs);
    for (const char16_t *w : {u"The", u"cat", u"sat"})
        EXPECT_TRUE(tileShowing(QString::fromUtf16(w))) << QString::fromUtf16(w).toStdString();
    // Ordering works again.
    order({u"The"_qs, u"cat"_qs, u"sat"_qs});
    EXPECT_EQ(storedAccuracy(1), u"100"_qs);
}

TEST_F(ListeningFlow, TheLastSentenceGoesOnToTheNextLessonAndTheProgramStays)
{
    BoxWatcher boxes;
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 21, u"1"_qs)); // the Chinese line shown
    open(8);
    // AutoNextLesson is checked before the PageDown to sentence 2, the last of the two. With field
    // 21 at 1 the Chinese line is already shown, so the first show-all press stays in the lesson
    // and the second one goes on.
    m_form->form2()->setChecked(u"AutoNextLesson"_qs, -1, true);
    m_form->ports().lesson->CommandCaption();
    QTest::keyClick(m_form.get(), Qt::Key_PageDown);
    ASSERT_EQ(s().f, 2);
    auto *showAll = qobject_cast<QPushButton *>(control(u"ClickWordModeCommand(2)"));
    ASSERT_TRUE(showAll);
    const QString lesson = s().LessonIndex.toText();
    click(showAll);
    EXPECT_EQ(s().LessonIndex.toText(), lesson);
    click(showAll);
    // The end-of-lesson action: another lesson is open and the window still stands.
    EXPECT_NE(s().LessonIndex.toText(), lesson);
    EXPECT_EQ(s().f, 1);
    EXPECT_TRUE(m_form->closedWindows().isEmpty());
    EXPECT_EQ(s().ModeIndex, 8);
    ASSERT_TRUE(pages().clickWord(1));
    EXPECT_EQ(pages().clickWord(1)->text().isEmpty(), false);
    EXPECT_TRUE(boxes.texts.isEmpty()) << qPrintable(boxes.texts.join(u'|'));
    const bool anyCovered = covered(pages().clickWord(1)) || covered(pages().clickWord(3));
    EXPECT_TRUE(anyCovered);
}

TEST_F(ListeningFlow, ARepeatPauseSlotOutsideItsItemsIsTheFirstItem)
{
    struct Case
    {
        const char *slot;
        int item;
        int pause;
    };
    // Out-of-range, negative, non-numeric and empty slot values all fall back to item 0 with a 300
    // ms pause. Valid values map to their own items: 2 gives 800 ms and 6 gives 5000 ms.
    const Case cases[] = {{"9", 0, 300}, {"-1", 0, 300}, {"abc", 0, 300}, {"", 0, 300}, {"2", 2, 800}, {"6", 6, 5000}};
    for (const Case &c : cases) {
        ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(37), QString::fromLatin1(c.slot)));
        ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(42), u"0"_qs));
        open(8);
        EXPECT_EQ(s().WordSoundLen, c.pause) << c.slot;
        // The fallback is written back into TM37, and exactly one CueReadInt menu item is checked.
        EXPECT_EQ(s().TM37, QString::number(c.item)) << c.slot;
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(m_form->form2()->checked(u"CueReadInt"_qs, k), k == c.item) << c.slot << " item " << k;
        // The rest of the restore step runs as well.
        EXPECT_EQ(s().WordPassNum, 10) << c.slot;
        m_form.reset();
    }
}

TEST_F(ListeningFlow, InTheKeySentenceViewTheAccuracyLandsOnItsOwnSentenceWhenTimesRepeat)
{
    // Sentences 1 and 3 have the same times; only 2 and 3 are key sentences.
    const QStringList dog{u"The"_qs, u" "_qs, u"dog"_qs, u" "_qs, u"sat"_qs, u"."_qs};
    // Sentences 1 and 3 both span 4–5.5 s, and only 2 and 3 carry the key marker. The key-sentence
    // view therefore lists two sentences, and its second one is stored record 3.
    writeLesson({Cat, Morning, dog}, {2, 3}, {4, 1, 4});
    open(10);
    m_form->textPages()->ShowTextMode_Click(1);
    ASSERT_EQ(s().AllSenCount, 2);
    QTest::keyClick(m_form.get(), Qt::Key_PageDown);
    ASSERT_EQ(s().f, 2);
    order({u"The"_qs, u"dog"_qs, u"sat"_qs});
    const QStringList stored = storedRecords();
    ASSERT_EQ(stored.size(), 3);
    // The accuracy lands on record 3, not on record 1 with the same times. Record 3 keeps its key
    // marker, and record 1's English is left unchanged.
    EXPECT_EQ(SentenceRecord(stored[0]).orderingAccuracy(), QString());
    EXPECT_EQ(SentenceRecord(stored[2]).orderingAccuracy(), u"100"_qs);
    EXPECT_TRUE(stored[2].endsWith(u"@#"_qs));
    EXPECT_EQ(stored[0].section(u'#', 0, 0), english(Cat));
}

TEST_F(ListeningFlow, AfterTheBooksLastLessonTheEndOfLessonStepOpensItsFirstLessonAndTheProgramStays)
{
    BoxWatcher boxes;
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 21, u"1"_qs)); // the Chinese line shown
    open(8);
    LessonSession &session = m_form->lessonPages()->session();
    const int lessons = session.BookLessonCountLabel();
    ASSERT_GT(lessons, 1);
    // The tree node of the book is the lesson's node minus its lesson index, so adding the lesson
    // count opens the book's last lesson.
    const int bookNode = int(s().NodeIndex.toInt() - s().LessonIndex.toInt());
    session.treeNodeClicked(bookNode + lessons);
    ASSERT_EQ(s().LessonIndex, lessons);
    m_form->form2()->setChecked(u"AutoNextLesson"_qs, -1, true);
    session.setAutoNextLesson(true);
    // Pages forward until the current sentence number reaches the lesson's sentence count.
    while (m_form->ports().lesson->SenCountLabel() > s().f.toInt())
        QTest::keyClick(m_form.get(), Qt::Key_PageDown);
    boxes.texts.clear();
    auto *showAll = qobject_cast<QPushButton *>(control(u"ClickWordModeCommand(2)"));
    ASSERT_TRUE(showAll);
    // With the Chinese line already shown, two show-all presses end the last lesson. The program
    // then opens lesson 1 of the same book on sentence 1, with no message box and no closed
    // window.
    click(showAll);
    click(showAll);
    EXPECT_EQ(s().LessonIndex, 1);
    EXPECT_EQ(s().f, 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << qPrintable(boxes.texts.join(u'|'));
    EXPECT_TRUE(m_form->closedWindows().isEmpty());
}

TEST_F(ListeningFlow, HintsVariantDoubleClickTogglesTheSentenceAfterTwoHundredMilliseconds)
{
    ASSERT_TRUE(testenv::setSettingsField(m_folder, slotField(27), u"1"_qs));
    open(8);
    QLabel *cat = pages().clickWord(3);
    auto doubleClick = [&] {
        send(cat, QEvent::MouseButtonPress, Qt::LeftButton);
        send(cat, QEvent::MouseButtonRelease, Qt::LeftButton);
        send(cat, QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(cat, QEvent::MouseButtonRelease, Qt::LeftButton);
    };
    // The two single clicks inside a double click cover and uncover the word, so it ends covered.
    // The whole-sentence toggle only lands after 200 ms.
    doubleClick();
    EXPECT_TRUE(covered(cat)); // the two clicks covered and uncovered it again
    EXPECT_TRUE(covered(pages().clickWord(1)));
    m_clock.advance(201);
    for (int i : {1, 3, 5})
        EXPECT_FALSE(covered(pages().clickWord(i))) << i;
    // Everything shown: the next double click covers the sentence again.
    doubleClick();
    m_clock.advance(201);
    for (int i : {1, 3, 5})
        EXPECT_TRUE(covered(pages().clickWord(i))) << i;
    // A right click within the 200 ms cancels the toggle.
    doubleClick();
    // A right click inside those 200 ms cancels the pending toggle, so the sentence stays covered.
    click(pages().clickWord(5), Qt::RightButton);
    m_clock.advance(201);
    EXPECT_TRUE(covered(pages().clickWord(1)));
}
