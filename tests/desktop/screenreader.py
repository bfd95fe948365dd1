#!/usr/bin/python3
"""The program as a blind user meets it: Orca runs with its debug log on a private Xvfb display with
openbox, the program starts as from a desktop menu (no accessibility variable of its own), and every
step is taken with the keys, each checked by what Orca says.

    screenreader.py QUELGEN [--time-limit SECONDS]

Every check is reported as PASS or FAIL with what was heard; the run fails when one does.
"""

import argparse
import csv
import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree

import spokennames
from spokennames import CREDITS_FIRST, CREDITS_LAST
from atspi import Reader
from checks import ABOUT_TITLE, COLOUR_MAP_TITLE, D20_TITLE, Checks, run_checked
from orca import Heard, Orca
from session import Timeout, XvfbSession, deadline_poll, poll_or_none, run
from x11 import X

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "fixtures")
MAIN_TITLE = "Quellmar Character Generator"
QUEL_TITLE = "Quellmar Character Information"
MAPS_TITLE = "Quellmar Maps"
# Orca's words for the roles a Tab stop can have; a box with a list to pick from is a combo box.
ROLE_WORDS = {"text": ("text", "read only text"), "combo box": ("combo box", "editable combo box"), "check box": ("check box",),
              "push button": ("push button", "button"), "list": ("list",), "label": ("label",)}
# What Orca answers to a key by naming it: not what the program says.
KEY_ECHO = re.compile(r"^(left |right )?(alt|control|shift|tab|space|return|escape|f\d+|page (up|down)|down|up"
                      r"|home|end|[a-z0-9]) $")
# How long Orca may take to answer one key on a loaded machine; it needs seconds for a long list.
SAY = 60


def rows(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as f:
        return [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#")]


def window_titles():
    return {r[0]: r[1] for r in rows(os.path.join("layout", "windows.tsv"))}


def chords(menu_rows):
    """Each entry that shows a window: (its window, the access keys from the bar to it, the first
    entry heard in each menu opened on the way)."""
    out = []
    path = []  # (level, key, caption)
    for row in menu_rows:
        level, caption, target = int(row[0]), row[2], row[3]
        del path[level:]
        if caption == "-":
            continue
        path.append((level, access_key(caption), caption.replace("&", "")))
        if target not in ("-", "none"):
            out.append((target, [k for _, k, _ in path]))
    return out


# Orca 43 ends with the role; Orca 48 may add the value after it ("Class editable combo box Class.")
# and calls a push button a button, a box that takes no typing a read only text.
ROLE_END = re.compile(r" (text|combo box|editable combo box|push button|button|check box|list|frame)( [^.]*)?\.?$")

# The windows whose first control, which has the focus as they open, is a combo box.
OPEN_ON_A_COMBO = {"frmReligion", "frmSkillD20"}
COMBO_STOP = re.compile(r" (editable )?combo box( [^.]*)?\.?$")


def is_stop(utterance):
    """What Orca says of the control the focus lands on: its name and role, perhaps its value. The
    main window's frame, heard again as a child window opens, is no stop: taken for the first, no
    round would end."""
    return bool(ROLE_END.search(utterance)) and not utterance.startswith(MAIN_TITLE + " - [")


def access_key(caption):
    return caption[caption.index("&") + 1].lower()


def firsts_on_the_way(menu_rows, keys):
    """The entry heard first in each menu that the keys after the first open: the menu's first entry."""
    heard = []
    depth = 0  # keys matched so far
    for row in menu_rows:
        level, caption = int(row[0]), row[2]
        if level > depth or caption == "-":
            continue
        if level < depth:
            break
        if depth > 0 and len(heard) < depth:
            heard.append(caption.replace("&", ""))
        if access_key(caption) == keys[depth]:
            depth += 1
            if depth == len(keys):
                return heard
    raise AssertionError(f"no menu path {keys} in the fixture")


class Test:
    def __init__(self, args, orca_version):
        self.args = args
        # Orca 48 names a focused combo box without its context (the window, the panel it is in).
        self.combo_without_context = not orca_version.startswith("43.")
        self.session = XvfbSession()
        self.checks = Checks(None, None, 1)
        self.titles = window_titles()
        self.x = self.r = self.orca = None
        self.close_point = None

    def check(self, ok, name, detail=""):
        return self.checks.check(ok, name, detail)

    # Hearing ---------------------------------------------------------------------------------
    def said(self):
        return [u for u in self.orca.heard_since_mark() if not KEY_ECHO.match(u.lower())]

    def hear(self, text, what, timeout=SAY, exact=False):
        """Waits for an utterance holding text (or equal to it, ending in a full stop); the mark moves
        past it. Returns whether it came; a miss is reported with what was heard."""
        def match(u):
            return u.rstrip(".") == text if exact else text in u
        try:
            self.orca.wait_for(match, what, timeout)
            return True
        except Heard as e:
            self.check(False, what, str(e))
            return False

    def hear_title(self, window):
        """The title of a window that opens, heard as it opens. Where Orca names a combo box without
        its context, a window that opens on one is not named: its user asks for the title with Orca's
        title command (Orca key, here Insert, with the keypad's Enter), and Orca answers in a message."""
        title = self.titles[window]
        what = f'the title "{title}" heard'
        if not (self.combo_without_context and window in OPEN_ON_A_COMBO):
            return self.hear(title, what)
        try:
            u = self.orca.wait_for(lambda u: title in u or COMBO_STOP.search(u), what, SAY)
        except Heard as e:
            return self.check(False, what, str(e))
        if title in u:
            return True
        since = self.orca.log_length()
        # Held while the keypad's Enter goes down and up, as a user presses it.
        run(["xdotool", "keydown", "Insert", "key", "KP_Enter", "keyup", "Insert"], self.session.env, check=True)
        try:
            self.orca.wait_message(title, f"{what} through Orca's title command", since, SAY)
        except Heard as e:
            return self.check(False, f"{what} through Orca's title command", str(e))
        # Keys sent while Orca still takes its key as held would go to Orca, not the program.
        try:
            self.orca.wait_logged("ATSPI_KEY_RELEASED_EVENT: 'Insert'", "Orca to see its key let go", since, SAY)
        except Timeout as e:
            return self.check(False, "Orca sees its key let go after its title command", str(e))
        return True

    def press(self, *keys):
        self.orca.mark()
        self.x.key(*keys)

    # The run -----------------------------------------------------------------------------------
    def run(self):
        self.began = time.monotonic()
        self.session.start(1280, 1024)
        self.session.use_in_this_process()
        self.x = X(self.session.env)
        self.orca = Orca(self.session)
        self.timed("Orca start", self.orca.start)
        self.r = Reader()
        self.checks.x, self.checks.r = self.x, self.r
        # As a desktop menu starts it: the session's display and buses, nothing else.
        program = self.session.spawn("quelgen", [self.args.quelgen])

        try:
            self.steps(program)
        finally:
            # Orca's whole log, for a look at what it did: QUELGEN_ORCA_LOG=FILE.
            if os.environ.get("QUELGEN_ORCA_LOG"):
                with open(os.environ["QUELGEN_ORCA_LOG"], "w", encoding="utf-8") as f:
                    f.write(self.orca.log())

    def steps(self, program):
        main = self.timed("splash", self.splash)
        for name, step in (("main menu windows", self.main_menu_windows), ("D20 sheet", self.d20_sheet),
                           ("setting sheet", self.setting_sheet), ("maps", self.maps), ("about box", self.about_box)):
            self.timed(name, step, main)
        self.x.wm_close(main)
        self.checks.check_exit_status(program, "the program ends when its main window closes")

    def timed(self, name, step, *args):
        """Runs a step and prints how long it took: where the run's time goes."""
        began = time.monotonic()
        try:
            return step(*args)
        finally:
            print(f"time: {name} {time.monotonic() - began:.1f} s (run at {time.monotonic() - self.began:.1f} s)",
                  flush=True)

    def splash(self):
        splash = self.checks.wait_splash()
        deadline_poll("the splash to become active", lambda: self.x.active() == splash, timeout=60)
        self.press("space")
        self.x.wait_gone(splash, "the splash to close", timeout=60)
        self.check(self.hear(MAIN_TITLE, "the main window's title heard once the splash is gone"),
                   "splash dismissed with Space: the main window's title is heard")
        self.check(self.hear("Workspace", "the main window's focus heard"),
                   "main window: the keyboard focus rests on something a reader names")
        return self.x.wait_window(MAIN_TITLE)

    def chord(self, keys, first_heard):
        """Alt plus the first key, a few milliseconds apart as typists and xdotool press them; then
        each further key once its menu has been heard."""
        self.press(f"alt+{keys[0]}")
        for key, heard in zip(keys[1:], first_heard):
            if not self.hear(heard, f'"{heard}" heard: the menu opened by the chord stays open'):
                return False
            self.press(key)
        return True

    def close_child(self, main, title):
        """With the close button that a maximized child shows at the end of the menu bar: Qt gives
        a child window no key that closes it. The bar is looked up once."""
        self.orca.mark()
        if self.close_point is None:
            bar, _ = self.r.menu_bar_entries(self.r.main_frame())
            x, y, w, h = self.r.extents(bar)
            self.close_point = (x + w - 8, y + h / 2)
        # Not xdotool's --sync move: it waits for a motion that never comes when the pointer is there.
        x, y = self.close_point
        run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"], self.session.env, check=True)
        gone = poll_or_none(f'"{title}" to close', lambda: not self.child_open(main, title), timeout=30)
        return self.check(gone, f'"{title}" closes with its close button') if not gone else True

    def child_open(self, main, title):
        """Whether the maximized child window shows its title in the main window's."""
        return f"[{title}]" in (self.x.string_prop(main, "_NET_WM_NAME") or "")

    def close_top_level(self, title):
        """A window of its own (not a child of the main window), closed through the window manager."""
        win = poll_or_none(title, lambda: self.x.window_named(title))
        if win:
            self.checks.close_by_window_manager(win, title)

    def to_main(self, main):
        if self.x.active() != main:
            self.x.activate_and_wait(main)

    def open_by_keys(self, menu_rows, window, keys):
        """Opens a window by its chord and checks its title is heard."""
        title = self.titles[window]
        ok = self.chord(keys, firsts_on_the_way(menu_rows, keys)) and self.hear_title(window)
        self.check(ok, f'{window}: reached by Alt+{"+".join(keys).upper()} and its title "{title}" heard',
                   "" if ok else " | ".join(self.said()[-8:]))
        return ok

    def main_menu_windows(self, main):
        menu = rows("main_menu.tsv")
        for window, keys in chords(menu):
            if window in ("frmAbout",):
                continue  # its own part below
            title = self.titles[window]
            self.to_main(main)
            opened = self.open_by_keys(menu, window, keys)
            if not opened:
                self.press("Escape", "Escape", "Escape")  # a menu left open
                # A window that opened unheard is closed all the same, or it would be heard later.
                if not self.child_open(main, title):
                    continue
            if self.close_child(main, title) and opened:
                self.check(self.hear("Workspace", f"the focus heard on the main window after {window} closed"),
                           f"{window} closed: the focus is heard back on the main window")

    # The D20 sheet --------------------------------------------------------------------------------
    def tab_cycle(self, window, opened_on, limit=200, on_the_way=None):
        """Tab until the first stop comes round again; checks each input was heard by its name.
        opened_on: what was heard of the control that had the focus when the sheet opened.
        on_the_way: (prefix, step): step() runs once at the stop heard with prefix, on the way round."""
        said = list(opened_on)
        first = None
        self.stops, self.at = [], 0
        for _ in range(limit):
            # No new mark: each stop is taken in turn, even one heard after the next key went out.
            self.x.key("Tab")
            try:
                u = self.orca.wait_for(is_stop, "the next Tab stop heard", SAY)
            except Heard as e:
                self.check(False, f"{window}: each Tab stop is heard", str(e))
                break
            if u == first:
                break
            first = first or u
            self.stops.append(u)
            said += self.orca.utterances()[self.orca.seen - 1:self.orca.seen]
            if on_the_way and u.startswith(on_the_way[0]):
                on_the_way[1]()
                on_the_way = None
        else:
            self.check(False, f"{window}: Tab comes round to the first stop", f'not in {limit} stops: "{first}"')
        # A list's name and role may come as two utterances.
        heard = " ".join(u if u.endswith(".") else u + "." for u in said)
        missing = []
        for control, what, expected in spokennames.spoken_names(window):
            role = "combo box" if what == "label" else spokennames.role_of(control)
            alone = role == "list" and f"{expected}." in heard  # "Spare list." then "list."
            if not alone and not any(f"{expected} {w}{end}" in heard for w in ROLE_WORDS[role] for end in ". "):
                missing.append(f'{control} "{expected}"')
        self.check(not missing, f"{window}: Tab through the sheet, each input heard by its spoken name",
                   "not heard: " + "; ".join(missing[:10]))

    def go_to(self, prefix, what, across_the_end=True):
        """From the stop the focus is on to the one whose utterance starts with prefix, the shorter
        way round the Tab cycle heard last: Tab or Shift+Tab, each press heard. Not across_the_end:
        the way that does not pass from the last stop heard to the first, where Orca may name the
        window instead of the control."""
        n = len(self.stops)
        def at_stop(u):  # a panel entered on the way is said first
            return u.startswith(prefix) or f". {prefix}" in u
        target = next((i for i, u in enumerate(self.stops) if at_stop(u)), None)
        if target is None:
            return self.check(False, f"Tab reaches {what}", "not among the stops heard")
        forward = (target - self.at) % n
        key, count = ("Tab", forward) if forward <= n - forward else ("shift+Tab", n - forward)
        if not across_the_end:
            key, count = ("Tab", target - self.at) if target >= self.at else ("shift+Tab", self.at - target)
        u = self.stops[self.at]
        for _ in range(count + n):  # the way counted, and a round more should a stop be missed
            if at_stop(u):
                self.at = target
                return True
            self.x.key(key)
            try:
                u = self.orca.wait_for(is_stop, "the next Tab stop heard", SAY)
            except Heard as e:
                return self.check(False, f"Tab reaches {what}", str(e))
        return self.check(False, f"Tab reaches {what}", f"heard {u}")

    def d20_sheet(self, main):
        menu = rows("main_menu.tsv")
        self.to_main(main)
        if not self.open_by_keys(menu, "frmNewD20", ["c", "d", "n"]):
            return
        name = self.hear("Name text", "the focus on the name box heard")
        self.tab_cycle("frmNewD20", ["Name text."] if name else [])
        # A race picked with Down is heard; ROLL! (no class yet) has its message heard; the class list
        # the race filled is heard when reached.
        races = [r[1] for r in rows("d20_races.tsv")]
        if self.go_to("Race combo box", "the race list"):
            self.press("Down")
            self.check(self.hear(races[0], f'the race picked with Down heard ("{races[0]}")', exact=True),
                       "D20 sheet: a race picked with Down is heard")
            self.press("Down")
            self.check(self.hear(races[1], f'the next race heard ("{races[1]}")', exact=True),
                       "D20 sheet: the next race picked with Down is heard")
        if self.go_to("ROLL! ", "ROLL!"):
            self.press("space")
            self.check(self.hear("Class Can Not be Empty", "ROLL!'s message heard"),
                       "D20 sheet: ROLL! pressed with Space, its message heard")
            self.press("Return")
            self.hear("ROLL! ", "the focus heard back on ROLL!")
        if self.go_to("Class", "the class list"):
            self.press("Down")
            try:
                said = self.orca.wait_for(lambda u: not KEY_ECHO.match(u.lower()) and not u.startswith("List with"),
                                          "a class heard", SAY)
            except Heard as e:
                said = str(e)
            classes = {r[0] for r in rows("d20_classes.tsv")}
            self.check(said.rstrip(".") in classes, "D20 sheet: the class list the race filled is heard", said)
        # The sheet's own menus.
        for window, keys in (("frmEquipmentD20", ["e"]), ("frmSkillD20", ["s"]), ("frmSpellD20", ["p"])):
            title = self.titles[window]
            self.to_main(main)
            self.press(f"alt+{keys[0]}")
            ok = self.hear_title(window)
            self.check(ok, f'{window}: reached from the sheet by Alt+{keys[0].upper()}, title "{title}" heard')
            self.close_top_level(title)
        self.to_main(main)
        self.close_child(main, D20_TITLE)

    def setting_sheet(self, main):
        menu = rows("main_menu.tsv")
        self.to_main(main)
        if not self.open_by_keys(menu, "frmNewQuel", ["c", "q", "n"]):
            return
        name = self.hear("Name text", "the focus on the name box heard")
        picked = []

        def pick_languages():
            for step in ("Down", "Down", "Up"):
                self.press(step)
                try:
                    said = self.orca.wait_for(lambda u: not KEY_ECHO.match(u.lower()) and "List with" not in u,
                                              f"a language heard after {step}", SAY)
                except Heard as e:
                    self.check(False, f"setting sheet: a language picked with {step} is heard", str(e))
                    break
                self.check(said, f"setting sheet: a language picked with {step} is heard", said)
                picked.append(said.rstrip("."))

        # The language list is the last stop: its languages are picked on the way round, rather than
        # going back to it.
        self.tab_cycle("frmNewQuel", ["Name text."] if name else [], on_the_way=("Add Language", pick_languages))
        self.check(picked, "setting sheet: Tab reaches the language list")
        # Each pick filled a row: the first row is heard with the first language when reached.
        if picked and self.go_to("Language 1 text", "the first language row", across_the_end=False):
            self.check(picked[0] in " ".join(self.orca.heard_since_mark()) or self.hear(picked[0], "the row's text"),
                       f'setting sheet: the first language row is heard with "{picked[0]}"')
        self.close_child(main, QUEL_TITLE)

    def maps(self, main):
        menu = rows("main_menu.tsv")
        self.to_main(main)
        if not self.open_by_keys(menu, "frmMaps", ["w", "m"]):
            return
        if self.open_by_keys(rows("maps_menu.tsv"), "frmColorMap", ["w", "c"]):
            self.close_top_level(COLOUR_MAP_TITLE)
        self.to_main(main)
        self.close_child(main, MAPS_TITLE)

    def about_box(self, main):
        self.to_main(main)
        self.press("alt+a")
        self.check(self.hear(ABOUT_TITLE, "the about box's title heard"), "about box: its title is heard")
        about = poll_or_none("the about box", lambda: self.x.window_named(ABOUT_TITLE), timeout=30)
        frame = poll_or_none("the about box for a reader", lambda: self.r.top_frame(ABOUT_TITLE), timeout=30)
        if not about or not frame:
            return
        # Orca's Say All (the keypad's plus, in its desktop layout) reads the credits aloud.
        self.press("KP_Add")
        self.check(self.hear(CREDITS_FIRST, "the credits' first line heard") and self.hear(CREDITS_LAST, "their last line"),
                   "about box: Orca's Say All reads the credits, to their last line")
        # The credits as a reader reads them: through the text the box offers.
        spokennames.check_credits_read_whole(self.checks, frame)
        spokennames.check_exit_press(self.checks, frame, about)
        self.to_main(main)
        self.press("alt+a")
        about = poll_or_none("the about box", lambda: self.x.window_named(ABOUT_TITLE), timeout=30)
        if about:
            spokennames.check_escape_closes(self.checks, about)


# What CTest counts as a skipped test.
SKIPPED = 77


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quelgen")
    parser.add_argument("--time-limit", type=float, default=540, help="seconds before the run gives up")
    args = parser.parse_args()
    try:
        for fd in os.openpty():
            os.close(fd)
    except OSError as e:
        # A bare chroot without /dev/pts: no machine a user runs quelGen on lacks them.
        print(f"SKIP: no pseudo-terminal to read Orca's log through ({e})")
        return SKIPPED
    # What Orca logs and says changes between versions; this run knows 43 (Debian 12) and 48
    # (Debian 13).
    orca = shutil.which("orca")
    said = run([orca, "--version"], dict(os.environ), timeout=60) if orca else ""
    # "43.1" from Orca 43; "Orca version 48.1, AT-SPI2 version: 2.56.2" from Orca 48.
    version = next(iter(re.findall(r"\d+\.\d+", said)), "")
    if not version.startswith(("43.", "48.")):
        print(f"SKIP: Orca {version or '(not found)'}: this test knows what Orca 43 and 48 say")
        return SKIPPED
    test = Test(args, version)
    return run_checked(test, test.session, args.time_limit, ("quelgen", "orca", "openbox"))


if __name__ == "__main__":
    sys.exit(main())
