#pragma once

// Places a student may pick in a file dialog where no problem file can be written, each made
// under a folder of the test's own, with the reason the system gives for it. Root writes through
// permissions, so the kinds that rest on them (a read-only file, a read-only folder) are made
// only when the tests do not run as root; the others fail for everyone.

#include "support/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace marovin::test {

struct UnwritablePath {
    const char* kind;
    // What the dialog gives.
    std::string path;
    // The system's reason, as it words it.
    const char* reason;
    // Whether a problem file stood there when the dialog was answered, so Append and Review
    // could choose it.
    bool existed;
    // Whether it can still be read: a review can show it without writing it.
    bool readable;
    // What happens between the dialog and the command (a folder removed).
    std::function<void()> afterDialog;
};

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Every kind, made under `root` (which must exist) for as long as this lives; `problemFile` is
// the bytes of a sound problem file, put where a file stood. Every right is given back at the
// end, so the test's folder can be removed.
class UnwritablePaths {
public:
    UnwritablePaths(const std::filesystem::path& root, const std::string& problemFile)
        : m_root(root) {
        namespace fs = std::filesystem;
        // A name under a regular file, as though it were a folder.
        WriteBytes(root / "notes.txt", "not a folder");
        m_paths.push_back({"parent is a file",
                           (root / "notes.txt" / "saved.zav").string(),
                           "Not a directory",
                           false,
                           false,
                           {}});

        // A folder given as the file.
        fs::create_directories(root / "chapter.zav");
        WriteBytes(root / "chapter.zav" / "inside.zav", problemFile);
        m_paths.push_back({"folder given as the file",
                           (root / "chapter.zav").string(),
                           "Is a directory",
                           true,
                           false,
                           {}});

        // A file whose folder is removed after the dialog.
        fs::create_directories(root / "gone");
        WriteBytes(root / "gone" / "saved.zav", problemFile);
        m_paths.push_back({"folder removed after the dialog",
                           (root / "gone" / "saved.zav").string(), "No such file or directory",
                           true, false, [folder = root / "gone"] { fs::remove_all(folder); }});

        if (!RunningAsRoot()) {
            const fs::perms readOnly =
                fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
            WriteBytes(root / "locked.zav", problemFile);
            fs::permissions(root / "locked.zav", readOnly);
            m_paths.push_back({"read-only file",
                               (root / "locked.zav").string(),
                               "Permission denied",
                               true,
                               true,
                               {}});

            fs::create_directories(root / "shut");
            fs::permissions(root / "shut", readOnly | fs::perms::owner_exec);
            m_paths.push_back({"read-only folder",
                               (root / "shut" / "new.zav").string(),
                               "Permission denied",
                               false,
                               false,
                               {}});
        }
    }
    ~UnwritablePaths() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(m_root, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    UnwritablePaths(const UnwritablePaths&) = delete;
    UnwritablePaths& operator=(const UnwritablePaths&) = delete;

    const std::vector<UnwritablePath>& all() const { return m_paths; }

private:
    std::filesystem::path m_root;
    std::vector<UnwritablePath> m_paths;
};

// Everything under `root`: each folder, each file with its bytes and whether it can be written.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        const fs::perms perms = entry.status().permissions();
        const std::string rights = (perms & fs::perms::owner_write) != fs::perms::none ? "w" : "-";
        contents[name] = entry.is_directory() ? "folder " + rights
                                              : "file " + rights + " " + ReadBytes(entry.path());
    }
    return contents;
}

} // namespace marovin::test
