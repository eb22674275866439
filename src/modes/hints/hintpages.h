#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ControlMap;
class Hints;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
struct Form1State;

// The widgets of the fill-in page (inside CurrentWordModePicture) and of the hint card
// WordCuePicture (on the main window), registered under their names; their events go to
// Hints, which works on them through the window's controls.
class HintPages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintPages)

public:
    HintPages(QWidget *window, ControlMap &map, Hints &hints, Form1State &state, QObject *parent = nullptr);

    // The sentence's words on the fill-in page, copied from the sentence page's labels.
    void syncSentenceWords();

    QLineEdit *box() const { return m_box; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFillPage();
    void buildCard();
    QLabel *label(QWidget *parent, const QString &name, const QString &text, double x, double y);
    QWidget *reg(const QString &name, QWidget *w);
    int px(double twips) const;

    QWidget *m_window;
    ControlMap &m_map;
    Hints &m_hints;
    Form1State &m_s;
    QWidget *m_page = nullptr;
    QLineEdit *m_box = nullptr;
    QList<QPointer<QLabel>> m_words;  // CurrentWordSenLabel(1..)
    QList<QPointer<QFrame>> m_lines;  // CurrentWordSenLine(1..)
    QList<QWidget *> m_rowImages;     // WordCueImage(1..5)
    QList<QLabel *> m_slotLabels;     // the five slot labels
    QList<QWidget *> m_command7;      // Command7(0..4)
    QWidget *m_command9 = nullptr;
    QMenu *m_hintMenu = nullptr; // Form4.WordCueMenu
};
