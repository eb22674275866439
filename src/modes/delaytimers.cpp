#include "modes/delaytimers.h"

namespace modes {

const std::array<DelaySpec, DelayTimerCount> &delaySpecs()
{
    using K = DelayKind;
    static const std::array<DelaySpec, DelayTimerCount> specs{{
        {300, K::OneShot},    // 0 whole-sentence hint, word-order dictation
        {200, K::OneShot},    // 1 listen-and-identify: whole sentence after a double-click
        {100, K::Idle},       // 2
        {300, K::OneShot},    // 3 whole-sentence hint, any-order dictation
        {1000, K::OneShot},   // 4 hide the notices
        {2000, K::OneShot},   // 5 place the video window
        {10, K::OneShot},     // 6 pronounce the current word
        {1500, K::OneShot},   // 7 hide the return-to-first-sentence tips
        {150, K::OneShot},    // 8 deferred fill button
        {300, K::OneShot},    // 9 word to be written becomes current
        {250, K::OneShot},    // 10 automatic hint reads the word
        {2000, K::OneShot},   // 11 word loop of the word page
        {2000, K::OneShot},   // 12 sentence loop of the word page
        {150, K::OneShot},    // 13 read icon back to idle
        {250, K::OneShot},    // 14 hover reading of a word-list row
        {30, K::Repeating},   // 15 repeat: one more character
        {30, K::Repeating},   // 16 repeat: one character less
        {300, K::OneShot},    // 17 first stage of 15
        {300, K::OneShot},    // 18 first stage of 16
        {50, K::Idle},        // 19
        {1000, K::Repeating}, // 20 study time
        {1000, K::Repeating}, // 21 reading time
        {300, K::OneShot},    // 22 back to the whole text
        {850, K::OneShot},    // 23 full-screen video again
        {500, K::Idle},       // 24
        {1000, K::Idle},      // 25
        {200, K::OneShot},    // 26 hide the word card
        {500, K::OneShot},    // 27 play the first sentence
        {400, K::OneShot},    // 28 listen-and-identify: whole sentence after a hold
        {0, K::OneShot},      // 29 word loop of listen-and-identify (word-sound length)
        {1000, K::Idle},      // 30
        {300, K::OneShot},    // 31 first stage of 32
        {50, K::Repeating},   // 32 repeat: fill the next word while the button is enabled
        {1, K::OneShot},      // 33 word card final layout
        {300, K::OneShot},    // 34 full text + Alt: fill-in page
        {1000, K::Idle},      // 35
        {300, K::OneShot},    // 36 word list + Alt / text icon: fill-in page
        {300, K::OneShot},    // 37 sentence page, video, subtitles + Alt, card text icon: fill-in page
        {10, K::OneShot},     // 38 dictionary step of the word page
        {300, K::OneShot},    // 39 full text: word page
        {300, K::OneShot},    // 40 word list: word page
        {300, K::OneShot},    // 41 word card: word page
        {300, K::OneShot},    // 42 sentence page, video, subtitles: word page
        {300, K::OneShot},    // 43 first stage of 44
        {50, K::Repeating},   // 44 repeat: one more letter of the fill-in word
        {10, K::OneShot},     // 45 count the sentence as studied
    }};
    return specs;
}

} // namespace modes

Timer25::Timer25(ManualClock *clock, QObject *parent)
    : QObject(parent)
{
    const auto &specs = modes::delaySpecs();
    for (int i = 0; i < modes::DelayTimerCount; ++i) {
        auto *t = clock ? new VbTimer(clock, this) : new VbTimer(this);
        t->setInterval(specs[i].interval);
        t->setSingleShot(specs[i].kind == modes::DelayKind::OneShot);
        connect(t, &VbTimer::timeout, this, [this, i] { emit fired(i); });
        m_timers[i] = t;
    }
    m_timers[20]->setEnabled(true);
    m_timers[21]->setEnabled(true);
}

Timer25::~Timer25() = default;

VbTimer *Timer25::element(int i) const
{
    return i >= 0 && i < modes::DelayTimerCount ? m_timers[i] : nullptr;
}

void Timer25::adopt(int i, VbTimer *timer)
{
    if (!timer || i < 0 || i >= modes::DelayTimerCount)
        return;
    if (!m_adopted[i])
        delete m_timers[i];
    m_timers[i] = timer;
    m_adopted[i] = true;
}

void Timer25::start(int i)
{
    if (auto *t = element(i))
        t->setEnabled(true);
}

void Timer25::stop(int i)
{
    if (auto *t = element(i))
        t->setEnabled(false);
}

void Timer25::restart(int i)
{
    if (auto *t = element(i)) {
        t->setEnabled(false);
        t->setEnabled(true);
    }
}

bool Timer25::isRunning(int i) const
{
    auto *t = element(i);
    return t && t->isEnabled();
}

int Timer25::interval(int i) const
{
    auto *t = element(i);
    return t ? t->interval() : 0;
}

void Timer25::setInterval(int i, int ms)
{
    if (auto *t = element(i))
        t->setInterval(ms);
}

void Timer25::startWith(int i, int ms)
{
    if (auto *t = element(i))
        t->startWith(ms);
}
