#include "platform/richtextstore.h"

#include "platform/ansitext.h"
#include "platform/atomicfile.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

constexpr char header[] = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}\\uc1\\pard\\f0\\fs18 ";
constexpr char footer[] = "\\par}";

// Destinations whose content is not document text.
bool isSkippedDestination(QByteArrayView word)
{
    // A group that opens with one of these words is dropped whole, nested groups included, since
    // they inherit the Skip mode.
    static const QList<QByteArrayView> names = {
        "colortbl", "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr",
        "headerf", "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable",
        "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
        "datastore", "filetbl", "revtbl", "pgdsctbl", "mmathPr", "bkmkstart", "bkmkend", "fldinst",
        "template", "userprops", "docvar", "pntext", "pn", "listtext", "nonshppict", "shpinst",
        "xe", "tc", "author", "title", "subject", "keywords", "comment", "doccomm", "operator",
        "company", "private", "atnid", "atnauthor", "annotation", "objdata", "protusertbl",
    };
    return names.contains(word);
}

// The code page of a font charset, or 0 for "the document's".
int charsetCodePage(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 204: return 1251;
    case 238: return 1250;
    default: return 0;
    }
}

const char *codecName(int codePage)
{
    // A code page named here still falls back to Latin-1 when QStringDecoder does not support it
    // on this system.
    switch (codePage) {
    case 936: return "GB18030";
    case 950: return "Big5";
    case 932: return "Shift_JIS";
    case 949: return "windows-949";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

// One reader pass over a document. The group state is saved at "{" and
// restored at "}", as the format defines.
class Reader {
public:
    explicit Reader(const QByteArray &bytes) : m_src(bytes) {}
    QString run();

private:
    // Text reads document text; Skip drops everything except \bin; FontTable reads only \f and
    // \fcharset to learn each font's code page.
    enum class Mode { Text, Skip, FontTable };
    struct Group {
        Mode mode = Mode::Text;
        int uc = 1;          // fallback characters after \uN
        int codePage = 0;    // 0: the document's
    };

    void openGroup();
    bool closeGroup();       // false when the document's group ends
    void controlWord(QByteArrayView word, bool hasParam, int param);
    void controlSymbol(char c);
    void byte(char c);       // one text byte in the current code page
    void unit(char16_t u);   // one UTF-16 unit
    void text(QStringView s);
    void flush();
    bool consumeFallback();
    void paragraph();
    int hexDigit(qsizetype at) const;
    QStringDecoder *decoder(int codePage);

    const QByteArray &m_src;
    qsizetype m_pos = 0;
    QList<Group> m_stack;
    Group m_group;
    int m_skipFallback = 0;
    int m_docCodePage = 936;
    int m_font = -1;           // font being defined in the font table
    QHash<int, int> m_fontCodePage;
    QByteArray m_pending;      // text bytes not yet decoded
    int m_pendingCodePage = 0;
    QString m_out;
    qsizetype m_finalMark = -1; // m_out size before the latest \par, while nothing followed it
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;
};

QString Reader::run()
{
    const qsizetype n = m_src.size();
    while (m_pos < n) {
        const char c = m_src[m_pos++];
        if (c == '{') {
            openGroup();
        } else if (c == '}') {
            // Closing the outermost group ends reading, so anything after it, or a closing brace
            // at top level, is ignored.
            if (!closeGroup())
                break;
        } else if (c == '\\') {
            if (m_pos >= n)
                break;
            const char next = m_src[m_pos];
            if (std::isalpha(static_cast<unsigned char>(next))) {
                const qsizetype start = m_pos;
                while (m_pos < n && std::isalpha(static_cast<unsigned char>(m_src[m_pos])))
                    ++m_pos;
                const QByteArrayView word(m_src.constData() + start, m_pos - start);
                bool hasParam = false;
                int sign = 1;
                long long value = 0;
                // A minus counts as a sign only when a digit follows it; otherwise it stays in the
                // input to be read as text after the word.
                if (m_pos < n && m_src[m_pos] == '-' && m_pos + 1 < n && std::isdigit(static_cast<unsigned char>(m_src[m_pos + 1]))) {
                    sign = -1;
                    ++m_pos;
                }
                while (m_pos < n && std::isdigit(static_cast<unsigned char>(m_src[m_pos]))) {
                    hasParam = true;
                    // Digits beyond about nine are read but not added, which keeps the value, and
                    // the int it becomes, from overflowing.
                    if (value < 100000000)
                        value = value * 10 + (m_src[m_pos] - '0');
                    ++m_pos;
                }
                if (m_pos < n && m_src[m_pos] == ' ')
                    ++m_pos; // the delimiting space belongs to the control word
                controlWord(word, hasParam, static_cast<int>(sign * value));
            } else {
                ++m_pos;
                controlSymbol(next);
            }
        } else if (c == '\r' || c == '\n' || c == '\0') {
            // Line breaks of the source are not text.
        } else {
            if (m_group.mode == Mode::Text && !consumeFallback())
                byte(c);
        }
    }
    flush();
    // A \par with nothing after it is the document's closing break and is removed, so a document
    // ending in a\par} yields a, not a with a line break.
    if (m_finalMark >= 0)
        m_out.truncate(m_finalMark);
    return m_out;
}

void Reader::openGroup()
{
    flush();
    // A copy is pushed, so the inner group starts with the outer group's mode, uc and code page,
    // and any change it makes is undone when it closes.
    m_stack.append(m_group);
    m_skipFallback = 0;
}

bool Reader::closeGroup()
{
    flush();
    m_skipFallback = 0;
    if (m_stack.isEmpty())
        return false;
    m_group = m_stack.takeLast();
    return !m_stack.isEmpty();
}

void Reader::controlWord(QByteArrayView word, bool hasParam, int param)
{
    // This is checked before the mode, so binary data is stepped over even inside skipped groups;
    // a negative count skips nothing, and the jump stops at the end of the input.
    if (word == "bin") {
        // Raw binary data follows; it may hold any byte, braces included.
        m_pos = std::min(m_src.size(), m_pos + std::max(0, param));
        return;
    }
    if (m_group.mode == Mode::Skip)
        return;
    if (m_group.mode == Mode::FontTable) {
        if (word == "f" && hasParam)
            m_font = param;
        else if (word == "fcharset" && m_font >= 0 && charsetCodePage(param) != 0)
            m_fontCodePage.insert(m_font, charsetCodePage(param));
        return;
    }
    if (word == "u" && hasParam) {
        if (!consumeFallback()) {
            // The parameter is a signed 16-bit value, and masking restores the unit: -244 becomes
            // 0xFF0C.
            unit(static_cast<char16_t>(param & 0xFFFF));
            m_skipFallback = m_group.uc;
        }
    } else if (word == "fonttbl") {
        m_group.mode = Mode::FontTable;
    } else if (isSkippedDestination(word)) {
        m_group.mode = Mode::Skip;
    } else if (word == "uc" && hasParam) {
        m_group.uc = std::max(0, param);
    } else if (word == "ansicpg" && hasParam) {
        if (codecName(param))
            m_docCodePage = param;
    } else if (word == "f" && hasParam) {
        // Switching fonts sets the code page for the bytes that follow; a font absent from the
        // table, or with an unmapped charset, uses the document's code page.
        m_group.codePage = m_fontCodePage.value(param, 0);
    } else if (consumeFallback()) {
        // a control word standing in for a fallback character
    } else if (word == "par") {
        paragraph();
    } else if (word == "line") {
        text(u"\r\n");
    } else if (word == "tab") {
        unit(u'\t');
    } else if (word == "emdash") {
        unit(u'\u2014');
    } else if (word == "endash") {
        unit(u'\u2013');
    } else if (word == "lquote") {
        unit(u'\u2018');
    } else if (word == "rquote") {
        unit(u'\u2019');
    } else if (word == "ldblquote") {
        unit(u'\u201C');
    } else if (word == "rdblquote") {
        unit(u'\u201D');
    } else if (word == "bullet") {
        unit(u'\u2022');
    } else if (word == "emspace") {
        unit(u'\u2003');
    } else if (word == "enspace") {
        unit(u'\u2002');
    }
}

void Reader::controlSymbol(char c)
{
    // Inside the font table the mode is left alone, so a starred group there is read like the rest
    // of the table rather than dropped.
    if (c == '*') {
        // An ignorable destination: we know none worth reading.
        if (m_group.mode != Mode::FontTable)
            m_group.mode = Mode::Skip;
        return;
    }
    if (c == '\'') {
        const int hi = hexDigit(m_pos);
        const int lo = hexDigit(m_pos + 1);
        if (hi < 0 || lo < 0)
            return;
        m_pos += 2;
        if (m_group.mode == Mode::Text && !consumeFallback())
            byte(static_cast<char>(hi * 16 + lo));
        return;
    }
    if (m_group.mode != Mode::Text)
        return;
    if (consumeFallback())
        return;
    switch (c) {
    case '\\': case '{': case '}': byte(c); break;
    case '~': unit(u'\u00A0'); break;
    case '_': unit(u'\u2011'); break;
    case '-': break; // optional hyphen: invisible
    case '\r': case '\n': paragraph(); break; // "\" + line break is \par
    default: break;
    }
}

bool Reader::consumeFallback()
{
    if (m_skipFallback <= 0)
        return false;
    --m_skipFallback;
    return true;
}

void Reader::byte(char c)
{
    const int codePage = m_group.codePage ? m_group.codePage : m_docCodePage;
    // A byte in a different code page first decodes the bytes gathered so far, so each run handed
    // to a decoder is in one code page and multi-byte characters of that page stay together.
    if (!m_pending.isEmpty() && codePage != m_pendingCodePage)
        flush();
    m_pendingCodePage = codePage;
    m_pending.append(c);
    m_finalMark = -1;
}

void Reader::unit(char16_t u)
{
    flush();
    m_out.append(QChar(u));
    m_finalMark = -1;
}

void Reader::text(QStringView s)
{
    flush();
    m_out.append(s);
    m_finalMark = -1;
}

void Reader::paragraph()
{
    flush();
    const qsizetype before = m_out.size();
    m_out.append(u"\r\n");
    m_finalMark = before;
}

void Reader::flush()
{
    if (m_pending.isEmpty())
        return;
    QStringDecoder *d = decoder(m_pendingCodePage);
    if (d) {
        m_out.append(d->decode(m_pending));
        // Each run is decoded on its own; resetting clears whatever state the decoder kept from
        // this run.
        d->resetState();
    } else {
        m_out.append(QString::fromLatin1(m_pending));
    }
    m_pending.clear();
}

QStringDecoder *Reader::decoder(int codePage)
{
    auto it = m_decoders.find(codePage);
    if (it == m_decoders.end()) {
        std::shared_ptr<QStringDecoder> d;
        if (const char *name = codecName(codePage)) {
            d = std::make_shared<QStringDecoder>(name);
            if (!d->isValid())
                d.reset();
        }
        // Failures are stored too, as null, so an unsupported code page is looked up only once and
        // then read as Latin-1.
        it = m_decoders.insert(codePage, d);
    }
    return it->get();
}

int Reader::hexDigit(qsizetype at) const
{
    if (at >= m_src.size())
        return -1;
    const char c = m_src[at];
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUnit(QByteArray &out, char16_t u)
{
    out += "\\u";
    out += QByteArray::number(static_cast<int16_t>(u));
    out += '?';
}

} // namespace

namespace RichText {

bool isRichText(const QByteArray &bytes)
{
    // Only the exact, case-sensitive opening of an RTF document counts; anything else is decoded
    // by toPlainText as plain text.
    return bytes.startsWith("{\\rtf");
}

QString toPlainText(const QByteArray &bytes)
{
    if (!isRichText(bytes))
        return AnsiText::decode(bytes);
    return Reader(bytes).run();
}

QByteArray toDocument(const QString &text)
{
    QByteArray out;
    out.reserve(sizeof header + text.size() * 2 + sizeof footer);
    out += header;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            out += "\\par\r\n";
            ++i;
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u >= 0x20 && u <= 0x7E) {
            out += static_cast<char>(u);
        } else {
            appendUnit(out, u);
        }
    }
    out += footer;
    return out;
}

ReadResult load(const QString &path)
{
    return WholeFile::read(path, &toPlainText);
}

WriteResult save(const QString &path, const QString &text)
{
    return AtomicFile::write(path, toDocument(text));
}

} // namespace RichText
