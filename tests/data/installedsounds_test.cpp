// The installed interface sounds and phonetic chart samples: found through the program
// folder's resolver by the paths the program plays them with, and decoded.

#include "platform/programfolder.h"

#include "../core/qtprinters.h"
#include "../support/testenv.h"

#include <gtest/gtest.h>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Builds a fresh ProgramFolder over the test environment's install data folder on each call; every
// lookup below resolves the program's backslash paths through it.
ProgramFolder installed()
{
    return ProgramFolder(testenv::installDataDir());
}

// A sound as the program names it, with the range its length must fall in; the length is taken
// from the data chunk's byte count, not from the sound's audible part.
struct InterfaceSound {
    const char *path;
    double minSeconds;
    double maxSeconds;
};

// Clicks are short; the others may ring a little.
const InterfaceSound kInterfaceSounds[] = {
    {"\\SETTING\\Sound\\MouDown.wav", 0.03, 0.08},
    {"\\SETTING\\Sound\\MouUp.wav", 0.03, 0.08},
    {"\\SETTING\\Sound\\type.wav", 0.03, 0.08},
    {"\\SETTING\\Sound\\WordRight.wav", 0.15, 0.8},
    {"\\SETTING\\Sound\\wrong.wav", 0.15, 0.8},
    {"\\SETTING\\Sound\\Wrong.wav", 0.15, 0.8},
    {"\\SETTING\\Sound\\SenDone.wav", 0.15, 0.8},
    {"\\SETTING\\Sound\\SenWrong.wav", 0.15, 0.8},
    {"\\SETTING\\Sound\\Reg.wav", 0.15, 0.8},
};

// The chart's sample names by symbol, 1 to 48.
const char *const kChartSamples[48] = {
    "p", "t", "k", "f", "si", "s", "ss", "h",
    "tss", "ts", "tr",
    "b", "d", "g", "v", "qq", "z", "n3", "r",
    "d3", "dz", "dr",
    "j", "w", "m", "n", "ng", "l",
    "i-sound2", "er-sound", "a-sound2", "o-sound2", "u-sound2",
    "i-sound", "e-sound", "an-sound", "e-sound", "^-sound", "o-sound", "u-sound",
    "ei", "ai", "oi", "eu", "ao", "ir", "er", "uer",
};

// Symbols run from 1 to 48 and index kChartSamples at symbol - 1, so symbol 35 (index 34) and
// symbol 37 (index 36) both give "e-sound.mp3"; a symbol outside 1..48 reads past the table.
QString samplePath(int symbol)
{
    return u"\\SETTING\\Sound\\pron\\"_qs + QLatin1String(kChartSamples[symbol - 1]) + u".mp3"_qs;
}

// Gives nullopt both when the path does not resolve and when it resolves to something other than a
// regular file, such as a folder.
std::optional<QString> existing(const QString &programPath)
{
    const auto file = installed().resolve(programPath);
    if (!file || !QFileInfo(*file).isFile())
        return std::nullopt;
    return file;
}

// Reads four bytes little-endian with no bounds check, so the caller must make sure at + 4 fits:
// bytes 44 AC 00 00 give 0xAC44 = 44100.
quint32 le32(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Reads two bytes the same way; the tests cast the result to qint16 for signed samples, so FF FF
// gives 65535 and then -1.
quint16 le16(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// On success error is empty; format, channels, rate and bits come from the fmt chunk and data
// holds the raw bytes of the data chunk.
struct Wav {
    QString error;
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QByteArray data;
};

// The fmt and data chunks of a RIFF WAVE file.
Wav parseWav(const QByteArray &bytes)
{
    Wav w;
    // Checks only the "RIFF" tag at bytes 0-3 and "WAVE" at bytes 8-11; the RIFF size field at
    // bytes 4-7 is not checked.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        w.error = u"no RIFF WAVE header"_qs;
        return w;
    }
    bool haveFormat = false, haveData = false;
    // Walks the chunks from offset 12 for as long as an 8-byte chunk header fits; fewer than 8
    // trailing bytes are ignored.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        // The loop condition makes body at most bytes.size(), so the subtraction cannot go
        // negative; a size larger than what remains stops parsing before mid() or le16() read past
        // the end.
        if (size > quint32(bytes.size() - body)) {
            w.error = u"chunk "_qs + QString::fromLatin1(id) + u" runs past the end"_qs;
            return w;
        }
        // The fmt fields sit at body offsets 0 (format tag), 2 (channels), 4 (rate) and 14 (bits);
        // bytes 8-13 are skipped. An fmt chunk shorter than 16 bytes is ignored, and a later fmt
        // or data chunk overwrites an earlier one.
        if (id == "fmt " && size >= 16) {
            w.format = le16(bytes, body);
            w.channels = le16(bytes, body + 2);
            w.rate = le32(bytes, body + 4);
            w.bits = le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            w.data = bytes.mid(body, size);
            haveData = true;
        }
        // Chunk bodies are padded to an even length, so a 17-byte chunk moves the cursor 8 + 18
        // bytes past its header start.
        at = body + size + (size & 1);
    }
    // The fields already read are still returned with the error.
    if (!haveFormat || !haveData)
        w.error = u"no fmt or no data chunk"_qs;
    return w;
}

// Full scale is 32768: 16384 gives about -6.02 dB, 4096 about -18.06 dB and 328 about -40 dB. A
// magnitude of 0 gives negative infinity.
double dbfs(double magnitude)
{
    return 20.0 * std::log10(magnitude / 32768.0);
}

// Holds the first channel of every frame as 16-bit samples; rate is the sample rate of the last
// buffer read.
struct Decoded {
    QString error;
    QList<qint16> samples;
    int rate = 0;
};

// Decodes a file to 16-bit mono with the Qt decoder, running the event loop until it ends.
Decoded decode(const QString &file)
{
    Decoded out;
    QAudioFormat format;
    // The decoder may deliver a different format from the one requested, so the buffer handler
    // reads each buffer's own format rather than relying on this one.
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioDecoder decoder;
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(file));
    QEventLoop loop;
    bool done = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        const QAudioFormat got = buffer.format();
        out.rate = got.sampleRate();
        // The stride is kept at least 1 so that a zero channel count still steps through the
        // frames instead of reading p[0] every time.
        const int channels = std::max(got.channelCount(), 1);
        if (got.sampleFormat() == QAudioFormat::Int16) {
            const qint16 *p = buffer.constData<qint16>();
            for (qsizetype i = 0; i < buffer.frameCount(); ++i)
                out.samples.append(p[i * channels]);
        } else if (got.sampleFormat() == QAudioFormat::Float) {
            const float *p = buffer.constData<float>();
            for (qsizetype i = 0; i < buffer.frameCount(); ++i)
                out.samples.append(qint16(std::clamp(p[i * channels] * 32768.0f, -32768.0f, 32767.0f)));
        } else if (out.error.isEmpty()) {
            // Only the first unexpected format is recorded; such buffers are dropped.
            out.error = u"decoder gave an unexpected sample format"_qs;
        }
    });
    // The done flag covers a decoder that finishes or fails during start(): the loop is not
    // running yet and cannot be quit, so exec() is skipped instead of waiting until the timeout.
    auto finish = [&] {
        done = true;
        loop.quit();
    };
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, finish);
    // Overwrites any format error with the decoder's own message, or with a generic one when the
    // decoder gives an empty string.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        out.error = decoder.errorString().isEmpty() ? u"decoder error"_qs : decoder.errorString();
        finish();
    });
    // Bounds the wait to 20 s. Because the loop is the context object, the timer is cancelled when
    // the loop is destroyed on return and cannot fire into the dead locals later.
    QTimer::singleShot(20000, &loop, [&] {
        out.error = u"decoder did not finish"_qs;
        finish();
    });
    decoder.start();
    if (!done)
        loop.exec();
    // Stops a decoder that may still be running after a timeout, before the decoder and the loop
    // go out of scope.
    decoder.stop();
    return out;
}

// Seconds from the first to the last sample above -40 dBFS; 0 when there is none.
double soundingSeconds(const QList<qint16> &samples, int rate)
{
    // 328 / 32768 is about 0.01, which is the -40 dBFS gate; a sample must be strictly above it to
    // count.
    const int gate = 328;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (std::abs(int(samples[i])) > gate) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // At 22050 Hz, a first sample at 1000 and a last at 12024 give 11025 samples, which is 0.5 s.
    return first < 0 || rate <= 0 ? 0.0 : double(last - first + 1) / rate;
}

int peakOf(const QList<qint16> &samples)
{
    int peak = 0;
    for (qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

} // namespace

TEST(InstalledSounds, InterfaceSoundsAreQuietShortMonoPcm)
{
    for (const InterfaceSound &sound : kInterfaceSounds) {
        SCOPED_TRACE(sound.path);
        const auto file = existing(QString::fromLatin1(sound.path));
        ASSERT_TRUE(file.has_value());
        const Wav wav = parseWav(testenv::contents(*file));
        ASSERT_TRUE(wav.error.isEmpty()) << wav.error.toStdString();
        EXPECT_EQ(wav.format, 1) << "not PCM";
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        ASSERT_GT(wav.data.size(), 0);
        ASSERT_EQ(wav.data.size() % 2, 0);
        // Mono 16-bit data has two bytes per sample: 4410 bytes at 44100 Hz give 2205 samples,
        // which is 0.05 s.
        const double seconds = double(wav.data.size() / 2) / wav.rate;
        EXPECT_GE(seconds, sound.minSeconds);
        EXPECT_LE(seconds, sound.maxSeconds);
        QList<qint16> samples;
        for (qsizetype at = 0; at < wav.data.size(); at += 2)
            samples.append(qint16(le16(wav.data, at)));
        // Quiet beside speech, far from silent and from clipping.
        const double peak = dbfs(peakOf(samples));
        // A peak between -18 and -6 dBFS means a largest magnitude of about 4096 to 16384.
        EXPECT_GE(peak, -18.0);
        EXPECT_LE(peak, -6.0);
    }
}

TEST(InstalledSounds, InterfaceSoundsAreDistinct)
{
    // "Wrong.wav" is the same file as "wrong.wav": the resolver ignores case.
    EXPECT_EQ(existing(u"\\SETTING\\Sound\\Wrong.wav"_qs), existing(u"\\SETTING\\Sound\\wrong.wav"_qs));
    QSet<QString> files;
    QSet<QByteArray> sounds;
    for (const InterfaceSound &sound : kInterfaceSounds) {
        const auto file = existing(QString::fromLatin1(sound.path));
        ASSERT_TRUE(file.has_value()) << sound.path;
        // Both spellings of "wrong.wav" resolve to one file, so the nine table entries give eight
        // files, and each file is parsed only once.
        if (!files.contains(*file)) {
            files.insert(*file);
            // Only the data chunk bytes are compared, so two files that differ only in their
            // headers still count as one sound.
            sounds.insert(parseWav(testenv::contents(*file)).data);
        }
    }
    EXPECT_EQ(files.size(), 8);
    EXPECT_EQ(sounds.size(), 8) << "two interface sounds are the same";
}

TEST(InstalledSounds, EveryChartSymbolHasItsSample)
{
    QStringList files;
    for (int symbol = 1; symbol <= 48; ++symbol) {
        SCOPED_TRACE(samplePath(symbol).toStdString());
        const auto file = existing(samplePath(symbol));
        ASSERT_TRUE(file.has_value());
        // Names come from the resolved path, which is the on-disk spelling; with symbols 35 and 37
        // sharing one file, 48 symbols give 47 names.
        if (!files.contains(QFileInfo(*file).fileName()))
            files.append(QFileInfo(*file).fileName());
        const QByteArray bytes = testenv::contents(*file);
        ASSERT_GE(bytes.size(), 4);
        // No ID3 tag: the file opens on an MPEG audio frame, mono at 22050 or 44100 Hz.
        const auto *h = reinterpret_cast<const uchar *>(bytes.constData());
        // The MPEG frame sync is 11 set bits: all of byte 0 and the top three bits of byte 1.
        ASSERT_TRUE(h[0] == 0xFF && (h[1] & 0xE0) == 0xE0) << "no frame at the start";
        // Rate index 0 means 44100 Hz for MPEG-1 and 22050 Hz for MPEG-2; the layer bits (bits 2-1
        // of byte 1) equal 1 for layer III, and channel mode 3 (top bits of byte 3) is single
        // channel.
        const int version = (h[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2
        const int rateIndex = (h[2] >> 2) & 3;
        EXPECT_EQ((h[1] >> 1) & 3, 1) << "not layer III";
        EXPECT_TRUE((version == 3 || version == 2) && rateIndex == 0) << "not 44100 or 22050 Hz";
        EXPECT_EQ(h[3] >> 6, 3) << "not mono";
        // An ID3v1 tag takes up the last 128 bytes of the file and begins with "TAG".
        EXPECT_FALSE(bytes.size() >= 128 && bytes.right(128).startsWith("TAG")) << "ID3v1 tag";
    }
    EXPECT_EQ(existing(samplePath(35)), existing(samplePath(37)));
    EXPECT_EQ(files.size(), 47);

    // The folder holds these samples and no others, each a sound of its own.
    const auto folder = installed().resolve(u"\\SETTING\\Sound\\pron"_qs);
    ASSERT_TRUE(folder.has_value());
    QStringList onDisk;
    QSet<QByteArray> contents;
    for (const QFileInfo &info : QDir(*folder).entryInfoList(QDir::Files, QDir::Name)) {
        onDisk.append(info.fileName());
        contents.insert(QCryptographicHash::hash(testenv::contents(info.absoluteFilePath()),
                                                 QCryptographicHash::Sha256));
    }
    // The collected names are sorted so they can be compared as a list with the name-ordered
    // folder listing.
    files.sort();
    EXPECT_EQ(onDisk, files);
    // The set of SHA-256 hashes is as large as the listing only if no two files have the same
    // contents.
    EXPECT_EQ(contents.size(), onDisk.size()) << "two samples are the same file";
}

TEST(InstalledSounds, ChartSamplesDecodeToAShortSound)
{
    QStringList names;
    // Removes repeats while keeping chart order, so the 48 entries give 47 names.
    for (const char *name : kChartSamples) {
        if (!names.contains(QLatin1String(name)))
            names.append(QLatin1String(name));
    }
    struct Result {
        QString name;
        Decoded decoded;
    };
    QList<Result> results;
    int decodedCount = 0;
    for (const QString &name : names) {
        const auto file = existing(u"\\SETTING\\Sound\\pron\\"_qs + name + u".mp3"_qs);
        ASSERT_TRUE(file.has_value()) << name.toStdString();
        Result r{name, decode(*file)};
        if (r.decoded.error.isEmpty() && !r.decoded.samples.isEmpty())
            ++decodedCount;
        results.append(r);
    }
    // The test is skipped only if no file decodes, which points to the machine lacking mp3
    // support; if some files decode, each one that fails is reported as a failure.
    if (decodedCount == 0)
        GTEST_SKIP() << "this machine decodes no mp3 with Qt's decoder: "
                     << results.first().decoded.error.toStdString();
    for (const Result &r : results) {
        SCOPED_TRACE(r.name.toStdString());
        if (!r.decoded.error.isEmpty()) {
            ADD_FAILURE() << r.decoded.error.toStdString();
            continue;
        }
        // The sound must last from 0.15 to 2.5 s measured over its part above -40 dBFS, and any
        // sample at or above 32700 counts as clipping.
        const double seconds = soundingSeconds(r.decoded.samples, r.decoded.rate);
        EXPECT_GE(seconds, 0.15);
        EXPECT_LE(seconds, 2.5);
        EXPECT_LT(peakOf(r.decoded.samples), 32700) << "clipped";
    }
}
