// A sound file opened for reading with libsndfile, decoded to 16-bit frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

namespace pm::sound {

class SoundFile {
  public:
    // Null when the file cannot be opened or is no sound file libsndfile reads.
    static std::unique_ptr<SoundFile> open(const std::string& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    double seconds() const { return rate_ > 0 ? double(frames_) / rate_ : 0.0; }

    // Reads up to `count` interleaved frames into `samples` (room for
    // count * channels()); returns the frames read, 0 at the end.
    std::int64_t read(std::int16_t* samples, std::int64_t count);

  private:
    SoundFile(sf_private_tag* file, int rate, int channels, std::int64_t frames);

    sf_private_tag* file_;
    int rate_;
    int channels_;
    std::int64_t frames_;
};

}  // namespace pm::sound
