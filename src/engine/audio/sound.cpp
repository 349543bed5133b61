/*
 * Reads sound files through libsndfile and hands out their samples behind `SampleReader`. Building
 * a `Sound` opens the file just long enough to check it and copy its format. `open` then gives
 * either a reader on the file itself or one on samples decoded once and shared by later readers.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <array>

#include <sndfile.h>

#include "engine/core/error.h"

namespace tolvo {
namespace {

class FileReader final : public SampleReader {
public:
    FileReader(const std::string& file, const std::string& path) : file_(sf_open(path.c_str(), SFM_READ, &info_)) {
        require(file_ != nullptr, "cannot read the sound {}", file);
        // `durationMs` divides by the rate, and repeating needs a length above 0.
        require(info_.frames > 0 && info_.samplerate > 0, "the sound {} is empty", file);
        require(info_.channels <= 2, "the sound {} is neither mono nor stereo", file);
    }

    SoundFormat format() const { return {info_.samplerate, info_.channels, info_.frames}; }

    std::size_t read(std::span<float> samples) override {
        // The count is in samples, not frames, and must be a multiple of the channel count; the
        // even-sized buffers used here suit mono and stereo.
        const sf_count_t count = sf_read_float(file_.get(), samples.data(), std::ssize(samples));
        // A negative count would turn into a huge unsigned one.
        return static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
    }

    void seek(std::int64_t frame) override { sf_seek(file_.get(), frame, SEEK_SET); }

private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };

    // Must stay above `file_`: members are initialised in this order, and `sf_open` writes into
    // this one.
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, Closer> file_;
};

class MemoryReader final : public SampleReader {
public:
    MemoryReader(std::span<const float> all, int samplesPerFrame)
        : all_(all), rest_(all), samplesPerFrame_(samplesPerFrame) {}

    std::size_t read(std::span<float> samples) override {
        const std::size_t count = std::min(samples.size(), rest_.size());
        std::copy_n(rest_.begin(), count, samples.begin());
        rest_ = rest_.subspan(count);
        return count;
    }

    void seek(std::int64_t frame) override {
        // Frame 100 of a stereo sound is sample 200. The cap matters because the decoded length
        // may fall short of the header's.
        rest_ = all_.subspan(std::min(static_cast<std::size_t>(frame * samplesPerFrame_), all_.size()));
    }

private:
    std::span<const float> all_;
    std::span<const float> rest_;
    int samplesPerFrame_;
};

}  // namespace

// `format_` is built from the members, as the parameters have been moved from by then. This relies
// on `file_` and `path_` being declared first.
Sound::Sound(std::string file, std::string path, Kind kind)
    : file_(std::move(file)), path_(std::move(path)), kind_(kind), format_(FileReader(file_, path_).format()) {}

std::vector<float> Sound::decode() const {
    // The header's length is not trusted with an allocation.
    FileReader reader(file_, path_);
    std::vector<float> samples;
    std::array<float, 8192> piece;
    while (const std::size_t count = reader.read(piece)) {
        samples.insert(samples.end(), piece.data(), piece.data() + count);
    }
    return samples;
}

std::unique_ptr<SampleReader> Sound::open() const {
    if (kind_ == Kind::Stream) return std::make_unique<FileReader>(file_, path_);
    // Readers keep a span into `decoded_`, so it must not change while one is in use.
    if (decoded_.empty()) decoded_ = decode();
    return std::make_unique<MemoryReader>(decoded_, format_.samplesPerFrame);
}

}  // namespace tolvo
