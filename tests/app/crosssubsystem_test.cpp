// The whole program on fake devices: what one subsystem asks of another reaches it, as the
// learner sees it. Continuous reading keeps the full text at the current sentence and hides
// the Chinese bubble, sizing a window edge hides the skin's edge tiles, and the first tick
// after the window is shown finishes the layout of the start lesson.
#include "app/form1.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencerecord.h"
#include "lesson/treeview1.h"
#include "modes/fulltext/textpages.h"
#include "menus/form2.h"
#include "modes/modeshost.h"
#include "platform/richtextstore.h"
#include "programrig.h"
#include "state/allports.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A first start on the full-text page, its start lesson made `sentences` long (the records
// of the installed lesson over again, each 2 s after the one before).
class CrossSubsystem : public ::testing::Test
{
protected:
    CrossSubsystem()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 1));
    }

    void lengthenStartLesson(int sentences)
    {
        QString book, lesson;
        {
            auto form = start();
            book = form->state().CurrentBook;
            lesson = form->state().LessonIndex.toText();
        }
        const QString file = m_folder.file(QStringLiteral("Book/%1/%2.dat").arg(book, lesson));
        const QStringList records = LessonFile::split(RichText::load(file).text);
        ASSERT_FALSE(records.isEmpty());
        QStringList longer;
        for (int i = 0; i < sentences; ++i) {
            QStringList fields = records[i % records.size()].split(u'#');
            fields[2] = QString::number(1 + 2 * i);
            fields[3] = QString::number(2.5 + 2 * i);
            longer << fields.join(u'#');
        }
        ASSERT_TRUE(RichText::save(file, LessonFile::join(longer)).ok);
    }

    std::unique_ptr<Form1> start()
    {
        return testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
    }

    void runUntilSentence(Form1 &form, int to)
    {
        for (int i = 0; i < 20000 && form.state().f.toInt() != to; ++i)
            m_clock.advance(10);
    }

    // Reads the lesson on from the current sentence, once each, moving on by itself.
    static void readContinuously(Form1 &form)
    {
        Form1State &s = form.state();
        s.AllReadCount = 1;
        s.TM24 = QStringLiteral("1");
        s.SeeMode = 1;
        form.ports().sound->SenPlaySound();
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
};

} // namespace

TEST_F(CrossSubsystem, ContinuousReadingKeepsTheCurrentSentenceInView)
{
    lengthenStartLesson(60);
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    fulltext::TextPages &pages = *form->textPages();
    ASSERT_EQ(form->state().AllSenCount.toInt(), 60);
    ASSERT_TRUE(pages.fullTextPage()->isVisible());
    const int viewport = pages.fullTextViewport()->height();
    ASSERT_GT(pages.fullTextContent()->height(), 3 * viewport) << "the lesson must not fit its page";

    readContinuously(*form);
    for (int target : {20, 40, 60}) {
        runUntilSentence(*form, target);
        ASSERT_EQ(form->state().f.toInt(), target);
        // The last word of the current sentence lies inside the page.
        const int lastWord = pages.model().AllWordCount;
        int k = lastWord;
        while (k > 1 && !pages.model().AllWordLine[k].visible)
            --k;
        const QRect word = pages.look().rect(pages.model().label(k).box).toRect();
        const int onPage = word.bottom() + pages.fullTextContent()->y();
        EXPECT_GT(onPage, 0) << "sentence " << target;
        EXPECT_LE(onPage, viewport) << "sentence " << target;
    }
    EXPECT_LT(pages.fullTextContent()->y(), -2 * viewport); // the text has scrolled down
}

TEST_F(CrossSubsystem, TheNextSentenceOfContinuousReadingHidesTheChineseBubble)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QWidget *bubble = form->textPages()->chineseBubble();
    bubble->show();
    readContinuously(*form);
    runUntilSentence(*form, 2);
    ASSERT_EQ(form->state().f.toInt(), 2);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(CrossSubsystem, SizingAWindowEdgeHidesTheSkinsEdgeTilesUntilTheRelease)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ControlMap &controls = form->windowFrame()->controls();
    QWidget *edge = controls.find(u"Label1(237)");
    ASSERT_NE(edge, nullptr);
    const std::vector<QWidget *> tiles{controls.find(u"Image14(0)"), controls.find(u"Image5(0)")};
    for (QWidget *tile : tiles) {
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->isVisible());
    }
    const int width = form->width();
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(2, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(42, 40), edge->mapToGlobal(QPointF(42, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edge, &move);
    for (QWidget *tile : tiles)
        EXPECT_FALSE(tile->isVisible());
    EXPECT_GT(form->width(), width);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(42, 40));
    for (QWidget *tile : tiles)
        EXPECT_TRUE(tile->isVisible());
    EXPECT_EQ(qRound(form->state().TM21.toNumber() / 15), form->width());

    // The edge's handler of the mode code reaches the frame's tiles as well.
    LabelDispatch &labels = form->modes()->labels();
    labels.Label1_MouseMove(238, 1, 0, 30);
    for (QWidget *tile : tiles)
        EXPECT_FALSE(tile->isVisible());
    labels.Label1_MouseUp(238, 1, 0, 30);
    for (QWidget *tile : tiles)
        EXPECT_TRUE(tile->isVisible());
}

TEST_F(CrossSubsystem, TheFirstTickAfterTheWindowShowsPlacesSentenceOnesIconOnItsFirstWord)
{
    auto form = start();
    fulltext::TextPages &pages = *form->textPages();
    // The layout moves the icon off its word until the window is on screen.
    pages.model().sentence(1).voice.top += 300;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(50); // WinTimer: 10 ms after the show
    const QRectF word = pages.look().rect(pages.model().label(1).box);
    const QRectF icon = pages.look().rect(pages.model().sentence(1).voice);
    EXPECT_NEAR(icon.center().y(), word.center().y(), 1.5);
    EXPECT_EQ(form->lessonPages()->TreeView1Widget()->selectedNode(), form->state().NodeIndex.toInt());
}


TEST_F(CrossSubsystem, ABookNameHoldingPercentSignsFindsItsOwnLessonFiles)
{
    auto form = start();
    const QString book = QStringLiteral("课本%1%2%99");
    QDir(m_folder.path()).mkpath(QStringLiteral("Book/") + book);
    ASSERT_TRUE(RichText::save(m_folder.file(QStringLiteral("Book/") + book + QStringLiteral("/2.dat")), QStringLiteral("*")).ok);
    form->state().CurrentBook = book;
    EXPECT_TRUE(form->ports().lesson->lessonFileExists(2));
    EXPECT_FALSE(form->ports().lesson->lessonFileExists(3));
}

TEST_F(CrossSubsystem, ThePracticeAnswerBoxesShowNoContextMenuTheWordBoxDoes)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ControlMap &controls = form->windowFrame()->controls();
    // A right click that opens a menu: the menu is noted and closed again.
    auto menuShownBy = [](QWidget *box) {
        bool shown = false;
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu *>(w) && w->isVisible()) {
                    shown = true;
                    w->close();
                }
        });
        closer.start();
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(box, &request);
        QTest::qWait(150);
        return shown;
    };
    for (const char16_t *name : {u"CurrentWordWriteText", u"WriteWordText", u"BackText", u"WriteText"}) {
        QWidget *box = controls.find(name);
        ASSERT_NE(box, nullptr) << QString::fromUtf16(name).toStdString();
        EXPECT_FALSE(menuShownBy(box)) << QString::fromUtf16(name).toStdString();
    }
    if (QWidget *wordBox = controls.find(u"Text1(3)"))
        EXPECT_TRUE(menuShownBy(wordBox));
}

TEST_F(CrossSubsystem, AThemeAndAFullTextFontReachTheOpenLessonsPagesAtOnce)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    fulltext::TextPages &pages = *form->textPages();
    const QColor before = pages.look().page;
    for (int item = 0; item < 5 && pages.look().page == before; ++item)
        form->windowFrame()->themes().BackColorSet_Click(item);
    EXPECT_NE(pages.look().page, before); // no other lesson had to open

    form->state().AllWordFontSize = 30;
    pages.refreshLookAndLayout(); // as if the learner had chosen that size
    ASSERT_DOUBLE_EQ(pages.look().word.pointSizeF(), 30);
    form->windowFrame()->fonts().AllFontSize_Click(3); // "恢复默认"
    EXPECT_LT(pages.look().word.pointSizeF(), 30);
}

TEST_F(CrossSubsystem, TheNotebookMenuShowsTheNotebooksNames)
{
    const QString names = m_folder.file(QStringLiteral("SETTING/BookList/我的笔记本.dat"));
    ASSERT_TRUE(RichText::save(names, QStringLiteral("^旅行句子^工作^^")).ok);
    auto form = start();
    Form2 &menus = *form->form2();
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 0), QStringLiteral("旅行句子"));
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 1), QStringLiteral("工作"));
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 2), QString());
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 3), QStringLiteral("第4笔记本"));
}
