/*
 * Lays out the word labels of a full-text page in picture-book style. Each label is chained to the
 * right of the one before it and wraps to a new line near the right edge. A caption holding '|'
 * ends a paragraph, so the label after it starts a new line. In the picture layout, a break whose
 * caption also holds '{' opens a picture slot sized by the book's pictureSize callback, and marker
 * labels place the speaker names; otherwise paragraphs restart at a fixed left. layoutPictureBook
 * sets the title label 0 first, because every pass reads label k-1, then runs one pass, SetWordTop
 * and ShowTip.
 */
#include "modes/fulltext/picturebooklayout.h"

#include "core/values.h"

namespace fulltext {

namespace {

constexpr QChar grave = u'`';

// Starts label k on the line of label k-1, just after its right edge, and shows it; k must be at
// least 1, since label 0 is the anchor the chain starts from.
void chain(FullTextModel &m, int k)
{
    WordLabel &w = m.label(k);
    w.box.top = m.label(k - 1).box.top;
    w.box.left = m.label(k - 1).box.right();
    w.visible = true;
}

// A label wraps only when its caption ends with a letter and its right edge passes W less 300*r.
// For example, with W=9000 and r=1, a word ending at 8750 wraps, while punctuation ending there
// stays on the line.
bool wraps(const FullTextModel &m, int k, double W, double r)
{
    const WordLabel &w = m.label(k);
    return endsWithLetter(w.caption) && w.box.right() > W - 300 * r;
}

// Applies to sentences 1..AllSenCount only; template sentence 0 is left alone. The note and key
// images are moved to -580*r, left of the content.
void hidePerSentence(FullTextModel &m, double r)
{
    for (int i = 1; i <= m.AllSenCount; ++i) {
        SentenceItems &s = m.sentence(i);
        s.chineseVisible = s.numberVisible = s.voiceVisible = false;
        s.note.left = -580 * r;
        s.key.left = -580 * r;
    }
}

// A new picture slot under `top`; it shows the next picture when `withPicture`.
PictureSlot &newSlot(FullTextModel &m, double top, bool withPicture, int &pictureNumber,
                     const PictureBookInput &book)
{
    // With the reset to index 0 and a single slot in layoutPictureBook, the index stays equal to
    // the position of the slot appended below.
    ++m.LessonImageIndex;
    PictureSlot slot;
    // Every slot shares the left edge of template slot 0, which layoutPictureBook puts 90*r left
    // of the title.
    slot.box.left = m.LessonImage[0].box.left;
    slot.box.top = top;
    if (withPicture) {
        // Pictures are numbered from 1 in the order their breaks appear. The number also advances
        // when no size is found, so later pictures keep their file numbers.
        ++pictureNumber;
        const QString path = QStringLiteral("\\Picture\\%1\\%2.gif").arg(book.LessonIndex).arg(pictureNumber);
        // With no callback, or a picture that cannot be read, the slot keeps zero size and stays
        // hidden; callers test visible.
        if (const auto size = book.pictureSize ? book.pictureSize(path) : std::nullopt) {
            slot.programPath = path;
            slot.box.width = size->width();
            slot.box.height = size->height();
            slot.visible = true;
        }
    }
    m.LessonImage.append(slot);
    // The reference points into LessonImage and holds only until the next append.
    return m.LessonImage.last();
}

// Places every label for the picture layout. The s-th marker label ends sentence s and shows that
// sentence's speaker, aligned with the line of the sentence's first word.
void picturePass(FullTextModel &m, const LayoutInput &in, const PictureBookInput &book, int &pictureNumber)
{
    const double r = in.r;
    const double W = m.contentWidth;
    int speakerCounter = 0;
    for (int k = 1; k <= m.AllWordCount; ++k) {
        chain(m, k);
        WordLabel &w = m.label(k);
        if (wraps(m, k, W, r)) {
            w.box.top += w.box.height + 60 * r;
            w.box.left = m.label(1).box.left;
        }
        if (w.isMarker()) {
            // A marker tucks 15*r back into the word before it and is hidden after underline has
            // run.
            w.box.left = m.label(k - 1).box.right() - 15 * r;
            const int s = ++speakerCounter;
            // Scans back to the previous marker; f then lands one past it, or on 1 for the first
            // sentence. For example, with markers at 4 and 9, the scan for k=9 stops at 4 and f
            // becomes 5.
            int f = k - 1;
            while (f >= 1 && !m.label(f).isMarker())
                --f;
            ++f;
            if (s <= m.AllSenCount) {
                SentenceItems &item = m.sentence(s);
                // Centres a speaker of its own height on a line as tall as label 1, moved to the
                // first word's line and raised by 15*r.
                item.speaker.top = m.label(1).box.height / 2 - item.speaker.height / 2 + m.label(f).box.top - 15 * r;
                item.speaker.left = m.sentence(0).speaker.left;
                item.speakerVisible = true;
            }
        }
        const QString &before = m.label(k - 1).caption;
        // A '|' in the previous caption is a paragraph break, and a '{' in it also asks for the
        // next picture. The new line starts 60*r below a found picture; otherwise it goes one line
        // below the previous label plus 150*r when that caption holds a grave, or 90*r when it
        // does not.
        if (k > 1 && before.contains(u'|')) {
            const PictureSlot &slot = newSlot(m, w.box.top + w.box.height + 60 * r, before.contains(u'{'),
                                              pictureNumber, book);
            if (slot.visible)
                w.box.top = slot.box.bottom() + 60 * r;
            else
                w.box.top = m.label(k - 1).box.top + w.box.height + (before.contains(grave) ? 150 : 90) * r;
            w.box.left = m.label(1).box.left;
        }
        // Underlining comes after all moves, so the underline matches the final position.
        underline(m, k);
        if (w.isMarker())
            w.visible = false;
    }
}

// Chains the labels without speakers or pictures. Wrapped lines start at a fixed 360*r, and
// paragraph starts go back to label 1's left, one line plus 60*r below.
void paragraphPass(FullTextModel &m, const LayoutInput &in)
{
    const double r = in.r;
    const double W = m.contentWidth;
    for (int k = 1; k <= m.AllWordCount; ++k) {
        chain(m, k);
        WordLabel &w = m.label(k);
        if (wraps(m, k, W, r)) {
            w.box.top += w.box.height + 60 * r;
            w.box.left = 360 * r;
        }
        if (w.isMarker())
            w.box.left = m.label(k - 1).box.right() - 15 * r;
        if (k > 1 && m.label(k - 1).caption.contains(u'|')) {
            w.box.top = m.label(k - 1).box.top + w.box.height + 60 * r;
            w.box.left = m.label(1).box.left;
        }
        underline(m, k);
        if (w.isMarker())
            w.visible = false;
    }
}

// The second sentence of EvenLessonPictureCourse moved to the speaker column's left edge.
void moveSecondSentence(FullTextModel &m)
{
    // Only the first 1000 labels are searched. The first '#' caption ends sentence one. The labels
    // after it, up to and including the next '#' caption, move left by d, together with their
    // underlines, so that sentence two starts at sentence 1's speaker left.
    const int limit = qMin(1000, m.AllWordCount);
    int first = 0;
    for (int k = 1; k <= limit; ++k)
        if (m.label(k).caption.contains(u'#')) {
            first = k;
            break;
        }
    // Nothing moves without a '#', without a label after it, or with fewer than two sentences.
    if (first == 0 || first + 1 > m.AllWordCount || m.AllSenCount < 2)
        return;
    const double d = m.label(first + 1).box.left - m.sentence(1).speaker.left;
    for (int k = first + 1; k <= limit; ++k) {
        m.label(k).box.left -= d;
        m.AllWordLine[k].x1 -= d;
        m.AllWordLine[k].x2 -= d;
        if (m.label(k).caption.contains(u'#'))
            break;
    }
}

} // namespace

bool usesPictureLayout(const PictureBookInput &b)
{
    // Courses 1 and 2 always use pictures. The even-lesson course uses them only on even lessons,
    // for example lesson 4 but not lesson 5.
    if (b.CurrentBook == b.course1 || b.CurrentBook == b.course2)
        return true;
    return b.CurrentBook == b.evenLessonCourse && b.LessonIndex % 2 == 0;
}

void ShowTip(FullTextModel &m, const LayoutInput &in, const PictureBookInput &book, const Measure &measure,
             const QStringList &records)
{
    // Runs only when the first record holds a grave.
    if (records.isEmpty() || !records[0].contains(grave))
        return;
    // mark is the first '#' label among the first 100, or 101, then clamped to AllWordCount. For
    // example, a '#' at 7 gives 7, and no '#' in 40 words gives 40.
    int mark = 101;
    for (int k = 1; k <= qMin(100, m.AllWordCount); ++k)
        if (m.label(k).caption.contains(u'#')) {
            mark = k;
            break;
        }
    mark = qMin(mark, m.AllWordCount);
    // Centres the title span, where w is the distance from label 1 to mark. Label 0 goes to half
    // the content width less half of w, then left by its own width times g+1. For example, with
    // 9000, w=4000, width 100 and g=3: 4500-2000-100-300 = 2100.
    const double w = m.label(mark).box.left - m.label(1).box.left;
    const double Wd0 = m.label(0).box.width;
    const int g = book.CurrentBook == book.course2 ? 5 : 3;
    m.label(0).box.left = double(values::intDiv(m.contentWidth, 2) - values::intDiv(w, 2)) - Wd0 - g * Wd0;
    restyleTitle(m, mark, true, measure);
    (void)in;
}

double layoutPictureBook(FullTextModel &m, const LayoutInput &in, const PictureBookInput &book,
                         const Measure &measure, const QStringList &records)
{
    const double r = in.r;
    if (m.AllWordTextLabel.isEmpty() || m.sentences.isEmpty() || m.LessonImage.isEmpty())
        return 0; // nothing was built yet
    const bool pictures = usesPictureLayout(book);
    m.showIndexEnabled = false;
    // The content is 300*r narrower than the viewport; wraps and SetWordTop use this width.
    m.contentWidth = in.viewportWidth - 300 * r;
    WordLabel &t = m.label(0);
    t.box.top = 140 * r;
    int pictureNumber = 0;
    if (pictures) {
        // Drops the slots of an earlier layout but keeps template slot 0, and hides every speaker
        // until picturePass shows those with markers.
        m.LessonImageIndex = 0;
        m.LessonImage.resize(1);
        for (int i = 1; i <= m.AllSenCount; ++i)
            m.sentence(i).speakerVisible = false;
        const SentenceItems *first = m.AllSenCount >= 1 ? &m.sentence(1) : nullptr;
        // The title starts right of sentence 1's speaker, or at 500*r without sentences, plus 30*r
        // and CharLabelMaxWidth.
        t.box.left = (first ? first->speaker.left + first->speaker.width : 500 * r) + 30 * r + m.CharLabelMaxWidth;
        m.LessonImage[0].box.left = t.box.left - 90 * r;
    } else {
        t.box.left = 855 * r;
    }
    hidePerSentence(m, r);
    if (pictures)
        picturePass(m, in, book, pictureNumber);
    else
        paragraphPass(m, in);

    // The list top is computed from the last word here; for courses 1 and 2 it is computed again
    // from the closing slot.
    double lastBottom = m.label(m.AllWordCount).box.bottom();
    const double listTop = SetWordTop(m, in, lastBottom);
    ShowTip(m, in, book, measure, records);
    if (!pictures)
        return listTop;
    const double lineHeight = m.AllWordCount >= 1 ? m.label(1).box.height : t.box.height;
    const bool lastHasPicture = m.label(m.AllWordCount).caption.contains(u'{');
    // A closing slot always follows the last word and shows a picture when its caption holds '{'.
    const PictureSlot &closing = newSlot(m, m.label(m.AllWordCount).box.top + lineHeight + 60 * r, lastHasPicture,
                                         pictureNumber, book);
    // Reached only in picture mode, so this runs for the even-lesson course on even lessons only,
    // and not when that course is also course 1 or 2.
    if (book.CurrentBook == book.evenLessonCourse && book.CurrentBook != book.course1 &&
        book.CurrentBook != book.course2)
        moveSecondSentence(m);
    if (book.CurrentBook == book.course1 || book.CurrentBook == book.course2) {
        lastBottom = closing.box.bottom();
        return SetWordTop(m, in, lastBottom);
    }
    return listTop;
}

} // namespace fulltext
