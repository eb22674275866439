#include "speech/audiorecorder.h"

AudioRecorder::AudioRecorder(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AudioRecorder"));
}

AudioRecorder::~AudioRecorder() = default;
