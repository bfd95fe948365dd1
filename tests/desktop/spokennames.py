"""What a screen reader hears through AT-SPI, against tests/fixtures/spoken-names.tsv, and what it is
told about the boxes nobody can see. Each check takes the run's Checks (`c`): its X helper `c.x`,
its AT-SPI reader `c.r` and `c.check` to report."""

import os

from session import poll_or_none

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "spoken-names.tsv")

# The AT-SPI role of a design control, from the prefix of its name.
ROLE_BY_PREFIX = (("txt", "text"), ("Text", "text"), ("cmb", "combo box"), ("chk", "check box"),
                  ("cmd", "push button"), ("List", "list"), ("pic", "label"), ("lbl", "label"))

# The credits as the about box draws them: 25 lines, first and last.
CREDITS_LINES = 25
CREDITS_FIRST = "Zept Scroller Module"
CREDITS_LAST = "http://www.quellmar.net/marrowick/"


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


def check_spoken_names(c, window, root, placed=None):
    """Every fixture row of the window is heard: an accessible of the control's role named as the row
    says, or for a "label" row a combo box labelled by a label with that text. `placed` maps controls
    to the accessible found at their design place (see Reader.locate); their names must be their own,
    not another box's."""
    # Each accessible is asked once: a window has a few hundred, and the fixture as many rows.
    roles = [(a, c.r.role_name(a)) for a in c.r.walk(root)]
    named = {(role, a.name) for a, role in roles}
    combo_labels = {l.name for a, role in roles if role == "combo box"
                    for l in c.r.labels(a) if c.r.role_name(l) == "label"}
    unheard = []
    for control, what, expected in spoken_names(window):
        if what == "label":
            heard = expected in combo_labels
        elif placed and control in placed:
            heard = placed[control][0].name == expected
        else:
            heard = (role_of(control), expected) in named
        if not heard:
            unheard.append(f'{control} ({what} "{expected}")')
    shown = unheard[:8] + ([f"and {len(unheard) - 8} more"] if len(unheard) > 8 else [])
    c.check(not unheard, f"{window}: every input is heard by the name the design gives it", "; ".join(shown))


def check_combo_keeps_its_name(c, window, combo, name):
    """After a pick the combo box is still announced by what it picks; its text is what was picked."""
    heard = c.r.fresh(combo).name
    value = c.r.combo_text(combo)
    c.check(heard == name and value and value != name,
            f'{window}: a combo box keeps its name "{name}" after a pick and reads the pick as its text',
            f'name "{heard}", text "{value}"')
    return value


def check_alt_letter(c, surface, box, label):
    """An Alt+letter that no menu entry takes never types into a box. A plain letter typed after it
    shows that the Alt+letter has been handled by then."""
    c.r.tab_to(c.x, box, c.r.focus_candidates(surface), label)
    before = c.r.text(box)
    c.x.key("alt+c")
    c.x.type("q")
    typed = poll_or_none("the typed letter", lambda: c.r.text(box) != before)
    after = c.r.text(box)
    c.check(typed and after == before + "q", f"{label}: Alt+C types nothing into the box", f"{before!r} -> {after!r}")
    c.x.key("BackSpace")
    poll_or_none("the letter to be erased", lambda: c.r.text(box) == before)


def check_stray_boxes(c, surface):
    """The boxes under the D20 character frame are not shown to a reader, except the one that has
    the focus, which is then drawn above the frame."""
    wieght = c.r.find(surface, "text", "Wieght, spare box")
    spare = c.r.find(surface, "list", "Spare list")
    label2 = c.r.find(surface, "label", "Label2")
    found = all(a is not None for a in (wieght, spare, label2))
    c.check(found, "D20 sheet: the stray boxes and Label2 are in the accessible tree")
    if not found:
        return
    hidden = [a.name for a in (wieght, spare, label2) if c.r.showing(a)]
    c.check(not hidden, "D20 sheet: a reader is not told the covered boxes are showing", f"showing: {hidden}")
    hight = c.r.find(surface, "text", "Hight")
    c.r.tab_to(c.x, hight, c.r.focus_candidates(surface), "the Hight box")
    c.x.key("Tab")
    focused = poll_or_none("the focus on the spare box", lambda: c.r.focused(wieght))
    c.check(focused, "D20 sheet: Tab from Hight lands on the spare Wieght box, as the design's Tab order has it")
    if not focused:
        return
    c.check(c.r.showing(wieght), "D20 sheet: the spare Wieght box shows while it has the focus")
    x, y, w, h = c.r.extents(wieght)
    ox, oy, _, _ = c.r.extents(surface)
    tol = 1 + c.scale
    # On the window at 4200, 1200 twips, 1215 x 285.
    c.check(abs(x - ox - c.px(4200)) <= tol and abs(y - oy - c.px(1200)) <= tol and abs(w - c.px(1215)) <= tol,
            "D20 sheet: the spare Wieght box shows where the design puts it", f"{x - ox},{y - oy} {w}x{h}")
    frame = c.x.grab(int(x), int(y), int(w), int(h))
    c.x.type("zz")
    typed = poll_or_none("the typed text in the spare box", lambda: c.r.text(wieght) == "zz")
    c.check(typed and c.x.grab(int(x), int(y), int(w), int(h)) != frame,
            "D20 sheet: what is typed into the spare box is seen on the screen")
    c.x.key("Tab")
    gone = poll_or_none("the spare box to hide", lambda: not c.r.showing(wieght))
    c.check(gone, "D20 sheet: the spare Wieght box is not shown once the focus has left it")


def check_credits_read_whole(c, frame):
    credits = poll_or_none("the credits", lambda: c.r.find(frame, "label", "Credits"))
    text = c.r.text(credits) if credits else ""
    lines = text.split("\n")
    c.check(len(lines) == CREDITS_LINES and lines[0] == CREDITS_FIRST and lines[-1] == CREDITS_LAST,
            "about box: a reader gets the whole credits as the box's text",
            f"{len(lines)} lines: {lines[:1]} .. {lines[-1:]}")
    # A reader also asks for parts: characters 100 to 120, and the last line up to the end (-1).
    parts = (credits.queryText().getText(100, 120), credits.queryText().getText(len(text) - len(CREDITS_LAST), -1)) \
        if credits else ("", "")
    c.check(parts == (text[100:120], CREDITS_LAST), "about box: a reader gets any part of the credits it asks for",
            f"{parts}")


def check_exit_press(c, frame, about):
    """EXIT offers Press, and Press closes the box. Returns whether it closed."""
    exit_label = poll_or_none("the EXIT label", lambda: c.r.find(frame, "label", "EXIT"))
    action = exit_label.queryAction() if exit_label else None
    names = [action.getName(i).lower() for i in range(action.nActions)] if action else []
    if not c.check("press" in names, "about box: EXIT offers a reader the Press action", f"{names}"):
        return False
    action.doAction(names.index("press"))
    closed = poll_or_none("the about box to close", lambda: about not in c.x.client_list())
    return c.check(closed, "about box: Press on EXIT closes it")


def check_escape_closes(c, about):
    c.x.wait_active(about)
    c.x.key("Escape")
    closed = poll_or_none("the about box to close", lambda: about not in c.x.client_list())
    return c.check(closed, "about box: Escape closes it")
