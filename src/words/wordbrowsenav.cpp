/*
 * Steps through the lesson's new words, the marked tokens of every sentence, each held as a
 * 1-based (sentence, piece) place in reading order. The current place is (f, CurrentWriteIndex).
 * GetWord chooses a word in the current sentence. show makes that word current, resets the row
 * colours and calls updateCounts, which writes the count and position labels and enables the step
 * buttons. Command1 and Command5 move to the next or previous place through goTo, loading another
 * sentence when needed, and Command6 returns to the first new word, after first moving to the next
 * lesson when AutoNextLesson is checked.
 */
#include "words/wordbrowsenav.h"

#include "lesson/wordtoken.h"
#include "modes/controls.h"
#include "state/allports.h"
#include "state/form1state.h"

namespace {

bool startsWithLetter(const QString &word)
{
    // An empty word gives a null QChar, which is not a letter, so the result is false.
    const QChar ch = word.isEmpty() ? QChar() : word.front().toLower();
    return ch >= u'a' && ch <= u'z';
}

} // namespace

WordNavigation::WordNavigation(Form1State &state, const Ports &ports, std::function<Controls &()> controls)
    : m_s(state), m_ports(ports), m_controls(std::move(controls))
{
}

// Rebuilt on each call by parsing every sentence; indexOf, first, last and the Command scans all
// rely on this sentence-then-piece order.
QList<WordNavigation::Place> WordNavigation::newWords() const
{
    QList<Place> places;
    const int n = int(m_s.AllSenCount.toInt());
    for (int i = 1; i <= n; ++i) {
        const QStringList pieces = lesson::pieces(m_ports.lesson->BasicLabel(i));
        for (int k = 1; k <= pieces.size(); ++k) {
            const std::optional<WordToken> t = WordToken::fromPiece(pieces[k - 1]);
            if (t && t->isMarked())
                places.append({i, k});
        }
    }
    return places;
}

// The count label, the position of the current word among the new words and the states of
// the buttons that step through them.
void WordNavigation::updateCounts()
{
    Controls &c = this->c();
    const QList<Place> words = newWords();
    const Place here{int(m_s.f.toInt()), int(m_s.CurrentWriteIndex.toInt())};
    const qsizetype at = words.indexOf(here);
    c.setCaption(u"WordCountLabel", QString::number(words.size()));
    // at is 0-based but shown 1-based, so the third of 12 new words reads 3 / 12. A current word
    // that is not new leaves the label empty and hides Picture7(48).
    c.setCaption(u"Label1(49)", at < 0 ? QString() : QStringLiteral("%1 / %2").arg(at + 1).arg(words.size()));
    c.setVisible(u"Picture7(48)", at >= 0);
    // With new words at (2,3) and (5,1) and a current place of (3,4) that is not itself new, next
    // holds because (5,1) lies after it, and back holds because (2,3) lies before it. On the first
    // new word, back is false.
    const bool next = !words.isEmpty() && (at < 0 ? words.last().sentence > here.sentence ||
                                                        (words.last().sentence == here.sentence && words.last().piece > here.piece)
                                                  : at + 1 < words.size());
    const bool back = !words.isEmpty() && at != 0 &&
                      (at > 0 || words.first().sentence < here.sentence ||
                       (words.first().sentence == here.sentence && words.first().piece < here.piece));
    for (const char16_t *n : {u"Command1", u"VoiceModeCommand(2)"})
        c.setEnabled(n, next);
    for (const char16_t *n : {u"Command5", u"VoiceModeCommand(1)"})
        c.setEnabled(n, back);
    // A count of 0 then disables every step button.
    SetWordCommand();
}

void WordNavigation::SetWordCommand()
{
    Controls &c = this->c();
    if (c.caption(u"WordCountLabel") != u"0") {
        c.setEnabled(u"Command6", true);
        c.setEnabled(u"VoiceModeCommand(0)", true);
        return;
    }
    for (const char16_t *n : {u"Command1", u"Command5", u"Command6", u"VoiceModeCommand(0)", u"VoiceModeCommand(1)",
                              u"VoiceModeCommand(2)"})
        c.setEnabled(n, false);
}

void WordNavigation::GetWord()
{
    Controls &c = this->c();
    const int f = int(m_s.f.toInt());
    // Outside the sentence range, nothing is chosen and the current word stays.
    if (f < 1 || f > m_s.AllSenCount.toInt())
        return;
    const QString record = m_ports.lesson->BasicLabel(f);
    const QStringList pieces = lesson::pieces(record);
    // A UserWordIndex within range wins, then the first marked piece, then the widest word.
    int pick = int(m_s.UserWordIndex.toInt());
    if (pick < 1 || pick > pieces.size()) {
        pick = 0;
        for (int k = 1; k <= pieces.size() && pick == 0; ++k) {
            const std::optional<WordToken> t = WordToken::fromPiece(pieces[k - 1]);
            if (t && t->isMarked())
                pick = k;
        }
    }
    if (pick == 0) {
        // The widest word that begins with a letter.
        double widest = -1;
        for (int k = 1; k <= pieces.size(); ++k) {
            const std::optional<WordToken> t = WordToken::fromPiece(pieces[k - 1]);
            if (!t || !startsWithLetter(t->word()))
                continue;
            const double w = c.rect(element(u"SenWordLabel", k)).width();
            // A label with no width falls back to the word's length in characters; on a tie, the
            // earlier word is kept.
            const double width = w > 0 ? w : double(t->word().size());
            if (width > widest) {
                widest = width;
                pick = k;
            }
        }
    }
    if (pick != 0)
        show(pick);
}

// Word k of the current sentence becomes the current word and is shown.
void WordNavigation::show(int pick)
{
    Controls &c = this->c();
    const QString record = m_ports.lesson->BasicLabel(int(m_s.f.toInt()));
    m_s.CurrentWriteIndex = pick;
    m_s.TokenIndex = pick;
    const lesson::WordTokenResult t = lesson::GetWordToken(record, pick);
    if (t.found) {
        m_s.TokenWord = t.TokenForm;
        m_s.bmf = t.bmf;
    }
    m_s.CurrentWord = m_s.TokenWord;
    m_ports.dictionary->FindCurrentWord();
    // Clears every row word's colour, so no earlier highlight remains.
    for (int k = 1; k <= m_s.SenWordCount.toInt(); ++k)
        c.setColour(element(u"RecordWordLabel", k), Controls::Colour::Fore, 0);
    updateCounts();
    m_ports.words->WordView();
}

void WordNavigation::goTo(const Place &p)
{
    // Clearing UserWordIndex keeps an earlier click from overriding the chosen place.
    m_s.UserWordIndex = 0;
    if (p.sentence != m_s.f.toInt()) {
        m_s.f = p.sentence;
        m_ports.lesson->LoadSentence();
    }
    for (const char16_t *banner : {u"Picture7(63)", u"Picture7(59)"})
        c().hide(banner);
    show(p.piece);
    if (m_s.ModeIndex.toInt() == 6)
        m_ports.words->WordView();
}

void WordNavigation::Command1_Click()
{
    // Moves to the first new word after the current place in reading order; on the last one,
    // nothing happens.
    const Place here{int(m_s.f.toInt()), int(m_s.CurrentWriteIndex.toInt())};
    for (const Place &p : newWords()) {
        if (p.sentence > here.sentence || (p.sentence == here.sentence && p.piece > here.piece)) {
            goTo(p);
            return;
        }
    }
}

void WordNavigation::Command5_Click()
{
    const Place here{int(m_s.f.toInt()), int(m_s.CurrentWriteIndex.toInt())};
    const QList<Place> words = newWords();
    // Scanned from the end, so the nearest new word before the current place is taken.
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        const Place &p = words[i];
        if (p.sentence < here.sentence || (p.sentence == here.sentence && p.piece < here.piece)) {
            goTo(p);
            return;
        }
    }
}

void WordNavigation::firstNewWord()
{
    const QList<Place> words = newWords();
    if (!words.isEmpty())
        goTo(words.first());
}

void WordNavigation::Command6_Click()
{
    // Either branch moves to the first new word; with none, only the mode 6 WordView runs.
    if (m_ports.menus->checked(u"AutoNextLesson")) {
        m_ports.lesson->IntoNextLesson();
        firstNewWord();
    } else {
        firstNewWord();
    }
    if (m_s.ModeIndex.toInt() == 6)
        m_ports.words->WordView();
}
