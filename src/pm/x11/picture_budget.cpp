#include "pm/x11/picture_budget.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace pm::x11 {

namespace {

// However many segments or chunks a file has, no more are looked at.
constexpr int kMostJpegSegments = 4096;
constexpr int kMostPngChunks = 100000;

// Exactly `length` bytes at `at`, or nothing.
std::optional<std::string> ReadAt(QIODevice& file, qint64 at, qint64 length) {
    if (at < 0 || length < 0 || at > file.size() || length > file.size() - at || !file.seek(at)) return std::nullopt;
    std::string bytes(std::size_t(length), '\0');
    qint64 done = 0;
    while (done < length) {
        const qint64 got = file.read(bytes.data() + done, length - done);
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k) value = (value << 8) | std::uint8_t(bytes[at + k]);
    return value;
}

std::uint64_t Pixels(QSize size) { return std::uint64_t(std::max(0, size.width())) * std::max(0, size.height()); }

std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b) { return (a + b - 1) / b; }

struct JpegComponent {
    int horizontal;
    int vertical;
};

// libjpeg's buffers for a frame: every coefficient of the whole picture when
// it decodes in several scans, else a few rows of blocks.
std::uint64_t JpegDecoderBytes(QSize size, const std::vector<JpegComponent>& components, bool multiScan) {
    int hmax = 1, vmax = 1;
    for (const JpegComponent& c : components) {
        hmax = std::max(hmax, c.horizontal);
        vmax = std::max(vmax, c.vertical);
    }
    const auto width = std::uint64_t(size.width());
    const auto height = std::uint64_t(size.height());
    std::uint64_t bytes = 0;
    for (const JpegComponent& c : components) {
        const std::uint64_t across = CeilDiv(CeilDiv(width * c.horizontal, hmax), 8);
        const std::uint64_t down = CeilDiv(CeilDiv(height * c.vertical, vmax), 8);
        if (multiScan) {
            // 64 coefficients of two bytes per block, rows rounded up to whole MCUs
            bytes += CeilDiv(across, c.horizontal) * c.horizontal * CeilDiv(down, c.vertical) * c.vertical * 128;
        } else {
            // sample rows of a row of MCUs, with the context rows around them
            bytes += across * 8 * std::uint64_t(c.vertical) * 8 * 3;
        }
    }
    // the colour conversion's and the reader's own rows
    return bytes + width * 4 * 4;
}

std::optional<PictureHeader> JpegHeader(QIODevice& file) {
    PictureHeader header;
    header.format = PictureHeader::Format::Jpeg;
    header.scalesRowByRow = true;
    std::vector<JpegComponent> components;
    bool progressive = false;
    qint64 at = 2;
    for (int segment = 0; segment < kMostJpegSegments; ++segment) {
        const std::optional<std::string> start = ReadAt(file, at, 2);
        if (!start || std::uint8_t((*start)[0]) != 0xFF) return std::nullopt;
        int marker = std::uint8_t((*start)[1]);
        at += 2;
        while (marker == 0xFF) {  // fill bytes
            const std::optional<std::string> next = ReadAt(file, at++, 1);
            if (!next) return std::nullopt;
            marker = std::uint8_t((*next)[0]);
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9) return std::nullopt;                                               // ends before a scan
        const std::optional<std::string> lengthBytes = ReadAt(file, at, 2);
        if (!lengthBytes) return std::nullopt;
        const qint64 length = BigEndian(*lengthBytes, 0, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const std::optional<std::string> data = ReadAt(file, at + 2, length - 2);
            if (!data || data->size() < 6) return std::nullopt;
            header.size = QSize(int(BigEndian(*data, 3, 2)), int(BigEndian(*data, 1, 2)));
            const std::size_t count = std::uint8_t((*data)[5]);
            if (header.size.isEmpty() || count == 0 || data->size() < 6 + 3 * count) return std::nullopt;
            components.clear();
            for (std::size_t k = 0; k < count; ++k) {
                const std::uint8_t sampling = std::uint8_t((*data)[6 + 3 * k + 1]);
                const JpegComponent c{sampling >> 4, sampling & 0x0F};
                if (c.horizontal < 1 || c.horizontal > 4 || c.vertical < 1 || c.vertical > 4) return std::nullopt;
                components.push_back(c);
            }
            // Progressive, and the hierarchical and lossless kinds, all keep the whole picture.
            progressive = marker != 0xC0 && marker != 0xC1 && marker != 0xC9;
        } else if (marker == 0xDA) {
            const std::optional<std::string> data = ReadAt(file, at + 2, 1);
            if (!data || components.empty()) return std::nullopt;
            // A first scan of fewer components than the frame's means more scans follow.
            const bool multiScan = progressive || std::size_t(std::uint8_t((*data)[0])) < components.size();
            header.decoderBytes = JpegDecoderBytes(header.size, components, multiScan);
            file.seek(0);
            return header;
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<PictureHeader> PngHeader(QIODevice& file) {
    PictureHeader header;
    header.format = PictureHeader::Format::Png;
    qint64 at = 8;
    std::uint64_t largestChunk = 0;
    bool sawHeader = false;
    for (int chunk = 0; chunk < kMostPngChunks; ++chunk) {
        const std::optional<std::string> start = ReadAt(file, at, 8);
        if (!start) break;  // cut short: the reader says so itself
        const std::uint32_t length = BigEndian(*start, 0, 4);
        const std::string type = start->substr(4, 4);
        // A chunk claiming more than the file holds is a lie a reader would
        // believe, allocating it first.
        if (length > 0x7FFFFFFFu || qint64(length) + 12 > file.size() - at) return std::nullopt;
        if (!sawHeader) {
            const std::optional<std::string> data = ReadAt(file, at + 8, 13);
            if (type != "IHDR" || length != 13 || !data) return std::nullopt;
            const std::uint32_t width = BigEndian(*data, 0, 4);
            const std::uint32_t height = BigEndian(*data, 4, 4);
            if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
            header.size = QSize(int(width), int(height));
            header.bytesPerPixel = std::uint8_t((*data)[8]) == 16 ? 8 : 4;
            header.scalesRowByRow = std::uint8_t((*data)[12]) == 0;  // not interlaced
            sawHeader = true;
        } else if (type == "IEND") {
            break;
        } else if (type != "IDAT") {
            largestChunk = std::max<std::uint64_t>(largestChunk, length);
        }
        at += qint64(length) + 12;
    }
    if (!sawHeader) return std::nullopt;
    // Two rows of up to eight bytes a pixel, and the largest chunk held whole.
    header.decoderBytes = 2 * (std::uint64_t(header.size.width()) * 8 + 1) + largestChunk;
    file.seek(0);
    return header;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(QIODevice& file) {
    const std::optional<std::string> magic = ReadAt(file, 0, 8);
    std::optional<PictureHeader> header;
    if (magic && *magic == std::string("\x89PNG\r\n\x1a\n", 8)) {
        header = PngHeader(file);
    } else if (magic && magic->starts_with("\xFF\xD8")) {
        header = JpegHeader(file);
    } else if (magic) {
        header = PictureHeader{};
        header->decoderBytes = std::uint64_t(file.size());
    }
    file.seek(0);
    return header;
}

std::uint64_t PictureCost(const PictureHeader& header, const PictureRead& read) {
    const std::uint64_t whole = Pixels(header.size) * std::uint64_t(header.bytesPerPixel);
    std::uint64_t decoded = whole;
    std::uint64_t copy = 0;  // the scaled copy made after decoding
    if (read.scaledTo.isValid() && !read.scaledTo.isEmpty()) {
        const std::uint64_t scaled = Pixels(read.scaledTo) * 4;
        if (header.format == PictureHeader::Format::Jpeg) {
            // libjpeg scales by 1/2, 1/4 or 1/8 as far as the size allows;
            // the rest is a copy scaled after.
            const int ratio =
                std::min(header.size.width() / read.scaledTo.width(), header.size.height() / read.scaledTo.height());
            const int denominator = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
            decoded = CeilDiv(std::uint64_t(header.size.width()), denominator) *
                      CeilDiv(std::uint64_t(header.size.height()), denominator) * 4;
            copy = scaled;
        } else if (header.scalesRowByRow) {
            decoded = scaled + std::uint64_t(header.size.width()) * 16;
        } else {
            copy = scaled;
        }
    } else if (read.clippedTo.isValid() && header.format == PictureHeader::Format::Jpeg) {
        decoded = Pixels(read.clippedTo) * 4;
    }
    const std::uint64_t turnedCopy = read.turned ? (copy ? copy : decoded) : 0;
    return decoded + copy + turnedCopy + header.decoderBytes;
}

bool FitsPictureBudget(const PictureHeader& header, const PictureRead& read) {
    return Pixels(header.size) <= kMostPicturePixels && PictureCost(header, read) <= kPictureBudgetBytes;
}

}  // namespace pm::x11
