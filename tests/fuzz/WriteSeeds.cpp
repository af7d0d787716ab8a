// Writes the problem-file fuzzer's seeds into the folder given: one small file per served id,
// holding one problem as a run draws and saves it, and five files of records a damaged file was
// seen to hold (option texts no writer writes, whole numbers and figures no draw gives, words no
// draw writes, options far larger than their family's answers), each between two sound records,
// one of records as earlier versions wrote them, which read sound, and two written where nothing
// locks, an append linking across records no link reached. The draws are seeded, so the files
// come out the same every time.
//
//   marovin_fuzz_seeds tests/data/fuzz

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/BinaryFile.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "templates/GetClassFromTemplate.h"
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

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace write_seeds {
namespace {

using namespace marovin;

using Problem = std::unique_ptr<TemplateClass>;

CNameList& Names() {
    static CNameList names;
    return names;
}

void Draw(TemplateClass& t, std::int16_t id) {
    SeedRandom(static_cast<std::uint32_t>(id) * 7919u + 1u);
    t.SetListObject(&Names());
    t.setTemplateId(id);
    LastWording last;
    RunNewProblem(t, last);
}

Problem Drawn(std::int16_t id) {
    Problem t = GetClassFromTemplate(id);
    Draw(*t, id);
    return t;
}

// A problem of `id` drawn as a run draws it, then spoiled by `spoil`.
template <typename Testable>
Problem Spoiled(std::int16_t id, const std::function<void(Testable&)>& spoil) {
    auto t = std::make_unique<Testable>();
    Draw(*t, id);
    spoil(*t);
    return t;
}

bool Write(const std::filesystem::path& path, const std::vector<Problem>& problems) {
    std::filesystem::remove(path);
    CFile file;
    file.setName(path.string());
    file.setWarning(false);
    if (!file.OpenFileSave()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::int16_t number = 0;
    for (const Problem& t : problems) {
        test::RecordingAnswerMarkers unanswered(t->numAns());
        file.FileOutProblemBinary(&unanswered, *t, ++number);
    }
    file.CloseFile();
    return true;
}

// `damaged` between a sound problem of the first damaged record's id and one of the last's.
std::vector<Problem> BetweenSound(std::vector<Problem> damaged) {
    std::vector<Problem> records;
    records.push_back(Drawn(damaged.front()->templateId()));
    const std::int16_t lastId = damaged.back()->templateId();
    for (Problem& t : damaged) {
        records.push_back(std::move(t));
    }
    records.push_back(Drawn(lastId));
    return records;
}

template <typename Testable> Problem WithOption(std::int16_t id, const char* text) {
    return Spoiled<Testable>(id, [text](Testable& t) { t.m_Answers[0] = text; });
}

std::vector<Problem> OptionTexts() {
    std::vector<Problem> p;
    p.push_back(WithOption<test::TestableCBV>(1000, "nan"));
    p.push_back(WithOption<test::TestableCIR>(1300, "inf"));
    p.push_back(WithOption<test::TestableCCAPM>(2000, "-1e39"));
    p.push_back(WithOption<test::TestableCPD>(2200, "3e38"));
    p.push_back(WithOption<test::TestableCSV>(2105, std::string(300, '9').c_str()));
    p.push_back(WithOption<test::TestableCCC>(2300, "nan"));
    p.push_back(WithOption<test::TestableCFSA>(2500, "inf"));
    p.push_back(WithOption<test::TestableCPV>(2401, "-inf"));
    p.push_back(WithOption<test::TestableCDCF>(1500, "1e39"));
    p.push_back(WithOption<test::TestableCAlg3>(1400, "nan"));
    p.push_back(WithOption<test::TestableCAlg4>(1800, "-nan"));
    return p;
}

std::vector<Problem> WholeNumbers() {
    std::vector<Problem> p;
    p.push_back(Spoiled<test::TestableCDCF>(1500, [](auto& t) { t.setProblemChoice(0); }));
    p.push_back(Spoiled<test::TestableCCAPM>(2000, [](auto& t) { t.setProblemChoice(-1); }));
    p.push_back(Spoiled<test::TestableCAlg3>(1400, [](auto& t) { t.setProblemChoice(99); }));
    p.push_back(Spoiled<test::TestableCAlg4>(1800, [](auto& t) { t.setProblemChoice(32767); }));
    p.push_back(Spoiled<test::TestableCBV>(1000, [](auto& t) { t.m_CorpIdx = 32767; }));
    p.push_back(Spoiled<test::TestableCIR>(1300, [](auto& t) { t.m_CorpIdx = -1; }));
    p.push_back(Spoiled<test::TestableCCC>(2300, [](auto& t) { t.m_CorpIdx = 32767; }));
    p.push_back(Spoiled<test::TestableCPD>(2200, [](auto& t) { t.m_CorpIdx = -1; }));
    p.push_back(Spoiled<test::TestableCFSA>(2500, [](auto& t) { t.m_CorpIdx = 32767; }));
    p.push_back(Spoiled<test::TestableCPV>(2401, [](auto& t) { t.m_CorpIdx = -1; }));
    p.push_back(Spoiled<test::TestableCSV>(2105, [](auto& t) { t.m_ForecastYears = -1; }));
    p.push_back(Spoiled<test::TestableCSV>(2105, [](auto& t) { t.m_ForecastYears = 0; }));
    return p;
}

std::vector<Problem> Figures() {
    std::vector<Problem> p;
    p.push_back(Spoiled<test::TestableCPV>(2401, [](auto& t) { t.m_GrowthRate = 20000.0f; }));
    p.push_back(Spoiled<test::TestableCPV>(2409, [](auto& t) { t.m_GrowthRate = 9.99e11f; }));
    p.push_back(Spoiled<test::TestableCPV>(2414, [](auto& t) { t.m_GrowthRate = -9.99e11f; }));
    p.push_back(
        Spoiled<test::TestableCAlg3>(1400, [](auto& t) { t.m_Model.m_PoolBalance = 9.99e11f; }));
    p.push_back(
        Spoiled<test::TestableCAlg3>(1410, [](auto& t) { t.m_Model.m_LoanPayment = -9.99e11f; }));
    p.push_back(Spoiled<test::TestableCAlg4>(1801, [](auto& t) { t.m_Bond.yearsToCall = 1e-40f; }));
    p.push_back(Spoiled<test::TestableCPD>(2200, [](auto& t) { t.m_StockRet1 = -9.99e11f; }));
    return p;
}

// Texts the questions show as they stand.
std::vector<Problem> Words() {
    std::vector<Problem> p;
    p.push_back(Spoiled<test::TestableCBV>(1100, [](auto& t) { t.m_DirectionWord = "nan"; }));
    p.push_back(Spoiled<test::TestableCDCF>(1501, [](auto& t) { t.m_PeriodWord = "nan"; }));
    p.push_back(Spoiled<test::TestableCDCF>(1500, [](auto& t) { t.m_Item = "nan"; }));
    p.push_back(Spoiled<test::TestableCDCF>(1500, [](auto& t) { t.m_YearsWords.clear(); }));
    p.push_back(Spoiled<test::TestableCIR>(1308, [](auto& t) { t.m_ArbitrageAnswer = "nan"; }));
    p.push_back(Spoiled<test::TestableCPD>(2207, [](auto& t) { t.m_IndexName = "nan"; }));
    p.push_back(Spoiled<test::TestableCPD>(2201, [](auto& t) { t.m_StateName3 = "nan"; }));
    p.push_back(Spoiled<test::TestableCPV>(2401, [](auto& t) { t.m_Industry = "nan"; }));
    return p;
}

std::vector<Problem> OptionSizes() {
    std::vector<Problem> p;
    p.push_back(WithOption<test::TestableCBV>(1000, "999999995904"));
    p.push_back(WithOption<test::TestableCIR>(1300, "100000"));
    p.push_back(WithOption<test::TestableCCAPM>(2000, "-5000.0"));
    p.push_back(WithOption<test::TestableCPD>(2200, "9.99E+11"));
    p.push_back(WithOption<test::TestableCSV>(2105, "100000.00"));
    p.push_back(WithOption<test::TestableCCC>(2300, "5000.00"));
    p.push_back(WithOption<test::TestableCFSA>(2500, "1E+09"));
    p.push_back(WithOption<test::TestableCPV>(2401, "-50000.000"));
    p.push_back(WithOption<test::TestableCDCF>(1500, "50000000000"));
    p.push_back(WithOption<test::TestableCAlg3>(1400, "99999999.99999"));
    p.push_back(WithOption<test::TestableCAlg4>(1800, "3000000.00"));
    return p;
}

// A problem of `id` drawn as a run draws it, from the first seed after the id's own that gives a
// draw `wanted` holds for.
template <typename Testable>
Problem DrawnWhere(std::int16_t id, const std::function<bool(const Testable&)>& wanted,
                   const std::function<void(Testable&)>& asWritten) {
    for (std::uint32_t k = 0;; ++k) {
        auto t = std::make_unique<Testable>();
        SeedRandom(static_cast<std::uint32_t>(id) * 7919u + 1u + k);
        t->SetListObject(&Names());
        t->setTemplateId(id);
        LastWording last;
        RunNewProblem(*t, last);
        if (wanted(*t)) {
            asWritten(*t);
            return t;
        }
    }
}

// Records as earlier versions wrote them, one for each field whose check they would fail had it
// not been widened to take them: the term of two and a half years in the words the draw wrote
// then, and the approximate convexity worked from prices rounded to the cent, which bent below 0
// (an answer of the last among the options, as the draw offered them then).
std::vector<Problem> EarlierVersions() {
    std::vector<Problem> p;
    p.push_back(DrawnWhere<test::TestableCDCF>(
        1501, [](const auto& t) { return t.m_Years == 2.5f; },
        [](auto& t) { t.m_YearsWords = "two and half years"; }));
    p.push_back(Spoiled<test::TestableCBV>(1000, [](auto& t) { t.m_ApproxConvexity = -99.5f; }));
    p.push_back(Spoiled<test::TestableCBV>(1212, [](auto& t) {
        t.m_ApproxConvexity = -303.7f;
        t.BuildAnswers();
    }));
    return p;
}

// A file written where nothing locks: `records` problems, the link to the ones after the first
// `linked` lost (an append stopped before its link), and one more appended without the lock,
// which goes after them and links across them.
bool WriteWithoutLocks(const std::filesystem::path& path, int records, int linked) {
    // Cash-flow problems: the fuzzer answers the record whose index's input byte is odd, and
    // "DCF" puts an odd byte where the one whose link crosses the others stands.
    std::vector<Problem> problems;
    for (int k = 0; k < records; ++k) {
        problems.push_back(Drawn(static_cast<std::int16_t>(1500 + k)));
    }
    if (!Write(path, problems)) {
        return false;
    }
    // The chain's record `linked` is made its last again, as it was before the stopped append.
    std::FILE* raw = std::fopen(path.c_str(), "r+b");
    if (!raw) {
        return false;
    }
    std::int32_t at = 1;
    for (int k = 1; k < linked; ++k) {
        std::fseek(raw, at - 1 + 8, SEEK_SET);
        if (std::fread(&at, 4, 1, raw) != 1) {
            std::fclose(raw);
            return false;
        }
    }
    const std::int32_t none = -1;
    std::fseek(raw, at - 1 + 8, SEEK_SET);
    std::fwrite(&none, 4, 1, raw);
    std::fclose(raw);
    CFile file;
    file.setName(path.string());
    file.setWarning(false);
    BinaryFile::SetLockFailure(ENOLCK);
    const bool opened = file.OpenFileSave();
    if (opened) {
        const Problem appended = Drawn(static_cast<std::int16_t>(1500 + records));
        test::RecordingAnswerMarkers unanswered(appended->numAns());
        file.FileOutProblemBinary(&unanswered, *appended, 1);
        file.CloseFile();
    }
    BinaryFile::SetLockFailure(std::nullopt);
    return opened;
}

} // namespace
} // namespace write_seeds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool written = true;
    for (const std::int16_t id : marovin::ServedTemplateIds()) {
        std::vector<write_seeds::Problem> one;
        one.push_back(write_seeds::Drawn(id));
        written &= write_seeds::Write(folder / ("drawn-" + std::to_string(id) + ".zav"), one);
    }
    written &= write_seeds::Write(folder / "damaged-option-texts.zav",
                                  write_seeds::BetweenSound(write_seeds::OptionTexts()));
    written &= write_seeds::Write(folder / "damaged-whole-numbers.zav",
                                  write_seeds::BetweenSound(write_seeds::WholeNumbers()));
    written &= write_seeds::Write(folder / "damaged-figures.zav",
                                  write_seeds::BetweenSound(write_seeds::Figures()));
    written &= write_seeds::Write(folder / "damaged-words.zav",
                                  write_seeds::BetweenSound(write_seeds::Words()));
    written &= write_seeds::Write(folder / "damaged-option-sizes.zav",
                                  write_seeds::BetweenSound(write_seeds::OptionSizes()));
    written &= write_seeds::Write(folder / "earlier-versions.zav", write_seeds::EarlierVersions());
    // Appends made where nothing locks, linking across one and across two records no link reached.
    written &= write_seeds::WriteWithoutLocks(folder / "without-locks-across-one.zav", 3, 2);
    written &= write_seeds::WriteWithoutLocks(folder / "without-locks-across-two.zav", 4, 2);
    return written ? 0 : 1;
}
