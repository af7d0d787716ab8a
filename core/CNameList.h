#pragma once

// The tables of names that problem texts use: persons, corporations, banks, municipal
// utilities, men, women and four tables of things people buy. A template draws indices once per
// problem, keeps them in its fields and its stored record, and reads the texts back through the
// getters whenever it words the question. Stored problems therefore hold indices, never names:
// the counts and the order of every table are part of the problem-file format and must never
// change.

#include <cstdint>
#include <string>
#include <vector>

namespace marovin {

class CNameList {
public:
    // Fills all ten tables, in the order banks, corporations, women, items, large items, medium
    // items, small items, men, municipal utilities, persons.
    CNameList();

    void InitArrBanks();
    void InitArrCorps();
    void InitArrFemales();
    void InitArrItems();
    void InitArrItemsLarge();
    void InitArrItemsMedium();
    void InitArrItemsSmall();
    void InitArrMales();
    void InitArrMunicipal();
    void InitArrNames();

    // Each draw takes one value of the program's generator: Int(Rnd() * N).
    std::int16_t NewNameIdx() const;
    std::int16_t NewCorpIdx() const;
    std::int16_t NewBankIdx() const;
    std::int16_t NewMuniIdx() const;
    std::int16_t NewMaleIdx() const;
    std::int16_t NewFemaleIdx() const;
    std::int16_t NewItemIdx() const;
    std::int16_t NewItemLargeIdx() const;
    std::int16_t NewItemMediumIdx() const;
    std::int16_t NewItemSmallIdx() const;

    // The entries of the tables whose indices problems store; a stored index lies below its
    // table's count, and a record holding another is damaged.
    static constexpr std::int16_t kNameCount = 146;
    static constexpr std::int16_t kCorpCount = 141;
    static constexpr std::int16_t kBankCount = 93;
    static constexpr std::int16_t kMuniCount = 140;
    static constexpr std::int16_t kMaleCount = 87;
    static constexpr std::int16_t kFemaleCount = 104;

    // An index outside the table (a damaged problem file) shows "CNameList:<getter>:  index out
    // of bounds" and reads entry 0.
    const std::string& Name(std::int16_t index) const;
    const std::string& Corp(std::int16_t index) const;
    const std::string& Bank(std::int16_t index) const;
    const std::string& Muni(std::int16_t index) const;
    const std::string& Male(std::int16_t index) const;
    const std::string& Female(std::int16_t index) const;
    const std::string& Item(std::int16_t index) const;
    const std::string& ItemLarge(std::int16_t index) const;
    const std::string& ItemMedium(std::int16_t index) const;
    const std::string& ItemSmall(std::int16_t index) const;

private:
    std::vector<std::string> m_Names;
    std::vector<std::string> m_Corps;
    std::vector<std::string> m_Banks;
    std::vector<std::string> m_Munis;
    std::vector<std::string> m_Males;
    std::vector<std::string> m_Females;
    std::vector<std::string> m_Items;
    std::vector<std::string> m_ItemsLarge;
    std::vector<std::string> m_ItemsMedium;
    std::vector<std::string> m_ItemsSmall;
};

} // namespace marovin
