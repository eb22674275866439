/*
 * Keeps the word lists for the program's life; only the first load reads them.
 */
#include "words/form4.h"

Form4::Form4(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
}

Form4::~Form4() = default;

QStringList Form4::load(const ProgramFolder &folder, WordTable &table)
{
    if (m_loaded)
        return {};
    m_loaded = true;
    return m_lists.load(folder, table);
}
