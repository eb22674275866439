/*
 * Checks that the RIFF wave helpers write PCM samples and read them back, and refuse input that is
 * empty, not a wave, lacks its data chunk or is not PCM. It also checks that QtVoice::chooseEngine
 * skips engines it will not use.
 */
#include "platform/qtvoice.h"
#include "platform/riffwave.h"

#include <gtest/gtest.h>

TEST(RiffWave, BuildsAndReadsBackPcm)
{
    const QByteArray samples("\x01\x02\x03\x04\x05", 5);
    const WaveFormat f{22050, 2, 16};
    const QByteArray file = riffwave::build(samples, f);
    EXPECT_TRUE(file.startsWith("RIFF"));
    // The test expects 44 bytes ahead of the samples, with the odd 5-byte payload rounded up to 6.
    EXPECT_EQ(file.size(), 44 + 6); // padded to even
    const auto back = riffwave::parse(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format, f);
    EXPECT_EQ(back->samples, samples);
    // 22050 samples per second × 2 channels × 2 bytes per 16-bit sample = 88200.
    EXPECT_EQ(riffwave::bytesPerSecond(f), 88200);
}

TEST(RiffWave, RefusesWhatIsNotPcmWave)
{
    EXPECT_FALSE(riffwave::parse(QByteArray()));
    EXPECT_FALSE(riffwave::parse(QByteArray("RIFF\0\0\0\0AVI ", 12)));
    QByteArray noData = riffwave::build(QByteArray(4, 'x'), WaveFormat{});
    noData.truncate(36); // the fmt chunk only
    EXPECT_FALSE(riffwave::parse(noData));
    QByteArray adpcm = riffwave::build(QByteArray(4, 'x'), WaveFormat{});
    // In a standard wave file, byte 20 is the fmt chunk's format tag, so this marks the data as
    // non-PCM.
    adpcm[20] = 2;
    EXPECT_FALSE(riffwave::parse(adpcm));
}

TEST(QtVoiceEngine, NeverTakesTheFirstListedBlindly)
{
    // speechd wins over flite, flite wins over mock, and mock alone or an empty list yields no
    // engine.
    EXPECT_EQ(QtVoice::chooseEngine({QStringLiteral("flite"), QStringLiteral("speechd")}), QStringLiteral("speechd"));
    EXPECT_EQ(QtVoice::chooseEngine({QStringLiteral("mock"), QStringLiteral("flite")}), QStringLiteral("flite"));
    EXPECT_EQ(QtVoice::chooseEngine({QStringLiteral("mock")}), QString());
    EXPECT_EQ(QtVoice::chooseEngine({}), QString());
}
