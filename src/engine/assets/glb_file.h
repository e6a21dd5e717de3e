#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

/// The container of a binary glTF file, and the one way to its bytes. Nothing in the file is trusted:
/// whatever points outside it, is not finite, or asks for unreasonable memory throws.
class GlbFile {
public:
    /// The bytes must outlive this object.
    explicit GlbFile(ByteView bytes);

    const Json& json() const { return _json; }
    /// An entry of one of the file's lists, such as "accessors".
    const Json& entry(const char* list, const Json& index) const;

    ByteView view(const Json& index) const;
    /// An accessor's elements; components that it lacks are those of `fill`.
    std::vector<Vec4> read(const Json& accessor, Vec4 fill = Vec4(0));

    /// Counts memory that the file asks for against what one model may have.
    void spend(std::size_t bytes);

private:
    Json _json;
    ByteView _binary;
    std::size_t _budget = std::size_t{256} << 20;
};

/// Checked reading of a model's JSON.
namespace Glb {

/// Throws ModelError unless `condition` holds.
void require(bool condition, const char* complaint);

/// A member that is an array or an object, or an empty one if it is missing.
const Json& list(const Json& owner, const char* key);
const Json& record(const Json& owner, const char* key);

/// A whole number below `limit`.
std::size_t index(const Json& value, std::size_t limit);
float number(const Json& owner, const char* key, float fallback);
int integer(const Json& owner, const char* key, int fallback);
/// Up to four numbers, over those of `fallback`.
Vec4 numbers(const Json& array, Vec4 fallback);

} // namespace Glb
} // namespace Engine
