#include "dictionary/wordpictureform.h"

WordPictureForm::WordPictureForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("WordPictureForm"));
}

WordPictureForm::~WordPictureForm() = default;
