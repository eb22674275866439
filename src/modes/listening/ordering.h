#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The rules of the word-ordering page that need no widget: which tokens are words, the
// order and the rows of the tile pool, the accuracy of an attempt, field 12 of a record,
// what a stored accuracy means for the results panel, and the finish message.
namespace ordering {

// A token is a word when its first character, lower-cased, lies between "a" and "z".
bool isWordText(QStringView text);
// Its last character, lower-cased, lies between "a" and "z" (a tile that may start a row).
bool endsInLetter(QStringView text);

enum class PoolOrder { FirstLetter, Length };

// The tiles in pool order: ascending by the case-folded text or by length, ties keeping
// the order they come in.
QStringList sortTiles(const QStringList &tiles, PoolOrder order);
// "$" then each tile text and "$".
QString tileList(const QStringList &tiles);

// Places of the tiles after the anchor: each 180 r right of the one before on its row; one
// whose right edge passes the page's width less 300 r starts a row 60 r below, at tile 1's
// left, when its text ends in a letter. Tile 1 stands at firstLeft. Twips.
QList<QRectF> layoutPool(const QRectF &anchor, const QList<QSizeF> &sizes, const QStringList &texts,
                         double firstLeft, double pageWidth, double r);

// floor(words / (words + wrong) * 100), in that order in double precision.
int accuracy(int words, int wrong);

// Field 12 of a record: its text, or nullopt when the record has fewer than 13 "#".
std::optional<QString> field12(const QString &record);
// The record with field 12 replaced in place; nullopt when it has fewer than 13 "#".
std::optional<QString> withField12(const QString &record, const QString &value);

// The stored accuracy as the panel reads it: its leading number (0 without one).
double storedValue(const QString &field);
// A sentence is finished when its field 12 is not empty and at least the pass mark.
bool finished(const std::optional<QString> &field, double passMark);
// The clicks a stored accuracy implies: floor(words / (accuracy / 100)); none for 0.
std::optional<qint64> impliedClicks(int words, double accuracy);

QString finishMessage(int accuracy, double passMark, bool lessonDone);

// "[第n遍]".
QString passCaption(double pass);

} // namespace ordering
