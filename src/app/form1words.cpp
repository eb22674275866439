// Form1: the new-word list under the full text, the new-word selector and the menu items of
// the new-word marks joined to the words subsystem.
#include "app/form1.h"

#include "core/values.h"
#include "dictionary/wordtable.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "menus/form2.h"
#include "modes/fulltext/textpages.h"
#include "modes/modeshost.h"
#include "modes/widgetcontrols.h"
#include "window/controlmap.h"
#include "window/windowlayout.h"
#include "window/windowsubsystem.h"
#include "words/form18.h"
#include "words/sentencetip.h"
#include "words/wordlistpicture.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>

// Builds the new-word list inside the full-text content and registers its parts in the control map
// by name. It routes the list's mouse events to Words and gives Words a Pages set of callbacks for
// reaching the pages. The clock is kept only for the selector window.
void Form1::createWordList(ManualClock *clock)
{
    m_wordList = new WordListPicture(m_textPages->fullTextContent());
    m_wordList->move(1, 22);
    // A missing picture file gives a null QPixmap rather than stopping the setup.
    const auto picture = [this](const char16_t *path) {
        const auto file = m_folder.resolve(path);
        return file ? QPixmap(*file) : QPixmap();
    };
    m_wordList->setPictures(picture(u"\\Bitmap\\Read_0.gif"), picture(u"\\Bitmap\\Read_1.gif"),
                            picture(u"\\Bitmap\\WordAdd.gif"));
    ControlMap &controls = m_windowFrame->controls();
    controls.add(QStringLiteral("WordListPicture"), m_wordList);
    controls.add(QStringLiteral("Picture7(61)"), m_wordList->levelBadge());
    controls.add(QStringLiteral("IconImage(67)"), m_wordList->levelStars());
    controls.add(QStringLiteral("Label1(270)"), m_wordList->levelText());
    controls.add(QStringLiteral("Picture7(67)"), m_wordList->tagBadge());
    controls.add(QStringLiteral("Label1(275)"), m_wordList->tagText());
    controls.add(QStringLiteral("Picture7(71)"), m_wordList->countBadge());
    WidgetControls::markAutoSize(m_wordList->levelText());
    WidgetControls::markAutoSize(m_wordList->tagText());
    // The array lookups hold a QPointer, so once the list is destroyed they return nullptr instead
    // of a dangling widget.
    QPointer<WordListPicture> list = m_wordList;
    const auto array = [&controls, list](const char *name, auto element) {
        controls.addArray(QString::fromLatin1(name), [list, element](int i) -> QWidget * {
            return list ? element(*list, i) : nullptr;
        });
    };
    array("WordEnglishLabel", [](WordListPicture &l, int i) -> QWidget * { return l.englishLabel(i); });
    array("WordPronLabel", [](WordListPicture &l, int i) -> QWidget * { return l.pronLabel(i); });
    array("WordChineseLabel", [](WordListPicture &l, int i) -> QWidget * { return l.chineseLabel(i); });
    array("EnglishClickLabel", [](WordListPicture &l, int i) -> QWidget * { return l.englishArea(i); });
    array("ChineseClickLabel", [](WordListPicture &l, int i) -> QWidget * { return l.chineseArea(i); });
    array("WordReadImage", [](WordListPicture &l, int i) -> QWidget * { return l.readImage(i); });
    array("WordAddImage", [](WordListPicture &l, int i) -> QWidget * { return l.addImage(i); });
    controls.add(QStringLiteral("Picture7(45)"), m_wordList->resetPanel());
    controls.add(QStringLiteral("Label1(166)"), m_wordList->resetButton());
    // Layout reads the current word count from Words each time it asks for this index.
    m_windowFrame->layout().setIndexSource(QStringLiteral("WordListCount"), [this] { return qint64(m_words->ListWordCount()); });

    Words *words = m_words.get();
    WordListPicture::Handlers h;
    // Words takes the clicked area as a number: English is 0 and every other area is 1.
    const auto area = [](WordListPicture::Area a) { return a == WordListPicture::Area::English ? 0 : 1; };
    h.press = [words, area](int row, WordListPicture::Area a, Qt::MouseButton b) { words->listRowPress(row, area(a), b); };
    h.release = [words](int row, WordListPicture::Area, Qt::MouseButton b) { words->listRowRelease(row, b); };
    h.click = [words, area](int row, WordListPicture::Area a) { words->listRowClick(row, area(a)); };
    h.hover = [words](int row, WordListPicture::Area) { words->listRowHover(row); };
    // A double-click ignores the row and area and always opens the sentence tip for the current
    // word.
    h.doubleClick = [words](int, WordListPicture::Area) { words->WordSenTip(); };
    h.speaker = [words](int row) { words->listSpeaker(row); };
    h.menuPress = [words](int row, Qt::MouseButton b) { words->listMenuPress(row, b); };
    h.menuRelease = [words](int row, Qt::MouseButton b) { words->listMenuRelease(row, b); };
    h.reset = [words] { words->listReset(); };
    h.background = [words] { words->listBackground(); };
    // Only acts while WordStudyIndex reads 3. Otherwise background moves are ignored.
    h.backgroundMove = [this] {
        if (m_state.WordStudyIndex.toInt() == 3)
            m_ports.modes->stopTimer25(14);
    };
    m_wordList->setHandlers(std::move(h));

    Words::Pages pages;
    pages.list = m_wordList;
    pages.placeList = [this] { m_textPages->placeWordList(); };
    pages.wholeLesson = [this] {
        const auto &view = m_textPages->keyView();
        return view ? view->wholeLesson() : QStringList();
    };
    pages.setWholeLesson = [this](const QStringList &records) { return m_textPages->setWholeLesson(records); };
    // k is 1-based, so k 1 recolours labels[0]. Values below 1 or above the label count are
    // ignored. A new word gets the session's new-word colour and any other word gets black.
    pages.recolourSentenceWord = [this](int k, bool newWord) {
        const QList<QLabel *> &labels = m_lessonPages->SenModePicture()->SenWordLabel();
        if (k < 1 || k > labels.size())
            return;
        const QRgb rgb = m_lessonPages->session().newWordColour();
        labels[k - 1]->setStyleSheet(newWord ? QStringLiteral("color: %1;").arg(QColor::fromRgb(rgb).name())
                                             : QStringLiteral("color: black;"));
    };
    // Only one selector exists at a time, and a second request raises the open one. The clock
    // hands the selector the same time source the form was built with.
    pages.showSelector = [this, clock] {
        if (m_form18) {
            m_form18->raise();
            return;
        }
        m_form18 = new Form18(*m_words, m_state, this, clock);
        m_form18->setWordTable(m_wordTable.get());
        m_form18->setPlayWord([this](const QString &word) { m_ports.sound->playWordSound(word); });
        m_form18->show();
    };
    pages.cardRowWords = [this] {
        Controls &c = m_modes->controls();
        return std::array<QString, 3>{c.caption(u"WordPictureForm.Label1(153)"), c.caption(u"WordPictureForm.Label1(158)"),
                                      c.caption(u"WordPictureForm.Label1(161)")};
    };
    // Parented to the form, which owns it. The label array checks a QPointer, like the list's
    // arrays.
    auto *tip = new SentenceTip(this);
    controls.add(QStringLiteral("Picture7(49)"), tip);
    controls.addArray(QStringLiteral("SenTipLabel"), [tip = QPointer<SentenceTip>(tip)](int i) -> QWidget * {
        return tip ? tip->SenTipLabel(i) : nullptr;
    });
    tip->setClickHandler([words](int i) { words->SenTipLabel_Click(i); });
    pages.showSentenceTip = [this, tip](const QStringList &labels, const QString &chinese, int highlight) {
        // The room right of the row's word.
        const int row = m_words->ListWordIndex();
        const QLabel *word = m_wordList->englishLabel(row);
        // The room is the content width minus the word's width minus 22, with a floor of 120. For
        // example 600 - 150 - 22 = 428, while a 500-wide word gives 78 and is raised to 120. If
        // the row has no label, the word counts as 0 wide.
        const int width = m_textPages->fullTextContent()->width() - (word ? word->width() : 0) - 22;
        const auto rgb = values::rgbFromColourNumber(m_state.ToolColor.toInt());
        // An empty or unreadable ToolColor falls back to red.
        const QColor colour = m_state.ToolColor.isEmpty() || !rgb ? QColor(255, 0, 0) : QColor::fromRgb(*rgb);
        // The tip opens at the cursor, mapped into the form's coordinates.
        tip->showSentence(labels, chinese, highlight, colour, qMax(120, width), mapFromGlobal(QCursor::pos()));
    };
    pages.placeSentenceTip = [this, tip](int row) {
        QWidget *area = m_wordList->englishArea(row);
        const QLabel *word = m_wordList->englishLabel(row);
        if (!area || !word)
            return;
        // The area's rectangle in form coordinates. The second argument is the x where the English
        // word ends.
        const QRect r(area->mapTo(this, QPoint(0, 0)), area->size());
        tip->placeUnder(r, r.left() + word->width());
    };
    // All the callbacks are filled in before being handed over, because Words takes the set by
    // move.
    m_words->setPages(std::move(pages));
    m_words->setWordTable(m_wordTable.get());
}

// The menu items of the new-word marks, the list and phrase splitting (once the menu holder
// exists).
void Form1::connectWordMenus()
{
    // Needs both the menu holder and Words. The flag lets it be called again safely without a
    // second connection, which would run each action twice per click.
    if (!m_form2 || !m_words || m_wordMenusConnected)
        return;
    m_wordMenusConnected = true;
    connect(m_form2, &Form2::itemChosen, this, [this](const QString &name, int index) {
        Words &w = *m_words;
        if (name == u"ListAddWord")
            w.showForm18();
        else if (name == u"ListDelWord")
            w.ListDelWord_Click();
        else if (name == u"CutListWord")
            w.CutListSet();
        else if (name == u"CutThisWord")
            w.CutWord();
        else if (name == u"WordPoint" || name == u"ClickListWord")
            w.ListMode();
        else if (name == u"CloseWordList")
            w.CloseWordList_Click();
        else if (name == u"WebListWord")
            w.WebListWord_Click(index);
        else if (name == u"nlf" && index == 4) {
            // Item 4 asks for a colour, starting from the current WordColor. Cancelling returns no
            // value and nothing changes. Other nlf items go straight to Words.
            if (const auto colour = m_ports.app->chooseColour(unsigned(m_state.WordColor.toNumber())))
                w.nlf_Click(4, qint64(*colour));
        } else if (name == u"nlf")
            w.nlf_Click(index);
    });
}
