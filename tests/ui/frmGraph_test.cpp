#include "worksheet/frmGraph.h"

#include "core/CNameList.h"
#include "core/Globals.h"
#include "core/TemplateClass.h"
#include "core/Variant.h"
#include "platform/MarovinError.h"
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
#include <QValueAxis>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace marovin::frmgraph_test {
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
            if (fault) {
                fault();
            }
            return;
        }
        frm.AssignVal("y", 2.0 * x);
    }

    double holeFrom = 1.0e9;
    double holeTo = -1.0e9;
    // Thrown in the hole instead of reporting nothing, where set.
    std::function<void()> fault;
    int calls = 0;
};

// The warnings Qt logs while one lives, in order.
class LoggedWarnings {
public:
    LoggedWarnings() : m_previous(qInstallMessageHandler(&Record)) { Texts().clear(); }
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    static std::vector<std::string>& Texts() {
        static std::vector<std::string> texts;
        return texts;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) {
            Texts().push_back(text.toStdString());
        }
    }

    QtMessageHandler m_previous;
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

    // The pieces of the line.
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

// The first graph spans the input's whole bounds, [1, 100], in thirty points a step of 99/29
// apart, each labelled with its x rounded to a whole number.
TEST_F(Graphsheet, ThirtyPointsOverTheBoundsAreLabelledAndPlotTwiceX) {
    frmGraph& g = Open(fake);
    ASSERT_EQ(g.RowLabels().size(), 30);
    const QStringList head = {"1", "4", "8", "11", "15", "18"};
    const QStringList tail = {"93", "97", "100"};
    EXPECT_EQ(g.RowLabels().mid(0, 6), head);
    EXPECT_EQ(g.RowLabels().mid(27), tail);
    const std::vector<QPointF> points = Points(g);
    ASSERT_EQ(points.size(), 30u);
    EXPECT_EQ(Segments(g).size(), 1u);
    const auto step = static_cast<float>(99.0 / 29.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto x = static_cast<float>(1.0 + static_cast<double>(i) * step);
        EXPECT_FLOAT_EQ(g.RowX()[i], x);
        EXPECT_FLOAT_EQ(static_cast<float>(points[i].x()), x);
        EXPECT_NEAR(points[i].y(), 2.0 * points[i].x(), 1e-4);
    }
    EXPECT_NEAR(points.back().x(), 100.0, 1e-4);
    // One solve a point, nothing more.
    EXPECT_EQ(fake.calls, 30);
    // The input is back at its value; the unknown holds the last sample's result.
    EXPECT_FLOAT_EQ(static_cast<float>(VariantToDouble(g.Vars()[0].varVal())), 5.0f);
    EXPECT_NEAR(VariantToDouble(g.Vars()[2].varVal()), 2.0 * points.back().x(), 1e-4);
    // Nothing but the line: no mark, no note.
    for (QAbstractSeries* series : g.Chart()->series()) {
        EXPECT_EQ(series->type(), QAbstractSeries::SeriesTypeLine);
    }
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
    EXPECT_EQ(Points(g).size(), 30u); // the previous graph stays
    g.PlotGraph(9.0f, 8.0f, 30);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Graphsheet, TwoSamplesPlotExactlyTheBounds) {
    frmGraph& g = Open(fake);
    g.PlotGraph(3.0f, 12.0f, 2);
    const std::vector<QPointF> points = Points(g);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].x(), 3.0);
    EXPECT_DOUBLE_EQ(points[1].x(), 12.0);
    EXPECT_EQ(g.RowLabels(), (QStringList{"3", "12"}));
}

// A sample the template reports nothing for is left out: the line stops at the sample before
// it and goes on from the sample after it.
TEST_F(Graphsheet, APointWithoutAResultLeavesAGap) {
    fake.holeFrom = 40.0;
    fake.holeTo = 60.0;
    frmGraph& g = Open(fake);
    const std::vector<const QLineSeries*> pieces = Segments(g);
    ASSERT_EQ(pieces.size(), 2u);
    std::size_t left = 0;
    for (std::size_t i = 0; i < g.RowX().size(); ++i) {
        const double x = g.RowX()[i];
        EXPECT_EQ(g.RowValues()[i].has_value(), x < 40.0 || x > 60.0) << x;
        left += x < 40.0 ? 1 : 0;
    }
    EXPECT_FLOAT_EQ(static_cast<float>(pieces[0]->points().back().x()), g.RowX()[left - 1]);
    EXPECT_FLOAT_EQ(static_cast<float>(pieces[1]->points().front().x()),
                    g.RowX()[left + 6]); // 6 samples lie in [40, 60]
    for (const QPointF& p : Points(g)) {
        EXPECT_TRUE(p.x() < 40.0 || p.x() > 60.0);
        EXPECT_NEAR(p.y(), 2.0 * p.x(), 1e-4);
    }
}

// A solve that throws is a fault in the template, not a point it cannot compute (those it
// reports as a value, or not at all): whatever it throws, the point is left out, the rest of the
// line is drawn, the fault is logged as a warning at its x, and the window goes on plotting.
TEST_F(Graphsheet, ASolveThatThrowsIsLoggedAndItsPointLeftOut) {
    struct Fault {
        const char* what;
        std::function<void()> raise;
        const char* logged;
    };
    const Fault faults[] = {
        {"a position past the list", [] { (void)std::vector<int>{}.at(3); }, "vector"},
        {"the wrong alternative of a variant",
         [] { (void)std::get<float>(Variant{std::string("x")}); }, "variant"},
        {"the program's own error", [] { throw MarovinError("no sheet row for the id"); },
         "no sheet row for the id"},
        {"something that is no exception", [] { throw 42; }, "no standard type"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        DoublingTemplate thrower;
        thrower.holeFrom = 40.0;
        thrower.holeTo = 60.0;
        thrower.fault = f.raise;
        LoggedWarnings warnings;
        frmGraph& g = Open(thrower);
        ASSERT_EQ(g.RowX().size(), 30u);
        std::size_t left = 0;
        for (std::size_t i = 0; i < g.RowX().size(); ++i) {
            const double x = g.RowX()[i];
            const bool inHole = x >= 40.0 && x <= 60.0;
            EXPECT_EQ(g.RowValues()[i].has_value(), !inHole) << x;
            left += inHole ? 1 : 0;
        }
        ASSERT_EQ(left, 6u);
        ASSERT_EQ(LoggedWarnings::Texts().size(), left);
        for (const std::string& text : LoggedWarnings::Texts()) {
            EXPECT_NE(text.find("left out"), std::string::npos) << text;
            EXPECT_NE(text.find(f.logged), std::string::npos) << text;
        }
        EXPECT_NE(LoggedWarnings::Texts()[0].find("x = 41.96552"), std::string::npos)
            << LoggedWarnings::Texts()[0];
        EXPECT_TRUE(dialogs.Shown().empty());
        // The window goes on: a range clear of the fault plots whole.
        LoggedWarnings::Texts().clear();
        EXPECT_TRUE(g.PlotGraph(1.0f, 30.0f, 10));
        for (const std::optional<double>& y : g.RowValues()) {
            EXPECT_TRUE(y.has_value());
        }
        EXPECT_TRUE(LoggedWarnings::Texts().empty());
        delete graph.data();
    }
}

// The chart's single axis of that orientation.
const QValueAxis* AxisOf(const frmGraph& g, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = g.Chart()->axes(orientation);
    return axes.size() == 1 ? qobject_cast<const QValueAxis*>(axes.front()) : nullptr;
}

// y = 4.56 printed to two decimals, with float noise a millionth high that zig-zags from sample
// to sample: the line draws flat in the middle of a y axis at least a cent high, and the x axis
// spans exactly the bounds plotted, wherever they lie. A line that moves, y = 2x, lies wholly
// within its y axis.
TEST_F(Graphsheet, AFigureThatKeepsItsPrintedValueDrawsFlatOverExactlyTheBounds) {
    class Noisy final : public DoublingTemplate {
        void SolveEquation(EquationForm& frm, std::vector<CForVar>& /*vars*/) override {
            frm.AssignVal("y", 4.56 + (++calls % 2 == 0 ? 1e-6 : -1e-6));
        }
    } noisy;
    frmGraph& g = Open(noisy);
    const std::pair<double, double> bounds[] = {{1.0, 100.0}, {2.5, 7.75}, {0.37, 0.91}};
    for (const auto& [lower, upper] : bounds) {
        SCOPED_TRACE(testing::Message() << lower << " to " << upper);
        ASSERT_TRUE(g.PlotGraph(static_cast<float>(lower), static_cast<float>(upper), 30));
        const QValueAxis* x = AxisOf(g, Qt::Horizontal);
        const QValueAxis* y = AxisOf(g, Qt::Vertical);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_DOUBLE_EQ(x->min(), lower);
        EXPECT_DOUBLE_EQ(x->max(), upper);
        const std::vector<QPointF> points = Points(g);
        ASSERT_EQ(points.size(), 30u);
        const auto [low, high] =
            std::minmax_element(points.begin(), points.end(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        EXPECT_GT(high->y() - low->y(), 1e-7) << "the noise reaches the chart";
        EXPECT_GE(y->max() - y->min(), 0.01);
        EXPECT_NEAR((y->max() + y->min()) / 2.0, 4.56, 1e-5);
        EXPECT_LE(high->y() - low->y(), (y->max() - y->min()) / 10.0);
    }

    delete graph.data();
    frmGraph& doubling = Open(fake);
    const QValueAxis* x = AxisOf(doubling, Qt::Horizontal);
    const QValueAxis* y = AxisOf(doubling, Qt::Vertical);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_DOUBLE_EQ(x->min(), 1.0);
    EXPECT_DOUBLE_EQ(x->max(), 100.0);
    EXPECT_LE(y->min(), 2.0);
    EXPECT_GE(y->max(), 200.0 - 1e-4);
}

// The parameters dialog has a caption and no close box, and neither button is its default or
// its cancel button: Return and Escape close nothing, in its boxes or on OK or Cancel with the
// keyboard. A click on OK or Cancel closes it, and the graph is plotted with the values entered
// either way.
TEST_F(Graphsheet, OnlyOkAndCancelCloseTheParametersAndBothPlotTheValuesEntered) {
    frmGraph& g = Open(fake);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        bool seen = false;
        QTimer::singleShot(0, [this, cancel, &seen] {
            auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), "Graphsheet Parameters");
            EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowSystemMenuHint));
            for (QPushButton* button : {dialog->cmdOK(), dialog->cmdCancel()}) {
                EXPECT_FALSE(button->isDefault());
                EXPECT_FALSE(button->autoDefault());
            }
            // The count entered the first time stays.
            EXPECT_EQ(dialog->txtSample()->text(), cancel ? "11 points" : "30 points");
            dialog->txtLB()->setText("10");
            dialog->txtUB()->setText("20");
            dialog->txtSample()->setText("11");
            for (QWidget* box : std::initializer_list<QWidget*>{
                     dialog->txtLB(), dialog->txtUB(), dialog->txtSample(), dialog->cmdOK(),
                     dialog->cmdCancel()}) {
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                    box->setFocus();
                    QTest::keyClick(box, key);
                    EXPECT_TRUE(dialog->isVisible())
                        << "a key closed the dialog from " << box->objectName().toStdString()
                        << box->metaObject()->className();
                }
            }
            (cancel ? dialog->cmdCancel() : dialog->cmdOK())->click();
        });
        g.cmdGraph()->click();
        ASSERT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const std::vector<QPointF> points = Points(g);
        ASSERT_EQ(points.size(), 11u);
        EXPECT_DOUBLE_EQ(points.front().x(), 10.0);
        EXPECT_DOUBLE_EQ(points.back().x(), 20.0);
        EXPECT_NEAR(points[5].y(), 30.0, 1e-4);
        // Back to the whole bounds for the next round.
        g.optVar(0)->click();
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The dialog takes bounds the wrong way round or equal without a word; plotting then refuses
// them with its message and draws no point, and the graph on display stays. The count and the
// range entered stay for the next opening; choosing the input again starts over its bounds with
// the count kept.
TEST_F(Graphsheet, ACrossedRangeIsRefusedWhenPlottedAndTheValuesEnteredStay) {
    frmGraph& g = Open(fake);
    const std::vector<QPointF> before = Points(g);
    for (const char* upper : {"20", "50"}) {
        SCOPED_TRACE(upper);
        QTimer::singleShot(0, [upper] {
            auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->txtLB()->setText("50");
            dialog->txtUB()->setText(upper);
            dialog->txtSample()->setText("12");
            dialog->cmdOK()->click();
        });
        dialogs.Clear();
        const int calls = fake.calls;
        g.cmdGraph()->click();
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Unable to graph data.  0 increment."});
        EXPECT_EQ(fake.calls, calls) << "no point is worked";
        EXPECT_EQ(Points(g), before);
    }
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = {dialog->txtLB()->text(), dialog->txtUB()->text(), dialog->txtSample()->text()};
        dialog->txtUB()->setText("60");
        dialog->cmdCancel()->click();
    });
    dialogs.Clear();
    g.cmdGraph()->click();
    EXPECT_EQ(shown, (QStringList{"50.00", "50.00", "12 points"}));
    ASSERT_EQ(Points(g).size(), 12u);
    EXPECT_DOUBLE_EQ(Points(g).front().x(), 50.0);
    EXPECT_DOUBLE_EQ(Points(g).back().x(), 60.0);

    g.optVar(0)->click();
    ASSERT_EQ(g.RowX().size(), 12u);
    EXPECT_FLOAT_EQ(g.RowX().front(), 1.0f);
    EXPECT_NEAR(g.RowX().back(), 100.0f, 1e-4f);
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
        ASSERT_EQ(points.size(), 30u);
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_GT(points[i].y(), points[i - 1].y()) << "at " << points[i].x();
        }
        delete graph.data();
    }
}

// Over the whole range of the noncallable bond the sheets' plain differences make the line: the
// intrinsic value is the bond less the call price, a loss below it, and the time value the call
// less that; every sample is a point.
TEST_F(Graphsheet, TheCallsValuesAreThePlainDifferencesOverTheBondsRange) {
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
        for (std::size_t k = 0; k < g.RowX().size(); ++k) {
            const double x = g.RowX()[k];
            SCOPED_TRACE(x);
            const double intrinsic = x - callPrice;
            const double expected = id == 1810 ? intrinsic : call - intrinsic;
            const std::optional<double>& y = g.RowValues()[k];
            ASSERT_TRUE(y.has_value());
            EXPECT_NEAR(*y, expected, 1e-3);
            belowTheCallPrice += x < callPrice ? 1 : 0;
        }
        EXPECT_GT(belowTheCallPrice, 10) << "the bond's range runs from $500";
        delete graph.data();
    }
}

// What the window says about the graph on display: the input chosen and the option buttons
// checked, the picture under the x axis, the bounds Edit offers, the line, and the x axis's
// ends (none without an axis).
struct GraphOnDisplay {
    std::int16_t chosen = -1;
    std::vector<bool> checked;
    QImage picture;
    std::string bounded;
    double lower = 0.0;
    double upper = 0.0;
    std::vector<QPointF> line;
    bool xAxis = false;
    double xFrom = 0.0;
    double xTo = 0.0;
};

GraphOnDisplay OnDisplay(frmGraph& g) {
    QCoreApplication::processEvents();
    GraphOnDisplay shown;
    for (QAbstractAxis* axis : g.Chart()->axes(Qt::Horizontal)) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        shown.xAxis = values != nullptr;
        shown.xFrom = values ? values->min() : 0.0;
        shown.xTo = values ? values->max() : 0.0;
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
    EXPECT_EQ(shown.xAxis, before.xAxis);
    EXPECT_EQ(shown.xFrom, before.xFrom);
    EXPECT_EQ(shown.xTo, before.xTo);
}

// The cost-of-debt sheets offer the bond's face value, which their bounds fix at $1,000: choosing
// it says there is nothing to plot, and the graph on display stays with everything that names its
// input (the option checked, the picture under the x axis, the axis, at another size too, and
// the bounds Edit offers), so that no part of the window claims the line for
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
// plot empty, chosen; the next input chosen is plotted.
TEST_F(Graphsheet, AFirstInputItsBoundsFixLeavesAnEmptyPlotChosen) {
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

    g.optVar(1)->click();
    EXPECT_TRUE(dialogs.Shown().empty());
    shown = OnDisplay(g);
    EXPECT_EQ(shown.chosen, 1);
    EXPECT_EQ(shown.bounded, "x");
    EXPECT_EQ(shown.line.size(), 30u);
    EXPECT_TRUE(shown.xAxis);
    EXPECT_DOUBLE_EQ(shown.xFrom, 1.0);
    EXPECT_DOUBLE_EQ(shown.xTo, 100.0);
}

// The parts of the window a student reads or clicks, each with its rectangle in the window.
std::vector<std::pair<QString, QRect>> PartsOf(frmGraph& g) {
    std::vector<std::pair<QString, QRect>> parts;
    const auto add = [&g, &parts](const QString& name, QWidget* w) {
        if (w && w->isVisibleTo(&g) && !w->size().isEmpty()) {
            parts.emplace_back(name, QRect(w->mapTo(&g, QPoint(0, 0)), w->size()));
        }
    };
    add(QStringLiteral("title"), g.picTitle());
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
// window of a 1024 x 768 screen, a full-HD one and the room a full-HD screen leaves at twice the
// scale: nothing overlaps or is cut, and the plot has the room the pictures and options leave it.
TEST_F(Graphsheet, NothingOverlapsOrIsCutAndThePlotTakesTheRoom) {
    CNameList names;
    std::vector<std::int16_t> ids;
    for (std::int16_t id = 2500; id <= 2511; ++id) {
        ids.push_back(id);
    }
    ids.insert(ids.end(), {2301, 2309, 1802, 1803});
    const QSize sizes[] = {{1024, 768}, {1920, 1080}, {960, 540}};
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
            // The plot takes the width the y picture left of it and the options right of it
            // leave, and at least half the height.
            const QRect y(g.imaDependent()->mapTo(&g, QPoint(0, 0)), g.imaDependent()->size());
            EXPECT_EQ(g.ChartView()->x(), y.right() + 1 + 15);
            EXPECT_GE(g.ChartView()->width(), 240);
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

// The frame as designed, at the size the window opens at and after a resize. The title, a 400 x 80
// picture sized to it, stands 30 pixels from the top and centred on the window's width; the y
// variable's picture 30 pixels from the left edge, centred on the chart's height; the chart 15
// pixels right of it and under the title, ending 15 pixels left of the options and 45 pixels above
// the bottom edge. The options stand one directly below the other from 30 pixels down, the widest
// picture 30 pixels from the right edge, each picture right of its option and centred on its
// height. The x picture stands 15 pixels under the chart, centred on it, and Edit 5 pixels under
// its right end.
TEST_F(Graphsheet, TheFrameStandsAsDesignedAtEverySize) {
    CNameList names;
    SeedRandom(test::kSeed + 2301u);
    const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(2301);
    ASSERT_NE(t, nullptr);
    DrawFirstWording(*t, names, 2301);
    main.resize(1024, 768);
    QCoreApplication::processEvents();
    frmGraph& g = Open(*t);
    ASSERT_GE(g.OptionCount(), 2);
    std::vector<QSize> laidOut;
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(size.width());
        main.resize(size);
        QCoreApplication::processEvents();
        laidOut.push_back(g.size());
        const int W = g.width();
        const int H = g.height();
        const QLabel* title = g.picTitle();
        EXPECT_FALSE(title->pixmap().isNull());
        EXPECT_EQ(title->pixmap().deviceIndependentSize().toSize(), QSize(400, 80));
        EXPECT_EQ(title->geometry(), QRect((W - 400) / 2, 30, 400, 80));
        EXPECT_TRUE(title->isVisibleTo(&g));

        int widest = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            widest = std::max(widest, g.imaVar(i)->width());
        }
        const int optionsLeft = W - 30 - widest;
        int top = 30;
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            SCOPED_TRACE(i);
            const QRect option = g.optVar(i)->geometry();
            const QRect picture = g.imaVar(i)->geometry();
            EXPECT_EQ(option.topLeft(), QPoint(optionsLeft, top));
            EXPECT_EQ(picture.left(), option.right() + 1);
            EXPECT_EQ(picture.top(), option.top() + (option.height() / 2 - picture.height() / 2));
            top += option.height();
        }

        const QRect chart = g.ChartView()->geometry();
        const QRect y = g.imaDependent()->geometry();
        ASSERT_FALSE(g.imaDependent()->pixmap().isNull());
        EXPECT_EQ(y.left(), 30);
        EXPECT_EQ(chart.left(), y.right() + 1 + 15);
        EXPECT_EQ(chart.top(), 30 + 80 + 15);
        EXPECT_EQ(chart.right() + 1, optionsLeft - 15);
        EXPECT_EQ(chart.bottom() + 1, H - 45);
        EXPECT_EQ(y.top(), chart.top() + (chart.height() - y.height()) / 2);

        const QRect x = g.imaIndependent()->geometry();
        ASSERT_FALSE(g.imaIndependent()->pixmap().isNull());
        EXPECT_EQ(x.top(), chart.bottom() + 1 + 15);
        EXPECT_EQ(x.left(), chart.left() + (chart.width() - x.width()) / 2);
        const QRect edit = g.cmdGraph()->geometry();
        EXPECT_EQ(edit.top(), chart.bottom() + 1 + 5);
        EXPECT_EQ(edit.right(), chart.right());
    }
    EXPECT_LT(laidOut.front().width(), laidOut.back().width()) << "the window was resized";
    EXPECT_LT(laidOut.front().height(), laidOut.back().height());
}

// The y variable is named by its picture beside the plot; the chart shows no axis title.
TEST_F(Graphsheet, TheYVariableIsNamedByItsPicture) {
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
        EXPECT_EQ(axis->titleText(), QString());
    }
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
} // namespace marovin::frmgraph_test
