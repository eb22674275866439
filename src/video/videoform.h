#pragma once

#include <QWidget>

// The video window that hosts the sentence and word players of the default engine.
// Start-up creates it in its place of the sequence; its subsystem fills it.
class VideoForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoForm)

public:
    explicit VideoForm(QWidget *parent = nullptr);
    ~VideoForm() override;
};
