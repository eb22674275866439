// Dictation: the word-by-word page. The spelling box over the current blank word, the
// typing check, the next blank word, the fills, delete and redo, the button row and the
// page's clicks.
#include "modes/dictation/dictation.h"
#include "modes/dictation/dictationrules.h"

#include "core/vbtimer.h"
#include "lesson/wordtoken.h"
#include "modes/controls.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "words/sentencewordmarks.h"

#include <algorithm>

using dictation::labelNumber;
using dictation::numberText;

namespace {
// Fore colour for a revealed word. A blanked word instead takes the page's back colour for both
// its fore and back colours, so its text vanishes into the page.
constexpr qint64 Black = 0;
// Name of the spelling box the learner types into. placeBoxOver moves it over the current blank
// word, and the typing check reads its caption.
const char16_t *const Box = u"WriteWordText";

QString label(int k)
{
    return element(u"WriteWordLabel", k);
}

// Underline under word k. Whether it is visible is the page's record of which words are still
// blank: blankWord shows it, showWord hides it, and FindNextWrite looks for the next visible one.
QString line(int k)
{
    return element(u"WriteWordLine", k);
}
} // namespace

// --- Helpers ---------------------------------------------------------------------------------

int Dictation::blanks() const
{
    // Number of writable words that newSentence counted. It divides the wrong-word penalty and is
    // the target at which the sentence is counted as written.
    return int(m_s.WriteBlankCount.toInt());
}

int Dictation::wordIndex() const
{
    return int(m_s.WriteWordIndex.toInt());
}

QString Dictation::wordText(int k) const
{
    // Empty for k outside 1..SenWordCount, so a WriteWordIndex of 0 (before any word is reached)
    // yields an empty word.
    if (k < 1 || k > int(m_s.SenWordCount.toInt()))
        return QString();
    return c().caption(label(k));
}

QString Dictation::currentForm() const
{
    return m_s.TokenWord.toText();
}

// True when the typed text equals either the sentence word or TokenWord (the form lookUpWord
// stored). An empty box never matches, even against an empty word.
bool Dictation::boxMatches() const
{
    const QString t = c().caption(Box);
    if (t.isEmpty())
        return false;
    return dictation::sameWord(t, wordText(wordIndex())) || dictation::sameWord(t, currentForm());
}

bool Dictation::sentenceComplete() const
{
    // The shown completion panel is the only record here that a sentence is finished. newSentence,
    // FindNextWrite and WritWordBack hide it, which also clears that state.
    return c().isVisible(u"Picture7(5)");
}

bool Dictation::isWordToWrite(int k) const
{
    return dictation::isWritable(wordText(k));
}

void Dictation::caretToEnd()
{
    // Mode 9 types into its own box, so the caret goes there instead of the spelling box. Nothing
    // happens when the page gives no placeCaret callback.
    if (m_page.placeCaret)
        m_page.placeCaret(m_s.ModeIndex.toInt() == 9 ? u"CurrentWordWriteText" : Box, true);
}

void Dictation::goOn()
{
    // At the last sentence this goes back to the beginning instead of moving on.
    if (hasNextSentence())
        m_ports.lesson->SenNextCommand_Click();
    else
        m_ports.lesson->SenBegainCommand_Click();
}

void Dictation::showWord(int k)
{
    // Out-of-range k is ignored, so callers may pass a WriteWordIndex of 0 safely.
    if (k < 1 || k > int(m_s.SenWordCount.toInt()))
        return;
    c().setColour(label(k), Controls::Colour::Fore, Black);
    c().hide(line(k));
}

void Dictation::blankWord(int k)
{
    if (k < 1 || k > int(m_s.SenWordCount.toInt()))
        return;
    Controls &c = this->c();
    // The page background colour is used so that both the hidden word's text and its background
    // match the page.
    const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
    c.setColour(label(k), Controls::Colour::Fore, page);
    c.setColour(label(k), Controls::Colour::Back, page);
    c.show(line(k));
}

void Dictation::placeBoxOver(int k)
{
    Controls &c = this->c();
    // The box takes the word's rectangle but is never narrower than Label1(60), so short words
    // still get a usable box. Text1(2) is kept on the same rectangle. The box is hidden while it
    // moves and shown again afterwards.
    const QRectF word = c.rect(label(k));
    c.hide(Box);
    QRectF box = word;
    box.setWidth(qMax(word.width(), c.rect(u"Label1(60)").width()));
    c.setRect(Box, box);
    c.show(Box);
    c.setRect(u"Text1(2)", box);
}

void Dictation::closeHintCard()
{
    m_ports.hints->resetCard();
}

// Token k of the current sentence into TokenWord (and the current word); false outside the
// sentence's words.
void Dictation::lookUpWord(int k)
{
    // Nothing is stored when k is out of range or no token is found, so TokenWord keeps the
    // previous word's form in those cases.
    if (k < 1 || k > int(m_s.SenWordCount.toInt()))
        return;
    const lesson::WordTokenResult t = lesson::GetWordToken(m_ports.lesson->currentRecord(), k);
    if (!t.found)
        return;
    m_s.TokenIndex = k;
    m_s.TokenWord = t.TokenForm;
    m_s.bmf = t.bmf;
    m_s.CurrentWord = t.TokenForm;
}

// --- A new sentence ----------------------------------------------------------------------------

void Dictation::newSentence()
{
    Controls &c = this->c();
    LessonPort &lesson = *m_ports.lesson;
    // A negative word count is treated as 0, so the loops below do not run.
    const int n = qMax(0, int(m_s.SenWordCount.toInt()));
    // The page builds its n word labels before any caption is set on them.
    if (m_page.buildWords)
        m_page.buildWords(n);
    int toWrite = 0;
    m_s.WriteWordIndex = 0;
    // Each word gets its caption. Writable words are blanked and counted, and all others are shown
    // at once.
    for (int k = 1; k <= n; ++k) {
        c.setCaption(label(k), lesson.senWordText(k));
        if (dictation::isWritable(lesson.senWordText(k))) {
            ++toWrite;
            blankWord(k);
        } else {
            showWord(k);
        }
    }
    m_s.WriteBlankCount = toWrite;
    m_s.CurrentWriteCount = 0;
    // Clears the once-per-sentence count guard that WriteWordText_KeyPress uses, so this sentence
    // can be counted when it is finished.
    m_sentenceCounted = false;
    m_resultShown = false;
    m_advance->stop();
    c.setCaption(Box, QString());
    m_s.WriteLetterCount = 0;
    m_s.WriteDoneCount = 0;
    // The score restarts at 100 and the three counters at 0. Label1(89) collects a '*' followed by
    // each wrong word's index, so '*' alone means no mistakes; SetWritePicture tests for this.
    c.setCaption(u"SenFractionLabel", QStringLiteral("100"));
    for (const char16_t *counter : {u"WrongCountLabel", u"NextCueCountLabel", u"WordCueCountLabel"})
        c.setCaption(counter, QStringLiteral("0"));
    c.setCaption(u"Label1(89)", QStringLiteral("*"));
    m_s.WordEditMode = false;
    // In test mode, Picture7(35) is shown only when S4 is "1".
    if (m_s.WriteTestMode.toNumber() == 1)
        c.setVisible(u"Picture7(35)", m_s.S4 == u"1");
    for (const char16_t *tip : {u"Picture7(5)", u"Picture7(38)", u"Picture7(34)", u"Picture7(37)", u"Picture7(33)",
                                u"Text1(2)"})
        c.hide(tip);
    c.show(Box);
    const int f = int(m_s.f.toInt());
    // f is the current sentence number. On the first sentence WriteCommand(9) replaces the back
    // button; on the last, WriteCommand(0) appears and next is disabled. Delete (6) starts
    // disabled because nothing has been written yet.
    const bool first = f <= 1, last = f >= lesson.SenCountLabel();
    c.setVisible(u"WriteCommand(1)", !first);
    c.setEnabled(u"WriteCommand(1)", !first);
    c.setVisible(u"WriteCommand(9)", first);
    c.setVisible(u"WriteCommand(0)", last);
    c.setEnabled(u"WriteCommand(2)", !last);
    c.setEnabled(u"WriteCommand(5)", true);
    c.setEnabled(u"WriteCommand(6)", false);
    c.setVisible(u"WriteCommand(4)", !practice());
    SetWritePicture();
    // The opening's own FindNextWrite follows (LoadSentence).
    m_starting = true;
}

// --- The next blank word ------------------------------------------------------------------------

void Dictation::FindNextWrite()
{
    Controls &c = this->c();
    // Captured here because the flag is cleared later in this method.
    const bool starting = m_starting;
    const int mode = int(m_s.ModeIndex.toInt());
    for (const char16_t *tip : {u"Picture7(5)", u"Picture7(38)", u"Picture7(34)", u"Picture7(37)"})
        c.hide(tip);
    m_resultShown = false;
    m_s.WordEditMode = false;
    m_s.WriteDoneCount = 0;
    m_s.wnt = 0;
    closeHintCard();

    const int n = qMax(0, int(m_s.SenWordCount.toInt()));
    // The search starts after the current index, clamped to 0..n. For example, with 5 words, index
    // 2 and words 3 and 5 still blank, the box moves to word 3; a later call from 3 moves it to 5.
    int k = qBound(0, wordIndex(), n);
    bool found = false;
    for (int i = k + 1; i <= n; ++i) {
        showWord(k);
        if (c.isVisible(line(i))) {
            placeBoxOver(i);
            k = i;
            found = true;
            break;
        }
    }
    // When no blank word follows, the index stays where it was.
    m_s.WriteWordIndex = k;
    c.setRect(u"Text1(2)", c.rect(Box));
    if (!found) {
        // A sentence ends on its own page: a sentence that becomes current in another mode
        // ends once its page is shown.
        if (!starting || mode == 4)
            sentenceEnd();
    }
    m_starting = false;
    if (mode == 4 && c.isVisible(Box))
        m_ports.modes->SetFoc();
    // Auto-cue restarts unless the sentence is finished or the delete button's repeat is holding
    // it (WordStepHeld, set in Timer17_Timer).
    if (!sentenceComplete() && !m_s.WordStepHeld)
        m_ports.hints->startAutoCue();
    if (mode == 4) {
        m_s.CueWordIndex = k;
        lookUpWord(k);
    }
    // On a finished sentence, the last word is revealed when the index stands on it.
    if (sentenceComplete() && k == n)
        showWord(k);
    // WriteCommand(4) is shown in test mode, or in practice once the fill button WriteCommand(5)
    // is disabled.
    c.setVisible(u"WriteCommand(4)", !practice() || !c.isEnabled(u"WriteCommand(5)"));
}

// --- The typing check -----------------------------------------------------------------------------

void Dictation::WriteWordText_Change()
{
    Controls &c = this->c();
    // Scale for sizes given in fixed units. A zero or negative DpiRatio falls back to 1.
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    const int k = wordIndex();
    const QString W = wordText(k);
    const QString F = currentForm();
    QString t = c.caption(Box);
    if (!t.isEmpty()) {
        // Label1(59) mirrors the typed text so its width can be measured. The box grows to that
        // width when it is wider than the box, otherwise takes the word's width, and is never
        // narrower than Label1(60).
        c.setCaption(u"Label1(59)", t);
        c.hide(u"Picture7(34)");
        c.hide(u"Picture7(33)");
        const double typed = c.rect(u"Label1(59)").width();
        c.setWidth(Box, typed > c.rect(Box).width() ? typed : c.rect(label(k)).width());
        if (c.rect(Box).width() < c.rect(u"Label1(60)").width())
            c.setWidth(Box, c.rect(u"Label1(60)").width());
        const QChar last = t.back();
        // A trailing space or punctuation mark ends the word only once the text before it is at
        // least as long as TokenWord or the sentence word. For example, with word and form both
        // "cat", typing "cat " gives 4 - 1 = 3 >= 3, so the word is checked, while "ca " only
        // plays the typing sound.
        const bool ending = QStringView(u" ,.?!").contains(last);
        if (ending && (t.size() - 1 >= F.size() || t.size() - 1 >= W.size())) {
            // The ending mark is removed before the comparison, so "cat." is checked as "cat".
            c.setCaption(Box, t.left(t.size() - 1));
            c.hide(u"WordCuePicture");
            m_ports.dictionary->hideWordCard();
            // A match enables delete and moves to the next blank word. A mismatch marks the wrong
            // part.
            if (boxMatches()) {
                c.setEnabled(u"WriteCommand(6)", true);
                FindNextWrite();
                c.setCaption(Box, QString());
                m_s.WriteLetterCount = 0;
                play(QStringLiteral("WordRight.wav"));
            } else {
                WordCheck();
            }
        } else {
            play(QStringLiteral("type.wav"));
        }
    }
    // The word the box covers now (an accepted word has moved it on).
    const int now = wordIndex();
    const QString word = wordText(now);
    t = c.caption(Box);
    // Once the text reaches the word's length but differs from it, the mistake is marked even
    // though no ending was typed.
    if (!t.isEmpty() && t.size() >= word.size() && !dictation::sameWord(t, word))
        WordCheck();
    if (boxMatches()) {
        // WriteDoneCount counts change events while the box matches. The word reading and card run
        // only on the first such event, and only when the WriteReadWord menu item is checked.
        ++m_s.WriteDoneCount;
        c.show(u"Picture7(38)");
        m_s.WordEditMode = true;
        c.hide(u"Picture7(34)");
        c.show(u"Picture7(37)");
        if (m_s.WriteDoneCount == 1 && m_ports.menus->checked(u"WriteReadWord")) {
            m_s.SenCurrentWord = now;
            m_s.UserWordIndex = now;
            m_ports.hints->GetWord();
            lookUpWord(now);
            m_ports.dictionary->FindCurrentWord();
            m_ports.modes->ReadWord();
            m_ports.dictionary->WordPictureSet();
            placeWordCard();
            c.hide(u"WordCuePicture");
            m_ports.dictionary->ShowWordPicture();
            m_ports.words->SetWordCommand();
        }
        placeRewriteIcon(now);
    } else {
        c.hide(u"Picture7(38)");
        m_s.WordEditMode = false;
        c.hide(u"Picture7(37)");
    }
    placeWordTip();
    // Picture7(34) goes to the fixed left of -8760 (scaled) while the cue card is shown; otherwise
    // it lines up with the completion panel's left edge.
    c.setLeft(u"Picture7(34)", c.isVisible(u"WordCuePicture") ? -8760 * r : c.rect(u"Picture7(5)").left());
    if (boxMatches()) {
        // m_onCount counts matches seen once a key has been pressed. The tip is placed beside the
        // word only on the first of them and while StartCount is below 3; otherwise its top is set
        // to -988.
        if (m_keyUsed)
            ++m_onCount;
        const QRectF w = c.rect(label(now));
        if (m_onCount == 1 && m_s.StartCount.toNumber() < 3)
            c.setTop(u"Picture7(38)", w.top() + w.height() / 2 - c.rect(u"Picture7(38)").height() / 2 - 15 * r);
        else
            c.setTop(u"Picture7(38)", -988);
    }
}

void Dictation::placeWordCard()
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    const QRectF form = c.rect(u"Form1"), page = c.rect(u"WriteWordModePicture"), box = c.rect(Box);
    QRectF card = c.rect(u"WordPictureForm");
    // The card's position is the box's position plus the form's and the page's offsets, and it
    // sits 30 scaled units below the box.
    card.moveLeft(form.left() + page.left() + box.left());
    card.moveTop(form.top() + page.top() + box.top() + box.height() + 30 * r);
    c.setRect(u"WordPictureForm", card);
}

void Dictation::placeRewriteIcon(int k)
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    const QRectF word = c.rect(label(k));
    const int n = int(m_s.SenWordCount.toInt());
    // A 225-unit square, scaled, placed 15 units right of where the typed text ends (word left
    // plus Label1(59)'s width) and centred on the word's height.
    QRectF icon(word.left() + c.rect(u"Label1(59)").width() + 15 * r, 0, 225 * r, 225 * r);
    icon.moveTop(word.top() + word.height() / 2 - icon.height() / 2);
    if (k < n && m_ports.lesson->senWordText(k + 1) != u" ") {
        // A punctuation mark follows the word directly: the icon covers it.
        const QRectF next = c.rect(label(k + 1));
        // The icon then spans from the word's top for SenWordLabel(0)'s height and is at least as
        // wide as the following label.
        icon.setTop(word.top());
        icon.setHeight(c.rect(u"SenWordLabel(0)").height());
        icon.setWidth(qMax(next.width(), 225 * r));
    }
    c.setRect(u"Picture7(37)", icon);
}

void Dictation::placeWordTip()
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    const QRectF icon = c.rect(u"Picture7(37)");
    // Keeps the tip 30 units right of the rewrite icon, so placeRewriteIcon must run before this.
    c.setLeft(u"Picture7(38)", icon.left() + icon.width() + 30 * r);
}

void Dictation::wordTipText(const QString &text)
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    c.setCaption(u"Label1(82)", text);
    // The tip's width follows the measured text plus 145 scaled units, and ModeShape(23) is sized
    // to match.
    c.setWidth(u"Picture7(38)", c.rect(u"Label1(82)").width() + 145 * r);
    c.setWidth(u"ModeShape(23)", c.rect(u"Picture7(38)").width());
}

void Dictation::WordCheck()
{
    Controls &c = this->c();
    const QString t = c.caption(Box);
    // The wrong part begins after the longest right start, whether the learner writes the word
    // as it stands ("ar" of "are") or its dictionary form ("b" of "be").
    const int i = std::max(dictation::firstWrongPosition(t, currentForm()),
                           dictation::firstWrongPosition(t, wordText(wordIndex())));
    // The selection starts at i - 1 and runs to the end of the text. If firstWrongPosition gives 3
    // for "abx", the selection starts at 2 and covers the final character.
    if (m_page.selectInBox)
        m_page.selectInBox(i - 1, int(t.size()) - i + 1);
    c.setCaption(u"WrongCountLabel", numberText(labelNumber(c.caption(u"WrongCountLabel")) + 1));
    // wnt keeps the start of the wrong part.
    m_s.wnt = i - 1;
    // Each failed check subtracts wrongWordPenalty(blanks()) from the score, so the cost of a
    // mistake depends on how many blank words the sentence has.
    c.setCaption(u"SenFractionLabel",
                 numberText(labelNumber(c.caption(u"SenFractionLabel")) - dictation::wrongWordPenalty(blanks())));
    play(QStringLiteral("wrong.wav"));
    c.show(u"Picture7(34)");
    ++m_wrongTipCount;
    // For example, mistakes on word 3 and then word 5 turn "*" into "*3*5*". A repeated mistake on
    // one word adds its index again.
    c.setCaption(u"Label1(89)", c.caption(u"Label1(89)") + QString::number(wordIndex()) + u'*');
}

bool Dictation::WriteWordText_KeyPress(QChar key)
{
    Controls &c = this->c();
    m_keyUsed = true;
    // The method returns whether the key goes on into the box. '-' (delete back), '=' (whole-word
    // fill) and '\' (one more letter, or accept a match) are consumed as commands.
    bool through = true;
    if (key == u'-') {
        through = false;
        if (c.isEnabled(u"WriteCommand(6)")) {
            c.setFocus(u"WriteWordModePicture");
            WritWordBack();
        }
    } else if (key == u'=') {
        through = false;
        m_s.NextKeyMode = 11;
        if (practice())
            WordFill();
        else
            testModeRefusal();
    } else if (key == u'\\') {
        through = false;
        if (!practice()) {
            testModeRefusal();
        } else {
            m_s.NextKeyMode = 10;
            if (boxMatches()) {
                acceptTyped();
                c.hide(u"WordCuePicture");
            } else {
                m_s.WriteLetterCount = m_s.WriteLetterCount + 1;
                // Reveals the sentence word's first WriteLetterCount letters. For example, a count
                // of 3 on "house" gives "hou".
                c.setCaption(Box, wordText(wordIndex()).left(m_s.WriteLetterCount));
                caretToEnd();
            }
        }
    }
    // Every key, whether a command or not, sets NextKeyMode to 2, hides Picture7(35) and resets
    // the word tip's text.
    m_s.NextKeyMode = 2;
    c.hide(u"Picture7(35)");
    wordTipText(QStringLiteral("请按空格键继续，或按删除键重写"));
    // A space pressed while the tip is shown confirms a written word. The overall, today's and
    // this sentence's word counts each rise by one.
    if (key == u' ' && c.isVisible(u"Picture7(38)")) {
        for (Variant *count : {&m_s.WriteWordCount, &m_s.TodayWordCount, &m_s.CurrentWriteCount})
            *count = count->toNumber() + 1;
    }
    // A sentence is counted once, when its last word is written.
    if (!m_sentenceCounted && m_s.CurrentWriteCount.toNumber() >= blanks()) {
        // The flag stops later keys from counting the sentence again. newSentence and WriteToRest
        // clear it.
        m_sentenceCounted = true;
        for (Variant *count : {&m_s.WriteSenCount, &m_s.TodaySenCount})
            *count = count->toNumber() + 1;
    }
    return through;
}

// The typed word is taken as it stands (the "\" key, the letter fill).
void Dictation::acceptTyped()
{
    Controls &c = this->c();
    // Delete is enabled because there is now a word to go back to. The box is emptied and the
    // letter count reset before FindNextWrite moves on.
    c.setEnabled(u"WriteCommand(6)", true);
    c.setCaption(Box, QString());
    m_s.WriteLetterCount = 0;
    FindNextWrite();
    play(QStringLiteral("WordRight.wav"));
}

// --- Fills, delete and redo ------------------------------------------------------------------------

void Dictation::LetterFill()
{
    Controls &c = this->c();
    // A finished sentence makes the fill move on, and test mode refuses it. Otherwise a matching
    // box is accepted, or else one more letter of the sentence word is revealed.
    if (sentenceComplete()) {
        goOn();
        return;
    }
    if (!practice()) {
        testModeRefusal();
        return;
    }
    m_s.NextKeyMode = 6;
    if (boxMatches()) {
        acceptTyped();
        ++m_fillCount;
        c.hide(u"WordCuePicture");
        m_ports.dictionary->hideWordCard();
        return;
    }
    m_s.WriteLetterCount = m_s.WriteLetterCount + 1;
    c.setCaption(Box, wordText(wordIndex()).left(m_s.WriteLetterCount));
    m_ports.modes->SetFoc();
    caretToEnd();
}

void Dictation::WordFill()
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    if (sentenceComplete()) {
        goOn();
        return;
    }
    const QString word = wordText(wordIndex());
    // The first press writes the whole word into the box. A press when the box already holds the
    // word moves to the next word.
    if (c.caption(Box) != word) {
        c.setCaption(Box, word);
        caretToEnd();
        ++m_fillCount;
        // The tip is placed beside the word only on the first fill while StartCount is below 3;
        // otherwise its top is set to -988.
        if (m_fillCount == 1 && m_s.StartCount.toNumber() < 3) {
            const QRectF w = c.rect(label(wordIndex()));
            const QRectF icon = c.rect(u"Picture7(37)");
            c.setTop(u"Picture7(38)", w.top() + w.height() / 2 - c.rect(u"Picture7(38)").height() / 2 - 15 * r);
            c.setLeft(u"Picture7(38)", icon.left() + icon.width() + 30 * r);
        } else {
            c.setTop(u"Picture7(38)", -988);
        }
        return;
    }
    m_ports.dictionary->hideWordCard();
    WritWordNext();
}

void Dictation::WritWordNext()
{
    Controls &c = this->c();
    // Moves on without checking the box, so a mismatch is never penalised here.
    c.hide(u"WordCuePicture");
    c.setEnabled(u"WriteCommand(6)", true);
    play(QStringLiteral("WordRight.wav"));
    FindNextWrite();
    c.setCaption(Box, QString());
    m_s.WriteLetterCount = 0;
}

void Dictation::WritWordBack()
{
    Controls &c = this->c();
    LessonPort &lesson = *m_ports.lesson;
    const int n = qMax(0, int(m_s.SenWordCount.toInt()));
    // Two stages. A non-empty box is only cleared, and delete is then disabled if this is the
    // first writable word. Only an empty box goes back to the previous writable word.
    if (!c.caption(Box).isEmpty()) {
        c.setCaption(Box, QString());
        m_ports.modes->SetFoc();
        m_s.WriteLetterCount = 0;
        m_s.WriteDoneCount = 0;
        const int k = wordIndex();
        // k == 2 after a non-writable word 1 is also the first writable word.
        if (k == 1 || (k == 2 && !dictation::isWritable(lesson.senWordText(1))))
            c.setEnabled(u"WriteCommand(6)", false);
        return;
    }
    // first is the index of the first writable word, or n + 1 when there is none.
    int first = n + 1;
    for (int k = 1; k <= n; ++k) {
        if (dictation::isWritable(lesson.senWordText(k))) {
            first = k;
            break;
        }
    }
    int k = qBound(0, wordIndex(), n);
    // On a finished sentence the index still names the last word written. It is raised first so
    // that the loop below lands on that word itself rather than on the one before.
    if (sentenceComplete())
        ++k;
    // Steps back to the previous writable word. For example, with words 1 and 3 writable and word
    // 2 not, index 3 goes to 2, which is skipped, and then to 1.
    do
        --k;
    while (k >= 1 && !dictation::isWritable(lesson.senWordText(k)));
    if (k < 1)
        return; // no writable word before this one
    m_s.wnt = 0;
    c.hide(u"WordCuePicture");
    c.setEnabled(u"WriteCommand(5)", true);
    c.hide(u"Picture7(5)");
    m_resultShown = false;
    m_s.WriteWordIndex = k;
    blankWord(k);
    placeBoxOver(k);
    m_ports.modes->SetFoc();
    // Delete stays enabled only while a writable word remains before this one.
    c.setEnabled(u"WriteCommand(6)", k > first);
    c.setCaption(Box, QString());
    m_s.WriteLetterCount = 0;
    if (!m_s.WordStepHeld)
        m_ports.hints->startAutoCue();
    play(QStringLiteral("WordRight.wav"));
    if (m_s.ModeIndex.toInt() == 4) {
        m_s.CueWordIndex = k;
        lookUpWord(k);
    }
    c.setVisible(u"WriteCommand(4)", !practice() || !c.isEnabled(u"WriteCommand(5)"));
}

void Dictation::WriteToRest()
{
    Controls &c = this->c();
    LessonPort &lesson = *m_ports.lesson;
    // Restarts the sentence: the mistake list, the counts and the score are reset, every writable
    // word is blanked again, and the box goes to the first blank word.
    c.setCaption(u"Label1(89)", QStringLiteral("*"));
    m_s.CurrentWriteCount = 0;
    m_sentenceCounted = false;
    const int n = qMax(0, int(m_s.SenWordCount.toInt()));
    for (int k = 1; k <= n; ++k) {
        if (dictation::isWritable(lesson.senWordText(k)))
            blankWord(k);
        else
            showWord(k);
    }
    m_s.CueStep = 0;
    m_s.WriteWordIndex = 0;
    m_s.LastWord = QString();
    // The score starts again before the box moves: a sentence without words ends at once.
    for (const char16_t *counter : {u"WrongCountLabel", u"NextCueCountLabel", u"WordCueCountLabel"})
        c.setCaption(counter, QStringLiteral("0"));
    c.setCaption(u"SenFractionLabel", QStringLiteral("100"));
    c.setEnabled(u"WriteCommand(5)", true);
    c.show(Box);
    FindNextWrite();
    c.hide(u"WordCuePicture");
    m_ports.dictionary->hideWordCard();
    c.setCaption(Box, QString());
    m_s.WriteLetterCount = 0;
    if (!sentenceComplete()) {
        // On an unfinished sentence, fill is enabled, delete is disabled and WriteCommand(4) is
        // hidden.
        c.setEnabled(u"WriteCommand(5)", true);
        c.setEnabled(u"WriteCommand(6)", false);
        c.hide(u"WriteCommand(4)");
    }
    m_ports.sound->SenPlaySound();
    c.hide(u"Text1(2)");
}

// --- The delete button's repeat ---------------------------------------------------------------------

void Dictation::Timer16_Timer()
{
    // The delete hold: MouseDown on button 6 starts Timer16, which starts Timer17, and MouseUp
    // stops both.
    m_timer17->start();
}

void Dictation::Timer17_Timer()
{
    // Each tick steps back one word while delete stays enabled, holding auto-cue off through
    // WordStepHeld. Once delete is disabled, the timer stops itself and auto-cue restarts.
    if (c().isEnabled(u"WriteCommand(6)")) {
        m_s.WordStepHeld = true;
        WritWordBack();
        return;
    }
    m_s.WordStepHeld = false;
    m_timer17->stop();
    m_ports.hints->startAutoCue();
    m_s.wnt = 0;
}

// --- The button row -----------------------------------------------------------------------------------

void Dictation::WriteCommand_MouseDown(int index, Qt::MouseButton button)
{
    m_ports.dictionary->hideWordCard();
    m_s.WordStepHeld = false;
    // Buttons 5, 4 and 7 start Timer25 with their own numbers, and 6 starts the delete hold.
    // Button 3 opens RightMenu on a right press unless Option3 is set or the backup sound engine
    // is in use.
    switch (index) {
    case 3:
        if (button == Qt::RightButton && !m_s.Option3 && !m_ports.sound->backupEngine())
            m_ports.menus->popup(u"RightMenu", false);
        break;
    case 5:
        m_ports.modes->startTimer25(31);
        m_s.NextKeyMode = 1;
        break;
    case 6: m_timer16->start(); break;
    case 4: m_ports.modes->startTimer25(8); break;
    case 7:
        m_ports.modes->startTimer25(0);
        m_s.NextKeyMode = 3;
        break;
    default: break;
    }
}

void Dictation::WriteCommand_MouseMove(int index)
{
    // Only button 0 reacts to the pointer.
    if (index != 0)
        return;
    // The end-of-lesson tip, hidden again 1500 ms later (Timer25(7)).
    c().setVisible(u"Picture7(17)", autoNextLesson());
    m_ports.modes->startTimer25(7);
}

void Dictation::WriteCommand_MouseUp(int index, Qt::MouseButton button)
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    if (c.isVisible(u"Text1(2)"))
        ReturnWrite();
    c.hide(u"Picture7(26)");
    c.hide(u"Picture7(43)");
    m_s.WordStepHeld = false;
    // focus records whether the box should take focus afterwards. Buttons 0 to 3 and a left click
    // on 7 keep it, and it only applies in mode 4 with the box shown.
    bool focus = true;
    switch (index) {
    case 0: m_ports.lesson->SenBegainCommand_Click(); break;
    case 1:
        if (int(m_s.f.toInt()) > 1)
            m_ports.lesson->SenBackCommand_Click();
        break;
    case 2:
        if (hasNextSentence())
            m_ports.lesson->SenNextCommand_Click();
        break;
    case 3: m_ports.sound->SenPlayCommand_Click(); break;
    case 4: focus = false; break;
    case 5:
        focus = false;
        c.setEnabled(u"WriteCommand(6)", true);
        c.show(u"Picture7(33)");
        // The fill follows FillModeIndex: 0 reveals one letter, 1 fills the whole word, and any
        // other value goes straight to the next word.
        switch (int(m_s.FillModeIndex.toInt())) {
        case 0: LetterFill(); break;
        case 1: WordFill(); break;
        default: WritWordNext(); break;
        }
        m_ports.modes->stopTimer25(31);
        m_ports.modes->stopTimer25(32);
        break;
    case 6:
        focus = false;
        c.show(u"Picture7(33)");
        WritWordBack();
        m_timer16->stop();
        m_timer17->stop();
        break;
    case 7:
        m_ports.modes->stopTimer25(0); // the hold that shows the English
        if (button == Qt::RightButton) {
            // The card is placed 30 scaled units below button 7. If its right edge would pass the
            // form width less 180 units, it is moved left to end exactly there.
            const QRectF page = c.rect(u"WriteWordModePicture"), b = c.rect(u"WriteCommand(7)");
            QRectF card = c.rect(u"WordCuePicture");
            card.moveLeft(page.left() + b.left());
            card.moveTop(page.top() + b.top() + b.height() + 30 * r);
            const double limit = c.rect(u"Form1").width() - 180 * r;
            if (card.right() > limit)
                card.moveLeft(c.rect(u"Form1").width() - card.width() - 180 * r);
            c.setRect(u"WordCuePicture", card);
            c.show(u"WordCuePicture");
            focus = false;
            break;
        }
        // The guidance tip is shown only while StartCount is below 5.
        if (m_s.StartCount.toNumber() < 5) {
            c.setCaption(u"Label1(91)", practice() ? QStringLiteral("连续点击顺序提示，提示完成后进入下一词")
                                                  : QStringLiteral("连续点击顺序提示"));
            c.setWidth(u"Picture7(32)", c.rect(u"Label1(91)").width() + 180 * r);
            c.setLeft(u"Picture7(32)", c.rect(u"WriteCommand(7)").left());
            c.show(u"Picture7(32)");
        }
        if (sentenceComplete()) {
            if (practice())
                goOn();
        } else {
            m_s.CueWordIndex = m_s.WriteWordIndex;
            m_ports.hints->SetClickLabel();
            m_ports.hints->SetCueFraction();
        }
        break;
    case 8:
        focus = false;
        WriteToRest();
        break;
    case 9:
        focus = false;
        c.show(u"Picture7(29)");
        m_ports.modes->startTimer25(4);
        m_ports.modes->SetFoc();
        break;
    default: focus = false; break;
    }
    if (focus && m_s.ModeIndex.toInt() == 4 && c.isVisible(Box))
        m_ports.modes->SetFoc();
}

// --- Clicks on the page ---------------------------------------------------------------------------------

void Dictation::WriteWordText_MouseUp(Qt::MouseButton button)
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    c.hide(u"Picture7(26)");
    c.hide(u"Picture7(43)");
    m_ports.dictionary->hideWordCard();
    wordTipText(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    const int k = wordIndex();
    // In practice, a left click works like the letter fill without its completion check: a match
    // is accepted, otherwise one more letter is revealed. Test mode refuses it.
    if (button == Qt::LeftButton) {
        if (!practice()) {
            testModeRefusal();
            return;
        }
        m_s.NextKeyMode = 6;
        if (boxMatches()) {
            acceptTyped();
            ++m_fillCount;
            c.hide(u"WordCuePicture");
        } else {
            m_s.WriteLetterCount = m_s.WriteLetterCount + 1;
            c.setCaption(Box, wordText(k).left(m_s.WriteLetterCount));
            caretToEnd();
        }
        return;
    }
    if (button != Qt::RightButton)
        return;
    m_s.NextKeyMode = 6;
    m_s.CueWordIndex = k;
    // A right click on an open cue card only updates its click label; otherwise the cue state is
    // reset and the card is opened.
    if (c.isVisible(u"WordCuePicture")) {
        m_ports.hints->SetClickLabel();
        return;
    }
    m_s.CueStep = 0;
    m_s.wnt = 0;
    closeHintCard();
    const QRectF page = c.rect(u"WriteWordModePicture"), word = c.rect(label(k));
    QRectF card = c.rect(u"WordCuePicture");
    // The card lines up with the word's left edge plus the page offset, sits 1045 scaled units
    // below the word, and is clamped to the form as in WriteCommand_MouseUp.
    card.moveLeft(page.left() + word.left());
    card.moveTop(word.top() + word.height() + 1045 * r);
    const double limit = c.rect(u"Form1").width() - 180 * r;
    if (card.right() > limit)
        card.moveLeft(c.rect(u"Form1").width() - card.width() - 180 * r);
    c.setRect(u"WordCuePicture", card);
    c.show(u"WordCuePicture");
}

void Dictation::WriteWordLabel_MouseMove(int k)
{
    // Timer25(26) starts only when the pointer moves onto a different writable word while no word
    // is being edited. m_lastHover remembers the last word hovered over.
    if (!m_s.WordEditMode && k != m_lastHover && isWordToWrite(k))
        m_ports.modes->startTimer25(26);
    m_lastHover = k;
}

void Dictation::WriteWordLabel_MouseUp(int k, Qt::MouseButton button)
{
    Controls &c = this->c();
    m_s.SenCurrentWord = k;
    c.hide(u"WordCuePicture");
    m_ports.dictionary->hideWordCard();
    // Only a writable word that has already been written (its underline hidden) is looked up and
    // shown, so clicking a blank word reveals nothing.
    if (isWordToWrite(k) && !c.isVisible(line(k))) {
        lookUpWord(k);
        words::sentenceWordMarks(m_s, m_ports, k, button == Qt::RightButton);
        m_s.UserWordIndex = k;
        m_ports.hints->GetWord();
        lookUpWord(k);
        m_ports.dictionary->FindCurrentWord();
        m_ports.modes->ReadWord();
        m_ports.dictionary->WordPictureSet();
        m_ports.dictionary->ShowWordPicture();
        m_ports.words->SetWordCommand();
    }
    m_ports.modes->stopTimer25(26);
    m_s.WordEditMode = false;
}

void Dictation::WriteWordModePicture_Click()
{
    Controls &c = this->c();
    // A page click moves on from a finished sentence unless a word card is open.
    if (!m_ports.dictionary->wordCardVisible() && sentenceComplete())
        goOn();
    for (const char16_t *hide : {u"WordCuePicture", u"Picture7(26)", u"Picture7(43)"})
        c.hide(hide);
    if (c.isVisible(Box))
        m_ports.modes->SetFoc();
    m_ports.dictionary->hideWordCard();
    m_s.WordEditMode = false;
}

void Dictation::WriteWordModePicture_MouseDown(Qt::MouseButton button)
{
    // A left press pauses the voice and a right press opens the WriteSet menu. Focus is set after
    // either press.
    if (button == Qt::LeftButton)
        m_ports.sound->VoicePause();
    else if (button == Qt::RightButton)
        m_ports.menus->popup(u"WriteSet", false);
    m_ports.modes->SetFoc();
}

void Dictation::WriteWordModePicture_MouseMove()
{
    // Moving over the page clears ski and hides the guidance tip. Timer25(26) starts again unless
    // a word is being edited.
    m_s.ski = false;
    c().hide(u"Picture7(32)");
    if (!m_s.WordEditMode)
        m_ports.modes->startTimer25(26);
}

void Dictation::WriteWordChineseLabel_Click()
{
    c().hide(u"WriteWordChineseLabel");
    c().show(u"Label1(115)");
}

// --- The completion message -------------------------------------------------------------------------

void Dictation::SetWritePicture()
{
    Controls &c = this->c();
    // A test sentence's score message stands until the sentence changes or starts again.
    if (m_resultShown && sentenceComplete())
        return;
    // Any mistake list beyond the bare "*" counts as having wrong words.
    const bool wrong = c.caption(u"Label1(89)") != u"*";
    c.setCaption(u"Label1(90)", wrong ? QStringLiteral("，按W键重写错词") : QString());
    c.setCaption(u"Label1(72)", dictation::completionMessage(m_s.NextKeyMode, hasNextSentence(),
                                                             dictation::lastSenAction(autoNextLesson()), wrong));
    sizePanel(u"Picture7(5)", u"Label1(72)", u"ModeShape(15)");
}
