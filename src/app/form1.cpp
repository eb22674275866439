#include "app/form1.h"

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Talvenor"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
}

Form1::~Form1() = default;
