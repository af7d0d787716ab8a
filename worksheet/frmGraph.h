#pragma once

// The graphsheet: plots how the unknown of the current problem's formula changes when one given
// input runs over a range while every other input keeps its value. The template declares the
// variables through EquationForm and ends with Show, which builds the window once; for every
// sample point the window writes the x value into the chosen input and lets the template solve,
// and the last value the template reports through AssignVal becomes that point; the chart joins
// the points as a line chart does.

#include "core/CForVar.h"
#include "core/DeclaringForm.h"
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
    void PlotPartner(const std::string& varName, const std::string& partnerName,
                     double total) override;
    // True while a point of the line is solved.
    bool Plotting() const override { return m_plotting; }
    // The input a point of the line moves.
    std::string PlottedVariable() const override;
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

    // Fills the chart: `samples` points evenly spread over [lower, upper] of the chosen input,
    // the first at lower and each next one step further. False, after its message, where the
    // bounds leave no step between the points: nothing is drawn, and the graph on display stays.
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
    QLabel* picTitle() const { return m_picTitle; }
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
    // Solves the problem with the input at `position` (and its partner) at x; the reports go to
    // the current row.
    void SolvePoint(std::size_t position, float x);
    // A solve at x that threw: no point there, and a warning in the log that names the fault.
    void LeaveOutFaultyPoint(float x, const char* fault);
    // The variable of that name, or none.
    CForVar* VarNamed(const std::string& name);
    // The chart drawn anew from the rows: a row without a value splits the line. The x axis
    // spans the bounds drawn over; the y axis is never shorter than a few of the units the
    // unknown is printed in, so that a figure that keeps its printed value draws flat.
    void RedrawSeries();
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
    // The widest option picture, in pixels: the options column stands that far and 30 pixels
    // more from the right edge.
    int m_MaxPictureWidth = 0;
    std::unique_ptr<CBound> m_LowerBound;
    std::unique_ptr<CBound> m_UpperBound;
    std::unique_ptr<CBound> m_SampleCount;
    QStringList m_RowLabels;
    std::vector<float> m_RowX;
    std::vector<std::optional<double>> m_RowValues;
    // The bounds the last graph was drawn over, which the x axis spans.
    double m_RowsFrom = 0.0;
    double m_RowsTo = 0.0;
    std::size_t m_CurrentRow = 0;
    bool m_plotting = false;

    // Controls.
    QChartView* m_graMain = nullptr;
    QLabel* m_picTitle = nullptr;
    QLabel* m_imaDependent = nullptr;
    QLabel* m_imaIndependent = nullptr;
    QPushButton* m_cmdGraph = nullptr;
    std::vector<QRadioButton*> m_optVar;
    std::vector<QLabel*> m_imaVar;
    // Hidden for the window's whole life: the boxes the bound editors are first bound to.
    QLineEdit* m_txtLB = nullptr;
    QLineEdit* m_txtUB = nullptr;
    QLineEdit* m_txtSample = nullptr;
};

} // namespace marovin
