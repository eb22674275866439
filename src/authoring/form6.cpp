/*
 * Makes an empty top-level window with the object name Form6.
 */
#include "authoring/form6.h"

Form6::Form6(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form6"));
}

Form6::~Form6() = default;
