// The sound facade over both engines, and the players' events.
#include "audio/soundsystem.h"
#include "platform/programfolder.h"

#include "audio/deferredplayer.h"
#include "audio/readsettings.h"
#include "state/allports.h"

#include "state/form1state.h"
#include "core/values.h"
#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"

#include <QFileInfo>


namespace {

// A book with this exact name gets the same pause-on-start treatment as modes 6 and 9 in
// onSentencePlayerState.
const QString notebookBook = QStringLiteral("我的笔记本");

} // namespace

SoundSystem::SoundSystem(Form1State &state, SoundDevices devices, const Ports &ports, ManualClock *clock,
                         QObject *parent)
    : QObject(parent)
    , ReadTimer(clock, this)
    , Timer3(clock, this), Timer4(clock, this), Timer5(clock, this), Timer6(clock, this)
    , Timer7(clock, this), Timer9(clock, this), Timer10(clock, this), Timer12(clock, this)
    , Timer25_11(clock, this), Timer25_12(clock, this), Timer25_21(clock, this), Timer25_29(clock, this)
    , Timer19(clock, this), Timer11(clock, this)
    , m_s(state)
    , m_devices(std::move(devices))
    , m_ports(ports)
{
    // Timers are wired before any player exists, because player signals such as errorOccurred
    // touch Timer25_21.
    setupTimers();
    m_mci2 = newPlayer();
    m_mci3 = newPlayer();
    // The backup engine's sentence player gets only the error link. Its word player (m_mci3) is
    // also tied to finished, which drives onMciWordDone.
    connectPlayer(m_mci2.get(), true, false);
    connectPlayer(m_mci3.get(), false, false);

    // Each call returns a factory bound to one language. The factory yields nullptr when the
    // devices give no voice maker.
    auto voiceFactory = [this](bool chinese) {
        return [this, chinese]() -> std::unique_ptr<Voice> {
            return m_devices.makeVoice ? m_devices.makeVoice(chinese) : nullptr;
        };
    };
    EnglishSpeech::Hooks en;
    en.sentenceText = [this] { return m_ports.lesson->senEnglishText(); };
    en.wordText = [this] { return soundWord(); };
    en.mainMinimized = [this] { return m_ports.app->windowMinimized(); };
    en.sentenceDone = [this] { spokenSentenceDone(); };
    en.wordDone = [this] { spokenWordDone(); };
    m_form7 = std::make_unique<EnglishSpeech>(m_s, voiceFactory(false), std::move(en), clock);
    ChineseSpeech::Hooks cn;
    cn.chineseText = [this] { return m_ports.lesson->senChineseText(); };
    cn.autoShowChinese = [this] { m_ports.textPages->AutoShowChinese(); };
    cn.continueMode = [this](int mode) { continueMode(mode); };
    m_form16 = std::make_unique<ChineseSpeech>(m_s, voiceFactory(true), std::move(cn), clock);
}

SoundSystem::~SoundSystem() = default;

// Gives nullptr without a player maker. While makePlayersLater is set and makePlayers has not run,
// it hands back a DeferredPlayer that builds the real player on make().
std::unique_ptr<MediaPlayer> SoundSystem::newPlayer()
{
    if (!m_devices.makePlayer)
        return nullptr;
    if (m_devices.makePlayersLater && !m_playersMade)
        return std::make_unique<DeferredPlayer>(m_devices.makePlayer);
    return m_devices.makePlayer();
}

// Walks all four slots, so any of them still holding a DeferredPlayer builds its real player. Null
// slots and players already made are skipped by the cast.
void SoundSystem::makePlayers()
{
    m_playersMade = true; // players made from now on (an engine switch) are made at once
    for (MediaPlayer *p : {m_wmp1.get(), m_wmp2.get(), m_mci2.get(), m_mci3.get()})
        if (auto *later = qobject_cast<DeferredPlayer *>(p))
            later->make();
}

void SoundSystem::setupTimers()
{
    // ReadTimer repeats every 10 ms to drive onReadTimer. The nine repeat timers fire once, and
    // each calls onRepeatTimer with its own mode from repeatModes.
    ReadTimer.setInterval(10);
    for (VbTimer *t : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12, &Timer25_12})
        t->setSingleShot(true);
    for (const readsettings::RepeatMode &m : readsettings::repeatModes)
        connect(&timer(m.timer), &VbTimer::timeout, this, [this, mode = m.mode] { onRepeatTimer(mode); });
    Timer25_11.setSingleShot(true);
    Timer25_11.setInterval(2000);
    // Timer25_12 is also the repeat timer of mode 6 (single shot, set above), so 2000 is only its
    // starting interval.
    Timer25_12.setInterval(2000);
    connect(&Timer25_11, &VbTimer::timeout, this, &SoundSystem::onWordRepeat);
    Timer25_21.setInterval(1000);
    connect(&Timer25_21, &VbTimer::timeout, this, [this] { m_ports.modes->mbl(); });
    // Timer25_29 has no interval here; the word-end handlers set it from WordSoundLen before
    // starting it.
    Timer25_29.setSingleShot(true);
    connect(&Timer25_29, &VbTimer::timeout, this, [this] { m_ports.modes->ReadWord(); });
    Timer19.setSingleShot(true);
    Timer19.setInterval(50);
    // Fires 50 ms after being started: it plays the sentence command, stops the read timer and
    // pauses, in that order.
    connect(&Timer19, &VbTimer::timeout, this, [this] {
        SenPlayCommand_Click();
        ReadTimer.stop();
        VoicePause();
    });
    Timer11.setSingleShot(true);
    Timer11.setInterval(1000);
    connect(&Timer11, &VbTimer::timeout, this, [this] { VoicePause(); });
    connect(&ReadTimer, &VbTimer::timeout, this, &SoundSystem::onReadTimer);
}

int SoundSystem::mode() const
{
    // ModeIndex is truncated toward zero, so 6.9 reads as mode 6.
    return int(m_s.ModeIndex.toNumber());
}

QString SoundSystem::resolve(const QString &programPath) const
{
    // An empty program path stays empty without asking the app to resolve it.
    if (programPath.isEmpty())
        return {};
    return m_ports.app->filePath(programPath);
}

void SoundSystem::message(const QString &text)
{
    m_ports.app->notify(QStringLiteral("提示"), text);
}

void SoundSystem::noSound()
{
    // Runs on every player error. Once m_toldNoSound is set, later errors only stop the
    // spoken-time counter and show no further message.
    Timer25_21.setEnabled(false); // nothing is heard, nothing counts as spoken time
    if (m_toldNoSound)
        return;
    m_toldNoSound = true;
    message(QStringLiteral("无法播放声音：没有可用的声音输出，或声音文件无法播放。请检查声音设备后重新打开课程。"));
}

// --- Engines ---------------------------------------------------------------------------

bool SoundSystem::loadVideoForm()
{
    // Returns early once the video players exist. Otherwise both players are made, or neither is
    // kept.
    if (m_wmp1)
        return true;
    m_wmp1 = newPlayer();
    m_wmp2 = newPlayer();
    if (!m_wmp1 || !m_wmp2) {
        m_wmp1.reset();
        m_wmp2.reset();
        return false; // WmpEnable stays as it was
    }
    m_s.WmpEnable = Variant(1);
    // The first VoiceOpen after loading starts playback by itself, until VoiceSet or NoteVoiceSet
    // clears this flag.
    m_wmp1AutoStart = true;
    connectPlayer(m_wmp1.get(), true, true);
    connectPlayer(m_wmp2.get(), false, true);
    return true;
}

void SoundSystem::unloadVideoForm()
{
    m_wmp1.reset();
    m_wmp2.reset();
}

MediaPlayer *SoundSystem::sentencePlayer() const
{
    // May return null: under the default engine before loadVideoForm, or when no player could be
    // made.
    return m_c.Option3 ? m_mci2.get() : m_wmp1.get();
}

void SoundSystem::connectPlayer(MediaPlayer *p, bool sentence, bool defaultEngine)
{
    if (!p)
        return;
    connect(p, &MediaPlayer::errorOccurred, this, &SoundSystem::noSound);
    // Default-engine players report through stateChanged, and the backup word player through
    // finished. The backup sentence player has only the error link.
    if (sentence && defaultEngine)
        connect(p, &MediaPlayer::stateChanged, this, &SoundSystem::onSentencePlayerState);
    else if (!sentence && defaultEngine)
        connect(p, &MediaPlayer::stateChanged, this, &SoundSystem::onWordPlayerState);
    else if (!sentence)
        connect(p, &MediaPlayer::finished, this, &SoundSystem::onMciWordDone);
}

// --- Facade ----------------------------------------------------------------------------

void SoundSystem::applyVolumes(const QString &book, qint64 lesson)
{
    if (!m_wmp1 || !m_wmp2)
        return;
    // When TM15 is "0", the sentence volume comes from the per-book table and the word player is
    // fixed at 70. Otherwise both volumes come from TM16 and TM17.
    if (m_s.TM15 == u"0") {
        m_wmp1->setVolume(m_ports.lesson->bookVolume(book, lesson));
        m_wmp2->setVolume(70);
    } else {
        // Text that is not a number counts as 0.
        m_wmp1->setVolume(int(values::roundHalfEven(values::numberFromText(m_s.TM16.toText()))));
        m_wmp2->setVolume(int(values::roundHalfEven(values::numberFromText(m_s.TM17.toText()))));
    }
}

void SoundSystem::VoiceSet()
{
    if (m_c.Option3) {
        if (m_mci2)
            m_mci2->close();
        if (m_mci3)
            m_mci3->close();
        // A pending start position is dropped, because the players it belonged to are closed.
        m_mciFrom = -1;
        return;
    }
    m_wmp1AutoStart = false;
    applyVolumes(m_s.CurrentBook, qint64(m_s.LessonIndex.toNumber()));
}

void SoundSystem::NoteVoiceSet()
{
    if (m_c.Option3) {
        VoiceSet();
        return;
    }
    m_wmp1AutoStart = false;
    applyVolumes(m_s.NoteCurrentBook.toText(), qint64(m_s.NoteLessonIndex.toNumber()));
    // VideoSizeZoom belongs to the video subsystem; the layout link stands for it.
    m_ports.video->layoutAfterEngineSwitch();
}

void SoundSystem::VoiceOpen()
{
    const QString path = resolve(m_s.GetCurrentPath.toText());
    if (m_c.Option3) {
        if (m_mci2) {
            m_mci2->open(path);
            m_mciFrom = -1;
        }
        return;
    }
    if (!m_wmp1 || !m_wmp1->open(path))
        return;
    // Speed follows the checked item of AllSpeedSet: item 0 plays at 1.0, anything else at 0.5.
    m_wmp1->setRate(m_c.allSpeedNormal() ? 1.0 : 0.5);
    if (m_wmp1AutoStart)
        m_wmp1->play();
}

void SoundSystem::VoiceSetPosition()
{
    if (m_c.Option3) {
        // Under the backup engine, S1 is kept as a pending position in the stored unit and applied
        // by the next VoicePlay. The default engine converts seconds to ms: 2.5 becomes 2500.
        m_mciFrom = qint64(values::roundHalfEven(m_s.S1.toNumber()));
        return;
    }
    if (m_wmp1)
        m_wmp1->setPosition(qint64(values::roundHalfEven(m_s.S1.toNumber() * 1000.0)));
}

bool SoundSystem::isUntimedSentence() const
{
    const QString record = m_ports.lesson->currentRecord();
    // A sentence counts as untimed only when its record holds "#0#0#" and the current book or
    // notebook book name contains the mark.
    if (!record.contains(QLatin1String("#0#0#")))
        return false;
    const QString mark = QStringLiteral("自建");
    return m_s.CurrentBook.contains(mark) || m_s.NoteCurrentBook.toText().contains(mark);
}

void SoundSystem::VoicePlay()
{
    // Untimed sentences are spoken by the speech engine, and only while InputLoad is 0. In mode 9
    // this also needs ReadWordSen checked and PickReadSen set; mode 6 needs PickReadSen.
    if (isUntimedSentence()) {
        if (m_s.InputLoad.toNumber() == 0) {
            if (m_s.TsRead == 1) {
                m_form7->TsPause();
                m_form7->unload();
            }
            m_form7->load();
            const int m = mode();
            const bool speak = m == 9   ? (m_ports.menus->checked(u"ReadWordSen") && m_s.PickReadSen)
                               : m == 6 ? m_s.PickReadSen
                                        : true;
            if (speak)
                m_form7->Command2_Click();
        }
    } else {
        if (m_c.Option3) {
            if (m_mci2) {
                // The pending backup position is applied once and then cleared, so a later play
                // resumes where the player stands.
                if (m_mciFrom >= 0)
                    m_mci2->setPosition(m_mciFrom);
                m_mciFrom = -1;
            }
        }
        // The counter first: a player that fails at once switches it off again.
        Timer25_21.setEnabled(true);
        if (MediaPlayer *p = sentencePlayer()) {
            // Remembers where this play began and clears the moved flag for the read-timer logic.
            m_readFrom = p->position();
            m_readMoved = false;
            p->play();
        }
    }
    if (m_s.TM14 == u"1")
        m_form16->stopCycle();
    m_c.abEnabled = true;
    emit abChanged();
}

void SoundSystem::VoicePause()
{
    if (MediaPlayer *p = sentencePlayer())
        p->pause();
    CloseTimer();
    Timer25_21.setEnabled(false);
    // While the caption reads "A-B复读", the A-B button stays enabled across pauses.
    if (m_c.abCaption != u"A-B复读" && m_c.abEnabled) {
        m_c.abEnabled = false;
        emit abChanged();
    }
}

void SoundSystem::VoiceGetPosition()
{
    MediaPlayer *p = sentencePlayer();
    if (!p)
        return; // keeps the previous value
    // The backup position is stored as it comes; the default engine's ms become seconds.
    if (m_c.Option3)
        m_s.GetCurrentPosition = Variant(double(p->position()));
    else
        m_s.GetCurrentPosition = Variant(p->position() / 1000.0);
}

void SoundSystem::VoiceClose()
{
    if (m_c.Option3) {
        if (m_mci2)
            m_mci2->close();
        return;
    }
    // The default engine closes by opening an empty source.
    if (m_wmp1)
        m_wmp1->open(QString());
}

QString SoundSystem::wordSoundPath(const QString &word)
{
    // The word comes from lesson text and the learner: only a plain file name may reach
    // the folder of word sounds; anything else is spoken instead.
    if (!isPlainFileName(word))
        return {};
    // Example: "apple" gives "\Word\a\apple.wav", filed under its first character.
    return QStringLiteral("\\Word\\%1\\%2.wav").arg(word.left(1), word);
}

QString SoundSystem::soundWord() const
{
    const QString card = m_ports.dictionary->wordCardWord();
    // A word shown on the word card takes precedence over CurrentWord.
    return card.isEmpty() ? m_s.CurrentWord.toText() : card;
}

void SoundSystem::WordSoundOpen()
{
    // The study count rises whether the word is played from a file or spoken.
    m_ports.progress->WordStudyAdd();
    if (playWordFile(soundWord()))
        return;
    // In mode 4 a running speech is not stopped before the word is spoken.
    if (mode() != 4 && m_s.TsRead == 1) {
        m_form7->TsPause();
        m_form7->unload();
    }
    m_form7->load();
    m_form7->Command1_Click();
}

void SoundSystem::playWordSound(const QString &word)
{
    playWordFile(word);
}

bool SoundSystem::playWordFile(const QString &word)
{
    const QString programPath = wordSoundPath(word);
    const QString file = programPath.isEmpty() ? QString() : resolve(programPath);
    // Returns false when no file exists, so callers can fall back to speech.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    if (m_c.Option3) {
        if (m_mci3) {
            m_mci3->close();
            m_mci3->open(file);
            m_mci3->play();
        }
    } else if (m_wmp2) {
        // The word player starts by itself when its file is set.
        m_wmp2->open(file);
        m_wmp2->setPosition(0);
        m_wmp2->play();
    }
    return true;
}

void SoundSystem::WordSoundStop()
{
    if (m_c.Option3) {
        if (m_mci3)
            m_mci3->pause(); // MCI "stop" keeps the position
        return;
    }
    if (m_wmp2)
        m_wmp2->stop();
}

void SoundSystem::CloseTimer()
{
    // Only the repeat timers and Timer25_11 are stopped; ReadTimer, Timer25_21, Timer25_29,
    // Timer19 and Timer11 are left as they are.
    for (VbTimer *t : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12, &Timer25_11,
                       &Timer25_12})
        t->setEnabled(false);
}

// --- Player events ---------------------------------------------------------------------

void SoundSystem::onSentencePlayerState(MediaPlayer::State s)
{
    // In modes 6 and 9 or in the notebook book, the sentence is paused as soon as it starts,
    // unless NoteReadSen asks for it. Placement is redone on every state change.
    if (s == MediaPlayer::State::Playing && !m_s.NoteReadSen &&
        (mode() == 6 || mode() == 9 || m_s.CurrentBook == notebookBook))
        VoicePause();
    m_ports.video->placeVideoWindow();
}

void SoundSystem::onWordPlayerState(MediaPlayer::State s)
{
    // The follow-up runs only on Stopped, that is, when a word sound has ended.
    if (s != MediaPlayer::State::Stopped)
        return;
    const int m = mode();
    // In click mode with word reading, ReadWord is scheduled WordSoundLen ms later, but only while
    // CueWordPlay is checked.
    if (m == 8 && m_s.ClickWordRead) {
        Timer25_29.setInterval(int(m_s.WordSoundLen.toNumber()));
        if (m_ports.menus->checked(u"CueWordPlay"))
            Timer25_29.setEnabled(true);
    }
    if (m == 6)
        Timer25_11.setEnabled(true);
    if (m == 9 && m_ports.menus->checked(u"ReadWordSen")) {
        m_s.NoteReadSen = true;
        SenPlayCommand_Click();
    }
}

void SoundSystem::onMciWordDone()
{
    // Finished events count only while the backup engine is selected.
    if (!m_c.Option3)
        return;
    const int m = mode();
    if (m == 6)
        Timer25_11.setEnabled(true);
    if (m == 9 && m_ports.menus->checked(u"ReadWordSen")) {
        m_s.NoteReadSen = true;
        SenPlayCommand_Click();
    }
    m_ports.progress->WordStudyAdd();
    if (m == 8 && m_s.ClickWordRead) {
        Timer25_29.setInterval(int(m_s.WordSoundLen.toNumber()));
        if (m_ports.menus->checked(u"CueWordPlay"))
            Timer25_29.setEnabled(true);
    }
}

void SoundSystem::onWordRepeat()
{
    // Example: WordReadCount 3 takes PlayStateNum from 0 to 1 and 2, reading the word again each
    // time. At 3 it resets to 0 and moves on to the sentence.
    m_s.PlayStateNum = Variant(m_s.PlayStateNum.toNumber() + 1);
    if (m_s.PlayStateNum.toNumber() < m_s.WordReadCount.toNumber()) {
        m_ports.modes->ReadWord();
        return;
    }
    m_s.NoteReadSen = true;
    m_s.PlayStateNum = Variant(0);
    // With item 0 of the record-mode count group checked, the sentence is skipped and, in
    // automatic mode, the next word follows.
    if (!m_c.recordNoRead()) {
        m_s.PickReadSen = true;
        SenPlayCommand_Click();
        if (m_s.WordAutoMode)
            m_ports.words->showHeldBack();
    } else if (m_s.WordAutoMode) {
        m_ports.words->nextWordUnread();
    }
}

void SoundSystem::spokenSentenceDone()
{
    m_s.CurrentReadCount = Variant(m_s.CurrentReadCount.toNumber() + 1);
    // Starts the mode's pause timer when the mode repeats; its timeout leads to onRepeatTimer.
    if (VbTimer *t = repeatTimer(mode()))
        t->setEnabled(true);
    m_ports.lesson->SenStudyAdd();
}

void SoundSystem::spokenWordDone()
{
    const int m = mode();
    if (m == 6)
        Timer25_11.setEnabled(true);
    if (m == 9 && m_ports.menus->checked(u"ReadWordSen")) {
        m_s.NoteReadSen = true;
        m_s.PickReadSen = true;
        SenPlayCommand_Click();
    }
    if (m == 8 && m_s.ClickWordRead) {
        Timer25_29.setInterval(int(m_s.WordSoundLen.toNumber()));
        if (m_ports.menus->checked(u"CueWordPlay"))
            Timer25_29.setEnabled(true);
    }
    m_ports.progress->WordStudyAdd();
}

// --- For the other subsystems ----------------------------------------------------------------

VbTimer &SoundSystem::timer(SoundTimer t)
{
    // Maps each enum value to its member, and falls back to ReadTimer for a value outside the
    // cases.
    switch (t) {
    case SoundTimer::ReadTimer: return ReadTimer;
    case SoundTimer::Timer3: return Timer3;
    case SoundTimer::Timer4: return Timer4;
    case SoundTimer::Timer5: return Timer5;
    case SoundTimer::Timer6: return Timer6;
    case SoundTimer::Timer7: return Timer7;
    case SoundTimer::Timer9: return Timer9;
    case SoundTimer::Timer10: return Timer10;
    case SoundTimer::Timer12: return Timer12;
    case SoundTimer::Timer25_12: return Timer25_12;
    case SoundTimer::Timer11: return Timer11;
    case SoundTimer::Timer19: return Timer19;
    }
    return ReadTimer;
}

void SoundSystem::setTimer(SoundTimer t, bool on)
{
    timer(t).setEnabled(on);
}

void SoundSystem::applyMiniPause()
{
    // Reselects the menu item matching Timer12Interval's code; a code in no table leaves the
    // checks alone.
    const int item = readsettings::pauseIndex(m_s.Timer12Interval.toNumber());
    if (item >= 0)
        pauseClicked(12, item);
    emit controlsChanged();
}

void SoundSystem::restorePlayerVolumes()
{
    // Only muted players are raised, to 100; other volumes stay.
    for (MediaPlayer *p : {m_wmp1.get(), m_wmp2.get()})
        if (p && p->volume() == 0)
            p->setVolume(100);
}

std::optional<double> SoundSystem::playerPosition() const
{
    MediaPlayer *player = sentencePlayer();
    if (!player || player->source().isEmpty())
        return std::nullopt;
    // Returns nullopt with no player or no source loaded, otherwise the position divided by 1000.
    return player->position() / 1000.0;
}

double SoundSystem::playbackRate() const
{
    // Without a video player the rate reads as 1.0.
    return m_wmp1 ? m_wmp1->rate() : 1.0;
}

void SoundSystem::setPlaybackRate(double rate)
{
    if (m_wmp1 && m_wmp1->rate() != rate)
        toggleRate(); // the rate and the check marks of the thirteen speed menus
}
