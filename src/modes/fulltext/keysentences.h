#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The key-sentence view: the open lesson cut down to its key records (those ending in
// "@#"), with the whole lesson kept as a snapshot and an exact map from every shown
// sentence to its record in the whole lesson, so that edits land on their own sentence and
// a save writes every sentence of the lesson.
namespace fulltext {

class KeySentenceView final
{
public:
    // Records of a lesson text: the texts between its "*" marks.
    static QStringList lessonRecords(const QString &lessonText);
    // "*" followed by each record and "*".
    static QString lessonText(const QStringList &records);
    static bool isKeyRecord(const QString &record) { return record.endsWith(QStringLiteral("@#")); }

    // The view of a whole lesson; nullopt when the lesson text holds no "@" at all.
    static std::optional<KeySentenceView> build(const QStringList &wholeLesson);

    bool isEmpty() const { return m_whole.isEmpty(); }
    // PointSenText: "*", then each key record followed by "*".
    QString PointSenText() const;
    // The records the pages show (the key records in lesson order).
    QStringList shownRecords() const;
    int shownCount() const { return int(m_source.size()); }
    // 1-based entry of Label2 (the whole lesson) that holds shown sentence f (1-based);
    // 0 when f is out of range.
    int sourceOf(int f) const;
    // Label2(1..n): the whole lesson's records.
    const QStringList &wholeLesson() const { return m_whole; }
    // The changed record of shown sentence f copied into its whole-lesson entry; false when
    // f is out of range.
    bool copyBack(int f, const QString &record);
    // The text a save writes: every sentence of the lesson.
    QString wholeLessonText() const { return lessonText(m_whole); }

private:
    QStringList m_whole;
    QList<int> m_source; // shown index - 1 -> whole-lesson index - 1
};

// The text "复制文本到剪切板" puts on the clipboard.
struct CopySentence
{
    QString number;  // SenNumLabel caption
    QString english; // EnglishTextLabel caption
    QString chinese; // ChineseTextLabel caption
};
QString copyText(const QList<CopySentence> &sentences, bool numbersShown, bool chineseShown);

} // namespace fulltext
