/*
 * Opens files as owned descriptors and reads them whole or in part, telling failure by an empty
 * optional. Callers open first and ask afterwards: a failed opening is not reported by itself but
 * comes out as nothing from the size check. Reads by offset leave the descriptor's position alone,
 * while a whole read starts from wherever that position stands.
 */
#include "platform/RegularFile.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Descriptor::~Descriptor() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

Descriptor openForReading(const std::string& path, Links links, int folder) {
    // O_NOCTTY keeps a terminal found at the path from becoming the process's controlling one, and
    // O_CLOEXEC closes the descriptor in any program started later.
    int how = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::refuse) {
        how |= O_NOFOLLOW;
    }
    return Descriptor(openat(folder < 0 ? AT_FDCWD : folder, path.c_str(), how));
}

std::optional<std::uintmax_t> regularFileSize(const Descriptor& file, std::uintmax_t mostBytes) {
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::string> readBytesAt(const Descriptor& file, std::uintmax_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    // pread may give fewer bytes than asked: of 100 bytes, a first read of 60 leaves 40 to fetch
    // from offset + 60. Reaching the file's end before that is a failure, not a shorter result.
    while (done < count) {
        const ssize_t got =
            pread(file.get(), bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

// The size is a first guess only: a file that grows while it is read is read to its end, and one that grows
// past the limit is refused as it is found to.
std::optional<std::string> readRegularFile(const Descriptor& file, std::uintmax_t mostBytes) {
    const auto size = regularFileSize(file, mostBytes);
    if (!size) {
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(*size));
    std::array<char, 1 << 16> chunk{};
    while (true) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        // Checked before the append, so the string never outgrows the limit; a file of exactly
        // mostBytes still passes.
        if (content.size() + static_cast<std::size_t>(count) > mostBytes) {
            return std::nullopt;
        }
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

std::optional<std::string> readRegularFile(const std::string& path, std::uintmax_t mostBytes, Links links) {
    return readRegularFile(openForReading(path, links), mostBytes);
}

}  // namespace platform
