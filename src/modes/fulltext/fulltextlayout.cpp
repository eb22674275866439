/*
 * Builds the controls of the full-text and recall pages as data from lesson records, then lays
 * them out in one of two styles. buildModel first resets every list to a single template entry
 * through setTemplates, then appends one label per piece of each record, a closing marker after
 * each sentence, and one SentenceItems copied from the template. layoutFullText resets visibility,
 * undoes a bold title with NoTip, then runs one word pass that chains labels left to right, wraps
 * them, and places Chinese lines, numbers, icons and notes. When a sentence's marker closes, that
 * pass also lays out the sentence's recall line. Index 0 of each list is a template whose sizes
 * and positions later steps read, so buildModel must run before layoutFullText.
 */
#include "modes/fulltext/fulltextlayout.h"

#include "core/records.h"
#include "core/values.h"
#include "lesson/wordtoken.h"

namespace fulltext {

namespace {

constexpr QChar hashChar = u'#';

// Keeps the text before the first '$', so "word$x" gives "word"; a piece with no '$' is returned
// whole.
QString cutBeforeDollar(const QString &piece)
{
    const qsizetype dollar = piece.indexOf(u'$');
    return dollar < 0 ? piece : piece.left(dollar);
}

double measureOr(const std::function<double(const QString &)> &f, const QString &text)
{
    // An unset function gives width 0 instead of calling an empty std::function, which would throw
    // bad_function_call.
    return f ? f(text) : 0.0;
}

// Replaces the label, underline and sentence lists with one template each, so items appended later
// get indexes 1 onward; the sizes and offsets set here are what every sentence and the layout
// copy.
void setTemplates(FullTextModel &model, const Measure &measure, double r)
{
    WordLabel t;
    t.caption = QStringLiteral("r");
    t.box.width = measure.wordWidth ? measure.wordWidth(t.caption, false) : 0;
    t.box.height = measure.wordHeight;
    t.box.top = 140 * r;
    model.AllWordTextLabel = {t};
    model.AllWordLine = {Segment{}};

    SentenceItems s;
    s.chinese.height = measure.chineseHeight;
    s.number = Rect{270 * r, 0, 330 * r, 240 * r};
    s.voice = Rect{210 * r, 0, 180 * r, 195 * r};
    s.note = Rect{0, 0, 180 * r, 180 * r};
    s.key = Rect{0, 0, 180 * r, 180 * r};
    s.speaker = Rect{500 * r, 0, 0, measure.speakerHeight};
    s.english = Rect{515 * r, 0, 0, measure.recallEnglishHeight};
    s.text2 = s.english;
    s.chineseText = Rect{515 * r, -135 * r, 0, measure.recallChineseHeight};
    s.chinesePoint = Rect{515 * r, 0, 0, 0};
    s.horn = Rect{165 * r, 0, 255 * r, 270 * r};
    model.sentences = {s};
}

} // namespace

bool beginsWithLetter(QStringView caption)
{
    if (caption.isEmpty())
        return false;
    // Only ASCII a..z counts, so digits, punctuation and accented letters give false.
    const QChar c = caption.front().toLower();
    return c >= u'a' && c <= u'z';
}

bool endsWithLetter(QStringView caption)
{
    if (caption.isEmpty())
        return false;
    const QChar c = caption.back().toLower();
    return c >= u'a' && c <= u'z';
}

void buildModel(FullTextModel &model, const QStringList &records, const BuildOptions &options,
                const Measure &measure)
{
    const double r = options.r;
    setTemplates(model, measure, r);
    const SentenceItems templ = model.sentences[0];
    model.CharLabelMaxWidth = 0;
    for (int i = 0; i < records.size(); ++i) {
        const QString &record = records[i];
        // A '@' anywhere in the record, with the key background on, makes every piece of that
        // sentence opaque.
        const bool key = options.keyBackground && record.contains(u'@');
        QString english;
        for (const QString &piece : lesson::pieces(record)) {
            WordLabel w;
            w.caption = cutBeforeDollar(piece);
            english += w.caption;
            // A piece is styled as a new word only when it holds both '$' and the new-word mark.
            if (piece.contains(u'$') && piece.contains(WordToken::NewWordMark))
                w.colour = options.newWordHighlight ? WordColour::NewWord : WordColour::NewWordPlain;
            w.opaque = key;
            w.box.width = measure.wordWidth ? measure.wordWidth(w.caption, false) : 0;
            w.box.height = measure.wordHeight;
            model.AllWordTextLabel.append(w);
        }
        WordLabel marker;
        // The marker caption is the record from its first '#' on, or just "#", so isMarker holds
        // for it either way; both passes rely on this to find sentence ends.
        const qsizetype first = record.indexOf(hashChar);
        marker.caption = first < 0 ? QStringLiteral("#") : record.mid(first);
        marker.box.width = 15 * r;
        marker.box.height = measure.wordHeight;
        model.AllWordTextLabel.append(marker);

        SentenceItems s = templ;
        // Fields are split on '#': field 1 is the Chinese line, field 4 the note (visible when not
        // blank), and field 11 the speaker.
        s.chineseCaption = records::separatedField(record, hashChar, 1);
        s.englishCaption = english;
        s.noteVisible = !records::separatedField(record, hashChar, 4).trimmed().isEmpty();
        s.keyVisible = options.keyBackground && record.contains(u'@');
        const QString speaker = records::separatedField(record, hashChar, 11);
        // An empty speaker gets no colon, so its caption stays empty.
        s.speakerCaption = speaker.isEmpty() ? QString() : speaker + u':';
        s.speaker.width = measureOr(measure.speakerWidth, s.speakerCaption);
        model.CharLabelMaxWidth = qMax(model.CharLabelMaxWidth, s.speaker.width);
        s.voiceToolTip = QStringLiteral("本课共有") + QString::number(records.size()) + QStringLiteral("句，当前是第") +
                         QString::number(i + 1) + QStringLiteral("句");
        model.sentences.append(s);
    }
    // One segment per label, template included, so AllWordLine[k] belongs to label k.
    model.AllWordLine.resize(model.AllWordTextLabel.size());
    // Counts every label but the template, so words plus one marker per record: two records of 3
    // and 2 pieces give 1+3+1+2+1 = 8 labels and AllWordCount 7.
    model.AllWordCount = int(model.AllWordTextLabel.size()) - 1;
    model.AllSenCount = int(records.size());
    model.LessonImage = {PictureSlot{}};
    model.LessonImageIndex = 0;
}

QString sentenceNumberCaption(int n)
{
    // Examples: 7 gives "07.", 12 gives "12.", and 100 gives "100.".
    return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) + u'.';
}

double sentenceNumberLeft(int n, double templateLeft, double r)
{
    // Three-digit numbers move further left: with r = 1 and template left 270, n = 5 gives 195 and
    // n = 100 gives 105.
    return templateLeft - (n < 100 ? 75 : 165) * r;
}

double noteIconLeft(const WordLabel &w, double r)
{
    // With right edge 1000 and r = 1: a caption ending in two spaces gives 865, one space gives
    // 955, and none gives 1030.
    const double edge = w.box.right();
    if (w.caption.endsWith(QStringLiteral("  ")))
        return edge - 135 * r;
    if (w.caption.endsWith(u' '))
        return edge - 45 * r;
    return edge + 30 * r;
}

Rect wrappedChinese(double width, double lineHeight, double TextLineWidth, double r)
{
    Rect box{0, 0, width, lineHeight};
    // A line no wider than TextLineWidth keeps its one-line size. A wider one is clamped to
    // TextLineWidth and gets one more line than values::intDiv of (width + 45 r) by that width.
    if (width > TextLineWidth) {
        box.height = double(values::intDiv(width + 45 * r, TextLineWidth) + 1) * lineHeight;
        box.width = TextLineWidth;
    }
    return box;
}

void underline(FullTextModel &m, int k)
{
    // The segment lies on the bottom edge of the box; its visible flag is left as it is.
    const Rect &b = m.label(k).box;
    Segment &s = m.AllWordLine[k];
    s.x1 = b.left;
    s.y1 = b.bottom();
    s.x2 = b.right();
    s.y2 = b.bottom();
}

void restyleTitle(FullTextModel &m, int last, bool bold, const Measure &measure)
{
    // Each label is chained after the one before it, starting from label 0, so the template's
    // right edge decides where label 1 begins.
    for (int k = 1; k <= last; ++k) {
        WordLabel &w = m.label(k);
        w.bold = bold;
        // Markers keep their fixed 15 r width; only words are measured again in the new weight.
        if (measure.wordWidth && !w.isMarker())
            w.box.width = measure.wordWidth(w.caption, bold);
        w.box.left = m.label(k - 1).box.right();
        underline(m, k);
    }
}

void NoTip(FullTextModel &m, double margin, const Measure &measure, double r)
{
    if (m.AllWordTextLabel.isEmpty())
        return;
    WordLabel &t = m.label(0);
    // Puts the template's right edge on the margin, so label 1, chained after it, starts at M.
    t.box.left = margin - t.box.width;
    int stop = 1;
    // Scans at most 100 labels for a leading bold run; when label 1 is not bold, stop - 1 is 0 and
    // restyleTitle does nothing.
    const int last = qMin(100, m.AllWordCount);
    while (stop <= last && m.label(stop).bold)
        ++stop;
    restyleTitle(m, stop - 1, false, measure);
}

namespace {

// The recall line of sentence i, from the widest line w of the sentence, its first label f
// and its closing marker k.
void recallStep(FullTextModel &m, int i, double w, int f, int k, const LayoutInput &in,
                const Measure &measure, double TextLineWidth)
{
    const double r = in.r;
    // For sentence 1 this is the template, whose chineseText top is -135 r, so with r = 1 and
    // height 210 the first English line starts at 75 + 60 = 135.
    const SentenceItems &prev = m.sentence(i - 1);
    const double prevBottom = prev.chineseText.bottom();
    SentenceItems &s = m.sentence(i);
    const SentenceItems &t = m.sentence(0);
    const double H0 = m.label(0).box.height;
    s.english.left = t.english.left;
    s.english.top = prevBottom + 60 * r;
    s.english.width = w;
    // Spans from the top of the sentence's first line to the marker's line, plus one line, so a
    // sentence wrapped onto two lines gets 2 × H0.
    s.english.height = H0 + m.label(k).box.top - m.label(f).box.top;
    s.text2 = Rect{t.text2.left, s.english.top, w + 30 * r, s.english.height};
    s.senLine.x1 = s.english.left;
    s.senLine.y1 = s.english.bottom();
    s.senLine.x2 = s.english.right();
    s.senLine.y2 = s.english.bottom();

    const double cw = measureOr(measure.recallChineseWidth, s.chineseCaption);
    Rect ct = wrappedChinese(cw, t.chineseText.height, TextLineWidth, r);
    ct.left = t.chineseText.left;
    ct.top = s.english.bottom() + 60 * r;
    s.chineseText = ct;
    s.chinesePoint = Rect{t.chinesePoint.left, ct.top - 45 * r, ct.width, ct.height + 90 * r};
    s.chineseTextVisible = true;
    // This is overwritten for each sentence, so the value after the pass follows the last recall
    // line.
    m.recallContentHeight = ct.bottom() + 180 * r;
    s.horn.left = t.horn.left;
    s.horn.top = s.english.top + double(values::roundHalfEven(t.english.height) / 2 -
                                        values::roundHalfEven(s.horn.height) / 2);
    // The horn is only made visible here; when AllChineseCheck is not 1 its flag is left
    // unchanged.
    if (in.AllChineseCheck == 1)
        s.hornVisible = true;
}

void placeNumber(FullTextModel &m, int n, double r)
{
    SentenceItems &s = m.sentence(n);
    s.numberCaption = sentenceNumberCaption(n);
    s.number.left = sentenceNumberLeft(n, m.sentence(0).number.left, r);
}

void placeIcon(FullTextModel &m, int n, double lineHeight, double lineTop, double r)
{
    SentenceItems &s = m.sentence(n);
    s.voice.left = m.sentence(0).voice.left;
    // Centres the icon on the line, raised 15 r; the number sits a further 15 r above the icon.
    s.voice.top = (lineHeight - s.voice.height) / 2 + lineTop - 15 * r;
    s.number.top = s.voice.top - 15 * r;
}

void placeNote(FullTextModel &m, int sentence, int lastWord, double r)
{
    // lastWord + 1 must still be a label, because the note takes its top from the label that
    // follows, the sentence's marker.
    if (sentence < 1 || sentence > m.AllSenCount || lastWord < 0 || lastWord + 1 > m.AllWordCount)
        return;
    SentenceItems &s = m.sentence(sentence);
    s.note.left = noteIconLeft(m.label(lastWord), r);
    s.note.top = m.label(lastWord + 1).box.top;
}

// Steps 2 and 3 of the word pass: chain label k after k - 1 and wrap it.
void chainAndWrap(FullTextModel &m, int k, double limit)
{
    WordLabel &w = m.label(k);
    const Rect &p = m.label(k - 1).box;
    w.box.top = p.top;
    w.box.left = p.right();
    w.visible = true;
    // Only labels that start with a letter, or are empty, wrap; punctuation and markers stay on
    // the line even past the limit.
    const bool letterOrEmpty = w.caption.isEmpty() || beginsWithLetter(w.caption);
    if (w.box.right() > limit && letterOrEmpty) {
        w.box.top = p.top + p.height;
        w.box.left = m.label(1).box.left;
    }
}

// The last steps of both word passes for label k: underline it, widen the sentence's widest
// line and, at the sentence's closing marker, hide the marker and lay out that sentence's
// recall line. True at a marker.
bool closeLabel(FullTextModel &m, int k, double &widest, int &recallIndex, int firstLabel,
                const LayoutInput &in, const Measure &measure, double TextLineWidth)
{
    underline(m, k);
    WordLabel &w = m.label(k);
    if (!w.isMarker()) {
        // Width is measured from label 1's left, the text margin, and becomes the width of the
        // recall line.
        const double current = w.box.right() - m.label(1).box.left;
        if (current > widest)
            widest = current;
        return false;
    }
    // recallIndex counts the markers closed so far, so the i-th marker lays out sentence i's
    // recall line.
    w.visible = false;
    ++recallIndex;
    if (recallIndex <= m.AllSenCount)
        recallStep(m, recallIndex, widest, firstLabel, k, in, measure, TextLineWidth);
    return true;
}

void passEnglishChinese(FullTextModel &m, const LayoutInput &in, const Measure &measure,
                        double TextLineWidth)
{
    const double r = in.r;
    // Labels wrap when their right edge passes 300 r short of the content width.
    const double limit = m.contentWidth - 300 * r;
    double widest = 0;
    int firstLabel = 1, n = 1, chineseCount = 0, recallIndex = 0;
    for (int k = 1; k <= m.AllWordCount; ++k) {
        // A label after a marker starts a new sentence. The marker is first moved below the
        // Chinese line of the sentence it closed, so the chained label begins on that new line.
        if (m.label(k - 1).isMarker()) {
            widest = 0;
            ++n;
            Rect &mk = m.label(k - 1).box;
            mk.left = m.label(1).box.left + 15 * r;
            mk.top = m.sentence(chineseCount).chinese.bottom() + 60 * r;
            if (n <= m.AllSenCount) {
                placeNumber(m, n, r);
                placeIcon(m, n, m.label(k).box.height, mk.top, r);
            }
        }
        chainAndWrap(m, k, limit);
        WordLabel &w = m.label(k);
        if (w.isMarker() && chineseCount < m.AllSenCount) {
            ++chineseCount;
            SentenceItems &s = m.sentence(chineseCount);
            const Rect &p = m.label(k - 1).box;
            Rect c = wrappedChinese(measureOr(measure.chineseWidth, s.chineseCaption),
                                    m.sentence(0).chinese.height, TextLineWidth, r);
            c.left = m.label(1).box.left;
            c.top = p.bottom() + 60 * r;
            s.chinese = c;
            s.chineseVisible = true;
            placeNote(m, chineseCount, k - 1, r);
        }
        // The marker is kept as firstLabel because it shares its top with the next sentence's
        // first line, which recallStep uses for height.
        if (closeLabel(m, k, widest, recallIndex, firstLabel, in, measure, TextLineWidth))
            firstLabel = k;
    }
}

void passEnglishOnly(FullTextModel &m, const LayoutInput &in, const Measure &measure,
                     double TextLineWidth)
{
    const double r = in.r;
    const double limit = m.contentWidth - 300 * r;
    double widest = 0;
    int firstLabel = 1, n = 1, recallIndex = 0;
    for (int k = 1; k <= m.AllWordCount; ++k) {
        chainAndWrap(m, k, limit);
        WordLabel &w = m.label(k);
        // A new sentence starts at the margin, one line plus 165 r below the previous line. The
        // sentence just closed (n - 1) gets its note after label k - 2, its last word; the last
        // sentence's note is placed by layoutFullText.
        if (m.label(k - 1).isMarker()) {
            widest = 0;
            ++n;
            w.box.left = m.label(1).box.left;
            w.box.top = m.label(k - 1).box.top + w.box.height + 165 * r;
            placeNote(m, n - 1, k - 2, r);
            if (n <= m.AllSenCount) {
                placeNumber(m, n, r);
                placeIcon(m, n, w.box.height, w.box.top, r);
            }
        }
        if (closeLabel(m, k, widest, recallIndex, firstLabel, in, measure, TextLineWidth))
            firstLabel = k + 1;
    }
}

} // namespace

double SetWordTop(FullTextModel &m, const LayoutInput &in, double lastBottom)
{
    const double r = in.r;
    // The word list starts 135 r below the last element; the content ends 90 r below it, plus the
    // list's height while the list is open.
    const double top = lastBottom + 135 * r;
    m.contentHeight = lastBottom + 90 * r + (in.wordListOpen ? in.wordListHeight : 0);
    return top;
}

void SetKeyImage(FullTextModel &m, const LayoutInput &in, const QStringList &records)
{
    const double r = in.r;
    // Falls back to the template's height when there are no word labels.
    const double lineHeight = m.AllWordCount >= 1 ? m.label(1).box.height : m.label(0).box.height;
    for (int i = 1; i <= m.AllSenCount; ++i) {
        SentenceItems &s = m.sentence(i);
        // While the key highlight is checked, every key icon is hidden and not placed.
        if (in.keyHighlightChecked) {
            s.keyVisible = false;
            continue;
        }
        // The key icon follows the note, 180 r to its right when the note shows and 60 r when it
        // is hidden.
        s.key.left = s.note.left + (s.noteVisible ? 180 : 60) * r;
        s.key.top = lineHeight / 2 - s.key.height / 2 + s.note.top - 30 * r;
        // A missing record reads as empty, so its key icon stays hidden.
        const QString record = i - 1 < records.size() ? records[i - 1] : QString();
        s.keyVisible = in.ShowLessonMode == 0 && record.contains(u'@');
    }
}

LayoutResult layoutFullText(FullTextModel &m, TextStyle style, const LayoutInput &in,
                            const Measure &measure, const QStringList &records)
{
    const double r = in.r;
    const double M = textMargin(in.SenNumberMode, r);
    LayoutResult result;
    result.TextLineWidth = in.TextLineWidth;
    // Returns the input line width unchanged when buildModel has not filled the lists.
    if (m.AllWordTextLabel.isEmpty() || m.sentences.isEmpty())
        return result; // nothing was built yet
    for (int n = 1; n < m.LessonImage.size(); ++n)
        m.LessonImage[n].visible = false;
    for (int i = 1; i <= m.AllSenCount; ++i)
        m.sentence(i).speakerVisible = false;
    NoTip(m, M, measure, r);
    m.showIndexEnabled = true;
    // This width sets the wrap limit used by both passes.
    m.contentWidth = in.viewportWidth - 300 * r;
    WordLabel &t = m.label(0);
    t.box.top = 140 * r;
    t.box.left = M - t.box.width;
    if (style == TextStyle::EnglishChinese)
        result.TextLineWidth = in.recallContentWidth - m.sentence(0).english.left - 60 * r;
    for (int i = 1; i <= m.AllSenCount; ++i)
        m.sentence(i).chineseVisible = false;
    if (m.AllSenCount >= 1 && m.AllWordCount >= 1) {
        // Sentence 1 has no marker before it, so the passes never place its icon; it is placed
        // here from label 1's line.
        placeIcon(m, 1, m.label(1).box.height, m.label(1).box.top, r);
        // Sentence 1 keeps the template's caption; the window layout puts it 75 r left of
        // the template, as every later number.
        m.sentence(1).number.left = sentenceNumberLeft(1, m.sentence(0).number.left, r);
    }

    if (style == TextStyle::EnglishChinese)
        passEnglishChinese(m, in, measure, result.TextLineWidth);
    else
        passEnglishOnly(m, in, measure, result.TextLineWidth);

    double lastBottom = m.label(m.AllWordCount).box.bottom();
    // When Chinese lines are on, the page ends at the last sentence's Chinese line instead of its
    // marker.
    if (in.AllChineseCheck != 0 && m.AllSenCount >= 1)
        lastBottom = m.sentence(m.AllSenCount).chinese.bottom();
    result.wordListTop = SetWordTop(m, in, lastBottom);
    if (style == TextStyle::EnglishOnly)
        placeNote(m, m.AllSenCount, m.AllWordCount - 1, r);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        // Each sentence shows either its number or its speaker icon, never both.
        m.sentence(i).numberVisible = in.numbersShown;
        m.sentence(i).voiceVisible = !in.numbersShown;
    }
    SetKeyImage(m, in, records);
    return result;
}

} // namespace fulltext
