#include "worksheet/frmGraph.h"

#include "core/CNameList.h"
#include "core/Globals.h"
#include "core/TemplateClass.h"
#include "platform/Random.h"
#include "shell/frmMain.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/options/CAlg4.h"
#include "templates/tvm/CDCF.h"
#include "widgets/CBound.h"
#include "widgets/Pause.h"
#include "worksheet/frmGraphParameters.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QRegularExpression>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace marovin {
namespace {

// y = 2x: x is the given input, y the unknown. A hole in the range makes the template report
// nothing there, and display mode 3 keeps a third input off the axis choice.
class DoublingTemplate : public test::StubTemplate {
public:
    std::string Name() const override { return "FAKE"; }
    std::int16_t NumProbs() const override { return 1; }
    std::string GenerateQuestion() override { return "Twice what?"; }
    void DisplayEquation(EquationForm& frm) override {
        frm.AddVarAndResource("x", 5.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 102, 1);
        frm.AddVarAndResource("face", 1000.0f, 0, 0, false, 1000.0, 1000.0, 0.0, "$", "", 103, 3);
        frm.AddVarAndResource("y", 0.0f, 1, 2, true, 0.0, 1000.0, 0.0, "", "", 101, 1);
        frm.Titles("Twice x", "y");
        frm.Show();
    }
    void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override {
        ++calls;
        const double x = VariantToDouble(vars[0].varVal());
        if (x >= holeFrom && x <= holeTo) {
            return;
        }
        frm.AssignVal("y", 2.0 * x);
    }

    double holeFrom = 1.0e9;
    double holeTo = -1.0e9;
    int calls = 0;
};

class Graphsheet : public test::MarovinTest {
protected:
    Graphsheet() {
        test::KeepSettingsIn(folder.path());
        G().runMode = RunMode::Practice;
        main.resize(1000, 700);
        main.show();
    }
    ~Graphsheet() override {
        delete graph.data();
        G().runMode = RunMode::Practice;
    }

    frmGraph& Open(TemplateClass& t) {
        graph = new frmGraph(
            main, [&t] { return &t; }, [] { return nullptr; });
        t.DisplayEquation(*graph);
        return *graph;
    }

    // The line's points, in order, over all of its segments.
    static std::vector<QPointF> Points(const frmGraph& g) {
        std::vector<QPointF> points;
        for (const QLineSeries* s : Segments(g)) {
            for (const QPointF& p : s->points()) {
                points.push_back(p);
            }
        }
        return points;
    }

    // The points of the line that show a dot: the samples the student asked for.
    static std::vector<QPointF> Dots(const frmGraph& g) {
        std::vector<QPointF> dots;
        for (const QLineSeries* s : Segments(g)) {
            for (int i = 0; i < s->count(); ++i) {
                const auto shown = s->pointConfiguration(i).value(
                    QXYSeries::PointConfiguration::Visibility, s->pointsVisible());
                if (shown.toBool()) {
                    dots.push_back(s->at(i));
                }
            }
        }
        return dots;
    }

    // The pieces of the line, without the mark of the problem's own point.
    static std::vector<const QLineSeries*> Segments(const frmGraph& g) {
        std::vector<const QLineSeries*> segments;
        for (QAbstractSeries* s : g.Chart()->series()) {
            if (s->type() == QAbstractSeries::SeriesTypeLine) {
                segments.push_back(static_cast<QLineSeries*>(s));
            }
        }
        return segments;
    }

    test::TempFolder folder;
    frmMain main;
    DoublingTemplate fake;
    QPointer<frmGraph> graph;
    ScopedPause noWait{[](int) {}};
};

TEST_F(Graphsheet, OffersOnlyGivenInputsThatMayVary) {
    frmGraph& g = Open(fake);
    EXPECT_EQ(g.windowTitle(), "Graphsheet");
    ASSERT_EQ(g.OptionCount(), 1);
    EXPECT_EQ(g.OptionVar(0), 0u);
    EXPECT_TRUE(g.optVar(0)->isChecked());
    EXPECT_EQ(g.optVar(1), nullptr);
    EXPECT_EQ(g.Chart()->title(), "Twice x");
}

TEST_F(Graphsheet, ThirtyPointsOverTheRangeAreLabelledAndPlotTwiceX) {
    frmGraph& g = Open(fake);
    ASSERT_EQ(g.RowLabels().size(), 30);
    const QStringList head = {"1", "4", "8", "11", "15", "18"};
    const QStringList tail = {"93", "97", "100"};
    EXPECT_EQ(g.RowLabels().mid(0, 6), head);
    EXPECT_EQ(g.RowLabels().mid(27), tail);
    // The thirty samples show as dots; the line also runs through the problem's own figure, 5,
    // which falls between two of them.
    const std::vector<QPointF> dots = Dots(g);
    ASSERT_EQ(dots.size(), 30u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_FLOAT_EQ(static_cast<float>(dots[i].x()), g.RowX()[i]);
    }
    const std::vector<QPointF> points = Points(g);
    ASSERT_EQ(points.size(), 31u);
    EXPECT_DOUBLE_EQ(points[2].x(), 5.0);
    EXPECT_EQ(Segments(g).size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(points.front().x()), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(points.back().x()), 100.0f);
    for (const QPointF& p : points) {
        EXPECT_NEAR(p.y(), 2.0 * p.x(), 1e-4);
    }
    // The input is back at its value; the unknown holds the last sample's result.
    EXPECT_FLOAT_EQ(static_cast<float>(VariantToDouble(g.Vars()[0].varVal())), 5.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(VariantToDouble(g.Vars()[2].varVal())), 200.0f);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Graphsheet, EqualBoundsAreRefusedAndDrawNothing) {
    frmGraph& g = Open(fake);
    const int calls = fake.calls;
    g.PlotGraph(7.0f, 7.0f, 30);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Unable to graph data.  0 increment."});
    EXPECT_EQ(dialogs.Shown()[0].caption, "Marovin");
    EXPECT_EQ(fake.calls, calls);
    EXPECT_EQ(Dots(g).size(), 30u); // the previous graph stays
    g.PlotGraph(9.0f, 8.0f, 30);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Graphsheet, TwoSamplesPlotExactlyTheBounds) {
    frmGraph& g = Open(fake);
    g.PlotGraph(3.0f, 12.0f, 2);
    const std::vector<QPointF> dots = Dots(g);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_DOUBLE_EQ(dots[0].x(), 3.0);
    EXPECT_DOUBLE_EQ(dots[1].x(), 12.0);
    EXPECT_EQ(g.RowLabels(), (QStringList{"3", "12"}));
    // The line between them passes the problem's own figure.
    const std::vector<QPointF> points = Points(g);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[1].x(), 5.0);
}

// The problem's own point is solved from exactly the figures the problem holds and marked on the
// line, wherever the range holds the problem's own figure; the sampled rows stay as they are.
TEST_F(Graphsheet, TheProblemsOwnPointIsMarkedOnTheLine) {
    frmGraph& g = Open(fake);
    ASSERT_TRUE(g.OwnX().has_value());
    EXPECT_FLOAT_EQ(*g.OwnX(), 5.0f);
    ASSERT_TRUE(g.OwnY().has_value());
    EXPECT_DOUBLE_EQ(*g.OwnY(), 10.0);
    std::vector<QPointF> marks;
    for (QAbstractSeries* s : g.Chart()->series()) {
        if (s->type() == QAbstractSeries::SeriesTypeScatter) {
            for (const QPointF& p : static_cast<QScatterSeries*>(s)->points()) {
                marks.push_back(p);
            }
        }
    }
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].x(), 5.0);
    EXPECT_DOUBLE_EQ(marks[0].y(), 10.0);
    EXPECT_EQ(g.RowX().size(), 30u);
    // A range that leaves the figure out marks nothing.
    g.PlotGraph(10.0f, 20.0f, 5);
    EXPECT_FALSE(g.OwnY().has_value());
    for (QAbstractSeries* s : g.Chart()->series()) {
        EXPECT_NE(s->type(), QAbstractSeries::SeriesTypeScatter);
    }
}

// The line stops where the formula has no value and goes on where it has one again: each piece
// runs to the very edge of its inputs, not only to the last sample before it.
TEST_F(Graphsheet, APointWithoutAResultLeavesAGap) {
    fake.holeFrom = 40.0;
    fake.holeTo = 60.0;
    frmGraph& g = Open(fake);
    const std::vector<const QLineSeries*> pieces = Segments(g);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0]->points().back().x(), 40.0, 1e-6);
    EXPECT_NEAR(pieces[1]->points().front().x(), 60.0, 1e-6);
    const std::vector<QPointF> dots = Dots(g);
    EXPECT_LT(dots.size(), 30u);
    EXPECT_GT(dots.size(), 20u);
    for (const QPointF& p : Points(g)) {
        EXPECT_TRUE(p.x() < 40.0 || p.x() > 60.0);
        EXPECT_NEAR(p.y(), 2.0 * p.x(), 1e-4);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(Points(g).back().x()), 100.0f);
}

// The parameters dialog refuses bounds that leave nothing to draw, naming the field and both
// bounds, and stays open until they are put right; Return then confirms.
TEST_F(Graphsheet, CrossedOrEqualBoundsAreRefusedAndReturnConfirms) {
    frmGraph& g = Open(fake);
    bool seen = false;
    QTimer::singleShot(0, [this, &seen] {
        auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Graphsheet Parameters");
        EXPECT_EQ(dialog->txtSample()->text(), "30 points");
        const struct {
            const char* lower;
            const char* upper;
            const char* message;
        } refused[] = {
            {"50", "20",
             "Independent Variable Lower Bound (50.00) must be less than Independent Variable "
             "Upper Bound (20.00)."},
            {"20", "20",
             "Independent Variable Lower Bound (20.00) must be less than Independent Variable "
             "Upper Bound (20.00)."},
        };
        for (const auto& r : refused) {
            SCOPED_TRACE(r.lower);
            dialog->txtLB()->setText(r.lower);
            dialog->txtUB()->setText(r.upper);
            dialogs.Clear();
            dialog->cmdOK()->click();
            EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{r.message});
            ASSERT_FALSE(dialogs.Shown().empty());
            EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Exclamation);
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        }
        dialog->txtLB()->setText("10");
        dialog->txtSample()->setText("11");
        QTest::keyClick(dialog->txtUB(), Qt::Key_Return);
    });
    dialogs.Clear();
    g.cmdGraph()->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::vector<QPointF> points = Points(g);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_DOUBLE_EQ(points.front().x(), 10.0);
    EXPECT_DOUBLE_EQ(points.back().x(), 20.0);
    EXPECT_NEAR(points[5].y(), 30.0, 1e-4);
    for (const std::string& text : dialogs.Texts()) {
        EXPECT_NE(text, "Unable to graph data.  0 increment.");
    }
}

// Cancel, the button or Escape, leaves the graph and its parameters as they were.
TEST_F(Graphsheet, CancelAndEscapePutTheParametersBack) {
    frmGraph& g = Open(fake);
    const std::vector<QPointF> before = Points(g);
    ASSERT_EQ(Dots(g).size(), 30u);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        QTimer::singleShot(0, [escape] {
            auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->txtLB()->setText("50");
            dialog->txtUB()->setText("20");
            dialog->txtSample()->setText("11");
            if (escape) {
                QTest::keyClick(dialog->txtLB(), Qt::Key_Escape);
            } else {
                dialog->cmdCancel()->click();
            }
        });
        g.cmdGraph()->click();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Points(g), before);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = {dialog->txtLB()->text(), dialog->txtUB()->text(), dialog->txtSample()->text()};
            dialog->cmdCancel()->click();
        });
        g.cmdGraph()->click();
        EXPECT_EQ(shown, (QStringList{"1.00", "100.00", "30 points"}));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A value out of its range is refused with the message that names the range, whichever box
// it was typed in.
TEST_F(Graphsheet, ARangeMessageNamesTheRange) {
    frmGraph& g = Open(fake);
    const struct {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"lower", "500", "Value out of bounds [1, 100]"},
        {"upper", "0", "Value out of bounds [1, 100]"},
        {"samples", "500", "Value out of bounds [2, 100]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        bool seen = false;
        QTimer::singleShot(0, [this, &c, &seen] {
            auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QLineEdit* box = std::string(c.field) == "lower"   ? dialog->txtLB()
                             : std::string(c.field) == "upper" ? dialog->txtUB()
                                                               : dialog->txtSample();
            // Focus changes need an active window, even offscreen.
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            box->setFocus();
            ASSERT_TRUE(box->hasFocus());
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            dialogs.Clear();
            dialog->cmdOK()->click();
            seen = true;
            EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
            dialog->cmdCancel()->click();
        });
        g.cmdGraph()->click();
        EXPECT_TRUE(seen);
    }
}

// y = 2x + 0 z. The worksheet gives the answer to `decimals` places, worked from x as the question
// prints it, rounded to a whole number where `wholeX` says so (and the template names that
// rounding where `figures` does); the line is worked from x as it is and not rounded.
class PrintedFigureTemplate final : public DoublingTemplate {
public:
    PrintedFigureTemplate(float ownX, bool wholeX, std::int16_t decimals, std::string figures)
        : x(ownX), whole(wholeX), places(decimals), rounded(std::move(figures)) {}

    void DisplayEquation(EquationForm& frm) override {
        frm.AddVarAndResource("x", x, 1, 2, false, 1.0, 10.0, 0.01, "", "", 102, 1);
        frm.AddVarAndResource("z", 3.0f, 1, 2, false, 1.0, 10.0, 0.01, "", "", 103, 1);
        frm.AddVarAndResource("y", 0.0f, 1, places, true, 0.0, 100.0, 0.0, "", "", 101, 1);
        if (!rounded.empty()) {
            frm.RoundedFigures(rounded);
        }
        frm.Titles("Twice x", "y");
        frm.Show();
    }
    void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override {
        const double value = VariantToDouble(vars[0].varVal());
        if (frm.Plotting()) {
            frm.AssignVal("y", 2.0 * value);
            return;
        }
        const double scale = std::pow(10.0, places);
        frm.AssignVal("y", std::round(2.0 * (whole ? std::round(value) : value) * scale) / scale);
    }

    float x;
    bool whole;
    std::int16_t places;
    std::string rounded;
};

// Every input the sheet declares is offered, though its answer moves by the printed rounding
// only (x) or not at all (z): the line against x is worked from unrounded figures, with the
// problem's own answer marked at its figure; the line against z is drawn flat, at the figure the
// answer's digits print. A note under the graph stands exactly where the mark is visibly off the
// line, and says why: the figures the answer is worked from are rounded (named where the template
// names them), or the answer itself is.
TEST_F(Graphsheet, EveryInputIsOfferedAndTheLineIsWorkedFromUnroundedFigures) {
    const std::string named =
        "The answer is worked from x rounded to a whole number; the line is not.";
    const std::string unnamed =
        "The answer is worked from the question's rounded figures; the line is not.";
    const std::string ownRounding = "The answer is rounded to a whole number; the line is not.";
    const struct {
        float x;
        bool wholeX;
        std::int16_t decimals;
        const char* figures;
        double answer;
        std::string againstX; // the note, none where empty
        std::string againstZ;
    } cases[] = {
        {5.3f, true, 2, "x rounded to a whole number", 10.0, named, named},
        {5.3f, true, 2, "", 10.0, unnamed, unnamed},
        {5.0f, true, 2, "", 10.0, "", ""},
        // A line flat to the answer's digits passes through the mark.
        {5.33f, false, 0, "", 11.0, ownRounding, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.decimals << " places");
        PrintedFigureTemplate printed(c.x, c.wholeX, c.decimals, c.figures);
        frmGraph& g = Open(printed);
        EXPECT_TRUE(dialogs.Shown().empty());
        ASSERT_TRUE(g.isVisible());
        ASSERT_EQ(g.OptionCount(), 2);
        ASSERT_TRUE(g.OwnY().has_value());
        EXPECT_DOUBLE_EQ(*g.OwnY(), c.answer);
        ASSERT_TRUE(g.OwnLineY().has_value());
        EXPECT_NEAR(*g.OwnLineY(), 2.0 * c.x, 1e-5);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.Note()->isVisibleTo(&g), !c.againstX.empty());
        if (!c.againstX.empty()) {
            EXPECT_EQ(g.Note()->text().toStdString(), c.againstX);
        }
        for (std::size_t k = 0; k < g.RowX().size(); ++k) {
            ASSERT_TRUE(g.RowValues()[k].has_value());
            EXPECT_NEAR(*g.RowValues()[k], 2.0 * static_cast<double>(g.RowX()[k]), 1e-5);
        }
        // The mark is the answer, shown where the problem lies.
        std::vector<QPointF> marks;
        for (QAbstractSeries* series : g.Chart()->series()) {
            if (series->type() == QAbstractSeries::SeriesTypeScatter) {
                for (const QPointF& p : static_cast<QScatterSeries*>(series)->points()) {
                    marks.push_back(p);
                }
            }
        }
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_FLOAT_EQ(static_cast<float>(marks[0].x()), c.x);
        EXPECT_DOUBLE_EQ(marks[0].y(), c.answer);

        g.optVar(1)->click();
        ASSERT_FALSE(g.RowValues().empty());
        for (const std::optional<double>& y : g.RowValues()) {
            ASSERT_TRUE(y.has_value());
            EXPECT_NEAR(*y, 2.0 * c.x, 1e-5) << "the line against z is flat";
        }
        const double scale = std::pow(10.0, c.decimals);
        for (const QPointF& p : Points(g)) {
            EXPECT_DOUBLE_EQ(p.y(), std::round(2.0 * c.x * scale) / scale);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(g.Note()->isVisibleTo(&g), !c.againstZ.empty());
        if (!c.againstZ.empty()) {
            EXPECT_EQ(g.Note()->text().toStdString(), c.againstZ);
        }
        delete graph.data();
    }
}

TEST_F(Graphsheet, AReportOutsidePlottingStillWritesTheCurrentRow) {
    frmGraph& g = Open(fake);
    g.AssignVal("nobody", 7.0);
    EXPECT_DOUBLE_EQ(Points(g).back().y(), 7.0);
    EXPECT_FLOAT_EQ(static_cast<float>(VariantToDouble(g.Vars()[2].varVal())), 200.0f);
}

TEST_F(Graphsheet, AWindowWithoutVariablesIsReported) {
    frmGraph g(
        main, [] { return nullptr; }, [] { return nullptr; });
    g.Show();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"No variables assigned to m_Vars"});
    EXPECT_EQ(dialogs.Shown()[0].caption, "Marovin internal error");
}

// A problem of `id` drawn in its first wording, as the problem window draws one.
void DrawFirstWording(TemplateClass& t, CNameList& names, std::int16_t id) {
    t.SetListObject(&names);
    t.setTemplateId(id);
    t.InitForm();
    t.InitForVars();
    t.setProblemChoice(1);
    t.FormatForVars();
    t.BuildAnswers();
}

TEST_F(Graphsheet, FutureValueRisesWithTheRate) {
    CNameList names;
    for (const std::int16_t id : {std::int16_t{1500}, std::int16_t{1501}}) {
        SCOPED_TRACE(id);
        SeedRandom(test::kSeed + static_cast<std::uint32_t>(id));
        CDCF t;
        DrawFirstWording(t, names, id);
        frmGraph& g = Open(t);
        ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
        // The rate is the input named "0".
        std::size_t rateOption = static_cast<std::size_t>(g.OptionCount());
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            if (g.Vars()[g.OptionVar(i)].varName() == "0") {
                rateOption = i;
            }
        }
        ASSERT_LT(rateOption, static_cast<std::size_t>(g.OptionCount()));
        g.optVar(rateOption)->click();
        EXPECT_EQ(g.ChosenOption(), static_cast<std::int16_t>(rateOption));
        const std::vector<QPointF> points = Points(g);
        ASSERT_GE(points.size(), 30u);
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_GT(points[i].y(), points[i - 1].y()) << "at " << points[i].x();
        }
        delete graph.data();
    }
}

// The call's intrinsic value over the whole range of the noncallable bond: nothing while the bond
// is below the call price, the bond less the call price above it; the time value is the rest of
// the call, as long as there is any.
TEST_F(Graphsheet, TheIntrinsicValueOfTheCallNeverFallsBelowZero) {
    CNameList names;
    for (const std::int16_t id : {std::int16_t{1810}, std::int16_t{1811}}) {
        SCOPED_TRACE(id);
        SeedRandom(test::kSeed + static_cast<std::uint32_t>(id));
        CAlg4 t;
        DrawFirstWording(t, names, id);
        frmGraph& g = Open(t);
        ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
        // The noncallable bond is the input named "28", the call price "4", the call "31".
        double callPrice = 0.0;
        double call = 0.0;
        for (const CForVar& v : g.Vars()) {
            if (v.varName() == "4") {
                callPrice = VariantToDouble(v.varVal());
            } else if (v.varName() == "31") {
                call = VariantToDouble(v.varVal());
            }
        }
        ASSERT_GT(callPrice, 0.0);
        std::size_t bondOption = static_cast<std::size_t>(g.OptionCount());
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            if (g.Vars()[g.OptionVar(i)].varName() == "28") {
                bondOption = i;
            }
        }
        ASSERT_LT(bondOption, static_cast<std::size_t>(g.OptionCount()));
        g.optVar(bondOption)->click();
        ASSERT_EQ(g.RowX().size(), 30u);
        int belowTheCallPrice = 0;
        int stopped = 0;
        for (std::size_t k = 0; k < g.RowX().size(); ++k) {
            const double x = g.RowX()[k];
            SCOPED_TRACE(x);
            const double intrinsic = std::max(x - callPrice, 0.0);
            const double expected = id == 1810 ? intrinsic : call - intrinsic;
            const std::optional<double>& y = g.RowValues()[k];
            // The time value of a call below nothing is no call's: the line stops there.
            if (expected < -1e-3) {
                EXPECT_FALSE(y.has_value()) << "a time value of " << *y;
                ++stopped;
                continue;
            }
            if (expected > 1e-3) {
                ASSERT_TRUE(y.has_value());
            }
            if (y) {
                EXPECT_GE(*y, 0.0);
                EXPECT_NEAR(*y, expected, 1e-3);
            }
            belowTheCallPrice += x < callPrice ? 1 : 0;
        }
        EXPECT_GT(belowTheCallPrice, 10) << "the bond's range runs from $500";
        if (id == 1811) {
            EXPECT_GT(stopped, 0) << "the bond's range reaches past the call plus its price";
        }
        delete graph.data();
    }
}

// y = slope x + offset, with the x and y variables declared as a test says.
class LineTemplate final : public DoublingTemplate {
public:
    struct Axis {
        std::int16_t type;
        std::int16_t decimals;
        double lower;
        double upper;
        const char* prefix;
        const char* suffix;
    };
    LineTemplate(Axis xAxis, Axis yAxis, double slopeValue, double offsetValue)
        : x(xAxis), y(yAxis), slope(slopeValue), offset(offsetValue) {}

    void DisplayEquation(EquationForm& frm) override {
        frm.AddVarAndResource("x", x.lower, x.type, x.decimals, false, x.lower, x.upper, 1.0,
                              x.prefix, x.suffix, 102, 1);
        frm.AddVarAndResource("y", 0.0, y.type, y.decimals, true, y.lower, y.upper, 0.0, y.prefix,
                              y.suffix, 101, 1);
        frm.Titles("A line", "y");
        frm.Show();
    }
    void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override {
        frm.AssignVal("y", slope * VariantToDouble(vars[0].varVal()) + offset);
    }

    Axis x;
    Axis y;
    double slope;
    double offset;
};

// The labels the chart shows: under the plot from left to right, beside it from the bottom up.
struct ShownLabels {
    QStringList x;
    QStringList y;
};

ShownLabels LabelsOf(frmGraph& g) {
    QCoreApplication::processEvents();
    auto* view = g.findChild<QChartView*>();
    const QRectF plot = g.Chart()->plotArea();
    std::vector<std::pair<double, QString>> under;
    std::vector<std::pair<double, QString>> beside;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) {
            continue;
        }
        const QPointF centre = text->sceneBoundingRect().center();
        if (centre.y() > plot.bottom()) {
            under.emplace_back(centre.x(), text->toPlainText());
        } else if (centre.x() < plot.left() && centre.y() >= plot.top() - 10) {
            beside.emplace_back(-centre.y(), text->toPlainText());
        }
    }
    ShownLabels shown;
    std::sort(under.begin(), under.end());
    std::sort(beside.begin(), beside.end());
    for (const auto& [at, label] : under) {
        shown.x << label;
    }
    for (const auto& [at, label] : beside) {
        if (label != "y") { // the axis title
            shown.y << label;
        }
    }
    return shown;
}

// Where the problem's own mark stands in the chart as laid out at its size: the plot it is drawn
// in, the disc's centre and radius (half of its outline included), and the ends of the x axis.
struct MarkInView {
    QRectF plot;
    QPointF centre;
    double radius = 0.0;
    double xFrom = 0.0;
    double xTo = 0.0;
};

MarkInView MarkOf(frmGraph& g) {
    QCoreApplication::processEvents();
    g.Chart()->layout()->activate();
    MarkInView mark;
    mark.plot = g.Chart()->plotArea();
    for (QAbstractSeries* s : g.Chart()->series()) {
        auto* disc = qobject_cast<QScatterSeries*>(s);
        if (disc && disc->count() == 1) {
            mark.centre = g.Chart()->mapToPosition(disc->at(0), s);
            mark.radius = (disc->markerSize() + std::max(disc->pen().widthF(), 1.0)) / 2.0;
        }
    }
    for (QAbstractAxis* axis : g.Chart()->axes(Qt::Horizontal)) {
        const auto* ticks = qobject_cast<QCategoryAxis*>(axis);
        mark.xFrom = ticks->min();
        mark.xTo = ticks->max();
    }
    return mark;
}

// What a student must be able to read off an axis: every label in the variable's form, round
// steps between them, no two alike, no "-0", and the whole range of the values covered by them
// (`within`: by the axis, which ends where the values do, its labels between).
void ExpectReadableAxis(const QStringList& labels, const LineTemplate::Axis& axis, double low,
                        double high, bool within = false) {
    ASSERT_GE(labels.size(), 3) << labels.join(" | ").toStdString();
    const QString number = axis.decimals > 0
                               ? QStringLiteral("\\d{1,3}(?:,\\d{3})*\\.\\d{%1}").arg(axis.decimals)
                               : QStringLiteral("\\d{1,3}(?:,\\d{3})*");
    // A counted unit reads in the singular after a lone 1 ("1 year"); a sign stands before a
    // currency sign ("-$1.50").
    QString unit = QRegularExpression::escape(QString::fromLatin1(axis.suffix));
    if (unit.endsWith('s')) {
        unit += '?';
    }
    const QRegularExpression form(
        QStringLiteral("^(-?)") + QRegularExpression::escape(QString::fromLatin1(axis.prefix)) +
        QStringLiteral("(") + number + QStringLiteral(")") + unit + QStringLiteral("$"));
    std::vector<double> values;
    for (const QString& label : labels) {
        const QRegularExpressionMatch m = form.match(label);
        ASSERT_TRUE(m.hasMatch()) << label.toStdString();
        QString digits = m.captured(1) + m.captured(2);
        digits.remove(',');
        EXPECT_FALSE(digits.startsWith("-") && digits.toDouble() == 0.0) << label.toStdString();
        values.push_back(digits.toDouble());
    }
    const double step = values[1] - values[0];
    ASSERT_GT(step, 0.0);
    const double magnitude = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / magnitude;
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                std::abs(mantissa - 5) < 1e-6)
        << "a step of " << step;
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_NEAR(values[i] - values[i - 1], step, step * 1e-6) << labels.join(" ").toStdString();
    }
    EXPECT_NEAR(std::remainder(values.front(), step), 0.0, step * 1e-6);
    if (within) {
        EXPECT_GE(values.front(), low - step * 1e-6);
        EXPECT_LE(values.back(), high + step * 1e-6);
        // No room for another round value at either end.
        EXPECT_LT(values.front() - step, low + step * 1e-6);
        EXPECT_GT(values.back() + step, high - step * 1e-6);
        return;
    }
    EXPECT_LE(values.front(), low + step * 1e-6);
    EXPECT_GE(values.back(), high - step * 1e-6);
}

TEST_F(Graphsheet, AxesShowRoundTicksLabelledLikeTheirVariables) {
    using Axis = LineTemplate::Axis;
    struct Case {
        const char* name;
        Axis x;
        Axis y;
        double slope;
        double offset;
    };
    const Case cases[] = {
        {"money in dollars and cents", {1, 2, 1, 300000, "$", ""}, {1, 2, 0, 1e7, "$", ""}, 1.5, 0},
        {"a rate in percent", {1, 2, 0, 21, "", "%"}, {1, 2, 0, 100, "", "%"}, 0.75, 2.5},
        {"values on both sides of zero", {1, 2, 0, 100, "", ""}, {1, 2, -5, 5, "", ""}, 0.02, -1},
        {"whole years", {0, 0, 1, 7, "", " years"}, {1, 2, 0, 100, "$", ""}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTemplate line(c.x, c.y, c.slope, c.offset);
        frmGraph& g = Open(line);
        const ShownLabels shown = LabelsOf(g);
        // The x axis ends where the line does.
        ExpectReadableAxis(shown.x, c.x, c.x.lower, c.x.upper, true);
        const double y1 = c.slope * c.x.lower + c.offset;
        const double y2 = c.slope * c.x.upper + c.offset;
        ExpectReadableAxis(shown.y, c.y, std::min(y1, y2), std::max(y1, y2));
        // Every tick the axes hold is shown: none is cut or left out.
        for (QAbstractAxis* axis : g.Chart()->axes()) {
            auto* ticks = qobject_cast<QCategoryAxis*>(axis);
            ASSERT_NE(ticks, nullptr);
            EXPECT_EQ(ticks->categoriesLabels(),
                      axis->orientation() == Qt::Horizontal ? shown.x : shown.y);
            if (axis->orientation() == Qt::Horizontal) {
                // The problem's own figure is the lower bound: the axis starts before the line
                // just far enough for its mark to show whole.
                EXPECT_LT(ticks->min(), c.x.lower);
                EXPECT_DOUBLE_EQ(ticks->max(), c.x.upper);
            }
        }
        const MarkInView mark = MarkOf(g);
        EXPECT_NEAR(mark.centre.x() - mark.radius, mark.plot.left(), 0.5);
        delete graph.data();
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The problem's own mark shows whole wherever its figure stands in the range, at any size of the
// window: at an end of the range the x axis runs past the line just as far as the mark needs,
// so that its edge meets the plot's frame; elsewhere the axis ends where the line does.
TEST_F(Graphsheet, TheProblemsOwnMarkShowsWholeAtAnEndOfTheRange) {
    const struct {
        const char* name;
        float lower;
        float upper;
        int end; // the end of the range the problem's own figure, 5, stands at: -1, +1 or none
    } cases[] = {
        {"at the lower end", 5.0f, 50.0f, -1},
        {"at the upper end", 1.0f, 5.0f, 1},
        {"inside the range", 1.0f, 100.0f, 0},
    };
    const QSize sizes[] = {{1000, 700}, {640, 480}, {1920, 1080}, {800, 600}};
    frmGraph& g = Open(fake);
    for (const auto& c : cases) {
        main.resize(sizes[0]);
        QCoreApplication::processEvents();
        g.PlotGraph(c.lower, c.upper, 30);
        // A resize changes how many values a pixel holds: the room follows it.
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " at " << size.width() << "x" << size.height());
            main.resize(size);
            const MarkInView mark = MarkOf(g);
            ASSERT_GT(mark.radius, 0.0) << "no mark";
            EXPECT_NEAR(mark.centre.y(), g.Chart()->mapToPosition(QPointF(5.0, 10.0)).y(), 1e-6);
            const double left = mark.centre.x() - mark.radius;
            const double right = mark.centre.x() + mark.radius;
            EXPECT_GE(left, mark.plot.left() - 0.5);
            EXPECT_LE(right, mark.plot.right() + 0.5);
            EXPECT_GE(mark.centre.y() - mark.radius, mark.plot.top() - 0.5);
            EXPECT_LE(mark.centre.y() + mark.radius, mark.plot.bottom() + 0.5);
            if (c.end < 0) {
                EXPECT_LT(mark.xFrom, c.lower);
                EXPECT_NEAR(left, mark.plot.left(), 0.5) << "more room than the mark needs";
            } else {
                EXPECT_DOUBLE_EQ(mark.xFrom, c.lower);
            }
            if (c.end > 0) {
                EXPECT_GT(mark.xTo, c.upper);
                EXPECT_NEAR(right, mark.plot.right(), 0.5) << "more room than the mark needs";
            } else {
                EXPECT_DOUBLE_EQ(mark.xTo, c.upper);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// What the window says about the graph on display: the input chosen and the option buttons
// checked, the picture under the x axis, the bounds Edit offers, the line, and the x axis's
// labels and ends.
struct GraphOnDisplay {
    std::int16_t chosen = -1;
    std::vector<bool> checked;
    QImage picture;
    std::string bounded;
    double lower = 0.0;
    double upper = 0.0;
    std::vector<QPointF> line;
    QStringList xLabels;
    double xFrom = 0.0;
    double xTo = 0.0;
};

GraphOnDisplay OnDisplay(frmGraph& g) {
    QCoreApplication::processEvents();
    GraphOnDisplay shown;
    for (QAbstractAxis* axis : g.Chart()->axes(Qt::Horizontal)) {
        auto* ticks = qobject_cast<QCategoryAxis*>(axis);
        shown.xLabels = ticks->categoriesLabels();
        shown.xFrom = ticks->min();
        shown.xTo = ticks->max();
    }
    shown.chosen = g.ChosenOption();
    for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
        shown.checked.push_back(g.optVar(i)->isChecked());
    }
    shown.picture = g.imaIndependent()->pixmap().toImage();
    shown.bounded = g.LowerBound()->Var()->varName();
    shown.lower = VariantToDouble(g.LowerBound()->Var()->varVal());
    shown.upper = VariantToDouble(g.UpperBound()->Var()->varVal());
    for (QAbstractSeries* s : g.Chart()->series()) {
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) {
            shown.line.push_back(p);
        }
    }
    return shown;
}

void ExpectTheSameGraph(const GraphOnDisplay& shown, const GraphOnDisplay& before) {
    EXPECT_EQ(shown.chosen, before.chosen);
    EXPECT_EQ(shown.checked, before.checked);
    EXPECT_TRUE(shown.picture == before.picture) << "the picture under the x axis changed";
    EXPECT_EQ(shown.bounded, before.bounded);
    EXPECT_EQ(shown.lower, before.lower);
    EXPECT_EQ(shown.upper, before.upper);
    EXPECT_EQ(shown.line, before.line);
    EXPECT_EQ(shown.xLabels, before.xLabels);
    EXPECT_EQ(shown.xFrom, before.xFrom);
    EXPECT_EQ(shown.xTo, before.xTo);
}

// The cost-of-debt sheets offer the bond's face value, which their bounds fix at $1,000: choosing
// it says there is nothing to plot, and the graph on display stays with everything that names its
// input (the option checked, the picture under the x axis, the axis's labels, ticked again at
// another size, and the bounds Edit offers), so that no part of the window claims the line for
// the face value. Another input is then chosen as ever.
TEST_F(Graphsheet, AnInputItsBoundsFixLeavesTheGraphOnDisplayWithItsOwnInput) {
    CNameList names;
    for (const std::int16_t id : {std::int16_t{2305}, std::int16_t{2306}, std::int16_t{2307}}) {
        SCOPED_TRACE(id);
        SeedRandom(test::kSeed + static_cast<std::uint32_t>(id));
        const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
        ASSERT_NE(t, nullptr);
        DrawFirstWording(*t, names, id);
        frmGraph& g = Open(*t);
        ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
        std::size_t face = static_cast<std::size_t>(g.OptionCount());
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            if (g.Vars()[g.OptionVar(i)].varName() == "1000") {
                face = i;
            }
        }
        ASSERT_LT(face, static_cast<std::size_t>(g.OptionCount())) << "the face value is offered";
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            if (i == face) {
                continue;
            }
            SCOPED_TRACE(g.Vars()[g.OptionVar(i)].varName());
            main.resize(1000, 700);
            g.optVar(i)->click();
            const GraphOnDisplay before = OnDisplay(g);
            ASSERT_FALSE(before.line.empty());
            ASSERT_EQ(before.chosen, static_cast<std::int16_t>(i));
            EXPECT_TRUE(before.picture == g.imaVar(i)->pixmap().toImage());

            g.optVar(face)->click();
            EXPECT_EQ(dialogs.Texts(),
                      std::vector<std::string>{"Unable to graph data.  0 increment."});
            dialogs.Clear();
            ExpectTheSameGraph(OnDisplay(g), before);
            main.resize(800, 600);
            QCoreApplication::processEvents();
            main.resize(1000, 700);
            ExpectTheSameGraph(OnDisplay(g), before);
        }
        delete graph.data();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no graph on display yet, an input its bounds fix that is the first on offer leaves the
// plot empty, labelled for that input; the next input chosen is plotted.
TEST_F(Graphsheet, AFirstInputItsBoundsFixLeavesAnEmptyPlotLabelledForIt) {
    class FixedFirst final : public DoublingTemplate {
        void DisplayEquation(EquationForm& frm) override {
            frm.AddVarAndResource("face", 1000.0f, 0, 0, false, 1000.0, 1000.0, 0.0, "$", "", 103,
                                  1);
            frm.AddVarAndResource("x", 5.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 102, 1);
            frm.AddVarAndResource("y", 0.0f, 1, 2, true, 0.0, 1000.0, 0.0, "", "", 101, 1);
            frm.Titles("Twice x", "y");
            frm.Show();
        }
        void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override {
            frm.AssignVal("y", 2.0 * VariantToDouble(vars[1].varVal()));
        }
    } fixedFirst;
    frmGraph& g = Open(fixedFirst);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Unable to graph data.  0 increment."});
    dialogs.Clear();
    ASSERT_EQ(g.OptionCount(), 2);
    GraphOnDisplay shown = OnDisplay(g);
    EXPECT_EQ(shown.chosen, 0);
    EXPECT_EQ(shown.checked, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown.bounded, "face");
    EXPECT_TRUE(shown.picture == g.imaVar(0)->pixmap().toImage());
    EXPECT_TRUE(shown.line.empty());
    EXPECT_TRUE(shown.xLabels.empty());

    g.optVar(1)->click();
    EXPECT_TRUE(dialogs.Shown().empty());
    shown = OnDisplay(g);
    EXPECT_EQ(shown.chosen, 1);
    EXPECT_EQ(shown.bounded, "x");
    EXPECT_FALSE(shown.line.empty());
    EXPECT_FALSE(shown.xLabels.empty());
}

// A variable without decimals is plotted at whole numbers, each once, over the whole numbers
// within the bounds; its axis ticks stand on whole numbers.
TEST_F(Graphsheet, AWholeNumberVariableIsPlottedAtWholeNumbersOnly) {
    using Axis = LineTemplate::Axis;
    const struct {
        const char* name;
        Axis x;
        std::vector<double> expected; // empty: every whole number from the first to the last
        double first;
        double last;
    } cases[] = {
        {"seven years: seven points", {0, 0, 1, 7, "", " years"}, {1, 2, 3, 4, 5, 6, 7}, 1, 7},
        {"periods from 1 to 365: thirty whole points", {0, 0, 1, 365, "", ""}, {}, 1, 365},
        {"a count held as a decimal without places", {1, 0, 2, 40, "", ""}, {}, 2, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineTemplate line(c.x, {1, 2, 0, 1000, "$", ""}, 2, 0);
        frmGraph& g = Open(line);
        const std::vector<QPointF> points = Points(g);
        ASSERT_FALSE(points.empty());
        EXPECT_LE(points.size(), 30u);
        EXPECT_DOUBLE_EQ(points.front().x(), c.first);
        EXPECT_DOUBLE_EQ(points.back().x(), c.last);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x(), std::round(points[i].x())) << points[i].x();
            EXPECT_DOUBLE_EQ(points[i].y(), 2 * points[i].x());
            if (i > 0) {
                EXPECT_GT(points[i].x(), points[i - 1].x());
            }
        }
        if (!c.expected.empty()) {
            std::vector<double> xs;
            for (const QPointF& p : points) {
                xs.push_back(p.x());
            }
            EXPECT_EQ(xs, c.expected);
        } else {
            EXPECT_EQ(points.size(), 30u);
        }
        for (const QString& label : LabelsOf(g).x) {
            QString digits = label;
            digits.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
            EXPECT_FALSE(digits.contains('.')) << label.toStdString();
        }
        delete graph.data();
    }
}

// The parts of the window a student reads or clicks, each with its rectangle in the window.
std::vector<std::pair<QString, QRect>> PartsOf(frmGraph& g) {
    std::vector<std::pair<QString, QRect>> parts;
    const auto add = [&g, &parts](const QString& name, QWidget* w) {
        if (w && w->isVisibleTo(&g) && !w->size().isEmpty()) {
            parts.emplace_back(name, QRect(w->mapTo(&g, QPoint(0, 0)), w->size()));
        }
    };
    for (QLabel* label : g.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("<b"))) {
            add(QStringLiteral("title"), label);
        }
    }
    add(QStringLiteral("y picture"), g.imaDependent());
    add(QStringLiteral("x picture"), g.imaIndependent());
    add(QStringLiteral("plot"), g.ChartView());
    add(QStringLiteral("Edit"), g.cmdGraph());
    for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
        add(QStringLiteral("option %1").arg(i), g.optVar(i));
        add(QStringLiteral("option picture %1").arg(i), g.imaVar(i));
    }
    return parts;
}

// The statements graphsheets, and those of a cost of capital and of callable bonds, in the
// default window, a larger one, a full-HD one and the room a full-HD screen leaves at twice the
// scale: nothing overlaps or is cut, and the plot has at least half the window each way.
TEST_F(Graphsheet, NothingOverlapsOrIsCutAndThePlotTakesTheRoom) {
    CNameList names;
    std::vector<std::int16_t> ids;
    for (std::int16_t id = 2500; id <= 2511; ++id) {
        ids.push_back(id);
    }
    ids.insert(ids.end(), {2301, 2309, 1802, 1803});
    const QSize sizes[] = {{800, 600}, {1024, 768}, {1920, 1080}, {960, 540}};
    for (const std::int16_t id : ids) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message()
                         << id << " at " << size.width() << "x" << size.height());
            SeedRandom(test::kSeed + static_cast<std::uint32_t>(id));
            const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
            ASSERT_NE(t, nullptr);
            DrawFirstWording(*t, names, id);
            main.resize(size);
            QCoreApplication::processEvents();
            frmGraph& g = Open(*t);
            QCoreApplication::processEvents();
            ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
            ASSERT_GE(g.OptionCount(), 1);

            const auto parts = PartsOf(g);
            for (std::size_t a = 0; a < parts.size(); ++a) {
                EXPECT_TRUE(g.rect().contains(parts[a].second))
                    << parts[a].first.toStdString() << " leaves the window";
                for (std::size_t b = a + 1; b < parts.size(); ++b) {
                    EXPECT_FALSE(parts[a].second.intersects(parts[b].second))
                        << parts[a].first.toStdString() << " and " << parts[b].first.toStdString()
                        << " overlap";
                }
            }
            // Every text and picture has the room it needs.
            for (QLabel* label : g.findChildren<QLabel*>()) {
                if (!label->isVisibleTo(&g)) {
                    continue;
                }
                if (!label->pixmap().isNull()) {
                    const QSize need = label->pixmap().deviceIndependentSize().toSize();
                    EXPECT_GE(label->width(), need.width());
                    EXPECT_GE(label->height(), need.height());
                } else if (!label->text().isEmpty()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height())
                        << label->text().toStdString();
                }
            }
            EXPECT_GE(g.cmdGraph()->width(),
                      g.cmdGraph()->fontMetrics().horizontalAdvance(g.cmdGraph()->text()));
            EXPECT_GE(g.cmdGraph()->height(), g.cmdGraph()->fontMetrics().height());
            // The options are wholly in view: none is scrolled away or cut at the side.
            for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
                for (QWidget* w :
                     {static_cast<QWidget*>(g.optVar(i)), static_cast<QWidget*>(g.imaVar(i))}) {
                    QWidget* viewport = w->parentWidget()->parentWidget();
                    ASSERT_NE(viewport, nullptr);
                    EXPECT_TRUE(viewport->rect().contains(
                        QRect(w->mapTo(viewport, QPoint(0, 0)), w->size())))
                        << "option " << i;
                }
            }
            EXPECT_GE(g.ChartView()->width() * 2, g.width());
            EXPECT_GE(g.ChartView()->height() * 2, g.height());
            // No tick label or title of the chart is cut at its edges.
            const QRectF scene(QPointF(0, 0), QSizeF(g.ChartView()->viewport()->size()));
            for (QGraphicsItem* item : g.ChartView()->scene()->items()) {
                auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                if (text && text->isVisible() && !text->toPlainText().isEmpty()) {
                    EXPECT_TRUE(scene.contains(text->sceneBoundingRect()))
                        << text->toPlainText().toStdString();
                }
            }
            delete graph.data();
        }
    }
}

// One name for the y variable: its picture, or without a picture the y axis title.
TEST_F(Graphsheet, TheYVariableIsNamedOnce) {
    CNameList names;
    SeedRandom(test::kSeed + 2301u);
    const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(2301);
    ASSERT_NE(t, nullptr);
    DrawFirstWording(*t, names, 2301);
    frmGraph& g = Open(*t);
    EXPECT_EQ(g.TitleY(), "Cost of Equity");
    EXPECT_FALSE(g.imaDependent()->pixmap().isNull());
    EXPECT_TRUE(g.imaDependent()->isVisibleTo(&g));
    for (QAbstractAxis* axis : g.Chart()->axes()) {
        EXPECT_EQ(axis->titleText(), QString()) << "the picture names the y variable";
    }
    delete graph.data();

    // No picture for the y variable: the title names it.
    class Unpictured final : public DoublingTemplate {
        void DisplayEquation(EquationForm& frm) override {
            frm.AddVarAndResource("x", 5.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 102, 1);
            frm.AddVarAndResource("y", 0.0f, 1, 2, true, 0.0, 1000.0, 0.0, "", "", "", 1);
            frm.Titles("", "Twice x");
            frm.Show();
        }
    } unpictured;
    frmGraph& plain = Open(unpictured);
    EXPECT_TRUE(plain.imaDependent()->pixmap().isNull());
    QStringList titles;
    for (QAbstractAxis* axis : plain.Chart()->axes()) {
        titles << axis->titleText();
    }
    EXPECT_TRUE(titles.contains("Twice x")) << titles.join("|").toStdString();
}

// The problem window, as far as the graphsheet hands it commands.
class RecordingProblem final : public ChildForm {
public:
    bool MenuClick(std::int16_t menuIdx) override {
        calls.push_back("menu " + std::to_string(menuIdx));
        return true;
    }
    bool TBClick(std::int16_t) override { return false; }
    bool TBMessage(std::int16_t) override { return false; }
    void UpdateStatBar() override {}
    void SBClick(std::int16_t Button, QWidget*) override {
        calls.push_back("sb " + std::to_string(Button));
    }
    std::vector<std::string> calls;
};

TEST_F(Graphsheet, CommandsGoToTheProblemWindowAfterBringingItsWindowForward) {
    RecordingProblem problem;
    graph = new frmGraph(
        main, [this] { return &fake; }, [&problem] { return &problem; });
    fake.DisplayEquation(*graph);
    int waited = 0;
    ScopedPause pause{[&waited](int ms) { waited += ms; }};
    EXPECT_TRUE(graph->MenuClick(22));
    EXPECT_TRUE(graph->MenuClick(9));
    EXPECT_TRUE(graph->MenuClick(0));
    EXPECT_FALSE(graph->MenuClick(11));
    EXPECT_EQ(waited, 4000);
    EXPECT_EQ(problem.calls, (std::vector<std::string>{"sb 10", "menu 9", "menu 0"}));
    problem.calls.clear();
    graph->SBClick(12, nullptr);
    graph->SBClick(11, nullptr);
    EXPECT_EQ(problem.calls, std::vector<std::string>{"sb 11"});
    EXPECT_TRUE(graph->TBMessage(4));
    EXPECT_EQ(main.txtStatMessage()->text(), "Go forward to the next problem");
    EXPECT_FALSE(graph->TBMessage(2));
}

TEST_F(Graphsheet, ActivationSetsTheStatusAndTheMenusOfTheRunMode) {
    G().runMode = RunMode::Practitioner;
    frmGraph& g = Open(fake);
    g.Activate();
    EXPECT_EQ(main.txtStatMessage()->text(), "Graphing a relationship between 2 variables");
    EXPECT_FALSE(main.MenuItem(8)->isEnabled());
    EXPECT_FALSE(main.MenuItem(20)->isEnabled());
    EXPECT_TRUE(main.MenuItem(22)->isEnabled());
    EXPECT_FALSE(main.MenuItem(24)->isEnabled());
    EXPECT_TRUE(main.MenuItem(25)->isEnabled());
}

} // namespace
} // namespace marovin
