// The note under the graphsheet's chart: said only where the problem's own mark stands visibly
// off the drawn line, with the reason it does.

#include "worksheet/frmGraph.h"

#include "core/NumberText.h"
#include "worksheet/frmWork.h"

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineSeries>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace marovin {
namespace {

// A mark further than this many pixels from the drawn line is visibly off it.
constexpr double kMarkOff = 2.0;
// The note under the graph keeps at least this share of the window's letter size.
constexpr double kSmallestNote = 0.8;

// How far `at` lies from the nearest of the polylines, all in the chart's pixels.
double Distance(const QPointF& at, const std::vector<std::vector<QPointF>>& lines) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<QPointF>& line : lines) {
        for (std::size_t k = 0; k < line.size(); ++k) {
            const QPointF a = line[k];
            const QPointF ab = (k + 1 < line.size() ? line[k + 1] : a) - a;
            const double length = QPointF::dotProduct(ab, ab);
            const double t =
                length > 0.0 ? std::clamp(QPointF::dotProduct(at - a, ab) / length, 0.0, 1.0) : 0.0;
            const QPointF off = at - (a + t * ab);
            nearest = std::min(nearest, std::hypot(off.x(), off.y()));
        }
    }
    return nearest;
}

// "2 decimal places", "1 decimal place", "a whole number".
std::string PlacesText(std::int16_t decimals) {
    if (decimals <= 0) {
        return "a whole number";
    }
    return std::to_string(decimals) + (decimals == 1 ? " decimal place" : " decimal places");
}

} // namespace

void frmGraph::UpdateNote() {
    const std::optional<double> mark = OwnY();
    const CForVar* answer = Answer();
    QChart* chart = Chart();
    const QList<QAbstractSeries*> series = chart->series();
    if (!mark || !m_OwnLineY || !answer || series.isEmpty()) {
        m_note->hide();
        return;
    }
    std::vector<std::vector<QPointF>> drawn;
    for (QAbstractSeries* s : series) {
        if (s->type() == QAbstractSeries::SeriesTypeLine) {
            drawn.emplace_back();
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                drawn.back().push_back(chart->mapToPosition(p, s));
            }
        }
    }
    const QPointF at = chart->mapToPosition(QPointF(m_OwnAt, *mark), series.front());
    if (Distance(at, drawn) <= kMarkOff) {
        m_note->hide();
        return;
    }
    const std::int16_t decimals =
        answer->varType() == CForVar::kDecimal ? answer->varDecimal() : std::int16_t{0};
    std::string why;
    if (frmWork::FormatValue(*mark, answer->varType(), answer->varDecimal()) ==
        frmWork::FormatValue(*m_OwnLineY, answer->varType(), answer->varDecimal())) {
        why = "The answer is rounded to " + PlacesText(decimals) + "; the line is not.";
    } else if (!m_roundedFigures.empty()) {
        why = "The answer is worked from " + m_roundedFigures + "; the line is not.";
    } else {
        why = "The answer is worked from the question's rounded figures; the line is not.";
    }
    // On one line: a narrow window takes a smaller letter, and only at the smallest one the end
    // of the sentence.
    const QString text = QString::fromStdString(why);
    QFont font = this->font();
    const qreal full = font.pointSizeF();
    // The note stands under the plot, as wide as it.
    const int room = m_graMain->width();
    for (qreal size = full; full > 0.0 && size >= full * kSmallestNote; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) {
            break;
        }
    }
    m_note->setFont(font);
    m_note->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    m_note->setToolTip(text);
    m_note->show();
}

} // namespace marovin
