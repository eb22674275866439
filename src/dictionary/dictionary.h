#pragma once

#include "dictionary/articles.h"
#include "dictionary/dictionaryport.h"
#include "dictionary/onlinelookup.h"
#include "dictionary/wordtable.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Controls;
class ProgramFolder;
class QWidget;
class WordPictureForm;
class FormNoteViewer;
struct Form1State;
struct Ports;

// The word card subsystem: the lookup that fills the card, its layout (stb, bmr), its
// content and placement (WordPictureSet), showing it, the related-word sounds, the word
// menu, entry editing and online lookup. The card's controls are reached by their names
// through the main window's controls ("WordPictureForm.Label5(3)"), lengths in twips.
class Dictionary final : public QObject, public DictionaryPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Dictionary)

public:
    struct Windows
    {
        QWidget *main = nullptr;                   // Form1
        std::function<WordPictureForm *()> card;   // created at start-up
        std::function<QWidget *()> video;          // VideoForm while it exists
    };

    Dictionary(Form1State &state, const Ports &ports, Controls &controls, WordTable &table,
               const ProgramFolder &folder, Windows windows, QObject *parent = nullptr);
    ~Dictionary() override;

    // The card's own handlers reach the dictionary (once, when start-up has made the card).
    void connectCard(WordPictureForm &card);

    // DictionaryPort
    void FindCurrentWord() override;
    void FindDic() override;
    void WordPictureSet() override;
    void ShowWordPicture() override;
    void bmr() override;
    void showWordCard() override;
    void hideWordCard() override;
    bool wordCardVisible() const override;
    QString wordCardWord() const override;
    void stb() override;
    void LookChinese() override;
    void WordMoreSet() override;
    void EditSet_Click(int index) override;
    void WebFindWord_Click(int index) override;
    void SenWordLabel_MouseDown(int k, Qt::MouseButton button) override;
    void SenWordLabel_MouseMove(int k) override;

    // Word label k of the sentence page: its presses and moves reach SenWordLabel_MouseDown
    // and SenWordLabel_MouseMove (watching a label again changes nothing).
    void watchSentenceWord(QWidget *label, int k);

    // Related row k's sound (Form1.PartRead1..3).
    void PartRead(int k);
    void EditWordChinese();
    void EditWordPron();
    void EditWordEnglish();
    void LostFocus4();
    void LostFocus5();
    void LostFocus6();

    // Where the pointer is (screen pixels); tests put it where they need it.
    void setPointer(std::function<QPoint()> pointer) { m_pointer = std::move(pointer); }
    // Where web pages go (the desktop's URL handler unless a test gives another).
    void setUrlOpener(UrlOpener *opener) { m_opener = opener; }
    // The address the last online lookup handed to the opener.
    const QUrl &lastAddress() const { return m_lastAddress; }
    // The entry the card shows (as it was when the card was filled or last committed).
    const std::optional<WordEntry> &openedEntry() const { return m_opened; }
    int CutPos2() const { return m_cutPos2; }
    // The article FindDic showed last.
    const articles::Article &article() const { return m_article; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WordPictureForm *card() const;
    double r() const;
    void rowLookup(int k, const QString &word);
    void placeAtPointer();
    void showOwned(QWidget *owner);
    void tell(const QString &text);
    void commitFailed(const QString &why);
    void showFormNotes();
    QString rowWordText(int k) const;
    int currentWriteIndex() const;

    Form1State &m_s;
    const Ports &m_ports;
    Controls &m_c;
    WordTable &m_table;
    const ProgramFolder &m_folder;
    Windows m_windows;
    std::function<QPoint()> m_pointer;
    std::unique_ptr<UrlOpener> m_desktopOpener;
    UrlOpener *m_opener = nullptr;
    QUrl m_lastAddress;
    QPointer<FormNoteViewer> m_viewer;
    std::optional<WordEntry> m_opened;
    int m_openedSentence = 0;   // record and token the card was filled for
    int m_openedToken = 0;
    QString m_lastPictureWord;
    QString m_cutSign;
    int m_cutPos2 = 0;
    int m_lastHoverWord = 0;
    articles::Article m_article;
};
