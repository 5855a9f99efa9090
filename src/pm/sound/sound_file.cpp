#include "pm/sound/sound_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pm::sound {

namespace {

// Only a regular file is opened: a pipe or a device named as a sound could
// hold the open or the reads up for ever. Opened without waiting, then
// checked on the descriptor itself, so the check is about what is read.
int OpenRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return nullptr;
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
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
