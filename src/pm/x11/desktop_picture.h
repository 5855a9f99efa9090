// The picture for the root window, drawn in Qt: the file of a DESKTOP
// record read no larger than the screen needs, then centred on black,
// scaled to the screen or tiled n x n across it.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <atomic>

#include "pm/desktop_background.h"

namespace pm::x11 {

// Above this a picture is not decoded whole; the reader scales it while
// reading where the format allows (PNG, JPEG), else it is refused.
inline constexpr int kPictureDecodeLimitMegabytes = 256;

// A root-sized image (RGB32) with the picture laid out on `screen`, the
// primary screen's place within the root; black elsewhere. A null image
// when the file is no regular file or too large, cannot be read, or could
// not be drawn within the picture budget (picture_budget.h), which is
// judged from its header before anything is decoded; soon after `givenUp`
// turns true, the file's reads fail, and so does the drawing.
QImage RenderDesktopPicture(const DESKTOP& desktop, QSize root, QRect screen,
                            const std::atomic<bool>* givenUp = nullptr);

}  // namespace pm::x11
