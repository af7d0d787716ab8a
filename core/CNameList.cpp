/*
 * Keeps the program's name tables as string vectors, hands out random indices into them, and turns
 * indices back into their texts. The constructor has to fill every table before any draw, because
 * each draw scales one value of the generator by the table's current size; an empty table would
 * make every draw 0. A template stores only the indices it drew, and each getter checks the index
 * against its own table before reading it, so an index is meaningful only with the getter matching
 * the draw that produced it.
 */
#include "core/CNameList.h"

#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <cmath>

namespace marovin {

namespace c_name_list {
namespace {

// The product stays in single precision on purpose: a stored seed must give the same index it
// always gave, and Rnd() < 1 keeps the floor below n for every table size here.
std::int16_t Draw(std::size_t n) {
    // With the 146 persons, Rnd() = 0.5 gives 73.0, so index 73; Rnd() = 0.9999 gives 145.98, so
    // index 145, the last entry. The largest table holds 146 entries, so the result always fits in
    // an int16_t.
    return static_cast<std::int16_t>(std::floor(Rnd() * static_cast<float>(n)));
}

// A bad index can only come from a damaged problem file: say so, and let the problem still read
// with the first entry standing in.
const std::string& Lookup(const std::vector<std::string>& table, std::int16_t index,
                          const char* getter) {
    // The negative test has to come first: cast to size_t, an index of -1 would become a huge
    // value that still fails the second test, but only by accident of the wrap. For the persons
    // table, index 146 fails the second test.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        MsgBox(std::string("CNameList:") + getter + ":  index out of bounds", MsgButtons::Ok,
               MsgIcon::Critical, kProgramTitle);
        return table.front();
    }
    return table[static_cast<std::size_t>(index)];
}

} // namespace
} // namespace c_name_list

CNameList::CNameList() {
    InitArrBanks();
    InitArrCorps();
    InitArrFemales();
    InitArrItems();
    InitArrItemsLarge();
    InitArrItemsMedium();
    InitArrItemsSmall();
    InitArrMales();
    InitArrMunicipal();
    InitArrNames();
}

// Each draw is bounded by the size of its own vector rather than by the header constants, so the
// range follows whatever the table actually holds: 146 persons give 0 to 145.
std::int16_t CNameList::NewNameIdx() const {
    return c_name_list::Draw(m_Names.size());
}
std::int16_t CNameList::NewCorpIdx() const {
    return c_name_list::Draw(m_Corps.size());
}
std::int16_t CNameList::NewBankIdx() const {
    return c_name_list::Draw(m_Banks.size());
}
std::int16_t CNameList::NewMuniIdx() const {
    return c_name_list::Draw(m_Munis.size());
}
std::int16_t CNameList::NewMaleIdx() const {
    return c_name_list::Draw(m_Males.size());
}
std::int16_t CNameList::NewFemaleIdx() const {
    return c_name_list::Draw(m_Females.size());
}
std::int16_t CNameList::NewItemIdx() const {
    return c_name_list::Draw(m_Items.size());
}
std::int16_t CNameList::NewItemLargeIdx() const {
    return c_name_list::Draw(m_ItemsLarge.size());
}
std::int16_t CNameList::NewItemMediumIdx() const {
    return c_name_list::Draw(m_ItemsMedium.size());
}
std::int16_t CNameList::NewItemSmallIdx() const {
    return c_name_list::Draw(m_ItemsSmall.size());
}

// The getters return a reference into the vector; it stays valid only while this CNameList lives
// and only until the matching InitArr function refills that table.
const std::string& CNameList::Name(std::int16_t index) const {
    return c_name_list::Lookup(m_Names, index, "Name");
}
const std::string& CNameList::Corp(std::int16_t index) const {
    return c_name_list::Lookup(m_Corps, index, "Corp");
}
const std::string& CNameList::Bank(std::int16_t index) const {
    return c_name_list::Lookup(m_Banks, index, "Bank");
}
const std::string& CNameList::Muni(std::int16_t index) const {
    return c_name_list::Lookup(m_Munis, index, "Muni");
}
const std::string& CNameList::Male(std::int16_t index) const {
    return c_name_list::Lookup(m_Males, index, "Male");
}
const std::string& CNameList::Female(std::int16_t index) const {
    return c_name_list::Lookup(m_Females, index, "Female");
}
const std::string& CNameList::Item(std::int16_t index) const {
    return c_name_list::Lookup(m_Items, index, "Item");
}
const std::string& CNameList::ItemLarge(std::int16_t index) const {
    return c_name_list::Lookup(m_ItemsLarge, index, "ItemLarge");
}
const std::string& CNameList::ItemMedium(std::int16_t index) const {
    return c_name_list::Lookup(m_ItemsMedium, index, "ItemMedium");
}
const std::string& CNameList::ItemSmall(std::int16_t index) const {
    return c_name_list::Lookup(m_ItemsSmall, index, "ItemSmall");
}

} // namespace marovin
