#pragma once

#include "modes/fulltext/fulltextlayout.h"

#include <QSizeF>
#include <QString>

#include <functional>

// The picture-book style of the full-text page: running prose with paragraph breaks, the
// speaker column and the lesson pictures of the picture layout, or indented paragraphs.
namespace fulltext {

struct PictureBookInput
{
    QString CurrentBook;
    QString course1, course2, evenLessonCourse; // PictureBookCourse1/2, EvenLessonPictureCourse
    qint64 LessonIndex = 0;
    // Size in twips of a picture of the program folder; nullopt when it cannot be read
    // (the slot then stays empty and hidden).
    std::function<std::optional<QSizeF>(const QString &programPath)> pictureSize;
};

// True when the picture layout (speakers and pictures) applies rather than paragraphs.
bool usesPictureLayout(const PictureBookInput &book);

// Form1.ShowTextMode; `records` are BasicLabel(1..n). Returns the new-word list's top.
double layoutPictureBook(FullTextModel &model, const LayoutInput &input, const PictureBookInput &book,
                         const Measure &measure, const QStringList &records);

// Form1.ShowTip: the first sentence as a bold title line when the first record holds "`".
void ShowTip(FullTextModel &model, const LayoutInput &input, const PictureBookInput &book,
             const Measure &measure, const QStringList &records);

} // namespace fulltext
