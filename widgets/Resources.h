#pragma once

// Templates name their formula and symbol pictures as data (worksheet sheets, variable
// pictures), and the core never sees a file or Qt; the worksheet in its modes and the
// graphsheet turn those names into pictures here, drawn from the compiled-in SVGs at the
// screen's density.

#include "core/Variant.h"

#include <QPixmap>
#include <QString>

namespace marovin {

// Outlines measure one em as 1000 units of their view box.
inline constexpr double kPictureUnitsPerEm = 1000.0;
// The variables' symbols are drawn 21 pixels to the em, on the worksheet and the graphsheet
// alike.
inline constexpr double kSymbolEm = 21.0;

// The name of a picture a template gives as data: the name itself, or a number as its digits.
// Empty for none.
QString PictureName(const Variant& id);

// Formula and symbol pictures, compiled in from resources/formulas. Templates name them in
// mixed case ("XDCF_FVA1Due" for the picture stored as XDCF_FVA1DUE), so lookups ignore case. A
// numbered picture (a variable's symbol) is named by its number: 101 is "101".

// ":/formulas/<name as stored>.svg", or empty when there is no such picture.
QString FindPictureResource(const QString& name);

bool HasPicture(const QString& name);

// The words of a picture that is a label of words only ("Cost of Goods"), so that a window can
// set them in the desktop's face; empty for a formula or a symbol.
QString PictureWords(const QString& name);

// The picture scaled to `height` device-independent pixels, aspect ratio kept. It is drawn at
// height * devicePixelRatio real pixels so it stays sharp on high-density screens. Null when
// there is no such picture or the height is not positive.
QPixmap RenderPicture(const QString& name, qreal height, qreal devicePixelRatio);

} // namespace marovin
