// Writes the default hourly chime, CHIME.WAV: two bell strokes, synthesised
// from a bell's inharmonic partials with decays that shorten as they rise.
// 16-bit mono PCM at 22050 Hz.
//   make_chime <output.wav>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 2.6;
constexpr double kPeak = 0.7;

struct Partial {
    double ratio;  // of the stroke's nominal pitch
    double amplitude;
    double decay;  // seconds to fall to 1/e
};

// The hum, prime, tierce, quint, nominal and upper partials of a bell.
constexpr Partial kBell[] = {
    {0.50, 0.35, 1.60}, {1.00, 0.55, 1.10}, {1.19, 0.40, 0.80}, {1.50, 0.25, 0.65},
    {2.00, 0.60, 0.55}, {2.51, 0.20, 0.35}, {2.66, 0.15, 0.30}, {3.01, 0.12, 0.22},
};

struct Stroke {
    double start;    // seconds
    double nominal;  // Hz
    double loudness;
};

constexpr Stroke kStrokes[] = {{0.00, 659.26, 1.0}, {0.55, 523.25, 0.9}};

std::vector<double> Synthesise() {
    std::vector<double> wave(std::size_t(kSeconds * kRate), 0.0);
    for (const Stroke& stroke : kStrokes) {
        for (std::size_t n = std::size_t(stroke.start * kRate); n < wave.size(); ++n) {
            const double t = double(n) / kRate - stroke.start;
            const double attack = std::min(1.0, t / 0.004);  // no click at the strike
            for (const Partial& p : kBell) {
                wave[n] += stroke.loudness * attack * p.amplitude * std::exp(-t / p.decay) *
                           std::sin(2 * std::numbers::pi * stroke.nominal / 2 * p.ratio * t);
            }
        }
    }
    // A short fade so the file ends in silence.
    const std::size_t fade = kRate / 20;
    for (std::size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= double(i) / fade;
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    for (double& v : wave) v *= kPeak / peak;
    return wave;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const char* path, const std::vector<double>& wave) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::uint32_t dataBytes = std::uint32_t(wave.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);  // format chunk size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, kRate, 4);
    PutLittleEndian(out, kRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);          // bytes per frame
    PutLittleEndian(out, 16, 2);         // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (double v : wave) PutLittleEndian(out, std::uint16_t(std::int16_t(std::lround(v * 32767))), 2);
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_chime <output.wav>\n");
        return 2;
    }
    if (!WriteWave(argv[1], Synthesise())) {
        std::fprintf(stderr, "make_chime: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
