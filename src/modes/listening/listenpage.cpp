/*
 * Runs the listen-and-identify page. It lays the current sentence out as labels and covers each
 * word token by painting its text and background in the theme's cover colour. As ListeningPages
 * reports mouse events, it uncovers, frames, reads and looks up words. Whether a word is covered
 * is read back from its label's colours rather than stored, so any code that repaints a label
 * changes that state. listening() picks between two variants from TM27, which changes what
 * hovering and each button do. buildSentence asks for more labels through the growWords callback
 * when it is set.
 */
#include "modes/listening/listenpage.h"

#include "lesson/lessonlogic.h"
#include "core/values.h"
#include "modes/fulltext/recallcovers.h"
#include "modes/listening/ordering.h"

namespace {

// The colour number used for shown text and for non-word text.
constexpr qint64 Black = 0;
const QString AllShownTip = QStringLiteral("点击页面空白处可以进入下一句");
const QString NextByButtonTip = QStringLiteral("继续点击“全显”按钮可以进入下一句");
const QString ChineseByButtonTip = QStringLiteral("继续点击“全显”按钮可以显示中文");
const char16_t *const Card = u"WordCuePicture";
const char16_t *const Frame = u"ModeShape(31)";
const char16_t *const TipBox = u"Picture7(57)";
const char16_t *const Chinese = u"ClickWordChineseLabel";
const char16_t *const HintLine = u"Label1(122)";

QString label(int i) { return element(u"ClickWordLabel", i); }
QString line(int i) { return element(u"ClickWordLine", i); }

} // namespace

ListenPage::ListenPage(ModeContext &context, listening::HoverRecord &hover) : m_ctx(context), m_hover(hover) {}

bool ListenPage::listening() const
{
    // A slot holding neither "0" nor "1" is taken as the listening variant.
    return !(s().TM27 == u"1");
}

// Returned in the same number form as c().colour, so anyCovered can compare label backgrounds with
// it directly.
qint64 ListenPage::coverColour() const
{
    // The theme's cover colour, as the recall page draws it.
    return values::colourNumber(fulltext::coverColourFromNumber(s().EnglishCoverColour, fulltext::defaultEnglishCover));
}
qint64 ListenPage::pageColour() const { return c().colour(u"AllWordTextPicture", Controls::Colour::Back); }

// Covered state is not stored: a label counts as covered when its text and background colours are
// equal, which is how cover() leaves them. Callers test isWord first, since this test alone says
// nothing useful about non-word tokens.
bool ListenPage::isCovered(int i) const
{
    return c().colour(label(i), Controls::Colour::Fore) == c().colour(label(i), Controls::Colour::Back);
}

bool ListenPage::cardVisible() const { return m_ctx.ports.dictionary->wordCardVisible(); }

// Uncovering also hides the frame.
void ListenPage::uncover(int i)
{
    c().setColour(label(i), Controls::Colour::Fore, Black);
    c().setColour(label(i), Controls::Colour::Back, pageColour());
    c().hide(line(i));
    c().hide(Frame);
}

void ListenPage::cover(int i)
{
    const qint64 colour = coverColour();
    c().setColour(label(i), Controls::Colour::Fore, colour);
    c().setColour(label(i), Controls::Colour::Back, colour);
    c().show(line(i));
    c().show(Frame);
}

// The frame is the label's rect grown by 30 r on every side. With r = 1, a label at (100, 50)
// sized 80 × 30 gives a frame at (70, 20) sized 140 × 90.
void ListenPage::frame(int i)
{
    const double r = m_ctx.r();
    const QRectF w = c().rect(label(i));
    c().setRect(Frame, QRectF(w.left() - 30 * r, w.top() - 30 * r, w.width() + 60 * r, w.height() + 60 * r));
}

// Sets the sentence and user word indices before the hints port reads the word. TokenIndex and
// CurrentWord change only when getWordToken(i) returns true, and the dictionary lookup comes last.
void ListenPage::select(int i)
{
    Form1State &st = s();
    st.SenCurrentWord = i;
    m_ctx.getWordToken(i);
    st.UserWordIndex = i;
    m_ctx.ports.hints->GetWord();
    if (m_ctx.getWordToken(i)) {
        st.TokenIndex = i;
        st.CurrentWord = st.TokenWord;
    }
    m_ctx.ports.dictionary->FindCurrentWord();
}

void ListenPage::openCard()
{
    m_ctx.ports.modes->ReadWord();
    m_ctx.ports.dictionary->WordPictureSet();
    m_ctx.ports.dictionary->ShowWordPicture();
    m_ctx.ports.words->SetWordCommand();
}

void ListenPage::holdCardInside()
{
    m_ctx.ports.hints->keepCardInside();
}

// parkCard puts the cue card 3125 r right of the label's left edge, while placeCard aligns it with
// the label's left plus BackModePicture's left. Both put its top 1045 r below the label's bottom
// and then keep it inside.
void ListenPage::parkCard(int i)
{
    const double r = m_ctx.r();
    const QRectF w = c().rect(label(i));
    c().setLeft(Card, w.left() + 3125 * r);
    c().setTop(Card, w.top() + w.height() + 1045 * r);
    holdCardInside();
}

void ListenPage::placeCard(int k)
{
    const double r = m_ctx.r();
    const QRectF w = c().rect(label(k));
    c().setLeft(Card, c().rect(u"BackModePicture").left() + w.left());
    c().setTop(Card, w.top() + w.height() + 1045 * r);
    holdCardInside();
}

// True when any label's background equals the cover colour. With no labels it is false, so an
// empty sentence counts as all shown.
bool ListenPage::anyCovered() const
{
    const qint64 colour = coverColour();
    for (int i = 1; i <= wordCount(); ++i) {
        if (c().colour(label(i), Controls::Colour::Back) == colour)
            return true;
    }
    return false;
}

// The tip box width is the text width plus 150 r, read after the caption is set; the border then
// takes the box's width.
void ListenPage::setTip(const QString &tip)
{
    c().setCaption(u"Label1(261)", tip);
    c().setWidth(TipBox, c().rect(u"Label1(261)").width() + 150 * m_ctx.r());
    c().setWidth(u"ModeShape(32)", c().rect(TipBox).width());
}

// ClickAllShown records the result for commandClick case 2, and the tip appears only when no word
// is covered.
void ListenPage::allShownCheck(const QString &tip)
{
    if (!anyCovered()) {
        s().ClickAllShown = true;
        c().show(TipBox);
        setTip(tip);
    } else {
        s().ClickAllShown = false;
        c().hide(TipBox);
    }
}

void ListenPage::hideEndTip()
{
    m_ctx.ports.lesson->hideEndTip();
}

// --- The sentence ------------------------------------------------------------------------------

void ListenPage::buildSentence()
{
    const QList<lesson::SentenceToken> tokens = lesson::sentenceTokens(m_ctx.ports.lesson->currentRecord());
    const int n = int(tokens.size());
    // Read before the labels and m_words are rebuilt below.
    const int before = wordCount();
    if (growWords)
        growWords(n);
    // Entry 0 stands for the template at index 0, so entry i belongs to label i.
    m_words = {false};
    const qint64 cover = coverColour(), page = pageColour();
    c().setColour(u"Label1(220)", Controls::Colour::Back, cover);
    for (int i = 1; i <= n; ++i) {
        const lesson::SentenceToken &t = tokens[i - 1];
        m_words.append(t.isWord);
        c().setCaption(label(i), t.display);
        c().setColour(label(i), Controls::Colour::Back, t.isWord ? cover : page);
        c().setColour(label(i), Controls::Colour::Fore, t.isWord ? cover : Black);
        c().setVisible(line(i), t.isWord);
        c().show(label(i));
        m_ctx.ports.modes->setPointer(label(i), t.isWord ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    for (int i = n + 1; i <= before; ++i) {
        c().hide(label(i));
        c().hide(line(i));
    }
    c().hide(Frame);
    c().hide(TipBox);
    // The hover index is cleared so the first move onto any word of the new sentence counts as a
    // new hover.
    m_hoverIndex = 0;
    // The hint keys act on a word clicked in this sentence only.
    s().CueWordIndex = 0;
    reflow();
}

// Label sizes are passed with zero positions and the template rect as the start. flowLabels
// returns one box per label within the page width minus 300 r. Each underline is 15 r tall along
// its label's bottom. With no words, bottom stays at the template's bottom.
void ListenPage::reflow()
{
    const double r = m_ctx.r();
    const QRectF t = c().rect(label(0));
    const lesson::Box templ{t.left(), t.top(), t.width(), t.height()};
    QList<lesson::Box> sizes;
    QStringList texts;
    for (int i = 1; i <= wordCount(); ++i) {
        const QRectF w = c().rect(label(i));
        sizes.append({0, 0, w.width(), w.height()});
        texts.append(c().caption(label(i)));
    }
    const double limit = c().rect(u"ClickWordModePicture").width() - 300 * r;
    const QList<lesson::Box> boxes = lesson::flowLabels(templ, sizes, texts, limit, 60 * r);
    double bottom = t.bottom();
    for (int i = 1; i <= int(boxes.size()); ++i) {
        const lesson::Box &b = boxes[i - 1];
        c().setRect(label(i), QRectF(b.left, b.top, b.width, b.height));
        c().setRect(line(i), QRectF(b.left, b.bottom() - 15 * r, b.width, 15 * r));
        bottom = b.bottom();
    }
    // The Chinese line and the hint line in its place 135 r under the words, the tip box 150 r
    // under them.
    for (const char16_t *n : {Chinese, HintLine})
        c().setTop(n, bottom + 135 * r);
    // Read after the Chinese line has moved, so the tip box follows its new bottom.
    c().setTop(TipBox, c().rect(Chinese).bottom() + 150 * r);
}

// Re-covers every word and clears the cue state. Resetting m_lastIndex makes the next right click
// on a covered word open a fresh card rather than step the current one.
void ListenPage::ClickModeRest()
{
    c().hide(TipBox);
    const qint64 cover = coverColour(), page = pageColour();
    for (int i = 1; i <= wordCount(); ++i) {
        if (isWord(i)) {
            c().setColour(label(i), Controls::Colour::Back, cover);
            c().setColour(label(i), Controls::Colour::Fore, cover);
            c().show(line(i));
        } else {
            c().setColour(label(i), Controls::Colour::Back, page);
            c().setColour(label(i), Controls::Colour::Fore, Black);
            c().hide(line(i));
        }
    }
    s().CueStep = 0;
    s().LastWord = QString();
    c().hide(Card);
    m_lastIndex.reset();
    // With the Chinese option on, the Chinese line keeps its current visibility.
    if (s().ClickChineseCheck.toNumber() == 0) {
        c().hide(Chinese);
        c().show(HintLine);
    }
    c().hide(Frame);
}

void ListenPage::ClickText()
{
    c().setCaption(u"Label1(41)",
                   listening() ? QStringLiteral("鼠标停在单词上读出单词，单击显示单词，再次单击显示词义，右键单击遮住单词并重读，"
                                                "按住单词可显示或遮住整句")
                               : QStringLiteral("单击显示或遮住单词，双击显示或遮住整句，在遮住的单词上右键单击逐项提示"));
}

// --- Word labels ------------------------------------------------------------------------------

void ListenPage::wordMove(int i)
{
    // Moving to a different label clears ClickWordRead. A covered word that is newly hovered gets
    // the frame, and in the listening variant it is also selected and read aloud. Hovering a shown
    // word or a non-word hides the frame.
    hideEndTip();
    if (i != m_hoverIndex)
        s().ClickWordRead = false;
    if (isWord(i) && isCovered(i)) {
        if (i != m_hoverIndex) {
            m_ctx.ports.dictionary->hideWordCard();
            frame(i);
            c().show(Frame);
            if (listening()) {
                c().hide(Card);
                m_ctx.ports.modes->stopTimer25(29);
                m_ctx.ports.sound->WordSoundStop();
                select(i);
                m_ctx.ports.sound->VoicePause();
                m_ctx.ports.modes->ReadWord();
                s().ClickWordRead = true;
                m_ctx.ports.words->SetWordCommand();
            }
        }
    } else {
        c().hide(Frame);
    }
    m_hoverIndex = i;
    // Timer 26 starts only when the hovered label differs from the one in the shared HoverRecord,
    // its caption is word text and edit mode is off.
    if (!s().WordEditMode && i != m_hover.label && ordering::isWordText(c().caption(label(i))))
        m_ctx.ports.modes->startTimer25(26);
    m_hover.label = i;
}

// m_pressButton keeps the pressing button for wordDblClick, which acts only after button 1.
// Non-word tokens ignore presses.
void ListenPage::wordDown(int i, int button)
{
    if (!isWord(i))
        return;
    m_pressButton = button;
    frame(i);
    if (listening()) {
        m_ctx.ports.modes->startTimer25(28);
        allShownCheck(AllShownTip);
    }
    c().hide(u"Picture7(26)");
    c().hide(u"Picture7(43)");
    m_ctx.ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\MouDown.wav"));
    m_ctx.ports.dictionary->hideWordCard();
    s().ClickWordRead = false;
    m_ctx.ports.sound->WordSoundStop();
    m_ctx.ports.modes->stopTimer25(29);
}

// wordUp set CueWordIndex to the clicked word just before calling this, so the card goes under
// that word.
void ListenPage::freshCard()
{
    s().CueStep = 0;
    s().wnt = 0;
    m_ctx.ports.hints->resetCard();
    placeCard(int(s().CueWordIndex.toInt()));
    c().show(Card);
}

// The outcome depends on the button and the variant. In the other variant, button 1 toggles the
// cover. When listening, button 1 uncovers a covered word, or on a shown word with no dictionary
// card up, opens its card. In the other variant, button 2 steps the hint when the card is already
// up for the same word, otherwise opens a fresh card, and on a shown word opens the word card.
// When listening, button 2 re-covers and rereads. m_lastIndex is updated last, so that check
// compares with the previous click.
void ListenPage::wordUp(int i, int button)
{
    Form1State &st = s();
    const Ports &sv = m_ctx.ports;
    if (isWord(i)) {
        sv.modes->stopTimer25(26);
        st.WordEditMode = false;
        m_pressButton = button;
        if (listening())
            sv.modes->stopTimer25(28);
        sv.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\MouUp.wav"));
        st.CueWordIndex = i;
        st.UserWordIndex = i;
        if (button == 1 && !listening()) {
            c().hide(Card);
            if (isCovered(i))
                uncover(i);
            else
                cover(i);
            parkCard(i);
            allShownCheck(AllShownTip);
        } else if (button == 1) {
            if (isCovered(i)) {
                uncover(i);
                parkCard(i);
                allShownCheck(AllShownTip);
            } else if (!cardVisible()) {
                select(i);
                openCard();
            }
        } else if (button == 2 && !listening()) {
            sv.modes->stopTimer25(1);
            if (isCovered(i)) {
                if (c().isVisible(Card) && m_lastIndex == i)
                    sv.hints->SetClickLabel();
                else
                    freshCard();
            } else {
                st.SenCurrentWord = i;
                m_ctx.getWordToken(i);
                st.TokenIndex = i;
                st.CurrentWriteIndex = i;
                sv.words->SetSenKeyWord();
                select(i);
                openCard();
            }
        } else if (button == 2) {
            sv.dictionary->hideWordCard();
            st.ClickWordRead = false;
            c().hide(TipBox);
            cover(i);
            sv.modes->stopTimer25(29);
            sv.sound->WordSoundStop();
            select(i);
            sv.modes->ReadWord();
            st.ClickWordRead = true;
            sv.words->SetWordCommand();
        }
        m_lastIndex = i;
    }
    // Runs for non-word tokens too.
    sv.hints->GetWord();
}

// Qt delivers press, release, then double-click, so the first release has already uncovered a
// covered word; here that word is found uncovered and its card is opened. In the other variant,
// timer 1 is started instead, and wordUp's button-2 branch stops it.
void ListenPage::wordDblClick(int i)
{
    if (!isWord(i))
        return;
    if (!listening()) {
        m_ctx.ports.modes->startTimer25(1);
        return;
    }
    if (m_pressButton != 1)
        return;
    c().hide(Card);
    if (isCovered(i)) {
        m_ctx.ports.dictionary->hideWordCard();
        return;
    }
    uncover(i);
    select(i);
    openCard();
    allShownCheck(AllShownTip);
}

// --- The page --------------------------------------------------------------------------------

void ListenPage::pageMove()
{
    // Clearing m_hoverIndex makes re-entering the same word count as a new hover.
    hideEndTip();
    c().hide(Frame);
    m_hoverIndex = 0;
    s().ClickWordRead = false;
    m_ctx.ports.modes->stopTimer25(29);
    if (!s().WordEditMode)
        m_ctx.ports.modes->startTimer25(26);
}

void ListenPage::moveOn()
{
    m_ctx.sentenceStep();
}

void ListenPage::pageClick()
{
    c().hide(u"Picture7(26)");
    c().hide(u"Picture7(43)");
    // Measured before the cards are hidden, so a click that only closes a card does not also move
    // on. The page moves to the next sentence only when no card was up and no word is covered.
    const bool cardsHidden = !cardVisible() && !c().isVisible(Card);
    c().hide(Card);
    m_ctx.ports.dictionary->hideWordCard();
    s().WordEditMode = false;
    if (cardsHidden && !anyCovered())
        moveOn();
}

void ListenPage::pageDown(int button)
{
    if (button == 1)
        m_ctx.ports.sound->VoicePause();
    else if (button == 2)
        m_ctx.ports.menus->popup(u"ClickSet", false);
}

// Leaves ClickAllShown as allShownCheck last set it.
void ListenPage::showAll()
{
    const qint64 page = pageColour();
    for (int i = 1; i <= wordCount(); ++i) {
        c().setColour(label(i), Controls::Colour::Back, page);
        c().setColour(label(i), Controls::Colour::Fore, Black);
        c().hide(line(i));
    }
}

void ListenPage::commandClick(int k)
{
    switch (k) {
    case 0: m_ctx.ports.sound->SenPlayCommand_Click(); break;
    case 1: m_ctx.ports.lesson->SetFristCue(); break;
    // Worked through with covered words: the first press shows every word and the tip. The second
    // press finds all shown and, if the Chinese line is hidden, shows it. The next press moves on.
    case 2:
        // "全显": every word, then the Chinese line, then the next sentence.
        c().hide(Frame);
        allShownCheck(NextByButtonTip);
        if (s().ClickAllShown) {
            if (c().isVisible(Chinese)) {
                moveOn();
                return;
            }
            c().show(Chinese);
            c().hide(HintLine);
            setTip(NextByButtonTip);
        } else {
            showAll();
            c().show(TipBox);
            setTip(s().ClickChineseCheck.toNumber() == 0 ? ChineseByButtonTip : NextByButtonTip);
        }
        break;
    case 3: {
        // Toggles the Chinese line and sets the hint line to the opposite state.
        const bool shown = c().isVisible(Chinese);
        c().setVisible(Chinese, !shown);
        c().setVisible(HintLine, shown);
        break;
    }
    case 4: ClickModeRest(); break;
    default: break;
    }
}

// Only command 0 with button 2 opens the menu, and only when backupEngine() is false.
void ListenPage::commandDown(int k, int button)
{
    if (k == 0 && button == 2 && !m_ctx.backupEngine())
        m_ctx.ports.menus->popup(u"RightMenu", false);
}

// Each navigation click goes through m_ctx.press with the lesson button's name.
void ListenPage::backClick()
{
    m_ctx.press(u"SenBackCommand", [this] { m_ctx.ports.lesson->SenBackCommand_Click(); });
}

void ListenPage::nextClick()
{
    m_ctx.press(u"SenNextCommand", [this] { m_ctx.ports.lesson->SenNextCommand_Click(); });
}

void ListenPage::endClick()
{
    m_ctx.press(u"SenBegainCommand", [this] { m_ctx.ports.lesson->SenBegainCommand_Click(); });
}

void ListenPage::endMove()
{
    m_ctx.ports.lesson->SenBegainCommand_MouseHover();
}

void ListenPage::chineseClick()
{
    c().hide(Chinese);
    c().show(HintLine);
}

void ListenPage::settingsClick()
{
    m_ctx.ports.menus->popup(u"ClickSet", false);
}

// --- Options --------------------------------------------------------------------------------

void ListenPage::variantChosen()
{
    // Re-covers the sentence before the tip text changes for the new variant.
    ClickModeRest();
    ClickText();
}

// The Chinese line follows the option and the hint line the opposite. The hand cursor is set on
// the Chinese line only when the option is off.
void ListenPage::chineseOptionChosen()
{
    const bool shown = s().ClickChineseCheck.toNumber() != 0;
    c().setVisible(Chinese, shown);
    c().setVisible(HintLine, !shown);
    if (!shown)
        m_ctx.ports.modes->setPointer(Chinese, Qt::PointingHandCursor);
}
