/*
 * Runs the word-ordering page. The current sentence becomes a row of slots, whose word slots show
 * only an underline, and a pool of tiles holding its words, which the learner clicks in sentence
 * order. A left click on a tile is checked against the slot under the marker (m_slotIndex): a
 * match fills that slot and OrderSenRes moves the marker on, while a miss counts in m_wrong. When
 * no underlined slot is left, OrderSenRes stores the accuracy in field 12 of the record, saves the
 * lesson and shows the finish panel, and OrderRes rebuilds the results panel from field 12 of
 * every record. Layout runs slots first, because layoutSlots places the tile anchor that
 * layoutTiles starts from.
 */
#include "modes/listening/orderpage.h"

#include "lesson/lessonlogic.h"
#include "lesson/sentencerecord.h"
#include "modes/listening/ordering.h"

#include <cmath>

namespace {

// These are the names of window controls the page moves, shows and captions. Chinese and Mask are
// moved to the same top everywhere here, and chineseOptionChosen shows one of the two at a time.
const char16_t *const FinishPanel = u"Picture7(1)";
const char16_t *const ProgressPanel = u"Picture7(55)";
const char16_t *const Marker = u"Label1(68)";
const char16_t *const Chinese = u"Label1(120)";
const char16_t *const Mask = u"Label1(121)";
const char16_t *const LessonMark = u"IconImage(59)";

// Index 0 of these lists is not part of the sentence: slot(0) is the template that layoutSlots
// flows from, and tile(0) is the anchor the pool is laid out after.
QString slot(int k) { return element(u"OrderLabel", k); }
QString uline(int k) { return element(u"OrderLine", k); }
QString tile(int t) { return element(u"ShowClickLabel", t); }

} // namespace

// The hover record is shared with the other listening pages, so slotMove's "another label" test
// also sees moves made on them.
OrderPage::OrderPage(ModeContext &context, listening::HoverRecord &hover) : m_ctx(context), m_hover(hover) {}

qint64 OrderPage::pageColour() const { return c().colour(u"AllWordTextPicture", Controls::Colour::Back); }

// --- The sentence ------------------------------------------------------------------------------

void OrderPage::buildSentence()
{
    // The counts are taken before grow runs, so controls left over from a longer sentence can be
    // hidden below. For example, with 12 slots before and 9 tokens now, slots and underlines 10 to
    // 12 are hidden.
    const QString record = m_ctx.ports.lesson->currentRecord();
    const QList<lesson::SentenceToken> tokens = lesson::sentenceTokens(record);
    const int n = int(tokens.size());
    const int slotsBefore = slotCount(), tilesBefore = OrderWordCount();
    QStringList tiles;
    for (const lesson::SentenceToken &t : tokens)
        if (t.isWord)
            tiles.append(t.display);
    if (grow)
        grow(n, int(tiles.size()));
    // Element 0 stands for slot 0, so element k describes slot k.
    m_words = {false};
    const qint64 page = pageColour();
    for (int k = 1; k <= n; ++k) {
        const lesson::SentenceToken &t = tokens[k - 1];
        m_words.append(t.isWord);
        c().setCaption(slot(k), t.display);
        // A word slot shows only its underline until its tile is placed, while non-word tokens
        // show their text from the start.
        c().setVisible(uline(k), t.isWord);
        c().setVisible(slot(k), !t.isWord);
        c().setColour(slot(k), Controls::Colour::Back, page);
        m_ctx.ports.modes->setPointer(slot(k), t.isWord ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    for (int k = n + 1; k <= slotsBefore; ++k) {
        c().hide(slot(k));
        c().hide(uline(k));
    }
    for (int t = int(tiles.size()) + 1; t <= tilesBefore; ++t)
        c().hide(tile(t));
    // Tiles take their captions in sentence order here; ShowClickSet then sorts them and sets
    // their captions again.
    m_tiles = tiles;
    for (int t = 1; t <= OrderWordCount(); ++t)
        c().setCaption(tile(t), m_tiles[t - 1]);
    // layoutSlots must come first because it places tile(0), the anchor that ShowClickSet's layout
    // starts from.
    layoutSlots();
    ShowClickSet();

    m_slotIndex = 0;
    m_wrong = 0;
    c().hide(FinishPanel);
    for (int t = 1; t <= OrderWordCount(); ++t)
        c().setColour(tile(t), Controls::Colour::Back, page);
    m_hoverTile = 0;
    s().WordEditMode = false;
    const QString chinese = SentenceRecord(record).chinese();
    c().setCaption(Chinese, chinese);
    c().setCaption(Mask, lesson::chineseMask(chinese));
    // Applies the current Chinese option to the new captions.
    chineseOptionChosen();
    s().OrderSenRate = 0;
}

void OrderPage::layoutSlots()
{
    const double r = m_ctx.r();
    const QRectF t = c().rect(slot(0));
    // Only slot(0)'s rect serves as the template; each sentence slot supplies just its size and
    // caption. The limit is the page's width less 300 r, with 60 r between rows.
    const lesson::Box templ{t.left(), t.top(), t.width(), t.height()};
    QList<lesson::Box> sizes;
    QStringList texts;
    for (int k = 1; k <= slotCount(); ++k) {
        const QRectF w = c().rect(slot(k));
        sizes.append({0, 0, w.width(), w.height()});
        texts.append(c().caption(slot(k)));
    }
    const double limit = c().rect(u"OrderModePicture").width() - 300 * r;
    const QList<lesson::Box> boxes = lesson::flowLabels(templ, sizes, texts, limit, 60 * r);
    double bottom = t.bottom();
    for (int k = 1; k <= int(boxes.size()); ++k) {
        const lesson::Box &b = boxes[k - 1];
        c().setRect(slot(k), QRectF(b.left, b.top, b.width, b.height));
        // The underline is a strip 15 r high along the bottom of its slot.
        c().setRect(uline(k), QRectF(b.left, b.bottom() - 15 * r, b.width, 15 * r));
        bottom = b.bottom();
    }
    // The pool's anchor 140 r under the last slot, at the sentence's left.
    c().setRect(tile(0), QRectF(boxes.isEmpty() ? t.left() : boxes[0].left, bottom + 140 * r, 0, 0));
}

void OrderPage::layoutTiles()
{
    const double r = m_ctx.r();
    QList<QSizeF> sizes;
    for (int t = 1; t <= OrderWordCount(); ++t) {
        const QRectF w = c().rect(tile(t));
        sizes.append(w.size());
    }
    // The pool starts at slot 1's left so that it lines up with the sentence; a sentence with no
    // slots falls back to the anchor's left.
    const double firstLeft = slotCount() >= 1 ? c().rect(slot(1)).left() : c().rect(tile(0)).left();
    const QList<QRectF> boxes = ordering::layoutPool(c().rect(tile(0)), sizes, m_tiles, firstLeft,
                                                     c().rect(u"OrderModePicture").width(), r);
    for (int t = 1; t <= int(boxes.size()); ++t)
        c().setRect(tile(t), boxes[t - 1]);
    // The Chinese line follows the tiles, so any tile layout moves it too.
    placeChineseUnderTiles();
}

void OrderPage::placeChineseUnderTiles()
{
    const double r = m_ctx.r();
    // With no tiles, the anchor tile(0) is the one measured, so the Chinese line sits 150 r under
    // it.
    const double top = c().rect(tile(OrderWordCount())).bottom() + 150 * r;
    c().setTop(Chinese, top);
    c().setTop(Mask, top);
    c().setTop(ProgressPanel, c().rect(Chinese).bottom() + 135 * r);
}

void OrderPage::reflow()
{
    layoutSlots();
    layoutTiles();
    // While the finish panel shows, the Chinese line and the panels take the same finished
    // positions OrderSenRes uses. These override the place under the tiles that was just set.
    if (c().isVisible(FinishPanel)) {
        const double r = m_ctx.r();
        const QRectF sentenceChinese = c().rect(u"SenChineseLabel");
        c().setTop(Chinese, sentenceChinese.top());
        c().setTop(Mask, sentenceChinese.top());
        c().setTop(FinishPanel, sentenceChinese.bottom() + 138 * r);
        c().setTop(ProgressPanel, c().rect(FinishPanel).bottom() + 60 * r);
    }
    // The marker is re-centred on the current slot, with its left and top 60 r before the slot's
    // centre.
    const QRectF at = c().rect(slot(m_slotIndex));
    const double r = m_ctx.r();
    c().setLeft(Marker, at.left() + at.width() / 2 - 60 * r);
    c().setTop(Marker, at.top() + at.height() / 2 - 60 * r);
}

void OrderPage::ShowClickSet()
{
    // With option 0 of WordOrderTab checked, tiles sort by first letter; unchecked, they sort by
    // length.
    const bool byLength = !m_ctx.ports.menus->checked(u"WordOrderTab", 0);
    m_tiles = ordering::sortTiles(m_tiles, byLength ? ordering::PoolOrder::Length : ordering::PoolOrder::FirstLetter);
    // m_tileList is rebuilt from the new order, for example "$I$am$here$".
    m_tileList = ordering::tileList(m_tiles);
    for (int t = 1; t <= OrderWordCount(); ++t) {
        c().setCaption(tile(t), m_tiles[t - 1]);
        c().show(tile(t));
    }
    layoutTiles();
}

void OrderPage::RestOrder()
{
    const double r = m_ctx.r();
    for (int k = 1; k <= slotCount(); ++k) {
        c().setVisible(uline(k), isWordSlot(k));
        c().setVisible(slot(k), !isWordSlot(k));
    }
    for (int t = 1; t <= OrderWordCount(); ++t)
        c().show(tile(t));
    // m_slotIndex is reset before OrderSenRes, which searches from m_slotIndex + 1, so the marker
    // lands on the first word slot. With the underlines visible again, OrderSenRes returns before
    // the finish steps.
    m_slotIndex = 0;
    OrderSenRes();
    m_wrong = 0;
    c().hide(FinishPanel);
    const qint64 page = pageColour();
    for (int t = 1; t <= OrderWordCount(); ++t)
        c().setColour(tile(t), Controls::Colour::Back, page);
    m_hoverTile = 0;
    const double top = c().rect(tile(OrderWordCount())).bottom() + 150 * r;
    c().setTop(Chinese, top);
    c().setTop(Mask, top);
    c().setTop(ProgressPanel, c().rect(Chinese).bottom() + 135 * r);
}

void OrderPage::OrderSenRes()
{
    const double r = m_ctx.r();
    bool open = false;
    // The search starts after the current slot, and non-word slots, whose underlines are hidden,
    // are skipped. Example: with words at 1, 2 and 4 and "," at 3, filling slot 2 moves the marker
    // to 4. When nothing is found, m_slotIndex keeps its value and the marker stays on the last
    // filled slot.
    for (int k = m_slotIndex + 1; k <= slotCount(); ++k) {
        if (c().isVisible(uline(k))) {
            m_slotIndex = k;
            open = true;
            break;
        }
    }
    const QRectF at = c().rect(slot(m_slotIndex));
    c().setLeft(Marker, at.left() + at.width() / 2 - 60 * r);
    c().setTop(Marker, at.top() + at.height() / 2 - 60 * r);
    // A sentence without words has no slot to stand on, and nothing to finish.
    c().setVisible(Marker, OrderWordCount() > 0);
    if (open || OrderWordCount() == 0)
        return;

    Form1State &st = s();
    c().show(FinishPanel);
    // For example, 5 words and 1 wrong press give 83, which is written into field 12 of record f.
    // A record with fewer than 13 "#" is left as it is.
    const int acc = ordering::accuracy(OrderWordCount(), m_wrong);
    st.OrderSenRate = acc;
    c().setCaption(u"Label1(248)", QString::number(acc) + u'%');
    const int f = int(st.f.toInt());
    if (const auto record = ordering::withField12(m_ctx.ports.lesson->BasicLabel(f), QString::number(acc)))
        m_ctx.ports.lesson->setBasicLabel(f, *record);
    // In the key-sentence view the save copies the record into its own whole-lesson entry.
    m_saveFailed = !m_ctx.ports.lesson->SaveData();
    // The save result is kept in m_saveFailed so that tileUp skips counting the pass when the
    // lesson file was not written.
    if (m_saveFailed)
        m_ctx.ports.app->message(QStringLiteral("提示"),
                                 QStringLiteral("本句的排序正确率未能保存到课文文件，请检查文件是否可以写入。"));
    // OrderRes must run before lessonComplete, which compares the counts OrderRes writes into
    // Label1(249) and Label1(251).
    OrderRes();
    const double pass = st.OrderRightRes.toNumber();
    const QString message = ordering::finishMessage(acc, pass, lessonComplete());
    c().setCaption(u"Label1(61)", message);
    // The panel is sized to the message plus 260 r, and ModeShape(12) takes the same width.
    c().setWidth(FinishPanel, c().rect(u"Label1(61)").width() + 260 * r);
    c().setWidth(u"ModeShape(12)", c().rect(FinishPanel).width());
    const QRectF sentenceChinese = c().rect(u"SenChineseLabel");
    c().setTop(Chinese, sentenceChinese.top());
    c().setTop(Mask, sentenceChinese.top());
    c().setTop(FinishPanel, sentenceChinese.bottom() + 138 * r);
    c().setTop(ProgressPanel, c().rect(FinishPanel).bottom() + 60 * r);
}

bool OrderPage::lessonComplete() const
{
    // This compares captions, so it reflects the counts from the last OrderRes call.
    return c().caption(u"Label1(249)") == c().caption(u"Label1(251)");
}

void OrderPage::OrderRes()
{
    const double r = m_ctx.r();
    Form1State &st = s();
    const LessonPort &lesson = *m_ctx.ports.lesson;
    const double pass = st.OrderRightRes.toNumber();
    const std::optional<QString> field = ordering::field12(lesson.BasicLabel(int(st.f.toInt())));
    // The progress panel goes 60 r under the finish panel when that shows, and otherwise 135 r
    // under the Chinese line.
    if (c().isVisible(FinishPanel))
        c().setTop(ProgressPanel, c().rect(FinishPanel).bottom() + 60 * r);
    else
        c().setTop(ProgressPanel, c().rect(Chinese).bottom() + 135 * r);
    // A missing or empty field 12 means the sentence was never ordered: the accuracy shows "-" and
    // the status shows "（未完成）" (not finished).
    const bool ordered = field && !field->isEmpty();
    if (!ordered) {
        c().setCaption(u"Label1(248)", QStringLiteral("-"));
        c().setCaption(u"Label1(255)", QStringLiteral("（未完成）"));
        c().hide(u"IconImage(58)");
    } else {
        c().setCaption(u"Label1(248)", *field + u'%');
        const bool done = ordering::finished(field, pass);
        c().setCaption(u"Label1(255)", done ? QStringLiteral("（已完成）") : QStringLiteral("（未完成）"));
        c().setVisible(u"IconImage(58)", done);
    }
    c().setCaption(u"Label1(246)", QString::number(OrderWordCount()));
    // The click count restarts here; tileUp adds each left press to it and shows it in
    // Label1(247).
    m_clicks = 0;
    if (!ordered) {
        c().setCaption(u"Label1(247)", QStringLiteral("0"));
    } else if (const auto clicks = ordering::impliedClicks(OrderWordCount(), ordering::storedValue(*field))) {
        c().setCaption(u"Label1(247)", QString::number(*clicks));
    }
    const int count = lesson.SenCountLabel();
    int finished = 0;
    // Every record from 1 to SenCountLabel is checked against the current pass mark, so changing
    // the mark changes this count.
    for (int i = 1; i <= count; ++i)
        finished += ordering::finished(ordering::field12(lesson.BasicLabel(i)), pass) ? 1 : 0;
    c().setCaption(u"Label1(251)", QString::number(count));
    c().setCaption(u"Label1(249)", QString::number(finished));
    // An empty lesson, 0 finished out of 0, also counts as complete.
    const bool complete = finished == count;
    c().setVisible(LessonMark, complete);
    c().setVisible(u"Label1(295)", complete);
    // Item 2 of OrderRightSet, which OrderRightSet_Click sends to ClearToOrder, is offered only
    // when the lesson is complete.
    m_ctx.ports.menus->setVisible(u"OrderRightSet", 2, complete);
    if (finished > 0 && count > 0) {
        // The bar's width is the share of finished sentences: 3 of 12 on a track 2400 wide gives
        // 600. The count > 0 test keeps the division from using zero.
        c().setWidth(u"Label1(257)", c().rect(u"Picture7(56)").width() * finished / count);
        c().show(u"Label1(257)");
    } else {
        c().hide(u"Label1(257)");
    }
    // Each call puts a control gap r past another control's right edge. The calls form a chain, so
    // each must come after the call that moved the control it measures.
    auto after = [&](QStringView n, QStringView before, double gap) {
        c().setLeft(n, c().rect(before).right() + gap * r);
    };
    after(u"Label1(250)", u"Label1(249)", 75);
    after(u"Label1(251)", u"Label1(250)", 75);
    after(u"Label1(294)", u"Label1(251)", 45);
    after(LessonMark, u"Label1(294)", 60);
    after(u"Label1(255)", u"Label1(248)", 60);
    after(u"IconImage(58)", u"Label1(255)", 30);
}

void OrderPage::ClearToOrder()
{
    Form1State &st = s();
    LessonPort &lesson = *m_ctx.ports.lesson;
    // Clearing is refused while ShowLessonMode is 1, with a message asking to switch back to the
    // full-text view.
    if (st.ShowLessonMode.toInt() == 1) {
        m_ctx.ports.app->message(QStringLiteral("提示"), QStringLiteral("请切换回“显示全文”模式后再进行清除。"));
        return;
    }
    const int count = int(st.AllSenCount.toInt());
    QStringList before;
    for (int i = 1; i <= count; ++i) {
        const QString record = lesson.BasicLabel(i);
        before.append(record);
        // Field 12 of every record is emptied; a record with fewer than 13 "#" stays unchanged
        // through value_or.
        lesson.setBasicLabel(i, ordering::withField12(record, QString()).value_or(record));
    }
    // The records stay cleared only when the lesson file took them.
    if (!lesson.SaveData()) {
        for (int i = 1; i <= count; ++i)
            lesson.setBasicLabel(i, before[i - 1]);
        m_ctx.ports.app->message(QStringLiteral("提示"),
                                 QStringLiteral("课文文件未能写入，排序成绩没有清除。"));
    }
    // OrderRes runs whether or not the save worked, so the panel shows the records as they now
    // stand.
    OrderRes();
}

void OrderPage::showPassNumber(double passes)
{
    // Until the lesson mark shows, the caption names the pass in progress. For example, 2 gives
    // "[第3遍]" while the mark is hidden and "[第2遍]" once it shows.
    c().setCaption(u"Label1(294)", ordering::passCaption(c().isVisible(LessonMark) ? passes : passes + 1));
}

// --- Tiles, slots, the page ----------------------------------------------------------------------

void OrderPage::tileDown(int t)
{
    // Pressed: 15 twips right and down, whatever the display scale.
    const QRectF at = c().rect(tile(t));
    // tileUp moves the tile back by the same 15, so the two offsets must stay paired or the tiles
    // drift.
    c().setRect(tile(t), at.translated(15, 15));
}

void OrderPage::tileMove(int t)
{
    // When the pointer reaches a different tile, every tile is reset to the page colour, which
    // clears any highlight left behind.
    if (t != m_hoverTile) {
        const qint64 page = pageColour();
        for (int j = 1; j <= OrderWordCount(); ++j)
            c().setColour(tile(j), Controls::Colour::Back, page);
        m_hoverTile = t;
    }
    // The hovered tile takes Label1(220)'s back colour.
    c().setColour(tile(t), Controls::Colour::Back, c().colour(u"Label1(220)", Controls::Colour::Back));
}

int OrderPage::firstSlotWithText(const QString &text) const
{
    // A repeated word resolves to its first slot; 0 means that no slot holds the text.
    for (int k = 1; k <= slotCount(); ++k)
        if (c().caption(slot(k)) == text)
            return k;
    return 0;
}

void OrderPage::lookUp(int k, bool withMarks)
{
    Form1State &st = s();
    const Ports &sv = m_ctx.ports;
    // TokenIndex is set to k whatever getWordToken returns. CurrentWord is taken from TokenWord
    // below only when the second call returns true.
    m_ctx.getWordToken(k);
    st.TokenIndex = k;
    // tileUp's right click passes withMarks, which also records k as CurrentWriteIndex and runs
    // SetSenKeyWord; slotClick does not.
    if (withMarks) {
        st.CurrentWriteIndex = k;
        sv.words->SetSenKeyWord();
    }
    st.UserWordIndex = k;
    sv.hints->GetWord();
    if (m_ctx.getWordToken(k)) {
        st.TokenIndex = k;
        st.CurrentWord = st.TokenWord;
    }
    sv.dictionary->FindCurrentWord();
    sv.modes->ReadWord();
    sv.dictionary->WordPictureSet();
    sv.dictionary->ShowWordPicture();
    sv.words->SetWordCommand();
}

void OrderPage::tileUp(int t, int button)
{
    Form1State &st = s();
    const Ports &sv = m_ctx.ports;
    const QRectF at = c().rect(tile(t));
    // This undoes tileDown's offset first, for either button.
    c().setRect(tile(t), at.translated(-15, -15));
    const QString text = c().caption(tile(t));
    if (button == 1) {
        // Once the lesson mark shows, left clicks are refused with "请重新开始" (please start again).
        if (c().isVisible(LessonMark)) {
            sv.app->message(QStringLiteral("提示"), QStringLiteral("请重新开始"));
            return;
        }
        ++m_clicks;
        c().setCaption(u"Label1(247)", QString::number(m_clicks));
        sv.dictionary->hideWordCard();
        // m_saveFailed is cleared here so that only a save made during this press, in OrderSenRes,
        // can block counting the pass below.
        m_saveFailed = false;
        // The match is by text, not by tile, so two tiles holding the same word are
        // interchangeable. It also needs the marker's slot to be a word, which slot 0 is not.
        if (text == c().caption(slot(m_slotIndex)) && isWordSlot(m_slotIndex)) {
            c().hide(tile(t));
            c().show(slot(m_slotIndex));
            c().setColour(slot(m_slotIndex), Controls::Colour::Back, pageColour());
            c().hide(uline(m_slotIndex));
            st.UserWordIndex = m_slotIndex;
            sv.hints->GetWord();
            OrderSenRes();
            sv.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
        } else {
            if (const int k = firstSlotWithText(text)) {
                st.UserWordIndex = k;
                sv.hints->GetWord();
            }
            // A miss shows the hint for the first slot that holds the pressed word, and it lowers
            // the accuracy through m_wrong.
            ++m_wrong;
            sv.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\wrong.wav"));
        }
        // lessonComplete reads the counts from the latest OrderRes, which a finishing press has
        // just refreshed through OrderSenRes.
        if (lessonComplete()) {
            sv.progress->showForm25();
            // A pass is counted only once its results are in the lesson file.
            if (!m_saveFailed)
                sv.progress->Form25Command2_Click();
        }
    } else if (button == 2) {
        const int k = firstSlotWithText(text);
        if (k == 0)
            return;
        st.SenCurrentWord = k;
        // SenCurrentWord is set even for a non-word slot, but the word is looked up only for word
        // slots.
        if (!isWordSlot(k))
            return;
        lookUp(k, true);
    }
}

void OrderPage::slotClick(int k)
{
    Form1State &st = s();
    const Ports &sv = m_ctx.ports;
    st.SenCurrentWord = k;
    if (isWordSlot(k)) {
        m_ctx.getWordToken(k);
        st.TokenIndex = k;
        sv.notebook->SetAllKeySen();
        // With Shift held, SetNote also runs, unless the current book is "我的笔记本" (my notebook).
        if (st.ShiftHeld && !(st.CurrentBook == u"我的笔记本"))
            sv.notebook->SetNote();
        lookUp(k, false);
    }
    // In every case timer 26 stops and the page leaves word edit mode.
    sv.modes->stopTimer25(26);
    st.WordEditMode = false;
}

void OrderPage::slotMove(int k)
{
    m_ctx.ports.lesson->hideEndTip();
    // Timer 26 starts when the page is not in edit mode, the pointer has come from another label
    // and the caption starts with a letter. The label is recorded in any case, so further moves
    // within it do not start the timer again.
    if (!s().WordEditMode && k != m_hover.label && ordering::isWordText(c().caption(slot(k))))
        m_ctx.ports.modes->startTimer25(26);
    m_hover.label = k;
}

void OrderPage::pageDown(int button)
{
    // A left press pauses the voice, and a right press opens the OrderSet menu.
    if (button == 1)
        m_ctx.ports.sound->VoicePause();
    else if (button == 2)
        m_ctx.ports.menus->popup(u"OrderSet", false);
}

void OrderPage::pageMove()
{
    m_ctx.ports.lesson->hideEndTip();
    // Only the last hovered tile loses its highlight. m_hoverTile is kept, so moving back onto
    // that tile does not reset the others.
    if (m_hoverTile >= 1)
        c().setColour(tile(m_hoverTile), Controls::Colour::Back, pageColour());
    if (!s().WordEditMode)
        m_ctx.ports.modes->startTimer25(26);
}

void OrderPage::pageUp()
{
    const Ports &sv = m_ctx.ports;
    // The card check comes before hideWordCard, so a click that closes a card does not also move
    // on. With the finish panel up, a rate below the pass mark restarts the sentence and anything
    // else steps to the next, as the finish message says.
    if (!sv.dictionary->wordCardVisible() && c().isVisible(FinishPanel)) {
        if (s().OrderSenRate.toNumber() < s().OrderRightRes.toNumber())
            RestOrder();
        else
            m_ctx.sentenceStep();
    }
    sv.dictionary->hideWordCard();
    s().WordEditMode = false;
}

void OrderPage::commandClick(int i)
{
    const Ports &sv = m_ctx.ports;
    switch (i) {
    // The three sentence moves go through m_ctx.press with the command's name, and 4 restarts the
    // attempt. Numbers outside 0..5 are ignored.
    case 0: m_ctx.press(u"SenBegainCommand", [&sv] { sv.lesson->SenBegainCommand_Click(); }); break;
    case 1: m_ctx.press(u"SenBackCommand", [&sv] { sv.lesson->SenBackCommand_Click(); }); break;
    case 2: m_ctx.press(u"SenNextCommand", [&sv] { sv.lesson->SenNextCommand_Click(); }); break;
    case 3: sv.sound->SenPlayCommand_Click(); break;
    case 4: RestOrder(); break;
    case 5: sv.lesson->SetFristCue(); break;
    default: break;
    }
}

void OrderPage::commandDown(int i, int button)
{
    // A right press on command 3 pops RightMenu unless backupEngine() returns true.
    if (i == 3 && button == 2 && !m_ctx.backupEngine())
        m_ctx.ports.menus->popup(u"RightMenu", false);
}

void OrderPage::commandMove(int i)
{
    if (i == 0)
        m_ctx.ports.lesson->SenBegainCommand_MouseHover();
}

void OrderPage::settingsClick()
{
    m_ctx.ports.menus->popup(u"OrderSet", false);
}

// --- Options -----------------------------------------------------------------------------------

void OrderPage::wordOrderChosen()
{
    // The attempt restarts before re-sorting because ShowClickSet sets every tile's caption again.
    // Its layout then puts the Chinese line under the new last tile.
    RestOrder();
    ShowClickSet();
}

void OrderPage::chineseOptionChosen()
{
    // Any nonzero OrderChineseCheck shows the Chinese line; otherwise the mask takes its place.
    const bool shown = s().OrderChineseCheck.toNumber() != 0;
    c().setVisible(Chinese, shown);
    c().setVisible(Mask, !shown);
    if (!shown)
        m_ctx.ports.modes->setPointer(Chinese, Qt::PointingHandCursor);
}

void OrderPage::passMarkChosen()
{
    // OrderRes recounts the finished sentences against the new pass mark.
    OrderRes();
}

void OrderPage::OrderRightSet_Click(int index)
{
    // Index 2 clears every stored order result, index 3 shows Form25, and other indexes do
    // nothing.
    if (index == 2)
        ClearToOrder();
    else if (index == 3)
        m_ctx.ports.progress->showForm25();
}
