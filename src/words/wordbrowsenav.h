#pragma once

#include <QList>

#include <functional>

class Controls;
struct Form1State;
struct Ports;

// The current word of the sentence and the way through the lesson's new words, which the
// word page shares with the fill-in page: the choice of the current word (GetWord), the
// next and previous new word ("下一词", "上一词"), the next lesson or the first new word
// ("下一课"), and the buttons' states. A new word is a word token carrying "◆".
class WordNavigation final
{
public:
    WordNavigation(Form1State &state, const Ports &ports, std::function<Controls &()> controls);

    void GetWord();
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void SetWordCommand();
    // The first new word of the lesson (after a lesson has opened).
    void firstNewWord();

    struct Place
    {
        int sentence = 0; // record number, from 1
        int piece = 0;    // token number in the sentence, from 1
        bool operator==(const Place &) const = default;
    };

private:
    Controls &c() const { return m_controls(); }
    QList<Place> newWords() const;
    void goTo(const Place &p);
    void show(int piece);
    void updateCounts();

    Form1State &m_s;
    const Ports &m_ports;
    std::function<Controls &()> m_controls;
};
