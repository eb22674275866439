#pragma once

#include <QString>

// The operation help of the five pages with a "更多" label: the box title and the text,
// lines joined by CR LF.
namespace modes {

struct HelpMessage
{
    QString title;
    QString text;
};

// The help behind label Label1(index) (267, 74, 155, 85, 109); the two dictation pages have
// a practice text (testMode 0) and a test text. An empty title for any other index.
HelpMessage helpMessage(int labelIndex, int testMode);

} // namespace modes
