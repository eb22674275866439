// The current word of the sentence and the way through the lesson's new words.
#include "modes/hints/hints.h"

#include "audio/soundport.h"
#include "core/vbtimer.h"
#include "lesson/lessonlogic.h"
#include "lesson/wordtoken.h"
#include "modes/controls.h"
#include "modes/hints/hintrules.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "window/twips.h"

#include <limits>

namespace {

// The new-word flags of sentence i's tokens (the label builders draw exactly these in the
// new-word colour).
QList<bool> newWordFlags(const LessonPort &lesson, int i)
{
    // Flags follow token order, so flags[k - 1] belongs to token k; a sentence without tokens
    // gives an empty list.
    QList<bool> flags;
    for (const lesson::SentenceToken &t : lesson::sentenceTokens(lesson.BasicLabel(i)))
        flags.append(t.isNew);
    return flags;
}

} // namespace

Hints::Hints(Form1State &state, const Ports &ports, std::function<Controls &()> controls, ManualClock *clock)
    : m_s(state), m_ports(ports), m_controls(std::move(controls)),
      m_timer20(clock ? std::make_unique<VbTimer>(clock) : std::make_unique<VbTimer>())
{
    // One 10 ms shot: each start runs AutoCue once. The timer is owned by m_timer20 and is the
    // connection's context, so the lambda's this cannot outlive the object.
    m_timer20->setInterval(10);
    m_timer20->setSingleShot(true);
    QObject::connect(m_timer20.get(), &VbTimer::timeout, m_timer20.get(), [this] { AutoCue(); });
}

Hints::~Hints() = default;

double Hints::r() const
{
    return twips::effectiveRatio(m_s.DpiRatio);
}

// Only the value 1 counts as test mode; every other value is practice.
bool Hints::testMode() const
{
    return m_s.WriteTestMode.toInt() == 1;
}

// The current sentence f is tokenised again on every call.
int Hints::tokenCount() const
{
    return int(lesson::sentenceTokens(m_ports.lesson->BasicLabel(int(m_s.f.toInt()))).size());
}

// k is 1-based. A k out of range leaves TokenWord and bmf untouched and returns false.
bool Hints::parseToken(int k)
{
    if (k < 1 || k > tokenCount())
        return false;
    const lesson::WordTokenResult t = lesson::GetWordToken(m_ports.lesson->BasicLabel(int(m_s.f.toInt())), k);
    m_s.TokenWord = t.TokenForm;
    m_s.bmf = t.bmf;
    return true;
}

// Unlike parseToken, this also makes k the current token and runs the dictionary lookup on its
// form.
bool Hints::lookUp(int k)
{
    if (!parseToken(k))
        return false;
    m_s.TokenIndex = k;
    m_s.CurrentWord = m_s.TokenWord;
    m_ports.dictionary->FindCurrentWord();
    return true;
}

// Returns false for k outside 1..token count instead of reading out of range, so a probe at count
// + 1 is allowed.
bool Hints::isNewWord(int k) const
{
    const QList<bool> flags = newWordFlags(*m_ports.lesson, int(m_s.f.toInt()));
    return k >= 1 && k <= flags.size() && flags[k - 1];
}

// The full-text label before sentence i's first word: every sentence has one label per
// token and a terminator.
int Hints::labelBaseOf(int sentence) const
{
    // Example: sentences of 5 and 3 tokens give base 0 for sentence 1, 6 for sentence 2 and 10 for
    // sentence 3.
    int base = 0;
    for (int i = 1; i < sentence; ++i)
        base += int(lesson::sentenceTokens(m_ports.lesson->BasicLabel(i)).size()) + 1;
    return base;
}

// Labels are numbered from 1 across the lesson, and the new words at labels 1..lessonLabel are
// counted; terminators take a number but never count. Example: sentence 1 flags {no, new, no} with
// lessonLabel 2 gives 1.
int Hints::newWordsUpTo(int lessonLabel) const
{
    int count = 0;
    int label = 0;
    const int n = int(m_s.AllSenCount.toInt());
    for (int i = 1; i <= n && label < lessonLabel; ++i) {
        for (bool isNew : newWordFlags(*m_ports.lesson, i)) {
            if (++label > lessonLabel)
                return count;
            count += isNew ? 1 : 0;
        }
        ++label; // the terminator
    }
    return count;
}

// INT_MAX as the limit counts every label of every sentence.
int Hints::newWordsInLesson() const
{
    return newWordsUpTo(std::numeric_limits<int>::max());
}

// One full-text label at a time until a new word; the word stays where it is when the
// lesson has none in that direction.
bool Hints::stepToNewWord(int direction)
{
    // labels[j] is true only for a new word at full-text label j; the appended false is each
    // sentence's terminator, numbered the same way as labelBaseOf.
    QList<bool> labels{false}; // index 0 stands before the first label
    const int n = int(m_s.AllSenCount.toInt());
    for (int i = 1; i <= n; ++i) {
        labels.append(newWordFlags(*m_ports.lesson, i));
        labels.append(false);
    }
    // The scan starts one label past the current one in the given direction. Reaching label 0 or
    // going past the last label ends it with FillWordLabel unchanged.
    for (int j = int(m_s.FillWordLabel.toInt()) + direction; j >= 1 && j < labels.size(); j += direction) {
        if (labels[j]) {
            m_s.FillWordLabel = j;
            return true;
        }
    }
    return false;
}

void Hints::updateWordCounter(bool recountTotal, bool placeCounter)
{
    Controls &c = this->c();
    // The index is the number of new words up to and including the current label, so it reads 1 on
    // the lesson's first new word.
    c.setCaption(u"CurrentWordIndex", QString::number(newWordsUpTo(int(m_s.FillWordLabel.toInt()))));
    if (recountTotal)
        c.setCaption(u"WordCountLabel", QString::number(newWordsInLesson()));
    const QString counter = c.caption(u"CurrentWordIndex") + QStringLiteral(" / ") + c.caption(u"WordCountLabel");
    c.setCaption(u"Label1(49)", counter);
    // The counter is right-aligned 270 r inside CurrentWordModePicture, using the label's width
    // after its new caption.
    if (placeCounter)
        c.setLeft(u"Label1(49)",
                  c.rect(u"CurrentWordModePicture").width() - c.rect(u"Label1(49)").width() - 270 * r());
    c.setCaption(u"Label1(147)", counter);
    // Next-word buttons turn off once the index caption equals the total, e.g. 3 / 3; back buttons
    // turn off at index 0 or 1.
    const bool later = c.caption(u"CurrentWordIndex") != c.caption(u"WordCountLabel");
    c.setEnabled(u"Command1", later);
    c.setEnabled(u"VoiceModeCommand(2)", later);
    const int at = c.caption(u"CurrentWordIndex").toInt();
    for (const char16_t *back : {u"Command5", u"VoiceModeCommand(1)"})
        c.setEnabled(back, at != 1 && at != 0);
}

void Hints::GetWord()
{
    Controls &c = this->c();
    const int f = int(m_s.f.toInt());
    // An f outside 1..AllSenCount means no sentence to work on, and nothing changes.
    if (f < 1 || f > m_s.AllSenCount.toInt())
        return;
    // syncSentenceWords is an optional hook; when it is set, it runs before the tokens are counted
    // and the word labels are read.
    if (look.syncSentenceWords)
        look.syncSentenceWords();
    const int count = tokenCount();
    m_s.SenWordCount = count;
    // A choice beyond the sentence (stale after an edit of the record) counts as none.
    int chosen = int(m_s.UserWordIndex.toInt());
    if (chosen > count) {
        chosen = 0;
        m_s.UserWordIndex = 0;
    }
    // With no user choice, the first new word is picked; count + 1 marks that the sentence has
    // none.
    int pick = chosen;
    if (pick <= 0) {
        pick = count + 1;
        for (int k = 1; k <= count; ++k) {
            if (isNewWord(k)) {
                pick = k;
                break;
            }
        }
    }
    // A valid pick becomes the blank. Otherwise the hint row is cleared and the widest word that
    // starts with a letter becomes the blank.
    if (pick >= 1 && pick <= count) {
        m_s.CurrentWriteIndex = pick;
        c.hide(u"Picture7(0)");
        m_s.TokenIndex = pick;
        ShowFillWord();
        c.setEnabled(u"Command9", true);
    } else {
        c.hide(u"CurrentWordWriteText");
        for (int i = 0; i <= 4; ++i)
            c.setCaption(element(u"CurrentWordTextLabel", i), QString());
        for (int i = 0; i <= 3; ++i)
            c.setWidth(element(u"CurrentWordTextLabel", i), 15);
        for (int k = 1; k <= count; ++k) {
            c.show(element(u"CurrentWordSenLabel", k));
            c.hide(element(u"CurrentWordSenLine", k));
        }
        c.setEnabled(u"Command9", false);
        // The widest letter word; only a word wider than the template's "w" counts.
        int best = 0;
        for (int k = 1; k <= count; ++k) {
            const QString label = element(u"SenWordLabel", k);
            if (hints::startsWithLetter(c.caption(label))
                && c.rect(label).width() > c.rect(element(u"SenWordLabel", best)).width())
                best = k;
        }
        // best stays 0 when no letter word is wider than SenWordLabel(0), and token 1 is used
        // then.
        if (best == 0)
            best = 1;
        if (count == 0) {
            // A sentence without tokens has no word to show.
            m_s.CurrentWriteIndex = 0;
        } else {
            m_s.CurrentWriteIndex = best;
            m_s.TokenIndex = best;
            ShowFillWord();
            c.setEnabled(u"Command9", true);
        }
        layoutAnswerPanel();
    }
    // FillWordLabel is the blank's full-text label: the sentence base plus its token index. With
    // CurrentWriteIndex 0 it equals the base, the label before the first word.
    m_s.SenLabelBase = labelBaseOf(f);
    m_s.FillWordLabel = m_s.SenLabelBase.toInt() + m_s.CurrentWriteIndex.toInt();
    updateWordCounter(true, true);
    SetWordCommand();
    c.setEnabled(u"Command7(2)", !c.caption(u"CurrentWordWriteText").isEmpty());
    c.hide(u"Picture7(19)");
    c.hide(u"Picture7(28)");
    // In mode 6, RichTextBox5 reaches down to 590 r above the bottom of VoiceModePicture.
    if (m_s.ModeIndex.toInt() == 6)
        c.setHeight(u"RichTextBox5", c.rect(u"VoiceModePicture").height() - c.rect(u"RichTextBox5").top() - 590 * r());
    // The look-alike buttons follow the states just set.
    SetCurrentNext();
}

void Hints::SetWordCommand()
{
    Controls &c = this->c();
    if (c.caption(u"WordCountLabel") != u"0") {
        for (const char16_t *n : {u"Command6", u"VoiceModeCommand(0)", u"Command8", u"Command7(3)", u"Command7(4)"})
            c.setEnabled(n, true);
        return;
    }
    for (const char16_t *n : {u"Command1", u"VoiceModeCommand(2)", u"Command5", u"VoiceModeCommand(1)", u"Command6",
                              u"VoiceModeCommand(0)", u"Command7(3)", u"Command7(4)"})
        c.setEnabled(n, false);
}

void Hints::MoveToWord()
{
    Controls &c = this->c();
    for (const char16_t *n : {u"Picture7(0)", u"Picture7(59)", u"Picture7(63)", u"Picture7(47)"})
        c.hide(n);
    // A non-empty bmf marks the token; Picture7(47) is hidden first and shown again only for a
    // marked token.
    const bool marked = !m_s.bmf.toText().isEmpty();
    c.setVisible(u"Picture7(47)", marked);
    c.setVisible(u"Picture7(48)", marked);
    if (!marked)
        c.hide(u"Picture7(58)");
    // The sentence of the label and its place in it.
    const int target = int(m_s.FillWordLabel.toInt());
    const int n = int(m_s.AllSenCount.toInt());
    int base = 0;
    int sentence = 0;
    // The sentence is the one whose range base + 1 .. base + tokens holds target. A target on a
    // terminator falls into the next sentence as token 0.
    for (int i = 1; i <= n; ++i) {
        const int tokens = int(lesson::sentenceTokens(m_ports.lesson->BasicLabel(i)).size());
        if (target <= base + tokens) {
            sentence = i;
            break;
        }
        base += tokens + 1;
    }
    // A label beyond the lesson leaves every state as it was.
    if (sentence == 0)
        return;
    m_s.f = sentence;
    m_ports.lesson->LoadSentence();
    if (look.syncSentenceWords)
        look.syncSentenceWords();
    m_s.SenLabelBase = base;
    m_s.SenWordCount = tokenCount();
    // Sentence playback is repositioned and paused, and its read timer stopped, before the word
    // changes.
    m_ports.sound->VoiceSetPosition();
    m_ports.sound->VoicePause();
    m_ports.sound->setTimer(SoundTimer::ReadTimer, false);
    m_s.TokenIndex = target - base;
    int k = int(m_s.TokenIndex.toInt());
    // From the label's token, k moves on to the first new word at or after it; if there is none,
    // the token itself stays the blank.
    while (k <= m_s.SenWordCount.toInt() && !isNewWord(k))
        ++k;
    m_s.CurrentWriteIndex = k <= m_s.SenWordCount.toInt() ? k : int(m_s.TokenIndex.toInt());
    m_s.TokenIndex = m_s.CurrentWriteIndex;
    ShowFillWord();
    updateWordCounter(false, false);
    m_s.pmo = 0;
    // In mode 9, reaching the last new word shows the end tip for timer 7.
    if (!c.isEnabled(u"Command1") && m_s.ModeIndex.toInt() == 9) {
        c.show(u"Picture7(17)");
        m_ports.modes->startTimer25(7);
    }
}

// "下一词": the next new word of the lesson, in this sentence or a later one.
void Hints::Command1_Click()
{
    Controls &c = this->c();
    m_s.NoteReadSen = false;
    // Nothing happens when the lesson has no later new word.
    if (!stepToNewWord(+1))
        return;
    MoveToWord();
    if (m_s.ModeIndex.toInt() == 9)
        m_ports.modes->SetFoc();
    c.setEnabled(u"Command9", true);
    SetCurrentNext();
    c.hide(u"Picture7(19)");
    c.hide(u"Picture7(28)");
    // A disabled next button after the move means this was the last new word; the tip shows and
    // timer 4 starts.
    if (!c.isEnabled(u"Command1")) {
        c.show(u"Picture7(17)");
        m_ports.modes->startTimer25(4);
    }
    if (m_s.ModeIndex.toInt() == 6)
        m_ports.words->WordView();
}

// Works like Command1_Click going backwards, but never shows the end tip.
void Hints::Command5_Click()
{
    m_s.NoteReadSen = false;
    if (!stepToNewWord(-1))
        return;
    MoveToWord();
    if (m_s.ModeIndex.toInt() == 9)
        m_ports.modes->SetFoc();
    c().setEnabled(u"Command9", true);
    SetCurrentNext();
    if (m_s.ModeIndex.toInt() == 6)
        m_ports.words->WordView();
}

void Hints::Command6_Click()
{
    m_s.NoteReadSen = false;
    // With AutoNextLesson checked, the lesson moves on even when it has new words; otherwise the
    // first new word is chosen again, if there is one.
    if (m_ports.menus->checked(u"AutoNextLesson"))
        m_ports.lesson->IntoNextLesson();
    else if (c().caption(u"WordCountLabel") != u"0")
        WordFrist();
    if (m_s.ModeIndex.toInt() == 6)
        m_ports.words->WordView();
}

// Back to the lesson's first new word; a lesson without new words keeps its word as it is.
void Hints::WordFrist()
{
    Controls &c = this->c();
    m_s.NoteReadSen = false;
    if (newWordsInLesson() == 0)
        return;
    // Label 0 stands before every label, so the forward step that follows lands on the lesson's
    // first new word.
    m_s.FillWordLabel = 0;
    c.setCaption(u"CurrentWordIndex", QStringLiteral("0"));
    Command1_Click();
    SetCurrentNext();
    c.hide(u"Picture7(19)");
    c.hide(u"Picture7(28)");
}
