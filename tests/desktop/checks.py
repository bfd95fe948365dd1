"""Checks of the program's windows that need a real X server and window manager, shared by the
runs on Xvfb with openbox and in the GNOME session. Each check reports PASS or FAIL with what it saw
and carries on; the run fails when one fails."""

import os
import signal
import subprocess
import sys
import traceback

from session import GiveUp, deadline_poll, poll_or_none
from x11 import MWM_DECOR_MAXIMIZE, MWM_DECOR_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_MINIMIZE, motif_withholds

HERE = os.path.dirname(os.path.abspath(__file__))
TWIPS_PER_PIXEL = 15
ABOUT_TITLE = "ABOUT ZEPT"
COLOUR_MAP_TITLE = "Color Map of Quellmar"
D20_TITLE = "New D20 Character"
MAIN_MENU = ["Creation", "Game Master", "World Information", "About"]


class Checks:
    def __init__(self, x, reader=None, scale=1):
        self.x = x
        self.r = reader
        self.scale = scale
        self.results = []  # (ok, name, detail)

    # Reporting ---------------------------------------------------------------------------------
    def check(self, ok, name, detail=""):
        self.results.append((bool(ok), name, detail))
        print(("PASS  " if ok else "FAIL  ") + name + (f"  [{detail}]" if detail else ""), flush=True)
        return bool(ok)

    def note(self, text):
        print("NOTE  " + text, flush=True)

    def failed(self):
        return [r for r in self.results if not r[0]]

    def px(self, twips):
        return twips / TWIPS_PER_PIXEL * self.scale

    # Window rules --------------------------------------------------------------------------------
    def check_no_title(self, win, label):
        net, icccm = self.x.string_prop(win, "_NET_WM_NAME"), self.x.string_prop(win, "WM_NAME")
        return self.check(net in (None, "") and icccm in (None, ""),
                          f"{label}: no caption text in the title bar (_NET_WM_NAME and WM_NAME empty)",
                          f"_NET_WM_NAME={net!r} WM_NAME={icccm!r}")

    def check_client_size(self, win, label, width_twips, height_twips):
        g = self.x.geometry(win)
        want = (round(self.px(width_twips)), round(self.px(height_twips)))
        return self.check((g["w"], g["h"]) == want, f"{label}: client area {width_twips} x {height_twips} twips",
                          f"{g['w']}x{g['h']}")

    def check_border(self, win, label, border):
        """sizable, fixed single or fixed dialog: what the size hints and the window manager say."""
        h = self.x.hints(win)
        s = h["size"]
        if border == "sizable":
            fixed = "min" in s and "max" in s and s["min"] == s["max"]
            return self.check(not fixed and "_NET_WM_ACTION_RESIZE" in h["allowed"],
                              f"{label}: sizable border, the window can be resized",
                              f"size hints {s}, allowed {h['allowed']}")
        return self.check("min" in s and s.get("min") == s.get("max") and "_NET_WM_ACTION_RESIZE" not in h["allowed"],
                          f"{label}: {border} border, not resizable", f"size hints {s}, allowed {h['allowed']}")

    def check_asks_no_buttons(self, win, label, minimize_allowed):
        """The Motif hints ask for no maximize, and for no minimize either unless `minimize_allowed`."""
        funcs, decors = (MWM_FUNC_MAXIMIZE,), (MWM_DECOR_MAXIMIZE,)
        if not minimize_allowed:
            funcs, decors = funcs + (MWM_FUNC_MINIMIZE,), decors + (MWM_DECOR_MINIMIZE,)
        what = "maximize" if minimize_allowed else "minimize or maximize"
        m = self.x.motif(win)
        return self.check(motif_withholds(m, funcs, decors),
                          f"{label}: Motif hints ask for no {what} function or button", f"{m}")

    def check_wm_offers_none_of(self, win, label, actions):
        """The window manager honours the request: it offers none of the given actions."""
        allowed = [a.replace("_NET_WM_ACTION_", "") for a in self.x.atoms(win, "_NET_WM_ALLOWED_ACTIONS")]
        offered = [a for a in actions if a in allowed]
        return self.check(allowed and not offered, f"{label}: the window manager offers no {' or '.join(a.lower() for a in actions)}",
                          f"allowed: {', '.join(allowed)}")

    def note_wm_offers(self, win, label):
        allowed = [a.replace("_NET_WM_ACTION_", "") for a in self.x.atoms(win, "_NET_WM_ALLOWED_ACTIONS")]
        self.note(f"{label}: the window manager allows {', '.join(allowed)}")

    def check_centred(self, win, label, slack=None):
        """Centred on the screen by its frame, title bar included. The program places windows in its
        own pixels: at a scale factor one of them spans several of the screen's. A window whose frame
        the window manager had not yet reported when it appeared (the first one) moves to the centre
        once it has: the check waits for that, and notes the move."""
        sw, sh = self.x.screen()
        slack = max(1, self.scale) if slack is None else slack * self.scale

        def offset():
            f = self.x.frame(win)
            return f, (f["x"] + f["w"] / 2) - sw / 2, (f["y"] + f["h"] / 2) - sh / 2

        first = offset()
        last = [first]

        def settled():
            last[0] = offset()
            return abs(last[0][1]) <= slack and abs(last[0][2]) <= slack

        ok = poll_or_none(f"the {label} to stand centred", settled, timeout=60)
        f, dx, dy = last[0]
        if ok and first != last[0]:
            self.note(f"{label}: appeared off centre by ({first[1]:+.1f}, {first[2]:+.1f}) and moved to the centre")
        return self.check(ok, f"{label}: centred on the screen by its frame, title bar included",
                          f"frame {f}, off centre by ({dx:+.1f}, {dy:+.1f})")

    # The splash ----------------------------------------------------------------------------------
    def wait_splash(self):
        return deadline_poll("the splash window", self.x.only_client, timeout=60)

    def check_splash_window(self, splash):
        self.check_no_title(splash, "splash")
        self.check_client_size(splash, "splash", *design_client_size("frmSplash"))
        self.check_border(splash, "splash", "fixed dialog")
        self.check_asks_no_buttons(splash, "splash", minimize_allowed=False)
        self.check_centred(splash, "splash")

    def dismiss_splash_with_a_key(self, splash):
        """A key press closes the splash when it has the keyboard; a click on the picture otherwise."""
        active = poll_or_none("the splash to become active", lambda: self.x.active() == splash, timeout=20)
        self.check(active, "splash: has the keyboard focus, so a key press reaches it")
        if active:
            self.x.key("space")
        else:
            g = self.x.geometry(splash)
            self.x.move(g["x"] + g["w"] / 3, g["y"] + g["h"] / 2)  # on imgLogo
            self.x.click(1)
        self.x.wait_gone(splash, "the splash to close")
        if active:
            self.check(True, "splash: a key press dismisses it")

    def wait_main_window(self):
        main = self.x.wait_window("Quellmar Character Generator")
        self.check(True, 'main window: comes up with the caption "Quellmar Character Generator"')
        self.check(poll_or_none("the main window to be maximized", lambda: self.x.maximized(main), timeout=60),
                   "main window: opens maximized")
        return main

    # The about box -------------------------------------------------------------------------------
    def open_about(self, main, keys="alt+a", timeout=30):
        """Opens the about box from the active main window; None when it does not come."""
        self.x.activate_and_wait(main)
        self.x.key(keys)
        return poll_or_none("the about box", lambda: self.x.window_named(ABOUT_TITLE), timeout)

    def open_from_menu(self, main, menu_key, *keys):
        """Alt plus the menu's access key on the active main window, then the entries' keys."""
        self.x.activate_and_wait(main)
        self.x.key(f"alt+{menu_key}")
        deadline_poll("the menu to open", self.r.popup_shown)
        for k in keys:
            self.x.key(k)

    def close_child(self, main, title):
        """Closes the active child window with the mouse."""
        self.x.activate_and_wait(main)
        # A maximized child shows its own close button at the right end of the main menu bar.
        bar, _ = self.r.menu_bar_entries(self.r.main_frame())
        x, y, w, h = self.r.extents(bar)
        self.x.move(x + w - 8 * self.scale, y + h / 2)
        self.x.click(1)
        deadline_poll(f'"{title}" to close', lambda: f"[{title}]" not in (self.x.string_prop(main, "_NET_WM_NAME") or ""), timeout=20)

    def close_by_window_manager(self, win, what):
        self.x.wm_close(win)
        self.x.wait_gone(win, f"{what} to close")

    def check_about_window(self, about, slack=2):
        self.check_client_size(about, "about box", *design_client_size("frmAbout"))
        self.check_border(about, "about box", "fixed single")
        self.check_asks_no_buttons(about, "about box", minimize_allowed=True)
        self.check_centred(about, "about box", slack)

    def credits_box(self, about):
        """Inside picScroll, away from its edges."""
        g = self.x.geometry(about)
        left, top, width, height = design_place("frmAbout", "picScroll")
        return (g["x"] + round(self.px(left)) + 4, g["y"] + round(self.px(top)) + 4,
                round(self.px(width)) - 8, round(self.px(height)) - 8)

    def credits_move(self, about, timeout=15):
        box = self.credits_box(about)
        first = self.x.grab(*box)
        return poll_or_none("the credits to move", lambda: self.x.grab(*box) != first, timeout)

    def check_credits_move(self, about):
        return self.check(self.credits_move(about), "about box: the credits move (two grabs differ)")

    def check_exit_label(self, about):
        """EXIT is yellow, turns red under the pointer, and a click on it closes the box."""
        win = self.r.top_frame(ABOUT_TITLE)
        exit_label = deadline_poll("the EXIT label", lambda: self.r.find(win, "label", "EXIT"))
        ex, ey, ew, eh = self.r.extents(exit_label)

        def colours():
            pixels = [p for row in self.x.grab(ex, ey, ew, eh) for p in row]
            red = sum(1 for r, gr, b in pixels if r > 180 and gr < 90 and b < 90)
            yellow = sum(1 for r, gr, b in pixels if r > 180 and gr > 180 and b < 90)
            return red, yellow
        red, yellow = colours()
        self.check(yellow > 0 and red == 0, "about box: EXIT is yellow before the pointer comes",
                   f"red {red}, yellow {yellow} pixels")
        self.x.move(ex + ew / 2, ey + eh / 2)
        self.x.move(ex + ew / 2 + 1, ey + eh / 2)
        turned = poll_or_none("EXIT to turn red", lambda: (lambda c: c[0] > 0 and c[1] == 0)(colours()))
        self.check(turned, "about box: EXIT turns red under the pointer", f"{colours()}")
        self.x.click(1)
        self.x.wait_gone(about, "the about box to close after a click on EXIT")
        self.check(True, "about box: a click on EXIT closes it")

    # Lists -------------------------------------------------------------------------------------
    def check_click_leaves_list_open(self, combo, label, initial_text):
        """A click on a closed list opens it, and the click's release picks nothing. Down then
        Escape follow the click: an open list takes Down as a move inside it, while a list the
        release closed again would take Down as a pick. So the box shows its first text after
        Escape only if the list stayed open."""
        x, y, w, h = self.r.extents(combo)
        baseline = self.x.override_redirect_popups()
        self.x.move(x + w - h / 2, y + h / 2)  # on the arrow, which an editable box has too
        self.x.click(1)
        popup = poll_or_none(f"the {label} list to drop down", lambda: self.x.new_popup(baseline))
        self.check(popup, f"{label}: a click opens the list")
        self.x.key("Down")
        self.x.key("Escape")
        closed = poll_or_none(f"the {label} list to close", lambda: not self.x.new_popup(baseline))
        text = self.r.combo_text(combo)
        self.check(popup and closed and text == initial_text,
                   f"{label}: the list stays open after the click, with nothing picked",
                   f"box shows {text!r}" + ("" if closed else ", the list never closed"))

    def pick_with_a_click(self, combo, label, downs=1):
        """Opens a list with a click and picks the entry `downs` below the current one."""
        before = self.r.combo_text(combo)
        x, y, w, h = self.r.extents(combo)
        baseline = self.x.override_redirect_popups()
        self.x.move(x + w - h / 2, y + h / 2)  # on the arrow, which an editable box has too
        self.x.click(1)
        deadline_poll(f"the {label} list to drop down", lambda: self.x.new_popup(baseline))
        self.x.key(*(["Down"] * downs), "Return")
        return deadline_poll(f"an entry of {label} to be picked",
                             lambda: (lambda t: t if t != before else None)(self.r.combo_text(combo)))

    # Ending --------------------------------------------------------------------------------------
    def check_exit_status(self, program, label, timeout=30):
        try:
            rc = program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            rc = None
        return self.check(rc == 0, label, f"exit status {rc}")

    def check_quiet(self, stderr_text, label):
        lines = [l for l in stderr_text.splitlines() if l.strip()]
        return self.check(not lines, label, " | ".join(lines[:6]) + (f" and {len(lines) - 6} more" if len(lines) > 6 else ""))


# ---------------------------------------------------------------------------------------------
# The sheets' inputs and their spoken names

def layout_rows(file):
    """The rows of a layout fixture, split into columns."""
    with open(os.path.join(HERE, "..", "fixtures", "layout", file), encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


def design_client_size(window):
    """A window's client area in twips, from the layout fixture."""
    row = next(r for r in layout_rows("windows.tsv") if r[0] == window)
    return int(row[6]), int(row[7])


def design_place(window, control):
    """Left, top, width and height of a control in twips on its container, from the layout fixture."""
    row = next(r for r in layout_rows(window + ".tsv") if r[0] == control)
    return tuple(int(v) for v in row[2:6])


def load_inputs(window):
    """The inputs of a sheet and where each stands on the window's surface, in twips: read from the
    layout fixture, each place with the offsets of the frames around it added. The spare box
    txtWieght is left out, since it shows only while it has the focus."""
    rows, places = [], {}
    for name, container, left, top, width, height in (r[:6] for r in layout_rows(window + ".tsv")):
        left, top = int(left), int(top)
        if container != "-":
            left, top = left + places[container][0], top + places[container][1]
        places[name] = (left, top)
        kind = {"cmb": "combo", "cmd": "button", "txt": "text", "Tex": "text"}.get(name[:3])
        if kind and name != "txtWieght":
            rows.append(dict(window=window, control=name, kind=kind, left=left, top=top, width=int(width),
                             height=int(height)))
    return rows


def run_checked(test, session, time_limit, logs):
    """Runs test.run() under a time limit and ends every process whatever happens; prints the
    summary and returns the exit status."""
    def give_up(signum, frame):
        raise GiveUp(f"signal {signum}: giving up")
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGINT, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(int(time_limit))
    error = None
    try:
        test.run()
    except (Exception, GiveUp) as e:
        error = e
        traceback.print_exc()
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        if error is not None:
            for name in logs:
                log = session.log_of(name).strip()
                if log:
                    print(f"--- {name} log ---\n{log[-6000:]}", file=sys.stderr)
        left = session.stop()
    checks = test.checks
    failed = checks.failed()
    if left:
        print(f"FAIL  processes left behind: {left}")
    print(f"\n{len(checks.results) - len(failed)} passed, {len(failed)} failed" + (", run broken off" if error else ""))
    for ok, name, detail in failed:
        print(f"  failed: {name}" + (f"  [{detail}]" if detail else ""))
    return 1 if failed or error or left else 0
