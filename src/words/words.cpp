/*
 * Keeps the lesson's new-word list and the actions on new-word marks: toggling a mark on a
 * sentence token, removing a listed word's first mark, rebuilding the list rows with meanings from
 * a cached entry text or the word table, the list's mouse and menu actions, phrase splitting and
 * the new-word selector. Sentence records are read and written through the lesson port; after each
 * save, saveAndRebuild reloads and restyles the list. WordLevels and WordBrowse are created only
 * on first use. Every page callback in m_pages is checked before it is called, and
 * m_listWordIndex, a 1-based row, links the list actions to WordInLesson.
 */
#include "words/words.h"

#include "dictionary/wordtable.h"
#include "lesson/wordtoken.h"
#include "modes/controls.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "words/sentencewordmarks.h"

namespace {

const QString newWordMark = QString(WordToken::NewWordMark);
// RGB(2, 2, 2): new words while highlighting is off; RGB(1, 1, 1): a chosen pure black.
constexpr qint64 plainNewWordColour = 2 + 2 * 256 + 2 * 65536;
constexpr qint64 blackNewWordColour = 1 + 1 * 256 + 1 * 65536;

// The list's lookup of a row's word in an entry text ("$" entry "$" entry ... "$"): the
// entry that starts with "$" word "[", letter case aside.
std::optional<QString> memoEntry(const QString &memo, const QString &word)
{
    // With memo "$apple[a]fruit$book[b]thing$" and word "Book", the match starts at "$book[", the
    // end is the next "$", and "book[b]thing" is returned; an entry with no "$" after it runs to
    // the end of the text.
    const qsizetype at = memo.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const qsizetype end = memo.indexOf(u'$', at + 1);
    return memo.mid(at + 1, end < 0 ? -1 : end - at - 1);
}

// The phonetic lies between the first "[" and the first "]", and the meaning is everything after
// that "]". "book[b]thing" gives "[b]" and "thing"; "book[]x" gives the empty placeholder and "x";
// with no "]" the meaning is empty. The entry's own headword is ignored and form is used.
NewWordRow rowFromEntry(const QString &form, const QString &entry)
{
    NewWordRow row;
    row.form = form;
    const qsizetype open = entry.indexOf(u'[');
    const qsizetype close = entry.indexOf(u']');
    const QString phonetic = open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : QString();
    row.phonetic = phonetic.isEmpty() ? QStringLiteral("[]   ") : u'[' + phonetic + u']';
    row.meaning = close >= 0 ? entry.mid(close + 1) : QString();
    return row;
}

} // namespace

Words::Words(Form1State &state, const Ports &ports, std::function<Controls &()> controls,
             std::function<const WordLists &()> lists, WordLevels::PictureSetter picture)
    : m_s(state)
    , m_ports(ports)
    , m_controls(std::move(controls))
    , m_lists(std::move(lists))
    , m_picture(std::move(picture))
{
}

WordLevels &Words::levels()
{
    // The controls are fetched once, when the levels are first needed, and handed to WordLevels at
    // that point.
    if (!m_levels)
        m_levels = std::make_unique<WordLevels>(m_s, m_controls(), m_lists, m_picture);
    return *m_levels;
}

void Words::SetWordLevel() { levels().SetWordLevel(); }

void Words::nsk() { levels().nsk(); }

void Words::SetListLevel() { levels().SetListLevel(); }

// The five levels: the card goes, the sentence stays paused after the message.
void Words::skl()
{
    m_ports.dictionary->hideWordCard();
    m_ports.sound->VoicePause();
    m_ports.app->message(QStringLiteral("提示"), WordLists::levelMessage());
}

// The exam list of the tag clicked; the card and the sound stay as they are.
void Words::msl()
{
    // examMessage returns nothing for text that is not an exam tag, so no message box shows then.
    const QString text = WordLists::examMessage(m_s.CurrentWordLevel.toText());
    if (!text.isEmpty())
        m_ports.app->message(QStringLiteral("提示"), text);
}

// Sentence i sits at list position i - 1; a count of zero or less gives an empty list.
QStringList Words::records() const
{
    QStringList list;
    const int n = int(m_s.AllSenCount.toInt());
    list.reserve(qMax(0, n));
    for (int i = 1; i <= n; ++i)
        list.append(m_ports.lesson->BasicLabel(i));
    return list;
}

// --- New-word marks --------------------------------------------------------------------

// Token TokenIndex of sentence f toggled by its own mark (the colours follow the marks, so
// a stored colour that equals the plain one cannot make a second mark). Label k of the
// sentence pages shows it.
void Words::toggleSentenceWord(int k, bool)
{
    const int f = int(m_s.f.toInt());
    // f must name an existing sentence, 1..AllSenCount.
    if (f < 1 || f > m_s.AllSenCount.toInt())
        return;
    const QString record = m_ports.lesson->BasicLabel(f);
    const lesson::WordTokenResult t = lesson::GetWordToken(record, m_s.TokenIndex.toInt());
    if (!t.found)
        return;
    // A token without the mark gains it, and a marked one loses it.
    const bool mark = t.bmf != newWordMark;
    const std::optional<QString> changed = newwords::setMark(record, t.TokenStart, mark);
    if (!changed)
        return; // punctuation, a piece without a dictionary form
    m_ports.lesson->setBasicLabel(f, *changed);
    m_s.bmf = mark ? newWordMark : QString();
    // The sentence page's label is recoloured only when a label number was given.
    if (m_pages.recolourSentenceWord && k >= 1)
        m_pages.recolourSentenceWord(k, mark);
    saveAndRebuild();
}

// The save writes the key-sentence view's records into their own whole-lesson entries.
void Words::saveAndRebuild()
{
    // The save comes first so the list is rebuilt from saved records. Resetting HoverReadRow lets
    // the next hover on any row restart hover reading.
    m_ports.lesson->SaveData();
    m_ports.textPages->markCurrentSentence();
    LoadWordList();
    ListMode();
    m_s.HoverReadRow = 0;
}

void Words::SetAllKeyWord()
{
    if (!m_s.AllSetWord)
        return;
    toggleSentenceWord(int(m_s.TokenIndex.toInt()), false);
}

void Words::SetSenKeyWord()
{
    if (!m_s.SenSetWord.toFlag())
        return;
    toggleSentenceWord(int(m_s.CurrentWriteIndex.toInt()), false);
}

// The word page's headword in the current sentence: its token becomes the current one.
void Words::AddKeyWord()
{
    // CurrentWriteIndex is cleared first, so a caller that finds it still 0 knows no label
    // matched.
    m_s.CurrentWriteIndex = 0;
    const QString w = m_controls().caption(QStringLiteral("Label1(142)"));
    const int f = int(m_s.f.toInt());
    if (w.isEmpty() || f < 1 || f > m_s.AllSenCount.toInt())
        return;
    // The first token whose dictionary form equals the headword exactly is taken, and the first
    // label with that token's text becomes current; if no label has that text, the search stops
    // anyway.
    for (const newwords::TokenAt &t : newwords::tokens(m_ports.lesson->BasicLabel(f))) {
        if (t.form != w)
            continue;
        const int count = int(m_s.SenWordCount.toInt());
        for (int j = 1; j <= count; ++j) {
            if (m_ports.lesson->senWordText(j) == t.text) {
                m_s.CurrentWriteIndex = j;
                m_s.TokenIndex = t.piece;
                return;
            }
        }
        return;
    }
}

// The row's word loses its first mark in the lesson.
void Words::DelKeyWord()
{
    if (m_listWordIndex < 1 || m_listWordIndex > m_rows.size())
        return;
    const QString w = m_rows[m_listWordIndex - 1].form;
    const QStringList list = records();
    // Sentences are searched in order and the first marked token with the row's form is unmarked;
    // the search ends there even when setMark reports no change.
    for (int i = 0; i < list.size(); ++i) {
        for (const newwords::TokenAt &t : newwords::tokens(list[i])) {
            if (!t.marked || t.form != w)
                continue;
            if (const auto changed = newwords::setMark(list[i], t.open + 1, false)) {
                m_ports.lesson->setBasicLabel(i + 1, *changed);
                // The recolour passes the token's piece number as the label index, and only when
                // that sentence is the current one.
                if (i + 1 == m_s.f.toInt() && m_pages.recolourSentenceWord)
                    m_pages.recolourSentenceWord(t.piece, false);
                saveAndRebuild();
            }
            return;
        }
    }
}

void Words::ListDelWord_Click()
{
    const int mode = int(m_s.ModeIndex.toInt());
    if (mode == 6) {
        AddKeyWord();
        if (m_s.CurrentWriteIndex.toInt() >= 1) {
            // SetSenKeyWord acts only while SenSetWord is set, so the flag is raised just for this
            // call and then cleared.
            m_s.SenSetWord = true;
            SetSenKeyWord();
            m_s.SenSetWord = false;
        }
    } else if (mode == 1) {
        DelKeyWord();
    }
    m_ports.hints->GetWord();
}

void Words::nlf_Click(int index, std::optional<qint64> chosenColour)
{
    if (index == 0) {
        m_ports.app->message(QStringLiteral("提示"),
                             QStringLiteral("添加生词方法：鼠标右键点击句中单词，在弹出的查词窗口中点击文本图标并选择“将当前单词设为生词”，"
                                            "取消生词请重复该操作（快捷键：Ctrl+鼠标右键点击单词）。"));
    } else if (index == 1) {
        showForm18();
    } else if (index == 3) {
        // The menu has switched its check already.
        if (!m_ports.menus->checked(u"nlf", 3)) {
            m_s.LastWordColor = m_s.WordColor;
            m_s.WordColor = plainNewWordColour;
        } else {
            m_s.WordColor = m_s.LastWordColor.isEmpty() || m_s.LastWordColor.toInt() == plainNewWordColour
                                ? Variant(255)
                                : m_s.LastWordColor;
        }
        m_ports.textPages->refreshLook();
    } else if (index == 4 && chosenColour) {
        // A chosen 0 is stored as blackNewWordColour, 65793, and any other value is stored as
        // chosen.
        m_s.WordColor = *chosenColour == 0 ? blackNewWordColour : *chosenColour;
        m_ports.textPages->refreshLook();
    }
}

void Words::CloseWordList_Click() { SetWordTop(); }

// --- The list ----------------------------------------------------------------------------

void Words::LoadWordList()
{
    // Each listed word looks first in the cached entry text, then in the word table. The new cache
    // holds only the entries found for words listed now, so a word dropped from the list also
    // drops out of it.
    m_rows = newwords::listWords(records());
    QString memo = QStringLiteral("$");
    QList<NewWordRow> rows;
    rows.reserve(m_rows.size());
    for (const newwords::ListWord &w : m_rows) {
        std::optional<QString> entry = memoEntry(m_memo, w.form);
        if (!entry && m_table) {
            if (const auto e = m_table->find(w.form))
                entry = e->headword + u'[' + e->phonetic + u']' + e->meaning;
        }
        if (entry) {
            rows.append(rowFromEntry(w.form, *entry));
            memo += *entry + u'$';
        } else {
            // A word with no entry anywhere gets a placeholder row and adds nothing to the cache.
            rows.append({w.form, QStringLiteral("[]       "), QStringLiteral("暂无解释")});
        }
    }
    m_memo = memo;
    if (m_pages.list)
        m_pages.list->setRows(rows);
    SetWordTop();
}

void Words::ListMode()
{
    if (m_pages.list)
        m_pages.list->applyStyle(int(m_s.WordStudyIndex.toInt()));
}

void Words::SetWordTop()
{
    // The list is open only while CloseWord is 0.
    if (m_pages.list)
        m_pages.list->setOpen(m_s.CloseWord.toInt() == 0);
    if (m_pages.placeList)
        m_pages.placeList();
}

// The row's word becomes current in the first sentence that marks it. A row that names no
// marked word (a list from before a change) leaves the current sentence as it is.
void Words::WordInLesson()
{
    if (m_listWordIndex < 1 || m_listWordIndex > m_rows.size())
        return;
    const QString w = m_rows[m_listWordIndex - 1].form;
    // markedPlace yields the first sentence that marks the word; a sentence below 1 means none
    // does.
    const newwords::WordPlace place = newwords::markedPlace(records(), w);
    if (place.sentence < 1)
        return;
    m_s.f = place.sentence;
    m_ports.lesson->LoadSentence();
    int pick = 0;
    const int count = int(m_s.SenWordCount.toInt());
    // The first label whose text equals the token's text is chosen; without one, the token's piece
    // number is used as the label index.
    for (int j = 1; j <= count && pick == 0; ++j)
        if (m_ports.lesson->senWordText(j) == place.text)
            pick = j;
    if (pick == 0)
        pick = place.piece;
    // UserWordIndex is set before GetWord, and TokenIndex and CurrentWriteIndex after it, so the
    // last two end up as pick whatever GetWord sets.
    m_s.UserWordIndex = pick;
    m_ports.hints->GetWord();
    m_s.TokenIndex = pick;
    m_s.CurrentWriteIndex = pick;
    const lesson::WordTokenResult t = lesson::GetWordToken(m_ports.lesson->BasicLabel(place.sentence), pick);
    if (t.found) {
        m_s.TokenWord = t.TokenForm;
        m_s.bmf = t.bmf;
        m_s.CurrentWord = t.TokenForm;
    }
    // The sound is paused and its read timer stopped, so a row choice never keeps reading the old
    // sentence.
    m_ports.sound->VoicePause();
    m_ports.sound->setTimer(SoundTimer::ReadTimer, false);
    m_ports.sound->CloseTimer();
    m_s.CurrentReadCount = -100;
}

void Words::showForm18()
{
    if (m_pages.showSelector)
        m_pages.showSelector();
}

// --- Phrase splitting ----------------------------------------------------------------------

void Words::CutWord()
{
    const int f = int(m_s.f.toInt());
    const QString w = m_ports.lesson->senWordText(int(m_s.CurrentWriteIndex.toInt()));
    // Without a card callback the three row words are empty strings.
    const std::array<QString, 3> rows = m_pages.cardRowWords ? m_pages.cardRowWords() : std::array<QString, 3>{};
    std::optional<QString> split;
    // For a sentence index out of range, split stays empty and only the message shows.
    if (f >= 1 && f <= m_s.AllSenCount.toInt())
        split = newwords::splitPhrase(m_ports.lesson->BasicLabel(f), w, m_s.TokenWord.toText(), rows);
    if (!split) {
        m_ports.sound->VoicePause();
        m_ports.app->message(QStringLiteral("提示"), QStringLiteral("当前单词不是可拆分的词组，未作拆分"));
        return;
    }
    // The changed record is saved and the lesson reloaded, so the split appears in the lesson.
    m_ports.lesson->setBasicLabel(f, *split);
    m_ports.lesson->SaveData();
    m_ports.lesson->LoadData();
    m_ports.sound->VoicePause();
    m_ports.app->message(QStringLiteral("提示"), QStringLiteral("词组拆分完毕"));
}

void Words::CutListSet()
{
    // The current word must be the token's word before the dictionary lookup and the command set,
    // which CutWord then depends on.
    m_s.CurrentWord = m_s.TokenWord;
    m_ports.dictionary->FindCurrentWord();
    m_ports.dictionary->WordPictureSet();
    SetWordCommand();
    CutWord();
}

// --- The new-word selector -----------------------------------------------------------------

QList<newwords::SelectorItem> Words::selectorItems(newwords::SelectorSort sort) const
{
    return newwords::selectorItems(records(), m_lists(), sort);
}

void Words::applySelector(const QList<newwords::SelectorItem> &items)
{
    const QStringList before = records();
    // The key-sentence view is used only when both whole-lesson callbacks exist; otherwise the
    // shown records are treated as the whole lesson.
    const bool keyView = m_s.ShowLessonMode.toInt() == 1 && m_pages.wholeLesson && m_pages.setWholeLesson;
    QStringList after;
    if (!keyView) {
        after = newwords::applySelection(before, items);
    } else {
        // The shown key sentences: a ticked word marked once when none of them marks it;
        // the whole lesson: an unticked word loses every mark. The save then writes the
        // shown records into their own whole-lesson entries.
        after = newwords::applySelection(before, items, true);
        QList<newwords::SelectorItem> unticked;
        for (const newwords::SelectorItem &i : items)
            if (!i.checked)
                unticked.append(i);
        m_pages.setWholeLesson(newwords::applySelection(m_pages.wholeLesson(), unticked));
    }
    // Only records that differ are written back, then everything is saved once and reloaded.
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            m_ports.lesson->setBasicLabel(i + 1, after[i]);
    m_ports.lesson->SaveData();
    m_ports.lesson->LoadData();
}

// --- The list's mouse actions ----------------------------------------------------------------

namespace {

// Whether a click on the area reads the word in the style (else it shows or hides cells).
bool areaReads(int area, int style)
{
    // Area 0 reads in styles 0 and 1, and any other area reads in styles 0 and 2. In style 1, a
    // click on area 2 toggles its cells instead.
    return area == 0 ? style == 0 || style == 1 : style == 0 || style == 2;
}

} // namespace

void Words::prepareRowMenu(int row)
{
    // The row becomes current through WordInLesson before the captions are set, because they
    // depend on the record and the token word it loads.
    m_s.ViewMode = 2;
    m_s.SeeMode = 2;
    m_listWordIndex = row;
    WordInLesson();
    MenusPort &menus = *m_ports.menus;
    // A record that ends with "@#" is treated as a key sentence, and the item then offers to
    // remove that.
    const bool key = m_ports.lesson->currentRecord().endsWith(QStringLiteral("@#"));
    menus.setCaption(u"WebListWord", 3, key ? QStringLiteral("取消单词所在句为重点句") : QStringLiteral("将单词所在句设为重点句"));
    menus.setCaption(u"WebListWord", 4,
                     m_s.CurrentBook == u"我的笔记本" ? QStringLiteral("将当前句从笔记本中删除")
                                                       : QStringLiteral("将单词所在句导入笔记本"));
    menus.setCaption(u"ListDelWord", -1, QStringLiteral("删除当前单词"));
    for (const char16_t *item : {u"ListAddWord", u"ToRecordMode"})
        menus.setVisible(item, -1, true);
    menus.setVisible(u"WebListWord", 2, true);
    const QString word = m_s.TokenWord.toText();
    // Only a word with a hyphen or a space shows the split and look-up items.
    const bool phrase = word.contains(u'-') || word.contains(u' ');
    menus.setVisible(u"CutListWord", -1, phrase);
    menus.setVisible(u"LookWordFind", -1, phrase);
    // tzb: the style items only on the full-text page.
    const bool fullText = m_s.ModeIndex.toInt() == 1;
    for (int i = 0; i < 4; ++i)
        menus.setVisible(u"ClickListWord", i, fullText);
    menus.setVisible(u"WebListWord", 5, fullText);
    menus.setVisible(u"LookThisSen", -1, false);
    menus.setCaption(u"ListToWrite", -1, QStringLiteral("用当前单词做填空"));
}

void Words::listRowPress(int row, int, Qt::MouseButton button)
{
    m_s.SeeMode = 2;
    // A left press starts timer 36 when AllMiniWord is set and timer 40 otherwise; a right press
    // opens the row menu, which already makes the row current.
    if (button == Qt::LeftButton)
        m_ports.modes->startTimer25(m_s.AllMiniWord ? 36 : 40);
    if (button == Qt::RightButton) {
        prepareRowMenu(row);
        m_ports.menus->popup(u"WordListSet", false);
        return;
    }
    m_listWordIndex = row;
    WordInLesson();
}

void Words::listRowRelease(int, Qt::MouseButton button)
{
    // Timer 40 is stopped on any release, and timer 36 only on a left release.
    m_ports.modes->stopTimer25(40);
    if (button == Qt::LeftButton)
        m_ports.modes->stopTimer25(36);
}

void Words::listRowClick(int row, int area)
{
    m_s.MenuWordSen = false;
    const int style = int(m_s.WordStudyIndex.toInt());
    if (areaReads(area, style)) {
        m_ports.modes->ReadWord();
    } else if (m_pages.list) {
        // Area 0 toggles cells 0 and 1 together, and other areas cell 2. The first cell's state
        // decides: if cell 0 is shown, both cells are hidden.
        const QList<int> cells = area == 0 ? QList<int>{0, 1} : QList<int>{2};
        const bool hide = !m_pages.list->isCellHidden(row, cells.front());
        for (int c : cells)
            m_pages.list->setCellHidden(row, c, hide);
    }
    m_controls().setVisible(QStringLiteral("Picture7(49)"), false);
    m_ports.modes->SetFoc();
    placeLevelBadge(row);
    SetListLevel();
    m_ports.progress->WordStudyAdd();
}

// The current word's level beside row k (or "no level" with the level and exam badges
// hidden), its contents laid out left to right.
void Words::placeLevelBadge(int row)
{
    Controls &c = m_controls();
    // A ratio of 0 or less is taken as 1.
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    const QString level = c.caption(u"Label7(0)");
    c.setCaption(u"Label1(270)", level.isEmpty() ? QStringLiteral("当前单词无分级") : level);
    c.setVisible(u"Picture7(61)", !level.isEmpty());
    c.setVisible(u"Picture7(67)", !level.isEmpty());
    c.show(u"Picture7(71)");
    const QRectF stars = c.rect(u"IconImage(67)");
    c.setRect(u"IconImage(67)", QRectF(45 * r, 45 * r, stars.width(), stars.height()));
    const QRectF text = c.rect(u"Label1(270)");
    // The badge is as high as its tallest part plus 90 twips. With r = 1, stars 300 by 200 and
    // text 600 by 150, the height is 290, the text goes to x 390 and y 70, and the badge is 1050
    // wide.
    const double height = std::max(stars.height(), text.height()) + 90 * r;
    c.setRect(u"Label1(270)", QRectF(45 * r + stars.width() + 45 * r, (height - text.height()) / 2, text.width(), text.height()));
    const QRectF tag = c.rect(u"Label1(275)");
    c.setRect(u"Label1(275)", QRectF(0, 30 * r, tag.width(), tag.height()));
    c.setHeight(u"Picture7(67)", tag.height() + 60 * r);
    const QRectF add = c.rect(element(u"WordAddImage", row));
    // The badge sits 375 twips right of the row's add image and 30 twips below its top.
    c.setRect(u"Picture7(61)", QRectF(add.left() + 375 * r, add.top() + 30 * r,
                                     45 * r + stars.width() + 45 * r + text.width() + 60 * r, height));
}

void Words::listRowHover(int row)
{
    m_s.ViewMode = 2;
    // Hover reading applies in style 3 over a row whose word cell is hidden; timer 14 restarts
    // only when the pointer reaches a new row, so resting on one row reads it once.
    if (m_s.WordStudyIndex.toInt() == 3 && m_pages.list && m_pages.list->isCellHidden(row, 0)) {
        if (m_s.HoverReadRow.toInt() != row) {
            m_ports.modes->restartTimer25(14);
            m_listWordIndex = row;
        }
        m_s.HoverReadRow = row;
    }
    // The level badges go whenever the pointer changes rows; Picture7(49) stays while a menu
    // sentence tip is open.
    if (m_pointerRow != row) {
        Controls &c = m_controls();
        for (const char16_t *badge : {u"Picture7(61)", u"Picture7(67)", u"Picture7(71)"})
            c.hide(badge);
        if (!m_s.MenuWordSen)
            c.hide(u"Picture7(49)");
    }
    m_pointerRow = row;
}

void Words::listSpeaker(int row)
{
    m_s.ViewMode = 2;
    m_s.SeeMode = 2;
    m_listWordIndex = row;
    WordInLesson();
    m_ports.modes->ReadWord();
}

void Words::listMenuPress(int row, Qt::MouseButton button)
{
    prepareRowMenu(row);
    if (button == Qt::LeftButton)
        m_ports.modes->startTimer25(36);
}

void Words::listMenuRelease(int, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_ports.modes->stopTimer25(36);
    // On a left release, the menu opens only in mode 1.
    if (m_s.ModeIndex.toInt() == 1)
        m_ports.menus->popup(u"WordListSet", false);
}

void Words::listReset()
{
    ListMode();
    m_s.HoverReadRow = 0;
}

void Words::listBackground()
{
    m_s.SeeMode = 2;
    m_s.MenuWordSen = false;
    m_ports.modes->SetFoc();
    m_ports.dictionary->hideWordCard();
    m_controls().setVisible(QStringLiteral("Picture7(49)"), false);
}

void Words::WebListWord_Click(int index)
{
    // Item 2 shows the sentence tip, then places it beside the current row.
    if (index == 2) {
        m_s.MenuWordSen = true;
        WordSenTip();
        hdw();
    } else if (index == 3) {
        // AllSetWord is raised only for the duration of SetAllKeySen.
        m_s.AllSetWord = true;
        m_ports.notebook->SetAllKeySen();
        m_s.AllSetWord = false;
    } else if (index == 4) {
        // Outside the notebook the sentence is added to it. Inside it, deleting is refused while
        // only key sentences are shown.
        if (m_s.CurrentBook != u"我的笔记本")
            m_ports.notebook->SetNote();
        else if (m_s.ShowLessonMode.toInt() == 1)
            m_ports.app->message(QStringLiteral("提示"), QStringLiteral("请切换回“显示全文”模式再删除"));
        else
            m_ports.notebook->ToDel();
    }
}

// --- The word-browsing page ----------------------------------------------------------------

WordBrowse &Words::browse()
{
    // WordBrowse keeps the controls callback, not a reference fetched once.
    if (!m_browse)
        m_browse = std::make_unique<WordBrowse>(m_s, m_ports, m_controls);
    return *m_browse;
}

// The current word and the way through the new words belong to the fill-in page.
void Words::SetWordCommand() { m_ports.hints->SetWordCommand(); }
// Both names lead to the same hints action.
void Words::firstNewWordOfLesson() { m_ports.hints->WordFrist(); }
void Words::WordFrist() { m_ports.hints->WordFrist(); }
void Words::IntoWordMode() { m_ports.hints->IntoWordMode(); }
void Words::SetCnTop() { browse().SetCnTop(); }
void Words::IntoRecord() { browse().IntoRecord(); }
void Words::WordView() { browse().WordView(); }
void Words::WordNextSen() { browse().WordNextSen(); }
void Words::nextWordUnread() { browse().nextWordUnread(); }
void Words::showHeldBack() { browse().showHeldBack(); }
void Words::clearWordPageBox() { browse().clearWordPageBox(); }
void Words::WordHelp() { browse().WordHelp(); }

// --- The sentence tip ------------------------------------------------------------------------

void Words::WordSenTip()
{
    // The word's own sound is stopped before the tip opens and the sentence plays.
    m_ports.sound->WordSoundStop();
    QStringList labels;
    const int n = int(m_s.SenWordCount.toInt());
    for (int k = 1; k <= n; ++k)
        labels << m_ports.lesson->senWordText(k);
    if (m_pages.showSentenceTip)
        m_pages.showSentenceTip(labels, m_ports.lesson->senChineseText(), int(m_s.CurrentWriteIndex.toInt()));
    m_ports.sound->SenPlayCommand_Click();
}

void Words::hdw()
{
    // The tip is placed only for a row that exists.
    if (m_pages.placeSentenceTip && m_listWordIndex >= 1 && m_listWordIndex <= m_rows.size())
        m_pages.placeSentenceTip(m_listWordIndex);
}

void Words::SenTipLabel_Click(int i)
{
    // SenCurrentWord is recorded even for a label that is not a letter word.
    m_s.SenCurrentWord = i;
    if (!newwords::isLetterWord(m_ports.lesson->senWordText(i)))
        return;
    const auto parse = [&] { return lesson::takeWordToken(m_s, m_ports.lesson->currentRecord(), i); };
    // The first parse only checks that the label holds a word token; it runs again after GetWord
    // and the index change, so its state is the last written before showTokenWord.
    if (!parse())
        return;
    m_ports.notebook->SetAllKeySen();
    // Holding Shift outside the notebook also adds the sentence to the notebook.
    if (m_s.CurrentBook != u"我的笔记本" && m_s.ShiftHeld)
        m_ports.notebook->SetNote();
    m_s.UserWordIndex = i;
    m_ports.hints->GetWord();
    m_s.CurrentWriteIndex = i;
    parse();
    words::showTokenWord(m_s, m_ports);
    SetWordCommand();
}
