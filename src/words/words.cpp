#include "words/words.h"

#include "state/allports.h"
#include "state/form1state.h"

Words::Words(Form1State &state, const Ports &ports, std::function<Controls &()> controls,
             std::function<const WordLists &()> lists, WordLevels::PictureSetter picture)
    : m_s(state)
    , m_ports(ports)
    , m_controls(std::move(controls))
    , m_lists(std::move(lists))
    , m_picture(std::move(picture))
{
}

WordLevels &Words::levels()
{
    if (!m_levels)
        m_levels = std::make_unique<WordLevels>(m_s, m_controls(), m_lists, m_picture);
    return *m_levels;
}

void Words::SetWordLevel() { levels().SetWordLevel(); }

void Words::nsk() { levels().nsk(); }

void Words::SetListLevel() { levels().SetListLevel(); }

// The five levels: the card goes, the sentence stays paused after the message.
void Words::skl()
{
    m_ports.dictionary->hideWordCard();
    m_ports.sound->VoicePause();
    m_ports.app->message(QStringLiteral("提示"), WordLists::levelMessage());
}

// The exam list of the tag clicked; the card and the sound stay as they are.
void Words::msl()
{
    const QString text = WordLists::examMessage(m_s.CurrentWordLevel.toText());
    if (!text.isEmpty())
        m_ports.app->message(QStringLiteral("提示"), text);
}

// --- The word-browsing page ----------------------------------------------------------------

WordBrowse &Words::browse()
{
    if (!m_browse)
        m_browse = std::make_unique<WordBrowse>(m_s, m_ports, m_controls);
    return *m_browse;
}

WordNavigation &Words::navigation()
{
    if (!m_navigation)
        m_navigation = std::make_unique<WordNavigation>(m_s, m_ports, m_controls);
    return *m_navigation;
}

void Words::SetWordCommand() { navigation().SetWordCommand(); }
void Words::firstNewWordOfLesson() { navigation().firstNewWord(); }
void Words::SetCnTop() { browse().SetCnTop(); }
void Words::IntoRecord() { browse().IntoRecord(); }
void Words::WordView() { browse().WordView(); }
void Words::WordNextSen() { browse().WordNextSen(); }
void Words::nextWordUnread() { browse().nextWordUnread(); }
void Words::showHeldBack() { browse().showHeldBack(); }
void Words::clearWordPageBox() { browse().clearWordPageBox(); }
void Words::WordHelp() { browse().WordHelp(); }
