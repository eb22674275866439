// The real main window on a fresh program folder filled from the installation data, laid
// out at the default, the minimum and a large size: the course tree and the sentence page
// lie inside the window side by side, the texts of the sentence page do not overlap, and
// nothing covers its buttons.
#include "app/form1.h"
#include "state/allports.h"
#include "app/form1wiring.h"
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/treeview1.h"
#include "platform/richtextstore.h"
#include "programrig.h"
#include "testenv.h"
#include "window/windowsubsystem.h"

#include <QDebug>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A first start with the study mode set to the sentence page (field 3 of the settings).
class Form1Layout : public ::testing::Test
{
protected:
    Form1Layout()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    std::unique_ptr<Form1> start() { return testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log)); }

    static SentencePage &page(Form1 &form) { return *form.lessonPages()->SenModePicture(); }

    // Laid out at w x h pixels, as the frame does after a size change.
    static void layOut(Form1 &form, int w, int h)
    {
        form.resize(w, h);
        form.windowFrame()->layout().WinMax();
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
};

// A control's rectangle in the window's coordinates.
QRect onWindow(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Everything below is checked for the sentence that is current.
void expectSentencePageInPlace(Form1 &form, const SentencePage &p, const QString &where)
{
    SCOPED_TRACE(where.toStdString());
    const QRect window = form.rect();
    const QWidget *tree = form.lessonPages()->TreeView1Widget();
    const QRect treeRect = QRect(tree->pos(), tree->size());
    const QRect pageRect = QRect(p.pos(), p.size());
    EXPECT_TRUE(window.contains(treeRect)) << "tree outside the window";
    EXPECT_TRUE(window.contains(pageRect)) << "page outside the window";
    // The tree keeps its design width and the page area begins to its right.
    EXPECT_EQ(tree->width(), 2955 / 15);
    EXPECT_GE(p.x(), treeRect.right());
    // The page area ends 90 r inside the right edge and 400 r above the bottom, the tree 415 r
    // above it (whole pixels of 15 twips at r = 1).
    EXPECT_EQ(pageRect.right() + 1, window.width() - 6);
    EXPECT_EQ(pageRect.bottom() + 1, window.height() - 27);
    EXPECT_EQ(treeRect.bottom() + 1, window.height() - 28);
    EXPECT_TRUE(tree->isVisibleTo(&form));
    EXPECT_TRUE(p.isVisibleTo(&form));

    // The words of the sentence, and the lines below them, on the page.
    const int n = int(form.state().SenWordCount.toInt());
    ASSERT_GT(n, 0);
    QRect words;
    for (int k = 1; k <= n; ++k) {
        const QLabel *word = p.SenWordLabel().at(k - 1);
        EXPECT_TRUE(word->isVisibleTo(&p)) << "word " << k;
        words |= word->geometry();
    }
    const QRect chinese = p.SenChineseLabel()->geometry();
    const QRect note = p.SenNoteText()->geometry();
    const QRect pageArea = p.rect();
    if (qEnvironmentVariableIsSet("LAYOUT_DEBUG"))
        qWarning() << where << "page" << pageRect << "words" << words << "chinese" << chinese << "note" << note
                   << "back" << p.SenBackCommand()->geometry() << "tip" << p.findChild<QLabel *>(QStringLiteral("Label1(38)"))->geometry();
    for (const QRect &r : {words, chinese, note})
        EXPECT_TRUE(pageArea.contains(r)) << "a text area reaches outside the page";
    EXPECT_GE(chinese.top(), words.bottom()) << "the Chinese line overlaps the words";
    EXPECT_LE(chinese.right(), pageArea.right());
    EXPECT_GE(note.top(), chinese.bottom()) << "the annotation box overlaps the Chinese line";

    // The bottom row: help line, buttons, Chinese switch, counter; none overlaps another or
    // the annotation box, and each button is what the window shows at its centre.
    const QList<const QWidget *> row{p.findChild<QLabel *>(QStringLiteral("Label1(38)")), p.SenPlayCommand(), p.SenBackCommand(),
                                     p.SenNextCommand(), p.SenBegainCommand(), p.SenChineseCheckImage(),
                                     p.SenShowChineseLabel(), p.counterLabel()};
    for (qsizetype i = 0; i < row.size(); ++i) {
        ASSERT_NE(row[i], nullptr);
        const QRect a = row[i]->geometry();
        EXPECT_TRUE(pageArea.contains(a)) << row[i]->objectName().toStdString() << " outside the page";
        EXPECT_FALSE(a.intersects(note)) << row[i]->objectName().toStdString() << " under the annotation box";
        EXPECT_FALSE(a.intersects(words) || a.intersects(chinese)) << row[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < row.size(); ++j)
            EXPECT_FALSE(a.intersects(row[j]->geometry()))
                << row[i]->objectName().toStdString() << " overlaps " << row[j]->objectName().toStdString();
    }
    for (const QPushButton *button :
         {p.SenPlayCommand(), p.SenBackCommand(), p.Command2(), p.SenNextCommand(), p.SenBegainCommand()}) {
        if (!button->isVisibleTo(&form))
            continue;
        const QPoint centre = onWindow(button, &form).center();
        EXPECT_EQ(form.childAt(centre), button) << button->objectName().toStdString() << " is covered";
    }
}

} // namespace

TEST_F(Form1Layout, SentencePageAtTheDefaultMinimumAndALargeSize)
{
    auto form = start();
    // The first start applies the default size, 14700 x 10200 twips.
    EXPECT_EQ(form->size(), QSize(14700 / 15, 10200 / 15));
    expectSentencePageInPlace(*form, page(*form), QStringLiteral("default size"));

    const struct { int w, h; const char *name; } sizes[] = {
        {12150 / 15, 8700 / 15, "minimum size"}, {1280, 990, "large size"}, {14700 / 15, 10200 / 15, "back to default"}};
    for (const auto &size : sizes) {
        layOut(*form, size.w, size.h);
        EXPECT_EQ(form->size(), QSize(size.w, size.h));
        expectSentencePageInPlace(*form, page(*form), QString::fromLatin1(size.name));
    }
}

TEST_F(Form1Layout, EverySentenceOfTheLessonFitsAtTheMinimumSize)
{
    auto form = start();
    layOut(*form, 12150 / 15, 8700 / 15);
    SentencePage &p = page(*form);
    const int count = form->lessonPages()->session().SenCountLabel();
    ASSERT_GT(count, 1);
    for (int k = 1; k <= count; ++k) {
        ASSERT_EQ(int(form->state().f.toInt()), k);
        expectSentencePageInPlace(*form, p, QStringLiteral("sentence %1").arg(k));
        if (k < count)
            p.SenNextCommand()->click();
    }
    // At the last sentence the end-of-lesson button stands beside a disabled Next.
    EXPECT_TRUE(p.SenBegainCommand()->isVisibleTo(&p));
    EXPECT_FALSE(p.SenNextCommand()->isEnabled());
}

TEST_F(Form1Layout, ChineseLineAndAnnotationFollowTheRulesAfterAResize)
{
    auto form = start();
    layOut(*form, 1280, 990);
    const SentencePage &p = page(*form);
    const int n = int(form->state().SenWordCount.toInt());
    const QLabel *last = p.SenWordLabel().at(n - 1);
    const QRect chinese = p.SenChineseLabel()->geometry();
    const QRect note = p.SenNoteText()->geometry();
    // 135 r under the last word, 155 r between the line and the box, the box 690 r above the
    // page's bottom and 300 r inside its right edge (r = 1 here: whole pixels of 15 twips).
    EXPECT_EQ(chinese.top(), last->y() + last->height() + 9);
    EXPECT_EQ(note.top(), chinese.top() + chinese.height() + 10);
    EXPECT_EQ(note.top() + note.height(), p.height() - 46);
    EXPECT_EQ(note.left() + note.width(), p.width() - 20 + (note.left() - chinese.left()));
    // The mask line lies exactly over the Chinese line.
    EXPECT_EQ(p.maskLabel()->geometry(), chinese);
}

TEST_F(Form1Layout, ALongSentenceWrapsInsideThePageAndTheLinesBelowMoveDown)
{
    auto form = start();
    LessonSession &session = form->lessonPages()->session();
    SentencePage &p = page(*form);
    // Sentence 1 with its words six times over.
    const QString record = session.BasicLabel(1);
    const qsizetype hash = record.indexOf(u'#');
    ASSERT_GT(hash, 2);
    const QString words = record.left(hash);
    QString longer = words;
    for (int i = 0; i < 5; ++i)
        longer += QStringLiteral(" ^") + words.mid(1);
    session.setBasicLabel(1, longer + record.mid(hash));
    session.LoadSentence();
    layOut(*form, 12150 / 15, 8700 / 15);

    const int n = int(form->state().SenWordCount.toInt());
    ASSERT_GT(n, 20);
    const QLabel *first = p.SenWordLabel().at(0);
    const QLabel *last = p.SenWordLabel().at(n - 1);
    EXPECT_GT(last->y(), first->y() + first->height()) << "the sentence stays on one line";
    for (int k = 1; k <= n; ++k) {
        const QLabel *word = p.SenWordLabel().at(k - 1);
        // Only a space or a punctuation token may stand past the limit, at the end of a line.
        if (word->text().trimmed().isEmpty() || !word->text().at(0).isLetter())
            continue;
        EXPECT_LE(word->x() + word->width(), p.width() - 20) << "word " << k;
    }
    expectSentencePageInPlace(*form, p, QStringLiteral("long sentence"));

    // A Chinese line longer than the line width wraps to it, in whole lines of its font.
    auto *chinese = p.SenChineseLabel();
    chinese->setText(QString(QStringLiteral("早上好，本！")).repeated(20));
    form->windowFrame()->layout().WinMax();
    const int limit = qRound(form->state().SenLineWidth / 15);
    const auto *lineHeight = form->windowFrame()->controls().find(u"Label1(53)");
    ASSERT_NE(lineHeight, nullptr);
    EXPECT_EQ(chinese->width(), limit);
    EXPECT_GT(chinese->height(), lineHeight->height());
    EXPECT_EQ(chinese->height() % lineHeight->height(), 0);
    EXPECT_LE(chinese->x() + chinese->width(), p.width());
    EXPECT_GE(p.SenNoteText()->y(), chinese->y() + chinese->height());
}

TEST_F(Form1Layout, ThePlayButtonPlaysTheSentenceFromItsStart)
{
    auto form = start();
    const auto seeks = [this] {
        return std::count_if(m_log.cbegin(), m_log.cend(),
                             [](const QString &line) { return line.startsWith(QStringLiteral("player seek")); });
    };
    const auto before = seeks();
    page(*form).SenPlayCommand()->click();
    EXPECT_EQ(seeks(), before + 1);
}

TEST_F(Form1Layout, AResizeByTheWindowManagerLaysTheWindowOutAndKeepsTheBounds)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Nothing of the program runs: the size comes from outside (snapping, a key).
    form->setGeometry(40, 30, 1100, 760);
    QCoreApplication::processEvents();
    expectSentencePageInPlace(*form, page(*form), QStringLiteral("after the window manager's resize"));
    EXPECT_EQ(qRound(form->state().TM21.toNumber() / 15), 1100);
    EXPECT_EQ(qRound(form->state().TM22.toNumber() / 15), 760);
}

TEST_F(Form1Layout, TheFramesProceduresAreReachedThroughThePort)
{
    auto form = start();
    // Another subsystem's WinMax after a size change (leaving mini mode does this).
    form->resize(12150 / 15, 8700 / 15);
    form->ports().window->WinMax();
    expectSentencePageInPlace(*form, page(*form), QStringLiteral("after WinMax through the port"));
    // The lesson reader's WinSize puts the normal bounds back.
    form->ports().window->WinSize();
    EXPECT_EQ(form->size(), QSize(14700 / 15, 10200 / 15));
    expectSentencePageInPlace(*form, page(*form), QStringLiteral("after WinSize through the port"));
}

TEST_F(Form1Layout, TheFirstSentenceNoticeStandsOnTheWindowAtThePagesLeft)
{
    auto form = start();
    SentencePage &p = page(*form);
    ASSERT_TRUE(p.Command2()->isVisibleTo(&p)); // sentence 1: the sentence-1 button replaces Previous
    p.Command2()->click();
    const QLabel *toast = p.firstSentenceToast();
    ASSERT_TRUE(toast->isVisibleTo(form.get()));
    EXPECT_EQ(toast->parentWidget(), form.get());
    EXPECT_EQ(toast->x(), p.x());
    EXPECT_TRUE(form->rect().contains(toast->geometry()));
    EXPECT_EQ(form->childAt(toast->geometry().center()), toast);
}
