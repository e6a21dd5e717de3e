#include "engine/assets/bundle_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

constexpr zip_uint64_t kLargestContent = 256U << 20U;
constexpr std::size_t kLongestName = 128;
/// 1980-01-01, in the archive's own form so that the time zone has no say.
constexpr zip_uint16_t kFixedDate = (1U << 5U) | 1U;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Source sourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive openArchive(const Source& source, int flags, zip_error_t* why = nullptr) {
    // Before 1.10 the library sets up two statics in its first open, with no lock: an open that comes in
    // between takes the source for a read-only one, and then cannot make a new archive.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    Archive archive(source ? zip_open_from_source(source.get(), flags, why) : nullptr, zip_discard);
    if (archive)
        zip_source_keep(source.get()); // The archive took the caller's reference.
    return archive;
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& stat) {
    const Entry entry(zip_fopen_index(archive, stat.index, 0), zip_fclose);
    if (!entry)
        return std::nullopt;
    // Asking for one byte too many reads to the end, which is when the checksum is compared.
    std::string bytes(stat.size + 1, '\0');
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size))
        return std::nullopt;
    if (zip_fread(entry.get(), &bytes.back(), 1) != 0)
        return std::nullopt;
    bytes.pop_back();
    return bytes;
}

/// What the library says of a call that failed.
struct Reason {
    Reason() { zip_error_init(&error); }
    ~Reason() { zip_error_fini(&error); }
    Reason(const Reason&) = delete;
    Reason& operator=(const Reason&) = delete;

    zip_error_t error;
};

/// Says which step failed and why: the library fails only for want of memory or on a name that it refuses.
[[noreturn]] void fail(std::string_view step, zip_error_t* why) {
    throw std::runtime_error(
        fmt::format("Cannot pack a bundle: {} failed ({})", step, zip_error_strerror(why)));
}

void require(bool succeeded, std::string_view step, zip_error_t* why) {
    if (!succeeded)
        fail(step, why);
}

} // namespace

std::string packBundle(const BundleEntries& entries) {
    if (entries.empty())
        throw std::invalid_argument("A bundle holds at least one entry");
    const Source file = sourceOver({});
    Reason opening;
    Archive archive = openArchive(file, ZIP_TRUNCATE, &opening.error);
    require(archive != nullptr, "opening", &opening.error);
    zip_error_t* const why = zip_get_error(archive.get());
    for (const auto& [name, bytes] : entries) {
        Source content = sourceOver(bytes);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0)
            fail(fmt::format("adding '{}'", name), why);
        std::ignore = content.release(); // Now the archive's.
        require(zip_file_set_dostime(archive.get(), static_cast<zip_uint64_t>(index), 0, kFixedDate, 0) == 0,
                "dating an entry", why);
    }
    require(zip_close(archive.get()) == 0, "writing", why);
    std::ignore = archive.release(); // Closing freed it.

    zip_error_t* const written = zip_source_error(file.get());
    zip_stat_t stat{};
    require(zip_source_stat(file.get(), &stat) == 0 && zip_source_open(file.get()) == 0, "reopening",
            written);
    std::string bytes(stat.size, '\0');
    require(zip_source_read(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()),
            "reading back", written);
    zip_source_close(file.get());
    return bytes;
}

std::optional<BundleEntries> unpackBundle(std::string_view file) {
    if (file.empty())
        return std::nullopt; // The library would open it as an empty archive.
    const Source source = sourceOver(file);
    const Archive archive = openArchive(source, ZIP_RDONLY);
    if (!archive)
        return std::nullopt;

    BundleEntries entries;
    zip_uint64_t room = kLargestContent;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat{};
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || stat.size > room)
            return std::nullopt;
        room -= stat.size;
        auto bytes = readEntry(archive.get(), stat);
        if (!bytes)
            return std::nullopt;
        entries.emplace(stat.name, std::move(*bytes));
    }
    return entries;
}

bool isBundleName(std::string_view name) {
    const auto allowed = [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    };
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), allowed);
}

} // namespace Engine
