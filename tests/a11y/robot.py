#!/usr/bin/python3
"""The accessibility robot: the real zemal window met as a screen reader meets it.

It starts the program on a base of 35 cards under Xvfb, inside its own D-Bus session with Qt's
AT-SPI bridge on, and from then on knows the window only through AT-SPI (pyatspi) and the keyboard
(xdotool): it finds the window, the buttons with their names and access keys, the text area and
its text, then plays the key map of the text area (the arrows and the page keys, the window's top
edge, a card opened and left, letters that find cards, Delete answered no with N and with Escape,
the pop-up menu, key-help mode, a card entry walked field by field, a card stored with O&K, the
quit's save question answered no, and with the text box's key model in the window the Ctrl and
Shift keys too) and checks after each key what a screen reader
hears: the message line's text, every time; the caret's line in the text area, the line AT-SPI
reads at the caret and its place below the lines above it; a caret move a screen reader presents
whenever the line under the caret changed; the message box with its question and its buttons;
the pop-up menu on an item; the dialog box met anew after the message, named after its field, its
value the line under the caret.

    robot.py ZEMAL_EXECUTABLE

With ZEMAL_ROBOT_KEY_MODEL=1 in the environment it also plays what needs the text box's key model
in the window object (see KEY_MODEL_IN_WINDOW).

Exit status 0 when everything holds, 1 on the first failure, 77 (a skip for CTest) when a tool
it needs is missing and the CI variable is not set; in CI a missing tool is a failure.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "--inner"


# ----------------------------------------------------------------------------------------------
# The fixture: a base of 35 cards (fields "nom", "ville" and the logical "membre"), more than the
# 30 lines of the shown window, and a ZEMAL.INI that opens it.

CARDS = ["Durand", "Chevalier", "Dupont", "Blanc", "Martin", "Richard", "Clement", "Michel",
         "Laurent", "Gauthier", "Fournier", "Boyer", "Mercier", "Fontaine", "Dupuis", "Faure",
         "Moreau", "Lefebvre", "David", "Dubois", "Girard", "Robert", "Morel", "Bernard", "Petit",
         "Bonnet", "Guerin", "Lambert", "Roux", "Henry", "Muller", "Leroy", "Dumas", "Garnier",
         "Vidal"]
INDEX = sorted(CARDS)
HEADER = " 35 fiches de ROBOT"


def config_record(nom, valeur):
    """One 259-byte record of ZEMAL.INI: the text padded with spaces, then a 32-bit integer."""
    text = nom.encode("cp1252")[:255]
    return text + b" " * (255 - len(text)) + struct.pack("<i", valeur)


def write_fixture(home):
    cards = b""
    for number, name in enumerate(CARDS, 1):
        cards += ("%s\r\n\x19\r\nville %s\r\n\x19\r\nnon\r\n\x1e %d\r\n" %
                  (name, name, number)).encode("cp1252")
    with open(os.path.join(home, "robot.zem"), "wb") as f:
        f.write(cards)
    with open(os.path.join(home, "robot.def"), "wb") as f:
        f.write(b"version3|1\r\nnom|1\r\nville|1\r\nmembre|2\r\n")
    # Records 1-15 the base list, 16-17 the fonts, 18 one base at launch, 19 the storage folder
    # (so that no first-start question comes) with positioning on the initial letter. The
    # records after 19 keep their defaults.
    ini = config_record(os.path.join(home, "robot.zem"), 1)
    ini += b"".join(config_record("SANSTITRE.ZEM", 1) for _ in range(2, 16))
    ini += config_record("Courier", 10) + config_record("Arial", 16) + config_record("1", 0)
    ini += config_record(os.path.join(home, ""), 0)
    with open(os.path.join(home, "ZEMAL.INI"), "wb") as f:
        f.write(ini)


# ----------------------------------------------------------------------------------------------
# Outside the session: the tools, Xvfb and the D-Bus session.

def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-run-session", "xdotool") if not shutil.which(tool)]
    launchers = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
    if not any(os.path.exists(path) for path in launchers):
        missing.append("at-spi2-core")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


def start_xvfb():
    """Xvfb on a free display (it writes the number it took on the pipe)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
         "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + display


def outer(zemal, script=__file__, fixture=write_fixture):
    """Runs `script` with INNER inside a D-Bus session of its own, under Xvfb, on the home
    folder `fixture` fills."""
    missing = missing_tools()
    if missing:
        reason = "needs " + ", ".join(missing) + " (Debian: xvfb dbus at-spi2-core " \
                 "python3-pyatspi xdotool)"
        if os.environ.get("CI"):
            print("robot: FAIL: " + reason)
            return 1
        print("robot: SKIP: " + reason)
        return SKIP
    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="zemal-robot-") as work:
            home = os.path.join(work, "home")
            runtime = os.path.join(work, "run")
            os.mkdir(home)
            os.mkdir(runtime, 0o700)
            fixture(home)
            env = dict(os.environ, DISPLAY=display, ZEMAL_HOME=home, XDG_RUNTIME_DIR=runtime)
            session = subprocess.run(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(script), INNER,
                 zemal], env=env, timeout=120)
            return session.returncode
    finally:
        server.terminate()
        server.wait()


# ----------------------------------------------------------------------------------------------
# Inside the session: the program, as AT-SPI shows it.

class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# What needs the text box's key model in the window object: until the Qt window hands every key
# of the text area to it, Qt's own editor moves the caret its own way (Ctrl+Down and Ctrl+Up in a
# card do not take the caret to the next or previous field before the program steps to the next
# card) and Shift with an arrow selects text as well as marking a card. The robot plays Ctrl+Down
# and Ctrl+Up in a card, and checks that Shift with an arrow selects no text, when this is True;
# their expectations are the headless mode's. Once the key model is in the window object, "1" is
# the default here.
KEY_MODEL_IN_WINDOW = os.environ.get("ZEMAL_ROBOT_KEY_MODEL", "1") == "1"


class Robot:
    def __init__(self, zemal):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.zemal = zemal
        self.program = None
        # What a screen reader hears during the current step, in order: (kind, source, detail,
        # data). Kinds: "message" (the message line's text), "focus", "caret" (data: whether a
        # screen reader presents it), "text" (a change of text), "shown" (an object shown).
        self.events = []
        self.last_caret = (None, -1)  # where a screen reader last saw a caret: (object, offset)
        self.listening = False  # from the start of the program to its quit
        self.note = None  # the message line
        self.message_checks = 0
        self.caret_checks = 0
        for kind in ("object:state-changed:showing", "object:state-changed:focused",
                     "object:announcement", "object:text-caret-moved", "object:text-changed"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    # Events ------------------------------------------------------------------------------------

    def on_event(self, event):
        try:
            if not self.listening or event.host_application is None or \
                    event.host_application.get_process_id() != self.program.pid:
                return
            self.record(event)
        except Exception as error:  # an object gone meanwhile: the checks will tell
            print("robot: event %s unreadable: %s" % (event.type, error))

    def record(self, event):
        p = self.pyatspi
        source = event.source
        kind = event.type
        if kind == "object:announcement":
            self.events.append(("message", source, 0, str(event.any_data)))
        elif kind.startswith("object:state-changed:showing") and event.detail1 == 1:
            # Orca speaks a notification of the status bar each time it is shown, and says its
            # name at that moment: what is read here.
            if source.getRole() == p.ROLE_NOTIFICATION:
                self.events.append(("message", source, 0, source.name))
            else:
                self.events.append(("shown", source, 0, None))
        elif kind.startswith("object:state-changed:focused") and event.detail1 == 1:
            self.events.append(("focus", source, 0, source.name))
        elif kind == "object:text-caret-moved":
            self.events.append(("caret", source, event.detail1, None))
        elif kind.startswith("object:text-changed"):
            self.events.append(("text", source, event.detail1, kind))

    def presented_carets(self):
        """The caret moves of the step that a screen reader presents, as Orca 43 decides: a move
        overtaken by a later one on the same object as the step's last move is passed over; one
        looked at is presented unless it is to the offset last seen on that object, and the
        offset then seen is the caret's at that time."""
        moves = [(source, offset) for kind, source, offset, _ in self.events if kind == "caret"]
        self.events = [event for event in self.events if event[0] != "caret"]
        presented = []
        for i, (source, offset) in enumerate(moves):
            if i + 1 < len(moves) and source == moves[-1][0]:
                continue
            if (source, offset) == self.last_caret:
                continue
            try:
                self.last_caret = (source, source.queryText().caretOffset)
            except NotImplementedError:  # an object gone since: nothing to present
                continue
            presented.append(source)
        return presented

    def messages(self):
        return [data for kind, _, _, data in self.events if kind == "message"]

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.01)

    def wait_for(self, condition, what, seconds=10.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump(0.02)
            if condition():
                return
        raise Failure("timed out waiting for " + what)

    # The tree ----------------------------------------------------------------------------------

    def application(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            except Exception:
                pass
        return None

    def top_levels(self, *roles):
        app = self.application()
        if app is None:
            return []
        return [c for c in app if c is not None and c.getRole() in roles]

    def frame(self):
        frames = self.top_levels(self.pyatspi.ROLE_FRAME)
        return frames[0] if frames else None

    def find_all(self, role, top=None, into_menus=False):
        found = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == role:
                    found.append(child)
                if into_menus or child.getRole() != self.pyatspi.ROLE_MENU_BAR:
                    walk(child)
        walk(top or self.frame())
        return found

    def find(self, role, name, top=None):
        for node in self.find_all(role, top):
            if node.name == name:
                return node
        raise Failure("no %s named %r" % (role.value_nick, name))

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def text_area(self):
        return self.find(self.pyatspi.ROLE_TEXT, "Texte")

    def text(self):
        return self.text_area().queryText().getText(0, -1)

    def caret_line(self):
        text = self.text_area().queryText()
        return text.getText(0, -1)[:text.caretOffset].count("\n")

    # Keys --------------------------------------------------------------------------------------

    def focus_window(self):
        windows = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.program.pid)],
            capture_output=True, text=True, timeout=20).stdout.split()
        check(windows, "no visible window of the program")
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True, timeout=20)

    def press(self, keys):
        """Presses `keys` (xdotool's names), or runs `keys` when it is a function."""
        self.presented_carets()  # what the last step left, as the screen reader took it
        self.events.clear()
        if callable(keys):
            keys()
            return
        # "xdotool key ctrl+Next" lets go of Ctrl before Page Down, and the program, which acts
        # when the key is released, would see Page Down alone: the modifiers are held around
        # the key, as a hand holds them.
        *modifiers, key = keys.split("+")
        command = ["xdotool"]
        for modifier in modifiers:
            command += ["keydown", modifier]
        command += ["key", key]
        for modifier in reversed(modifiers):
            command += ["keyup", modifier]
        subprocess.run(command, check=True, timeout=20)

    def menu_command(self, caption):
        """A command of the menu bar chosen as a screen reader chooses it: its item's action."""
        def choose():
            items = [i for i in self.find_all(self.pyatspi.ROLE_MENU_ITEM, into_menus=True)
                     if i.name == caption]
            check(items, "no menu item %r" % caption)
            items[0].queryAction().doAction(0)
        choose.__name__ = "menu %r" % caption
        return choose

    # Checks ------------------------------------------------------------------------------------

    def expect_step(self, keys, message, lines, caret):
        """After `keys`: the message line said `message` (None: the program wrote nothing), the
        text area holds `lines` with the caret on line `caret` (0-based); when the line under
        the caret is another one or shows something else, the screen reader was told of a caret
        move it presents."""
        before = (self.note.name, self.text(), self.caret_line())
        self.press(keys)
        what = "%s: " % (getattr(keys, "__name__", keys))
        try:
            if message is None:
                self.wait_for(
                    lambda: self.text() == "\n".join(lines) and self.caret_line() == caret,
                    what + "the text and the caret on line %d" % caret)
            else:
                self.wait_for(self.messages, what + "the message %r" % message)
        except Failure as failure:
            raise Failure("%s (the text area shows %r, the caret on line %d)" % (
                failure, self.text().split("\n")[:3], self.caret_line()))
        self.pump(0.3)  # what else comes of the key
        heard = self.messages()
        if message is None:
            check(not heard, what + "no message expected, heard %r" % heard)
        else:
            check(all(m == message for m in heard),
                  what + "message %r expected, heard %r" % (message, heard))
            self.message_checks += len(heard)
        # Every change of the line came with an event: what it shows now is what was said.
        shown = self.note.name
        check(shown == (before[0] if message is None else message),
              what + "the message line shows %r" % shown)
        text = self.text()
        check(text == "\n".join(lines), what + "text %r expected, got %r" % (lines, text))
        check(self.caret_line() == caret,
              what + "caret on line %d expected, got %d" % (caret, self.caret_line()))
        self.expect_line(what, lines, caret)
        # Shift with an arrow marks a card; no key selects text (Orca would say "selected").
        if KEY_MODEL_IN_WINDOW or not str(keys).startswith("shift+"):
            check(self.text_area().queryText().getNSelections() == 0,
                  what + "text selected in the text area")
        moves = [offset for kind, _, offset, _ in self.events if kind == "caret"]
        presented = self.presented_carets()
        if text and (text, caret) != before[1:]:
            check(self.text_area() in presented,
                  what + "no caret move a screen reader presents among %r" % moves)
        self.caret_checks += 1

    def expect_line(self, what, lines, caret):
        """The line a screen reader reads at the caret is the caret's line, placed below the
        lines above it."""
        p = self.pyatspi
        text = self.text_area().queryText()
        line, start, _ = text.getTextAtOffset(text.caretOffset, p.TEXT_BOUNDARY_LINE_START)
        check(line.rstrip("\n") == lines[caret],
              what + "the current line reads %r, not %r" % (line, lines[caret]))
        if caret > 0:
            top = text.getCharacterExtents(0, p.DESKTOP_COORDS)[1]
            here = text.getCharacterExtents(start, p.DESKTOP_COORDS)[1]
            check(here > top, what + "line %d is placed at the height of line 0" % caret)

    def expect_field(self, keys, name, value):
        """After `keys` the entry dialog asks the field `name`: the message line and the window
        title name it, and then, last, the screen reader meets the dialog box anew, named after
        the field, its value the line under the caret."""
        p = self.pyatspi
        self.press(keys)
        what = "%s: " % keys

        def met():
            focus = [i for i, e in enumerate(self.events) if e[0] == "focus" and e[3] == name]
            said = [i for i, e in enumerate(self.events) if e[0] == "message"]
            return focus and said and focus[-1] > said[-1]
        self.wait_for(met, what + "the dialog box %r met after the message" % name)
        self.pump(0.3)
        heard = self.messages()
        check(all(m == name + " " for m in heard), what + "heard %r" % heard)
        self.message_checks += len(heard)
        check(self.note.name == name + " ", what + "the message line shows %r" % self.note.name)
        check(self.frame().name == name, what + "the window title %r" % self.frame().name)
        box = self.find(p.ROLE_TEXT, name)
        check(box.getState().contains(p.STATE_FOCUSED), what + "the dialog box is not focused")
        text = box.queryText()
        check(text.getText(0, -1) == value, what + "value %r" % text.getText(0, -1))
        line, _, _ = text.getTextAtOffset(text.caretOffset, p.TEXT_BOUNDARY_LINE_START)
        check(text.caretOffset == 0 and line == value,
              what + "the caret at %d on the line %r" % (text.caretOffset, line))

    def alert(self):
        shown = [a for a in self.top_levels(self.pyatspi.ROLE_ALERT, self.pyatspi.ROLE_DIALOG)
                 if self.showing(a)]
        return shown[0] if shown else None

    def open_box(self, keys, question, buttons):
        """`keys` open a message box that shows `question` and `buttons` ((name, access key)
        pairs), in this order."""
        p = self.pyatspi
        self.press(keys)
        self.wait_for(lambda: self.alert() is not None, "%s: the message box" % keys)
        box = self.alert()
        labels = [label.name for label in self.find_all(p.ROLE_LABEL, box)]
        check(question in labels, "%s: the box says %r" % (keys, labels))
        seen = []
        for button in self.find_all(p.ROLE_PUSH_BUTTON, box):
            action = button.queryAction()
            press = [i for i in range(action.nActions) if action.getName(i) == "Press"]
            seen.append((button.name, action.getKeyBinding(press[0]) if press else None))
        check(seen == buttons, "%s: buttons %r expected, found %r" % (keys, buttons, seen))

    def expect_box(self, keys, question, buttons, answer):
        """`keys` open a message box (see open_box); `answer` closes it and nothing changes."""
        p = self.pyatspi
        before = (self.note.name, self.text(), self.caret_line())
        self.open_box(keys, question, buttons)
        self.press(answer)
        self.wait_for(lambda: self.alert() is None, "%s: the box closed" % answer)
        # Xvfb has no window manager to give the window back its focus, as a desktop does.
        self.focus_window()
        self.wait_for(lambda: self.text_area().getState().contains(p.STATE_FOCUSED),
                      "%s: the text area focused again" % answer)
        self.pump(0.3)
        check(not self.messages(), "%s: heard %r" % (answer, self.messages()))
        check((self.note.name, self.text(), self.caret_line()) == before,
              "%s: the answer changed the window" % answer)

    def expect_popup(self, keys, first):
        """`keys` open the pop-up menu on its first item `first`, said at once; Escape closes
        it and nothing else changed."""
        p = self.pyatspi
        before = (self.note.name, self.text(), self.caret_line())
        self.press(keys)

        def item():
            focused = [e[1] for e in self.events if e[0] == "focus" and e[3] == first]
            return focused[-1] if focused else None
        self.wait_for(item, "%s: the pop-up menu, its item %r focused" % (keys, first))
        menu = item().parent
        check(menu.getRole() in (p.ROLE_POPUP_MENU, p.ROLE_MENU) and self.showing(menu),
              "%s: the item %r is in no menu shown" % (keys, first))
        self.press("Escape")
        self.wait_for(lambda: not self.showing(menu), "%s: the pop-up menu closed" % keys)
        self.wait_for(lambda: self.text_area().getState().contains(p.STATE_FOCUSED),
                      "%s: the text area focused again" % keys)
        check((self.note.name, self.text(), self.caret_line()) == before,
              "%s: the pop-up menu changed the window" % keys)

    def expect_buttons(self, shown):
        """The command buttons shown, as (name, access key) pairs, in order; the others hidden."""
        # The command buttons are those beside the text area (a panel holds its own).
        area = self.text_area().parent
        command = [b for b in self.find_all(self.pyatspi.ROLE_PUSH_BUTTON)
                   if b.parent == area]
        check(len(command) == 4, "four command buttons expected, found %d" % len(command))
        seen = []
        for button in command:
            if not self.showing(button):
                continue
            action = button.queryAction()
            press = [i for i in range(action.nActions) if action.getName(i) == "Press"]
            check(press, "button %r cannot be pressed" % button.name)
            seen.append((button.name, action.getKeyBinding(press[0])))
        check(seen == shown, "buttons %r expected, found %r" % (shown, seen))

    def expect_controls(self):
        p = self.pyatspi
        frame = self.frame()
        check(frame.name == "ROBOT", "window title %r" % frame.name)
        self.find(p.ROLE_TEXT, "Dialogue")
        password = self.find(p.ROLE_PASSWORD_TEXT, "Mot de passe")
        try:
            password.queryText()
            raise Failure("the password box lends its text to AT-SPI")
        except NotImplementedError:
            pass
        self.find(p.ROLE_LIST, "Liste")
        self.find(p.ROLE_LIST, "Liste \u00e0 cocher")
        bar = self.find(p.ROLE_STATUS_BAR, "Message")
        notes = [c for c in bar if c is not None and c.getRole() == p.ROLE_NOTIFICATION]
        check(len(notes) == 1, "the status bar holds no notification")
        return notes[0]

    # The session -------------------------------------------------------------------------------

    def run(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([self.zemal], env=env)
        self.listening = True
        try:
            self.session()
        finally:
            if self.program.poll() is None:
                self.program.kill()
                self.program.wait()

    def session(self):
        p = self.pyatspi
        self.wait_for(lambda: self.frame() is not None and self.frame().name != "",
                      "the window on the AT-SPI bus")
        self.focus_window()
        self.wait_for(lambda: self.text_area().getState().contains(p.STATE_FOCUSED),
                      "the text area focused")
        # The first message is written while Qt's bridge is still joining the bus: it is read
        # from the line, as a screen reader reads the status bar.
        self.note = self.expect_controls()
        check(self.note.name == "Bernard ", "message line %r at start" % self.note.name)
        check(self.text() == "\n".join(window(2)), "the index in the text area")
        check(self.caret_line() == 0, "the caret on the first line at start")
        self.expect_buttons([("Fiche", ""), ("Cr\u00e9ation fiche", "Alt+C"),
                             ("Quitter", "Alt+Q")])
        self.browse_index()
        self.browse_cards()
        self.answer_boxes()
        self.expect_popup("Menu", POPUP_FIRST)
        self.key_help()
        self.enter_card()
        self.modified_keys()
        self.store_card()

        # The quit asks whether to save the changed base; N answers no and the program ends.
        self.open_box("alt+q", "enregistrer sur ROBOT ?",
                      [("Oui", "Alt+O"), ("Non", "Alt+N"), ("Annuler", "Alt+A")])
        self.listening = False  # the window goes: what it says then is no message
        self.press("n")
        end = time.monotonic() + 10
        while self.program.poll() is None and time.monotonic() < end:
            self.pump(0.05)
        check(self.program.poll() == 0, "N: the program did not end with status 0")
        untried = "" if KEY_MODEL_IN_WINDOW else " (Ctrl+Up and Ctrl+Down in a card not played)"
        print("robot: %d message-line writes heard with their exact text, %d caret lines "
              "checked, every control found with its name%s" % (
                  self.message_checks, self.caret_checks, untried))

    def browse_index(self):
        # Up on the top line of the window the index opened on: the window is drawn one line
        # earlier with the caret at the same offset, now on the heading.
        self.expect_step("Up", None, window(1), 0)
        self.expect_step("Down", None, window(1), 1)
        self.expect_step("Next", None, window(31), 0)  # Page Down
        self.expect_step("Prior", None, window(1), 29)  # Page Up

    def browse_cards(self):
        # The card under the caret, on its second field (the first is the index field).
        self.expect_step("Return", "ville: ville Morel ", card("Morel"), 1)
        self.expect_buttons([("Index", "Alt+I"), ("Modif Fiche", "Alt+M"), ("Quitter", "Alt+Q")])
        # Back to the index, the card at the top of the text area.
        self.expect_step("Escape", "Morel ", window(30), 0)
        self.expect_buttons([("Fiche", ""), ("Cr\u00e9ation fiche", "Alt+C"),
                             ("Quitter", "Alt+Q")])
        # A letter finds the next card with that initial, from the top when none follows.
        self.expect_step("B", "Bernard ", window(2), 0)

    def answer_boxes(self):
        # Delete asks before the card goes to the trash: N and Escape both answer no.
        question = "Mettre la fiche Bernard \u00e0 la corbeille ?"
        buttons = [("Oui", "Alt+O"), ("Non", "Alt+N")]
        self.expect_box("Delete", question, buttons, "n")
        self.expect_box("Delete", question, buttons, "Escape")

    def key_help(self, marked=()):
        # Key-help mode: the text area empties; the keys that call a command of its table only
        # name it (Shift+Down would select a card); the others act (Ctrl+Page Up goes to the
        # top of the index). Switched off, the index comes back where it was.
        toggle = self.menu_command("Aide m\u00e9moire des touches")
        self.expect_step(toggle, "Aide M\u00e9moire des touches ", [""], 0)
        top = "Bernard s\u00e9lectionn\u00e9 " if "Bernard" in marked else "Bernard "
        self.expect_step("ctrl+Prior", top, window(1, marked), 1)
        self.expect_step("shift+Down", "s\u00e9lection d'une fiche ", window(1, marked), 2)
        self.expect_step(toggle, "ROBOT ", window(2, marked), 0)

    def enter_card(self):
        # A letter finds a card; a card entry on it asks its fields one by one, each heard with
        # its value; cancelled, the index comes back with the card on the top line.
        self.expect_step("D", "David ", window(8), 0)
        self.expect_field("alt+c", "nom", "")
        self.expect_field("alt+s", "ville", "")
        self.expect_field("alt+s", "membre", "non")
        self.expect_step("Escape", "David ", window(8), 0)
        # Up on the top line: the card before is drawn on it, the caret at the same offset.
        self.expect_step("Up", None, window(7), 0)

    def store_card(self):
        # A card typed and stored with O&K: the index comes back with the new card under the
        # caret, heard.
        p = self.pyatspi
        self.expect_field("alt+c", "nom", "")
        self.press(lambda: subprocess.run(["xdotool", "type", "Zorro"], check=True, timeout=20))
        self.wait_for(lambda: self.find(p.ROLE_TEXT, "nom").queryText().getText(0, -1) == "Zorro",
                      "Zorro typed in the dialog box")
        self.expect_step("alt+k", "Zorro ", ["Zorro"], 0)

    def modified_keys(self):
        # Ctrl with Page Up and Page Down goes to the top and the bottom of the index, and to
        # the first and the last card; Shift with Up or Down marks the card the caret comes to;
        # Ctrl with Up or Down steps from card to card on the same field (Down takes the caret
        # to the third field before the next card is shown on it); key-help mode names the
        # marking; Shift+F10 opens the pop-up menu.
        marked = {"Bernard", "Blanc"}
        self.expect_step("ctrl+Next", "Vidal ", window(7), 29)
        self.expect_step("ctrl+Prior", "Bernard ", window(1), 1)
        self.expect_step("Down", None, window(1), 2)
        self.expect_step("shift+Up", "Bernard s\u00e9lectionn\u00e9 ",
                         window(1, {"Bernard"}), 1)
        self.expect_step("shift+Down", "Blanc s\u00e9lectionn\u00e9 ", window(1, marked), 2)
        self.expect_step("Return", "ville: ville Blanc ", card("Blanc"), 1)
        if KEY_MODEL_IN_WINDOW:
            self.expect_step("ctrl+Down", None, card("Bonnet"), 2)
            self.expect_step("ctrl+Up", None, card("Blanc"), 1)
        self.expect_step("ctrl+Next", "ville: ville Vidal ", card("Vidal"), 1)
        self.expect_step("ctrl+Prior", "ville: ville Bernard ", card("Bernard"), 1)
        self.expect_step("Escape", "Bernard s\u00e9lectionn\u00e9 ", window(2, marked), 0)
        self.key_help(marked)
        self.expect_popup("shift+F10", POPUP_FIRST)


POPUP_FIRST = "Copie ligne dans presse-papier"


def window(first, marked=()):
    """The 30 lines of the index shown from its line `first` (1: the heading), the marked
    cards followed by " sélectionné"."""
    lines = [HEADER] + [name + (" s\u00e9lectionn\u00e9" if name in marked else "")
                        for name in INDEX]
    return lines[first - 1:first + 29]


def card(name):
    return ["nom: " + name, "ville: ville " + name, "membre: non"]


def inner(zemal):
    try:
        Robot(zemal).run()
    except Failure as failure:
        print("robot: FAIL: %s" % failure)
        return 1
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == INNER:
        return inner(sys.argv[2])
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    return outer(os.path.abspath(sys.argv[1]))


if __name__ == "__main__":
    sys.exit(main())
