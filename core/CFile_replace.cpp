// File > New: a new file made under a hidden name beside the one it replaces, which takes the
// name in one step once it holds the run's problems, the name held from the check on; and the
// removal of what a stopped New left behind.

#include "core/CFile.h"

#include "core/ProblemRecord.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace marovin {
namespace c_file_replace {
namespace {

// How many hidden names File > New may write under beside a file: a New holds the lock of the file
// it replaces, so two at once on one file are only ever seen where nothing locks, and a stopped
// one's file is removed by the next. So few that a New or an Append looks for leftovers by name,
// never listing the folder.
constexpr int kNewFileNames = 8;

// The hidden name File > New writes under beside `target` before the file takes its name:
// ".<name>.<number>".
std::filesystem::path NewFileName(const std::filesystem::path& target, int number) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    return folder / ("." + target.filename().string() + "." + std::to_string(number));
}

// Whether the file is recognisably an unfinished File > New of this program: its first record's
// first letter goes in only just before the file takes its name (CommitNewFile), and no whole
// problem file lacks it. An empty file tells nothing, and stays.
bool UnfinishedNewFile(BinaryFile& file) {
    const std::int64_t size = file.Size();
    return size > 0 && record::UncommittedFirstRecord(file, size);
}

} // namespace
} // namespace c_file_replace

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

// A copy of the program writing one holds its lock from its first byte on, so a file whose lock
// can be taken is no running copy's; where no lock can be had at all, nothing tells, and the
// files stay. So does a file of that name that is none of ours (the student's own).
void CFile::RemoveLeftoverNewFiles(const std::filesystem::path& target) {
    for (int number = 1; number <= c_file_replace::kNewFileNames; ++number) {
        const std::filesystem::path leftover = c_file_replace::NewFileName(target, number);
        std::error_code failed;
        if (std::filesystem::symlink_status(leftover, failed).type() !=
            std::filesystem::file_type::regular) {
            continue;
        }
        BinaryFile file;
        // Still the file that was locked and read when it goes: not one made under the same
        // name since.
        if (file.OpenForReading(leftover) && file.TryLock() == BinaryFile::Lock::Taken &&
            c_file_replace::UnfinishedNewFile(file) && file.IsAt(leftover)) {
            BinaryFile::Remove(leftover);
        }
    }
}

void CFile::OpenNewFileSave() {
    if (IsFileOpen()) {
        CloseHandles();
    }
    const std::string chosen = m_Name;
    // The new file takes the place of the file the name leads to: a symbolic link keeps
    // leading to the student's problems.
    const std::filesystem::path target = ResolvedPath(chosen);
    const std::string refusal = "cannot make a new file '" + chosen + "'";
    // A name that leads to no file at the check: whatever file comes to it before this New's own
    // is another copy's, which may hold problems its student was told are saved.
    bool missingAtCheck = NoFileToReplace(target, refusal);
    m_MadeEmpty = HoldTheName(target, refusal, missingAtCheck);
    RemoveLeftoverNewFiles(target);
    OpenTheNewFile(target, chosen, missingAtCheck);
}

bool CFile::NoFileToReplace(const std::filesystem::path& target, const std::string& refusal) {
    // A file there that the student may not write (or a folder of that name) is not replaced
    // behind the protection: the folder alone would allow it.
    if (std::FILE* existing = std::fopen(target.c_str(), "r+b")) {
        std::fclose(existing);
        return false;
    }
    if (errno == ENOENT) {
        return true;
    }
    throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
}

bool CFile::HoldTheName(const std::filesystem::path& target, const std::string& refusal,
                        bool& missingAtCheck) {
    // Nor is one replaced that another copy of the program is writing: its records would go on
    // into a file that no longer has a name. The lock is held until the new file has taken the
    // name (CommitNewFile), so that no copy starts writing the old file in between; a lock taken
    // on a file that lost the name meanwhile (another copy's New put its own there) holds
    // nothing, and the file now there is asked.
    // Where no file has the name, an empty one is made there and locked from the check on, so
    // that no copy starts a file under the name before the rename puts this one there; it goes
    // again when the New does not end in the rename.
    bool madeEmpty = false;
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        m_TargetLock.Close();
        if (!m_TargetLock.OpenForReading(target)) {
            if (errno != ENOENT) {
                break;
            }
            missingAtCheck = true;
            if (BinaryFile::MakeNew(target)) {
                madeEmpty = true;
            }
            continue;
        }
        // The empty file made here is written by no one: a copy that took it before the lock
        // was had has used it (and may have said its problems were saved there). So has a copy
        // that made a file where none was at the check, before this New made its own.
        if (m_TargetLock.TryLock() == BinaryFile::Lock::InUse ||
            ((madeEmpty || missingAtCheck) && m_TargetLock.IsAt(target) &&
             m_TargetLock.Size() != 0)) {
            m_TargetLock.Close();
            throw MarovinError(refusal, FileInUse());
        }
        if (m_TargetLock.IsAt(target)) {
            break;
        }
    }
    return madeEmpty;
}

void CFile::OpenTheNewFile(const std::filesystem::path& target, const std::string& chosen,
                           bool missingAtCheck) {
    const std::string title = m_title;
    const bool madeEmpty = m_MadeEmpty;
    const std::string refusal = "cannot make a new file '" + chosen + "'";
    // Whoever could read the old file, and only they, can read the new one.
    std::error_code noOldFile;
    const std::filesystem::perms permissions =
        std::filesystem::status(target, noOldFile).permissions();
    // The new file is made beside the old one, takes the run's problems, and only then takes
    // the old one's name in one step (CommitNewFile).
    for (int number = 1; number <= c_file_replace::kNewFileNames; ++number) {
        const std::filesystem::path fresh = c_file_replace::NewFileName(target, number);
        std::FILE* f = std::fopen(fresh.c_str(), "wbx");
        if (!f) {
            if (errno == EEXIST) {
                continue;
            }
            const std::error_code reason(errno, std::generic_category());
            DropMadeEmpty(target);
            throw MarovinError(refusal, reason);
        }
        std::fclose(f);
        ResetFile();
        m_title = title;
        m_Name = fresh.string();
        m_Target = target.string();
        m_ChosenName = chosen;
        m_MadeEmpty = madeEmpty;
        m_NoFileAtCheck = missingAtCheck;
        // Held from now on, so that no other copy takes the file for a leftover; one that took
        // it for one before the lock is removing it, and another name is tried.
        const bool held = m_Lock.OpenForReading(m_Name) &&
                          m_Lock.TryLock() != BinaryFile::Lock::InUse && m_Lock.IsAt(fresh);
        if (!held) {
            m_Lock.Close();
            ResetFile();
            m_title = title;
            m_Name = chosen;
            m_MadeEmpty = madeEmpty;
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
    DropMadeEmpty(target);
    m_Name = chosen;
    throw MarovinError(refusal, std::make_error_code(std::errc::file_exists));
}

void CFile::DropMadeEmpty(const std::filesystem::path& target) {
    // Still the empty file made and locked for the name, with nothing put in it since.
    if (m_MadeEmpty && m_TargetLock.IsAt(target) && m_TargetLock.Size() == 0) {
        BinaryFile::Remove(target);
    }
    m_MadeEmpty = false;
    m_TargetLock.Close();
}

void CFile::CommitNewFile() {
    if (m_Target.empty()) {
        return;
    }
    try {
        RenameNewFile();
    } catch (const MarovinError&) {
        // The new file never took the name: it holds none of the problems it took.
        m_Count = 0;
        throw;
    }
}

void CFile::RenameNewFile() {
    const std::string refusal = "cannot make a new file '" + m_ChosenName + "'";
    // The first letter goes in last: until then the file is told from any whole problem file
    // as a New's leftover.
    if (m_PendingLetter != '\0') {
        const std::int64_t at = m_File.Tell();
        m_File.Seek(0);
        m_File.Write(std::string_view(&m_PendingLetter, 1));
        m_File.Seek(at);
        m_PendingLetter = '\0';
    }
    // On the disk before it takes the name: a power cut must not leave an empty file there.
    m_File.Sync();
    // The name was held from the check (OpenNewFileSave); it may have come to lead to another
    // file since only where nothing locks, or where another program put one there: it is
    // replaced only when no copy of the program holds it, and held in its turn.
    for (int attempt = 1; !m_TargetLock.IsAt(m_Target) && attempt <= kOpenAttempts; ++attempt) {
        m_TargetLock.Close();
        const bool made = BinaryFile::MakeNew(m_Target);
        if (made) {
            m_MadeEmpty = true;
        }
        if (m_TargetLock.OpenForReading(m_Target) &&
            (m_TargetLock.TryLock() == BinaryFile::Lock::InUse ||
             (m_NoFileAtCheck && !made && m_TargetLock.Size() != 0))) {
            m_TargetLock.Close();
            throw MarovinError(refusal, FileInUse());
        }
    }
    ConfirmStillNamed();
    std::error_code renamed;
    BinaryFile::Rename(m_Name, m_Target, renamed);
    if (renamed) {
        throw MarovinError(refusal, renamed);
    }
    // The old file no longer has the name: whoever opens the name now finds this one, locked.
    m_MadeEmpty = false;
    m_TargetLock.Close();
    m_Target.clear();
    m_Name = std::exchange(m_ChosenName, std::string());
    m_File.Renamed(m_Name);
    m_Lock.Renamed(m_Name);
}

void CFile::Abandon() {
    if (IsFileOpen()) {
        CloseHandles();
    }
    m_Lock.Close();
    if (!m_Target.empty()) {
        DropMadeEmpty(m_Target);
        BinaryFile::Remove(m_Name);
    }
    m_TargetLock.Close();
    ResetFile();
}

} // namespace marovin
