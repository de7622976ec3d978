#!/usr/bin/python3
"""Checks what a screen reader finds in the running program, through the AT-SPI tree.

Run inside a private D-Bus session and X server (accessibility_test.sh sets them up):
starts the program with accessibility switched on, walks both windows and the exit
question, moves through the worksheet with Tab, and checks that every control the
keyboard can reach has a role and a name, that none lies inside a container that screen
readers take for a window, and that Tab visits the named controls in the worksheet's order.
After each Compute the report's caret must wait at the new report's title line, and the
report read line by line must give each of its lines once. In the
Save dialog's file-name field every request for a character, word, sentence or line, at
every offset, must be answered, without hanging, with the right text. Then it starts the
program again on a screen scaled 2x, where the fixed-size windows are larger than the
screen, and checks that each window opens whole on it and that every control the keyboard
reaches lies on it.
Last it opens the battery menu with F10 and the Matrix Entry dialog from it, and checks
that their items and controls are named and that Tab goes through the dialog in order.

Usage: accessibility_check.py BRELVOX
Prints each failure and exits with 1; every wait gives up with a message after a while.
"""

import os
import subprocess
import sys
import threading

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM_TITLE = "Brelvox.EXE: Analysis of WAIS-III Index Scores"
VIEWER_TITLE = "Results viewer: " + PROGRAM_TITLE
SEPARATOR_BLOCK = "\n\n\n" + "-" * 103 + "\n\n"

# Texts for the Save dialog's file-name field, each cut by hand into the stretches a screen
# reader reads by character, word (from one word's start to the next's), sentence and line.
FILE_NAME_STRETCHES = [
    {"char": list("results.txt"), "word": ["results.", "txt"], "sentence": ["results.txt"],
     "line": ["results.txt"]},
    {"char": list("Case 12. Second visit.txt"),
     "word": ["Case ", "12. ", "Second ", "visit.", "txt"],
     "sentence": ["Case 12. ", "Second visit.txt"], "line": ["Case 12. Second visit.txt"]},
]

# Each kind of boundary a screen reader asks for, with the stretches it reads by; the
# "end" kinds are answered as the "start" kinds are, since Qt passes on only the unit.
BOUNDARIES = [
    ("character", pyatspi.TEXT_BOUNDARY_CHAR, "char"),
    ("word start", pyatspi.TEXT_BOUNDARY_WORD_START, "word"),
    ("word end", pyatspi.TEXT_BOUNDARY_WORD_END, "word"),
    ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START, "sentence"),
    ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END, "sentence"),
    ("line start", pyatspi.TEXT_BOUNDARY_LINE_START, "line"),
    ("line end", pyatspi.TEXT_BOUNDARY_LINE_END, "line"),
]

# The worksheet's keyboard order, each control as a screen reader names it.
WORKSHEET_TAB_ORDER = [
    ("text", "Verbal Comprehension Index score:"),
    ("text", "Perceptual Organization Index score:"),
    ("text", "Working Memory Index score:"),
    ("text", "Processing Speed Index score:"),
    ("radio button", "5% of normal population"),
    ("radio button", "Comparison to individuals' mean Index score"),
    ("text", "User's Notes:"),
    ("push button", "Compute"),
    ("push button", "Clear Data"),
    ("push button", "Exit"),
    ("text", "Verbal Comprehension Index score:"),
]

# The roles under which screen readers present a control the keyboard reaches.
CONTROL_ROLES = {"text", "push button", "radio button", "label", "menu", "menu item",
                 "spin button"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def finish():
    if failures:
        print("%d accessibility check(s) failed" % len(failures), file=sys.stderr)
        sys.exit(1)
    print("PASS")
    sys.exit(0)


def give_up(message):
    fail(message)
    finish()


def pump():
    """Lets the AT-SPI library take in the events and changes waiting for it."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


# The kinds of event with which the program tells that its tree changed: a wait for a
# window or a text wakes on them. None needs handling, only hearing.
TREE_CHANGES = ["window:", "object:children-changed", "object:state-changed:showing",
                "object:text-changed"]


def wait_until(done, seconds):
    """What `done` returns once it is true, or None after `seconds`. Sleeps in the AT-SPI
    library's main loop between the program's events, and asks `done` after each one."""
    context = GLib.MainContext.default()
    expired = []

    def expire():
        expired.append(True)
        return False

    watchdog = GLib.timeout_add(int(seconds * 1000), expire)
    try:
        while True:
            pump()
            found = done()
            if found or expired:
                return found or None
            context.iteration(True)
    finally:
        if not expired:
            GLib.source_remove(watchdog)


def wait_for(what, probe, seconds=20):
    def found():
        try:
            return probe()
        except GLib.Error:
            return None

    found = wait_until(found, seconds)
    if not found:
        give_up("%s within %d s" % (what, seconds))
    return found


def answered(call):
    """What the call returns, or None when no answer came within 10 s, as from a program
    that hangs (a machine busy with other work is slow, never that slow); an AT-SPI error
    is raised as it came."""
    outcome = {}

    def run():
        try:
            outcome["value"] = call()
        except GLib.Error as error:
            outcome["error"] = error

    worker = threading.Thread(target=run, daemon=True)
    worker.start()
    worker.join(10.0)
    if worker.is_alive():
        return None
    if "error" in outcome:
        raise outcome["error"]
    return outcome["value"]


def expected_stretches(pieces):
    """The (start, end) of each stretch, given the stretches' texts in order."""
    stretches = []
    start = 0
    for piece in pieces:
        stretches.append((start, start + len(piece)))
        start += len(piece)
    return stretches


def expected_answers(pieces, offset, kind):
    """The stretches before, at and after the offset: at the end of the text the caret
    stands in the last stretch, except for characters, where nothing lies there."""
    stretches = expected_stretches(pieces)
    length = stretches[-1][1]
    if offset == length and kind == "char":
        return stretches[-1], (length, length), (length, length)
    index = next(i for i, (start, end) in enumerate(stretches) if start <= offset < end
                 or (offset == length and end == length))
    before = stretches[index - 1] if index > 0 else (0, 0)
    after = stretches[index + 1] if index + 1 < len(stretches) else (length, length)
    return before, stretches[index], after


def check_text_stretches(field, pieces, what):
    """Asks the field for every kind of stretch before, at and after every offset."""
    text = "".join(pieces["char"])
    reading = field.queryText()
    if reading.getText(0, -1) != text:
        fail("%s: the field holds %r, not %r" % (what, reading.getText(0, -1), text))
        return
    asks = [("before", reading.getTextBeforeOffset), ("at", reading.getTextAtOffset),
            ("after", reading.getTextAfterOffset)]
    for name, boundary, kind in BOUNDARIES:
        for offset in range(len(text) + 1):
            expected = expected_answers(pieces[kind], offset, kind)
            for (where, ask), (start, end) in zip(asks, expected):
                asked = "%s: the %s %s offset %d in %r" % (what, name, where, offset, text)
                answer = answered(lambda: ask(offset, boundary))
                if answer is None:
                    give_up("%s: no answer within 10 s; the program hangs" % asked)
                got, got_start, got_end = answer
                if (got, got_start, got_end) != (text[start:end], start, end):
                    fail("%s: %r at %d-%d, expected %r at %d-%d"
                         % (asked, got, got_start, got_end, text[start:end], start, end))


def switch_accessibility_on():
    """What a desktop does when a screen reader runs: programs started now expose their tree."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 10000, None)


def start(program, scale=None):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_QPA_PLATFORMTHEME", None)
    if scale:
        env["QT_SCALE_FACTOR"] = scale
    log = open(os.path.join(os.path.dirname(program), "brelvox.log"), "ab")
    return subprocess.Popen([program], env=env, stdout=log, stderr=log)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=20)


def states(accessible):
    return accessible.getState()


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def describe(accessible):
    """Role and name; for a nameless one, where it lies: the child indexes from its window."""
    if accessible.name.strip():
        return "%s %r" % (accessible.getRoleName(), accessible.name)
    path = []
    above = accessible
    while above.parent is not None and above.parent.getRoleName() != "application":
        path.insert(0, str(above.getIndexInParent()))
        above = above.parent
    return "nameless %s at %s" % (accessible.getRoleName(), "/".join(path))


def place_in_tree(accessible):
    """Where the accessible lies: the child indexes from its application on."""
    path = []
    while accessible is not None and accessible.getRoleName() != "application":
        path.insert(0, accessible.getIndexInParent())
        accessible = accessible.parent
    return path


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "brelvox":
            return app
    return None


def showing_window(app, role, name):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if (window is not None and window.getRoleName() == role and window.name == name
                and states(window).contains(pyatspi.STATE_SHOWING)):
            return window
    return None


class ScreenReader:
    """Follows the focus as a screen reader does, from the events the program sends, and
    keeps those events in order as (kind, role, name, detail)."""

    KINDS = ["object:state-changed:focused", "object:text-caret-moved",
             "object:text-selection-changed"]

    def __init__(self):
        self.events = []
        # Each control the program said took the focus, in order.
        self.focused = []
        pyatspi.Registry.registerEventListener(self.hear, *self.KINDS)
        pyatspi.Registry.registerEventListener(self.wake, *TREE_CHANGES)

    def hear(self, event):
        try:
            source = event.source
            self.events.append((event.type, source.getRoleName(), source.name, event.detail1))
            if (event.type == "object:state-changed:focused" and event.detail1 == 1
                    and source.getRoleName() in CONTROL_ROLES):
                self.focused.append(source)
        except GLib.Error:
            pass

    def wake(self, event):
        """Only to end a wait: the tree is read again once the program told of a change."""

    def focus(self):
        for kind, role, name, detail in reversed(self.events):
            if kind == "object:state-changed:focused" and detail == 1 and role in CONTROL_ROLES:
                return role, name
        return None

    def wait_for_focus(self, role, name, what):
        # Long enough for a machine busy with other builds: a focus that has come stays.
        if wait_until(lambda: self.focus() == (role, name), 30):
            return True
        fail("%s: the focus should be on %s %r, it is on %s" % (what, role, name, self.focus()))
        return False

    def wait_for_focus_leaving(self, control, what):
        """The control the program says has the focus once it is no longer `control`. Told
        in order, the focus's events leave none older than the last one to come."""
        def moved():
            return self.focused and place_in_tree(self.focused[-1]) != place_in_tree(control)
        wait_for(what, moved)
        return self.focused[-1]


def check_controls(window, what):
    """Every control the keyboard reaches: a control's role, a name, no frame above it, and
    for a radio button a named group."""
    controls = 0
    for accessible in descendants(window):
        state = states(accessible)
        if not (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING)):
            continue
        controls += 1
        role = accessible.getRoleName()
        if role not in CONTROL_ROLES:
            fail("%s: %s has no role a screen reader presents as a control"
                 % (what, describe(accessible)))
        if not accessible.name.strip():
            fail("%s: %s: no name" % (what, describe(accessible)))
        group = accessible.parent
        if role == "radio button" and (group.getRoleName() != "panel" or not group.name.strip()):
            fail("%s: %s is not in a named group" % (what, describe(accessible)))
        above = accessible.parent
        while above is not None and above != window:
            if above.getRoleName() == "frame":
                fail("%s: %s lies inside a frame, which screen readers take for a window"
                     % (what, describe(accessible)))
            above = above.parent
    if controls == 0:
        fail("%s: no control can be reached at all" % what)


def check_worksheet(window, reader):
    check_controls(window, "worksheet")
    reader.wait_for_focus(*WORKSHEET_TAB_ORDER[0], "at start")
    for role, name in WORKSHEET_TAB_ORDER[1:]:
        key("Tab")
        reader.wait_for_focus(role, name, "Tab")

    # A screen reader announces a field by its label only if it hears of the focus before
    # it hears of the field's text being selected.
    for field in range(4):
        type_text("100")
        if field < 3:
            key("Tab")
    reader.wait_for_focus("text", "Processing Speed Index score:", "Tab")
    before = len(reader.events)
    key("shift+Tab")
    reader.wait_for_focus("text", "Working Memory Index score:", "Shift+Tab")
    # A second to hear what else the program tells of the field.
    wait_until(lambda: False, 1)
    told = [(kind, detail) for kind, _, name, detail in reader.events[before:]
            if name == "Working Memory Index score:"]
    focused = ("object:state-changed:focused", 1)
    if focused not in told:
        fail("Shift+Tab into a score field: no focus event was sent: %s" % told)
    elif told.index(focused) != 0:
        fail("Shift+Tab into a score field: its selection was told before its focus: %s" % told)


def report_of(window):
    for accessible in descendants(window):
        if accessible.getRoleName() == "text" and accessible.name == "Results report":
            return accessible
    give_up("viewer: no text named 'Results report'")
    return None


def check_report_caret(window, report_start, what):
    """The caret waits at the new report's title line, so that a screen reader entering the
    report reads it from its title: below the separator block after earlier text, and
    below the report's own empty first line."""
    reading = report_of(window).queryText()
    title_at = report_start + (len(SEPARATOR_BLOCK) if report_start > 0 else 0) + 1
    caret = reading.caretOffset
    if caret != title_at:
        fail("%s: the caret is at %d of %d characters, not at the new report's title at %d"
             % (what, caret, reading.characterCount, title_at))
        return
    line = tuple(reading.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START))
    title_line = (PROGRAM_TITLE + "\n", title_at, title_at + len(PROGRAM_TITLE) + 1)
    if line != title_line:
        fail("%s: the line at the caret is %r, not the title line %r" % (what, line, title_line))


def check_report_lines(window):
    """The report read line by line, as a screen reader reads on: from the start and from
    within each line, the line before, the line there and the line after are the report's
    own lines, each with its line feed."""
    reading = report_of(window).queryText()
    text = reading.getText(0, -1)
    pieces = text.splitlines(keepends=True)
    asks = [("before", reading.getTextBeforeOffset), ("at", reading.getTextAtOffset),
            ("after", reading.getTextAfterOffset)]
    for start, end in expected_stretches(pieces):
        for offset in sorted({start, (start + end) // 2}):
            expected = expected_answers(pieces, offset, "line")
            for (where, ask), (want_start, want_end) in zip(asks, expected):
                answer = answered(lambda: ask(offset, pyatspi.TEXT_BOUNDARY_LINE_START))
                if answer is None:
                    give_up("report: the line %s offset %d: no answer within 10 s" % (where, offset))
                got = tuple(answer)
                want = (text[want_start:want_end], want_start, want_end)
                if got != want:
                    fail("report: the line %s offset %d is %r, expected %r" % (where, offset, got, want))


def check_viewer(app, reader):
    window = wait_for("the results viewer after Compute",
                      lambda: showing_window(app, "filler", VIEWER_TITLE))
    check_controls(window, "viewer")
    reader.wait_for_focus("push button", "Return to Worksheet", "viewer shown")
    check_report_caret(window, 0, "first Compute")
    check_report_lines(window)

    key("F10")
    reader.wait_for_focus("menu item", "Print All", "F10")
    for item in ["Print Selection", "Save All as PDF...", "Save Selection as PDF..."]:
        key("Down")
        reader.wait_for_focus("menu item", item, "Down in the printer menu")
    # One step at a time: an Escape that comes before the menu has closed is lost.
    key("Escape")
    reader.wait_for_focus("menu item", "Printer options...", "Escape from the printer menu")
    key("Escape")
    reader.wait_for_focus("push button", "Return to Worksheet", "Escape from the menu")


def focused_file_name_field(app):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or window.getRoleName() != "dialog":
            continue
        for accessible in descendants(window):
            if (accessible.getRoleName() == "text" and accessible.name == "File name:"
                    and states(accessible).contains(pyatspi.STATE_FOCUSED)):
                return accessible
    return None


def check_save_dialog(app, reader):
    """The Save dialog's file-name field answers a screen reader at once, and truly."""
    key("shift+Tab", "shift+Tab")
    reader.wait_for_focus("push button", "Save Output", "Shift+Tab")
    key("space")
    field = wait_for("the Save dialog's file-name field", lambda: focused_file_name_field(app))
    for pieces in FILE_NAME_STRETCHES:
        if pieces is not FILE_NAME_STRETCHES[0]:
            key("ctrl+a")
            type_text("".join(pieces["char"]))
            wait_for("the typed file name", lambda: field.queryText().characterCount
                     == len(pieces["char"]), seconds=10)
        check_text_stretches(field, pieces, "Save dialog's file-name field")
    # The first Escape may only close the list of names the typing brought up.
    for _ in range(3):
        if reader.focus() == ("push button", "Save Output"):
            break
        key("Escape")
        wait_until(lambda: reader.focus() == ("push button", "Save Output"), 2)
    reader.wait_for_focus("push button", "Save Output", "Escape from the Save dialog")


def check_second_report(app, reader):
    """Back to the worksheet and Compute again: the caret waits at the new report's start."""
    window = showing_window(app, "filler", VIEWER_TITLE)
    report_start = report_of(window).queryText().characterCount
    key("Tab", "Tab")
    reader.wait_for_focus("push button", "Return to Worksheet", "Tab")
    key("space")
    reader.wait_for_focus("text", "Processing Speed Index score:", "back on the worksheet")
    key("Tab", "Tab", "Tab", "Tab")
    reader.wait_for_focus("push button", "Compute", "Tab")
    key("space")
    window = wait_for("the results viewer after the second Compute",
                      lambda: showing_window(app, "filler", VIEWER_TITLE))
    reader.wait_for_focus("push button", "Return to Worksheet", "viewer shown again")
    check_report_caret(window, report_start, "second Compute")


def check_exit_question(app, reader):
    key("Tab")
    reader.wait_for_focus("push button", "Exit", "Tab")
    key("space")
    box = wait_for("the exit question", lambda: showing_window(app, "alert", "Confirm"))
    check_controls(box, "exit question")
    texts = [accessible.name for accessible in descendants(box)
             if accessible.getRoleName() == "label"]
    if "Exit from program?" not in texts:
        fail("exit question: its text is not told, only %s" % texts)
    reader.wait_for_focus("push button", "Yes", "exit question")
    key("Return")


def window_with_keyboard(title):
    """The X window of that title once it is shown and has the keyboard, or None."""
    pattern = "^%s$" % title.replace(".", "\\.")
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True, timeout=20)
    except subprocess.TimeoutExpired:
        return None
    ids = found.stdout.split()
    if not ids:
        return None

    def has_keyboard():
        return subprocess.run(["xdotool", "getwindowfocus", "-f"], capture_output=True,
                              text=True, timeout=20).stdout.strip() == ids[0]

    # The program tells that its window became active once the X server gave it the keyboard.
    return ids[0] if wait_until(has_keyboard, 30) else None


SCREEN = (1280, 1024)
SCALE = 2


def on_screen(x, y, width, height):
    """Whole on the screen; or, for a control wider or taller than the screen, from its
    top-left corner on as much of it as the screen can hold."""
    return (x >= 0 and y >= 0 and x + min(width, SCREEN[0]) <= SCREEN[0]
            and y + min(height, SCREEN[1]) <= SCREEN[1])


def focused_control(window):
    for accessible in descendants(window):
        if states(accessible).contains(pyatspi.STATE_FOCUSED):
            return accessible
    return None


def check_window_on_screen(title):
    """The window opens whole on the screen, title bar and frame included."""
    window = window_with_keyboard(title)
    if window is None:
        give_up("scaled screen: the window %r did not open" % title)
    # No window manager runs here: the window stands where the program put it before it
    # mapped it, so once it is shown and has the keyboard its place is final.
    geometry = subprocess.run(["xwininfo", "-frame", "-id", window], capture_output=True,
                              text=True, timeout=20).stdout
    place = {}
    for line in geometry.splitlines():
        name, _, value = line.strip().partition(":")
        place[name] = value.strip()
    x, y = int(place["Absolute upper-left X"]), int(place["Absolute upper-left Y"])
    width, height = int(place["Width"]), int(place["Height"])
    if not on_screen(x, y, width, height):
        fail("scaled screen: %r lies at %d,%d, %dx%d with its frame, not whole on the %dx%d "
             "screen" % (title, x, y, width, height, SCREEN[0], SCREEN[1]))


def check_controls_on_screen(app, reader, title, role, tabs, what):
    """Each control Tab reaches in the window lies whole on the screen once it has the
    focus: the window's client has scrolled to it before the program tells the focus."""
    window = wait_for("the %s on the scaled screen" % what,
                      lambda: showing_window(app, role, title))
    control = None
    for step in range(tabs):
        if step == 0:
            control = wait_for("a control with the focus in the %s" % what,
                               lambda: focused_control(window))
        else:
            key("Tab")
            control = reader.wait_for_focus_leaving(control, "the focus told after Tab in the %s"
                                                    % what)
        # Told in the program's own pixels, each SCALE of the screen's.
        extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        place = [SCALE * value for value in (extents.x, extents.y, extents.width, extents.height)]
        if not on_screen(*place):
            fail("scaled screen: %s: %s lies at %d,%d, %dx%d, off the %dx%d screen"
                 % ((what, describe(control)) + tuple(place) + SCREEN))


def check_scaled_windows(program):
    """On the 1280 x 1024 screen scaled 2x, where the windows are larger than the screen,
    each window and the Matrix Entry dialog open whole on the screen, and every control the
    keyboard reaches lies on the screen when it has the focus."""
    reader = ScreenReader()
    process = start(program, scale=str(SCALE))
    try:
        app = wait_for("the program in the accessibility tree", application)
        check_window_on_screen(PROGRAM_TITLE)
        # The scores of the first run were restored, and the cursor waits in the last one;
        # Tab goes round all the worksheet's controls and back to it.
        check_controls_on_screen(app, reader, PROGRAM_TITLE, "filler",
                                 len(WORKSHEET_TAB_ORDER), "worksheet")
        reader.wait_for_focus("text", "Processing Speed Index score:", "Tab round the worksheet")
        key("Tab", "Tab", "Tab", "Tab", "space")
        check_window_on_screen(VIEWER_TITLE)
        # From Return to Worksheet round the viewer's controls and back to it.
        check_controls_on_screen(app, reader, VIEWER_TITLE, "filler", 6, "viewer")
        reader.wait_for_focus("push button", "Return to Worksheet", "Tab round the viewer")
        key("space")
        reader.wait_for_focus("text", "Processing Speed Index score:", "back on the worksheet")
        key("F10")
        reader.wait_for_focus("menu item", "Open Battery File...", "F10")
        key("Down", "Return")
        check_window_on_screen("Matrix Entry")
        # Every field of the WAIS-III's four Indices and six correlations, and the buttons.
        check_controls_on_screen(app, reader, "Matrix Entry", "dialog", 30, "Matrix Entry")
        key("Escape")
    finally:
        process.terminate()
        process.wait(timeout=20)


def main():
    program = sys.argv[1]
    switch_accessibility_on()
    reader = ScreenReader()
    process = start(program)
    try:
        app = wait_for("the program in the accessibility tree", application)
        worksheet = wait_for("the worksheet", lambda: showing_window(app, "filler", PROGRAM_TITLE))
        check_worksheet(worksheet, reader)
        key("Tab", "Tab", "Tab", "Tab", "Tab")
        reader.wait_for_focus("push button", "Compute", "Tab")
        key("space")
        check_viewer(app, reader)
        check_save_dialog(app, reader)
        check_second_report(app, reader)
        check_exit_question(app, reader)
        try:
            status = process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            give_up("the program did not end after Yes to the exit question")
        if status != 0:
            fail("the program ended with status %d" % status)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    check_scaled_windows(program)
    check_battery_controls(program)
    finish()


# The battery menu and the Matrix Entry dialog, from the keyboard alone.

MATRIX_ENTRY_TAB_ORDER = [
    ("text", "Battery name"),
    ("text", "Source of the correlations"),
    ("spin button", "Number of Indices"),
    ("text", "Index 1 name"),
    ("text", "Index 1 abbreviation"),
]


def check_battery_menu(reader):
    """F10 opens the battery menu at its first item, each item told by name."""
    key("F10")
    for item in ["Open Battery File...", "Matrix Entry...", "Built-in WAIS-III"]:
        reader.wait_for_focus("menu item", item, "the battery menu")
        key("Down")
    key("Escape")


def check_matrix_entry(app, reader):
    """Matrix Entry from the battery menu: every control named, Tab in reading order."""
    key("F10")
    reader.wait_for_focus("menu item", "Open Battery File...", "F10")
    key("Down", "Return")
    dialog = wait_for("the Matrix Entry dialog",
                      lambda: showing_window(app, "dialog", "Matrix Entry"))
    check_controls(dialog, "Matrix Entry")
    reader.wait_for_focus(*MATRIX_ENTRY_TAB_ORDER[0], "Matrix Entry opened")
    for role, name in MATRIX_ENTRY_TAB_ORDER[1:]:
        key("Tab")
        reader.wait_for_focus(role, name, "Tab in Matrix Entry")
    key("Escape")
    wait_for("the Matrix Entry dialog to close on Escape",
             lambda: showing_window(app, "dialog", "Matrix Entry") is None)


def check_battery_controls(program):
    reader = ScreenReader()
    process = start(program)
    try:
        app = wait_for("the program in the accessibility tree", application)
        wait_for("the worksheet", lambda: showing_window(app, "filler", PROGRAM_TITLE))
        check_battery_menu(reader)
        check_matrix_entry(app, reader)
    finally:
        process.terminate()
        process.wait(timeout=20)


main()
