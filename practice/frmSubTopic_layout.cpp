// The sub-topic window's rows and geometry: building the rows from the catalogue, the resize
// layout of title, list, legend, total and Select All, the list's scroll bar, the level dots, the
// colours by run mode and the hiding of the content while another window is active.

#include "practice/frmSubTopic.h"

#include "core/Globals.h"
#include "shell/frmMain.h"
#include "widgets/UpDown.h"
#include "widgets/frmDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace frm_sub_topic_layout {
namespace {

// Pixel sizes multiplied by this give twips, the unit every layout value in this file uses.
constexpr std::int32_t kPixel = kTwipsPerPixel;
// The total card and the legend card share this pixel size.
constexpr QSize kCardPixels(80, 100);
constexpr QSize kTotalLabelTwips(1095, 495);
constexpr QSize kSelectAllTwips(1215, 495);
constexpr int kDotRadiusPixels = 3;

// The list surface: it carries the rows and draws each sub-topic's level dot beside it.
class DotSurface : public QWidget {
public:
    // The surface keeps a reference to the window's dot list, not a copy, so the list must outlive
    // it. ApplyLayout refills the list and then calls update(), and the next paint shows the new
    // dots.
    DotSurface(const std::vector<frmSubTopic::LevelDot>& dots, QWidget* parent)
        : QWidget(parent), m_dots(dots) {}

protected:
    // Each dot is a circle of radius kDotRadiusPixels around its centre, in the surface's own
    // pixel coordinates. Dots are drawn in list order, so where two overlap the later one is on
    // top.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        for (const frmSubTopic::LevelDot& dot : m_dots) {
            // Outline and fill alike, in the level's own colour.
            const QColor colour = ColorFromRgb(dot.color);
            painter.setPen(colour);
            painter.setBrush(colour);
            painter.drawEllipse(dot.centre, kDotRadiusPixels, kDotRadiusPixels);
        }
    }

private:
    // Holding a reference is what lets a refill of m_dots be seen without telling the surface.
    const std::vector<frmSubTopic::LevelDot>& m_dots;
};

// Catalogue names are treated as Latin-1 bytes. The explicit length means the whole std::string is
// converted, not just the part before a first zero byte.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace
} // namespace frm_sub_topic_layout

// Worked examples: an overflow of 1001 gives 500.5, which rounds to 500, with small step 25 and
// page step 100. An overflow of 100 gives 50, 2 and 10. No overflow gives 0, 1 and 1. An overflow
// of 80,000 gives 40,000, capped to 32,767.
ScrollRange SubTopicScrollRange(std::int32_t overflow) {
    // Half the overflow, rounded halves to even: one unit of the bar is two twips.
    const auto value = static_cast<std::int32_t>(std::nearbyint(overflow * 0.5));
    ScrollRange range;
    // 32,767 is the largest signed 16-bit value, so the range still fits in 16 bits.
    range.maximum = std::min(value, 32767);
    // Integer division can give 0 for small ranges, for example 10 / 20. The max() raises both
    // steps to 1 so an arrow or page click still moves the list.
    range.smallChange = std::max(range.maximum / 20, 1);
    range.largeChange = std::max(range.maximum / 5, 1);
    return range;
}

// Layout is refused when the client height does not exceed the title's bottom plus 2160 twips. It
// is also refused when the client is no wider than the list frame, or when there are fewer than
// two rows, because the gap formula divides by rows - 1.
std::optional<SubTopicListLayout> LayoutSubTopicList(const SubTopicListFrame& f) {
    const auto rows = static_cast<std::int32_t>(f.rowHeights.size());
    if (f.clientHeight <= f.titleTop + f.titleHeight + 2160 || f.clientWidth <= f.listWidth ||
        rows < 2) {
        return std::nullopt;
    }
    SubTopicListLayout l;
    const std::int32_t mid = f.clientWidth / 2;
    l.listWidth = f.listWidth;
    // The list frame runs from its own top to 650 twips above the client's bottom edge.
    l.listHeight = f.clientHeight - (f.listTop + 400 + 250);
    // The frame border is taken off both the top and the bottom. The wrapper and the scroll bar
    // get this inner height.
    const std::int32_t frameInnerHeight = l.listHeight - 2 * f.frameBorder;
    l.wrapperHeight = frameInnerHeight;
    std::int32_t rowsHeight = 0;
    for (const std::int32_t h : f.rowHeights) {
        rowsHeight += h;
    }
    // Example: three rows of 300 twips give 2 × 100 + 900 + 250 = 1350. The 250 is the 150 above
    // the first row plus the 100 below the last.
    l.contentHeight = (rows - 1) * 100 + rowsHeight + 250;
    l.scrollShown = f.scrollShown;
    if (l.wrapperHeight > l.contentHeight) {
        // Room to spare: the rows spread over the whole height, the remainder dropped.
        l.natureHeight = l.wrapperHeight;
        // Example: a wrapper of 1500 twips and 1350 twips of content over three rows give 150 / 2
        // + 100 = 175 twips between rows.
        l.gap = (l.natureHeight - l.contentHeight) / (rows - 1) + 100;
        // When the bar goes away, the frame narrows by the bar's width, so the frame never keeps
        // room for a hidden bar.
        if (f.scrollShown) {
            l.listWidth -= f.scrollWidth;
            l.scrollShown = false;
        }
    } else {
        // This branch is also taken when content and wrapper are exactly equal. The range is then
        // 0, but the bar is still shown.
        const ScrollRange range = SubTopicScrollRange(l.contentHeight - l.wrapperHeight);
        l.scrollMax = range.maximum;
        l.scrollSmallChange = range.smallChange;
        l.scrollLargeChange = range.largeChange;
        // When the bar appears, the frame widens by the bar's width, so the rows keep their width
        // beside it.
        if (!f.scrollShown) {
            l.listWidth += f.scrollWidth;
            l.scrollShown = true;
        }
        l.natureHeight = l.contentHeight;
        l.gap = 100;
    }
    // The bar sits against the frame's inner right edge.
    l.scrollLeft = l.listWidth - 2 * f.frameBorder - f.scrollWidth;
    l.scrollHeight = frameInnerHeight;

    // Row tops start 150 twips down. Each following top adds the row's height plus the gap chosen
    // above, so spread rows end on the surface's bottom less the dropped remainder.
    std::int32_t top = 150;
    for (const std::int32_t h : f.rowHeights) {
        l.rowTops.push_back(top);
        top += h + l.gap;
    }

    // The title and the list are both centred on the client's middle. The list uses its width
    // after any scroll-bar adjustment.
    l.titleLeft = mid - f.titleWidth / 2;
    l.listLeft = mid - l.listWidth / 2;
    const std::int32_t listRight = l.listLeft + l.listWidth;

    // The legend keeps 3 pixels from the left edge, unless that would overlap the list.
    l.legendLeft = l.listLeft - (30 * frm_sub_topic_layout::kPixel + f.legendWidth);
    // The legend and the total are both centred vertically on the client area, not on the list.
    l.legendTop = f.clientHeight / 2 - f.legendHeight / 2;
    // The legend first goes 30 pixels left of the list. If that is off the left edge, it moves to
    // 3 pixels from the edge. The overlap test then runs after that, so in a tight window the
    // legend can end flush against the list even if that puts it past the edge again.
    if (l.legendLeft < 0) {
        l.legendLeft = 3 * frm_sub_topic_layout::kPixel;
    }
    if (l.legendLeft + f.legendWidth > l.listLeft) {
        l.legendLeft = l.listLeft - f.legendWidth;
    }
    // The total keeps 3 pixels from the right edge, unless that would overlap the list.
    l.totalLeft = listRight + 30 * frm_sub_topic_layout::kPixel;
    l.totalTop = f.clientHeight / 2 - f.totalHeight / 2;
    // The total first goes 30 pixels right of the list. If it would pass the right edge, it is
    // pulled back to 3 pixels from that edge. It is never moved left of the list's right edge.
    if (l.totalLeft + f.totalWidth > f.clientWidth) {
        l.totalLeft = f.clientWidth - (3 * frm_sub_topic_layout::kPixel + f.totalWidth);
    }
    if (listRight > l.totalLeft) {
        l.totalLeft = listRight;
    }
    l.selectAllLeft = l.totalLeft;
    // Select All shares the total's left edge and sits 5 pixels below the total card.
    l.selectAllTop = l.totalTop + f.totalHeight + 5 * frm_sub_topic_layout::kPixel;
    return l;
}

// --- Load -----------------------------------------------------------------------------------

QColor frmSubTopic::ModeColor() const {
    return ColorFromRgb(RunModeColor(G().runMode));
}

// This builds every control, then calls BuildSubTopicList, so it must run once, before any layout.
// The dot surface is handed m_dots here, which is why the vector must outlive it.
void frmSubTopic::InitSubTopicForm() {
    m_picTitle = new PictureBox(QSize(400, 80), this);
    m_picSubTopic = new QFrame(this);
    m_picSubTopic->installEventFilter(this);
    m_picNatureWrapper = new QWidget(m_picSubTopic);
    m_picNature = new frm_sub_topic_layout::DotSurface(m_dots, m_picNatureWrapper);
    m_vsbNature = new QScrollBar(Qt::Vertical, m_picSubTopic);
    // The bar gets a fixed width and starts hidden, so the first layout reports it as not shown.
    m_vsbNature->resize(kListScrollBarPixels, m_vsbNature->height());
    m_vsbNature->hide();
    m_picTotal = new PictureBox(frm_sub_topic_layout::kCardPixels, this);
    m_picTotal->SetPicture(TotalPicture);
    m_lblTotal = new QLabel(m_picTotal);
    m_lblTotal->resize(window_frame::Pixels(frm_sub_topic_layout::kTotalLabelTwips.width()),
                       window_frame::Pixels(frm_sub_topic_layout::kTotalLabelTwips.height()));
    m_lblTotal->setAlignment(Qt::AlignCenter);
    QFont totalFont = m_lblTotal->font();
    totalFont.setPixelSize(22);
    totalFont.setBold(true);
    m_lblTotal->setFont(totalFont);
    m_picLegend = new PictureBox(frm_sub_topic_layout::kCardPixels, this);
    m_picLegend->SetPicture(LegendPicture);
    m_cmdSelectAll = new PictureButton(
        QSize(window_frame::Pixels(frm_sub_topic_layout::kSelectAllTwips.width()),
              window_frame::Pixels(frm_sub_topic_layout::kSelectAllTwips.height())),
        this);
    m_selectAllPicture = kSelectAllFace;
    m_cmdSelectAll->SetPicture(SelectionBitmapSource(m_selectAllPicture));
    m_timerAnimate = new QTimer(this);
    // The blink timer is only given its interval here; it is not started.
    m_timerAnimate->setInterval(kBlinkMs);

    for (QWidget* w : {static_cast<QWidget*>(m_picSubTopic), m_picNatureWrapper, m_picNature}) {
        UseButtonFace(*w);
    }
    UsePanelFrame(*m_picSubTopic, *m_picNatureWrapper);
    m_main.StatBarInitialize();
    SetTitlePicture();

    // Each unit of the bar moves the surface up by two twips. For example, a value of 10 puts its
    // top 20 twips, converted to pixels, above the wrapper.
    connect(m_vsbNature, &QScrollBar::valueChanged, this, [this](int value) {
        m_picNature->move(m_picNature->x(), window_frame::Pixels(-2 * value));
    });

    BuildSubTopicList();
    m_lblTotal->setText(QStringLiteral("0"));
}

// The bitmap is reloaded only when the run mode maps to a different title picture.
void frmSubTopic::SetTitlePicture() {
    const int picture = SubTopicTitleBitmap(G().runMode);
    if (picture != m_titlePicture) {
        m_titlePicture = picture;
        m_picTitle->SetPicture(SelectionBitmapSource(m_titlePicture));
    }
}

std::int32_t frmSubTopic::ListInnerWidth() const {
    return m_picNature->width() * frm_sub_topic_layout::kPixel;
}

// Widgets are appended and m_RowsHeight and the row counters are added to, never reset, so a
// second call would double every row.
void frmSubTopic::BuildSubTopicList() {
    const CSubTopic& catalogue = G().SubTopicList;
    const QColor modeColor = ModeColor();

    m_picTitle->move(m_picTitle->x(), window_frame::Pixels(kTitleTop));
    m_picSubTopic->move(m_picSubTopic->x(),
                        m_picTitle->y() + m_picTitle->height() + window_frame::Pixels(400));

    QFont headerFont = font();
    headerFont.setPixelSize(17);
    headerFont.setBold(true);
    std::int32_t widest = 0;
    // Only what a class serves is offered: a sub-topic without one has no row, and a topic
    // without any such sub-topic no header.
    const auto offeredUnder = [&catalogue](std::int16_t header) {
        // A topic's sub-topics are the entries after its header, up to the next entry with ID -1
        // or the end of the catalogue.
        for (std::int16_t e = header + 1; e < catalogue.count() && catalogue.ID(e) != -1; ++e) {
            if (IsSubTopicOffered(catalogue.ID(e))) {
                return true;
            }
        }
        return false;
    };
    // The counter advances for every sub-topic entry, offered or not, before anything is skipped.
    // Each row's subTopic index therefore matches the catalogue's own sub-topic numbering.
    std::int16_t subTopic = -1;
    for (std::int16_t e = 0; e < catalogue.count(); ++e) {
        if (catalogue.ID(e) != -1) {
            ++subTopic;
        }
        if (catalogue.ID(e) == -1 ? !offeredUnder(e) : !IsSubTopicOffered(catalogue.ID(e))) {
            continue;
        }
        if (catalogue.ID(e) == -1) {
            auto* label = new QLabel(frm_sub_topic_layout::Latin1(catalogue.Name(e)), m_picNature);
            label->setFont(headerFont);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, modeColor);
            label->setPalette(palette);
            label->setAlignment(Qt::AlignCenter);
            label->adjustSize();
            label->show();
            m_lblSubTopic.push_back(label);
            // In a header's ListRow the row index is unused, and it is left at 0.
            m_listRows.push_back({label, 0});
            m_RowsHeight += label->height() * frm_sub_topic_layout::kPixel;
            ++m_HeaderRows;
            continue;
        }
        const std::size_t row = m_rows.size();
        auto* check = new QCheckBox(frm_sub_topic_layout::Latin1(catalogue.Name(e)), m_picNature);
        auto* count = new QLineEdit(m_picNature);
        auto* upDown = new UpDown(m_picNature);
        // The caption measured on the box's own font, with room for the box's square beside
        // it; the row is as tall as the count box needs to show its digits whole.
        const QFontMetrics metrics(check->font());
        const QStyle* style = check->style();
        const int captionWidth =
            metrics.horizontalAdvance(check->text()) +
            style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        // The row takes the taller of the caption's line height and the count box's minimum
        // height.
        const int rowHeight = std::max(metrics.height(), count->minimumSizeHint().height());
        check->resize(captionWidth + 10, rowHeight);
        check->setMouseTracking(true);
        check->setAttribute(Qt::WA_NoMousePropagation);
        check->installEventFilter(this);
        check->show();
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setAttribute(Qt::WA_NoMousePropagation);
        upDown->setAttribute(Qt::WA_NoMousePropagation);
        // The row remembers its catalogue entry, which ApplyLayout uses to look up the level
        // colour.
        m_rows.push_back({check, count, upDown, e, subTopic});
        m_listRows.push_back({nullptr, row});
        widest = std::max(widest, check->width() * frm_sub_topic_layout::kPixel);
        m_RowsHeight += check->height() * frm_sub_topic_layout::kPixel;
        ++m_SubTopicRows;
    }

    // The frame width is the up-down plus the count box plus 30 pixels plus the widest caption,
    // plus a 144-twip margin that is also left on the right of the up-downs.
    const std::int32_t listWidth =
        kUpDownWidth + kCountWidth + 30 * frm_sub_topic_layout::kPixel + widest + 144;
    m_picSubTopic->resize(window_frame::Pixels(listWidth), m_picSubTopic->height());
    // The wrapper sits one pixel inside the frame border, and the surface sits one pixel inside
    // the wrapper.
    const int inner = m_picSubTopic->width() - 2 * kFrameBorderPixels;
    m_picNatureWrapper->setGeometry(kFrameBorderPixels + window_frame::Pixels(1),
                                    kFrameBorderPixels + window_frame::Pixels(1), inner,
                                    m_picNatureWrapper->height());
    m_picNature->setGeometry(window_frame::Pixels(1), window_frame::Pixels(1),
                             m_picNatureWrapper->width(), m_picNature->height());

    const std::int32_t natureWidth = ListInnerWidth();
    // Headers are centred on the surface; their tops come later from ApplyLayout.
    for (QLabel* label : m_lblSubTopic) {
        label->move(window_frame::Pixels(natureWidth / 2 -
                                         label->width() * frm_sub_topic_layout::kPixel / 2),
                    label->y());
    }
    // The up-down is right-aligned 144 twips from the surface's right edge, and the count box sits
    // directly to its left.
    const std::int32_t upDownLeft = natureWidth - (kUpDownWidth + 144);
    const std::int32_t countLeft = upDownLeft - kCountWidth;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        // Only the horizontal places are set here; every row's top is set by ApplyLayout.
        r.check->move(window_frame::Pixels(kCheckLeft), r.check->y());
        r.upDown->setGeometry(window_frame::Pixels(upDownLeft), r.check->y(),
                              window_frame::Pixels(kUpDownWidth), r.check->height());
        r.count->setGeometry(window_frame::Pixels(countLeft), r.check->y(),
                             window_frame::Pixels(kCountWidth), r.check->height());
        r.count->show();
        r.upDown->show();
        BindCountBox(i);
    }

    // The keyboard goes down the rows first, then to Select All.
    if (!m_rows.empty()) {
        setTabOrder(m_rows.back().count, m_cmdSelectAll);
    }

    PositionTotal();
    // This is only a starting place below the total; the resize layout moves it later.
    m_cmdSelectAll->move(m_picTotal->x(), m_picTotal->y() + m_picTotal->height() + 5);
    ScrollOnWheel(*m_picSubTopic, *m_vsbNature);
    // One unit of the bar is two twips.
    FollowTheKeyboard(*m_picNature, *m_vsbNature, 2.0 / kTwipsPerPixel);
}

// The label is centred across the card's width in twips and placed 50 pixels down. The colour is
// applied again on each call, so a change of run mode shows.
void frmSubTopic::PositionTotal() {
    const std::int32_t left = (m_picTotal->width() * frm_sub_topic_layout::kPixel -
                               m_lblTotal->width() * frm_sub_topic_layout::kPixel) /
                              2;
    m_lblTotal->move(window_frame::Pixels(left), 50);
    QPalette palette = m_lblTotal->palette();
    palette.setColor(QPalette::WindowText, ModeColor());
    m_lblTotal->setPalette(palette);
}

// --- Resize layout --------------------------------------------------------------------------

void frmSubTopic::resizeEvent(QResizeEvent* event) {
    SelectionWindow::resizeEvent(event);
    LayOut();
    // The first resize also activates the window, if it has not been activated yet.
    if (!m_Activated) {
        Activate();
    }
}

// Nothing is laid out while the window is minimised. When LayoutSubTopicList refuses, both the
// controls and m_layout keep their previous state.
void frmSubTopic::LayOut() {
    if (IsMinimised()) {
        return;
    }
    SubTopicListFrame f;
    f.clientWidth = width() * frm_sub_topic_layout::kPixel;
    f.clientHeight = height() * frm_sub_topic_layout::kPixel;
    f.titleTop = m_picTitle->y() * frm_sub_topic_layout::kPixel;
    f.titleWidth = m_picTitle->width() * frm_sub_topic_layout::kPixel;
    f.titleHeight = m_picTitle->height() * frm_sub_topic_layout::kPixel;
    f.listTop = m_picSubTopic->y() * frm_sub_topic_layout::kPixel;
    f.listWidth = m_picSubTopic->width() * frm_sub_topic_layout::kPixel;
    f.frameBorder = kFrameBorderPixels * frm_sub_topic_layout::kPixel;
    for (const ListRow& row : m_listRows) {
        // Row heights follow catalogue order: a header's label height, or its row's check box
        // height.
        const QWidget* w = row.header ? static_cast<QWidget*>(row.header) : m_rows[row.row].check;
        f.rowHeights.push_back(w->height() * frm_sub_topic_layout::kPixel);
    }
    // isHidden() reports the bar's own state even while the window itself is not yet shown.
    f.scrollShown = !m_vsbNature->isHidden();
    f.scrollWidth = m_vsbNature->width() * frm_sub_topic_layout::kPixel;
    f.legendWidth = m_picLegend->width() * frm_sub_topic_layout::kPixel;
    f.legendHeight = m_picLegend->height() * frm_sub_topic_layout::kPixel;
    f.totalWidth = m_picTotal->width() * frm_sub_topic_layout::kPixel;
    f.totalHeight = m_picTotal->height() * frm_sub_topic_layout::kPixel;
    if (const std::optional<SubTopicListLayout> layout = LayoutSubTopicList(f)) {
        ApplyLayout(*layout);
        m_layout = layout;
    }
}

void frmSubTopic::ApplyLayout(const SubTopicListLayout& l) {
    constexpr int b = kFrameBorderPixels;
    m_picSubTopic->setGeometry(window_frame::Pixels(l.listLeft), m_picSubTopic->y(),
                               window_frame::Pixels(l.listWidth),
                               window_frame::Pixels(l.listHeight));
    m_picNatureWrapper->resize(m_picNatureWrapper->width(), window_frame::Pixels(l.wrapperHeight));
    m_picNature->resize(m_picNature->width(), window_frame::Pixels(l.natureHeight));
    if (l.scrollShown) {
        // The range is set on every layout while the bar shows, so a resize that changes the
        // overflow updates it.
        SetScrollRange(l);
        m_vsbNature->setGeometry(b + window_frame::Pixels(l.scrollLeft),
                                 b + window_frame::Pixels(1), m_vsbNature->width(),
                                 window_frame::Pixels(l.scrollHeight));
        m_vsbNature->show();
    } else if (!m_vsbNature->isHidden()) {
        m_vsbNature->hide();
        // Back at the top, with the bar's value to match.
        m_vsbNature->setValue(0);
        // The one-pixel top matches the surface's place in the wrapper before any scrolling.
        m_picNature->move(m_picNature->x(), window_frame::Pixels(1));
    }

    // The dots are rebuilt from nothing on every layout, one per sub-topic row. Each is centred
    // midway between the surface's left edge and the check box, at the row's vertical middle.
    m_dots.clear();
    // Both bounds are checked, because rowTops comes from the layout and m_listRows from the
    // window.
    for (std::size_t i = 0; i < m_listRows.size() && i < l.rowTops.size(); ++i) {
        const ListRow& row = m_listRows[i];
        const int top = window_frame::Pixels(l.rowTops[i]);
        if (row.header) {
            row.header->move(row.header->x(), top);
            continue;
        }
        const Row& r = m_rows[row.row];
        r.check->move(r.check->x(), top);
        r.upDown->move(r.upDown->x(), top);
        r.count->move(r.count->x(), top);
        const std::int32_t level = G().SubTopicList.LevelColor(r.entry);
        m_dots.push_back({QPoint(r.check->x() / 2, top + r.check->height() / 2), level});
    }
    // Repainting here makes the surface draw the refreshed dot list.
    m_picNature->update();

    m_picTitle->move(window_frame::Pixels(l.titleLeft), m_picTitle->y());
    m_picLegend->move(window_frame::Pixels(l.legendLeft), window_frame::Pixels(l.legendTop));
    m_picTotal->move(window_frame::Pixels(l.totalLeft), window_frame::Pixels(l.totalTop));
    m_cmdSelectAll->move(window_frame::Pixels(l.selectAllLeft),
                         window_frame::Pixels(l.selectAllTop));
}

void frmSubTopic::SetScrollRange(const SubTopicListLayout& l) {
    m_vsbNature->setRange(0, l.scrollMax);
    m_vsbNature->setSingleStep(l.scrollSmallChange);
    m_vsbNature->setPageStep(l.scrollLargeChange);
}

// --- Showing and hiding ---------------------------------------------------------------------

void frmSubTopic::ShowControls(bool shown) {
    // The total label is toggled along with its card, so it follows the shown state even if it was
    // changed on its own.
    for (QWidget* w : {static_cast<QWidget*>(m_picTitle), static_cast<QWidget*>(m_picSubTopic),
                       static_cast<QWidget*>(m_lblTotal), static_cast<QWidget*>(m_picLegend),
                       static_cast<QWidget*>(m_picTotal), static_cast<QWidget*>(m_cmdSelectAll)}) {
        w->setVisible(shown);
    }
}

} // namespace marovin
