#!/usr/bin/python3
"""Runs the real program the way its manual promises Qt's part of start-up works, with no display:

  * `-platform offscreen` on the command line: Qt takes it, and the program starts and shows its
    splash without any display;
  * a Qt option that changes what is seen, `-stylesheet FILE`, does (Qt's minimal platform writes
    every frame it is handed to a PNG file);
  * with no display at all, Qt's whole fatal message (why it failed, and the plugins it has) comes
    before the program's own hint on how to start it.

    check_qt_start.py QUELGEN

Every wait polls for its condition under a deadline; every program started is ended again.
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

DEADLINE = 120  # seconds; generous, since other builds may load the machine

failures = []


def check(ok, name, detail=""):
    print(("PASS  " if ok else "FAIL  ") + name + (f"  [{detail}]" if detail and not ok else ""), flush=True)
    if not ok:
        failures.append(name)
    return ok


def no_display_env(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE")}
    env.update(extra)
    return env


def poll(probe, process, timeout=DEADLINE, interval=0.05):
    """Calls probe until it returns something true; None when the process ends first or time is up."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        if process.poll() is not None:
            return probe() or None
        time.sleep(interval)
    return None


def end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def output_of(process):
    out, err = process.communicate()
    return (out or b"").decode(errors="replace"), (err or b"").decode(errors="replace")


def mapped_libraries(pid):
    try:
        with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as f:
            return {os.path.basename(line.split()[-1]) for line in f if "/" in line}
    except OSError:
        return set()


def starts_offscreen(program):
    """Qt's offscreen platform is loaded and the splash's picture decoded: the program got as far as
    showing its first window."""
    p = subprocess.Popen([program, "-platform", "offscreen"], env=no_display_env(), stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        wanted = ("libqoffscreen.so", "libqjpeg.so")
        loaded = poll(lambda: all(lib in mapped_libraries(p.pid) for lib in wanted) and p.poll() is None, p)
        running = p.poll() is None
    finally:
        end(p)
    _, err = output_of(p)
    check(loaded and running, "-platform offscreen with no display: Qt's offscreen platform is used and the splash comes up",
          f"exit status {p.returncode}; stderr: {err.strip()[-2000:]}")


def png_pixel(data, x, y):
    """(r, g, b) of one pixel of an 8-bit, non-interlaced RGB or RGBA PNG, as Qt writes them."""
    chunks, at = {}, 8
    while at < len(data):
        length = struct.unpack(">I", data[at:at + 4])[0]
        kind = data[at + 4:at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    size = 3 if colour == 2 else 4
    stride = width * size
    raw = zlib.decompress(chunks[b"IDAT"])
    previous = bytearray(stride)
    for row in range(y + 1):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - size] if i >= size else 0
            b = previous[i]
            c = previous[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
    return tuple(previous[x * size:x * size + 3])


def first_frame(program, options, folder):
    """The first frame of the splash as Qt's minimal platform writes it, started with `options`."""
    os.makedirs(folder)
    p = subprocess.Popen([program, *options], cwd=folder, stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         env=no_display_env(QT_QPA_PLATFORM="minimal", QT_DEBUG_BACKINGSTORE="1"))
    path = os.path.join(folder, "output0000.png")

    def written():
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError:
            return None
        return data if data.endswith(b"IEND\xaeB`\x82") else None  # the PNG's last chunk is there
    try:
        frame = poll(written, p)
    finally:
        end(p)
    _, err = output_of(p)
    check(frame is not None, f"{' '.join(options) or 'no options'}: the splash is drawn",
          f"exit status {p.returncode}; stderr: {err.strip()[-2000:]}")
    return frame


def red(pixel):
    return pixel[0] > 200 and pixel[1] < 60 and pixel[2] < 60


def style_sheet_changes_the_splash(program, scratch):
    """The splash draws its own look whatever -style names; Qt's -stylesheet option shows. The
    pixel is on the window's own background, left of the picture."""
    sheet = os.path.join(scratch, "red.qss")
    with open(sheet, "w", encoding="utf-8") as f:
        f.write("* { background-color: rgb(255, 0, 0); }\n")
    plain = first_frame(program, [], os.path.join(scratch, "plain"))
    styled = first_frame(program, ["-stylesheet", sheet], os.path.join(scratch, "styled"))
    if plain is not None and styled is not None:
        before, after = png_pixel(plain, 3, 3), png_pixel(styled, 3, 3)
        check(not red(before) and red(after), "-stylesheet: a style sheet on the command line colours the splash",
              f"pixel (3, 3) is {before} without it and {after} with it")


def qt_message_before_the_hint(program):
    out = subprocess.run([program], env=no_display_env(), stdin=subprocess.DEVNULL, capture_output=True,
                         timeout=DEADLINE)
    err = out.stderr.decode(errors="replace")
    parts = ["could not connect to display",
             "This application failed to start because no Qt platform plugin could be initialized.",
             "Available platform plugins are:",
             "offscreen",  # one entry of Qt's list of plugins
             "xvfb-run quelgen"]  # the program's hint
    places = [err.find(part) for part in parts]
    found = [part for part, at in zip(parts, places) if at >= 0]
    check(len(found) == len(parts) and places == sorted(places),
          "no display: Qt's whole message, the plugins it has included, comes before the program's hint",
          f"missing {[p for p in parts if p not in found]}, order {places}; stderr:\n{err}")
    check(out.returncode == 1, "no display: exit status 1", f"exit status {out.returncode}")


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="quelgen-qt-start-") as scratch:
        starts_offscreen(program)
        style_sheet_changes_the_splash(program, scratch)
        qt_message_before_the_hint(program)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
