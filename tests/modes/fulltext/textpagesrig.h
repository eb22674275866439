/*
 * Builds a test fixture that writes a one-book, one-lesson program folder and joins a real
 * LessonSession and real TextPages through a PortRecorder, whose route and label callbacks lead
 * back into the session and a FakePlayer. open() has to run before a test looks at anything. It
 * fills the shared Form1State, builds the session, the pages and the entry in that order, and
 * gives the entry to the ports so the session reaches the pages. It then connects lessonOpened to
 * the page set-up calls, loads a two-node catalogue, clicks a node and advances the manual clock
 * 20 ms. fixtureLesson and longLesson supply the record lists that open() writes into the lesson
 * file.
 */
#pragma once

#include "state/apphub.h"
#include "state/form1state.h"
#include "core/vbtimer.h"
#include "fakeplayer.h"
#include "fixturelesson.h"
#include "lesson/coursetree.h"
#include "lesson/lessonfile.h"
#include "lesson/lessonsession.h"
#include "modes/fulltext/textpages.h"
#include "modes/fulltext/textpagesentry.h"
#include "platform/programfolder.h"
#include "platform/richtextstore.h"
#include "recordingports.h"
#include "testenv.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace rig {

using namespace fulltext;

// The catalogue nodes passed to bkw use this name, and open() writes the same literal into the
// folder and file paths, so the two have to change together.
inline const QString book = QStringLiteral("课本A");

// Four sentences whose tokens include the spaces and punctuation as separate pieces. The second
// and fourth pass true as the last argument, and the third also carries a note.
inline QStringList fixtureLesson()
{
    return {fixture::record({"Good", " ", "morning", ",", " ", "Tom", "."}, QStringLiteral("早上好，汤姆。")),
            fixture::record({"How", " ", "are", " ", "you", "?"}, QStringLiteral("你好吗？"), {}, true),
            fixture::record({"\"", "Fine", "\"", "."}, QStringLiteral("很好。"), QStringLiteral("一条注释")),
            fixture::record({"Thank", " ", "you", "."}, QStringLiteral("谢谢你。"), {}, true)};
}

// Each record has ten tokens and ends with its 1-based number, so longLesson(3) ends its sentences
// with "1", "2" and "3". A count of 0 gives an empty list.
inline QStringList longLesson(int sentences)
{
    QStringList records;
    for (int i = 0; i < sentences; ++i)
        records.append(fixture::record({"This", " ", "is", " ", "sentence", " ", "number", " ",
                                        QString::number(i + 1), "."},
                                       QStringLiteral("这是第%1句。").arg(i + 1)));
    return records;
}

// The text pages on a real lesson session over a temporary program folder, with the fake
// player behind the sentence player's calls.
class TextPagesFlow : public ::testing::Test
{
protected:
    // The order of steps matters. The folder and files exist before the session is built. The
    // ports hold the entry only after the session exists. The page sizes are set before
    // placeDefault. The player is open before the lesson opens.
    void open(const QStringList &records)
    {
        m_records = records;
        // mkpath also creates the missing parent folders, so SETTING and Book need no separate
        // call.
        QDir(m_root.path()).mkpath(QStringLiteral("SETTING/BookList"));
        QDir(m_root.path()).mkpath(QStringLiteral("Book/课本A"));
        // The book list holds one lesson entry, and that lesson's records go into 1.dat under the
        // book's folder.
        RichText::save(m_root.path() + QStringLiteral("/SETTING/BookList/课本A.dat"), QStringLiteral("^第一课^"));
        RichText::save(m_root.path() + QStringLiteral("/Book/课本A/1.dat"), LessonFile::join(records));
        // These state values are set before the session and the pages exist, so anything their
        // constructors read from m_state already sees them.
        m_state.TM18 = QStringLiteral("0");
        m_state.CurrentTime = QStringLiteral("2026-12-16");
        m_state.ModeIndex = 1;
        m_state.AllReadCount = 1;
        m_state.DpiRatio = 1;
        m_state.ShowLessonMode = 0;
        m_state.StartCount = 5;

        // These callbacks dereference m_session, which is still null until the make_unique below,
        // so no port call may reach them while LessonSession is being constructed.
        m_rec.route = [this](const QString &name) { route(name); };
        m_rec.basicLabel = [this](int i) { return m_session->BasicLabel(i); };
        m_rec.setBasicLabel = [this](int i, const QString &r) { m_session->setBasicLabel(i, r); };
        m_rec.label2Sink = [this](const QStringList &records) { m_session->setLabel2(records); };
        m_session = std::make_unique<LessonSession>(m_state, m_folder, m_rec.ports, &m_clock);
        m_pages = std::make_unique<TextPages>(m_state, m_hub, m_rec.ports);
        // The entry wraps the pages and is created after them. It is handed to the ports only once
        // the session is already built.
        m_entry = std::make_unique<TextPagesEntry>(*m_pages);
        m_rec.ports.textPages = m_entry.get(); // the lesson session reaches the real pages
        // Both pages are sized to 900 by 700 before placeDefault, so the default placement lays
        // out against that size.
        m_pages->fullTextPage()->resize(900, 700);
        m_pages->recallPage()->resize(900, 700);
        m_pages->placeDefault();
        // What the window layout does after a lesson has been opened.
        QObject::connect(m_session.get(), &LessonSession::lessonOpened, m_pages.get(), [this] {
            m_entry->SetEnglishMode();
            m_entry->SetVScroll();
            m_entry->TextSen();
            m_entry->AllSen();
        });
        // The player is opened before the node click, so VoicePlay, VoicePause and
        // VoiceSetPosition routed during the opening act on an open source.
        m_player.open(QStringLiteral("lesson.mp3"));
        m_session->bkw({{CatalogueNode::TopLevel, {}, QStringLiteral("实用口语"), QStringLiteral("实用口语")},
                        {CatalogueNode::Book, QStringLiteral("实用口语"), book, book}},
                       {});
        // Advancing 20 ms lets the ManualClock fire any timer that the opening set to run within
        // that time, before the test starts.
        m_session->treeNodeClicked(3);
        m_clock.advance(20);
        // The rig's lesson has no recording: the opening's download notice is not what the
        // tests look at.
        m_rec.messages.clear();
    }

    // Maps recorder port names to session or player calls. Names not listed here are ignored
    // without effect. VoiceSetPosition reads S1 as seconds, so S1 = 2.5 seeks to 2500 ms.
    void route(const QString &name)
    {
        if (name == u"LoadSentence")
            m_session->LoadSentence();
        else if (name == u"msx")
            m_session->msx();
        else if (name == u"LoadData")
            m_session->LoadData();
        else if (name == u"SaveData")
            m_session->SaveData();
        else if (name == u"VoiceSetPosition")
            m_player.setPosition(qint64(m_state.S1.toNumber() * 1000));
        else if (name == u"VoicePlay")
            m_player.play();
        else if (name == u"VoicePause")
            m_player.pause();
    }

    // Takes a box in the page look's coordinates and returns its centre as a widget point, rounded
    // by toPoint, for use with QTest mouse events.
    QPoint centreOf(const Rect &box) const
    {
        return m_pages->look().rect(box).center().toPoint();
    }
    // Reads back the lesson file that open() wrote, so tests can check what the pages saved.
    QString fileText() const
    {
        return RichText::load(m_root.path() + QStringLiteral("/Book/课本A/1.dat")).text;
    }

    // Declaration order is relied on. m_folder is initialised from m_root, m_player from m_clock
    // and m_playerLog, and the alias references from m_rec. The unique_ptrs are destroyed in
    // reverse order: entry, then pages, then session, all before the recorder they use.
    testenv::TempProgramFolder m_root;
    ProgramFolder m_folder{m_root.path()};
    Form1State m_state;
    AppHub m_hub;
    ManualClock m_clock;
    QStringList m_playerLog;
    FakePlayer m_player{&m_clock, &m_playerLog};
    PortRecorder m_rec;
    // Aliases into the recorder, so tests can read calls, timer events and clipboard text without
    // naming m_rec.
    QStringList &m_calls = m_rec.calls;
    QStringList &m_timers = m_rec.timerEvents;
    QString &m_clipboard = m_rec.clipboard;
    std::unique_ptr<LessonSession> m_session;
    std::unique_ptr<TextPages> m_pages;
    std::unique_ptr<TextPagesEntry> m_entry;
    QStringList m_records;
};

} // namespace rig
