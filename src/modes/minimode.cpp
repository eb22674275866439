/*
 * Shows the current sentence as a small always-on-top strip and keeps reading it. The pure
 * function layOutMiniStrip turns measured label sizes into word positions, strip size, window
 * position and button offsets. SetMiniMode fills that input from the lesson and the controls, then
 * applies the result. EnterMiniMode records the mode and return mode in Form1State before
 * switching to mode 12, and MiniClose restores them. The menu handlers forward to the lesson and
 * sound ports, while the mouse handlers open the menu, look up a word or drag the window.
 */
#include "modes/minimode.h"

#include "audio/readsettings.h"
#include "lesson/lessonlogic.h"
#include "modes/modeswitch.h"

#include <cmath>

namespace modes {

bool miniMayWrap(QStringView token)
{
    // True only when the last character is an ASCII lower-case letter, so "cat" may begin a line
    // while "," or "cat," may not; an empty token never does.
    return !token.isEmpty() && token.back() >= u'a' && token.back() <= u'z';
}

MiniLayout layOutMiniStrip(const MiniLayoutInput &in)
{
    MiniLayout out;
    const double r = in.r;
    // Words must end left of this edge; with r = 1 and a 19200-twip screen, maxW is 19050.
    const double maxW = in.screenWidth - 150 * r;
    const int n = int(in.words.size());
    double left = 137 * r; // the template ends at 137r and the first word follows it
    double top = in.templateTop;
    double prevHeight = 0;
    out.windowLeft = in.windowLeft;
    bool wrapped = false;
    for (int k = 0; k < n; ++k) {
        QPointF p(left, top);
        // The first word (k == 0) never wraps, even when it alone is too wide. A later word wraps
        // only when it would cross maxW and miniMayWrap allows it. It then starts a new line at
        // the first word's x, one previous-word height lower.
        if (p.x() + in.words[k].width() > maxW && miniMayWrap(in.texts.value(k)) && k > 0) {
            p = QPointF(out.words.front().x(), top + prevHeight);
            // Any wrap pulls the window to 60r from the screen's left so the full-width strip
            // fits.
            out.windowLeft = 60 * r;
            wrapped = true;
        }
        out.words << p;
        left = p.x() + in.words[k].width();
        // The next word continues on the same line as this one, wrapped or not.
        top = p.y();
        prevHeight = in.words[k].height();
    }
    // With no words, the fallbacks put lastPos at 137r - templateWidth with the template's width,
    // so the last right edge is exactly 137r and the height is 285r.
    const QPointF firstPos = n ? out.words.front() : QPointF(137 * r, in.templateTop);
    const QPointF lastPos = n ? out.words.back() : QPointF(137 * r - in.templateWidth, in.templateTop);
    const QSizeF lastSize = n ? in.words.back() : QSizeF(in.templateWidth, 285 * r);
    out.chinese.moveLeft(firstPos.x() - 15 * r);
    // Single-line width is the last right edge plus 180r, but at least 2990r: a last word at 2500
    // that is 400 wide gives 3080.
    out.stripWidth = std::max(lastPos.x() + lastSize.width() + 180 * r, 2990 * r);
    // A strip of more than one line always takes the whole usable width maxW.
    if (wrapped || lastPos.y() > in.templateTop)
        out.stripWidth = maxW;
    out.windowWidth = out.stripWidth;
    // Keeps the window's right edge at least 60r inside the screen by moving it left.
    if (out.windowLeft + out.windowWidth > in.screenWidth - 60 * r)
        out.windowLeft = in.screenWidth - out.windowWidth - 60 * r;
    out.chinese.moveTop(lastPos.y() + lastSize.height() + 50 * r);
    out.chinese.setSize(in.chinese);
    // A Chinese line wider than maxW is wrapped into q + 1 lines and clipped to the width left of
    // its start; auto-size is turned off so the height stays.
    if (in.chinese.width() > maxW) {
        out.chineseAutoSize = false;
        const double avail = std::round(maxW - out.chinese.left());
        // Whole-line count by integer division. For example, width 25000, r = 1 and avail 18900
        // give q = 25045 / 18900 = 1, so two lines. A non-positive avail gives one line.
        const qint64 q = avail > 0 ? qint64(std::round(in.chinese.width() + 45 * r)) / qint64(avail) : 0;
        out.chinese.setHeight(in.chineseLineHeight * double(q + 1));
        out.chinese.setWidth(maxW - out.chinese.left());
    }
    // The strip widens to the Chinese line's right edge when that line reaches past it.
    if (out.chinese.left() + out.chinese.width() > out.stripWidth)
        out.stripWidth = out.chinese.left() + out.chinese.width();
    out.chineseVisible = !in.chineseHidden;
    // Height ends 90r below the lowest visible line: the last word when Chinese is hidden, else
    // the Chinese label.
    out.stripHeight = in.chineseHidden ? lastPos.y() + lastSize.height() + 90 * r
                                       : out.chinese.top() + out.chinese.height() + 90 * r;
    // The close button sits 660r in from the strip's right edge and the minimise button 465r to
    // its left.
    out.closeLeft = out.stripWidth - 645 * r - 15 * r;
    out.minimiseLeft = out.closeLeft - 465 * r;
    return out;
}

} // namespace modes

MiniMode::MiniMode(ModeContext &context, ModeSwitch &modeSwitch)
    : m_ctx(context), m_switch(modeSwitch)
{
}

// Press nudges the label 15r down and right; the matching release moves it back, so the two must
// come in pairs.
void MiniMode::MiniLabel_MouseDown()
{
    const QRectF r = m_ctx.controls.rect(u"MiniLabel");
    m_ctx.controls.setRect(u"MiniLabel", r.translated(15 * m_ctx.r(), 15 * m_ctx.r()));
}

void MiniMode::MiniLabel_MouseUp()
{
    const QRectF r = m_ctx.controls.rect(u"MiniLabel");
    m_ctx.controls.setRect(u"MiniLabel", r.translated(-15 * m_ctx.r(), -15 * m_ctx.r()));
    EnterMiniMode();
}

void MiniMode::EnterMiniMode()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    // The strip is placed at the window's origin and the window at (90r, 90r) with the strip's
    // size, before the strip is laid out again.
    QRectF strip = c.rect(u"MiniModePicture");
    strip.moveTo(0, 0);
    c.setRect(u"MiniModePicture", strip);
    c.setRect(u"Form1", QRectF(90 * m_ctx.r(), 90 * m_ctx.r(), strip.width(), strip.height()));
    // When ReturnMode is already 12 (a page opened from the strip and came back), the saved return
    // mode from the first entry is kept rather than overwritten with 12.
    if (s.ReturnMode != 12)
        s.MiniReturnMode = s.ReturnMode;
    s.MiniBackMode = s.ModeIndex;
    s.ModeIndex = 12;
    s.ReturnMode = 12;
    // Mode 12 is set first because SetMiniMode does nothing unless the context's mode is 12.
    SetMiniMode();
    c.show(u"MiniModePicture");
    sv.modes->raiseMiniStrip();
    sv.video->showSubtitleWindow(false);
    sv.sound->SenPlayCommand_Click();
    sv.app->setTopmost(true);
    m_ctx.modeShown(12);
}

void MiniMode::SetMiniMode()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    if (m_ctx.mode() != 12)
        return;
    const double r = m_ctx.r();
    // Word labels are numbered 1..n while in.words and in.texts are indexed from 0, so label k
    // uses entry k - 1.
    const int n = int(s.SenWordCount.toInt());
    m_ctx.ports.modes->setMiniWordCount(n);
    modes::MiniLayoutInput in;
    in.r = r;
    in.templateWidth = c.rect(u"MiniEnglishTextLabel(0)").width();
    in.templateTop = 405 * r;
    // From the lesson, which has made the new sentence current before the pages show it.
    for (int k = 1; k <= n; ++k) {
        const QString text = m_ctx.ports.lesson->senWordText(k);
        c.setCaption(element(u"MiniEnglishTextLabel", k), text);
        in.texts << text;
        // Without a measure function the label's current size stands in for the caption's size.
        in.words << (measure ? measure(false, text) : c.rect(element(u"MiniEnglishTextLabel", k)).size());
    }
    const QString chinese = m_ctx.ports.lesson->senChineseText();
    c.setCaption(u"MiniChineseTextLabel", chinese);
    in.chinese = measure ? measure(true, chinese) : c.rect(u"MiniChineseTextLabel").size();
    // One Chinese line's height comes from a short sample caption, or from Label1(76) when nothing
    // measures.
    in.chineseLineHeight = measure ? measure(true, QStringLiteral("点击")).height() : c.rect(u"Label1(76)").height();
    in.chineseHidden = c.caption(u"Form2.MiniChinese") == QStringLiteral("显示中文");
    in.screenWidth = c.rect(u"Screen").width();
    in.windowLeft = c.rect(u"Form1").left();
    const modes::MiniLayout out = modes::layOutMiniStrip(in);
    for (int k = 1; k <= n; ++k) {
        const QString label = element(u"MiniEnglishTextLabel", k);
        c.setRect(label, QRectF(out.words[k - 1], in.words[k - 1]));
        c.show(label);
    }
    c.setRect(u"MiniChineseTextLabel", out.chinese);
    c.setVisible(u"MiniChineseTextLabel", out.chineseVisible);
    // The height from the controls as placed, as the menu's show and hide of the Chinese
    // line computes it, so that hiding and showing again gives the same strip.
    const double height = (out.chineseVisible ? c.rect(u"MiniChineseTextLabel").bottom()
                                              : c.rect(element(u"MiniEnglishTextLabel", n)).bottom())
        + 90 * r;
    QRectF window = c.rect(u"Form1");
    // With words, the height comes from the controls as placed; with none, no word label exists
    // and the layout's own stripHeight is used.
    window = QRectF(out.windowLeft, window.top(), out.stripWidth, n > 0 ? height : out.stripHeight);
    c.setRect(u"Form1", window);
    // The picture takes the window's height so both match after the window is set.
    c.setRect(u"MiniModePicture", QRectF(0, 0, out.stripWidth, c.rect(u"Form1").height()));
    c.setWidth(u"Image15", out.windowWidth);
    c.setLeft(u"Command12(2)", out.closeLeft);
    c.setLeft(u"Command12(3)", out.minimiseLeft);
}

void MiniMode::MiniClose(bool forPage)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    sv.dictionary->hideWordCard();
    s.ModeIndex = s.MiniBackMode;
    // Only the learner's own exits change ReturnMode; a page opened from the strip leaves it at
    // 12.
    if (!forPage)
        s.ReturnMode = s.MiniReturnMode.isEmpty() ? s.MiniBackMode : s.MiniReturnMode;
    c.hide(u"MiniModePicture");
    sv.sound->setTimer(SoundTimer::ReadTimer, false);
    sv.sound->setTimer(SoundTimer::Timer12, false);
    sv.sound->VoicePause();
    // WindowsMode "1" fills the screen minus the taskbar, measured as the screen bottom less the
    // work area's bottom, or 0 with no work area. Otherwise the window returns to the rectangle
    // saved in TM19..TM22 (left, top, width, height).
    if (s.WindowsMode == QStringLiteral("1")) {
        const QRectF screen = c.rect(u"Screen");
        const QRectF work = c.rect(u"WorkArea");
        const double taskbar = work.isEmpty() ? 0 : screen.bottom() - work.bottom();
        c.setRect(u"Form1", QRectF(0, 0, screen.width(), screen.height() - taskbar));
    } else {
        c.setRect(u"Form1", QRectF(s.TM19.toNumber(), s.TM20.toNumber(), s.TM21.toNumber(), s.TM22.toNumber()));
    }
    sv.video->SetVideoFormPos();
    sv.video->SetNoteVideo();
    sv.dictionary->hideWordCard();
    // The notebook book shows the note tree and every other book shows the book tree.
    if (s.CurrentBook != QStringLiteral("我的笔记本"))
        sv.video->SetBookTreeView();
    else
        sv.video->SetNoteTreeView();
    sv.dictation->SetWriteSenSize();
    sv.window->WinMax();
    sv.window->SetOptionPicture();
    m_switch.SetFoc();
    sv.app->setTopmost(false);
    // Only the video mode (5) gets its subtitle window back, placed first at the video's bottom.
    if (m_ctx.mode() == 5) {
        placeSubtitlesAtVideoBottom();
        sv.video->showSubtitleWindow(true);
    }
    m_ctx.modeShown(m_ctx.mode());
}

void MiniMode::placeSubtitlesAtVideoBottom()
{
    Controls &c = m_ctx.controls;
    const double h = c.rect(u"Form15").height();
    double top;
    // For the backup engine, Picture8 lies inside VideoModePicture inside Form1, so their tops are
    // added to give the subtitle window's top.
    if (m_ctx.backupEngine()) {
        const QRectF area = c.rect(u"Picture8");
        top = area.top() + area.height() - h + c.rect(u"Form1").top() + c.rect(u"VideoModePicture").top();
    } else {
        const QRectF video = c.rect(u"VideoForm");
        top = video.top() + video.height() - h;
    }
    c.setTop(u"Form15", top);
}

void MiniMode::closeButton()
{
    MiniClose(false);
    // The subtitles are placed again after MiniClose, whatever mode it returned to.
    placeSubtitlesAtVideoBottom();
}

void MiniMode::MiniExit_Click()
{
    closeButton();
}

void MiniMode::minimiseButton()
{
    // Minimising keeps mode 12 but stops both read timers and pauses the voice.
    m_ctx.ports.app->minimise();
    m_ctx.ports.sound->setTimer(SoundTimer::ReadTimer, false);
    m_ctx.ports.sound->setTimer(SoundTimer::Timer12, false);
    m_ctx.ports.sound->VoicePause();
}

void MiniMode::MiniNextSen()
{
    Form1State &s = m_ctx.state;
    const Ports &sv = m_ctx.ports;
    // Acts only once the sentence has been read the chosen number of times.
    if (s.CurrentReadCount.toNumber() != s.MiniReadCount.toNumber())
        return;
    // The counts the labels show, or the state's numbers where no label shows them.
    auto shown = [this](QStringView label, const Variant &number) {
        const QString caption = m_ctx.controls.caption(label);
        return caption.isEmpty() ? number.toNumber() : Variant(caption).toNumber();
    };
    // While f is below the sentence count, read the next sentence. After the last one, restart the
    // lesson when MiniNextLesson is 0, or else move on a lesson.
    if (s.f.toNumber() < shown(u"SenCountLabel", s.AllSenCount)) {
        sv.lesson->SenNextCommand_Click();
        return;
    }
    if (s.MiniNextLesson.toNumber() == 0) {
        sv.lesson->SenFrist();
        return;
    }
    // LessonIndex is raised even when that lesson does not exist.
    const qint64 next = s.LessonIndex.toInt() + 1;
    s.LessonIndex = next;
    const bool exists = next <= qint64(shown(u"BookLessonCountLabel", s.BookLessonCount))
        && sv.lesson->lessonFileExists(next);
    if (exists)
        s.NodeIndex = s.NodeIndex.toInt() + 1;
    else
        s.NodeIndex = s.NodeIndex.toInt() - next + 2;
    sv.lesson->selectNode(int(s.NodeIndex.toInt()));
    sv.lesson->TreeToNum();
    // The loaded lesson starts at sentence 1.
    s.StartSenIndex = 1;
    sv.lesson->LoadData();
    m_switch.startSetFocusTimer();
}

// --- The menu ----------------------------------------------------------------------------

void MiniMode::MiniBack_Click()
{
    m_ctx.ports.lesson->SenBackCommand_Click();
}

void MiniMode::MiniNext_Click()
{
    const QString caption = m_ctx.controls.caption(u"Form2.MiniNext");
    // The menu item's caption chooses the action; any other caption does nothing.
    if (caption == QStringLiteral("下一句"))
        m_ctx.ports.lesson->SenNextCommand_Click();
    else if (caption == QStringLiteral("下一课"))
        m_ctx.ports.lesson->SenBegainCommand_Click();
    else if (caption == QStringLiteral("首句"))
        m_ctx.ports.lesson->SenFrist();
}

void MiniMode::MiniPlay_Click()
{
    m_ctx.ports.sound->SenPlayCommand_Click();
}

void MiniMode::MiniPause_Click()
{
    Controls &c = m_ctx.controls;
    // The caption toggles: when it is not the pause caption, reading resumes with ReadTimer on;
    // otherwise both timers stop and the voice pauses.
    if (c.caption(u"Form2.MiniPause") != QStringLiteral("暂停")) {
        c.setCaption(u"Form2.MiniPause", QStringLiteral("暂停"));
        m_ctx.ports.sound->VoicePlay();
        m_ctx.ports.sound->setTimer(SoundTimer::ReadTimer, true);
    } else {
        c.setCaption(u"Form2.MiniPause", QStringLiteral("继续"));
        m_ctx.ports.sound->setTimer(SoundTimer::Timer12, false);
        m_ctx.ports.sound->setTimer(SoundTimer::ReadTimer, false);
        m_ctx.ports.sound->VoicePause();
    }
}

void MiniMode::LessonReturnSet_Click(int i)
{
    // The two items act as a radio pair: index 0 or 1 is stored and only its item is checked.
    m_ctx.state.MiniNextLesson = i;
    m_ctx.ports.menus->setChecked(u"LessonReturnSet", 0, i == 0);
    m_ctx.ports.menus->setChecked(u"LessonReturnSet", 1, i == 1);
}

void MiniMode::MiniModeReadSet_Click(int i)
{
    // Menu index to read count; 0 to 7 map to these counts, and other indices change nothing.
    static const int counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
    if (i < 0 || i > 7)
        return;
    m_ctx.state.MiniReadCount = counts[i];
    for (int k = 0; k <= 7; ++k)
        m_ctx.ports.menus->setChecked(u"MiniModeReadSet", k, k == i);
}

void MiniMode::MiniReadTimeSet_Click(int i)
{
    if (i < 0 || i > 13)
        return;
    // An index past the end of the pause-code table stores 0.
    m_ctx.state.Timer12Interval = i >= 0 && i < int(readsettings::pauseCodes.size()) ? readsettings::pauseCodes[i] : 0;
    for (int k = 0; k <= 13; ++k)
        m_ctx.ports.menus->setChecked(u"MiniReadTimeSet", k, k == i);
    // The read loop applies the code to Timer12 (the sentence length for the "句长" items).
    m_ctx.ports.sound->applyMiniPause();
}

void MiniMode::MiniChinese_Click()
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const double r = m_ctx.r();
    double height;
    // The height is taken from label positions before the show or hide. MiniShowChinese is 0 while
    // Chinese shows and 1 while hidden.
    if (c.caption(u"Form2.MiniChinese") != QStringLiteral("隐藏中文")) {
        c.setCaption(u"Form2.MiniChinese", QStringLiteral("隐藏中文"));
        height = c.rect(u"MiniChineseTextLabel").bottom() + 90 * r;
        c.show(u"MiniChineseTextLabel");
        s.MiniShowChinese = 0;
    } else {
        c.setCaption(u"Form2.MiniChinese", QStringLiteral("显示中文"));
        height = c.rect(element(u"MiniEnglishTextLabel", int(s.SenWordCount.toInt()))).bottom() + 90 * r;
        c.hide(u"MiniChineseTextLabel");
        s.MiniShowChinese = 1;
    }
    c.setHeight(u"MiniModePicture", height);
    c.setHeight(u"Form1", height);
}

void MiniMode::growForChinese()
{
    Controls &c = m_ctx.controls;
    // The window takes the picture's height, then the picture takes the window's, so the two end
    // equal.
    c.setHeight(u"MiniModePicture", c.rect(u"MiniChineseTextLabel").bottom() + 90 * m_ctx.r());
    c.show(u"MiniChineseTextLabel");
    c.setHeight(u"Form1", c.rect(u"MiniModePicture").height());
    c.setHeight(u"MiniModePicture", c.rect(u"Form1").height());
}

// --- The mouse ---------------------------------------------------------------------------

void MiniMode::lookUpWord(int k)
{
    Form1State &s = m_ctx.state;
    const Ports &sv = m_ctx.ports;
    s.SenCurrentWord = k;
    const QString caption = m_ctx.ports.lesson->senWordText(k);
    // A word is looked up only when its first character, lower-cased, is a-z and its token can be
    // read.
    if (!modes::miniMayWrap(caption.left(1).toLower()) || !m_ctx.getWordToken(k))
        return; // punctuation and digits: only the selection changes
    s.TokenIndex = k;
    s.CurrentWriteIndex = k;
    sv.words->SetSenKeyWord();
    s.UserWordIndex = k;
    sv.hints->GetWord();
    // TokenIndex is set to k again after GetWord, before the token is read into CurrentWord.
    s.TokenIndex = k;
    if (m_ctx.getWordToken(k))
        s.CurrentWord = s.TokenWord;
    sv.dictionary->FindCurrentWord();
    sv.modes->ReadWord();
    sv.dictionary->WordPictureSet();
    sv.dictionary->showWordCard();
    sv.words->SetWordCommand();
}

void MiniMode::wordMouseUp(int k, int button)
{
    // Button 1 opens the menu and button 2 looks up the word; both stop timer 26 and end edit
    // mode.
    if (button == 1)
        m_ctx.ports.menus->popup(u"MiniSet", false);
    else if (button == 2)
        lookUpWord(k);
    m_ctx.timers.stop(26);
    m_ctx.state.WordEditMode = false;
}

void MiniMode::wordMouseMove(int k)
{
    Form1State &s = m_ctx.state;
    const QString caption = m_ctx.controls.caption(element(u"MiniEnglishTextLabel", k));
    // Timer 26 restarts only when the pointer moves onto a different word that starts with a
    // letter, outside edit mode.
    if (!s.WordEditMode && s.HoverWordIndex.toInt() != k && modes::miniMayWrap(caption.left(1).toLower()))
        m_ctx.timers.start(26);
    s.HoverWordIndex = k;
}

void MiniMode::stripMouseUp()
{
    m_ctx.state.WordEditMode = false;
    m_ctx.ports.menus->popup(u"MiniSet", false);
}

void MiniMode::stripMouseMove()
{
    if (!m_ctx.state.WordEditMode)
        m_ctx.timers.start(26);
}

void MiniMode::dragMouseDown(int button, double x, double y)
{
    // The left button records the grab point for dragging; any other button opens the menu.
    if (button == 1) {
        m_ctx.state.DragX = float(x);
        m_ctx.state.DragY = float(y);
    } else {
        m_ctx.ports.menus->popup(u"MiniSet", false);
    }
}

void MiniMode::dragMouseMove(int button, double x, double y)
{
    if (button != 1)
        return;
    QRectF w = m_ctx.controls.rect(u"Form1");
    // The window moves by the pointer's offset from the grab point.
    w.moveTo(w.left() - m_ctx.state.DragX + x, w.top() - m_ctx.state.DragY + y);
    m_ctx.controls.setRect(u"Form1", w);
    // The video window is hidden while dragging, except with the backup engine.
    if (!m_ctx.backupEngine())
        m_ctx.ports.video->showVideoWindow(false);
}
