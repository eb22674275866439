#pragma once

#include <QString>

#include <functional>

// What the sound procedures read from and call in the other parts of the main window.
// Form1 fills these when it wires the pages; an empty link reads as nothing and calls
// nothing, so the sound logic runs on its own in tests.
struct SoundLinks
{
    using Call = std::function<void()>;

    // --- Reads ----------------------------------------------------------------------------
    std::function<QString()> currentRecord;   // caption of BasicLabel(f): the sentence record
    std::function<QString()> senEnglishText;  // caption of SenEnglishTextLabel
    std::function<QString()> senChineseText;  // caption of SenChineseLabel
    std::function<QString()> wordCardWord;    // caption of WordPictureForm.WordEnglishTextLabel
    std::function<int()> sentenceCount;       // caption of SenCountLabel as a number
    std::function<bool()> mainMinimized;
    std::function<bool()> isVideoBook;        // the open book (or notebook source) is a video book
    // Automatic sentence-player volume of a book and lesson (the per-book volume table).
    std::function<int(const QString &book, qint64 lesson)> bookVolume;
    // End time (seconds) of the last sentence of the open lesson.
    std::function<double()> lastSentenceEnd;
    // A program path ("\Sound\<book>\<n>.mp3") as a file path; empty when refused.
    std::function<QString(const QString &programPath)> resolvePath;

    // --- Current sentence and navigation --------------------------------------------------
    Call LoadSentence, GetWord, SenNextCommand_Click, SenBegainCommand_Click, SenFrist, IntoNextLesson;
    Call CommandCaption;
    // --- Words, statistics ----------------------------------------------------------------
    Call WordNextSen, MiniNextSen, ReadWord, WordStudyAdd, SenStudyAdd, mbl;
    Call wordPageNextWord;  // automatic word browsing with "不朗读": the next word
    // --- Full text and pages --------------------------------------------------------------
    Call hideChineseBubble, hideWordCard, keepFullTextInView, scrollTextsToTop, AutoShowChinese;
    Call SetFoc, SetDat;
    // --- Video and layout -----------------------------------------------------------------
    Call placeVideoWindow;  // the play-state placement of VideoForm (preview or video page)
    Call stopVideoFollower; // Form1.VideoTimer off
    Call SetBookTreeView, SetNoteTreeView, layoutAfterEngineSwitch, rebuildSubtitles;
    std::function<void(bool show)> showVideoWindow;
    std::function<void(bool videoPage)> backupVideoDisplay; // Picture9 (video page) or Picture12
    // --- Windows and messages -------------------------------------------------------------
    std::function<void(const QString &title, const QString &text)> showMessage;
    std::function<void(const QString &url)> openUrl;
    Call showForm16, showForm17;
};

namespace soundlinks {
inline void call(const SoundLinks::Call &c)
{
    if (c)
        c();
}
} // namespace soundlinks
