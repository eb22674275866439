#pragma once

#include <QString>

// The five self-made books: lessons, adding sentences, voice timing.
class AuthoringPort
{
public:
    virtual ~AuthoringPort() = default;

    // The add-sentence dialog for a self-made lesson without sentences.
    virtual void showAddSentence(const QString &book, int lesson) = 0;
};
