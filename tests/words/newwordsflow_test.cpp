// New-word marks in the assembled program on a fixture lesson: Ctrl + right click on a
// full-text word marks and unmarks it in the lesson file, the list under the full text shows
// one row per marked word in text order, the selector writes exactly the ticked words in the
// full and the key-sentence view, and a phrase token is split into its words.
#include "app/form1.h"
#include "dictionary/wordtable.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/sentencepage.h"
#include "menus/form2.h"
#include "modes/fulltext/textpages.h"
#include "modes/fulltext/textpagewidgets.h"
#include "platform/richtextstore.h"
#include "boxwatcher.h"
#include "programrig.h"
#include "state/allports.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"
#include "words/form18.h"
#include "words/form4.h"
#include "words/wordlists.h"
#include "words/sentencetip.h"
#include "words/wordlistpicture.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::string s(const QString &t) { return t.toStdString(); }

// Tokens "text|form" (a trailing "|◆" marks it) and raw pieces.
QString english(std::initializer_list<const char *> pieces)
{
    // Builds only field 0, the "^" piece list: english({"Dog|dog|◆", "."}) gives
    // "^Dog$dog$◆$$$$^.^".
    QString r = QStringLiteral("^");
    for (const char *p : pieces) {
        const QStringList f = QString::fromUtf8(p).split(u'|');
        r += f.size() == 1 ? f[0] : f[0] + u'$' + f[1] + u'$' + (f.size() > 2 ? f[2] : QString()) + QStringLiteral("$$$$");
        r += u'^';
    }
    return r;
}

// Piece lists of the three sentences. Their counts, 7, 8 and 10, are what s1, s2 and s3 pass to
// sentence, and S2 holds the phrase token "look after".
const char *const S1[] = {"Good|good", " ", "morning|morning", ",", " ", "Tom|tom", "."};
const char *const S2[] = {"Please|please", " ", "look after|look after", " ", "the|the", " ", "dog|dog", "."};
const char *const S3[] = {"The|the", " ", "dog|dog", " ", "likes|like", " ", "the|the", " ", "morning|morning", "."};

using testenv::BoxWatcher;

class NewWordsFlow : public ::testing::Test
{
protected:
    // The folder gets the word tables and start mode 1 before any test starts the program.
    NewWordsFlow()
    {
        EXPECT_TRUE(testenv::fillWithWordTables(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 1));
    }

    // The start lesson becomes three sentences of these English fields (key sentences end
    // in "@#").
    void writeLesson(const QStringList &fields0, const QList<int> &keys = {}, const QList<double> &starts = {})
    {
        {
            // This first start only reads the lesson file's path from the state; the block closes
            // that form before the file is rewritten.
            auto form = start();
            m_lessonFile = m_folder.file(QStringLiteral("Book/%1/%2.dat")
                                             .arg(form->state().CurrentBook, form->state().LessonIndex.toText()));
        }
        const QStringList installed = LessonFile::split(RichText::load(m_lessonFile).text);
        ASSERT_FALSE(installed.isEmpty());
        QStringList records;
        for (int i = 0; i < fields0.size(); ++i) {
            // Each new record reuses the fields of an installed record, cycling when the lesson
            // has fewer, then replaces the English, the Chinese and the two times.
            QStringList f = installed[i % installed.size()].split(u'#');
            f[0] = fields0[i];
            f[1] = QStringLiteral("中文%1").arg(i + 1);
            // Default start times are 1, 3 and 5 seconds, and each end is the start plus 1.5.
            const double start = i < starts.size() ? starts[i] : 1 + 2 * i;
            f[2] = QString::number(start);
            f[3] = QString::number(start + 1.5);
            QString r = f.join(u'#');
            // Any key ending of the reused record is dropped, so only the listed 1-based sentence
            // numbers become key sentences.
            if (r.endsWith(QStringLiteral("@#")))
                r.chop(2);
            if (keys.contains(i + 1))
                r += QStringLiteral("@#");
            records << r;
        }
        ASSERT_TRUE(RichText::save(m_lessonFile, LessonFile::join(records)).ok);
    }

    static QString sentence(const char *const *pieces, int n, const QStringList &marked = {})
    {
        QString r = QStringLiteral("^");
        for (int i = 0; i < n; ++i) {
            const QStringList f = QString::fromUtf8(pieces[i]).split(u'|');
            // Every token whose form is listed gets marked: s3({"the"}) marks both "The" and
            // "the".
            const bool mark = f.size() > 1 && marked.contains(f[1]);
            r += f.size() == 1 ? f[0] : f[0] + u'$' + f[1] + u'$' + (mark ? QStringLiteral("◆") : QString()) + QStringLiteral("$$$$");
            r += u'^';
        }
        return r;
    }
    static QString s1(const QStringList &m = {}) { return sentence(S1, 7, m); }
    static QString s2(const QStringList &m = {}) { return sentence(S2, 8, m); }
    static QString s3(const QStringList &m = {}) { return sentence(S3, 10, m); }

    std::unique_ptr<Form1> start()
    {
        auto form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
        return form;
    }

    // Field 0 of every record of the lesson file.
    QStringList stored() const
    {
        QStringList out;
        for (const QString &r : LessonFile::split(RichText::load(m_lessonFile).text))
            out << r.section(u'#', 0, 0);
        return out;
    }
    QStringList storedRecords() const { return LessonFile::split(RichText::load(m_lessonFile).text); }

    // Counts labels 1-based over the whole text and returns the nth one with that caption, or 0.
    // label(form, "morning", 2) is the "morning" of sentence 3.
    static int label(Form1 &form, const QString &caption, int nth = 1)
    {
        const auto &m = form.textPages()->model();
        for (int k = 1; k <= m.AllWordCount; ++k)
            if (m.label(k).caption == caption && --nth == 0)
                return k;
        return 0;
    }

    static void ctrlRightClick(Form1 &form, int k)
    {
        fulltext::TextPages &pages = *form.textPages();
        // Ctrl is held as a key on the form and also passed as the click's modifier; the click
        // lands at the centre of the label's box.
        QTest::keyPress(&form, Qt::Key_Control);
        const QPoint at = pages.look().rect(pages.model().label(k).box).center().toPoint();
        QTest::mouseClick(pages.fullTextContent(), Qt::RightButton, Qt::ControlModifier, at);
        QTest::keyRelease(&form, Qt::Key_Control);
    }

    static WordListPicture &list(Form1 &form)
    {
        auto *l = form.findChild<WordListPicture *>(QStringLiteral("WordListPicture"));
        EXPECT_TRUE(l);
        return *l;
    }
    // Row numbers start at 1.
    static QStringList rows(Form1 &form)
    {
        QStringList r;
        WordListPicture &l = list(form);
        for (int i = 1; i <= l.rowCount(); ++i)
            r << l.englishLabel(i)->text();
        return r;
    }

    Form18 *openSelector(Form1 &form)
    {
        // Item 1 of the "nlf" menu opens the selector as a child named "Form18"; null comes back
        // when none opened.
        form.form2()->item(QStringLiteral("nlf"), 1)->trigger();
        auto *selector = form.findChild<Form18 *>(QStringLiteral("Form18"));
        if (selector)
            m_clock.advance(10); // the fill runs once the window is drawn
        return selector;
    }
    static void tick(Form18 &selector, const QString &form, bool on)
    {
        // The "[group]" prefix is cut off at the first "]", and every item with that form is set.
        for (int i = 0; i < selector.List2()->count(); ++i)
            if (selector.List2()->item(i)->text().section(u']', 1) == form)
                selector.List2()->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // With TALVENOR_SHOTS set (a folder), a picture of the window, for a look by eye (Xvfb).
    static void shot(QWidget &w, const char *name)
    {
        const QString folder = qEnvironmentVariable("TALVENOR_SHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(50);
        w.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    QString m_lessonFile;
};

} // namespace

TEST_F(NewWordsFlow, CtrlRightClickMarksAFullTextWordInTheFileAndAgainUnmarksIt)
{
    writeLesson({s1(), s2(), s3()});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Marking the second "morning" must change only sentence 3's record, while the first "morning"
    // keeps the template colour.
    const int k = label(*form, QStringLiteral("morning"), 2); // the one of sentence 3
    ASSERT_GT(k, 0);
    ctrlRightClick(*form, k);
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3({"morning"})}));
    shot(*form, "newword-marked");
    EXPECT_EQ(form->textPages()->model().label(k).colour, fulltext::WordColour::NewWord);
    EXPECT_EQ(form->textPages()->model().label(label(*form, QStringLiteral("morning"))).colour,
              fulltext::WordColour::Template);
    EXPECT_EQ(rows(*form), QStringList{"morning"});

    // A second Ctrl + right click on the same label removes the mark and empties the list.
    ctrlRightClick(*form, k);
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3()}));
    EXPECT_EQ(form->textPages()->model().label(k).colour, fulltext::WordColour::Template);
    EXPECT_TRUE(rows(*form).isEmpty());

    // Without Ctrl the right click only looks the word up.
    fulltext::TextPages &pages = *form->textPages();
    QTest::mouseClick(pages.fullTextContent(), Qt::RightButton, {},
                      pages.look().rect(pages.model().label(k).box).center().toPoint());
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3()}));
}

TEST_F(NewWordsFlow, CtrlRightClickOnPunctuationMarksNothing)
{
    writeLesson({s1(), s2(), s3()});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The comma has its own label: a raw piece with no form.
    const int comma = label(*form, QStringLiteral(","));
    ASSERT_GT(comma, 0);
    ctrlRightClick(*form, comma);
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3()}));
    EXPECT_TRUE(rows(*form).isEmpty());
}

TEST_F(NewWordsFlow, TheListShowsOneRowPerMarkedWordInTextOrderUnderTheText)
{
    // s2({"the", "dog"}) marks one "the" and one "dog". The rows keep text order and repeat "dog",
    // once for sentence 2 and once for sentence 3.
    writeLesson({s1({"morning"}), s2({"the", "dog"}), s3({"dog"})});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(rows(*form), (QStringList{"morning", "the", "dog", "dog"}));
    WordListPicture &l = list(*form);
    shot(*form, "newword-list");
    const auto entry = form->wordTable().find(u"morning");
    ASSERT_TRUE(entry);
    // Row 1 shows the phonetic in brackets and the meaning just as the word table has them.
    EXPECT_EQ(s(l.pronLabel(1)->text()), s(u'[' + entry->phonetic + u']'));
    EXPECT_EQ(s(l.chineseLabel(1)->text()), s(entry->meaning));
    // Rows follow each other; the columns line up; the list lies under the last line.
    for (int i = 2; i <= l.rowCount(); ++i) {
        EXPECT_GT(l.englishLabel(i)->y(), l.englishLabel(i - 1)->y());
        EXPECT_EQ(l.pronLabel(i)->x(), l.pronLabel(1)->x());
    }
    const auto &m = form->textPages()->model();
    EXPECT_TRUE(l.isVisible());
    // The list starts below the bottom of the last text label.
    EXPECT_GT(l.y(), form->textPages()->look().rect(m.label(m.AllWordCount).box).bottom());
    // The content ends with the list (its last 45 twips aside, as the page's sum has it).
    EXPECT_NEAR(form->textPages()->fullTextContent()->height(), l.geometry().bottom() + 1, 4);
    // The study style "看单词点出词义" hides the meanings; a click on one shows it again.
    form->form2()->item(QStringLiteral("WordPoint"), 1)->trigger();
    // Cells are given as (row, column): column 2, the meaning, hides while column 0 stays, and
    // each click on it toggles.
    EXPECT_TRUE(l.isCellHidden(2, 2));
    EXPECT_FALSE(l.isCellHidden(2, 0));
    QTest::mouseClick(l.chineseArea(2), Qt::LeftButton);
    EXPECT_FALSE(l.isCellHidden(2, 2));
    QTest::mouseClick(l.chineseArea(2), Qt::LeftButton);
    EXPECT_TRUE(l.isCellHidden(2, 2));
    // Pressing a row makes its word current in the first sentence that marks it.
    QTest::mousePress(l.englishArea(3), Qt::LeftButton);
    QTest::mouseRelease(l.englishArea(3), Qt::LeftButton);
    // Row 3 is the first "dog", so sentence 2, the first sentence marking "dog", becomes current.
    EXPECT_EQ(form->state().f.toInt(), 2);
    EXPECT_EQ(s(form->state().CurrentWord.toText()), "dog");
    // Hidden from the menu, the list leaves the page shorter.
    const int withList = form->textPages()->fullTextContent()->height();
    form->form2()->item(QStringLiteral("CloseWordList"))->trigger();
    EXPECT_FALSE(l.isVisible());
    EXPECT_LT(form->textPages()->fullTextContent()->height(), withList);
}

TEST_F(NewWordsFlow, TheSelectorWritesExactlyTheTickedWordsInTheFullView)
{
    writeLesson({s1({"morning"}), s2(), s3({"morning"})});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Form18 *selector = openSelector(*form);
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->Picture1()->isHidden());
    QStringList items;
    for (int i = 0; i < selector->List2()->count(); ++i)
        items << selector->List2()->item(i)->text() + (selector->List2()->item(i)->checkState() == Qt::Checked ? "*" : "");
    // Each form once, morning ticked.
    EXPECT_EQ(items.size(), 8) << s(items.join(u' '));
    EXPECT_EQ(items.first(), QStringLiteral("[四星级]dog")) << "the lowest star level first";
    EXPECT_EQ(items.last(), QStringLiteral("[其他]tom")) << "words of no level last";
    EXPECT_EQ(items.filter(QStringLiteral("*")).size(), 1);
    EXPECT_TRUE(items.filter(QStringLiteral("*")).value(0).contains(QStringLiteral("]morning")));

    tick(*selector, QStringLiteral("morning"), false);
    tick(*selector, QStringLiteral("dog"), true);
    tick(*selector, QStringLiteral("look after"), true);
    shot(*selector, "newword-selector");
    // After Command2, "morning" loses both marks, "dog" is marked only in sentence 2 and not in
    // sentence 3, and the phrase token is marked whole.
    QTest::mouseClick(selector->Command2(), Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_EQ(stored(), (QStringList{s1(), s2({"look after", "dog"}), s3()}));
    EXPECT_EQ(rows(*form), (QStringList{"look after", "dog"}));

    // "取消" writes nothing.
    selector = openSelector(*form);
    ASSERT_TRUE(selector);
    tick(*selector, QStringLiteral("dog"), false);
    // Command1 closes without writing, so "dog" keeps its mark.
    QTest::mouseClick(selector->Command1(), Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{s1(), s2({"look after", "dog"}), s3()}));
}

TEST_F(NewWordsFlow, TheSelectorInTheKeySentenceViewKeepsEverySentenceOfTheLesson)
{
    // Sentences 2 and 3 are key sentences; ShowTextMode_Click(1) switches to the key view, which
    // counts two sentences.
    writeLesson({s1({"morning"}), s2(), s3({"morning"})}, {2, 3});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->textPages()->ShowTextMode_Click(1);
    ASSERT_EQ(form->state().ShowLessonMode.toInt(), 1);
    ASSERT_EQ(form->state().AllSenCount.toInt(), 2);
    Form18 *selector = openSelector(*form);
    ASSERT_TRUE(selector);
    tick(*selector, QStringLiteral("morning"), false);
    tick(*selector, QStringLiteral("please"), true);
    QTest::mouseClick(selector->Command2(), Qt::LeftButton);
    QTest::qWait(1);
    // The unticked word loses its mark in the sentence the view does not show as well.
    EXPECT_EQ(stored(), (QStringList{s1(), s2({"please"}), s3()}));
    // The record count and the "@#" key endings survive the write, and the view stays the key view
    // with two sentences.
    const QStringList records = storedRecords();
    ASSERT_EQ(records.size(), 3);
    EXPECT_FALSE(records[0].endsWith(QStringLiteral("@#")));
    EXPECT_TRUE(records[1].endsWith(QStringLiteral("@#")));
    EXPECT_TRUE(records[2].endsWith(QStringLiteral("@#")));
    EXPECT_EQ(form->state().ShowLessonMode.toInt(), 1);
    EXPECT_EQ(form->state().AllSenCount.toInt(), 2);
}

TEST_F(NewWordsFlow, APhraseTokenIsSplitIntoItsWordsAndAPlainWordIsNot)
{
    writeLesson({s1(), s2({"look after"}), s3()});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The watcher collects the texts of message boxes opened while it lives.
    BoxWatcher boxes;
    Form1State &st = form->state();
    // Sets the state as a word choice would: the sentence first, then, after it loads, the token's
    // piece and its form, read from the second "$" field of that piece. For (2, 3) that form is
    // "look after".
    const auto makeCurrent = [&](int f, int piece) {
        st.f = f;
        form->ports().lesson->LoadSentence();
        st.TokenIndex = piece;
        st.CurrentWriteIndex = piece;
        const QString record = form->ports().lesson->BasicLabel(f);
        st.TokenWord = record.section(u'^', piece, piece).section(u'$', 1, 1);
        st.CurrentWord = st.TokenWord;
        form->ports().dictionary->FindCurrentWord();
        form->ports().dictionary->WordPictureSet();
    };
    makeCurrent(2, 3);
    ASSERT_EQ(s(st.TokenWord.toText()), "look after");
    form->form2()->item(QStringLiteral("CutThisWord"))->trigger();
    // A real 60 ms wait lets the split and its message box finish.
    QTest::qWait(60);
    // The phrase becomes two plain tokens, and its mark is gone.
    EXPECT_EQ(stored()[1], english({"Please|please", " ", "look|look", " ", "after|after", " ", "the|the", " ", "dog|dog", "."}));
    EXPECT_EQ(boxes.texts, QStringList{"词组拆分完毕"});
    EXPECT_TRUE(rows(*form).isEmpty()); // the parts are no new words

    boxes.texts.clear();
    const QStringList before = stored();
    // Piece 3 of sentence 1 is the plain word "morning": nothing changes, and one other message
    // shows.
    makeCurrent(1, 3);
    form->form2()->item(QStringLiteral("CutThisWord"))->trigger();
    QTest::qWait(60);
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_NE(boxes.texts[0], QStringLiteral("词组拆分完毕"));
}

TEST_F(NewWordsFlow, ADoubleClickOnARowShowsItsSentenceWithTheWordHighlighted)
{
    writeLesson({s1(), s2(), s3({"dog"})});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    WordListPicture &l = list(*form);
    ASSERT_EQ(l.rowCount(), 1);
    // A double click arrives after the press, release and click of its first half.
    QTest::mouseClick(l.englishArea(1), Qt::LeftButton);
    QTest::mouseDClick(l.englishArea(1), Qt::LeftButton);
    // The sentence tip is the child named "Picture7(49)"; it shows the ten pieces of sentence 3,
    // one label each.
    auto *tip = form->findChild<SentenceTip *>(QStringLiteral("Picture7(49)"));
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(form->state().f.toInt(), 3);
    ASSERT_EQ(tip->labelCount(), 10);
    EXPECT_EQ(s(tip->SenTipLabel(3)->text()), "dog");
    // The marked "dog", label 3, is styled unlike label 1.
    EXPECT_NE(tip->SenTipLabel(3)->styleSheet(), tip->SenTipLabel(1)->styleSheet());
    EXPECT_EQ(s(tip->chineseLabel()->text()), "中文3");
    shot(*form, "newword-sentence-tip");
    // The tip must fit wholly inside the main window, with its sentence line above the Chinese
    // line.
    EXPECT_LE(tip->geometry().right(), form->width());
    EXPECT_GE(tip->y(), 0);
    EXPECT_LE(tip->geometry().bottom(), form->height());
    EXPECT_GT(tip->SenTipLabel(1)->geometry().bottom(), 0);
    EXPECT_LT(tip->SenTipLabel(1)->geometry().bottom(), tip->chineseLabel()->y());
    // A word of the tip becomes the current word; a punctuation mark changes nothing.
    QTest::mouseClick(tip->SenTipLabel(9), Qt::LeftButton);
    // Label 9 is "morning", and label 10 is the final ".".
    EXPECT_EQ(s(form->state().CurrentWord.toText()), "morning");
    QTest::mouseClick(tip->SenTipLabel(10), Qt::LeftButton);
    EXPECT_EQ(s(form->state().CurrentWord.toText()), "morning");
    EXPECT_TRUE(tip->isVisible());
    // A click on another row's area hides it.
    QTest::mouseClick(l.chineseArea(1), Qt::LeftButton);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(NewWordsFlow, AMarkInTheKeySentenceViewLandsOnItsOwnSentenceWhenTimesRepeat)
{
    // Sentences 1 and 3 have the same times; only 2 and 3 are key sentences.
    writeLesson({s1(), s2(), s3()}, {2, 3}, {4, 1, 4});
    // Start times 4, 1 and 4 give sentences 1 and 3 the same 4 seconds, so a sentence cannot be
    // found by its time alone.
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->textPages()->ShowTextMode_Click(1);
    ASSERT_EQ(form->state().AllSenCount.toInt(), 2);
    // In the key view sentence 1 is hidden, so the first "morning" label belongs to sentence 3.
    const int k = label(*form, QStringLiteral("morning")); // sentence 3, shown second
    ASSERT_GT(k, 0);
    ctrlRightClick(*form, k);
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3({"morning"})}));
    EXPECT_EQ(storedRecords().size(), 3);
    EXPECT_EQ(rows(*form), QStringList{"morning"});
}

TEST_F(NewWordsFlow, AStoredBlackNewWordColourStillTogglesOnce)
{
    writeLesson({s1(), s2(), s3()});
    // Settings field 28 set to "0" stores a black colour; after start, WordColor reads 65793, each
    // of its three bytes being 1.
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 28, QStringLiteral("0")));
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->state().WordColor.toInt(), 1 + 256 + 65536);
    // The first click marks, the second unmarks and the third marks again: each click toggles
    // once.
    const int k = label(*form, QStringLiteral("dog"));
    for (int i = 0; i < 2; ++i)
        ctrlRightClick(*form, k);
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3()}));
    ctrlRightClick(*form, k);
    EXPECT_EQ(stored(), (QStringList{s1(), s2({"dog"}), s3()}));
}

TEST_F(NewWordsFlow, ARowThatNamesNoMarkedWordKeepsTheCurrentSentence)
{
    // The row's form is that of the first token with the same text, which is not marked.
    writeLesson({english({"Dog|Dog", "."}), s2(), english({"Dog|dog|◆", "."})});
    // Sentence 1's "Dog" has form "Dog" and no mark, while sentence 3's has form "dog" and a mark;
    // the row shows "Dog".
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    WordListPicture &l = list(*form);
    ASSERT_EQ(rows(*form), QStringList{"Dog"});
    form->state().f = 2;
    form->ports().lesson->LoadSentence();
    // No sentence marks the form "Dog", so the click leaves sentence 2 current.
    QTest::mouseClick(l.englishArea(1), Qt::LeftButton);
    EXPECT_EQ(form->state().f.toInt(), 2);
    // A row index from before a shorter list names no row.
    form->words()->setListWordIndex(5);
    // Index 5 lies past the single row, so WordInLesson moves nothing.
    form->ports().words->WordInLesson();
    EXPECT_EQ(form->state().f.toInt(), 2);
}

TEST_F(NewWordsFlow, TheSelectorSwitchesItsSortAndShowsAWordsTooltipOnRelease)
{
    writeLesson({s1(), s2(), s3()});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Form18 *selector = openSelector(*form);
    ASSERT_TRUE(selector);
    const auto labels = [&] {
        QStringList l;
        for (int i = 0; i < selector->List2()->count(); ++i)
            l << selector->List2()->item(i)->text().section(u']', 0, 0) + u']';
        return l;
    };
    const QStringList exams{"[GRE]", "[托福]", "[雅思]", "[六级]", "[四级]", "[高中]", "[初中]", "[其他]"};
    const QStringList stars{"[一星级]", "[二星级]", "[三星级]", "[四星级]", "[五星级]", "[其他]"};
    // Each shown group must come no earlier than the one before it; a group missing from the list
    // gives -1, which fails the check.
    const auto inOrder = [](const QStringList &shown, const QStringList &groups) {
        int last = 0;
        for (const QString &l : shown) {
            const int g = int(groups.indexOf(l));
            if (g < last)
                return false;
            last = g;
        }
        return true;
    };
    // Option2 picks the exam sort and stores "1" in TM40. The list refills only after the clock
    // step, and the wait panel shows until then.
    QTest::mouseClick(selector->Option2(), Qt::LeftButton, {}, QPoint(5, selector->Option2()->height() / 2));
    EXPECT_EQ(s(form->state().TM40.toText()), "1");
    EXPECT_FALSE(selector->Picture1()->isHidden()); // the wait panel until the fill
    m_clock.advance(10);
    EXPECT_TRUE(selector->Picture1()->isHidden());
    EXPECT_EQ(selector->List2()->count(), 8);
    EXPECT_TRUE(inOrder(labels(), exams)) << s(labels().join(u' '));
    // Option1 goes back to star levels, storing "0" in TM40.
    QTest::mouseClick(selector->Option1(), Qt::LeftButton, {}, QPoint(5, selector->Option1()->height() / 2));
    m_clock.advance(10);
    EXPECT_EQ(s(form->state().TM40.toText()), "0");
    EXPECT_TRUE(inOrder(labels(), stars)) << s(labels().join(u' '));

    int dog = -1;
    for (int i = 0; i < selector->List2()->count(); ++i)
        if (selector->List2()->item(i)->text().endsWith(QStringLiteral("]dog")))
            dog = i;
    ASSERT_GE(dog, 0);
    // Releasing the item of "dog" opens a word tooltip that shows the word and a meaning.
    selector->itemReleased(dog);
    ASSERT_TRUE(selector->tooltip());
    EXPECT_TRUE(selector->tooltip()->isVisible());
    EXPECT_EQ(s(selector->tooltip()->WordEnglishTextLabel()->text()), "dog");
    EXPECT_FALSE(selector->tooltip()->WordChineseTextLabel()->text().isEmpty());
    // Closing it writes nothing.
    QTest::mouseClick(selector->ExitCommand(), Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{s1(), s2(), s3()}));
}

TEST_F(NewWordsFlow, HighlightingOffDrawsNewWordsAlmostBlackAndTheListKeepsThem)
{
    writeLesson({s1({"morning"}), s2(), s3()});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Form1State &st = form->state();
    const qint64 colour = st.WordColor.toInt();
    // Item 3 of "nlf" is the highlight switch, checked at start.
    QAction *highlight = form->form2()->item(QStringLiteral("nlf"), 3);
    ASSERT_TRUE(highlight->isChecked());
    highlight->trigger();
    // With highlighting off, WordColor becomes 131586, each byte 2; the old value moves to
    // LastWordColor and item 4 hides. Turning it on again restores both.
    EXPECT_EQ(st.WordColor.toInt(), 2 + 2 * 256 + 2 * 65536);
    EXPECT_EQ(st.LastWordColor.toInt(), colour);
    EXPECT_FALSE(form->form2()->item(QStringLiteral("nlf"), 4)->isVisible());
    EXPECT_EQ(rows(*form), QStringList{"morning"});
    highlight->trigger();
    EXPECT_EQ(st.WordColor.toInt(), colour);
    EXPECT_TRUE(form->form2()->item(QStringLiteral("nlf"), 4)->isVisible());
    // Marking still follows the token while highlighting is off.
    highlight->trigger();
    // With highlighting off again, "Tom" is marked by its form, and the list shows "tom".
    ctrlRightClick(*form, label(*form, QStringLiteral("Tom")));
    EXPECT_EQ(stored(), (QStringList{s1({"morning", "tom"}), s2(), s3()}));
    EXPECT_EQ(rows(*form), (QStringList{"morning", "tom"})); // the dictionary form
}

TEST_F(NewWordsFlow, CtrlRightPressOnASentencePageWordTogglesItsMark)
{
    writeLesson({s1(), s2(), s3()});
    // Start mode 2 opens on the sentence page with sentence 1 current.
    ASSERT_TRUE(testenv::setStartMode(m_folder, 2));
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->state().f.toInt(), 1);
    const QList<QLabel *> &words = form->lessonPages()->SenModePicture()->SenWordLabel();
    ASSERT_GE(words.size(), 3);
    QLabel *morning = words[2];
    ASSERT_EQ(s(morning->text()), "morning");
    const QString plain = morning->styleSheet();
    QTest::keyPress(form.get(), Qt::Key_Control);
    // A press and release with Ctrl held mark the word, and its label changes style.
    QTest::mousePress(morning, Qt::RightButton, Qt::ControlModifier, QPoint(3, 3));
    QTest::mouseRelease(morning, Qt::RightButton, Qt::ControlModifier, QPoint(3, 3));
    QTest::keyRelease(form.get(), Qt::Key_Control);
    EXPECT_EQ(stored(), (QStringList{s1({"morning"}), s2(), s3()}));
    EXPECT_NE(morning->styleSheet(), plain);
    EXPECT_EQ(rows(*form), QStringList{"morning"});
    // Without Ctrl the press only looks the word up.
    QTest::mousePress(morning, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(morning, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(stored(), (QStringList{s1({"morning"}), s2(), s3()}));
    // A punctuation label changes nothing even with Ctrl held.
    QTest::keyPress(form.get(), Qt::Key_Control);
    // words[3] is a punctuation label.
    QTest::mousePress(words[3], Qt::RightButton, Qt::ControlModifier, QPoint(1, 1));
    QTest::keyRelease(form.get(), Qt::Key_Control);
    EXPECT_EQ(stored(), (QStringList{s1({"morning"}), s2(), s3()}));
}

TEST_F(NewWordsFlow, TheWordPagesSentenceRowMakesAWordCurrentAndMarksItWithCtrl)
{
    writeLesson({s1({"tom"}), s2(), s3()});
    // Start mode 6 opens the word page. Its sentence row is made of RecordWordLabel elements:
    // element 3 is "morning" and element 4 is punctuation.
    ASSERT_TRUE(testenv::setStartMode(m_folder, 6));
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->state().ModeIndex.toInt(), 6);
    ControlMap &controls = form->windowFrame()->controls();
    const auto row = [&](int k) { return controls.findAs<QLabel>(ControlMap::element(u"RecordWordLabel", k)); };
    const auto caption = [&](const char16_t *name) { return controls.findAs<QLabel>(name)->text(); };
    ASSERT_NE(row(3), nullptr);
    ASSERT_EQ(s(row(3)->text().trimmed()), "morning");
    const auto click = [&](int k, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
        if (m & Qt::ControlModifier)
            QTest::keyPress(form.get(), Qt::Key_Control);
        QTest::mousePress(row(k), b, m, QPoint(2, 2));
        QTest::mouseRelease(row(k), b, m, QPoint(2, 2));
        if (m & Qt::ControlModifier)
            QTest::keyRelease(form.get(), Qt::Key_Control);
        QCoreApplication::processEvents();
    };

    // A plain click: the word becomes the current word, chosen by the learner; nothing saved.
    click(3, Qt::LeftButton);
    // Label1(142) shows the current word and Label1(150) where it came from, here the learner's
    // own pick.
    EXPECT_EQ(s(caption(u"Label1(142)")), "morning");
    EXPECT_EQ(s(caption(u"Label1(150)")), "用户指定");
    EXPECT_EQ(stored(), (QStringList{s1({"tom"}), s2(), s3()}));
    // A punctuation label only records the click.
    click(4, Qt::LeftButton);
    // The punctuation click sets SenCurrentWord to 4, but the current word stays "morning".
    EXPECT_EQ(form->state().SenCurrentWord.toInt(), 4);
    EXPECT_EQ(s(caption(u"Label1(142)")), "morning");
    // Ctrl + right click marks the word in the lesson file; again unmarks it.
    click(3, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(stored(), (QStringList{s1({"morning", "tom"}), s2(), s3()}));
    click(3, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(stored(), (QStringList{s1({"tom"}), s2(), s3()}));
}

TEST_F(NewWordsFlow, TheDictionaryBoxOfATemporaryWordPageReturnsUnlessTextIsSelected)
{
    writeLesson({s1({"tom"}), s2(), s3()});
    ASSERT_TRUE(testenv::setStartMode(m_folder, 6));
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ControlMap &controls = form->windowFrame()->controls();
    auto *box = controls.findAs<QTextEdit>(u"RichTextBox5");
    ASSERT_NE(box, nullptr);
    box->show();
    box->setPlainText(QStringLiteral("tom n. a name"));
    // Picture7(63) is the prompt; ReturnMode 1 names the page that a plain release returns to.
    QWidget *prompt = controls.find(u"Picture7(63)");
    form->state().ReturnMode = 1;
    prompt->show();
    // A selection keeps the page and ends the prompt.
    QTextCursor sel(box->document());
    sel.setPosition(0);
    sel.setPosition(3, QTextCursor::KeepAnchor);
    box->setTextCursor(sel);
    // Releasing over a selection of "tom" hides the prompt and keeps mode 6.
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt->isHidden());
    EXPECT_EQ(form->state().ModeIndex.toInt(), 6);
    // A plain click returns to the page it came from.
    prompt->show();
    // A cursor with no selection makes the release a plain click, which brings back mode 1.
    box->setTextCursor(QTextCursor(box->document()));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->state().ModeIndex.toInt(), 1);
}

TEST_F(NewWordsFlow, AutomaticWordBrowsingAdvisesWhenTheHeldBackMeaningHasNoTimeToComeOut)
{
    writeLesson({s1({"tom"}), s2(), s3()});
    auto form = start();
    Form2 &menus = *form->form2();
    const auto choose = [&](const char *group, int i) { menus.item(QString::fromLatin1(group), i)->trigger(); };
    // Item 0 of RecordModeSet turns WordAutoMode off, and the WordLate item then reads "点出词义".
    choose("RecordModeSet", 0);
    EXPECT_FALSE(form->state().WordAutoMode);
    EXPECT_EQ(menus.item(QStringLiteral("WordLate"))->text(), QStringLiteral("点出词义"));
    EXPECT_TRUE(menus.checked(QStringLiteral("RecordModeSet"), 0));

    struct Case
    {
        bool late, noPause, once, noRead;
        QStringList advice;
    };
    const QString pause = QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间");
    const QString read = QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次");
    // Each case sets WordLate, the pause (item 0 or 2), the read count (0 or 1) and sentence
    // reading (0 or 1). In these cases the pause advice comes when late and noPause hold, and the
    // read advice when late and noRead hold, pause first.
    const QList<Case> cases = {
        {false, true, true, true, {}},
        {true, false, true, false, {}},
        {true, true, true, false, {pause}},
        {true, false, false, true, {read}},
        {true, true, true, true, {pause, read}},
    };
    for (const Case &c : cases) {
        choose("RecordModeSet", 0);
        menus.setChecked(QStringLiteral("WordLate"), -1, c.late);
        choose("WordIntTimeSet", c.noPause ? 0 : 2);
        choose("WordReadNumSet", c.once ? 0 : 1);
        choose("RecordModeReadSet", c.noRead ? 0 : 1);
        // The watcher is made after the setup choices, so it sees only the messages of the switch
        // to automatic mode.
        BoxWatcher boxes;
        choose("RecordModeSet", 1);
        QTest::qWait(30);
        EXPECT_EQ(boxes.texts, c.advice) << c.late << c.noPause << c.once << c.noRead;
        EXPECT_TRUE(form->state().WordAutoMode);
        EXPECT_TRUE(menus.checked(QStringLiteral("RecordModeSet"), 1));
        EXPECT_FALSE(menus.checked(QStringLiteral("RecordModeSet"), 0));
        EXPECT_EQ(menus.item(QStringLiteral("WordLate"))->text(), QStringLiteral("词义缓出"));
        EXPECT_EQ(menus.checked(QStringLiteral("WordLate")), c.late); // the check survives
    }
}

TEST_F(NewWordsFlow, AClickedListRowShowsTheWordsLevelBesideIt)
{
    writeLesson({s1({"morning", "tom"}), s2(), s3()});
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    WordListPicture &l = list(*form);
    ASSERT_EQ(rows(*form), (QStringList{"morning", "tom"}));
    // A press and a release, then a full click, on the row's English area.
    const auto click = [&](int row) {
        QTest::mousePress(l.englishArea(row), Qt::LeftButton);
        QTest::mouseRelease(l.englishArea(row), Qt::LeftButton);
        QTest::mouseClick(l.englishArea(row), Qt::LeftButton);
    };
    for (int row : {1, 2}) {
        click(row);
        // The expected level comes from Form4's lists for the row's form. An empty level hides the
        // badge and shows "当前单词无分级".
        const QString level = WordLists::levelText(form->form4()->lists().level(rows(*form)[row - 1]));
        if (level.isEmpty()) {
            EXPECT_TRUE(l.levelBadge()->isHidden()) << row;
            EXPECT_EQ(l.levelText()->text(), QStringLiteral("当前单词无分级"));
        } else {
            EXPECT_TRUE(l.levelBadge()->isVisible()) << row;
            EXPECT_EQ(l.levelText()->text(), level);
            // Beside the row's add icon, its text whole inside the badge.
            EXPECT_GT(l.levelBadge()->x(), l.addImage(row)->x());
            EXPECT_NEAR(l.levelBadge()->y(), l.addImage(row)->y(), 10);
            EXPECT_LE(l.levelText()->geometry().right(), l.levelBadge()->width());
            EXPECT_GE(l.tagBadge()->x(), l.levelBadge()->geometry().right());
            shot(*form, "newword-level");
        }
    }
}
