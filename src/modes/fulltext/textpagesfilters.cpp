/*
 * Drives the recall page's cover modes, the switch between the whole lesson and a
 * key-sentence-only view, the copying of all sentences to the clipboard, and the placement of the
 * Chinese bubble and the annotation box. Cover modes 1, 2 and 3 reach the model through
 * applyCoverMode and are stored in ClickMode, which later handlers read back. While the pages show
 * only key sentences, m_keyView keeps a snapshot of the whole lesson and m_pagesFiltered is set.
 * syncKeySentences copies page edits back into that snapshot, which is then published through
 * setLabel2. Menu items are addressed by name and index, where -1 means the item itself.
 */
#include "modes/fulltext/textpages.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "core/values.h"
#include "modes/fulltext/recallcovers.h"
#include "window/controlmap.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>

// The covers of the recall page, the key-sentence view, copying the text, the Chinese on
// demand and the annotation box.

namespace fulltext {

namespace {

// Builds an indexed control name; for example, element("Label1", 5) gives "Label1(5)".
QString element(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

} // namespace

// --- Recall covers -------------------------------------------------------------------------

QString TextPages::coverHintText() const { return m_recallHint->text(); }

// The three cover menu items: the hint, the covers and ClickMode of one mode.
void TextPages::setCoverMode(int mode)
{
    m_recallHint->setText(coverHint(mode));
    applyCoverMode(m_model, mode);
    // ClickMode is what effectiveCoverMode, ResetCommand_Click and hoverPlay read later, so it
    // must agree with the covers just applied.
    m_state.ClickMode = mode;
    repaint();
}

void TextPages::PointChinese() { setCoverMode(1); }

void TextPages::PointEnglish() { setCoverMode(2); }

void TextPages::PointEnglishChinese() { setCoverMode(3); }

void TextPages::ResetCommand_Click()
{
    // Re-applies the stored mode's covers, so every line uncovered by a click is covered again,
    // then scrolls the recall page back to its top.
    applyCoverMode(m_model, int(m_state.ClickMode.toInt()));
    setRecallTop(0, 255 * r());
    repaint();
    m_ports.modes->SetFoc();
}

void TextPages::RSW_Click(int index)
{
    m_ports.sound->VoicePause();
    // RSW item 0 selects mode 2, item 1 selects mode 1 and item 2 selects mode 3; any other index
    // changes no mode.
    if (index == 1)
        PointChinese();
    else if (index == 0)
        PointEnglish();
    else if (index == 2)
        PointEnglishChinese();
    m_ports.modes->SetFoc();
    // Only the chosen item ends up checked; an index outside 0..2 leaves all three unchecked.
    for (int k = 0; k < 3; ++k)
        m_ports.menus->setChecked(u"RSW", k, k == index);
}

void TextPages::OptionCommand_Click()
{
    m_ports.menus->popup(u"Yl", true);
    const int mode = effectiveCoverMode(int(m_state.ClickMode.toInt()));
    // This is the inverse of the RSW_Click mapping: mode 1 checks item 1, mode 2 checks item 0,
    // mode 3 checks item 2, and any other mode checks none.
    const int item = mode == 1 ? 1 : mode == 2 ? 0 : mode == 3 ? 2 : -1;
    for (int k = 0; k < 3; ++k)
        m_ports.menus->setChecked(u"RSW", k, k == item);
}

void TextPages::FaceColor_Click(int index)
{
        return;
    const bool english = index == 0;
    const QRgb current = english ? m_look.englishCover.rgb() : m_look.chineseCover.rgb();
    const std::optional<unsigned> chosen = m_ports.app->chooseColour(current);
    if (!chosen)
        return;
    const qint64 number = values::colourNumber(chosenCoverColour(QRgb(*chosen)));
    (english ? m_state.EnglishCoverColour : m_state.ChineseCoverColour) = number;
    applyCoverColours();
    m_ports.lesson->LoadData();
}

// --- Display filters ------------------------------------------------------------------------

void TextPages::setKeyMenus(bool keyView)
{
    // Entering the key view hides or disables the sentence-editing items, and leaving shows them
    // again. SetSenColor is the exception: it is only hidden here, and ShowAllSen or
    // ShowTextMode_Click shows it again.
    m_ports.menus->setVisible(u"SetKeySen", -1, !keyView);
    for (int i : {0, 1, 2, 3, 4, 7})
        m_ports.menus->setVisible(u"ymk", i, !keyView);
    m_ports.menus->setVisible(u"ShowTextMode", 3, !keyView);
    if (keyView)
        m_ports.menus->setVisible(u"SetSenColor", -1, false);
    m_ports.menus->setEnabled(u"WordSetSen", -1, !keyView);
    m_ports.menus->setEnabled(u"WebListWord", 3, !keyView);
}

void TextPages::ShowTextMode_Click(int index)
{
    // Only indexes 0 and 1 are handled; any other index clears both checks and changes no mode.
    m_ports.menus->setChecked(u"ShowTextMode", 0, index == 0);
    m_ports.menus->setChecked(u"ShowTextMode", 1, index == 1);
    if (index == 0) {
        m_state.ShowLessonMode = 0;
        ShowAllSen();
        m_ports.menus->setVisible(u"ShowKeySen", -1, true);
        // The sentence colour item reappears only when TM25 is not "0".
        m_ports.menus->setVisible(u"SetSenColor", -1, !(m_state.TM25 == u"0"));
    } else if (index == 1) {
        m_state.ShowLessonMode = 1;
        ShowKeySen();
        m_ports.menus->setVisible(u"ShowKeySen", -1, false);
    }
}

void TextPages::ShowKeySen()
{
    // The whole lesson: the snapshot while the pages already hold only key sentences,
    // the pages' records otherwise (right after a lesson was read).
    const QStringList whole = m_pagesFiltered && m_keyView ? m_keyView->wholeLesson() : records();
    // build yields no view when the lesson has no key sentence, and the pages then fall back to
    // the whole text.
    std::optional<KeySentenceView> view = KeySentenceView::build(whole);
    if (!view) {
        // The view is off at once, so that a save in the next 300 ms writes this lesson.
        m_state.ShowLessonMode = 0;
        m_keyView.reset();
        m_ports.lesson->setLabel2({});
        m_ports.app->message(QStringLiteral("提示"), QStringLiteral("当前课文中没有重点句，系统将自动切换回“显示全文”模式，请添加重点句后再选择“只显示重点句”模式"));
        m_ports.notebook->showForm20();
        m_ports.modes->startTimer25(22);
        m_ports.menus->setEnabled(u"WordSetSen", -1, true);
        return;
    }
    m_ports.menus->setChecked(u"ShowTextMode", 1, true);
    m_ports.menus->setChecked(u"ShowTextMode", 0, false);
    // CurrentKeyMode stays true only while msx rebuilds the pages and is cleared right after it.
    m_state.ShowLessonMode = 1;
    m_state.CurrentKeyMode = true;
    setKeyMenus(true);
    m_keyView = std::move(view);
    m_state.PointSenText = m_keyView->PointSenText();
    // Label2 carries the whole lesson from the snapshot, while LessonData is replaced by the key
    // sentences alone, so msx lays out only those.
    m_ports.lesson->setLabel2(m_keyView->wholeLesson());
    m_state.LessonData = m_state.PointSenText;
    m_pagesFiltered = true;
    m_ports.lesson->msx();
    m_state.CurrentKeyMode = false;
}

void TextPages::ShowAllSen()
{
    setKeyMenus(false);
    m_ports.menus->setVisible(u"SetSenColor", -1, true);
    m_keyView.reset();
    m_pagesFiltered = false;
    m_ports.lesson->setLabel2({});
    // Label2 is emptied because no snapshot is kept any more; LessonData is restored from LastData
    // before LoadData rebuilds the pages.
    m_state.LessonData = m_state.LastData;
    m_ports.lesson->LoadData();
    if (m_state.TM25 == u"0") {
        m_look.keyBackgroundShown = false;
        repaint();
    }
}

// Re-enters the key view with the m_keyView already in place. Unlike ShowKeySen, it builds no view
// and leaves PointSenText and LessonData as they are, so those must already be set.
void TextPages::wsd()
{
    m_ports.menus->setChecked(u"ShowTextMode", 1, true);
    m_ports.menus->setChecked(u"ShowTextMode", 0, false);
    m_state.ShowLessonMode = 1;
    m_state.CurrentKeyMode = true;
    setKeyMenus(true);
    m_pagesFiltered = true;
    m_ports.lesson->msx();
    m_state.CurrentKeyMode = false;
}

// Puts only ShowLessonMode and the menus back to whole-text mode; m_keyView and m_pagesFiltered
// are left untouched.
void TextPages::keyViewFallBack()
{
    m_state.ShowLessonMode = 0;
    m_ports.menus->setChecked(u"ShowTextMode", 0, true);
    m_ports.menus->setChecked(u"ShowTextMode", 1, false);
    m_ports.menus->setVisible(u"ShowKeySen", -1, true);
    m_ports.menus->setVisible(u"SetKeySen", -1, true);
    for (int i : {0, 1, 2, 3, 4, 7})
        m_ports.menus->setVisible(u"ymk", i, true);
    m_ports.menus->setVisible(u"ShowTextMode", 3, true);
}

bool TextPages::setWholeLesson(const QStringList &records)
{
    // New records are accepted only while a key view exists and only when their count matches its
    // snapshot. Otherwise the method returns false and the old view stays.
    if (!m_keyView || records.size() != m_keyView->wholeLesson().size())
        return false;
    std::optional<KeySentenceView> view = KeySentenceView::build(records);
    // The rebuilt view must show as many key sentences as the current one, because
    // syncKeySentences matches page records to shown sentences by position.
    if (!view || view->shownCount() != m_keyView->shownCount())
        return false;
    m_keyView = std::move(view);
    m_ports.lesson->setLabel2(m_keyView->wholeLesson());
    return true;
}

void TextPages::syncKeySentences()
{
    // Runs only in key mode, with a snapshot, and while the pages are filtered.
    if (m_state.ShowLessonMode.toInt() != 1 || !m_keyView || !m_pagesFiltered)
        return;
    // Page record f is the f-th shown key sentence, and copyBack writes it to its place in the
    // snapshot. The loop stops at the smaller of shownCount and AllSenCount; for example, 4 shown
    // and 3 loaded copies records 1 to 3.
    for (int f = 1; f <= m_keyView->shownCount() && f <= m_state.AllSenCount.toInt(); ++f)
        m_keyView->copyBack(f, m_ports.lesson->BasicLabel(f));
    m_ports.lesson->setLabel2(m_keyView->wholeLesson());
}

// --- Copy, Chinese on demand, annotation box -------------------------------------------------

QString TextPages::CopyTo()
{
    // One entry is collected per model sentence 1..AllSenCount, holding its number, English and
    // Chinese captions.
    QList<CopySentence> sentences;
    for (int i = 1; i <= m_model.AllSenCount; ++i) {
        const SentenceItems &s = m_model.sentence(i);
        sentences.append({s.numberCaption, s.englishCaption, s.chineseCaption});
    }
    // Sentence numbers are included only while the index caption equals that text, and the Chinese
    // only while AllChineseCheck is non-zero.
    const QString text = copyText(sentences, m_showIndexCaption == u"隐藏句子序号",
                                  m_state.AllChineseCheck.toInt() != 0);
    m_ports.app->copyToClipboard(text);
    return text;
}

// Places the Chinese bubble below label last, sized to the Chinese caption of sentence f; first
// matters only for picture-book courses. Sizes are worked out in twips through tw and converted to
// pixels with px, and rr scales every fixed margin.
void TextPages::placeBubble(int first, int last, int heightLabel, bool pictureBook, double rr)
{
    const int f = int(m_state.f.toInt());
    // An out-of-range f leaves the bubble text empty.
    m_bubbleText->setText(f >= 1 && f <= m_model.AllSenCount ? m_model.sentence(f).chineseCaption : QString());
    // Label indices are clamped to 0..AllWordCount, so an index past the last word still reads a
    // label.
    const auto label = [this](int k) -> const Rect & { return m_model.label(qBound(0, k, m_model.AllWordCount)).box; };
    double left = label(1).left;
    if (pictureBook)
        left = label(first).top == label(last).top ? label(first).left : label(last).left;
    const double top = label(last).top + label(heightLabel).height + 30 * rr;
    const QFontMetricsF fm(m_bubbleText->font());
    double w = m_look.tw(fm.horizontalAdvance(m_bubbleText->text()));
    double h = m_look.tw(fm.height());
    const double lineWidth = m_state.TextLineWidth;
    if (w > lineWidth && lineWidth > 0) {
        // Text wider than the line wraps. The height becomes (the values::intDiv quotient of w +
        // 45·rr by the line width, plus one) line heights, and the width is capped at the line
        // width. A quotient of 2 gives three lines. No cap is applied when the line width is 0 or
        // less.
        h = double(values::intDiv(w + 45 * rr, lineWidth) + 1) * h;
        w = lineWidth;
    }
    // Wrapping is on whenever w reached the line width, and also whenever the line width is not
    // positive.
    m_bubbleText->setWordWrap(w >= lineWidth);
    // The text sits 45·rr in and 30·rr down inside the bubble, which is 60·rr wider and 90·rr
    // taller than the text.
    m_bubbleText->setGeometry(int(m_look.px(45 * rr)), int(m_look.px(30 * rr)), int(std::ceil(m_look.px(w))),
                              int(std::ceil(m_look.px(h))));
    QRect box(int(m_look.px(left)), int(m_look.px(top)), int(std::ceil(m_look.px(w + 60 * rr))),
              int(std::ceil(m_look.px(h + 90 * rr))));
    // A layout would reposition the bubble's children, so it is switched off to keep the geometry
    // set here.
    if (m_bubble->layout())
        m_bubble->layout()->setEnabled(false);
    m_bubble->setGeometry(box);
    m_bubble->show();
    // raise keeps the bubble above its sibling widgets.
    m_bubble->raise();
}

// Shows the Chinese of the current sentence according to ModeIndex: a bubble in mode 1 when
// AllChineseCheck is 0, and the Chinese line uncovered in mode 3. Whenever a control map exists,
// the Chinese labels of the study controls are also swapped in.
void TextPages::AutoShowChinese()
{
    const double rr = r();
    const int mode = int(m_state.ModeIndex.toInt());
    const int f = int(m_state.f.toInt());
    if (mode == 1) {
        if (m_state.AllChineseCheck.toInt() == 0) {
            int last = 0;
            // The highest word label whose underline is visible ends the underlined sentence.
            for (int j = m_model.AllWordCount; j >= 1; --j)
                if (m_model.AllWordLine[j].visible) {
                    last = j;
                    break;
                }
            // Without an underlined sentence the bubble goes under the current sentence.
            if (last == 0)
                last = qMin(m_model.AllWordCount, m_state.SenLabelStart + 1);
            placeBubble(last, last, last, isPictureBookCourse(), rr);
            if (!isPictureBookCourse()) {
                // Outside picture books, the bubble's top is moved below label last - 1, by label
                // last's height plus 30·rr, overriding the top that placeBubble chose.
                QRect g = m_bubble->geometry();
                g.moveTop(int(m_look.px(m_model.label(qMax(0, last - 1)).box.top + m_model.label(last).box.height +
                                        30 * rr)));
                m_bubble->setGeometry(g);
            }
        }
        const double viewW = m_look.tw(m_fullViewport->width());
        const double boxLeft = m_look.tw(m_bubble->x()), boxW = m_look.tw(m_bubble->width());
        // In mode 1, a bubble running past the viewport's right edge is pulled left so that it
        // ends 485·rr before that edge.
        if (boxLeft + boxW > viewW)
            m_bubble->move(int(m_look.px(viewW - boxW - 485 * rr)), m_bubble->y());
    }
    if (mode == 3 && f >= 1 && f <= m_model.AllSenCount) {
        // In mode 3 the Chinese cover of sentence f is lifted.
        m_model.sentence(f).chineseCovered = false;
        repaint();
    }
    if (m_controls) {
        const auto swap = [this](QStringView hide, QStringView show) {
            if (QWidget *w = m_controls->find(hide))
                w->hide();
            if (QWidget *w = m_controls->find(show))
                w->show();
        };
        // Each pair hides the first control and shows the second; a name missing from the control
        // map is skipped.
        swap(u"Label1(122)", u"ClickWordChineseLabel");
        swap(u"Label1(115)", u"WriteWordChineseLabel");
        swap(u"Label1(114)", u"SenChineseLabel");
        swap(u"Label1(119)", u"Label1(118)");
        swap(u"Label1(121)", u"Label1(120)");
        swap(u"Label1(117)", u"Label1(116)");
        swap(u"Label1(151)", u"VoiceChineseTextLabel");
        auto *dictation = m_controls->findAs<QLabel>(u"WriteSenChineseLabel");
        auto *sentence = m_controls->findAs<QLabel>(u"SenChineseLabel");
        if (dictation && sentence) {
            // The dictation label copies the sentence label's Chinese text and is drawn in black.
            dictation->setText(sentence->text());
            dictation->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
        }
    }
    m_ports.lesson->showSentenceNote();
    if (mode == 12)
        m_ports.modes->growMiniForChinese();
}

// Moves the control Picture7(22) under the first label of the current sentence and shows it.
// Nothing happens without a control map or without that control.
void TextPages::SetAnnoShow()
{
    QWidget *box = m_controls ? m_controls->find(u"Picture7(22)") : nullptr;
    if (!box)
        return;
    const double rr = r();
    const Rect &a = m_model.label(qBound(0, m_state.SenLabelStart, m_model.AllWordCount)).box;
    QWidget *window = m_fullPanel->window();
    const QPoint panel = m_fullPanel->mapTo(window, QPoint(0, 0));
    const double panelLeft = m_look.tw(panel.x()), panelTop = m_look.tw(panel.y());
    // Coordinates are in twips relative to the top-level window. They start from the panel's
    // window offset; left subtracts the viewport and content offsets while top adds them, and
    // fixed rr-scaled margins are applied.
    double left = panelLeft + 2 * a.left - m_look.tw(m_fullViewport->x()) - m_look.tw(m_fullContent->x()) - 375 * rr;
    double top = panelTop + a.top + m_look.tw(m_fullViewport->y()) + m_look.tw(m_fullContent->y()) + a.height + 60 * rr;
    box->raise();
    const double boxW = m_look.tw(box->width()), boxH = m_look.tw(box->height());
    const double winW = m_look.tw(window->width()), winH = m_look.tw(window->height());
    // A box that would run past the window's right or bottom edge is pulled back inside, with
    // margins of 230·rr and 420·rr.
    if (left + boxW > winW)
        left = winW - boxW - 230 * rr;
    if (top + boxH > winH)
        top = winH - boxH - 420 * rr;
    // The window point is mapped into the box's parent, because move takes parent coordinates.
    const QPoint inParent = box->parentWidget() ? box->parentWidget()->mapFrom(window, QPoint(int(m_look.px(left)), int(m_look.px(top))))
                                                : QPoint(int(m_look.px(left)), int(m_look.px(top)));
    box->move(inParent);
    box->show();
}

} // namespace fulltext
