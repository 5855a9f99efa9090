/*
 * Copies an image into a new server pixmap of the root's depth, in the pixel layout the server
 * expects. FindFormat gets the layout from the connection setup and the root visual, WriteRow
 * converts one row to it, and PixmapOfImage sends the rows in bands small enough for one request.
 * XCB_NONE comes back for a null image, an unsupported layout, a row too long for a request or a
 * refused pixmap.
 */
#include "pm/x11/root_pixmap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace pm::x11 {

namespace {

// A band of rows in one PutImage stays well under the request limit.
constexpr std::size_t kMostBandBytes = 4u << 20;

// Filled by FindFormat. The zeros stand when no format matches the root's depth, and its last
// check then fails.
struct PixelFormat {
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    bool lsbFirst = true;
};

// The screen gives only the visual's id; the colour masks are in the visual itself, listed under
// one of the depths.
const xcb_visualtype_t* RootVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual) return visuals.data;
        }
    }
    return nullptr;
}

bool FindFormat(xcb_connection_t* c, const xcb_screen_t& screen, PixelFormat& format) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_visualtype_t* visual = RootVisual(screen);
    // Only in a true colour visual do the masks alone turn a colour into a pixel value.
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth != screen.root_depth) continue;
        format.bitsPerPixel = formats.data->bits_per_pixel;
        format.scanlinePad = formats.data->scanline_pad;
    }
    format.red = visual->red_mask;
    format.green = visual->green_mask;
    format.blue = visual->blue_mask;
    format.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // WriteRow writes whole bytes of 16 or 32-bit pixels, and a pad of at least 8 bits keeps the
    // stride's divisor from being zero.
    return (format.bitsPerPixel == 32 || format.bitsPerPixel == 16) && format.scanlinePad >= 8;
}

// An 8-bit channel placed in the bits of `mask`.
std::uint32_t Channel(int value, std::uint32_t mask) {
    if (mask == 0) return 0;
    // With mask 0xF800 the shift is 11 and there are 5 bits: 200 >> 3 is 25, placed as 0xC800. A
    // 10-bit mask shifts the value up by 2 instead.
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t scaled = bits >= 8 ? std::uint32_t(value) << (bits - 8) : std::uint32_t(value) >> (8 - bits);
    return (scaled << shift) & mask;
}

// QImage's RGB32 is already 0x00RRGGBB in host order.
bool IsRgb32(const PixelFormat& format) {
    return format.bitsPerPixel == 32 && format.red == 0xFF0000 && format.green == 0xFF00 && format.blue == 0xFF &&
           format.lsbFirst == (std::endian::native == std::endian::little);
}

void WriteRow(const PixelFormat& format, const QRgb* in, int width, unsigned char* out) {
    if (IsRgb32(format)) {
        std::memcpy(out, in, std::size_t(width) * 4);
        return;
    }
    const int bytes = format.bitsPerPixel / 8;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = Channel(qRed(in[x]), format.red) | Channel(qGreen(in[x]), format.green) |
                                    Channel(qBlue(in[x]), format.blue);
        for (int b = 0; b < bytes; ++b) {
            // The 16-bit pixel 0xC800 goes out as 00 C8 when the low byte is first, else as C8 00.
            const int shift = format.lsbFirst ? 8 * b : 8 * (bytes - 1 - b);
            out[x * bytes + b] = static_cast<unsigned char>(pixel >> shift);
        }
    }
}

bool Accepted(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    // Waits for the server's answer, so it is kept for a request whose failure matters at once.
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    std::free(error);
    return error == nullptr;
}

}  // namespace

xcb_pixmap_t PixmapOfImage(xcb_connection_t* c, const xcb_screen_t& screen, const QImage& picture) {
    PixelFormat format;
    if (picture.isNull() || !FindFormat(c, screen, format)) return XCB_NONE;
    // WriteRow takes 4-byte QRgb pixels, whatever format the picture came in.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::size_t pad = std::size_t(format.scanlinePad) / 8;
    // Rows are rounded up to the pad: 5 pixels of 16 bits are 10 bytes, which a 32-bit pad makes
    // 12.
    const std::size_t stride = (std::size_t(width) * format.bitsPerPixel / 8 + pad - 1) / pad * pad;
    // The limit is counted in 4-byte units. 64 bytes are left for the request's own fields, and
    // the test below keeps the unsigned subtraction from wrapping.
    const std::size_t requestBytes = std::size_t(xcb_get_maximum_request_length(c)) * 4;
    const std::size_t bandBytes = std::min(kMostBandBytes, requestBytes > 64 ? requestBytes - 64 : 0);
    // One whole row must fit, so bandRows is at least 1 and the loop moves on.
    if (stride == 0 || stride > bandBytes) return XCB_NONE;

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    if (!Accepted(c, xcb_create_pixmap_checked(c, screen.root_depth, pixmap, screen.root, std::uint16_t(width),
                                               std::uint16_t(height)))) {
        return XCB_NONE;
    }
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // At 1920 x 1080 in 32 bits the stride is 7680, so a 4 MiB band holds 546 rows and the picture
    // goes in bands of 546 and 534.
    const int bandRows = int(std::min<std::size_t>(bandBytes / stride, std::size_t(height)));
    std::vector<unsigned char> band(stride * std::size_t(bandRows), 0);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        for (int y = 0; y < rows; ++y) {
            WriteRow(format, reinterpret_cast<const QRgb*>(image.constScanLine(top + y)), width,
                     band.data() + stride * std::size_t(y));
        }
        // The band can be refilled at once, as xcb is done with the data when the call returns.
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, std::uint16_t(width), std::uint16_t(rows), 0,
                      std::int16_t(top), 0, screen.root_depth, std::uint32_t(stride * std::size_t(rows)), band.data());
    }
    xcb_free_gc(c, gc);
    // The pixmap is the caller's to free. The drawing requests may still be queued, but the server
    // takes them before any later use on this connection.
    return pixmap;
}

}  // namespace pm::x11
