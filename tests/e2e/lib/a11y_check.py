#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the editor's window, read from the AT-SPI bus.

Started by run_a11y.sh before the program: it registers its event listeners
(so that the program, when it starts, already knows someone listens), touches
WORK/a11y-ready, then waits for run_a11y.sh to write "WINDOW PID" into
WORK/window.txt once the window is shown. It dumps the window's accessible tree
and checks it: names and roles of the piano keys and the selectors, the page as
a list of the events, and what is announced while c d e are typed.

A check named in KNOWN_GAPS that does not pass is reported as a "KNOWN GAP"
line and does not fail the run; a check that passes although it is listed says
so, so that its entry can be deleted. Every other failed check fails the run.
"""
import argparse
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# What the window does not do yet. Delete an entry when the window passes it.
KNOWN_GAPS = {
}

# How long the window may take to reach a state it is waited for. Generous: a
# check waits only as long as the state is not there.
STATE_TIMEOUT_S = 5.0
START_TIMEOUT_S = 30.0

PITCH_CLASSES = [("Do", "C"), ("Do", "C", "#"), ("Re", "D"), ("Re", "D", "#"), ("Mi", "E"), ("Fa", "F"),
                 ("Fa", "F", "#"), ("Sol", "G"), ("Sol", "G", "#"), ("La", "A"), ("La", "A", "#"), ("Si", "B")]
SELECTORS = ["Semicroma", "Croma", "Semiminima", "Minima", "Semibreve", "Pausa di semicroma", "Pausa di croma",
             "Pausa di semiminima", "Pausa di minima", "Pausa di semibreve"]
# Typed on the computer keyboard: C4, D4 and E4 as quarter notes, and how they are named.
TYPED_NOTES = [("c", "Do4 semiminima"), ("d", "Re4 semiminima"), ("e", "Mi4 semiminima")]
# Where the score has a metre the item names the bar too.
def event_pattern(description):
    return re.compile("^" + re.escape(description) + r"(, battuta 1)?$")


def piano_key_names(key):
    """Accepted names of piano key 1..36 (F3..E6), the usual spelling first."""
    midi = key + 52
    entry = PITCH_CLASSES[midi % 12]
    octave = midi // 12 - 1
    italian, english = entry[0], entry[1]
    if len(entry) == 2:
        return [f"{italian}{octave} ({english}{octave})"]
    return [f"{italian}#{octave} ({english}#{octave})", f"{italian}\u266f{octave} ({english}\u266f{octave})",
            f"{italian} diesis {octave} ({english}#{octave})"]


class Checker:
    def __init__(self, work):
        self.work = work
        self.failures = 0
        self.events = []

    # --- the bus

    def pump(self, seconds=0.0):
        """Delivers the events that have arrived, for `seconds` at least."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait_for(self, condition, timeout=STATE_TIMEOUT_S):
        """Polls condition() while delivering events; its last value."""
        end = time.monotonic() + timeout
        while True:
            self.pump()
            value = condition()
            if value or time.monotonic() >= end:
                return value
            time.sleep(0.02)

    def on_event(self, event):
        try:
            source = event.source
            name, role = safe_name(source), safe_role(source)
        except Exception:  # an object gone by the time it is looked at
            name, role = "?", "?"
        extra = ""
        data = event.any_data
        if isinstance(data, pyatspi.Accessible):
            extra = safe_name(data)
        elif isinstance(data, str):
            extra = data
        self.events.append((event.type, role, name, event.detail1, extra))

    def listen(self):
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:state-changed:focused", "object:state-changed:selected",
            "object:state-changed:checked", "object:active-descendant-changed",
            "object:property-change:accessible-name", "object:property-change:accessible-value",
            "object:property-change:accessible-description", "object:selection-changed",
            "object:children-changed", "object:text-changed", "focus:")

    def find_app(self, pid):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    # --- reporting

    def report(self, check, problems, detail=""):
        gap = KNOWN_GAPS.get(check)
        if not problems:
            if gap:
                print(f"NOTE: {check} passes now: delete it from KNOWN_GAPS in {__file__}")
            else:
                print(f"ok: {check}{': ' + detail if detail else ''}")
            return
        shown = problems[:12]
        more = f" (and {len(problems) - len(shown)} more)" if len(problems) > len(shown) else ""
        label = "KNOWN GAP" if gap else "FAIL"
        if not gap:
            self.failures += 1
        print(f"{label}: {check}: {len(problems)} problem(s){more}")
        for problem in shown:
            print(f"    {problem}")

    # --- the keyboard and the program's state

    def type_key(self, window, key):
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "--delay", "50", key], check=True)

    def midi_lines(self):
        try:
            with open(os.path.join(self.work, "midi.log"), encoding="ascii", errors="replace") as log:
                return sum(1 for _ in log)
        except OSError:
            return 0


def safe_name(obj):
    try:
        return obj.name or ""
    except Exception:
        return "?"


def safe_role(obj):
    try:
        return obj.getRoleName()
    except Exception:
        return "?"


def has_state(obj, state):
    try:
        return obj.getState().contains(state)
    except Exception:
        return False


def walk(obj, depth=0):
    """Every object under obj with its depth, obj first."""
    yield obj, depth
    try:
        count = obj.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


SHOWN_STATES = [("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED),
                ("checkable", pyatspi.STATE_CHECKABLE), ("checked", pyatspi.STATE_CHECKED),
                ("selectable", pyatspi.STATE_SELECTABLE), ("selected", pyatspi.STATE_SELECTED),
                ("showing", pyatspi.STATE_SHOWING)]


def describe(obj):
    try:
        description = obj.description or ""
    except Exception:
        description = "?"
    states = ",".join(label for label, state in SHOWN_STATES if has_state(obj, state))
    text = f"[{safe_role(obj)}] {safe_name(obj)!r}"
    if description:
        text += f" description={description!r}"
    return text + (f" {{{states}}}" if states else "")


def dump(app, path):
    lines = ["  " * depth + describe(obj) for obj, depth in walk(app)]
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print("--- accessible tree")
    print("\n".join(lines))
    print("---")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True, help="the run's work folder")
    args = parser.parse_args()
    checker = Checker(args.work)
    checker.listen()
    pyatspi.Registry.getDesktop(0)  # starts the accessibility bus if it is not running
    open(os.path.join(args.work, "a11y-ready"), "w").close()

    window_file = os.path.join(args.work, "window.txt")
    if not checker.wait_for(lambda: os.path.exists(window_file) and os.path.getsize(window_file) > 0,
                            START_TIMEOUT_S):
        print("FAIL: the window was never reported to the checker")
        return 1
    with open(window_file, encoding="ascii") as f:
        window, pid = f.read().split()
    app = checker.wait_for(lambda: checker.find_app(int(pid)), START_TIMEOUT_S)
    if app is None:
        print(f"FAIL: process {pid} never appeared on the accessibility bus "
              "(is QT_LINUX_ACCESSIBILITY_ALWAYS_ON set, is at-spi2-core installed?)")
        return 1
    # The main window: the top-level object whose title ends with the program's name.
    frames = [child for child, depth in walk(app) if depth == 1 and safe_name(child).endswith("Pentara")]
    if not frames:
        print("FAIL: the program has no window titled Pentara on the accessibility bus")
        return 1
    frame = frames[0]
    dump(app, os.path.join(args.work, "a11y-tree.txt"))
    objects = [obj for obj, _ in walk(frame)]

    # No focusable object without a name.
    checker.report("focusable-named", [describe(obj) for obj in objects
                                       if has_state(obj, pyatspi.STATE_FOCUSABLE) and not safe_name(obj).strip()])

    # Every control shown has a name, focusable or not (the scroll bar takes no focus).
    control_roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
                     pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
                     pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST)
    checker.report("controls-named", [describe(obj) for obj in objects
                                      if obj.getRole() in control_roles and has_state(obj, pyatspi.STATE_SHOWING)
                                      and not safe_name(obj).strip()])

    # A name can also be a menu item's ("Semiminima" in a menu of values): the
    # control is the object of that name with the control's role, else any
    # object of that name outside the menus.
    menu_roles = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_CHECK_MENU_ITEM,
                  pyatspi.ROLE_RADIO_MENU_ITEM)
    named = {}
    for obj in objects:
        named.setdefault(safe_name(obj), []).append(obj)

    def find_named(names, role):
        for name in names:
            candidates = [o for o in named.get(name, []) if o.getRole() not in menu_roles]
            if candidates:
                return next((o for o in candidates if o.getRole() == role), candidates[0])
        return None

    def tooltip_hint(pattern):
        for obj in objects:
            try:
                description = obj.description or ""
            except Exception:
                continue
            if re.search(pattern, description):
                return f"; found as the description {description!r} of a {safe_role(obj)}"
        return ""

    # Every piano key is a button named like "Do4 (C4)".
    keys, missing = [], []
    for key in range(1, 37):
        names = piano_key_names(key)
        found = find_named(names, pyatspi.ROLE_PUSH_BUTTON)
        if found is None:
            english = names[0][names[0].index("("):]
            missing.append(f"no object named {names[0]!r}{tooltip_hint(re.escape(english))}")
        else:
            keys.append(found)
    checker.report("piano-key-names", missing, "36 keys")
    checker.report("piano-key-roles", [f"{describe(k)} is not a push button" for k in keys
                                       if k.getRole() != pyatspi.ROLE_PUSH_BUTTON] +
                   ([] if keys else ["no piano key found by its name"]))

    # The note selectors are radio buttons named "Semiminima" etc.
    selectors, missing = {}, []
    for name in SELECTORS:
        found = find_named([name], pyatspi.ROLE_RADIO_BUTTON)
        if found is not None:
            selectors[name] = found
        else:
            missing.append(f"no object named {name!r}{tooltip_hint('^' + re.escape(name) + ' ')}")
    checker.report("selector-names", missing, "10 selectors")
    checker.report("selector-roles", [f"{describe(s)} is not a radio button" for s in selectors.values()
                                      if s.getRole() != pyatspi.ROLE_RADIO_BUTTON] +
                   ([] if selectors else ["no selector found by its name"]))

    # The controls take the focus, so that the keyboard reaches them.
    buttons = [obj for obj in objects if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON
               and has_state(obj, pyatspi.STATE_SHOWING)]
    controls = {id(o): o for o in keys + list(selectors.values()) + buttons}.values()
    checker.report("controls-focusable", [f"{describe(c)} is not focusable" for c in controls
                                          if not has_state(c, pyatspi.STATE_FOCUSABLE)])

    # Checked when chosen: one at the start, then the one chosen with its key.
    def checked():
        return [name for name, s in selectors.items() if has_state(s, pyatspi.STATE_CHECKED)]

    problems = []
    if not selectors:
        problems.append("no selector found by its name")
    else:
        start = checked()
        if len(start) != 1:
            problems.append(f"at the start {len(start)} selectors are checked: {start}")
        for key, name in (("2", "Croma"), ("3", "Semiminima")):
            checker.type_key(window, key)
            if name in selectors and checker.wait_for(lambda n=name: checked() == [n]) is not True:
                problems.append(f"after the key {key}, checked: {checked()}, expected [{name!r}]")
    checker.report("selector-checked", problems)
    if not selectors:
        checker.type_key(window, "3")  # quarter notes for what is typed next, whatever the window shows

    # The page is a list whose items are the events.
    lists = [obj for obj in objects if obj.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX)
             and has_state(obj, pyatspi.STATE_SHOWING)]
    page = lists[0] if len(lists) == 1 else None
    checker.report("page-list", [] if page else [f"{len(lists)} lists shown, expected one: "
                                                 f"{[describe(x) for x in lists]}"])

    def items():
        if page is None:
            return []
        return [safe_name(page.getChildAtIndex(i)) for i in range(page.childCount)]

    def current_item():
        if page is None:
            return None
        try:
            selection = page.querySelection()
            if selection.nSelectedChildren > 0:
                return safe_name(selection.getSelectedChild(0))
        except Exception:
            pass
        for i in range(page.childCount):
            child = page.getChildAtIndex(i)
            if has_state(child, pyatspi.STATE_FOCUSED) or has_state(child, pyatspi.STATE_SELECTED):
                return safe_name(child)
        return None

    # Typing c d e announces three notes with the right names. Each key is waited
    # for in the MIDI log (the note sounded), then its announcement on the bus.
    def announced(pattern, since):
        for kind, role, name, detail1, extra in checker.events[since:]:
            focus_like = kind.startswith("object:state-changed:") or kind.startswith("focus")
            if focus_like and detail1 == 1 and pattern.match(name):
                return True
            if kind.startswith("object:active-descendant-changed") and pattern.match(extra):
                return True
            if kind.startswith("object:property-change:accessible-name") and pattern.match(name):
                return True
        return False

    announcement_problems, current_problems = [], []
    checker.pump()
    first_event = len(checker.events)
    for count, (key, description) in enumerate(TYPED_NOTES, 1):
        since = len(checker.events)
        checker.type_key(window, key)
        if not checker.wait_for(lambda n=count: checker.midi_lines() >= 2 * n - 1):
            print(f"FAIL: the note of the key {key} was never sounded: the window did not take the key")
            return 1
        pattern = event_pattern(description)
        if not checker.wait_for(lambda p=pattern, s=since: announced(p, s)):
            announcement_problems.append(f"key {key}: nothing announced {description!r}")
        if page is None:
            current_problems.append(f"key {key}: no page list to read the current item of")
        elif not checker.wait_for(lambda p=pattern: pattern.match(current_item() or "")):
            current_problems.append(f"key {key}: the current item is {current_item()!r}, expected {description!r}")
    checker.report("announcements", announcement_problems)
    checker.report("current-item", current_problems)

    expected = [event_pattern(d) for _, d in TYPED_NOTES]
    got = checker.wait_for(lambda: (lambda names: len(names) == len(expected) and
                                    all(p.match(n) for p, n in zip(expected, names)) and names)(items()))
    checker.report("page-items", [] if got else [f"the page's items are {items()}, expected "
                                                 f"{[d for _, d in TYPED_NOTES]}"])

    print("--- accessibility events while c d e were typed")
    for kind, role, name, detail1, extra in checker.events[first_event:]:
        print(f"  {kind} [{role}] {name!r} detail1={detail1}{' ' + repr(extra) if extra else ''}")
    print("---")
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
