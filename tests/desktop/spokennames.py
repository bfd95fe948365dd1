"""What a screen reader hears through AT-SPI, against tests/fixtures/spoken-names.tsv, and what it is
told about the boxes nobody can see. Each function takes the running realdisplay Test (`t`): its
X helper `t.x`, its AT-SPI reader `t.r`, `t.check` to report and the polling helpers.
"""

import os
import time

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "spoken-names.tsv")

# The AT-SPI role of a design control, from the prefix of its name.
ROLE_BY_PREFIX = (("txt", "text"), ("Text", "text"), ("cmb", "combo box"), ("chk", "check box"),
                  ("cmd", "push button"), ("List", "list"), ("pic", "label"), ("lbl", "label"))


def poll(probe, timeout=15.0, interval=0.05):
    """Calls probe until it gives something true and returns that; None once time is up."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception:  # the probed object may be half built; try again
            pass
        if time.monotonic() > end:
            return None
        time.sleep(interval)


def role_of(control):
    for prefix, role in ROLE_BY_PREFIX:
        if control.startswith(prefix):
            return role
    raise ValueError(f"no AT-SPI role known for {control}")


def spoken_names(window):
    """The fixture rows of one window: (control, what, expected)."""
    rows = []
    with open(FIXTURE, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            w, control, what, expected = line.rstrip("\n").split("\t")
            if w == window:
                rows.append((control, what, expected))
    if not rows:
        raise AssertionError(f"the fixture has no rows for {window}")
    return rows


def check_spoken_names(t, window, root):
    """Every fixture row of the window is heard: an accessible of the control's role named as the row
    says, or for a "label" row a combo box labelled by a label with that text."""
    everything = t.r.walk(root)
    unheard = []
    for control, what, expected in spoken_names(window):
        role = role_of(control)
        if what == "name":
            heard = any(a.getRoleName() == role and a.name == expected for a in everything)
        else:
            heard = any(a.getRoleName() == "combo box" and
                        any(l.getRoleName() == "label" and l.name == expected for l in t.r.labels(a))
                        for a in everything)
        if not heard:
            unheard.append(f'{control} ({what} "{expected}")')
    shown = unheard[:8] + ([f"and {len(unheard) - 8} more"] if len(unheard) > 8 else [])
    t.check(not unheard, f"{window}: every input is heard by the name the design gives it", "; ".join(shown))


def find_named(t, root, role, name):
    return next((a for a in t.r.walk(root) if a.getRoleName() == role and a.name == name), None)


def combo_text(t, combo):
    """What a combo box shows: its own text, or for an editable one the text of its field."""
    try:
        return t.r.text(combo)
    except NotImplementedError:
        field = next((c for c in combo if c is not None and c.getRoleName() == "text"), None)
        return t.r.text(field) if field is not None else t.r.fresh(combo).name


def check_combo_keeps_its_name(t, window, combo, name):
    """After a pick the combo box is still announced by what it picks; its text is what was picked."""
    heard = t.r.fresh(combo).name
    value = combo_text(t, combo)
    t.check(heard == name and value and value != name,
            f'{window}: a combo box keeps its name "{name}" after a pick and reads the pick as its text',
            f'name "{heard}", text "{value}"')
    return value


def check_alt_letter(t, surface, box, label):
    """An Alt+letter that no menu entry takes never types into a box. A plain letter typed after it
    shows that the Alt+letter has been handled by then."""
    t.tab_to(box, t.focus_candidates(surface), label)
    before = t.r.text(box)
    t.x.key("alt+c")
    t.x.type("q")
    typed = poll(lambda: t.r.text(box) != before, timeout=10)
    after = t.r.text(box)
    t.check(typed and after == before + "q", f"{label}: Alt+C types nothing into the box", f"{before!r} -> {after!r}")
    t.x.key("BackSpace")
    poll(lambda: t.r.text(box) == before, timeout=10)


def check_stray_boxes(t, surface):
    """The boxes under the D20 character frame are not shown to a reader, except the one that has
    the focus, which is then drawn above the frame."""
    wieght = find_named(t, surface, "text", "Wieght, spare box")
    spare = find_named(t, surface, "list", "Spare list")
    label2 = find_named(t, surface, "label", "Label2")
    found = all(a is not None for a in (wieght, spare, label2))
    t.check(found, "D20 sheet: the stray boxes and Label2 are in the accessible tree")
    if not found:
        return
    hidden = [a.name for a in (wieght, spare, label2) if t.r.showing(a)]
    t.check(not hidden, "D20 sheet: a reader is not told the covered boxes are showing", f"showing: {hidden}")
    hight = find_named(t, surface, "text", "Hight")
    inputs = t.focus_candidates(surface)
    t.tab_to(hight, inputs, "the Hight box")
    t.x.key("Tab")
    focused = poll(lambda: t.r.focused(wieght), timeout=10)
    t.check(focused, "D20 sheet: Tab from Hight lands on the spare Wieght box, as the design's Tab order has it")
    if not focused:
        return
    t.check(t.r.showing(wieght), "D20 sheet: the spare Wieght box shows while it has the focus")
    x, y, w, h = t.r.extents(wieght)
    ox, oy, _, _ = t.r.extents(surface)
    tol = 1 + t.scale
    # On the window at 4200, 1200 twips, 1215 x 285.
    t.check(abs(x - ox - t.px(4200)) <= tol and abs(y - oy - t.px(1200)) <= tol and abs(w - t.px(1215)) <= tol,
            "D20 sheet: the spare Wieght box shows where the design puts it", f"{x - ox},{y - oy} {w}x{h}")
    frame = t.x.grab(int(x), int(y), int(w), int(h))
    t.x.type("zz")
    typed = poll(lambda: t.r.text(wieght) == "zz", timeout=10)
    t.check(typed and t.x.grab(int(x), int(y), int(w), int(h)) != frame,
            "D20 sheet: what is typed into the spare box is seen on the screen")
    t.x.key("Tab")
    gone = poll(lambda: not t.r.showing(wieght), timeout=10)
    t.check(gone, "D20 sheet: the spare Wieght box is not shown once the focus has left it")


def religion(t, main):
    """The religion browser: every input heard by its name; the deity box keeps its name after a pick."""
    t.activate(main)
    t.x.key("alt+w")
    poll(t.popup_shown)
    t.x.key("r")
    frame, surface = t.sheet_surface("Quellmar Religion")
    check_spoken_names(t, "frmReligion", surface)
    deity = find_named(t, surface, "combo box", "Deity")
    if t.check(deity is not None, 'religion: the deity box is announced as "Deity"'):
        inputs = t.focus_candidates(surface)
        t.tab_to(deity, inputs, "the deity box")
        t.drop_down()
        t.x.key("Down", "Return")
        poll(lambda: combo_text(t, deity) not in ("", "Dieties"), timeout=10)
        check_combo_keeps_its_name(t, "frmReligion", deity, "Deity")
    t.close_child(main, "Quellmar Religion")


def about_box(t, main):
    """The about box for a reader and a keyboard user: the credits read whole, EXIT pressed through
    AT-SPI, and Escape closing it."""
    t.activate(main)
    t.x.key("alt+a")
    about = t.wait_window("ABOUT ZEPT")
    frame = poll(lambda: t.r.top_frame("ABOUT ZEPT"))
    check_spoken_names(t, "frmAbout", frame)
    credits = poll(lambda: find_named(t, frame, "label", "Credits"))
    text = t.r.text(credits) if credits else ""
    lines = text.split("\n")
    t.check(len(lines) == 25 and lines[0] == "Zept Scroller Module" and lines[-1] == "http://www.quellmar.net/marrowick/",
            "about box: a reader gets the whole credits as the box's text", f"{len(lines)} lines: {lines[:1]} .. {lines[-1:]}")
    exit_label = poll(lambda: find_named(t, frame, "label", "EXIT"))
    action = exit_label.queryAction() if exit_label else None
    names = [action.getName(i).lower() for i in range(action.nActions)] if action else []
    closed = False
    if t.check("press" in names, "about box: EXIT offers a reader the Press action", f"{names}"):
        action.doAction(names.index("press"))
        closed = poll(lambda: about not in t.x.client_list())
        t.check(closed, "about box: Press on EXIT closes it")
    if not closed:
        t.x.wm_close(about)
        t.wait_gone(about, "the about box to close")

    t.activate(main)
    t.x.key("alt+a")
    about = t.wait_window("ABOUT ZEPT")
    t.wait_active(about)
    t.x.key("Escape")
    closed = poll(lambda: about not in t.x.client_list())
    t.check(closed, "about box: Escape closes it")
    if not closed:
        t.x.wm_close(about)
        t.wait_gone(about, "the about box to close")
