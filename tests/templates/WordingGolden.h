#pragma once

// The golden tables of question wordings: one row per (template id, wording number) with the
// question for the fields a test fixture sets, written out by hand from the wording lists.

#include "support/MarovinTest.h"
#include "templates/TestableCDCF.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace marovin::test {

struct GoldenRow {
    std::int16_t id = 0;
    std::int16_t wording = 0;
    std::string question;
};

// Reads tests/data/<file>: a header line, then id TAB wording TAB question (blanks kept).
inline std::vector<GoldenRow> ReadWordingGolden(const std::string& file) {
    std::ifstream in(DataPath(file));
    EXPECT_TRUE(in) << file;
    std::vector<GoldenRow> rows;
    std::string line;
    std::getline(in, line); // column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id;
        std::string wording;
        GoldenRow row;
        std::getline(fields, id, '\t');
        std::getline(fields, wording, '\t');
        std::getline(fields, row.question); // the rest of the line, trailing blanks and all
        row.id = static_cast<std::int16_t>(std::stoi(id));
        row.wording = static_cast<std::int16_t>(std::stoi(wording));
        rows.push_back(row);
    }
    return rows;
}

// The cash-flow template's wording fixture: the shared one (WordingTest.h), its problem also
// known as `dcf`, whose questions the cash-flow tests check against their golden tables.
class WordingTest : public WordingTestOf<TestableCDCF> {
protected:
    TestableCDCF& dcf = problem;
};

} // namespace marovin::test
