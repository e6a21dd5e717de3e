#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Device {

/// The address opener and the share sheet. This form only records what it is handed.
class Opener {
public:
    virtual ~Opener() = default;

    /// Hands an http(s) address to the browser. Anything else is refused with a warning, and gives false.
    bool openUrl(const std::string& url);

    /// Hands over the picture, which must be a file in the game's own folders, or without one the address.
    /// A desktop has nowhere to put the text.
    bool share(const std::string& text, const std::string& url, const std::filesystem::path& picture);

    /// The addresses and absolute paths handed over so far.
    const std::vector<std::string>& opened() const { return _opened; }

private:
    bool handOver(std::string target);
    virtual bool launch(const std::string& /*target*/) { return true; }

    std::vector<std::string> _opened;
};

/// Starts the desktop's opener with the address or path as its one argument; no shell is involved.
class DesktopOpener : public Opener {
public:
    explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

private:
    bool launch(const std::string& target) override;

    std::string _program;
};

} // namespace Device
