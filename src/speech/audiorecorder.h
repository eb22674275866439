#pragma once

#include <QWidget>

// The recorder window of recording engine 2.
// Start-up creates it in its place of the sequence; its subsystem fills it.
class AudioRecorder final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AudioRecorder)

public:
    explicit AudioRecorder(QWidget *parent = nullptr);
    ~AudioRecorder() override;
};
