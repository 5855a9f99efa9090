// The picture for the root window, drawn in Qt: the file of a DESKTOP
// record read no larger than the screen needs, then centred on black,
// scaled to the screen or tiled n x n across it.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "pm/desktop_background.h"

namespace pm::x11 {

// Above this a picture is not decoded whole; the reader scales it while
// reading where the format allows (PNG, JPEG), else it is refused.
inline constexpr int kPictureDecodeLimitMegabytes = 256;

// A root-sized image (RGB32) with the picture laid out on `screen`, the
// primary screen's place within the root; black elsewhere. A null image
// when the file cannot be read or is too large to decode.
QImage RenderDesktopPicture(const DESKTOP& desktop, QSize root, QRect screen);

}  // namespace pm::x11
