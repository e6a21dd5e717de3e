#pragma once

#include "engine/assets/bundle_archive.h"
#include "tests/fuzz/mutator.h"

#include <memory>

namespace Fuzz {

/// One way in which outside bytes enter the game.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from, made from the built content.
    virtual std::vector<std::string> seeds() = 0;
    /// Whether the game accepted the input. An exception is a finding, like a crash.
    virtual bool accepts(std::string_view input) = 0;
    /// A changed input that has a fair chance of getting past the format's outer checks.
    virtual std::string mutate(std::string input, Mutator& mutator) = 0;

    /// `accepts`, for which a fault counted by the engine is a finding too.
    bool run(std::string_view input);
};

using TargetPtr = std::unique_ptr<Target>;

TargetPtr packetTarget();
TargetPtr answersTarget();
TargetPtr manifestTarget();
TargetPtr bundleTarget();
TargetPtr modelTarget();
TargetPtr pictureTarget();
TargetPtr pageTarget();

inline const std::map<std::string, TargetPtr (*)()> kTargets{
    {"packet", packetTarget}, {"answers", answersTarget}, {"manifest", manifestTarget},
    {"bundle", bundleTarget}, {"model", modelTarget},     {"picture", pictureTarget},
    {"page", pageTarget}};

/// The files of the built asset host, by bundle name.
std::map<std::string, std::string> builtBundles();

/// Reports a broken promise as a finding.
void require(bool holds, const char* promise);

} // namespace Fuzz
