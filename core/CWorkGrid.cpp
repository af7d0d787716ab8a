/*
 * Holds a fixed 30 by 3 table of floats with titles: the setters clamp the declared size, the
 * writers check against it, and the readers check only the fixed room.
 */
#include "core/CWorkGrid.h"

#include "platform/Dialogs.h"

#include <algorithm>

namespace marovin {
namespace c_work_grid {
namespace {

// Tests against the fixed room, not Rows or Cols, so a cell beyond the declared size still reads
// back what it holds.
bool inRoom(int index, int room) {
    return index >= 0 && index < room;
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace
} // namespace c_work_grid

// Only the upper bound is checked: 40 becomes 30, while a negative count is kept as given.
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
    // With Rows at 5, an arrSize of 5 fills rows 0 to 4 and an arrSize of 6 stores nothing, the
    // title included.
    if (arrSize > m_rows) {
        MsgBox("CWorkGridAssignColumnVal:  invalid row index");
        return;
    }
    // The shorter of arrSize and the span decides: arrSize 4 with two values fills rows 0 and 1
    // and leaves rows 2 and 3 as they were; a negative arrSize writes nothing.
    const int n = std::min<int>(arrSize, static_cast<int>(arr.size()));
    for (int i = 0; i < n; ++i) {
        m_values[c_work_grid::at(i)][c_work_grid::at(colNum)] = arr[c_work_grid::at(i)];
    }
    // Without a title the column keeps the one it had.
    if (ColTitle) {
        m_colTitles[c_work_grid::at(colNum)] = *ColTitle;
    }
}

void CWorkGrid::AssignRowTitle(std::span<const std::string> arr, std::int16_t arrSize) {
    if (arrSize > m_rows) {
        MsgBox("CWorkGridAssignRowTitle:  invalid row index");
        return;
    }
    const int n = std::min<int>(arrSize, static_cast<int>(arr.size()));
    for (int i = 0; i < n; ++i) {
        m_rowTitles[c_work_grid::at(i)] = arr[c_work_grid::at(i)];
    }
}

float CWorkGrid::GetVal(std::int16_t rowNum, std::int16_t colNum) const {
    if (!c_work_grid::inRoom(rowNum, kMaxRows) || !c_work_grid::inRoom(colNum, kMaxCols)) {
        return 0.0f;
    }
    return m_values[c_work_grid::at(rowNum)][c_work_grid::at(colNum)];
}

std::string CWorkGrid::RowTitle(std::int16_t rowNum) const {
    return c_work_grid::inRoom(rowNum, kMaxRows) ? m_rowTitles[c_work_grid::at(rowNum)]
                                                 : std::string();
}

std::string CWorkGrid::ColTitle(std::int16_t colNum) const {
    return c_work_grid::inRoom(colNum, kMaxCols) ? m_colTitles[c_work_grid::at(colNum)]
                                                 : std::string();
}

} // namespace marovin
