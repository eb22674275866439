#pragma once

#include "words/wordlists.h"

#include <QWidget>

class ProgramFolder;
class WordTable;

// The word-table holder, never shown: its load reads the level lists, the word table, the
// exam lists and the phrase list once, before the first lesson opens; they stay in memory
// until exit.
class Form4 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form4)

public:
    explicit Form4(QWidget *parent = nullptr);
    ~Form4() override;

    // Form Load: reads every word data file (a second call does nothing). Returns the files
    // that could not be read (their lists stay empty).
    QStringList load(const ProgramFolder &folder, WordTable &table);
    bool loaded() const { return m_loaded; }

    const WordLists &lists() const { return m_lists; }

private:
    WordLists m_lists;
    bool m_loaded = false;
};
