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
// A voice that has not reported its end within a time bound of the text it was given
// (speechBudgetMs) counts as finished and is stopped, so that a silent or hanging speech
// output never stalls a study mode.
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
    // Makes the voice and has its engine start in the background; no slot is read.
    void prepare();
    // Loads the window (nothing when loaded already): voice, its slot choices, watchers.
    // While the engine is still starting, the voice slot is applied once it is ready.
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

    // The voice has finished everything queued. A voice that failed, and one still
    // speaking past the bound of what it was given (it is then stopped), count as finished.
    bool voiceDone();
    bool voiceSpeaking() const;
    Voice *voice() const { return m_voice.get(); }

    // How long a text may take to speak at that rate before it counts as finished.
    static qint64 speechBudgetMs(const QString &text, int rate);

signals:
    // The voice list has changed (the engine has come up).
    void voicesChanged();

protected:
    virtual void onLoaded() {}
    void say(const QString &text);
    ManualClock *clock() const { return m_clock; }

private:
    void applyVoiceSlot();
    void onVoicesReady();
    qint64 now() const;

    VoiceFactory m_factory;
    std::unique_ptr<Voice> m_voice;
    Variant &m_voiceSlot;
    Variant &m_rateSlot;
    ManualClock *m_clock;
    bool m_loaded = false;
    bool m_slotApplied = false;
    int m_selected = -1;
    qint64 m_saidAt = 0;     // when the voice was given text after being done
    qint64 m_budget = 0;     // bound of the texts given since then, 0 when done
};
