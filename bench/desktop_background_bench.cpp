// The desktop background's cost: a 4K picture drawn root-sized in Qt (scaled
// to a full HD and a 4K screen, and tiled 3 x 3), the whole apply on a real
// X server (drawing, the pixmap's upload and the root's properties) when
// DISPLAY names one, and a 20,000 x 20,000 PNG scaled while reading, with
// the process's peak memory as a counter.
//   build/bench/bench_desktop_background_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "pm/desktop_background.h"
#include "pm/x11/desktop_picture.h"
#include "pm/x11/x11_desktop_background.h"
#include "pm/xcb/qt_display.h"
#include "support/hostile_pictures.h"
#include "support/huge_png.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

// A photo-like 3840 x 2160 picture in the format given, written once.
const std::string& Picture4K(const char* format) {
    static test::TempFolder folder;
    static std::map<std::string, std::string> written;
    std::string& path = written[format];
    if (path.empty()) {
        QImage image(3840, 2160, QImage::Format_RGB32);
        QPainter painter(&image);
        QRadialGradient gradient(QPointF(1200, 700), 3000);
        gradient.setColorAt(0, QColor(250, 220, 120));
        gradient.setColorAt(0.5, QColor(40, 120, 200));
        gradient.setColorAt(1, QColor(10, 20, 40));
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 4000; ++i)
            painter.fillRect((i * 7919) % 3840, (i * 104729) % 2160, 9, 9, QColor(i % 256, 90, 60));
        painter.end();
        path = folder / ("picture4k." + std::string(format));
        image.save(QString::fromStdString(path), format, 90);
    }
    return path;
}

DESKTOP Record(const std::string& path, ULONG fl, LONG tiles = 0) {
    DESKTOP desktop;
    desktop.fl = SDT_LOADFILE | fl;
    desktop.lTileCount = tiles;
    desktop.szFile = path;
    return desktop;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_Render4KScaled(benchmark::State& state, const char* format, int width, int height) {
    const DESKTOP desktop = Record(Picture4K(format), SDT_SCALE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            pm::x11::RenderDesktopPicture(desktop, QSize(width, height), QRect(0, 0, width, height)));
    }
}
BENCHMARK_CAPTURE(BM_Render4KScaled, jpeg_to_full_hd, "jpg", 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render4KScaled, png_to_full_hd, "png", 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render4KScaled, bmp_to_full_hd, "bmp", 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render4KScaled, jpeg_to_4k, "jpg", 3840, 2160)->Unit(benchmark::kMillisecond);

void BM_Render4KTiled(benchmark::State& state) {
    const DESKTOP desktop = Record(Picture4K("jpg"), SDT_TILE, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pm::x11::RenderDesktopPicture(desktop, QSize(3840, 2160), QRect(0, 0, 3840, 2160)));
    }
}
BENCHMARK(BM_Render4KTiled)->Unit(benchmark::kMillisecond);

// Runs events until the picture's outcome is told; how long the call
// itself held its caller goes to `held`.
pm::BackgroundOutcome ShowAndWait(pm::DesktopBackgroundService& background, const DESKTOP& desktop,
                                  double* held = nullptr) {
    std::optional<pm::BackgroundOutcome> outcome;
    QElapsedTimer clock;
    clock.start();
    const pm::BackgroundOutcome started =
        background.setDesktopBackground(desktop, [&outcome](pm::BackgroundOutcome told) { outcome = told; });
    if (held) *held += double(clock.nsecsElapsed()) / 1e6;
    if (started != pm::BackgroundOutcome::Pending) return started;
    while (!outcome) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return *outcome;
}

// The whole apply, as ApplyBackground's re-apply makes it: removal, then the
// picture, until it is on the root; and how long the call held the bar.
void BM_Apply4KScaledOnX11(benchmark::State& state) {
    pm::xcb::QtDisplay display;
    if (!display.server()) {
        state.SkipWithError("no X server");
        return;
    }
    const std::unique_ptr<pm::DesktopBackgroundService> background = pm::x11::OpenDesktopBackground(display);
    const DESKTOP desktop = Record(Picture4K("jpg"), SDT_SCALE);
    DESKTOP removal;
    removal.fl = SDT_DESTROY;
    double held = 0;
    for (auto _ : state) {
        background->setDesktopBackground(removal, {});
        if (ShowAndWait(*background, desktop, &held) != pm::BackgroundOutcome::Done) state.SkipWithError("not shown");
    }
    state.counters["held_ms"] = benchmark::Counter(held, benchmark::Counter::kAvgIterations);
    background->setDesktopBackground(removal, {});
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Apply4KScaledOnX11)->Unit(benchmark::kMillisecond);

void BM_HugePngScaledWhileReading(benchmark::State& state) {
    static test::TempFolder folder;
    const std::string path = folder / "huge.png";
    // The most pixels a picture may have.
    if (!test::WriteHugePng(path, 16384, 16384, 0x3060C0, 0xC08030)) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    const DESKTOP desktop = Record(path, SDT_SCALE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pm::x11::RenderDesktopPicture(desktop, QSize(1920, 1080), QRect(0, 0, 1920, 1080)));
    }
    state.counters["peak_MB"] = double(PeakMegabytes());
}
BENCHMARK(BM_HugePngScaledWhileReading)->Unit(benchmark::kMillisecond)->Iterations(1);

// Small files whose headers claim far more than they hold: what reading
// one costs in time and memory (run one at a time, with
// --benchmark_filter, for its own peak).
void BM_ClaimingPicture(benchmark::State& state, int kind) {
    static test::TempFolder folder;
    const std::string path = folder / ("claiming" + std::to_string(kind));
    switch (kind) {
        case 0:
            test::WriteWholeFile(path, test::JpegClaiming(65000, 65000, true));
            break;
        case 1:
            test::WriteWholeFile(path, test::JpegClaiming(20000, 20000, true));
            break;
        case 2:
            test::WriteWholeFile(path, test::JpegClaiming(65000, 65000, false));
            break;
        default:
            test::WriteWholeFile(path, test::PngWithChunkClaiming("tEXt", 0x7FFFFFF0u));
            break;
    }
    const DESKTOP desktop = Record(path, SDT_SCALE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pm::x11::RenderDesktopPicture(desktop, QSize(1920, 1080), QRect(0, 0, 1920, 1080)));
    }
    state.counters["peak_MB"] = double(PeakMegabytes());
}
BENCHMARK_CAPTURE(BM_ClaimingPicture, progressive_jpeg_65000, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ClaimingPicture, progressive_jpeg_20000, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ClaimingPicture, baseline_jpeg_65000, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ClaimingPicture, png_text_chunk_2_GiB, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
