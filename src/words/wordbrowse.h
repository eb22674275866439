#pragma once

#include <QString>

#include <functional>

class Controls;
struct Form1State;
struct Ports;

// The word-browsing page (mode 6): entering it, showing the current word, holding the
// meaning back, the vertical layout, the automatic step to the next word and the spelling
// box. It works on the page's controls by name; the navigation among the new words is the
// fill-in page's (GetWord, Command1/5/6).
class WordBrowse final
{
public:
    WordBrowse(Form1State &state, const Ports &ports, std::function<Controls &()> controls);

    void IntoRecord();
    void WordView();
    void WordChineseSet();
    void SetCnTop();
    void WordNextSen();
    // Automatic mode with "不朗读": the next word right after the word's last read.
    void nextWordUnread();
    // The held-back items shown (automatic mode, once the word's reads are done).
    void showHeldBack() { revealMeaning(true); }
    void WordHelp();
    // Empties the spelling box and its letter help.
    void clearWordPageBox();

    // The spelling box Text1(3): a change of its content, a typed key (true: swallowed)
    // and a button released over it.
    void spellChanged();
    bool spellKey(QChar key);
    void spellMouseUp();

    // The box's content and caret as the spelling leaves them (the widget applies them).
    struct Selection
    {
        int start = 0;
        int length = 0;
    };
    const Selection &spellSelection() const { return m_selection; }
    // Set by the page: measures a text in the box's font (twips); without it, 120 per char.
    std::function<double(const QString &)> measure;

    // A press on the empty page (1 left, 2 right): with the meaning shown while it is held
    // back, the next word.
    void pagePressed(int button);
    // The word page's menu items ("跟读对比", "单词菜单", "单词列表"): an item chosen, after
    // the menu holder has switched its check.
    void menuChosen(const QString &item, int index);
    // Opens the word page (6) or the fill-in page (9) for the current word as a temporary
    // page; fromWordMenu: the word menu's items, which leave full screen and mini mode first.
    void openTemporaryPage(int mode, bool fromWordMenu);

    // The sentence row's word k released (any button): it becomes the current word; with
    // Ctrl or Shift held the word is marked, the sentence marked or copied to the notebook.
    void RecordWordLabel_MouseUp(int k, bool rightButton);
    // The pointer over a word of the row: the return tip goes unless it has just been shown.
    void RecordWordLabel_MouseMove();
    // The pointer over the dictionary box: the word card goes; true: the box takes the
    // focus (the caret stays hidden).
    bool RichTextBox5_MouseMove();
    // A release in the dictionary box: a selection keeps a temporary page, a click leaves it.
    void RichTextBox5_MouseUp(bool textSelected);

    static QString wordHelpText();

private:
    Controls &c() const { return m_controls(); }
    double r() const;
    void nextFromBox();
    void fillLetters();
    void revealMeaning(bool shown);

    Form1State &m_s;
    const Ports &m_ports;
    std::function<Controls &()> m_controls;
    Selection m_selection;
    bool m_judging = false;
};
