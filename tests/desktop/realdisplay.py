#!/usr/bin/python3
"""Runs the real quelgen binary on a private Xvfb display with openbox, a private D-Bus session and
the AT-SPI bus, drives it with real X key and pointer events and checks what the X server, the
screen and a screen reader see.

    realdisplay.py QUELGEN [--scale 2] [--layout-only]

Every check is reported as PASS or FAIL; the run fails when one does. Every process started here is
ended again, whatever happens.
"""

import argparse
import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
TWIPS_PER_PIXEL = 15

# Motif hint bits.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 1, 2, 8, 16
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 32, 64


class Timeout(Exception):
    pass


def deadline_poll(what, probe, timeout=20.0, interval=0.05):
    """Calls probe until it returns something true; raises Timeout with `what` when time is up."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as e:  # the probed object may be half built; try again
            last_error = e
        if time.monotonic() > end:
            raise Timeout(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))
        time.sleep(interval)


# ---------------------------------------------------------------------------------------------
# Processes

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _child_setup():
    # Own process group, so the whole group can be ended; and die with the test if it is killed.
    os.setpgid(0, 0)
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


# Ends whatever still carries the run's marker once the test is gone, even when it was killed: the
# accessibility bus daemon and the registry are not children of the test and would outlive it.
WATCHDOG = r"""
import os, signal, sys, time
marker = ("QUELGEN_DESKTOP_RUN=" + sys.argv[1]).encode()
sys.stdin.buffer.read()
me = os.getpid()
for attempt in range(40):
    left = []
    for pid in os.listdir("/proc"):
        if pid.isdigit() and int(pid) != me:
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if marker in f.read().split(b"\0"):
                        left.append(int(pid))
            except OSError:
                pass
    if not left:
        break
    for pid in left:
        try:
            os.kill(pid, signal.SIGTERM if attempt < 15 else signal.SIGKILL)
        except ProcessLookupError:
            pass
    time.sleep(0.2)
"""


class Session:
    """Xvfb, D-Bus, AT-SPI bus, openbox and the program, started in that order."""

    def __init__(self, scale):
        self.scale = scale
        self.marker = "quelgen-desktop-" + uuid.uuid4().hex
        self.procs = []  # (name, Popen)
        self.tmp = tempfile.mkdtemp(prefix="quelgen-desktop-")
        self.env = dict(os.environ)
        for k in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                  "QT_QPA_PLATFORM", "XAUTHORITY", "SESSION_MANAGER"):
            self.env.pop(k, None)
        self.env["QUELGEN_DESKTOP_RUN"] = self.marker  # finds stray descendants at the end
        self.env["XDG_RUNTIME_DIR"] = os.path.join(self.tmp, "run")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.env["HOME"] = self.tmp  # openbox and Qt keep their settings away from the user's
        self.program = None
        watchdog_env = {k: v for k, v in os.environ.items() if k != "QUELGEN_DESKTOP_RUN"}
        self.watchdog = subprocess.Popen([sys.executable, "-c", WATCHDOG, self.marker], stdin=subprocess.PIPE,
                                         env=watchdog_env, start_new_session=True)

    def spawn(self, name, argv, env=None, pass_fds=(), stdout=None):
        log = open(os.path.join(self.tmp, name + ".log"), "wb")
        p = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                             stdout=stdout if stdout is not None else log, stderr=log,
                             pass_fds=pass_fds, preexec_fn=_child_setup)
        self.procs.append((name, p))
        return p

    def log_of(self, name):
        try:
            with open(os.path.join(self.tmp, name + ".log"), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def _read_line_from(self, fd, what, timeout=30):
        buf = b""
        end = time.monotonic() + timeout
        os.set_blocking(fd, False)
        while b"\n" not in buf:
            try:
                chunk = os.read(fd, 4096)
                if chunk == b"":
                    raise RuntimeError(f"{what} closed its pipe without an answer")
                buf += chunk
            except BlockingIOError:
                if time.monotonic() > end:
                    raise Timeout(f"timed out waiting for {what}")
                time.sleep(0.02)
        os.close(fd)
        return buf.split(b"\n")[0].decode().strip()

    def start(self, width, height):
        # X server: -displayfd lets it pick a free display number itself.
        r, w = os.pipe()
        self.spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{width}x{height}x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(w,))
        os.close(w)
        self.env["DISPLAY"] = ":" + self._read_line_from(r, "Xvfb's display number")
        # Private session bus in the foreground (a forked daemon would escape the clean-up).
        r, w = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={w}"], pass_fds=(w,))
        os.close(w)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from(r, "the D-Bus address")
        # The accessibility bus must be there before the program starts, or it is never seen.
        self.spawn("atspi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        deadline_poll("the accessibility bus", self._atspi_bus_up, timeout=30)
        self.spawn("openbox", ["openbox", "--sm-disable"])
        deadline_poll("openbox to manage the screen", self._wm_up, timeout=30)

    def _atspi_bus_up(self):
        out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             env=self.env, capture_output=True, text=True, timeout=10)
        return out.returncode == 0 and "unix:" in out.stdout

    def _wm_up(self):
        out = run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], self.env)
        return "window id" in out

    def start_program(self, binary):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_LOGGING_RULES"] = "qt.qpa.*=false"
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        self.program = self.spawn("quelgen", [binary], env=env)
        return self.program

    def _descendants_by_marker(self):
        found = []
        me = os.getpid()
        for pid in os.listdir("/proc"):
            if not pid.isdigit() or int(pid) == me:
                continue
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if ("QUELGEN_DESKTOP_RUN=" + self.marker).encode() in f.read().split(b"\0"):
                        found.append(int(pid))
            except OSError:
                pass
        return found

    def stop(self):
        # The program first, then the rest in reverse order of starting.
        for name, p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        end = time.monotonic() + 10
        for name, p in self.procs:
            try:
                p.wait(timeout=max(0.1, end - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait(timeout=10)
        # Anything a child started in a group or session of its own (D-Bus activation, the bus
        # launcher's daemon) still carries the marker.
        for attempt in range(50):
            left = self._descendants_by_marker()
            if not left:
                break
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM if attempt < 20 else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
        left = self._descendants_by_marker()
        self.watchdog.stdin.close()
        self.watchdog.wait(timeout=30)
        subprocess.run(["rm", "-rf", self.tmp])
        return left


def run(argv, env, check=False, binary=False, timeout=30):
    out = subprocess.run(argv, env=env, capture_output=True, timeout=timeout)
    if check and out.returncode != 0:
        raise RuntimeError(f"{' '.join(argv)} failed: {out.stderr.decode(errors='replace')}")
    return out.stdout if binary else out.stdout.decode(errors="replace")


# ---------------------------------------------------------------------------------------------
# The X server's view

class X:
    def __init__(self, env):
        self.env = env

    def prop(self, win, name):
        out = run(["xprop", "-id", win, "-notype", name], self.env)
        if "not found" in out or "no such atom" in out or not out.strip():
            return None
        return out.split("=", 1)[1].strip() if "=" in out else out.split(":", 1)[1].strip()

    def string_prop(self, win, name):
        v = self.prop(win, name)
        if v is None:
            return None
        m = re.match(r'^"(.*)"$', v, re.S)
        return m.group(1) if m else v

    def atoms(self, win, name):
        v = self.prop(win, name)
        return [] if v is None else [a.strip() for a in v.split(",") if a.strip()]

    def cardinals(self, win, name):
        v = self.prop(win, name)
        return [] if v is None else [int(a.strip(), 0) for a in v.split(",") if a.strip()]

    def size_hints(self, win):
        out = run(["xprop", "-id", win, "WM_NORMAL_HINTS"], self.env)
        hints = {}
        for key, label in (("min", "minimum size"), ("max", "maximum size")):
            m = re.search(label + r":\s*(\d+) by (\d+)", out)
            if m:
                hints[key] = (int(m.group(1)), int(m.group(2)))
        return hints

    def motif(self, win):
        v = self.cardinals(win, "_MOTIF_WM_HINTS")
        return v if len(v) >= 3 else None

    def client_list(self):
        out = run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST"], self.env)
        return re.findall(r"0x[0-9a-f]+", out)

    def active(self):
        out = run(["xprop", "-root", "-notype", "_NET_ACTIVE_WINDOW"], self.env)
        m = re.search(r"0x[0-9a-f]+", out)
        return m.group(0) if m else None

    def window_named(self, title):
        for w in self.client_list():
            if self.string_prop(w, "_NET_WM_NAME") == title or self.string_prop(w, "WM_NAME") == title:
                return w
        return None

    def geometry(self, win):
        out = run(["xwininfo", "-id", win], self.env)
        g = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("w", "Width"), ("h", "Height")):
            g[key] = int(re.search(label + r":\s*(-?\d+)", out).group(1))
        return g

    def frame(self, win):
        """The frame around a client: client geometry grown by _NET_FRAME_EXTENTS."""
        g = self.geometry(win)
        ext = self.cardinals(win, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        left, right, top, bottom = ext[:4]
        return {"x": g["x"] - left, "y": g["y"] - top, "w": g["w"] + left + right,
                "h": g["h"] + top + bottom}

    def screen(self):
        out = run(["xwininfo", "-root"], self.env)
        return (int(re.search(r"Width:\s*(\d+)", out).group(1)), int(re.search(r"Height:\s*(\d+)", out).group(1)))

    def grab(self, x, y, w, h):
        """Pixels of a screen rectangle as rows of (r, g, b)."""
        raw = run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                   "-depth", "8", "rgb:-"], self.env, check=True, binary=True)
        return [[tuple(raw[(j * w + i) * 3:(j * w + i) * 3 + 3]) for i in range(w)] for j in range(h)]

    def key(self, *keys):
        run(["xdotool", "key", "--clearmodifiers", *keys], self.env, check=True)

    def move(self, x, y):
        run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y))], self.env, check=True)

    def click(self, button=1, repeat=1):
        run(["xdotool", "click", "--repeat", str(repeat), "--delay", "30", str(button)], self.env, check=True)

    def type(self, text):
        run(["xdotool", "type", "--delay", "20", text], self.env, check=True)

    def wm_close(self, win):
        # _NET_CLOSE_WINDOW: the window manager's own close command.
        run(["wmctrl", "-i", "-c", win], self.env, check=True)

    def wm_state(self, win, action, *states):
        run(["wmctrl", "-i", "-r", win, "-b", f"{action}," + ",".join(states)], self.env, check=True)

    def activate(self, win):
        run(["wmctrl", "-i", "-a", win], self.env, check=True)


# ---------------------------------------------------------------------------------------------
# What a screen reader sees

class Reader:
    def __init__(self):
        import pyatspi  # only once the session's buses are in the environment
        from gi.repository import Atspi
        self.pyatspi = pyatspi
        self.Atspi = Atspi
        self.ratio = 1.0  # screen pixels per AT-SPI unit: Qt reports device-independent pixels

    def app(self):
        desk = self.pyatspi.Registry.getDesktop(0)
        for a in desk:
            if a is not None and a.name == "quelGen":
                return a
        return None

    def fresh(self, acc):
        try:
            acc.clear_cache()
        except Exception:
            pass
        return acc

    def walk(self, acc, into_combos=False):
        """Every accessible under acc; a combo box's inner parts only when asked."""
        out = []
        stack = [acc]
        while stack:
            a = stack.pop()
            if a is None:
                continue
            out.append(a)
            if a.getRoleName() == "combo box" and not into_combos:
                continue
            stack.extend(reversed([c for c in a]))
        return out

    def extents(self, acc):
        e = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return tuple(round(v * self.ratio) for v in (e.x, e.y, e.width, e.height))

    def role_name(self, acc):
        """The role's name as Debian 12 spells it. Newer AT-SPI (Debian 13) names role 43, the push
        button, just "button"; the role itself, and so what a screen reader says, is the same."""
        if acc.getRole() == self.pyatspi.ROLE_PUSH_BUTTON:
            return "push button"
        return acc.getRoleName()

    def has(self, acc, state):
        return self.fresh(acc).getState().contains(state)

    def focused(self, acc):
        return self.has(acc, self.pyatspi.STATE_FOCUSED)

    def showing(self, acc):
        return self.has(acc, self.pyatspi.STATE_SHOWING)

    def text(self, acc):
        t = acc.queryText()
        return t.getText(0, -1)

    def caret(self, acc):
        return acc.queryText().caretOffset

    def labels(self, acc):
        """The accessibles acc is labelled by."""
        out = []
        for r in acc.getRelationSet():
            if r.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                out.extend(r.getTarget(i) for i in range(r.getNTargets()))
        return out

    def find(self, root, role, name=None, showing=False):
        for a in self.walk(root):
            if a.getRoleName() == role and (name is None or a.name == name):
                if not showing or self.showing(a):
                    return a
        return None

    def top_frame(self, title):
        app = self.app()
        if app is None:
            return None
        for w in app:
            if w is not None and w.getRoleName() == "frame" and w.name == title:
                return w
        return None


# ---------------------------------------------------------------------------------------------
# The checks

class Test:
    def __init__(self, args):
        self.args = args
        self.scale = args.scale
        self.results = []  # (ok, name, detail)
        self.session = Session(args.scale)
        self.x = None
        self.r = None
        self.popup_baseline = set()

    # Reporting ---------------------------------------------------------------------------------
    def check(self, ok, name, detail=""):
        self.results.append((bool(ok), name, detail))
        print(("PASS  " if ok else "FAIL  ") + name + (f"  [{detail}]" if detail else ""), flush=True)
        return bool(ok)

    def note(self, text):
        print("NOTE  " + text, flush=True)

    def px(self, twips):
        return twips / TWIPS_PER_PIXEL * self.scale

    # Helpers -----------------------------------------------------------------------------------
    def wait_window(self, title, timeout=30):
        return deadline_poll(f'the window "{title}"', lambda: self.x.window_named(title), timeout)

    def wait_gone(self, win, what, timeout=30):
        return deadline_poll(what, lambda: win not in self.x.client_list(), timeout)

    def wait_active(self, win, timeout=20):
        return deadline_poll(f"window {win} to become active", lambda: self.x.active() == win, timeout)

    def hints_of(self, win):
        return {"allowed": self.x.atoms(win, "_NET_WM_ALLOWED_ACTIONS"), "size": self.x.size_hints(win),
                "motif": self.x.motif(win)}

    def resizable(self, h):
        s = h["size"]
        fixed = "min" in s and "max" in s and s["min"] == s["max"]
        return not fixed and "_NET_WM_ACTION_RESIZE" in h["allowed"]

    def check_border(self, win, label, border):
        h = self.hints_of(win)
        if border == "sizable":
            self.check(self.resizable(h), f"{label}: sizable border, the window can be resized",
                       f"size hints {h['size']}, allowed {h['allowed']}")
            return
        s = h["size"]
        self.check("min" in s and s.get("min") == s.get("max") and "_NET_WM_ACTION_RESIZE" not in h["allowed"],
                   f"{label}: {border} border, not resizable",
                   f"size hints {s}, allowed {h['allowed']}")
        if border == "fixed dialog":
            m = h["motif"]
            ok = False
            if m:
                flags, functions, decorations = m[:3]
                def absent(value, all_bit, bits):
                    # With the ALL bit set the other bits name what is taken away.
                    return all(bool(value & b) for b in bits) if value & all_bit else not any(value & b for b in bits)
                ok = bool(flags & MWM_HINTS_FUNCTIONS) and bool(flags & MWM_HINTS_DECORATIONS) and \
                    absent(functions, MWM_FUNC_ALL, (MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE)) and \
                    absent(decorations, MWM_DECOR_ALL, (MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE))
            self.check(ok, f"{label}: Motif hints ask for no minimize or maximize function or button", f"{m}")
            self.note(f"{label}: the window manager allows {', '.join(a.replace('_NET_WM_ACTION_', '') for a in h['allowed'])}")

    def check_centred(self, win, label):
        f = self.x.frame(win)
        sw, sh = self.x.screen()
        dx = (f["x"] + f["w"] / 2) - sw / 2
        dy = (f["y"] + f["h"] / 2) - sh / 2
        # The program places windows in its own pixels: at a scale factor one of them spans several
        # of the screen's, so an odd leftover may fall that far to either side.
        slack = max(1, self.scale)
        self.check(abs(dx) <= slack and abs(dy) <= slack, f"{label}: centred on the screen by its frame, title bar included",
                   f"frame {f}, off centre by ({dx:+.1f}, {dy:+.1f})")

    def client_size(self, win):
        g = self.x.geometry(win)
        return g["w"], g["h"]

    def wait_focus(self, acc, what, timeout=10):
        return deadline_poll(f"the focus on {what}", lambda: self.r.focused(acc), timeout)

    def focus_candidates(self, surface):
        """Everything on a sheet that can hold the focus, the editor inside a combo box included."""
        out = []
        for a in self.r.walk(surface):
            role = self.r.role_name(a)
            if role in ("text", "combo box", "push button", "list", "check box"):
                out.append(a)
            if role == "combo box":
                out.extend(c for c in a if c is not None and c.getRoleName() == "text")
        return out

    def tab_to(self, target, candidates, what, key="Tab", limit=80):
        """Presses Tab until target has the focus; after each press waits for the focus to move."""
        for _ in range(limit):
            if self.r.focused(target):
                return True
            before = [c for c in candidates if self.r.focused(c)]
            self.x.key(key)
            if before:
                deadline_poll("the focus to move", lambda: not self.r.focused(before[0]), timeout=10)
            deadline_poll("a control to take the focus",
                          lambda: any(self.r.focused(c) for c in candidates), timeout=10)
        raise AssertionError(f"Tab never reached {what}")

    def menu_bar_entries(self, frame_acc):
        bar = deadline_poll("the menu bar", lambda: self.r.find(frame_acc, "menu bar"))
        return bar, [c for c in bar if c is not None and c.getRoleName() == "menu item"]

    def popup_shown(self):
        """The popup menu open at the moment, looked for among the menu bars of the program."""
        app = self.r.app()
        for top in app:
            if top is None:
                continue
            stack = [c for c in top if c is not None and c.getRoleName() == "menu bar"]
            while stack:
                a = stack.pop()
                if a.getRoleName() in ("menu", "popup menu") and self.r.showing(a):
                    return a
                stack.extend(c for c in a if c is not None)
        return None

    def sheet_surface(self, title):
        frame = deadline_poll(f'the child window "{title}"', lambda: self._child_frame(title), timeout=30)
        surface = frame[0] if frame.childCount else None
        return frame, surface

    def _child_frame(self, title):
        app = self.r.app()
        for a in self.r.walk(app):
            if a.getRoleName() == "frame" and a.name == title and self.r.showing(a):
                return a
        return None

    def load_inputs(self, window):
        rows = []
        with open(os.path.join(HERE, "sheet_inputs.tsv"), encoding="utf-8") as f:
            header = None
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cols = line.rstrip("\n").split("\t")
                if header is None:
                    header = cols
                    continue
                row = dict(zip(header, cols + [""] * (len(header) - len(cols))))
                if row["window"] == window:
                    for k in ("left", "top", "width", "height"):
                        row[k] = int(row[k])
                    rows.append(row)
        if window == "frmNewQuel":
            # Twelve language rows and eight special-ability rows, 360 twips apart, in frames at
            # (6600, 0) and (6600, 4920); name box at 120, two value boxes at 2520 and 3240.
            for n in range(1, 13):
                y = 360 * n
                rows.append(dict(window=window, control=f"language {n}", kind="text", left=6720, top=y, width=2175, height=285, words=f"lang {n}"))
                rows.append(dict(window=window, control=f"language {n} LVL", kind="text", left=9120, top=y, width=615, height=285, words=f"lvl/level {n}"))
                rows.append(dict(window=window, control=f"language {n} RTG", kind="text", left=9840, top=y, width=615, height=285, words=f"rtg/rating {n}"))
            for n in range(1, 9):
                y = 4920 + 360 * n
                rows.append(dict(window=window, control=f"special ability {n}", kind="text", left=6720, top=y, width=2175, height=285, words=f"abilit {n}"))
                rows.append(dict(window=window, control=f"special ability {n} value 1", kind="text", left=9120, top=y, width=615, height=285, words=f"abilit {n}"))
                rows.append(dict(window=window, control=f"special ability {n} value 2", kind="text", left=9840, top=y, width=615, height=285, words=f"abilit {n}"))
        return rows

    def locate(self, surface, rows):
        """Matches each design row to the accessible standing at its place on the sheet."""
        ox, oy, _, _ = self.r.extents(surface)
        role_of = {"text": "text", "combo": "combo box", "button": "push button"}
        everything = self.r.walk(surface)
        found = {}
        for row in rows:
            want = (ox + self.px(row["left"]), oy + self.px(row["top"]))
            tol = 1 + self.scale
            for a in everything:
                if self.r.role_name(a) != role_of[row["kind"]]:
                    continue
                x, y, w, h = self.r.extents(a)
                if abs(x - want[0]) <= tol and abs(y - want[1]) <= tol:
                    found[row["control"]] = (a, (x - ox, y - oy, w, h))
                    break
        return found, everything

    @staticmethod
    def name_holds(name, words):
        for word in words.split():
            alternatives = word.split("/")
            ok = False
            for alt in alternatives:
                if alt.isdigit():
                    ok = ok or re.search(rf"(?<!\d){alt}(?!\d)", name) is not None
                else:
                    ok = ok or alt.lower() in name.lower()
            if not ok:
                return False
        return True

    def check_sheet(self, window, title):
        """Layout at the current scale and screen-reader names of one character sheet."""
        frame, surface = self.sheet_surface(title)
        rows = self.load_inputs(window)
        found, everything = self.locate(surface, rows)
        missing = [r["control"] for r in rows if r["control"] not in found]
        self.check(not missing, f"{window}: every input stands where the design puts it (scale {self.scale})",
                   f"not found at its place: {missing}" if missing else "")
        tol = 1 + self.scale
        wrong_size = []
        for row in rows:
            if row["control"] in found:
                _, (x, y, w, h) = found[row["control"]]
                if row["kind"] != "combo" and (abs(w - self.px(row["width"])) > tol or abs(h - self.px(row["height"])) > tol):
                    wrong_size.append(f"{row['control']} {w}x{h} instead of {self.px(row['width']):.0f}x{self.px(row['height']):.0f}")
                elif row["kind"] == "combo" and abs(w - self.px(row["width"])) > tol:
                    wrong_size.append(f"{row['control']} {w} wide instead of {self.px(row['width']):.0f}")
        self.check(not wrong_size, f"{window}: every input has its design size (scale {self.scale})", "; ".join(wrong_size))
        if self.args.layout_only:
            return frame, surface, found

        # Only the design's own text boxes count, not the editor Qt puts inside a combo box.
        boxes = [a for a in everything if a.getRoleName() == "text"]
        names = [a.name for a in boxes]
        dupes = sorted({n for n in names if names.count(n) > 1})
        self.check(not dupes, f"{window}: every text box has a name of its own",
                   "shared: " + "; ".join(f'"{d}" x{names.count(d)}' for d in dupes) if dupes else "")
        generic = [n for n in names if not n.strip() or re.fullmatch(r"(txt|cmb)?(Text|Combo|List)?\d*", n.strip())]
        self.check(not generic, f"{window}: no text box is announced by a generic name", f"{generic}")
        unmeant = []
        for row in rows:
            if row["kind"] == "text" and row["words"] and row["control"] in found:
                name = found[row["control"]][0].name
                if not self.name_holds(name, row["words"]):
                    unmeant.append(f'{row["control"]} is "{name}" (wants {row["words"]})')
        shown = unmeant[:8] + ([f"and {len(unmeant) - 8} more"] if len(unmeant) > 8 else [])
        self.check(not unmeant, f"{window}: each text box is announced by what it holds", "; ".join(shown))
        untied = []
        for row in rows:
            if row["kind"] == "combo" and row["control"] in found:
                combo = found[row["control"]][0]
                labels = [l for l in self.r.labels(combo) if l.getRoleName() == "label"]
                if not any(self.name_holds(l.name, row["words"]) for l in labels):
                    untied.append(f'{row["control"]} labelled by {[l.name for l in self.r.labels(combo)]} (wants a label with {row["words"]})')
        self.check(not untied, f"{window}: each combo box is tied to the label that says what it picks", "; ".join(untied))
        return frame, surface, found

    # The run -----------------------------------------------------------------------------------
    def run(self):
        width, height = (1280, 1024) if self.scale == 1 else (1280 * self.scale, 1024 * self.scale)
        self.session.start(width, height)
        self.x = X(self.session.env)
        os.environ["DISPLAY"] = self.session.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.session.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        self.r = Reader()
        program = self.session.start_program(self.args.quelgen)

        splash = self.splash()
        main = self.main_window(splash)
        if self.scale == 1:
            self.restored_main_window(main)
            self.about_box(main)
        self.d20_sheet(main)
        self.setting_sheet(main)
        if self.scale == 1:
            self.colour_map(main)
        self.exit_through_window_manager(main, program)

    def splash(self):
        splash = deadline_poll("the splash window", lambda: self._only_client(), timeout=60)
        self.check(self.x.string_prop(splash, "_NET_WM_NAME") in (None, "") and
                   self.x.string_prop(splash, "WM_NAME") in (None, ""),
                   "splash: no caption text in the title bar (_NET_WM_NAME and WM_NAME empty)",
                   f'_NET_WM_NAME={self.x.string_prop(splash, "_NET_WM_NAME")!r} WM_NAME={self.x.string_prop(splash, "WM_NAME")!r}')
        w, h = self.client_size(splash)
        self.check((w, h) == (round(self.px(9930)), round(self.px(4470))), "splash: client area 9930 x 4470 twips", f"{w}x{h}")
        self.check_border(splash, "splash", "fixed dialog")
        self.check_centred(splash, "splash")
        try:
            self.wait_active(splash)
            active = True
        except Timeout:
            active = False
        self.check(active, "splash: has the keyboard focus, so a key press reaches it")
        if not active:  # carry on with a click on the picture
            logo = deadline_poll("the splash picture", lambda: self.r.find(self.r.app(), "image"))
            x, y, w, h = self.r.extents(logo)
            self.x.move(x + w / 2, y + h / 2)
            self.x.click(1)
        else:
            self.x.key("space")
        self.wait_gone(splash, "the splash to close")
        if active:
            self.check(True, "splash: a key press dismisses it")
        return splash

    def _only_client(self):
        clients = self.x.client_list()
        return clients[0] if len(clients) == 1 else None

    def main_window(self, splash):
        main = self.wait_window("Quellmar Character Generator")
        self.check(True, 'main window: comes up with the caption "Quellmar Character Generator"')
        maximized = deadline_poll("the main window to be maximized", lambda: {
            "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= set(self.x.atoms(main, "_NET_WM_STATE")) or None,
            timeout=20)
        self.check(maximized, "main window: opens maximized")
        self.check_border(main, "main window", "sizable")
        frame = deadline_poll("the main window through AT-SPI", self._main_frame)
        g = self.x.geometry(main)
        self.r.ratio = 1.0
        self.r.ratio = g["w"] / self.r.extents(frame)[2]
        if self.r.ratio != 1:
            self.note(f"AT-SPI reports {1 / self.r.ratio:g} units to a screen pixel")
        bar, entries = self.menu_bar_entries(frame)
        captions = [e.name for e in entries]
        self.check(captions == ["Creation", "Game Master", "World Information", "About"],
                   "main window: the screen reader announces the menu entries by their captions", f"{captions}")
        self.wait_active(main)
        self.x.key("alt+c")
        menu = deadline_poll("the Creation menu to open", self.popup_shown)
        items = [c.name for c in menu if c is not None and c.getRoleName() == "menu item"]
        self.check(items == ["D20 Rules", "Quellmar Rules", "House Rules"],
                   "main window: the Creation menu announces its entries by their captions", f"{items}")
        self.x.key("Escape")
        self.x.key("Escape")
        deadline_poll("the Creation menu to close", lambda: not self.popup_shown())
        return main

    def _main_frame(self):
        app = self.r.app()
        if app is None:
            return None
        for w in app:
            if w is not None and w.getRoleName() == "frame" and w.name.startswith("Quellmar Character Generator"):
                return w
        return None

    def restored_main_window(self, main):
        self.x.wm_state(main, "remove", "maximized_vert", "maximized_horz")
        deadline_poll("the main window to be restored", lambda: not (
            {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} & set(self.x.atoms(main, "_NET_WM_STATE"))))
        want = (round(self.px(4680)), round(self.px(3090)))
        frame = self._main_frame()

        def area():
            bar, _ = self.menu_bar_entries(frame)
            w, h = self.client_size(main)
            _, by, _, bh = self.r.extents(bar)
            g = self.x.geometry(main)
            below_bar = g["y"] + h - (by + bh)
            return (w, below_bar) if w < 600 else None
        size = deadline_poll("the restored size", area)
        self.check(size == want, "main window restored: client area below the menu bar is 4680 x 3090 twips",
                   f"{size[0]}x{size[1]} instead of {want[0]}x{want[1]}")
        self.check_centred(main, "main window restored")
        # Every entry of the main menu stays reachable at this width, by mouse and by access key.
        self.wait_active(main)
        for caption, key in (("Creation", "c"), ("Game Master", "g"), ("World Information", "w")):
            self.x.key(f"alt+{key}")
            try:
                menu = deadline_poll(f"the {caption} menu to open by its access key", self.popup_shown, timeout=10)
                ok = menu is not None
            except Timeout:
                ok = False
            self.check(ok, f"main window restored: Alt+{key.upper()} opens {caption}")
            self.x.key("Escape")
            self.x.key("Escape")
            deadline_poll("the menu to close", lambda: not self.popup_shown())
        self.x.key("alt+a")
        try:
            about = self.wait_window("ABOUT ZEPT", timeout=10)
        except Timeout:
            about = None
        self.check(about, "main window restored: Alt+A opens the about box")
        if about:
            self.x.wm_close(about)
            self.wait_gone(about, "the about box to close")
        self.activate(main)
        bar, entries = self.menu_bar_entries(frame)
        mg = self.x.geometry(main)
        hidden = 0
        for e in entries:
            name = e.name
            x, y, w, h = self.r.extents(e)
            inside = self.r.showing(e) and w > 0 and x >= mg["x"] and x + w <= mg["x"] + mg["w"]
            if inside:
                self.x.move(x + w / 2, y + h / 2)
                self.x.click(1)
                if name == "About":
                    try:
                        about = self.wait_window("ABOUT ZEPT", timeout=10)
                    except Timeout:
                        about = None
                    ok = bool(about)
                    if about:
                        self.x.wm_close(about)
                        self.wait_gone(about, "the about box to close")
                else:
                    try:
                        ok = deadline_poll(f"{name} to open by a click", self.popup_shown, timeout=10) is not None
                    except Timeout:
                        ok = False
                    self.x.key("Escape")
                    deadline_poll("the menu to close", lambda: not self.popup_shown())
            else:
                ok = self.via_overflow(main, name, hidden)
                hidden += 1
            self.check(ok, f"main window restored: {name} can be reached with the mouse",
                       "" if inside else "not on the bar itself")
            self.activate(main)
        self.x.wm_state(main, "add", "maximized_vert", "maximized_horz")
        deadline_poll("the main window to be maximized again", lambda: {
            "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= set(self.x.atoms(main, "_NET_WM_STATE")))

    def via_overflow(self, main, name, row):
        """An entry pushed off the bar must be in the popup of Qt's overflow button at the bar's right
        end; `row` is its place among the entries pushed off."""
        bar, _ = self.menu_bar_entries(self._main_frame())
        x, y, w, h = self.r.extents(bar)
        self.popup_baseline = self._override_redirect_popups()
        self.x.move(x + w - 4 * self.scale, y + h / 2)
        self.x.click(1)
        try:
            popup = deadline_poll("the overflow menu", self._override_redirect_popup, timeout=5)
        except Timeout:
            return False
        g = self.x.geometry(popup)
        row_height = 22 * self.scale
        ok = False
        if g["h"] >= (row + 1) * row_height:
            self.x.move(g["x"] + g["w"] / 2, g["y"] + row * row_height + row_height / 2 + 2)
            self.x.click(1)
            if name == "About":
                try:
                    about = self.wait_window("ABOUT ZEPT", timeout=10)
                    ok = True
                    self.x.wm_close(about)
                    self.wait_gone(about, "the about box to close")
                except Timeout:
                    ok = False
            else:
                try:
                    ok = deadline_poll(f"{name} to open", self.popup_shown, timeout=5) is not None
                except Timeout:
                    ok = False
        else:
            self.note(f"the overflow menu is {g['w']}x{g['h']} px: too small to hold {name}")
        for _ in range(3):
            self.x.key("Escape")
        try:
            deadline_poll("the menus to close", lambda: not self._override_redirect_popup(), timeout=5)
        except Timeout:  # a popup without the keyboard: a click outside it closes it
            mg = self.x.geometry(main)
            self.x.move(mg["x"] + mg["w"] / 2, mg["y"] + mg["h"] - 10)
            self.x.click(1)
            deadline_poll("the menus to close", lambda: not self._override_redirect_popup())
        return ok

    def activate(self, win):
        self.x.activate(win)
        self.wait_active(win)

    def about_box(self, main):
        self.activate(main)
        self.x.move(1, 1)  # away from where EXIT will be
        self.x.key("alt+a")
        about = self.wait_window("ABOUT ZEPT")
        w, h = self.client_size(about)
        self.check((w, h) == (round(self.px(5985)), round(self.px(4185))), "about box: client area 5985 x 4185 twips", f"{w}x{h}")
        self.check_border(about, "about box", "fixed single")
        self.check_centred(about, "about box")
        g = self.x.geometry(about)
        # picScroll: 360, 720, 5175 x 2535 twips on the window.
        box = (g["x"] + round(self.px(360)) + 4, g["y"] + round(self.px(720)) + 4, round(self.px(5175)) - 8, round(self.px(2535)) - 8)
        first = self.x.grab(*box)
        moved = deadline_poll("the credits to move", lambda: self.x.grab(*box) != first, timeout=15)
        self.check(moved, "about box: the credits move (two grabs differ)")
        win = self.r.top_frame("ABOUT ZEPT")
        exit_label = deadline_poll("the EXIT label", lambda: self.r.find(win, "label", "EXIT"))
        ex, ey, ew, eh = self.r.extents(exit_label)

        def colours():
            pixels = [p for row in self.x.grab(ex, ey, ew, eh) for p in row]
            red = sum(1 for r, gr, b in pixels if r > 180 and gr < 90 and b < 90)
            yellow = sum(1 for r, gr, b in pixels if r > 180 and gr > 180 and b < 90)
            return red, yellow
        red, yellow = colours()
        self.check(yellow > 0 and red == 0, "about box: EXIT is yellow before the pointer comes", f"red {red}, yellow {yellow} pixels")
        self.x.move(ex + ew / 2, ey + eh / 2)
        self.x.move(ex + ew / 2 + 1, ey + eh / 2)
        turned = deadline_poll("EXIT to turn red", lambda: (lambda c: c[0] > 0 and c[1] == 0)(colours()), timeout=10)
        self.check(turned, "about box: EXIT turns red under the pointer", f"{colours()}")
        self.x.click(1)
        self.wait_gone(about, "the about box to close after a click on EXIT")
        self.check(True, "about box: a click on EXIT closes it")

    def d20_sheet(self, main):
        self.activate(main)
        self.x.key("alt+c")
        deadline_poll("the Creation menu", self.popup_shown)
        self.x.key("d")
        self.x.key("n")
        frame, surface, found = self.check_sheet("frmNewD20", "New D20 Character")
        self.check(True, "access keys: Alt+C, D, N opens the D20 sheet")
        mainframe = self._main_frame()
        _, entries = self.menu_bar_entries(mainframe)
        captions = deadline_poll("the sheet's menus in the bar", lambda: (lambda c: c if c == ["Skills", "Spells", "Equipment"] else None)(
            [e.name for e in self.menu_bar_entries(mainframe)[1]]), timeout=10)
        self.check(captions == ["Skills", "Spells", "Equipment"], "D20 sheet: its menus stand in the main bar while it is active")
        if self.args.layout_only:
            self.close_child(main, "New D20 Character")
            return

        # A race picked and ROLL! pressed from the keyboard alone.
        inputs = self.focus_candidates(surface)
        race = found["cmbRace"][0]
        self.tab_to(race, inputs, "the race list")
        self.drop_down()
        self.x.key("Down", "Down", "Return")
        picked = deadline_poll("a race to be picked", lambda: self.r.fresh(race).name or None, timeout=10)
        self.check(picked, "D20 sheet: a race picked from the keyboard", picked)
        modifier = found["txtStrModifier"][0]
        deadline_poll("the race's modifiers", lambda: self.r.text(modifier).strip(), timeout=10)
        klass = found["cmbClass"][0]
        self.tab_to(klass, inputs, "the class box")
        self.drop_down()
        self.x.key("Down", "Return")
        class_edit = next(c for c in klass if c is not None and c.getRoleName() == "text")
        picked_class = deadline_poll("a class to be picked", lambda: (lambda t: t if t != "Class" else None)(self.r.text(class_edit)), timeout=10)
        self.check(picked_class, "D20 sheet: a class picked from the keyboard", picked_class)
        roll = found["cmdRollAtt"][0]
        self.tab_to(roll, inputs, "ROLL!")
        self.x.key("space")
        rolled = ["txtBaseStr", "txtBaseCon", "txtBaseDex", "txtBaseInt", "txtBaseWis", "txtBaseCha",
                  "txtStrMod", "txtConMod", "txtDexMod", "txtIntMod", "txtWisMod", "txtChaMod", "txtHitPoints", "txtGold"]
        values = {}

        def all_numbers():
            values.update({c: self.r.text(found[c][0]).strip() for c in rolled})
            return all(re.fullmatch(r"-?\d+", v) for v in values.values())
        try:
            deadline_poll("the rolled numbers", all_numbers, timeout=15)
        except Timeout:
            pass
        self.check(all(re.fullmatch(r"-?\d+", v) for v in values.values()),
                   "D20 sheet: ROLL! from the keyboard fills in the scores, hit points and gold",
                   ", ".join(f"{k}={v!r}" for k, v in values.items()))
        self.top_level_from_sheet(main)
        self.close_child(main, "New D20 Character")
        captions = deadline_poll("the main menu to come back", lambda: (lambda c: c if c == ["Creation", "Game Master", "World Information", "About"] else None)(
            [e.name for e in self.menu_bar_entries(self._main_frame())[1]]), timeout=10)
        self.check(captions, "D20 sheet closed: the main menu is back in the bar")

    def popup_list_shown(self):
        # A combo box's list drops down in a window of its own that the window manager leaves alone.
        return self._override_redirect_popup()

    def drop_down(self):
        self.popup_baseline = self._override_redirect_popups()
        self.x.key("alt+Down")
        deadline_poll("the list to drop down", self.popup_list_shown, timeout=10)

    def _override_redirect_popups(self):
        out = run(["xwininfo", "-root", "-children"], self.session.env)
        found = set()
        for wid in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M):
            attrs = run(["xwininfo", "-id", wid], self.session.env)
            if "Override Redirect State: yes" in attrs and "Map State: IsViewable" in attrs:
                found.add(wid)
        return found

    def _override_redirect_popup(self):
        new = self._override_redirect_popups() - self.popup_baseline
        return next(iter(new)) if new else None

    def top_level_from_sheet(self, main):
        """The sheet's own menus open the equipment, skill and spell windows: sizable top-levels."""
        for key, title in (("e", "Equipment D20"), ("s", "Skill D20 List"), ("p", "D20 Spell List")):
            self.activate(main)
            self.x.key(f"alt+{key}")
            win = self.wait_window(title)
            deadline_poll(f"{title} to be maximized", lambda: {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= set(self.x.atoms(win, "_NET_WM_STATE")), timeout=20)
            self.check(True, f'"{title}" opens maximized from the sheet\'s menu (Alt+{key.upper()})')
            self.check_border(win, f'"{title}"', "sizable")
            self.x.wm_close(win)
            self.wait_gone(win, f"{title} to close")

    def close_child(self, main, title):
        """Closes the active child window with the mouse."""
        self.activate(main)
        # A maximized child shows its own close button at the right end of the main menu bar.
        bar, _ = self.menu_bar_entries(self._main_frame())
        x, y, w, h = self.r.extents(bar)
        self.x.move(x + w - 8 * self.scale, y + h / 2)
        self.x.click(1)
        deadline_poll(f'"{title}" to close', lambda: f"[{title}]" not in (self.x.string_prop(main, "_NET_WM_NAME") or ""), timeout=20)

    def setting_sheet(self, main):
        self.activate(main)
        self.x.key("alt+c")
        deadline_poll("the Creation menu", self.popup_shown)
        self.x.key("q")
        self.x.key("n")
        frame, surface, found = self.check_sheet("frmNewQuel", "Quellmar Character Information")
        if self.args.layout_only:
            self.close_child(main, "Quellmar Character Information")
            return
        name = found["txtName"][0]
        race = found["cmbRace"][0]
        self.wait_focus(name, "the name box")
        attributes = ["txtStr", "txtDex", "txtPer", "txtCha", "txtInt", "txtWil", "txtSpd", "txtCon", "txtCombat", "txtMagic", "txtHitPoints"]
        race_edit = next(c for c in race if c is not None and c.getRoleName() == "text")

        def state():
            return (self.r.text(race_edit), tuple(self.r.text(found[c][0]) for c in attributes))
        before = state()
        x, y, w, h = self.r.extents(race)
        self.x.move(x + w / 3, y + h / 2)
        self.x.click(5, repeat=3)
        self.x.click(4, repeat=1)
        # The wheel events are handled before the typing that follows them reaches the name box.
        self.x.type("Zed")
        deadline_poll("the typed name", lambda: self.r.text(name) == "Zed", timeout=15)
        after = state()
        self.check(after == before and not self.r.focused(race),
                   "setting sheet: the wheel over cmbRace without the focus changes nothing",
                   "" if after == before else f"race {before[0]!r} -> {after[0]!r}, attributes {before[1]} -> {after[1]}")

        # A long entry picked by the user is shown from its start.
        inputs = self.focus_candidates(surface)
        self.tab_to(race, inputs, "the race box")
        self.drop_down()
        self.x.key("Home", "Down", "Down", "Return")
        deadline_poll('"Krograis (Green)" in the race box', lambda: self.r.text(race_edit) == "Krograis (Green)", timeout=10)
        caret = self.r.caret(race_edit)
        self.check(caret == 0, 'setting sheet: "Krograis (Green)" picked by the user is shown from its start',
                   "" if caret == 0 else f"cursor at {caret} of {len('Krograis (Green)')}: the box scrolls to keep it in view")
        self.close_child(main, "Quellmar Character Information")

    def colour_map(self, main):
        self.activate(main)
        self.x.key("alt+w")
        deadline_poll("the World Information menu", self.popup_shown)
        self.x.key("m")
        deadline_poll("the maps window", lambda: self._child_frame("Quellmar Maps"))
        deadline_poll("the maps window's menus", lambda: "World Map" in [e.name for e in self.menu_bar_entries(self._main_frame())[1]])
        self.x.key("alt+w")
        deadline_poll("the World Map menu", self.popup_shown)
        self.x.key("c")
        cmap = self.wait_window("Color Map of Quellmar")
        self.check_border(cmap, "colour map", "fixed single")
        self.check_centred(cmap, "colour map")
        self.x.wm_close(cmap)
        self.wait_gone(cmap, "the colour map to close")
        self.close_child(main, "Quellmar Maps")

    def exit_through_window_manager(self, main, program):
        self.x.wm_close(main)
        try:
            rc = program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            rc = None
        self.check(rc == 0, "the program exits with status 0 when its last window closes through the window manager", f"exit status {rc}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quelgen")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--layout-only", action="store_true", help="only open the sheets and check their layout")
    parser.add_argument("--time-limit", type=float, default=480, help="seconds before the run gives up")
    args = parser.parse_args()
    if args.scale != 1:
        args.layout_only = True

    def give_up(signum, frame):
        raise Timeout(f"signal {signum}: giving up")
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGINT, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(int(args.time_limit))

    test = Test(args)
    error = None
    try:
        test.run()
    except Exception as e:
        error = e
        traceback.print_exc()
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        if error is not None:
            for name in ("quelgen", "openbox"):
                log = test.session.log_of(name).strip()
                if log:
                    print(f"--- {name} log ---\n{log}", file=sys.stderr)
        left = test.session.stop()
    failed = [r for r in test.results if not r[0]]
    if left:
        print(f"FAIL  processes left behind: {left}")
    print(f"\n{len(test.results) - len(failed)} passed, {len(failed)} failed" + (", run broken off" if error else ""))
    for ok, name, detail in failed:
        print(f"  failed: {name}" + (f"  [{detail}]" if detail else ""))
    return 1 if failed or error or left else 0


if __name__ == "__main__":
    sys.exit(main())
