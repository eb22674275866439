/*
 * Checks VoiceRecorder as it switches between two FakeRecorder engines, e1 and cap, according to
 * RecordMode. Each device call is logged by name, so the tests compare exact call sequences along
 * with the button states and the pause callback. The AudioRecorder settings live in a QSettings
 * store that the fixture empties first, so every test starts from the defaults.
 */
#include "state/form1state.h"
#include "fakerecorder.h"
#include "speech/voicerecorder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

class Recording : public ::testing::Test
{
protected:
    Recording()
    {
        // Clearing this INI store makes readSettings return the defaults in the next test.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvenor"),
                  QStringLiteral("AudioRecorder"))
            .clear();
    }
    QStringList log;
    Form1State s;
    FakeRecorder e1{&log, QStringLiteral("e1")};
    FakeRecorder cap{&log, QStringLiteral("cap")};
    int pauses = 0;
    // rec is declared after s, e1 and cap, so it is built after them; its callback counts the
    // pauses it asks for.
    VoiceRecorder rec{s, e1, cap, [this] { ++pauses; }};
};

} // namespace

TEST_F(Recording, EngineTwoRecordsWithTheDefaultFormatAndPlaysTheTake)
{
    s.RecordMode = 0; // an empty field reads as 0: engine 2
    rec.startUp();
    // Mode 0 checks engine index 1, while mode 1 checks index 0.
    EXPECT_EQ(rec.engineChecked(), 1);
    log.clear();
    rec.RecordCommand_Click();
    EXPECT_FALSE(rec.buttons().recordVisible);
    EXPECT_TRUE(rec.buttons().stopVisible);
    // Load first (it was not loaded), then reset, then record: each opens a fresh device.
    const QStringList open{QStringLiteral("e1 close"), QStringLiteral("cap close"), QStringLiteral("cap open")};
    // The first two sequences, for load and reset, only set the format; the third adds the record
    // call, and all use the default 11025/1/16.
    QStringList expected = open + QStringList{QStringLiteral("cap format 11025/1/16")};
    expected += expected;
    expected += open + QStringList{QStringLiteral("cap format 11025/1/16"), QStringLiteral("cap record")};
    EXPECT_EQ(log, expected);
    rec.RecordStopCommand_Click();
    // Stopping a take calls the pause callback once and enables playing it back.
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(rec.buttons().userVoiceEnabled);
    log.clear();
    rec.UserVoiceCommand_Click();
    // Playback of the take starts at position 0.
    EXPECT_EQ(log, QStringList{QStringLiteral("cap play 0")});
    EXPECT_EQ(cap.state(), WaveCapture::State::Playing);
}

TEST_F(Recording, EngineOneReopensItsDeviceForEveryTake)
{
    s.RecordMode = 1;
    rec.startUp();
    EXPECT_EQ(rec.engineChecked(), 0);
    log.clear();
    rec.RecordCommand_Click();
    rec.RecordStopCommand_Click();
    rec.UserVoiceCommand_Click();
    // Engine one goes close, open, record, stop, then play from 0.
    EXPECT_EQ(log, (QStringList{QStringLiteral("e1 close"), QStringLiteral("e1 open"), QStringLiteral("e1 record"),
                                QStringLiteral("e1 stop"), QStringLiteral("e1 play 0")}));
}

TEST_F(Recording, SentenceChangeStopsARecordingAndOffersNoTake)
{
    s.RecordMode = 2;
    // Recording here starts without startUp, on engine 2 from RecordMode 2.
    rec.RecordCommand_Click();
    rec.sentenceChanged();
    EXPECT_EQ(cap.state(), WaveCapture::State::Idle); // stopped
    EXPECT_TRUE(rec.buttons().recordVisible);
    EXPECT_FALSE(rec.buttons().stopVisible);
    EXPECT_FALSE(rec.buttons().userVoiceEnabled);
    // A sentence change stops cap, restores the record button, offers no take and counts one
    // pause.
    EXPECT_EQ(pauses, 1);
}

TEST_F(Recording, EngineChoiceDisablesPlayBack)
{
    rec.RecordCommand_Click();
    rec.RecordStopCommand_Click();
    // Choice 0 writes RecordMode 1 and turns off playback of the previous take; choice 1 writes 2
    // and leaves the recorder loaded.
    rec.SenRecSet_Click(0);
    EXPECT_EQ(s.RecordMode.toNumber(), 1);
    EXPECT_FALSE(rec.buttons().userVoiceEnabled);
    rec.SenRecSet_Click(1);
    EXPECT_EQ(s.RecordMode.toNumber(), 2);
    EXPECT_TRUE(rec.recorder().isLoaded());
}

TEST_F(Recording, ExitWritesTheSettingsReadLast)
{
    rec.SenRecSet_Click(1);
    // exit writes the settings it read last, here the defaults from the emptied store.
    rec.exit();
    const AudioRecorder::Settings back = AudioRecorder::readSettings();
    EXPECT_EQ(back.Rate, QStringLiteral("11025")); // the default records; 110025 did not
    EXPECT_EQ(back.Channels, QStringLiteral("1"));
    EXPECT_EQ(back.Resolution, QStringLiteral("16"));
    EXPECT_EQ(back.WaveFileName, QStringLiteral("C:\\Radio.wav"));
    EXPECT_EQ(back.WaveAutomaticSave, QStringLiteral("True"));
}

TEST_F(Recording, ChangedSettingsApplyAtTheNextRecording)
{
    rec.SenRecSet_Click(1);
    // Resolution is left unset in the changed settings, yet the next recording still uses 16 bits.
    AudioRecorder::Settings changed;
    changed.Rate = QStringLiteral("22050");
    changed.Channels = QStringLiteral("2");
    AudioRecorder::writeSettings(changed);
    log.clear();
    s.RecordMode = 2;
    rec.RecordCommand_Click();
    EXPECT_TRUE(log.contains(QStringLiteral("cap format 22050/2/16")));
}

TEST(RecorderFormat, BlockAlignmentRoundsHalfToEven)
{
    struct Case
    {
        const char *bits, *channels;
        int align;
    } cases[] = {{"16", "1", 2}, {"8", "2", 2}, {"16", "2", 4}, {"12", "1", 2}, {"4", "1", 0}, {"8", "1", 1}};
    for (const Case &c : cases) {
        AudioRecorder::Settings s;
        s.Resolution = QString::fromLatin1(c.bits);
        s.Channels = QString::fromLatin1(c.channels);
        EXPECT_EQ(AudioRecorder::blockAlign(s), c.align) << c.bits << "x" << c.channels;
        // Rate is left unset, so the default 11025 multiplies the alignment.
        EXPECT_EQ(AudioRecorder::bytesPerSecond(s), qint64(c.align) * 11025);
    }
}
