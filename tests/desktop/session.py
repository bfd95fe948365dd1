"""Processes of a private desktop session: waiting with a deadline, starting programs so that every
one of them is ended again, a private D-Bus session with the accessibility bus, and the two display
servers the tests run on (Xvfb with openbox; GNOME's mutter headless and KDE's KWin virtual, both
with XWayland).

    python3 session.py --watchdog MARKER    (started by Session itself; ends what carries MARKER)
"""

import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

MARKER_VARIABLE = "QUELGEN_DESKTOP_RUN"


class Timeout(Exception):
    pass


class GiveUp(BaseException):
    """The run's time limit, or a signal to stop: not an Exception, so that no poll retries on it."""


def deadline_poll(what, probe, timeout=20.0, interval=0.05):
    """Calls probe until it returns something true; raises Timeout with `what` when time is up."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Timeout:  # a wait inside the probe ran out: no retry makes up for it
            raise
        except Exception as e:  # the probed object may be half built; try again
            last_error = e
        if time.monotonic() > end:
            raise Timeout(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))
        time.sleep(interval)


def poll_or_none(what, probe, timeout=10.0):
    """deadline_poll for a check that reports a miss instead of breaking the run off."""
    try:
        return deadline_poll(what, probe, timeout)
    except Timeout:
        return None


def run(argv, env, check=False, binary=False, timeout=30):
    out = subprocess.run(argv, env=env, capture_output=True, timeout=timeout)
    if check and out.returncode != 0:
        raise RuntimeError(f"{' '.join(argv)} failed: {out.stderr.decode(errors='replace')}")
    return out.stdout if binary else out.stdout.decode(errors="replace")


# ---------------------------------------------------------------------------------------------
# Ending processes

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _child_setup():
    # Own process group, so the whole group can be ended; and die with the test if it is killed.
    os.setpgid(0, 0)
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def marked_processes(marker):
    """Processes whose environment carries the run's marker, this one left out."""
    needle = f"{MARKER_VARIABLE}={marker}".encode()
    me = os.getpid()
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == me:
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if needle in f.read().split(b"\0"):
                    found.append(int(pid))
        except OSError:
            pass
    return found


def end_marked(marker, rounds=50, kill_from=20, pause=0.1):
    """Ends whatever carries the marker, with SIGTERM first and SIGKILL later; returns what is left.
    Catches what a child started in a group or session of its own (D-Bus activation, the bus
    launcher's daemon)."""
    for attempt in range(rounds):
        left = marked_processes(marker)
        if not left:
            return []
        for pid in left:
            try:
                os.kill(pid, signal.SIGTERM if attempt < kill_from else signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(pause)  # between rounds of signals, not a wait for a condition
    return marked_processes(marker)


def _watchdog(marker):
    # Waits for the test to close the pipe, or to die, then ends what it left behind.
    sys.stdin.buffer.read()
    end_marked(marker, rounds=40, kill_from=15, pause=0.2)


# ---------------------------------------------------------------------------------------------
# Sessions

class Session:
    """A private D-Bus session with the accessibility bus; subclasses add a display server. Every
    process started through spawn() is ended by stop(), and a watchdog ends them even when the test
    is killed."""

    def __init__(self):
        self.marker = "quelgen-desktop-" + uuid.uuid4().hex
        self.procs = []  # (name, Popen)
        self.tmp = tempfile.mkdtemp(prefix="quelgen-desktop-")
        self.env = dict(os.environ)
        for k in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                  "QT_QPA_PLATFORM", "XAUTHORITY", "SESSION_MANAGER", "XDG_SESSION_TYPE",
                  "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION"):
            self.env.pop(k, None)
        self.env[MARKER_VARIABLE] = self.marker  # finds stray descendants at the end
        self.env["XDG_RUNTIME_DIR"] = os.path.join(self.tmp, "run")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.env["HOME"] = self.tmp  # the window managers and Qt keep their settings away from the user's
        watchdog_env = {k: v for k, v in os.environ.items() if k != MARKER_VARIABLE}
        self.watchdog = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--watchdog", self.marker],
                                         stdin=subprocess.PIPE, env=watchdog_env, start_new_session=True)

    def spawn(self, name, argv, env=None, pass_fds=(), stdout=None, stderr=None):
        log = open(os.path.join(self.tmp, name + ".log"), "wb")
        p = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                             stdout=stdout if stdout is not None else log,
                             stderr=stderr if stderr is not None else log,
                             pass_fds=pass_fds, preexec_fn=_child_setup)
        self.procs.append((name, p))
        return p

    def path(self, name):
        return os.path.join(self.tmp, name)

    def log_of(self, name):
        try:
            with open(self.path(name + ".log"), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def read_line_from(self, fd, what, timeout=30):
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

    def start_dbus(self):
        # In the foreground: a forked daemon would escape the clean-up.
        r, w = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={w}"],
                   pass_fds=(w,))
        os.close(w)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.read_line_from(r, "the D-Bus address")

    def start_accessibility_bus(self):
        # Must be there before the program starts, or the program never sees it.
        self.spawn("atspi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        deadline_poll("the accessibility bus", self._atspi_bus_up, timeout=30)

    def ask_for_accessibility(self):
        # Desktops turn the toolkits' accessibility on through the bus when a screen reader is wanted.
        run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
             "variant:boolean:true"], self.env, check=True)

    def _atspi_bus_up(self):
        out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             env=self.env, capture_output=True, text=True, timeout=10)
        return out.returncode == 0 and "unix:" in out.stdout

    def use_in_this_process(self):
        """The session's buses and display for the checks run from this process (AT-SPI)."""
        for k in ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"):
            if k in self.env:
                os.environ[k] = self.env[k]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def stop(self):
        """Ends every process of the run; returns the ids of any that would not end."""
        for name, p in reversed(self.procs):  # the program first, then the rest in reverse order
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
        left = end_marked(self.marker)
        self.watchdog.stdin.close()
        self.watchdog.wait(timeout=30)
        subprocess.run(["rm", "-rf", self.tmp])
        return left


class XvfbSession(Session):
    """Xvfb, D-Bus, the accessibility bus and openbox, started in that order."""

    def start(self, width, height):
        # -displayfd lets the server pick a free display number itself.
        r, w = os.pipe()
        self.spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{width}x{height}x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(w,))
        os.close(w)
        self.env["DISPLAY"] = ":" + self.read_line_from(r, "Xvfb's display number")
        self.start_dbus()
        self.start_accessibility_bus()
        self.spawn("openbox", ["openbox", "--sm-disable"])
        deadline_poll("openbox to manage the screen", self._wm_up, timeout=30)

    def _wm_up(self):
        return "window id" in run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], self.env)


# What a GNOME login puts into the session's environment.
GNOME_LOGIN = {"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_DESKTOP": "gnome",
               "DESKTOP_SESSION": "gnome", "GDMSESSION": "gnome"}


class MutterSession(Session):
    """GNOME's compositor headless with XWayland on a virtual monitor, inside a private D-Bus session
    with the accessibility bus. Mutter hands its display variables to the command it starts; that
    command writes them down for the test and then holds the session open until it is ended."""

    def start(self, width, height):
        x11_sockets = "/tmp/.X11-unix"
        if os.path.isdir(x11_sockets) and os.stat(x11_sockets).st_mode & 0o1777 != 0o1777:
            # Mutter refuses to start XWayland unless the socket folder has the usual mode; a
            # folder made by hand with the default umask lacks it.
            os.chmod(x11_sockets, 0o1777)
            print(f"NOTE  {x11_sockets} given its usual mode 1777 so that XWayland can start", flush=True)
        self.env.update(GNOME_LOGIN)
        self.start_dbus()
        self.start_accessibility_bus()
        self.ask_for_accessibility()
        found = self.path("display-variables.json")
        self.spawn("mutter", ["mutter", "--headless", "--wayland", "--virtual-monitor", f"{width}x{height}", "--",
                              sys.executable, os.path.abspath(__file__), "--hold", found])
        variables = deadline_poll("mutter to start XWayland and the session command", lambda: self._read(found),
                                  timeout=60)
        self.env.update(variables)
        deadline_poll("mutter to manage the X screen", self._wm_up, timeout=30)

    @staticmethod
    def _read(path):
        try:
            with open(path, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def _wm_up(self):
        return "window id" in run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], self.env)


# What a Plasma login puts into the session's environment; KDE_SESSION_VERSION is KWin's major version.
PLASMA_LOGIN = {"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "KDE", "XDG_SESSION_DESKTOP": "KDE",
                "DESKTOP_SESSION": "plasmawayland", "KDE_FULL_SESSION": "true"}


def kwin_major_version(kwin):
    out = subprocess.run([kwin, "--version"], capture_output=True, text=True, timeout=30).stdout
    found = re.search(r"(\d+)\.\d+", out)
    return found.group(1) if found else "5"


class KwinSession(MutterSession):
    """KDE's compositor on a virtual framebuffer with XWayland, inside a private D-Bus session with
    the accessibility bus. kwin_wayland carries a file capability that a container refuses to
    honour, so a plain copy of it is started; the copy has none."""

    def start(self, width, height):
        kwin = self.path("kwin_wayland")
        subprocess.run(["cp", shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", kwin], check=True)
        self.env.update(PLASMA_LOGIN, KDE_SESSION_VERSION=kwin_major_version(kwin))
        self.start_dbus()
        self.start_accessibility_bus()
        self.ask_for_accessibility()
        found = self.path("display-variables.json")
        hold = self.path("hold.sh")  # --exit-with-session takes a program without arguments
        with open(hold, "w", encoding="utf-8") as f:
            f.write(f"#!/bin/sh\nexec {sys.executable} {os.path.abspath(__file__)} --hold {found}\n")
        os.chmod(hold, 0o755)
        # KWin 6 without the rest of Plasma installed crashes when told it runs in a full KDE
        # session; the programs of the session still are.
        kwin_env = {k: v for k, v in self.env.items() if k != "KDE_FULL_SESSION"}
        self.spawn("kwin", [kwin, "--virtual", "--xwayland", "--width", str(width), "--height", str(height),
                            "--no-lockscreen", "--no-global-shortcuts", "--exit-with-session", hold], env=kwin_env)
        variables = deadline_poll("KWin to start XWayland and the session command", lambda: self._read(found),
                                  timeout=60)
        self.env.update(variables)
        deadline_poll("KWin to manage the X screen", self._wm_up, timeout=30)


def _hold(path):
    # Runs as mutter's session command: writes down the display variables, then keeps the session
    # open until the test ends it.
    wanted = {k: os.environ[k] for k in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY") if os.environ.get(k)}
    with open(path + ".part", "w", encoding="utf-8") as f:
        json.dump(wanted, f)
    os.rename(path + ".part", path)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        signal.pause()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--watchdog":
        _watchdog(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "--hold":
        _hold(sys.argv[2])
    else:
        sys.exit(__doc__)
