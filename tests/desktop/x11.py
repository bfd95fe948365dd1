"""The X server's view of the program: window properties, geometry, screen pixels, and real key and
pointer events through XTEST (xprop, xwininfo, xdotool, wmctrl, ImageMagick's import)."""

import re

from session import deadline_poll, run

# Motif hint bits.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 1, 2, 8, 16
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 32, 64

MAXIMIZED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


def motif_withholds(motif, functions_wanted_away, decorations_wanted_away):
    """Whether Motif hints ask for none of the given functions and buttons. With the ALL bit set the
    other bits name what is taken away."""
    if not motif:
        return False
    flags, functions, decorations = motif[:3]

    def absent(value, all_bit, bits):
        return all(bool(value & b) for b in bits) if value & all_bit else not any(value & b for b in bits)
    return bool(flags & MWM_HINTS_FUNCTIONS) and bool(flags & MWM_HINTS_DECORATIONS) and \
        absent(functions, MWM_FUNC_ALL, functions_wanted_away) and \
        absent(decorations, MWM_DECOR_ALL, decorations_wanted_away)


class X:
    """One X display, as the environment names it."""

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


    # Waiting on the window manager -------------------------------------------------------------
    def only_client(self):
        clients = self.client_list()
        return clients[0] if len(clients) == 1 else None

    def wait_window(self, title, timeout=30):
        return deadline_poll(f'the window "{title}"', lambda: self.window_named(title), timeout)

    def wait_gone(self, win, what, timeout=30):
        return deadline_poll(what, lambda: win not in self.client_list(), timeout)

    def wait_active(self, win, timeout=20):
        return deadline_poll(f"window {win} to become active", lambda: self.active() == win, timeout)

    def activate_and_wait(self, win):
        self.activate(win)
        self.wait_active(win)

    def maximized(self, win):
        return MAXIMIZED <= set(self.atoms(win, "_NET_WM_STATE"))

    def wait_maximized(self, win, what, timeout=20):
        return deadline_poll(f"{what} to be maximized", lambda: self.maximized(win), timeout)

    def hints(self, win):
        """What the program asks of the window manager, and what the window manager allows."""
        return {"allowed": self.atoms(win, "_NET_WM_ALLOWED_ACTIONS"), "size": self.size_hints(win),
                "motif": self.motif(win)}

    # Popups: a combo box's list and a menu's overflow drop down in override-redirect windows --
    def override_redirect_popups(self):
        out = run(["xwininfo", "-root", "-children"], self.env)
        found = set()
        for wid in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M):
            attrs = run(["xwininfo", "-id", wid], self.env)
            if "Override Redirect State: yes" in attrs and "Map State: IsViewable" in attrs:
                found.add(wid)
        return found

    def new_popup(self, baseline):
        """A popup shown now that was not among baseline."""
        new = self.override_redirect_popups() - baseline
        return next(iter(new)) if new else None
