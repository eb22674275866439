#include "words/form4.h"

Form4::Form4(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
}

Form4::~Form4() = default;
