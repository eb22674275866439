/*
 * Converts RTF bytes to HTML in one left-to-right pass. run dispatches on braces, backslashes and
 * plain bytes; control reads one control word or symbol, and apply changes the character or
 * paragraph state it names. Text bytes gather until the format changes, emitText joins text of one
 * style into a run, flushRun turns a run into a span, and endParagraph wraps the spans in a
 * paragraph. Opening braces push the character state and closing braces restore it.
 */
#include "dictionary/rtfview.h"

#include "platform/ansitext.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <cctype>

namespace rtfview {

namespace {

struct CharState
{
    bool bold = false;
    bool underline = false;
    int halfPoints = 24;
    // An index into the colour table; 0 leaves the browser's default colour.
    int colour = 0;
    bool skip = false; // an ignored destination
    int unicodeSkip = 1;
};

struct ParaState
{
    int left = 0, first = 0, before = 0, after = 0; // twips
};

class Converter
{
public:
    explicit Converter(const QByteArray &rtf) : m_in(rtf) {}

    QString run()
    {
        while (m_pos < m_in.size()) {
            const char ch = m_in[m_pos];
            if (ch == '{') {
                flushBytes();
                m_stack.append(m_char);
                ++m_pos;
                // A group that opens with \* is an optional destination, and its text is dropped.
                if (m_in.mid(m_pos, 2) == "\\*")
                    m_char.skip = true;
            } else if (ch == '}') {
                flushBytes();
                if (!m_stack.isEmpty())
                    m_char = m_stack.takeLast();
                // The colour table ends when a closing brace brings the stack below the depth at
                // which \colortbl was seen.
                if (m_colourTable && int(m_stack.size()) < m_colourDepth)
                    m_colourTable = false;
                ++m_pos;
            } else if (ch == '\\') {
                control();
            } else if (ch == '\r' || ch == '\n') {
                ++m_pos;
            } else {
                // Inside the colour table each semicolon closes one entry from the red, green and
                // blue values read so far, which then reset to 0, so an empty first entry becomes
                // black.
                if (m_colourTable && ch == ';') {
                    m_colours.append(QColor(m_r, m_g, m_b).name());
                    m_r = m_g = m_b = 0;
                } else if (!m_char.skip) {
                    m_bytes.append(ch);
                }
                ++m_pos;
            }
        }
        flushBytes();
        endParagraph(false);
        return QStringLiteral("<html><body>") + m_html + QStringLiteral("</body></html>");
    }

private:
    void control()
    {
        ++m_pos;
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (c == '\\' || c == '{' || c == '}') {
            if (!m_char.skip)
                m_bytes.append(c);
            ++m_pos;
            return;
        }
        if (c == '\'') {
            bool ok = false;
            // The two hex digits after \' are one byte of text; three characters are passed even
            // when they are not hex, and then nothing is kept.
            const int b = m_in.mid(m_pos + 1, 2).toInt(&ok, 16);
            m_pos += 3;
            if (ok && !m_char.skip)
                m_bytes.append(char(b));
            return;
        }
        if (c == '*') {
            m_char.skip = true;
            ++m_pos;
            return;
        }
        // Other control symbols, such as \~, are dropped together with their character.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            return;
        }
        QByteArray word;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            word.append(m_in[m_pos++]);
        QByteArray digits;
        // An optional minus sign, then digits: "\li-360" gives -360, "\b" has no number at all,
        // and "\b0" has the number 0.
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_pos]))))
            digits.append(m_in[m_pos++]);
        while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos])))
            digits.append(m_in[m_pos++]);
        const bool hasNumber = !digits.isEmpty();
        const int n = digits.toInt();
        // One blank after a control word only delimits it and is not text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        apply(word, hasNumber, n);
    }

    void apply(const QByteArray &word, bool hasNumber, int n)
    {
        // Red, green and blue are handled before the skip test, because the colour table itself is
        // a skipped group.
        if (word == "fonttbl" || word == "stylesheet" || word == "info" || word == "pict") {
            m_char.skip = true;
        } else if (word == "colortbl") {
            m_char.skip = true;
            m_colourTable = true;
            m_colourDepth = int(m_stack.size());
        } else if (word == "red") {
            m_r = n;
        } else if (word == "green") {
            m_g = n;
        } else if (word == "blue") {
            m_b = n;
        } else if (m_char.skip) {
            return;
        } else if (word == "par") {
            flushBytes();
            endParagraph(true);
        } else if (word == "line") {
            flushBytes();
            flushRun();
            m_para += QStringLiteral("<br>");
        } else if (word == "tab") {
            m_bytes.append(' ');
        } else if (word == "pard") {
            flushBytes();
            m_paraState = ParaState();
        } else if (word == "li") {
            m_paraState.left = n;
        } else if (word == "fi") {
            m_paraState.first = n;
        } else if (word == "sb") {
            m_paraState.before = n;
        } else if (word == "sa") {
            m_paraState.after = n;
        } else if (word == "b") {
            flushBytes();
            m_char.bold = !hasNumber || n != 0;
        } else if (word == "ul") {
            flushBytes();
            m_char.underline = !hasNumber || n != 0;
        } else if (word == "ulnone") {
            flushBytes();
            m_char.underline = false;
        } else if (word == "fs") {
            flushBytes();
            m_char.halfPoints = n > 0 ? n : 24;
        } else if (word == "cf") {
            flushBytes();
            m_char.colour = n;
        } else if (word == "uc") {
            m_char.unicodeSkip = n;
        } else if (word == "u") {
            flushBytes();
            emitText(QString(QChar(char16_t(n < 0 ? n + 65536 : n))));
            for (int i = 0; i < m_char.unicodeSkip && m_pos < m_in.size(); ++i) {
                if (m_in[m_pos] == '\\' || m_in[m_pos] == '{' || m_in[m_pos] == '}')
                    break;
                ++m_pos;
            }
        }
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // Decoding the gathered bytes at once keeps a character made of several \'hh bytes
        // together.
        emitText(AnsiText::decode(m_bytes));
        m_bytes.clear();
    }

    void emitText(const QString &text)
    {
        if (text.isEmpty())
            return;
        // \fs21 gives 10.5 pt. Text in the same style as the current run joins it; a new style
        // closes the run first.
        QString style = QStringLiteral("font-size:%1pt;").arg(m_char.halfPoints / 2.0);
        if (m_char.bold)
            style += QStringLiteral("font-weight:bold;");
        if (m_char.underline)
            style += QStringLiteral("text-decoration:underline;");
        if (m_char.colour > 0 && m_char.colour < m_colours.size())
            style += QStringLiteral("color:%1;").arg(m_colours[m_char.colour]);
        if (style != m_runStyle)
            flushRun();
        m_runStyle = style;
        m_run += text;
    }

    // A run of text in one format becomes one span.
    void flushRun()
    {
        if (!m_run.isEmpty())
            m_para += QStringLiteral("<span style=\"%1\">%2</span>").arg(m_runStyle, m_run.toHtmlEscaped());
        m_run.clear();
    }

    void endParagraph(bool always)
    {
        flushRun();
        // \par writes its paragraph even when empty, which gives a blank line; the end of the
        // document writes only a non-empty one.
        if (m_para.isEmpty() && !always)
            return;
        // Twips become pixels at 15 to a pixel, truncated: \li720 gives 48px.
        m_html += QStringLiteral("<p style=\"margin-left:%1px; text-indent:%2px; margin-top:%3px; margin-bottom:%4px;\">")
                      .arg(m_paraState.left / 15)
                      .arg(m_paraState.first / 15)
                      .arg(m_paraState.before / 15)
                      .arg(m_paraState.after / 15)
                  + m_para + QStringLiteral("</p>");
        m_para.clear();
    }

    const QByteArray m_in;
    qsizetype m_pos = 0;
    CharState m_char;
    ParaState m_paraState;
    QList<CharState> m_stack;
    QByteArray m_bytes;
    QString m_para, m_html, m_run, m_runStyle;
    QStringList m_colours;
    bool m_colourTable = false;
    int m_colourDepth = 0;
    int m_r = 0, m_g = 0, m_b = 0;
};

} // namespace

QString toHtml(const QByteArray &rtf)
{
    return Converter(rtf).run();
}

} // namespace rtfview
