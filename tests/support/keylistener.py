#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does, to the focus and to every key, and lets
each key through: a program's bridge then holds each key back until the listener has answered.
Prints "listening" once registered."""
import pyatspi


def let_through(event):
    return False


# Programs hand their keys to the bus only while someone listens to their events.
pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
masks = list(range(256))  # every combination of the eight modifier masks
pyatspi.Registry.registerKeystrokeListener(
    let_through, mask=masks, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
    preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
