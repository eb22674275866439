// The sentence page's note box on the assembled program: an annotation typed for a
// sentence is saved on that sentence and no other, however the page moves on.
#include "app/form1.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/sentencerecord.h"
#include "platform/richtextstore.h"
#include "programrig.h"
#include "state/allports.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets its own program folder filled from the install data and set to start in mode 2,
// the mode whose sentence page these tests drive, so no note typed in one test can reach another.
class AnnotationFlow : public ::testing::Test
{
protected:
    AnnotationFlow()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    // A failed activation is only recorded and the form is still returned; typeNote's focus checks
    // are what depend on the window being active.
    std::unique_ptr<Form1> start()
    {
        auto form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    static SentencePage &page(Form1 &form) { return *form.lessonPages()->SenModePicture(); }
    // f is the current sentence, counted from 1: a fresh start is on sentence 1 and one click on
    // the next button makes it 2.
    static int f(Form1 &form) { return int(form.state().f.toInt()); }

    // The annotations of the open lesson's file on disk, sentence 1 first.
    QStringList savedNotes(Form1 &form) const
    {
        // The path is Book/<CurrentBook>/<LessonIndex>.dat, taken from the state at call time, and
        // the file is read from disk, so a note counts only once it has been written there.
        const QString file = m_folder.file(QStringLiteral("Book/%1/%2.dat")
                                               .arg(form.state().CurrentBook, form.state().LessonIndex.toText()));
        QStringList notes;
        // One annotation per record in file order, so notes[k - 1] belongs to sentence k; notes[1]
        // is sentence 2.
        for (const QString &record : LessonFile::split(RichText::load(file).text))
            notes << SentenceRecord(record).annotation();
        return notes;
    }

    // Puts the focus into the note box and types `text` at its end.
    static void typeNote(Form1 &form, const QString &text)
    {
        QPlainTextEdit *box = page(form).SenNoteText();
        box->setFocus();
        QApplication::processEvents();
        if (!box->hasFocus()) {
            // A busy machine can leave the offscreen window inactive for a moment after a
            // sentence change; the learner's click in the box activates it.
            form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            box->setFocus();
            QApplication::processEvents();
        }
        ASSERT_TRUE(box->hasFocus()) << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "no active window");
        // The cursor goes to the end so that the typed text is appended to whatever note the box
        // already shows.
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, text);
    }

    static void takeFocusAway(Form1 &form)
    {
        // Putting the focus on the next button is the focus-out after which these tests expect the
        // note to be on disk; savedNotes is read only after it.
        page(form).SenNextCommand()->setFocus();
        QApplication::processEvents();
    }

    void runUntilSentence(Form1 &form, int to)
    {
        // At most 6000 ticks of 10 ms, 60 s of fake clock; the loop stops as soon as f reaches
        // `to`, and the caller's ASSERT_EQ then tells whether it got there.
        for (int i = 0; i < 6000 && f(form) != to; ++i)
            m_clock.advance(10);
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
};

} // namespace

TEST_F(AnnotationFlow, ANoteTypedOnSentenceTwoStaysThereWhenTheButtonSteps)
{
    auto form = start();
    page(*form).SenNextCommand()->click();
    ASSERT_EQ(f(*form), 2);
    typeNote(*form, QStringLiteral("note two"));
    page(*form).SenNextCommand()->click(); // the button takes no focus: the box keeps it
    ASSERT_EQ(f(*form), 3);
    EXPECT_TRUE(page(*form).SenNoteText()->toPlainText().isEmpty()); // sentence 3's own note
    takeFocusAway(*form);
    // Empty notes on sentences 1 and 3 show that the note landed on neither neighbour of sentence
    // 2.
    const QStringList notes = savedNotes(*form);
    ASSERT_GE(notes.size(), 3);
    EXPECT_EQ(notes[1], QStringLiteral("note two"));
    EXPECT_EQ(notes[0], QString());
    EXPECT_EQ(notes[2], QString());
}

TEST_F(AnnotationFlow, ANoteTypedWhileTheReadLoopMovesOnStaysOnItsSentence)
{
    auto form = start();
    page(*form).SenNextCommand()->click(); // sentence 2, heard and then left by itself
    ASSERT_EQ(f(*form), 2);
    typeNote(*form, QStringLiteral("heard"));
    // No click here: only the advancing clock moves the page from sentence 2 to 3 while the box
    // still has the focus.
    runUntilSentence(*form, 3);
    ASSERT_EQ(f(*form), 3);
    takeFocusAway(*form);
    const QStringList notes = savedNotes(*form);
    ASSERT_GE(notes.size(), 3);
    EXPECT_EQ(notes[1], QStringLiteral("heard"));
    EXPECT_EQ(notes[2], QString());
}

TEST_F(AnnotationFlow, EditingKeysInTheBoxEditTheTextAndStepNoSentence)
{
    auto form = start();
    page(*form).SenNextCommand()->click();
    ASSERT_EQ(f(*form), 2);
    typeNote(*form, QStringLiteral("bc"));
    QPlainTextEdit *box = page(*form).SenNoteText();
    // After typing "bc" the cursor is at the end; these keys move it around the box, and the final
    // Home leaves it at position 0, so the "a " typed next gives "a bc". None of them may change
    // f.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right,
                        Qt::Key_Home})
        QTest::keyClick(box, key);
    QTest::keyClicks(box, QStringLiteral("a "));
    EXPECT_EQ(f(*form), 2);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a bc"));
    takeFocusAway(*form);
    const QStringList notes = savedNotes(*form);
    ASSERT_GE(notes.size(), 2);
    EXPECT_EQ(notes[1], QStringLiteral("a bc"));
    // Outside the box the same key steps the page as before.
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    EXPECT_NE(f(*form), 2);
}

TEST_F(AnnotationFlow, AnotherLessonAndTheExitTakeTheNoteToItsOwnLesson)
{
    auto form = start();
    // The lambda reads the state each time it is called, so it names the file of whichever lesson
    // is open at that moment.
    auto lessonFile = [&] {
        return m_folder.file(QStringLiteral("Book/%1/%2.dat")
                                 .arg(form->state().CurrentBook, form->state().LessonIndex.toText()));
    };
    // Returns "?" for a sentence beyond the file's records, which keeps it apart from an empty
    // annotation.
    auto noteOf = [](const QString &file, int sentence) {
        const QStringList records = LessonFile::split(RichText::load(file).text);
        return sentence <= records.size() ? SentenceRecord(records[sentence - 1]).annotation() : QStringLiteral("?");
    };
    page(*form).SenNextCommand()->click();
    typeNote(*form, QStringLiteral("first lesson"));
    const QString first = lessonFile();
    // The tree takes another lesson while the box still has the focus.
    LessonSession &session = form->lessonPages()->session();
    // The node after the default lesson's node; the ASSERT_NE below confirms that this opened
    // another lesson file.
    session.treeNodeClicked(session.defaultLessonNode() + 1);
    const QString second = lessonFile();
    ASSERT_NE(second, first);
    // The first lesson's file already holds the note, although the box never lost the focus before
    // the switch.
    EXPECT_EQ(noteOf(first, 2), QStringLiteral("first lesson"));
    EXPECT_EQ(noteOf(second, 1), QString());
    EXPECT_EQ(noteOf(second, 2), QString());

    typeNote(*form, QStringLiteral("at exit"));
    // The exit is the only event after typing, so sentence 1 of the second lesson holds "at exit"
    // only if the exit writes the note.
    form->ExitCommand_Click();
    EXPECT_EQ(noteOf(second, 1), QStringLiteral("at exit"));
}

TEST_F(AnnotationFlow, AFocusInAndOutWithoutAnEditChangesNothing)
{
    // Sentence 1 carries an annotation with blanks around it.
    QString file;
    {
        // The first program runs in its own scope, so it exits and is destroyed before the file is
        // edited and cannot write over the edit.
        auto form = start();
        file = m_folder.file(QStringLiteral("Book/%1/%2.dat")
                                 .arg(form->state().CurrentBook, form->state().LessonIndex.toText()));
        form->ExitCommand_Click();
    }
    QStringList records = LessonFile::split(RichText::load(file).text);
    ASSERT_FALSE(records.isEmpty());
    SentenceRecord first(records[0]);
    ASSERT_TRUE(first.setField(SentenceRecord::Annotation, QStringLiteral("  spaced  ")));
    records[0] = first.text();
    ASSERT_TRUE(RichText::save(file, LessonFile::join(records)).ok);

    auto form = start();
    ASSERT_EQ(f(*form), 1);
    // The box shows the note trimmed while the file keeps the blanks, so writing the box back
    // without an edit would leave "spaced" on disk.
    EXPECT_EQ(page(*form).SenNoteText()->toPlainText(), QStringLiteral("spaced"));
    page(*form).SenNoteText()->setFocus();
    QApplication::processEvents();
    takeFocusAway(*form);
    form->ExitCommand_Click();
    const QStringList saved = LessonFile::split(RichText::load(file).text);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(SentenceRecord(saved[0]).annotation(), QStringLiteral("  spaced  ")); // not trimmed
}

TEST_F(AnnotationFlow, ThePlaceholderIsNeverDrawnOverTypedText)
{
    auto form = start();
    // Toggles once only when the setting isn't 1; whether the placeholder can show depends on this
    // setting.
    if (form->state().SenChineseCheck.toInt() != 1)
        form->lessonPages()->session().toggleSenChinese();
    QLabel *placeholder = page(*form).NoneNotePicture();
    ASSERT_TRUE(page(*form).SenNoteText()->toPlainText().isEmpty());
    EXPECT_TRUE(placeholder->isVisibleTo(&page(*form)));
    typeNote(*form, QStringLiteral("x"));
    // The placeholder must stay hidden even when this refresh runs while the box holds text.
    form->lessonPages()->session().showSentenceNote(); // a refresh while the box holds text
    EXPECT_FALSE(placeholder->isVisibleTo(&page(*form)));
}
