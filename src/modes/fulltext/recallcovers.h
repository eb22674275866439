#pragma once

#include "modes/fulltext/fulltextmodel.h"

#include <QRgb>
#include <QString>

// The cover modes of the recall page and its cover colours.
namespace fulltext {

// Form1.ClickMode: 0 none, 1 Chinese covered, 2 English covered, 3 both; other values act
// as 0.
int effectiveCoverMode(int ClickMode);
// The hint of Label1(8) for modes 1..3; empty for 0.
QString coverHint(int ClickMode);
// PointChinese / PointEnglish / PointEnglishChinese (and the Reset of a mode): every line
// put into the mode's state, both Chinese labels visible. Mode 0 changes nothing.
void applyCoverMode(FullTextModel &model, int ClickMode);

// Default cover colours (those of the "默认" theme).
constexpr QRgb defaultEnglishCover = 0xFFF0F0F0; // RGB(240, 240, 240)
constexpr QRgb defaultChineseCover = 0xFFEBEBEB; // RGB(235, 235, 235)
// The cover colour a stored settings number gives: a stored value that is empty, not a
// colour, or black (the normal text colour, which would make covered and shown lines look
// alike) becomes the default.
QRgb coverColourFromSetting(const QString &stored, QRgb fallback);
QRgb coverColourFromNumber(qint64 stored, QRgb fallback);
// A colour chosen in the dialog: pure black is stored as RGB(1, 1, 1).
QRgb chosenCoverColour(QRgb chosen);

} // namespace fulltext
