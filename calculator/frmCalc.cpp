#include "calculator/frmCalc.h"

#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace marovin {

namespace frm_calc {
namespace {

// The window's own design, in twips; the layout replaces the sizes at load.
constexpr int kDesignWidth = 7110;
constexpr int kDesignHeight = 2250;
constexpr int kDesignKeyWidth = 612;
constexpr int kDesignKeyHeight = 372;
// The display panel keeps its designed height; the readout and the labels lie inside it.
constexpr int kPanelHeight = 810;
constexpr int kPanelBorder = 2; // pixels of the sunken frame on each side

// Gaps between the blocks and around the window, and the rim left around each key face.
constexpr int kGap = 10;
constexpr int kRim = 3;

// The calculator's own colours: a grey window of grey keys around a white display. The glyphs
// are red on the financial keys, purple on the digits, the memory, bracket and clearing keys,
// black on the operators; the display's prompts are red and its "Computed Value" purple.
const QColor kGrey(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kBlack(0, 0, 0);

// Where a right-hand hint label keeps the width the layout gave it.
constexpr const char* kDesignWidthProperty = "designWidth";
// The readout's number and the right-hand hints keep this distance from the panel's frame.
constexpr int kTextMargin = 2;

// The keys and the display are lettered in the desktop's face; a caption too wide for its key
// falls back to a condensed face.
QString FaceFamily() {
    return UiFont().family();
}
const QString kNarrowFamily = QStringLiteral("DejaVu Sans Condensed");

QPointer<frmCalc>& Instance() {
    static QPointer<frmCalc> calculator;
    return calculator;
}

// ---- Key faces ---------------------------------------------------------------------------------

// One stretch of a face's text: its size relative to the face's font, and how far its baseline
// is raised, in the face font's pixel size.
struct Run {
    QString text;
    qreal scale = 1.0;
    qreal rise = 0.0;
};

QFont FaceFont(const QString& family, qreal pixelSize) {
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

struct PlacedRun {
    QFont font;
    QString text;
    QPointF origin; // the run's baseline start, before centring
    QRectF ink;     // its glyphs' tight box, before centring
};

// Lays the runs out side by side in the narrowest way that fits the face: the plain face at
// `pixelSize`, then the condensed face, then smaller.
std::vector<PlacedRun> LayOut(const std::vector<Run>& runs, qreal pixelSize, qreal maxWidth) {
    const auto place = [&runs](const QString& family, qreal size) {
        std::vector<PlacedRun> placed;
        qreal x = 0;
        for (const Run& run : runs) {
            const QFont font = FaceFont(family, size * run.scale);
            const QFontMetricsF metrics(font);
            const QPointF origin(x, -size * run.rise);
            placed.push_back(
                {font, run.text, origin, metrics.tightBoundingRect(run.text).translated(origin)});
            x += metrics.horizontalAdvance(run.text);
        }
        return placed;
    };
    const auto width = [](const std::vector<PlacedRun>& placed) {
        return placed.back().ink.right() - placed.front().ink.left();
    };
    std::vector<PlacedRun> placed = place(FaceFamily(), pixelSize);
    if (width(placed) <= maxWidth) {
        return placed;
    }
    placed = place(kNarrowFamily, pixelSize);
    for (qreal size = pixelSize; width(placed) > maxWidth && size > 6; size -= 0.5) {
        placed = place(kNarrowFamily, size);
    }
    return placed;
}

// A face whose caption is a single sign rather than letters and digits.
bool IsSign(CalcKey::Glyph glyph, const QString& caption) {
    using Glyph = CalcKey::Glyph;
    switch (glyph) {
    case Glyph::Times:
    case Glyph::Slash:
    case Glyph::Dash:
    case Glyph::Arrow:
        return true;
    case Glyph::Text:
        return caption.size() == 1 && !caption.front().isLetterOrNumber();
    default:
        return false;
    }
}

// The face's runs and font size by its glyph. Digits and signs are drawn larger than words so
// that they read at a glance.
std::vector<Run> FaceRuns(CalcKey::Glyph glyph, const QString& caption, qreal& pixelSize) {
    using Glyph = CalcKey::Glyph;
    const bool digit = caption.size() == 1 && caption.front().isDigit();
    pixelSize = digit || IsSign(glyph, caption) ? 15 : 12;
    switch (glyph) {
    case Glyph::Text:
        return {{caption}};
    case Glyph::Times:
        pixelSize = 17;
        return {{QStringLiteral("\u00d7")}};
    case Glyph::Slash:
        pixelSize = 16;
        return {{QStringLiteral("/")}};
    case Glyph::Dash:
        return {{QStringLiteral("\u2014")}};
    case Glyph::Square:
        pixelSize = 14;
        return {{QStringLiteral("x")}, {QStringLiteral("2"), 0.64, 0.42}};
    case Glyph::Power:
        pixelSize = 14;
        return {{QStringLiteral("x")}, {QStringLiteral("y"), 0.64, 0.42}};
    case Glyph::Root:
        pixelSize = 14;
        return {{QStringLiteral("\u221a")}, {QStringLiteral("x")}};
    case Glyph::Inverse:
        pixelSize = 15;
        return {{QStringLiteral("1"), 0.6, 0.36},
                {QStringLiteral("\u2044")},
                {QStringLiteral("x"), 0.6, 0.0}};
    case Glyph::Arrow:
        pixelSize = 17;
        return {{QStringLiteral("\u2192")}};
    case Glyph::Dot:
        break;
    }
    return {};
}

// Draws the face in its 40 x 20 design square mapped onto `face`: the ground, then the glyph in
// its own colour over its dark grey shadow, a pixel down and to the right.
void PaintFace(QPainter& painter, const QRectF& face, CalcKey::Glyph glyph, const QString& caption,
               const QColor& ground, const QColor& ink) {
    painter.save();
    painter.fillRect(face, ground);
    painter.translate(face.topLeft());
    painter.scale(face.width() / CalcKey::kFaceWidth, face.height() / CalcKey::kFaceHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    constexpr qreal kCentreX = CalcKey::kFaceWidth / 2.0;
    constexpr qreal kCentreY = CalcKey::kFaceHeight / 2.0;
    if (glyph == CalcKey::Glyph::Dot) {
        constexpr qreal kRadius = 2.6;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShadow);
        painter.drawEllipse(QPointF(kCentreX + 1, kCentreY + 1), kRadius, kRadius);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(kCentreX, kCentreY), kRadius, kRadius);
        painter.restore();
        return;
    }

    qreal pixelSize = 0;
    const std::vector<Run> runs = FaceRuns(glyph, caption, pixelSize);
    const std::vector<PlacedRun> placed = LayOut(runs, pixelSize, CalcKey::kFaceWidth - 4);
    QRectF box;
    for (const PlacedRun& run : placed) {
        box = box.isNull() ? run.ink : box.united(run.ink);
    }
    // Signs are centred on their ink. Words and digits stand on a common baseline, centred by the
    // capitals' height, so that descenders ("exp") and ascenders ("ln") do not shift them.
    if (!IsSign(glyph, caption)) {
        const qreal capTop = -QFontMetricsF(placed.front().font).capHeight();
        box.setTop(std::min(box.top(), capTop));
        box.setBottom(0);
    }
    // Whole-pixel offsets keep the hinted glyphs on the pixel grid.
    const QPointF shift(std::round(kCentreX - box.center().x()),
                        std::round(kCentreY - box.center().y()));

    // The root's bar runs from the top of the root sign over the x.
    QRectF bar;
    if (glyph == CalcKey::Glyph::Root && placed.size() == 2) {
        const QRectF sign = placed[0].ink;
        const qreal thickness = std::max(1.0, sign.width() * 0.14);
        bar = QRectF(sign.right() - 0.5, sign.top(), placed[1].ink.right() + 1 - sign.right(),
                     thickness);
    }

    for (const auto& [colour, offset] :
         {std::pair{kShadow, QPointF(1, 1)}, std::pair{ink, QPointF()}}) {
        painter.setPen(colour);
        for (const PlacedRun& run : placed) {
            painter.setFont(run.font);
            painter.drawText(run.origin + shift + offset, run.text);
        }
        if (!bar.isNull()) {
            painter.fillRect(bar.translated(shift + offset), colour);
        }
    }
    painter.restore();
}

// ---- Display -----------------------------------------------------------------------------------

// A hint label in its text colour on the display's white; lbl2nd keeps the desktop's window
// colours.
QLabel* MakeHintLabel(QWidget* parent, const char* name, const QColor& text, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(align | Qt::AlignVCenter);
    if (text.isValid()) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, text);
        colours.setColor(QPalette::Window, kWhite);
        label->setPalette(colours);
    }
    label->setAutoFillBackground(true);
    QFont font(kNarrowFamily);
    font.setPointSizeF(7.5);
    font.setBold(true);
    label->setFont(font);
    if (align.testFlag(Qt::AlignRight)) {
        label->setContentsMargins(0, 0, kTextMargin, 0);
    }
    label->hide();
    return label;
}

} // namespace
} // namespace frm_calc

// ---- CalcKey -----------------------------------------------------------------------------------

CalcKey::CalcKey(const QString& caption, Glyph glyph, QColor ink, QWidget* parent)
    : QPushButton(caption, parent), m_glyph(glyph), m_ink(ink) {
    // Every action is a click: no key takes the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(caption);
    resize(window_frame::Pixels(frm_calc::kDesignKeyWidth),
           window_frame::Pixels(frm_calc::kDesignKeyHeight));
}

void CalcKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const bool down = isDown();
    const QColor ground = frm_calc::kGrey;

    // The button's rim: a one-pixel frame and a raised bevel, sunk while the key is held down.
    const QColor frame = frm_calc::kBlack;
    painter.fillRect(r, ground);
    painter.fillRect(r.left(), r.top(), r.width(), 1, frame);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, frame);
    painter.fillRect(r.left(), r.top(), 1, r.height(), frame);
    painter.fillRect(r.right(), r.top(), 1, r.height(), frame);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    const QColor light = down ? frm_calc::kShadow : frm_calc::kWhite;
    const QColor dark = down ? frm_calc::kWhite : frm_calc::kShadow;
    painter.fillRect(inner.left(), inner.top(), inner.width(), 1, light);
    painter.fillRect(inner.left(), inner.top(), 1, inner.height(), light);
    painter.fillRect(inner.left(), inner.bottom(), inner.width(), 1, dark);
    painter.fillRect(inner.right(), inner.top(), 1, inner.height(), dark);

    // The face covers the button but for the rim, and follows the press by a pixel.
    QRectF face =
        QRectF(r).adjusted(frm_calc::kRim, frm_calc::kRim, -frm_calc::kRim, -frm_calc::kRim);
    if (down) {
        face.translate(1, 1);
    }
    if (!isEnabled()) {
        painter.setOpacity(0.5);
    }
    frm_calc::PaintFace(painter, face, m_glyph, text(), ground, m_ink);
}

// ---- frmCalc -----------------------------------------------------------------------------------

frmCalc::frmCalc(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(QString::fromLatin1(kCalcCaption));
    // A fixed single border with an icon, a minimise button and no maximise button. A dialog's
    // type makes the window system keep it in front of the program's windows (the hint a plain
    // window of a parent does not carry); it is modeless all the same. It belongs to the whole
    // program (see ToolWindows.h), so that minimising it leaves the main window where it is.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ButtonIcon(QStringLiteral("calc")));
    setAttribute(Qt::WA_DeleteOnClose);
    // The calculator is an aid beside the main window: it keeps the program from ending only
    // while the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, frm_calc::kGrey);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font(frm_calc::FaceFamily());
    font.setPointSizeF(9.75);
    setFont(font);

    resize(window_frame::Pixels(frm_calc::kDesignWidth),
           window_frame::Pixels(frm_calc::kDesignHeight));
    CenterForm(*this);
    BuildDisplay();
    BuildKeys();
    m_engine.InitCalculator();
    ArrangeKeys();
    RefreshDisplay();
    KeepInFrontOfTheProgram(*this);
    WindowRegistry::Instance().Register(this);
}

frmCalc::~frmCalc() {
    WindowRegistry::Instance().Unregister(this);
    if (frm_calc::Instance() == this) {
        frm_calc::Instance() = nullptr;
    }
}

void frmCalc::BuildDisplay() {
    m_panDisplay = new QFrame(this);
    m_panDisplay->setObjectName(QStringLiteral("panDisplay"));
    m_panDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panDisplay->setLineWidth(frm_calc::kPanelBorder);
    // White, the readout's number in black.
    QPalette display = m_panDisplay->palette();
    display.setColor(QPalette::Window, frm_calc::kWhite);
    display.setColor(QPalette::WindowText, frm_calc::kBlack);
    m_panDisplay->setPalette(display);
    m_panDisplay->setAutoFillBackground(true);
    QFont panelFont(frm_calc::FaceFamily());
    panelFont.setPointSizeF(8.25);
    panelFont.setBold(true);
    m_panDisplay->setFont(panelFont);
    m_panDisplay->setGeometry(0, 0, window_frame::Pixels(2412),
                              window_frame::Pixels(frm_calc::kPanelHeight));

    // Positions inside the panel are measured from the inside of its frame.
    const auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(frm_calc::kPanelBorder + window_frame::Pixels(left),
                       frm_calc::kPanelBorder + window_frame::Pixels(top),
                       window_frame::Pixels(width), window_frame::Pixels(height));
    };

    m_readout = new QLabel(QStringLiteral("0.00"), m_panDisplay);
    m_readout->setObjectName(QStringLiteral("readout"));
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont readoutFont(frm_calc::FaceFamily());
    readoutFont.setPointSizeF(10);
    readoutFont.setBold(true);
    m_readout->setFont(readoutFont);
    m_readout->setPalette(display);
    m_readout->setAutoFillBackground(true);
    m_readout->setContentsMargins(0, 0, frm_calc::kTextMargin, 0);
    place(m_readout, 48, 48, 2316, 684);

    m_lblElement =
        frm_calc::MakeHintLabel(m_panDisplay, "lblElement", frm_calc::kBlack, Qt::AlignLeft);
    place(m_lblElement, 48, 48, 612, 252);
    m_lbl2nd = frm_calc::MakeHintLabel(m_panDisplay, "lbl2nd", QColor(), Qt::AlignLeft);
    place(m_lbl2nd, 48, 480, 492, 252);
    m_lblenter = frm_calc::MakeHintLabel(m_panDisplay, "lblenter", frm_calc::kRed, Qt::AlignLeft);
    place(m_lblenter, 720, 480, 1572, 252);
    m_lblassgn =
        frm_calc::MakeHintLabel(m_panDisplay, "lblassgn", frm_calc::kPurple, Qt::AlignRight);
    place(m_lblassgn, 1200, 240, 1152, 230);
}

CalcKey* frmCalc::AddKey(const char* name, const QString& caption, KeyId key, CalcKey::Glyph glyph,
                         const QColor& ink) {
    auto* button = new CalcKey(caption, glyph, ink, this);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QAbstractButton::clicked, this, [this, key] { KeyClick(key); });
    m_keys[static_cast<std::size_t>(key)] = button;
    return button;
}

void frmCalc::BuildKeys() {
    using Glyph = CalcKey::Glyph;
    const char* const registers[] = {"PV", "PMT", "FV", "N", "r%"};
    for (int i = 0; i < 5; ++i) {
        AddKey(QStringLiteral("cmdZavRator%1").arg(i).toLatin1().constData(),
               QString::fromLatin1(registers[i]), ZavRatorKey(i), Glyph::Text, frm_calc::kRed);
    }
    struct Named {
        const char* name;
        const char* caption;
        KeyId key;
        Glyph glyph;
        QColor ink;
    };
    const Named named[] = {
        {"cmdCPT", "CPT", KeyId::CPT, Glyph::Text, frm_calc::kRed},
        {"cmdQuit", "Quit", KeyId::Quit, Glyph::Text, frm_calc::kRed},
        {"cmdNPV", "NPV", KeyId::NPV, Glyph::Text, frm_calc::kRed},
        {"cmdIRR", "IRR", KeyId::IRR, Glyph::Text, frm_calc::kRed},
        {"cmdCF", "CF", KeyId::CF, Glyph::Text, frm_calc::kRed},
        {"cmdInsert", "Ins", KeyId::Ins, Glyph::Text, frm_calc::kRed},
        {"cmdDelete", "Del", KeyId::Del, Glyph::Text, frm_calc::kRed},
        {"cmd2nd", "2nd", KeyId::Second, Glyph::Text, frm_calc::kRed},
        {"cmdEnter", "Enter", KeyId::Enter, Glyph::Text, frm_calc::kRed},
        {"cmdNeg", "-", KeyId::Neg, Glyph::Dash, frm_calc::kBlack},
        {"cmdDecimal", ".", KeyId::Decimal, Glyph::Dot, frm_calc::kPurple},
        {"cmdBackspace", "->", KeyId::Backspace, Glyph::Arrow, frm_calc::kPurple},
        {"cmdFix", "Fix", KeyId::Fix, Glyph::Text, frm_calc::kPurple},
        {"cmdCE", "CE", KeyId::CE, Glyph::Text, frm_calc::kPurple},
        {"cmdC", "C", KeyId::C, Glyph::Text, frm_calc::kPurple},
        {"cmdClr", "Clr", KeyId::Clr, Glyph::Text, frm_calc::kPurple},
    };
    for (const Named& n : named) {
        AddKey(n.name, QString::fromLatin1(n.caption), n.key, n.glyph, n.ink);
    }
    for (int i = 0; i < 10; ++i) {
        AddKey(QStringLiteral("Digit%1").arg(i).toLatin1().constData(), QString::number(i),
               DigitKey(i), Glyph::Text, frm_calc::kPurple);
    }
    struct Rator {
        const char* caption;
        Glyph glyph;
        QColor ink;
    };
    const Rator rators[] = {
        {"+", Glyph::Text, frm_calc::kBlack},      {"-", Glyph::Dash, frm_calc::kBlack},
        {"*", Glyph::Times, frm_calc::kBlack},     {"/", Glyph::Slash, frm_calc::kBlack},
        {"x^y", Glyph::Power, frm_calc::kBlack},   {"=", Glyph::Text, frm_calc::kBlack},
        {"sqrt", Glyph::Root, frm_calc::kBlack},   {"ln", Glyph::Text, frm_calc::kBlack},
        {"x^2", Glyph::Square, frm_calc::kBlack},  {"exp", Glyph::Text, frm_calc::kBlack},
        {"Mem", Glyph::Text, frm_calc::kPurple},   {"Rcl", Glyph::Text, frm_calc::kPurple},
        {"1/x", Glyph::Inverse, frm_calc::kBlack}, {"%", Glyph::Text, frm_calc::kBlack},
        {"(", Glyph::Text, frm_calc::kPurple},     {")", Glyph::Text, frm_calc::kPurple},
    };
    for (int i = 0; i < 16; ++i) {
        const Rator& r = rators[i];
        AddKey(QStringLiteral("Rator%1").arg(i).toLatin1().constData(),
               QString::fromLatin1(r.caption), RatorKey(i), r.glyph, r.ink);
    }
}

void frmCalc::PositionBelow(const QWidget& control1, QWidget& control2) {
    control2.move(control1.x(), control1.y() + control1.height());
}

void frmCalc::PositionRight(const QWidget& control1, QWidget& control2) {
    control2.move(control1.x() + control1.width(), control1.y());
}

void frmCalc::ArrangeKeys() {
    const auto key = [this](KeyId id) -> CalcKey& { return *KeyButton(id); };

    // 1. Keys too small for their faces grow to the face plus the rim; the NPV key decides.
    const int fitWidth = CalcKey::kFaceWidth + 2 * frm_calc::kRim;
    const int fitHeight = CalcKey::kFaceHeight + 2 * frm_calc::kRim;
    if (key(KeyId::NPV).width() < fitWidth || key(KeyId::NPV).height() < fitHeight) {
        for (CalcKey* k : m_keys) {
            k->resize(fitWidth, fitHeight);
        }
    }

    // 2. The display: four digit keys wide, the readout across its inside, the right-hand
    // labels ending where the readout ends.
    m_panDisplay->setGeometry(frm_calc::kGap, frm_calc::kGap, 4 * key(KeyId::Digit0).width(),
                              m_panDisplay->height());
    const QRect inside = m_panDisplay->contentsRect();
    m_readout->setGeometry(inside.left() + window_frame::Pixels(1), m_readout->y(), inside.width(),
                           m_readout->height());
    const int readoutRight = m_readout->x() + m_readout->width();
    for (QLabel* label : {m_lblenter, m_lblassgn}) {
        label->setProperty(frm_calc::kDesignWidthProperty, label->width());
        label->move(readoutRight - label->width(), label->y());
    }

    // 3. The key blocks, row by row.
    const auto rows = [&](std::initializer_list<std::initializer_list<KeyId>> keyRows) {
        const CalcKey* rowStart = nullptr;
        for (const auto& row : keyRows) {
            const CalcKey* previous = nullptr;
            for (KeyId id : row) {
                CalcKey& k = key(id);
                if (previous) {
                    PositionRight(*previous, k);
                } else if (rowStart) {
                    PositionBelow(*rowStart, k);
                    rowStart = &k;
                } else {
                    rowStart = &k;
                }
                previous = &k;
            }
        }
    };
    const QRect panel = m_panDisplay->geometry();
    key(KeyId::PV).move(panel.x() + panel.width() + frm_calc::kGap, panel.y());
    rows(
        {{KeyId::PV, KeyId::PMT, KeyId::FV, KeyId::N, KeyId::Rate, KeyId::CPT, KeyId::Quit},
         {KeyId::NPV, KeyId::IRR, KeyId::CF, KeyId::Ins, KeyId::Del, KeyId::Second, KeyId::Enter}});

    const CalcKey& npv = key(KeyId::NPV);
    key(KeyId::Digit0)
        .move(panel.x(),
              std::max(panel.y() + panel.height(), npv.y() + npv.height()) + frm_calc::kGap);
    rows({{KeyId::Digit0, KeyId::Digit1, KeyId::Digit2, KeyId::Digit3},
          {KeyId::Digit4, KeyId::Digit5, KeyId::Digit6, KeyId::Digit7},
          {KeyId::Digit8, KeyId::Digit9, KeyId::Neg, KeyId::Decimal}});

    const CalcKey& three = key(KeyId::Digit3);
    key(KeyId::Plus)
        .move(std::max(three.x() + three.width() + frm_calc::kGap, npv.x()),
              key(KeyId::Digit0).y());
    rows({{KeyId::Plus, KeyId::Times, KeyId::Square, KeyId::Exp},
          {KeyId::Minus, KeyId::Divide, KeyId::Sqrt, KeyId::Ln},
          {KeyId::Equals, KeyId::Percent, KeyId::Inverse, KeyId::Power}});

    const CalcKey& exp = key(KeyId::Exp);
    key(KeyId::OpenParen).move(exp.x() + exp.width() + frm_calc::kGap, key(KeyId::Plus).y());
    rows({{KeyId::OpenParen, KeyId::CloseParen, KeyId::Backspace},
          {KeyId::Mem, KeyId::Rcl, KeyId::Fix},
          {KeyId::CE, KeyId::C, KeyId::Clr}});

    // 4. The window ends a gap beyond the Clr key, the bottom-right key; the window system adds
    // its frame and title bar outside this area. The top-left corner stays where the centring
    // put it.
    const CalcKey& clr = key(KeyId::Clr);
    setFixedSize(clr.x() + clr.width() + frm_calc::kGap, clr.y() + clr.height() + frm_calc::kGap);
}

void frmCalc::KeyClick(KeyId key) {
    m_engine.Key(key);
    RefreshDisplay();
    if (key == KeyId::Quit) {
        close();
    }
}

void frmCalc::RefreshDisplay() {
    m_readout->setText(QString::fromStdString(m_engine.Readout()));
    const auto show = [this](QLabel* label, HintId id) {
        const marovin::HintLabel& hint = m_engine.Hint(id);
        label->setText(QString::fromStdString(hint.text));
        label->setVisible(hint.visible);
    };
    show(m_lblElement, HintId::Element);
    show(m_lbl2nd, HintId::Second);
    show(m_lblenter, HintId::Enter);
    show(m_lblassgn, HintId::Assign);

    // The right-hand hints end where the readout ends; a text wider than its label's design
    // ("Computed Value" in this face) extends it to the left rather than being cut.
    const int readoutRight = m_readout->x() + m_readout->width();
    for (QLabel* label : {m_lblenter, m_lblassgn}) {
        const int width = std::max(label->property(frm_calc::kDesignWidthProperty).toInt(),
                                   label->sizeHint().width());
        label->setGeometry(readoutRight - width, label->y(), width, label->height());
    }
}

void frmCalc::closeEvent(QCloseEvent* event) {
    // Unloading releases the instance and leaves the loaded windows at once, so the next showing
    // loads a new calculator even before this one is deleted.
    if (frm_calc::Instance() == this) {
        frm_calc::Instance() = nullptr;
    }
    WindowRegistry::Instance().Unregister(this);
    QWidget::closeEvent(event);
}

void ShowCalculator(QWidget* owner) {
    frmCalc* calculator = frm_calc::Instance();
    if (!calculator) {
        // A window of its own, transient for the owner's: the window manager keeps it above
        // even when the student clicks in the owner.
        calculator = new frmCalc(owner ? owner->window() : nullptr);
        frm_calc::Instance() = calculator;
    }
    if (calculator->isMinimized()) {
        calculator->showNormal();
    } else {
        calculator->show();
    }
    calculator->raise();
    calculator->activateWindow();
}

frmCalc* OpenCalculator() {
    return frm_calc::Instance();
}

} // namespace marovin
