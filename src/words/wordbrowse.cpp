/*
 * Runs the word-browsing page against Form1State and the ports, reaching the page's controls by
 * name through a Controls accessor that is called afresh on each use. IntoRecord makes the token
 * at CurrentWriteIndex current. WordView then fills the headword, pronunciation, meaning and
 * word-type label, and calls SetCnTop to stack the page's pieces from top to bottom. revealMeaning
 * shows or covers the meaning, and WordChineseSet chooses between the two from the WordLate check.
 * spellChanged judges the spelling box, while spellKey, spellMouseUp and fillLetters either step
 * to the next word once the spelling is right or reveal one more letter.
 */
#include "words/wordbrowse.h"

#include "lesson/wordtoken.h"
#include "modes/controls.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "words/sentencewordmarks.h"

#include <algorithm>

namespace {

constexpr qint64 Black = 0;
// Control names used in several places; the two card names read text held by the word card's
// labels.
constexpr char16_t Head[] = u"Label1(142)";
constexpr char16_t Meaning[] = u"Label1(144)";
constexpr char16_t Box[] = u"Text1(3)";
constexpr char16_t RightPanel[] = u"Picture7(10)";
constexpr char16_t CardMeaning[] = u"WordPictureForm.WordChineseTextLabel";
constexpr char16_t CardPron[] = u"WordPictureForm.WordPronTextLabel";

// Far edges from position plus size, used to chain each control after the one before it.
double right(const QRectF &r) { return r.left() + r.width(); }
double bottom(const QRectF &r) { return r.top() + r.height(); }

} // namespace

WordBrowse::WordBrowse(Form1State &state, const Ports &ports, std::function<Controls &()> controls)
    : m_s(state), m_ports(ports), m_controls(std::move(controls))
{
}

// Every pixel offset below is multiplied by this ratio. A DpiRatio of zero or less counts as 1;
// with 1.5, an offset of 45 becomes 67.5.
double WordBrowse::r() const { return m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0; }

// Resetting RecordLetterCount makes the next letter hint in fillLetters start again from the first
// letter.
void WordBrowse::clearWordPageBox()
{
    c().setCaption(Box, QString());
    m_s.RecordLetterCount = 0;
}

void WordBrowse::IntoRecord()
{
    clearWordPageBox();
    m_ports.modes->SetFoc();
    // TokenIndex follows the write index, so WordView's type check reads SenWordLabel of the same
    // word.
    const int k = int(m_s.CurrentWriteIndex.toInt());
    m_s.TokenIndex = k;
    const lesson::WordTokenResult t = lesson::GetWordToken(m_ports.lesson->currentRecord(), k);
    // When no token is found at k, TokenWord and bmf keep their earlier values, and that earlier
    // word becomes current.
    if (t.found) {
        m_s.TokenWord = t.TokenForm;
        m_s.bmf = t.bmf;
    }
    m_s.CurrentWord = m_s.TokenWord;
    m_ports.dictionary->FindCurrentWord();
    m_ports.modes->ReadWord();
    m_ports.modes->startTimer25(38);
}

void WordBrowse::WordView()
{
    Controls &c = this->c();
    // Reading the word, the dictionary lookup and the dictionary box height happen only on the
    // word page itself (mode 6).
    const bool onPage = m_s.ModeIndex.toInt() == 6;
    const int k = int(m_s.CurrentWriteIndex.toInt());
    // The row's word k is highlighted in ToolColor, the same colour that the WordToolColor menu
    // item changes.
    c.setColour(element(u"RecordWordLabel", k), Controls::Colour::Fore, m_s.ToolColor.toNumber());
    c.setCaption(Head, QString());
    c.setCaption(Head, m_s.TokenWord.toText());
    m_ports.words->SetWordLevel();
    // SetCnTop runs once the headword is set, since it places everything from the current captions
    // and rectangles.
    SetCnTop();
    // The card's pronunciation is bracketed, so a card text of ab shows as [ab].
    c.setCaption(u"Label1(143)", u'[' + c.caption(CardPron) + u']');
    c.setCaption(Meaning, c.caption(CardMeaning));
    if (onPage)
        m_ports.modes->ReadWord();
    // Label1(49) holds the position text that WordNavigation::updateCounts writes, such as 3 / 12.
    c.setCaption(u"Label1(147)", c.caption(u"Label1(49)"));

    // The speaker icon, the level picture and the banner follow the headword.
    const QRectF head = c.rect(Head);
    QRectF icon = c.rect(u"IconImage(33)");
    icon.moveLeft(right(head) + 45 * r());
    icon.moveTop(head.top() + head.height() / 2 - icon.height() / 2 + 30 * r());
    c.setRect(u"IconImage(33)", icon);
    c.setTop(u"IconImage(64)", icon.top() + 30 * r());
    c.setLeft(u"IconImage(64)", right(icon) + 60 * r());
    c.setTop(u"Picture7(63)", c.rect(u"IconImage(64)").top() - 90 * r());

    // Each word shown starts with an empty spelling box and no letter hints.
    clearWordPageBox();

    // The type is checked in this order: a positive user index wins, then a sentence word drawn in
    // WordColor counts as a new word, and anything else counts as system-chosen.
    QString kind;
    if (m_s.UserWordIndex.toInt() > 0)
        kind = QStringLiteral("用户指定");
    else if (c.colour(element(u"SenWordLabel", int(m_s.TokenIndex.toInt())), Controls::Colour::Fore) ==
             m_s.WordColor.toNumber())
        kind = QStringLiteral("生词");
    else
        kind = QStringLiteral("系统指定");
    c.setCaption(u"Label1(150)", kind);
    c.setLeft(u"IconImage(2)", right(c.rect(u"Label1(150)")) + 45 * r());

    // The cover has one square per meaning character, so a four-character meaning is covered by
    // four squares.
    m_s.WordChineseCover = QString(c.caption(Meaning).size(), QChar(u'■'));
    WordChineseSet();
    if (onPage) {
        const QString word = c.caption(Head);
        // Only headwords containing a space or a hyphen get WordPictureSet before the dictionary
        // lookup.
        if (word.contains(u' ') || word.contains(u'-'))
            m_ports.dictionary->WordPictureSet();
        m_s.CurrentDic = m_s.CurrentWord;
        m_ports.dictionary->FindDic();
    }
    // Applied again after the page-only dictionary calls, so the WordLate check decides the
    // meaning label last.
    WordChineseSet();
    if (onPage) {
        const QRectF page = c.rect(u"VoiceModePicture");
        // The box height fills the page down to 590*r above its bottom: a page 9000 high, with the
        // box top at 5000 and r at 1, gives 3410.
        c.setHeight(u"RichTextBox5", page.height() - c.rect(u"RichTextBox5").top() - 590 * r());
    }
}

// Shown: black text from the card, arrow pointers, and the Chinese line, dictionary box and strip
// visible, with Label1(151) hidden. Held back: the squares take Label1(221)'s background colour,
// hand pointers mark both labels as clickable, and the visibility is reversed.
void WordBrowse::revealMeaning(bool shown)
{
    Controls &c = this->c();
    c.setColour(Meaning, Controls::Colour::Fore, shown ? Black : c.colour(u"Label1(221)", Controls::Colour::Back));
    c.setCaption(Meaning, shown ? c.caption(CardMeaning) : m_s.WordChineseCover.toText());
    m_ports.modes->setPointer(Meaning, shown ? Qt::ArrowCursor : Qt::PointingHandCursor);
    c.setVisible(u"VoiceChineseTextLabel", shown);
    m_ports.modes->setPointer(u"VoiceChineseTextLabel", shown ? Qt::ArrowCursor : Qt::PointingHandCursor);
    c.setVisible(u"Label1(151)", !shown);
    c.setVisible(u"RichTextBox5", shown);
    c.setVisible(u"Picture7(62)", shown);
}

// The meaning is shown unless WordLate is checked; showHeldBack forces it shown.
void WordBrowse::WordChineseSet() { revealMeaning(!m_ports.menus->checked(u"WordLate")); }

// Lays the page out from top to bottom: badges and banner beside the level picture, the spelling
// frame under the meaning, the sentence row wrapped to the page, then the Chinese line, the strip
// and the dictionary box, each placed from the bottom of the one above.
void WordBrowse::SetCnTop()
{
    Controls &c = this->c();
    const double r = this->r();
    // Exam badges.
    const bool tagged = !c.caption(u"Label1(272)").isEmpty();
    for (const char16_t *n : {u"Label1(272)", u"Picture7(64)", u"WordPictureForm.Picture7(64)", u"Picture7(65)"})
        c.setVisible(n, tagged);
    const QRectF level = c.rect(u"IconImage(64)");
    const bool levelShown = c.isVisible(u"IconImage(64)");
    c.setTop(u"Picture7(64)", level.top() - 15 * r);
    // With the level picture visible, the badge starts 75*r after it; with it hidden, the badge is
    // pulled 60*r back over the picture's place.
    c.setLeft(u"Picture7(64)", right(level) + (levelShown ? 75 * r : -60 * r));
    // New-word badge right after the exam badge.
    const QRectF tag = c.rect(u"Picture7(64)");
    c.setLeft(u"Picture7(48)", right(tag));
    c.setTop(u"Picture7(48)", tag.top() - 15 * r);
    c.setLeft(u"Label1(161)", right(c.rect(u"Label1(162)")) + 30 * r);
    c.setWidth(u"Picture7(48)", right(c.rect(u"Label1(161)")) + 90 * r);
    // Banner after the last badge.
    double bannerLeft = (tagged ? right(tag) : right(level)) + 90 * r;
    if (c.isVisible(u"Picture7(48)"))
        bannerLeft += c.rect(u"Picture7(48)").width();
    c.setLeft(u"Picture7(63)", bannerLeft);
    // Spelling frame under the meaning, the sentence row under it.
    c.setTop(u"Picture7(11)", bottom(c.rect(Meaning)) + 75 * r);
    // RecordWordLabel(0) is the row's anchor: label 1 starts at its right edge, and the other
    // words are chained from it.
    c.setTop(u"RecordWordLabel(0)", bottom(c.rect(u"Picture7(11)")) + 60 * r);
    const double pageWidth = c.rect(u"VoiceModePicture").width();
    const int words = int(m_s.SenWordCount.toInt());
    double firstLeft = 0;
    // Each label starts where the one before ends, on the same line. It wraps to a new line at
    // label 1's left only when its right edge passes pageWidth − 500*r and its caption ends in a
    // letter, so a word ending in punctuation stays on the line. With pageWidth 12000 and r at 1,
    // a word ending at 11800 breaks.
    for (int i = 1; i <= words; ++i) {
        const QRectF prev = c.rect(element(u"RecordWordLabel", i - 1));
        QRectF label = c.rect(element(u"RecordWordLabel", i));
        label.moveTop(prev.top());
        label.moveLeft(prev.left() + prev.width());
        const QString caption = c.caption(element(u"RecordWordLabel", i));
        const QChar last = caption.isEmpty() ? QChar() : caption.back().toLower();
        // Taken before the wrap check, so a wrapping label 1 only moves down.
        if (i == 1)
            firstLeft = label.left();
        if (right(label) > pageWidth - 500 * r && last >= u'a' && last <= u'z') {
            label.moveTop(prev.top() + prev.height());
            label.moveLeft(firstLeft);
        }
        c.setRect(element(u"RecordWordLabel", i), label);
    }
    // Only the page height is used from here, for the box height below.
    const QRectF page = c.rect(u"VoiceModePicture");
    c.setWidth(u"RichTextBox5", pageWidth - c.rect(u"RichTextBox5").left() - 120 * r);
    // With SenWordCount at 0, the loop above is skipped and the Chinese line goes under the anchor
    // label.
    c.setTop(u"VoiceChineseTextLabel", bottom(c.rect(element(u"RecordWordLabel", words))) + 90 * r);
    c.setTop(u"Picture7(62)", bottom(c.rect(u"VoiceChineseTextLabel")) + 240 * r);
    c.setWidth(u"Picture7(62)", c.rect(u"RichTextBox5").width());
    // The box top overlaps the strip's bottom by 30*r.
    c.setTop(u"RichTextBox5", bottom(c.rect(u"Picture7(62)")) - 30 * r);
    // The box ends above the buttons wherever the lines above have put its top.
    if (m_s.ModeIndex.toInt() == 6)
        c.setHeight(u"RichTextBox5", std::max(0.0, page.height() - c.rect(u"RichTextBox5").top() - 590 * r));
    const double strip = c.rect(u"Picture7(62)").width();
    // Width and left are both half the strip width, so a strip 6000 wide gives an icon 3000 wide
    // starting at 3000.
    c.setWidth(u"IconImage(70)", strip / 2);
    c.setLeft(u"IconImage(70)", strip / 2);
}

// Acts only in automatic mode once CurrentReadCount equals RecordReadCount. The next new word
// comes from Command1, or from Command6 when Command1 is disabled.
void WordBrowse::WordNextSen()
{
    if (m_s.CurrentReadCount.toNumber() != m_s.RecordReadCount.toNumber() || !m_s.WordAutoMode)
        return;
    if (c().isEnabled(u"Command1"))
        m_ports.hints->Command1_Click();
    else
        m_ports.hints->Command6_Click();
    WordView();
    m_ports.modes->SetFoc();
}

// The same step as WordNextSen, without its read-count and mode checks and without SetFoc.
void WordBrowse::nextWordUnread()
{
    if (c().isEnabled(u"Command1"))
        m_ports.hints->Command1_Click();
    else
        m_ports.hints->Command6_Click();
    WordView();
}

// Entries are joined with CRLF; each empty entry leaves a blank line between the three sections.
QString WordBrowse::wordHelpText()
{
    return QStringList{
        QStringLiteral("“单词浏览”和“句子填空”界面中所选单词的类型："),
        QString(),
        QStringLiteral("【生词】"),
        QStringLiteral("课文中高亮显示的单词为默认生词（与课文下方生词列表中的单词相同），如需添加生词请在“全文浏览”界面中Ctrl+鼠标右键点击设置。"),
        QStringLiteral("显示方式：通过“上一词”、“下一词”按钮切换显示。"),
        QString(),
        QStringLiteral("【用户指定】"),
        QStringLiteral("正在进行点击操作的单词，例如：当前界面（“单词浏览”或“句子填空”）中点击指定的单词；“全文浏览”或“听辨句子”等界面中正在查词或点击的单词。"),
        QStringLiteral("显示方式：当前界面中直接点击指定，或在其他界面进行了单词点击操作后，进入当前界面时将会显示所点击的单词。"),
        QString(),
        QStringLiteral("【系统指定】"),
        QStringLiteral("如果当前句子中既没有生词，也没有进行查词或点击操作，系统会自动指定一个单词为当前单词。"),
        QStringLiteral("显示方式：进入“单词浏览”或“句子填空”界面时自动显示。"),
    }
        .join(QStringLiteral("\r\n"));
}

void WordBrowse::WordHelp() { m_ports.app->message(QStringLiteral("说明"), wordHelpText()); }

// --- The spelling box ----------------------------------------------------------------------

void WordBrowse::spellChanged()
{
    // Setting the box caption below can report another change while this one runs; the flag makes
    // that nested call return at once, so the terminator is cut only once.
    if (m_judging)
        return;
    m_judging = true;
    Controls &c = this->c();
    const double r = this->r();
    const QString word = c.caption(Head);
    QString typed = c.caption(Box);
    // By default the caret sits after the text and nothing is selected.
    m_selection = {int(typed.size()), 0};
    // A finished attempt: a terminator typed once the entry is as long as the word.
    if (!typed.isEmpty() && typed.size() - 1 >= word.size() && QStringView(u" ,.?!").contains(typed.back())) {
        typed.chop(1);
        c.setCaption(Box, typed);
        m_selection = {int(typed.size()), 0};
        // The first position that differs, ignoring case, or that lies past the word's end,
        // selects from there to the end and stores the count of correct letters in wnt. With the
        // word cat, typing cap gives selection {2, 1} and wnt 2, and typing cats gives {3, 1}. A
        // full match leaves the caret at the end.
        for (int k = 1; k <= typed.size(); ++k) {
            if (k > word.size() || typed[k - 1].toLower() != word[k - 1].toLower()) {
                m_selection = {k - 1, int(typed.size()) - k + 1};
                m_s.wnt = k - 1;
                m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\Wrong.wav"));
                break;
            }
        }
    }
    // The right panel is hidden on every change and shown again only on a match below.
    c.hide(RightPanel);
    // The width is in twips: the page's measure, or 120 per character without it, and never below
    // 1060*r. Twelve unmeasured characters give 1440.
    const double measured = measure ? measure(typed) : 120.0 * typed.size();
    const double width = std::max(1060 * r, measured);
    // Only the box's left is used; it does not move when the width changes.
    const QRectF box = c.rect(Box);
    c.setWidth(Box, width);
    c.setLeft(RightPanel, box.left() + width + 250 * r);
    c.setWidth(u"Picture7(40)", width);
    c.setLeft(u"IconImage(32)", box.left() + width);
    // An empty word is never spelled right.
    if (!word.isEmpty() && typed.toLower() == word.toLower()) {
        c.show(RightPanel);
        for (Variant *count : {&m_s.WriteWordCount, &m_s.CurrentWriteCount, &m_s.TodayWordCount})
            *count = count->toNumber() + 1;
        // A WordCountLabel of 0 means the lesson has no new words, so the message points to where
        // new words are set.
        c.setCaption(u"Label1(148)", c.caption(u"WordCountLabel") == u"0"
                                         ? QStringLiteral("拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词")
                                         : QStringLiteral("拼写正确，请按空格继续，或按删除键重写"));
        c.setWidth(RightPanel, c.rect(u"Label1(148)").width() + 145 * r);
        c.setWidth(u"ModeShape(26)", c.rect(RightPanel).width());
    }
    m_judging = false;
}

// Tries the next new word, then the first new word; with both buttons disabled, nothing happens.
void WordBrowse::nextFromBox()
{
    if (c().isEnabled(u"Command1"))
        m_ports.hints->Command1_Click();
    else if (c().isEnabled(u"Command6"))
        m_ports.hints->Command6_Click();
}

// Each call reveals one more letter of the headword: for cat, count 1 gives c and count 2 gives
// ca, and past the word's length the whole word stays. spellChanged then rejudges without a
// terminator, so only the full word matches.
void WordBrowse::fillLetters()
{
    m_s.RecordLetterCount += 1;
    const QString word = c().caption(Head);
    c().setCaption(Box, word.left(m_s.RecordLetterCount));
    spellChanged();
}

// A space with the right panel shown moves on and is swallowed; any other space passes through and
// can act as a terminator in spellChanged. A backslash is always swallowed: it moves on after a
// right answer and otherwise adds a letter hint. All other keys pass through.
bool WordBrowse::spellKey(QChar key)
{
    const bool right = c().isVisible(RightPanel);
    if (key == u' ' && right) {
        nextFromBox();
        m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
        return true;
    }
    if (key == u'\\') {
        if (right) {
            nextFromBox();
            m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
        } else {
            m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\type.wav"));
            fillLetters();
        }
        return true;
    }
    m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\type.wav"));
    return false;
}

// A release on the box acts like a backslash: the next word after a right answer, otherwise one
// more letter.
void WordBrowse::spellMouseUp()
{
    if (c().isVisible(RightPanel)) {
        nextFromBox();
        m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
        return;
    }
    m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\type.wav"));
    fillLetters();
}

// --- Menus -----------------------------------------------------------------------------------

void WordBrowse::menuChosen(const QString &item, int index)
{
    // The menu holder has already switched the check, so checked() reads the new state.
    const Ports &p = m_ports;
    if (item == u"WordLate") {
        p.sound->VoicePause();
        // Both warnings can appear, one after the other, and only in automatic mode with WordLate
        // now checked.
        if (p.menus->checked(u"WordLate") && m_s.WordAutoMode) {
            const QString tip = QStringLiteral("提示");
            if (p.menus->checked(u"WordIntTimeSet", 0) && p.menus->checked(u"WordReadNumSet", 0))
                p.app->message(tip, QStringLiteral("如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"));
            if (p.menus->checked(u"RecordModeReadSet", 0))
                p.app->message(tip, QStringLiteral("使用词义自动缓出功能，句子朗读至少1次"));
        }
        WordChineseSet();
        p.modes->ReadWord();
    } else if (item == u"RecordModeSet") {
        // Index 1 is automatic and 0 is manual. Any other index skips the warnings and returns
        // before the checks change.
        const bool automatic = index == 1;
        if (automatic && p.menus->checked(u"WordLate")) {
            const QString tip = QStringLiteral("提示");
            if (p.menus->checked(u"WordIntTimeSet", 0) && p.menus->checked(u"WordReadNumSet", 0))
                p.app->message(tip, QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"));
            if (p.menus->checked(u"RecordModeReadSet", 0))
                p.app->message(tip, QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"));
        } else if (index == 0) {
            p.speech->loadAudioRecorder(); // manual mode records the learner's reading
        }
        if (index != 0 && index != 1)
            return;
        // The two mode items stay mutually exclusive, and WordLate's caption names the automatic
        // or the manual form of the feature.
        p.menus->setChecked(u"RecordModeSet", 1, automatic);
        p.menus->setChecked(u"RecordModeSet", 0, !automatic);
        m_s.WordAutoMode = automatic;
        p.menus->setCaption(u"WordLate", -1, automatic ? QStringLiteral("词义缓出") : QStringLiteral("点出词义"));
    } else if (item == u"WordToolColor") {
        p.sound->VoicePause();
        // A cancelled colour choice leaves ToolColor and the highlight as they were.
        if (const auto colour = p.app->chooseColour(unsigned(m_s.ToolColor.toNumber()))) {
            m_s.ToolColor = qint64(*colour);
            c().setColour(element(u"RecordWordLabel", int(m_s.CurrentWriteIndex.toInt())), Controls::Colour::Fore,
                          qint64(*colour));
        }
    } else if (item == u"WordAction") {
        switch (index) {
        case 0: p.modes->ReadWord(); break;
        case 1:
            // AllSetWord and SenSetWord are raised only for the marking call and GetWord, then
            // lowered again. Mode 1 marks through SetAllKeyWord; other modes mark through
            // SetSenKeyWord.
            m_s.AllSetWord = true;
            m_s.SenSetWord = true;
            if (m_s.ModeIndex.toInt() == 1)
                p.words->SetAllKeyWord();
            else
                p.words->SetSenKeyWord();
            p.hints->GetWord();
            m_s.AllSetWord = false;
            m_s.SenSetWord = false;
            break;
        // Items 2 and 3 open the word page and the fill-in page as from the word menu.
        case 2: openTemporaryPage(6, true); break;
        case 3: openTemporaryPage(9, true); break;
        default: break;
        }
    } else if (item == u"ToRecordMode") {
        openTemporaryPage(6, false);
    } else if (item == u"ListToWrite") {
        openTemporaryPage(9, false);
    }
}

void WordBrowse::openTemporaryPage(int mode, bool fromWordMenu)
{
    const Ports &p = m_ports;
    if (fromWordMenu) {
        // Leaving full screen in mode 5 depends on the AllScreen caption reading 退出全屏.
        if (m_s.ModeIndex.toInt() == 5 && p.menus->caption(u"AllScreen") == u"退出全屏")
            p.video->xxcc();
        if (m_s.ModeIndex.toInt() == 12)
            p.modes->MiniClose();
    }
    if (p.menus->checked(u"CurrentWordRead"))
        p.modes->ReadWord();
    m_s.ModeIndex = mode;
    p.modes->ModeSelect();
    p.modes->SetFoc();
    p.modes->SetTabMarker();
    // From the other menus, the page's entry routine (IntoRecord or IntoWordMode) runs here. From
    // the word menu it does not, and mode 6 only gets timer slot 38 started.
    if (!fromWordMenu) {
        if (mode == 6)
            IntoRecord();
        else
            p.words->IntoWordMode();
    }
    // The opened page's banner is shown and Picture7(49) is hidden.
    c().show(mode == 6 ? u"Picture7(63)" : u"Picture7(59)");
    c().hide(u"Picture7(49)");
    if (fromWordMenu) {
        p.video->sck();
        if (mode == 6)
            p.modes->startTimer25(38);
    }
}

void WordBrowse::RecordWordLabel_MouseUp(int k, bool rightButton)
{
    // SenCurrentWord is set even when the click is then ignored: only captions starting with a
    // letter from a to z go on.
    m_s.SenCurrentWord = k;
    const QString caption = c().caption(element(u"RecordWordLabel", k)).toLower();
    if (caption.isEmpty() || caption.at(0) < u'a' || caption.at(0) > u'z')
        return;
    // The token is taken before the marks and again after GetWord; the current word changes only
    // if both takes succeed.
    const auto token = [&] { return lesson::takeWordToken(m_s, m_ports.lesson->currentRecord(), k); };
    if (!token())
        return;
    words::sentenceWordMarks(m_s, m_ports, k, rightButton);
    // A UserWordIndex within range makes GetWord choose k, and a positive one makes WordView label
    // the word as user-chosen.
    m_s.UserWordIndex = k;
    m_ports.hints->GetWord();
    if (!token())
        return;
    m_s.CurrentWord = m_s.TokenWord;
    m_ports.dictionary->FindCurrentWord();
    m_ports.sound->VoicePause();
    m_ports.modes->ReadWord();
    m_ports.words->SetWordCommand();
    SetCnTop();
}

void WordBrowse::RecordWordLabel_MouseMove()
{
    // The tip stays while timer slot 7 is running.
    if (c().isVisible(u"Picture7(17)") && !m_ports.modes->isTimer25Running(7))
        c().setVisible(u"Picture7(17)", false);
}

bool WordBrowse::RichTextBox5_MouseMove()
{
    m_ports.dictionary->hideWordCard();
    // False in edit mode.
    return !m_s.WordEditMode;
}

void WordBrowse::RichTextBox5_MouseUp(bool textSelected)
{
    if (textSelected)
        c().setVisible(u"Picture7(63)", false);
    m_ports.modes->GoAll();
}

// Only the left button (1) pauses the voice. When the meaning is shown while WordLate is checked,
// the press moves to the next new word, or to the first one when Command1 is disabled.
void WordBrowse::pagePressed(int button)
{
    Controls &c = this->c();
    if (button == 1)
        m_ports.sound->VoicePause();
    m_ports.dictionary->hideWordCard();
    m_ports.modes->SetFoc();
    if (c.caption(Meaning) == c.caption(CardMeaning) && m_ports.menus->checked(u"WordLate")) {
        if (c.isEnabled(u"Command1"))
            m_ports.hints->Command1_Click();
        else if (c.isEnabled(u"Command6"))
            m_ports.hints->Command6_Click();
    }
    m_s.WordEditMode = false;
}
