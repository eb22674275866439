#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The built-in course collection: categories and books in the order the course tree adds
// them, the video-course rows, the per-book automatic volumes and the download keys.
// The data lives in one file, src/lesson/catalogue.json, compiled in as the resource
// ":/lesson/catalogue.json"; the data tools read the same file.
class CourseCatalogue final
{
public:
    struct Node {
        enum class Kind { TopLevel, Subcategory, Book, Notebook, SelfMadeRoot };
        Kind kind = Kind::TopLevel;
        QString parentKey; // empty for top-level nodes
        QString key;       // a book's key is its title
        QString text;
        int image = 1;     // 3 for top-level nodes (the notebook book too), 1 otherwise
    };

    // One row of the video-course table.
    struct VideoRow {
        QString title;
        bool leading = false;       // the first three characters of the name equal the title
        bool evenBelow297 = false;  // only even lessons below 297 are video lessons
        int lessonsPerFile = 1;     // 3: lessons 1-3 share file 1, 4-6 file 2, ...
        QChar framing;              // start-up framing group 'A', 'B' or 'C'
        QChar framingAfterFirst;    // group for lessons after the first; null when the same
    };

    struct VolumeRule {
        int volume = 100;
        QStringList titles;
        QString endsWith;     // also every book whose name ends with this; empty for none
        int lessonBelow = 0;  // > 0: only lessons below this number
        bool lessonEven = false;
    };

    struct KeyRow {
        QString title;
        QString key;
    };

    // The compiled-in catalogue, parsed on first use. An unreadable resource gives an empty
    // catalogue (no nodes, no books), which the data checks catch long before a user does.
    static const CourseCatalogue &builtIn();
    static std::optional<CourseCatalogue> fromJson(const QByteArray &json, QString *error = nullptr);

    // Catalogue rows in the order the tree adds them; lesson nodes are not part of it.
    // The self-made root's five books come from the settings, not from here.
    const QList<Node> &nodes() const { return m_nodes; }
    // The built-in books in tree order.
    const QStringList &bookTitles() const { return m_books; }
    bool isBuiltInBook(QStringView title) const { return m_books.contains(title); }

    const QString &defaultBook() const { return m_defaultBook; }
    const QString &notebookBook() const { return m_notebookBook; }
    const QStringList &selfMadeDefaults() const { return m_selfMadeDefaults; }
    // Every built-in book and the notebook book, each enclosed in "$".
    QString bookNameList() const;
    // Thirty film titles, each followed by one blank.
    const QString &filmTitleList() const { return m_filmTitleList; }

    const QList<VideoRow> &videoBookTable() const { return m_videoRows; }
    const QString &volumeEnding() const { return m_volumeEnding; }
    // The title of the row matched by its first three characters (three lessons per file).
    QString seriesPrefix() const;
    // The title of the course whose even lessons below 297 are video lessons.
    QString mixedCourse() const;
    // The exact-title rows that are not the mixed course and do not end with the volume
    // ending: the six titles of the recording test.
    QStringList videoCourseTitles() const;
    // The exact-title rows that end with the volume ending (the volumes of one video series).
    QStringList volumeTitles() const;

    // The video-book test: exact titles, the series prefix, the film list (a plain
    // substring search) and the mixed course's even lessons below 297.
    bool isVideoBook(QStringView book, qint64 lesson) const;
    // The recording of lesson n: "\Sound\<book>\<k>.wmv" for the series with three lessons
    // per file, "\Sound\<book>\<n>.wmv" for video lessons (also any name ending with the
    // volume ending), else "\Sound\<book>\<n>.mp3".
    QString recordingPath(QStringView book, qint64 lesson) const;
    // The file number of lesson n in the series with three lessons per file.
    static qint64 seriesFileNumber(qint64 lesson);
    // Start-up framing group of the player for the book at that lesson: 'A', 'B' or 'C'.
    QChar startupFraming(QStringView book, qint64 lesson) const;

    // Automatic volume of the sentence player; the word player's is wordVolume().
    int sentenceVolume(QStringView book, qint64 lesson) const;
    int wordVolume() const { return m_wordVolume; }

    const QList<KeyRow> &downloadKeyTable() const { return m_downloadKeys; }
    const QList<KeyRow> &noteDownloadKeyTable() const { return m_noteDownloadKeys; }
    // The key of the first row whose title equals the book exactly; nullopt when none does.
    std::optional<QString> downloadKey(QStringView book) const;
    std::optional<QString> noteDownloadKey(QStringView book) const;

private:
    const VideoRow *exactRow(QStringView book) const;

    QList<Node> m_nodes;
    QStringList m_books;
    QString m_defaultBook;
    QString m_notebookBook;
    QStringList m_selfMadeDefaults;
    QString m_filmTitleList;
    QList<VideoRow> m_videoRows;
    QString m_volumeEnding;
    QList<VolumeRule> m_volumeRules;
    int m_otherVolume = 100;
    int m_wordVolume = 70;
    QList<KeyRow> m_downloadKeys;
    QList<KeyRow> m_noteDownloadKeys;
};
