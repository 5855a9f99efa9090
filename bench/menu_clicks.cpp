// Opens a running program's second menu-bar entry with real clicks, as a
// person does: XTest moves the pointer there and clicks, the pull-down maps,
// Escape closes it. Prints the program's RssAnon every 1,000 openings and the
// growth per 1,000 after the first `settle` openings. menu_clicks.sh runs it
// on the bar and on a bare Qt menu bar under Xvfb + openbox.
//   build/bench/bench_menu_clicks PID [openings [settle]]
// The program's window must lie along the top of the screen (the bar docked
// at the top, the bare bar at 0,0). The entry is found by clicking along the
// bar until a pull-down maps elsewhere than the first entry's.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr int kBarRow = 8;  // a row inside any menu bar at the top
constexpr int kSteps = 8;   // motion events on the way to a click

long RssAnonKiB(long pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) return std::atol(line.c_str() + 8);
    }
    return -1;
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

class Clicker {
  public:
    Clicker() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) {
            std::fputs("menu_clicks: no X server\n", stderr);
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        escape_ = KeycodeOf(kEscape);
        xcb_flush(c_);
    }
    ~Clicker() { xcb_disconnect(c_); }
    // The pointer moved there the way a hand moves it, in steps, from below.
    void moveTo(int x, int y) {
        for (int step = kSteps; step > 0; --step) {
            const int dy = step * 30;
            xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x + dy / 3), int16_t(y + dy),
                                0);
        }
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_flush(c_);
    }

    void click(int x, int y) {
        moveTo(x, y);
        // The program hears the pointer come in before the press, as it
        // would from a hand on the mouse.
        sync();
        struct timespec pause = {0, 2'000'000};
        nanosleep(&pause, nullptr);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

    void pressEscape() {
        xcb_test_fake_input(c_, XCB_KEY_PRESS, escape_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, escape_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

    // The next pop-up (an override-redirect window) mapped, within the time.
    std::optional<xcb_window_t> popupMapped(std::chrono::milliseconds within) {
        std::optional<xcb_window_t> found;
        awaitEvent(within, [&](xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (!map->override_redirect) return false;
            found = map->window;
            return true;
        });
        return found;
    }

    bool unmapped(xcb_window_t window, std::chrono::milliseconds within) {
        return awaitEvent(within, [&](xcb_generic_event_t* e) {
            return (e->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
                   reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window == window;
        });
    }

    int leftOf(xcb_window_t window) {
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        if (geometry) lastHeight = geometry->height;
        return geometry ? geometry->x : -1;
    }
    int lastHeight = 0;  // of the last pull-down measured

  private:
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    template <typename Match>
    bool awaitEvent(std::chrono::milliseconds within, Match match) {
        const auto deadline = Clock::now() + within;
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const bool matched = match(e);
                std::free(e);
                if (matched) return true;
            }
            struct timespec pause = {0, 200'000};
            nanosleep(&pause, nullptr);
        }
        return false;
    }

    xcb_keycode_t KeycodeOf(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, uint8_t(count)), nullptr));
        if (!mapping) return 9;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int code = 0; code < count; ++code) {
            for (int i = 0; i < mapping->keysyms_per_keycode; ++i) {
                if (syms[code * mapping->keysyms_per_keycode + i] == keysym)
                    return xcb_keycode_t(setup->min_keycode + code);
            }
        }
        return 9;  // Escape on the usual keymaps
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_keycode_t escape_ = 9;
};

// One opening: click, the pull-down maps, Escape, it unmaps.
std::optional<int> OpenAndClose(Clicker& clicker, int x,
                                std::chrono::milliseconds within = std::chrono::milliseconds(1500)) {
    clicker.click(x, kBarRow);
    const std::optional<xcb_window_t> popup = clicker.popupMapped(within);
    if (!popup) return std::nullopt;
    const int left = clicker.leftOf(*popup);
    clicker.pressEscape();
    if (!clicker.unmapped(*popup, std::chrono::milliseconds(1500))) return std::nullopt;
    clicker.moveTo(x + 200, kBarRow + 400);  // and away
    return left;
}

// The x of the second entry: clicks along the bar until a pull-down opens,
// then on until one opens at another place.
std::optional<int> SecondEntry(Clicker& clicker) {
    std::optional<int> first;
    for (int x = 2; x < 600; x += 6) {
        const std::optional<int> left = OpenAndClose(clicker, x, std::chrono::milliseconds(300));
        if (!left) continue;
        if (!first) first = left;
        if (*left != *first) return x + 6;  // a little inside it
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: bench_menu_clicks PID [openings [settle]]\n", stderr);
        return 2;
    }
    const long pid = std::atol(argv[1]);
    const int openings = argc > 2 ? std::atoi(argv[2]) : 30000;
    const int settle = argc > 3 ? std::atoi(argv[3]) : 7000;
    Clicker clicker;
    const std::optional<int> entry = SecondEntry(clicker);
    if (!entry) {
        std::fputs("menu_clicks: no second menu-bar entry opens a pull-down\n", stderr);
        return 1;
    }
    std::printf("entry at x=%d, its pull-down %d pixels high; RssAnon before: %ld KiB\n", *entry, clicker.lastHeight,
                RssAnonKiB(pid));
    long settled = -1;
    int missed = 0;
    const auto start = Clock::now();
    for (int n = 1; n <= openings; ++n) {
        if (!OpenAndClose(clicker, *entry)) ++missed;
        if (n % 1000 == 0) {
            const long rss = RssAnonKiB(pid);
            std::printf("%6d openings: RssAnon %ld KiB\n", n, rss);
            std::fflush(stdout);
            if (n == settle) settled = rss;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long end = RssAnonKiB(pid);
    std::printf("%d openings in %.0f s, %d missed\n", openings, seconds, missed);
    if (settled >= 0 && openings > settle) {
        std::printf("growth after %d openings: %.1f KiB per 1,000\n", settle,
                    double(end - settled) * 1000.0 / double(openings - settle));
    }
    return missed == openings ? 1 : 0;
}
