// The hint keys F1 to F6 of the main window's key handler.
#include "modes/keyboard.h"

#include "modes/keytable.h"

using namespace keys;

namespace {
// Foreground colour written back onto labels when a hint reveals or restores their text.
constexpr qint64 Black = 0;
const char16_t *const Headword = u"WordPictureForm.WordEnglishTextLabel";
const char16_t *const Meaning = u"WordPictureForm.WordChineseTextLabel";
const char16_t *const Phonetic = u"WordPictureForm.WordPronTextLabel";
// An opener's position is the key's offset from F1, so F1 opens the meaning slot, F2 the
// first-letters slot, F3 the read slot and F4 the pronunciation slot.
void (HintsPort::*const SlotOpeners[])() = {&HintsPort::SetCueChineseLabel, &HintsPort::SetCueFristLabel,
                                            &HintsPort::SetWordReadLabel, &HintsPort::SetCuePronLabel,
                                            &HintsPort::SetCueWordTextLabel};
} // namespace

// In modes 4 and 11 this also copies the dictation's current word index into CueWordIndex, so
// later cue calls see the same word. In mode 9 it is a label offset: FillWordLabel 17 with
// SenLabelBase 12 gives word 5. Other modes give 0.
int Keyboard::hintWordNumber()
{
    Form1State &s = m_ctx.state;
    switch (m_ctx.mode()) {
    case 4:
        s.CueWordIndex = s.WriteWordIndex;
        return int(s.CueWordIndex.toInt());
    case 11:
        s.CueWordIndex = s.BackWordIndex;
        return int(s.CueWordIndex.toInt());
    case 8:
        return int(s.CueWordIndex.toInt());
    case 9:
        return int(s.FillWordLabel.toInt() - s.SenLabelBase.toInt());
    default:
        return 0;
    }
}

void Keyboard::hintKey(int vk)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    // NextKeyMode is set by F5 and F6 in every mode, before the mode branch runs.
    if (vk == F5)
        s.NextKeyMode = 8;
    if (vk == F6)
        s.NextKeyMode = 5;
    switch (m_ctx.mode()) {
    case 1:
        if (vk == F1)
            m_ctx.ports.words->showForm18();
        if (vk == F2) {
            // The key-sentence manager opens only when ShowLessonMode is 0; any other value shows
            // a message instead.
            if (s.ShowLessonMode.toNumber() == 0)
                m_ctx.ports.notebook->showForm20();
            else
                m_ctx.ports.app->message(QStringLiteral("提示"), QStringLiteral("请在显示全文模式下使用重点句管理器"));
        }
        break;
    case 6:
        if (vk == F1) {
            // Uncovers the meaning label in black and shows the meaning text and its panels.
            c.setColour(u"Label1(144)", Controls::Colour::Fore, Black);
            c.setCaption(u"Label1(144)", c.caption(Meaning));
            c.show(u"RichTextBox5");
            c.show(u"Picture7(62)");
        }
        if (vk == F3) {
            // Voice playback is paused before the word is read.
            m_ctx.ports.sound->VoicePause();
            m_ctx.ports.modes->ReadWord();
        }
        break;
    case 9:
        fillPageHint(vk);
        break;
    case 4: case 8: case 11:
        // F1 to F4 reveal one part of the word. F6 reaches the card's F6 step only outside mode 8.
        if (vk <= F4)
            hintCardPartial(vk);
        else if (vk == F5)
            hintCardF5();
        else if (m_ctx.mode() != 8)
            hintCardF6();
        break;
    default:
        break;
    }
}

void Keyboard::hintCardPartial(int vk)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    const int m = m_ctx.mode();
    // F4 on listen-and-identify gives a card already shown the focus before the lookup.
    if (m == 8 && vk == F4 && c.isVisible(u"WordCuePicture"))
        c.setFocus(u"WordCuePicture");
    // This panel is shown before the lookup, so it stays shown even when no word is found.
    if (m == 11)
        c.show(u"Picture7(24)");
    if (!m_ctx.lookUpWord(hintWordNumber()))
        return; // a number outside the sentence's words gives no hint
    if (vk == F2)
        s.wnt = letterStep(int(s.wnt.toInt()), int(c.caption(Headword).size()));
    (sv.hints->*SlotOpeners[vk - F1])();
    if (vk == F3)
        sv.modes->ReadWord();
    if (m != 8)
        sv.hints->SetCueFraction();
    if (m == 4)
        sv.hints->SetCueTop();
    // F3 only reads the word aloud, so the card's width and position are left as they were.
    if (vk != F3)
        sv.hints->SetCueWidth();
    if (m == 11)
        placeCardUnderInput();
    if (vk != F3)
        keepCardInside();
    // The card appears in every mode-11 case, in mode 4 for every key except F4, and in mode 8 for
    // every key except F1.
    const bool show = m == 11 || (m == 4 && vk != F4) || (m == 8 && vk != F1);
    if (show)
        c.show(u"WordCuePicture");
}

void Keyboard::hintCardF5()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    const int m = m_ctx.mode();
    // In mode-4 practice with the sentence panel up, the sentence is stepped first, and the
    // whole-word hint still goes on below.
    if (m == 4 && m_ctx.practice() && c.isVisible(u"Picture7(5)"))
        m_ctx.sentenceStep();
    // If the card already shows the headword, this is a second F5 press: that press advances or
    // restores instead of revealing.
    const bool second = c.caption(u"CueWordTextLabel") == c.caption(Headword);
    if (!second) {
        if (m == 11 && c.isVisible(u"Picture7(2)")) {
            m_ctx.sentenceStep();
            return;
        }
        const int n = hintWordNumber();
        // Numbers outside 1 to tokenCount give no hint.
        if (n < 1 || n > m_ctx.tokenCount())
            return;
        if (m == 11) {
            c.setColour(element(u"BackLabel", n), Controls::Colour::Fore, Black);
            sv.modes->setPointer(element(u"BackLabel", n), Qt::ArrowCursor);
            c.show(u"Picture7(24)");
        }
        if (!m_ctx.lookUpWord(n))
            return;
        if (m == 4) {
            sv.hints->SetCueTop();
            sv.hints->SetCueWordTextLabel();
            c.show(u"WordCuePicture");
        } else if (m == 8) {
            c.show(u"WordCuePicture");
            // In mode 8 the card is shown before its text is set; in mode 4 the text is set first.
            sv.hints->SetCueWordTextLabel();
        } else {
            sv.hints->SetCueWordTextLabel();
        }
        sv.hints->SetCueWidth();
        if (m == 11)
            placeCardUnderInput();
        keepCardInside();
        // The whole-word penalty is charged in every mode except listening (mode 8).
        if (m != 8)
            chargeWholeWord();
        if (m == 11)
            c.show(u"WordCuePicture");
        return;
    }
    if (m == 4 && m_ctx.practice()) {
        if (c.isVisible(u"Picture7(5)"))
            m_ctx.sentenceStep();
        else
            sv.dictation->WritWordNext();
    } else if (m == 11 && m_ctx.practice()) {
        if (c.isVisible(u"Picture7(2)")) {
            m_ctx.sentenceStep();
            return;
        }
        const int i = int(s.BackWordIndex.toInt());
        if (i < 1 || i > int(s.SenWordCount.toInt()))
            return;
        const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
        const qint64 cover = c.colour(u"Label1(220)", Controls::Colour::Back);
        // The revealed word label takes the page's background again and black text.
        c.setColour(element(u"BackLabel", i), Controls::Colour::Back, page);
        c.setColour(element(u"BackLabel", i), Controls::Colour::Fore, Black);
        c.setCaption(u"BackText", QString());
        s.BackPeekCount = 0;
        sv.dictation->FindNextBack();
        c.hide(u"Picture7(24)");
        sv.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
        // Any label still on the cover background gets the cover colour as its text colour, so its
        // words stay hidden after the sound.
        for (int k = 1; k <= int(s.SenWordCount.toInt()); ++k) {
            const QString label = element(u"BackLabel", k);
            if (c.colour(label, Controls::Colour::Back) == cover)
                c.setColour(label, Controls::Colour::Fore, cover);
        }
    } else if (m == 8) {
        const int i = int(s.CueWordIndex.toInt());
        if (i < 1 || i > int(s.SenWordCount.toInt()))
            return;
        sv.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\MouUp.wav"));
        c.hide(u"WordCuePicture");
        // Restores the clicked word's colours and removes its underline, undoing the listening
        // hint.
        c.setColour(element(u"ClickWordLabel", i), Controls::Colour::Fore, Black);
        c.setColour(element(u"ClickWordLabel", i), Controls::Colour::Back,
                    c.colour(u"AllWordTextPicture", Controls::Colour::Back));
        c.hide(element(u"ClickWordLine", i));
    }
}

void Keyboard::hintCardF6()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    if (m_ctx.mode() == 4) {
        // While the sentence panel is up, F6 does nothing else; the sentence steps only in
        // practice.
        if (c.isVisible(u"Picture7(5)")) {
            if (m_ctx.practice())
                m_ctx.sentenceStep();
            return;
        }
        s.CueWordIndex = s.WriteWordIndex;
        m_ctx.ports.hints->SetClickLabel();
    } else if (m_ctx.mode() == 11) {
        // Unlike mode 4, the sentence steps here without a practice check.
        if (c.isVisible(u"Picture7(2)")) {
            m_ctx.sentenceStep();
            return;
        }
        s.CueWordIndex = s.BackWordIndex;
        m_ctx.ports.dictation->SetBackLabel();
    }
}

void Keyboard::fillPageHint(int vk)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    // The flag is cleared for every key, even one that then returns early.
    s.NoteReadSen = false;
    if (vk == F6) {
        sv.hints->TextCueOrder();
        return;
    }
    // A second F5, once the word is already on the page, goes to hmk instead of showing it again.
    if (vk == F5 && !c.caption(u"CurrentWordTextLabel(0)").isEmpty()) {
        sv.hints->hmk();
        return;
    }
    if (!m_ctx.lookUpWord(hintWordNumber()))
        return;
    const QString word = c.caption(Headword);
    switch (vk) {
    case F1:
        c.setCaption(u"CurrentWordTextLabel(1)", c.caption(Meaning) + QStringLiteral("  "));
        break;
    case F2:
        // With "提示字母" ticked, a fresh word (wnp 0) counts as one letter shown, so the first F2
        // shows two letters.
        s.wnp = fillLetterStep(int(s.wnp.toInt()), int(word.size()), sv.menus->checked(u"CurrentWordFrist"));
        c.setCaption(u"CurrentWordTextLabel(3)", word.left(int(s.wnp.toInt())) + QStringLiteral("   "));
        break;
    case F3:
        sv.modes->ReadWord();
        // F3 returns without SetCue, so the cue is not refreshed.
        c.setCaption(u"CurrentWordTextLabel(4)", QStringLiteral("复读"));
        return;
    case F4:
        c.setCaption(u"CurrentWordTextLabel(2)", c.caption(Phonetic) + QStringLiteral("   "));
        break;
    case F5:
        c.setCaption(u"CurrentWordTextLabel(0)", word + QStringLiteral("  "));
        break;
    default:
        return;
    }
    sv.hints->SetCue();
}
