#pragma once

#include <QList>
#include <QString>

class ProgramFolder;

// Dictionary articles: "\Dic\<first letter>\<word>.txt", tagged word blocks in code page 936.
// The article is kept as text with a format per character and a bullet flag per paragraph
// (paragraphs end with a line feed); the word page turns it into its rich-text box.
namespace articles {

// What a format pass sets; an unset attribute is the box's default.
struct CharFormat
{
    QString font;          // empty: the box's font
    double size = 0;       // points; 0: the box's size
    qint64 colour = -1;    // red + 256 * green + 65536 * blue; -1: the default text colour
    bool bold = false;
    bool italic = false;

    bool operator==(const CharFormat &) const = default;
};

// Fonts and colours of the formatted article.
inline constexpr char16_t BaseFont[] = u"Arial";
inline constexpr char16_t PhoneticFont[] = u"Kingsoft Phonetic Plain";
inline constexpr char16_t HeadingFont[] = u"仿宋";
inline constexpr char16_t ShortEntryPhoneticFont[] = u"pron";
inline constexpr qint64 ExampleGrey = 99 + 256 * 99 + 65536 * 99;
inline constexpr qint64 HeadingGrey = 60 + 256 * 60 + 65536 * 60;
inline constexpr qint64 PhoneticGrey = 128 + 256 * 128 + 65536 * 128;

class Article
{
public:
    Article() = default;
    explicit Article(QString text);

    const QString &text() const { return m_text; }
    const CharFormat &format(int pos) const { return m_formats.at(pos); }
    int paragraphCount() const { return int(m_bullets.size()); }
    bool bulleted(int paragraph) const { return m_bullets.value(paragraph); }
    int paragraphOf(int pos) const;

    // Replaces len characters at pos (0-based); the new characters take the format of the
    // first replaced one (or the default); the formats of all others stay. A range outside
    // the text changes nothing.
    void replace(int pos, int len, const QString &with);
    // Keeps [pos, pos + len) only.
    void keep(int pos, int len);
    // Sets the attributes that apply() names on [pos, pos + len).
    template <typename Apply> void format(int pos, int len, Apply apply)
    {
        if (pos < 0 || len < 0 || pos + len > m_text.size())
            return;
        for (int i = pos; i < pos + len; ++i)
            apply(m_formats[i]);
    }
    // Bullets every paragraph [pos, pos + len) touches (for an empty range, that of pos).
    void setBullet(int pos, int len);

private:
    QString m_text;
    QList<CharFormat> m_formats;
    QList<bool> m_bullets; // one per paragraph
};

// The file of a word: "\Dic\<first letter>\<word>.txt" when the word is a plain file name
// (as the word sounds take it), else empty.
QString articlePath(const QString &word);

// The word's block cut out of a file's text: from the headword (after "[") up to the first
// "</单词块>" after it; the first block when the word has none; the whole text without any end.
QString cutBlock(const QString &fileText, const QString &word);

// The block turned into the article; ratio scales the two text sizes.
Article hts(const QString &block, double ratio = 1.0);

// The entry shown when the word has no file: headword, phonetic caption ("[...]") and meaning.
Article shortEntry(const QString &headword, const QString &phonetic, const QString &meaning);

// The article of word: its file's block formatted, or nothing when there is no file.
struct Found
{
    bool hasFile = false;
    Article article;
};
Found read(const ProgramFolder &folder, const QString &word, double ratio = 1.0);

} // namespace articles
