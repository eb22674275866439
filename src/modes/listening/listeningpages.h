#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ControlMap;
class ControlRegistry;
class Listening;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
struct Form1State;

// The controls of the listen-and-identify page (inside ClickWordModePicture) and of the
// word-ordering page (inside OrderModePicture), registered by their names: word labels with
// their underlines, slots, tiles, the marker, the finish and results panels, the Chinese
// lines, the tips and the buttons. Their mouse events go to the pages' logic.
class ListeningPages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListeningPages)

public:
    // lesson: the lesson's own record of the buttons and lines it sets on every sentence.
    ListeningPages(QWidget *window, ControlMap &map, Listening &listening, Form1State &state,
                   const ControlRegistry &lesson, QObject *parent = nullptr);

    // Takes what the lesson set for the pages' buttons (every sentence and control change)
    // and, for a new sentence, their Chinese lines.
    void syncButtons();
    void syncSentence();

    QLabel *clickWord(int i) const;
    QLabel *tile(int t) const;
    QLabel *slot(int k) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildListenPage();
    void buildOrderPage();
    void buildResultsPanel();
    void growClickWords(int n);
    void growOrder(int slotTotal, int tileTotal);
    void placeButtons();
    void paintColours();
    QLabel *label(QWidget *parent, const QString &name, const QString &text, bool solid);
    QPushButton *button(QWidget *parent, const QString &name, const QString &caption);
    QFrame *line(QWidget *parent, const QString &name);

    QWidget *m_window;
    ControlMap &m_map;
    Listening &m_listening;
    Form1State &m_state;
    const ControlRegistry &m_lesson;
    QWidget *m_listen = nullptr; // ClickWordModePicture
    QWidget *m_order = nullptr;  // OrderModePicture
    QLabel *m_wordTemplate = nullptr, *m_slotTemplate = nullptr, *m_anchor = nullptr;
    QList<QLabel *> m_clickWords;  // element i - 1 is ClickWordLabel(i)
    QList<QFrame *> m_clickLines;
    QList<QLabel *> m_slots;
    QList<QFrame *> m_slotLines;
    QList<QLabel *> m_tiles;
    QList<QPushButton *> m_listenButtons, m_orderButtons;
    QPushButton *m_wordBack = nullptr, *m_wordNext = nullptr, *m_wordEnd = nullptr;
    QLabel *m_listenSettings = nullptr, *m_orderSettings = nullptr;
    QLabel *m_listenChinese = nullptr, *m_hintLine = nullptr, *m_variantTip = nullptr, *m_instruction = nullptr;
    bool m_pressedOnListen = false;
};
