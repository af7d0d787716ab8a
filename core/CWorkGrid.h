#pragma once

// A small table of singles with row and column titles that a template hands to the worksheet's
// grid view: spot rates by half-year, a growth stock's dividends. Up to 30 rows and 3 columns.
// Set Rows and Cols first; columns and row titles must fit them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace marovin {

class CWorkGrid {
public:
    static constexpr std::int16_t kMaxRows = 30;
    static constexpr std::int16_t kMaxCols = 3;

    std::int16_t Cols() const { return m_cols; }
    std::int16_t Rows() const { return m_rows; }
    // Above the maximum: a message, and the maximum is taken.
    void setRows(std::int16_t numRows);
    void setCols(std::int16_t numCols);

    // Fills rows 0 .. arrSize - 1 of column colNum from `arr`; a column outside Cols or more
    // values than Rows is refused with a message and stores nothing.
    void AssignColumnVal(std::int16_t colNum, std::span<const float> arr, std::int16_t arrSize,
                         const std::optional<std::string>& ColTitle = std::nullopt);
    void AssignRowTitle(std::span<const std::string> arr, std::int16_t arrSize);

    // A cell or title outside the grid's room reads as 0 or "".
    float GetVal(std::int16_t rowNum, std::int16_t colNum) const;
    std::string RowTitle(std::int16_t rowNum) const;
    std::string ColTitle(std::int16_t colNum) const;

private:
    std::int16_t m_rows = 0;
    std::int16_t m_cols = 0;
    std::array<std::array<float, kMaxCols>, kMaxRows> m_values{};
    std::array<std::string, kMaxRows> m_rowTitles;
    std::array<std::string, kMaxCols> m_colTitles;
};

} // namespace marovin
