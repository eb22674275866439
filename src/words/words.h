#pragma once

#include "words/newwordlistview.h"
#include "words/newwords.h"
#include "words/wordbrowse.h"
#include "words/wordlevels.h"
#include "words/wordsport.h"

#include <QStringList>
#include <Qt>

#include <functional>

class Controls;
class WordTable;
struct Form1State;
struct Ports;

// The words subsystem as the others reach it: levels and exam lists with their explanations,
// the new-word marks, the new-word list under the full text, phrase splitting and the
// new-word selector's writing of its ticks. The word page comes with its own page.
class Words final : public WordsPort
{
public:
    // What the words need of the pages the main window composes.
    struct Pages
    {
        NewWordListView *list = nullptr;          // the list under the full text
        std::function<void()> placeList;          // the text page places it under its text
        // The key-sentence view's whole lesson and its replacement (same key sentences).
        std::function<QStringList()> wholeLesson;
        std::function<bool(const QStringList &)> setWholeLesson;
        // Sentence word k drawn as a new word or a plain one (sentence and word pages).
        std::function<void(int k, bool newWord)> recolourSentenceWord;
        std::function<void()> showSelector;       // Form18, modeless
        // The word card's related-row words (Label1(153), (158), (161)).
        std::function<std::array<QString, 3>()> cardRowWords;
        // The sentence tip: shown beside the pointer with these labels and Chinese, label
        // `highlight` in the tool colour; placed under a list row (hdw).
        std::function<void(const QStringList &labels, const QString &chinese, int highlight)> showSentenceTip;
        std::function<void(int row)> placeSentenceTip;
    };

    // controls: the main window's controls (there once the mode pages exist); lists: Form4's.
    Words(Form1State &state, const Ports &ports, std::function<Controls &()> controls,
          std::function<const WordLists &()> lists, WordLevels::PictureSetter picture);

    void setPages(Pages pages) { m_pages = std::move(pages); }
    void setWordTable(const WordTable *table) { m_table = table; }

    void LoadWordList() override;
    void ListMode() override;
    void SetWordTop() override;
    void SetAllKeyWord() override;
    void SetSenKeyWord() override;
    void SetWordLevel() override;
    void nsk() override;
    void SetListLevel() override;
    void SetWordCommand() override;
    void SetCnTop() override;
    void IntoWordMode() override;     // the fill-in page's entry
    void IntoRecord() override;
    void WordView() override;
    void WordNextSen() override;
    void WordFrist() override;
    void WordInLesson() override;
    void nextWordUnread() override;
    void showHeldBack() override;
    void clearWordPageBox() override;
    void firstNewWordOfLesson() override;
    void showWordReading(bool) override {}     // the word page: with its page
    void pressReadIcon(bool) override {}       // the word page: with its page
    void skl() override;
    void msl() override;
    void WordHelp() override;
    void showForm18() override;

    // --- New-word marks and the list's menu ---------------------------------------------
    // "删除当前单词": the row's word loses its first mark (full text), the word page's
    // headword is toggled (word page).
    void ListDelWord_Click();
    void AddKeyWord();
    void DelKeyWord();
    // "添加/取消生词", "生词高亮显示", "设置生词高亮色" (the colour chosen, when any).
    void nlf_Click(int index, std::optional<qint64> chosenColour = std::nullopt);
    void CloseWordList_Click();
    // Phrase splitting of the current word ("拆分词组" of the card's and the list's menu).
    void CutWord();
    void CutListSet();

    // --- The new-word selector ----------------------------------------------------------
    // The items of the open lesson in the sort of TM40 (or the one given).
    QList<newwords::SelectorItem> selectorItems(newwords::SelectorSort sort) const;
    // "确定": the ticks into the lesson, saved through the lesson's writer, the lesson
    // shown again.
    void applySelector(const QList<newwords::SelectorItem> &items);

    // --- The list ----------------------------------------------------------------------
    // The rows' mouse actions; area 0 the word area, 1 the meaning area.
    void listRowPress(int row, int area, Qt::MouseButton button);
    void listRowRelease(int row, Qt::MouseButton button);
    void listRowClick(int row, int area);
    void listRowHover(int row);
    void listSpeaker(int row);
    void listMenuPress(int row, Qt::MouseButton button);
    void listMenuRelease(int row, Qt::MouseButton button);
    void listReset();
    void listBackground();
    // "单词列表" items on the row's sentence: 2 the sentence tip, 3 key sentence, 4 notebook.
    void WebListWord_Click(int index);
    // The sentence tip of the current word (a double click on a row, the menu item).
    void WordSenTip();
    void hdw();
    // A click on label i of the tip.
    void SenTipLabel_Click(int i);
    const QList<newwords::ListWord> &listWords() const { return m_rows; }
    int ListWordCount() const { return int(m_rows.size()); }
    int ListWordIndex() const { return m_listWordIndex; }
    void setListWordIndex(int row) { m_listWordIndex = row; }
    // ListWordData: "$" then each row's entry and "$".
    const QString &ListWordData() const { return m_memo; }

    // The word-browsing page's logic (made on first use).
    WordBrowse &browse();

private:
    WordLevels &levels();
    QStringList records() const;
    void saveAndRebuild();
    void toggleSentenceWord(int k, bool viaMenu);
    void prepareRowMenu(int row);
    void placeLevelBadge(int row);

    Form1State &m_s;
    const Ports &m_ports;
    std::function<Controls &()> m_controls;
    std::function<const WordLists &()> m_lists;
    WordLevels::PictureSetter m_picture;
    std::unique_ptr<WordLevels> m_levels;
    std::unique_ptr<WordBrowse> m_browse;
    Pages m_pages;
    const WordTable *m_table = nullptr;
    QList<newwords::ListWord> m_rows;
    QString m_memo;
    int m_listWordIndex = 0;
    int m_pointerRow = 0;
};
