#pragma once

// The worksheet: a problem's formula with one box per variable, where the student changes the
// given values and lets the problem's template solve for the unknown. The template declares the
// formula, the variables and an optional table through EquationForm and ends with Show, which
// builds the window once from those declarations; later declarations are kept but not shown.
// The same window serves three modes: ZavAide (question and formula), ZavDoc (question,
// variables, Solve) and Worksheet (formula, variables with up-downs, Solve).

#include "core/CForVar.h"
#include "core/CWorkGrid.h"
#include "core/DeclaringForm.h"
#include "core/NumberEntry.h"
#include "core/Variant.h"
#include "shell/ChildForm.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QRubberBand;
class QScrollBar;
class QTableWidget;

namespace marovin {

class frmMain;
class TemplateClass;
class UpDown;

class frmWork : public QWidget, public DeclaringForm, public ChildForm {
    Q_OBJECT

public:
    static constexpr std::int16_t kModeZavAide = 1;
    static constexpr std::int16_t kModeZavDoc = 2;
    static constexpr std::int16_t kModeWorksheet = 3;

    // problemTemplate gives the template of the problem on display (null when there is none);
    // problemWindow the problem window that takes the navigation commands.
    frmWork(frmMain& main, std::function<TemplateClass*()> problemTemplate,
            std::function<ChildForm*()> problemWindow, QWidget* parent = nullptr);
    ~frmWork() override;

    // 1 ZavAide, 2 ZavDoc, 3 Worksheet; any other value is reported and changes nothing.
    void SetMode(std::int16_t modeVal);
    std::int16_t Mode() const { return m_Mode; }
    void setQuestionText(const std::string& questionStr) { m_QuestionText = questionStr; }

    void AddVarResourceId(const std::string& resourceId) { m_ResourceIds.emplace_back(resourceId); }

    // EquationForm (the variables are kept by DeclaringForm).
    void SetFormulaResourceId(const Variant& resourceId) override;
    void SetFormulaImage(const std::string& Filename) override;
    void SetGrid(const CWorkGrid& gridObj) override;
    void Titles(const std::string& title, const std::string& titleY) override;
    void AssignVal(const std::string& varName, const Variant& varVal) override;
    // Builds the window on the first call (into the main window's MDI area when it has no
    // parent yet) and shows it maximized.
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

    // What the window holds, for the problem window and for inspection.
    const Variant& FormulaResourceId() const { return m_FormulaResourceId; }
    const std::string& FormulaImageFile() const { return m_FormulaImageFile; }
    const CWorkGrid* Grid() const { return m_Grid; }
    const std::string& QuestionText() const { return m_QuestionText; }
    const QString& Caption() const { return m_Caption; }
    bool IsLoaded() const { return m_loaded; }
    std::int16_t View() const { return m_View; }
    std::int16_t SplitPercent() const { return m_SplitPercent; }
    bool IsSolved() const;
    void Solve();
    void ClearSolvedValues();

    // The controls, by their element index (variable i + 1); null where none exists.
    QLineEdit* txtValue(std::size_t i) const;
    QLabel* imaVar(std::size_t i) const;
    UpDown* updVar(std::size_t i) const;
    QWidget* picSplit(std::size_t i) const { return m_picSplit[i]; }
    QWidget* picData(std::size_t i) const { return m_picData[i]; }
    QWidget* picSplitBar() const { return m_picSplitBar; }
    QScrollBar* hsbData(std::size_t i) const { return m_hsbData[i]; }
    QScrollBar* vsbData(std::size_t i) const { return m_vsbData[i]; }
    QTextEdit* txtQuestion() const { return m_txtQuestion; }
    QTableWidget* grdData() const { return m_grdData; }
    QLabel* FormulaLabel() const { return m_formula; }
    QPushButton* cmdSolve() const { return m_cmdSolve; }
    QPushButton* cmdGrid() const { return m_cmdGrid; }
    QPushButton* cmdNormal() const { return m_cmdNormal; }
    // Column widths of the grid view, in twips.
    std::int32_t GridColumnTwips(int column) const;

    // A value as a box shows it, without prefix and suffix.
    static std::string FormatValue(const Variant& value, std::int16_t varType,
                                   std::int16_t varDecimal);

    // The split bar dropped with its top at `top` (pixels from the window's top).
    void DropSplitBar(int top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Loading.
    void EventLoad();
    void InitFromMode();
    void BuildVariableControls();
    void ShowVariableControls();
    void FillGrid();
    QLabel* MakePicture(const Variant& resourceId, double emPixels, QWidget* parent) const;

    // Values.
    std::string FormatVarText(std::size_t k) const;
    // The figure of a solved decimal box.
    static std::string FormatSolvedValue(const Variant& value, std::int16_t varDecimal);
    void ParseValueText(std::size_t i, std::size_t k);
    void ValueChanged(std::size_t i);
    void ValueGotFocus(std::size_t i);
    bool ValueKeyPress(std::size_t i, QChar key);
    // What a text pasted into box i must be: the number its key filter lets through.
    NumberBoxRules ValueRules(std::size_t i) const;
    // True when the value stands; false when it was out of bounds and put back to the nearer
    // bound, with the box taking the keyboard again.
    bool ValueLostFocus(std::size_t i);
    void StepValue(std::size_t i, bool up);
    void SetBoxQuietly(std::size_t i, const std::string& text);
    void SetBoxText(std::size_t i, const std::string& text);
    void GridKey(QChar key);

    // The events the window watches, by what they are about: a value box's keys, pastes and
    // focus; the grid's keys; dragging the split bar; the status-bar hint of what the mouse is
    // over.
    bool ValueBoxEvent(std::size_t i, QEvent& event);
    bool GridEvent(QEvent& event);
    bool SplitBarEvent(QEvent& event);
    void HoverHint(const QObject& watched);

    // Frame.
    void MenuInit();
    void UpdateModeMenuChecks();
    void SBInit();
    void TBInit();

    // Layout.
    // The width box i needs to show `text` whole.
    int BoxWidthFor(std::size_t i, const QString& text) const;
    // Before the first layout: every box as wide as the widest figure any box shows or may be
    // given within its bounds needs in the desktop's font (they share one size).
    void FitBoxWidths();
    void LayoutTwoColumns();
    void LayoutOneRow();
    void ArrangePanes();
    void ArrangePane(std::size_t content, int paneTop, int paneHeight, int width, bool bottom);
    void CentreContent(std::size_t pane);

    frmMain& m_main;
    std::function<TemplateClass*()> m_problemTemplate;
    std::function<ChildForm*()> m_problemWindow;

    // The declarations.
    Variant m_FormulaResourceId;
    std::string m_FormulaImageFile;
    // The window's own copy: the template that declared it may make a new grid for another of
    // the problem's windows, and this one must not be left pointing at the old one.
    std::optional<CWorkGrid> m_GridCopy;
    const CWorkGrid* m_Grid = nullptr;
    std::int16_t m_Mode = 0;
    std::string m_QuestionText;

    // Window state.
    QString m_Caption;
    bool m_loaded = false;
    bool m_ChangeEnabled = true;
    std::vector<bool> m_HasDecimalPoint;
    std::vector<bool> m_HasMinus;
    std::int16_t m_SplitPercent = 50;
    std::int16_t m_View = 0;
    int m_MaxPictureHeight = 0;
    int m_MaxPictureWidth = 0;
    std::vector<std::int32_t> m_columnTwips;

    // Controls.
    std::vector<QLineEdit*> m_txtValue;
    std::vector<QLabel*> m_imaVar;
    std::vector<UpDown*> m_updVar;
    std::array<QWidget*, 2> m_picSplit{};
    std::array<QWidget*, 3> m_picData{};
    std::array<QScrollBar*, 3> m_hsbData{};
    std::array<QScrollBar*, 3> m_vsbData{};
    QWidget* m_picSplitBar = nullptr;
    QRubberBand* m_splitOutline = nullptr;
    bool m_draggingSplit = false;
    QTextEdit* m_txtQuestion = nullptr;
    QLabel* m_formula = nullptr;
    QTableWidget* m_grdData = nullptr;
    QPushButton* m_cmdSolve = nullptr;
    QPushButton* m_cmdGrid = nullptr;
    QPushButton* m_cmdNormal = nullptr;
};

// The status texts of the toolbar buttons both problem aid windows share (the sub-topics, the
// previous and the next problem); false for any other button.
bool ProblemToolbarMessage(frmMain& main, std::int16_t btn);

// The menu commands both problem aid windows pass on to the problem window: the file commands
// (0-5) as they are; navigation (6-10, 20) after showing the problem window (sidebar key 10) on
// behalf of `self`; the aid windows (21-26) as the sidebar key ten below, then as the problem
// window's own command (PassOnToTheProblemWindow). The problem window may unload `self`
// meanwhile, so nothing of it is touched afterwards. False for any other command; true for these
// even without a problem window.
bool PassProblemCommand(ChildForm* problem, QWidget* self, std::int16_t menuIdx);
// The sidebar keys both offer, by run mode and the test's permissions (the active key is each
// window's own).
void ProblemSidebarStates(frmMain& main);
// The toolbar buttons both share: back to the sub-topics (0), previous (1) and next (4).
bool ProblemToolbarClick(ChildForm& self, std::int16_t btn);

} // namespace marovin
