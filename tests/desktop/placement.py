"""Where the window manager first shows each top-level window, as against where it settles.

A listener (xev on the root window) writes down every frame the window manager creates, moves and
maps, as it happens; the first place of a window is its frame's place when the frame was mapped. A
check that polls after the fact could miss a window that appears in one place and moves at once.
"""

import re

from session import run

EVENT = re.compile(r"^(CreateNotify|ConfigureNotify|MapNotify) event,.*?(?:parent|event) 0x[0-9a-f]+, "
                   r"window (0x[0-9a-f]+)(?:, \((-?\d+),(-?\d+)\), width (\d+), height (\d+))?", re.S)


class FramePlaces:
    """Started before the program, so that it sees every frame from its creation."""

    def __init__(self, session):
        self.session = session
        # Line-buffered, so the log holds every event as soon as it is reported.
        session.spawn("frames", ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=session.env)

    def _events(self):
        for block in self.session.log_of("frames").split("\n\n"):
            m = EVENT.match(block.strip())
            if m:
                kind, win, x, y, w, h = m.groups()
                yield kind, int(win, 16), None if x is None else (int(x), int(y), int(w), int(h))

    def places(self, frame):
        """(first, last): the frame's place when it was first mapped, and its place now; None for
        either that the log does not have."""
        current = first = None
        for kind, win, place in self._events():
            if win != frame:
                continue
            if place is not None:
                current = place
            if kind == "MapNotify" and first is None:
                first = current
        return first, current


def frame_of(env, client):
    """The window manager's frame around a client: its ancestor that is a child of the root."""
    win = client
    while True:
        out = run(["xwininfo", "-tree", "-id", win], env)
        root = re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1)
        if parent == root:
            return int(win, 16)
        win = parent


def check_first_place(checks, recorder, env, client, label, slack=2):
    """The window first appears within `slack` pixels of where it settles. Call once it has settled."""
    first, last = recorder.places(frame_of(env, client))
    ok = first is not None and last is not None and \
        abs(first[0] - last[0]) <= slack and abs(first[1] - last[1]) <= slack
    return checks.check(ok, f"{label}: first shown where it settles (within {slack} px)",
                        f"frame first at {first[:2] if first else None}, then at {last[:2] if last else None}")
