#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ControlMap;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;
class WordBrowse;
struct Form1State;
struct Ports;

// The controls of the word-browsing page inside its panel VoiceModePicture, registered by
// their names: headword, phonetic, meaning and its cover, kind, position, badges, the
// spelling frame, the sentence row, the Chinese line, the dictionary box and the buttons.
// The page's logic (WordBrowse) works on them through the window's controls.
class WordPage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordPage)

public:
    WordPage(QWidget *panel, ControlMap &map, WordBrowse &browse, Form1State &state, const Ports &ports,
             QObject *parent = nullptr);

    // Enter in the spelling box (the mode switch's return to ReturnMode).
    std::function<void()> returnByEnter;

    // The sentence row and the Chinese line for the current sentence.
    void showSentence();

    QTextEdit *articleBox() const { return m_box; }
    QLineEdit *spellingBox() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label(QWidget *parent, const QString &name, const QString &text, int x, int y);
    int px(double twips) const;
    void VoiceModeCommand_Click(int index);
    void placeButtons();
    void showFirstWordTip(QWidget *button);

    QWidget *m_panel;
    ControlMap &m_map;
    WordBrowse &m_browse;
    Form1State &m_s;
    const Ports &m_ports;
    QLineEdit *m_text = nullptr;
    QTextEdit *m_box = nullptr;
    QList<QPointer<QLabel>> m_row; // RecordWordLabel(1..)
    QLabel *m_rowTemplate = nullptr;
    QList<QPushButton *> m_buttons;
    QLabel *m_firstToast = nullptr;
    QWidget *m_nextLesson = nullptr;      // VoiceModeCommand(0)
    QWidget *m_boxViewport = nullptr;     // compared, never used after the page goes
    QPointer<QLabel> m_firstWordTip;      // the window's Picture7(17)
};
