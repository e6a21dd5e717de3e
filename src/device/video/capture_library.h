#pragma once

#include "engine/core/shared_library.h"

struct AVDeviceInfoList;
struct AVDictionary;
struct AVInputFormat;

/// libavdevice is loaded only when there is a camera to use: with all that it links, it takes 14 MB.
namespace Device::CaptureLibrary {

inline const Engine::LibraryEntry<void()> registerAll{"avdevice", "avdevice_register_all"};
inline const Engine::LibraryEntry<int(const AVInputFormat*, const char*, AVDictionary*, AVDeviceInfoList**)>
    listSources{"avdevice", "avdevice_list_input_sources"};
inline const Engine::LibraryEntry<void(AVDeviceInfoList**)> freeList{"avdevice",
                                                                     "avdevice_free_list_devices"};

} // namespace Device::CaptureLibrary
