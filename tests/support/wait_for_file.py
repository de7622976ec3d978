#!/usr/bin/python3
"""Waits until a file holds something or until it is gone, as the program leaves it.

Usage: wait_for_file.py filled|gone PATH SECONDS
Looks at the file at once and again at each change the file system tells of in its
folder; exits with 0 once the file is as asked, with 1 when it is not after SECONDS.
"""

import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WANTED = {
    "filled": lambda path: os.path.isfile(path) and os.path.getsize(path) > 0,
    "gone": lambda path: not os.path.lexists(path),
}


def main():
    wanted, path, seconds = WANTED[sys.argv[1]], sys.argv[2], float(sys.argv[3])
    loop = GLib.MainLoop()
    outcome = {"as asked": False}

    def look(*_):
        if wanted(path):
            outcome["as asked"] = True
            loop.quit()

    def first_look():
        look()
        return False

    def give_up():
        loop.quit()
        return False

    # Watched before the first look, so that no change between the two goes unseen.
    monitor = Gio.File.new_for_path(path).monitor_file(Gio.FileMonitorFlags.NONE, None)
    monitor.connect("changed", look)
    GLib.timeout_add(int(seconds * 1000), give_up)
    GLib.idle_add(first_look)
    loop.run()
    sys.exit(0 if outcome["as asked"] else 1)


main()
