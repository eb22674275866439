/*
 * Picks the recording file and its kind for a lesson from the book title and lesson number. The
 * tests run in order: the three-lessons-per-file series, then video courses, the mixed course and
 * the notebook, with sound as the fallback. The note and zoom variants reuse the same title tests.
 */
#include "lesson/recordings.h"

namespace lesson {

namespace {

QString soundPath(const QString &book, int number, const char *extension)
{
    // Example: book X, lesson 7, "mp3" gives "\Sound\X\7.mp3".
    return QStringLiteral("\\Sound\\") + book + u'\\' + QString::number(number) + u'.'
           + QLatin1StringView(extension);
}

bool startsWithPrefix(const VideoCourseData &data, const QString &book)
{
    return !data.threeLessonPrefix.isEmpty() && book.startsWith(data.threeLessonPrefix);
}

bool isFilm(const VideoCourseData &data, const QString &book)
{
    // FilmTitleList is one string, so this is a substring test on it; an empty book is refused
    // first.
    return !book.isEmpty() && data.FilmTitleList.contains(book);
}

bool isVideoCourse(const VideoCourseData &data, const QString &book)
{
    return data.videoTitles.contains(book)
           || (!data.videoEditionSuffix.isEmpty() && book.endsWith(data.videoEditionSuffix))
           || isFilm(data, book);
}

bool isMixedVideoLesson(const VideoCourseData &data, const QString &book, int lesson)
{
    // Example: lesson 4 is video; 5 and 298 are sound.
    return !data.mixedTitle.isEmpty() && book == data.mixedTitle && lesson % 2 == 0 && lesson < 297;
}

} // namespace

int threeLessonFile(int lesson)
{
    // Rounds up: lessons 1 to 3 give file 1, lesson 6 gives 2, lesson 7 gives 3.
    return lesson % 3 == 0 ? lesson / 3 : lesson / 3 + 1;
}

Recording lessonRecording(const VideoCourseData &data, const QString &book, int lesson)
{
    // Tested first, so a prefixed title also listed as video still gets the shared file.
    if (startsWithPrefix(data, book))
        return {RecordingKind::ThreeLessonVideo, soundPath(book, threeLessonFile(lesson), "wmv")};
    if (isVideoCourse(data, book))
        return {RecordingKind::Video, soundPath(book, lesson, "wmv")};
    if (!data.mixedTitle.isEmpty() && book == data.mixedTitle) {
        const bool video = isMixedVideoLesson(data, book, lesson);
        return {RecordingKind::Mixed, soundPath(book, lesson, video ? "wmv" : "mp3")};
    }
    if (book == QStringLiteral("我的笔记本"))
        return {RecordingKind::Notebook, {}};
    return {RecordingKind::Sound, soundPath(book, lesson, "mp3")};
}

Recording noteRecording(const VideoCourseData &data, const QString &book, int lesson)
{
    if (startsWithPrefix(data, book))
        return {RecordingKind::ThreeLessonVideo, soundPath(book, threeLessonFile(lesson), "wmv")};
    // There is no Mixed kind here: the mixed course's odd lessons reach the sound row.
    if (isVideoCourse(data, book) || isMixedVideoLesson(data, book, lesson))
        return {RecordingKind::Video, soundPath(book, lesson, "wmv")};
    return {RecordingKind::Sound, soundPath(book, lesson, "mp3")};
}

bool isVideoBookForZoom(const VideoCourseData &data, const QString &book, int lesson)
{
    return startsWithPrefix(data, book) || data.videoTitles.contains(book)
           || data.editionTitles.contains(book) || isFilm(data, book)
           || isMixedVideoLesson(data, book, lesson);
}

} // namespace lesson
