#include "pm/qt/qt_system_values.h"

#include <QMenuBar>

#include "pm/qt/coordinates.h"

namespace pm::qt {

LONG QtSystemValues::querySysValue(LONG id) {
    switch (id) {
        case SV_CXSCREEN:
            return PrimaryScreenRect().width();
        case SV_CYSCREEN:
            return PrimaryScreenRect().height();
        case SV_CYMENU:
            if (menuHeight_ == 0) {
                QMenuBar bar;
                bar.setNativeMenuBar(false);
                bar.addAction(QStringLiteral("Pennant"));
                menuHeight_ = bar.sizeHint().height();
            }
            return menuHeight_;
        default:
            return 0;
    }
}

}  // namespace pm::qt
