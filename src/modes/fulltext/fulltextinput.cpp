/*
 * Provides hit-tests and text helpers for the full-text page. The point finders scan the model's
 * word labels or per-sentence items in index order and return the first 1-based hit, or 0 when
 * nothing is hit. locateSentence and underlineSentence first hide every AllWordLine and then mark
 * one sentence, treating marker labels as sentence boundaries. InstrText, recallHitPosition and
 * sentenceLabelFor work from a 1-based character position to the run of letters there and to the
 * caption holding that run.
 */
#include "modes/fulltext/fulltextinput.h"

namespace fulltext {

namespace {

bool isLetter(QChar c)
{
    // Only ASCII a to z in either case count, so digits, apostrophes and accented letters end a
    // run.
    const QChar l = c.toLower();
    return l >= u'a' && l <= u'z';
}

// The first sentence whose item (a shown flag and its box) holds the point; 0 for none.
int sentenceItemAt(const FullTextModel &m, double x, double y, bool SentenceItems::*shown,
                   Rect SentenceItems::*box)
{
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const SentenceItems &s = m.sentence(i);
        if (s.*shown && (s.*box).contains(x, y))
            return i;
    }
    return 0;
}

} // namespace

int wordLabelAt(const FullTextModel &m, double x, double y)
{
    for (int k = 1; k <= m.AllWordCount; ++k) {
        const WordLabel &w = m.label(k);
        if (w.visible && !w.isMarker() && w.box.contains(x, y))
            return k;
    }
    return 0;
}

int voiceIconAt(const FullTextModel &m, double x, double y)
{
    return sentenceItemAt(m, x, y, &SentenceItems::voiceVisible, &SentenceItems::voice);
}

int noteIconAt(const FullTextModel &m, double x, double y)
{
    return sentenceItemAt(m, x, y, &SentenceItems::noteVisible, &SentenceItems::note);
}

int chineseLineAt(const FullTextModel &m, double x, double y)
{
    return sentenceItemAt(m, x, y, &SentenceItems::chineseVisible, &SentenceItems::chinese);
}

SentenceSpan locateSentence(FullTextModel &m, int p)
{
    SentenceSpan span;
    for (int j = 1; j <= m.AllWordCount; ++j)
        m.AllWordLine[j].visible = false;
    if (p < 1 || p > m.AllWordCount)
        return span;
    // Marks words forward from p up to and including the next marker, then backward to the
    // previous marker. For example, with markers at 4 and 9 and p = 6, E = 9, f = 2 (markers
    // counted up to E) and S = 4; S is 0 when no marker comes before p.
    int j = p;
    for (; j <= m.AllWordCount; ++j) {
        m.AllWordLine[j].visible = true;
        if (m.label(j).isMarker())
            break;
    }
    span.E = qMin(j, m.AllWordCount);
    for (int i = 1; i <= span.E; ++i)
        if (m.label(i).isMarker())
            ++span.f;
    for (j = p; j >= 1; --j) {
        m.AllWordLine[j].visible = true;
        if (m.label(j).isMarker())
            break;
    }
    span.S = j >= 1 ? j : 0;
    return span;
}

int wordPick(const FullTextModel &m, int p)
{
    if (p < 1 || p > m.AllWordCount)
        return 0;
    // A label that does not begin with a letter gives way to a neighbour: the next label at a
    // sentence's start, otherwise the previous one. The result is 0 when that neighbour is a
    // marker or out of range.
    if (beginsWithLetter(m.label(p).caption))
        return p;
    const bool first = p == 1 || m.label(p - 1).isMarker();
    const int pick = first ? p + 1 : p - 1;
    if (pick < 1 || pick > m.AllWordCount || m.label(pick).isMarker())
        return 0;
    return pick;
}

int underlineSentence(FullTextModel &m, int f)
{
    for (int j = 1; j <= m.AllWordCount; ++j)
        m.AllWordLine[j].visible = false;
    // Sentence f runs from marker f - 1 up to just before marker f. With markers at 4 and 9, f = 2
    // underlines labels 4 to 8 and returns 4. With f = 1 the start is 0.
    int markers = 0, start = 0;
    for (int k = 1; k <= m.AllWordCount; ++k) {
        if (!m.label(k).isMarker())
            continue;
        ++markers;
        if (markers == f - 1)
            start = k;
        if (markers == f) {
            for (int j = k - 1; j >= start && j >= 1; --j)
                m.AllWordLine[j].visible = true;
            return start;
        }
    }
    return start;
}

LetterRun InstrText(QStringView text, int p)
{
    LetterRun r;
    const int n = int(text.size());
    // p is 1-based. e is the first non-letter at or after p (n + 1 if none), s is the last
    // non-letter at or before p (0 if none), and run holds the letters between them. For example,
    // "a cat." with p = 4 gives e = 6, s = 2 and run "cat".
    r.e = n + 1;
    for (int i = qMax(p, 1); i <= n; ++i)
        if (!isLetter(text[i - 1])) {
            r.e = i;
            break;
        }
    r.s = 0;
    for (int i = qMin(p, n); i >= 1; --i)
        if (!isLetter(text[i - 1])) {
            r.s = i;
            break;
        }
    if (r.e > r.s + 1)
        r.run = text.mid(r.s, r.e - r.s - 1).toString();
    return r;
}

int recallHitPosition(QStringView text, int characterIndex)
{
    // Returns the position when a letter is there; otherwise the nearest letter before it;
    // otherwise 1. A position of 0 or less is first read as 1.
    int p = characterIndex <= 0 ? 1 : characterIndex;
    const int n = int(text.size());
    if (p <= n && isLetter(text[p - 1]))
        return p;
    for (int i = qMin(characterIndex, n); i >= 1; --i)
        if (isLetter(text[i - 1]))
            return i;
    return 1;
}

int sentenceLabelFor(const QStringList &captions, QStringView run)
{
    if (run.isEmpty())
        return 0;
    // An exact caption match wins over a caption that only contains the run. The result is
    // 1-based.
    for (int k = 0; k < captions.size(); ++k)
        if (captions[k] == run)
            return k + 1;
    for (int k = 0; k < captions.size(); ++k)
        if (captions[k].contains(run))
            return k + 1;
    return 0;
}

} // namespace fulltext
