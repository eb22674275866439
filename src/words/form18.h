#pragma once

#include "words/form22.h"
#include "words/newwords.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class ManualClock;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class VbTimer;
class WordTable;
class Words;
struct Form1State;

// Form18, "生词选择器": every dictionary form of the open lesson with a tick, ticked for the
// words marked new, grouped by frequency level or by exam list; "确定" writes the ticks into
// the lesson. A release on an item shows its tooltip and plays its sound. Modeless, owned
// by the main window, made anew on each opening.
class Form18 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form18)

public:
    Form18(Words &words, Form1State &state, QWidget *owner, ManualClock *clock = nullptr);
    ~Form18() override;

    // The tooltip's word data and the word sounds (both optional).
    void setWordTable(const WordTable *table) { m_table = table; }
    void setPlayWord(std::function<void(const QString &word)> play) { m_play = std::move(play); }
    // Where the pointer is (screen pixels); tests put it where they need it.
    void setPointer(std::function<QPoint()> pointer) { m_pointer = std::move(pointer); }

    QListWidget *List2() const { return m_list; }
    QRadioButton *Option1() const { return m_byLevel; }
    QRadioButton *Option2() const { return m_byExam; }
    QPushButton *Command2() const { return m_ok; }
    QPushButton *Command1() const { return m_cancel; }
    QPushButton *ExitCommand() const { return m_exit; }
    QWidget *Picture1() const { return m_wait; }
    Form22 *tooltip() const { return m_tip; }

    // The list filled in the sort (Timer1, Timer2).
    void fill(newwords::SelectorSort sort);
    void Command2_Click();
    // The item's tooltip and sound (List2 MouseUp on row).
    void itemReleased(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void chooseSort(newwords::SelectorSort sort);

    Words &m_words;
    Form1State &m_state;
    const WordTable *m_table = nullptr;
    std::function<void(const QString &)> m_play;
    std::function<QPoint()> m_pointer;
    QList<newwords::SelectorItem> m_items;
    QListWidget *m_list = nullptr;
    QRadioButton *m_byLevel = nullptr, *m_byExam = nullptr;
    QPushButton *m_ok = nullptr, *m_cancel = nullptr, *m_exit = nullptr;
    QWidget *m_wait = nullptr;
    VbTimer *m_fillTimer = nullptr;
    newwords::SelectorSort m_pending = newwords::SelectorSort::ExamList;
    QPointer<Form22> m_tip;
    ManualClock *m_clock = nullptr;
    QString m_lastTipItem;
    QPoint m_drag;
};
