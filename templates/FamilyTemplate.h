#pragma once

// The kit a template family is written against. A family class derives from
// FamilyTemplate<Family> and supplies:
//   - static const FamilyTable<Family>& Table(): its sub-topic table (SubTopicTable.h);
//   - its draw (InitForVars) and display texts (FormatForVars), and the wording builders the
//     table names;
//   - WorksheetVar SheetVariable(int key) const: its catalogue of worksheet variables, by the
//     keys its table's sheets name (FoundVariable and FillGrid where it needs them);
//   - void Solve(const SheetFigures& w): its worksheet formulas, for an id of its table;
//   - void RecordBlock(RecordFields& r): its record fields, once, in the file's order.
// Everything else a TemplateClass answers comes from here and TemplateBase, read from the table.
// templates/README.md walks through the CAPM family as the example.

#include "core/EquationForm.h"
#include "core/ReferencePage.h"
#include "templates/SubTopicTable.h"
#include "templates/TemplateBase.h"
#include "templates/WorksheetLayout.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

template <typename Family> class FamilyTemplate : public TemplateBase {
public:
    std::string Name() const override { return Family::Table().code; }

    // A decision sub-topic shows two options, every other four.
    void setTemplateId(std::int16_t aTemplateId) override {
        m_templateId = aTemplateId;
        const SubTopic<Family>* row = Row();
        m_NumAns = row ? row->options : std::int16_t{4};
    }

    std::int16_t NumProbs() const override {
        if (const SubTopic<Family>* row = Row()) {
            return row->wordings;
        }
        Say(Outside().numProbs, "NumProbs");
        return Outside().wordings;
    }

    std::string GenerateQuestion() override {
        if (m_ProbChoice < 1) {
            Say(Family::Table().choiceBelowOne, "GenerateQuestion");
        }
        const SubTopic<Family>* row = Row();
        if (!row) {
            Say(Outside().question, "GenerateQuestion");
            return "";
        }
        return (Self().*(row->question))(m_ProbChoice);
    }

    std::string FormatAnswer(std::int16_t objIndex) override {
        const SubTopic<Family>* row = Row();
        if (!row) {
            Say(Outside().answer, "FormatAnswer");
            return "";
        }
        return SlotOptionText(row->form, objIndex);
    }

    void DisplayEquation(EquationForm& frm) override {
        const SubTopic<Family>* row = Row();
        const Sheet* sheet = row ? Self().SheetOf(*row) : nullptr;
        if (!sheet) {
            // Nothing is declared: the window itself reports a worksheet without variables.
            Say(Outside().worksheet, "DisplayEquation");
            frm.Show();
            return;
        }
        if (sheet->declined) {
            DeclineWorksheet();
            return;
        }
        DeclareWorksheet(frm, Layout(*sheet, row->form));
    }

    void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override {
        if (!Row()) {
            // Such an id declared no worksheet: nothing to read, nothing to report.
            Say(Outside().solve, "SolveEquation");
            return;
        }
        Self().Solve(SheetFigures(frm, vars));
    }

    bool DisplayZavHelp(ReferencePage& frm) override {
        const SubTopic<Family>* row = Row();
        if (!row) {
            Say(Outside().help, "DisplayZavHelp");
        }
        return ShowPageOrSayNone(frm, PageKind::Help, row ? row->help : "");
    }

    bool DisplayZavText(ReferencePage& frm) override {
        const SubTopic<Family>* row = Row();
        if (!row) {
            Say(Outside().text, "DisplayZavText");
        }
        return ShowPageOrSayNone(frm, PageKind::Text, row ? row->text : "");
    }

    static bool Serves(std::int16_t templateId) { return RowOf(templateId) != nullptr; }

    // The ids of the family, in the order of its table.
    static std::vector<std::int16_t> ServedIds() {
        std::vector<std::int16_t> ids;
        for (const SubTopic<Family>& row : Family::Table().rows) {
            ids.push_back(row.id);
        }
        return ids;
    }

protected:
    using TemplateBase::TemplateBase;

    Variant CorrectSolution() override {
        const SubTopic<Family>* row = Row();
        if (!row) {
            Say(Outside().correct, "CorrectSolution");
            return {};
        }
        return row->correct(Self());
    }

    std::optional<AnswerForm> OptionForm() const override {
        const SubTopic<Family>* row = Row();
        return row ? std::optional<AnswerForm>(row->form) : std::nullopt;
    }

    std::optional<double> LargestOption(AnswerForm form) const override {
        return Family::Table().largestOptions.Of(UnitOf(form));
    }

    // The variable a sheet solves for: the catalogue's, shown as solved. A family whose solved
    // variables keep something of their given form declares its own.
    WorksheetVar FoundVariable(int key) const { return Solved(Self().SheetVariable(key)); }
    // The grid of a sheet that has one; a family with such sheets declares its own.
    void FillGrid(CWorkGrid&) const {}
    // The sheet the problem declares: the first that serves its wording. A family whose sheet
    // follows what a stored problem holds declares its own.
    const Sheet* SheetOf(const SubTopic<Family>& row) const { return row.SheetFor(m_ProbChoice); }

    const SubTopic<Family>* Row() const { return RowOf(m_templateId); }

    // The last figure the problem's own sheet works out from the figures it declares for its
    // given variables, which are the question's as printed: the answer a student gets who solves
    // the sheet without edits. `results` takes the given figures by position (from 1) and gives
    // the sheet's results in order, each with an optional `value`. Nothing where no sheet is
    // declared or the last result has no finite figure.
    template <typename Results>
    std::optional<double> LastResultOfTheDeclaredSheet(const Results& results) const {
        const SubTopic<Family>* row = Row();
        const Sheet* sheet = row ? Self().SheetOf(*row) : nullptr;
        if (!sheet) {
            return std::nullopt;
        }
        std::vector<double> given;
        for (const SheetVar& v : sheet->given) {
            given.push_back(VariantToDouble(Self().SheetVariable(v.key()).value));
        }
        const auto all = results(
            [&given](std::size_t i) { return i >= 1 && i <= given.size() ? given[i - 1] : 0.0; });
        if (all.empty() || !all.back().value || !std::isfinite(*all.back().value)) {
            return std::nullopt;
        }
        return *all.back().value;
    }

    // The position (from 1) of the variable named `name` among the given variables of the sheet
    // the problem declares, so that a family whose figures arrive in that order reads them by
    // name; 0, a position that reads as no figure, where the sheet gives no such variable.
    std::size_t GivenPosition(const std::string& name) const {
        const SubTopic<Family>* row = Row();
        const Sheet* sheet = row ? Self().SheetOf(*row) : nullptr;
        if (!sheet) {
            return 0;
        }
        for (std::size_t i = 0; i < sheet->given.size(); ++i) {
            if (Self().SheetVariable(sheet->given[i].key()).name == name) {
                return i + 1;
            }
        }
        return 0;
    }

private:
    static const SubTopic<Family>* RowOf(std::int16_t templateId) {
        for (const SubTopic<Family>& row : Family::Table().rows) {
            if (row.id == templateId) {
                return &row;
            }
        }
        return nullptr;
    }

    static const OutsideIds& Outside() { return Family::Table().outside; }

    Family& Self() { return static_cast<Family&>(*this); }
    const Family& Self() const { return static_cast<const Family&>(*this); }

    // The sheet as declared; the box of the figure asked for, which the sheet solves last, shows
    // the decimals of the options the student compares it with.
    WorksheetLayout Layout(const Sheet& sheet, AnswerForm form) {
        const SheetPictures pictures = Family::Table().pictures;
        WorksheetLayout layout;
        layout.formula = PicturePath(sheet.formula, pictures);
        layout.images = pictures == SheetPictures::AideImages;
        layout.titleY = sheet.titleY;
        const auto add = [&](const SheetVar& v, WorksheetVar var) {
            var = v.Applied(std::move(var));
            var.picture = PicturePath(var.picture, pictures);
            layout.vars.push_back(std::move(var));
        };
        for (const SheetVar& v : sheet.given) {
            add(v, Self().SheetVariable(v.key()));
        }
        for (const SheetVar& v : sheet.found) {
            add(v, Self().FoundVariable(v.key()));
        }
        const std::optional<std::int16_t> decimals = OptionDecimals(form);
        if (!sheet.found.empty() && decimals && layout.vars.back().type == CForVar::kDecimal) {
            layout.vars.back().decimals = *decimals;
        }
        if (sheet.grid) {
            CWorkGrid& grid = WorkGrid();
            Self().FillGrid(grid);
            layout.grid = &grid;
        }
        return layout;
    }
};

} // namespace marovin
