#pragma once

// The three dictation pages: word by word, any order and whole sentences.
class DictationPort
{
public:
    virtual ~DictationPort() = default;

    virtual void SetWriteMode() = 0;
    virtual void SetWritePicture() = 0;
    virtual void SetWriteSenSize() = 0;
    virtual void SetModeCommand() = 0;
    virtual void SetUseNum() = 0;
    virtual void SetProgressPicture() = 0;
    virtual void BackCaption() = 0;
    virtual void WriteCueMode() = 0;
    virtual void WritWordNext() = 0;
    virtual void WritWordBack() = 0;
    virtual void WriteNextText() = 0;
    virtual void WriteBackText() = 0;
    virtual void WriteToRest() = 0;
    virtual void BackToRest() = 0;
    virtual void SetBackLabel() = 0;
    virtual void FindNextWrite() = 0;
    virtual void FindNextBack() = 0;
    virtual void ReturnWrite() = 0;
    virtual void imk() = 0;
    virtual void ClearToResults() = 0;
    // A sentence change: the passed mark of the sentence is shown again.
    virtual void resetSentenceCheck() = 0;
    // The word k of the sentence is one the learner writes.
    virtual bool isWordToWrite(int k) const = 0;
    // The caret of the word-by-word spelling box to the end of its text.
    virtual void caretToEnd() = 0;
    // A sentence became current and its word labels are built: the word-by-word page's
    // words, box, score panel and buttons start over (before FindNextWrite).
    virtual void newSentence() = 0;
    // The whole current word into the spelling box, or on to the next word when it is there.
    virtual void WordFill() = 0;
    // The whole-sentence hint: one hint counted, 70, 50 or 30 points off.
    virtual void SetShowEnglish() = 0;
};
