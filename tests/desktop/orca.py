"""Orca, the screen reader, in a private desktop session: started with its debug log, whose entries
SPEECH OUTPUT: '...' are what a user hears. Orca writes the log through a buffer that it empties
only every few kilobytes, except to a terminal: the log goes to a pseudo-terminal, read as it comes."""

import codecs
import os
import pty
import re
import shutil
import subprocess
import threading
import tty

from session import Timeout, deadline_poll

# Each entry of the log starts with the time; an utterance may span lines. After the quoted text
# Orca may add the voice it used.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(\{.*\}|\s+\S.*)?\s*$", re.S)
# A message answering a command: with speech off Orca 48 logs it only as shown on the braille display.
SHOWN = re.compile(r"BRAILLE: Display message: '(.*)' \(flashTime")


class Orca:
    def __init__(self, session):
        self.session = session
        self.proc = None
        self.seen = 0  # utterances before this index have been looked at
        self._lock = threading.Lock()
        self._master = self._slave = None
        # The log grows to megabytes: each piece is decoded once and parsed once.
        self._decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self._read = []  # the whole log, piece by piece
        self._unparsed = []  # pieces read since the last parse
        self._tail = ""  # from the start of the last entry, which may still be growing
        self._heard = []

    def start(self):
        # With speech on, Orca waits forever on a speech server that has no sound card to speak to,
        # at the first utterance it interrupts; the log notes every utterance all the same.
        orca = shutil.which("orca") or "/usr/bin/orca"
        self._master, self._slave = pty.openpty()
        tty.setraw(self._slave)  # no echo, no line endings changed
        threading.Thread(target=self._drain, daemon=True).start()
        self.proc = self.session.spawn("orca", [orca, "--disable", "speech", "--debug-file", os.ttyname(self._slave)])
        # Orca notes when it listens to the desktop and the keyboard.
        deadline_poll("Orca to listen", self._listening, timeout=90)

    def _listening(self):
        if self.proc.poll() is not None:
            # Orca runs once per user on a machine: a second one ends at once.
            raise RuntimeError(f"Orca ended with status {self.proc.returncode} before it listened: "
                               + self.session.log_of("orca").strip()[-400:])
        # Orca 43 says so in its log; any version registers its listeners with the accessibility
        # registry once it listens.
        return "ORCA: ATSPI registry initialized" in self.log() or self._registered()

    def _registered(self):
        env = self.session.env
        address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                 env=env, capture_output=True, text=True, timeout=10).stdout.strip()
        if not address:
            return False
        listeners = subprocess.run(["dbus-send", f"--bus={address}", "--print-reply",
                                    "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                    "org.a11y.atspi.Registry.GetRegisteredEvents"],
                                   env=env, capture_output=True, text=True, timeout=10).stdout
        return "struct {" in listeners  # nothing but Orca listens on this bus yet

    def _drain(self):
        # Orca stops when the terminal is full: read all the time.
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            text = self._decoder.decode(chunk)
            with self._lock:
                self._read.append(text)
                self._unparsed.append(text)

    def log(self):
        with self._lock:
            joined = "".join(self._read)
            self._read = [joined]
        return joined

    def stop(self):
        for fd in (self._slave, self._master):
            if fd is not None:
                os.close(fd)
        self._master = self._slave = None

    def utterances(self):
        """Everything heard so far. Each call parses what came since the last, up to the last entry,
        which may still be growing."""
        with self._lock:
            new = "".join(self._unparsed)
            self._unparsed = []
        if new:
            text = self._tail + new
            starts = [m.start() for m in ENTRY.finditer(text)]
            for begin, end in zip(starts, starts[1:]):
                m = SPOKEN.match(ENTRY.sub("", text[begin:end], count=1))
                if m:
                    self._heard.append(m.group(1))
            self._tail = text[starts[-1]:] if starts else text
        return list(self._heard)

    def mark(self):
        """From now on: what is heard before this call no longer counts."""
        self.seen = len(self.utterances())

    def heard_since_mark(self):
        return self.utterances()[self.seen:]

    def wait_for(self, match, what, timeout=30, consume=True):
        """Waits for an utterance after the mark that match(utterance) accepts; returns it. The mark
        moves past it when consume. On a timeout, names what was heard instead."""
        found = []

        def probe():
            for i, u in enumerate(self.utterances()[self.seen:]):
                if match(u):
                    found.append((self.seen + i, u))
                    return True
            if self.proc is not None and self.proc.poll() is not None:
                raise Timeout(f"Orca ended (exit {self.proc.returncode}) before {what}")
            return False
        try:
            deadline_poll(what, probe, timeout=timeout)
        except Timeout:
            raise Heard(what, self.heard_since_mark()) from None
        index, u = found[0]
        if consume:
            self.seen = index + 1
        return u

    def log_length(self):
        return len(self.log())

    def wait_message(self, text, what, since, timeout=30):
        """A message holding text that Orca presents after the log was since characters long."""
        shown = []

        def probe():
            shown[:] = SHOWN.findall(self.log()[since:])
            return any(text in m for m in shown)
        try:
            deadline_poll(what, probe, timeout=timeout)
        except Timeout:
            raise Heard(what, shown) from None

    def wait_logged(self, text, what, since, timeout=30):
        """An entry holding text, logged after the log was since characters long."""
        deadline_poll(what, lambda: text in self.log()[since:], timeout=timeout)

    def wait_heard(self, text, what=None, timeout=30):
        """An utterance that contains text."""
        return self.wait_for(lambda u: text in u, what or f'"{text}" heard', timeout)


class Heard(AssertionError):
    def __init__(self, what, heard):
        shown = heard[-12:]
        super().__init__(f"never heard {what}; heard instead: " + (" | ".join(shown) if shown else "nothing"))
        self.heard = heard
