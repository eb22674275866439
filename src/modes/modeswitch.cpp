/*
 * Switches the main window between its study modes through the controls, state and ports held in
 * the shared ModeContext. TabImage_Click records the clicked tab in the state and moves the
 * marker. It then runs ModeSelect, which resolves the real mode, shows that mode's panel, does the
 * mode's entry work and resets the hint card, test bar, timers and video before announcing the
 * mode. SetFoc picks the mode's input from the focus rule table. GoAll, ReturnFromFillPage and
 * ReturnByEnter leave a temporary word page for ReturnMode, or for mini mode through the owner's
 * enterMiniMode callback. Two one-shot timers run SetFoc after a delay.
 */
#include "modes/modeswitch.h"

#include "audio/readsettings.h"

#include "core/vbtimer.h"
#include "modes/modetable.h"

using modes::modeInfo;

ModeSwitch::ModeSwitch(ModeContext &context, ManualClock *clock, QObject *parent)
    : QObject(parent), m_ctx(context)
{
    // With a ManualClock given, both timers count on that clock instead of real time.
    auto *focusTimer = clock ? new VbTimer(clock, this) : new VbTimer(this);
    focusTimer->setInterval(500);
    focusTimer->setSingleShot(true);
    // m_setFocusTimer is still null here, so the adopt call only connects the timeout and deletes
    // nothing.
    adoptSetFocusTimer(focusTimer);
    m_timer18 = clock ? new VbTimer(clock, this) : new VbTimer(this);
    m_timer18->setInterval(100);
    m_timer18->setSingleShot(true);
    // Timer18 only refocuses, while SetFocusTimer's timeout also calls SetMovieSize.
    connect(m_timer18, &VbTimer::timeout, this, [this] { SetFoc(); });
}

ModeSwitch::~ModeSwitch() = default;

void ModeSwitch::adoptSetFocusTimer(VbTimer *timer)
{
    // A null timer or the one already held is ignored, so the same timer is never connected twice.
    if (!timer || timer == m_setFocusTimer)
        return;
    // Only a timer parented to this switch, such as the one made in the constructor, is deleted; a
    // timer adopted from elsewhere stays with its owner.
    if (m_setFocusTimer && m_setFocusTimer->parent() == this)
        delete m_setFocusTimer;
    m_setFocusTimer = timer;
    connect(timer, &VbTimer::timeout, this, [this] {
        SetFoc();
        m_ctx.ports.video->SetMovieSize();
    });
}

void ModeSwitch::startSetFocusTimer()
{
    // Enabling the single-shot timer arms it; its timeout runs SetFoc and then SetMovieSize.
    m_setFocusTimer->setEnabled(true);
}

void ModeSwitch::startTimer18()
{
    m_timer18->setEnabled(true);
}

void ModeSwitch::SetTabMarker(int m)
{
    Controls &c = m_ctx.controls;
    const QRectF tab = c.rect(element(u"TabImage", m));
    // The three marker parts are placed from the tab's left in twips: for a tab at 150 with ratio
    // 1, the icon goes to 150, the outer shape to 120 and the inner shape to 135.
    const modes::MarkerLefts l = modes::markerLefts(tab.left(), m_ctx.r());
    c.setLeft(u"IconImage(16)", l.icon);
    c.setLeft(u"ModeShape(18)", l.outer);
    c.setLeft(u"ModeShape(27)", l.inner);
}

void ModeSwitch::TabImage_Click(int n)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    // ReturnMode follows the clicked tab so that a later return from a word page comes back here.
    // NoteReadSen is false only for tab 9.
    s.ModeIndex = n;
    s.ReturnMode = n;
    s.NoteReadSen = n != 9;
    // The marker goes to the clicked tab n; ModeSelect may still move it to tab 1 when a video tab
    // is chosen for a book without video.
    SetTabMarker(n);
    ModeSelect();
    // SetFoc is called here and again at the end, because the tab-specific steps below change
    // pages and input heights after this first call.
    SetFoc();
    s.CurrentReadCount = 0;
    // The repeat timers of the main window (the word page keeps its own in the delay array).
    for (const readsettings::RepeatMode &r : readsettings::repeatModes)
        if (r.timer != SoundTimer::Timer25_12)
            sv.sound->setTimer(r.timer, false);
    c.show(u"VideoReadCommand");
    c.hide(u"VideoPauseCommand");
    sv.sound->setTimer(SoundTimer::ReadTimer, false);
    sv.video->setVideoTimer(false);
    sv.sound->VoicePause();
    // This tests the mode after ModeSelect resolved it, so tab 7 with WriteMode 2 is handled as
    // word dictation. The current word is only replaced when getWordToken succeeds.
    if (m_ctx.mode() == modes::WordDictationMode) {
        sv.hints->SetCueStart();
        s.CueWordIndex = s.WriteWordIndex;
        s.TokenIndex = s.CueWordIndex;
        if (m_ctx.getWordToken(int(s.TokenIndex.toInt())))
            s.CurrentWord = s.TokenWord;
    }
    // These checks use the clicked tab n, not the resolved mode.
    if (n == 9) {
        s.ski = false;
        c.hide(u"Picture7(59)");
        sv.words->IntoWordMode();
    }
    if (n == 6) {
        c.hide(u"Picture7(63)");
        s.ski = false;
        sv.words->IntoRecord();
    }
    // Tabs 1 and 2 copy the note text between the full-text page and the sentence page, so both
    // show the same note.
    if (n == 1)
        c.setCaption(u"AllNoteText", c.caption(u"SenNoteText"));
    if (n == 2)
        c.setCaption(u"SenNoteText", c.caption(u"AllNoteText"));
    // The empty-note picture appears only when the Chinese check is 1 and the sentence note is
    // empty.
    c.setVisible(u"NoneNotePicture", s.SenChineseCheck == 1 && c.caption(u"SenNoteText").isEmpty());
    sv.video->sck();
    if (n == 7) {
        // For example, with a page height of 6000, a WriteText top of 1200 and ratio 1, WriteText
        // becomes 6000 − 1200 − 780 = 4020 twips high.
        const double h = c.rect(u"WriteModePicture").height() - c.rect(u"WriteText").top() - 780 * m_ctx.r();
        c.setHeight(u"WriteText", h);
    }
    SetFoc();
}

void ModeSwitch::applyDictationTabs()
{
    Controls &c = m_ctx.controls;
    const int m = m_ctx.mode();
    // Outside the three dictation modes the tabs are left as they are. Modes 4, 7 and 11 share one
    // tab position (8070 in the table), so only the current mode's tab is shown.
    if (!modes::isDictationMode(m))
        return;
    for (int tab : {4, 7, 11})
        c.setVisible(element(u"TabImage", tab), tab == m);
}

void ModeSwitch::ModeSelect()
{
    Form1State &s = m_ctx.state;
    const Ports &sv = m_ctx.ports;
    Controls &c = m_ctx.controls;
    // 1, 2: the dictation sub-mode and the book without video.
    sv.dictation->SetWriteMode();
    const int asked = m_ctx.mode();
    // Passing true for the video flag keeps resolvedMode from changing mode 5. The real video
    // check follows, because it must also move the marker. Example: asked 11 with WriteMode 1
    // gives 7; asked 7 with WriteMode 3 stays 7.
    const int dictation = modes::resolvedMode(asked, int(s.WriteMode.toInt()), true);
    s.ModeIndex = dictation;
    applyDictationTabs();
    if (m_ctx.mode() == modes::MediaPlayMode && !sv.lesson->IsVideoBook()) {
        s.ModeIndex = modes::FullTextMode;
        SetTabMarker(1);
    }
    const int m = m_ctx.mode();
    // 3: the page.
    if (modes::isTabMode(m)) {
        entryBeforePanels(m);
        showPanels(m);
        entryAfterPanels(m);
        if (!m_ctx.backupEngine())
            sv.video->showVideoWindow(m == modes::MediaPlayMode);
    }
    // 4, 5.
    sv.dictionary->hideWordCard();
    c.hide(u"WordCuePicture");
    placeVideoOutput(m);
    // 6..: each step carries on past a failing one.
    if (!m_ctx.backupEngine()) {
        if (m == modes::MiniMode || !sv.lesson->IsVideoBook())
            sv.video->showVideoWindow(false);
        else
            sv.video->showVideoWindow(true);
    }
    sv.sound->CloseTimer();
    m_ctx.timers.stop(11);
    m_ctx.timers.stop(12);
    s.wnp = 0;
    s.wnt = 0;
    for (const char16_t *tip : {u"Picture7(19)", u"Picture7(29)", u"Picture7(28)"})
        c.hide(tip);
    resetHintCard();
    c.hide(u"Picture7(17)");
    alignFirstRowIcons();
    applyTestBar(m);
    // Any other book gets the book tree. The notebook named by the literal gets the note tree only
    // when ViewMode is 1; otherwise its tree is left unchanged.
    if (s.CurrentBook != QStringLiteral("我的笔记本"))
        sv.video->SetBookTreeView();
    else if (s.ViewMode == 1)
        sv.video->SetNoteTreeView();
    for (const char16_t *tip : {u"Picture7(26)", u"Picture7(43)", u"Picture7(49)"})
        c.hide(tip);
    sv.dictation->SetWriteSenSize();
    applyVideoTab();
    sv.video->SetMovieSize();
    c.hide(u"ModeShape(31)");
    sv.video->CloseVideo();
    if (m == modes::WordBrowseMode) {
        s.TokenWord = c.caption(u"Label1(142)");
        sv.words->SetWordLevel();
        // RichTextBox5 fills the page below its top, less 590 twips times the ratio.
        const double h = c.rect(u"VoiceModePicture").height() - c.rect(u"RichTextBox5").top() - 590 * m_ctx.r();
        c.setHeight(u"RichTextBox5", h);
        sv.words->SetCnTop();
    }
    if (m == modes::SentenceFillMode) {
        s.TokenWord = c.caption(u"Label1(142)");
        sv.words->SetWordLevel();
    }
    modes::clearModifiers(s);
    // The resolved mode is reported to the context last, after all page work is done.
    m_ctx.modeShown(m);
}

void ModeSwitch::showPanels(int m)
{
    // Exactly one of the panels of modes 1..11 ends up visible: the one of m.
    for (int k = modes::FirstMode; k <= modes::LastTabMode; ++k)
        m_ctx.controls.setVisible(modes::panelName(k), k == m);
}

void ModeSwitch::entryBeforePanels(int m)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    switch (m) {
    case modes::WordDictationMode:
        // The automatic cue starts only when Picture7(5) is hidden and WordStepHeld is false.
        if (!c.isVisible(u"Picture7(5)") && !s.WordStepHeld)
            m_ctx.ports.hints->startAutoCue();
        break;
    case modes::WordBrowseMode:
        m_ctx.ports.hints->SetCurrentNext();
        break;
    case modes::SentenceDictationMode:
        // WriteCharIndex, WriteInputIndex, WriteChecked and the sentence box belong to the
        // dictation page, which resets them as a sentence change does.
        m_ctx.ports.dictation->resetSentenceCheck();
        break;
    case modes::SentenceFillMode: {
        m_ctx.ports.hints->SetCurrentNext();
        const QRectF count = c.rect(u"Label1(157)");
        // Label1(158) sits 30 twips (scaled) right of Label1(157)'s right edge: with left 1000,
        // width 400 and ratio 1 it goes to 1430.
        c.setLeft(u"Label1(158)", count.left() + count.width() + 30 * m_ctx.r());
        const int k = int(s.CurrentWriteIndex.toInt());
        // The dictation page's line under word k, once that page has one.
        if (const QRectF line = c.rect(element(u"WriteWordLine", k)); !line.isEmpty())
            c.setRect(element(u"CurrentWordSenLine", k), line);
        break;
    }
    default:
        break;
    }
}

void ModeSwitch::entryAfterPanels(int m)
{
    Controls &c = m_ctx.controls;
    switch (m) {
    // Full text and text recall swap the same controls: full text shows Command12(24) and (25) and
    // hides ResetCommand, and recall does the reverse.
    case modes::FullTextMode:
        c.hide(u"AllChineseCheckImage");
        c.hide(u"AllChineseCheckLabel");
        c.show(u"Command12(24)");
        c.show(u"Command12(25)");
        c.hide(u"ResetCommand");
        break;
    case modes::SentenceStudyMode:
        c.setCaption(u"ABReadCommand", QStringLiteral("A-B"));
        m_ctx.ports.sound->endAB();
        c.hide(u"Picture7(39)");
        break;
    case modes::TextRecallMode:
        c.hide(u"AllChineseCheckLabel");
        c.hide(u"AllChineseCheckImage");
        c.hide(u"Command12(24)");
        c.hide(u"Command12(25)");
        c.show(u"ResetCommand");
        break;
    default:
        break;
    }
}

void ModeSwitch::placeVideoOutput(int m)
{
    Controls &c = m_ctx.controls;
    // Without the backup engine Picture13 is always hidden. With it, Picture13 is shown only for a
    // video book outside media play mode, and the backup display gets true only in media play
    // mode.
    if (!m_ctx.backupEngine()) {
        c.hide(u"Picture13");
        return;
    }
    if (!m_ctx.ports.lesson->IsVideoBook()) {
        c.hide(u"Picture13");
    } else if (m == modes::MediaPlayMode) {
        c.hide(u"Picture13");
        m_ctx.ports.video->backupVideoDisplay(true);
    } else {
        c.show(u"Picture13");
        m_ctx.ports.video->backupVideoDisplay(false);
    }
}

void ModeSwitch::resetHintCard()
{
    Controls &c = m_ctx.controls;
    // A visible card is left as it is; ModeSelect hides the card just before calling this, so the
    // reset runs there.
    if (c.isVisible(u"WordCuePicture"))
        return;
    const double r = m_ctx.r();
    c.setWidth(u"WordCuePicture", 1935 * r);
    m_ctx.ports.hints->SetOrderWidth();
    // The width is read back after SetOrderWidth, which may have changed it. Shape1 takes that
    // width and ModeShape(17) takes it less 45 scaled twips.
    const double w = c.rect(u"WordCuePicture").width();
    c.setWidth(u"Shape1", w);
    c.setWidth(u"ModeShape(17)", w - 45 * r);
    m_ctx.ports.hints->SetCueStart();
}

void ModeSwitch::alignFirstRowIcons()
{
    Controls &c = m_ctx.controls;
    const double r = m_ctx.r();
    const QRectF word = c.rect(u"AllWordTextLabel(1)");
    const QRectF voice = c.rect(u"AllVoiceImage(1)");
    // The voice icon is centred on the first word label and raised 15 scaled twips: with a word
    // top of 600, word height 300, icon height 200 and ratio 1, the top is 600 + 150 − 100 − 15 =
    // 635.
    const double top = word.top() + word.height() / 2 - voice.height() / 2 - 15 * r;
    c.setTop(u"AllVoiceImage(1)", top);
    c.setTop(u"HornImage(1)", top);
    c.setTop(u"SenNumLabel(1)", top - 15 * r);
    c.setLeft(u"SenNumLabel(1)", c.rect(u"SenNumLabel(0)").left() - 75 * r);
}

void ModeSwitch::applyTestBar(int m)
{
    Controls &c = m_ctx.controls;
    // The test bar is shown in mode 11 when item 1 of BackTestSet is checked, or in mode 4 when
    // WriteTestMode is 1.
    const bool test = (m == modes::AnyOrderDictationMode && m_ctx.ports.menus->checked(u"BackTestSet", 1))
        || (m == modes::WordDictationMode && m_ctx.state.WriteTestMode == 1);
    if (!test) {
        c.hide(u"Picture7(27)");
        return;
    }
    c.show(u"Picture7(27)");
    // The two result pictures appear only when S4 is exactly "1".
    const bool passed = m_ctx.state.S4 == QStringLiteral("1");
    c.setVisible(u"Picture7(42)", passed);
    c.setVisible(u"Picture7(35)", passed);
}

void ModeSwitch::applyVideoTab()
{
    Controls &c = m_ctx.controls;
    // A video book shows the video tab and its caption; any other book shows IconImage(20) in
    // their place.
    const bool video = m_ctx.ports.lesson->IsVideoBook();
    c.setVisible(u"TabImage(5)", video);
    c.setVisible(u"Label1(44)", video);
    c.setVisible(u"IconImage(20)", !video);
}

void ModeSwitch::SetFoc()
{
    // Focus is left alone unless the window is in its normal state.
    if (!m_ctx.ports.app->windowNormal())
        return;
    const int m = m_ctx.mode();
    const char16_t *target = nullptr;
    // Each mode has at most one rule, so at most one target is chosen; modes 8, 10 and 12 have
    // none and get no focus. Modes 4 and 9 need their input to be visible.
    for (const modes::FocusRule &rule : modes::focusRules()) {
        if (rule.mode == m) {
            const bool visible = m_ctx.controls.isVisible(rule.target);
            target = modes::focusTargetFor(m, visible);
        }
    }
    if (target)
        m_ctx.controls.setFocus(target);
}

void ModeSwitch::returnTo(QStringView hint)
{
    Form1State &s = m_ctx.state;
    // The return happens only while the page's return hint is visible and VideoWrite is off. The
    // two flags below are cleared in every case.
    if (m_ctx.controls.isVisible(hint) && !s.VideoWrite) {
        if (s.ReturnMode == 12) {
            // If the owner has not set enterMiniMode, a return to mode 12 does nothing.
            if (enterMiniMode)
                enterMiniMode();
        } else {
            s.ModeIndex = s.ReturnMode;
            ModeSelect();
            // The marker follows the resolved mode, so it lands on the tab that ModeSelect
            // actually showed.
            SetTabMarker(m_ctx.mode());
            m_ctx.ports.video->sck();
            SetFoc();
        }
    }
    s.WordEditMode = false;
    s.VideoWrite = false;
}

void ModeSwitch::GoAll()
{
    returnTo(u"Picture7(63)");
}

void ModeSwitch::ReturnFromFillPage()
{
    returnTo(u"Picture7(59)");
}

void ModeSwitch::ReturnByEnter()
{
    Form1State &s = m_ctx.state;
    // Unlike returnTo, this checks no hint or VideoWrite, clears no flags and does not call sck.
    if (s.ReturnMode == 12) {
        if (enterMiniMode)
            enterMiniMode();
        return;
    }
    s.ModeIndex = s.ReturnMode;
    ModeSelect();
    SetTabMarker(m_ctx.mode());
    SetFoc();
}
