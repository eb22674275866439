// The word-browsing page in the assembled program on the installed data, on virtual time:
// the read chain word x N, pause, sentence x M, pause, next word, the end of the lesson's
// words, the article in the dictionary box and the spelling box.

#include "app/form1.h"
#include "audio/soundsystem.h"
#include "dictionary/dictionary.h"
#include "lesson/wordtoken.h"
#include "modes/modeshost.h"
#include "modes/modeswitch.h"
#include "modes/widgetcontrols.h"
#include "programrig.h"
#include "state/allports.h"
#include "window/controlmap.h"
#include "window/windowsubsystem.h"

#include <QFileInfo>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class WordBrowseFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(testenv::generatedDataDir() + QStringLiteral("/SETTING/lib.dll")))
            GTEST_SKIP() << "no generated word data (run scripts/setup)";
        ASSERT_TRUE(testenv::fillWithWordTables(m_home));
        // The articles of the first lessons' words.
        for (const char *letter : {"b", "e", "g", "m", "t"})
            testenv::copyTree(testenv::generatedDataDir() + QStringLiteral("/Dic/") + QLatin1String(letter),
                              m_home.file(QStringLiteral("Dic/") + QLatin1String(letter)));
        ASSERT_TRUE(testenv::setStartMode(m_home, 1));
        m_form = testenv::startProgram(m_home, testenv::fakeDevices(m_clock, m_log));
        m_clock.advance(2000);
    }
    void TearDown() override { m_form.reset(); }

    Form1State &s() { return m_form->state(); }
    const Ports &ports() { return m_form->ports(); }
    QWidget *control(const char16_t *name) { return m_form->windowFrame()->controls().find(name); }
    QString text(const char16_t *name)
    {
        if (auto *l = qobject_cast<QLabel *>(control(name)))
            return l->text();
        if (auto *e = qobject_cast<QLineEdit *>(control(name)))
            return e->text();
        return QStringLiteral("<none>");
    }

    // Marks word pieces of the open lesson as new words: {sentence, piece}; their forms.
    QStringList mark(const QList<std::pair<int, int>> &places)
    {
        QStringList forms;
        for (const auto &[i, k] : places) {
            const QString record = ports().lesson->BasicLabel(i);
            const lesson::WordTokenResult t = lesson::GetWordToken(record, k);
            EXPECT_TRUE(t.found) << i << "," << k;
            ports().lesson->setBasicLabel(i, lesson::markNewWord(record, t.TokenStart));
            forms << t.TokenForm;
        }
        return forms;
    }
    // The first word pieces (tokens) of sentence i.
    QList<int> wordPieces(int i)
    {
        QList<int> out;
        const QStringList pieces = lesson::pieces(ports().lesson->BasicLabel(i));
        for (int k = 1; k <= pieces.size(); ++k)
            if (WordToken::fromPiece(pieces[k - 1]))
                out << k;
        return out;
    }
    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("TALVENOR_SHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(50);
        m_form->grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    testenv::TempProgramFolder m_home;
    ManualClock m_clock;
    QStringList m_log;
    std::unique_ptr<Form1> m_form;
};

struct Event
{
    QString what; // "say <word>", "done", "play", "open"
    qint64 at = 0;
};

// The voice's and the players' steps from the log ("voice say good@9446").
QList<Event> events(const QStringList &log)
{
    QList<Event> out;
    for (const QString &line : log) {
        const qsizetype atSign = line.lastIndexOf(u'@');
        const QString body = line.left(atSign);
        const qint64 at = line.mid(atSign + 1).toLongLong();
        if (body.startsWith(u"voice say "))
            out.append({u"say "_qs + body.mid(10), at});
        else if (body == u"voice done")
            out.append({u"done"_qs, at});
        else if (body == u"player play")
            out.append({u"play"_qs, at});
        else if (body.startsWith(u"player open "))
            out.append({u"open"_qs, at});
    }
    return out;
}

} // namespace

class WordBrowseChain : public WordBrowseFlow
{
protected:
    // Two new words in the first two sentences, read twice with a 1 s pause, the sentence
    // once, automatic mode; the page entered by its tab.
    QStringList enter(bool nextLesson)
    {
        const QList<int> first = wordPieces(1), second = wordPieces(2);
        EXPECT_GE(first.size(), 2);
        EXPECT_GE(second.size(), 1);
        if (first.size() < 2 || second.isEmpty())
            return {u"?"_qs, u"?"_qs};
        const QStringList words = mark({{1, first[1]}, {2, second[0]}});
        s().WordAutoMode = true;
        s().WordReadCount = 2;
        s().RecordReadCount = 1;
        s().TM14 = QStringLiteral("0");
        ports().menus->setChecked(u"AutoNextLesson", -1, nextLesson);
        m_form->sound()->Timer25_11.setInterval(1000);
        s().f = 1;
        ports().lesson->LoadSentence();
        ports().hints->GetWord(); // as the marking menus do
        m_form->show();
        m_log.clear();
        m_form->modes()->modeSwitch().TabImage_Click(6);
        m_clock.advance(20);
        return words;
    }
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 50)
            m_clock.advance(50);
    }
};

TEST_F(WordBrowseChain, ReadsTheWordTwiceThenTheSentenceThenTheNextWordAndAtTheEndTheNextLesson)
{
    const QStringList words = enter(true);
    EXPECT_EQ(text(u"Label1(142)"), words[0]);
    EXPECT_EQ(text(u"Label1(147)"), u"1 / 2"_qs);
    EXPECT_EQ(text(u"Label1(150)"), u"生词"_qs);
    run(20000);
    // word, word, sentence, next word, word, sentence, next lesson.
    const QStringList expected{u"say "_qs + words[0], u"say "_qs + words[0], u"play"_qs, u"say "_qs + words[1],
                               u"say "_qs + words[1], u"play"_qs, u"open"_qs};
    // The player's start right after a word starts is the sentence player held back by the
    // word: drop plays that come within 100 ms of a "say".
    QList<Event> all = events(m_log);
    QStringList seq;
    for (int i = 0; i < all.size(); ++i) {
        const Event &e = all[i];
        if (e.what == u"done")
            continue;
        if (e.what == u"play" && i > 0) {
            bool nearSay = false;
            for (int j = i - 1; j >= 0 && all[i].at - all[j].at <= 100; --j)
                nearSay = nearSay || all[j].what.startsWith(u"say ");
            if (nearSay)
                continue;
        }
        seq << e.what;
    }
    ASSERT_GE(seq.size(), expected.size()) << seq.join(u" | ").toStdString();
    EXPECT_EQ(seq.mid(0, expected.size()), expected) << seq.join(u" | ").toStdString();

    // The word pause: each read starts at least 1 s after the previous one ended.
    qint64 lastDone = -1;
    int reads = 0;
    for (const Event &e : all) {
        if (e.what == u"done")
            lastDone = e.at;
        else if (e.what == u"say "_qs + words[0] && reads++ == 1)
            EXPECT_GE(e.at - lastDone, 1000);
    }
    EXPECT_NE(text(u"Label1(142)"), words[1]); // the next lesson's word is shown
}

TEST_F(WordBrowseChain, WithoutTheNextLessonTheLastWordLeadsBackToTheFirst)
{
    const QStringList words = enter(false);
    run(20000);
    QStringList said;
    for (const Event &e : events(m_log))
        if (e.what.startsWith(u"say "))
            said << e.what.mid(4);
    ASSERT_GE(said.size(), 5) << said.join(u',').toStdString();
    EXPECT_EQ(said.mid(0, 5), (QStringList{words[0], words[0], words[1], words[1], words[0]}));
    for (const Event &e : events(m_log))
        EXPECT_NE(e.what, u"open"_qs);
    EXPECT_EQ(text(u"Label1(147)"), u"1 / 2"_qs);
}

TEST_F(WordBrowseChain, TheArticleAndTheSpellingBox)
{
    const QStringList words = enter(false);
    auto *box = qobject_cast<QTextEdit *>(control(u"RichTextBox5"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isHidden());
    const QString article = box->toPlainText();
    EXPECT_TRUE(article.contains(words[0])) << article.toStdString();
    EXPECT_FALSE(article.contains(u"<单词"));
    EXPECT_FALSE(article.contains(u"CDATA"));
    // The base form: bold Arial.
    QTextCursor at(box->document());
    at.setPosition(int(article.indexOf(words[0])) + 1);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), u"Arial"_qs);
    shot("wordpage-article");

    // Spelling: a wrong tail, then letter help up to the right word.
    auto *spell = qobject_cast<QLineEdit *>(control(u"Text1(3)"));
    ASSERT_NE(spell, nullptr);
    run(20000); // let the chain rest on the first word again
    spell->setFocus();
    spell->clear();
    const QString w = text(u"Label1(142)");
    ASSERT_GE(w.size(), 3);
    QTest::keyClicks(spell, w.left(1) + u"zz"_qs.repeated(w.size()) + u' ');
    EXPECT_EQ(spell->selectedText(), (u"zz"_qs.repeated(w.size())).left(spell->text().size() - 1));
    EXPECT_TRUE(control(u"Picture7(10)")->isHidden());
    spell->clear();
    for (int i = 0; i < w.size(); ++i)
        QTest::keyClick(spell, Qt::Key_Backslash);
    EXPECT_EQ(spell->text(), w);
    EXPECT_FALSE(control(u"Picture7(10)")->isHidden());
    shot("wordpage-spelled");
}

TEST_F(WordBrowseChain, AHeldBackMeaningComesOutWhenTheSentenceIsRead)
{
    ports().menus->setChecked(u"WordLate", -1, true);
    const QStringList words = enter(false);
    auto *box = control(u"RichTextBox5");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(text(u"Label1(144)").startsWith(u"■")) << text(u"Label1(144)").toStdString();
    EXPECT_FALSE(control(u"Label1(151)")->isHidden());
    shot("wordpage-held");
    // Two reads with their pauses: the sentence starts and the meaning comes out.
    for (int t = 0; t < 4000 && box->isHidden(); t += 50)
        m_clock.advance(50);
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(text(u"Label1(144)").startsWith(u"■"));
    EXPECT_FALSE(control(u"VoiceChineseTextLabel")->isHidden());
    EXPECT_TRUE(control(u"Label1(151)")->isHidden());
    int reads = 0;
    for (const Event &e : events(m_log))
        reads += e.what == u"say "_qs + words[0];
    EXPECT_EQ(reads, 2);
}

TEST_F(WordBrowseChain, TheNextLessonButtonsTipAndTheFirstWordsToastComeAndGo)
{
    const QStringList words = enter(false);
    s().WordAutoMode = false;
    QWidget *next = control(u"VoiceModeCommand(0)");
    QWidget *tip = control(u"Picture7(17)");
    ASSERT_TRUE(next && tip);
    ASSERT_TRUE(next->isEnabled());
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), next->mapToGlobal(QPointF(3, 3)));
    QCoreApplication::sendEvent(next, &enter);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_LT(tip->mapTo(m_form.get(), QPoint(0, 0)).y(), next->mapTo(m_form.get(), QPoint(0, 0)).y());
    shot("wordpage-tip");
    m_clock.advance(1600);
    EXPECT_FALSE(tip->isVisible());

    // Its link leads back to the lesson's first new word.
    QCoreApplication::sendEvent(next, &enter);
    m_form->ports().hints->Command1_Click();
    ASSERT_EQ(text(u"Label1(142)"), words[1]);
    QTest::mouseClick(tip, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(text(u"Label1(142)"), words[0]);
    EXPECT_EQ(text(u"Label1(147)"), u"1 / 2"_qs);

    QWidget *first = control(u"Command7(4)");
    QWidget *toast = control(u"Picture7(19)");
    ASSERT_TRUE(first && toast);
    first->show();
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(text(u"Picture7(19)"), u"当前已是第1词"_qs);
    m_clock.advance(1100);
    EXPECT_FALSE(toast->isVisible());
}
