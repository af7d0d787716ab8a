/*
 * Draws the selection windows' pictures at run time instead of loading them: banners, topic faces,
 * mode buttons, word buttons and the two cards. Each picture goes through Canvas, which makes a
 * transparent pixmap sized for the screen's pixel ratio and hands its painter to a lambda that
 * draws in logical pixels, so every picture is sharp at any density. The drawing helpers share one
 * constant palette, one font family and FittingFont, which shrinks text until it fits.
 * SelectionBitmap turns a resource id into one of these pictures, and SelectionBitmapSource defers
 * that call until a ratio is known. Nothing is cached: every call draws the picture anew.
 */
#include "practice/SelectionPictures.h"

#include "core/CSubTopic.h"
#include "widgets/DesktopLook.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstddef>
#include <string>

namespace marovin {
namespace selection_pictures {
namespace {

// The program's palette (the title screen and the toolbar pictures use the same).
const QColor kDeepBlue(0x2B, 0x4C, 0x7E);
const QColor kDeepBlueLight(0x34, 0x5B, 0x93);
const QColor kDeepBlueDark(0x1D, 0x36, 0x5C);
const QColor kGold(0xE0, 0xA5, 0x26);
// Gold text needs more weight than gold fills to read on white.
const QColor kGoldText(0xA8, 0x76, 0x0E);
const QColor kGrey(0x5F, 0x6B, 0x7A);
const QColor kInk(0x1F, 0x27, 0x33);
const QColor kCardEdge(0xB9, 0xC4, 0xD3);
const QColor kWhite(Qt::white);

// Logical sizes of each kind of picture; every drawing below is laid out against these numbers.
constexpr QSize kTitleSize(400, 80);
constexpr QSize kModeFaceSize(240, 60);
constexpr QSize kTopicFaceSize(240, 24);
constexpr QSize kSmallFaceSize(80, 32);
constexpr QSize kCardSize(80, 100);

// A transparent canvas of `size` logical pixels for a screen of density `ratio`.
template <typename Paint> QPixmap Canvas(QSize size, qreal ratio, Paint paint) {
    // A zero or negative ratio falls back to 1. A 240 x 24 face at ratio 2 becomes a 480 x 48
    // pixmap that still reports 240 x 24 logical pixels, so the painter's coordinates stay
    // logical.
    const qreal r = ratio > 0 ? ratio : 1.0;
    QPixmap pixmap((QSizeF(size) * r).toSize());
    pixmap.setDevicePixelRatio(r);
    // A new QPixmap's contents are undefined, so it is cleared before any drawing, leaving the
    // corners of rounded shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return pixmap;
}

// Takes only the family of UiFont(), so its own size and weight never leak into the pictures.
QFont Font(int pixelSize, QFont::Weight weight = QFont::Normal) {
    // The desktop's face, at the pixel sizes the pictures were drawn for.
    QFont font(UiFont().family());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The largest size up to `pixelSize` at which `text` fits `width`.
QFont FittingFont(const QString& text, qreal width, int pixelSize,
                  QFont::Weight weight = QFont::Normal) {
    QFont font = Font(pixelSize, weight);
    // Shrinks one pixel at a time and stops at 7 pixels even if the text still does not fit, so
    // very long text overflows rather than vanishing. A 23-pixel headline that is 10 pixels too
    // wide ends at the first size where its advance is at most `width`.
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void DrawText(QPainter& p, const QFont& font, const QColor& color, QPointF baseline,
              const QString& text) {
    p.setFont(font);
    p.setPen(color);
    p.drawText(baseline, text);
}

// Centres horizontally only: the left edge is centreX minus half the measured advance, and
// `baseline` is used as given.
void DrawCentred(QPainter& p, const QFont& font, const QColor& color, qreal centreX, qreal baseline,
                 const QString& text) {
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    DrawText(p, font, color, QPointF(centreX - width / 2, baseline), text);
}

// The program's mark, as on the title screen: a gold tile with a blue M over a white rule.
void DrawLogo(QPainter& p, QRectF box) {
    // Every measure is a fraction of the box's width, and its height is never read, so the box
    // must be square for the mark to keep its shape; a 44-pixel box gets corners of about 9.4
    // pixels.
    const qreal s = box.width();
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRoundedRect(box, s * 0.214, s * 0.214);
    const qreal left = box.left() + s * 0.178;
    const qreal right = box.left() + s * 0.822;
    // The M is one open stroke: up the left leg, down to the middle, up and down the right leg.
    QPainterPath m;
    m.moveTo(left, box.top() + s * 0.75);
    m.lineTo(left, box.top() + s * 0.267);
    m.lineTo(box.center().x(), box.top() + s * 0.572);
    m.lineTo(right, box.top() + s * 0.267);
    m.lineTo(right, box.top() + s * 0.75);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDeepBlue, s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(m);
    p.setPen(QPen(kWhite, s * 0.078, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, box.top() + s * 0.864), QPointF(right, box.top() + s * 0.864));
}

// The toolbar's Next Form picture in small: two blue chevrons and a gold bar.
void DrawFastForward(QPainter& p, QPointF topLeft, qreal size) {
    // Coordinates are given on a 32-unit grid and scaled by `k`, so a size of 16 halves every
    // point and the pen width.
    const qreal k = size / 32.0;
    const auto at = [&](qreal x, qreal y) { return topLeft + QPointF(x * k, y * k); };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 3.5 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(26.5, 7), at(26.5, 25));
    QPainterPath chevrons;
    chevrons.moveTo(at(14, 8));
    chevrons.lineTo(at(22, 16));
    chevrons.lineTo(at(14, 24));
    chevrons.moveTo(at(6, 8));
    chevrons.lineTo(at(14, 16));
    chevrons.lineTo(at(6, 24));
    p.setPen(QPen(kDeepBlue, 3.5 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevrons);
}

// The banner every selection window shows at its top: a deep blue panel with the program's mark,
// then the words on white, over a gold rule.
void DrawBannerGround(QPainter& p) {
    // Width of the blue panel on the left; the words start at kBannerTextLeft, 16 pixels past its
    // edge.
    constexpr qreal kPanel = 80;
    QLinearGradient paper(0, 0, 0, kTitleSize.height());
    paper.setColorAt(0, kWhite);
    paper.setColorAt(1, QColor(0xF3, 0xF6, 0xFA));
    p.fillRect(QRectF(0, 0, kTitleSize.width(), kTitleSize.height()), paper);
    QLinearGradient panel(0, 0, kPanel, kTitleSize.height());
    panel.setColorAt(0, kDeepBlueLight);
    panel.setColorAt(1, kDeepBlueDark);
    p.fillRect(QRectF(0, 0, kPanel, kTitleSize.height()), panel);
    // A 44-pixel logo at x 18 is centred in the 80-pixel panel (18 + 22 = 40).
    DrawLogo(p, QRectF(18, 16, 44, 44));
    // Drawn after the panel so the gold rule runs under it too, across the full width.
    p.fillRect(QRectF(0, kTitleSize.height() - 3, kTitleSize.width(), 3), kGold);
    p.setPen(QPen(kCardEdge, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts a one-pixel border exactly on whole pixels instead of blurring it
    // over two.
    p.drawRect(QRectF(0.5, 0.5, kTitleSize.width() - 1, kTitleSize.height() - 1));
}

constexpr qreal kBannerTextLeft = 96;
// 400 - 96 - 10 = 294 pixels for the banner's words, leaving a 10-pixel margin on the right.
constexpr qreal kBannerTextWidth = 400 - kBannerTextLeft - 10;

// The program's name, a headline in `color` and one line of instruction, optionally ending with
// the fast-forward picture the line asks the student to click.
QPixmap Banner(qreal ratio, const QString& headline, const QColor& color, const QString& line,
               bool endsWithFastForward) {
    return Canvas(kTitleSize, ratio, [&](QPainter& p) {
        DrawBannerGround(p);
        QFont name = Font(11, QFont::Bold);
        name.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        DrawText(p, name, kGrey, QPointF(kBannerTextLeft, 23), QStringLiteral("Marovin"));
        DrawText(p, FittingFont(headline, kBannerTextWidth, 23, QFont::Bold), color,
                 QPointF(kBannerTextLeft - 1, 48), headline);
        // Twenty pixels are kept free after the instruction when the picture follows it, so the
        // line is fitted to 274 pixels instead of 294.
        const qreal iconSpace = endsWithFastForward ? 20 : 0;
        const QFont lineFont = FittingFont(line, kBannerTextWidth - iconSpace, 12);
        DrawText(p, lineFont, kInk, QPointF(kBannerTextLeft, 67), line);
        if (endsWithFastForward) {
            // The picture starts 4 pixels after the fitted line's measured end; at size 16 from y
            // 55 it spans 55 to 71, around the baseline at 67.
            const qreal end = kBannerTextLeft + QFontMetricsF(lineFont).horizontalAdvance(line);
            DrawFastForward(p, QPointF(end + 4, 55), 16);
        }
    });
}

QColor ModeColor(RunMode mode) {
    return ColorFromRgb(RunModeColor(mode));
}

// The mode colours as text on light grounds: the Practitioner green is darkened to stay legible.
QColor ModeTextColor(RunMode mode) {
    // darker(135) divides the colour's value by 1.35; the other modes' colours are used unchanged.
    return mode == RunMode::Practitioner ? ModeColor(mode).darker(135) : ModeColor(mode);
}

// Practice and any value outside the three named modes both give "Practice".
QString ModeWord(RunMode mode) {
    switch (mode) {
    case RunMode::Practitioner:
        return QStringLiteral("Practitioner");
    case RunMode::Test:
        return QStringLiteral("Test");
    case RunMode::Practice:
        break;
    }
    return QStringLiteral("Practice");
}

// The inverse of TopicTitleBitmap and SubTopicTitleBitmap: the id's distance from `first` is taken
// as the mode's value, with no range check.
RunMode ModeOfTitle(int resourceId, int first) {
    return static_cast<RunMode>(resourceId - first);
}

// --- Topic faces ----------------------------------------------------------------------------

QString TopicTitle(int topicIndex) {
    // An index outside the topic lists gives an empty title, so the face is drawn with marble
    // only.
    const auto lists = CSubTopic::TopicLists();
    if (topicIndex < 0 || static_cast<std::size_t>(topicIndex) >= lists.size()) {
        return {};
    }
    const std::string_view header = lists[static_cast<std::size_t>(topicIndex)].header;
    // The header's bytes are read as Latin-1, one byte to one character.
    return QString::fromLatin1(header.data(), static_cast<qsizetype>(header.size()));
}

// A light grey ground with a few soft veins, different for every topic so the column of boxes
// does not look stamped.
void DrawMarble(QPainter& p, int topicIndex) {
    const QRectF all(0, 0, kTopicFaceSize.width(), kTopicFaceSize.height());
    QLinearGradient ground(0, 0, 0, all.height());
    ground.setColorAt(0, QColor(0xF8, 0xF9, 0xFB));
    ground.setColorAt(1, QColor(0xE4, 0xE8, 0xEE));
    p.fillRect(all, ground);
    // Spreads the veins' starting point over 0 to 89 by topic: topic 3 gives (3 * 37) % 90 = 21,
    // so its veins start at x 21, 106 and 191.
    const qreal shift = static_cast<qreal>((topicIndex * 37) % 90);
    for (int vein = 0; vein < 3; ++vein) {
        const qreal x = shift + vein * 85.0;
        QPainterPath path;
        path.moveTo(x, -2);
        path.cubicTo(x + 20, 8, x + 6, 16, x + 34, 26);
        // Each vein is a white highlight with a faint grey copy 2 pixels to its right, which gives
        // it a slight depth.
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
        p.drawPath(path);
        p.setPen(QPen(QColor(0x8A, 0x96, 0xA6, 30), 0.8));
        p.drawPath(path.translated(2, 0));
    }
}

// 240 x 24: the topic's title, in black on the plain face (variant 0) and in bold in the mode's
// colour on the Practice (1), Practitioner (2) and Test (3) faces.
QPixmap TopicFace(int topicIndex, int variant, qreal ratio) {
    return Canvas(kTopicFaceSize, ratio, [&](QPainter& p) {
        DrawMarble(p, topicIndex);
        const QString title = TopicTitle(topicIndex);
        const qreal middle = kTopicFaceSize.width() / 2.0;
        // Both variants fit the title to 220 of the face's 240 pixels at up to 13 pixels and set
        // it on a baseline at 17; only the weight and colour differ.
        if (variant == 0) {
            DrawCentred(p, FittingFont(title, 220, 13), kInk, middle, 17, title);
            return;
        }
        // Variant 1 to 3 becomes the mode whose value is one less, the same mode values that
        // TopicTitleBitmap adds to its base id.
        const auto mode = static_cast<RunMode>(variant - 1);
        DrawCentred(p, FittingFont(title, 220, 13, QFont::Bold), ModeTextColor(mode), middle, 17,
                    title);
    });
}

// --- Small faces and cards ------------------------------------------------------------------

// A light raised face with one word or two, in deep blue.
QPixmap WordFace(const QString& text, int pixelSize, qreal ratio) {
    return Canvas(kSmallFaceSize, ratio, [&](QPainter& p) {
        QLinearGradient ground(0, 0, 0, kSmallFaceSize.height());
        ground.setColorAt(0, kWhite);
        ground.setColorAt(1, QColor(0xE6, 0xEB, 0xF2));
        p.fillRect(QRectF(0, 0, kSmallFaceSize.width(), kSmallFaceSize.height()), ground);
        // A short gold rule, 24 pixels wide and centred on the 80-pixel face (28 + 12 = 40), sits
        // 5 pixels above its bottom edge.
        p.fillRect(QRectF(28, kSmallFaceSize.height() - 5, 24, 2), kGold);
        // Fitted to 74 of the 80 pixels; `pixelSize` is only the largest size tried.
        const QFont font = FittingFont(text, 74, pixelSize, QFont::Bold);
        DrawCentred(p, font, kDeepBlue, kSmallFaceSize.width() / 2.0, 19, text);
    });
}

// A white card with a deep blue head holding one or two words.
void DrawCard(QPainter& p, qreal headHeight, const QStringList& head) {
    const QRectF card(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1);
    QPainterPath outline;
    outline.addRoundedRect(card, 5, 5);
    p.fillPath(outline, kWhite);
    p.save();
    // The clip makes the blue head and its gold rule follow the card's rounded top corners;
    // restore removes the clip before the outline is stroked, so the edge is drawn whole.
    p.setClipPath(outline);
    QLinearGradient band(0, 0, 0, headHeight);
    band.setColorAt(0, kDeepBlueLight);
    band.setColorAt(1, kDeepBlue);
    p.fillRect(QRectF(0, 0, kCardSize.width(), headHeight), band);
    p.fillRect(QRectF(0, headHeight, kCardSize.width(), 2), kGold);
    p.restore();
    p.setPen(QPen(kCardEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    const QFont font = Font(11, QFont::Bold);
    const qreal lineHeight = 13;
    // Centres the block of words in the head. A 38-pixel head with two words starts at (38 - 26) /
    // 2 + 10.5 = 16.5, the second word at 29.5; a 34-pixel head starts at 14.5.
    qreal baseline = (headHeight - lineHeight * static_cast<qreal>(head.size())) / 2 + 10.5;
    for (const QString& word : head) {
        DrawCentred(p, font, kWhite, kCardSize.width() / 2.0, baseline, word);
        baseline += lineHeight;
    }
}

// --- Mode faces -----------------------------------------------------------------------------

void DrawPencil(QPainter& p, QPointF c) {
    // The pencil is drawn along the x axis around the origin and then turned 45 degrees, so save
    // and restore keep the turn from reaching later drawing.
    p.save();
    p.translate(c);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    // Body, pointed tip and a gold end cap, all in the rotated frame.
    p.drawRoundedRect(QRectF(-11, -4, 17, 8), 1.5, 1.5);
    QPainterPath tip;
    tip.moveTo(7, -4);
    tip.lineTo(14, 0);
    tip.lineTo(7, 4);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(kGold);
    p.drawRect(QRectF(-11, -4, 4, 8));
    p.restore();
}

void DrawStopwatch(QPainter& p, QPointF c) {
    p.setPen(QPen(kWhite, 2.6));
    p.setBrush(Qt::NoBrush);
    // The dial is centred 2 pixels below `c` so that the crown above it fits in the band; the gold
    // hand starts at the dial's centre.
    p.drawEllipse(c + QPointF(0, 2), 10, 10);
    p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-3, -12), c + QPointF(3, -12));
    p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -12), c + QPointF(0, -8));
    p.setPen(QPen(kGold, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, 2), c + QPointF(4.5, -3));
}

void DrawBriefcase(QPainter& p, QPointF c) {
    p.setPen(QPen(kWhite, 2.2));
    p.setBrush(Qt::NoBrush);
    // The handle is an outline drawn first; the filled body drawn next covers its lower edge.
    p.drawRoundedRect(QRectF(c.x() - 5, c.y() - 11, 10, 6), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(c.x() - 12, c.y() - 6, 24, 17), 3, 3);
    p.setBrush(kGold);
    p.drawRect(QRectF(c.x() - 2.5, c.y() - 0.5, 5, 4));
}

void DrawBook(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    QPainterPath left;
    // Only the left page is built; the right page is its mirror image.
    left.moveTo(c + QPointF(-1, -7));
    left.cubicTo(c + QPointF(-5, -10), c + QPointF(-10, -10), c + QPointF(-13, -8));
    left.lineTo(c + QPointF(-13, 9));
    left.cubicTo(c + QPointF(-10, 7), c + QPointF(-5, 7), c + QPointF(-1, 10));
    left.closeSubpath();
    p.drawPath(left);
    QTransform mirror;
    // Mirrors about the vertical line through c: x becomes 2 * c.x - x, while y is unchanged.
    mirror.translate(2 * c.x(), 0);
    mirror.scale(-1, 1);
    p.drawPath(mirror.map(left));
    p.setPen(QPen(kGoldText, 1.2));
    // Three pairs of text lines, each sloping slightly towards the spine.
    for (qreal y : {-3.0, 0.5, 4.0}) {
        p.drawLine(c + QPointF(-10, y - 1), c + QPointF(-4, y));
        p.drawLine(c + QPointF(4, y), c + QPointF(10, y - 1));
    }
}

// What sets one mode button apart: its words, the colour of its band and underline, the colour of
// its words, and the icon drawn in the band.
struct ModeFaceDesign {
    const char* words;
    QColor band;
    QColor text;
    void (*icon)(QPainter&, QPointF);
};

// Reference has no run mode and takes the gold pair; Practice and any value outside the named
// faces get the Practice design.
ModeFaceDesign DesignOf(ModeFace face) {
    switch (face) {
    case ModeFace::Test:
        return {"Test Mode", ModeColor(RunMode::Test), ModeTextColor(RunMode::Test), DrawStopwatch};
    case ModeFace::Practitioner:
        return {"Practitioner Mode", ModeColor(RunMode::Practitioner),
                ModeTextColor(RunMode::Practitioner), DrawBriefcase};
    case ModeFace::Reference:
        return {"Reference Mode", kGold, kGoldText, DrawBook};
    case ModeFace::Practice:
        break;
    }
    return {"Practice Mode", ModeColor(RunMode::Practice), ModeTextColor(RunMode::Practice),
            DrawPencil};
}

} // namespace
} // namespace selection_pictures

// The low byte becomes red, the next green and the third blue, the layout RGB() builds; higher
// bits are ignored.
QColor ColorFromRgb(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A mode's id is its value added to the Practice id; ModeOfTitle reverses this.
int TopicTitleBitmap(RunMode mode) {
    return kTopicTitlePractice + static_cast<int>(mode);
}

int SubTopicTitleBitmap(RunMode mode) {
    return kSubTopicTitlePractice + static_cast<int>(mode);
}

QPixmap SelectionBitmap(int resourceId, qreal devicePixelRatio) {
    // Topic face ids come in runs of four per topic: offset 9 gives topic 9 / 4 = 2 with variant 9
    // % 4 = 1, that topic's Practice face.
    if (resourceId >= kFirstTopicFace && resourceId <= kLastTopicFace) {
        const int offset = resourceId - kFirstTopicFace;
        return selection_pictures::TopicFace(offset / 4, offset % 4, devicePixelRatio);
    }
    switch (resourceId) {
    case kBackgroundBitmap:
        return BackgroundBitmap(devicePixelRatio);
    case kSelectAllFace:
        return selection_pictures::WordFace(QStringLiteral("Select All"), 12, devicePixelRatio);
    case kUnselectAllFace:
        return selection_pictures::WordFace(QStringLiteral("Unselect All"), 12, devicePixelRatio);
    case 303:
    case 304:
    case 305: {
        // The mode is the id's distance from kTopicTitlePractice, as TopicTitleBitmap numbers
        // them; the sub-topic case below counts from kSubTopicTitlePractice.
        const RunMode mode = selection_pictures::ModeOfTitle(resourceId, kTopicTitlePractice);
        return selection_pictures::Banner(
            devicePixelRatio, selection_pictures::ModeWord(mode) + QStringLiteral(" Topics"),
            selection_pictures::ModeTextColor(mode),
            QStringLiteral("Choose one or more topics, then click"), true);
    }
    case 306:
    case 307:
    case 308: {
        const RunMode mode = selection_pictures::ModeOfTitle(resourceId, kSubTopicTitlePractice);
        return selection_pictures::Banner(
            devicePixelRatio, selection_pictures::ModeWord(mode) + QStringLiteral(" Sub-topics"),
            selection_pictures::ModeTextColor(mode),
            QStringLiteral("Choose sub-topics and counts, then click"), true);
    }
    // An id that names no picture gives a null pixmap.
    default:
        return {};
    }
}

PictureSource SelectionBitmapSource(int resourceId) {
    // The id is captured by value, and the picture is drawn only when the source is called with a
    // ratio, so it can be drawn again for another screen.
    return [resourceId](qreal ratio) { return SelectionBitmap(resourceId, ratio); };
}

QPixmap ModeTitlePicture(qreal devicePixelRatio) {
    return selection_pictures::Banner(
        devicePixelRatio, QStringLiteral("Mode Selection"), selection_pictures::kDeepBlue,
        QStringLiteral("Choose mode to read, practice or test yourself"), false);
}

QPixmap ModeButtonPicture(ModeFace face, qreal devicePixelRatio) {
    const selection_pictures::ModeFaceDesign design = selection_pictures::DesignOf(face);
    return selection_pictures::Canvas(
        selection_pictures::kModeFaceSize, devicePixelRatio, [&](QPainter& p) {
            const QRectF all(0, 0, selection_pictures::kModeFaceSize.width(),
                             selection_pictures::kModeFaceSize.height());
            QLinearGradient ground(0, 0, 0, all.height());
            ground.setColorAt(0, selection_pictures::kWhite);
            ground.setColorAt(1, QColor(0xEE, 0xF1, 0xF6));
            p.fillRect(all, ground);
            QLinearGradient band(0, 0, 0, all.height());
            band.setColorAt(0, design.band.lighter(112));
            band.setColorAt(1, design.band.darker(108));
            // A 58-pixel coloured band on the left of the 60-pixel-high face; the icon is drawn at
            // its centre, (29, 30).
            p.fillRect(QRectF(0, 0, 58, all.height()), band);
            design.icon(p, QPointF(29, 30));
            const QString words = QString::fromLatin1(design.words);
            // The words are fitted to the 164 pixels right of the band less an 18-pixel margin,
            // then centred in the 182 pixels beside the band.
            const QFont font =
                selection_pictures::FittingFont(words, all.width() - 58 - 18, 18, QFont::Bold);
            const qreal width = QFontMetricsF(font).horizontalAdvance(words);
            const qreal left = 58 + (all.width() - 58 - width) / 2;
            selection_pictures::DrawText(p, font, design.text, QPointF(left, 36), words);
            // A short underline in the band's colour starts where the words start.
            p.fillRect(QRectF(left, 43, 28, 2.5), design.band);
        });
}

QPixmap TestPreferencesTitlePicture(qreal devicePixelRatio) {
    return selection_pictures::Canvas(
        selection_pictures::kTitleSize, devicePixelRatio, [](QPainter& p) {
            // Shares the banner's ground but not its layout: no program name, a pure red headline
            // and two lines of instruction.
            selection_pictures::DrawBannerGround(p);
            const QString heading = QStringLiteral("TEST MODE PREFERENCES");
            selection_pictures::DrawText(
                p,
                selection_pictures::FittingFont(heading, selection_pictures::kBannerTextWidth, 19,
                                                QFont::Bold),
                QColor(255, 0, 0), QPointF(selection_pictures::kBannerTextLeft - 1, 31), heading);
            const QFont line = selection_pictures::Font(12);
            selection_pictures::DrawText(
                p, line, selection_pictures::kInk, QPointF(selection_pictures::kBannerTextLeft, 51),
                QStringLiteral("Please check boxes to indicate the tools"));
            selection_pictures::DrawText(p, line, selection_pictures::kInk,
                                         QPointF(selection_pictures::kBannerTextLeft, 67),
                                         QStringLiteral("that you will use during the test"));
        });
}

QPixmap OkPicture(qreal devicePixelRatio) {
    return WordButtonPicture(QStringLiteral("OK"), devicePixelRatio);
}

QPixmap WordButtonPicture(const QString& word, qreal devicePixelRatio) {
    return selection_pictures::WordFace(word, 14, devicePixelRatio);
}

QPixmap TotalPicture(qreal devicePixelRatio) {
    return selection_pictures::Canvas(
        selection_pictures::kCardSize, devicePixelRatio, [](QPainter& p) {
            // A 38-pixel head leaves the rest of the 100-pixel card blank.
            selection_pictures::DrawCard(p, 38,
                                         {QStringLiteral("Total"), QStringLiteral("Problems")});
        });
}

Difficulty DifficultyOf(std::int32_t levelColour) {
    // Green, yellow and red as the catalogue gives them.
    const QColor colour = ColorFromRgb(levelColour);
    // Only yellow and red are named; green and any other colour read as "Easy", and the colour
    // returned is always the one given.
    switch (levelColour) {
    case RGB(255, 255, 0):
        return {colour, QStringLiteral("Moderate")};
    case RGB(255, 0, 0):
        return {colour, QStringLiteral("Difficult")};
    default:
        return {colour, QStringLiteral("Easy")};
    }
}

void DrawDifficultyMark(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    // Pen and brush in the same colour give a filled dot with no separate edge.
    p.setPen(colour);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

QPixmap LegendPicture(qreal devicePixelRatio) {
    return selection_pictures::Canvas(
        selection_pictures::kCardSize, devicePixelRatio, [](QPainter& p) {
            selection_pictures::DrawCard(p, 34,
                                         {QStringLiteral("Problem"), QStringLiteral("Difficulty")});
            // The marks of the sub-topic rows, as the list draws them.
            const QFont font = selection_pictures::Font(11);
            // Three rows, 19 pixels apart, at baselines 54, 73 and 92 on the 100-pixel card; each
            // dot sits 4 pixels above its row's baseline.
            qreal y = 54;
            // The loop passes colours rather than words, so the legend's words come from
            // DifficultyOf, the same call that gives the rows theirs.
            for (const std::int32_t level : {RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0)}) {
                const Difficulty look = DifficultyOf(level);
                DrawDifficultyMark(p, QPointF(13, y - 4), 3, look.colour);
                selection_pictures::DrawText(p, font, selection_pictures::kInk, QPointF(23, y),
                                             look.word);
                y += 19;
            }
        });
}

} // namespace marovin
