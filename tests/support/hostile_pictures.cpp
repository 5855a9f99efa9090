/*
 * Encodes a small valid picture in memory with Qt, then patches or inserts bytes so that a header
 * field can disagree with the data. Both makers rely on byte offsets fixed by the file formats.
 */
#include "support/hostile_pictures.h"

#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace pennant::test {

namespace {

std::string Encoded(const QImage& image, const char* format, bool progressive) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data().toStdString();
}

QImage Stripes(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.setPixel(x, y, qRgb(x * 4 % 256, y * 4 % 256, (x ^ y) % 256));
    return image;
}

// Overwrites `width` bytes from `at`, which must already exist; higher bits are dropped. With a
// width of 2, 300 (0x012C) becomes 01 2C and 65536 becomes 00 00.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int k = 0; k < width; ++k) bytes[at + k] = char((value >> (8 * (width - 1 - k))) & 0xFF);
}

}  // namespace

std::string JpegClaiming(int width, int height, bool progressive) {
    std::string bytes = Encoded(Stripes(64), "jpeg", progressive);
    // The frame marker is FF C0 for baseline and FF C2 for progressive, so the search must match
    // what the encoder was told to write.
    const std::string frame = progressive ? "\xFF\xC2" : "\xFF\xC0";
    const std::size_t at = bytes.find(frame);
    if (at == std::string::npos) return {};
    // marker, length, precision, then the height and the width
    PutBigEndian(bytes, at + 5, std::uint32_t(height), 2);
    PutBigEndian(bytes, at + 7, std::uint32_t(width), 2);
    return bytes;
}

std::string PngWithChunkClaiming(const std::string& type, std::uint32_t length) {
    const std::string png = Encoded(Stripes(16), "png", false);
    const std::size_t afterHeader = 8 + 8 + 13 + 4;  // signature, IHDR
    std::string chunk(8, '\0');
    PutBigEndian(chunk, 0, length, 4);
    // `type` needs at least four characters: a shorter one would shrink the chunk's 8-byte head.
    chunk.replace(4, 4, type.substr(0, 4));
    // The explicit 19 keeps the text after the embedded zero byte: 7 letters, the zero and 11
    // more.
    chunk += std::string("Comment\0a few bytes", 19);
    // Its check sum over the type and the bytes it holds: right when they
    // are all it claims.
    std::string crc(4, '\0');
    PutBigEndian(crc, 0,
                 std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), uInt(chunk.size() - 4))), 4);
    return png.substr(0, afterHeader) + chunk + crc + png.substr(afterHeader);
}

}  // namespace pennant::test
