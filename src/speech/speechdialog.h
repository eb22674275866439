#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QSlider;
class SpeechWindow;

// The settings face of a speech window: test text, voice list, rate slider, help link,
// "朗读" and "确定". Closing only hides it; the speech service goes on.
class SpeechDialog : public QDialog
{
    Q_OBJECT

public:
    SpeechDialog(SpeechWindow &speech, const QString &title, const QString &testText, int heightTwips,
                 const QString &skinPath, std::function<void()> openHelp, QWidget *parent);

    QComboBox *VoiceCB() const { return m_voices; }
    QSlider *RateSldr() const { return m_rate; }
    QPlainTextEdit *Text1() const { return m_text; }
    // Fills the voice list and the slider from the speech window (loading it first).
    void refresh();

protected:
    static int px(int twips) { return twips / 15; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SpeechWindow &m_speech;
    QPixmap m_skin;
    QPlainTextEdit *m_text;
    QComboBox *m_voices;
    QSlider *m_rate;
    QPoint m_press;
};

class EnglishSpeech;
class ChineseSpeech;
class QCheckBox;

// "电子语音设置": the English voice's settings.
class Form7 final : public SpeechDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form7)

public:
    Form7(EnglishSpeech &speech, const QString &skinPath, std::function<void()> openHelp, QWidget *parent = nullptr);
};

// "中文朗读设置": the Chinese read-aloud's settings.
class Form16 final : public SpeechDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form16)

public:
    Form16(ChineseSpeech &speech, const QString &skinPath, std::function<void()> openHelp, QWidget *parent = nullptr);
    QCheckBox *Check1() const { return m_check; }
    QComboBox *Combo1() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ChineseSpeech &m_cn;
    QCheckBox *m_check;
    QComboBox *m_count;
};
