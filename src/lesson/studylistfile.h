#pragma once

#include "core/records.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// A book's study list: "*", then one entry per lesson, each followed by "*". An entry is
// the lesson's title and ten "#"-separated progress fields.
//
// An entry is found by its whole title at an entry boundary ("*" + title + "#"), so a
// title that is part of another title ("Lesson 1" in "Lesson 11" or "My Lesson 1") never
// finds the wrong entry, and a rewrite touches that entry only.
class StudyListFile
{
public:
    enum Field : int {
        Title = 0,
        StudiedShare = 1,      // percent of studied sentences, e.g. 33.3333333333333
        AverageStudyCount = 2, // one decimal, cut
        FirstStudyDate = 3,
        ReviewMark = 4,        // "$" when reviewed today
        OrderingPasses = 5,
        DictationPasses = 6,
        LastField = 10,
    };
    static constexpr int EntrySeparatorCount = 10;

    StudyListFile() = default;
    explicit StudyListFile(QString text) : m_text(std::move(text)) {}

    // title + "##########" (the closing "*" is added by appendEntry).
    static QString newEntry(QStringView title);

    const QString &text() const { return m_text; }

    // Where the entry of the title lies in the text (from its title up to, not including,
    // the next "*" or the end of the text).
    records::FieldSpan entrySpan(QStringView title) const;
    bool contains(QStringView title) const { return entrySpan(title).found; }
    QString entry(QStringView title, bool *found = nullptr) const;

    // Field k of the title's entry; empty with *found false when the entry or the field is
    // missing.
    QString field(QStringView title, int k, bool *found = nullptr) const;

    // Rewrites field k (1 to 10) of the title's entry only. An entry with fewer than ten
    // "#" (an older or damaged list) is first brought up to ten. false when there is no
    // such entry or k is out of range.
    bool setField(QStringView title, int k, QStringView value);

    // Appends newEntry(title) and its "*" (a text that does not end with "*" gets one
    // first). Does nothing when the title already has an entry.
    void appendEntry(QStringView title);

    // Whether the entry holds a review mark ("$" anywhere in it).
    bool hasReviewMark(QStringView title) const;
    // Removes every "$" of the whole text (first start of a new day).
    void removeReviewMarks();

    // Titles of all entries, in file order.
    QStringList titles() const;

    bool operator==(const StudyListFile &other) const = default;

private:
    QString m_text;
};
