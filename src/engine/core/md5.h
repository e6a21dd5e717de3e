#pragma once

#include "engine/core/files.h"

namespace Engine {

/// 32 lower-case hexadecimal digits. A checksum only: MD5 keeps nothing safe.
std::string md5Text(ByteView bytes);

} // namespace Engine
