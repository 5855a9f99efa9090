#!/usr/bin/env python3
# A tray program for the tray tests, through libayatana-appindicator: a
# coloured square found in its own icon theme folder, a menu of an item, a
# submenu, a check item and a separator. It prints what reaches it, one
# line each, and reads "attention", "active", "passive" and "quit" from its
# standard input.
import os
import sys
import zlib
import struct

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("AyatanaAppIndicator3", "0.1")
from gi.repository import AyatanaAppIndicator3 as AppIndicator  # noqa: E402
from gi.repository import GLib, Gtk  # noqa: E402


def write_square_png(path, rgb, side=32):
    row = b"\x00" + bytes(rgb) * side
    raw = row * side
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def say(line):
    print(line, flush=True)


def main():
    theme = sys.argv[1]
    write_square_png(os.path.join(theme, "pennant-test-green.png"), (0, 200, 0))
    write_square_png(os.path.join(theme, "pennant-test-yellow.png"), (230, 230, 0))

    indicator = AppIndicator.Indicator.new("pennant-test", "pennant-test-green",
                                           AppIndicator.IndicatorCategory.APPLICATION_STATUS)
    indicator.set_icon_theme_path(theme)
    indicator.set_attention_icon_full("pennant-test-yellow", "attention")
    indicator.set_title("Ayatana tray client")

    menu = Gtk.Menu()
    hello = Gtk.MenuItem(label="Hello")
    hello.connect("activate", lambda *_: say("menu Hello"))
    menu.append(hello)
    more = Gtk.MenuItem(label="More")
    submenu = Gtk.Menu()
    deep = Gtk.MenuItem(label="Deep")
    deep.connect("activate", lambda *_: say("menu Deep"))
    submenu.append(deep)
    more.set_submenu(submenu)
    menu.append(more)
    menu.append(Gtk.SeparatorMenuItem())
    check = Gtk.CheckMenuItem(label="Check")
    check.connect("toggled", lambda item: say("menu Check " + ("on" if item.get_active() else "off")))
    menu.append(check)
    menu.show_all()
    indicator.set_menu(menu)
    indicator.set_secondary_activate_target(hello)
    indicator.connect("scroll-event", lambda _i, delta, direction: say("scroll %d %s" % (delta, direction.value_nick)))
    indicator.set_status(AppIndicator.IndicatorStatus.ACTIVE)

    def read_command(source, _condition):
        line = source.readline()
        if not line:
            return False
        command = line.strip()
        if command == "attention":
            indicator.set_status(AppIndicator.IndicatorStatus.ATTENTION)
        elif command == "active":
            indicator.set_status(AppIndicator.IndicatorStatus.ACTIVE)
        elif command == "passive":
            indicator.set_status(AppIndicator.IndicatorStatus.PASSIVE)
        elif command == "quit":
            Gtk.main_quit()
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, read_command)
    say("shown")
    Gtk.main()


if __name__ == "__main__":
    main()
