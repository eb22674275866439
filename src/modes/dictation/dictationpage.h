#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ControlMap;
class Dictation;
class LessonPort;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct Form1State;

// The word-by-word dictation page's controls inside WriteWordModePicture, under their
// names: the word labels with their blank lines, the spelling box, the button row
// WriteCommand(0..9), the sentence-complete panel, the tips and the score labels. Its
// widgets' events go to Dictation; the words stand where the sentence page's words stand.
class DictationPage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DictationPage)

public:
    DictationPage(QWidget *panel, ControlMap &controls, Dictation &dictation, Form1State &state, LessonPort &lesson,
                  QObject *parent = nullptr);
    ~DictationPage() override;

    // The sentence dictation page's show and hide images with their lines (its other
    // controls come with its typing); programFile resolves a program-folder path.
    void buildSentencePage(QWidget *panel, std::function<QString(const QString &)> programFile);

    // The words take the places of the sentence page's words, and the box its word's place.
    void followSentencePage();
    QLineEdit *WriteWordText() const { return m_box; }
    QPushButton *WriteCommand(int i) const { return i >= 0 && i < m_buttons.size() ? m_buttons[i] : nullptr; }
    QLabel *WriteWordLabel(int k) const { return k >= 1 && k <= m_words.size() ? m_words[k - 1] : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildButtons();
    void buildWords(int n);
    QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent, bool shown);
    QFrame *makeBox(const QString &name, QWidget *parent);
    int px(double twips) const;

    QWidget *m_panel;
    ControlMap &m_map;
    Dictation &m_dictation;
    Form1State &m_state;
    LessonPort &m_lesson;
    QLineEdit *m_box = nullptr;
    QLineEdit *m_english = nullptr; // Text1(2)
    QList<QPushButton *> m_buttons;
    QList<QLabel *> m_words;
    QList<QFrame *> m_lines;
    bool m_pagePressed = false;
    QWidget *m_sentencePanel = nullptr;
    std::function<QString(const QString &)> m_programFile;
};
