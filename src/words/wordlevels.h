#pragma once

#include "words/wordlists.h"

#include <QString>
#include <QStringView>

#include <functional>

class Controls;
struct Form1State;

// Grades a word (star level and exam tag) and shows them on the word card, the hint card,
// the word page, the fill-in page and the new-word list's panel, through the main window's
// controls by name. Lengths in twips.
class WordLevels final
{
public:
    // Puts a picture (a program path such as "\Bitmap\word5.bmp"; empty removes it) into an
    // image control, which then takes the picture's natural size.
    using PictureSetter = std::function<void(const QString &control, const QString &programPath)>;

    WordLevels(Form1State &state, Controls &controls, std::function<const WordLists &()> lists,
               PictureSetter picture);

    // The grades of TokenWord, everywhere; closes the card's related-row panels.
    void SetWordLevel();
    // The grades of CurrentWordCut into the card's three related rows; shows nothing.
    void nsk();
    // The new-word list panel's tag and count boxes from the grades SetWordLevel left.
    void SetListLevel();

private:
    double d() const;
    double right(QStringView name) const;

    Form1State &m_s;
    Controls &m_c;
    std::function<const WordLists &()> m_lists;
    PictureSetter m_picture;
};
