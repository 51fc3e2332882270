#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace trm {

/// An Ogg Vorbis file, decoded a piece at a time.
class VorbisFile {
public:
    /// Throws ContentError unless the file is a mono or stereo sound.
    explicit VorbisFile(const std::filesystem::path& file);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// In milliseconds.
    double length() const { return length_; }

    void seek(double milliseconds);
    /// The next samples, their channels interleaved. Fewer than asked for only at the end.
    std::vector<std::int16_t> read(double milliseconds);

private:
    struct Close {
        void operator()(OggVorbis_File* stream) const;
    };

    std::unique_ptr<OggVorbis_File, Close> stream_;
    int channels_ = 0;
    int sampleRate_ = 0;
    double length_ = 0;
};

}  // namespace trm
