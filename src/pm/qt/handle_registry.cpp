/*
 * Keeps the entries by handle, and a second map that leads from a widget back to its handle.
 * Handles count upwards and are not given out again after a removal.
 */
#include "pm/qt/handle_registry.h"

namespace pm::qt {

HWND HandleRegistry::add(WindowEntry entry) {
    const HWND hwnd = next_++;
    // A client shares its frame's widget; the widget names the frame.
    if (entry.widget && entry.kind != WindowKind::Client) byWidget_[entry.widget.data()] = hwnd;
    entries_.emplace(hwnd, std::move(entry));
    return hwnd;
}

void HandleRegistry::remove(HWND hwnd) {
    auto it = entries_.find(hwnd);
    if (it == entries_.end()) return;
    // Searches by handle, because the entry's QPointer is already null when the widget was
    // destroyed first.
    for (auto w = byWidget_.begin(); w != byWidget_.end();) {
        w = w->second == hwnd ? byWidget_.erase(w) : std::next(w);
    }
    entries_.erase(it);
}

WindowEntry* HandleRegistry::find(HWND hwnd) {
    auto it = entries_.find(hwnd);
    return it == entries_.end() ? nullptr : &it->second;
}

HWND HandleRegistry::handleOf(const QWidget* widget) const {
    auto it = byWidget_.find(widget);
    return it == byWidget_.end() ? NULLHANDLE : it->second;
}

}  // namespace pm::qt
