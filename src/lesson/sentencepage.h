#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class LessonSession;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The sentence page (mode 2): the current sentence word by word, its Chinese line or the
// masked line in its place, the annotation box, the counter and the navigation buttons.
// Everything shown comes from the lesson session's state and controls.
class SentencePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SentencePage)

public:
    explicit SentencePage(LessonSession &session, QWidget *parent = nullptr);

    // The controls, by their names, for the layout and the tests.
    QPushButton *SenBackCommand() const { return m_back; }
    QPushButton *Command2() const { return m_twin; }
    QPushButton *SenNextCommand() const { return m_next; }
    QPushButton *SenBegainCommand() const { return m_end; }
    QPushButton *SenPlayCommand() const { return m_play; }
    // The A-B button and its tip box Picture7(39) with the label Label1(84).
    QPushButton *ABReadCommand() const { return m_ab; }
    QLabel *abTipBox() const { return m_abTip; }
    // The recorder's buttons: "录音" and "停止" share one place, "您的读音" plays the take.
    QPushButton *RecordCommand() const { return m_record; }
    QPushButton *RecordStopCommand() const { return m_recordStop; }
    QPushButton *UserVoiceCommand() const { return m_userVoice; }
    QLabel *counterLabel() const { return m_counter; }      // Label1(9)
    QLabel *SenChineseLabel() const { return m_chinese; }
    QLabel *maskLabel() const { return m_mask; }             // Label1(114)
    QPlainTextEdit *SenNoteText() const { return m_note; }
    QLabel *NoneNotePicture() const { return m_noNote; }
    QLabel *firstSentenceToast() const { return m_toast; }   // Picture7(29)
    QLabel *SenChineseCheckImage() const { return m_checkImage; }
    QLabel *SenShowChineseLabel() const { return m_checkLabel; }
    QMenu *SenModeSet() const { return m_menu; }
    // SenWordLabel(1 .. SenWordCount); further elements stay hidden.
    const QList<QLabel *> &SenWordLabel() const { return m_words; }

    // Lays the words out again for the page's width (the reflow after a size change).
    Q_INVOKABLE void ReflowSentenceWords();
    // The wrap width of the English and Chinese lines (SenLineWidth, twips) and the
    // display ratio, as the window layout keeps them.
    void setLineWidthSource(std::function<double()> senLineWidth, std::function<double()> dpiRatio);
    // The menu a right click pops up in place of the page's own (the menu holder's
    // "句子浏览设置" once it exists).
    void setSettingsMenu(QMenu *menu);
    // Shows the three recorder buttons as the session's controls hold them.
    void showRecordButtons();
    // Shows the A-B button and its tip as the sound holds them.
    void showAB(const QString &caption, bool enabled, bool tipVisible, const QString &tipText);

private:
    void fillNote(const QString &text);
    void commitNote();

signals:
    // A left press on the page background: the sentence is paused.
    void pauseRequested();
    // The play button: the current sentence from its start.
    void playRequested();
    // The right button went down on the play button.
    void playRightPressed();
    // The recorder's buttons were clicked.
    void recordRequested();
    void recordStopRequested();
    void userVoiceRequested();
    // A press (any button) on the A-B button, and the mouse over it.
    void abPressed();
    void abHovered();
    // The A-B button was enabled or disabled from outside (the Alt key disables it).
    void abEnabledChanged(bool on);
    // The mouse moved over the page while the A-B tip was shown.
    void abTipDismissed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void layoutLines();
    void placeDesign();
    void placeButtons();
    void placeChineseSwitch();
    void placeAbTip();
    void flowWords(double gapTwips);
    int linePixels() const;
    QLabel *wordLabel(int k);
    void setCheckImage();

    LessonSession &m_session;
    QList<QLabel *> m_words; // element k - 1 is SenWordLabel(k)
    QLabel *m_counter, *m_chinese, *m_mask, *m_noNote, *m_toast, *m_tip, *m_keyIcon;
    QLabel *m_checkImage, *m_checkLabel, *m_noteCaption;
    QLabel *m_template, *m_tipLine, *m_tipIcon, *m_settingsIcon;
    QFrame *m_frame;
    std::function<double()> m_senLineWidth, m_dpiRatio;
    QPlainTextEdit *m_note;
    // The sentence whose annotation the note box was filled with; an edit goes back there.
    int m_noteSentence = 0;
    QPushButton *m_back, *m_twin, *m_next, *m_end, *m_play;
    QPushButton *m_record, *m_recordStop, *m_userVoice;
    QPushButton *m_ab;
    QLabel *m_abTip;
    QMenu *m_menu;
    QPointer<QMenu> m_settingsMenu;
    QAction *m_chineseAction = nullptr, *m_autoNextAction = nullptr;
};
