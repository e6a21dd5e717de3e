/*
 * Reads and replaces whole files through POSIX descriptors. A replacement follows a fixed order:
 * write a draft beside the target, flush it, close it, rename it over the target, then flush the
 * folder. The rename is the one step that changes the target, which is why neither a failure nor a
 * reader meets a partial file.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace Engine::Files {

namespace {

// Reads `errno`, so call it straight after the failed system call, before anything else can change
// it.
[[noreturn]] void fail(const char* what, const Path& file) {
    throw std::filesystem::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

class Descriptor {
public:
    Descriptor(const Path& file, int flags) : _number(::open(file.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_number < 0)
            fail("cannot open", file);
    }
    /// Makes a new file of the name `draft`, whose last six X the system fills in.
    explicit Descriptor(std::string& draft) : _number(::mkostemp(draft.data(), O_CLOEXEC)) {
        if (_number < 0)
            fail("cannot open", draft);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    operator int() const { return _number; }

private:
    int _number;
};

void writeAll(int out, ByteView content, const Path& file) {
    while (!content.empty()) {
        const ssize_t written = ::write(out, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            fail("cannot write", file);
        // A short write leaves the rest for the next round: 60 of 100 bytes written leave 40. An
        // interrupted one counts as 0 and is tried again.
        content = content.subspan(std::max<ssize_t>(written, 0));
    }
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on missing data.
    if (::fsync(out) != 0)
        fail("cannot write", file);
}

/// So that the rename outlasts a power cut.
void syncFolder(const Path& file) {
    const Descriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (::fsync(folder) != 0)
        fail("cannot write", file);
}

} // namespace

Bytes read(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    Bytes content(std::filesystem::file_size(file));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(in, content.data() + filled, content.size() - filled);
        // The file has shrunk since it was measured; the result is cut to what was read.
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            fail("cannot read", file);
        filled += std::max<ssize_t>(count, 0);
    }
    content.resize(filled);
    return content;
}

std::string readText(const Path& file) {
    return std::string(asText(read(file)));
}

void replace(const Path& file, ByteView content) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // Each writer has a draft of its own, or one could publish another's half-written one.
    std::string draft = (file.parent_path() / ("." + file.filename().string() + ".draft-XXXXXX")).string();
    // Opening writes the real name into `draft`, which the rename and the clean-up then use. It is
    // optional so that it can be closed before the rename.
    std::optional<Descriptor> out(std::in_place, draft);
    try {
        writeAll(*out, content, draft);
        out.reset();
        std::filesystem::rename(draft, file);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    // Outside the `try`, because the draft's name is gone by now. If this throws, the new content
    // is already in place.
    syncFolder(file);
}

void replace(const Path& file, std::string_view content) {
    replace(file, asBytes(content));
}

} // namespace Engine::Files
