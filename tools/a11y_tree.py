"""Walks norvia's accessibility tree over AT-SPI, as a screen reader reads it
(run by tools/a11y-tree, which starts norvia under Xvfb against the
development gateway).

Signed out it reads the sign-in pages; then it signs in as a member of a
business account (owner@norvia.ai, "Duka la Norvia", which may see every
page) and goes, by "Go to", to every route of the route table that takes no
parameter: the left menu's pages, the component gallery and the sample pages.
On each page it opens every pop-up the page offers (drop-down lists, date and
time pickers and menus by the keyboard, and the dialogs and questions its
buttons open, one button per action), then the small layout's drawer.

On every screen it counts the interactive elements shown and flags:
  unnamed       an interactive element or a dialog with no name
  repeated      two interactive elements with the same role and name side by
                side (one parent): a reader cannot tell them apart
  identifier    a name that reads as an identifier: a UUID, a JSON text, a
                machine-made file name or number
  press twice   an element that lists "Press" more than once among its
                actions, or a text (not a control) that offers "Press"
  text question a text field that does not answer the word and the line at
                its start within a second (a reader moving by word)
  silent list   a choice list whose highlight moves (Down) without telling a
                reader the option under it
  not found     a route that shows the not-found page
A table of the screens, the same summed by part of the walk, the total and
the time taken close the report; the exit status is 1 when any fault was
found or norvia stopped answering.

Each screen is read over the bus once (every element shown: role, name,
states) and checked from that read; after a key or a press the walk waits,
by short polls, for the tree to change and then to settle (QUIET), never for
a fixed time.

  tools/a11y-tree [--list] [--quick] [--only ROUTE ...] [--shards N]
    --list    print every interactive element, not only the faulty ones
    --quick   open no dialog by the pages' buttons (the rest as above)
    --only    walk only these signed-in routes (after the sign-in pages)
    --shards  N walks side by side, each with a norvia of its own, sharing
              the signed-in routes (the first also walks the sign-in pages,
              the theme panel and the small layout); one report of them all
  (run by tools/a11y-tree as a11y_tree.py [those] [--shard K/N --rows FILE],
  and a11y_tree.py --merge FILE ... for the one report)
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

parser = argparse.ArgumentParser(add_help=True)
parser.add_argument("--list", action="store_true")
parser.add_argument("--quick", action="store_true")
parser.add_argument("--only", nargs="*", default=None)
parser.add_argument("--shard", default="1/1")
parser.add_argument("--rows", default=None)
parser.add_argument("--merge", nargs="*", default=None)
ARGS = parser.parse_args()
SHARD, SHARDS = (int(v) for v in ARGS.shard.split("/"))

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_DIALOG,
    pyatspi.ROLE_PUSH_BUTTON_MENU, pyatspi.ROLE_TABLE_ROW, pyatspi.ROLE_LIST_ITEM,
}
# Texts a reader reads but does not operate: "Press" on one of them is a
# control that is not one.
TEXTS = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_HEADING, pyatspi.ROLE_PARAGRAPH}
# What opens over a page (closed again by Escape).
POPUPS = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
FIELDS = {pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT}
OPTIONS = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
           pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_ROW}

# Pages that show a record named in their query: "Go to" does not offer them
# (NavigationService::routeCompletions); they open from their lists.
BY_RECORD = {"/course/topics", "/course/topics/exams", "/course/topics/notes", "/task/applications/predictions"}

# The frame's settings button and, in the small layout, its menu button.
SETTINGS = "Settings"
MAIN_MENU = "Menu"

# The Go to box's name (Ctrl+L).
GO_TO = "Go to a page, e.g. /projects"

# What the not-found page shows.
NOT_FOUND = "PAGE NOT FOUND"

# Names that read as identifiers rather than as what a person calls a thing.
UUID = re.compile(r"[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}")
JSON = re.compile(r"[{\[]\s*\"?[\w ]+\"?\s*:")
MADE_FILE = re.compile(r"(^|[\s/])[\w.-]*[0-9a-fA-F]{8,}[\w.-]*\.[A-Za-z0-9]{2,5}\b")
LONG_ID = re.compile(r"\b[0-9a-fA-F]{16,}\b")

# The window's size (tools/a11y-tree makes the screen 1400 × 7000).
WIDTH, HEIGHT = 1400, 6000

# How often a condition is looked at while waiting for it, and how long the
# tree must stay the same to count as settled (a page that still loads its
# records changes it).
POLL = 0.05
QUIET = 0.25

XK_Return = 0xFF0D
XK_Escape = 0xFF1B
XK_Down = 0xFF54
XK_Up = 0xFF52
XK_space = 0x0020
XK_l = 0x006C
XK_a = 0x0061
XK_comma = 0x002C
KEYCODE_CONTROL_L = 37

STARTED = time.time()
rows = []
kinds = []           # per row: which part of the walk it belongs to (SUMMARY)
PART = "signed out"  # the part walked now: "signed out", "signed in" or "small"
faults = []          # (screen, kind, text), every one found
seen_faults = set()  # (kind, text): the same fault on the frame is told once
events = []


def identifier_like(text):
    return bool(UUID.search(text) or JSON.search(text) or MADE_FILE.search(text) or LONG_ID.search(text))


# ---------------------------------------------------------------- the routes

def routes():
    """The route table: (path, menu entry, frame, file) per route."""
    names = {}
    with open(os.path.join(HERE, "app/route/routes_name.h"), encoding="utf-8") as f:
        text = f.read()
        for name, path in re.findall(r'X\((\w+), "([^"]+)"\)', text):
            names[name] = path
        for name, path in re.findall(r'static QString (\w+)\(\) \{ return QStringLiteral\("([^"]+)"\); \}', text):
            names[name] = path
    table = []
    with open(os.path.join(HERE, "app/route/route_table.cpp"), encoding="utf-8") as f:
        for line in f:
            found = re.search(r'\{\.path = RoutesName::(\w+)\(\), \.screen = u"\w+"_s, \.file = u"([^"]+)"_s(.*)\},\s*$', line)
            if not found:
                continue
            name, file, rest = found.groups()
            frame = re.search(r"\.frame = PageFrame::(\w+)", rest)
            table.append((names[name], ".menu = MenuPlacement" in rest, frame.group(1) if frame else "Main", file))
    if not table:
        sys.exit("a11y-tree: no route read from app/route/route_table.cpp")
    return table


# ------------------------------------------------------------ the AT-SPI tree

def pump(seconds):
    """Waits, handing the events that come meanwhile to their listeners."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(min(POLL, max(0.0, end - time.time())))


def on_event(event):
    events.append(event)


# What a screen reader listens to for a choice list's highlight, registered
# while a list is checked (Qt's bridge sends a state's changes only to a
# listener of them all, and sends them all while one listens).
HIGHLIGHT_EVENTS = ("object:state-changed", "object:active-descendant-changed", "focus:")


APP = []  # norvia's application on the bus, once found


def app(required=True):
    if APP:
        return APP[0]
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name and "norvia" in a.name.lower():
                APP.append(a)
                return a
        pump(0.2)
        if not required:
            return None
    finish("norvia is not on the accessibility bus (it stopped, or never started)")


def answering():
    try:
        return app(required=False).childCount >= 0
    except Exception:
        return False


def signature(found):
    """What a reader would notice changing: the elements, their names and
    whether they are shown."""
    return frozenset((seen.path, seen.role, seen.name) for seen in found)


def settled(first=None, timeout=4):
    """The tree once it stops changing: read until two reads QUIET apart are
    alike (`first`: a read just made)."""
    now = first if first is not None else nodes()
    shape = signature(now)
    since = time.time()
    end = since + timeout
    while time.time() < end:
        pump(POLL)
        again = nodes()
        again_shape = signature(again)
        if again_shape != shape:
            now, shape, since = again, again_shape, time.time()
        elif time.time() - since >= QUIET:
            return again
    return now


def changed(before, timeout=1.5):
    """The tree once it has changed from `before` (a read's signature) and
    settled; as it is when nothing changes within `timeout`."""
    end = time.time() + timeout
    while True:
        now = nodes()
        if signature(now) != before:
            return settled(now)
        if time.time() >= end:
            return now
        pump(POLL)


class Seen:
    """An element as read once: its role, name, states and place, so that a
    screen is read over the bus once and checked many times."""

    __slots__ = ("node", "role", "name", "states", "path", "parent")

    def __init__(self, node, parent_seen):
        self.node = node
        self.role = node.getRole()
        self.name = (node.name or "").strip()
        self.states = node.getState()
        self.path = node.path
        self.parent = parent_seen


def snapshot():
    """Every element shown now (what is hidden is not looked into)."""
    found = []

    def visit(node, parent_seen, depth):
        if node is None or depth > 80:
            return
        try:
            seen = Seen(node, parent_seen)
            count = node.childCount
        except Exception:
            return
        showing = seen.states.contains(pyatspi.STATE_SHOWING) and seen.states.contains(pyatspi.STATE_VISIBLE)
        if depth >= 2 and not showing:
            return
        if depth >= 1:
            found.append(seen)
        for i in range(count):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                continue
            visit(child, seen if depth >= 1 else None, depth + 1)

    visit(app(), None, 0)
    return found


def nodes():
    return snapshot()


def role(seen):
    return seen.role if seen is not None else None


def name(seen):
    return seen.name if seen is not None else ""


def state(seen, which):
    return seen.states.contains(which)


def interactive(seen):
    if seen.role == pyatspi.ROLE_TEXT:
        return state(seen, pyatspi.STATE_EDITABLE)
    return seen.role in INTERACTIVE


def field(seen):
    return seen.role in FIELDS and (seen.role != pyatspi.ROLE_TEXT or state(seen, pyatspi.STATE_EDITABLE))


def description(seen):
    try:
        return (seen.node.description or "").strip()
    except Exception:
        return ""


def role_name(seen):
    try:
        return seen.node.getRoleName()
    except Exception:
        return "?"


def actions(seen):
    try:
        action = seen.node.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except Exception:
        return []


def parent(seen):
    return seen.parent


def key_of(seen):
    return seen.path if seen is not None else None


def path_of(seen):
    """The element's ancestors' roles and names: which parent it shares."""
    parts = []
    at = parent(seen)
    while at is not None and len(parts) < 6:
        parts.append(f"{role_name(at)} {name(at)!r}")
        at = parent(at)
    return " < ".join(parts)


# ------------------------------------------------------------------ faults

def fault(screen, kind, text):
    faults.append((screen, kind, text))
    if (kind, text) not in seen_faults:
        seen_faults.add((kind, text))
        print(f"  FAULT {kind}: {text}")


def ask_text(seen):
    """A reader's word and line at the start of a text field: None when
    answered within a second, else what went wrong."""
    started = time.time()
    try:
        text = seen.node.queryText()
        text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_WORD_START)
        text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    except Exception as failure:
        return f"no answer ({str(failure).splitlines()[0][:80]})"
    took = time.time() - started
    return f"answered after {took:.1f} s" if took > 1.0 else None


def report(screen, leave=(), now=None, kind="page"):
    """Counts and checks what is shown now (or in the snapshot `now`), but the
    elements in `leave` (the page under a pop-up)."""
    found = [n for n in (now if now is not None else nodes()) if key_of(n) not in leave]
    elements = [n for n in found if interactive(n)]
    counts = {"unnamed": 0, "repeated": 0, "identifier": 0, "not found": 0, "other": 0}

    def flag(kind, text, column="other"):
        counts[column] += 1
        fault(screen, kind, text)

    for n in elements:
        if not name(n):
            flag("unnamed", f"{role_name(n)} in {path_of(n)}", "unnamed")
    # Side by side: the same role and name under one parent.
    groups = {}
    for n in elements:
        if name(n):
            groups.setdefault((key_of(parent(n)) if parent(n) is not None else None, role(n), name(n)), []).append(n)
    for (_, _, text), same in groups.items():
        if len(same) > 1:
            flag("repeated", f"{len(same)} × {role_name(same[0])} {text!r} in {path_of(same[0])}", "repeated")
    for n in found:
        if (interactive(n) or role(n) == pyatspi.ROLE_DIALOG) and identifier_like(name(n)):
            flag("identifier", f"{role_name(n)} {name(n)!r}", "identifier")
    for n in found:
        listed = actions(n)
        if listed.count("Press") > 1:
            flag("press twice", f"{role_name(n)} {name(n)!r} lists {listed}")
        elif role(n) in TEXTS and "Press" in listed:
            flag("press on a text", f"{role_name(n)} {name(n)!r} in {path_of(n)}")
    if NOT_FOUND in {name(n) for n in found} and not screen.startswith("/error404"):
        flag("not found", f"{screen} shows the not-found page", "not found")
    for n in elements:
        if field(n):
            wrong = ask_text(n)
            if wrong:
                flag("text question", f"{role_name(n)} {name(n)!r}: {wrong}")
                if not answering():
                    finish("norvia stopped answering")
    dialogs = [n for n in found if role(n) == pyatspi.ROLE_DIALOG]
    headings = [n for n in found if role(n) == pyatspi.ROLE_HEADING and name(n)]
    kinds.append(PART if PART == "small" else f"{PART} {kind}")
    rows.append((screen, len(elements), counts["unnamed"], counts["repeated"], counts["identifier"],
                 counts["not found"], counts["other"], len(dialogs), len(headings)))
    print(f"{screen}: {len(elements)} interactive elements, {len(dialogs)} dialogs, {len(headings)} headings"
          f" [{time.time() - STARTED:.0f} s]", flush=True)
    if ARGS.list:
        for n in elements:
            print(f"  {role_name(n):16} {name(n)!r} {description(n)!r} {actions(n)}")
    return found


# ---------------------------------------------------------------- the user

def press_keys(keysym, modifiers=()):
    """Keys as the keyboard sends them; what they change is waited for by the
    caller (`changed`, `wait_for`)."""
    for m in modifiers:
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    for m in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_RELEASE)
    pump(POLL)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    pump(POLL)


def text_of(seen):
    try:
        return seen.node.queryText().getText(0, -1)
    except Exception:
        return None


def focus(seen):
    try:
        return bool(seen.node.queryComponent().grabFocus())
    except Exception:
        return False


def press(seen):
    """A reader's press (the element's Press action), else Enter on its focus."""
    try:
        action = seen.node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
                return
    except Exception:
        pass
    focus(seen)
    press_keys(XK_Return)


def go_to_field(now):
    """The Go to box's field, when the box is open."""
    box = find(lambda n: role(n) == pyatspi.ROLE_DIALOG and name(n) == GO_TO, now)
    if box is None:
        return None
    return find(lambda n: field(n) and parent(n) is not None and within(n, box), now)


def within(seen, ancestor):
    at = seen
    while at is not None:
        if at is ancestor:
            return True
        at = parent(at)
    return False


def go_to(route):
    """The route by the Go to box (Ctrl+L), as a user types it; returns the
    page once it has settled."""
    box = None
    for _ in range(3):
        press_keys(XK_l, (KEYCODE_CONTROL_L,))
        box = wait_for(lambda: go_to_field(nodes()), 5)
        if box is not None:
            break
        # Something left open over the page keeps the keys: closed first.
        press_keys(XK_Escape)
        settled()
    if box is None:
        finish(f"the Go to box did not open (for {route})")
    press_keys(XK_a, (KEYCODE_CONTROL_L,))
    type_text(route)
    if wait_for(lambda: text_of(box) == route, 5) is None:
        finish(f"the Go to box did not take {route!r} (it reads {text_of(box)!r})")
    press_keys(XK_Return)
    if wait_for(lambda: go_to_field(nodes()) is None, 10) is None:
        finish(f"the Go to box stayed open after {route}")
    return settled()


def wait_for(predicate, seconds=15):
    end = time.time() + seconds
    while True:
        found = predicate()
        if found:
            return found
        if time.time() >= end:
            return None
        pump(POLL)


def find(predicate, among=None):
    return next((n for n in (among if among is not None else nodes()) if predicate(n)), None)


def heading(now=None):
    found = find(lambda n: role(n) == pyatspi.ROLE_HEADING and name(n), now)
    return name(found) if found is not None else ""


def close_popups(before, tries=3):
    """Escape until nothing is shown that was not there before; the tree as
    it is then."""
    def extra(now):
        return [n for n in now if key_of(n) not in before and interactive(n)]

    now = nodes()
    for _ in range(tries):
        if not extra(now):
            return now
        press_keys(XK_Escape)
        wait_for(lambda: not extra(nodes()), 2)
        now = settled()
    return now


# ------------------------------------------------------------- the pop-ups

def announces(screen, opener):
    """After Down (Up at the last option) in an open choice list, a reader hears the option under the
    highlight: an option's selection or focus changes."""
    def heard():
        for event in events:
            if (event.type in ("object:state-changed:selected", "object:state-changed:focused") and event.detail1 == 1
                    or event.type.startswith("focus")):
                try:
                    if event.source.getRole() in OPTIONS and (event.source.name or "").strip():
                        return True
                except Exception:
                    continue
            if event.type.startswith("object:active-descendant-changed"):
                return True
        return False

    pyatspi.Registry.registerEventListener(on_event, *HIGHLIGHT_EVENTS)
    pump(0.2)  # the bridge learns of the listener
    events.clear()
    press_keys(XK_Down)
    if not wait_for(lambda: heard(), 1.0):
        press_keys(XK_Up)  # the highlight was on the last option

    told = wait_for(heard, 1.5)
    pyatspi.Registry.deregisterEventListener(on_event, *HIGHLIGHT_EVENTS)
    events.clear()
    if told:
        return True
    fault(screen, "silent list", f"{role_name(opener)} {name(opener)!r}: Down and Up move the highlight unheard")
    return False


def open_popups(screen, among, shown=None, limit=12):
    """Each drop-down and menu among these elements opened once (Space or
    Enter on it), reported, its choice list kept for its check, and closed by
    Escape. `shown`: everything shown meanwhile (by default `among`)."""
    before = {key_of(n) for n in (shown if shown is not None else among)}
    openers = [n for n in among if role(n) in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON_MENU)]
    for opener in openers[:limit]:
        label = name(opener) or role_name(opener)
        if not focus(opener):
            continue
        shape = signature(nodes())
        press_keys(XK_space if role(opener) == pyatspi.ROLE_COMBO_BOX else XK_Return)
        now = changed(shape)
        opened = [n for n in now if key_of(n) not in before]
        if not [n for n in opened if interactive(n)]:
            continue
        report(f"{screen} > {label} (pop-up)", before, now, kind="pop-up")
        if len([n for n in opened if role(n) in OPTIONS]) >= 2:
            announces(screen, opener)
        close_popups(before)


def presses(page, frame):
    """The page's buttons worth pressing for what they open: one per action
    (the first row's, for an action on every row), none of the frame's; as
    their role and name."""
    chosen = {}
    for n in page:
        if role(n) != pyatspi.ROLE_PUSH_BUTTON or key_of(n) in frame or not name(n):
            continue
        if not state(n, pyatspi.STATE_SENSITIVE):
            continue
        words = name(n).split()
        chosen.setdefault(" ".join(words[:2]).lower(), (role(n), name(n)))
    return list(chosen.values())


def open_dialogs(route, page, frame, limit=12):
    """Presses the page's buttons one by one and reports what each opens (a
    dialog, a question, a menu, a picker), closing it again; a button that
    leaves the page is followed by the page again."""
    shown_heading = heading(page)
    current = page
    for button_role, label in presses(page, frame)[:limit]:
        button = find(lambda n: role(n) == button_role and name(n) == label, current)
        if button is None:
            continue
        before = {key_of(n) for n in current}
        press(button)
        now = changed(signature(current))
        opened = [n for n in now if key_of(n) not in before]
        if find(lambda n: role(n) in POPUPS, opened) is not None:
            found = report(f"{route} > {label}", before, now, kind="pressed")
            open_popups(f"{route} > {label}", found, shown=now, limit=4)
            now = close_popups(before)
        elif any(interactive(n) for n in opened):
            # The page shown again (filtered, reloaded, another step): read,
            # with nothing over it to close.
            report(f"{route} > {label}", before, now, kind="pressed")
        if heading(now) != shown_heading:
            go_to(route)
            now = close_popups(before)
        current = now


def visit(route, popups=True, dialogs=False, frame=()):
    page = report(route, now=go_to(route))
    if rows[-1][5] > 0:  # the not-found page: nothing of the route's to open
        return page
    if popups:
        open_popups(route, page)
    if dialogs and not ARGS.quick:
        open_dialogs(route, page, frame)
    return page


def resize(width, height):
    try:
        wid = subprocess.run(["xdotool", "search", "--name", "^norvia$"], capture_output=True, text=True).stdout.split()
        for w in wid:
            subprocess.run(["xdotool", "windowsize", w, str(width), str(height)], check=False)
        # Laid out again: the frame's extents are the window's new width.
        frame = find(lambda n: role(n) == pyatspi.ROLE_FRAME)
        wait_for(lambda: frame is None or frame.node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width == width, 5)
        settled()
    except Exception as failure:
        print(f"a11y-tree: cannot resize the window ({failure})")


# The summary's rows: the parts of the walk, as `kinds` names them.
SUMMARY = (
    ("signed out: pages", ("signed out page",)),
    ("signed out: their drop-downs", ("signed out pop-up",)),
    ("signed in: pages (every route)", ("signed in page",)),
    ("signed in: drop-downs and menus (by the keyboard)", ("signed in pop-up",)),
    ("signed in: what the pages' buttons open (dialogs, pickers, menus, questions, pages)",
     ("signed in pressed",)),
    ("390 px: pages, drawer", ("small",)),
)


def finish(stopped=None):
    print()
    print("| part of the walk | screens | interactive | unnamed | repeated | identifier | not found | other |")
    print("|---|---|---|---|---|---|---|---|")
    for title, parts in SUMMARY:
        chosen = [row for row, kind in zip(rows, kinds) if kind in parts]
        sums = [sum(row[i] for row in chosen) for i in range(1, 7)]
        print(f"| {title} | {len(chosen)} | " + " | ".join(str(v) for v in sums) + " |")
    print()
    print("| screen | interactive | unnamed | repeated | identifier | not found | other | dialogs | headings |")
    print("|---|---|---|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(str(v) for v in row) + " |")
    by_kind = {}
    for kind, _ in seen_faults:
        by_kind[kind] = by_kind.get(kind, 0) + 1
    total = sum(r[1] for r in rows)
    told = ", ".join(f"{count} {kind}" for kind, count in sorted(by_kind.items())) or "no fault"
    print(f"all {len(rows)} screens, {total} interactive elements: {told}")
    print(f"walked in {(time.time() - STARTED) / 60:.1f} min")
    if stopped:
        print(f"a11y-tree: {stopped}")
    if ARGS.rows:
        with open(ARGS.rows, "w", encoding="utf-8") as f:
            json.dump({"rows": rows, "kinds": kinds, "faults": faults, "stopped": stopped,
                       "took": time.time() - STARTED}, f)
    sys.exit(1 if faults or stopped else 0)


def merge(files):
    """One report of the shards' reports: their screens in turn, their faults
    once each, and the longest shard's time as the walk's."""
    global STARTED
    took = 0.0
    stopped = []
    for file in files:
        try:
            with open(file, encoding="utf-8") as f:
                shard = json.load(f)
        except (OSError, ValueError):
            stopped.append(f"{file}: a shard left no report")
            continue
        rows.extend(tuple(row) for row in shard["rows"])
        kinds.extend(shard["kinds"])
        for screen, kind, text in shard["faults"]:
            faults.append((screen, kind, text))
            seen_faults.add((kind, text))
        if shard["stopped"]:
            stopped.append(shard["stopped"])
        took = max(took, shard["took"])
    STARTED = time.time() - took
    finish("; ".join(stopped) or None)


def main():
    global PART
    table = routes()
    app()
    wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_FRAME), 30)
    # A window as tall as the longest page: Qt tells a reader only of what is
    # in the window (what is scrolled out is neither visible nor showing).
    resize(WIDTH, HEIGHT)

    # Signed out: the sign-in pages.
    wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT))
    if SHARD == 1:
        page = report("/auth/login", now=settled())
        open_popups("/auth/login", page)
        for path, _, frame, _ in table:
            if frame == "SignIn" and ":" not in path and path not in ("/auth/login", "/select-account"):
                visit(path, popups=path == "/auth/register_account")
        go_to("/auth/login")

    # Sign in as a business member: the e-mail address, the password (read
    # back as bullets, and asked for a word as a reader moving by word does),
    # Enter, and the business account.
    email = wait_for(lambda: find(lambda n: field(n) and role(n) != pyatspi.ROLE_PASSWORD_TEXT))
    password = find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT)
    focus(email)
    type_text("owner@norvia.ai")
    wait_for(lambda: text_of(email) == "owner@norvia.ai", 5)
    focus(password)
    type_text("demo1234")
    wait_for(lambda: len(text_of(password) or "") == 8, 5)
    try:
        typed = password.node.queryText().getText(0, -1)
    except Exception as failure:
        typed = f"(no text interface: {failure})"
    print(f"password field {name(password)!r} reads back: {typed!r}")
    if not typed or "demo" in typed:
        fault("/auth/login", "password", f"the typed password reads back as {typed!r}")
    wrong = ask_text(password)
    if wrong:
        fault("/auth/login", "text question", f"the typed password: {wrong}")
        if not answering():
            finish("norvia stopped answering")
    press_keys(XK_Return)
    business = wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n) == "Duka la Norvia"))
    if business is None:
        finish("the business account was not offered")
    if SHARD == 1:
        report("/select-account", now=settled())
    press(business)
    if wait_for(lambda: not find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n) == "Duka la Norvia"), 15) is None:
        finish("the business account was not taken")
    settled()

    # Every signed-in route without parameters: the menu's pages first.
    PART = "signed in"
    signed_in = [r for r in table if r[2] != "SignIn" and ":" not in r[0] and r[0] != "/" and r[0] not in BY_RECORD]
    signed_in.sort(key=lambda r: (not r[1], r[0]))
    if ARGS.only is not None:
        signed_in = [r for r in signed_in if r[0] in ARGS.only]
    signed_in = signed_in[SHARD - 1::SHARDS]
    frame = {key_of(n) for n in go_to("/dashboard") if interactive(n)}
    for path, _, _, _ in signed_in:
        visit(path, dialogs=True, frame=frame)

    if SHARD != 1:
        finish()

    # The theme panel, by the top bar's settings button.
    now = go_to("/dashboard")
    settings = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n).startswith(SETTINGS), now)
    if settings is not None:
        before = {key_of(n) for n in now}
        press(settings)
        report("theme panel", before, changed(signature(now)), kind="pressed")
        close_popups(before)

    # The small layout: the compact bar, its drawer and account menu.
    PART = "small"
    resize(390, HEIGHT)
    visit("/dashboard")
    now = visit("/projects", popups=False)
    drawer = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n) == MAIN_MENU, now)
    if drawer is not None:
        before = {key_of(n) for n in now}
        press(drawer)
        report("390: drawer", before, changed(signature(now)))
        close_popups(before)

    finish()


if ARGS.merge is not None:
    merge(ARGS.merge)
else:
    main()
