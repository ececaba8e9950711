/*
 * Reads, writes and arranges files through POSIX calls and holds the data and content folders as
 * process-wide strings. Those strings end in a slash unless empty, so a file name can be appended
 * directly. Failures come back as a Status or Result with the path and the system's error text.
 * Neither way of writing creates the parent folder, so makeFolder has to come before the first
 * write into a new one.
 */
#include "host/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace host::files {
namespace {
std::string withSeparator(std::string folder) {
    // An empty folder stays empty and means the current one; a slash would turn it into the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// XDG_DATA_HOME wins over HOME, and an empty variable counts as unset. The path is only composed
// here, not created.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return withSeparator(xdg) + "pebbletown/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSeparator(home) + ".local/share/pebbletown/";
    return "./pebbletown-data/";
}

std::string& dataFolderRef() {
    // The environment is read on first use only.
    static std::string folder = defaultDataFolder();
    return folder;
}

std::string& contentFolderRef() {
    static std::string folder = "content/";
    return folder;
}

// Takes the error as a value because errno may be overwritten by a close or unlink made before the
// report.
Status failure(const std::string& path, int error) {
    return Status::failure(path + ": " + std::strerror(error));
}

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If 60 of 100 bytes are taken, the next call starts at byte 60 with 40 left.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives ".".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}
}  // namespace

const std::string& dataFolder() {
    return dataFolderRef();
}
const std::string& contentFolder() {
    return contentFolderRef();
}
void setDataFolder(std::string folder) {
    dataFolderRef() = withSeparator(std::move(folder));
}
void setContentFolder(std::string folder) {
    contentFolderRef() = withSeparator(std::move(folder));
}

bool exists(const std::string& path) {
    struct stat st;
    // Follows symbolic links and accepts regular files only, so a folder reads as not existing.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Result<Bytes> read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Result<Bytes>::failure(failure(path, errno).error());
    Bytes bytes;
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    // A folder can be opened for reading, and only the read itself would fail, so it is caught
    // here with a clearer message.
    if (known && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Result<Bytes>::failure(path + " is a folder, not a file");
    }
    // The size is only a hint for the reservation; the loop reads to the real end, even if the
    // file grows or reports size 0.
    if (known && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Result<Bytes>::failure(failure(path, error).error());
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

// Empties the file before writing, so a failure midway leaves it cut short; writeAtomic keeps the
// old content in that case.
Status write(const std::string& path, const Bytes& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure(path, errno);
    const bool ok = writeAll(fd, bytes);
    const int error = errno;
    // Some write errors surface only at close. An earlier write error takes precedence and is
    // reported below.
    if (::close(fd) != 0 && ok) return failure(path, errno);
    return ok ? Status() : failure(path, error);
}

Status writeAtomic(const std::string& path, const Bytes& bytes) {
    // A crash at any point leaves either the old file or the new one, never a mix.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure(temporary, errno);
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete content.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(temporary, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(temporary, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(path, error);
    }
    // Syncing the folder makes the rename itself durable. The new file is already in place, so a
    // failure here is not reported.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// A missing file is a failure, and folders are not removed.
Status remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return failure(path, errno);
    return {};
}

// An existing file at the target is replaced; the error text names only the source.
Status rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return failure(from, errno);
    return {};
}

Status makeFolder(const std::string& path) {
    // Creates every missing folder on the way, like mkdir -p.
    std::string partial;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        partial = path.substr(0, end);
        // "/a/b/" skips the empty first part, then tries "/a", "/a/b" and "/a/b/"; folders already
        // there answer EEXIST and are passed over.
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return failure(partial, errno);
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    struct stat st;
    // EEXIST is also the answer for a plain file of that name, so the end result is checked to be
    // a folder.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return failure(path, ENOTDIR);
    return {};
}

}  // namespace host::files
