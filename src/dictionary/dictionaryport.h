#pragma once

#include <QString>
#include <Qt>

// The word table, dictionary articles and the floating word card.
class DictionaryPort
{
public:
    virtual ~DictionaryPort() = default;

    virtual void FindCurrentWord() = 0;
    virtual void FindDic() = 0;
    virtual void WordPictureSet() = 0;
    virtual void ShowWordPicture() = 0;
    virtual void bmr() = 0;
    // The card's fonts and vertical places (once at start-up, and before each new fill).
    virtual void stb() = 0;
    virtual void showWordCard() = 0;
    virtual void hideWordCard() = 0;
    virtual bool wordCardVisible() const = 0;
    // The headword the card shows (empty without a card).
    virtual QString wordCardWord() const = 0;
    // "词组单词解释": the card of the word parsed last, phrase parts listed.
    virtual void LookChinese() = 0;
    // The word menu, brought up to date and popped up at the pointer.
    virtual void WordMoreSet() = 0;
    // The items of "编辑当前单词" and of "网络查词".
    virtual void EditSet_Click(int index) = 0;
    virtual void WebFindWord_Click(int index) = 0;
    // A press on word k of the sentence page, and the pointer moving over it.
    virtual void SenWordLabel_MouseDown(int k, Qt::MouseButton button) = 0;
    virtual void SenWordLabel_MouseMove(int k) = 0;
};
