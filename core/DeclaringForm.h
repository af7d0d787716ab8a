#pragma once

// The part of an equation form that keeps what a template declares: its variables in declaration
// order, and beside each the picture it came with (a resource id or a picture file). The
// worksheet and the graphsheet build on it.

#include "core/CForVar.h"
#include "core/EquationForm.h"
#include "core/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marovin {

class DeclaringForm : public EquationForm {
public:
    void AddVarAndResource(const std::string& varName, const Variant& varVal, std::int16_t varType,
                           std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                           const Variant& varUBound, const Variant& varIncrement,
                           const std::string& prefix, const std::string& suffix,
                           const Variant& resourceId, std::int16_t displayMode) override;
    void AddVarAndImage(const std::string& varName, const Variant& varVal, std::int16_t varType,
                        std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                        const Variant& varUBound, const Variant& varIncrement,
                        const std::string& prefix, const std::string& suffix,
                        const std::string& Filename, std::int16_t displayMode) override;
    // A variable without a picture.
    void AddVar(const std::string& varName, const Variant& varVal, std::int16_t varType,
                std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                const Variant& varUBound, const Variant& varIncrement, const std::string& prefix,
                const std::string& suffix, std::int16_t displayMode);
    void AddVarImage(const std::string& Filename) { m_ImageFiles.push_back(Filename); }

    const std::vector<CForVar>& Vars() const { return m_Vars; }
    const std::vector<Variant>& ResourceIds() const { return m_ResourceIds; }
    const std::vector<std::string>& ImageFiles() const { return m_ImageFiles; }

protected:
    std::vector<CForVar> m_Vars;
    std::vector<Variant> m_ResourceIds;
    std::vector<std::string> m_ImageFiles;
};

} // namespace marovin
