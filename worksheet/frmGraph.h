#pragma once

// The graphsheet: plots how the unknown of the current problem's formula changes when one given
// input runs over a range while every other input keeps its value. The template declares the
// variables through EquationForm and ends with Show, which builds the window once; for every
// sample point the window writes the x value into the chosen input and lets the template solve,
// and the value the template reports through AssignVal becomes that point of the line. Between
// the samples the line is traced as the formula runs (GraphLine.h): through the problem's own
// figure, its kinks and to the ends of the inputs it has values for.

#include "core/CForVar.h"
#include "core/DeclaringForm.h"
#include "core/GraphLine.h"
#include "core/Variant.h"
#include "shell/ChildForm.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

namespace marovin {

class CBound;
class frmMain;
class TemplateClass;
class UpDown;

class frmGraph : public QWidget, public DeclaringForm, public ChildForm {
    Q_OBJECT

public:
    static constexpr std::size_t kMaxOptions = 100;

    // problemTemplate gives the template of the problem on display (null when there is none);
    // problemWindow the problem window that takes the navigation commands.
    frmGraph(frmMain& main, std::function<TemplateClass*()> problemTemplate,
             std::function<ChildForm*()> problemWindow, QWidget* parent = nullptr);
    ~frmGraph() override;

    // EquationForm (the variables are kept by DeclaringForm).
    void SetFormulaResourceId(const Variant& /*resourceId*/) override {}
    void SetFormulaImage(const std::string& /*Filename*/) override {}
    void SetGrid(const CWorkGrid& /*gridObj*/) override {}
    void Titles(const std::string& title, const std::string& titleY) override;
    void setTitle(const std::string& title) { m_title = title; }
    void setTitleY(const std::string& titleY) { m_titleY = titleY; }
    void AssignVal(const std::string& varName, const Variant& varVal) override;
    void PlotRange(const std::string& varName, const Variant& lower, const Variant& upper) override;
    void PlotPartner(const std::string& varName, const std::string& partnerName,
                     double total) override;
    // True while a point of the line is solved; the problem's own point is solved as the
    // worksheet solves it.
    bool Plotting() const override { return m_plotting && m_asWorked; }
    // The input a point of the line moves.
    std::string PlottedVariable() const override;
    void RoundedFigures(const std::string& figures) override { m_roundedFigures = figures; }
    // Builds the window on the first call (into the main window's MDI area when it has no
    // parent yet), draws the first graph and shows it maximized.
    void Show() override;

    // ChildForm.
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBClick(std::int16_t btn) override;
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;
    void Activate() override;
    void SBClick(std::int16_t Button, QWidget* frm) override;
    // Closed from outside: back to the problem window, and this window goes.
    void CloseRequested() override;

    // Fills the chart: `samples` points evenly spread over [lower, upper] of the chosen input.
    // False, after its message, where the bounds leave no step between the points: nothing is
    // drawn, and the graph on display stays.
    bool PlotGraph(float lower, float upper, std::int16_t samples);
    // Opens the parameters dialog and plots again once it has closed, however it was closed.
    void EditParameters();

    // What the window holds, for the problem window and for inspection.
    const std::string& Title() const { return m_title; }
    const std::string& TitleY() const { return m_titleY; }
    bool IsLoaded() const { return m_loaded; }
    std::int16_t OptionCount() const { return m_OptionCount; }
    std::int16_t ChosenOption() const { return m_ChosenOption; }
    // The position in Vars() (from 0) of the input option i stands for.
    std::size_t OptionVar(std::size_t i) const { return m_OptionVar[i]; }
    QRadioButton* optVar(std::size_t i) const;
    QLabel* imaVar(std::size_t i) const;
    QLabel* imaDependent() const { return m_imaDependent; }
    QLabel* imaIndependent() const { return m_imaIndependent; }
    QPushButton* cmdGraph() const { return m_cmdGraph; }
    QChart* Chart() const;
    QChartView* ChartView() const { return m_graMain; }
    CBound* LowerBound() const { return m_LowerBound.get(); }
    CBound* UpperBound() const { return m_UpperBound.get(); }
    CBound* SampleCount() const { return m_SampleCount.get(); }
    // The x values of the last graph's rows.
    const std::vector<float>& RowX() const { return m_RowX; }
    // The rows of the last graph: the label under each sample and the value reported for it
    // (none where the template reported nothing usable, which leaves a gap in the line).
    const QStringList& RowLabels() const { return m_RowLabels; }
    const std::vector<std::optional<double>>& RowValues() const { return m_RowValues; }
    // The problem's own point of the last graph: the chosen input at the problem's own figure
    // and the value reported for it, marked on the line; none where the range leaves the
    // figure out (or nothing was reported for it).
    std::optional<float> OwnX() const { return m_OwnX; }
    std::optional<double> OwnY() const { return m_OwnX ? m_OwnY : std::nullopt; }
    // The line's value at the problem's own figures, worked from unrounded figures.
    std::optional<double> OwnLineY() const { return m_OwnX ? m_OwnLineY : std::nullopt; }
    // The points the last graph's line was worked at, in order of x: the rows, the problem's
    // own figure, and where the formula bends or stops between them.
    const std::vector<GraphPoint>& Line() const { return m_Line; }
    // The line under the graph that says why the problem's mark stands off the line, shown only
    // where it visibly does.
    QLabel* Note() const { return m_note; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitGraphsheet();
    void BuildVariableOptions();
    void InitSampleBound();
    // Chooses option i and the input it stands for, unless that input has no range to plot: the
    // graph on display then stays with its own input chosen.
    void OptionClick(std::size_t i);
    // Option i chosen, with its bound editors at lower and upper.
    void ChooseBounds(std::size_t i, const Variant& lower, const Variant& upper);
    // PlotGraph over the bound editors' values.
    bool PlotTheBounds();
    // The options column as wide as its options, and its scroll bar when that is shown.
    void FitOptionColumn();
    // Solves the problem with the input at `position` (and its partner) at x, or at its own
    // figure; the unknown's report goes to `result`. The inputs keep their values.
    // A point of the line is worked from unrounded figures (Plotting); `asWorked` false solves
    // it from the figures as printed, as the worksheet does.
    void SolvePoint(std::size_t position, std::optional<double> x, std::optional<double>& result,
                    bool asWorked = true);
    // The variable of that name, or none.
    CForVar* VarNamed(const std::string& name);
    // The line through the rows: the problem's own figure added, and the formula worked again
    // where the chords between the rows would miss it.
    void TraceTheLine(std::size_t position, bool whole);
    void RedrawSeries();
    // The unknown the y axis shows (the last one declared), if any.
    const CForVar* Answer() const;
    // One unit of the answer's last printed digit.
    double AnswerUnit() const;
    // A figure as the answer's box prints it.
    double Printed(double value) const;
    // Shows the note where the mark stands visibly off the drawn line at the chart's size, with
    // the reason it does.
    void UpdateNote();
    // Round ticks on both axes, labelled like their variables, as many as the chart has room
    // for.
    void TickAxes();
    // The x axis as its ticks were fitted, run past an end of the line only as far as the
    // problem's own mark needs to show whole there at the plot's present width.
    void MakeRoomForTheMark();
    QLabel* MakePicture(std::size_t position, QWidget* parent) const;

    void MenuInit();
    void SBInit();
    void TBInit();
    void LayoutGraphsheet();

    frmMain& m_main;
    std::function<TemplateClass*()> m_problemTemplate;
    std::function<ChildForm*()> m_problemWindow;

    // The declarations.
    std::string m_title;
    std::string m_titleY;

    // Window state.
    bool m_loaded = false;
    std::array<std::size_t, kMaxOptions> m_OptionVar{};
    std::int16_t m_OptionCount = 0;
    std::int16_t m_ChosenOption = 0;
    std::unique_ptr<CBound> m_LowerBound;
    std::unique_ptr<CBound> m_UpperBound;
    std::unique_ptr<CBound> m_SampleCount;
    QStringList m_RowLabels;
    std::vector<float> m_RowX;
    // The x each row was worked at.
    std::vector<double> m_RowAt;
    std::vector<GraphPoint> m_Line;
    // The pieces of the line as drawn.
    std::vector<std::vector<LinePoint>> m_Drawn;
    std::vector<std::optional<double>> m_RowValues;
    std::size_t m_CurrentRow = 0;
    bool m_plotting = false;
    bool m_asWorked = true;
    // Where the unknown's report goes while a point is solved.
    std::optional<double>* m_sink = nullptr;
    std::optional<float> m_OwnX;
    std::optional<double> m_OwnY;
    // The line's own value at the problem's own figures.
    std::optional<double> m_OwnLineY;
    // The problem's own figure as the line works it.
    double m_OwnAt = 0.0;
    // The figures the question prints rounded that the answer is worked from.
    std::string m_roundedFigures;
    // The ends of the x axis its ticks were fitted to, without the mark's room.
    double m_axisFrom = 0.0;
    double m_axisTo = 0.0;

    // Controls.
    QChartView* m_graMain = nullptr;
    QLabel* m_picTitle = nullptr;
    QLabel* m_imaDependent = nullptr;
    QLabel* m_imaIndependent = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_cmdGraph = nullptr;
    QScrollArea* m_optionScroll = nullptr;
    QVBoxLayout* m_options = nullptr;
    std::vector<QRadioButton*> m_optVar;
    std::vector<QLabel*> m_imaVar;
    // Hidden for the window's whole life: the boxes the bound editors are first bound to.
    QLineEdit* m_txtLB = nullptr;
    QLineEdit* m_txtUB = nullptr;
    QLineEdit* m_txtSample = nullptr;
};

} // namespace marovin
