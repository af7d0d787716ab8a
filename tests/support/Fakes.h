#pragma once

// Recording stand-ins for the windows that templates and the problem file talk to. They keep
// what they were told, in order, so a test can assert on the calls a template makes.

#include "core/AnswerMarkers.h"
#include "core/CFile.h"
#include "core/CForVar.h"
#include "core/EquationForm.h"
#include "core/ReferencePage.h"

#include <optional>
#include <string>
#include <vector>

namespace marovin::test {

class RecordingEquationForm final : public EquationForm {
public:
    struct Declared {
        CForVar var;
        Variant picture; // resource id, or the file name of AddVarAndImage
    };

    void AddVarAndResource(const std::string& varName, const Variant& varVal, std::int16_t varType,
                           std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                           const Variant& varUBound, const Variant& varIncrement,
                           const std::string& prefix, const std::string& suffix,
                           const Variant& resourceId, std::int16_t displayMode) override {
        declare(varName, varVal, varType, varDecimal, varSolve, varLBound, varUBound, varIncrement,
                prefix, suffix, resourceId, displayMode);
        calls.push_back("AddVarAndResource " + varName);
    }
    void AddVarAndImage(const std::string& varName, const Variant& varVal, std::int16_t varType,
                        std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                        const Variant& varUBound, const Variant& varIncrement,
                        const std::string& prefix, const std::string& suffix,
                        const std::string& Filename, std::int16_t displayMode) override {
        declare(varName, varVal, varType, varDecimal, varSolve, varLBound, varUBound, varIncrement,
                prefix, suffix, Filename, displayMode);
        calls.push_back("AddVarAndImage " + varName);
    }
    void SetFormulaResourceId(const Variant& resourceId) override {
        formula = resourceId;
        calls.push_back("SetFormulaResourceId");
    }
    void SetFormulaImage(const std::string& Filename) override {
        formula = Filename;
        calls.push_back("SetFormulaImage");
    }
    void SetGrid(const CWorkGrid& gridObj) override {
        grid = &gridObj;
        calls.push_back("SetGrid");
    }
    void Titles(const std::string& t, const std::string& tY) override {
        title = t;
        titleY = tY;
        calls.push_back("Titles");
    }
    void AssignVal(const std::string& varName, const Variant& varVal) override {
        assigned.emplace_back(varName, varVal);
        for (CForVar& v : vars) {
            if (v.varName() == varName) {
                v.setVarVal(varVal);
                break;
            }
        }
    }
    void Show() override { calls.push_back("Show"); }
    bool Plotting() const override { return plotting; }
    std::string PlottedVariable() const override { return plotting ? plotted : std::string(); }

    // A solve as one point of a graph: its results are reported as worked, not rounded to
    // their boxes; `plotted` names the input the graph moves.
    bool plotting = false;
    std::string plotted;
    std::vector<CForVar> vars;      // as the window's variable list
    std::vector<Variant> pictures;  // one per declared variable
    std::vector<std::string> calls; // declarations in order (AssignVal not included)
    std::vector<std::pair<std::string, Variant>> assigned;
    Variant formula;
    const CWorkGrid* grid = nullptr;
    std::string title;
    std::string titleY;

private:
    void declare(const std::string& varName, const Variant& varVal, std::int16_t varType,
                 std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                 const Variant& varUBound, const Variant& varIncrement, const std::string& prefix,
                 const std::string& suffix, const Variant& picture, std::int16_t displayMode) {
        vars.push_back(CForVar::Declared(varName, varVal, varType, varDecimal, varSolve, varLBound,
                                         varUBound, varIncrement, prefix, suffix, displayMode));
        pictures.push_back(picture);
    }
};

// A window that takes every declaration and shows nothing; a test overrides the calls it
// watches (most often AssignVal, where a solve reports its results).
class SilentEquationForm : public EquationForm {
public:
    void AddVarAndResource(const std::string&, const Variant&, std::int16_t, std::int16_t, bool,
                           const Variant&, const Variant&, const Variant&, const std::string&,
                           const std::string&, const Variant&, std::int16_t) override {}
    void AddVarAndImage(const std::string&, const Variant&, std::int16_t, std::int16_t, bool,
                        const Variant&, const Variant&, const Variant&, const std::string&,
                        const std::string&, const std::string&, std::int16_t) override {}
    void SetFormulaResourceId(const Variant&) override {}
    void SetFormulaImage(const std::string&) override {}
    void SetGrid(const CWorkGrid&) override {}
    void Titles(const std::string&, const std::string&) override {}
    void AssignVal(const std::string&, const Variant&) override {}
    void Show() override {}
};

class RecordingReferencePage final : public ReferencePage {
public:
    void setZavHelp(bool) override { calls.push_back("ZavHelp"); }
    void setZavText(bool) override { calls.push_back("ZavText"); }
    void setPage(const std::string& fName) override {
        page = fName;
        calls.push_back("Page");
    }
    void Show() override { calls.push_back("Show"); }

    std::vector<std::string> calls;
    std::string page;
};

// The problem window's answer area as the problem file stores it: per option the two markers,
// the selection and the boldness (Integers, -1 or 0) and the text colour (a Double), then the
// three result labels.
struct MarkerState {
    struct Option {
        std::int16_t correct = 0;
        std::int16_t incorrect = 0;
        std::int16_t selected = 0;
        std::int16_t bold = 0;
        double colour = 0.0;
        bool operator==(const Option&) const = default;
    };
    std::vector<Option> options;
    std::int16_t results[3] = {0, 0, 0};
    bool operator==(const MarkerState&) const = default;
};

// Writes and reads the answer-marker block with real bytes and records how it was asked.
class RecordingAnswerMarkers final : public AnswerMarkers {
public:
    explicit RecordingAnswerMarkers(std::int16_t numAns = 4) {
        state.options.resize(static_cast<std::size_t>(numAns));
    }

    void FileOutFormState(CFile& file) override {
        ++written;
        for (const MarkerState::Option& o : state.options) {
            file.PutInteger(o.correct);
            file.PutInteger(o.incorrect);
            file.PutInteger(o.selected);
            file.PutInteger(o.bold);
            file.PutDouble(o.colour);
        }
        for (std::int16_t r : state.results) {
            file.PutInteger(r);
        }
    }
    void FileInFormState(CFile& file, bool setState) override {
        readWithState.push_back(setState);
        MarkerState read;
        read.options.resize(state.options.size());
        for (MarkerState::Option& o : read.options) {
            o.correct = file.GetInteger();
            o.incorrect = file.GetInteger();
            o.selected = file.GetInteger();
            o.bold = file.GetInteger();
            o.colour = file.GetDouble();
        }
        for (std::int16_t& r : read.results) {
            r = file.GetInteger();
        }
        if (setState) {
            applied = read;
        }
        lastRead = read;
    }

    MarkerState state; // what FileOutFormState writes
    MarkerState lastRead;
    std::optional<MarkerState> applied;
    int written = 0;
    std::vector<bool> readWithState;
};

} // namespace marovin::test
