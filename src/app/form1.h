#pragma once

#include <QWidget>

// The main window: a frameless, self-drawn window that hosts every study page.
class Form1 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;
};
