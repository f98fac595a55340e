#!/usr/bin/python3
"""The password robot: the password question of the real zemal window met as a screen reader
meets it, through AT-SPI and the keyboard alone, on robot.py's base and with its means.

A first run protects the base through its menu command (the password typed, then confirmed
under the new question the screen reader is told of) and saves it at the quit. A second run
starts on the protected base: the password box has the focus, come to it straight, and the screen
reader is told so with the question the program shows as its name; an empty and a wrong password
are refused with the message line's words while the box keeps the focus; the right one opens the
base, the caret on its first card. A last run answers the question with Escape: base 1 is not
opened, a new base is offered in its place, and Annuler ends the program with the base's file as
it was. Throughout, no character typed in the box reaches assistive technology: the box lends no
text, and no text event, announcement or name carries it.

    password_robot.py ZEMAL_EXECUTABLE

Exit status as robot.py's.
"""

import os
import subprocess
import sys
import time

import robot
from robot import Failure, check, window

PASSWORD = "kiwi42"
WRONG = "xylophone"
QUESTION = "Mot de passe sur ROBOT"
CONFIRM = "Mot de passe \u00e0 confirmer"
SAVE_QUESTION = "enregistrer sur ROBOT ?"
SAVE_BUTTONS = [("Oui", "Alt+O"), ("Non", "Alt+N"), ("Annuler", "Alt+A")]


class PasswordRobot(robot.Robot):
    def __init__(self, zemal):
        super().__init__(zemal)
        self.home = os.environ["ZEMAL_HOME"]
        # Every text a text event, an announcement or a change of name carried, for the whole
    # session.
        self.carried = []
        self.pyatspi.Registry.registerEventListener(self.on_event,
                                                    "object:property-change:accessible-name")

    def record(self, event):
        super().record(event)
        if event.type.startswith("object:text-changed") or event.type == "object:announcement":
            self.carried.append(str(event.any_data))
        elif event.type == "object:property-change:accessible-name":
            self.events.append(("name", event.source, 0, event.source.name))
            self.carried.append(event.source.name)

    # Runs of the program -----------------------------------------------------------------------

    def launch(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.events.clear()
        self.last_caret = (None, -1)
        self.program = subprocess.Popen([self.zemal], env=env)
        self.listening = True
        self.wait_for(lambda: self.frame() is not None and self.frame().name != "",
                      "the window on the AT-SPI bus")
        self.focus_window()

    def ended(self, what):
        self.listening = False  # the window goes: what it says then is no message
        end = time.monotonic() + 10
        while self.program.poll() is None and time.monotonic() < end:
            self.pump(0.05)
        check(self.program.poll() == 0, what + ": the program did not end with status 0")

    def run(self):
        try:
            self.protect()
            self.open_protected()
            self.cancel_at_start()
        finally:
            if self.program is not None and self.program.poll() is None:
                self.program.kill()
                self.program.wait()
        check(not any(PASSWORD in t or WRONG in t for t in self.carried),
              "a text event carried a typed password")
        print("robot: the password question met at start-up and from the menu, with the focus, "
              "its question heard and no typed character given away")

    # The password box --------------------------------------------------------------------------

    def message_line(self):
        p = self.pyatspi
        bar = self.find(p.ROLE_STATUS_BAR, "Message")
        notes = [c for c in bar if c is not None and c.getRole() == p.ROLE_NOTIFICATION]
        check(len(notes) == 1, "the status bar holds no notification")
        return notes[0]

    def password_box(self):
        boxes = self.find_all(self.pyatspi.ROLE_PASSWORD_TEXT)
        check(len(boxes) == 1, "one password text expected, found %d" % len(boxes))
        return boxes[0]

    def expect_question(self, what, question):
        """The password box has the focus, a screen reader was told so and heard `question`
        as its name; the box lends no text and the text area is hidden."""
        p = self.pyatspi

        def heard():
            return [e for e in self.events if e[0] == "focus" and
                    e[1].getRole() == p.ROLE_PASSWORD_TEXT and e[3] == question]
        self.wait_for(heard, what + ": the password box focused, named %r" % question)
        self.pump(0.3)
        box = self.password_box()
        check(box.name == question, what + ": the password box named %r" % box.name)
        check(self.showing(box) and box.getState().contains(p.STATE_FOCUSED),
              what + ": the password box is not shown with the focus")
        self.expect_focus_on(box, what)
        self.find(p.ROLE_LABEL, question)
        self.expect_no_text(box, what)
        check(not self.showing(self.text_area()), what + ": the text area is still shown")
        self.expect_buttons([("OK", "Alt+K"), ("Annuler", "")])

    def expect_focus_on(self, target, what):
        """The focus came straight to `target`: a screen reader named no other control on the
        way."""
        focused = [e[1] for e in self.events if e[0] == "focus"]
        check(focused and all(f == target for f in focused),
              what + ": the focus came to %r" % [f.name for f in focused])

    def expect_no_text(self, box, what):
        try:
            box.queryText()
            raise Failure(what + ": the password box lends its text to AT-SPI")
        except NotImplementedError:
            pass

    def type_secret(self, secret):
        """Types `secret` in the password box: no text event comes of it, and its name and
        description do not hold it."""
        box = self.password_box()
        self.press(lambda: subprocess.run(["xdotool", "type", "--delay", "20", secret],
                                          check=True, timeout=20))
        self.pump(0.5)
        texts = [e for e in self.events if e[0] == "text"]
        check(not texts, "typing in the password box: %d text events" % len(texts))
        check(secret not in box.name and secret not in box.description,
              "typing in the password box: its name or description holds the password")
        self.expect_no_text(box, "typing in the password box")

    def expect_index(self, what, message, title, lines):
        """The index back in the focused text area, `message` heard, the caret on its first
        line."""
        p = self.pyatspi
        self.wait_for(lambda: self.text_area().getState().contains(p.STATE_FOCUSED) and
                      self.messages(), what + ": the text area focused and a message")
        self.pump(0.3)
        heard = self.messages()
        check(all(m == message for m in heard), what + ": %r expected, heard %r" % (
            message, heard))
        check(self.note.name == message, what + ": the message line shows %r" % self.note.name)
        check(self.frame().name == title, what + ": the window title %r" % self.frame().name)
        self.expect_focus_on(self.text_area(), what)
        check(self.text() == "\n".join(lines), what + ": the text area shows %r" % (
            self.text().split("\n")[:3]))
        check(self.caret_line() == 0, what + ": the caret on line %d" % self.caret_line())
        self.expect_line(what + ": ", lines, 0)
        check(not self.showing(self.password_box()), what + ": the password box still shown")

    # The runs ----------------------------------------------------------------------------------

    def protect(self):
        p = self.pyatspi
        self.launch()
        self.wait_for(lambda: self.text_area().getState().contains(p.STATE_FOCUSED),
                      "the text area focused")
        self.note = self.expect_controls()
        what = "protection"
        self.press(self.menu_command("Cr\u00e9ation d'un mot de passe"))
        self.expect_question(what, QUESTION)
        self.type_secret(PASSWORD)
        self.press("Return")
        # The question changes while the box keeps the focus: the screen reader is told.
        self.wait_for(lambda: any(e[0] == "name" and e[3] == CONFIRM for e in self.events),
                      what + ": the box renamed %r" % CONFIRM)
        self.find(p.ROLE_LABEL, CONFIRM)
        check(self.password_box().getState().contains(p.STATE_FOCUSED),
              what + ": the password box lost the focus at the confirmation")
        self.type_secret(PASSWORD)
        self.press("Return")
        self.expect_index(what, "Bernard ", "ROBOT", window(2))
        self.open_box("alt+q", SAVE_QUESTION, SAVE_BUTTONS)
        self.press("o")
        self.ended("protection")
        with open(os.path.join(self.home, "robot.zem"), "rb") as f:
            first = f.readline()
        check(first.startswith(b"\x1c$argon2id$") and PASSWORD.encode() not in first,
              "the saved base begins with %r" % first[:12])

    def open_protected(self):
        what = "start-up"
        self.launch()
        self.note = self.message_line()
        self.expect_question(what, QUESTION)
        self.expect_refused("Return", "mot de passe vide ")
        self.type_secret(WRONG)
        self.expect_refused("Return", "mot de passe invalide ")
        self.type_secret(PASSWORD)
        self.press("Return")
        self.expect_index(what, "Bernard ", "ROBOT", window(2))
        self.press("alt+q")
        self.ended(what + ", quit without change")

    def expect_refused(self, keys, message):
        """`keys` validate the password box, and `message` is heard; the box keeps the focus and
        its question."""
        what = "start-up, %s" % message.strip()
        self.press(keys)
        self.wait_for(self.messages, what + ": a message")
        self.pump(0.3)
        check(self.messages() == [message] and self.note.name == message,
              what + ": heard %r" % self.messages())
        box = self.password_box()
        check(box.getState().contains(self.pyatspi.STATE_FOCUSED) and box.name == QUESTION,
              what + ": the password box left or renamed")

    def cancel_at_start(self):
        what = "Escape at start-up"
        with open(os.path.join(self.home, "robot.zem"), "rb") as f:
            before = f.read()
        self.launch()
        self.note = self.message_line()
        self.expect_question(what, QUESTION)
        # Base 1 is not opened: a new base is offered in its place, and Annuler ends the program.
        self.open_box("Escape", "voulez vous cr\u00e9er une base", SAVE_BUTTONS)
        default = [e[1].name for e in self.events if e[0] == "focus"]
        check(default and default[-1] == "Non", what + ": the focus on %r, not on Non" % default)
        self.press("alt+a")
        self.ended(what + ", Annuler")
        with open(os.path.join(self.home, "robot.zem"), "rb") as f:
            check(f.read() == before, what + ": the protected base changed")


def inner(zemal):
    try:
        PasswordRobot(zemal).run()
    except Failure as failure:
        print("robot: FAIL: %s" % failure)
        return 1
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == robot.INNER:
        return inner(sys.argv[2])
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    return robot.outer(os.path.abspath(sys.argv[1]), __file__, robot.write_fixture)


if __name__ == "__main__":
    sys.exit(main())
