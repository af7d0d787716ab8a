// A stored record whose option texts or whole numbers no drawn problem holds is damaged: it reads
// as such, says nothing itself (no box for a wording number or a name index), and the record after
// it reads and shows as ever. The same fields at the edges of what the draws give read sound and
// show without a box. The edges are worked from the draws by hand: each case names the draw.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/CTemplate.h"
#include "core/ProblemRunner.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/OptionFigure.h"
#include "templates/SubTopicTable.h"
#include "templates/TestableCAlg3.h"
#include "templates/TestableCAlg4.h"
#include "templates/TestableCBV.h"
#include "templates/TestableCCAPM.h"
#include "templates/TestableCCC.h"
#include "templates/TestableCDCF.h"
#include "templates/TestableCFSA.h"
#include "templates/TestableCIR.h"
#include "templates/TestableCPD.h"
#include "templates/TestableCPV.h"
#include "templates/TestableCSV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace marovin::damagedrecords_test {
namespace {

using Problem = std::unique_ptr<TemplateClass>;
using Change = std::function<void(TemplateClass&)>;

template <typename Testable> Problem Make() {
    return std::make_unique<Testable>();
}

template <typename Testable> Testable& As(TemplateClass& t) {
    return dynamic_cast<Testable&>(t);
}

class DamagedRecords : public test::MarovinTest {
protected:
    test::TempFolder folder;
    CNameList names;

    // A problem of `id` as a run draws it, in its first wording.
    Problem Drawn(Problem (*make)(), std::int16_t id) {
        Problem t = make();
        t->SetListObject(&names);
        t->setTemplateId(id);
        RunNewProblem(*t, 1);
        return t;
    }

    // A file of two problems of `id`: the first drawn and then changed, the second as drawn.
    // What a review shows of each: nothing for a damaged record.
    std::vector<std::optional<ProblemText>> Reviewed(Problem (*make)(), std::int16_t id,
                                                     const Change& change) {
        Problem changed = Drawn(make, id);
        change(*changed);
        const Problem sound = Drawn(make, id);
        // A run's file: its records are a save file's, and it waits for no sync.
        std::string path;
        {
            CFile file;
            file.OpenFileTempSave();
            EXPECT_TRUE(file.IsFileOpen());
            path = file.Name();
            test::RecordingAnswerMarkers markers;
            for (TemplateClass* t : {changed.get(), sound.get()}) {
                markers.state.options.resize(static_cast<std::size_t>(t->numAns()));
                file.FileOutProblemBinary(&markers, *t, 1);
            }
            file.CloseFile();
        }
        dialogs.Clear();
        std::vector<std::optional<ProblemText>> shown;
        CFile file;
        file.setName(path);
        file.settitle("review.zav");
        CTemplate ids;
        EXPECT_TRUE(file.OpenFileReview(ids));
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            std::string code;
            EXPECT_TRUE(file.ReadProblemFileFormName(code));
            Problem t = GetClassFromTemplate(ids.GetTemplateID(i));
            t->SetListObject(&names);
            t->setTemplateId(ids.GetTemplateID(i));
            test::RecordingAnswerMarkers markers(t->numAns());
            shown.push_back(RunStoredProblem(*t, [&] {
                std::int16_t number = 0;
                return file.FileInProblemBinary(&markers, *t, true, number);
            }));
        }
        file.CloseFile();
        std::filesystem::remove(path);
        return shown;
    }

    // The changed record reads as damaged or as sound, and nothing says anything either way; the
    // record after it shows.
    void ExpectRead(Problem (*make)(), std::int16_t id, const Change& change, bool damaged) {
        const std::vector<std::optional<ProblemText>> shown = Reviewed(make, id, change);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].has_value(), !damaged);
        if (shown[0]) {
            EXPECT_FALSE(shown[0]->question.empty());
            for (const std::string& option : shown[0]->options) {
                EXPECT_FALSE(option.empty());
            }
        }
        ASSERT_TRUE(shown[1].has_value()) << "the record after it still shows";
        EXPECT_FALSE(shown[1]->question.empty());
        EXPECT_TRUE(dialogs.Texts().empty()) << testing::PrintToString(dialogs.Texts());
    }

    std::function<void(Problem (*)(), std::int16_t, const Change&, bool)> Reader() {
        return [this](Problem (*make)(), std::int16_t id, const Change& change, bool damaged) {
            ExpectRead(make, id, change, damaged);
        };
    }
};

// --- Option texts -------------------------------------------------------------------------------

struct Family {
    const char* code;
    std::int16_t id;
    Problem (*make)();
    void (*setSlot)(TemplateClass&, std::size_t, const std::string&);
    // The largest size any answer of the family takes in the unit of the id's options (money, a
    // rate, periods, a number): the top of the range its record gives the largest figure such an
    // answer comes from.
    double largestAnswer;
};

template <typename Testable>
void SetSlot(TemplateClass& t, std::size_t slot, const std::string& s) {
    As<Testable>(t).m_Answers[slot] = s;
}

template <typename Testable>
Family FamilyOf(const char* code, std::int16_t id, double largestAnswer = 0) {
    return {code, id, &Make<Testable>, &SetSlot<Testable>, largestAnswer};
}

// One id of every family whose options show a figure, and the largest answer of the family in
// that id's unit.
const std::vector<Family>& FigureFamilies() {
    static const std::vector<Family> families = {
        FamilyOf<test::TestableCBV>("BV", 1000, 20000),   // $1,024.57; bond prices
        FamilyOf<test::TestableCIR>("IR", 1300, 5000),    // basis points; spreads
        FamilyOf<test::TestableCCAPM>("CAPM", 2000, 200), // percent; returns
        FamilyOf<test::TestableCPD>("PD", 2200, 500),     // percent; deviations
        FamilyOf<test::TestableCSV>("SV", 2105, 5000),    // money; future prices
        FamilyOf<test::TestableCCC>("CC", 2300, 500),     // percent; costs of equity
        FamilyOf<test::TestableCFSA>("FSA", 2500, 5e7),   // ratios; statement figures
        FamilyOf<test::TestableCPV>("PV", 2401, 500),     // money; NPVs in millions
        FamilyOf<test::TestableCDCF>("DCF", 1500, 5e8),   // money; growing perpetuities
        FamilyOf<test::TestableCAlg3>("AL3", 1400, 200),  // percent; mortgage rates
        FamilyOf<test::TestableCAlg4>("AL4", 1800, 200),  // percent; yields
    };
    return families;
}

// No writer writes these, and shown they read "$nan", "n.an%", "$i.nf", "$-i.nf", a 39- or
// 300-digit amount, an empty option or a trillion.
const std::vector<std::string>& HostileTexts() {
    static const std::vector<std::string> texts = {
        "nan", "inf", "-inf", "-1e39", "3e38", std::string(300, '9'), "", "abc", "1e12",
        // What the general text of a single says of such numbers, and the limit itself.
        "NaN", "Inf", "-Inf", "1E+12", "-1E+12",
        // Near a figure, but not as any writer puts it.
        " 5", "5 ", "+5", "05", "5.", ".5", "-0", "-0.00", "1e-05", "5,000", "$5", "5%",
        "0." + std::string(300, '0') + "1"};
    return texts;
}

// What a writer puts in a slot: the general text of a single, a double or a whole number, as the
// records written before options were rounded once hold them, and a figure rounded to the
// option's decimals.
std::vector<std::string> WrittenTexts(int decimals) {
    std::vector<std::string> texts = {"0",         "978.895",  "-5.07",        "1E-05",
                                      "2.9E+07",   "-1.5E-07", "999999999999", "12345678",
                                      "0.1234568", "4.13"};
    std::string rounded = "12";
    if (decimals > 0) {
        rounded += "." + std::string(static_cast<std::size_t>(decimals), '5');
    }
    texts.push_back(rounded);
    texts.push_back("-" + rounded);
    texts.push_back(decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0')
                                 : "0");
    return texts;
}

TEST_F(DamagedRecords, AnOptionTextNoWriterWritesMakesTheRecordDamagedInEveryFamily) {
    for (const Family& f : FigureFamilies()) {
        for (const std::string& text : HostileTexts()) {
            for (const std::size_t slot : {std::size_t{0}, std::size_t{3}}) {
                SCOPED_TRACE(testing::Message() << f.code << " " << f.id << " slot " << slot
                                                << " \"" << text.substr(0, 20) << "\"");
                ExpectRead(
                    f.make, f.id, [&](TemplateClass& t) { f.setSlot(t, slot, text); }, true);
            }
        }
    }
}

// The texts of figures a family's answers can take; the sizes beyond them are tried below.
TEST_F(DamagedRecords, OptionTextsAsTheWritersWriteThemReadSoundInEveryFamily) {
    for (const Family& f : FigureFamilies()) {
        const std::optional<AnswerForm> form = test::FormOf(f.id);
        ASSERT_TRUE(form);
        const std::optional<test::FigureForm> figure = test::FigureFormOf(*form);
        ASSERT_TRUE(figure);
        for (const std::string& text : WrittenTexts(figure->decimals)) {
            if (std::abs(std::strtod(text.c_str(), nullptr)) > f.largestAnswer) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << f.code << " " << f.id << " \"" << text << "\"");
            ExpectRead(
                f.make, f.id, [&](TemplateClass& t) { f.setSlot(t, 0, text); }, false);
        }
    }
}

// A family's options lie within the size its answers take and the 30 % either way of the correct
// one that the wrong answers reach: beyond three times that, an option is no writer's, however
// it is written. A 12-digit option, below the reader's own limit, was seen beside a bond price of
// $1,034.73 as "$999999,995,904.00".
TEST_F(DamagedRecords, AnOptionFarBeyondTheSizeOfItsFamilysAnswersMakesTheRecordDamaged) {
    for (const Family& f : FigureFamilies()) {
        const std::optional<AnswerForm> form = test::FormOf(f.id);
        ASSERT_TRUE(form);
        const int decimals = test::FigureFormOf(*form)->decimals;
        const auto written = [decimals](double figure) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", decimals, figure);
            return std::string(text);
        };
        const double reached = 1.3 * f.largestAnswer;
        const std::vector<std::pair<std::string, bool>> cases = {
            {written(reached), false},    {written(-reached), false},
            {written(3 * reached), true}, {written(-3 * reached), true},
            {"999999995904", true},       {"-999999995904", true},
            {"9.99E+11", true},
        };
        for (const auto& [text, damaged] : cases) {
            for (const std::size_t slot : {std::size_t{0}, std::size_t{3}}) {
                SCOPED_TRACE(testing::Message()
                             << f.code << " " << f.id << " slot " << slot << " \"" << text << "\"");
                ExpectRead(
                    f.make, f.id,
                    [&f, slot, &text = text](TemplateClass& t) { f.setSlot(t, slot, text); },
                    damaged);
            }
        }
    }
}

// Each option is judged by the unit its sub-topic's answers take, not by the largest of its
// family: a rate or a term as large as the family's largest amount is no writer's.
TEST_F(DamagedRecords, AnOptionIsJudgedByTheSizeOfItsOwnUnit) {
    struct Case {
        std::int16_t id;
        const char* text;
        bool damaged;
    };
    const Case cases[] = {
        {1504, "70000000.7", true}, // "70000000.7%": rates reach 200 %
        {1504, "260.0", false},
        {1611, "90000000", true}, // "90000000 years": terms reach 500 years
        {1611, "650", false},
        {1500, "90000000", false}, // "$90,000,000": amounts reach $500 million
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " \"" << c.text << "\"");
        ExpectRead(
            &Make<test::TestableCDCF>, c.id,
            [&](TemplateClass& t) { As<test::TestableCDCF>(t).m_Answers[0] = c.text; }, c.damaged);
    }
}

// A decision's slot holds its code, and an arbitrage's the action itself.
struct DecisionText {
    std::int16_t id;
    std::string text;
    bool damaged;
};

TEST_F(DamagedRecords, ADecisionsOptionIsOneOfItsTwoActions) {
    const DecisionText cases[] = {
        {2005, "1", false},
        {2005, "2", false},
        {2005, "0", true},
        {2005, "3", true},
        {2005, "1.0", true},
        {2005, "Buy", true},
        {2005, "nan", true},
        {2005, "", true},
        {2005, "-1", true},
        {2005, "1E+00", true},
        {1308, "Buy Treasury", false},
        {1309, "Sell Treasury", false},
        {1310, "", true},
        {1308, "nan", true},
        {1308, "Buy", true},
        {1309, "buy treasury", true},
        {1310, "Sell Treasury ", true},
        {1308, "1", true},
    };
    for (const DecisionText& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " \"" << c.text << "\"");
        for (const std::size_t slot : {std::size_t{0}, std::size_t{1}}) {
            if (c.id == 2005) {
                ExpectRead(
                    &Make<test::TestableCCAPM>, c.id,
                    [&](TemplateClass& t) { SetSlot<test::TestableCCAPM>(t, slot, c.text); },
                    c.damaged);
            } else {
                ExpectRead(
                    &Make<test::TestableCIR>, c.id,
                    [&](TemplateClass& t) {
                        // The other option names the other action, as the writer pairs them.
                        const bool buy = c.text == "Buy Treasury";
                        SetSlot<test::TestableCIR>(t, 1 - slot,
                                                   buy ? "Sell Treasury" : "Buy Treasury");
                        SetSlot<test::TestableCIR>(t, slot, c.text);
                    },
                    c.damaged);
            }
        }
    }
}

// --- Whole numbers ------------------------------------------------------------------------------

using Set = std::function<void(TemplateClass&, int)>;

// A whole number of a record, the values the draws give at its edges and the values just past
// them (and others no draw gives).
struct WholeNumber {
    const char* field;
    std::int16_t id;
    Problem (*make)();
    Set set;
    std::vector<int> sound;
    std::vector<int> damaged;
};

template <typename Testable, typename Field> Set Plain(Field Testable::*field) {
    return [field](TemplateClass& t, int v) { As<Testable>(t).*field = static_cast<Field>(v); };
}

// The edges low and high of a draw and the numbers just past them, with the numbers a hostile
// file holds besides.
std::vector<int> Edges(int low, int high) {
    return {low, high};
}
std::vector<int> Past(int low, int high) {
    return {low - 1, high + 1, -1, 32767, -32768};
}

// The name tables' sizes, as the problem-file format fixes them.
constexpr int kNames = 146;
constexpr int kCorps = 141;
constexpr int kBanks = 93;
constexpr int kMunis = 140;
constexpr int kMales = 87;
constexpr int kFemales = 104;

template <typename Testable, typename Field>
WholeNumber NameIndex(const char* field, std::int16_t id, Field Testable::*member, int entries) {
    return {field, id, &Make<Testable>, Plain(member), Edges(0, entries - 1), Past(0, entries - 1)};
}

std::vector<WholeNumber> NameIndices() {
    using namespace test;
    return {
        NameIndex("CBV name", 1000, &TestableCBV::m_NameIdx, kNames),
        NameIndex("CBV female", 1000, &TestableCBV::m_FemaleIdx, kFemales),
        NameIndex("CBV male", 1000, &TestableCBV::m_MaleIdx, kMales),
        NameIndex("CBV corporation", 1000, &TestableCBV::m_CorpIdx, kCorps),
        NameIndex("CIR name", 1300, &TestableCIR::m_NameIdx, kNames),
        NameIndex("CIR female", 1300, &TestableCIR::m_FemaleIdx, kFemales),
        NameIndex("CIR male", 1300, &TestableCIR::m_MaleIdx, kMales),
        NameIndex("CIR corporation", 1300, &TestableCIR::m_CorpIdx, kCorps),
        NameIndex("CIR municipality", 1303, &TestableCIR::m_MuniIdx, kMunis),
        NameIndex("CCAPM name", 2000, &TestableCCAPM::m_NameIdx, kNames),
        NameIndex("CCAPM corporation", 2000, &TestableCCAPM::m_CorpIdx, kCorps),
        NameIndex("CPD name", 2200, &TestableCPD::m_NameIdx, kNames),
        NameIndex("CPD corporation", 2200, &TestableCPD::m_CorpIdx, kCorps),
        NameIndex("CSV name", 2100, &TestableCSV::m_NameIdx, kNames),
        NameIndex("CSV corporation", 2100, &TestableCSV::m_CorpIdx, kCorps),
        NameIndex("CCC corporation", 2300, &TestableCCC::m_CorpIdx, kCorps),
        NameIndex("CFSA corporation", 2500, &TestableCFSA::m_CorpIdx, kCorps),
        NameIndex("CPV name", 2401, &TestableCPV::m_NameIdx, kNames),
        NameIndex("CPV corporation", 2401, &TestableCPV::m_CorpIdx, kCorps),
        NameIndex("CDCF name", 1500, &TestableCDCF::m_NameIdx, kNames),
        NameIndex("CAlg3 name", 1400, &TestableCAlg3::m_NameIdx, kNames),
        NameIndex("CAlg3 female", 1400, &TestableCAlg3::m_FemaleIdx, kFemales),
        NameIndex("CAlg3 male", 1400, &TestableCAlg3::m_MaleIdx, kMales),
        NameIndex("CAlg3 bank", 1400, &TestableCAlg3::m_BankIdx, kBanks),
    };
}

template <typename Testable> Set Bond(std::int16_t callable::CallableBondProblem::*field) {
    return [field](TemplateClass& t, int v) {
        As<Testable>(t).m_Bond.*field = static_cast<std::int16_t>(v);
    };
}

template <typename Testable> Set Pool(std::int16_t mortgage::MortgageModel::*field) {
    return [field](TemplateClass& t, int v) {
        As<Testable>(t).m_Model.*field = static_cast<std::int16_t>(v);
    };
}

std::vector<WholeNumber> DrawnNumbers() {
    using namespace test;
    using BV = TestableCBV;
    using L3 = TestableCAlg3;
    using L4 = TestableCAlg4;
    return {
        // Bonds: Int(25u) + 6 years; the call Int(n/2 u) + 3 years and the horizon Int(n/2 u) + 2
        // years, both before maturity (set to 30 here); Int(121u) + 30 days to the next coupon,
        // the rest of 180 since the last; Int(9u) + 2 basis points for the small change and
        // (Int(39u) - 19) x 10 + 210 for the large one, both in the direction 2 Int(2u) - 1.
        {"CBV years to maturity", 1000, &Make<BV>,
         [](TemplateClass& t, int v) {
             BV& b = As<BV>(t);
             b.m_YearsToMaturity = static_cast<std::int16_t>(v);
             b.m_YearsToCall = 3;
             b.m_HorizonYears = 2;
         },
         Edges(6, 30), Past(6, 30)},
        {"CBV years to call", 1000, &Make<BV>,
         [](TemplateClass& t, int v) {
             As<BV>(t).m_YearsToMaturity = 30;
             As<BV>(t).m_YearsToCall = static_cast<std::int16_t>(v);
         },
         Edges(3, 17), Past(3, 17)},
        {"CBV years to call, not before maturity",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             As<BV>(t).m_YearsToMaturity = 10;
             As<BV>(t).m_YearsToCall = static_cast<std::int16_t>(v);
         },
         {9},
         {10, 11}},
        {"CBV days to the next coupon", 1000, &Make<BV>,
         [](TemplateClass& t, int v) {
             As<BV>(t).m_DaysToNextCoupon = static_cast<std::int16_t>(v);
             As<BV>(t).m_DaysSinceCoupon = static_cast<std::int16_t>(180 - v);
         },
         Edges(30, 150), Past(30, 150)},
        {"CBV days since the coupon",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             As<BV>(t).m_DaysToNextCoupon = 90;
             As<BV>(t).m_DaysSinceCoupon = static_cast<std::int16_t>(v);
         },
         {90},
         {89, 91, 0, 180}},
        {"CBV horizon years", 1000, &Make<BV>,
         [](TemplateClass& t, int v) {
             As<BV>(t).m_YearsToMaturity = 30;
             As<BV>(t).m_HorizonYears = static_cast<std::int16_t>(v);
         },
         Edges(2, 16), Past(2, 16)},
        {"CBV horizon years, not before maturity",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             As<BV>(t).m_YearsToMaturity = 8;
             As<BV>(t).m_HorizonYears = static_cast<std::int16_t>(v);
         },
         {7},
         {8, 9}},
        {"CBV yield direction",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             BV& b = As<BV>(t);
             b.m_YieldDirection = static_cast<std::int16_t>(v);
             b.m_LargeChangeBP = static_cast<std::int16_t>(100 * v);
             b.m_SignedSmallChangeBP = static_cast<std::int16_t>(v * b.m_SmallChangeBP);
         },
         {-1, 1},
         {0, 2, -2, 32767}},
        {"CBV large change, yields up",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             BV& b = As<BV>(t);
             b.m_YieldDirection = 1;
             b.m_SignedSmallChangeBP = b.m_SmallChangeBP;
             b.m_LargeChangeBP = static_cast<std::int16_t>(v);
         },
         Edges(20, 400),
         {19, 401, 0, -20, -100, 32767}},
        {"CBV large change, yields down",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             BV& b = As<BV>(t);
             b.m_YieldDirection = -1;
             b.m_SignedSmallChangeBP = static_cast<std::int16_t>(-b.m_SmallChangeBP);
             b.m_LargeChangeBP = static_cast<std::int16_t>(v);
         },
         Edges(-400, -20),
         {-401, -19, 0, 20, -32768}},
        {"CBV small change", 1000, &Make<BV>,
         [](TemplateClass& t, int v) {
             BV& b = As<BV>(t);
             b.m_SmallChangeBP = static_cast<std::int16_t>(v);
             b.m_SignedSmallChangeBP = static_cast<std::int16_t>(b.m_YieldDirection * v);
         },
         Edges(2, 10), Past(2, 10)},
        {"CBV signed small change against the yields",
         1000,
         &Make<BV>,
         [](TemplateClass& t, int v) {
             BV& b = As<BV>(t);
             b.m_YieldDirection = 1;
             b.m_LargeChangeBP = 100;
             b.m_SmallChangeBP = 5;
             b.m_SignedSmallChangeBP = static_cast<std::int16_t>(v);
         },
         {5},
         {-5, 4, 6, 0}},
        // Callable bonds: 10 + Int(3u) years, a tree of 4 + Int(2u) years, Int(9u) + 2 points.
        {"CAlg4 years", 1800, &Make<L4>, Bond<L4>(&callable::CallableBondProblem::years),
         Edges(10, 12), Past(10, 12)},
        {"CAlg4 tree years", 1800, &Make<L4>, Bond<L4>(&callable::CallableBondProblem::treeYears),
         Edges(4, 5), Past(4, 5)},
        {"CAlg4 rate shift", 1800, &Make<L4>, Bond<L4>(&callable::CallableBondProblem::rateShift),
         Edges(2, 10), Past(2, 10)},
        // Mortgages: (Int(3u) x 60 + 120) / 12 years in twelve months each, month Int(41u) + 5,
        // PSA (Int(11u) - 5) x 10 + 100 and up to 20 below and above it for the shifted yields,
        // 3 or 4 horizon months, a loan of Int(200001u) + 50,000.
        {"CAlg3 term",
         1400,
         &Make<L3>,
         [](TemplateClass& t, int v) {
             As<L3>(t).m_Model.m_TermYears = static_cast<std::int16_t>(v);
             As<L3>(t).m_Model.m_TermMonths = static_cast<std::int16_t>(12 * v);
         },
         {10, 15, 20},
         {9, 11, 14, 16, 19, 21, 0, -1}},
        {"CAlg3 term months",
         1400,
         &Make<L3>,
         [](TemplateClass& t, int v) {
             As<L3>(t).m_Model.m_TermYears = 15;
             As<L3>(t).m_Model.m_TermMonths = static_cast<std::int16_t>(v);
         },
         {180},
         {179, 181, 120}},
        {"CAlg3 month", 1400, &Make<L3>, Pool<L3>(&mortgage::MortgageModel::m_Month), Edges(5, 45),
         Past(5, 45)},
        {"CAlg3 PSA", 1400, &Make<L3>,
         [](TemplateClass& t, int v) {
             mortgage::MortgageModel& d = As<L3>(t).m_Model;
             d.m_PSA = static_cast<std::int16_t>(v);
             d.m_PSAUp = static_cast<std::int16_t>(v - 10);
             d.m_PSADown = static_cast<std::int16_t>(v + 10);
         },
         Edges(50, 150), Past(50, 150)},
        {"CAlg3 PSA up",
         1400,
         &Make<L3>,
         [](TemplateClass& t, int v) {
             As<L3>(t).m_Model.m_PSA = 100;
             As<L3>(t).m_Model.m_PSADown = 100;
             As<L3>(t).m_Model.m_PSAUp = static_cast<std::int16_t>(v);
         },
         Edges(80, 100),
         {79, 101, 0, -1}},
        {"CAlg3 PSA down",
         1400,
         &Make<L3>,
         [](TemplateClass& t, int v) {
             As<L3>(t).m_Model.m_PSA = 100;
             As<L3>(t).m_Model.m_PSAUp = 100;
             As<L3>(t).m_Model.m_PSADown = static_cast<std::int16_t>(v);
         },
         Edges(100, 120),
         {99, 121, 0, -1}},
        {"CAlg3 horizon months",
         1433,
         &Make<L3>,
         Pool<L3>(&mortgage::MortgageModel::m_HorizonMonths),
         Edges(3, 4),
         {2, 5, 0, -1}},
        {"CAlg3 loan",
         1400,
         &Make<L3>,
         [](TemplateClass& t, int v) { As<L3>(t).m_Model.m_LoanAmount = v; },
         Edges(50000, 250000),
         {49999, 250001, 0, -1, 2147483647}},
        // Stock valuation: a forecast of Int(6u) + 2 years where the id has one, 0 where it has
        // not; a holding of Int(4u) + 4 years; period 1 or Int(2u) + 1.
        // A longer table needs its later years' dividends, as a draw would give them.
        {"CSV table years",
         2105,
         &Make<TestableCSV>,
         [](TemplateClass& t, int v) {
             auto& s = As<TestableCSV>(t);
             s.m_ForecastYears = static_cast<std::int16_t>(v);
             for (float& flow : s.m_CashFlows) {
                 flow = flow == 0.0f ? 1.5f : flow;
             }
         },
         Edges(2, 7),
         {1, 8, 0, -1, 32767}},
        {"CSV forecast years",
         1705,
         &Make<TestableCSV>,
         Plain(&TestableCSV::m_ForecastYears),
         Edges(2, 7),
         {1, 8, 0, -1}},
        {"CSV forecast years where the question has none",
         2100,
         &Make<TestableCSV>,
         Plain(&TestableCSV::m_ForecastYears),
         {0, 2, 7},
         {1, 8, -1}},
        {"CSV holding years", 2100, &Make<TestableCSV>, Plain(&TestableCSV::m_HoldingYears),
         Edges(4, 7), Past(4, 7)},
        {"CSV period", 2102, &Make<TestableCSV>, Plain(&TestableCSV::m_PeriodIndex), Edges(1, 2),
         Past(1, 2)},
        // CAPM: buy 1 or sell 2; the weights of 2006 are (Int(17u) - 8) x 5 + 50 and the rest,
        // of 2007 and 2008 (Int(9u) - 4) x 3 + 33 for the outer two; all 0 elsewhere.
        {"CCAPM decision",
         2005,
         &Make<TestableCCAPM>,
         Plain(&TestableCCAPM::m_Decision),
         {1, 2},
         {0, 3, -1}},
        {"CCAPM two weights",
         2006,
         &Make<TestableCCAPM>,
         [](TemplateClass& t, int v) {
             TestableCCAPM& c = As<TestableCCAPM>(t);
             c.m_X1 = static_cast<std::int16_t>(v);
             c.m_X2 = static_cast<std::int16_t>(100 - v);
             c.m_X3 = 0;
         },
         Edges(10, 90),
         {9, 91, 0, 100, -1}},
        {"CCAPM third weight",
         2008,
         &Make<TestableCCAPM>,
         [](TemplateClass& t, int v) {
             TestableCCAPM& c = As<TestableCCAPM>(t);
             c.m_X1 = 30;
             c.m_X3 = static_cast<std::int16_t>(v);
             c.m_X2 = static_cast<std::int16_t>(70 - v);
         },
         Edges(0, 45),
         {-1, 46}},
        {"CCAPM weights that do not add up",
         2007,
         &Make<TestableCCAPM>,
         [](TemplateClass& t, int v) {
             TestableCCAPM& c = As<TestableCCAPM>(t);
             c.m_X1 = 33;
             c.m_X2 = 34;
             c.m_X3 = static_cast<std::int16_t>(v);
         },
         {33},
         {32, 34, 0}},
        {"CCAPM a weight where there is no portfolio",
         2000,
         &Make<TestableCCAPM>,
         Plain(&TestableCCAPM::m_X1),
         {0},
         {1, 50, 100, -1}},
        {"CCAPM no weights at all",
         2007,
         &Make<TestableCCAPM>,
         [](TemplateClass& t, int v) {
             TestableCCAPM& c = As<TestableCCAPM>(t);
             c.m_X1 = static_cast<std::int16_t>(v);
             c.m_X2 = 0;
             c.m_X3 = 0;
         },
         {0},
         {100, 10}},
        // Portfolios: weights of 100 percent, (Int(81u) - 40) + 50 for the first of two states,
        // the third at most 55 + 5.
        {"CPD first weight",
         2200,
         &Make<TestableCPD>,
         [](TemplateClass& t, int v) {
             TestableCPD& p = As<TestableCPD>(t);
             p.m_Weight1 = static_cast<std::int16_t>(v);
             p.m_Weight2 = static_cast<std::int16_t>(100 - v);
             p.m_Weight3 = 0;
         },
         Edges(10, 90),
         {9, 91, 0, 100}},
        {"CPD third weight",
         2201,
         &Make<TestableCPD>,
         [](TemplateClass& t, int v) {
             TestableCPD& p = As<TestableCPD>(t);
             p.m_Weight1 = 20;
             p.m_Weight3 = static_cast<std::int16_t>(v);
             p.m_Weight2 = static_cast<std::int16_t>(80 - v);
         },
         Edges(0, 60),
         {-1, 61}},
        {"CPD weights that do not add up",
         2201,
         &Make<TestableCPD>,
         [](TemplateClass& t, int v) {
             TestableCPD& p = As<TestableCPD>(t);
             p.m_Weight1 = 20;
             p.m_Weight2 = 25;
             p.m_Weight3 = static_cast<std::int16_t>(v);
         },
         {55},
         {54, 56, 0}},
        {"CPD period", 2200, &Make<TestableCPD>, Plain(&TestableCPD::m_PeriodIdx), Edges(1, 2),
         Past(1, 2)},
        // Cost of capital: a bond of Int(28u) + 3 years.
        {"CCC maturity", 2300, &Make<TestableCCC>, Plain(&TestableCCC::m_Mat), Edges(3, 30),
         Past(3, 30)},
        // Project valuation: 10 - (Int(5u) + 1) years.
        {"CPV years", 2401, &Make<TestableCPV>, Plain(&TestableCPV::m_Years), Edges(5, 9),
         Past(5, 9)},
        // Cash flows: 1, 4, 12 or 52 periods a year; amounts of class Int(2u) + 1, or 2 or 3 by
        // id; no payment for class 1, and an annual (Int(11u) - 5) x 12 + 420 or
        // (Int(41u) - 20) x 120 + 10,800 spread over the periods, to the dollar, for 2 and 3.
        {"CDCF periods a year",
         1500,
         &Make<TestableCDCF>,
         Plain(&TestableCDCF::m_PeriodsPerYear),
         {1, 4, 12, 52},
         {0, 2, 3, 5, 13, 53, -1}},
        {"CDCF amount class", 1500, &Make<TestableCDCF>,
         [](TemplateClass& t, int v) {
             TestableCDCF& d = As<TestableCDCF>(t);
             d.m_AmountClass = static_cast<std::int16_t>(v);
             d.m_Payment = v == 1 ? 0 : 200;
         },
         Edges(1, 3), Past(1, 3)},
        {"CDCF payment of a small amount",
         1500,
         &Make<TestableCDCF>,
         [](TemplateClass& t, int v) {
             As<TestableCDCF>(t).m_AmountClass = 1;
             As<TestableCDCF>(t).m_Payment = v;
         },
         {0},
         {1, -1, 200}},
        {"CDCF payment of a medium amount",
         1500,
         &Make<TestableCDCF>,
         [](TemplateClass& t, int v) {
             As<TestableCDCF>(t).m_AmountClass = 2;
             As<TestableCDCF>(t).m_Payment = v;
         },
         Edges(7, 480),
         {6, 481, 0, -1}},
        {"CDCF payment of a large amount",
         1500,
         &Make<TestableCDCF>,
         [](TemplateClass& t, int v) {
             As<TestableCDCF>(t).m_AmountClass = 3;
             As<TestableCDCF>(t).m_Payment = v;
         },
         Edges(162, 13200),
         {161, 13201, 0, -1, 2147483647}},
    };
}

using Read = std::function<void(Problem (*)(), std::int16_t, const Change&, bool)>;

// Each case at each of its values, read by `read`.
void ExpectEdges(const std::vector<WholeNumber>& cases, const Read& read) {
    for (const WholeNumber& c : cases) {
        for (const bool damaged : {false, true}) {
            for (const int value : damaged ? c.damaged : c.sound) {
                SCOPED_TRACE(testing::Message() << c.field << " (" << c.id << ") = " << value
                                                << (damaged ? ", damaged" : ", sound"));
                read(
                    c.make, c.id, [&](TemplateClass& t) { c.set(t, value); }, damaged);
            }
        }
    }
}

TEST_F(DamagedRecords, ANameIndexOutsideItsTableMakesTheRecordDamaged) {
    ExpectEdges(NameIndices(), Reader());
}

TEST_F(DamagedRecords, AWholeNumberNoDrawGivesMakesTheRecordDamaged) {
    ExpectEdges(DrawnNumbers(), Reader());
}

// The wording and the correct slot that the kit adds to every block: a wording the id has
// (1 to NumProbs) and one of its options.
TEST_F(DamagedRecords, AWordingOrACorrectSlotTheIdDoesNotHaveMakesTheRecordDamaged) {
    std::vector<Family> families = FigureFamilies();
    families.push_back(FamilyOf<test::TestableCCAPM>("CAPM decision", 2005));
    families.push_back(FamilyOf<test::TestableCIR>("IR arbitrage", 1308));
    for (const Family& f : families) {
        const Problem probe = f.make();
        probe->setTemplateId(f.id);
        const int wordings = probe->NumProbs();
        const int options = probe->numAns();
        ASSERT_GE(wordings, 1);
        const std::vector<WholeNumber> cases = {
            {"wording",
             f.id,
             f.make,
             [](TemplateClass& t, int v) { t.setProblemChoice(static_cast<std::int16_t>(v)); },
             Edges(1, wordings),
             {0, -1, wordings + 1, 99, 32767, -32768}},
            {"correct slot",
             f.id,
             f.make,
             [](TemplateClass& t, int v) { t.setCorrectIdx(static_cast<std::int16_t>(v)); },
             Edges(0, options - 1),
             {-1, options, 4, 32767}},
        };
        SCOPED_TRACE(f.code);
        ExpectEdges(cases, Reader());
    }
}

// --- Words --------------------------------------------------------------------------------------

// The words the draws write, as the questions of each family show them, written out here apart
// from the families' own lists.
const std::vector<std::string> kPeriodWords = {"year", "quarter", "month", "week"};
// The terms of the single cash flows, half a year to four years.
const std::vector<std::string> kTermsInWords = {
    "half a year",          "one year",    "one and a half years",   "two years",
    "two and a half years", "three years", "three and a half years", "four years"};
// The things bought in the stories, by amount class 1, 2 and 3.
const std::vector<std::vector<std::string>> kItems = {
    {"camping equipment", "guitar", "video camera", "camera", "mountain bike", "television set",
     "CD player", "exercise equipment", "sofa set", "antique lamp set", "chandelier",
     "cruise ticket to Alaska", "laser printer", "color scanner", "fax machine", "snow tractor"},
    {"personal computer", "piano", "camping trailer", "cruise tickets to the Bahamas", "motorcycle",
     "lawn tractor", "big screen TV", "surround sound system"},
    {"Aurelian sedan", "yacht", "RV", "Vantara roadster", "Montclair coupe", "house"}};
const std::vector<std::string> kIndustries = {"electronic industry",
                                              "software industry",
                                              "computer manufacturing business",
                                              "electronic components industry",
                                              "video games industry",
                                              "auto parts business",
                                              "retail industry",
                                              "chemical industry",
                                              "fertilizer industry"};
const std::vector<std::string> kIndexNames = {"the S&P 500",
                                              "the Russell 2000",
                                              "the Standard & Poor's Index",
                                              "the Standard & Poor's Stock Index",
                                              "the Dow Jones Industrial Average",
                                              "the value weighted stock index",
                                              "the equally weighted stock index",
                                              "the market index"};
const std::vector<std::vector<std::string>> kStateRows = {
    {"State 1", "State 2", "State 3"},
    {"State A", "State B", "State C"},
    {"the high state", "the low state", "the normal state"},
    {"the best state", "the worst state", "the normal state"},
    {"a boom state", "a recession state", "a normal state"}};

// A change to a record, and whether it leaves the record sound.
struct WordCase {
    std::string name;
    std::int16_t id;
    Problem (*make)();
    Change change;
    bool damaged;
};

// A text field of a family's record, set as it stands.
struct TextField {
    const char* name;
    std::int16_t id;
    Problem (*make)();
    std::function<void(TemplateClass&, const std::string&)> set;
    // A word the draw writes there, which the hostile texts below are made from.
    std::string word;
};

template <typename Testable>
std::function<void(TemplateClass&, const std::string&)> Sets(std::string Testable::*field) {
    return [field](TemplateClass& t, const std::string& s) { As<Testable>(t).*field = s; };
}

// Every text field that a question of its family shows.
std::vector<TextField> TextFields() {
    using namespace test;
    return {
        {"CBV direction word", 1100, &Make<TestableCBV>, Sets(&TestableCBV::m_DirectionWord),
         "increases"},
        {"CDCF period word", 1501, &Make<TestableCDCF>, Sets(&TestableCDCF::m_PeriodWord), "year"},
        {"CDCF item", 1500, &Make<TestableCDCF>, Sets(&TestableCDCF::m_Item), "guitar"},
        {"CDCF years in words", 1500, &Make<TestableCDCF>, Sets(&TestableCDCF::m_YearsWords),
         "two years"},
        {"CIR arbitrage action", 1308, &Make<TestableCIR>, Sets(&TestableCIR::m_ArbitrageAnswer),
         "Buy Treasury"},
        {"CPD index", 2207, &Make<TestableCPD>, Sets(&TestableCPD::m_IndexName), "the S&P 500"},
        {"CPD first state", 2200, &Make<TestableCPD>, Sets(&TestableCPD::m_StateName1), "State 1"},
        {"CPD second state", 2200, &Make<TestableCPD>, Sets(&TestableCPD::m_StateName2), "State 2"},
        {"CPD third state", 2201, &Make<TestableCPD>, Sets(&TestableCPD::m_StateName3), "State 3"},
        {"CPV industry", 2401, &Make<TestableCPV>, Sets(&TestableCPV::m_Industry),
         "retail industry"},
    };
}

// What a damaged file was seen to hold in such a field, and near misses of a written word.
std::vector<std::string> HostileWords(const std::string& word) {
    std::string upper = word;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return {
        "nan", "",          std::string(32766, 'x'),         " ",           word + " ", " " + word,
        upper, word + word, word.substr(0, word.size() - 1), word + "\r\n", "inf"};
}

TEST_F(DamagedRecords, ATextNoWriterWritesMakesTheRecordDamagedInEveryFamily) {
    for (const TextField& f : TextFields()) {
        for (const std::string& text : HostileWords(f.word)) {
            SCOPED_TRACE(testing::Message()
                         << f.name << " (" << f.id << ") \"" << text.substr(0, 24) << "\" ("
                         << text.size() << " characters)");
            ExpectRead(
                f.make, f.id, [&](TemplateClass& t) { f.set(t, text); }, true);
        }
    }
}

// Every word of each field as the draws write it reads sound; a word of another field, or the
// states of two rows, do not.
std::vector<WordCase> WrittenAndOtherWords() {
    using namespace test;
    std::vector<WordCase> cases;
    const auto add = [&cases](const TextField& f, const std::string& word, bool damaged) {
        const auto set = f.set;
        cases.push_back({std::string(f.name) + " \"" + word + "\"", f.id, f.make,
                         [set, word](TemplateClass& t) { set(t, word); }, damaged});
    };
    const std::vector<TextField> fields = TextFields();
    const auto field = [&fields](const std::string& name) {
        return *std::find_if(fields.begin(), fields.end(),
                             [&name](const TextField& f) { return f.name == name; });
    };
    for (const std::string word : {"increases", "decreases"}) {
        add(field("CBV direction word"), word, false);
    }
    add(field("CBV direction word"), "quarter", true);
    for (const std::string& word : kPeriodWords) {
        add(field("CDCF period word"), word, false);
    }
    add(field("CDCF period word"), "increases", true);
    add(field("CDCF period word"), "years", true);
    for (const std::vector<std::string>& items : kItems) {
        for (const std::string& item : items) {
            add(field("CDCF item"), item, false);
        }
    }
    add(field("CDCF item"), "retail industry", true);
    // A single cash flow gives its term in words; an annuity may have none.
    for (const std::string& words : kTermsInWords) {
        add(field("CDCF years in words"), words, false);
    }
    add(field("CDCF years in words"), "five years", true);
    add({"CDCF years in words of an annuity", 1601, &Make<TestableCDCF>,
         Sets(&TestableCDCF::m_YearsWords), ""},
        "", false);
    add({"CDCF years in words of an annuity", 1600, &Make<TestableCDCF>,
         Sets(&TestableCDCF::m_YearsWords), ""},
        "three years", false);
    // Term structure: an arbitrage's action, and none where the sub-topic takes none.
    for (const auto& [id, action, damaged] :
         std::vector<std::tuple<std::int16_t, std::string, bool>>{{1308, "Buy Treasury", false},
                                                                  {1309, "Sell Treasury", false},
                                                                  {1310, "Buy Treasury", false},
                                                                  {1300, "", false},
                                                                  {1305, "", false},
                                                                  {1300, "Buy Treasury", true},
                                                                  {1305, "Sell Treasury", true}}) {
        add({"CIR arbitrage action", id, &Make<TestableCIR>, Sets(&TestableCIR::m_ArbitrageAnswer),
             ""},
            action, damaged);
    }
    for (const std::string& index : kIndexNames) {
        add(field("CPD index"), index, false);
    }
    add(field("CPD index"), "State 1", true);
    add(field("CPD index"), "S&P 500", true);
    // Portfolios: the three states of one row, in their order.
    for (std::size_t row = 0; row < kStateRows.size(); ++row) {
        for (std::size_t other = 0; other < kStateRows.size(); ++other) {
            cases.push_back(
                {"states of rows " + std::to_string(row) + " and " + std::to_string(other), 2201,
                 &Make<TestableCPD>,
                 [row, other](TemplateClass& t) {
                     auto& p = As<TestableCPD>(t);
                     p.m_StateName1 = kStateRows[row][0];
                     p.m_StateName2 = kStateRows[other][1];
                     p.m_StateName3 = kStateRows[row][2];
                 },
                 // Two rows share their normal state; the bad state tells them apart.
                 kStateRows[row][1] != kStateRows[other][1]});
        }
    }
    cases.push_back({"states in another order", 2201, &Make<TestableCPD>,
                     [](TemplateClass& t) {
                         auto& p = As<TestableCPD>(t);
                         p.m_StateName1 = "State 2";
                         p.m_StateName2 = "State 1";
                         p.m_StateName3 = "State 3";
                     },
                     true});
    for (const std::string& industry : kIndustries) {
        add(field("CPV industry"), industry, false);
    }
    add(field("CPV industry"), "guitar", true);
    add(field("CPV industry"), "electronic", true);
    return cases;
}

TEST_F(DamagedRecords, EveryWordADrawWritesReadsSoundAndNoOtherWord) {
    for (const WordCase& c : WrittenAndOtherWords()) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " (" << c.id << ")" << (c.damaged ? ", damaged" : ", sound"));
        ExpectRead(c.make, c.id, c.change, c.damaged);
    }
}

// --- Records as the program has written them ---------------------------------------------------

// Every record of the committed problem files reads as it always has, and reading them leaves
// their bytes as they were: a sound record shows without a box. Two fuzzing seeds hold records
// that no reader ever took whole: two-records.zav a stand-in block (a figure and a question text
// where the cash-flow block has its rates), cost-of-capital-2300-2313.zav records written without
// their answer-marker blocks; the damaged-*.zav seeds hold damaged records between two sound
// ones. The seeds hold a sound record of every served id, so that fuzzing starts from each
// family's every block.
TEST_F(DamagedRecords, EveryCommittedRecordStillReadsAsBefore) {
    const std::set<std::string> neverWhole = {"two-records.zav", "cost-of-capital-2300-2313.zav"};
    std::vector<std::filesystem::path> files;
    for (const char* where : {"fuzz", "runs"}) {
        for (const auto& entry : std::filesystem::directory_iterator(test::DataPath(where))) {
            if (entry.path().extension() == ".zav") {
                files.push_back(entry.path());
            }
        }
    }
    ASSERT_GE(files.size(), 23u);
    int records = 0;
    std::set<std::int16_t> idsShown;
    for (const std::filesystem::path& original : files) {
        SCOPED_TRACE(original.filename().string());
        const std::string before = test::ReadBytes(original);
        const std::filesystem::path path = folder.path() / original.filename();
        std::filesystem::copy_file(original, path);
        CFile file;
        file.setName(path.string());
        CTemplate ids;
        ASSERT_TRUE(file.OpenFileReview(ids));
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            SCOPED_TRACE(testing::Message()
                         << "record " << i + 1 << ", id " << ids.GetTemplateID(i));
            std::string code;
            ASSERT_TRUE(file.ReadProblemFileFormName(code));
            Problem t = GetClassFromTemplate(ids.GetTemplateID(i));
            ASSERT_TRUE(t);
            t->SetListObject(&names);
            t->setTemplateId(ids.GetTemplateID(i));
            test::RecordingAnswerMarkers markers(t->numAns());
            const std::optional<ProblemText> shown = RunStoredProblem(*t, [&] {
                std::int16_t number = 0;
                return file.FileInProblemBinary(&markers, *t, true, number);
            });
            const std::string name = original.filename().string();
            const bool whole = name.starts_with("damaged-") ? i == 0 || i + 1 == ids.count()
                                                            : !neverWhole.contains(name);
            ASSERT_EQ(shown.has_value(), whole);
            if (shown) {
                EXPECT_FALSE(shown->question.empty());
                ++records;
                idsShown.insert(ids.GetTemplateID(i));
            }
        }
        file.CloseFile();
        EXPECT_EQ(test::ReadBytes(path), before);
        EXPECT_EQ(test::ReadBytes(original), before);
    }
    // The two files appended to without locks show their chain's first two records, the one and
    // the two whole records the append's link passes over, and the one appended across them.
    EXPECT_EQ(records, 41 + 189 + 5 * 2 + 3 + (2 + 1 + 1) + (2 + 2 + 1));
    for (const std::int16_t id : ServedTemplateIds()) {
        EXPECT_TRUE(idsShown.contains(id)) << "no sound record of " << id;
    }
    EXPECT_TRUE(dialogs.Texts().empty()) << testing::PrintToString(dialogs.Texts());
}

// A record an earlier version wrote reads as it did, whatever a later mend changed: one record
// for each field whose check was widened to take what those versions wrote, shown as stored.
TEST_F(DamagedRecords, RecordsEarlierVersionsWroteReadAsStored) {
    struct Earlier {
        std::int16_t id;
        const char* field;
        // A text the question or an option shows as the record stores it; none to look for.
        const char* questionShows;
        const char* optionShows;
    };
    const Earlier records[] = {
        {1501, "a term in the words the draw wrote before their mend", "two and half years", ""},
        {1000, "an approximate convexity below 0, not asked", "", ""},
        {1212, "an approximate convexity below 0, asked", "", "-303.70"},
    };
    const std::filesystem::path original = test::DataPath("fuzz") / "earlier-versions.zav";
    const std::string before = test::ReadBytes(original);
    const std::filesystem::path path = folder.path() / "earlier-versions.zav";
    std::filesystem::copy_file(original, path);
    CFile file;
    file.setName(path.string());
    CTemplate ids;
    ASSERT_TRUE(file.OpenFileReview(ids));
    ASSERT_EQ(ids.count(), static_cast<std::int16_t>(std::size(records)));
    for (std::int16_t i = 0; i < ids.count(); ++i) {
        const Earlier& e = records[i];
        SCOPED_TRACE(testing::Message() << e.id << ": " << e.field);
        ASSERT_EQ(ids.GetTemplateID(i), e.id);
        std::string code;
        ASSERT_TRUE(file.ReadProblemFileFormName(code));
        Problem t = GetClassFromTemplate(e.id);
        t->SetListObject(&names);
        t->setTemplateId(e.id);
        test::RecordingAnswerMarkers markers(t->numAns());
        const std::optional<ProblemText> shown = RunStoredProblem(*t, [&] {
            std::int16_t number = 0;
            return file.FileInProblemBinary(&markers, *t, true, number);
        });
        ASSERT_TRUE(shown.has_value()) << "read as damaged";
        EXPECT_NE(shown->question.find(e.questionShows), std::string::npos) << shown->question;
        if (*e.optionShows != '\0') {
            EXPECT_NE(std::find(shown->options.begin(), shown->options.end(), e.optionShows),
                      shown->options.end())
                << testing::PrintToString(shown->options);
        }
    }
    file.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), before);
    EXPECT_TRUE(dialogs.Texts().empty()) << testing::PrintToString(dialogs.Texts());
}

} // namespace
} // namespace marovin::damagedrecords_test
