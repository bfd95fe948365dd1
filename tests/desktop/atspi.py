"""What a screen reader sees of the program, through AT-SPI (pyatspi): the accessibles, their
places on the screen, states, texts and labels, and where the keyboard focus is."""

from session import deadline_poll

MAIN_TITLE = "Quellmar Character Generator"


class Reader:
    """Needs the session's buses in this process's environment before it is made."""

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


    # The program's windows --------------------------------------------------------------------
    def main_frame(self):
        app = self.app()
        if app is None:
            return None
        for w in app:
            if w is not None and w.getRoleName() == "frame" and w.name.startswith(MAIN_TITLE):
                return w
        return None

    def child_frame(self, title):
        """A child window inside the main window, while it is shown."""
        for a in self.walk(self.app()):
            if a.getRoleName() == "frame" and a.name == title and self.showing(a):
                return a
        return None

    def sheet_surface(self, title):
        frame = deadline_poll(f'the child window "{title}"', lambda: self.child_frame(title), timeout=30)
        return frame, (frame[0] if frame.childCount else None)

    def menu_bar_entries(self, frame_acc):
        bar = deadline_poll("the menu bar", lambda: self.find(frame_acc, "menu bar"))
        return bar, [c for c in bar if c is not None and c.getRoleName() == "menu item"]

    def main_menu_captions(self):
        return [e.name for e in self.menu_bar_entries(self.main_frame())[1]]

    def popup_shown(self):
        """The popup menu open at the moment, looked for among the menu bars of the program."""
        for top in self.app():
            if top is None:
                continue
            stack = [c for c in top if c is not None and c.getRoleName() == "menu bar"]
            while stack:
                a = stack.pop()
                if a.getRoleName() in ("menu", "popup menu") and self.showing(a):
                    return a
                stack.extend(c for c in a if c is not None)
        return None

    def combo_editor(self, combo):
        return next(c for c in combo if c is not None and c.getRoleName() == "text")

    def combo_text(self, combo):
        """What a combo box shows: its editor's text, or for a drop-down list its name."""
        editor = next((c for c in self.fresh(combo) if c is not None and c.getRoleName() == "text"), None)
        return self.text(editor) if editor is not None else self.fresh(combo).name

    # The keyboard focus ---------------------------------------------------------------------
    def wait_focus(self, acc, what, timeout=10):
        return deadline_poll(f"the focus on {what}", lambda: self.focused(acc), timeout)

    def focus_candidates(self, surface):
        """Everything on a sheet that can hold the focus, the editor inside a combo box included."""
        out = []
        for a in self.walk(surface):
            role = a.getRoleName()
            if role in ("text", "combo box", "push button", "list", "check box"):
                out.append(a)
            if role == "combo box":
                out.extend(c for c in a if c is not None and c.getRoleName() == "text")
        return out

    def tab_to(self, x, target, candidates, what, key="Tab", limit=80):
        """Presses Tab on X display x until target has the focus; after each press waits for the
        focus to move."""
        for _ in range(limit):
            if self.focused(target):
                return True
            before = [c for c in candidates if self.focused(c)]
            x.key(key)
            if before:
                deadline_poll("the focus to move", lambda: not self.focused(before[0]), timeout=10)
            deadline_poll("a control to take the focus", lambda: any(self.focused(c) for c in candidates),
                          timeout=10)
        raise AssertionError(f"Tab never reached {what}")

    # A sheet's inputs at their design places ---------------------------------------------------
    def locate(self, surface, rows, px, scale):
        """Matches each design row to the accessible standing at its place on the sheet; px turns
        twips into screen pixels."""
        ox, oy, _, _ = self.extents(surface)
        role_of = {"text": "text", "combo": "combo box", "button": "push button"}
        everything = self.walk(surface)
        found = {}
        tol = 1 + scale
        for row in rows:
            want = (ox + px(row["left"]), oy + px(row["top"]))
            for a in everything:
                if a.getRoleName() != role_of[row["kind"]]:
                    continue
                x, y, w, h = self.extents(a)
                if abs(x - want[0]) <= tol and abs(y - want[1]) <= tol:
                    found[row["control"]] = (a, (x - ox, y - oy, w, h))
                    break
        return found, everything
