/*
 * Maps each stored phonetic character to the one it is drawn as, one character in and one out, so
 * the result has the same length as the stored text.
 */
#include "dictionary/phonetics.h"

namespace phonetics {

QString display(const QString &stored)
{
    QString out;
    out.reserve(stored.size());
    for (const QChar ch : stored) {
        switch (ch.unicode()) {
        case u'1': out += QChar(0x00E6); break;
        case u'2': out += QChar(0x0251); break;
        case u'3': out += QChar(0x0254); break;
        case u'4': out += QChar(0x0259); break;
        case u'5': out += QChar(0x025C); break;
        case u'6': out += QChar(0x028C); break;
        case u'7': out += QChar(0x028A); break;
        case u'8': out += QChar(0x0252); break;
        case u'9': out += QChar(0x026A); break;
        // The digit 0 and the colon give the same symbol, so the display cannot tell which one was
        // stored.
        case u'0': case u':': out += QChar(0x02D0); break;
        case u'T': out += QChar(0x03B8); break;
        case u'D': out += QChar(0x00F0); break;
        case u'S': out += QChar(0x0283); break;
        case u'Z': out += QChar(0x0292); break;
        case u'N': out += QChar(0x014B); break;
        case u'E': out += QChar(0x025B); break;
        case u'\'': out += QChar(0x02C8); break;
        case u',': out += QChar(0x02CC); break;
        // Lower-case letters, blanks and every character not listed above pass through unchanged.
        default: out += ch; break;
        }
    }
    return out;
}

} // namespace phonetics
