#pragma once

#include <QString>
#include <QStringList>

// Lessons, the course tree and the current sentence.
class LessonPort
{
public:
    virtual ~LessonPort() = default;

    // --- Lessons and the tree -------------------------------------------------------------
    virtual void LoadData() = 0;
    virtual bool TreeToNum() = 0;
    // true when the lesson file was written.
    virtual bool SaveData() = 0;
    virtual void msx() = 0;
    virtual void IntoNextLesson() = 0;
    virtual void IntoBackLesson() = 0;
    // Selects a node of the course tree (the next lesson of mini mode).
    virtual void selectNode(int node) = 0;
    virtual bool lessonFileExists(int lesson) const = 0;
    // The open book (or the notebook sentence's source book) is a video book.
    virtual bool IsVideoBook() const = 0;
    // The automatic sentence-player volume of a book and lesson (the per-book table).
    virtual int bookVolume(const QString &book, qint64 lesson) const = 0;

    // --- The current sentence -------------------------------------------------------------
    virtual void LoadSentence() = 0;
    virtual void SenFrist() = 0;
    virtual void SenNextCommand_Click() = 0;
    virtual void SenBackCommand_Click() = 0;
    virtual void SenBegainCommand_Click() = 0;
    // The toast "当前已是第1句" for a second.
    virtual void SetFristCue() = 0;
    // The pointer over an end-of-lesson button: the return tip for 1.5 s.
    virtual void SenBegainCommand_MouseHover() = 0;
    // The return tip goes unless its 1.5 s have not passed.
    virtual void hideEndTip() = 0;
    virtual void CommandCaption() = 0;
    virtual void SenStudyAdd() = 0;
    // The sentence page's note box with its "add a note" picture when the note is empty.
    virtual void showSentenceNote() = 0;
    // Writes back an annotation still being typed (before the program ends).
    virtual void finishEdits() = 0;
    // The sentence page lays its word labels out again for its width.
    virtual void reflowSentenceWords() = 0;

    // --- The open lesson's records --------------------------------------------------------
    virtual QString BasicLabel(int i) const = 0;
    virtual void setBasicLabel(int i, const QString &record) = 0;
    virtual int SenCountLabel() const = 0;
    // The open lesson's title (Label1(13)), the key of its study-list entry.
    virtual QString lessonTitle() const = 0;
    // The whole-lesson snapshot that a save in the key-sentence view writes.
    virtual void setLabel2(const QStringList &records) = 0;
    // The record of the current sentence and its shown English and Chinese.
    virtual QString currentRecord() const = 0;
    virtual void setCurrentRecord(const QString &record) = 0;
    virtual QString senEnglishText() const = 0;
    virtual QString senChineseText() const = 0;
    // Word k (1 .. SenWordCount) of the current sentence as its word labels show it.
    virtual QString senWordText(int k) const = 0;
    // End time (seconds) of the last sentence of the open lesson.
    virtual double lastSentenceEnd() const = 0;
};
