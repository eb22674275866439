/*
 * Creates an empty top-level window named "Form15" for others to fill.
 */
#include "video/form15.h"

Form15::Form15(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form15"));
}

Form15::~Form15() = default;
