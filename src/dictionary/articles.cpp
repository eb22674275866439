/*
 * Reads a word's dictionary file, cuts out its tagged block and turns it into an Article: plain
 * text with one CharFormat per character and one bullet flag per paragraph. Article::replace keeps
 * those two parallel lists in step with each text edit, and keep, the marker passes and the tag
 * removal all go through it. hts works in stages: it trims the block to about 100 lines, strips
 * container markers and collapses blank runs. It then applies formats by finding element tags, and
 * finally deletes the tags so only their formatted contents remain. read joins path, file lookup,
 * loading, cutting and formatting, and shortEntry builds a small article for a word with no file.
 */
#include "dictionary/articles.h"

#include "platform/ansitext.h"
#include "platform/programfolder.h"

#include <QFileInfo>

namespace articles {

// Each character starts with the default format and each paragraph unbulleted; the bullet list
// gets one entry per line feed plus one, so "a\nb" has two paragraphs and an empty text has one.
Article::Article(QString text)
    : m_text(std::move(text)), m_formats(m_text.size()), m_bullets(m_text.count(u'\n') + 1, false)
{
}

int Article::paragraphOf(int pos) const
{
    // Counts the line feeds before pos, with pos clamped into the text; in "a\nb" position 2 lies
    // in paragraph 1, so a position just after a line feed already belongs to the next paragraph.
    return int(QStringView(m_text).left(qBound(0, pos, int(m_text.size()))).count(u'\n'));
}

void Article::replace(int pos, int len, const QString &with)
{
    if (pos < 0 || len < 0 || pos + len > m_text.size())
        return;
    // Bullets are reconciled before the text changes, since both counts come from the old text.
    // Each removed line feed merges the next paragraph into p0, which stays bulleted if either
    // was; each inserted line feed adds an unbulleted paragraph after p0. Example: "ab\ncd" with
    // bullets [false, true] and replace(1, 3, "X") gives "aXd" with [true].
    const int p0 = paragraphOf(pos);
    const int joined = int(QStringView(m_text).mid(pos, len).count(u'\n'));
    for (int i = 0; i < joined; ++i)
        m_bullets[p0] = m_bullets[p0] || m_bullets.takeAt(p0 + 1);
    for (int i = 0, n = int(with.count(u'\n')); i < n; ++i)
        m_bullets.insert(p0 + 1, false);
    // The format is read before the text changes; a pure insertion (len 0) takes the default and
    // never reads past the end.
    const CharFormat kept = len > 0 ? m_formats[pos] : CharFormat{};
    m_text.replace(pos, len, with);
    m_formats.remove(pos, len);
    m_formats.insert(pos, with.size(), kept);
}

void Article::keep(int pos, int len)
{
    if (pos < 0 || len < 0 || pos + len > m_text.size())
        return;
    // The tail goes first: cutting the head first would shift the tail's positions.
    replace(pos + len, int(m_text.size()) - pos - len, QString());
    replace(0, pos, QString());
}

void Article::setBullet(int pos, int len)
{
    if (pos < 0 || len < 0 || pos + len > m_text.size())
        return;
    // The last paragraph is that of pos + len, so a range ending just after a line feed also
    // bullets the paragraph that follows it.
    for (int p = paragraphOf(pos), last = paragraphOf(pos + len); p <= last; ++p)
        m_bullets[p] = true;
}

QString articlePath(const QString &word)
{
    // Lesson text and the learner choose the word: only a plain file name reaches the folder.
    if (!isPlainFileName(word))
        return {};
    // Example: "apple" gives "\Dic\a\apple.txt"; an empty result makes read() report no file.
    return QStringLiteral("\\Dic\\%1\\%2.txt").arg(word.left(1), word);
}

QString cutBlock(const QString &fileText, const QString &word)
{
    // P and E as 1-based positions; the block is P + 1 .. E - 1.
    const qsizetype p0 = fileText.indexOf(u"["_qs + word + u"]]></单词>"_qs);
    // p skips the "[" so the block starts at the headword; without a match the end is searched
    // from 0, giving the file's first block.
    const qsizetype p = p0 < 0 ? 0 : p0 + 1;
    const qsizetype e0 = fileText.indexOf(u"</单词块>", p);
    if (e0 < 0)
        return fileText;
    return fileText.mid(p, e0 - p);
}

namespace {

void replaceAll(Article &a, QStringView from, const QString &to)
{
    qsizetype pos = 0;
    qsizetype at;
    while ((at = a.text().indexOf(from, pos)) >= 0) {
        a.replace(int(at), int(from.size()), to);
        // Searching on after the replacement keeps a replacement that contains its own pattern
        // from being matched again.
        pos = at + to.size();
    }
}

void shrinkRuns(Article &a, QStringView run)
{
    qsizetype pos = 0;
    qsizetype at;
    while ((at = a.text().indexOf(run, pos)) >= 0) {
        a.replace(int(at), int(run.size()), QStringLiteral("\n\n"));
        // Restarting at the same place lets a longer run shrink in steps: six line feeds become
        // four, then two.
        pos = at;
    }
}

// One element pass: the content between open and close gets apply's format.
template <typename Apply> void elementPass(Article &a, QStringView open, QStringView close, Apply apply)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype o = a.text().indexOf(open, pos);
        if (o < 0)
            return;
        const qsizetype from = o + open.size();
        const qsizetype c = a.text().indexOf(close, from);
        if (c < 0)
            return;
        apply(int(from), int(c - from));
        // Scanning resumes after the close tag, so each element is formatted once, and an open tag
        // without a close ends the pass.
        pos = c + close.size();
    }
}

} // namespace

Article hts(const QString &block, double ratio)
{
    // With ratio 2 the sizes are 21 and 18 points.
    const double large = 10.5 * ratio;
    const double small = 9 * ratio;

    // Stage 1: line feeds, and the place of the 101st.
    int n = 0;
    qsizetype c = -1;
    for (qsizetype i = 0; i < block.size(); ++i) {
        // c is the index just after the 101st line feed, so left(c) keeps that line feed; with
        // fewer line feeds c stays -1.
        if (block[i] == u'\n' && ++n == 101)
            c = i + 1; // 1-based position
    }

    // Stage 2: the lead-in before the first base form goes, the line feed before it stays.
    QString text = block;
    const qsizetype base = text.indexOf(u"<单词原型><![CDATA[");
    // A base form at 0 has no line feed before it, and the text is kept whole.
    if (base > 0)
        text = text.mid(base - 1);

    // Stage 3: about 100 lines, back to the last whole word item.
    if (n >= 102) {
        // Only texts with 102 or more line feeds are cut, at the position found in Stage 1; then
        // the last item's close tag and everything after it go.
        text = text.left(c);
        const qsizetype lastItem = text.lastIndexOf(u"</单词项>");
        if (lastItem >= 0)
            text = text.left(lastItem);
    }

    Article a(text);

    // Stage 4: containers and inline markers.
    static const QList<std::pair<QString, QString>> markers = {
        {u"</例句>"_qs, {}}, {u"<例句>"_qs, {}}, {u"<单词项>"_qs, {}}, {u"<基本词义>"_qs, {}},
        {u"</单词项>"_qs, {}}, {u"</基本词义>"_qs, {}}, {u"</习惯用语>"_qs, {}}, {u"</词性变化>"_qs, {}},
        {u"<单词音标>"_qs, {}}, {u"</单词音标>"_qs, {}}, {u"<单词块>"_qs, {}}, {u"</单词块>"_qs, {}},
        {u"<单词解释块>"_qs, {}}, {u"</单词解释块>"_qs, {}}, {u"</常用词组>"_qs, {}},
        {u"(&I{"_qs, u"（"_qs}, {u"})"_qs, u"）"_qs}, {u"&D"_qs, {}}, {u"&B"_qs, {}},
        {u"[&X{"_qs, u"["_qs}, {u"}]"_qs, u"]"_qs},
    };
    // These run before any format is set, so each replacement takes the default format. Only the
    // closing tags of the three headings are listed; their opening tags stay in the text for Stage
    // 6 to format as visible headings.
    for (const auto &[from, to] : markers)
        replaceAll(a, from, to);

    // Stage 5: runs of three or more line feeds become two.
    shrinkRuns(a, u"\n\n\n\n");
    shrinkRuns(a, u"\n\n\n");

    // Stage 6: formats, while the element tags still stand.
    {
        // Examples, each with the first translation from where its search began.
        static const QString open = u"<例句原型><![CDATA["_qs, close = u"]]></例句原型>"_qs;
        static const QString tOpen = u"<例句解释><![CDATA["_qs, tClose = u"]]></例句解释>"_qs;
        qsizetype pos = 0;
        for (;;) {
            const qsizetype o = a.text().indexOf(open, pos);
            if (o < 0)
                break;
            const qsizetype from = o + open.size();
            const qsizetype cl = a.text().indexOf(close, from);
            if (cl < 0)
                break;
            a.format(int(from), int(cl - from), [&](CharFormat &f) {
                f.colour = ExampleGrey;
                f.font = QString::fromUtf16(BaseFont);
                f.size = large;
            });
            // The translation search starts at pos, not after this example, so it can find a
            // translation that lies before the example's end; when one is found, the next search
            // starts after it.
            const qsizetype to = a.text().indexOf(tOpen, pos);
            const qsizetype tFrom = to < 0 ? -1 : to + tOpen.size();
            const qsizetype tc = to < 0 ? -1 : a.text().indexOf(tClose, tFrom);
            if (tc >= 0) {
                a.format(int(tFrom), int(tc - tFrom), [&](CharFormat &f) {
                    f.colour = ExampleGrey;
                    f.size = large;
                });
                pos = tc + tClose.size();
            } else {
                pos = cl + close.size();
            }
        }
    }
    const auto boldSmall = [&](int from, int len) {
        a.format(from, len, [&](CharFormat &f) {
            f.bold = true;
            f.size = small;
        });
    };
    // A pass sets only the attributes its lambda names, so a character reached by two passes keeps
    // both, and the later pass wins only on an attribute both set.
    elementPass(a, u"<解释项><![CDATA[", u"]]></解释项>", boldSmall);
    elementPass(a, u"<单词原型><![CDATA[", u"]]></单词原型>", [&](int from, int len) {
        a.format(from, len, [&](CharFormat &f) {
            f.bold = true;
            f.font = QString::fromUtf16(BaseFont);
            f.size = large;
        });
        a.setBullet(from, len);
    });
    elementPass(a, u"<词典音标><![CDATA[", u"]]></词典音标>", [&](int from, int len) {
        a.format(from, len, [&](CharFormat &f) {
            f.font = QString::fromUtf16(PhoneticFont);
            f.size = small;
        });
    });
    elementPass(a, u"<单词词性><![CDATA[", u"]]></单词词性>", [&](int from, int len) {
        a.format(from, len, [&](CharFormat &f) {
            f.italic = true;
            f.size = small;
        });
    });
    elementPass(a, u"<预解释><![CDATA[", u"]]></预解释>", boldSmall);
    // The heading text itself gets the format and stays in the article.
    for (QStringView heading : {QStringView(u"<词性变化>"), QStringView(u"<习惯用语>"), QStringView(u"<常用词组>")}) {
        qsizetype pos = 0;
        qsizetype at;
        while ((at = a.text().indexOf(heading, pos)) >= 0) {
            a.format(int(at), int(heading.size()), [&](CharFormat &f) {
                f.size = small;
                f.font = QString::fromUtf16(HeadingFont);
                f.italic = true;
                f.bold = true;
                f.colour = HeadingGrey;
            });
            pos = at + heading.size();
        }
    }

    // Stage 7: the element tags go; the contents keep their formats.
    static const QList<QString> tags = {
        u"<单词原型><![CDATA["_qs, u"]]></单词原型>"_qs, u"<单词词性><![CDATA["_qs, u"]]></单词词性>"_qs,
        u"<解释项><![CDATA["_qs, u"]]></解释项>"_qs, u"<词典音标><![CDATA"_qs, u"]></词典音标>"_qs,
        u"<例句原型><![CDATA["_qs, u"]]></例句原型>"_qs, u"<例句解释><![CDATA["_qs, u"]]></例句解释>"_qs,
        u"<预解释><![CDATA["_qs, u"]]></预解释>"_qs,
    };
    for (const QString &tag : tags) {
        // Deleting a tag drops its characters' formats and leaves the content's. For an
        // explanation item the paragraph where it started is bulleted, and the scan restarts at
        // the same place because the text moved left.
        const bool bullet = tag == u"<解释项><![CDATA[";
        qsizetype pos = 0;
        qsizetype at;
        while ((at = a.text().indexOf(tag, pos)) >= 0) {
            a.replace(int(at), int(tag.size()), QString());
            if (bullet)
                a.setBullet(int(at), 0);
            pos = at;
        }
    }
    return a;
}

Article shortEntry(const QString &headword, const QString &phonetic, const QString &meaning)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString text = phonetic.isEmpty()
                             ? crlf + headword + crlf + crlf + u' ' + crlf + meaning
                             : crlf + headword + crlf + crlf + u' ' + phonetic + crlf + crlf + meaning;
    Article a(text);
    // Each format goes to the first occurrence of its text.
    const auto first = [&](const QString &part) { return int(a.text().indexOf(part)); };
    // Headword and meaning are bold and bulleted; the phonetic is grey in its own font. A part
    // whose text occurs earlier in the article is formatted at that first place instead.
    if (const int at = first(headword); at >= 0) {
        a.format(at, int(headword.size()), [](CharFormat &f) {
            f.font = QString::fromUtf16(BaseFont);
            f.bold = true;
        });
        a.setBullet(at, int(headword.size()));
    }
    if (const int at = first(phonetic); at >= 0) {
        a.format(at, int(phonetic.size()), [](CharFormat &f) {
            f.font = QString::fromUtf16(ShortEntryPhoneticFont);
            f.colour = PhoneticGrey;
        });
    }
    if (const int at = first(meaning); at >= 0) {
        a.format(at, int(meaning.size()), [](CharFormat &f) { f.bold = true; });
        a.setBullet(at, int(meaning.size()));
    }
    return a;
}

Found read(const ProgramFolder &folder, const QString &word, double ratio)
{
    const QString programPath = articlePath(word);
    if (programPath.isEmpty())
        return {};
    const std::optional<QString> file = folder.resolve(programPath);
    // A path that does not resolve, or names no regular file, means no file, so the caller builds
    // the short entry instead.
    if (!file || !QFileInfo(*file).isFile())
        return {};
    const ReadResult loaded = AnsiText::load(*file);
    // A file that exists but fails to load still counts as found, with an empty article.
    if (!loaded)
        return {true, Article()};
    return {true, hts(cutBlock(loaded.text, word), ratio)};
}

} // namespace articles
