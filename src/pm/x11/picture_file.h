// A picture file opened the safe way for a decoder on a thread of its own:
// a regular file only (a FIFO or a device in its place could hold the
// reader for good), no larger than kMostPictureFileBytes, read through a
// device whose reads fail once the reading is given up on, so that the
// decoder stops soon after.
#pragma once

#include <QIODevice>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace pm::x11 {

// No picture the bar can show within its budget comes in a larger file.
inline constexpr std::uint64_t kMostPictureFileBytes = 256ull << 20;

class PictureFile final : public QIODevice {
  public:
    // Null when `path` is no regular file, cannot be read or is too large.
    // `givenUp`, when given, outlives the device.
    static std::unique_ptr<PictureFile> Open(const std::string& path, const std::atomic<bool>* givenUp = nullptr);
    ~PictureFile() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 position) override;

  protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    PictureFile(int fd, qint64 size, const std::atomic<bool>* givenUp);

    int fd_;
    qint64 size_;
    qint64 offset_ = 0;
    const std::atomic<bool>* givenUp_;
};

}  // namespace pm::x11
