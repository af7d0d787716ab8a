#include "core/CWorkGrid.h"

#include "platform/Dialogs.h"

#include <algorithm>

namespace marovin {
namespace {

bool inRoom(int index, int room) {
    return index >= 0 && index < room;
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void CWorkGrid::setRows(std::int16_t numRows) {
    if (numRows > kMaxRows) {
        MsgBox("CWorkGrid:Rows:  input value exceeds maximum of 30");
        numRows = kMaxRows;
    }
    m_rows = numRows;
}

void CWorkGrid::setCols(std::int16_t numCols) {
    if (numCols > kMaxCols) {
        MsgBox("CWorkGrid:Cols:  input value exceeds maximum of 3");
        numCols = kMaxCols;
    }
    m_cols = numCols;
}

void CWorkGrid::AssignColumnVal(std::int16_t colNum, std::span<const float> arr,
                                std::int16_t arrSize, const std::optional<std::string>& ColTitle) {
    // A negative column would write outside the grid; it is refused like one beyond Cols.
    if (colNum >= m_cols || colNum < 0) {
        MsgBox("CWorkGridAssignColumnVal:  invalid column index");
        return;
    }
    if (arrSize > m_rows) {
        MsgBox("CWorkGridAssignColumnVal:  invalid row index");
        return;
    }
    const int n = std::min<int>(arrSize, static_cast<int>(arr.size()));
    for (int i = 0; i < n; ++i) {
        m_values[at(i)][at(colNum)] = arr[at(i)];
    }
    if (ColTitle) {
        m_colTitles[at(colNum)] = *ColTitle;
    }
}

void CWorkGrid::AssignRowTitle(std::span<const std::string> arr, std::int16_t arrSize) {
    if (arrSize > m_rows) {
        MsgBox("CWorkGridAssignRowTitle:  invalid row index");
        return;
    }
    const int n = std::min<int>(arrSize, static_cast<int>(arr.size()));
    for (int i = 0; i < n; ++i) {
        m_rowTitles[at(i)] = arr[at(i)];
    }
}

float CWorkGrid::GetVal(std::int16_t rowNum, std::int16_t colNum) const {
    if (!inRoom(rowNum, kMaxRows) || !inRoom(colNum, kMaxCols)) {
        return 0.0f;
    }
    return m_values[at(rowNum)][at(colNum)];
}

std::string CWorkGrid::RowTitle(std::int16_t rowNum) const {
    return inRoom(rowNum, kMaxRows) ? m_rowTitles[at(rowNum)] : std::string();
}

std::string CWorkGrid::ColTitle(std::int16_t colNum) const {
    return inRoom(colNum, kMaxCols) ? m_colTitles[at(colNum)] : std::string();
}

} // namespace marovin
