/*
 * Loads and saves four ANSI study logs, each bound to one text variable and one entry counter of
 * the state through a table of member pointers. read and write walk the same table, so every log
 * is handled alike and a failure on one does not stop the others.
 */
#include "state/studylogs.h"

#include "state/form1state.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"

namespace studylogs {

namespace {

struct Log
{
    const char16_t *path;
    Variant Form1State::*text;
    Variant Form1State::*count;
};

constexpr Log logs[] = {
    {u"\\SETTING\\StudyData.dat", &Form1State::SenStudyData, &Form1State::SenLearnedTotal},
    {u"\\SETTING\\StudyData2.dat", &Form1State::SenStudyData2, &Form1State::TodaySenStudied},
    {u"\\SETTING\\WordData.dat", &Form1State::WordStudyData, &Form1State::WordLearnedTotal},
    {u"\\SETTING\\WordData2.dat", &Form1State::WordStudyData2, &Form1State::TodayWordStudied},
};

} // namespace

int entryCount(const QString &log)
{
    // The leading "*" is not an entry: "*a*b" gives 1, while "" and "*" both give 0.
    return std::max<qsizetype>(0, log.count(QLatin1Char('*')) - 1);
}

void read(const ProgramFolder &folder, Form1State &state)
{
    for (const Log &log : logs) {
        QString text = QStringLiteral("*");
        if (const auto path = folder.resolve(QStringView(log.path))) {
            const ReadResult result = AnsiText::load(*path);
            if (result.ok)
                text = result.text;
        }
        state.*log.text = text;
        state.*log.count = entryCount(text);
    }
}

QString write(const ProgramFolder &folder, const Form1State &state)
{
    QString errors;
    for (const Log &log : logs) {
        const auto path = folder.resolve(QStringView(log.path));
        if (!path) {
            errors += QStringLiteral("%1: no path\n").arg(QString::fromUtf16(log.path));
            continue;
        }
        // Parent folders are created first so that a missing folder does not fail the save.
        ProgramFolder::makeParentFolders(*path);
        const WriteResult result = AnsiText::save(*path, (state.*log.text).toText());
        if (!result.ok)
            errors += result.error + QLatin1Char('\n');
    }
    return errors;
}

} // namespace studylogs
