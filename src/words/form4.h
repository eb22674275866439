#pragma once

#include <QWidget>

// The word-table holder: loads the word tables and holds the study logs' save buffers.
// Start-up creates it in its place of the sequence; its subsystem fills it.
class Form4 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form4)

public:
    explicit Form4(QWidget *parent = nullptr);
    ~Form4() override;
};
