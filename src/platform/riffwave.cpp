/*
 * Writes and reads PCM WAVE files as little-endian RIFF bytes. build() lays out a 44-byte header
 * of "RIFF", "fmt " and "data" chunks ahead of the samples, with blockAlign() and bytesPerSecond()
 * supplying the derived header fields. parse() walks the chunks from offset 12, takes the format
 * from a PCM "fmt " chunk and returns at the first "data" chunk.
 */
#include "platform/riffwave.h"

#include <QtEndian>

namespace riffwave {

namespace {

void put16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

void put32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

quint32 get32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 get16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

int blockAlign(const WaveFormat &f)
{
    // Bits round up to whole bytes per channel: 12-bit stereo gives 2 * ((12 + 7) / 8) = 2 * 2 =
    // 4.
    return f.channels * ((f.bits + 7) / 8);
}

int bytesPerSecond(const WaveFormat &f)
{
    return blockAlign(f) * f.rate;
}

QByteArray build(const QByteArray &samples, const WaveFormat &f)
{
    QByteArray b;
    b.reserve(44 + samples.size());
    b.append("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE" (4) + the fmt chunk (24) + the data
    // header (8) = 36, plus the samples.
    put32(b, quint32(36 + samples.size()));
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, quint16(f.channels));
    put32(b, quint32(f.rate));
    put32(b, quint32(bytesPerSecond(f)));
    put16(b, quint16(blockAlign(f)));
    put16(b, quint16(f.bits));
    b.append("data", 4);
    put32(b, quint32(samples.size()));
    b.append(samples);
    if (samples.size() % 2)
        b.append('\0'); // chunks are padded to even length
    return b;
}

std::optional<Wave> parse(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave w;
    bool haveFormat = false;
    qsizetype at = 12;
    // A chunk is read only while its 8-byte header fits; a declared size running past the end is
    // clipped to the bytes left (avail).
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = get32(file, at + 4);
        const qsizetype body = at + 8;
        const qsizetype avail = std::min<qsizetype>(size, file.size() - body);
        // A "fmt " chunk shorter than 16 bytes is skipped, and a "data" chunk met before any
        // format makes the whole parse fail.
        if (id == "fmt " && avail >= 16) {
            if (get16(file, body) != 1)
                return std::nullopt; // not PCM
            w.format.channels = get16(file, body + 2);
            w.format.rate = int(get32(file, body + 4));
            w.format.bits = get16(file, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            w.samples = file.mid(body, avail);
            return haveFormat ? std::optional<Wave>(w) : std::nullopt;
        }
        // An odd-sized chunk is followed by one pad byte: a size 5 chunk at 12 puts the next chunk
        // at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

} // namespace riffwave
