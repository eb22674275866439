#pragma once

#include <QWidget>

// The subtitle window under the video.
// Start-up creates it in its place of the sequence; its subsystem fills it.
class Form15 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form15)

public:
    explicit Form15(QWidget *parent = nullptr);
    ~Form15() override;
};
