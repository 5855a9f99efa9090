// What a drag of files from a file manager carries (text/uri-list), as the
// drag information a dialog procedure reads.
#pragma once

#include <optional>

#include "pm/drag.h"

class QMimeData;

namespace pm::qt {

// One item per dragged file; nothing when the drag carries no URIs or any
// that is not a local file.
std::optional<DRAGINFO> DraggedFiles(const QMimeData& mime);

}  // namespace pm::qt
