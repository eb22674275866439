// The page-contents pass of WinMax: what lies inside the pages, for the widths the frame
// pass has just set.
#include "window/windowlayout.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "core/values.h"

#include <QLabel>

namespace {

// Builds the name of an array element through ControlMap::element, narrowing the 64-bit index to
// int first.
QString el(QStringView base, qint64 index) { return ControlMap::element(base, int(index)); }

// The new-word list never has more rows than this; the loop only guards its end.
constexpr int MaxWordListRows = 100000;

} // namespace

// Turning word wrap off before adjustSize lets the label take its text's one-line width, which
// wrapLine then compares with SenLineWidth.
void WindowLayout::autoSize(QStringView label)
{
    runStep([&] {
        auto *l = qobject_cast<QLabel *>(&m_v.c(label));
        if (!l)
            throw SkipStep{};
        l->setWordWrap(false);
        l->adjustSize();
    });
}

// A line wider than SenLineWidth gets that width and as many lines of the reference
// label's height as (width + 45 r) \ SenLineWidth + 1; an equal width stays one line.
void WindowLayout::wrapLine(QStringView label, QStringView lineRef)
{
    const TwipView &v = m_v;
    runStep([&] {
        const double width = v.W(label), limit = m_state.SenLineWidth;
        if (!(width > limit))
            return;
        bool ok = true;
        const qint64 lines = values::intDiv(width + 45 * v.r(), limit, &ok) + 1;
        // When intDiv clears ok, the step ends with SkipStep before wrap, height or width is
        // touched.
        if (!ok)
            throw SkipStep{};
        if (auto *l = qobject_cast<QLabel *>(&v.c(label)))
            l->setWordWrap(true);
        // Height is the line count times the reference label's height; for example, 3 lines of a
        // 300-twip label give 900. The width is narrowed to the limit only afterwards.
        runStep([&] { v.setH(label, double(lines) * v.H(lineRef)); });
        runStep([&] { v.setW(label, limit); });
    });
}

// The passes run in this order because later ones read what earlier ones set. For example,
// placeFullTextAndTips copies Label1(49)'s top, set in placeDictationAndVideo, and
// placeOrderingResult reads the bottom of Label1(120), placed in placePointersAndTips.
void WindowLayout::pageContentsPass()
{
    placeSentenceLines();
    placeNoteAndCopies();
    placeDictationAndVideo();
    placeFillInput();
    placePanelsAndStrips();
    placeFrontAndInputs();
    placeHintCard();
    placePointersAndTips();
    placeFullTextAndTips();
    placeVideoAndSubtitles();
    placeOrderingResult();
}

// Steps 1 to 4: the sentence page's English and Chinese lines.
void WindowLayout::placeSentenceLines()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // The English line is wrapped first, so the copy made next gets its wrapped size.
    wrapLine(u"SenEnglishTextLabel", u"Label1(57)");
    v.copySize(u"VoiceEnglishTextLabel", u"SenEnglishTextLabel");
    // WriteLineWidth goes into the shared state here; placeFrontAndInputs later sizes WriteText
    // from it, less 60 r.
    runStep([&] { m_state.WriteLineWidth = v.W(u"TextPicture") - 760 * r; });
    place([this] { m_ports.dictation->SetWriteSenSize(); });
    // The Chinese line goes 135 r below the word label whose index is SenWordCount; for example,
    // SenWordLabel(12) when the count holds 12.
    runStep([&] { v.setT(u"SenChineseLabel", v.bottom(el(u"SenWordLabel", m_state.SenWordCount.toInt())) + 135 * r); });
    place([this] { m_ports.textPages->SetEnglishMode(); });
    // Sizing happens after SetEnglishMode, and only then is the line wrapped, so wrapLine measures
    // the one-line width.
    autoSize(u"SenChineseLabel");
    wrapLine(u"SenChineseLabel", u"Label1(53)");
    v.copySize(u"VoiceChineseTextLabel", u"SenChineseLabel");
}

// Steps 5 and 6: the note box, the word-browse Chinese line and the copies of the Chinese
// line on the dictation, listening and fill-in pages.
void WindowLayout::placeNoteAndCopies()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // The note box follows the Chinese line's new bottom. The loop then aligns three controls to
    // the note box's top, so the box must be placed first.
    runStep([&] { v.setT(u"SenNoteText", v.bottom(u"SenChineseLabel") + 155 * r); });
    for (auto n : {u"NoneNotePicture", u"Label1(2)", u"SenNoteCheckImage"})
        runStep([&] { v.setT(n, v.T(u"SenNoteText")); });
    place([this] { m_ports.words->SetCnTop(); });
    // The copy takes the full line width here, even when SenChineseLabel kept a narrower auto
    // size.
    runStep([&] { v.setW(u"VoiceChineseTextLabel", m_state.SenLineWidth); });
    runStep([&] { v.setT(u"WriteSenChineseLabel", v.bottom(u"WriteSenEnglishLabel") + 125 * r); });
    runStep([&] { v.setT(u"RichTextBox2", v.T(u"WriteSenEnglishLabel")); });
    runStep([&] { v.setL(u"RichTextBox2", v.L(u"WriteSenEnglishLabel")); });
    // The note box fills the page down to 690 r above its bottom. A 6000-twip page with the box at
    // 4000 and r = 1 gives 6000 - 4000 - 690 = 1310.
    runStep([&] { v.setH(u"SenNoteText", v.H(u"SenModePicture") - v.T(u"SenNoteText") - 690 * r); });
    // Copies only the text; size and top come from the copySize and setT calls after each use. A
    // missing label on either side skips just the text copy.
    const auto copyCaption = [&](QStringView to) {
        runStep([&] {
            auto *dst = qobject_cast<QLabel *>(&v.c(to));
            auto *src = qobject_cast<QLabel *>(&v.c(u"SenChineseLabel"));
            if (!dst || !src)
                throw SkipStep{};
            dst->setText(src->text());
        });
    };
    copyCaption(u"WriteWordChineseLabel");
    v.copySize(u"WriteWordChineseLabel", u"SenChineseLabel");
    // The dictation copy sits 30 r lower than SenChineseLabel; the click-word copy sits at the
    // same top.
    runStep([&] { v.setT(u"WriteWordChineseLabel", v.T(u"SenChineseLabel") + 30 * r); });
    copyCaption(u"ClickWordChineseLabel");
    v.copySize(u"ClickWordChineseLabel", u"SenChineseLabel");
    runStep([&] { v.setT(u"ClickWordChineseLabel", v.T(u"SenChineseLabel")); });
    v.copySize(u"WriteSenChineseLabel", u"SenChineseLabel");
    runStep([&] { v.setT(u"Label1(4)", v.T(u"WriteSenChineseLabel")); });
    // The image is centred on a Label1(53)-high row at the top of WriteSenChineseLabel, then
    // lifted 15 r. With a 300 row, a 200 image and r = 1, this gives top + 150 - 100 - 15 = top +
    // 35.
    runStep([&] {
        v.setT(u"ChineseCheckImage", v.T(u"WriteSenChineseLabel") + v.H(u"Label1(53)") / 2
                                         - v.H(u"ChineseCheckImage") / 2 - 15 * r);
    });
    runStep([&] { v.setT(u"WriteText", v.bottom(u"WriteSenChineseLabel") + 110 * r); });
    runStep([&] { v.setT(u"Label1(5)", v.T(u"WriteText") + v.H(u"Label1(57)") / 2 - v.H(u"Label1(5)") / 2); });
    runStep([&] { v.setT(u"Label1(6)", v.T(u"Label1(5)") - 15 * r); });
    place([this] { m_ports.textPages->ResetCommand_Click(); });
}

// Steps 8 to 10: the word-dictation page, the video page, the settings icons and the
// fill-in page's frame.
void WindowLayout::placeDictationAndVideo()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // The dictation page and its frame shape take the sentence page's sizes before the step-8
    // strips are placed.
    v.copySize(u"WriteWordModePicture", u"SenModePicture");
    v.copySize(u"ModeShape(5)", u"ModeShape(3)");
    placeStripRows(8);
    runStep([&] { v.setT(u"Picture7(27)", winH() - 910 * r); });
    place([this] { m_ports.dictation->SetProgressPicture(); });
    runStep([&] { v.setL(u"WriteSetLabel", v.W(u"WriteWordModePicture") - 820 * r); });
    runStep([&] { v.setH(u"Picture8", v.H(u"VideoModePicture") - v.H(u"Picture4") - 520 * r); });
    runStep([&] {
        // Picture9 is centred in Picture8 using whole-number halves, then lowered 60 r. Heights
        // 3001 and 1000 give 1500 - 500 + 60 = 1060 at r = 1.
        v.setT(u"Picture9", double(values::intDiv(v.H(u"Picture8"), 2) - values::intDiv(v.H(u"Picture9"), 2)) + 60 * r);
    });
    runStep([&] { v.setT(u"Picture4", v.H(u"VideoModePicture") - v.H(u"Picture4") - 45 * r); });
    // Image10(2) is placed 595 r in from the page's right edge. The loop then gives the other
    // settings icons its left, and Image10(8) goes 60 r to the right of it.
    runStep([&] { v.setL(u"Image10(2)", v.W(u"SenModePicture") - 595 * r); });
    for (auto icon : {u"Image10(3)", u"Image10(5)", u"Image10(1)", u"Image10(0)", u"Image10(9)"})
        runStep([&] { v.setL(icon, v.L(u"Image10(2)")); });
    runStep([&] { v.setL(u"Image10(8)", v.L(u"Image10(2)") + 60 * r); });
    // Label1(43) must be placed before placeStripRows(10), which copies its top to Label1(9),
    // Label1(83) and Label1(10).
    runStep([&] { v.setT(u"Label1(43)", v.H(u"ClickWordModePicture") - 360 * r); });
    // The sentence page's counter stands on the same row while the listening page is absent.
    runStep([&] { v.setT(u"Label1(9)", v.H(u"SenModePicture") - 360 * r); });
    placeStripRows(10);
    v.copySize(u"CurrentWordModePicture", u"SenModePicture");
    v.copySize(u"ModeShape(0)", u"ModeShape(3)");
    // The inset is 60 r inside ModeShape(0), whose size was just copied from ModeShape(3).
    runStep([&] { v.setW(u"Picture7(14)", v.W(u"ModeShape(0)") - 60 * r); });
    runStep([&] { v.setH(u"Picture7(14)", v.H(u"ModeShape(0)") - 60 * r); });
    runStep([&] { v.setT(u"Label1(49)", v.T(u"Label1(43)")); });
    // The label is right-aligned 315 r in from the page's right edge. A 9000 page, a 1200 label
    // and r = 1 give left 7485.
    runStep([&] { v.setL(u"Label1(49)", v.W(u"CurrentWordModePicture") - v.W(u"Label1(49)") - 315 * r); });
    runStep([&] { v.setL(u"Image10(7)", v.L(u"Image10(3)")); });
}

// Step 11: the fill-in page's tips and the input box over the current word.
void WindowLayout::placeFillInput()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // SetCue runs before the check below, which reads CurrentWordTextLabel(0..3).
    place([this] { m_ports.hints->SetCue(); });
    bool anyHint = false;
    for (int i = 0; i < 4; ++i) {
        // A missing element, or one that is not a label, reads as no hint through the null test.
        auto *l = qobject_cast<QLabel *>(v.find(ControlMap::element(u"CurrentWordTextLabel", i)));
        if (l && !l->text().isEmpty())
            anyHint = true;
    }
    // Without hint text, the panel aligns with the Chinese line and the input box keeps its old
    // geometry.
    if (!anyHint) {
        runStep([&] { v.setT(u"Picture7(0)", v.T(u"SenChineseLabel")); });
        runStep([&] { v.setT(u"Picture7(59)", v.T(u"Picture7(0)")); });
        return;
    }
    // With hints, the panel goes 165 r below CurrentWordTextLabel(1), and the input box is laid
    // over the word label at CurrentWriteIndex.
    runStep([&] { v.setT(u"Picture7(0)", v.bottom(u"CurrentWordTextLabel(1)") + 165 * r); });
    runStep([&] { v.setT(u"Picture7(59)", v.T(u"Picture7(0)")); });
    const QString word = el(u"SenWordLabel", m_state.CurrentWriteIndex.toInt());
    runStep([&] { v.setL(u"CurrentWordWriteText", v.L(word)); });
    runStep([&] { v.setT(u"CurrentWordWriteText", v.T(word)); });
    runStep([&] { v.setW(u"CurrentWordWriteText", v.W(word)); });
    // The box is widened to Label1(60) when the word is narrower; for example, a 400-twip word
    // under a 900-twip Label1(60) gets a 900-twip box.
    runStep([&] {
        if (v.W(word) < v.W(u"Label1(60)"))
            v.setW(u"CurrentWordWriteText", v.W(u"Label1(60)"));
    });
    runStep([&] { v.setH(u"CurrentWordWriteText", v.H(word)); });
    // The underline is a thin control here: it takes the place of the dictation line.
    runStep([&] {
        v.c(el(u"CurrentWordSenLine", m_state.CurrentWriteIndex.toInt()))
            .setGeometry(v.c(el(u"WriteWordLine", m_state.CurrentWriteIndex.toInt())).geometry());
    });
}

// Steps 12 and 13: scrolling and focus, the video box, the ordering and free-spelling pages.
void WindowLayout::placePanelsAndStrips()
{
    const TwipView &v = m_v;
    const double r = v.r();
    place([this] { m_ports.textPages->SetVScroll(); });
    runStep([&] { v.setL(u"OptionCommand", v.L(u"Command12(24)")); });
    runStep([&] { v.setT(u"OptionCommand", v.T(u"Command12(24)")); });
    place([this] { m_ports.textPages->TextSen(); });
    place([this] { m_ports.textPages->AllSen(); });
    place([this] { m_ports.modes->SetFoc(); });
    place([this] { m_ports.video->SetPos(); });
    // Picture13 is right-aligned 700 r in from the window's edge, at a fixed 2175 r from the top.
    runStep([&] { v.setL(u"Picture13", winW() - v.W(u"Picture13") - 700 * r); });
    runStep([&] { v.setT(u"Picture13", 2175 * r); });
    // The image is centred on a Label1(57)-high row that starts 640 r down.
    runStep([&] { v.setT(u"EnglishCheckImage", 640 * r + v.H(u"Label1(57)") / 2 - v.H(u"EnglishCheckImage") / 2); });
    runStep([&] { v.setT(u"Label1(3)", v.T(u"EnglishCheckImage")); });
    runStep([&] { v.setH(u"Label1(51)", v.H(u"Picture6") + 15); });
    placeStripRows(13);
    v.copySize(u"BackModePicture", u"SenModePicture");
    runStep([&] { v.setW(u"ModeShape(13)", v.W(u"ModeShape(3)")); });
    // Picture7(3) spans from its own left to 30 r short of ModeShape(13)'s right edge. It reads
    // the width ModeShape(13) has just taken from ModeShape(3).
    runStep([&] { v.setW(u"Picture7(3)", v.W(u"ModeShape(13)") - v.L(u"Picture7(3)") - 30 * r); });
    runStep([&] { v.setH(u"ModeShape(13)", v.H(u"ModeShape(3)")); });
    runStep([&] { v.setL(u"Image10(6)", v.L(u"Image10(2)")); });
}

// Step 14: deferred focus, the video window, the controls kept in front, the input box.
void WindowLayout::placeFrontAndInputs()
{
    const TwipView &v = m_v;
    const double r = v.r();
    place([this] { m_ports.modes->startSetFocusTimer(); });
    place([this] { m_ports.video->SetVideoFormPos(); });
    place([this] { m_ports.video->SetNoteVideo(); });
    place([this] { m_ports.dictation->SetModeCommand(); });
    // Raised in this order, so among siblings Image9(1) ends above the other two.
    for (auto n : {u"Image14(0)", u"Label1(237)", u"Image9(1)"})
        runStep([&] { v.raise(n); });
    // Width follows WriteLineWidth, stored in placeSentenceLines; height fills WriteModePicture
    // down to 780 r above its bottom.
    runStep([&] { v.setW(u"WriteText", m_state.WriteLineWidth - 60 * r); });
    runStep([&] { v.setH(u"WriteText", v.H(u"WriteModePicture") - v.T(u"WriteText") - 780 * r); });
    placeStripRows(14);
    // Label1(112) stretches from its top to 405 r above the window's bottom.
    runStep([&] { v.setH(u"Label1(112)", winH() - v.T(u"Label1(112)") - 405 * r); });
}

// Step 15: the hint card of any-order dictation stays 180 r inside the right edge.
void WindowLayout::placeHintCard()
{
    // Only mode 11 places the hint card; other modes leave it where it is.
    if (mode() != 11)
        return;
    const TwipView &v = m_v;
    const double r = v.r();
    runStep([&] {
        // The card's left is the sum of three left edges, less an unscaled 15.
        v.setL(u"WordCuePicture", v.L(u"Picture7(3)") + v.L(u"BackText") + v.L(u"BackModePicture") - 15);
    });
    runStep([&] { v.setT(u"WordCuePicture", v.T(u"Picture7(3)") + 1515 * r); });
    runStep([&] {
        if (v.L(u"WordCuePicture") + v.W(u"WordCuePicture") > winW() - 180 * r)
            v.setL(u"WordCuePicture", winW() - v.W(u"WordCuePicture") - 180 * r);
    });
}

// Step 16: pointers, markers and the hint labels.
void WindowLayout::placePointersAndTips()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // The marker Picture7(24) is centred under the BackLabel element at BackWordIndex, shifted 30
    // r left and placed 15 r below it.
    const QString blank = el(u"BackLabel", m_state.BackWordIndex.toInt());
    runStep([&] { v.setL(u"Picture7(24)", v.W(blank) / 2 + v.L(blank) - 30 * r); });
    runStep([&] { v.setT(u"Picture7(24)", v.bottom(blank) + 15 * r); });
    // The pointer Label1(68) is centred on the ordering slot at OrderSlotIndex, shifted 60 r up
    // and 60 r left.
    const QString slot = el(u"OrderLabel", index(QStringLiteral("OrderSlotIndex")));
    runStep([&] { v.setL(u"Label1(68)", v.W(slot) / 2 + v.L(slot) - 60 * r); });
    runStep([&] { v.setT(u"Label1(68)", v.H(slot) / 2 + v.T(slot) - 60 * r); });
    runStep([&] { v.setT(u"Picture7(15)", winH() - 550 * r); });
    const QString tile = el(u"ShowClickLabel", index(QStringLiteral("BlankWordCount")));
    for (auto n : {u"Label1(120)", u"Label1(121)"})
        runStep([&] { v.setT(n, v.bottom(tile) + 150 * r); });
    SetChineseLabel();
    // Picture7(3) follows Label1(116) only after SetChineseLabel has given that label
    // SenChineseLabel's geometry.
    runStep([&] { v.setT(u"Picture7(3)", v.bottom(u"Label1(116)") + 45 * r); });
    runStep([&] { v.setT(u"Picture7(18)", winH() - 565 * r); });
}

// Step 17: the full text's first sentence, the new-word list, the remaining tips.
void WindowLayout::placeFullTextAndTips()
{
    const TwipView &v = m_v;
    const double r = v.r();
    runStep([&] {
        // The voice icon is centred on the first full-text row and lifted 15 r; the horn and the
        // sentence number then follow its top.
        v.setT(u"AllVoiceImage(1)", v.H(u"AllWordTextLabel(1)") / 2 - v.H(u"AllVoiceImage(1)") / 2
                                        + v.T(u"AllWordTextLabel(1)") - 15 * r);
    });
    runStep([&] { v.setT(u"HornImage(1)", v.T(u"AllVoiceImage(1)")); });
    runStep([&] { v.setT(u"SenNumLabel(1)", v.T(u"AllVoiceImage(1)") - 15 * r); });
    runStep([&] { v.setL(u"SenNumLabel(1)", v.L(u"SenNumLabel(0)") - 75 * r); });
    runStep([&] { v.setT(u"Label1(147)", v.T(u"Label1(49)")); });
    runStep([&] { v.setL(u"Label1(147)", v.L(u"Label1(49)")); });
    // Label1(140)'s left is AllWordMainPicture's width. WordListPicture ends 30 r past that left,
    // and the row lines are 90 r narrower than the list.
    runStep([&] { v.setL(u"Label1(140)", v.W(u"AllWordMainPicture")); });
    runStep([&] { v.setW(u"WordListPicture", v.L(u"Label1(140)") + 30 * r); });
    runStep([&] { v.setW(u"WordLineLabel(0)", v.W(u"WordListPicture") - 90 * r); });
    runStep([&] { v.setW(u"Label1(134)", v.W(u"WordListPicture")); });
    runStep([&] { v.setW(u"Label1(135)", v.W(u"WordLineLabel(0)")); });
    // Rows from 1 upward are narrowed while WordEnglishLabel(i) exists; the first missing row ends
    // the loop, and MaxWordListRows only bounds it.
    if (index(QStringLiteral("WordListCount")) > 0) {
        for (int i = 1; i < MaxWordListRows && v.has(ControlMap::element(u"WordEnglishLabel", i)); ++i)
            runStep([&] { v.setW(ControlMap::element(u"WordLineLabel", i), v.W(u"WordListPicture") - 90 * r); });
    }
    place([this] { m_ports.words->SetWordTop(); });
    runStep([&] { v.setT(u"Picture7(5)", v.bottom(u"SenChineseLabel") + 180 * r); });
    runStep([&] { v.setT(u"Picture7(31)", v.T(u"WriteText") + v.H(u"RichTextBox2") + 140 * r); });
    runStep([&] { v.setL(u"Picture7(17)", v.L(u"SenModePicture")); });
    runStep([&] { v.setL(u"Picture7(29)", v.L(u"SenModePicture")); });
    SetOptionPicture();
}

// Steps 18 and 19: the transport bar, the video and subtitle windows, the notebook's tree.
void WindowLayout::placeVideoAndSubtitles()
{
    const TwipView &v = m_v;
    runStep([&] {
        // Picture4 is centred horizontally in VideoModePicture with whole-number halves, with no r
        // offset.
        v.setL(u"Picture4", double(values::intDiv(v.W(u"VideoModePicture"), 2) - values::intDiv(v.W(u"Picture4"), 2)));
    });
    place([this] { m_ports.video->SetMovieSize(); });
    // In mode 5 the layout mode is recorded before Form15 is shown and the subtitle window is
    // opened.
    if (mode() == 5) {
        m_state.LayoutMode = 5;
        runStep([&] { v.c(u"Form15").show(); });
        place([this] { m_ports.video->showSubtitleWindow(true); });
    }
    if (m_state.CurrentBook == QStringLiteral("我的笔记本"))
        place([this] { m_ports.video->SetNoteTreeView(); });
    placeStripRows(19);
}

// Step 20: the ordering page's result panel and the dictation tip panels.
void WindowLayout::placeOrderingResult()
{
    const TwipView &v = m_v;
    const double r = v.r();
    const QWidget *done = v.find(u"Picture7(1)");
    // isVisibleTo the parent tests Picture7(1)'s own visibility even while its page is hidden. A
    // missing Picture7(1) takes the else branch.
    if (done && done->isVisibleTo(done->parentWidget()))
        runStep([&] { v.setT(u"Picture7(55)", v.bottom(u"Picture7(1)") + 60 * r); });
    else
        runStep([&] { v.setT(u"Picture7(55)", v.bottom(u"Label1(120)") + 135 * r); });
    place([this] { m_ports.dictation->SetUseNum(); });
}

// The strips at the bottom of the pages, by the step of the pass that places them.
void WindowLayout::placeStripRows(int step)
{
    const TwipView &v = m_v;
    struct Row { int step; const char16_t *control; const char16_t *topOf; bool left; };
    // Each row copies topOf's top onto control at its step; rows marked left also copy the left,
    // first. Rows run in table order, so Label1(74) reads Label1(42) after the earlier row has
    // moved it.
    static const Row rows[] = {
        {8, u"IconImage(3)", u"IconImage(0)", false}, {8, u"Label1(42)", u"Label1(41)", false},
        {8, u"Label1(74)", u"Label1(42)", false},     {8, u"Label1(85)", u"Label1(42)", false},
        {8, u"Label1(155)", u"Label1(42)", false},    {10, u"Label1(9)", u"Label1(43)", false},
        {10, u"Label1(83)", u"Label1(43)", false},    {10, u"Label1(10)", u"Label1(43)", false},
        {10, u"IconImage(6)", u"IconImage(1)", false}, {10, u"Label1(48)", u"Label1(38)", false},
        {13, u"IconImage(8)", u"IconImage(1)", false}, {13, u"Label1(65)", u"Label1(38)", false},
        {13, u"IconImage(15)", u"IconImage(1)", false}, {13, u"Label1(70)", u"Label1(38)", false},
        {13, u"Label1(71)", u"Label1(9)", true},      {13, u"Label1(20)", u"Label1(9)", true},
        {14, u"Label1(109)", u"Label1(70)", false},   {19, u"IconImage(65)", u"IconImage(1)", false},
        {19, u"Label1(266)", u"Label1(38)", false},   {19, u"Label1(267)", u"Label1(266)", false},
    };
    for (const Row &row : rows) {
        if (row.step != step)
            continue;
        if (row.left)
            runStep([&] { v.setL(row.control, v.L(row.topOf)); });
        runStep([&] { v.setT(row.control, v.T(row.topOf)); });
    }
}

void WindowLayout::SetChineseLabel()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // Copies the left, width and height from one control and the top from another. All labels
    // except Label1(115) and Label1(151) take their top from SenChineseLabel.
    const auto take = [&](QStringView label, QStringView from, QStringView topFrom) {
        runStep([&] { v.setL(label, v.L(from)); });
        runStep([&] { v.setT(label, v.T(topFrom)); });
        runStep([&] { v.setW(label, v.W(from)); });
        runStep([&] { v.setH(label, v.H(from)); });
    };
    take(u"Label1(114)", u"SenChineseLabel", u"SenChineseLabel");
    take(u"Label1(115)", u"SenChineseLabel", u"WriteWordChineseLabel");
    take(u"Label1(116)", u"SenChineseLabel", u"SenChineseLabel");
    take(u"Label1(117)", u"SenChineseLabel", u"SenChineseLabel");
    take(u"Label1(118)", u"SenChineseLabel", u"SenChineseLabel");
    take(u"Label1(119)", u"SenChineseLabel", u"SenChineseLabel");
    // These two labels take their top from the click tile at BlankWordCount, 150 r below it,
    // rather than from SenChineseLabel.
    const QString tile = el(u"ShowClickLabel", index(QStringLiteral("BlankWordCount")));
    for (auto label : {u"Label1(120)", u"Label1(121)"}) {
        runStep([&] { v.setL(label, v.L(u"SenChineseLabel")); });
        runStep([&] { v.setT(label, v.bottom(tile) + 150 * r); });
        runStep([&] { v.setW(label, v.W(u"SenChineseLabel")); });
        runStep([&] { v.setH(label, v.H(u"SenChineseLabel")); });
    }
    take(u"Label1(151)", u"VoiceChineseTextLabel", u"VoiceChineseTextLabel");
    take(u"Label1(122)", u"SenChineseLabel", u"SenChineseLabel");
}

void WindowLayout::SetOptionPicture()
{
    // Picture7(7) is right-aligned 160 r in from the window's edge.
    runStep([&] { m_v.setL(u"Picture7(7)", winW() - m_v.W(u"Picture7(7)") - 160 * m_v.r()); });
    // The mini label gets its fixed text and is resized to fit it; a missing control, or one that
    // is not a label, is skipped.
    if (auto *mini = qobject_cast<QLabel *>(m_v.find(u"MiniLabel")))
    {
        mini->setText(QStringLiteral("迷你模式"));
        mini->adjustSize();
    }
}
