#pragma once

#include <QString>

class ProgramFolder;
struct Form1State;

// The four study logs (\SETTING\StudyData.dat, StudyData2.dat, WordData.dat,
// WordData2.dat): plain ANSI text, each the whole text of one state variable.
namespace studylogs {

// Number of entries of a log: the "*" in it minus one ("*" alone counts 0).
int entryCount(const QString &log);

// Reads the four logs into the state, each on its own: a log that is missing or cannot
// be read starts as "*", and the others are still read. Sets the entry counters.
void read(const ProgramFolder &folder, Form1State &state);

// Writes the four logs atomically, each on its own. Returns the errors, one per line
// (empty when all were written).
QString write(const ProgramFolder &folder, const Form1State &state);

} // namespace studylogs
