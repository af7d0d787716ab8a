#pragma once

// The pictures of the selection windows (mode, topics, sub-topics, test preferences). They are
// painted at run time rather than loaded, so they stay crisp at any screen density and share one
// look: the program's deep blue, gold, grey and white, and the colour of each run mode.
//
// The windows know most of them by the number the program's bitmaps always had (the topic faces
// 101-140, the background 202, the Select All faces 300 and 301, the title pictures 303-308);
// the pictures that belong to one window's design only (the mode buttons, the test preferences
// title, the OK face, the total and the legend) have functions of their own.

#include "core/FormServices.h"
#include "widgets/FormServices.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QSize>

#include <cstdint>
#include <functional>

class QPainter;

namespace marovin {

// Draws a picture for a screen of the given density.
using PictureSource = std::function<QPixmap(qreal devicePixelRatio)>;

inline constexpr int kFirstTopicFace = 101;
inline constexpr int kLastTopicFace = 140;
inline constexpr int kSelectAllFace = 300;
inline constexpr int kUnselectAllFace = 301;
// Topic titles: Practice, Practitioner, Test; sub-topic titles the same three.
inline constexpr int kTopicTitlePractice = 303;
inline constexpr int kSubTopicTitlePractice = 306;

// The colour of a window-system value 0x00BBGGRR.
QColor ColorFromRgb(std::int32_t bgr);

// A numbered bitmap; a null pixmap for a number no picture has.
QPixmap SelectionBitmap(int resourceId, qreal devicePixelRatio = 1.0);
PictureSource SelectionBitmapSource(int resourceId);

// The title picture of the topic and sub-topic windows for a run mode (303-305, 306-308).
int TopicTitleBitmap(RunMode mode);
int SubTopicTitleBitmap(RunMode mode);

enum class ModeFace { Practice, Test, Practitioner, Reference };

// 400 x 80: the mode window's title.
QPixmap ModeTitlePicture(qreal devicePixelRatio);
// 240 x 60: a mode button's face, in the colour of its mode (gold for Reference).
QPixmap ModeButtonPicture(ModeFace face, qreal devicePixelRatio);
// 400 x 80: the test preferences' title.
QPixmap TestPreferencesTitlePicture(qreal devicePixelRatio);
// 80 x 32: the face of an OK button.
QPixmap OkPicture(qreal devicePixelRatio);
// 80 x 32: a button face reading one word (E-Mail, Print), in the OK face's look.
QPixmap WordButtonPicture(const QString& word, qreal devicePixelRatio);
// 80 x 100: the card under the sub-topic total, headed Total Problems.
QPixmap TotalPicture(qreal devicePixelRatio);
// 80 x 100: the difficulty legend of the sub-topic list.
QPixmap LegendPicture(qreal devicePixelRatio);

// How a difficulty level shows, by the catalogue's colour of it (green, yellow, red): the
// colour of its mark and the legend's word for it.
struct Difficulty {
    QColor colour;
    QString word;
};
Difficulty DifficultyOf(std::int32_t levelColour);
// A difficulty mark: a dot drawn and filled in the level's colour.
void DrawDifficultyMark(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

} // namespace marovin
