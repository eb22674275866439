#pragma once

#include <QString>
#include <QStringList>

// Which file holds a lesson's recording: the video courses are course data supplied with
// the catalogue.
struct VideoCourseData
{
    QString threeLessonPrefix;   // the series whose video files hold three lessons each
    QStringList videoTitles;     // the fixed video course titles
    QString videoEditionSuffix;  // titles ending with it are video editions of a series
    QStringList editionTitles;   // those editions by full title (the zoom test lists them)
    QString mixedTitle;          // even lessons below 297 are video lessons
    QString FilmTitleList;       // film course titles separated by blanks
};

namespace lesson {

enum class RecordingKind { ThreeLessonVideo, Video, Mixed, Notebook, Sound };

struct Recording
{
    RecordingKind kind = RecordingKind::Sound;
    QString path; // program path, "\Sound\<book>\<n>.mp3"; empty for the notebook
};

// The file number of lesson n in the three-lessons-per-file series.
int threeLessonFile(int lesson);

// The recording of lesson `lesson` of `book` as the lesson opener chooses it.
Recording lessonRecording(const VideoCourseData &data, const QString &book, int lesson);

// The recording of a notebook sentence's source lesson (the mixed course's sound lessons
// fall to the sound row).
Recording noteRecording(const VideoCourseData &data, const QString &book, int lesson);

// The video test of the zoom step (full titles of the editions).
bool isVideoBookForZoom(const VideoCourseData &data, const QString &book, int lesson);

} // namespace lesson
