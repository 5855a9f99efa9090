// A pixmap of the root window's depth holding a picture, written in the
// root visual's pixel format and sent in bands that fit a request.
#pragma once

#include <xcb/xcb.h>

#include <QImage>

namespace pm::x11 {

// XCB_NONE when the server refuses the pixmap (no memory) or the root's
// pixel format is none this writes (other than 16 or 32 bits a pixel).
xcb_pixmap_t PixmapOfImage(xcb_connection_t* c, const xcb_screen_t& screen, const QImage& image);

}  // namespace pm::x11
