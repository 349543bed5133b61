#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/files/files.h"

namespace tolvo {

/// All that is in a home folder: each file's bytes by its path in there. The path of a folder ends in "/".
using DiskImage = std::map<std::string, std::string>;

DiskImage imageOf(const std::string& home);
/// Makes the folder hold the image and nothing else.
void restore(const std::string& home, const DiskImage& image);

/// A gate that lets every step pass. But first a copy of the process is killed at that step, what it leaves in `home`
/// is added to `remains`, and `home` is put back.
Files::DiskGate killAtEveryStep(const std::string& home, std::set<DiskImage>& remains);

/// A gate for a disk that is full after it has taken `room` more files and folders. `room` ends below zero if it
/// refused one.
Files::DiskGate fillAfter(int& room);

}  // namespace tolvo
