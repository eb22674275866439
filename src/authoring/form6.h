#pragma once

#include <QWidget>

// The sentence-modify window; waits above the visible screen until opened.
// Start-up creates it in its place of the sequence; its subsystem fills it.
class Form6 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form6)

public:
    explicit Form6(QWidget *parent = nullptr);
    ~Form6() override;
};
