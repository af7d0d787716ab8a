/*
 * Records a template's variables in call order and keeps resource ids and picture files in
 * separate lists. A variable's place in m_Vars matches its picture's place in one list only while
 * every variable is declared through the same picture call.
 */
#include "core/DeclaringForm.h"

namespace marovin {

void DeclaringForm::AddVar(const std::string& varName, const Variant& varVal, std::int16_t varType,
                           std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                           const Variant& varUBound, const Variant& varIncrement,
                           const std::string& prefix, const std::string& suffix,
                           std::int16_t displayMode) {
    // Appending keeps declaration order, the order SolveEquation reads inputs by.
    m_Vars.push_back(CForVar::Declared(varName, varVal, varType, varDecimal, varSolve, varLBound,
                                       varUBound, varIncrement, prefix, suffix, displayMode));
}

void DeclaringForm::AddVarAndResource(const std::string& varName, const Variant& varVal,
                                      std::int16_t varType, std::int16_t varDecimal, bool varSolve,
                                      const Variant& varLBound, const Variant& varUBound,
                                      const Variant& varIncrement, const std::string& prefix,
                                      const std::string& suffix, const Variant& resourceId,
                                      std::int16_t displayMode) {
    AddVar(varName, varVal, varType, varDecimal, varSolve, varLBound, varUBound, varIncrement,
           prefix, suffix, displayMode);
    // The variable goes in first, then its resource id, so a call of this kind adds one entry to
    // each list.
    m_ResourceIds.push_back(resourceId);
}

void DeclaringForm::AddVarAndImage(const std::string& varName, const Variant& varVal,
                                   std::int16_t varType, std::int16_t varDecimal, bool varSolve,
                                   const Variant& varLBound, const Variant& varUBound,
                                   const Variant& varIncrement, const std::string& prefix,
                                   const std::string& suffix, const std::string& Filename,
                                   std::int16_t displayMode) {
    AddVar(varName, varVal, varType, varDecimal, varSolve, varLBound, varUBound, varIncrement,
           prefix, suffix, displayMode);
    // A file goes to its own list, so mixing id and file calls shifts one list against m_Vars.
    m_ImageFiles.push_back(Filename);
}

} // namespace marovin
