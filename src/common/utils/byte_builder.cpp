#include "common/utils/byte_builder.h"

#include "engine/core/text.h"

namespace Kavo::Common {

using namespace Engine;

ByteBuilder& ByteBuilder::Append(ByteView values) {
    const std::size_t end = position + values.size();
    if (end >= buffer.size())
        buffer.resize((end / kGrowth + 1) * kGrowth);
    std::ranges::copy(values, buffer.data() + std::exchange(position, end));
    return *this;
}

ByteBuilder& ByteBuilder::Append(ByteView values, int offset, int count) {
    if (offset < 0 || count < 0 || count > std::ssize(values) - offset)
        throw std::out_of_range("the range leaves the bytes");
    return Append(values.subspan(offset, count));
}

ByteBuilder& ByteBuilder::Append(std::string_view value, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return Append(asBytes(value));
    Bytes ascii;
    for (const char32_t c : decodeUtf8(value))
        ascii.push_back(c < 0x80 ? c : '?');
    return Append(ascii);
}

std::string ByteBuilder::ToHex(ByteView bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

} // namespace Kavo::Common
