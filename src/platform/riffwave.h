#pragma once

#include "platform/wavecapture.h"

#include <QByteArray>

#include <optional>

// Plain PCM WAVE files: our own writer and reader of the RIFF layout.
namespace riffwave {

// Block alignment and bytes per second of a format (whole bytes).
int blockAlign(const WaveFormat &format);
int bytesPerSecond(const WaveFormat &format);

// A complete file: RIFF header, "fmt " chunk (PCM), "data" chunk with the samples.
QByteArray build(const QByteArray &samples, const WaveFormat &format);

struct Wave
{
    WaveFormat format;
    QByteArray samples;
};
// Reads a PCM file; skips chunks it does not know. nullopt for anything not PCM WAVE.
std::optional<Wave> parse(const QByteArray &file);

} // namespace riffwave
