// The root-sized picture drawn from a real file: centred, scaled and tiled,
// on the primary screen's part of the root, and pictures that cannot or may
// not be decoded whole.
#include "pm/x11/desktop_picture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QPainter>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "pm/x11/picture_file.h"
#include "support/hostile_pictures.h"
#include "support/huge_png.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Four quadrants: red, green on top; blue, white below.
QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(kRed));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(kGreen));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(kBlue));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(kWhite));
    return image;
}

// Smooth scaling leaves an edge pixel within a few steps of its colour.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
           std::abs(qBlue(a) - qBlue(b)) <= 12;
}

struct Probe {
    int x;
    int y;
    QRgb colour;
};

void ExpectPixels(const QImage& image, std::initializer_list<Probe> probes) {
    ASSERT_FALSE(image.isNull());
    for (const Probe& p : probes) {
        EXPECT_PRED2(Near, image.pixel(p.x, p.y), p.colour)
            << "at " << p.x << "," << p.y << ": " << std::hex << image.pixel(p.x, p.y);
    }
}

class DesktopPictureTest : public testing::Test {
  protected:
    // Saves a picture in the given format and returns its record.
    DESKTOP Saved(const QImage& picture, const char* format, ULONG fl, LONG tiles = 0) {
        const std::string path = folder / ("picture." + std::string(format));
        EXPECT_TRUE(picture.save(QString::fromStdString(path), format));
        DESKTOP desktop;
        desktop.fl = SDT_LOADFILE | fl;
        desktop.lTileCount = tiles;
        desktop.szFile = path;
        return desktop;
    }

    test::TempFolder folder;
};

TEST_F(DesktopPictureTest, CentredPictureSitsInTheMiddleOnBlack) {
    const QImage image = pm::x11::RenderDesktopPicture(Saved(Quadrants(40, 20), "bmp", SDT_CENTER), QSize(200, 100),
                                                       QRect(0, 0, 200, 100));
    EXPECT_EQ(image.size(), QSize(200, 100));
    ExpectPixels(image, {{79, 50, kBlack},
                         {80, 40, kRed},
                         {99, 49, kRed},
                         {100, 49, kGreen},
                         {99, 50, kBlue},
                         {119, 59, kWhite},
                         {120, 59, kBlack},
                         {100, 39, kBlack},
                         {100, 60, kBlack},
                         {0, 0, kBlack}});
}

TEST_F(DesktopPictureTest, CentredPictureLargerThanTheScreenShowsItsMiddle) {
    for (const char* format : {"bmp", "png", "jpg"}) {
        SCOPED_TRACE(format);
        const QImage image = pm::x11::RenderDesktopPicture(Saved(Quadrants(400, 200), format, SDT_CENTER),
                                                           QSize(200, 100), QRect(0, 0, 200, 100));
        ExpectPixels(image, {{0, 0, kRed}, {97, 47, kRed}, {102, 47, kGreen}, {97, 52, kBlue}, {199, 99, kWhite}});
    }
}

TEST_F(DesktopPictureTest, ScaledPictureFillsTheScreen) {
    const QImage image = pm::x11::RenderDesktopPicture(Saved(Quadrants(40, 20), "png", SDT_SCALE), QSize(300, 150),
                                                       QRect(0, 0, 300, 150));
    ExpectPixels(
        image,
        {{0, 0, kRed}, {299, 0, kGreen}, {0, 149, kBlue}, {299, 149, kWhite}, {140, 70, kRed}, {160, 80, kWhite}});
}

TEST_F(DesktopPictureTest, TiledPictureFillsEachCellUpToItsBoundaries) {
    struct Case {
        QSize root;
        std::vector<int> columns;  // first pixel of each cell, then the end
        std::vector<int> rows;
    } const cases[] = {
        {QSize(300, 150), {0, 100, 200, 300}, {0, 50, 100, 150}},
        // Sides the count does not divide: the cells share the remainder.
        {QSize(301, 151), {0, 100, 200, 301}, {0, 50, 100, 151}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root.width());
        const QImage image = pm::x11::RenderDesktopPicture(Saved(Quadrants(100, 50), "bmp", SDT_TILE, 3), c.root,
                                                           QRect(QPoint(0, 0), c.root));
        ASSERT_FALSE(image.isNull());
        for (std::size_t i = 0; i + 1 < c.columns.size(); ++i) {
            for (std::size_t j = 0; j + 1 < c.rows.size(); ++j) {
                const int left = c.columns[i], right = c.columns[i + 1] - 1;
                const int top = c.rows[j], bottom = c.rows[j + 1] - 1;
                ExpectPixels(image,
                             {{left, top, kRed}, {right, top, kGreen}, {left, bottom, kBlue}, {right, bottom, kWhite}});
            }
        }
    }
}

TEST_F(DesktopPictureTest, TileCountsOutsideTheDialogsRangeStillDraw) {
    // None or fewer: one cell, the whole screen.
    for (LONG tiles : {0, -5}) {
        SCOPED_TRACE(tiles);
        ExpectPixels(pm::x11::RenderDesktopPicture(Saved(Quadrants(100, 50), "bmp", SDT_TILE, tiles), QSize(300, 150),
                                                   QRect(0, 0, 300, 150)),
                     {{0, 0, kRed}, {299, 149, kWhite}});
    }
    // More cells than pixels: one pixel each, at most.
    for (LONG tiles : {131, 100000}) {
        SCOPED_TRACE(tiles);
        const QImage image = pm::x11::RenderDesktopPicture(Saved(Quadrants(100, 50), "bmp", SDT_TILE, tiles),
                                                           QSize(300, 150), QRect(0, 0, 300, 150));
        ASSERT_FALSE(image.isNull());
        EXPECT_NE(image.pixel(299, 149), kBlack);
    }
}

TEST_F(DesktopPictureTest, PictureFollowsThePrimaryScreenAndLeavesTheOtherBlack) {
    const QImage image = pm::x11::RenderDesktopPicture(Saved(Quadrants(40, 20), "png", SDT_SCALE), QSize(500, 150),
                                                       QRect(200, 0, 300, 150));
    ExpectPixels(image, {{0, 0, kBlack}, {199, 149, kBlack}, {200, 0, kRed}, {499, 0, kGreen}, {499, 149, kWhite}});
}

TEST_F(DesktopPictureTest, FileThatIsNoPictureGivesNothing) {
    test::WriteWholeFile(folder / "notes.bmp", "BM this is not a bitmap");
    for (const std::string& path : {folder / "notes.bmp", folder / "missing.bmp", folder.path()}) {
        DESKTOP desktop;
        desktop.fl = SDT_LOADFILE | SDT_SCALE;
        desktop.szFile = path;
        EXPECT_TRUE(pm::x11::RenderDesktopPicture(desktop, QSize(300, 150), QRect(0, 0, 300, 150)).isNull()) << path;
    }
}

// 9000 x 9000 needs over 300 MB decoded whole; PNG scales while reading.
TEST_F(DesktopPictureTest, HugePictureIsScaledWhileReadingAndNeverDecodedWhole) {
    const std::string path = folder / "huge.png";
    ASSERT_TRUE(test::WriteHugePng(path, 9000, 9000, 0xFF0000, 0x0000FF));
    DESKTOP desktop;
    desktop.szFile = path;

    desktop.fl = SDT_LOADFILE | SDT_SCALE;
    ExpectPixels(pm::x11::RenderDesktopPicture(desktop, QSize(300, 150), QRect(0, 0, 300, 150)),
                 {{0, 0, kRed}, {299, 70, kRed}, {0, 80, kBlue}, {299, 149, kBlue}});
    desktop.fl = SDT_LOADFILE | SDT_TILE;
    desktop.lTileCount = 3;
    ExpectPixels(pm::x11::RenderDesktopPicture(desktop, QSize(300, 150), QRect(0, 0, 300, 150)),
                 {{0, 0, kRed}, {100, 49, kBlue}, {299, 100, kRed}});
    // Centred it would have to be decoded whole, which it may not be.
    desktop.fl = SDT_LOADFILE | SDT_CENTER;
    EXPECT_TRUE(pm::x11::RenderDesktopPicture(desktop, QSize(300, 150), QRect(0, 0, 300, 150)).isNull());
}

// Headers that claim more than the picture budget allows are refused before
// anything is decoded, in every style; pictures of a real size in the same
// formats are shown.
TEST_F(DesktopPictureTest, PicturesBeyondTheBudgetAreRefusedFromTheirHeader) {
    struct Case {
        const char* name;
        std::string bytes;
        bool shown;
    } const cases[] = {
        // its coefficients alone would take 430 MB
        {"progressive JPEG claiming 12000 x 12000", test::JpegClaiming(12000, 12000, true), false},
        {"progressive JPEG claiming 65000 x 65000", test::JpegClaiming(65000, 65000, true), false},
        {"baseline JPEG claiming 65000 x 65000", test::JpegClaiming(65000, 65000, false), false},
        {"PNG with a text chunk claiming 2 GiB", test::PngWithChunkClaiming("tEXt", 0x7FFFFFF0u), false},
        {"PNG with a chunk claiming 4 GiB", test::PngWithChunkClaiming("zTXt", 0xFFFFFFF0u), false},
        {"progressive JPEG of 64 x 64", test::JpegClaiming(64, 64, true), true},
        {"baseline JPEG of 64 x 64", test::JpegClaiming(64, 64, false), true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        const std::string path = folder / "claiming";
        test::WriteWholeFile(path, c.bytes);
        for (const ULONG style : {SDT_SCALE, SDT_TILE, SDT_CENTER}) {
            SCOPED_TRACE(std::string(c.name) + ", style " + std::to_string(style));
            DESKTOP desktop;
            desktop.fl = SDT_LOADFILE | style;
            desktop.lTileCount = 2;
            desktop.szFile = path;
            const QImage image = pm::x11::RenderDesktopPicture(desktop, QSize(300, 150), QRect(0, 0, 300, 150));
            EXPECT_EQ(!image.isNull(), c.shown);
        }
    }
}

// Cut short anywhere, or with any one header byte changed, a picture gives
// an answer (under the sanitizers in CI: without reading past its bytes).
TEST_F(DesktopPictureTest, DamagedHeadersGiveAnAnswerAtEveryLength) {
    const std::string pictures[] = {test::JpegClaiming(64, 64, true), test::JpegClaiming(64, 64, false),
                                    test::PngWithChunkClaiming("tEXt", 19)};
    const std::string path = folder / "damaged";
    DESKTOP desktop;
    desktop.fl = SDT_LOADFILE | SDT_SCALE;
    desktop.szFile = path;
    for (const std::string& whole : pictures) {
        ASSERT_FALSE(whole.empty());
        const std::size_t header = std::min<std::size_t>(whole.size(), 700);
        for (std::size_t length = 0; length < header; length += 7) {
            test::WriteWholeFile(path, whole.substr(0, length));
            pm::x11::RenderDesktopPicture(desktop, QSize(30, 20), QRect(0, 0, 30, 20));
        }
        for (std::size_t at = 0; at < header; ++at) {
            std::string damaged = whole;
            damaged[at] = char(~damaged[at]);
            test::WriteWholeFile(path, damaged);
            pm::x11::RenderDesktopPicture(desktop, QSize(30, 20), QRect(0, 0, 30, 20));
        }
    }
    // The pictures themselves are shown.
    for (const std::string& whole : pictures) {
        test::WriteWholeFile(path, whole);
        EXPECT_FALSE(pm::x11::RenderDesktopPicture(desktop, QSize(30, 20), QRect(0, 0, 30, 20)).isNull());
    }
}

// The picture fuzzer's seeds are real pictures, shown; every case it found
// since gives an answer without a fault.
TEST_F(DesktopPictureTest, ThePictureFuzzersCasesGiveAnAnswer) {
    namespace fs = std::filesystem;
    std::size_t shown = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(PENNANT_SOURCE_DIR) / "fuzz/corpus/picture_header")) {
        DESKTOP desktop;
        desktop.fl = SDT_LOADFILE | SDT_SCALE;
        desktop.szFile = entry.path();
        if (!pm::x11::RenderDesktopPicture(desktop, QSize(30, 20), QRect(0, 0, 30, 20)).isNull()) ++shown;
    }
    // Every seed but the interlaced PNG, a header over a plain picture's rows.
    EXPECT_GE(shown, 6u) << "the seeds";
}

// Only regular files are read: a FIFO in the picture's place would hold the
// reader in its open for good, a device would never end; and a file larger
// than any picture the budget allows is not read at all.
TEST_F(DesktopPictureTest, OnlyRegularFilesOfAPicturesSizeAreRead) {
    const std::string fifo = folder / "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder / "large.bmp";
    {
        const QImage small = Quadrants(40, 20);
        ASSERT_TRUE(small.save(QString::fromStdString(large), "bmp"));
        ASSERT_EQ(truncate(large.c_str(), off_t(pm::x11::kMostPictureFileBytes) + 1), 0);  // sparse
    }
    // Should the FIFO's open wait, a writer comes after a while so that the
    // test ends, and says so.
    std::mutex mutex;
    std::condition_variable answered;
    bool returned = false;
    bool unblocked = false;
    std::thread writer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (answered.wait_for(lock, std::chrono::seconds(5), [&] { return returned; })) return;
        unblocked = true;
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    });
    for (const std::string& path : {fifo, std::string("/dev/zero"), large}) {
        SCOPED_TRACE(path);
        DESKTOP desktop;
        desktop.fl = SDT_LOADFILE | SDT_SCALE;
        desktop.szFile = path;
        EXPECT_TRUE(pm::x11::RenderDesktopPicture(desktop, QSize(300, 150), QRect(0, 0, 300, 150)).isNull());
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        returned = true;
    }
    answered.notify_all();
    writer.join();
    EXPECT_FALSE(unblocked) << "the reader waited in the FIFO's open";
}

}  // namespace
}  // namespace pennant
