#include "pm/tray/tray_icon_source.h"

namespace pm::tray {

quint64 NextTrayOrder() {
    static quint64 next = 0;
    return ++next;
}

}  // namespace pm::tray
