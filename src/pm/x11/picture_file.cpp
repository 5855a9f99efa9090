/*
 * Opens a regular file and serves it to a decoder as an unbuffered, seekable device, keeping its
 * own offset for positioned reads. Open hands the descriptor to the device, which closes it when
 * destroyed.
 */
#include "pm/x11/picture_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pm/posix/regular_file.h"

namespace pm::x11 {

std::unique_ptr<PictureFile> PictureFile::Open(const std::string& path, const std::atomic<bool>* givenUp) {
    const pm::posix::OpenedRegularFile opened = pm::posix::OpenRegularFile(path);
    if (opened.fd < 0) return nullptr;
    if (std::uint64_t(opened.info.st_size) > kMostPictureFileBytes) {
        ::close(opened.fd);
        return nullptr;
    }
    std::unique_ptr<PictureFile> file(new PictureFile(opened.fd, qint64(opened.info.st_size), givenUp));
    // The device owns the descriptor by now, so this return closes it through the destructor.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return nullptr;
    return file;
}

PictureFile::PictureFile(int fd, qint64 size, const std::atomic<bool>* givenUp)
    : fd_(fd), size_(size), givenUp_(givenUp) {}

PictureFile::~PictureFile() {
    QIODevice::close();
    ::close(fd_);
}

bool PictureFile::seek(qint64 position) {
    if (position < 0 || position > size_) return false;
    offset_ = position;
    return QIODevice::seek(position);
}

qint64 PictureFile::readData(char* data, qint64 most) {
    // Checked at each read; -1 is an error to the decoder, where 0 would be a plain end of data.
    if (givenUp_ && givenUp_->load(std::memory_order_relaxed)) return -1;
    if (offset_ >= size_ || most <= 0) return 0;
    ssize_t got;
    do {
        // The size taken at opening caps the read, so bytes appended later are not seen.
        got = pread(fd_, data, std::size_t(std::min(most, size_ - offset_)), off_t(offset_));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return -1;
    offset_ += got;
    return got;
}

}  // namespace pm::x11
