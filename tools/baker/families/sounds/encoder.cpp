/*
 * Encodes a recording as mp3 or 16-bit wav in memory. libsndfile writes through the callbacks of
 * MemoryFile, which act on a string instead of a file, and encode returns that string once the
 * library has closed it.
 */
#include "tools/baker/families/sounds/encoder.h"

#include <algorithm>
#include <cstdio>

#include <sndfile.h>

#include "engine/core/error.h"

namespace tolvo::baker {
namespace {

/// From 0 (largest) to 1 (smallest). Coarser coding is heard first where a loop joins.
constexpr double kMp3Compression = 0.1;

/// A file in memory, in the shape that libsndfile writes to.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return of(self).position = origin + offset;
    }

    static sf_count_t write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        // The string grows only when a write passes its end, so the library can go back and
        // correct a header. With 100 bytes, writing 8 at position 4 leaves the length at 100.
        file.bytes.resize(static_cast<std::size_t>(std::max(length(self), file.position + count)));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.position);
        file.position += count;
        return count;
    }
};

// Puts the tracks in turns, as libsndfile expects: left 0, right 0, left 1, right 1. There must be
// at least one track, and the others must be no shorter than the first.
Signal interleave(const Recording& recording) {
    Signal samples;
    for (std::size_t i = 0; i < recording.front().size(); ++i) {
        for (const Signal& track : recording) samples.push_back(track[i]);
    }
    return samples;
}

}  // namespace

std::string encode(const Recording& recording, SoundFileFormat format) {
    const bool isMp3 = format == SoundFileFormat::Mp3;
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = static_cast<int>(recording.size()),
                 .format = isMp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SF_VIRTUAL_IO access{.get_filelen = MemoryFile::length,
                         .seek = MemoryFile::seek,
                         .write = MemoryFile::write,
                         .tell = MemoryFile::tell};
    MemoryFile memory;
    SNDFILE* file = sf_open_virtual(&access, SFM_WRITE, &info, &memory);
    require(file != nullptr, "libsndfile cannot write this format");
    // The level has to be set before the first samples are written.
    if (double compression = kMp3Compression; isMp3) {
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }

    const Signal samples = interleave(recording);
    const bool whole = sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
    // Closing writes out what the encoder still holds, so the bytes are complete only afterwards.
    // It stands first in the condition so that the file is closed even after a short write.
    require(sf_close(file) == 0 && whole, "cannot encode the sound");
    return std::move(memory.bytes);
}

}  // namespace tolvo::baker
