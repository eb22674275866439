#pragma once

#include <QString>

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
    virtual void showWordCard() = 0;
    virtual void hideWordCard() = 0;
    virtual bool wordCardVisible() const = 0;
    // The headword the card shows (empty without a card).
    virtual QString wordCardWord() const = 0;
};
