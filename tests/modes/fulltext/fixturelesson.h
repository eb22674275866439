#pragma once

#include "modes/fulltext/fulltextmodel.h"

#include <QString>
#include <QStringList>

// Small lessons and a fixed-pitch measure for the tests of the text pages.
namespace fixture {

// A record from its pieces: words are written "word" (a token word$word$$$$$), new words
// "*word", everything else (blanks, punctuation) as it is.
inline QString record(const QStringList &pieces, const QString &chinese,
                      const QString &annotation = {}, bool key = false)
{
    QString english = QStringLiteral("^");
    for (const QString &p : pieces) {
        const bool isNew = p.startsWith(u'*') && p.size() > 1;
        const QString w = isNew ? p.mid(1) : p;
        const bool word = !w.isEmpty() && w.front().isLetter();
        if (word)
            english += w + u'$' + w.toLower() + u'$' + (isNew ? QStringLiteral("◆") : QString()) +
                       QStringLiteral("$$$$");
        else
            english += w;
        english += u'^';
    }
    QString r = english + u'#' + chinese + QStringLiteral("#1.5#3.25#") + annotation +
                QStringLiteral("############");
    if (key)
        r += QStringLiteral("@#");
    return r;
}

// 100 twips per character for English, 200 for Chinese, 285 / 210 twips line heights.
inline fulltext::Measure pitchMeasure()
{
    fulltext::Measure m;
    m.wordWidth = [](const QString &c, bool bold) { return double(c.size()) * (bold ? 120 : 100); };
    m.chineseWidth = [](const QString &c) { return double(c.size()) * 200; };
    m.recallChineseWidth = m.chineseWidth;
    m.speakerWidth = [](const QString &c) { return double(c.size()) * 90; };
    return m;
}

} // namespace fixture
