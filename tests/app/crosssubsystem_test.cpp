// The whole program on fake devices: what one subsystem asks of another reaches it, as the
// learner sees it. Continuous reading keeps the full text at the current sentence and hides
// the Chinese bubble, sizing a window edge hides the skin's edge tiles, and the first tick
// after the window is shown finishes the layout of the start lesson.
#include "app/form1.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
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
#include <QFile>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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

    // The program is started once, only to learn the start lesson's book and lesson, and is
    // destroyed at the end of the scope before the file is rewritten. Records are reused in a
    // cycle (i % size), and fields 2 and 3 are set to 1 + 2i and 2.5 + 2i: sentence 1 gets 1 and
    // 2.5, sentence 2 gets 3 and 4.5.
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

    // At most 20000 ticks of 10 ms, 200 s of fake clock, which is enough for 60 sentences placed 2
    // s apart.
    void runUntilSentence(Form1 &form, int to)
    {
        for (int i = 0; i < 20000 && form.state().f.toInt() != to; ++i)
            m_clock.advance(10);
    }

    // Reads the lesson on from the current sentence, once each, moving on by itself.
    static void readContinuously(Form1 &form)
    {
        // These state values are set before the sound port's SenPlaySound starts reading, so the
        // reading runs under them.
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
    // The viewport height is the page's visible height; the lesson's content must be more than
    // three viewports tall so that reading has to scroll it.
    const int viewport = pages.fullTextViewport()->height();
    ASSERT_GT(pages.fullTextContent()->height(), 3 * viewport) << "the lesson must not fit its page";

    readContinuously(*form);
    // Each check is made when the reading reaches that sentence: 20, 40 and the last one, 60.
    for (int target : {20, 40, 60}) {
        runUntilSentence(*form, target);
        ASSERT_EQ(form->state().f.toInt(), target);
        // The last word of the current sentence lies inside the page.
        const int lastWord = pages.model().AllWordCount;
        // The walk goes back from the model's last word to the last visible one, stopping at word
        // 1.
        int k = lastWord;
        while (k > 1 && !pages.model().AllWordLine[k].visible)
            --k;
        const QRect word = pages.look().rect(pages.model().label(k).box).toRect();
        // The content's y goes negative as the text scrolls, so the word's bottom plus that offset
        // is its place in the viewport, which must lie in (0, viewport].
        const int onPage = word.bottom() + pages.fullTextContent()->y();
        EXPECT_GT(onPage, 0) << "sentence " << target;
        EXPECT_LE(onPage, viewport) << "sentence " << target;
    }
    // Below -2 viewports means that the content really was scrolled and that the word was not in
    // view from the start.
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
    // Press at x 2 and move to x 42 with the left button held: a drag of 40 pixels on the edge
    // label.
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(2, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(42, 40), edge->mapToGlobal(QPointF(42, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edge, &move);
    for (QWidget *tile : tiles)
        EXPECT_FALSE(tile->isVisible());
    // Dragging the edge 40 pixels to the right must widen the window.
    EXPECT_GT(form->width(), width);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(42, 40));
    for (QWidget *tile : tiles)
        EXPECT_TRUE(tile->isVisible());
    // The state keeps the width at fifteen times its pixel value; rounding TM21 / 15 must give the
    // width left after the release.
    EXPECT_EQ(qRound(form->state().TM21.toNumber() / 15), form->width());

    // The edge's handler of the mode code reaches the frame's tiles as well.
    LabelDispatch &labels = form->modes()->labels();
    // The mode code's handler is called directly with index 238, and it must hide and show the
    // same frame tiles as the drag on the edge above.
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
    // After that tick the lesson tree's selection must also equal the state's NodeIndex.
    EXPECT_EQ(form->lessonPages()->TreeView1Widget()->selectedNode(), form->state().NodeIndex.toInt());
}


// The book name contains %1, %2 and %99, which QString::arg treats as markers if the name passes
// through it again. Lesson 2 has a file and lesson 3 has none, so each answer of lessonFileExists
// can be checked.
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
    // These four boxes must show no context menu at all.
    for (const char16_t *name : {u"CurrentWordWriteText", u"WriteWordText", u"BackText", u"WriteText"}) {
        QWidget *box = controls.find(name);
        ASSERT_NE(box, nullptr) << QString::fromUtf16(name).toStdString();
        EXPECT_FALSE(menuShownBy(box)) << QString::fromUtf16(name).toStdString();
    }
    // Checked only when the window has a Text1(3) control; when it has one, a right click must
    // open a menu there.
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
    // Up to five theme items are tried until the page colour changes, in case the first one
    // matches the current colour.
    for (int item = 0; item < 5 && pages.look().page == before; ++item)
        form->windowFrame()->themes().BackColorSet_Click(item);
    EXPECT_NE(pages.look().page, before); // no other lesson had to open

    form->state().AllWordFontSize = 30;
    // The refresh stands in for choosing the size in a menu, so the 30-point font is in place
    // before the default is restored.
    pages.refreshLookAndLayout(); // as if the learner had chosen that size
    ASSERT_DOUBLE_EQ(pages.look().word.pointSizeF(), 30);
    form->windowFrame()->fonts().AllFontSize_Click(3); // "恢复默认"
    EXPECT_LT(pages.look().word.pointSizeF(), 30);
}

TEST_F(CrossSubsystem, TheNotebookMenuShowsTheNotebooksNames)
{
    const QString names = m_folder.file(QStringLiteral("SETTING/BookList/我的笔记本.dat"));
    // The names are separated by ^; the test expects an empty caption for item 2 and a numbered
    // default caption for item 3.
    ASSERT_TRUE(RichText::save(names, QStringLiteral("^旅行句子^工作^^")).ok);
    auto form = start();
    Form2 &menus = *form->form2();
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 0), QStringLiteral("旅行句子"));
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 1), QStringLiteral("工作"));
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 2), QString());
    EXPECT_EQ(menus.caption(QStringLiteral("CurrentNoteIndex"), 3), QStringLiteral("第4笔记本"));
}

TEST_F(CrossSubsystem, TheMenusShowTheLessonsAndTheBooksStates)
{
    // A self-made book with one lesson, to open after the built-in one.
    const QString selfMade = QStringLiteral("[自建]课本1");
    {
        // The first program is used only for the built-in lesson's path; the self-made book gets a
        // copy of that lesson as its lesson 1, and the program is destroyed before the next start
        // reads the folder.
        auto form = start();
        const QString builtIn = m_folder.file(QStringLiteral("Book/%1/%2.dat")
                                                  .arg(form->state().CurrentBook, form->state().LessonIndex.toText()));
        QDir().mkpath(m_folder.file(QStringLiteral("Book/") + selfMade));
        ASSERT_TRUE(QFile::copy(builtIn, m_folder.file(QStringLiteral("Book/%1/1.dat").arg(selfMade))));
    }
    auto form = start();
    Form2 &menus = *form->form2();
    LessonSession &session = form->lessonPages()->session();
    // Both helpers return false when the menu has no such item, so a missing item also fails a
    // "true" check.
    auto visible = [&](const char *item, int index) {
        QAction *a = menus.item(QString::fromLatin1(item), index);
        return a && a->isVisible();
    };
    auto enabled = [&](const char *item, int index) {
        QAction *a = menus.item(QString::fromLatin1(item), index);
        return a && a->isEnabled();
    };
    // A built-in book: no notebook renaming, no self-made-book tools.
    ASSERT_FALSE(form->state().CurrentBook.contains(QStringLiteral("自建")));
    EXPECT_FALSE(visible("irk", 0));
    for (int item = 5; item <= 11; ++item)
        EXPECT_FALSE(visible("ytg", item)) << item;
    // Sentence 1: no merge with a sentence before it.
    ASSERT_EQ(form->state().f.toInt(), 1);
    // On sentence 1, TwoSen item 0 is disabled and item 1 is enabled; on the last sentence it is
    // the other way round.
    EXPECT_FALSE(enabled("TwoSen", 0));
    EXPECT_TRUE(enabled("TwoSen", 1));
    EXPECT_EQ(menus.caption(QStringLiteral("MiniNext")), QStringLiteral("下一句"));
    // The last sentence: no merge with a next one, and mini mode's next names what it does.
    const int n = session.SenCountLabel();
    // Setting f to the sentence count and then calling LoadSentence moves to the last sentence
    // without any click.
    form->state().f = n;
    session.LoadSentence();
    EXPECT_TRUE(enabled("TwoSen", 0));
    EXPECT_FALSE(enabled("TwoSen", 1));
    EXPECT_NE(menus.caption(QStringLiteral("MiniNext")), QStringLiteral("下一句"));
    // "继续" after a pause goes back to "暂停" when the sentence changes.
    menus.setCaption(QStringLiteral("MiniPause"), -1, QStringLiteral("继续"));
    form->state().f = 1;
    session.LoadSentence();
    EXPECT_EQ(menus.caption(QStringLiteral("MiniPause")), QStringLiteral("暂停"));

    // A self-made book offers its tools.
    session.treeNodeClicked(session.tree().firstNodeWithText(selfMade) + 1);
    ASSERT_EQ(form->state().CurrentBook, selfMade);
    for (int item = 5; item <= 11; ++item)
        EXPECT_TRUE(visible("ytg", item)) << item;
    EXPECT_FALSE(visible("irk", 0));
}

TEST_F(CrossSubsystem, TheMiniStripShowsTheNewSentencesWordsAndChinese)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->ports().modes->EnterMiniMode();
    ControlMap &controls = form->windowFrame()->controls();
    LessonPort &lesson = *form->ports().lesson;
    auto label = [&](const QString &name) { return qobject_cast<QLabel *>(controls.find(name)); };
    // Two sentences of different lengths, in both directions.
    int longer = 1;
    for (int k = 2; k <= lesson.SenCountLabel(); ++k)
        if (SentenceRecord(lesson.BasicLabel(k)).english().size() != SentenceRecord(lesson.BasicLabel(1)).english().size())
            longer = k;
    ASSERT_NE(longer, 1);
    for (int sentence : {longer, 1, longer}) {
        form->state().f = sentence;
        lesson.LoadSentence();
        const int n = int(form->state().SenWordCount.toInt());
        ASSERT_GT(n, 0);
        for (int k = 1; k <= n; ++k) {
            QLabel *word = label(QStringLiteral("MiniEnglishTextLabel(%1)").arg(k));
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->text(), lesson.senWordText(k)) << sentence << " word " << k;
            EXPECT_FALSE(word->isHidden());
        }
        // The label after the last word must be missing or hidden, so no word of a longer sentence
        // stays on the strip.
        QLabel *extra = label(QStringLiteral("MiniEnglishTextLabel(%1)").arg(n + 1));
        EXPECT_TRUE(!extra || extra->isHidden()); // no word of a longer sentence stays
        QLabel *chinese = label(QStringLiteral("MiniChineseTextLabel"));
        ASSERT_NE(chinese, nullptr);
        EXPECT_EQ(chinese->text(), SentenceRecord(lesson.BasicLabel(sentence)).chinese().trimmed());
        EXPECT_FALSE(chinese->text().isEmpty());
    }
}

TEST_F(CrossSubsystem, ARightPressOnPlayOpensTheSpeedMenu)
{
    // This overrides the fixture's start mode 1 before the start, so the program opens on the
    // sentence page with its play button.
    EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QString shown;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu *>(w) && w->isVisible()) {
                shown = w->objectName();
                w->close();
            }
    });
    closer.start();
    QPushButton *play = form->lessonPages()->SenModePicture()->SenPlayCommand();
    // Only a right press, with no release, has to open the menu, and the timer closes the menu
    // again.
    QTest::mousePress(play, Qt::RightButton, {}, QPoint(5, 5));
    QTest::qWait(150);
    EXPECT_EQ(shown, QStringLiteral("RightMenu"));
}

namespace {

// Notes every menu and message box that opens while it runs, and closes it.
struct ModalWatcher
{
    // Entries are in opening order; message boxes are accepted rather than closed.
    QStringList opened; // "menu <objectName>" or "box <title>|<text>"
    QTimer closer;

    ModalWatcher()
    {
        // The 30 ms interval keeps within the waits of 100 ms that the tests use after each click.
        closer.setInterval(30);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (qobject_cast<QMenu *>(w)) {
                    opened << QStringLiteral("menu ") + w->objectName();
                    w->close();
                } else if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    opened << QStringLiteral("box ") + box->windowTitle() + u'|' + box->text();
                    box->accept();
                }
            }
        });
        closer.start();
    }
};

} // namespace

TEST_F(CrossSubsystem, TheFullTextPagesSettingsIconHelpLinkAndEngineLinkWork)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    fulltext::TextPages &pages = *form->textPages();
    ASSERT_TRUE(pages.settingsIcon()->isVisibleTo(pages.fullTextPage()));
    ASSERT_TRUE(pages.moreLabel()->isVisibleTo(pages.fullTextPage()));
    // The icon at the page's top right, the link in its bottom row.
    const QRect page = pages.fullTextPage()->rect();
    EXPECT_GT(pages.settingsIcon()->x(), page.width() / 2);
    EXPECT_LT(pages.settingsIcon()->y(), page.height() / 4);
    EXPECT_GT(pages.moreLabel()->y(), page.height() * 3 / 4);
    EXPECT_LE(pages.moreLabel()->geometry().bottom(), page.bottom());

    // It keeps to the page's right end when the window grows.
    const int before = pages.fullTextPage()->width() - pages.settingsIcon()->x();
    form->resize(form->width() + 200, form->height());
    QTest::qWait(50);
    EXPECT_EQ(pages.fullTextPage()->width() - pages.settingsIcon()->x(), before);

    ModalWatcher watcher;
    QTest::mouseClick(pages.settingsIcon(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::qWait(100);
    QTest::mouseClick(pages.moreLabel(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::qWait(100);
    // Exactly two entries are expected, one for each click, and the list is printed when the count
    // differs.
    ASSERT_EQ(watcher.opened.size(), 2) << watcher.opened.join(u'\n').toStdString();
    EXPECT_EQ(watcher.opened[0], QStringLiteral("menu AllModeSet"));
    EXPECT_TRUE(watcher.opened[1].startsWith(QStringLiteral("box 快捷键 & 操作说明|【主要快捷键/操作说明】")))
        << watcher.opened[1].toStdString();

    // "这里" in the engine tip changes to the other engine.
    ASSERT_FALSE(form->state().Option3);
    QTest::mouseClick(pages.engineLink(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::qWait(100);
    EXPECT_TRUE(form->state().Option3);
    EXPECT_TRUE(watcher.opened.contains(QStringLiteral("box 提示|语音引擎更换完毕")));
}

TEST_F(CrossSubsystem, TheSentencePageDrawsNewWordsInTheChosenColour)
{
    EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    // 0x00FF00 has equal bytes at its two ends, so it reads the same in BGR and RGB order, and the
    // style sheet must show it as #00ff00.
    EXPECT_TRUE(testenv::setSettingsField(m_folder, 28, QString::number(0x00FF00))); // green (BGR)
    // Word 1 of sentence 1 becomes a new word.
    QString file;
    {
        auto form = start();
        file = m_folder.file(QStringLiteral("Book/%1/%2.dat")
                                 .arg(form->state().CurrentBook, form->state().LessonIndex.toText()));
    }
    QStringList records = LessonFile::split(RichText::load(file).text);
    ASSERT_FALSE(records.isEmpty());
    QStringList fields = records[0].split(u'#');
    QStringList pieces = fields[0].split(u'^');
    // The first ^ piece with at least three $ fields gets the mark in its field 2, and the loop
    // stops there, so only one word is marked.
    for (QString &piece : pieces) {
        QStringList sub = piece.split(u'$');
        if (sub.size() < 3)
            continue;
        sub[2] = QStringLiteral("◆"); // the new-word mark of the first word
        piece = sub.join(u'$');
        break;
    }
    fields[0] = pieces.join(u'^');
    records[0] = fields.join(u'#');
    ASSERT_TRUE(RichText::save(file, LessonFile::join(records)).ok);

    auto form = start();
    const QList<QLabel *> &words = form->lessonPages()->SenModePicture()->SenWordLabel();
    ASSERT_FALSE(words.isEmpty());
    EXPECT_TRUE(words[0]->styleSheet().contains(QStringLiteral("#00ff00"))) << words[0]->styleSheet().toStdString();
}

TEST_F(CrossSubsystem, TheEnglishOnlyHintStaysLeftOfTheLessonButtonsAtAnySize)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ControlMap &controls = form->windowFrame()->controls();
    QWidget *hint = controls.find(u"Picture7(8)");
    QWidget *back = controls.find(u"Command12(24)");
    ASSERT_TRUE(hint && back);
    // The middle size of 400 by 300 is the tight case; the hint's right edge must stay left of the
    // back button at every size.
    for (const QSize size : {QSize(1200, 900), QSize(400, 300), QSize(1000, 700)}) {
        form->resize(size);
        QTest::qWait(50);
        EXPECT_LT(hint->geometry().right(), back->x()) << form->width();
        EXPECT_GE(hint->x(), 0);
    }
    // 4620 / 15 = 308 pixels, the hint's place when the last size leaves room for it.
    EXPECT_EQ(hint->x(), 4620 / 15); // back at its design place once there is room
}
