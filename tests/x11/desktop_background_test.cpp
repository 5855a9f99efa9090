// The desktop background on a real X server: the root pixmap read back at
// the cells' boundaries, the properties compositors read, what a removal
// puts back, and files that cannot be shown.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "background/apply_background.h"
#include "pm/services.h"
#include "pm/x11/x11_desktop_background.h"
#include "shell/program.h"
#include "support/fake_platform.h"
#include "support/huge_png.h"
#include "support/temp_folder.h"
#include "x11_probe.h"

namespace pennant::test {
namespace {

// Puts pictures on the root window through the desktop background backend and checks the result
// over the probe's X connection. show() and remove() hand the backend a DESKTOP record directly,
// while apply() goes through ApplyBackground and the services the fixture registers. A picture or
// a removal takes effect later, from the event loop, so a test waits for the callback or for the
// root's property to change before it reads pixels. The root window and its properties outlive a
// test, so the fixture clears them before the backend opens and again after it is gone.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kEarlierGrey = 0x404040;

// Each corner has its own colour, so a flipped, cropped or shifted picture shows at the corners.
// With an odd size the right and lower parts take the spare pixel: a width of 5 gives 2 and 3.
QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // The constants carry no alpha, but QColor made from a QRgb ignores alpha and is opaque.
    painter.fillRect(0, 0, width / 2, height / 2, QColor(QRgb(kRed)));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(QRgb(kGreen)));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(QRgb(kBlue)));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(QRgb(kWhite)));
    return image;
}

// Compares channel by channel and ignores the top byte, because scaling may shift a colour
// slightly. A red of 0xF3 passes for 0xFF (difference 12), 0xF2 does not (13). The casts to int
// keep the subtraction from wrapping below zero.
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12) return false;
    }
    return true;
}

// A point of the root pixmap, counted from its top left corner, and the colour expected there.
struct Probe {
    int x;
    int y;
    std::uint32_t colour;
};

class DesktopBackgroundTest : public testing::Test {
  protected:
    DesktopBackgroundTest() {
        rootPixmap = probe.atom("_XROOTPMAP_ID");
        setRootPixmap = probe.atom("ESETROOT_PMAP_ID");
        barPicture = probe.atom("_PENNANT_BACKGROUND");
        // Done before any picture is shown, so one left on the root by an earlier test cannot pass
        // for the picture a removal should put back.
        clearRoot();
        backend = pm::x11::OpenDesktopBackground(display);
        pm::Services services;
        services.desktopBackground = backend.get();
        services.messageBox = &boxes;
        // ApplyBackground is given no service as an argument; it works with the ones registered
        // here.
        scoped.emplace(services);
        width = probe.screenWidth();
        height = probe.screenHeight();
    }
    ~DesktopBackgroundTest() override {
        // The registered services hold plain pointers to the backend and the message box, so they
        // go before the backend does.
        scoped.reset();
        backend.reset();  // takes a pending removal with it
        // The bar's picture outlives it, as it should; not past the test.
        const auto bar = probe.longs(probe.root(), barPicture);
        // KillClient on a pixmap frees what its creator left on the server, even after that
        // connection closed. A stale id would only raise an X error, hence the check.
        if (!bar.empty() && exists(bar[0])) xcb_kill_client(probe.c, bar[0]);
        clearRoot();
        if (earlier != XCB_NONE) xcb_kill_client(probe.c, earlier);
        probe.sync();
    }

    // Setting the root's background to None brings back the server's default one. This drops the
    // names of the pixmaps but frees none of them; deleting a property that is not there does no
    // harm.
    void clearRoot() {
        const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
        xcb_change_window_attributes(probe.c, probe.root(), XCB_CW_BACK_PIXMAP, &none);
        for (xcb_atom_t property : {rootPixmap, setRootPixmap, barPicture}) {
            xcb_delete_property(probe.c, probe.root(), property);
        }
        probe.sync();
    }

    // Qt picks the file format from the suffix of `name`, so "sky.bmp" and "sky.png" hold the same
    // picture in different formats.
    std::string save(const QImage& image, const std::string& name) {
        const std::string path = folder / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    static DESKTOP Record(ULONG fl, const std::string& path, LONG tiles = 0) {
        DESKTOP desktop;
        desktop.fl = SDT_LOADFILE | fl;
        desktop.lTileCount = tiles;
        desktop.szFile = path;
        return desktop;
    }
    // The picture's outcome, once it has been read.
    pm::BackgroundOutcome show(ULONG fl, const std::string& path, LONG tiles = 0) {
        std::optional<pm::BackgroundOutcome> outcome;
        const pm::BackgroundOutcome started = backend->setDesktopBackground(
            Record(fl, path, tiles), [&outcome](pm::BackgroundOutcome told) { outcome = told; });
        // Any answer but Pending is final, so there is no callback to wait for. Pending returned
        // from the end of this function means that the callback did not come in time.
        if (started != pm::BackgroundOutcome::Pending) return started;
        WaitUntil([&] { return outcome.has_value(); });
        return outcome.value_or(pm::BackgroundOutcome::Pending);
    }
    // Returns before the root has changed. A test that expects the change has to run the event
    // loop first.
    void remove() {
        DESKTOP desktop;
        desktop.fl = SDT_DESTROY;
        backend->setDesktopBackground(desktop, {});
    }
    // ApplyBackground, and the events until the root shows another pixmap.
    void apply(Program& state) {
        // Taken before the call, since the wait ends on a different pixmap id. A picture that
        // fails to load leaves the id as it was and fails the wait.
        const xcb_pixmap_t before = named(rootPixmap);
        ApplyBackground(state.settings.options, state.background, state.bar.windows.client);
        EXPECT_TRUE(WaitUntil([&] { return named(rootPixmap) != before; })) << "the picture never went up";
    }

    // A missing property and one that holds zero both come back as XCB_NONE.
    xcb_pixmap_t named(xcb_atom_t property) {
        const auto values = probe.longs(probe.root(), property);
        return values.empty() ? xcb_pixmap_t(XCB_NONE) : values[0];
    }
    // Asks for the geometry: a freed id gives an error and no reply. xcb leaves both for the
    // caller to free, and freeing null is harmless.
    bool exists(xcb_pixmap_t pixmap) {
        xcb_generic_error_t* error = nullptr;
        std::free(xcb_get_geometry_reply(probe.c, xcb_get_geometry(probe.c, pixmap), &error));
        std::free(error);
        return error == nullptr;
    }
    std::uint32_t pixel(xcb_pixmap_t pixmap, int x, int y) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            probe.c,
            xcb_get_image(probe.c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, std::int16_t(x), std::int16_t(y), 1, 1, ~0u),
            nullptr);
        // Stays when the pixmap is gone or the point lies outside it. Its channels 00, DE and AD
        // are not Near any colour used here, so a failed read cannot pass as a match.
        std::uint32_t value = 0xDEAD;
        if (image && xcb_get_image_data_length(image) >= 4) {
            std::memcpy(&value, xcb_get_image_data(image), 4);
            // A 24-bit pixel comes in four bytes, and the top one carries no colour.
            value &= 0xFFFFFF;
        }
        std::free(image);
        return value;
    }
    void expectRootShows(std::initializer_list<Probe> probes) {
        // Reads the pixmap and not the screen, so windows lying over the desktop do not matter.
        // The id is fetched once, which keeps all points on the same picture.
        const xcb_pixmap_t pixmap = named(rootPixmap);
        ASSERT_NE(pixmap, xcb_pixmap_t(XCB_NONE));
        for (const Probe& p : probes) {
            const std::uint32_t value = pixel(pixmap, p.x, p.y);
            EXPECT_PRED2(Near, value, p.colour) << "at " << p.x << "," << p.y << ": " << std::hex << value;
        }
    }

    // A picture another setter left, the way setroot programs leave theirs:
    // on a closed connection whose resources stay, named in both properties.
    void setEarlierPicture() {
        // Needs a connection of its own: the close-down mode and a later KillClient act on a whole
        // client, and would otherwise take the probe with them.
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        earlier = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, earlier, screen->root, 16, 16);
        const xcb_gcontext_t gc = xcb_generate_id(c);
        // The grey is given as a raw pixel value and never converted, so a test can compare it
        // exactly.
        xcb_create_gc(c, gc, earlier, XCB_GC_FOREGROUND, &kEarlierGrey);
        const xcb_rectangle_t all{0, 0, 16, 16};
        xcb_poly_fill_rectangle(c, earlier, gc, 1, &all);
        xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &earlier);
        for (xcb_atom_t property : {rootPixmap, setRootPixmap}) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, property, XCB_ATOM_PIXMAP, 32, 1, &earlier);
        }
        // Without this the server would free the pixmap when the connection closes.
        xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
        // Waiting for a reply makes sure the server has handled every request above before the
        // connection goes.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
    }

    XProbe probe;
    xcb_atom_t rootPixmap = XCB_NONE;
    xcb_atom_t setRootPixmap = XCB_NONE;
    xcb_atom_t barPicture = XCB_NONE;
    TempFolder folder;
    FakeMessageBox boxes;
    pm::xcb::QtDisplay display;
    // Declared after `display`, which it was opened on, so it is destroyed first.
    std::unique_ptr<pm::DesktopBackgroundService> backend;
    std::optional<pm::ScopedServices> scoped;
    // Stays XCB_NONE unless setEarlierPicture() ran; the destructor frees it by this id.
    xcb_pixmap_t earlier = XCB_NONE;
    int width = 0;
    int height = 0;
};

TEST_F(DesktopBackgroundTest, ChosenStyleReachesTheRootPixmapAndThePreviousOneIsFreed) {
    Program state;
    state.settings.options.bitmapEnabled = 1;
    state.settings.options.bitmapPath = save(Quadrants(100, 50), "sky.bmp");
    const int midX = width / 2, midY = height / 2;

    state.settings.options.bitmapStyle = 0x05;  // centred
    apply(state);
    // The picture is 100 x 50, so it covers midX - 50 to midX + 49 and midY - 25 to midY + 24. The
    // points one pixel further out must be black.
    expectRootShows({{midX - 51, midY, kBlack},
                     {midX - 50, midY - 25, kRed},
                     {midX + 49, midY - 25, kGreen},
                     {midX - 50, midY + 24, kBlue},
                     {midX + 49, midY + 24, kWhite},
                     {midX + 50, midY, kBlack},
                     {midX, midY - 26, kBlack},
                     {0, 0, kBlack}});
    const xcb_pixmap_t centred = named(rootPixmap);
    EXPECT_EQ(named(setRootPixmap), centred);

    state.settings.options.bitmapStyle = 0x80 + 3;  // scaled
    apply(state);
    // The inner points keep 20 pixels away from the middle, where scaling may blend neighbouring
    // colours.
    expectRootShows({{0, 0, kRed},
                     {width - 1, 0, kGreen},
                     {0, height - 1, kBlue},
                     {width - 1, height - 1, kWhite},
                     {midX - 20, midY - 20, kRed},
                     {midX + 20, midY + 20, kWhite}});
    EXPECT_FALSE(exists(centred));

    state.settings.options.bitmapStyle = 0x43;  // tiled 3 x 3
    apply(state);
    // Multiplies before dividing, so the rounding spreads over the cells: a width of 1280 gives 0,
    // 426, 853 and 1280, that is cells of 426, 427 and 427 pixels. The corners of neighbouring
    // cells touch, so a gap or overlap of one pixel shows.
    const int columns[] = {0, width / 3, 2 * width / 3, width};
    const int rows[] = {0, height / 3, 2 * height / 3, height};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(testing::Message() << "cell " << i << "," << j);
            expectRootShows({{columns[i], rows[j], kRed},
                             {columns[i + 1] - 1, rows[j], kGreen},
                             {columns[i], rows[j + 1] - 1, kBlue},
                             {columns[i + 1] - 1, rows[j + 1] - 1, kWhite}});
        }
    }
    EXPECT_EQ(named(setRootPixmap), named(rootPixmap));
    EXPECT_EQ(state.background.bitmapApplied, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DesktopBackgroundTest, RemovalPutsBackTheEarlierPixmap) {
    setEarlierPicture();
    const std::string sky = save(Quadrants(40, 20), "sky.png");
    ASSERT_EQ(show(SDT_SCALE, sky), pm::BackgroundOutcome::Done);
    // A second picture of our own must not replace the remembered one: the removal has to go back
    // to `earlier`, not to the first picture shown here.
    ASSERT_EQ(show(SDT_TILE, sky, 2), pm::BackgroundOutcome::Done);
    const xcb_pixmap_t ours = named(rootPixmap);
    EXPECT_NE(ours, earlier);
    EXPECT_TRUE(exists(earlier));

    remove();
    ASSERT_TRUE(WaitUntil([&] { return named(rootPixmap) == earlier; }));
    EXPECT_EQ(named(setRootPixmap), earlier);
    EXPECT_EQ(pixel(earlier, 3, 3), kEarlierGrey);
    EXPECT_FALSE(exists(ours));
    EXPECT_EQ(named(barPicture), xcb_pixmap_t(XCB_NONE));
}

TEST_F(DesktopBackgroundTest, RemovalWithoutAnEarlierPixmapLeavesTheRootItsOwnBackground) {
    ASSERT_EQ(show(SDT_CENTER, save(Quadrants(40, 20), "sky.png")), pm::BackgroundOutcome::Done);
    const xcb_pixmap_t ours = named(rootPixmap);
    remove();
    ASSERT_TRUE(WaitUntil([&] { return named(rootPixmap) == XCB_NONE; }));
    EXPECT_EQ(named(setRootPixmap), xcb_pixmap_t(XCB_NONE));
    EXPECT_FALSE(exists(ours));
}

TEST_F(DesktopBackgroundTest, PictureThatCannotBeShownLeavesTheRootAsItWas) {
    WriteWholeFile(folder / "broken.bmp", "BM not a bitmap at all");
    // Opening a FIFO that has no writer blocks an ordinary read, so the backend has to refuse it
    // rather than wait for data.
    ASSERT_EQ(mkfifo((folder / "fifo.png").c_str(), 0600), 0);
    // Nothing shown yet: nothing changes.
    EXPECT_EQ(show(SDT_SCALE, folder / "broken.bmp"), pm::BackgroundOutcome::FileNotLoaded);
    EXPECT_EQ(show(SDT_SCALE, folder / "missing.bmp"), pm::BackgroundOutcome::FileNotLoaded);
    EXPECT_EQ(show(SDT_SCALE, folder / "fifo.png"), pm::BackgroundOutcome::FileNotLoaded);
    EXPECT_EQ(named(rootPixmap), xcb_pixmap_t(XCB_NONE));

    // A re-apply with a broken file keeps the picture on the desktop.
    ASSERT_EQ(show(SDT_SCALE, save(Quadrants(40, 20), "sky.png")), pm::BackgroundOutcome::Done);
    const xcb_pixmap_t shown = named(rootPixmap);
    // The removal is still pending when the next picture is asked for. That request must call it
    // off even though its file fails to load.
    remove();
    EXPECT_EQ(show(SDT_TILE, folder / "broken.bmp", 3), pm::BackgroundOutcome::FileNotLoaded);
    // Nothing is expected to change, so there is no condition to wait for; the fixed time gives a
    // leftover removal the chance to show itself.
    RunEventsFor(std::chrono::milliseconds(100));
    EXPECT_EQ(named(rootPixmap), shown);
    expectRootShows({{0, 0, kRed}, {width - 1, height - 1, kWhite}});
}

TEST_F(DesktopBackgroundTest, PictureOfAnotherSetterSinceIsLeftAlone) {
    ASSERT_EQ(show(SDT_SCALE, save(Quadrants(40, 20), "sky.png")), pm::BackgroundOutcome::Done);
    // Another setter frees ours, as setroot programs do, and shows its own.
    xcb_kill_client(probe.c, named(setRootPixmap));
    // Requests on different connections have no fixed order, so the kill must be done before the
    // other setter starts.
    probe.sync();
    setEarlierPicture();
    remove();
    RunEventsFor(std::chrono::milliseconds(100));
    EXPECT_EQ(named(rootPixmap), earlier);
    EXPECT_TRUE(exists(earlier));
}

// Threads of this process.
std::size_t ThreadCount() {
    // Linux lists one directory per thread here, the main thread included.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// A picture that takes a while to read (about a second) is read while the
// event loop goes on, and goes up when it is ready.
TEST_F(DesktopBackgroundTest, TheBarAnswersWhileALargePictureIsReadAndItGoesUpWhenReady) {
    const std::string path = folder / "large.png";
    ASSERT_TRUE(WriteHugePng(path, 9000, 9000, kRed, kBlue));
    std::optional<pm::BackgroundOutcome> outcome;
    const pm::BackgroundOutcome started = backend->setDesktopBackground(
        Record(SDT_SCALE, path), [&outcome](pm::BackgroundOutcome told) { outcome = told; });
    EXPECT_EQ(started, pm::BackgroundOutcome::Pending);
    EXPECT_FALSE(outcome.has_value()) << "told within the call";
    bool answeredMeanwhile = false;
    // Fires on the first pass of the event loop. Had reading blocked the loop, the outcome would
    // already be there.
    QTimer::singleShot(0, [&] { answeredMeanwhile = !outcome.has_value(); });
    ASSERT_TRUE(WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(answeredMeanwhile) << "the event loop waited for the picture";
    EXPECT_EQ(*outcome, pm::BackgroundOutcome::Done);
    expectRootShows({{0, 0, kRed}, {width - 1, height - 1, kBlue}});
}

// Past its deadline a picture is reported as not shown, the desktop stays
// as it was, and the thread that read it ends instead of staying behind.
TEST_F(DesktopBackgroundTest, APicturePastItsDeadlineIsNotShownAndLeavesNoThreadBehind) {
    const std::string path = folder / "large.png";
    ASSERT_TRUE(WriteHugePng(path, 9000, 9000, kRed, kBlue));
    const std::size_t threadsBefore = ThreadCount();
    // Set just around the opening, so the short deadline applies to `hurried` and not to the
    // fixture's backend. Twenty milliseconds is far less than a picture of 81 million pixels
    // takes.
    setenv("PENNANT_PICTURE_WAIT_MS", "20", 1);
    std::unique_ptr<pm::DesktopBackgroundService> hurried = pm::x11::OpenDesktopBackground(display);
    unsetenv("PENNANT_PICTURE_WAIT_MS");
    std::optional<pm::BackgroundOutcome> outcome;
    ASSERT_EQ(hurried->setDesktopBackground(Record(SDT_SCALE, path),
                                            [&outcome](pm::BackgroundOutcome told) { outcome = told; }),
              pm::BackgroundOutcome::Pending);
    ASSERT_TRUE(WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, pm::BackgroundOutcome::FileNotLoaded);
    // Not an exact match, because unrelated threads may end in the meantime.
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() <= threadsBefore; })) << "the reading thread stays";
    RunEventsFor(std::chrono::milliseconds(100));
    EXPECT_EQ(named(rootPixmap), xcb_pixmap_t(XCB_NONE));
}

}  // namespace
}  // namespace pennant::test
