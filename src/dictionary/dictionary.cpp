/*
 * Drives the word card: it looks up the current word, lays out the card's named controls, builds
 * the dictionary article and shows the card near the pointer. It also turns card clicks,
 * sentence-word mouse events and menu choices into actions. Lookup results are kept in Form1State
 * (CardCharCount, CardTextWidth, CurrentDic) and in members such as m_opened and m_openedToken,
 * which the edit handlers check before writing back. A full show runs FindCurrentWord,
 * WordPictureSet and ShowWordPicture in that order; WordPictureSet and bmr call stb to restack the
 * layout after captions or sizes change.
 */
#include "dictionary/dictionary.h"

#include "dictionary/articlesdocument.h"
#include "dictionary/formnoteviewer.h"
#include "dictionary/inflection.h"
#include "dictionary/wordpictureform.h"
#include "lesson/wordtoken.h"
#include "modes/controls.h"
#include "platform/programfolder.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "window/twips.h"
#include "words/sentencewordmarks.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

namespace {

// Card controls by the names the layout uses.
QString cc(QStringView name) { return QStringLiteral("WordPictureForm.") + name.toString(); }
// Example: cc(u"Label1", 153) names "WordPictureForm.Label1(153)".
QString cc(QStringView base, int index) { return cc(base.toString() + u'(' + QString::number(index) + u')'); }

class DesktopUrlOpener final : public UrlOpener
{
public:
    // Its result reaches WebFindWord_Click, which reports a failed open.
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

// Related row k (1..3): its word, phonetic and meaning labels.
constexpr int RowWord[3] = {153, 158, 161};
// For k = 1..3 these give phonetic labels 156, 159, 162 and meaning labels 157, 160, 163, the
// numbers WordPictureSet shows or hides by name.
constexpr int rowPron(int k) { return 153 + 3 * k; }
constexpr int rowMeaning(int k) { return 154 + 3 * k; }

// A dictionary form the lesson's token structure can hold.
bool tokenSafe(const QString &form, QString *why)
{
    // A blank or whitespace-only form is refused, with the message left in why.
    if (form.trimmed().isEmpty()) {
        *why = QStringLiteral("单词不能为空，修改未保存。");
        return false;
    }
    for (const QChar ch : form) {
        // Characters the record uses as token marks, such as the "^" and "$" LostFocus5 splices
        // between, are refused, as are control characters, which include line breaks.
        if (ch == u'$' || ch == u'^' || ch == u'#' || ch == u'*' || ch == u'[' || ch == u']' || ch.unicode() < 0x20) {
            *why = QStringLiteral("单词中不能含有“$”“^”“#”“*”“[”“]”或换行，修改未保存。");
            return false;
        }
    }
    return true;
}

} // namespace

// The pointer defaults to the cursor position and m_opener to the owned desktop opener;
// m_desktopOpener keeps that opener alive while m_opener points at it.
Dictionary::Dictionary(Form1State &state, const Ports &ports, Controls &controls, WordTable &table,
                       const ProgramFolder &folder, Windows windows, QObject *parent)
    : QObject(parent)
    , m_s(state)
    , m_ports(ports)
    , m_c(controls)
    , m_table(table)
    , m_folder(folder)
    , m_windows(std::move(windows))
    , m_pointer([] { return QCursor::pos(); })
    , m_desktopOpener(std::make_unique<DesktopUrlOpener>())
    , m_opener(m_desktopOpener.get())
{
}

Dictionary::~Dictionary() = default;

// Null when no card getter was given or it returns none; the methods here that use the card check
// for null first, except rowLookup, which runs only from WordPictureSet after its own check.
WordPictureForm *Dictionary::card() const { return m_windows.card ? m_windows.card() : nullptr; }

double Dictionary::r() const { return twips::effectiveRatio(m_s.DpiRatio); }

void Dictionary::tell(const QString &text) { m_ports.app->notify(QStringLiteral("提示"), text); }

void Dictionary::connectCard(WordPictureForm &form)
{
    // The ratio is read through a lambda on each use, so a later change of DpiRatio reaches the
    // card.
    form.setRatio([this] { return double(m_s.DpiRatio); });
    form.setLevelTexts([this](int k) { return m_c.caption(QStringLiteral("Label7(%1)").arg(k)); });
    form.loadPictures([this](const QString &picture) {
        return m_folder.resolve(QStringLiteral("\\Bitmap\\") + picture).value_or(QString());
    });
    // A press on a related row makes its word the cut word; timer 41 starts only for a press left
    // alone, and the release stops it.
    connect(&form, &WordPictureForm::rowPressed, this, [this](int k, bool leftAlone) {
        m_s.CurrentWordCut = rowWordText(k);
        m_ports.words->nsk();
        m_s.ViewMode = 1;
        if (leftAlone)
            m_ports.modes->startTimer25(41);
    });
    // Both hold timers stop first. Off the icon the row's sound plays before the article lookup;
    // on the icon it plays after the article for the row's word has been built.
    connect(&form, &WordPictureForm::rowReleased, this, [this](int k, bool onIcon) {
        m_ports.modes->stopTimer25(41);
        m_ports.modes->stopTimer25(26);
        m_s.WordEditMode = false;
        m_s.ViewMode = 1;
        if (!onIcon)
            PartRead(k);
        m_s.CurrentDic = rowWordText(k);
        FindDic();
        if (onIcon)
            PartRead(k);
    });
    connect(&form, &WordPictureForm::headPressed, this, [this](bool leftAlone) {
        m_s.ViewMode = 1;
        if (leftAlone)
            m_ports.modes->startTimer25(41);
    });
    connect(&form, &WordPictureForm::morePressed, this, [this](bool leftAlone) {
        m_s.ski = true;
        m_s.ViewMode = 1;
        if (leftAlone)
            m_ports.modes->startTimer25(37);
    });
    // Shared by the head and more releases, which differ only in the hold timer they stop: 41 for
    // the head, 37 for the more icon.
    const auto released = [this](int hold) {
        m_ports.modes->stopTimer25(hold);
        m_ports.modes->stopTimer25(26);
        m_s.WordEditMode = false;
        m_s.ViewMode = 1;
    };
    connect(&form, &WordPictureForm::headReleased, this, [released] { released(41); });
    connect(&form, &WordPictureForm::moreReleased, this, [released] { released(37); });
    connect(&form, &WordPictureForm::menuClicked, this, [this] {
        m_c.hide(u"Picture7(63)");
        WordMoreSet();
    });
    connect(&form, &WordPictureForm::starClicked, this, [this] { m_ports.words->skl(); });
    connect(&form, &WordPictureForm::tagReleased, this, [this](const QString &tag) {
        m_s.CurrentWordLevel = tag;
        m_ports.words->msl();
    });
    connect(&form, &WordPictureForm::formNoteReleased, this, &Dictionary::showFormNotes);
    connect(&form, &WordPictureForm::meaningClicked, this, [this] {
        m_s.WordEditMode = true;
        EditWordChinese();
    });
    connect(&form, &WordPictureForm::pronClicked, this, [this] { m_ports.tutorials->showForm19(); });
    connect(&form, &WordPictureForm::masteredReleased, this, [this] {
        m_ports.app->message(QStringLiteral("提示"),
                             QStringLiteral("当学习次数达到一定次数时将该单词设为已掌握（设定掌握次数标准请点击“设置”-“统计信息”-“单词进度”）"));
    });
    connect(&form, &WordPictureForm::backgroundMoved, this, [this] { m_ports.modes->stopTimer25(26); });
    // Boxes 4, 5 and 6 are the phonetic, headword and meaning editors (Text1(4), Text1(5),
    // Text1(6) in stb); edit mode ends after the commit attempt, whatever its outcome.
    connect(&form, &WordPictureForm::editFinished, this, [this](int box) {
        if (box == 4)
            LostFocus4();
        else if (box == 5)
            LostFocus5();
        else if (box == 6)
            LostFocus6();
        m_s.WordEditMode = false;
    });
}

int Dictionary::currentWriteIndex() const
{
    // Until the word pages choose the current word themselves, the word the learner picked
    // is it (element 0 is the sentence page's template, never a word).
    const int k = int(m_s.CurrentWriteIndex.toInt());
    // Example: CurrentWriteIndex 0 and UserWordIndex 3 give 3; UserWordIndex -1 gives 0, the
    // template.
    return k >= 1 ? k : std::max(int(m_s.UserWordIndex.toInt()), 0);
}

QString Dictionary::rowWordText(int k) const
{
    // Rows outside 1..3 have no word.
    return k >= 1 && k <= 3 ? m_c.caption(cc(u"Label1", RowWord[k - 1])) : QString();
}

// --- Layout: fixed parts and the meaning ---------------------------------------------------------

void Dictionary::stb()
{
    // Places the card's fixed parts from the headword down: the more icon centred on it, the
    // phonetic 60r below, brackets around the phonetic, the meaning start 90r below that, then the
    // related rows under the last meaning character. Positions are read again after each move, so
    // each part follows the one just placed.
    WordPictureForm *form = card();
    if (!form)
        return;
    const double r = this->r();
    // An unset or zero AllWordFontSize falls back to 14.25 points.
    const double base = m_s.AllWordFontSize > 0 ? m_s.AllWordFontSize : 14.25;
    QLabel *head = form->headLabel();
    QFont hf = head->font();
    hf.setFamily(QStringLiteral("Arial"));
    hf.setPointSizeF(base);
    head->setFont(hf);
    // The label is resized to its new font before its rectangle is read for the rest of the
    // layout.
    head->adjustSize();
    const QRectF H = m_c.rect(cc(u"WordEnglishTextLabel"));
    const QRectF more = m_c.rect(cc(u"WordMoreImage"));
    m_c.setTop(cc(u"WordMoreImage"), H.top() + H.height() / 2 - more.height() / 2 + 15 * r);
    m_c.setTop(cc(u"WordPronTextLabel"), H.bottom() + 60 * r);
    QRectF P = m_c.rect(cc(u"WordPronTextLabel"));
    m_c.setTop(cc(u"Label1(89)"), P.top() + 30 * r);
    m_c.setTop(cc(u"Label1(90)"), P.top() + 30 * r);
    m_c.setLeft(cc(u"Label1(89)"), H.left());
    const QRectF open = m_c.rect(cc(u"Label1(89)"));
    m_c.setLeft(cc(u"WordPronTextLabel"), open.left() + open.width());
    // P is read again because its left edge just moved; the closing bracket goes right after it.
    P = m_c.rect(cc(u"WordPronTextLabel"));
    m_c.setLeft(cc(u"Label1(90)"), P.left() + P.width());
    m_c.setTop(cc(u"Label5(0)"), P.bottom() + 90 * r);
    // Example: a base of 14.25 gives meaning text of 10.545 points.
    const double meaningSize = base * 0.74;
    QLabel *templ = form->meaningLabel(0);
    QFont mf = templ->font();
    mf.setPointSizeF(meaningSize);
    templ->setFont(mf);
    QFont cf = form->meaningTextLabel()->font();
    cf.setPointSizeF(meaningSize);
    form->meaningTextLabel()->setFont(cf);
    for (int k = 1; k <= 3; ++k) {
        QFont wf = form->rowWord(k)->font();
        wf.setPointSizeF(base);
        form->rowWord(k)->setFont(wf);
        form->rowWord(k)->adjustSize();
        QFont rf = form->rowMeaning(k)->font();
        rf.setPointSizeF(meaningSize);
        form->rowMeaning(k)->setFont(rf);
        form->rowMeaning(k)->adjustSize();
    }
    // CardCharCount is the meaning length from the last bmr; when it is 0, last() reads the
    // template Label5(0).
    const int n = int(m_s.CardCharCount.toInt());
    const double cardWidth = m_c.rect(QStringLiteral("WordPictureForm")).width();
    const auto last = [&] { return m_c.rect(cc(u"Label5", n)); };
    double top = last().bottom() + 60 * r;
    const int separators[3] = {239, 262, 263};
    // Each row: word at top, separator 15r above it and 360r narrower than the card, icon centred
    // on the word, phonetic 15r below, meaning 45r below that, and the next row 60r below the
    // meaning.
    for (int k = 1; k <= 3; ++k) {
        const QString word = cc(u"Label1", RowWord[k - 1]);
        const QString pron = cc(u"Label1", rowPron(k));
        const QString meaning = cc(u"Label1", rowMeaning(k));
        const QString icon = cc(u"IconImage", 33 + k);
        m_c.setTop(word, top);
        const QRectF R = m_c.rect(word);
        const QString sep = cc(u"Label1", separators[k - 1]);
        m_c.setTop(sep, R.top() - 15 * r);
        m_c.setWidth(sep, cardWidth - 360 * r);
        const QRectF I = m_c.rect(icon);
        m_c.setTop(icon, R.top() + R.height() / 2 - I.height() / 2 + 15 * r);
        m_c.setTop(cc(u"IconImage", 60 + k), m_c.rect(icon).top() + 45 * r);
        m_c.setTop(cc(u"Picture7", k - 1), m_c.rect(icon).top() + 30 * r);
        m_c.setTop(pron, R.bottom() + 15 * r);
        m_c.setTop(meaning, m_c.rect(pron).bottom() + 45 * r);
        top = m_c.rect(meaning).bottom() + 60 * r;
    }
    // The edit boxes over what they edit, the keypad under the phonetic.
    QFont ef = form->headBox()->font();
    ef.setPointSizeF(base);
    form->headBox()->setFont(ef);
    m_c.setRect(cc(u"Text1(5)"), H);
    QFont pf = form->pronBox()->font();
    pf.setPointSizeF(form->pronLabel()->font().pointSizeF());
    form->pronBox()->setFont(pf);
    // The phonetic box starts at the opening bracket and spans the phonetic's height, at least 1,
    // so it sits over the phonetic.
    QRectF pronBox = m_c.rect(cc(u"Text1(4)"));
    pronBox.moveTop(P.top());
    pronBox.setHeight(std::max(P.height(), 1.0));
    pronBox.moveLeft(m_c.rect(cc(u"Label1(89)")).left());
    m_c.setRect(cc(u"Text1(4)"), pronBox);
    m_c.setTop(cc(u"Picture7(48)"), P.bottom());
    QFont bf = form->meaningBox()->font();
    bf.setPointSizeF(meaningSize);
    form->meaningBox()->setFont(bf);
    QRectF box = m_c.rect(cc(u"Text1(6)"));
    // The meaning box reaches to 45r from the card's right edge, never below zero width, and once
    // meaning characters are laid out it covers from the first character to the last.
    box.setWidth(std::max(cardWidth - box.left() - 45 * r, 0.0));
    if (form->meaningLabelCount() >= 1) {
        const QRectF first = m_c.rect(cc(u"Label5(1)"));
        box.setHeight(std::max(last().bottom() - first.top(), 0.0));
        box.moveTop(m_c.rect(cc(u"Label5(0)")).top());
        box.moveLeft(first.left());
    }
    m_c.setRect(cc(u"Text1(6)"), box);
}

void Dictionary::bmr()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    // stb runs first so the template font and the Label5(0) position are current.
    stb();
    const QString meaning = form->meaningTextLabel()->text();
    const int count = int(meaning.size());
    m_s.CardCharCount = count;
    QLabel *templ = form->meaningLabel(0);
    // All labels are hidden first so characters left from a longer previous meaning do not remain.
    for (int i = 1; i <= form->meaningLabelCount(); ++i) {
        form->meaningLabel(i)->hide();
        form->meaningLabel(i)->setFont(templ->font());
    }
    // When the meaning has more characters than the form has labels, label count is requested with
    // the second argument set.
    if (count > form->meaningLabelCount())
        form->meaningLabel(count, true);
    const double limit = m_s.CardTextWidth.toNumber();
    const QRectF head = m_c.rect(cc(u"WordEnglishTextLabel"));
    QRectF previous = m_c.rect(cc(u"Label5(0)"));
    double firstLeft = head.left() + 30;
    // One label per character, flowing right from 30 past the headword's left edge and wrapping
    // below once the right edge passes CardTextWidth. Example: with a limit of 300 and the
    // previous label at 280 with width 15, the next starts at 295, ends at 310 and moves to
    // firstLeft on the next line.
    for (int i = 1; i <= count; ++i) {
        QLabel *l = form->meaningLabel(i);
        l->setFont(templ->font());
        const QString name = cc(u"Label5", i);
        m_c.setCaption(name, meaning.mid(i - 1, 1));
        QRectF at = m_c.rect(name);
        at.moveLeft(i == 1 ? head.left() + 30 : previous.left() + previous.width());
        at.moveTop(previous.top());
        if (at.left() + at.width() > limit) {
            at.moveTop(previous.top() + previous.height());
            at.moveLeft(firstLeft);
        }
        m_c.setRect(name, at);
        l->show();
        previous = m_c.rect(name);
        if (i == 1)
            firstLeft = previous.left();
    }
}

// --- The lookup that fills the card ---------------------------------------------------------------

void Dictionary::FindCurrentWord()
{
    WordPictureForm *form = card();
    const CurrentWordLookup found = wordtable::findCurrentWord(m_s, m_table);
    // Nothing on the card changes when no search ran; only the message and the study count below
    // still apply.
    if (found.searched) {
        if (!m_s.bmf.toText().isEmpty()) {
            m_c.show(u"Picture7(47)");
            m_c.show(u"Picture7(48)");
        } else {
            m_c.hide(u"Picture7(47)");
            m_c.hide(u"Picture7(48)");
            m_c.hide(u"Picture7(58)");
        }
        // Only a hit or an added word has a table entry to edit; otherwise m_opened is empty and
        // the phonetic and meaning editors refuse. The sentence and token are remembered so
        // LostFocus5 can check the headword still belongs to them.
        m_opened = found.hit || found.added ? m_table.find(found.headword) : std::nullopt;
        m_openedSentence = int(m_s.f.toInt());
        m_openedToken = int(m_s.TokenIndex.toInt());
        if (form) {
            const double r = this->r();
            m_c.setCaption(cc(u"WordEnglishTextLabel"), found.headword);
            form->setPronText(found.phonetic);
            form->meaningTextLabel()->setText(found.meaning);
            form->meaningBox()->setPlainText(found.meaning);
            // After a miss, the icons that follow the headword move to its new right edge.
            if (!found.hit) {
                // The controls that follow the headword.
                const QRectF head = m_c.rect(cc(u"WordEnglishTextLabel"));
                m_c.setLeft(cc(u"WordMoreImage"), head.left() + head.width() + 30 * r);
                m_c.setLeft(cc(u"Picture1"), 30 * r);
                const QRectF more = m_c.rect(cc(u"WordMoreImage"));
                m_c.setLeft(cc(u"IconImage(60)"), more.left() + more.width() + 30 * r);
                const QRectF star = m_c.rect(cc(u"IconImage(60)"));
                m_c.setLeft(cc(u"Picture7(64)"), star.left() + star.width() + 30 * r);
                m_c.setTop(cc(u"IconImage(60)"), more.top() + 45 * r);
                const QRectF hit = m_c.rect(cc(u"IconImage(25)"));
                m_c.setWidth(cc(u"IconImage(25)"), more.left() + more.width() + 60 * r - hit.left());
                m_c.setHeight(cc(u"IconImage(25)"), head.height());
                const QRectF pron = m_c.rect(cc(u"WordPronTextLabel"));
                m_c.setLeft(cc(u"Label1(90)"), pron.left() + pron.width() + 30 * r);
            }
            // The wrap width is 24 template widths, scaled: a template width of 20 at r 1 gives
            // 480.
            m_s.CardTextWidth = m_c.rect(cc(u"Label5(0)")).width() * 24 * r;
            bmr();
        }
        if (!found.hit)
            m_ports.sound->WordSoundStop();
    }
    if (!found.message.isEmpty())
        tell(found.message);
    if (found.countStudy)
        m_ports.progress->WordStudyAdd();
}

// The article of CurrentDic into the word page's box, hidden while it is built; without a
// file, the short entry of the page's headword, phonetic and the card's meaning.
void Dictionary::FindDic()
{
    m_c.hide(u"RichTextBox5");
    m_c.hide(u"Picture7(62)");
    articles::Found found = articles::read(m_folder, m_s.CurrentDic.toText(), r());
    // hasFile decides, not the article's contents: a file that failed to load gives its empty
    // article rather than the short entry.
    m_article = found.hasFile ? std::move(found.article)
                              : articles::shortEntry(m_c.caption(u"Label1(142)"), m_c.caption(u"Label1(143)"),
                                                     m_c.caption(u"WordPictureForm.WordChineseTextLabel"));
    if (m_windows.main) {
        if (auto *box = m_windows.main->findChild<QTextEdit *>(QStringLiteral("RichTextBox5"))) {
            // The article's default size is 9 points scaled by r.
            articles::toDocument(m_article, *box->document(), 9 * r());
            box->moveCursor(QTextCursor::Start);
        }
    }
    // With WordLate checked, the box stays hidden after filling.
    if (!m_ports.menus->checked(u"WordLate")) {
        m_c.show(u"RichTextBox5");
        m_c.show(u"Picture7(62)");
    }
}

// --- Content and placement ---------------------------------------------------------------------

void Dictionary::rowLookup(int k, const QString &word)
{
    // The card is not checked here; WordPictureSet calls this only after its own check.
    WordPictureForm *form = card();
    const QString wordName = cc(u"Label1", RowWord[k - 1]);
    const QString meaningName = cc(u"Label1", rowMeaning(k));
    m_c.setCaption(wordName, word);
    if (const auto entry = m_table.find(word)) {
        // A direct hit keeps the row's word and brackets its phonetic; WordMid is set from the
        // entry.
        m_s.WordMid = entry->mid();
        form->setRowPron(k, QLatin1Char('[') + entry->phonetic + QLatin1Char(']'));
        m_c.setCaption(meaningName, entry->meaning);
        return;
    }
    // Otherwise the base form found by inflection replaces the row's word; with none, the row
    // shows "[]" and the table's no-meaning text.
    const inflection::Result base = inflection::findWinWord(m_table, word);
    if (base.found && base.entry) {
        m_c.setCaption(wordName, base.entry->headword);
        form->setRowPron(k, QLatin1Char('[') + base.entry->phonetic + QLatin1Char(']'));
        m_c.setCaption(meaningName, base.entry->meaning);
        return;
    }
    form->setRowPron(k, QStringLiteral("[]"));
    m_c.setCaption(meaningName, wordtable::noMeaning());
}

void Dictionary::WordPictureSet()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    const double r = this->r();
    const QString head = m_c.caption(cc(u"WordEnglishTextLabel"));
    const QString card = QStringLiteral("WordPictureForm");
    double W = m_c.rect(card).width();
    double H = m_c.rect(card).height();
    // The card and ModeShape(2) are kept the same size.
    const auto setW = [&](double w) {
        W = w;
        m_c.setWidth(card, W);
        m_c.setWidth(cc(u"ModeShape(2)"), W);
    };
    const auto setH = [&](double h) {
        H = h;
        m_c.setHeight(card, H);
        m_c.setHeight(cc(u"ModeShape(2)"), H);
    };
    const auto rightOf = [&](const QString &full) {
        const QRectF g = m_c.rect(full);
        return g.left() + g.width();
    };
    const auto right = [&](QStringView name) { return rightOf(cc(name)); };
    const auto lastMeaning = [&] { return m_c.rect(cc(u"Label5", int(m_s.CardCharCount.toInt()))); };

    // The full layout runs only when the headword differs from the last call; the same word only
    // moves the card to the pointer and counts another study.
    if (head != m_lastPictureWord) {
        stb();
        for (const char16_t *tip : {u"Picture7(58)", u"Picture7(3)", u"Picture7(4)", u"Label1(239)", u"Label1(262)",
                                    u"Label1(263)"})
            m_c.hide(cc(tip));
        // The headword line and the first size.
        setW(25 * m_c.rect(cc(u"Label5(0)")).width() * r);
        m_c.setLeft(cc(u"WordMoreImage"), right(u"WordEnglishTextLabel") + 30 * r);
        m_c.setLeft(cc(u"Picture1"), 30 * r);
        m_c.setLeft(cc(u"IconImage(60)"), right(u"WordMoreImage") + 30 * r);
        // The exam tag beside the level picture this word had last; the second pass widens
        // the card to the new one.
        const bool star = m_c.isVisible(cc(u"IconImage(60)"));
        m_c.setLeft(cc(u"Picture7(64)"), star ? right(u"IconImage(60)") + 30 * r : right(u"WordMoreImage") + 30 * r);
        m_c.setTop(cc(u"IconImage(60)"), m_c.rect(cc(u"WordMoreImage")).top() + 45 * r);
        m_c.setTop(cc(u"Picture7(64)"), m_c.rect(cc(u"IconImage(60)")).top() - 15 * r);
        const QRectF hit = m_c.rect(cc(u"IconImage(25)"));
        m_c.setWidth(cc(u"IconImage(25)"), right(u"WordMoreImage") + 60 * r - hit.left());
        m_c.setHeight(cc(u"IconImage(25)"), m_c.rect(cc(u"WordEnglishTextLabel")).height());
        m_c.setLeft(cc(u"Label1(90)"), right(u"WordPronTextLabel") + 30 * r);
        // The card keeps at least 90r right of the more icon, otherwise it widens to 115r past it;
        // its height ends 120r below the last meaning character.
        if (W - 90 * r < right(u"WordMoreImage"))
            setW(right(u"WordMoreImage") + 115 * r);
        setH(lastMeaning().bottom() + 120 * r);

        for (int k = 1; k <= 3; ++k) {
            m_c.setCaption(cc(u"Label1", RowWord[k - 1]), QString());
            form->setRowPron(k, QString());
            m_c.setCaption(cc(u"Label1", rowMeaning(k)), QString());
        }
        m_c.setCaption(cc(u"Label1(168)"), QString());
        m_c.show(cc(u"IconImage(36)"));

        // A hyphen overrides a space when both occur. m_cutSign keeps its value from an earlier
        // word, so the contains test below decides whether this headword splits.
        if (head.contains(u' '))
            m_cutSign = QStringLiteral(" ");
        if (head.contains(u'-'))
            m_cutSign = QStringLiteral("-");
        const bool phrase = !m_cutSign.isEmpty() && head.contains(m_cutSign);
        int rows = 0;
        if (phrase) {
            // At most three parts, with any further signs kept in the third. Example: "a b c d"
            // gives "a", "b", "c d" and m_cutPos2 4, the 1-based place of the second sign; two
            // parts leave it 0.
            const qsizetype p1 = head.indexOf(m_cutSign);
            const qsizetype p2 = head.indexOf(m_cutSign, p1 + 1);
            m_cutPos2 = p2 >= 0 ? int(p2) + 1 : 0;
            QStringList words{head.left(p1), p2 >= 0 ? head.mid(p1 + 1, p2 - p1 - 1) : head.mid(p1 + 1)};
            if (p2 >= 0)
                words << head.mid(p2 + 1);
            rows = int(words.size());
            for (int k = 1; k <= 3; ++k) {
                const bool on = k <= rows;
                for (const QString &name : {cc(u"Label1", RowWord[k - 1]), cc(u"Label1", rowPron(k)),
                                            cc(u"Label1", rowMeaning(k)), cc(u"IconImage", 33 + k)})
                    m_c.setVisible(name, on);
            }
            for (int k = 1; k <= rows; ++k) {
                // Each row looks its word up, then its icons line up right of the word.
                rowLookup(k, words[k - 1]);
                m_c.setLeft(cc(u"IconImage", 33 + k), rightOf(cc(u"Label1", RowWord[k - 1])) + 45 * r);
                m_c.setLeft(cc(u"IconImage", 60 + k), rightOf(cc(u"IconImage", 33 + k)) + 30 * r);
                m_c.setLeft(cc(u"Picture7", k - 1), rightOf(cc(u"IconImage", 60 + k)) + 30 * r);
            }
            // stb runs again because the new captions changed the rows' heights.
            stb();
            const auto rowsBottom = [&] {
                // The bottom of the last row's meaning label plus 127r: label 160 for two rows,
                // 163 for three.
                return m_c.rect(cc(u"Label1", rows == 3 ? 163 : 160)).bottom() + 127 * r;
            };
            setH(rowsBottom());
            m_c.show(cc(u"Label1(239)"));
            m_c.show(cc(u"Label1(262)"));
            m_c.setVisible(cc(u"Label1(263)"), rows == 3);
            // Meaning characters wrap at the main window's width, or at 15000 without a main
            // window.
            m_s.CardTextWidth = m_windows.main ? m_c.rect(u"Form1").width() : 15000;
            bmr();
            // Widen the card to what it holds.
            if (W - 270 * r < right(u"WordMoreImage"))
                setW(right(u"WordMoreImage") + 270 * r);
            const QRectF lastChar = lastMeaning();
            if (W - 270 * r < lastChar.left() + lastChar.width())
                setW(lastChar.left() + lastChar.width() + 270 * r);
            // The card also widens to fit each visible row meaning with a 270r margin.
            for (int meaning : {157, 160, 163}) {
                const double w = m_c.isVisible(cc(u"Label1", meaning)) ? m_c.rect(cc(u"Label1", meaning)).width() : 0;
                if (W - 270 * r < w)
                    setW(w + 270 * r);
            }
            // A width change alters the separators stb sizes from the card width, so the layout
            // and height are redone.
            stb();
            setH(rowsBottom());
        } else {
            // A single word hides every row control.
            m_cutPos2 = 0;
            for (const char16_t *name : {u"Label1(153)", u"Label1(156)", u"Label1(157)", u"Label1(158)",
                                         u"Label1(159)", u"Label1(160)", u"Label1(161)", u"Label1(162)",
                                         u"Label1(163)", u"IconImage(34)", u"IconImage(35)", u"IconImage(36)"})
                m_c.hide(cc(name));
        }

        // The form note: the word as the sentence writes it, when it differs.
        const QString s = m_c.caption(QStringLiteral("SenWordLabel(%1)").arg(currentWriteIndex()));
        const QString note = cc(u"Picture7(47)");
        // Shown only for a single word whose spelling in the sentence differs from the headword,
        // ignoring case.
        if (rows == 0 && !s.isEmpty() && s.toLower() != head.toLower()) {
            m_c.show(note);
            QString form;
            // An ending counts at the end of the text or before a space, and later tests override
            // earlier ones; "running" is labelled present participle and "biggest" superlative.
            const auto holds = [&](QStringView end) { return s.endsWith(end) || s.contains(end.toString() + u' '); };
            if (holds(u"d"))
                form = QStringLiteral("过去式/分词");
            if (holds(u"s")) {
                const QString meaning = m_c.caption(cc(u"WordChineseTextLabel"));
                // A meaning starting with 'v' gets the verb label first; one containing both 'v'
                // and 'n' anywhere gets both labels.
                const bool verb = meaning.startsWith(u'v');
                form = verb ? QStringLiteral("第三人称单数") : QStringLiteral("复数");
                if (meaning.contains(u'v') && meaning.contains(u'n'))
                    form = verb ? QStringLiteral("第三人称单数/复数") : QStringLiteral("复数/第三人称单数");
            }
            if (holds(u"ing"))
                form = QStringLiteral("现在分词");
            if (holds(u"er"))
                form = QStringLiteral("比较级");
            if (holds(u"est"))
                form = QStringLiteral("最高级");
            m_c.setCaption(cc(u"Label1(168)"), form);
            m_c.setCaption(cc(u"Label1(169)"), s.toLower() + QStringLiteral("："));
            m_c.setLeft(cc(u"Label1(168)"), right(u"Label1(169)"));
            m_c.setLeft(cc(u"Label1(170)"), right(u"Label1(168)"));
            m_c.setLeft(cc(u"IconImage(2)"), m_c.rect(cc(u"Label1(170)")).left());
            m_c.setWidth(note, right(u"Label1(170)"));
            // A note wider than the card widens it and rewraps the meaning to the note's width.
            if (right(u"Picture7(47)") + 45 * r > W) {
                setW(right(u"Picture7(47)") + 45 * r);
                m_s.CardTextWidth = m_c.rect(note).width();
                bmr();
            }
            // The note goes 60r below the last meaning character, and the card ends 30r below the
            // note.
            m_c.setTop(note, lastMeaning().bottom() + 60 * r);
            setH(m_c.rect(note).bottom() + 30 * r);
        } else {
            m_c.hide(note);
        }
        form->raise();
        m_ports.words->SetWordLevel();
        // The exam tag beside this word's level picture (or beside the more-icon without one).
        m_c.setLeft(cc(u"Picture7(64)"), m_c.isVisible(cc(u"IconImage(60)")) ? right(u"IconImage(60)") + 30 * r
                                                                               : right(u"WordMoreImage") + 30 * r);
        // Timer 33 starts only after a full layout.
        m_ports.modes->startTimer25(33);
    }
    m_lastPictureWord = head;
    placeAtPointer();
    // Each call counts a study, including repeat calls for the same word.
    m_ports.progress->WordStudyAdd();
}

void Dictionary::placeAtPointer()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    // Ten pixels right of and below the pointer, on the screen under it; the right and
    // bottom edges stay inside its work area (the whole screen during full-screen video).
    const QPoint at = m_pointer();
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = form->screen();
    const bool fullScreenVideo = m_ports.menus->caption(u"AllScreen") == QStringLiteral("退出全屏");
    const QRect area = screen ? (fullScreenVideo ? screen->geometry() : screen->availableGeometry()) : QRect();
    // Example: with the pointer at x 1900, an area whose right edge is 1919 and a card 300 wide,
    // 1910 + 300 passes 1920, so x becomes 1620. The left and top clamps win when the card is
    // larger than the area; with no screen the point stays unclamped.
    QPoint to = at + QPoint(10, 10);
    if (area.isValid()) {
        if (to.x() + form->width() > area.right() + 1)
            to.setX(area.right() + 1 - form->width());
        if (to.y() + form->height() > area.bottom() + 1)
            to.setY(area.bottom() + 1 - form->height());
        to.setX(std::max(to.x(), area.left()));
        to.setY(std::max(to.y(), area.top()));
    }
    form->move(to);
}

// --- Showing, hiding, sounds --------------------------------------------------------------------

void Dictionary::showOwned(QWidget *owner)
{
    WordPictureForm *form = card();
    if (!form)
        return;
    // Reparenting keeps the window flags and puts the card back at its old position; a null owner
    // keeps the current parent.
    if (owner && form->parentWidget() != owner) {
        const QPoint at = form->pos();
        form->setParent(owner, form->windowFlags());
        form->move(at);
    }
    form->show();
    form->raise();
    form->keepInside();
}

void Dictionary::ShowWordPicture()
{
    const int mode = int(m_s.ModeIndex.toInt());
    QWidget *video = m_windows.video ? m_windows.video() : nullptr;
    // In mode 5 the card belongs to the video window when there is one; focus is set in every mode
    // but 12.
    showOwned(mode == 5 && video ? video : m_windows.main);
    if (mode != 12)
        m_ports.modes->SetFoc();
}

void Dictionary::showWordCard() { showOwned(m_windows.main); }

void Dictionary::hideWordCard()
{
    if (WordPictureForm *form = card())
        form->hide();
}

bool Dictionary::wordCardVisible() const
{
    const WordPictureForm *form = card();
    return form && form->isVisible();
}

QString Dictionary::wordCardWord() const
{
    const WordPictureForm *form = card();
    // Empty while the card is hidden.
    return form && form->isVisible() ? form->headLabel()->text() : QString();
}

void Dictionary::PartRead(int k)
{
    // The sound layer takes only safe file names as paths.
    m_ports.sound->playWordSound(rowWordText(k));
}

void Dictionary::LookChinese()
{
    // Lookup, layout and showing must run in this order, because the layout reads the captions the
    // lookup sets.
    m_s.CurrentWord = m_s.TokenWord;
    FindCurrentWord();
    WordPictureSet();
    ShowWordPicture();
    m_ports.words->SetWordCommand();
}

void Dictionary::showFormNotes()
{
    WordPictureForm *form = card();
    // The viewer is made once, owned by the card or else the main window, and reused; the card
    // hides once the page is shown.
    if (!m_viewer)
        m_viewer = new FormNoteViewer(form ? static_cast<QWidget *>(form) : m_windows.main);
    m_viewer->showPage(QStringLiteral("单词词形变化说明"),
                       m_folder.resolve(u"\\SETTING\\word.rtf").value_or(QString()));
    hideWordCard();
}

// --- The sentence page's words ------------------------------------------------------------------

void Dictionary::watchSentenceWord(QWidget *label, int k)
{
    // The index in the property is how eventFilter tells sentence labels from other watched
    // objects; mouse tracking lets moves arrive without a pressed button.
    label->setProperty("talvenorSentenceWord", k);
    label->setMouseTracking(true);
    label->installEventFilter(this);
}

bool Dictionary::eventFilter(QObject *watched, QEvent *event)
{
    // Objects without the property read 0 and are ignored; every event is passed on.
    const int k = watched->property("talvenorSentenceWord").toInt();
    if (k > 0) {
        if (event->type() == QEvent::MouseButtonPress)
            SenWordLabel_MouseDown(k, static_cast<QMouseEvent *>(event)->button());
        else if (event->type() == QEvent::MouseMove)
            SenWordLabel_MouseMove(k);
    }
    return QObject::eventFilter(watched, event);
}

void Dictionary::SenWordLabel_MouseDown(int k, Qt::MouseButton button)
{
    m_s.SenCurrentWord = k;
    const QString caption = m_c.caption(QStringLiteral("SenWordLabel(%1)").arg(k));
    // Only captions starting with a letter count as words.
    const bool word = !caption.isEmpty() && caption.at(0).isLetter();
    if (word) {
        const auto token = [&] { return lesson::takeWordToken(m_s, m_ports.lesson->currentRecord(), k); };
        if (token()) {
            words::sentenceWordMarks(m_s, m_ports, k, button == Qt::RightButton);
            m_s.UserWordIndex = k;
            m_ports.hints->GetWord();
            m_s.CurrentWriteIndex = k;
            // The token is taken again after the marks and GetWord have run, and the lookup goes
            // ahead only if it still succeeds.
            if (token()) {
                m_s.CurrentWord = m_s.TokenWord;
                FindCurrentWord();
                m_ports.modes->ReadWord();
                WordPictureSet();
                ShowWordPicture();
                m_ports.words->SetWordCommand();
            }
        }
    }
    // Timer 26, started by hovering, stops on any press.
    m_ports.modes->stopTimer25(26);
}

void Dictionary::SenWordLabel_MouseMove(int k)
{
    const QString caption = m_c.caption(QStringLiteral("SenWordLabel(%1)").arg(k));
    // Timer 26 starts once per move onto a different word starting with a Latin letter, and never
    // during an edit; m_lastHoverWord updates either way, so moving within one label does not
    // restart it.
    if (!m_s.WordEditMode && k != m_lastHoverWord && !caption.isEmpty()
        && QStringLiteral("abcdefghijklmnopqrstuvwxyz").contains(caption.at(0).toLower()))
        m_ports.modes->startTimer25(26);
    m_lastHoverWord = k;
}

// --- The word menu ------------------------------------------------------------------------------

void Dictionary::WordMoreSet()
{
    MenusPort &menus = *m_ports.menus;
    // A record ending in "@#" is a key sentence, which picks the caption of the key-sentence
    // entry.
    const bool key = m_ports.lesson->currentRecord().endsWith(QStringLiteral("@#"));
    menus.setCaption(u"WordSetSen", -1, key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));
    // A new word is drawn in the new-word colour exactly while its token carries the mark: the
    // full text (drawn, not made of labels) answers by the mark of the word clicked last.
    const bool fullText = m_s.ModeIndex.toInt() == 1;
    const int current = currentWriteIndex();
    // In the other modes a word is plain when its label's fore colour matches the template's.
    const bool plain = fullText ? m_s.bmf.toText().isEmpty()
                                : m_c.colour(QStringLiteral("SenWordLabel(%1)").arg(current), Controls::Colour::Fore)
                                      == m_c.colour(u"SenWordLabel(0)", Controls::Colour::Fore);
    menus.setCaption(u"WordAction", 1, plain ? QStringLiteral("将该单词设为生词") : QStringLiteral("取消该单词为生词"));
    const QString sentenceWord = m_c.caption(QStringLiteral("SenWordLabel(%1)").arg(currentWriteIndex()));
    const bool split = sentenceWord.contains(u'-') || sentenceWord.contains(u' ');
    menus.setVisible(u"CutThisWord", -1, split);
    const QString words[5] = {m_c.caption(cc(u"WordEnglishTextLabel")), sentenceWord, rowWordText(1), rowWordText(2),
                              rowWordText(3)};
    for (int i = 0; i < 5; ++i)
        menus.setCaption(u"WebFindWord", i, QStringLiteral("查询“%1”").arg(words[i]));
    // Entries 1 to 4 start hidden: 2 and 3 show for a split sentence word, 4 only when the
    // headword had a third part, and 1 only while the form note shows.
    for (int i = 1; i <= 4; ++i)
        menus.setVisible(u"WebFindWord", i, false);
    if (split) {
        menus.setVisible(u"WebFindWord", 2, true);
        menus.setVisible(u"WebFindWord", 3, true);
        if (m_cutPos2 != 0)
            menus.setVisible(u"WebFindWord", 4, true);
    }
    if (m_c.isVisible(cc(u"Picture7(47)")))
        menus.setVisible(u"WebFindWord", 1, true);
    menus.popup(u"WordMenu", false);
}

// --- Online lookup ------------------------------------------------------------------------------

void Dictionary::WebFindWord_Click(int index)
{
    QString word;
    switch (index) {
    case 0: word = m_c.caption(cc(u"WordEnglishTextLabel")); break;
    case 1: word = m_c.caption(QStringLiteral("SenWordLabel(%1)").arg(currentWriteIndex())); break;
    // Entries 2, 3 and 4 look up rows 1, 2 and 3.
    case 2: case 3: case 4: word = rowWordText(index - 1); break;
    default: return;
    }
    bool ok = false;
    const int dic = int(m_s.DicIndex.toText().toInt(&ok));
    // DicIndex must be a whole number inside the dictionary range; otherwise nothing opens.
    if (!ok || dic < 0 || dic >= onlinelookup::DictionaryCount)
        return;
    const QUrl url = onlinelookup::address(dic, onlinelookup::hosts(m_folder)[size_t(dic)], word.trimmed());
    if (!url.isValid())
        return;
    // The address is kept even when opening fails.
    m_lastAddress = url;
    if (m_opener && !m_opener->open(url))
        tell(QStringLiteral("无法打开网页，请检查是否设置了默认浏览器。"));
}

// --- Entry editing -----------------------------------------------------------------------------

void Dictionary::EditSet_Click(int index)
{
    // Edit mode is set for every index, including those that open no editor.
    m_s.WordEditMode = true;
    switch (index) {
    case 0: EditWordChinese(); break;
    case 1: EditWordPron(); break;
    case 2:
        hideWordCard();
        m_ports.app->message(QStringLiteral("提示"),
                             QStringLiteral("注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单词，"
                                            "请在“全文浏览”模式点击“设置”-“辅助功能”-“句子修改”"));
        // A null owner shows the card again without moving it to another parent.
        showOwned(nullptr);
        EditWordEnglish();
        break;
    case 5:
        // The add-phrase dialog comes with the sentence editors.
        hideWordCard();
        break;
    default: break;
    }
}

void Dictionary::EditWordEnglish()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    QLineEdit *box = form->headBox();
    box->setText(form->headLabel()->text());
    box->show();
    box->raise();
    form->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, int(form->headLabel()->text().size()));
}

void Dictionary::EditWordPron()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    QLineEdit *box = form->pronBox();
    box->show();
    box->raise();
    box->setText(form->pronText());
    // The box is at least 60 wider than the phonetic label.
    box->resize(std::max(box->width(), form->pronLabel()->width() + 60), box->height());
    form->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, int(form->pronText().size()));
    m_c.show(cc(u"Picture7(48)"));
    form->control(QStringLiteral("Picture7(48)"))->raise();
}

void Dictionary::EditWordChinese()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    const double r = this->r();
    const int n = int(m_s.CardCharCount.toInt());
    QRectF box = m_c.rect(cc(u"Text1(6)"));
    // The meaning editor is at least 300 wide and, with meaning characters laid out, at least 300
    // high while covering them.
    box.setWidth(std::max(m_c.rect(QStringLiteral("WordPictureForm")).width() - box.left() - 45 * r, 300.0));
    if (n >= 1)
        box.setHeight(std::max(m_c.rect(cc(u"Label5", n)).bottom() - m_c.rect(cc(u"Label5(1)")).top(), 300.0));
    m_c.setRect(cc(u"Text1(6)"), box);
    QPlainTextEdit *edit = form->meaningBox();
    edit->show();
    edit->raise();
    form->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void Dictionary::commitFailed(const QString &why)
{
    tell(why + QStringLiteral("词条保持原样。"));
}

void Dictionary::LostFocus4()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    const double r = this->r();
    const QString T = form->pronBox()->text();
    // The editor closes before any check, so a refused edit also ends it.
    form->pronBox()->hide();
    m_c.hide(cc(u"Picture7(48)"));
    if (!m_opened) {
        commitFailed(QStringLiteral("卡片上的单词不在词库中，"));
        return;
    }
    // Only the phonetic changes; the entry's meaning goes back in as it was.
    const EditResult result = m_table.replaceEntry(*m_opened, T, m_opened->meaning);
    if (!result.ok) {
        commitFailed(result.message.isEmpty() ? QStringLiteral("音标未能保存，") : result.message);
        return;
    }
    // A change that was made but not saved still updates the card, after its message.
    if (!result.saved && !result.message.isEmpty())
        tell(result.message);
    // The entry is found again so later edits start from the stored values.
    m_opened = m_table.find(m_opened->headword);
    form->setPronText(T);
    const QRectF pron = m_c.rect(cc(u"WordPronTextLabel"));
    m_c.setLeft(cc(u"Label1(90)"), pron.left() + pron.width() + 30 * r);
}

void Dictionary::LostFocus6()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    const double r = this->r();
    const QString T = WordTable::normaliseMeaning(form->meaningBox()->toPlainText());
    form->meaningBox()->hide();
    if (!m_opened) {
        // On refusal the editor text goes back to the shown meaning, so the next edit starts from
        // it.
        form->meaningBox()->setPlainText(form->meaningTextLabel()->text());
        commitFailed(QStringLiteral("卡片上的单词不在词库中，"));
        return;
    }
    const EditResult result = m_table.replaceEntry(*m_opened, m_opened->phonetic, T);
    if (!result.ok) {
        form->meaningBox()->setPlainText(form->meaningTextLabel()->text());
        commitFailed(result.message.isEmpty() ? QStringLiteral("词义未能保存，") : result.message);
        return;
    }
    if (!result.saved && !result.message.isEmpty())
        tell(result.message);
    m_opened = m_table.find(m_opened->headword);
    form->meaningTextLabel()->setText(T);
    form->meaningBox()->setPlainText(T);
    // The meaning is rewrapped at the same width FindCurrentWord uses.
    m_s.CardTextWidth = m_c.rect(cc(u"Label5(0)")).width() * 24 * r;
    bmr();
}

void Dictionary::LostFocus5()
{
    WordPictureForm *form = card();
    if (!form)
        return;
    const QString T = form->headBox()->text().trimmed();
    const QString H = form->headLabel()->text();
    form->headBox()->hide();
    QString why;
    if (!tokenSafe(T, &why)) {
        tell(why);
        return;
    }
    // This check comes before the token lookup, so nothing is read from the record in that view.
    if (m_s.ShowLessonMode.toInt() == 1) {
        // The key-sentence view saves its full copies, not the shown record.
        tell(QStringLiteral("只显示重点句时不能修改单词，请先切换到“显示全文”。"));
        return;
    }
    // Only the token the card was opened for, in the sentence it belongs to.
    const int f = int(m_s.f.toInt());
    const QString record = m_ports.lesson->BasicLabel(f);
    const lesson::WordTokenResult token = lesson::GetWordToken(record, m_openedToken);
    // The edit goes ahead only if the sentence is still the one the card was opened for and its
    // token still reads as the card's headword.
    if (f != m_openedSentence || m_openedToken < 1 || !token.found || token.TokenForm != H) {
        tell(QStringLiteral("当前句子中已找不到该单词，修改未保存。"));
        return;
    }
    const qsizetype start = token.TokenStart - 1; // its "^"
    const qsizetype first = record.indexOf(u'$', start);
    const qsizetype second = first < 0 ? -1 : record.indexOf(u'$', first + 1);
    if (first < 0 || second < 0) {
        tell(QStringLiteral("当前句子中已找不到该单词，修改未保存。"));
        return;
    }
    // The new form replaces what lies between the first two "$" after the token's "^":
    // "^$old$rest" becomes "^$new$rest".
    const QString changed = record.left(first + 1) + T + record.mid(second);
    m_ports.lesson->setBasicLabel(f, changed);
    // Saving before loading makes the reload show the change.
    m_ports.lesson->SaveData();
    m_ports.lesson->LoadData();
    m_ports.sound->VoicePause();
}
