/*
 * Turns raw XInput button events into handler calls that carry the mapped button number and
 * whether it went down. Open builds the watch and runs listen, which checks the extension, fetches
 * the button mapping, selects the events and ties the socket notifier to readEvents. From then on
 * readEvents drains the queue whenever the socket becomes readable.
 */
#include "hook/button_watch.h"

#include <xcb/xinput.h>

#include <QSocketNotifier>
#include <cstdlib>

#include "pm/xcb/reply.h"

namespace hook {
namespace {

using pm::xcb::Reply;

}  // namespace

std::unique_ptr<ButtonWatch> ButtonWatch::Open(Handler handler) {
    std::unique_ptr<pm::xcb::OwnConnection> connection = pm::xcb::OwnConnection::Open();
    if (!connection) return nullptr;
    std::unique_ptr<ButtonWatch> watch(new ButtonWatch(std::move(connection), std::move(handler)));
    if (!watch->listen()) return nullptr;
    return watch;
}

ButtonWatch::ButtonWatch(std::unique_ptr<pm::xcb::OwnConnection> connection, Handler handler)
    : connection_(std::move(connection)), c_(connection_->get()), handler_(std::move(handler)) {}

// The notifier goes before the connection it reads.
ButtonWatch::~ButtonWatch() { notifier_.reset(); }

bool ButtonWatch::listen() {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(c_, &xcb_input_id);
    if (!input || !input->present) return false;
    // Generic events of different extensions share one response type; readEvents needs this opcode
    // to pick out XInput's.
    inputOpcode_ = input->major_opcode;
    // Raw events reach every client, grabs or not, from XInput 2.1 on.
    Reply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(c_, xcb_input_xi_query_version(c_, 2, 2), nullptr));
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1)) {
        return false;
    }
    Reply<xcb_get_pointer_mapping_reply_t> mapping(
        xcb_get_pointer_mapping_reply(c_, xcb_get_pointer_mapping(c_), nullptr));
    // Without this reply the table stays empty and mapped hands the numbers through unchanged.
    if (mapping) {
        const std::uint8_t* map = xcb_get_pointer_mapping_map(mapping.get());
        buttonMap_.assign(map, map + xcb_get_pointer_mapping_map_length(mapping.get()));
    }

    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    xcb_generic_error_t* error = xcb_request_check(c_, xcb_input_xi_select_events_checked(c_, root, 1, &mask.head));
    if (error) {
        std::free(error);
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // Events that came in while the replies above were awaited already sit in xcb's queue, and the
    // socket would not signal them again. The handler can therefore run before Open returns.
    readEvents();
    return true;
}

int ButtonWatch::mapped(std::uint32_t physical) const {
    // Buttons count from 1 and the table from 0: with a mapping of {3, 2, 1}, physical button 1
    // reads entry 0 and gives 3.
    if (physical >= 1 && physical <= buttonMap_.size()) return buttonMap_[physical - 1];
    return int(physical);
}

void ButtonWatch::readEvents() {
    if (xcb_connection_has_error(c_)) {
        // The socket of a broken connection can stay readable, and the notifier would then fire
        // without end.
        notifier_->setEnabled(false);
        return;
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        Reply<xcb_generic_event_t> owned(event);
        if ((event->response_type & 0x7F) != XCB_GE_GENERIC) continue;
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (generic->extension != inputOpcode_) continue;
        if (generic->event_type != XCB_INPUT_RAW_BUTTON_PRESS && generic->event_type != XCB_INPUT_RAW_BUTTON_RELEASE) {
            continue;
        }
        const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
        handler_(mapped(raw->detail), generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS);
    }
}

}  // namespace hook
