// Whether a picture can be drawn within a fixed memory budget, judged from
// its header before anything is decoded. The cost counts the image the
// decoder makes (the whole picture, or only the part or the size read where
// the format allows it), a scaled copy of it, and the decoder's own buffers:
// a progressive (or otherwise multi-scan) JPEG keeps every coefficient of
// the whole picture, a sequential one a row of blocks; a PNG reader holds a
// whole chunk, and a chunk cannot claim more than the file holds. The
// number of pixels is bounded too, which bounds the decoding time.
#pragma once

#include <QIODevice>
#include <QSize>
#include <cstdint>
#include <optional>

namespace pm::x11 {

inline constexpr std::uint64_t kPictureBudgetBytes = 256ull << 20;
inline constexpr std::uint64_t kMostPicturePixels = 1ull << 28;  // 16384 x 16384

// What the header says of the picture and of what its decoder will hold.
struct PictureHeader {
    enum class Format { Png, Jpeg, Other };
    Format format = Format::Other;
    QSize size;  // as stored, before any turning
    // A PNG read row by row (not interlaced) scales while reading; JPEG
    // scales by 1/2, 1/4 or 1/8 while reading and reads a part alone.
    bool scalesRowByRow = false;
    int bytesPerPixel = 4;           // of the whole decoded image
    std::uint64_t decoderBytes = 0;  // the decoder's own buffers
};

// The header of the picture in `file`, which is left at its start; nothing
// when the header lies (a chunk or segment past the end of the file, no
// size) or cannot be read. Of other formats than PNG and JPEG only the whole
// file is counted, as the decoder's; their size is left for the image
// reader to fill in.
std::optional<PictureHeader> ReadPictureHeader(QIODevice& file);

// How the picture is to be read, in the picture's stored orientation:
// scaled while reading to `scaledTo`, or only the part `clippedTo` (both
// invalid: whole); a picture turned upright after reading is copied once more.
struct PictureRead {
    QSize scaledTo;
    QSize clippedTo;
    bool turned = false;
};

// The bytes reading it so would take at the most.
std::uint64_t PictureCost(const PictureHeader& header, const PictureRead& read);

bool FitsPictureBudget(const PictureHeader& header, const PictureRead& read);

}  // namespace pm::x11
