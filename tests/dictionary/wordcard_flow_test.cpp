// The word card in the assembled program on the installed data: a right click on a
// full-text word and a press on a sentence-page word show the card with the word's entry,
// the card stays inside the work area at the screen's edges, hides when the pointer leaves
// the word, lists the parts of a phrase, commits meaning and phonetic edits to the word
// table file, and hands the online dictionary's https address to the URL opener.
#include "app/form1.h"
#include "dictionary/dictionary.h"
#include "dictionary/formnoteviewer.h"
#include "dictionary/wordpictureform.h"
#include "dictionary/wordtable.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonpages.h"
#include "lesson/sentencepage.h"
#include "lesson/wordtoken.h"
#include "menus/form2.h"
#include "video/videoform.h"
#include "modes/fulltext/textpages.h"
#include "modes/fulltext/textpagewidgets.h"
#include "platform/ansitext.h"
#include "words/form4.h"
#include "words/wordlists.h"
#include "programrig.h"
#include "state/allports.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records the addresses; opening fails on request, as a desktop without a browser does.
class FakeUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return !fail;
    }
    QList<QUrl> opened;
    bool fail = false;
};

class WordCardFlow : public ::testing::Test
{
protected:
    WordCardFlow()
    {
        EXPECT_TRUE(testenv::fillWithWordTables(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 1));
    }

    std::unique_ptr<Form1> start()
    {
        auto form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
        form->dictionary()->setUrlOpener(&m_opener);
        form->dictionary()->setPointer([this] { return m_pointer; });
        return form;
    }

    static WordPictureForm &card(Form1 &form) { return *form.wordPictureForm(); }
    static QString caption(Form1 &form, const QString &name)
    {
        auto *l = qobject_cast<QLabel *>(card(form).control(name));
        return l ? l->text() : QStringLiteral("<none>");
    }
    static bool shown(Form1 &form, const QString &name) { return !card(form).control(name)->isHidden(); }

    // With TALVENOR_SHOTS set (a folder), the screen as it is, for a look by eye (under Xvfb).
    void shot(Form1 &form, const char *name)
    {
        const QString folder = qEnvironmentVariable("TALVENOR_SHOTS");
        QScreen *screen = QGuiApplication::primaryScreen();
        if (folder.isEmpty() || !screen)
            return;
        m_clock.advance(5); // the card's second layout pass
        QTest::qWait(50);
        const QString base = folder + u'/' + QString::fromLatin1(name);
        screen->grabWindow(0).save(base + QStringLiteral(".png"));
        const QPixmap c = card(form).grab();
        c.scaled(c.size() * 3).save(base + QStringLiteral("-card.png"));
    }

    // The first full-text word label whose caption is word.
    static int fullTextLabel(Form1 &form, const QString &word)
    {
        const auto &m = form.textPages()->model();
        for (int k = 1; k <= m.AllWordCount; ++k)
            if (m.label(k).caption == word)
                return k;
        return 0;
    }

    static void rightClickFullText(Form1 &form, int k)
    {
        fulltext::TextPages &pages = *form.textPages();
        const QPoint at = pages.look().rect(pages.model().label(k).box).center().toPoint();
        QTest::mouseClick(pages.fullTextContent(), Qt::RightButton, {}, at);
    }

    QString tableFile() const
    {
        return AnsiText::load(m_folder.file(QStringLiteral("SETTING/lib.dll"))).text;
    }

    // As the pages do: the word's token parsed, its dictionary form looked up and shown.
    void lookUp(Form1 &form, const QString &word)
    {
        form.state().TokenWord = word;
        form.state().CurrentWord = word;
        form.ports().dictionary->FindCurrentWord();
        form.ports().dictionary->WordPictureSet();
        form.ports().dictionary->ShowWordPicture();
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    FakeUrlOpener m_opener;
    QPoint m_pointer{100, 100};
};

} // namespace

TEST_F(WordCardFlow, RightClickOnAFullTextWordShowsItsEntry)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const int k = fullTextLabel(*form, QStringLiteral("morning"));
    ASSERT_GT(k, 0) << "the start lesson has the word";
    const auto entry = form->wordTable().find(u"morning");
    ASSERT_TRUE(entry);

    m_pointer = QPoint(200, 150);
    rightClickFullText(*form, k);
    WordPictureForm &c = card(*form);
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.headLabel()->text(), entry->headword);
    EXPECT_EQ(c.pronText(), entry->phonetic);
    EXPECT_EQ(c.meaningTextLabel()->text(), entry->meaning);
    // The meaning is shown one character per label, all on the card.
    const int n = int(entry->meaning.size());
    ASSERT_GE(c.meaningLabelCount(), n);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(c.meaningLabel(i)->text(), entry->meaning.mid(i - 1, 1));
        EXPECT_FALSE(c.meaningLabel(i)->isHidden());
        EXPECT_LE(c.meaningLabel(i)->geometry().right(), c.width());
    }
    EXPECT_EQ(c.pos(), QPoint(210, 160)); // ten pixels right of and below the pointer
    EXPECT_EQ(c.parentWidget(), form.get());
    EXPECT_TRUE(c.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(c.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A word without a form note and no phrase rows.
    EXPECT_FALSE(shown(*form, QStringLiteral("Label1(153)")));
    shot(*form, "fulltext-card");
    // Its star level and exam list, the level's name as the star's tip.
    const WordLists &lists = form->form4()->lists();
    const int level = lists.level(u"morning");
    ASSERT_GT(level, 0);
    auto *starImage = qobject_cast<QLabel *>(c.control(QStringLiteral("IconImage(60)")));
    EXPECT_FALSE(starImage->isHidden());
    EXPECT_FALSE(starImage->pixmap().isNull());
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(272)")), lists.examTag(u"morning"));
    QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), starImage->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(starImage, &over);
    EXPECT_FALSE(c.control(QStringLiteral("Picture7(58)"))->isHidden());
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(254)")), WordLists::levelText(level));
    EXPECT_LE(c.control(QStringLiteral("Picture7(58)"))->geometry().right(), c.width());
    // Nothing of the note line: the word is as the text writes it.
    EXPECT_FALSE(shown(*form, QStringLiteral("Picture7(47)")));
    // After the second layout pass the level picture and the exam tag lie side by side on
    // the card, right of the more-icon.
    m_clock.advance(5);
    const QRect more = c.control(QStringLiteral("WordMoreImage"))->geometry();
    const QRect star = c.control(QStringLiteral("IconImage(60)"))->geometry();
    const QRect tag = c.control(QStringLiteral("Picture7(64)"))->geometry();
    if (!c.control(QStringLiteral("IconImage(60)"))->isHidden()) {
        EXPECT_GT(star.left(), more.right());
        EXPECT_GT(tag.left(), star.right());
    }
    EXPECT_LE(tag.left() + c.control(QStringLiteral("Label1(272)"))->width(), c.width());
    // Dragged with the left button on its background, the card follows the pointer.
    QWidget *bg = c.background();
    const QPoint from = c.pos();
    QTest::mousePress(bg, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), bg->mapToGlobal(QPointF(45, 25)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(bg, &move);
    QTest::mouseRelease(bg, Qt::LeftButton, {}, QPoint(45, 25));
    EXPECT_EQ(c.pos(), from + QPoint(40, 20));
    shot(*form, "fulltext-card-dragged");
}

TEST_F(WordCardFlow, PressOnASentencePageWordShowsItsBaseFormWithTheFormNote)
{
    // The start lesson's first sentence made to hold inflected words.
    QString file;
    {
        auto form = start();
        file = m_folder.file(QStringLiteral("Book/%1/%2.dat").arg(form->state().CurrentBook,
                                                                  form->state().LessonIndex.toText()));
    }
    QStringList records = LessonFile::split(RichText::load(file).text);
    ASSERT_FALSE(records.isEmpty());
    QStringList fields = records[0].split(u'#');
    fields[0] = QStringLiteral("^She$she$$$$$^ ^studies$study$$$$$^ ^bigger$big$$$$$^ ^books$book$$$$$^.^");
    records[0] = fields.join(u'#');
    ASSERT_TRUE(RichText::save(file, LessonFile::join(records)).ok);
    ASSERT_TRUE(testenv::setStartMode(m_folder, 2));
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 2, QStringLiteral("1"))); // the first sentence

    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->state().f.toInt(), 1);
    const QList<QLabel *> &words = form->lessonPages()->SenModePicture()->SenWordLabel();
    ASSERT_GE(words.size(), 7); // the blanks between the words are labels too
    const struct {
        int k;
        const char16_t *written;
        const char16_t *note;
    } cases[] = {
        {3, u"studies", nullptr}, // its note follows the meaning: checked below
        {5, u"bigger", u"比较级"},
        {7, u"books", nullptr},
    };
    for (const auto &c : cases) {
        QLabel *word = words[c.k - 1];
        ASSERT_EQ(word->text(), QString::fromUtf16(c.written));
        m_pointer = QPoint(300, 200);
        QTest::mousePress(word, Qt::LeftButton, {}, word->rect().center());
        QTest::mouseRelease(word, Qt::LeftButton, {}, word->rect().center());
        WordPictureForm &card = *form->wordPictureForm();
        ASSERT_TRUE(card.isVisible()) << c.k;
        const QString base = form->state().CurrentWord.toText();
        EXPECT_EQ(card.headLabel()->text().toLower(), base.toLower());
        EXPECT_TRUE(shown(*form, QStringLiteral("Picture7(47)"))) << c.k;
        EXPECT_EQ(caption(*form, QStringLiteral("Label1(169)")), QString::fromUtf16(c.written) + QStringLiteral("："));
        const QString note = caption(*form, QStringLiteral("Label1(168)"));
        const QString meaning = card.meaningTextLabel()->text();
        if (c.note)
            EXPECT_EQ(note, QString::fromUtf16(c.note));
        else if (meaning.startsWith(u'v'))
            EXPECT_TRUE(note.startsWith(QStringLiteral("第三人称单数"))) << note.toStdString();
        else
            EXPECT_TRUE(note.startsWith(QStringLiteral("复数"))) << note.toStdString();
        // The note line lies on the card.
        EXPECT_LE(card.control(QStringLiteral("Picture7(47)"))->geometry().bottom(), card.height());
        shot(*form, QString::fromUtf16(c.written).toLatin1().constData());
        // The note line holds the written form and the note whole.
        QWidget *line = card.control(QStringLiteral("Picture7(47)"));
        EXPECT_GE(line->width(), card.control(QStringLiteral("Label1(168)"))->geometry().right());
        EXPECT_GT(card.control(QStringLiteral("Label1(168)"))->x(), card.control(QStringLiteral("Label1(169)"))->geometry().right() - 1);
        EXPECT_GT(line->y(), card.meaningLabel(1)->y());
    }
    // The note's written form opens the page on word forms and hides the card.
    WordPictureForm &card = *form->wordPictureForm();
    QWidget *written = card.control(QStringLiteral("Label1(169)"));
    QTest::mouseClick(written, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(card.isVisible());
    auto *viewer = card.findChild<FormNoteViewer *>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->caption(), QStringLiteral("单词词形变化说明"));
    EXPECT_TRUE(viewer->pageText().contains(QStringLiteral("过去式"))) << viewer->pageText().left(200).toStdString();
    shot(*form, "form-note-page");
    viewer->hide();

    // A word written as its dictionary form has no note.
    QTest::mousePress(words[0], Qt::LeftButton, {}, words[0]->rect().center());
    EXPECT_FALSE(shown(*form, QStringLiteral("Picture7(47)")));
}

TEST_F(WordCardFlow, TheCardStaysInsideTheWorkAreaAtTheScreensEdges)
{
    auto form = start();
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const struct {
        QPoint pointer;
        const char *where;
    } cases[] = {
        {QPoint(area.right() - 2, area.top() + 40), "right edge"},
        {QPoint(area.left() + 40, area.bottom() - 2), "bottom edge"},
        {QPoint(area.right(), area.bottom()), "bottom right corner"},
    };
    for (const auto &at : cases) {
        m_pointer = at.pointer;
        lookUp(*form, QStringLiteral("morning"));
        const QRect g = card(*form).frameGeometry();
        EXPECT_TRUE(area.contains(g)) << at.where;
        // Let the second layout pass grow the card: it stays inside.
        m_clock.advance(5);
        EXPECT_TRUE(area.contains(card(*form).frameGeometry())) << at.where << " after the second pass";
    }
    // Dragging past the edge keeps it inside as well.
    WordPictureForm &c = card(*form);
    c.move(area.right() + 50, area.bottom() + 50);
    EXPECT_TRUE(area.contains(c.frameGeometry()));
}

TEST_F(WordCardFlow, TheCardHidesWhenThePointerLeavesTheWordUnlessAnEditIsOpen)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const int k = fullTextLabel(*form, QStringLiteral("morning"));
    ASSERT_GT(k, 0);
    rightClickFullText(*form, k);
    ASSERT_TRUE(card(*form).isVisible());
    fulltext::TextPages &pages = *form->textPages();
    // Onto another word: the hide timer runs out 200 ms later.
    int other = 0;
    for (int j = 1; j <= pages.model().AllWordCount && !other; ++j)
        if (j != k && fulltext::beginsWithLetter(pages.model().label(j).caption))
            other = j;
    ASSERT_GT(other, 0);
    const auto centre = [&](int label) { return pages.look().rect(pages.model().label(label).box).center().toPoint(); };
    QTest::mouseMove(pages.fullTextContent(), centre(other));
    m_clock.advance(100);
    EXPECT_TRUE(card(*form).isVisible());
    m_clock.advance(150);
    EXPECT_FALSE(card(*form).isVisible());

    rightClickFullText(*form, k);
    ASSERT_TRUE(card(*form).isVisible());
    form->state().WordEditMode = true; // a meaning edit is open
    QTest::mouseMove(pages.fullTextContent(), centre(other));
    m_clock.advance(300);
    EXPECT_TRUE(card(*form).isVisible());
}

TEST_F(WordCardFlow, APhraseCardListsItsPartsWithTheirOwnEntries)
{
    auto form = start();
    WordTable &table = form->wordTable();
    QString phrase;
    for (const QString &candidate : {QStringLiteral("give up"), QStringLiteral("look for"), QStringLiteral("get up")})
        if (table.find(candidate)) {
            phrase = candidate;
            break;
        }
    ASSERT_FALSE(phrase.isEmpty()) << "the installed table has a two-word phrase";
    lookUp(*form, phrase);
    const QStringList parts = phrase.split(u' ');
    for (int k = 1; k <= 2; ++k) {
        const int word = k == 1 ? 153 : 158;
        const int meaningLabel = 157 + 3 * (k - 1);
        EXPECT_EQ(caption(*form, QStringLiteral("Label1(%1)").arg(word)), parts[k - 1]);
        const auto entry = table.find(parts[k - 1]);
        ASSERT_TRUE(entry) << parts[k - 1].toStdString();
        EXPECT_EQ(caption(*form, QStringLiteral("Label1(%1)").arg(meaningLabel)), entry->meaning);
        EXPECT_TRUE(shown(*form, QStringLiteral("Label1(%1)").arg(word)));
        EXPECT_TRUE(shown(*form, QStringLiteral("IconImage(%1)").arg(33 + k)));
    }
    EXPECT_FALSE(shown(*form, QStringLiteral("Label1(161)")));
    EXPECT_FALSE(shown(*form, QStringLiteral("Label1(263)")));
    EXPECT_FALSE(shown(*form, QStringLiteral("Picture7(47)")));
    // Every row lies inside the card, below the meaning.
    WordPictureForm &c = card(*form);
    const QRect lastRow = c.control(QStringLiteral("Label1(160)"))->geometry();
    EXPECT_LE(lastRow.bottom(), c.height());
    EXPECT_LE(c.control(QStringLiteral("Label1(160)"))->width(), c.width());
    EXPECT_GT(c.control(QStringLiteral("Label1(153)"))->y(), c.meaningLabel(1)->y());
    c.show();
    shot(*form, "phrase-card");

    // Three parts, the last one keeping further separators; a missing part shows "暂无解释"
    // and is not added to the table.
    form->state().CurrentWord = QStringLiteral("zqxw-of-the day");
    form->ports().dictionary->FindCurrentWord();
    form->ports().dictionary->WordPictureSet();
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(153)")), "zqxw");
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(158)")), "of");
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(161)")), "the day");
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(157)")), QStringLiteral("暂无解释"));
    EXPECT_EQ(caption(*form, QStringLiteral("Label1(156)")), QStringLiteral("[]"));
    EXPECT_TRUE(shown(*form, QStringLiteral("Label1(263)")));
    EXPECT_EQ(form->dictionary()->CutPos2(), 8);
    EXPECT_FALSE(tableFile().contains(QStringLiteral("$zqxw[")));
    EXPECT_FALSE(tableFile().contains(QStringLiteral("$the day[")));
}

TEST_F(WordCardFlow, EditingMeaningAndPhoneticChangesTheFileAndTheNextLookup)
{
    QString word;
    {
        auto form = start();
        word = QStringLiteral("morning");
        lookUp(*form, word);
        Dictionary &d = *form->dictionary();
        WordPictureForm &c = card(*form);
        const auto before = form->wordTable().find(word);
        ASSERT_TRUE(before);

        // A click on the meaning opens its box, as "修改词义" does.
        QTest::mouseClick(c.meaningLabel(1), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(form->state().WordEditMode);
        EXPECT_FALSE(c.meaningBox()->isHidden());
        EXPECT_EQ(c.meaningBox()->toPlainText(), before->meaning);
        form->ports().dictionary->EditSet_Click(0); // 修改词义
        EXPECT_TRUE(form->state().WordEditMode);
        ASSERT_FALSE(c.meaningBox()->isHidden());
        c.meaningBox()->setPlainText(QStringLiteral("n. 早晨；\r\n上午"));
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(c.meaningBox(), &out);
        EXPECT_FALSE(form->state().WordEditMode);
        EXPECT_TRUE(c.meaningBox()->isHidden());
        const QString meaning = QStringLiteral("n. 早晨； 上午");
        EXPECT_EQ(c.meaningTextLabel()->text(), meaning);
        EXPECT_TRUE(tableFile().contains(QStringLiteral("$%1[%2]%3$").arg(before->headword, before->phonetic, meaning)));

        form->ports().dictionary->EditSet_Click(1); // 修改音标
        ASSERT_FALSE(c.pronBox()->isHidden());
        EXPECT_FALSE(c.control(QStringLiteral("Picture7(48)"))->isHidden()); // the keypad
        c.pronBox()->setText(QStringLiteral("m30n"));
        c.pronBox()->setCursorPosition(4);
        c.keypadKey(217); // "9" at the caret
        c.keypadKey(215); // "7"
        EXPECT_EQ(c.pronBox()->text(), QStringLiteral("m30n97"));
        c.pronBox()->setText(QStringLiteral("m30n9N"));
        QCoreApplication::sendEvent(c.pronBox(), &out);
        EXPECT_EQ(c.pronText(), QStringLiteral("m30n9N"));
        EXPECT_EQ(c.pronLabel()->text(), QStringLiteral("mɔːnɪŋ")); // drawn through the phonetic table
        EXPECT_TRUE(tableFile().contains(QStringLiteral("$%1[m30n9N]%2$").arg(before->headword, meaning)));

        // Refused edits keep the card and the file as they were, and say so.
        const QString file = tableFile();
        form->ports().dictionary->EditSet_Click(0);
        c.meaningBox()->setPlainText(QStringLiteral("a $ sign"));
        QCoreApplication::sendEvent(c.meaningBox(), &out);
        EXPECT_EQ(c.meaningTextLabel()->text(), meaning);
        EXPECT_EQ(tableFile(), file);
        EXPECT_EQ(d.openedEntry()->meaning, meaning);
    }
    // After a restart the lookup shows the new texts.
    auto form = start();
    lookUp(*form, QStringLiteral("Morning"));
    EXPECT_EQ(card(*form).meaningTextLabel()->text(), QStringLiteral("n. 早晨； 上午"));
    EXPECT_EQ(card(*form).pronText(), QStringLiteral("m30n9N"));
}

TEST_F(WordCardFlow, OnlineLookupOpensTheChosenDictionarysHttpsAddress)
{
    {
        auto form = start();
        lookUp(*form, QStringLiteral("give up"));
        QAction *youdao = form->form2()->item(QStringLiteral("WordDic"), 1);
        ASSERT_NE(youdao, nullptr);
        youdao->trigger();
        EXPECT_EQ(form->state().DicIndex.toInt(), 1);
        form->ports().dictionary->WebFindWord_Click(0);
        ASSERT_EQ(m_opener.opened.size(), 1);
        EXPECT_EQ(m_opener.opened[0].toString(QUrl::FullyEncoded),
                  QStringLiteral("https://dict.youdao.com/search?q=give%20up&keyfrom=dict.index"));
        form->ports().dictionary->WebFindWord_Click(3); // row 2: "up"
        EXPECT_EQ(m_opener.opened.last().toString(QUrl::FullyEncoded),
                  QStringLiteral("https://dict.youdao.com/search?q=up&keyfrom=dict.index"));
        EXPECT_TRUE(form->SetDat().isEmpty());
    }
    // The choice survives a restart; a host setting that is not https is not taken.
    ASSERT_TRUE(AnsiText::save(m_folder.file(QStringLiteral("SETTING/WebDic.dat")),
                               QStringLiteral("1=http://evil.example\r\n3=https://bing.example:8443\r\n")).ok);
    auto form = start();
    EXPECT_EQ(form->state().DicIndex.toText(), QStringLiteral("1"));
    EXPECT_TRUE(form->form2()->item(QStringLiteral("WordDic"), 1)->isChecked());
    form->state().CurrentWord = QStringLiteral("rock&roll?#x");
    form->ports().dictionary->FindCurrentWord();
    form->ports().dictionary->WebFindWord_Click(0);
    EXPECT_EQ(m_opener.opened.last().toString(QUrl::FullyEncoded),
              QStringLiteral("https://dict.youdao.com/search?q=rock%26roll%3F%23x&keyfrom=dict.index"));
    form->form2()->item(QStringLiteral("WordDic"), 3)->trigger();
    form->ports().dictionary->WebFindWord_Click(0);
    EXPECT_EQ(m_opener.opened.last().toString(QUrl::FullyEncoded),
              QStringLiteral("https://bing.example:8443/dict/search?q=rock%26roll%3F%23x&go=&qs=bs&form=CM"));
}

TEST_F(WordCardFlow, AHeadwordEditChangesOnlyTheTokenTheCardWasOpenedFor)
{
    QString file;
    {
        auto form = start();
        file = m_folder.file(QStringLiteral("Book/%1/%2.dat").arg(form->state().CurrentBook,
                                                                  form->state().LessonIndex.toText()));
    }
    QStringList records = LessonFile::split(RichText::load(file).text);
    ASSERT_GE(records.size(), 2);
    QStringList fields = records[0].split(u'#');
    fields[0] = QStringLiteral("^Walked$walk$$$$$^ ^and$and$$$$$^ ^walked$walk$$$$$^.^");
    records[0] = fields.join(u'#');
    ASSERT_TRUE(RichText::save(file, LessonFile::join(records)).ok);
    ASSERT_TRUE(testenv::setStartMode(m_folder, 2));
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 2, QStringLiteral("1")));

    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QLabel *walked = form->lessonPages()->SenModePicture()->SenWordLabel()[0];
    QTest::mousePress(walked, Qt::LeftButton, {}, walked->rect().center());
    QTest::mouseRelease(walked, Qt::LeftButton, {}, walked->rect().center());
    WordPictureForm &c = card(*form);
    ASSERT_EQ(c.headLabel()->text(), QStringLiteral("walk"));
    Dictionary &d = *form->dictionary();
    QFocusEvent out(QEvent::FocusOut);
    const auto commit = [&](const QString &text) {
        form->state().WordEditMode = true;
        d.EditWordEnglish();
        EXPECT_FALSE(c.headBox()->isHidden());
        c.headBox()->setText(text);
        QCoreApplication::sendEvent(c.headBox(), &out);
        EXPECT_TRUE(c.headBox()->isHidden());
    };
    // Refused: an empty form and the delimiters of the lesson's records.
    const QString before = RichText::load(file).text;
    for (const QString &bad : {QStringLiteral("  "), QStringLiteral("wa$lk"), QStringLiteral("wa^lk"),
                               QStringLiteral("wa#lk"), QStringLiteral("wa*lk")}) {
        commit(bad);
        EXPECT_EQ(RichText::load(file).text, before) << bad.toStdString();
    }
    commit(QStringLiteral("wander"));
    const QString record = LessonFile::split(RichText::load(file).text).value(0);
    EXPECT_TRUE(record.startsWith(QStringLiteral("^Walked$wander$$$$$^ ^and$and$$$$$^ ^walked$walk$$$$$^"))) << record.toStdString();
    // The word table keeps its entry.
    EXPECT_TRUE(form->wordTable().find(u"walk"));
}

TEST_F(WordCardFlow, TheCardsOwnHandlersPlayRowsShowTipsAndSetTheWordMenu)
{
    for (const char *sound : {"l/look.wav", "f/for.wav"}) {
        const QString to = m_folder.file(QStringLiteral("Word/") + QString::fromLatin1(sound));
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(testenv::generatedDataDir() + QStringLiteral("/Word/") + QString::fromLatin1(sound), to));
    }
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    m_clock.advance(2000); // the players are made after the first frame
    lookUp(*form, QStringLiteral("look for"));
    WordPictureForm &c = card(*form);
    ASSERT_TRUE(c.isVisible());

    // A right press on row 2 shows its level picture and tag, starts no hold; the release
    // plays the row's word.
    QWidget *row2 = c.control(QStringLiteral("Label1(158)"));
    QTest::mousePress(row2, Qt::RightButton, {}, row2->rect().center());
    EXPECT_EQ(form->state().CurrentWordCut.toText(), QStringLiteral("for"));
    EXPECT_FALSE(c.control(QStringLiteral("Picture7(1)"))->isHidden());
    m_log.clear();
    QTest::mouseRelease(row2, Qt::RightButton, {}, row2->rect().center());
    EXPECT_FALSE(m_log.filter(QStringLiteral("/Word/f/for.wav")).isEmpty()) << m_log.join(u'\n').toStdString();
    EXPECT_EQ(form->state().CurrentDic.toText(), QStringLiteral("for"));
    // Row 1's sound icon, with the left button: the hold does not fire within a click.
    QWidget *icon1 = c.control(QStringLiteral("IconImage(34)"));
    const QPoint at = icon1->pos();
    QTest::mousePress(icon1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(icon1->pos(), at + QPoint(1, 1)); // the press look
    m_log.clear();
    QTest::mouseRelease(icon1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(icon1->pos(), at);
    EXPECT_FALSE(m_log.filter(QStringLiteral("/Word/l/look.wav")).isEmpty());
    m_clock.advance(400);
    EXPECT_EQ(form->state().ModeIndex.toInt(), 1); // still the full text, no word page
    // Moving over the background hides the row's level panels again.
    const auto hover = [](QWidget *w, QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    };
    hover(c.background(), QPoint(3, c.height() - 3));
    EXPECT_TRUE(c.control(QStringLiteral("Picture7(1)"))->isHidden());

    // The word menu: the headword and both parts can be looked up online, the split item shows
    // for the phrase on the sentence page.
    form->state().UserWordIndex = 0;
    form->state().CurrentWriteIndex = 0;
    form->ports().dictionary->WordMoreSet();
    Form2 &menus = *form->form2();
    EXPECT_EQ(menus.item(QStringLiteral("WebFindWord"), 0)->text(), QStringLiteral("查询“look for”"));
    EXPECT_EQ(menus.item(QStringLiteral("WebFindWord"), 2)->text(), QStringLiteral("查询“look”"));
    EXPECT_EQ(menus.item(QStringLiteral("WebFindWord"), 3)->text(), QStringLiteral("查询“for”"));
    EXPECT_TRUE(menus.item(QStringLiteral("WebFindWord"), 0)->isVisible());
    EXPECT_FALSE(menus.item(QStringLiteral("WebFindWord"), 1)->isVisible());
    EXPECT_FALSE(menus.item(QStringLiteral("WebFindWord"), 4)->isVisible());
    EXPECT_EQ(menus.item(QStringLiteral("WordSetSen"), -1)->text().contains(QStringLiteral("当前句")), true);
    EXPECT_EQ(menus.item(QStringLiteral("WordAction"), 1)->text(), QStringLiteral("将该单词设为生词"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    form->state().bmf = QStringLiteral("◆"); // the full-text word clicked last is a new word
    form->ports().dictionary->WordMoreSet();
    EXPECT_EQ(menus.item(QStringLiteral("WordAction"), 1)->text(), QStringLiteral("取消该单词为生词"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    // On a word of an exam list, the tag's tip names the list, aligned 30 twips inside the
    // card's right edge.
    lookUp(*form, QStringLiteral("morning"));
    QWidget *tag = c.control(QStringLiteral("Label1(272)"));
    ASSERT_FALSE(qobject_cast<QLabel *>(tag)->text().isEmpty());
    hover(tag, QPoint(2, 2));
    QWidget *listTip = c.control(QStringLiteral("Picture7(3)"));
    EXPECT_FALSE(listTip->isHidden());
    EXPECT_EQ(qobject_cast<QLabel *>(c.control(QStringLiteral("Label1(3)")))->text(),
              qobject_cast<QLabel *>(tag)->text().mid(1, 2) + QStringLiteral("词汇"));
    EXPECT_EQ(listTip->geometry().right() + 1, c.width() - 2);
}

TEST_F(WordCardFlow, TheCardIsOwnedByTheVideoWindowInTheMediaModeAndByTheMainWindowOtherwise)
{
    auto form = start();
    QWidget *video = form->ensureVideoForm();
    ASSERT_NE(video, nullptr);
    form->state().ModeIndex = 5;
    lookUp(*form, QStringLiteral("morning"));
    EXPECT_EQ(card(*form).parentWidget(), video);
    EXPECT_TRUE(card(*form).isVisible());
    form->state().ModeIndex = 2;
    lookUp(*form, QStringLiteral("evening"));
    EXPECT_EQ(card(*form).parentWidget(), form.get());
    EXPECT_TRUE(card(*form).isVisible());
    EXPECT_EQ(card(*form).headLabel()->text(), QStringLiteral("evening"));
}

TEST_F(WordCardFlow, EnterInAnEditBoxCommitsWithoutALineBreak)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    lookUp(*form, QStringLiteral("evening"));
    WordPictureForm &c = card(*form);
    form->ports().dictionary->EditSet_Click(0);
    if (!QTest::qWaitFor([&] { return c.meaningBox()->hasFocus(); }, 1000))
        GTEST_SKIP() << "the platform gives the card no focus";
    c.meaningBox()->selectAll();
    c.meaningBox()->insertPlainText(QStringLiteral("n. 傍晚"));
    QTest::keyClick(c.meaningBox(), Qt::Key_Return);
    EXPECT_TRUE(c.meaningBox()->isHidden());
    EXPECT_EQ(c.meaningTextLabel()->text(), QStringLiteral("n. 傍晚"));
    EXPECT_FALSE(form->state().WordEditMode);
    EXPECT_TRUE(tableFile().contains(QStringLiteral("]n. 傍晚$")));
}

TEST_F(WordCardFlow, TheMeaningWrapsCharacterByCharacterWithinTheCallersWidth)
{
    auto form = start();
    lookUp(*form, QStringLiteral("morning"));
    WordPictureForm &c = card(*form);
    QLabel *meaning = c.meaningTextLabel();
    Form1State &s = form->state();
    DictionaryPort &d = *form->ports().dictionary;
    const int headLeft = c.headLabel()->x();

    // Wide enough: one line, starting 30 twips (2 pixels) right of the headword.
    meaning->setText(QStringLiteral("n. 早晨"));
    s.CardTextWidth = 100000;
    d.bmr();
    ASSERT_EQ(s.CardCharCount.toInt(), 5);
    EXPECT_EQ(c.meaningLabel(1)->x(), headLeft + 2);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(c.meaningLabel(i)->y(), c.meaningLabel(1)->y()) << i;
        EXPECT_EQ(c.meaningLabel(i)->x(), c.meaningLabel(i - 1)->geometry().right() + 1) << i;
    }
    // Every character wider than the room: each on its own line, at the left of the first.
    s.CardTextWidth = 1;
    d.bmr();
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(c.meaningLabel(i)->x(), c.meaningLabel(1)->x()) << i;
        EXPECT_GT(c.meaningLabel(i)->y(), c.meaningLabel(i - 1)->y()) << i;
    }
    // A shorter meaning leaves the surplus labels hidden; an empty one shows none.
    meaning->setText(QStringLiteral("晨"));
    s.CardTextWidth = 100000;
    d.bmr();
    EXPECT_EQ(s.CardCharCount.toInt(), 1);
    EXPECT_FALSE(c.meaningLabel(1)->isHidden());
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(c.meaningLabel(i)->isHidden()) << i;
    meaning->setText(QString());
    d.bmr();
    EXPECT_EQ(s.CardCharCount.toInt(), 0);
    for (int i = 1; i <= c.meaningLabelCount(); ++i)
        EXPECT_TRUE(c.meaningLabel(i)->isHidden()) << i;
    // From the next layout on, the first related row lies 60 twips below the template.
    d.stb();
    EXPECT_EQ(c.control(QStringLiteral("Label1(153)"))->y(), c.meaningLabel(0)->geometry().bottom() + 1 + 4);
}

TEST_F(WordCardFlow, TheCardHidesWhenThePointerMovesFromASentenceWordOntoThePage)
{
    ASSERT_TRUE(testenv::setStartMode(m_folder, 2));
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    SentencePage &page = *form->lessonPages()->SenModePicture();
    QLabel *word = page.SenWordLabel()[0];
    QTest::mouseMove(word, word->rect().center()); // the pointer comes to the word first
    QTest::mousePress(word, Qt::LeftButton, {}, word->rect().center());
    QTest::mouseRelease(word, Qt::LeftButton, {}, word->rect().center());
    WordPictureForm &card = *form->wordPictureForm();
    ASSERT_TRUE(card.isVisible());
    // Moves over the word itself keep the card.
    QTest::mouseMove(word, word->rect().center() + QPoint(1, 0));
    m_clock.advance(300);
    EXPECT_TRUE(card.isVisible());
    // Onto the page's background: gone 200 ms later.
    QPoint background;
    for (int y = page.height() - 1; y > 0 && background.isNull(); y -= 4) {
        QWidget *under = page.childAt(page.width() / 2, y);
        if (!under || under->objectName() == QStringLiteral("ModeShape(3)"))
            background = QPoint(page.width() / 2, y);
    }
    ASSERT_FALSE(background.isNull());
    QTest::mouseMove(&page, background);
    m_clock.advance(100);
    EXPECT_TRUE(card.isVisible());
    m_clock.advance(150);
    EXPECT_FALSE(card.isVisible());
}
