#!/usr/bin/python3
"""Runs the real quelgen binary in a Wayland desktop session as a user meets it, and checks that it
behaves as on X11. GNOME: mutter headless with XWayland on a 1280 x 800 virtual monitor; KDE Plasma:
KWin on a virtual framebuffer with XWayland. Both inside a private D-Bus session with the
accessibility bus, and with the variables the desktop's login sets. The program is started with no
platform of the test's choosing, so it picks its own. It is driven with real key and pointer events
on the session's X display.

    waylandsession.py QUELGEN [--desktop gnome|kde] [--hide-wayland-plugin]

--hide-wayland-plugin runs it as on a machine without qt6-wayland: a copy of the binary with a
qt.conf beside it that points Qt at the system's plugins less the Wayland platform plugins.

Every check is reported as PASS or FAIL; the run fails when one does. Every process started here is
ended again, whatever happens.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree

from atspi import Reader
from checks import ABOUT_TITLE, COLOUR_MAP_TITLE, D20_TITLE, Checks, load_inputs, run_checked
from session import KwinSession, MutterSession, deadline_poll, poll_or_none
from x11 import X

SCREEN = (1280, 800)


def system_plugin_dir():
    try:
        out = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True, text=True,
                             timeout=30).stdout.strip()
        if out and os.path.isdir(out):
            return out
    except OSError:
        pass
    found = glob.glob("/usr/lib/*/qt6/plugins")
    return found[0] if found else None


def wayland_plugins(plugin_dir):
    return sorted(glob.glob(os.path.join(plugin_dir, "platforms", "libqwayland*.so")))


def without_wayland_plugin(binary, plugin_dir, folder):
    """A copy of binary whose Qt sees every plugin of plugin_dir except the Wayland platforms."""
    plugins = os.path.join(folder, "plugins")
    os.makedirs(os.path.join(plugins, "platforms"))
    for entry in os.listdir(plugin_dir):
        if entry != "platforms":
            os.symlink(os.path.join(plugin_dir, entry), os.path.join(plugins, entry))
    hidden = set(wayland_plugins(plugin_dir))
    for path in glob.glob(os.path.join(plugin_dir, "platforms", "*")):
        if path not in hidden:
            os.symlink(path, os.path.join(plugins, "platforms", os.path.basename(path)))
    copy = os.path.join(folder, "bin", os.path.basename(binary))
    os.makedirs(os.path.dirname(copy))
    shutil.copy2(binary, copy)
    with open(os.path.join(folder, "bin", "qt.conf"), "w", encoding="utf-8") as f:
        f.write(f"[Paths]\nPlugins = {plugins}\n")
    return copy


class Test:
    def __init__(self, args):
        self.args = args
        self.session = KwinSession() if args.desktop == "kde" else MutterSession()
        self.checks = Checks(None, None, 1)
        self.x = None
        self.r = None

    def check(self, ok, name, detail=""):
        return self.checks.check(ok, name, detail)

    def run(self):
        plugin_dir = system_plugin_dir()
        present = wayland_plugins(plugin_dir) if plugin_dir else []
        # The run with the plugin means something only where Qt could run natively on Wayland.
        self.check(present, "Qt's Wayland platform plugin is installed (qt6-wayland)", f"plugins in {plugin_dir}")
        binary = self.args.quelgen
        if self.args.hide_wayland_plugin:
            binary = without_wayland_plugin(binary, plugin_dir, self.session.path("hidden"))
            self.checks.note("Qt's Wayland platform plugins are hidden from the program")

        self.session.start(*SCREEN)
        self.session.use_in_this_process()
        self.x = X(self.session.env)
        self.r = Reader()
        self.checks.x, self.checks.r = self.x, self.r
        self.checks.note("session: " + ", ".join(f"{k}={self.session.env.get(k)}" for k in (
            "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY", "DISPLAY")))
        env = {k: v for k, v in self.session.env.items() if not k.startswith("QT_")}
        self.stderr_path = self.session.path("quelgen-stderr.log")
        program = self.session.spawn("quelgen", [binary], env=env, stderr=open(self.stderr_path, "wb"))

        self.splash()
        main = self.checks.wait_main_window()
        self.d20_sheet(main)
        self.about_box(main)
        cmap = self.colour_map(main)
        self.top_level_outlives_main_window(main, cmap, program)
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            self.checks.check_quiet(f.read(), "nothing on standard error in the whole run")

    def splash(self):
        c = self.checks
        splash = poll_or_none("the splash window", self.x.only_client, timeout=60)
        if not c.check(splash, "splash: comes up on the session's X display, so the program runs through XWayland"):
            raise AssertionError("the program did not come up as an X client; on native Wayland none of the "
                                 "X checks can be made")
        c.check_splash_window(splash)
        if self.args.desktop == "kde":
            # KWin leaves minimize to every window that is not a special kind, whatever it asks for:
            # its own choice, as openbox's is.
            c.check_wm_offers_none_of(splash, "splash", ["MAXIMIZE"])
            c.note_wm_offers(splash, "splash")
        else:
            c.check_wm_offers_none_of(splash, "splash", ["MINIMIZE", "MAXIMIZE"])
        c.dismiss_splash_with_a_key(splash)

    def d20_sheet(self, main):
        self.checks.open_from_menu(main, "c", "d", "n")
        frame, surface = self.r.sheet_surface(D20_TITLE)
        rows = [row for row in load_inputs("frmNewD20")
                if row["control"] in ("cmbRace", "cmbClass", "cmdRollAtt", "txtStrModifier", "txtGold")]
        found, _ = self.r.locate(surface, rows, self.checks.px, 1)
        missing = [row["control"] for row in rows if row["control"] not in found]
        if not self.check(not missing, "D20 sheet: the race and class boxes, ROLL! and the results stand at their places",
                          f"not found: {missing}"):
            return
        race, klass = found["cmbRace"][0], found["cmbClass"][0]
        self.checks.check_click_leaves_list_open(race, "D20 sheet, race box", self.r.combo_text(race))
        picked = self.checks.pick_with_a_click(race, "the race box", downs=2)
        modifier = poll_or_none("the race's modifiers", lambda: self.r.text(found["txtStrModifier"][0]).strip())
        self.check(modifier, "D20 sheet: a race picked with the mouse fills in its modifiers", f"{picked}, Str {modifier!r}")
        # The class list has entries only once a race is picked.
        self.checks.check_click_leaves_list_open(klass, "D20 sheet, class box", self.r.combo_text(klass))
        self.checks.pick_with_a_click(klass, "the class box", downs=1)
        x, y, w, h = self.r.extents(found["cmdRollAtt"][0])
        self.x.move(x + w / 2, y + h / 2)
        self.x.click(1)
        gold = poll_or_none("the rolled gold", lambda: re.fullmatch(r"\d+", self.r.text(found["txtGold"][0]).strip()))
        self.check(gold, "D20 sheet: a click on ROLL! rolls", f"gold {self.r.text(found['txtGold'][0])!r}")
        self.checks.close_child(main, D20_TITLE)

    def about_box(self, main):
        about = self.checks.open_about(main)
        if not self.check(about, "about box: Alt+A opens it"):
            return
        self.checks.check_about_window(about, slack=2)
        self.checks.check_wm_offers_none_of(about, "about box", ["MAXIMIZE"])
        self.checks.close_by_window_manager(about, "the about box")

    def colour_map(self, main):
        self.checks.open_from_menu(main, "w", "m")
        deadline_poll("the maps window's menus", lambda: "World Map" in self.r.main_menu_captions())
        self.checks.open_from_menu(main, "w", "c")
        cmap = poll_or_none("the colour map", lambda: self.x.window_named(COLOUR_MAP_TITLE), timeout=30)
        if not self.check(cmap, "colour map: opens from the maps window's menu"):
            return None
        self.checks.check_border(cmap, "colour map", "fixed single")
        self.checks.check_asks_no_buttons(cmap, "colour map", minimize_allowed=True)
        self.checks.check_wm_offers_none_of(cmap, "colour map", ["MAXIMIZE"])
        return cmap

    def top_level_outlives_main_window(self, main, cmap, program):
        """Closing the main window leaves the colour map open; closing that ends the program."""
        self.x.wm_close(main)
        self.x.wait_gone(main, "the main window to close")
        if cmap:
            # An answer from the program about the window proves both alive after the main window went.
            alive = poll_or_none("the colour map through AT-SPI", lambda: self.r.top_frame(COLOUR_MAP_TITLE))
            self.check(alive and program.poll() is None and cmap in self.x.client_list(),
                       "the colour map stays open, and the program running, after the main window closes")
            self.x.wm_close(cmap)
        self.checks.check_exit_status(program, "the program exits with status 0 when its last window closes")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quelgen")
    parser.add_argument("--desktop", choices=("gnome", "kde"), default="gnome")
    parser.add_argument("--hide-wayland-plugin", action="store_true")
    parser.add_argument("--time-limit", type=float, default=480, help="seconds before the run gives up")
    args = parser.parse_args()
    test = Test(args)
    return run_checked(test, test.session, args.time_limit, ("quelgen", "quelgen-stderr", "mutter", "kwin"))


if __name__ == "__main__":
    sys.exit(main())
