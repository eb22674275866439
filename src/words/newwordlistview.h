#pragma once

#include <QList>
#include <QString>

// The new-word list under the full text as the words subsystem drives it: rows built from
// the lesson's marks, the study style applied, placement under the text. The widget
// (WordListPicture) implements it; tests may give their own.
struct NewWordRow
{
    QString form;     // WordEnglishLabel(i)
    QString phonetic; // WordPronLabel(i): "[" phonetic "]"
    QString meaning;  // WordChineseLabel(i)
};

class NewWordListView
{
public:
    virtual ~NewWordListView() = default;
    // Rows 1..n anew (LoadWordList); the header alone for none.
    virtual void setRows(const QList<NewWordRow> &rows) = 0;
    // The study style 0..3 on every row (ListMode): hidden cells and the reset button.
    virtual void applyStyle(int style) = 0;
    // Shown or hidden (Form1.CloseWord), placed by the page under its text (SetWordTop).
    virtual void setOpen(bool open) = 0;
    // Cell column (0 word, 1 phonetic, 2 meaning) of row i drawn hidden in the page colour.
    virtual bool isCellHidden(int row, int column) const = 0;
    virtual void setCellHidden(int row, int column, bool hidden) = 0;
};
