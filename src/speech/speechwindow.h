#pragma once

#include "core/vbtimer.h"
#include "platform/voice.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class Variant;

// The frame shared by the English and the Chinese speech: one voice, made once and kept
// (making a speech engine takes seconds), the voice and rate slots, the test reading.
// "Unloading" the original window released its voice; here it stops the voice and
// empties its queue, which is what the callers rely on.
class SpeechWindow : public QObject
{
    Q_OBJECT

public:
    using VoiceFactory = std::function<std::unique_ptr<Voice>()>;

    SpeechWindow(VoiceFactory factory, Variant &voiceSlot, Variant &rateSlot, ManualClock *clock,
                 QObject *parent = nullptr);
    ~SpeechWindow() override;
    Q_DISABLE_COPY_MOVE(SpeechWindow)

    bool isLoaded() const { return m_loaded; }
    // Loads the window (nothing when loaded already): voice, its slot choices, watchers.
    void load();
    // Ends speech under way and everything queued; stops the watchers.
    virtual void unload();

    // The voice list (descriptions in engine order); empty without an engine.
    QStringList voiceNames() const;
    // Voice choice of the list: switches the voice and stores the position in the slot.
    void chooseVoice(int index);
    // Rate slider moved: sets the voice's rate and stores what the voice reports.
    void chooseRate(int rate);
    int rate() const;
    int selectedVoice() const { return m_selected; }
    // The test reading of the window's text box: no watcher starts.
    void testRead(const QString &text);

    // The voice has finished everything queued (a voice that failed counts as finished).
    bool voiceDone() const;
    bool voiceSpeaking() const;
    Voice *voice() const { return m_voice.get(); }

protected:
    virtual void onLoaded() {}
    void say(const QString &text);
    ManualClock *clock() const { return m_clock; }

private:
    VoiceFactory m_factory;
    std::unique_ptr<Voice> m_voice;
    Variant &m_voiceSlot;
    Variant &m_rateSlot;
    ManualClock *m_clock;
    bool m_loaded = false;
    int m_selected = -1;
};
