#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <array>

class ProgramFolder;
class WordTable;

// The word lists read at start-up: frequency levels (\SETTING\Level\1.dat..5.dat), exam lists
// (S1.dat..S7.dat) and the phrase list (\SETTING\wg.dll). Each list is "$" word "$" word ...
// "$"; a word belongs to a list when "$" + word + "$" occurs in it, letter case aside. The
// senior-school list also holds the five-star words, the GRE list the one- and two-star words.
struct WordLists
{
    // The texts as read (the joined ones with their additions), by their program names.
    QString WordLevel1, WordLevel2, WordLevel3, WordLevel4, WordLevel5;
    QString WordSort1, WordSort2, WordSort3, WordSort4, WordSort5, WordSort6, WordSort7;
    QString wbr;

    // Reads every file whole in the start-up order, the word table second; a file that is
    // missing or unreadable leaves its list empty. Returns the files that could not be read.
    QStringList load(const ProgramFolder &folder, WordTable &table);
    // Builds the membership sets from the texts (load does it; tests that set texts call it).
    void index();

    // 5 to 1 for the first level list from five stars down that holds word, 0 for none.
    int level(QStringView word) const;
    // The tag of the first exam list that holds word ("(初中)" .. "(GRE)"), empty for none.
    QString examTag(QStringView word) const;
    // Whether "$" + phrase + "[" occurs in the phrase list, letter case aside.
    bool isListedPhrase(QStringView phrase) const;

    // "五星级高频词" .. "一星级低频词" for 5..1, empty otherwise.
    static QString levelText(int level);
    // The message that explains an exam tag, empty for any other text.
    static QString examMessage(QStringView tag);
    // The message that explains the five levels.
    static QString levelMessage();
    static const std::array<QString, 7> &examTags();

private:
    const QString &levelList(int n) const;
    const QString &sortList(int n) const;
    bool holds(const QString &text, const QSet<QString> &set, QStringView word) const;

    std::array<QSet<QString>, 6> m_levels; // 1..5
    std::array<QSet<QString>, 8> m_sorts;  // 1..7
    QSet<QString> m_phrases;
};
