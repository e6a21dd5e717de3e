#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

/// Keys of 32 random bytes that seal what a folder keeps. A key lives in the desktop's keyring, through the
/// Secret Service, whenever the session has one; the folder then holds only the name that the keyring knows
/// it by. Without a keyring the key stays in an owner-only file of the folder. Safe from many threads. A call
/// waits a few seconds at most for the keyring to answer, but as long as the keyring's unlock prompt takes.
namespace Keyring {

/// The key went into a keyring that does not answer now, or that does not hold it: another person's, or
/// another machine's. Or the file that holds the key, or its name, cannot be read. What it sealed must stay
/// as it is, for a start that can reach the key.
struct OutOfReach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The key of `keyFile`, which is where it lies when no keyring runs; the name that a keyring knows it by
/// goes beside it, with the extension ".keyring". A key file found while a keyring runs moves into it.
/// `label` is what the desktop's keyring shows. None when there is no key yet and `make` is false. A key
/// once found is kept for the rest of the run. Throws `OutOfReach`, and `std::runtime_error` when a new key
/// cannot be stored.
std::optional<std::string> key(const std::filesystem::path& keyFile, const std::string& label, bool make);

} // namespace Keyring
