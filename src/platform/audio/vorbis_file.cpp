/*
 * Wraps libvorbisfile: the constructor opens and checks a file, seek() moves the read position,
 * and each read() goes on from where the last one ended, as 16-bit samples in the machine's byte
 * order.
 */
#include "platform/audio/vorbis_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "runtime/content/content_error.h"

namespace trm {

void VorbisFile::Close::operator()(OggVorbis_File* stream) const {
    // ov_clear frees what the structure holds but not the structure itself, which `memory` deletes
    // afterwards.
    const std::unique_ptr<OggVorbis_File> memory(stream);
    ov_clear(stream);
}

// The structure starts zeroed, so Close can clear it even when a check below throws before
// anything is opened.
VorbisFile::VorbisFile(const std::filesystem::path& file) : stream_(std::make_unique<OggVorbis_File>().release()) {
    if (!std::filesystem::is_regular_file(file)) throw ContentError(file.string(), "there is no such sound");
    if (ov_fopen(file.c_str(), stream_.get()) != 0) throw ContentError(file.string(), "is not an Ogg Vorbis sound");
    const vorbis_info& info = *ov_info(stream_.get(), -1);
    channels_ = info.channels;
    sampleRate_ = int(info.rate);
    length_ = 1000 * ov_time_total(stream_.get(), -1);
    if (channels_ > 2 || ov_streams(stream_.get()) != 1) {
        throw ContentError(file.string(), "must be one stream, in mono or stereo");
    }
    if (length_ <= 0) throw ContentError(file.string(), "holds no sound");
}

void VorbisFile::seek(double milliseconds) {
    // 500 ms at 44100 Hz is sample 22050, counted per channel.
    const ogg_int64_t sample = std::llround(milliseconds * sampleRate_ / 1000);
    ov_pcm_seek(stream_.get(), std::clamp<ogg_int64_t>(sample, 0, ov_pcm_total(stream_.get(), -1)));
}

std::vector<std::int16_t> VorbisFile::read(double milliseconds) {
    constexpr int sampleBytes = sizeof(std::int16_t);
    // Truncated to whole frames before multiplying by the channels, so a frame is never split.
    std::vector<std::int16_t> samples(std::size_t(milliseconds * sampleRate_ / 1000) * channels_);
    std::size_t filled = 0;
    while (filled < samples.size()) {
        const long bytes = ov_read(stream_.get(), reinterpret_cast<char*>(&samples[filled]),
                                   int(samples.size() - filled) * sampleBytes, std::endian::native == std::endian::big,
                                   sampleBytes, /*sgned=*/1, nullptr);
        // A gap in the data; decoding can go on after it.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        filled += bytes / sampleBytes;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace trm
