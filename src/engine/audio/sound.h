#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tolvo {

/// A frame is one sample for each speaker.
struct SoundFormat {
    int framesPerSecond = 0;
    int samplesPerFrame = 0;  ///< 1 or 2.
    std::int64_t frames = 0;
};

/// Goes through the samples of a sound, which must outlive it.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Fills `samples` as far as the sound reaches and gives their count: 0 at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void seek(std::int64_t frame) = 0;
};

/// A loaded mp3 or wav file, made by `Audio`. Loading reads only the file's header, so it costs next to
/// nothing, and a silent game never decodes.
class Sound {
public:
    enum class Kind {
        Whole,   ///< Decoded when first heard, and then kept in memory.
        Stream,  ///< Decoded from its file, a piece at a time, while it plays.
    };

    /// Throws, naming `file`, when `path` holds no sound.
    Sound(std::string file, std::string path, Kind kind);

    /// The name it was loaded by.
    const std::string& file() const { return file_; }
    Kind kind() const { return kind_; }
    const SoundFormat& format() const { return format_; }
    double durationMs() const { return 1000.0 * static_cast<double>(format_.frames) / format_.framesPerSecond; }

    /// Every sample, from -1 to 1, with the speakers interleaved.
    std::vector<float> decode() const;
    std::unique_ptr<SampleReader> open() const;

private:
    std::string file_;
    std::string path_;
    Kind kind_;
    SoundFormat format_;
    mutable std::vector<float> decoded_;
};

/// A channel shares its sound while it plays, so letting go of one is always safe.
using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace tolvo
