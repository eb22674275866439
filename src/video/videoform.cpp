/*
 * Creates an empty top-level window named "VideoForm" for others to fill.
 */
#include "video/videoform.h"

VideoForm::VideoForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("VideoForm"));
}

VideoForm::~VideoForm() = default;
