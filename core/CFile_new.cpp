#include "core/CFile.h"

#include "platform/MarovinError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace marovin {
namespace {

// The hidden name File > New writes under beside `target` before the file takes its name:
// ".<name>.<number>".
std::string NewFileName(const std::filesystem::path& target, std::uint32_t number) {
    return "." + target.filename().string() + "." + std::to_string(number);
}

bool IsNewFileName(const std::string& name, const std::string& targetName) {
    const std::string prefix = "." + targetName + ".";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 ||
        name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::filesystem::path CFile::ResolvedPath(const std::filesystem::path& name) {
    std::filesystem::path path = name;
    std::error_code failed;
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(path, failed); ++hop) {
        const std::filesystem::path to = std::filesystem::read_symlink(path, failed);
        if (failed) {
            break;
        }
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;
}

// A copy of the program writing one holds its lock from its first byte
// on, so a file whose lock can be taken is no running copy's; where no lock can be had at all,
// nothing tells, and the files stay.
void CFile::RemoveLeftoverNewFiles(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string targetName = target.filename().string();
    std::error_code failed;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (IsNewFileName(entry->path().filename().string(), targetName) &&
            entry->symlink_status(failed).type() == std::filesystem::file_type::regular) {
            leftovers.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& leftover : leftovers) {
        BinaryFile file;
        // Still the file that was locked when it goes: not one made under the same name since.
        if (file.OpenForReading(leftover) && file.TryLock() == BinaryFile::Lock::Taken &&
            file.IsAt(leftover)) {
            std::filesystem::remove(leftover, failed);
        }
    }
}

void CFile::OpenNewFileSave() {
    if (IsFileOpen()) {
        m_FileState = 0;
        m_Lock.Close();
        m_File.Close();
    }
    const std::string chosen = m_Name;
    // The new file takes the place of the file the name leads to: a symbolic link keeps
    // leading to the student's problems.
    const std::filesystem::path target = ResolvedPath(chosen);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string refusal = "cannot make a new file '" + chosen + "'";
    // A file there that the student may not write (or a folder of that name) is not replaced
    // behind the protection: the folder alone would allow it.
    if (std::FILE* existing = std::fopen(target.c_str(), "r+b")) {
        std::fclose(existing);
    } else if (errno != ENOENT) {
        throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
    }
    // Nor one that another copy of the program is writing: its records would go on into a file
    // that no longer has a name.
    if (BinaryFile other;
        other.OpenForReading(target) && other.TryLock() == BinaryFile::Lock::InUse) {
        throw MarovinError(refusal, FileInUse());
    }
    RemoveLeftoverNewFiles(target);
    // Whoever could read the old file, and only they, can read the new one.
    std::error_code noOldFile;
    const std::filesystem::perms permissions =
        std::filesystem::status(target, noOldFile).permissions();
    // The new file is made beside the old one, takes the run's problems, and only then takes
    // the old one's name in one step (CommitNewFile).
    std::mt19937 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path fresh =
            folder / NewFileName(target, static_cast<std::uint32_t>(names() % 1000000));
        std::FILE* f = std::fopen(fresh.c_str(), "wbx");
        if (!f) {
            if (errno == EEXIST) {
                continue;
            }
            throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
        }
        std::fclose(f);
        const std::string title = m_title;
        ResetFile();
        m_title = title;
        m_Name = fresh.string();
        m_Target = target.string();
        m_ChosenName = chosen;
        // Held from now on, so that no other copy takes the file for a leftover; one that took
        // it for one before the lock is removing it, and another name is tried.
        const bool held = m_Lock.OpenForReading(m_Name) &&
                          m_Lock.TryLock() != BinaryFile::Lock::InUse && m_Lock.IsAt(fresh);
        if (!held) {
            m_Lock.Close();
            ResetFile();
            m_title = title;
            m_Name = chosen;
            continue;
        }
        try {
            OpenFile();
            if (!noOldFile) {
                std::error_code ignored;
                std::filesystem::permissions(fresh, permissions & std::filesystem::perms::all,
                                             std::filesystem::perm_options::replace, ignored);
            }
        } catch (const MarovinError&) {
            Abandon();
            throw;
        }
        m_FileMode = kModeSave;
        return;
    }
    m_Name = chosen;
    throw MarovinError(refusal, std::make_error_code(std::errc::file_exists));
}

void CFile::CommitNewFile() {
    if (m_Target.empty()) {
        return;
    }
    // On the disk before it takes the name: a power cut must not leave an empty file there.
    m_File.Sync();
    std::error_code renamed;
    std::filesystem::rename(m_Name, m_Target, renamed);
    if (renamed) {
        throw MarovinError("cannot make a new file '" + m_ChosenName + "'", renamed);
    }
    m_Target.clear();
    m_Name = std::exchange(m_ChosenName, std::string());
    m_File.Renamed(m_Name);
    m_Lock.Renamed(m_Name);
}

void CFile::Abandon() {
    if (IsFileOpen()) {
        m_FileState = 0;
        m_Lock.Close();
        try {
            m_File.Close();
        } catch (const MarovinError&) {
            // Given up: what it held is cut away or removed below.
        }
    }
    m_Lock.Close();
    if (!m_Target.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_Name, ignored);
    }
    ResetFile();
}

} // namespace marovin
