#pragma once

#include <QString>

// Short interface sounds (clicks, right and wrong answers), played asynchronously; a new
// sound cuts off one still playing (the same file starts again from the beginning).
class InterfaceSound
{
public:
    virtual ~InterfaceSound() = default;
    // file: a file path; a missing or unplayable file plays nothing.
    virtual void play(const QString &file) = 0;
};
