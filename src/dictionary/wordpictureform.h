#pragma once

#include <QWidget>

// The word card.
// Start-up creates it in its place of the sequence; its subsystem fills it.
class WordPictureForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordPictureForm)

public:
    explicit WordPictureForm(QWidget *parent = nullptr);
    ~WordPictureForm() override;
};
