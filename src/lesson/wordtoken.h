#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct Form1State;

// Field 0 of a sentence record is a piece list: it begins with "^" and every piece is
// followed by "^". Word pieces are word tokens of seven "$"-separated subfields:
// word $ dictionary form $ new-word mark ("◆" or empty) $ $ $ $. Pieces between words
// (blanks, punctuation) hold no "$".
class WordToken
{
public:
    static constexpr QChar NewWordMark = QChar(0x25C6); // ◆
    static constexpr int SubfieldCount = 7;

    WordToken() = default;
    WordToken(QString word, QString form, bool marked = false)
        : m_word(std::move(word)), m_form(std::move(form)), m_marked(marked) {}

    // The token of a piece; nullopt for a piece without "$" (text between words).
    // Missing subfields read as empty.
    static std::optional<WordToken> fromPiece(QStringView piece);

    const QString &word() const { return m_word; }
    const QString &form() const { return m_form; }
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }

    // word$form$$$$$ or word$form$◆$$$$.
    QString text() const;

    bool operator==(const WordToken &other) const = default;

private:
    QString m_word;
    QString m_form;
    bool m_marked = false;
};

namespace lesson {

// The pieces of an English field (or of a whole record: only field 0 is looked at).
// A trailing text not closed by "^" is no piece.
QStringList pieces(QStringView english);

// Outputs of GetWordToken. TokenStart is the 1-based position of the piece's opening "^"
// in the record, as the new-word toggles use it; found is false (and TokenStart 0) when
// the piece does not exist in field 0 or is no word token.
struct WordTokenResult
{
    bool found = false;
    qsizetype TokenStart = 0;
    QString TokenForm; // subfield 1
    QString bmf;       // subfield 2: "◆" or empty
};

// Piece TokenNumber (from 1) of the record.
WordTokenResult GetWordToken(QStringView record, qsizetype TokenNumber);

// GetWordToken into the state: TokenIndex := k and, when piece k is a word token, TokenWord
// and bmf from it. False when it is none.
bool takeWordToken(Form1State &s, QStringView record, int k);

// Marks the word token whose opening "^" is at TokenStart (1-based) as a new word: "◆"
// right after the second "$" of the token. Unchanged (and *changed false) when there is
// no token there or it is already marked.
QString markNewWord(QStringView record, qsizetype TokenStart, bool *changed = nullptr);

// Removes the mark of the token at TokenStart; unchanged when the token is not marked.
QString unmarkNewWord(QStringView record, qsizetype TokenStart, bool *changed = nullptr);

// The number of new words of a lesson text: its number of "◆".
qsizetype newWordCount(QStringView text);

} // namespace lesson
