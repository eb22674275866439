#pragma once

#include <QDialog>
#include <QPoint>

#include <functional>

class QRadioButton;
class QSlider;
class SoundSystem;
struct Form1State;

// The volume window "音量调节": automatic (per-book) or manual volume of the default
// engine's sentence and word players.
class Form17 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form17)

public:
    // message shows the tip box (title, text); empty: a message box.
    Form17(Form1State &state, SoundSystem &sound, const QString &skinPath = {}, QWidget *parent = nullptr,
           std::function<void(const QString &, const QString &)> message = {});

    QRadioButton *Option1() const { return m_option1; }
    QRadioButton *Option2() const { return m_option2; }
    QSlider *Slider1() const { return m_slider1; }
    QSlider *Slider2() const { return m_slider2; }

    // Shows the window; with the Chinese read-aloud on, the tip comes first.
    void open() override;
    void automaticChosen();
    void manualChosen();
    void sentenceSliderMoved(int value);
    void wordSliderMoved(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void loadValues();
    void setSliders(int sentence, int word);
    void applySliders();

    Form1State &m_s;
    SoundSystem &m_sound;
    std::function<void(const QString &, const QString &)> m_message;
    QPixmap m_skin;
    QRadioButton *m_option1;
    QRadioButton *m_option2;
    QSlider *m_slider1;
    QSlider *m_slider2;
    QPoint m_press;
};
