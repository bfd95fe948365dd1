#!/usr/bin/python3
"""Runs the real quelgen binary on a private Xvfb display with openbox, a private D-Bus session and
the AT-SPI bus, drives it with real X key and pointer events and checks what the X server, the
screen and a screen reader see.

    realdisplay.py QUELGEN [--scale 2] [--layout-only]

Every check is reported as PASS or FAIL; the run fails when one does. Every process started here is
ended again, whatever happens.
"""

import argparse
import re
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree

from atspi import Reader
import spokennames
from placement import FramePlaces, check_first_place, frame_of
from checks import ABOUT_TITLE, COLOUR_MAP_TITLE, D20_TITLE, MAIN_MENU, Checks, design_client_size, load_inputs, run_checked
from session import XvfbSession, deadline_poll, poll_or_none, run
from x11 import X

# Seconds a wait for something that must come may take: generous, so that a machine loaded by other
# work slows the run but never fails it. Each wait ends as soon as its condition holds.
LOADED = 60


class Test:
    def __init__(self, args):
        self.args = args
        self.scale = args.scale
        self.session = XvfbSession()
        self.x = None
        self.r = None
        self.checks = Checks(None, None, args.scale)

    def check(self, ok, name, detail=""):
        return self.checks.check(ok, name, detail)

    def px(self, twips):
        return self.checks.px(twips)

    # The run -----------------------------------------------------------------------------------
    def run(self):
        width, height = (1280, 1024) if self.scale == 1 else (1280 * self.scale, 1024 * self.scale)
        self.session.start(width, height)
        self.session.use_in_this_process()
        self.x = X(self.session.env)
        self.r = Reader()
        self.checks.x, self.checks.r = self.x, self.r
        self.frames = FramePlaces(self.session)
        env = dict(self.session.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_LOGGING_RULES"] = "qt.qpa.*=false"
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        program = self.session.spawn("quelgen", [self.args.quelgen], env=env)

        self.splash()
        main = self.main_window()
        if self.scale == 1:
            self.restored_main_window(main)
            self.about_box(main)
            self.about_box_for_a_reader(main)
            self.religion(main)
        self.d20_sheet(main)
        if self.scale == 1:
            self.character_sheet_from_a_closed_sheet(main)
        self.setting_sheet(main)
        if self.scale == 1:
            self.colour_map(main)
        self.exit_through_window_manager(main, program)

    def splash(self):
        c = self.checks
        splash = c.wait_splash()
        c.check_splash_window(splash)
        # The first window: no frame is known before the window manager frames it, so it may move.
        self.note_first_place(splash, "splash")
        c.note_wm_offers(splash, "splash")  # openbox ignores part of the request: its own choice
        c.dismiss_splash_with_a_key(splash)

    def main_window(self):
        main = self.checks.wait_main_window()
        self.check_first_place(main, "main window")
        self.checks.check_border(main, "main window", "sizable")
        frame = deadline_poll("the main window through AT-SPI", self.r.main_frame)
        g = self.x.geometry(main)
        self.r.ratio = 1.0
        self.r.ratio = g["w"] / self.r.extents(frame)[2]
        if self.r.ratio != 1:
            self.checks.note(f"AT-SPI reports {1 / self.r.ratio:g} units to a screen pixel")
        captions = self.r.main_menu_captions()
        self.check(captions == MAIN_MENU, "main window: the screen reader announces the menu entries by their captions",
                   f"{captions}")
        self.x.wait_active(main)
        self.x.key("alt+c")
        menu = deadline_poll("the Creation menu to open", self.r.popup_shown)
        items = [c.name for c in menu if c is not None and self.r.role_name(c) == "menu item"]
        self.check(items == ["D20 Rules", "Quellmar Rules", "House Rules"],
                   "main window: the Creation menu announces its entries by their captions", f"{items}")
        self.x.key("Escape")
        self.x.key("Escape")
        deadline_poll("the Creation menu to close", lambda: not self.r.popup_shown())
        return main

    def about_opens(self, open_it):
        """Whether open_it() brings up the about box; closes it again through the window manager."""
        open_it()
        about = poll_or_none("the about box", lambda: self.x.window_named(ABOUT_TITLE), timeout=LOADED)
        if about:
            self.checks.close_by_window_manager(about, "the about box")
        return bool(about)

    def ready_for_input(self, main):
        """The window manager has made the main window active, and the program has taken that in: a
        click that comes before the program's own activation can be undone by it."""
        self.x.activate_and_wait(main)
        deadline_poll("the program to take the main window as active",
                      lambda: self.r.has(self.r.main_frame(), self.r.pyatspi.STATE_ACTIVE), timeout=LOADED)

    def menu_opens(self, name, timeout=LOADED):
        """Whether a menu popup comes up; closes it again."""
        ok = poll_or_none(f"{name} to open", self.r.popup_shown, timeout) is not None
        self.x.key("Escape")
        deadline_poll("the menu to close", lambda: not self.r.popup_shown())
        return ok

    def restored_main_window(self, main):
        self.x.wm_state(main, "remove", "maximized_vert", "maximized_horz")
        deadline_poll("the main window to be restored", lambda: not self.x.maximized(main))
        width, height = design_client_size("mdiQuellmarMain")
        want = (round(self.px(width)), round(self.px(height)))
        frame = self.r.main_frame()

        def area():
            bar, _ = self.r.menu_bar_entries(frame)
            g = self.x.geometry(main)
            _, by, _, bh = self.r.extents(bar)
            below_bar = g["y"] + g["h"] - (by + bh)
            return (g["w"], below_bar) if g["w"] < 600 else None
        size = deadline_poll("the restored size", area)
        self.check(size == want, f"main window restored: client area below the menu bar is {width} x {height} twips",
                   f"{size[0]}x{size[1]} instead of {want[0]}x{want[1]}")
        self.checks.check_centred(main, "main window restored")
        # Every entry of the main menu stays reachable at this width, by mouse and by access key.
        self.ready_for_input(main)
        for caption, key in (("Creation", "c"), ("Game Master", "g"), ("World Information", "w")):
            self.x.key(f"alt+{key}")
            ok = self.menu_opens(f"the {caption} menu by its access key")
            self.x.key("Escape")
            self.check(ok, f"main window restored: Alt+{key.upper()} opens {caption}")
        self.check(self.about_opens(lambda: self.x.key("alt+a")), "main window restored: Alt+A opens the about box")
        self.ready_for_input(main)
        bar, entries = self.r.menu_bar_entries(frame)
        mg = self.x.geometry(main)
        hidden = 0
        for e in entries:
            name = e.name
            x, y, w, h = self.r.extents(e)
            inside = self.r.showing(e) and w > 0 and x >= mg["x"] and x + w <= mg["x"] + mg["w"]
            if inside:
                def click():
                    self.x.move(x + w / 2, y + h / 2)
                    self.x.click(1)
                if name == "About":
                    ok = self.about_opens(click)
                else:
                    click()
                    ok = self.menu_opens(f"{name} by a click")
            else:
                ok = self.via_overflow(main, name, hidden)
                hidden += 1
            self.check(ok, f"main window restored: {name} can be reached with the mouse",
                       "" if inside else "not on the bar itself")
            self.ready_for_input(main)
        self.x.wm_state(main, "add", "maximized_vert", "maximized_horz")
        self.x.wait_maximized(main, "the main window again")

    def via_overflow(self, main, name, row):
        """An entry pushed off the bar must be in the popup of Qt's overflow button at the bar's right
        end; `row` is its place among the entries pushed off."""
        bar, _ = self.r.menu_bar_entries(self.r.main_frame())
        x, y, w, h = self.r.extents(bar)
        baseline = self.x.override_redirect_popups()
        self.x.move(x + w - 4 * self.scale, y + h / 2)
        self.x.click(1)
        popup = poll_or_none("the overflow menu", lambda: self.x.new_popup(baseline), timeout=LOADED)
        if not popup:
            return False
        g = self.x.geometry(popup)
        row_height = 22 * self.scale
        ok = False
        if g["h"] >= (row + 1) * row_height:
            def click():
                self.x.move(g["x"] + g["w"] / 2, g["y"] + row * row_height + row_height / 2 + 2)
                self.x.click(1)
            if name == "About":
                ok = self.about_opens(click)
            else:
                click()
                ok = poll_or_none(f"{name} to open", self.r.popup_shown, timeout=LOADED) is not None
        else:
            self.checks.note(f"the overflow menu is {g['w']}x{g['h']} px: too small to hold {name}")
        for _ in range(3):
            self.x.key("Escape")
        if not poll_or_none("the menus to close", lambda: not self.x.new_popup(baseline), timeout=5):
            # A popup without the keyboard: a click outside it closes it.
            mg = self.x.geometry(main)
            self.x.move(mg["x"] + mg["w"] / 2, mg["y"] + mg["h"] - 10)
            self.x.click(1)
            deadline_poll("the menus to close", lambda: not self.x.new_popup(baseline))
        return ok

    def about_box(self, main):
        self.x.activate_and_wait(main)
        self.x.move(1, 1)  # away from where EXIT will be
        about = self.checks.open_about(main)
        self.check(about, "about box: Alt+A opens it")
        self.checks.check_about_window(about, slack=1)
        self.check_first_place(about, "about box")
        self.checks.check_credits_move(about)
        self.checks.check_exit_label(about)

    def about_box_for_a_reader(self, main):
        """The credits read whole, EXIT pressed through AT-SPI, and Escape closing the box."""
        about = self.checks.open_about(main)
        frame = deadline_poll("the about box through AT-SPI", lambda: self.r.top_frame(ABOUT_TITLE))
        spokennames.check_spoken_names(self.checks, "frmAbout", frame)
        spokennames.check_credits_read_whole(self.checks, frame)
        if not spokennames.check_exit_press(self.checks, frame, about):
            self.checks.close_by_window_manager(about, "the about box")
        about = self.checks.open_about(main)
        if not spokennames.check_escape_closes(self.checks, about):
            self.checks.close_by_window_manager(about, "the about box")

    def religion(self, main):
        """Every input heard by its name; the deity box keeps its name after a pick."""
        title = "Quellmar Religion"
        self.checks.open_from_menu(main, "w", "r")
        frame, surface = self.r.sheet_surface(title)
        spokennames.check_spoken_names(self.checks, "frmReligion", surface)
        deity = self.r.find(surface, "combo box", "Deity")
        if self.check(deity is not None, 'religion: the deity box is announced as "Deity"'):
            self.r.tab_to(self.x, deity, self.r.focus_candidates(surface), "the deity box")
            self.drop_down()
            self.x.key("Down", "Return")
            poll_or_none("a deity to be picked", lambda: self.r.combo_text(deity) not in ("", "Dieties"))
            spokennames.check_combo_keeps_its_name(self.checks, "frmReligion", deity, "Deity")
        self.checks.close_child(main, title)

    def check_sheet(self, window, title):
        """Layout at the current scale and screen-reader names of one character sheet."""
        frame, surface = self.r.sheet_surface(title)
        rows = load_inputs(window)
        found, everything = self.r.locate(surface, rows, self.px, self.scale)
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
        boxes = [a for a in everything if self.r.role_name(a) == "text"]
        names = [a.name for a in boxes]
        dupes = sorted({n for n in names if names.count(n) > 1})
        self.check(not dupes, f"{window}: every text box has a name of its own",
                   "shared: " + "; ".join(f'"{d}" x{names.count(d)}' for d in dupes) if dupes else "")
        generic = [n for n in names if not n.strip() or re.fullmatch(r"(txt|cmb)?(Text|Combo|List)?\d*", n.strip())]
        self.check(not generic, f"{window}: no text box is announced by a generic name", f"{generic}")
        spokennames.check_spoken_names(self.checks, window, surface, found)
        return frame, surface, found

    def d20_sheet(self, main):
        self.checks.open_from_menu(main, "c", "d", "n")
        frame, surface, found = self.check_sheet("frmNewD20", D20_TITLE)
        self.check(True, "access keys: Alt+C, D, N opens the D20 sheet")
        want = ["Skills", "Spells", "Equipment"]
        captions = poll_or_none("the sheet's menus in the bar", lambda: self.r.main_menu_captions() == want)
        self.check(captions, "D20 sheet: its menus stand in the main bar while it is active")
        if self.args.layout_only:
            self.checks.close_child(main, D20_TITLE)
            return

        spokennames.check_alt_letter(self.checks, surface, found["txtName"][0], "D20 sheet, Name")
        # A race picked and ROLL! pressed from the keyboard alone.
        inputs = self.r.focus_candidates(surface)
        race = found["cmbRace"][0]
        self.r.tab_to(self.x, race, inputs, "the race list")
        self.drop_down()
        self.x.key("Down", "Down", "Return")
        picked = poll_or_none("a race to be picked", lambda: self.r.text(race))
        self.check(picked, "D20 sheet: a race picked from the keyboard", picked)
        spokennames.check_combo_keeps_its_name(self.checks, "frmNewD20", race, "Race")
        modifier = found["txtStrModifier"][0]
        deadline_poll("the race's modifiers", lambda: self.r.text(modifier).strip(), timeout=LOADED)
        klass = found["cmbClass"][0]
        self.r.tab_to(self.x, klass, inputs, "the class box")
        self.drop_down()
        self.x.key("Down", "Return")
        class_edit = self.r.combo_editor(klass)
        picked_class = deadline_poll("a class to be picked", lambda: (lambda t: t if t != "Class" else None)(self.r.text(class_edit)), timeout=LOADED)
        self.check(picked_class, "D20 sheet: a class picked from the keyboard", picked_class)
        spokennames.check_stray_boxes(self.checks, surface)
        roll = found["cmdRollAtt"][0]
        self.r.tab_to(self.x, roll, inputs, "ROLL!")
        self.x.key("Return")
        rolled = ["txtBaseStr", "txtBaseCon", "txtBaseDex", "txtBaseInt", "txtBaseWis", "txtBaseCha",
                  "txtStrMod", "txtConMod", "txtDexMod", "txtIntMod", "txtWisMod", "txtChaMod", "txtHitPoints", "txtGold"]
        values = {}

        def all_numbers():
            values.update({c: self.r.text(found[c][0]).strip() for c in rolled})
            return all(re.fullmatch(r"-?\d+", v) for v in values.values())
        self.check(poll_or_none("the rolled numbers", all_numbers, timeout=LOADED),
                   "D20 sheet: ROLL! pressed with Enter fills in the scores, hit points and gold",
                   ", ".join(f"{k}={v!r}" for k, v in values.items()))
        self.top_level_from_sheet(main)
        self.checks.close_child(main, D20_TITLE)
        self.check(poll_or_none("the main menu to come back", lambda: self.r.main_menu_captions() == MAIN_MENU),
                   "D20 sheet closed: the main menu is back in the bar")

    def drop_down(self):
        baseline = self.x.override_redirect_popups()
        self.x.key("alt+Down")
        deadline_poll("the list to drop down", lambda: self.x.new_popup(baseline), timeout=LOADED)

    def top_level_from_sheet(self, main):
        """The sheet's own menus open the equipment, skill and spell windows: sizable top-levels."""
        for key, title, window in (("e", "Equipment D20", "frmEquipmentD20"), ("s", "Skill D20 List", "frmSkillD20"),
                                   ("p", "D20 Spell List", None)):
            self.x.activate_and_wait(main)
            self.x.key(f"alt+{key}")
            win = self.x.wait_window(title)
            self.x.wait_maximized(win, title)
            self.check(True, f'"{title}" opens maximized from the sheet\'s menu (Alt+{key.upper()})')
            self.check_first_place(win, f'"{title}"')
            self.checks.check_border(win, f'"{title}"', "sizable")
            if window:
                spokennames.check_spoken_names(self.checks, window,
                                               deadline_poll(title, lambda: self.r.top_frame(title)))
            self.checks.close_by_window_manager(win, title)

    def character_sheet_from_a_closed_sheet(self, main):
        """With the sheet closed and the maximized equipment window in front, its "Character Sheet"
        entry brings a sheet up in front, in the main window, with the keyboard focus on it."""
        self.checks.open_from_menu(main, "c", "d", "n")
        self.r.sheet_surface(D20_TITLE)
        self.x.activate_and_wait(main)
        self.x.key("alt+e")
        equipment = self.x.wait_window("Equipment D20")
        self.x.wait_maximized(equipment, "Equipment D20")
        self.checks.close_child(main, D20_TITLE)
        deadline_poll("the sheet to be gone", lambda: self.r.child_frame(D20_TITLE) is None)
        self.x.activate_and_wait(equipment)
        frame = deadline_poll("the equipment window through AT-SPI", lambda: self.r.top_frame("Equipment D20"))
        _, entries = self.r.menu_bar_entries(frame)
        entry = next((e for e in entries if e.name == "Character Sheet"), None)
        if not self.check(entry is not None, 'equipment window: its menu bar holds "Character Sheet"',
                          f"{[e.name for e in entries]}"):
            self.checks.close_by_window_manager(equipment, "the equipment window")
            return
        x, y, w, h = self.r.extents(entry)
        self.x.move(x + w / 2, y + h / 2)
        self.x.click(1)

        def stacking():
            out = run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING"], self.session.env)
            return re.findall(r"0x[0-9a-f]+", out)

        def in_front():
            order = stacking()
            return main in order and equipment in order and order.index(main) > order.index(equipment)

        def sheet_has_focus():
            sheet = self.r.child_frame(D20_TITLE)
            return sheet is not None and any(self.r.focused(a) for a in self.r.walk(sheet))
        state = {}

        def arrived():
            state.update(active=self.x.active() == main, front=in_front(), focus=sheet_has_focus())
            return all(state.values())
        ok = poll_or_none("the sheet in front with the focus", arrived, timeout=LOADED)
        self.check(ok, '"Character Sheet" from a closed sheet: the main window comes to the front, active, '
                       "with the focus on the new sheet", f"{state}")
        self.checks.close_child(main, D20_TITLE)
        self.checks.close_by_window_manager(equipment, "the equipment window")

    def setting_sheet(self, main):
        self.checks.open_from_menu(main, "c", "q", "n")
        frame, surface, found = self.check_sheet("frmNewQuel", "Quellmar Character Information")
        if self.args.layout_only:
            self.checks.close_child(main, "Quellmar Character Information")
            return
        name = found["txtName"][0]
        race = found["cmbRace"][0]
        self.r.wait_focus(name, "the name box")
        attributes = ["txtStr", "txtDex", "txtPer", "txtCha", "txtInt", "txtWil", "txtSpd", "txtCon", "txtCombat", "txtMagic", "txtHitPoints"]
        race_edit = self.r.combo_editor(race)

        def state():
            return (self.r.text(race_edit), tuple(self.r.text(found[c][0]) for c in attributes))
        before = state()
        x, y, w, h = self.r.extents(race)
        self.x.move(x + w / 3, y + h / 2)
        self.x.click(5, repeat=3)
        self.x.click(4, repeat=1)
        # The wheel events are handled before the typing that follows them reaches the name box.
        self.x.type("Zed")
        deadline_poll("the typed name", lambda: self.r.text(name) == "Zed", timeout=LOADED)
        after = state()
        self.check(after == before and not self.r.focused(race),
                   "setting sheet: the wheel over cmbRace without the focus changes nothing",
                   "" if after == before else f"race {before[0]!r} -> {after[0]!r}, attributes {before[1]} -> {after[1]}")

        # A long entry picked by the user is shown from its start.
        inputs = self.r.focus_candidates(surface)
        self.r.tab_to(self.x, race, inputs, "the race box")
        self.drop_down()
        self.x.key("Home", "Down", "Down", "Return")
        deadline_poll('"Krograis (Green)" in the race box', lambda: self.r.text(race_edit) == "Krograis (Green)", timeout=LOADED)
        caret = self.r.caret(race_edit)
        self.check(caret == 0, 'setting sheet: "Krograis (Green)" picked by the user is shown from its start',
                   "" if caret == 0 else f"cursor at {caret} of {len('Krograis (Green)')}: the box scrolls to keep it in view")
        self.checks.close_child(main, "Quellmar Character Information")

    def colour_map(self, main):
        self.checks.open_from_menu(main, "w", "m")
        deadline_poll("the maps window", lambda: self.r.child_frame("Quellmar Maps"))
        deadline_poll("the maps window's menus", lambda: "World Map" in self.r.main_menu_captions())
        self.checks.open_from_menu(main, "w", "c")
        cmap = self.x.wait_window(COLOUR_MAP_TITLE)
        self.checks.check_border(cmap, "colour map", "fixed single")
        self.checks.check_asks_no_buttons(cmap, "colour map", minimize_allowed=True)
        self.checks.check_centred(cmap, "colour map")
        self.check_first_place(cmap, "colour map")
        self.checks.close_by_window_manager(cmap, "the colour map")
        self.checks.close_child(main, "Quellmar Maps")

    def note_first_place(self, win, label):
        first, last = self.frames.places(frame_of(self.session.env, win))
        self.checks.note(f"{label}: frame first at {first}, now at {last}")

    def check_first_place(self, win, label):
        return check_first_place(self.checks, self.frames, self.session.env, win, label)

    def exit_through_window_manager(self, main, program):
        self.x.wm_close(main)
        self.checks.check_exit_status(
            program, "the program exits with status 0 when its last window closes through the window manager")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quelgen")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--layout-only", action="store_true", help="only open the sheets and check their layout")
    parser.add_argument("--time-limit", type=float, default=480, help="seconds before the run gives up")
    args = parser.parse_args()
    if args.scale != 1:
        args.layout_only = True
    test = Test(args)
    return run_checked(test, test.session, args.time_limit, ("quelgen", "openbox"))


if __name__ == "__main__":
    sys.exit(main())
