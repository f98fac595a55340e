#!/usr/bin/python3
"""The accessibility robot: the real zemal window met as a screen reader meets it.

It starts the program on a small base under Xvfb, inside its own D-Bus session with Qt's AT-SPI
bridge on, and from then on knows the window only through AT-SPI (pyatspi) and the keyboard
(xdotool): it finds the window, the buttons with their names and access keys, the text area and
its text, then plays a short session (down the index, a card opened with Enter, back with
Escape, a letter that finds a card, the same letter again, an access key, the quit) and checks
after each key the events a screen reader hears: the message line's text, every time, and the
caret's line in the text area.

    robot.py ZEMAL_EXECUTABLE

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
# The fixture: a base of four cards (fields "nom" and "ville") and a ZEMAL.INI that opens it.

CARDS = ["Dupont", "Martin", "Bernard", "Petit"]


def config_record(nom, valeur):
    """One 259-byte record of ZEMAL.INI: the text padded with spaces, then a 32-bit integer."""
    text = nom.encode("cp1252")[:255]
    return text + b" " * (255 - len(text)) + struct.pack("<i", valeur)


def write_fixture(home):
    cards = b""
    for number, name in enumerate(CARDS, 1):
        cards += ("%s\r\n\x19\r\nville %s\r\n\x19\r\n\x1e %d\r\n" % (name, name, number)).encode(
            "cp1252")
    with open(os.path.join(home, "robot.zem"), "wb") as f:
        f.write(cards)
    with open(os.path.join(home, "robot.def"), "wb") as f:
        f.write(b"version3|1\r\nnom|1\r\nville|1\r\n")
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


def outer(zemal):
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
            write_fixture(home)
            env = dict(os.environ, DISPLAY=display, ZEMAL_HOME=home, XDG_RUNTIME_DIR=runtime)
            session = subprocess.run(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), INNER,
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


class Robot:
    def __init__(self, zemal):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.zemal = zemal
        self.program = None
        self.messages = []  # the message line's text, one per event a screen reader speaks
        self.carets = []  # (offset, line) of each caret move of the text area
        self.listening = False  # from the start of the program to its quit
        self.note = None  # the message line
        self.message_checks = 0
        self.caret_checks = 0
        for kind in ("object:state-changed:showing", "object:announcement",
                     "object:text-caret-moved"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    # Events ------------------------------------------------------------------------------------

    def on_event(self, event):
        try:
            if not self.listening or event.host_application is None or \
                    event.host_application.get_process_id() != self.program.pid:
                return
            source = event.source
            if event.type == "object:announcement":
                self.messages.append(str(event.any_data))
            elif event.type.startswith("object:state-changed:showing"):
                # Orca speaks a notification of the status bar each time it is shown, and says
                # its name at that moment: what is read here.
                if event.detail1 == 1 and source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                    self.messages.append(source.name)
            elif event.type == "object:text-caret-moved" and source.name == "Texte":
                text = source.queryText().getText(0, -1)
                self.carets.append((event.detail1, text[:event.detail1].count("\n")))
        except Exception as error:  # an object gone meanwhile: the checks will tell
            print("robot: event %s unreadable: %s" % (event.type, error))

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

    def frame(self):
        app = self.application()
        if app is None:
            return None
        for child in app:
            if child is not None and child.getRole() == self.pyatspi.ROLE_FRAME:
                return child
        return None

    def find_all(self, role):
        found = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == role:
                    found.append(child)
                if child.getRole() != self.pyatspi.ROLE_MENU_BAR:
                    walk(child)
        walk(self.frame())
        return found

    def find(self, role, name):
        for node in self.find_all(role):
            if node.name == name:
                return node
        raise Failure("no %s named %r" % (role.value_nick, name))

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def text_area(self):
        return self.find(self.pyatspi.ROLE_TEXT, "Texte")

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
        self.messages.clear()
        self.carets.clear()
        subprocess.run(["xdotool", "key", keys], check=True, timeout=20)

    # Checks ------------------------------------------------------------------------------------

    def expect_step(self, keys, message, lines, caret):
        """After `keys`: the message line said `message` (None: the program wrote nothing), the
        text area holds `lines` with the caret on line `caret` (0-based)."""
        before = self.note.name
        self.press(keys)
        what = "%s: " % keys
        if message is None:
            self.wait_for(lambda: self.carets and self.carets[-1][1] == caret,
                          what + "the caret on line %d" % caret)
        else:
            self.wait_for(lambda: self.messages, what + "the message %r" % message)
        self.pump(0.3)  # what else comes of the key
        if message is None:
            check(not self.messages, what + "no message expected, heard %r" % self.messages)
        else:
            check(all(m == message for m in self.messages),
                  what + "message %r expected, heard %r" % (message, self.messages))
            self.message_checks += len(self.messages)
        # Every change of the line came with an event: what it shows now is what was said.
        shown = self.note.name
        check(shown == (before if message is None else message),
              what + "the message line shows %r" % shown)
        text = self.text_area().queryText().getText(0, -1)
        check(text == "\n".join(lines), what + "text %r expected, got %r" % (lines, text))
        check(self.caret_line() == caret,
              what + "caret on line %d expected, got %d" % (caret, self.caret_line()))
        if self.carets:
            check(self.carets[-1][1] == caret,
                  what + "the last caret move went to line %d" % self.carets[-1][1])
        self.caret_checks += 1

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
        index = ["Bernard", "Dupont", "Martin", "Petit"]
        check(self.text_area().queryText().getText(0, -1) == "\n".join(index),
              "the index in the text area")
        check(self.caret_line() == 0, "the caret on the first line at start")
        self.expect_buttons([("Fiche", ""), ("Cr\u00e9ation fiche", "Alt+C"),
                             ("Quitter", "Alt+Q")])

        # Down the index: the caret moves, the screen reader reads the line; no message.
        self.expect_step("Down", None, index, 1)
        self.expect_step("Down", None, index, 2)
        # The card under the caret, on its second field (the first is the index field).
        card = ["nom: Martin", "ville: ville Martin"]
        self.expect_step("Return", "ville: ville Martin ", card, 1)
        self.expect_buttons([("Index", "Alt+I"), ("Modif Fiche", "Alt+M"), ("Quitter", "Alt+Q")])
        # Back to the index, the card at the top of the text area.
        self.expect_step("Escape", "Martin ", ["Martin", "Petit"], 0)
        self.expect_buttons([("Fiche", ""), ("Cr\u00e9ation fiche", "Alt+C"),
                             ("Quitter", "Alt+Q")])
        # A letter finds the card; the same letter again says the same message again.
        self.expect_step("P", "Petit ", ["Petit"], 0)
        self.expect_step("P", "Petit ", ["Petit"], 0)
        # An access key clicks its button: Alt+I, "&Index" on a card, goes back to the index.
        self.expect_step("Return", "ville: ville Petit ", ["nom: Petit", "ville: ville Petit"], 1)
        self.expect_step("alt+i", "Petit ", ["Petit"], 0)

        self.listening = False  # the window goes: what it says then is no message
        self.press("alt+q")
        end = time.monotonic() + 10
        while self.program.poll() is None and time.monotonic() < end:
            self.pump(0.05)
        check(self.program.poll() == 0, "Alt+Q: the program did not end with status 0")
        print("robot: %d message-line writes heard with their exact text, %d caret lines "
              "checked, every control found with its name" % (self.message_checks,
                                                                self.caret_checks))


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
