#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/files/zip.h"

// The files of a shared car. They come from strangers, so each is checked before it touches the disk.
namespace tolvo::sharing {

inline constexpr const char* kDocumentFile = "data.json";
inline constexpr const char* kThumbFile = "thumb.png";
inline constexpr const char* kRecordFile = "record.json";
inline constexpr const char* kBodyFile = "body.png";
inline constexpr const char* kCustomArchive = "custom.zip";

using CarFiles = std::vector<ZipEntry>;

/// Whether the bytes are a car of at least one piece.
bool isCarDocument(std::string_view bytes);

/// Whether the bytes are what the name promises: a whole picture of a car's size, JSON, or else anything but empty.
bool isSoundFile(std::string_view name, std::string_view bytes);

/// The files of a "custom.zip". Nothing unless all have bare names, are sound or empty, are small together, and
/// leave the car's document and picture alone.
std::optional<CarFiles> unpackCustomArchive(std::string_view archive);

}  // namespace tolvo::sharing
