/*
 * Answers requests for web pages and static files. A path under a known folder prefix is served as
 * a file from the built files; a path that equals a known page address is made from a template.
 * Templates are filled by replacing names in double braces with given values, tuning numbers, the
 * goods table or other pages, which are filled in the same way. Anything else gets a 404.
 */
#include "standins/server/site.h"

#include "standins/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Standins {
namespace {

namespace fs = std::filesystem;
using Route = std::pair<std::string_view, std::string_view>;

constexpr Route kFolders[] = {
    {"/assets/", "assets"}, {"/icons/", "resources/icons"}, {"/ui/", "resources/ui"}};

// Matched as whole paths, and several addresses may share one template.
constexpr Route kPages[] = {
    {"/support/htmls/help/2/1/help.html", "help"},
    {"/support/htmls/faq/list.html", "help"},
    {"/support/htmls/notice/list.html", "notices"},
    {"/support/htmls/policy/article.html", "terms"},
    {"/pages/html/credit/index.html", "credits"},
    {"/pages/html/howto/index.html", "how_to"},
    {"/pages/html/info/index.html", "event"},
    {"/pages/html/list/index.html", "goods_list"},
    {"/adverts/banner.html", "banner"},
    {"/adverts/popup.html", "advert"},
    {"/intent/tweet", "share"},
};

std::string escaped(std::string_view text) {
    std::string html;
    // Works through the text once, so the ampersands that it adds are not escaped again.
    for (const char c : text)
        html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return html;
}

class PageMaker {
public:
    using Values = std::map<std::string, std::string>;

    PageMaker(const fs::path& folder, const Master& master)
        : _folder(folder), _master(master), _tuning(nlohmann::json::parse(read("master/server.json"))) {}

    std::string make(const std::string& name, const Values& values = {}) const {
        std::string html = read("pages/" + name + ".html");
        for (std::size_t start = 0; (start = html.find("{{", start)) != std::string::npos;) {
            // For a name of 4 letters, the length is 6: the name starts 2 in, and 6 + 2 = 8
            // characters are replaced.
            const std::size_t length = html.find("}}", start) - start;
            const std::string text = valueOf(html.substr(start + 2, length - 2), values);
            html.replace(start, length + 2, text);
            // Skips what was just inserted, so braces inside a value are not taken for a
            // placeholder.
            start += text.size();
        }
        return html;
    }

private:
    std::string read(const std::string& name) const {
        if (std::optional<std::string> text = readFile(_folder / name))
            return *text;
        throw std::runtime_error(name + " is missing");
    }

    std::string valueOf(const std::string& name, const Values& values) const {
        if (values.contains(name))
            return escaped(values.at(name));
        // A leading slash marks a JSON pointer into server.json. The value is written as JSON, so
        // a string would keep its quotes.
        if (name.starts_with('/'))
            return _tuning.at(nlohmann::json::json_pointer(name)).dump();
        // An included page gets none of the outer page's values, and it must not include itself,
        // directly or through another, as that would never end.
        return name == "goods" ? goodsRows() : make(name);
    }

    std::string goodsRows() const {
        // The odds need the sum of all weights first. They match the lottery's draw, where each
        // goods' share is its weight: 3 out of 4 shows as 75.00%.
        int total = 0;
        for (const auto& [id, goods] : _master.goods)
            total += goods.lotteryWeight;
        std::string rows;
        for (const auto& [id, goods] : _master.goods)
            rows += make("goods_row",
                         {{"id", std::to_string(id)},
                          {"name", goods.name},
                          {"description", goods.description},
                          {"rarity", goods.lotteryWeight < _master.lottery.commonWeight ? "rare" : "common"},
                          {"odds", fmt::format("{:.2f}%", 100.0 * goods.lotteryWeight / total)}});
        return rows;
    }

    // Must stay declared before the tuning, whose initialiser already reads a file from this
    // folder.
    fs::path _folder;
    const Master& _master;
    nlohmann::json _tuning;
};

Response serveFile(const fs::path& folder, std::string_view name) {
    // Joining a name with a leading slash would replace the folder, two dots could climb out of
    // it, and a null character could cut the name short.
    const bool inside =
        !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
    std::optional<std::string> bytes = inside ? readFile(folder / name) : std::nullopt;
    if (!bytes)
        return {404};
    const char* type = name.ends_with(".png")   ? "image/png"
                       : name.ends_with(".svg") ? "image/svg+xml"
                                                : "application/octet-stream";
    return {200, std::move(*bytes), type};
}

} // namespace

Response serveSite(const fs::path& builtFiles, const Master& master, std::string_view path) {
    for (const auto& [prefix, folder] : kFolders)
        if (path.starts_with(prefix))
            return serveFile(builtFiles / folder, path.substr(prefix.size()));
    for (const auto& [address, page] : kPages)
        if (path == address)
            return {200, PageMaker(builtFiles / "server", master).make(std::string(page)),
                    "text/html; charset=utf-8"};
    return {404};
}

} // namespace Standins
