#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// A caption button of the title band (minimise, maximise, restore, exit), drawn from an SVG
// picture, lit while the pointer is over it.
class CaptionButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionButton)

public:
    CaptionButton(const QString &svgFile, QWidget *parent);
    ~CaptionButton() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::unique_ptr<QSvgRenderer> m_svg;
    bool m_hover = false;
};

// The window's own background: the title band across the top and the frame colour below.
// It lies under every other control and is the drag handle "window background".
class FrameBackground final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameBackground)

public:
    FrameBackground(const QString &titleSvg, QWidget *parent);
    ~FrameBackground() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<QSvgRenderer> m_title;
};
