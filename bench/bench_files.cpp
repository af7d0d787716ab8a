// Problem files as a student's run and a review use them, each beside its floor:
// - a review walk (every record read, shown and written back in place), a text export (every
//   record read and its problem written as text), the check a file gets before it is opened, and
//   one record appended to a file of 1,000, 8,000 and 32,760 records, beside reading the same
//   file's bytes and drawing the same problems;
// - writing one record of a drawn problem, beside drawing that problem;
// - File > Append's opening of a small file in a folder of 20,000 other files, beside listing
//   that folder.
// The files are written once per run, into a folder of the run's own, by the program's own
// paths: a run's records of every served id in turn, copied into a save file until it holds as
// many records as asked for.

#include "core/CFile.h"
#include "core/CFileText.h"
#include "core/CNameList.h"
#include "core/CTemplate.h"
#include "core/ProblemSession.h"
#include "platform/Random.h"
#include "templates/GetClassFromTemplate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench_files {
namespace {

using namespace marovin;

namespace fs = std::filesystem;

// The run's folder, removed with its files when the run ends.
class BenchFolder {
public:
    BenchFolder() {
        std::mt19937 names{std::random_device{}()};
        m_path = fs::temp_directory_path() / ("marovin-bench-" + std::to_string(names()));
        fs::create_directories(m_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// The program's own record classes, which a writing opening asks about records no link reaches.
[[maybe_unused]] const bool kRecordClasses = [] {
    SetRecordClasses([](std::int16_t id) -> std::unique_ptr<TemplateClass> {
        return IsTemplateServed(id) ? GetClassFromTemplate(id) : nullptr;
    });
    return true;
}();

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

CNameList& Names() {
    static CNameList names;
    return names;
}

// The ids of the records in file order: every served id in turn, over and over.
std::int16_t IdOfRecord(std::size_t i) {
    static const std::vector<std::int16_t> ids = ServedTemplateIds();
    return ids[i % ids.size()];
}

// A problem of `id` drawn as a run draws it.
void Draw(ProblemSession& session, std::int16_t id) {
    session.Start(GetClassFromTemplate(id), &Names(), id);
    session.New();
}

CFile& OpenedSave(CFile& file, const std::string& path) {
    file.setName(path);
    file.setWarning(false);
    if (!file.OpenFileSave()) {
        throw std::runtime_error("cannot open " + path);
    }
    return file;
}

// One record of every served id, drawn from a fixed seed.
const std::string& OneOfEach() {
    static const std::string path = [] {
        const std::string p = Folder() / "each.zav";
        SeedRandom(45);
        RunTally tally;
        ProblemSession session(tally);
        CFile file;
        OpenedSave(file, p);
        const std::size_t served = ServedTemplateIds().size();
        for (std::size_t i = 0; i < served; ++i) {
            Draw(session, IdOfRecord(i));
            session.Save(file, static_cast<std::int16_t>(i + 1));
        }
        file.CloseFile();
        return p;
    }();
    return path;
}

// A save file of `records` records: the records of every served id copied in until it is full.
const std::string& FileOf(std::int64_t records) {
    static std::map<std::int64_t, std::string> files;
    auto [it, made] = files.try_emplace(records);
    if (!made) {
        return it->second;
    }
    it->second = Folder() / (std::to_string(records) + ".zav");
    if (records == CFile::kMaxRecords) {
        // A full file is the one a record short of it with one record appended.
        fs::copy_file(FileOf(records - 1), it->second);
        RunTally tally;
        ProblemSession session(tally);
        SeedRandom(45);
        Draw(session, IdOfRecord(static_cast<std::size_t>(records - 1)));
        CFile save;
        session.Save(OpenedSave(save, it->second), 1);
        save.CloseFile();
        return it->second;
    }
    CFile each;
    OpenedSave(each, OneOfEach());
    const std::int64_t served = each.count();
    const std::string whole = Folder() / "whole.zav";
    CFile save;
    OpenedSave(save, whole);
    // A copy stops where the save file is full, so the last one is copied record by record.
    while (save.count() + served <= records) {
        save.TransferProblems(each);
    }
    save.CloseFile();
    each.CloseFile();
    const std::int64_t left = records - (records / served) * served;
    if (left > 0) {
        // The first `left` records of one of each, as a run that stopped there left them.
        CFile part;
        OpenedSave(part, Folder() / "part.zav");
        SeedRandom(45);
        RunTally tally;
        ProblemSession session(tally);
        for (std::int64_t i = 0; i < left; ++i) {
            Draw(session, IdOfRecord(static_cast<std::size_t>(i)));
            session.Save(part, static_cast<std::int16_t>(i + 1));
        }
        OpenedSave(save, whole);
        save.TransferProblems(part);
        save.CloseFile();
        part.CloseFile();
        fs::remove(Folder() / "part.zav");
    }
    fs::rename(whole, it->second);
    return it->second;
}

// The file's bytes read from the start to the end.
std::size_t ReadAllBytes(const std::string& path, std::vector<char>& buffer) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::size_t total = 0;
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;) {
        total += got;
    }
    std::fclose(f);
    return total;
}

// The floor: the file's bytes read from the start to the end.
void BM_ReadBytes(benchmark::State& state) {
    const std::string& path = FileOf(state.range(0));
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAllBytes(path, buffer));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of a walk and an export: drawing the problems the file holds, in its order.
void BM_DrawSameProblems(benchmark::State& state) {
    RunTally tally;
    ProblemSession session(tally);
    SeedRandom(45);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            Draw(session, IdOfRecord(static_cast<std::size_t>(i)));
            benchmark::DoNotOptimize(session.Options().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Opens the file for review and walks its records as a review does, starting `session` on each
// record's problem before `record` reads it; false when the file is refused.
template <typename Record>
bool EachRecord(CFile& file, const std::string& path, ProblemSession& session, Record record) {
    file.setName(path);
    file.setWarning(false);
    CTemplate ids;
    if (!file.OpenFileReview(ids)) {
        return false;
    }
    std::string code;
    for (std::int16_t i = 0; i < ids.count(); ++i) {
        if (!file.ReadProblemFileFormName(code)) {
            break;
        }
        ids.NextTemplate();
        session.Start(GetClassFromTemplate(ids.ID()), &Names(), ids.ID());
        record();
    }
    file.CloseFile();
    return true;
}

// File > Review: the file checked and opened, every record shown and written back as the student
// leaves it.
void BM_ReviewWalk(benchmark::State& state) {
    const std::string& path = FileOf(state.range(0));
    RunTally tally;
    ProblemSession session(tally);
    for (auto _ : state) {
        CFile review;
        const bool opened = EachRecord(review, path, session, [&] {
            std::int16_t number = 0;
            session.Load(review, number);
            review.AdjustOpenFilePtr();
            session.Save(review, number);
            review.GetNextProb();
        });
        if (!opened) {
            state.SkipWithError("the file is refused");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Printing problems: every record read without a window and its problem written as text.
void BM_TextExport(benchmark::State& state) {
    const std::string& path = FileOf(state.range(0));
    const std::string textPath = Folder() / "export.txt";
    RunTally tally;
    ProblemSession session(tally);
    for (auto _ : state) {
        std::error_code ignored;
        fs::remove(textPath, ignored);
        CFileText text;
        text.setName(textPath);
        text.OpenFile();
        CFile reader;
        const bool opened = EachRecord(reader, path, session, [&] {
            const bool whole = session.Load(
                [&] {
                    std::int16_t number = 0;
                    return reader.FileInProblemBinary(nullptr, *session.Template(), false, number);
                },
                StoredProblemOrder::Printed);
            if (whole) {
                const ProblemText& shown = session.Shown();
                text.WriteQuestionAndAnswer(shown.question, shown.options,
                                            static_cast<std::int16_t>(shown.options.size()),
                                            std::to_string(shown.correctIdx + 1));
            }
        });
        if (!opened) {
            state.SkipWithError("the file is refused");
            return;
        }
        text.CloseFile();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The check a file gets before a review opens it, and (as the counter "x_bytes") its time over
// that of reading the file's bytes, each iteration beside the other.
void BM_OpenForReview(benchmark::State& state) {
    const std::string& path = FileOf(state.range(0));
    std::vector<char> buffer(1 << 16);
    std::chrono::steady_clock::duration opening{};
    std::chrono::steady_clock::duration reading{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CFile review;
        review.setName(path);
        review.setWarning(false);
        CTemplate ids;
        if (!review.OpenFileReview(ids)) {
            state.SkipWithError("the file is refused");
            return;
        }
        review.CloseFile();
        const auto opened = std::chrono::steady_clock::now();
        state.PauseTiming();
        const auto readFrom = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadAllBytes(path, buffer));
        reading += std::chrono::steady_clock::now() - readFrom;
        opening += opened - start;
        state.ResumeTiming();
    }
    state.counters["x_bytes"] = static_cast<double>(opening.count()) /
                                static_cast<double>(std::max(reading.count(), std::int64_t{1}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// File > Append: the file checked, one record appended, the file closed. The record is taken
// off again between iterations, and the record before it is the last again.
void BM_AppendOne(benchmark::State& state) {
    const std::string& path = FileOf(state.range(0));
    const auto size = static_cast<long>(fs::file_size(path));
    RunTally tally;
    ProblemSession session(tally);
    SeedRandom(45);
    Draw(session, IdOfRecord(0));
    for (auto _ : state) {
        CFile save;
        OpenedSave(save, path);
        session.Save(save, 1);
        save.CloseFile();
        state.PauseTiming();
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        std::int32_t tail = 0;
        const std::int32_t last = -1;
        // The appended record's prev pointer is where the record before it starts (1-based).
        std::fseek(f, size + 4, SEEK_SET);
        if (std::fread(&tail, sizeof tail, 1, f) != 1) {
            state.SkipWithError("the appended record is missing");
        }
        std::fseek(f, tail - 1 + 8, SEEK_SET);
        std::fwrite(&last, sizeof last, 1, f);
        std::fclose(f);
        fs::resize_file(path, static_cast<std::uintmax_t>(size));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FileSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(8000)->Arg(32760)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadBytes)->Apply(FileSizes);
BENCHMARK(BM_DrawSameProblems)->Apply(FileSizes);
BENCHMARK(BM_OpenForReview)->Apply(FileSizes);
BENCHMARK(BM_ReviewWalk)->Apply(FileSizes);
BENCHMARK(BM_TextExport)->Apply(FileSizes);
// A full file takes no more records: the largest file appended to holds one fewer.
BENCHMARK(BM_ReadBytes)->Arg(32759)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOne)->Arg(1000)->Arg(8000)->Arg(32759)->Unit(benchmark::kMillisecond);

// A folder of `others` other files beside one small problem file, made once per size.
std::string FileAmong(std::int64_t others) {
    const std::string folder = Folder() / ("among-" + std::to_string(others));
    const std::string path = folder + "/work.zav";
    if (!fs::exists(path)) {
        fs::create_directories(folder);
        for (std::int64_t k = 0; k < others; ++k) {
            std::FILE* f = std::fopen((folder + "/other-" + std::to_string(k)).c_str(), "wb");
            if (f) {
                std::fclose(f);
            }
        }
        fs::copy_file(OneOfEach(), path);
    }
    return path;
}

// File > Append's opening of a small file, closed again at once, in a folder of 0 or 20,000
// other files: it looks for what a stopped File > New left beside the file by name, so the
// folder's size costs it nothing.
void BM_OpenForAppendAmong(benchmark::State& state) {
    const std::string path = FileAmong(state.range(0));
    for (auto _ : state) {
        CFile save;
        OpenedSave(save, path);
        save.CloseFile();
    }
}

// Beside it, what a listing of the whole folder costs (an earlier version listed it at every
// opening).
void BM_ListFolder(benchmark::State& state) {
    const fs::path folder = fs::path(FileAmong(state.range(0))).parent_path();
    for (auto _ : state) {
        std::size_t entries = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            entries += entry.path().filename().string().front() == '.' ? 1u : 0u;
        }
        benchmark::DoNotOptimize(entries);
    }
}

BENCHMARK(BM_OpenForAppendAmong)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListFolder)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The ids whose records are written and drawn one by one: a bond, a mortgage (the longest
// records), a callable bond (the slowest draw), a cash-flow problem and a statement analysis.
void RecordIds(benchmark::internal::Benchmark* b) {
    for (const int id : {1000, 1400, 1800, 1500, 2500}) {
        b->Arg(id);
    }
}

// Drawing one problem of the id, as a run draws it.
void BM_DrawOne(benchmark::State& state) {
    const auto id = static_cast<std::int16_t>(state.range(0));
    RunTally tally;
    ProblemSession session(tally);
    SeedRandom(45);
    for (auto _ : state) {
        Draw(session, id);
        benchmark::DoNotOptimize(session.Options().data());
    }
}

// Writing the record of one drawn problem of the id at the end of the run's file, as the run
// does when the student leaves the problem.
void BM_WriteOne(benchmark::State& state) {
    const auto id = static_cast<std::int16_t>(state.range(0));
    RunTally tally;
    ProblemSession session(tally);
    SeedRandom(45);
    Draw(session, id);
    const std::string path = Folder() / "run.zav";
    CFile file;
    std::int16_t written = 0;
    for (auto _ : state) {
        if (written == 0) {
            state.PauseTiming();
            std::error_code ignored;
            fs::remove(path, ignored);
            OpenedSave(file, path);
            state.ResumeTiming();
        }
        session.Save(file, ++written);
        if (written == 2000) {
            state.PauseTiming();
            file.CloseFile();
            file.ResetFile();
            written = 0;
            state.ResumeTiming();
        }
    }
    if (file.IsFileOpen()) {
        file.CloseFile();
    }
}

BENCHMARK(BM_DrawOne)->Apply(RecordIds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteOne)->Apply(RecordIds)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench_files
