// Where the worksheet's controls stand: the variable panel's two layouts, the two panes with
// their split bar, scroll bars and button row, and the grid of the Spreadsheet view. Qt places
// widgets in pixels, so every measure here is a pixel; the grid's column widths are kept in
// twips (15 to the pixel) because its keys change them by 50 twips at a time.

#include "worksheet/frmWork.h"

#include "core/CWorkGrid.h"
#include "core/FormServices.h"
#include "core/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "shell/frmMain.h"
#include "widgets/UpDown.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace marovin {
namespace frm_work_layout {
namespace {

constexpr std::int32_t kColumnTwips = 720;
constexpr std::int32_t kColumnStepTwips = 50;
constexpr int kRowHeight = 16;
constexpr int kGridMargin = 12; // 180 twips
// Rows of boxes touch, each box directly below the one above; the columns stand apart.
constexpr int kColumnGap = 50;
// A line edit keeps this much room either side of its text inside its contents, and the caret
// a pixel or two more.
constexpr int kLineEditMargin = 2;
constexpr int kCaretRoom = 2;

int Right(const QWidget* w) {
    return w->x() + w->width();
}
int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

int ToPixels(std::int32_t twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// A picture left of its box, one pixel apart, centred on the box's height.
void PlaceBeside(QLabel* picture, const QLineEdit* box) {
    picture->move(box->x() - picture->width() - 1,
                  box->y() + box->height() / 2 - picture->height() / 2);
}

} // namespace
} // namespace frm_work_layout

int frmWork::BoxWidthFor(std::size_t i, const QString& text) const {
    const QLineEdit* box = m_txtValue[i];
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // What the frame, the text margins and the caret take of the box's width.
    const int around = box->width() - contents.width() + margins.left() + margins.right() +
                       2 * frm_work_layout::kLineEditMargin + frm_work_layout::kCaretRoom;
    return box->fontMetrics().horizontalAdvance(text) + around;
}

void frmWork::FitBoxWidths() {
    if (m_txtValue.empty()) {
        return;
    }
    // The boxes are placed once and never move: they are sized now for what they show and for
    // the figures at either end of their bounds, which the student may type or step to.
    int width = m_txtValue.front()->width();
    for (std::size_t i = 0; i < m_txtValue.size() && i < m_Vars.size(); ++i) {
        const CForVar& v = m_Vars[i];
        width = std::max(width, BoxWidthFor(i, m_txtValue[i]->text()));
        for (const Variant& bound : {v.varLBound(), v.varUBound()}) {
            const std::string figure = FormatValue(bound, v.varType(), v.varDecimal());
            width = std::max(width, BoxWidthFor(i, QString::fromStdString(WithUnits(
                                                       v.varPrefix(), figure, v.varSuffix()))));
        }
    }
    for (QLineEdit* box : m_txtValue) {
        box->resize(width, box->height());
    }
}

void frmWork::LayoutTwoColumns() {
    const std::size_t n = m_txtValue.size();
    if (n < 2) {
        MsgBox("Not enough variables for 2 column mode");
        LayoutOneRow();
        return;
    }
    const bool worksheet = m_Mode == kModeWorksheet;
    QLineEdit* box1 = m_txtValue[0];
    QLineEdit* box2 = m_txtValue[1];
    box1->move(4 + m_MaxPictureWidth, 3);
    frm_work_layout::PlaceBeside(m_imaVar[0], box1);
    box2->move(frm_work_layout::Right(box1) + frm_work_layout::kColumnGap + m_MaxPictureWidth + 1,
               3);
    frm_work_layout::PlaceBeside(m_imaVar[1], box2);
    if (worksheet) {
        // As wide as the arrows need at the box's height, and never narrower than designed.
        const int arrows = std::max(15, box1->height() * 2 / 3);
        m_updVar[0]->setGeometry(frm_work_layout::Right(box1) + 1, box1->y(), arrows,
                                 box1->height());
        m_updVar[1]->setGeometry(frm_work_layout::Right(box2) + 1, box2->y(), arrows,
                                 box2->height());
    }
    for (std::size_t k = 3; k <= n; ++k) {
        // The left column holds odd k and the right one even k, each box directly below the one
        // two before it.
        const std::size_t column = (k - 1) % 2;
        QLineEdit* box = m_txtValue[k - 1];
        const QLineEdit* above = m_txtValue[k - 3];
        const QLineEdit* head = m_txtValue[column];
        box->move(head->x(), frm_work_layout::Bottom(above));
        frm_work_layout::PlaceBeside(m_imaVar[k - 1], box);
        if (worksheet) {
            const UpDown* headUpDown = m_updVar[column];
            m_updVar[k - 1]->setGeometry(headUpDown->x(), box->y(), headUpDown->width(),
                                         box->height());
        }
    }
    QWidget* panel = m_picData[1];
    if (m_Mode == kModeZavAide) {
        panel->resize(m_formula ? m_formula->size() : QSize());
    } else {
        const int right =
            worksheet ? frm_work_layout::Right(m_updVar[1]) : frm_work_layout::Right(box2);
        panel->resize(right + 4, frm_work_layout::Bottom(m_txtValue[n - 1]) + 15);
    }
    m_picData[2]->resize(m_grdData->width() + 2 * frm_work_layout::kGridMargin,
                         m_grdData->height() + 2 * frm_work_layout::kGridMargin);
    m_grdData->move(frm_work_layout::kGridMargin, frm_work_layout::kGridMargin);
    m_grdData->setVisible(m_Grid != nullptr);
}

void frmWork::LayoutOneRow() {
    const std::size_t n = m_txtValue.size();
    if (n == 0) {
        return;
    }
    m_txtValue[0]->move(4, m_MaxPictureHeight + 3);
    for (std::size_t k = 1; k < n; ++k) {
        // The boxes touch, each starting at the right edge of the one before it.
        m_txtValue[k]->move(frm_work_layout::Right(m_txtValue[k - 1]), m_txtValue[0]->y());
    }
    for (std::size_t i = 0; i < n; ++i) {
        const QLineEdit* box = m_txtValue[i];
        QLabel* picture = m_imaVar[i];
        picture->move(box->x() + box->width() / 2 - picture->width() / 2,
                      box->y() - picture->height() - 1);
        if (i < m_updVar.size()) {
            const int w = box->width() / 2;
            m_updVar[i]->setGeometry(box->x() + box->width() / 2 - w / 2,
                                     frm_work_layout::Bottom(box) + 1, w, box->height() / 2);
        }
    }
    QWidget* panel = m_picData[1];
    if (m_Mode == kModeZavAide) {
        panel->resize(m_formula ? m_formula->size() : QSize());
    } else {
        panel->resize(frm_work_layout::Right(m_txtValue[n - 1]) + 4,
                      frm_work_layout::Bottom(m_txtValue[0]) + m_updVar[0]->height() + 15);
    }
}

void frmWork::FillGrid() {
    const int rows = std::max<int>(0, m_Grid->Rows());
    const int cols = std::max<int>(0, m_Grid->Cols());
    // The fixed row and column are the table's headers.
    m_grdData->setRowCount(rows);
    m_grdData->setColumnCount(cols);
    m_grdData->verticalHeader()->setFixedWidth(
        frm_work_layout::ToPixels(frm_work_layout::kColumnTwips));
    m_grdData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdData->verticalHeader()->setDefaultSectionSize(frm_work_layout::kRowHeight);
    m_grdData->horizontalHeader()->setFixedHeight(frm_work_layout::kRowHeight);
    m_grdData->horizontalHeader()->setMinimumSectionSize(0);
    m_grdData->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QStringList rowTitles;
    for (int r = 0; r < rows; ++r) {
        rowTitles << QString::fromStdString(m_Grid->RowTitle(static_cast<std::int16_t>(r)));
    }
    QStringList colTitles;
    for (int c = 0; c < cols; ++c) {
        colTitles << QString::fromStdString(m_Grid->ColTitle(static_cast<std::int16_t>(c)));
    }
    m_grdData->setVerticalHeaderLabels(rowTitles);
    m_grdData->setHorizontalHeaderLabels(colTitles);
    m_columnTwips.assign(static_cast<std::size_t>(cols) + 1, frm_work_layout::kColumnTwips);
    for (int c = 0; c < cols; ++c) {
        m_grdData->setColumnWidth(c, frm_work_layout::ToPixels(frm_work_layout::kColumnTwips));
        for (int r = 0; r < rows; ++r) {
            const float value =
                m_Grid->GetVal(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
            auto* item = new QTableWidgetItem(QString::fromStdString(GeneralText(value)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grdData->setItem(r, c, item);
        }
    }
    m_grdData->resize(5 + (cols + 1) * frm_work_layout::ToPixels(frm_work_layout::kColumnTwips),
                      5 + (rows + 2) * frm_work_layout::kRowHeight);
}

std::int32_t frmWork::GridColumnTwips(int column) const {
    const auto c = static_cast<std::size_t>(column);
    return column >= 0 && c < m_columnTwips.size() ? m_columnTwips[c] : 0;
}

void frmWork::GridKey(QChar key) {
    const int current = m_grdData->currentColumn();
    if (current < 0 || m_columnTwips.empty()) {
        return;
    }
    int lo = current;
    int hi = current;
    // The selection's far end is the column of the selection that is not the current one.
    const QList<QTableWidgetSelectionRange> ranges = m_grdData->selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& r = ranges.front();
        const int end = r.leftColumn() == current ? r.rightColumn() : r.leftColumn();
        lo = std::min(current, end);
        hi = std::max(current, end);
    }
    const std::int32_t delta =
        key == u'>' ? frm_work_layout::kColumnStepTwips : -frm_work_layout::kColumnStepTwips;
    for (int c = lo; c <= hi; ++c) {
        // Flex-grid column c + 1: column 0 is the row titles.
        std::int32_t& twips = m_columnTwips[static_cast<std::size_t>(c) + 1];
        twips = std::max<std::int32_t>(0, twips + delta);
        m_grdData->setColumnWidth(c, frm_work_layout::ToPixels(twips));
    }
}

void frmWork::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangePanes();
}

void frmWork::DropSplitBar(int top) {
    if (height() <= 0) {
        return;
    }
    const double percent = static_cast<double>(top) * 100.0 / height();
    m_SplitPercent = static_cast<std::int16_t>(std::clamp(std::nearbyint(percent), 0.0, 100.0));
    ArrangePanes();
}

void frmWork::ArrangePanes() {
    if (isMinimized() || m_main.isMinimized() || window()->isMinimized()) {
        return;
    }
    const int W = width();
    const int H = height();
    const int B = m_picSplitBar->height();
    const int K = m_cmdSolve->height();
    const int S = (m_SplitPercent * (H - B / 2)) / 100;
    const int T1 = S + B;
    const int P1 = std::max(0, H - T1 - K);

    m_picSplitBar->setGeometry(-W, S, 3 * W, B);
    m_picSplit[0]->setGeometry(0, 0, W, S);
    m_picSplit[1]->setGeometry(0, T1, W, P1);
    ArrangePane(0, 0, S, W, false);

    const std::size_t shown = m_View == 1 ? 2 : 1;
    const std::size_t hidden = m_View == 1 ? 1 : 2;
    m_picData[shown]->show();
    m_picData[hidden]->hide();
    m_hsbData[hidden]->hide();
    m_vsbData[hidden]->hide();
    ArrangePane(shown, T1, P1, W, true);
    CentreContent(1); // the pane of the hidden view too

    if (m_Mode == kModeZavAide || m_Mode == kModeZavDoc) {
        m_hsbData[0]->hide();
        m_vsbData[0]->hide();
        m_picSplit[0]->setGeometry(0, 0, W, S);
        // The question box fills the top pane exactly, whatever the window's width.
        m_picData[0]->setGeometry(0, 0, W, S);
        m_txtQuestion->setGeometry(0, 0, W, S);
    }

    // The button row keeps to the window's bottom edge, below the bottom pane; Grid or Normal
    // stands right against Solve, the pair (or Solve alone) centred under the pane.
    const int top = H - K;
    const int paneWidth = m_picSplit[1]->width();
    const int solveWidth = m_cmdSolve->width();
    int solveLeft = (paneWidth - solveWidth) / 2;
    const int beside = m_cmdGrid->isHidden() ? m_cmdNormal->width() : m_cmdGrid->width();
    if (!m_cmdGrid->isHidden() || !m_cmdNormal->isHidden()) {
        solveLeft = paneWidth / 2 - (beside + solveWidth) / 2 + beside;
    }
    m_cmdSolve->move(solveLeft, top);
    m_cmdGrid->move(solveLeft - m_cmdGrid->width(), top);
    m_cmdNormal->move(solveLeft - m_cmdNormal->width(), top);
    m_picSplitBar->raise();
}

void frmWork::ArrangePane(std::size_t content, int paneTop, int paneHeight, int width,
                          bool bottom) {
    QWidget* c = m_picData[content];
    QWidget* pane = m_picSplit[content == 0 ? 0 : 1];
    QScrollBar* h = m_hsbData[content];
    QScrollBar* v = m_vsbData[content];
    const int hh = h->sizeHint().height();
    const int vw = v->sizeHint().width();
    const int cw = c->width();
    const int ch = c->height();

    bool needH = cw > width;
    int left = needH ? paneHeight - hh : paneHeight;
    const bool needV = ch > left;
    if (needV && !needH && cw > width - vw) {
        needH = true;
        left -= hh;
    }
    if (hh > paneHeight) {
        h->hide();
        v->hide();
        CentreContent(content == 0 ? 0 : 1);
        return;
    }
    if (needH) {
        h->setGeometry(0, paneTop + paneHeight - hh, bottom && needV ? width - vw : width, hh);
        const int max = cw - (needV ? width - vw : width);
        h->setRange(0, max);
        h->setSingleStep(std::abs(max / 16) + 1);
        h->setPageStep(std::abs(max / 4) + 1);
        h->show();
        h->raise();
        c->move(-h->value(), c->y());
    } else {
        h->hide();
    }
    if (needV) {
        v->setGeometry(width - vw, paneTop, vw, left);
        const int max = ch - left;
        v->setRange(0, max);
        v->setSingleStep(std::abs(max / 16) + 1);
        v->setPageStep(std::abs(max / 4) + 1);
        v->show();
        v->raise();
        c->move(c->x(), -v->value());
    } else {
        v->hide();
    }
    pane->resize(needV ? width - vw : width, left);
    CentreContent(content == 0 ? 0 : 1);
}

void frmWork::CentreContent(std::size_t pane) {
    const QWidget* p = m_picSplit[pane];
    std::vector<std::size_t> contents{pane == 0 ? std::size_t{0} : std::size_t{1}};
    if (pane != 0) {
        contents.push_back(2);
    }
    for (std::size_t i : contents) {
        QWidget* c = m_picData[i];
        // ZavAide and ZavDoc: the question box fills the top pane; nothing to centre.
        if (i == 0 && (m_Mode == kModeZavAide || m_Mode == kModeZavDoc)) {
            continue;
        }
        int x = c->x();
        int y = c->y();
        if (p->width() >= c->width()) {
            x = (p->width() - c->width()) / 2;
        }
        if (p->height() >= c->height()) {
            y = (p->height() - c->height()) / 2;
        }
        c->move(x, y);
    }
}

} // namespace marovin
