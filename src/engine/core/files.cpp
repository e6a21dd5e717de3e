#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Files {

namespace {

[[noreturn]] void fail(const char* what, const Path& file) {
    throw std::filesystem::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

class Descriptor {
public:
    Descriptor(const Path& file, int flags) : _number(::open(file.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_number < 0)
            fail("cannot open", file);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    operator int() const { return _number; }

private:
    int _number;
};

void writeDurably(const Path& file, ByteView content) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!content.empty()) {
        const ssize_t written = ::write(out, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            fail("cannot write", file);
        content = content.subspan(std::max<ssize_t>(written, 0));
    }
    if (::fsync(out) != 0)
        fail("cannot write", file);
}

} // namespace

Bytes read(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    Bytes content(std::filesystem::file_size(file));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(in, content.data() + filled, content.size() - filled);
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
    const Path draft = file.parent_path() / ("." + file.filename().string() + ".draft");
    try {
        writeDurably(draft, content);
        std::filesystem::rename(draft, file);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
}

void replace(const Path& file, std::string_view content) {
    replace(file, asBytes(content));
}

} // namespace Engine::Files
