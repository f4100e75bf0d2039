/*
 * Replaces a file in stages: create the temporary file, write, flush, close, call the BeforeRename
 * hook, rename, flush the directory. A stage that fails before or at the rename ends the write
 * with false, and until then the target is not touched.
 */
#include "engine/save/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// Reads errno, so call it before close or unlink, which may change the value.
std::string Failure(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}
}  // namespace

std::filesystem::path AtomicFileWriter::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends to the whole name: "save.dat" gives "save.dat.tmp" in the same directory, as rename
    // cannot cross file systems.
    temp += ".tmp";
    return temp;
}

bool AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = Failure("cannot create", temp);
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Failure("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // A write may take fewer bytes than asked: if 6 of 10 go out, the next turn sends the last
        // 4.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (durable && ::fsync(fd) != 0) {
        if (error) *error = Failure("cannot flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        if (error) *error = Failure("cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (!BeforeRename(temp, path)) {
        // The temporary file stays behind here, as after a crash; the next Write truncates it
        // through O_TRUNC.
        if (error) *error = "write of '" + path.string() + "' stopped before the rename";
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = Failure("cannot rename the temporary file over", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (durable) {
        // The rename itself lives in the directory; flush it too.
        std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

}  // namespace engine
