#include "pm/sound/sound_file.h"

#include <sndfile.h>

namespace pm::sound {

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    return std::unique_ptr<SoundFile>(new SoundFile(file, info.samplerate, info.channels, info.frames));
}

SoundFile::SoundFile(sf_private_tag* file, int rate, int channels, std::int64_t frames)
    : file_(file), rate_(rate), channels_(channels), frames_(frames) {}

SoundFile::~SoundFile() { sf_close(file_); }

std::int64_t SoundFile::read(std::int16_t* samples, std::int64_t count) {
    return sf_readf_short(file_, samples, count);
}

}  // namespace pm::sound
