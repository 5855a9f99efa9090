// Writes the default background picture, PENNANT.BMP: a pennant on its pole
// against an evening sky, 24-bit uncompressed, 320 x 240. Tiled 3 x 3 (the
// default style) it fills the screen with nine of them.
//   make_bitmap <output.bmp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Rows from the top.
Rgb PixelAt(int x, int y) {
    const Rgb zenith{28, 44, 92}, horizon{222, 140, 96};
    Rgb colour = Mix(zenith, horizon, std::pow(double(y) / (kHeight - 1), 1.6));
    // The pole.
    if (x >= 98 && x < 104 && y >= 40 && y < 214) colour = {60, 52, 48};
    // The pennant: a triangle from the pole's top, waving a little.
    const double along = (x - 104) / 150.0;
    if (along >= 0 && along <= 1) {
        const double wave = 6 * std::sin(along * 5.5);
        const double top = 46 + wave + along * 34;
        const double bottom = 118 + wave - along * 38;
        if (y >= top && y <= bottom) colour = Mix(Rgb{200, 30, 40}, Rgb{240, 190, 60}, along * 0.6);
    }
    // The hill.
    const double hill = 214 - 10 * std::cos((x - 100) / 90.0);
    if (y >= hill) colour = {34, 60, 40};
    return colour;
}

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bitmap <output.bmp>\n");
        return 2;
    }
    const int stride = (kWidth * 3 + 3) / 4 * 4;
    const std::uint32_t pixels = std::uint32_t(stride) * kHeight;
    std::vector<char> file;
    file.push_back('B');
    file.push_back('M');
    Put32(file, 54 + pixels);
    Put32(file, 0);
    Put32(file, 54);
    Put32(file, 40);  // BITMAPINFOHEADER
    Put32(file, kWidth);
    Put32(file, kHeight);  // positive: rows from the bottom
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, 0);
    Put32(file, pixels);
    Put32(file, 2835);  // 72 dpi
    Put32(file, 2835);
    Put32(file, 0);
    Put32(file, 0);
    for (int row = kHeight - 1; row >= 0; --row) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = PixelAt(x, row);
            for (double channel : {c.b, c.g, c.r}) file.push_back(char(std::clamp(int(channel + 0.5), 0, 255)));
        }
        for (int pad = kWidth * 3; pad < stride; ++pad) file.push_back(0);
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.data(), std::streamsize(file.size()));
    return out ? 0 : 1;
}
