/*
 * Builds a PNG by hand: signature, IHDR, a run of IDAT chunks and IEND. Rows pass through a single
 * zlib stream, and the compressed bytes go to the file whenever about a megabyte has gathered, so
 * memory use grows with the width and not with the height. The row marked last must come at the
 * end, since it finishes the stream and writes out what remains.
 */
#include "support/huge_png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace pennant::test {

namespace {

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The length field counts only the data, while the check sum covers type and data, hence the skip
// of 4 bytes. Empty data gives a 12-byte chunk: length 0, type, check sum.
void WriteChunk(std::FILE* file, const char* type, const std::vector<unsigned char>& data) {
    std::vector<unsigned char> chunk;
    PutBigEndian(chunk, std::uint32_t(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    const uLong crc = crc32(0, chunk.data() + 4, uInt(chunk.size() - 4));
    PutBigEndian(chunk, std::uint32_t(crc));
    std::fwrite(chunk.data(), 1, chunk.size(), file);
}

// Deflates one row after another into IDAT chunks of about a megabyte.
class RowDeflater {
  public:
    explicit RowDeflater(std::FILE* file) : file_(file) { deflateInit(&stream_, 1); }
    ~RowDeflater() { deflateEnd(&stream_); }
    void add(const std::vector<unsigned char>& row, bool last) {
        stream_.next_in = const_cast<Bytef*>(row.data());
        stream_.avail_in = uInt(row.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        // A full output buffer means deflate may hold more, so the loop goes on until space is
        // left over; by then the whole row is consumed and the caller may change it. The last row
        // also needs Z_STREAM_END.
        do {
            stream_.next_out = buffer_.data();
            stream_.avail_out = uInt(buffer_.size());
            status = deflate(&stream_, flush);
            pending_.insert(pending_.end(), buffer_.data(), buffer_.data() + (buffer_.size() - stream_.avail_out));
        } while (stream_.avail_out == 0 || (last && status != Z_STREAM_END));
        if (pending_.size() >= (1u << 20) || last) {
            WriteChunk(file_, "IDAT", pending_);
            pending_.clear();
        }
    }

  private:
    std::FILE* file_;
    z_stream stream_{};
    std::vector<unsigned char> buffer_ = std::vector<unsigned char>(1 << 16);
    std::vector<unsigned char> pending_;
};

}  // namespace

bool WriteHugePng(const std::string& path, int width, int height, std::uint32_t top, std::uint32_t bottom) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(kSignature, 1, sizeof kSignature, file);
    std::vector<unsigned char> header;
    PutBigEndian(header, std::uint32_t(width));
    PutBigEndian(header, std::uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    WriteChunk(file, "IHDR", header);
    {
        RowDeflater deflater(file);
        std::vector<unsigned char> row(std::size_t(width) * 3 + 1, 0);  // filter byte 0, then pixels
        for (int y = 0; y < height; ++y) {
            // The row is repainted only where the colour changes. With height 5, rows 0 and 1 are
            // `top` and rows 2 to 4 are `bottom`; with height 1 the only row is `top`.
            if (y == 0 || y == height / 2) {
                const std::uint32_t colour = y == 0 ? top : bottom;
                for (std::size_t x = 1; x < row.size(); x += 3) {
                    row[x] = static_cast<unsigned char>(colour >> 16);
                    row[x + 1] = static_cast<unsigned char>(colour >> 8);
                    row[x + 2] = static_cast<unsigned char>(colour);
                }
            }
            deflater.add(row, y == height - 1);
        }
    }
    WriteChunk(file, "IEND", {});
    return std::fclose(file) == 0;
}

}  // namespace pennant::test
