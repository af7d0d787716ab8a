#pragma once

// One variable of a worksheet: name, value, kind, display form, bounds and step, and whether it
// is the one solved for. A plain record: it checks nothing; the bound text box and the worksheet
// enforce the bounds. A template's solver reports a result by the variable's name.

#include "core/Variant.h"

#include <cstdint>
#include <string>

namespace marovin {

class CForVar {
public:
    // varType values.
    static constexpr std::int16_t kWhole = 0;
    static constexpr std::int16_t kDecimal = 1;
    // varDisplayMode 3 keeps a variable out of the graphsheet's choice of axis.
    static constexpr std::int16_t kNotPlottable = 3;

    // A variable as a template declares it on a worksheet window, the eleven fields at once.
    static CForVar Declared(const std::string& varName, const Variant& varVal, std::int16_t varType,
                            std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                            const Variant& varUBound, const Variant& varIncrement,
                            const std::string& prefix, const std::string& suffix,
                            std::int16_t displayMode) {
        CForVar v;
        v.m_varName = varName;
        v.m_varVal = varVal;
        v.m_varType = varType;
        v.m_varDecimal = varDecimal;
        v.m_varSolve = varSolve;
        v.m_varLBound = varLBound;
        v.m_varUBound = varUBound;
        v.m_varIncrement = varIncrement;
        v.m_varPrefix = prefix;
        v.m_varSuffix = suffix;
        v.m_varDisplayMode = displayMode;
        return v;
    }

    const std::string& varName() const { return m_varName; }
    void setVarName(std::string vNewValue) { m_varName = std::move(vNewValue); }
    const Variant& varVal() const { return m_varVal; }
    void setVarVal(Variant vNewValue) { m_varVal = std::move(vNewValue); }
    std::int16_t varType() const { return m_varType; }
    void setVarType(std::int16_t vNewValue) { m_varType = vNewValue; }
    bool varSolve() const { return m_varSolve; }
    void setVarSolve(bool vNewValue) { m_varSolve = vNewValue; }
    const Variant& varIncrement() const { return m_varIncrement; }
    void setVarIncrement(Variant vNewValue) { m_varIncrement = std::move(vNewValue); }
    const Variant& varLBound() const { return m_varLBound; }
    void setVarLBound(Variant vNewValue) { m_varLBound = std::move(vNewValue); }
    const Variant& varUBound() const { return m_varUBound; }
    void setVarUBound(Variant vNewValue) { m_varUBound = std::move(vNewValue); }
    const std::string& varPrefix() const { return m_varPrefix; }
    void setVarPrefix(std::string vNewValue) { m_varPrefix = std::move(vNewValue); }
    const std::string& varSuffix() const { return m_varSuffix; }
    void setVarSuffix(std::string vNewValue) { m_varSuffix = std::move(vNewValue); }
    std::int16_t varDecimal() const { return m_varDecimal; }
    void setVarDecimal(std::int16_t decimalVal) { m_varDecimal = decimalVal; }
    std::int16_t varDisplayMode() const { return m_varDisplayMode; }
    void setVarDisplayMode(std::int16_t displayMode) { m_varDisplayMode = displayMode; }

    // A share of a whole that a graph moves with this variable so that the two keep adding to
    // `total` (two portfolio weights). Empty: none.
    const std::string& plotPartner() const { return m_plotPartner; }
    double plotTotal() const { return m_plotTotal; }
    void setPlotPartner(std::string partner, double total) {
        m_plotPartner = std::move(partner);
        m_plotTotal = total;
    }

private:
    std::string m_varName;
    Variant m_varVal;
    std::int16_t m_varType = kWhole;
    std::int16_t m_varDecimal = 0;
    bool m_varSolve = false;
    Variant m_varIncrement;
    Variant m_varLBound;
    Variant m_varUBound;
    std::string m_varPrefix;
    std::string m_varSuffix;
    std::int16_t m_varDisplayMode = 0;
    std::string m_plotPartner;
    double m_plotTotal = 0.0;
};

} // namespace marovin
