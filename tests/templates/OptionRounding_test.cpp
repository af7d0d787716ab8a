// The options a student reads are the answer rounded once, to the decimals its option shows: the
// correct option is the family's correct value rounded once, the wrong ones are that figure moved
// by tenths and rounded alike, and a problem stored before keeps the options it showed.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/CTemplate.h"
#include "core/ProblemRunner.h"
#include "core/Variant.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/Sweeps.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/OptionFigure.h"
#include "templates/QuestionText.h"
#include "templates/TemplateBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace marovin::optionrounding_test {
namespace {

using test::OptionOnce;

// The number an option shows: "$217,174.26" is 217174.26, "$-5.07 million" -5.07.
double FigureOf(const std::string& option) {
    std::string digits;
    for (const char c : option) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            digits += c;
        } else if (c != '$' && c != ',' && !digits.empty()) {
            break;
        }
    }
    return std::strtod(digits.c_str(), nullptr);
}

using OptionRounding = test::MarovinTest;

TEST_F(OptionRounding, AFigureIsRoundedOnceAsTheDecimalItStandsFor) {
    struct Case {
        double value;
        std::int16_t decimals;
        const char* text;
    };
    const Case cases[] = {
        {978.894953, 2, "978.89"},   // a callable bond's tree value: once, not via "978.895"
        {169287.47, 0, "169287"},    // a balance shown in whole dollars: not via "169287.5"
        {217174.26, 2, "217174.26"}, // eight digits: more than a single holds
        {0.125, 2, "0.13"},          // a half goes up
        {-0.125, 2, "-0.13"},        // on the magnitude
        {2.5, 0, "3"},
        {1.005, 2, "1.01"},             // a half, though the double is 1.00499999999999989...
        {123.635, 2, "123.64"},         // the double nearest a half stands for the half
        {123.63499999999, 2, "123.63"}, // a figure a hair below the half
        {0.5, 2, "0.50"},               // every decimal written
        {-0.001, 2, "0.00"},            // a figure that reads as zero has no sign
        {99.996, 2, "100.00"},
        {0.00135274, 7, "0.0013527"},
        {1.23456705, 7, "1.2345671"},
        {12345678.9, 1, "12345678.9"},
        {56.0, 0, "56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RoundedText(c.value, c.decimals), c.text);
    }
    // A single worked to 7.85 holds 7.8499999 and to 3.35 holds 3.3499999: halves all the same.
    EXPECT_EQ(RoundedText(7.85f, 1), "7.9");
    EXPECT_EQ(RoundedText(3.35f, 1), "3.4");
    EXPECT_EQ(RoundedText(static_cast<float>(978.894953), 2), "978.89");
}

TEST_F(OptionRounding, ANewSlotShowsItsFigureExactlyAndAStoredSlotAsItAlwaysDid) {
    struct Case {
        AnswerForm form;
        const char* slot;
        const char* shown;
    };
    const Case cases[] = {
        // New slots, written to the option's decimals: shown as written, however many digits.
        {AnswerForm::Money2, "978.89", "$978.89"},
        {AnswerForm::Money2, "217174.26", "$217,174.26"},
        {AnswerForm::Fixed2, "217174.26", "217174.26"},
        {AnswerForm::Money0, "169287", "$169,287"},
        {AnswerForm::Money3Million, "12345.679", "$12,345.679 million"},
        {AnswerForm::Fixed3Grouped, "1234567.891", "1,234,567.891"},
        {AnswerForm::Fixed7, "1.2345671", "1.2345671"},
        {AnswerForm::Money2, "0.00", "$0.00"},
        {AnswerForm::Percent2, "-0.00", "0.00%"},
        {AnswerForm::BasisPoints, "56", "56 basis points"},
        // Stored slots hold a single's general text and are rounded through the single, as
        // before: 978.895 is 978.89502 as a single.
        {AnswerForm::Money2, "978.895", "$978.90"},
        {AnswerForm::Money0, "169287.5", "$169,288"},
        {AnswerForm::Fixed2, "217174.3", "217174.30"},
        {AnswerForm::Money2, "0", "$0"},
        {AnswerForm::Money3Million, "12345.6785", "$12,345.679 million"},
        {AnswerForm::Percent2, "2.9E+07", "29000000.00%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(OptionText(c.form, c.slot), c.shown);
    }
}

// A stored slot of at most seven digits written to its option's decimals reads the same whether
// it is taken as written or through the single, as before: every such text, near the top of the
// range of each number of decimals, where a single's steps are widest.
TEST_F(OptionRounding, SevenDigitsToTheOptionsDecimalsReadAsTheSingleReadThem) {
    struct Range {
        AnswerForm form;
        int decimals;
    };
    for (const Range r : {Range{AnswerForm::Money0, 0},
                          {AnswerForm::Percent1, 1},
                          {AnswerForm::Fixed2, 2},
                          {AnswerForm::Fixed3Grouped, 3},
                          {AnswerForm::Fixed4, 4},
                          {AnswerForm::Fixed5, 5},
                          {AnswerForm::Fixed7, 7}}) {
        SCOPED_TRACE(r.decimals);
        const double unit = std::pow(10.0, -r.decimals);
        // The sanitizer build takes every 97th text: the reading is the same code for each.
        const std::int64_t stride = test::kWholeSweeps ? 1 : 97;
        for (std::int64_t units = 9'800'000; units <= 9'999'999 && !HasFailure(); units += stride) {
            char slot[32];
            std::snprintf(slot, sizeof slot, "%.*f", r.decimals, static_cast<double>(units) * unit);
            const double single = std::strtof(slot, nullptr);
            ASSERT_EQ(OptionText(r.form, slot), test::OptionOfBinary(r.form, single)) << slot;
        }
    }
}

// --- Every served problem ------------------------------------------------------------------------

class ServedOptions : public test::MarovinTest {
protected:
    // Every id of the family in every wording over `seeds` seeds: the correct option is the
    // family's correct value rounded once, and each wrong one is that option's figure moved by
    // one to three tenths either way, rounded to the option's unit.
    template <typename Family> void ExpectOptionsRoundedOnce(std::uint32_t seeds) {
        for (const SubTopic<Family>& row : Family::Table().rows) {
            if (!test::FigureFormOf(row.form)) {
                continue; // a decision or a text: nothing to round
            }
            const double unit = std::pow(10.0, -test::FigureFormOf(row.form)->decimals);
            for (std::int16_t wording = 1; wording <= row.wordings; ++wording) {
                if (!test::SweepVisits(row.id, wording, row.wordings)) {
                    continue;
                }
                for (std::uint32_t seed = 1; seed <= test::SweptDraws(seeds) && !HasFailure();
                     ++seed) {
                    SCOPED_TRACE(testing::Message() << "id " << row.id << ", wording " << wording
                                                    << ", seed " << seed);
                    SeedRandom(seed * 6151u + static_cast<std::uint32_t>(row.id * 13 + wording));
                    Family t;
                    t.SetListObject(&names);
                    t.setTemplateId(row.id);
                    const ProblemText shown = RunNewProblem(t, wording);
                    const Variant correct = row.correct(t);
                    const std::string& marked =
                        shown.options[static_cast<std::size_t>(shown.correctIdx)];
                    EXPECT_EQ(marked, OptionOnce(row.form, correct))
                        << testing::PrintToString(VariantToDouble(correct));

                    EXPECT_EQ(
                        std::set<std::string>(shown.options.begin(), shown.options.end()).size(),
                        shown.options.size());
                    const double figure = FigureOf(marked);
                    for (std::size_t i = 0; i < shown.options.size(); ++i) {
                        if (i == static_cast<std::size_t>(shown.correctIdx)) {
                            continue;
                        }
                        const double wrong = FigureOf(shown.options[i]);
                        const bool moved = std::ranges::any_of(
                            std::array{0.7, 0.8, 0.9, 1.1, 1.2, 1.3}, [&](double by) {
                                return std::abs(wrong - figure * by) <= unit / 2.0 + 1e-9;
                            });
                        EXPECT_TRUE(moved) << shown.options[i] << " beside " << marked;
                    }
                }
            }
        }
    }

    CNameList names;
};

TEST_F(ServedOptions, CashFlows) {
    ExpectOptionsRoundedOnce<CDCF>(100);
}
TEST_F(ServedOptions, Bonds) {
    ExpectOptionsRoundedOnce<CBV>(100);
}
TEST_F(ServedOptions, TermStructure) {
    ExpectOptionsRoundedOnce<CIR>(100);
}
TEST_F(ServedOptions, Mortgages) {
    ExpectOptionsRoundedOnce<CAlg3>(100);
}
TEST_F(ServedOptions, CallableBonds) {
    ExpectOptionsRoundedOnce<CAlg4>(50);
}
TEST_F(ServedOptions, StockValuation) {
    ExpectOptionsRoundedOnce<CSV>(100);
}
TEST_F(ServedOptions, Portfolios) {
    ExpectOptionsRoundedOnce<CPD>(100);
}
TEST_F(ServedOptions, Capm) {
    ExpectOptionsRoundedOnce<CCAPM>(100);
}
TEST_F(ServedOptions, CostOfCapital) {
    ExpectOptionsRoundedOnce<CCC>(100);
}
TEST_F(ServedOptions, ProjectValuation) {
    ExpectOptionsRoundedOnce<CPV>(100);
}
TEST_F(ServedOptions, FinancialStatements) {
    ExpectOptionsRoundedOnce<CFSA>(100);
}

// Draws where the option used to be rounded twice, through the seven digits of the slot.
TEST_F(ServedOptions, TheDrawsThatWereRoundedTwiceAreRoundedOnce) {
    struct Case {
        std::int16_t id;
        std::int16_t wording;
        std::uint32_t seed;
        const char* marked;
    };
    // (The callable-bond draw the examiner found, 1809 wording 4 at seed 471043, reads today's
    // values at the tree's root now and draws another bond; the property above covers 1809.)
    const Case cases[] = {
        // $169,287.47 in whole dollars: the slot held "169287.5", and the option read $169,288.
        {1414, 1, 419307, "$169,287"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ProblemText shown = test::DrawnFromSeed(names, c.id, c.wording, c.seed);
        EXPECT_EQ(shown.options[static_cast<std::size_t>(shown.correctIdx)], c.marked);
    }
}

// --- Stored problems ---------------------------------------------------------------------------

// How a stored slot has always read: its general text as a single, rounded to the option, an
// exact zero as a bare "0".
std::string ReadAsBefore(AnswerForm form, const std::string& slot) {
    const float single = std::strtof(slot.c_str(), nullptr);
    std::string text = test::OptionOfBinary(form, single);
    const std::size_t point = text.find("0.");
    if (single == 0.0f && point != std::string::npos) {
        text.erase(point + 1, static_cast<std::size_t>(test::FigureFormOf(form)->decimals) + 1);
    }
    return text;
}

// Every record of the committed problem files shows the options it showed before: each slot's
// general text read as a single and rounded to the option, an exact zero as "0".
TEST_F(ServedOptions, StoredProblemsShowTheOptionsTheyAlwaysShowed) {
    test::TempFolder folder;
    std::vector<std::filesystem::path> files;
    for (const char* where : {"fuzz", "runs"}) {
        for (const auto& entry : std::filesystem::directory_iterator(test::DataPath(where))) {
            if (entry.path().extension() == ".zav") {
                files.push_back(entry.path());
            }
        }
    }
    ASSERT_GE(files.size(), 20u);
    int records = 0;
    for (const std::filesystem::path& original : files) {
        SCOPED_TRACE(original.filename().string());
        const std::filesystem::path path = folder.path() / original.filename();
        std::filesystem::copy_file(original, path);
        CFile file;
        file.setName(path.string());
        file.setWarning(false);
        CTemplate ids;
        ASSERT_TRUE(file.OpenFileReview(ids));
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            const std::int16_t id = ids.GetTemplateID(i);
            SCOPED_TRACE(testing::Message() << "record " << i << ", id " << id);
            std::string code;
            ASSERT_TRUE(file.ReadProblemFileFormName(code));
            const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
            ASSERT_TRUE(t);
            t->SetListObject(&names);
            t->setTemplateId(id);
            test::RecordingAnswerMarkers markers(t->numAns());
            const std::optional<ProblemText> stored = RunStoredProblem(*t, [&] {
                std::int16_t number = 0;
                return file.FileInProblemBinary(&markers, *t, true, number);
            });
            if (!stored) {
                continue; // a damaged record, which some fuzzing seeds hold, is never shown
            }
            const AnswerSlots& slots = dynamic_cast<TemplateBase&>(*t).Answers();
            const std::optional<AnswerForm> form = test::FormOf(id);
            ASSERT_TRUE(form);
            if (!test::FigureFormOf(*form)) {
                continue;
            }
            ++records;
            for (std::size_t a = 0; a < stored->options.size(); ++a) {
                EXPECT_EQ(stored->options[a], ReadAsBefore(*form, slots[a])) << slots[a];
            }
        }
        file.CloseFile();
    }
    EXPECT_GE(records, 30);
}

} // namespace
} // namespace marovin::optionrounding_test
