/*
 * Turns mouse events on the full-text and recall pages into study actions. onFullTextEvent and
 * onRecallEvent dispatch each PageEvent by target and kind. The handlers for words, voice and horn
 * icons, Chinese lines and backgrounds load the current sentence into shared state, drive the
 * voice, start or stop numbered delay timers and pop up menus. Releasing a word either reads its
 * sentence or looks the word up, while a long press started in wordDown is finished in holdAction
 * and switches to a word study mode. On the recall page the cover mode decides which lines a click
 * uncovers, and m_iconPressed is shared by the voice and horn icons.
 */
#include "modes/fulltext/textpages.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "modes/fulltext/fulltextinput.h"
#include "lesson/wordtoken.h"
#include "modes/fulltext/recallcovers.h"
#include "window/controlmap.h"
#include "words/sentencewordmarks.h"

#include <QWidget>

// The mouse input of the two text pages.

namespace fulltext {


namespace {
// Interface sound paths for presses and releases, passed to playInterfaceSound.
const QString mouseDown = QStringLiteral("\\SETTING\\Sound\\MouDown.wav");
const QString mouseUp = QStringLiteral("\\SETTING\\Sound\\MouUp.wav");
} // namespace

// GetWordToken: token TokenIndex of the current record; its dictionary form and new-word mark.
void TextPages::getWordToken()
{
    const QString record = m_ports.lesson->BasicLabel(int(m_state.f.toInt()));
    const lesson::WordTokenResult t = lesson::GetWordToken(record, m_state.TokenIndex.toInt());
    // When no token is found, TokenWord and bmf keep their previous values.
    if (!t.found)
        return;
    m_state.TokenWord = t.TokenForm;
    m_state.bmf = t.bmf;
}

void TextPages::onFullTextEvent(const PageEvent &e)
{
    // The model is ensured before any target index is used.
    ensureModel();
    // Moving anywhere except a voice icon clears its tooltip; a move over a voice icon sets it
    // again below.
    if (e.kind == PageEvent::Move && e.target != Target::Voice && !m_fullContent->toolTip().isEmpty())
        m_fullContent->setToolTip(QString());
    switch (e.target) {
    case Target::Word:
        if (e.kind == PageEvent::Down)
            wordDown(e.index, e.button);
        else if (e.kind == PageEvent::Up)
            wordUp(e.index, e.button);
        else if (e.kind == PageEvent::Move)
            wordMove(e.index);
        else if (e.kind == PageEvent::Click)
            m_bubble->hide();
        else if (e.kind == PageEvent::DblClick)
            chineseBubble(e.index);
        break;
    case Target::Voice:
        if (e.kind == PageEvent::Move)
            m_fullContent->setToolTip(m_model.sentence(e.index).voiceToolTip);
        if (e.kind == PageEvent::Down)
            voiceDown(e.index);
        else if (e.kind == PageEvent::Up)
            voiceUp(e.index, e.button);
        break;
    case Target::Note:
        if (e.kind == PageEvent::Click) {
            // A clicked note's sentence becomes current before the annotation box is placed under
            // it.
            m_state.f = e.index;
            m_ports.lesson->LoadSentence();
            SetAnnoShow();
        }
        break;
    case Target::Chinese:
        chineseLineEvent(e);
        break;
    case Target::Content:
    case Target::Viewport:
    case Target::Key:
        // Content and Key clicks count as content and also hide m_hint8; a viewport click does
        // not.
        if (e.kind == PageEvent::Click)
            contentClick(e.target != Target::Viewport);
        else if (e.kind == PageEvent::Down)
            contentDown(e.target == Target::Viewport, e.button);
        else if (e.kind == PageEvent::Move)
            fullTextMove(e.target == Target::Viewport ? Target::Viewport : Target::Content);
        break;
    case Target::Panel:
        if (e.kind == PageEvent::Click) {
            hideWordCard();
            hideNamed(u"Picture7(49)");
            m_ports.modes->SetFoc();
            m_state.WordEditMode = false;
        } else if (e.kind == PageEvent::Move) {
            fullTextMove(Target::Panel);
        }
        break;
    default:
        break;
    }
}

void TextPages::wordDown(int k, Qt::MouseButton button)
{
    m_state.ski = true;
    m_ports.modes->SetFoc();
    m_state.WordPessMode = false;
    m_state.ViewMode = 1;
    m_state.HoverReadRow = 0;
    m_state.SeeMode = 1;
    // nzc keeps the pressed label for holdAction. A left press starts a hold timer: 34 with
    // AllMiniWord, otherwise 39.
    m_state.nzc = k;
    if (button == Qt::LeftButton)
        m_ports.modes->startTimer25(m_state.AllMiniWord ? 34 : 39);
}

void TextPages::wordUp(int k, Qt::MouseButton button)
{
    m_state.SeeMode = 1;
    // Releases act only in ModeIndex 1.
    if (m_state.ModeIndex.toInt() != 1)
        return;
    // Stopping these cancels a long press released before its timer fired, and also stops timer
    // 26, which the move handlers start.
    for (int t : {39, 26, 34})
        m_ports.modes->stopTimer25(t);
    m_state.WordEditMode = false;
    m_state.ViewMode = 1;
    m_state.HoverReadRow = 0;
    m_state.MenuWordSen = false;
    if (button == Qt::LeftButton) {
        // A left release reads the sentence, and with AllMiniWord also looks the word up; a right
        // release only looks the word up.
        const SentenceSpan span = locateSentence(m_model, k);
        sentenceBranch(k, span);
        if (m_state.AllMiniWord)
            lookupBranch(k);
    } else if (button == Qt::RightButton) {
        lookupBranch(k);
    }
    hideNamed(u"Picture7(49)");
    m_ports.modes->SetFoc();
}

// Reads the sentence holding label k and shows first-use tips beside the word.
void TextPages::sentenceBranch(int k, const SentenceSpan &span)
{
    const double rr = r();
    m_state.NoteReadSen = true;
    ++m_wordReleases;
    const Rect &b = m_model.label(k).box;
    const QPoint tipAt(int(m_look.px(b.right() + 60 * rr)), int(m_look.px(b.bottom() + 30 * rr)));
    const qint64 starts = m_state.StartCount.toInt();
    // The tips depend on this object's count of word releases and on StartCount. The first release
    // with StartCount ≤ 2 shows m_tip41, and the second with StartCount ≤ 1 shows m_tip30; from
    // the third release on, neither shows.
    m_tip41->setVisible(m_wordReleases <= 1 && starts <= 2);
    m_tip41->move(tipAt);
    m_tip30->setVisible(m_wordReleases == 2 && starts <= 1);
    m_tip30->move(tipAt);
    m_state.CurrentReadCount = 0;
    m_lastSpan[0] = span.S;
    m_lastSpan[1] = span.E;
    m_state.f = span.f;
    m_ports.lesson->LoadSentence();
    markCurrentSentence();
    // TokenIndex is k's offset from span.S and is set only for labels beginning with a letter.
    if (beginsWithLetter(m_model.label(k).caption)) {
        m_state.TokenIndex = k - span.S;
        m_state.UserWordIndex = m_state.TokenIndex;
    }
    m_ports.hints->GetWord();
    m_ports.sound->VoiceSetPosition();
    // The voice is always positioned but plays only when AllReadCount is positive.
    if (m_state.AllReadCount.toNumber() > 0)
        m_ports.sound->VoicePlay();
    m_ports.sound->setTimer(SoundTimer::ReadTimer, true);
    m_ports.sound->CloseTimer();
    hideWordCard();
    m_ports.notebook->SetAllKeySen();
    // With Shift held, a book not named 我的笔记本 gets the sentence noted. In that book the sentence
    // is deleted, but only in whole-text mode; in key mode a message is shown instead.
    if (m_state.ShiftHeld) {
        if (m_state.CurrentBook != u"我的笔记本")
            m_ports.notebook->SetNote();
        else if (m_state.ShowLessonMode.toInt() == 1)
            m_ports.app->message(QStringLiteral("提示"), QStringLiteral("请切换回“显示全文”模式再删除"));
        else
            m_ports.notebook->ToDel();
    }
}

// Word label `pick` becomes the current word of both look-ups (right button, long press):
// its sentence loaded and marked, its token looked up and the sentence's read stopped. A
// held Ctrl toggles its new-word mark only when the pointer was on the word itself (not on
// a blank or a punctuation mark beside it).
SentenceSpan TextPages::pickWord(int pick, bool onWord)
{
    m_state.AllCurrentWord = pick;
    const SentenceSpan span = locateSentence(m_model, pick);
    m_state.f = span.f;
    m_ports.lesson->LoadSentence();
    markCurrentSentence();
    m_state.TokenIndex = pick - span.S;
    // TokenIndex is set and the token re-read again after SetAllKeyWord and GetWord, so
    // CurrentWord comes from pick's token whatever those calls left behind.
    getWordToken();
    if (onWord)
        m_ports.words->SetAllKeyWord();
    m_state.UserWordIndex = m_state.TokenIndex;
    m_ports.hints->GetWord();
    m_ports.sound->setTimer(SoundTimer::ReadTimer, false);
    m_state.TokenIndex = pick - span.S;
    getWordToken();
    m_state.CurrentWord = m_state.TokenWord;
    return span;
}

void TextPages::lookupBranch(int k)
{
    m_state.NoteReadSen = false;
    // wordPick gives the word label for k, or 0 when the sentence has none. It equals k only when
    // the pointer was on the word itself.
    const int pick = wordPick(m_model, k);
    m_tip41->hide();
    if (pick == 0)
        return; // no word in this sentence: nothing is looked up
    const SentenceSpan span = pickWord(pick, pick == k);
    m_lastSpan[0] = span.S;
    m_lastSpan[1] = span.E;
    m_ports.dictionary->FindCurrentWord();
    m_ports.dictionary->WordPictureSet();
    m_ports.dictionary->ShowWordPicture();
    m_ports.modes->ReadWord();
    m_ports.words->SetWordCommand();
    const QString record = m_ports.lesson->BasicLabel(span.f);
    if (!(m_state.CurrentBook.contains(QStringLiteral("自建")) && record.contains(QStringLiteral("#0#0#")))) {
        // The voice is moved to the sentence and paused right after playing, except for a record
        // containing #0#0# in a book whose name contains 自建.
        m_ports.sound->VoiceSetPosition();
        m_ports.sound->VoicePlay();
        m_ports.sound->VoicePause();
    }
}

void TextPages::holdAction(int timerIndex)
{
    // The hold timer that fired is stopped, so the hold acts once.
    m_ports.modes->stopTimer25(timerIndex == 39 ? 39 : 34);
    m_state.WordPessMode = true;
    m_state.NoteReadSen = false;
    const int pick = wordPick(m_model, int(m_state.nzc.toInt()));
    m_tip41->hide();
    if (pick == 0)
        return;
    // nzc moves to the word actually picked.
    const bool onWord = pick == int(m_state.nzc.toInt());
    m_state.nzc = pick;
    pickWord(pick, onWord);
    m_ports.dictionary->FindCurrentWord();
    m_ports.sound->VoicePause();
    // Hold timer 39 enters mode 6, reading the word and starting timer 38. The other hold timer
    // enters mode 9 and reads the word only when CurrentWordRead is checked.
    if (timerIndex == 39) {
        m_ports.modes->startTimer25(38);
        m_ports.modes->ReadWord();
        m_state.ModeIndex = 6;
    } else {
        if (m_ports.menus->checked(u"CurrentWordRead"))
            m_ports.modes->ReadWord();
        m_state.ModeIndex = 9;
    }
    m_ports.modes->ModeSelect();
    m_ports.modes->SetFoc();
    m_ports.modes->SetTabMarker();
    // Each hold mode shows its own tip control.
    if (m_controls)
        if (QWidget *tip = m_controls->find(timerIndex == 39 ? u"Picture7(63)" : u"Picture7(59)"))
            tip->show();
    hideNamed(u"Picture7(49)");
    m_ports.modes->SetFoc();
}

void TextPages::wordMove(int k)
{
    m_state.ViewMode = 1;
    m_state.HoverReadRow = 0;
    // Timer 26 starts only on entering a new label that begins with a letter, and only outside
    // word editing; moving within the same label does not restart it.
    if (!m_state.WordEditMode && k != m_lastHovered && beginsWithLetter(m_model.label(k).caption))
        m_ports.modes->startTimer25(26);
    m_lastHovered = k;
}

void TextPages::voiceDown(int i)
{
    // The pressed look: 15 twips right and down, unscaled.
    m_model.sentence(i).voice.left += 15;
    m_model.sentence(i).voice.top += 15;
    m_iconPressed = true;
    m_ports.app->playInterfaceSound(mouseDown);
    repaint();
}

void TextPages::voiceUp(int i, Qt::MouseButton button)
{
    m_state.ViewMode = 1;
    m_state.SeeMode = 1;
    m_state.HoverReadRow = 0;
    ++m_iconReleases;
    // The pressed offset is undone only when a press was recorded. m_iconPressed is shared with
    // the horn icons.
    if (m_iconPressed) {
        m_model.sentence(i).voice.left -= 15;
        m_model.sentence(i).voice.top -= 15;
        m_iconPressed = false;
    }
    m_ports.app->playInterfaceSound(mouseUp);
    playOnce(i);
    if (!m_state.Option3) {
        // Outside Option3, the tip shows for the first three icon releases when StartCount is
        // exactly 1, placed 330·rr below the icon's top.
        m_tip30->setVisible(m_iconReleases <= 3 && m_state.StartCount.toInt() == 1);
        m_tip30->move(m_tip30->x(), int(m_look.px(m_model.sentence(i).voice.top + 330 * r())));
        if (button == Qt::RightButton)
            m_ports.menus->popup(u"RightMenu", true);
    }
    m_ports.modes->SetFoc();
    repaint();
}

void TextPages::contentClick(bool content)
{
    m_state.MenuWordSen = false;
    hideWordCard();
    m_tip41->hide();
    m_tip30->hide();
    m_bubble->hide();
    hideNamed(u"Picture7(49)");
    // content is true for the content and key areas, and only those hide m_hint8.
    if (content)
        m_hint8->hide();
    m_state.NoteReadSen = true;
    m_ports.sound->VoicePause();
    m_state.WordEditMode = false;
    m_ports.modes->SetFoc();
}

void TextPages::captionKeySen()
{
    const int first = m_state.SenLabelStart + 1;
    // The current sentence counts as key when its first label, SenLabelStart + 1, is opaque. An
    // index outside 1..AllWordCount counts as not key.
    const bool key = first >= 1 && first <= m_model.AllWordCount && m_model.label(first).opaque;
    m_ports.menus->setCaption(u"SetKeySen", -1, key ? QStringLiteral("取消当前句为重点句")
                                                   : QStringLiteral("将当前句设为重点句"));
}

void TextPages::contentDown(bool viewport, Qt::MouseButton button)
{
    m_state.SeeMode = 1;
    if (button == Qt::RightButton) {
        // The caption is set before the popup, so the menu matches the current sentence.
        captionKeySen();
        m_ports.menus->popup(u"AllModeSet", true);
    }
    if (viewport)
        m_bubble->hide();
    m_ports.modes->SetFoc();
}

void TextPages::followFocus(Variant &count)
{
    m_state.TreeMoveCount = QStringLiteral("0");
    // Each move resets TreeMoveCount to "0" and adds one to the counter. Focus is taken back only
    // while the counter stays below 5; starting from 0, the first four moves call SetFoc and later
    // moves do not.
    count = count.toNumber() + 1;
    if (count.toNumber() < 5)
        m_ports.modes->SetFoc();
}

void TextPages::fullTextMove(Target target)
{
    // On the panel, a move only counts the move, stops timer 14 in word study 3 and starts timer
    // 26; the steps below apply to content and viewport.
    if (target == Target::Panel) {
        followFocus(m_state.FullTextMoveCount);
        if (m_state.WordStudyIndex.toInt() == 3)
            m_ports.modes->stopTimer25(14);
        if (!m_state.WordEditMode)
            m_ports.modes->startTimer25(26);
        return;
    }
    m_state.ViewMode = 1;
    m_state.HoverReadRow = 0;
    if (!m_state.MenuWordSen)
        hideNamed(u"Picture7(49)");
    if (target == Target::Content) {
        m_hint8->hide();
        followFocus(m_state.FullTextMoveCount);
    }
    if (m_state.WordStudyIndex.toInt() == 3)
        m_ports.modes->stopTimer25(14);
    // In that book, a move clears the word-setting flags and the held Ctrl and Shift.
    if (m_state.CurrentBook == u"我的笔记本") {
        m_state.SenSetWord = false;
        m_state.AllSetWord = false;
        m_state.CtrlHeld = false;
        m_state.ShiftHeld = false;
    }
    if (!m_state.WordEditMode)
        m_ports.modes->startTimer25(26);
    // With TM24 "0", any move hides the bubble.
    if (m_state.TM24 == u"0")
        m_bubble->hide();
    for (const char16_t *tip : {u"Picture7(61)", u"Picture7(67)", u"Picture7(71)"})
        hideNamed(tip);
    if (target == Target::Content)
        hideNamed(u"ModeShape(29)");
}

void TextPages::chineseLineEvent(const PageEvent &e)
{
    if (e.kind == PageEvent::Click) {
        hideWordCard();
        hideNamed(u"Picture7(49)");
        m_ports.modes->stopTimer25(26);
        m_state.WordEditMode = false;
    } else if (e.kind == PageEvent::Down) {
        m_state.SeeMode = 1;
        if (e.button == Qt::RightButton) {
            captionKeySen();
            m_ports.menus->popup(u"AllModeSet", true);
        }
    } else if (e.kind == PageEvent::Move) {
        m_state.ViewMode = 1;
        m_state.HoverReadRow = 0;
        if (!m_state.WordEditMode)
            m_ports.modes->startTimer25(26);
    }
}

void TextPages::chineseBubble(int k)
{
    const double rr = r();
    // When AllChineseCheck is 0, the bubble is placed for labels S + 1 to E of the last span read,
    // with label k giving the height. The overflow shift runs either way.
    if (m_state.AllChineseCheck.toInt() == 0)
        placeBubble(m_lastSpan[0] + 1, m_lastSpan[1], k, isPictureBookCourse(), rr);
    const double viewW = m_look.tw(m_fullViewport->width());
    const double left = m_look.tw(m_bubble->x()), width = m_look.tw(m_bubble->width());
    if (left + width > viewW)
        m_bubble->move(int(m_look.px(viewW - width - 485 * rr)), m_bubble->y());
}

// --- Recall page ----------------------------------------------------------------------------

void TextPages::onRecallEvent(const PageEvent &e)
{
    ensureModel();
    // Cover mode 1 makes the Chinese lines clickable, mode 2 the English lines, and mode 3 both,
    // as the handlers below test.
    const int mode = effectiveCoverMode(int(m_state.ClickMode.toInt()));
    if (e.kind == PageEvent::Move && m_recallContent) {
        // A covered line is clicked open: the pointer says so.
        bool covered = false;
        if (e.index >= 1 && e.index <= m_model.AllSenCount) {
            const SentenceItems &line = m_model.sentence(e.index);
            covered = (e.target == Target::English && line.englishCovered)
                      || ((e.target == Target::ChineseText || e.target == Target::ChinesePoint) && line.chineseCovered);
        }
        // The hand cursor shows only over a line that is currently covered on the side under the
        // pointer.
        m_recallContent->setCursor(covered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    switch (e.target) {
    case Target::English:
        // A left press plays the press sound only in modes 2 and 3. A release passes the pointer
        // relative to the sentence's text2 box.
        if (e.kind == PageEvent::Down && e.button == Qt::LeftButton && (mode == 2 || mode == 3))
            m_ports.app->playInterfaceSound(mouseDown);
        else if (e.kind == PageEvent::Up)
            englishUp(e.index, e.button, e.x - m_model.sentence(e.index).text2.left,
                      e.y - m_model.sentence(e.index).text2.top);
        else if (e.kind == PageEvent::Move) {
            // ViewMode is 1 in modes 1 and 3, and 2 otherwise.
            m_state.ViewMode = mode == 1 || mode == 3 ? 1 : 2;
            hoverPlay(e.index);
        }
        break;
    case Target::ChineseText:
    case Target::ChinesePoint:
        if (e.kind == PageEvent::Down && (mode == 1 || mode == 3))
            m_ports.app->playInterfaceSound(mouseDown);
        else if (e.kind == PageEvent::Up)
            chineseUp(e.index, e.target);
        else if (e.kind == PageEvent::Move) {
            hoverPlay(e.index);
            if (e.target == Target::ChinesePoint) {
                if (!m_state.WordEditMode)
                    m_ports.modes->startTimer25(26);
            } else {
                // Moving over Chinese text clears the word-setting flags and the held Ctrl and
                // Shift.
                m_state.SenSetWord = false;
                m_state.AllSetWord = false;
                m_state.CtrlHeld = false;
                m_state.ShiftHeld = false;
            }
        }
        break;
    case Target::Horn:
        if (e.kind == PageEvent::Down)
            hornDown(e.index);
        else if (e.kind == PageEvent::Up)
            hornUp(e.index, e.button);
        break;
    default:
        recallBackground(e);
        break;
    }
}

void TextPages::setEnglishCovered(int i, bool covered)
{
    // Only the recall content is repainted.
    m_model.sentence(i).englishCovered = covered;
    m_recallContent->update();
}

// Makes sentence i current and plays it once: load, mark, hints, position and play, then enable
// ReadTimer and call CloseTimer.
void TextPages::playOnce(int i)
{
    m_state.f = i;
    m_ports.lesson->LoadSentence();
    markCurrentSentence();
    m_ports.hints->GetWord();
    m_ports.sound->VoiceSetPosition();
    m_ports.sound->VoicePlay();
    m_ports.sound->setTimer(SoundTimer::ReadTimer, true);
    m_ports.sound->CloseTimer();
}

void TextPages::englishUp(int i, Qt::MouseButton button, double x, double y)
{
    const int mode = effectiveCoverMode(int(m_state.ClickMode.toInt()));
    if (button == Qt::LeftButton) {
        if (mode == 2 || mode == 3) {
            m_ports.app->playInterfaceSound(mouseUp);
            // A left release toggles the English cover in modes 2 and 3; in mode 1 it plays the
            // sentence instead.
            setEnglishCovered(i, !m_model.sentence(i).englishCovered);
        }
        m_state.f = i;
        m_ports.lesson->LoadSentence();
        markCurrentSentence();
        m_ports.hints->GetWord();
        if (mode == 1) {
            m_ports.sound->VoiceSetPosition();
            m_ports.sound->VoicePlay();
            m_ports.sound->setTimer(SoundTimer::ReadTimer, true);
            m_ports.sound->CloseTimer();
        }
    } else if (button == Qt::RightButton) {
        m_state.f = i;
        m_ports.lesson->LoadSentence();
        markCurrentSentence();
        m_ports.hints->GetWord();
        const QString text = m_model.sentence(i).englishCaption;
        // A right release finds the letter run under the pointer and matches it to a word label of
        // sentence i.
        const int p = recallHitPosition(text, recallCharacterAt(m_model, m_look, i, x, y));
        const LetterRun run = InstrText(text, p);
        if (run.e > run.s && !run.run.isEmpty()) {
            QStringList captions;
            int markers = 0;
            // Labels are grouped by marker labels: sentence i's captions lie after the (i-1)-th
            // marker and before the i-th. For i = 2 the loop skips sentence 1, collects sentence 2
            // and stops at the second marker.
            for (int k = 1; k <= m_model.AllWordCount && markers < i; ++k) {
                if (m_model.label(k).isMarker()) {
                    ++markers;
                    continue;
                }
                if (markers == i - 1)
                    captions.append(m_model.label(k).caption);
            }
            // k is a 1-based index into captions, or 0 for no match. Only a caption beginning with
            // a letter becomes the current token.
            const int k = sentenceLabelFor(captions, run.run);
            m_state.SenCurrentWord = k;
            if (k > 0 && beginsWithLetter(captions[k - 1])) {
                // TokenIndex is set again after GetWord, so showTokenWord uses this word's token.
                m_state.TokenIndex = k;
                getWordToken();
                m_state.CurrentWriteIndex = k;
                m_ports.words->SetSenKeyWord();
                m_state.UserWordIndex = k;
                m_ports.hints->GetWord();
                m_state.TokenIndex = k;
                getWordToken();
                words::showTokenWord(m_state, m_ports);
                m_ports.words->SetWordCommand();
            }
        }
    }
    m_ports.modes->SetFoc();
}

void TextPages::chineseUp(int i, Target target)
{
    const int mode = effectiveCoverMode(int(m_state.ClickMode.toInt()));
    hideWordCard();
    if (mode == 1 || mode == 3) {
        m_ports.app->playInterfaceSound(mouseUp);
        m_state.f = i;
        m_ports.lesson->LoadSentence();
        markCurrentSentence();
        m_ports.hints->GetWord();
        m_ports.sound->VoicePause();
        // Modes 1 and 3 toggle the Chinese cover; mode 2 leaves it unchanged.
        m_model.sentence(i).chineseCovered = !m_model.sentence(i).chineseCovered;
        m_recallContent->update();
    }
    m_ports.modes->SetFoc();
    if (target == Target::ChinesePoint) {
        m_ports.modes->stopTimer25(26);
        m_state.WordEditMode = false;
    }
}

void TextPages::hoverPlay(int i)
{
    if (i < 1 || i > m_model.AllSenCount)
        return;
    // A hover plays a sentence only while its English is covered and the stored ClickMode is 3.
    // m_hoverSenIndex stops repeated hovers over the same sentence from replaying it until another
    // covered sentence is hovered.
    if (m_model.sentence(i).englishCovered && m_state.ClickMode.toInt() == 3) {
        if (i != m_hoverSenIndex)
            playOnce(i);
        m_hoverSenIndex = i;
    }
}

void TextPages::hornDown(int i)
{
    // The horn's pressed offset scales its vertical move by r() but not its horizontal move;
    // hornUp undoes both by the same amounts.
    m_model.sentence(i).horn.left += 15;
    m_model.sentence(i).horn.top += 15 * r();
    m_iconPressed = true;
    m_ports.app->playInterfaceSound(mouseDown);
    m_recallContent->update();
}

void TextPages::hornUp(int i, Qt::MouseButton button)
{
    m_state.ViewMode = 1;
    m_state.SeeMode = 1;
    if (m_iconPressed) {
        m_model.sentence(i).horn.left -= 15;
        m_model.sentence(i).horn.top -= 15 * r();
        m_iconPressed = false;
    }
    m_ports.app->playInterfaceSound(mouseUp);
    playOnce(i);
    if (button == Qt::RightButton && !m_state.Option3)
        m_ports.menus->popup(u"RightMenu", true);
    m_ports.modes->SetFoc();
    m_recallContent->update();
}

void TextPages::recallBackground(const PageEvent &e)
{
    // Handles every target not matched above: the panel, the content and any other area.
    const bool panel = e.target == Target::Panel;
    const bool content = e.target == Target::Content;
    if (e.kind == PageEvent::Move) {
        if (panel) {
            followFocus(m_state.RecallMoveCount);
            hideNamed(u"Picture7(8)");
            if (!m_state.WordEditMode)
                m_ports.modes->startTimer25(26);
        } else if (content) {
            if (!m_state.WordEditMode)
                m_ports.modes->startTimer25(26);
            followFocus(m_state.RecallMoveCount);
        } else {
            // Other targets start timer 26 even during word editing.
            m_ports.modes->startTimer25(26);
        }
    } else if (e.kind == PageEvent::Up && panel) {
        hideWordCard();
        m_state.WordEditMode = false;
    } else if (e.kind == PageEvent::Click && !panel) {
        hideWordCard();
        m_ports.modes->SetFoc();
        m_state.WordEditMode = false;
    } else if (e.kind == PageEvent::Down && !panel) {
        // A left press pauses the voice, and a right press opens the cover options menu.
        if (e.button == Qt::LeftButton)
            m_ports.sound->VoicePause();
        else if (e.button == Qt::RightButton)
            OptionCommand_Click();
        m_ports.modes->SetFoc();
    }
}

} // namespace fulltext
