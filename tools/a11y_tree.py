"""Walks norvia's accessibility tree over AT-SPI, as a screen reader reads it
(run by tools/a11y-tree, which starts norvia under Xvfb against the
development gateway).

Signed out it reads the sign-in pages and presses their buttons (and signs
in once with a wrong password); then it signs in as a member of a business
account (owner@norvia.ai, "Duka la Norvia", which may see every page) and
goes, by "Go to", to every route of the route table that takes no parameter:
the left menu's pages, the component gallery and the sample pages. On each
page it opens every pop-up the page offers (drop-down lists, date and time
pickers and menus by the keyboard, and the dialogs, questions and menus its
buttons open, one button per action), chooses each option of a drop-down
in turn (its first eight) and reads what a choice shows or turns on (the
fields a kind of task asks for, the dialog an "Add new" opens, a drop-down
it turns on: walked the same way), submits an empty form once, then walks
ten pages by Tab, the theme panel, the small layout's drawer, and signs out
by the account menu's "Log out" pressed by its action.

The window is 1280 × 720, as a laptop shows it. Every element a page holds
is read, in sight or not (below the window, scrolled or clipped away: Qt
publishes it, not showing); what is drawn is read from the pixels of what
lies whole inside the window; each Tab stop must be in sight.

On every screen it counts the interactive elements shown and flags, by column:
  unnamed     an interactive element, a dialog, an alert or a tab list of
              tabs with no name; a field named by its placeholder (the hint
              drawn inside it) while words stand just above or before it as
              its label
  repeated    two interactive elements of one screen (a page, or what a
              pop-up adds) with the same role and name in one place: a
              reader cannot tell them apart (a row's or a card's action
              names its row or card). A place is a list, a table, a dialog,
              a menu, a tab list, or a group, card or bar known by its role
              and name: groups of one name are one place to a reader, and a
              bar without a name is no place apart from the page
  identifier  a name that reads as an identifier: a UUID, a JSON text, a
              machine-made file name or number, a code name (camelCase,
              snake_case), a style sheet's class name (".input-sm",
              "col-form-label-sm"), a path (with or without a leading "/"), a
              key (a lone lower-case word), unless the screen draws those
              words as text (a field's own placeholder does not count)
  states      a state drawn that is not published: a control (a check box
              and a radio button too) drawn faded (as a turned-off one is:
              its strongest ink under 3:1) published enabled, a pop-up that
              dims the page not modal, a drop-down or menu button whose list
              is open not expanded (or closed and still expanded), a text
              both editable and read-only, a tab list with no tab selected,
              rows of one list drawn two ways (read and unread: one ink and
              a fainter one) that nothing a reader is told of tells apart
  roles       an on/off button published as a push button, a button
              published as a list item outside a list, a control inside a
              control, a control without the action it is pressed or toggled
              by, "Press" listed twice or offered by a text, a tab list
              holding no tab
  menus       a menu without a name, a menu entry without a name or without
              "Press" (a group's entries are read with their group opened)
  choices     a choice list whose highlight moves (Down) without telling a
              reader the option under it: drop-downs and menus, Go to's
              suggestions, a calendar's days; a time picker's wheel that is
              not a spin button with a value, turns unheard, or tells one
              turn twice
  tab stops   (the Tab walk) a Tab that puts the focus on nothing a reader
              finds, on an element without a name or a control's role, on a
              tab list holding no tab, or on one out of sight (not showing,
              or its middle outside the window); a page opened (the account
              choice too) with no element holding the focus
  messages    a message shown (a text that appears after a press, not with a
              page or a dialog) that no alert announced, an alert announced
              twice, messages shown at once heard in another order than the
              eye reads them (top to bottom), the wrong password's message
              not announced
  not found   a route that shows the not-found page
  other       a text field that does not answer the word and the line at its
              start within a second, a typed password read back
A table of the screens, the same summed by part of the walk, the total and
the time taken close the report; the exit status is 1 when any fault was
found or norvia stopped answering.

Each screen is read over the bus once (every element: role, name, states)
and checked from that read; how a control is drawn is read from the
screen's pixels (XGetImage on the Xvfb display); after a key or a press the
walk waits, by short polls, for the tree to change and then to settle
(QUIET), never for a fixed time.

  tools/a11y-tree [--list] [--quick] [--only ROUTE ...] [--tab ROUTE ...] [--shards N]
    --list    print every interactive element, not only the faulty ones
    --quick   open no dialog by the pages' buttons (the rest as above)
    --only    walk only these signed-in routes (after the sign-in pages), and
              no Tab walk unless --tab names its pages
    --tab     the pages walked by Tab (ten by default)
    --shards  N walks side by side, each with a norvia of its own, sharing
              the signed-in routes and the Tab walk's pages (the first also
              walks the sign-in pages, Go to's suggestions, the theme panel,
              the small layout and the sign-out); one report of them all
  (run by tools/a11y-tree as a11y_tree.py [those] [--shard K/N --rows FILE],
  and a11y_tree.py --merge FILE ... for the one report)
"""

import argparse
import ctypes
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
parser.add_argument("--tab", nargs="*", default=None)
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
# Pop-ups that stand over the page as a whole (a dialog, a panel), as
# against a menu or a list beside its opener.
OVER_PAGE = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW}
MENUS = {pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU}
MENU_ITEMS = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM}
FIELDS = {pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT}
OPTIONS = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
           pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_ROW,
           pyatspi.ROLE_PUSH_BUTTON}
# Controls a reader presses (or toggles), and how.
PRESSED = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_COMBO_BOX,
           pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON}
TOGGLED = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_MENU_ITEM,
           pyatspi.ROLE_RADIO_MENU_ITEM}
# Controls that hold no other control (one accessible per control).
SINGLE = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
          pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB}
# What holds list items: a list item elsewhere is a control in disguise.
LISTS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
         pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_COMBO_BOX}
# A reader's roles for a Tab stop: what a reader operates.
TAB_STOPS = INTERACTIVE | {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE,
                           pyatspi.ROLE_TEXT, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_PAGE_TAB_LIST,
                           pyatspi.ROLE_HEADING, pyatspi.ROLE_CANVAS, pyatspi.ROLE_CHART, pyatspi.ROLE_IMAGE,
                           pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_SPLIT_PANE, pyatspi.ROLE_TABLE_COLUMN_HEADER,
                           pyatspi.ROLE_TABLE_CELL}

# Pages that show a record named in their query: "Go to" does not offer them
# (NavigationService::routeCompletions); they open from their lists.
BY_RECORD = {"/course/topics", "/course/topics/exams", "/course/topics/notes", "/task/applications/predictions"}

# The ten pages walked by Tab (--tab): the sign-in's frame, lists, forms, a
# calendar, a board, mail, files, the editor and a gallery page.
TAB_PAGES = ["/dashboard", "/projects", "/expenses", "/todolist", "/kanbanBoard", "/email/inbox",
             "/file_manager", "/forms/validation", "/forms/wizard", "/forms/editor"]

# The frame's settings button and, in the small layout, its menu button.
SETTINGS = "Settings"
MAIN_MENU = "Menu"
# The top bar's account menu and its sign-out entry.
LOG_OUT = "Log out"

# The Go to box's name (Ctrl+L).
GO_TO = "Go to a page, e.g. /projects"

# What the not-found page shows.
NOT_FOUND = "PAGE NOT FOUND"

# The sign-in's answer to a wrong password (the development gateway's words).
WRONG_PASSWORD = "No active account found with the given credentials"

# Names that read as identifiers rather than as what a person calls a thing.
UUID = re.compile(r"[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}")
JSON = re.compile(r"[{\[]\s*\"?[\w ]+\"?\s*:")
MADE_FILE = re.compile(r"(^|[\s/])[\w.-]*[0-9a-fA-F]{8,}[\w.-]*\.[A-Za-z0-9]{2,5}\b")
LONG_ID = re.compile(r"\b[0-9a-fA-F]{16,}\b")
CAMEL = re.compile(r"\b[a-z]{2,}[a-z0-9]*[A-Z][a-z]+\w*\b")
SNAKE = re.compile(r"\b[A-Za-z0-9]+_[A-Za-z0-9_]+\b")
PATH = re.compile(r"(^|[\s(\"',;])(~|[A-Za-z]:)?([\\/][\w.-]+){2,}"
                  r"|(^|[\s(\"',;])[\w.-]+([\\/][\w.-]+)+\.[A-Za-z0-9]{2,5}\b"
                  r"|(^|[\s(\"',;])[\w.-]+([\\/][\w.-]+){2,}")
KEY = re.compile(r"^[a-z][a-z0-9]*$")
# A style sheet's class name: dotted (".input-sm", ".col-sm-4") or a chain
# of lower-case words joined by dashes ("col-form-label-sm", "input-lg");
# words joined by "and", "to", "by"... are words ("drag-and-drop").
DOTTED = re.compile(r"(^|[\s(\"',;])\.[a-z][a-z0-9]*(-[a-z0-9]+)*\b")
DASHED = re.compile(r"(?<![\w.-])[a-z][a-z0-9]*(-[a-z0-9]+){2,}(?![\w-])|(?<![\w.-])[a-z][a-z0-9]*-(xs|sm|md|lg|xl|xxl)(?![\w-])")
JOINING = {"and", "or", "to", "by", "of", "the", "in", "on", "as", "a", "an", "for", "at", "with", "per"}
# The product's own name, written in lower case.
PRODUCT = "norvia"

# The window's size: a laptop's screen (tools/a11y-tree makes the display
# 1400 × 900, the window stands at its top left). What lies below it, or is
# scrolled or clipped out of sight, is read too (Qt publishes it, not
# showing); what is drawn is read from the pixels inside the window only.
WIDTH, HEIGHT = 1280, 720
WINDOW = [0, 0, WIDTH, HEIGHT]  # the window's box on the display, as last laid out

# How often a condition is looked at while waiting for it, and how long the
# tree must stay the same to count as settled (a page that still loads its
# records changes it).
POLL = 0.05
QUIET = 0.25

# A control drawn with nothing in it standing out from its face by this
# contrast (WCAG's ratio) is drawn faded, as a turned-off one is (the
# toolkit's 38 % ink reads at 2.5:1 to 2.7:1 on white; a live one's words,
# glyph or box at 3:1 and more, the least WCAG asks of a control's parts).
FADED = 3.0
# A page is dimmed when what lies around a pop-up is this much darker.
DIMMED = 0.75

XK_Return = 0xFF0D
XK_Escape = 0xFF1B
XK_Down = 0xFF54
XK_Up = 0xFF52
XK_Right = 0xFF53
XK_Tab = 0xFF09
XK_space = 0x0020
XK_l = 0x006C
XK_a = 0x0061
XK_comma = 0x002C
KEYCODE_CONTROL_L = 37

COLUMNS = ("unnamed", "repeated", "identifier", "states", "roles", "menus", "choices", "tab stops", "messages",
           "not found", "other")
# Which column each kind of fault counts in.
KIND_COLUMN = {
    "unnamed": "unnamed", "placeholder for a name": "unnamed", "repeated": "repeated", "identifier": "identifier",
    "faded but enabled": "states", "dims but not modal": "states", "expanded": "states",
    "editable and read-only": "states", "no tab selected": "states", "drawn state": "states",
    "on/off as push button": "roles", "button as list item": "roles", "control in a control": "roles",
    "no action": "roles", "press twice": "roles", "press on a text": "roles", "empty tab list": "roles",
    "unnamed menu": "menus", "unnamed menu entry": "menus", "menu entry without press": "menus",
    "log out": "menus",
    "silent list": "choices", "silent go to": "choices", "silent calendar": "choices",
    "time wheel": "choices",
    "tab stop": "tab stops", "no focus": "tab stops",
    "unannounced": "messages", "announced twice": "messages", "wrong password": "messages",
    "out of order": "messages",
    "not found": "not found",
    "text question": "other", "password": "other",
}

STARTED = time.time()
rows = []            # per screen: [screen, interactive, *COLUMNS counts, dialogs, headings]
kinds = []           # per row: which part of the walk it belongs to (SUMMARY)
PART = "signed out"  # the part walked now: "signed out", "signed in" or "small"
faults = []          # (screen, kind, text), every one found
seen_faults = set()  # (kind, text): the same fault on the frame is told once
events = []


def identifier_like(text, drawn=""):
    """Whether a name reads as an identifier. A code name, path or key the
    screen draws as text (`drawn`: its texts, joined) is what the eye sees
    there (a dataset's column, a model's kind as the gateway writes it)."""
    if text == PRODUCT:
        return False
    if UUID.search(text) or JSON.search(text) or MADE_FILE.search(text) or LONG_ID.search(text):
        return True
    for pattern in (CAMEL, SNAKE, PATH, KEY, DOTTED, DASHED):
        for found in pattern.finditer(text):
            words = found.group(0).strip(" \t\n(\"',;")
            if pattern is DASHED and JOINING & set(words.split("-")):
                continue
            if pattern is PATH and not re.search(r"[A-Za-z]{2}", words):
                continue  # a date (25/01/2023), a fraction
            if words not in drawn:
                return True
    return False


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

    __slots__ = ("node", "role", "name", "states", "path", "parent", "shown", "box", "ink", "row_ink")

    def __init__(self, node, parent_seen):
        self.node = node
        self.role = node.getRole()
        self.name = (node.name or "").strip()
        self.states = node.getState()
        self.path = node.path
        self.parent = parent_seen
        # In sight: in the window, not scrolled or clipped away.
        self.shown = self.states.contains(pyatspi.STATE_SHOWING)
        self.box = False  # its box on the display, read when first asked for (extents)
        self.ink = False  # how it is drawn (faded_ink, row_ink), read when first asked for
        self.row_ink = False


def snapshot():
    """Every element in sight now (what is hidden, or scrolled or clipped out
    of sight, is not looked into; `whole_page` scrolls a page through)."""
    found = []

    def visit(node, parent_seen, depth):
        if node is None or depth > 80:
            return
        try:
            seen = Seen(node, parent_seen)
            count = node.childCount
        except Exception:
            return
        # (Out of sight, Qt publishes an element neither visible nor showing,
        # as it does a hidden one.)
        if depth >= 2 and not (seen.shown and seen.states.contains(pyatspi.STATE_VISIBLE)):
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
    """The element's actions by name; None when it no longer answers (gone
    since it was read: a table's row scrolled away and dropped)."""
    try:
        action = seen.node.queryAction()
        listed = [action.getName(i) for i in range(action.nActions)]
    except Exception:
        listed = []
    return listed if listed or role_name(seen) != "?" else None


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


# ------------------------------------------------------------------ pixels

class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("funcs", ctypes.c_void_p * 6)]


class Screen:
    """The display's pixels, read a rectangle at a time (XGetImage on the
    root window: the Xvfb display the walk runs on)."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        self.root = self.x11.XDefaultRootWindow(self.display) if self.display else 0
        self.size = ((self.x11.XDisplayWidth(self.display, 0), self.x11.XDisplayHeight(self.display, 0))
                     if self.display else (0, 0))

    def pixels(self, x, y, w, h):
        """The colours (r, g, b) of the rectangle, row by row; [] when it lies
        outside the display."""
        x, y = max(0, int(x)), max(0, int(y))
        w, h = min(int(w), self.size[0] - x), min(int(h), self.size[1] - y)
        if not self.display or w <= 0 or h <= 0:
            return []
        image = self.x11.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)
        if not image:
            return []
        got = image.contents
        raw = ctypes.string_at(got.data, got.bytes_per_line * h)
        line = got.bytes_per_line
        ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_XImage))(got.funcs[1])(image)
        return [(raw[r * line + c * 4 + 2], raw[r * line + c * 4 + 1], raw[r * line + c * 4])
                for r in range(h) for c in range(w)]


SCREEN = []


def screen_pixels(x, y, w, h):
    if not SCREEN:
        SCREEN.append(Screen())
    return SCREEN[0].pixels(x, y, w, h)


def luminance(colour):
    def channel(c):
        c = c / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def extents(seen):
    """The element's box on the display (x, y, width, height), as read once."""
    if seen.box is False:
        try:
            box = seen.node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            seen.box = (box.x, box.y, box.width, box.height)
        except Exception:
            seen.box = None
    return seen.box


def in_window(box):
    x0, y0, w0, h0 = WINDOW
    return box[0] >= x0 and box[1] >= y0 and box[0] + box[2] <= x0 + w0 and box[1] + box[3] <= y0 + h0


def in_sight(seen):
    """The element's box when it is drawn whole in the window (its pixels
    are its own), else None."""
    if not seen.shown:
        return None
    box = extents(seen)
    return box if box is not None and in_window(box) else None


def saturation(colour):
    high, low = max(colour), min(colour)
    return (high - low) / high if high else 0.0


def faded_ink(seen):
    """`drawn_faded` of the element, as read when first asked for (while it
    was in sight)."""
    if seen.ink is False:
        seen.ink = drawn_faded(seen)
    return seen.ink


def drawn_faded(seen):
    """How far the most standing-out ink of the element stands from its face
    (the colour most of it is drawn in), when it is drawn as the toolkit draws
    a control turned off: washed-out ink on a washed-out face (a colour of
    its own, a warning's yellow, is a contrast of its own, not a state); None
    when it is not, or not on screen, or drawn over a picture."""
    box = in_sight(seen)
    if box is None or box[2] < 4 or box[3] < 4:
        return None
    x, y, w, h = box
    # Not its edge, where a focus ring or a neighbour may stand.
    inset = 2 if min(w, h) > 8 else 0
    colours = screen_pixels(x + inset, y + inset, w - 2 * inset, h - 2 * inset)
    if not colours:
        return None
    counts = {}
    for c in colours:
        counts[c] = counts.get(c, 0) + 1
    if len(counts) > 300:
        return None  # a picture behind it
    face = max(counts, key=counts.get)
    ink = max(counts, key=lambda c: contrast(face, c))
    if saturation(face) >= 0.5 or saturation(ink) >= 0.5:
        return None
    return contrast(face, ink)


def mean_light(box):
    colours = screen_pixels(*box)[::5]
    return sum(luminance(c) for c in colours) / len(colours) if colours else None


def light_grid():
    """How light the window is in small boxes spread over what shows first
    (read before a pop-up opens, to see whether it dims the page)."""
    grid = {}
    x0, y0, w, h = WINDOW
    for y in range(y0 + 40, y0 + h - 40, 160):
        for x in range(x0 + 20, x0 + w - 40, 170):
            box = (x, y, 24, 24)
            light = mean_light(box)
            if light is not None:
                grid[box] = light
    return grid


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


# ------------------------------------------------------------------ faults

def row_of(screen):
    """The row of this screen (the last one of that name); a new one when
    the screen has none yet."""
    for row in reversed(rows):
        if row[0] == screen:
            return row
    row = [screen, 0] + [0] * len(COLUMNS) + [0, 0]
    rows.append(row)
    kinds.append(PART if PART == "small" else f"{PART} checks")
    return row


def fault(screen, kind, text):
    column = KIND_COLUMN.get(kind, "other")
    row_of(screen)[2 + COLUMNS.index(column)] += 1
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


def ancestors(seen):
    at = parent(seen)
    while at is not None:
        yield at
        at = parent(at)


def check_roles(screen, n, listed):
    """An element's role against what it is and does."""
    if listed is None:
        return
    if role(n) == pyatspi.ROLE_PUSH_BUTTON and (state(n, pyatspi.STATE_CHECKED) or state(n, pyatspi.STATE_CHECKABLE)):
        fault(screen, "on/off as push button", f"{name(n)!r} in {path_of(n)}")
    if role(n) == pyatspi.ROLE_LIST_ITEM and "Press" in listed and not any(role(a) in LISTS for a in ancestors(n)):
        fault(screen, "button as list item", f"{name(n)!r} in {path_of(n)}")
    if role(n) in SINGLE | TOGGLED and any(role(a) in SINGLE for a in ancestors(n)):
        fault(screen, "control in a control", f"{role_name(n)} {name(n)!r} in {path_of(n)}")
    if state(n, pyatspi.STATE_SENSITIVE):
        if role(n) in PRESSED - {pyatspi.ROLE_MENU_ITEM} and "Press" not in listed:
            fault(screen, "no action", f"{role_name(n)} {name(n)!r} lists {listed}")
        elif role(n) in TOGGLED - MENU_ITEMS and "Toggle" not in listed and "Press" not in listed:
            fault(screen, "no action", f"{role_name(n)} {name(n)!r} lists {listed}")
    if listed.count("Press") > 1:
        fault(screen, "press twice", f"{role_name(n)} {name(n)!r} lists {listed}")
    elif role(n) in TEXTS and "Press" in listed:
        fault(screen, "press on a text", f"{role_name(n)} {name(n)!r} in {path_of(n)}")


def words_beside(n, texts):
    """The text standing on a control's line just before or after it that
    names it (a check box's or a switch's words drawn beside its box)."""
    box = extents(n)
    if box is None:
        return None
    x, y, w, h = box
    for t in texts:
        words = name(t)
        if not words or not (words.lower() in name(n).lower() or name(n).lower() in words.lower()):
            continue
        tb = extents(t)
        if tb is None or not y <= tb[1] + tb[3] / 2 <= y + h:
            continue
        if 0 <= tb[0] - (x + w) <= 48 or 0 <= x - (tb[0] + tb[2]) <= 48:
            return t
    return None


def check_states(screen, n, texts=()):
    """An element's published states against how it is drawn."""
    if state(n, pyatspi.STATE_EDITABLE) and state(n, pyatspi.STATE_READ_ONLY):
        fault(screen, "editable and read-only", f"{role_name(n)} {name(n)!r}")
    # (A link in words may be drawn faint on purpose: its words tell it is
    # turned off. A check box's, a radio button's or a switch's box alone may
    # be drawn light while on (a grey box, a pale track): it is drawn faded
    # when its words beside it are too.)
    if role(n) in (PRESSED | TOGGLED) - {pyatspi.ROLE_LINK} and state(n, pyatspi.STATE_SENSITIVE):
        ink = faded_ink(n)
        if ink is None or ink >= FADED:
            return
        if role(n) in TOGGLED:
            beside = words_beside(n, texts)
            if beside is not None and (words_ink(beside) or 0) >= FADED:
                return
        box = extents(n) or (0, 0, 0, 0)
        fault(screen, "faded but enabled", f"{role_name(n)} {name(n)!r} is drawn faded ({ink:.2f}:1, "
                                           f"{box[2]} × {box[3]}) in {path_of(n)}")


def label_beside(n, texts, fields=()):
    """The words standing just above a field or just before it as its label,
    with where they stand ("above", "before"); None when there are none. Not
    a label: a heading, the dialog's title over its first field, a control's
    own words (a button's beside the field), words of the page under the
    pop-up the field is in, and words heading a stack of fields (the field
    right under this one has no words of its own above it: "Fill in a value
    for each column" over a task's columns)."""
    box = extents(n)
    if box is None:
        return None
    x, y, w, h = box
    titles = {name(a) for a in ancestors(n) if role(a) in POPUPS}
    over = next((a for a in ancestors(n) if role(a) in OVER_PAGE), None)
    for t in texts:
        words = name(t)
        if not words or role(t) == pyatspi.ROLE_HEADING or words.lower() in name(n).lower() or words in titles:
            continue
        if any(interactive(a) for a in ancestors(t)) or (over is not None and not within(t, over)):
            continue
        tb = extents(t)
        if tb is None or tb[2] <= 0 or tb[3] <= 0:
            continue
        above = 0 <= y - (tb[1] + tb[3]) <= 16 and abs(tb[0] - x) <= 24
        before = 0 <= x - (tb[0] + tb[2]) <= 48 and y <= tb[1] + tb[3] / 2 <= y + h
        if above and stacked_under(n, fields, texts):
            continue
        if above or before:
            return t, "above" if above else "before"
    return None


def stacked_under(n, fields, texts):
    """Whether another field stands right under this one, as wide and where
    it starts, with no words between them."""
    x, y, w, h = extents(n)
    for other in fields:
        ob = extents(other) if key_of(other) != key_of(n) else None
        if ob is None or abs(ob[0] - x) > 2 or abs(ob[2] - w) > 2 or not 0 <= ob[1] - (y + h) <= 24:
            continue
        if not any(name(t) and extents(t) is not None and y + h <= extents(t)[1] and
                   extents(t)[1] + extents(t)[3] <= ob[1] for t in texts):
            return True
    return False


def check_label(screen, n, texts, fields=()):
    """A field named by its placeholder (its description: the hint drawn
    inside it while it is empty) while words stand just above it or just
    before it as its label: a reader hears the hint, not the label."""
    hint = description(n)
    if not hint or name(n) != hint or text_of(n):
        return
    beside = label_beside(n, texts, fields)
    if beside is not None:
        fault(screen, "placeholder for a name", f"{role_name(n)} {name(n)!r} is named by its placeholder; "
                                                f"{name(beside[0])!r} stands {beside[1]} it")


def row_ink(seen):
    """`drawn_row_ink` of a row, as read when first asked for."""
    if seen.row_ink is False:
        seen.row_ink = drawn_row_ink(seen)
    return seen.row_ink


def drawn_row_ink(seen):
    """How far a row's strongest grey ink (its words) stands from its face;
    None when it is not drawn whole in the window."""
    box = in_sight(seen)
    if box is None or box[2] < 8 or box[3] < 8:
        return None
    # Whole inside its list's box too (a list clips the rows it scrolls).
    around = extents(parent(seen)) if parent(seen) is not None else None
    if around is None or not (around[0] <= box[0] and around[1] <= box[1] and box[0] + box[2] <= around[0] + around[2]
                              and box[1] + box[3] <= around[1] + around[3]):
        return None
    return grey_ink(box)


def grey_ink(box):
    """How far the strongest grey ink in the box (words) stands from its face
    (a colour of its own, a chip or a ticked box, is another thing)."""
    colours = screen_pixels(box[0] + 2, box[1] + 2, box[2] - 4, box[3] - 4)
    counts = {}
    for c in colours:
        counts[c] = counts.get(c, 0) + 1
    if not counts:
        return None
    face = max(counts, key=counts.get)
    inks = [c for c in counts if saturation(c) < 0.5]
    return max((contrast(face, c) for c in inks), default=None)


def words_ink(seen):
    """`grey_ink` of a text, as read when first asked for (while in sight)."""
    if seen.ink is False:
        box = in_sight(seen)
        seen.ink = grey_ink(box) if box is not None and box[2] >= 8 and box[3] >= 8 else None
    return seen.ink


def row_marks(seen):
    """What a reader is told of a row: its words and its states."""
    words = set(re.findall(r"\w+", (name(seen) + " " + description(seen)).lower()))
    return words | {f"state:{s}" for s in seen.states.getStates()}


def check_rows(screen, found):
    """Rows of one list drawn two ways (read and unread messages: one ink
    and a fainter one) are told apart by a reader too: a word or a state
    that every row of one kind has and none of the other."""
    lists = {}
    for n in found:
        if role(n) in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_ROW) and parent(n) is not None:
            lists.setdefault(key_of(parent(n)), []).append(n)
    for rows_of in lists.values():
        inks = [(ink, n) for ink, n in ((row_ink(n), n) for n in rows_of[:16]) if ink is not None]
        if len(inks) < 3:
            continue
        inks.sort(key=lambda pair: pair[0])
        gaps = [(inks[i + 1][0] / inks[i][0], i) for i in range(len(inks) - 1)]
        widest, at = max(gaps)
        if widest < 1.5:
            continue
        faint, strong = [n for _, n in inks[:at + 1]], [n for _, n in inks[at + 1:]]
        marks_faint, marks_strong = [row_marks(n) for n in faint], [row_marks(n) for n in strong]
        common_faint = set.intersection(*marks_faint) - set.union(*marks_strong)
        common_strong = set.intersection(*marks_strong) - set.union(*marks_faint)
        if not common_faint and not common_strong:
            fault(screen, "drawn state", f"{len(strong)} rows drawn at {inks[-1][0]:.1f}:1 ({name(strong[0])!r}…) "
                                         f"and {len(faint)} at {inks[0][0]:.1f}:1 ({name(faint[0])!r}…) read alike, "
                                         f"in {path_of(faint[0])}")


def check_menu(screen, found):
    """Menus and their entries: named, and pressed by their action."""
    for n in found:
        if role(n) in MENUS and not name(n):
            fault(screen, "unnamed menu", f"{role_name(n)} in {path_of(n)}")
        if role(n) in MENU_ITEMS:
            if not name(n):
                fault(screen, "unnamed menu entry", f"{role_name(n)} in {path_of(n)}")
            elif state(n, pyatspi.STATE_SENSITIVE) and actions(n) is not None and "Press" not in actions(n) \
                    and "Toggle" not in actions(n):
                fault(screen, "menu entry without press", f"{name(n)!r} lists {actions(n)}")


def report(screen, leave=(), now=None, kind="page"):
    """Counts and checks what is shown now (or in the snapshot `now`), but the
    elements in `leave` (the page under a pop-up)."""
    found = [n for n in (now if now is not None else nodes()) if key_of(n) not in leave]
    elements = [n for n in found if interactive(n)]
    row = row_of(screen)
    kinds[rows.index(row)] = PART if PART == "small" else f"{PART} {kind}"
    row[1] += len(elements)

    for n in elements:
        if not name(n) and role(n) not in MENU_ITEMS:
            fault(screen, "unnamed", f"{role_name(n)} in {path_of(n)}")
    for n in found:
        if role(n) == pyatspi.ROLE_ALERT and state(n, pyatspi.STATE_SHOWING) and not name(n):
            fault(screen, "unnamed", f"alert in {path_of(n)}")
    # Within one list or card: the same role and name twice (two rows of the
    # same texts are the same record twice: a reader reads both).
    groups = {}
    for n in elements:
        if name(n) and role(n) != pyatspi.ROLE_TABLE_ROW:
            groups.setdefault((role(n), name(n), place(n)), []).append(n)
    for (_, text, _), same in groups.items():
        if len(same) > 1:
            fault(screen, "repeated", f"{len(same)} × {role_name(same[0])} {text!r} in {path_of(same[0])}")
    everything = now if now is not None else found
    texts = [n for n in everything if role(n) in TEXTS]
    fields = [n for n in elements if field(n)]
    drawn = "\n".join(name(n) for n in texts)
    for n in found:
        if not (interactive(n) or role(n) in POPUPS | MENUS) or within_go_to(n) or within_file_chooser(n, found):
            continue
        # A field's own placeholder (its description, drawn inside it) is a
        # hint, not words the eye reads as its name, where a label stands
        # beside it; alone, it is what the eye reads there (a task's column).
        seen_drawn = drawn
        if field(n) and description(n):
            if label_beside(n, texts, fields) is not None:
                seen_drawn = "\n".join(name(t) for t in texts if name(t) != description(n))
            else:
                seen_drawn = drawn + "\n" + description(n)
        if identifier_like(name(n), seen_drawn):
            fault(screen, "identifier", f"{role_name(n)} {name(n)!r}")
    for n in fields:
        check_label(screen, n, texts, fields)
    for n in found:
        check_roles(screen, n, actions(n))
        check_states(screen, n, texts)
    tab_lists = [n for n in found if role(n) == pyatspi.ROLE_PAGE_TAB_LIST]
    for tabs in tab_lists:
        inside = [n for n in found if role(n) == pyatspi.ROLE_PAGE_TAB and key_of(parent(n)) == key_of(tabs)]
        if inside and not any(state(n, pyatspi.STATE_SELECTED) for n in inside):
            fault(screen, "no tab selected", f"{name(tabs) or 'tab list'!r}: {[name(n) for n in inside]}")
        # A tab list is read by its name ("Default Tabs: Home, tab 1 of 3"),
        # and holds tabs: one holding none is no tab list to a reader.
        if inside and not name(tabs):
            fault(screen, "unnamed", f"page tab list of {[name(n) for n in inside]} in {path_of(tabs)}")
        if not inside and not any(role(n) == pyatspi.ROLE_PAGE_TAB and within(n, tabs) for n in found):
            fault(screen, "empty tab list", f"page tab list {name(tabs)!r} holds no tab, in {path_of(tabs)}")
    check_rows(screen, found)
    check_menu(screen, found)
    if NOT_FOUND in {name(n) for n in found} and not screen.startswith("/error404"):
        fault(screen, "not found", f"{screen} shows the not-found page")
    for n in elements:
        if field(n):
            wrong = ask_text(n)
            if wrong:
                fault(screen, "text question", f"{role_name(n)} {name(n)!r}: {wrong}")
                if not answering():
                    finish("norvia stopped answering")
    row[-2] += len([n for n in found if role(n) == pyatspi.ROLE_DIALOG])
    row[-1] += len([n for n in found if role(n) == pyatspi.ROLE_HEADING and name(n)])
    print(f"{screen}: {len(elements)} interactive elements [{time.time() - STARTED:.0f} s]", flush=True)
    if ARGS.list:
        for n in elements:
            print(f"  {role_name(n):16} {name(n)!r} {description(n)!r} {actions(n)} in {path_of(n)}")
    return found


# What holds controls a reader tells apart by where they stand: a list or a
# table (its rows are no bounds: a row's action names its row), a dialog, a
# menu, a tab list, and a bar, card or group named by its own words.
CONTAINERS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
              pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_DIALOG, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU,
              pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW}
NAMED_CONTAINERS = {pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING, pyatspi.ROLE_SECTION, pyatspi.ROLE_FORM,
                    pyatspi.ROLE_TOOL_BAR}


def container(seen):
    for at in ancestors(seen):
        if role(at) in CONTAINERS or (role(at) in NAMED_CONTAINERS and name(at)):
            return at
    return None


def place(seen):
    """Where a reader is told a control stands: its container, known by its
    role and name (four groups named "Toast" are one place to a reader, and
    so are a bar without a name and the page around it), or, unnamed, by
    itself."""
    at = container(seen)
    if at is None:
        return None
    if name(at):
        return (role(at), name(at), place(at))
    return key_of(at)


def within_go_to(seen):
    """Go to's own suggestions are routes: what the user types there."""
    return any(role(a) == pyatspi.ROLE_DIALOG and name(a) == GO_TO for a in ancestors(seen))


def within_file_chooser(seen, found):
    """The toolkit's file chooser (the system's folders, as a file is picked
    to upload) shows a folder by its path and its entries by their file
    names: what the eye sees there. It is known by its folder box, which
    names a folder of this machine by its path."""
    for at in ancestors(seen):
        if role(at) in OVER_PAGE | {pyatspi.ROLE_FRAME} and any(role(n) == pyatspi.ROLE_COMBO_BOX and os.path.isabs(name(n))
                                         and os.path.isdir(name(n)) and within(n, at) for n in found):
            return True
    return False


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
        if key_of(at) == key_of(ancestor):  # (reads of one page made apart are joined)
            return True
        at = parent(at)
    return False


def norvia_window():
    """The X window of norvia's main window (its title is "norvia"): the shown
    one (the toolkit keeps a hidden window of that title too, which takes
    no keyboard, and a pointer moved into it stands outside norvia)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^norvia$"], capture_output=True,
                           text=True).stdout.split()
    return found[0] if found else ""


def x_focus_window():
    """The X window that holds the keyboard ("" when none does)."""
    return subprocess.run(["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True).stdout.strip()


def x_windows():
    """The display's shown windows, by id and title."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True,
                         text=True).stdout.split()
    titles = [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
              for w in ids[:20]]
    return list(zip(ids, titles))


def go_to(route):
    """The route by the Go to box (Ctrl+L), as a user types it; returns the
    page once it has settled."""
    box = None
    for _ in range(3):
        press_keys(XK_l, (KEYCODE_CONTROL_L,))
        box = wait_for(lambda: go_to_field(nodes()), 5)
        if box is not None:
            break
        # Something left open over the page keeps the keys: closed first,
        # and the keyboard given to the page again. With no window manager on
        # the walk's display, a window that closes while it holds the keyboard
        # leaves it to the window under the pointer (none, when the window
        # has been narrowed away from it): given back to norvia's window, as
        # a window manager (or a click) would.
        x_focus = x_focus_window()
        if x_focus != norvia_window():
            # A window of its own left open (the toolkit's file chooser)
            # holds the keyboard, and the page under it: closed first.
            press_keys(XK_Escape)
            wait_for(lambda: x_focus_window() == norvia_window(), 2)
            x_focus = x_focus_window()
        if x_focus != norvia_window():
            print(f"a11y-tree: the keyboard was not norvia's (the X focus: {x_focus!r}; windows: "
                  f"{x_windows()}); given back to its window", flush=True)
            subprocess.run(["xdotool", "mousemove", "--window", norvia_window(), "1", "1"], check=False,
                           capture_output=True, timeout=10)
            subprocess.run(["xdotool", "windowfocus", norvia_window()], check=False, capture_output=True, timeout=10)
        press_keys(XK_Escape)
        now = settled()
        anchor = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and state(n, pyatspi.STATE_FOCUSABLE)
                      and state(n, pyatspi.STATE_SENSITIVE), now)
        if anchor is not None:
            focus(anchor)
    if box is None:
        now = nodes()
        focused = [f"{role(n)} {name(n)!r}" for n in now if state(n, pyatspi.STATE_FOCUSED)]
        shown = [f"{role(n)} {name(n)!r}" for n in now if role(n) in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW,
                                                                         pyatspi.ROLE_FRAME, pyatspi.ROLE_POPUP_MENU)]
        finish(f"the Go to box did not open (for {route}; focused: {focused}; windows: {shown}; "
               f"the X focus: {x_focus_window()!r}; X windows: {x_windows()})")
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


# ------------------------------------------------------------- listening

class Listening:
    """The events a screen reader listens to, heard while the block runs
    (Qt's bridge sends a state's changes only to a listener of them all, and
    sends them all while one listens)."""

    TYPES = ("object:state-changed", "object:active-descendant-changed", "focus:",
             "object:property-change:accessible-value", "object:property-change:accessible-name")

    def __enter__(self):
        events.clear()
        pyatspi.Registry.registerEventListener(on_event, *self.TYPES)
        pump(0.2)  # the bridge learns of the listener
        events.clear()
        return self

    def __exit__(self, *_):
        pyatspi.Registry.deregisterEventListener(on_event, *self.TYPES)
        pump(0.05)

    @staticmethod
    def heard(test):
        for event in list(events):
            try:
                if test(event):
                    return event
            except Exception:
                continue
        return None


def source_of(event):
    try:
        return event.source.getRole(), (event.source.name or "").strip()
    except Exception:
        return None, ""


def moved_to(event):
    """The option a highlight event tells of: (role, name), or None."""
    if event.type.startswith("object:active-descendant-changed"):
        try:
            return event.any_data.getRole(), (event.any_data.name or "").strip()
        except Exception:
            return (None, "?")
    if (event.type in ("object:state-changed:selected", "object:state-changed:focused") and event.detail1 == 1
            or event.type.startswith("focus")):
        found = source_of(event)
        if found[0] is not None and found[1]:
            return found
    return None


class Said(str):
    """An alert's words as heard, with the element that said them."""
    source = None


def alerts_heard():
    """The alerts announced meanwhile: their words, in order."""
    said = []
    for event in list(events):
        if event.type == "object:state-changed:showing" and event.detail1 == 1:
            found_role, words = source_of(event)
            if found_role in (pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION) and words:
                heard = Said(words)
                try:
                    heard.source = event.source.path
                except Exception:
                    heard.source = None
                said.append(heard)
    return said


# ------------------------------------------------------------- the pop-ups

def announces(screen, opener, moves=(XK_Down,), want=OPTIONS, what="silent list"):
    """After Down (Up at the last option) in an open choice list, a reader hears the option under the
    highlight: an option's selection or focus changes."""
    with Listening():
        press_keys(moves[0])
        told = wait_for(lambda: Listening.heard(lambda e: (moved_to(e) or (None,))[0] in want), 1.0)
        if not told and len(moves) > 1:
            press_keys(moves[1])  # the highlight was on the last option
            told = wait_for(lambda: Listening.heard(lambda e: (moved_to(e) or (None,))[0] in want), 1.5)
    if told:
        return True
    fault(screen, what, f"{role_name(opener)} {name(opener)!r}: the highlight moves unheard")
    return False


def check_modal(screen, opened, grid):
    """A pop-up that dims the page says it is modal: the boxes of the light
    grid read before it opened that nothing new covers are darker."""
    if not grid:
        return
    covered = [box for box in (extents(n) for n in opened) if box is not None]
    ratios = []
    for box, light in grid.items():
        if light > 0.02 and not any(overlaps(box, c) for c in covered):
            now = mean_light(box)
            if now is not None:
                ratios.append(now / light)
    if len(ratios) < 4:
        return
    ratios.sort()
    if ratios[len(ratios) // 2] >= DIMMED:
        return
    for n in opened:
        if role(n) in OVER_PAGE and not any(role(a) in OVER_PAGE for a in ancestors(n)) \
                and not state(n, pyatspi.STATE_MODAL):
            fault(screen, "dims but not modal", f"{role_name(n)} {name(n)!r} dims the page and is not modal")


def expanded_check(screen, opener, opening):
    """A drop-down or menu button says whether its list is open."""
    try:
        states = opener.node.getState()
    except Exception:
        return
    if not states.contains(pyatspi.STATE_EXPANDABLE):
        fault(screen, "expanded", f"{role_name(opener)} {name(opener)!r} opens a list and is not expandable")
    elif states.contains(pyatspi.STATE_EXPANDED) != opening:
        fault(screen, "expanded", f"{role_name(opener)} {name(opener)!r} is {'not ' if opening else ''}expanded "
                                  f"while its list is {'open' if opening else 'closed'}")


def check_choices(screen, opened):
    """A calendar's grid and a time picker's wheels among what opened: Down
    is heard (a day by its date, a wheel's new value)."""
    grid = find(lambda n: role(n) == pyatspi.ROLE_TABLE
                and len([d for d in opened if role(d) == pyatspi.ROLE_PUSH_BUTTON and parent(d) is n]) >= 28, opened)
    if grid is not None and focus(grid):
        announces(screen, grid, moves=(XK_Down,), want={pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TABLE_CELL},
                  what="silent calendar")
    fillers = [n for n in opened if role(n) == pyatspi.ROLE_FILLER and state(n, pyatspi.STATE_FOCUSABLE) and name(n)]
    for n in fillers:
        fault(screen, "time wheel", f"{name(n)!r} is a filler, not a spin button")
    for wheel in [n for n in opened if role(n) == pyatspi.ROLE_SPIN_BUTTON][:2]:
        try:
            before = wheel.node.queryValue().currentValue
        except Exception:
            fault(screen, "time wheel", f"{name(wheel)!r} has no value")
            continue
        if not focus(wheel):
            continue
        def tellings():
            return [e for e in list(events) if e.type == "object:property-change:accessible-value"
                    and source_of(e)[1] == name(wheel)]
        with Listening():
            press_keys(XK_Down)
            told = wait_for(tellings, 1.5)
            pump(0.3)  # a second telling, if one comes
            times = len(tellings())
        try:
            after = wheel.node.queryValue().currentValue
        except Exception:
            after = before
        if not told or after == before:
            fault(screen, "time wheel", f"{name(wheel)!r}: Down turns it unheard ({before} to {after})")
        elif times > 1:
            fault(screen, "time wheel", f"{name(wheel)!r}: one turn ({before} to {after}) is told {times} times")


def open_popups(screen, among, shown=None, limit=12):
    """Each drop-down and menu among these elements opened once (Space or
    Enter on it), reported, its choice list kept for its check, and closed by
    Escape. `shown`: everything shown meanwhile (by default `among`)."""
    before = {key_of(n) for n in (shown if shown is not None else among)}
    openers = [n for n in among if role(n) in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON_MENU)]
    for opener in openers[:limit]:
        label = name(opener) or role_name(opener)
        if not state(opener, pyatspi.STATE_SENSITIVE) or not focus(opener):
            continue
        shape = signature(nodes())
        page_light = light_grid()
        press_keys(XK_space if role(opener) == pyatspi.ROLE_COMBO_BOX else XK_Return)
        now = changed(shape)
        opened = [n for n in now if key_of(n) not in before]
        if not [n for n in opened if interactive(n)]:
            continue
        popup = f"{screen} > {label} (pop-up)"
        report(popup, before, now, kind="pop-up")
        expanded_check(popup, opener, True)
        check_modal(popup, opened, page_light)
        if len([n for n in opened if role(n) in OPTIONS]) >= 2:
            announces(popup, opener, moves=(XK_Down, XK_Up))
        check_choices(popup, opened)
        options = [n for n in opened if role(n) in CHOICES and state(n, pyatspi.STATE_SENSITIVE)]
        close_popups(before)
        expanded_check(popup, opener, False)
        if (role(opener) == pyatspi.ROLE_COMBO_BOX and len(options) >= 2 and not ARGS.quick
                and len([s for s, _ in CHOSEN_EACH if s == screen]) < CHOOSE_ON):
            choose_each(screen, opener)


# The options of a drop-down's list, as they are chosen.
CHOICES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
           pyatspi.ROLE_RADIO_MENU_ITEM}
# The drop-downs whose options have been chosen one by one: (screen, name);
# at most the first CHOOSE_ON of a screen (a choice reads the screen again
# several times: seconds on a long page).
CHOSEN_EACH = set()
CHOOSE_ON = 3


def choose_each(screen, opener, limit=8, depth=0):
    """Each option of a drop-down (its first `limit`) chosen in turn by its
    Press, as a reader chooses: what a choice shows or turns on (the fields a
    kind of task asks for, a dialog an "Add new" entry opens) is read, and a
    drop-down it shows or turns on is walked the same way, once."""
    label = name(opener) or role_name(opener)
    if (screen, label) in CHOSEN_EACH:
        return
    CHOSEN_EACH.add((screen, label))
    route = screen.split(" > ")[0]
    shown_heading = heading()
    for i in range(limit):
        current = nodes()
        if not state(opener, pyatspi.STATE_SENSITIVE) or not focus(opener):
            return
        keys_before = {key_of(n) for n in current}
        press_keys(XK_space)
        listed = changed(signature(current))
        options = [n for n in listed if key_of(n) not in keys_before and role(n) in CHOICES
                   and state(n, pyatspi.STATE_SENSITIVE)]
        if i >= len(options):
            close_popups(keys_before)
            return
        chosen = name(options[i])
        press(options[i])
        after = changed(signature(listed))
        if any(key_of(n) == key_of(options[i]) for n in after):
            press_keys(XK_Return)  # the list stays open: chosen by Enter on its highlight
            after = changed(signature(after))
        if heading(after) != shown_heading:
            go_to(route)
            return
        on_before = {key_of(n) for n in current if interactive(n) and state(n, pyatspi.STATE_SENSITIVE)}
        shown = [n for n in after if interactive(n) and state(n, pyatspi.STATE_SENSITIVE)
                 and key_of(n) not in on_before]
        popup = find(lambda n: role(n) in OVER_PAGE and key_of(n) not in keys_before, after)
        what = f"{screen} > {label}: {chosen}"
        if popup is not None:
            found = report(what, keys_before, after, kind="pressed")
            check_choices(what, [n for n in after if key_of(n) not in keys_before])
            if depth == 0:
                open_popups(what, [n for n in found if within(n, popup)], shown=after, limit=4)
            close_popups(keys_before)
        elif shown:
            report(what, keys_before - {key_of(n) for n in shown}, after, kind="pressed")
            if depth == 0:
                for more in [n for n in shown if role(n) == pyatspi.ROLE_COMBO_BOX and key_of(n) != key_of(opener)]:
                    choose_each(screen, more, depth=1)


def open_pickers(screen, among, shown, limit=4):
    """A dialog's buttons above its action row (its date and time fields, an
    "Add new") pressed, the pop-up each opens reported and checked (a
    calendar's days, a clock's wheels), and closed by Escape; a calendar's
    day picked by Enter, for what opens next (the time of a reminder)."""
    dialog = find(lambda n: role(n) in OVER_PAGE, among)
    if dialog is None:
        return
    buttons = [n for n in among if role(n) == pyatspi.ROLE_PUSH_BUTTON and state(n, pyatspi.STATE_SENSITIVE)
               and within(n, dialog) and extents(n) is not None]
    if len(buttons) < 2:
        return
    action_row = max(extents(n)[1] for n in buttons)
    body = [n for n in buttons if extents(n)[1] + extents(n)[3] <= action_row
            and name(n).lower() not in ("close", "cancel", "dismiss")]
    for field_button in body[:limit]:
        current = nodes()
        keys = {key_of(c) for c in current}
        press(field_button)
        now = changed(signature(current))
        opened = [n for n in now if key_of(n) not in keys]
        if find(lambda n: role(n) in POPUPS, opened) is None:
            close_popups(keys)
            continue
        picker = f"{screen} > {name(field_button)} (picker)"
        report(picker, keys, now, kind="pop-up")
        check_choices(picker, opened)
        if len([n for n in opened if role(n) == pyatspi.ROLE_PUSH_BUTTON]) >= 28:
            # A calendar: its day picked, and what that opens read.
            opened_keys = {key_of(n) for n in now}
            press_keys(XK_Return)
            then = changed(signature(now))
            more = [n for n in then if key_of(n) not in opened_keys and key_of(n) not in keys]
            if find(lambda n: role(n) in POPUPS, more) is not None:
                report(f"{picker} > a day picked", keys | opened_keys, then, kind="pop-up")
                check_choices(f"{picker} > a day picked", more)
        close_popups(keys)


def presses(page, frame):
    """The page's buttons worth pressing for what they open: one per action
    (the first row's, for an action on every row), none of the frame's; as
    their role and name."""
    chosen = {}
    for n in page:
        if role(n) not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) or key_of(n) in frame or not name(n):
            continue
        if not state(n, pyatspi.STATE_SENSITIVE):
            continue
        words = name(n).split()
        chosen.setdefault(" ".join(words[:2]).lower(), (role(n), name(n)))
    return list(chosen.values())


def texts_of(found):
    return {(key_of(n), name(n)) for n in found if role(n) in TEXTS | {pyatspi.ROLE_ALERT} and name(n)}


def check_messages(screen, before_found, now, opened_popup, pressed=None):
    """What a press showed as words alone is a message, heard in an alert,
    once: an alert that appeared, or one or two texts that appeared with no
    page, no pop-up, no control and no other text coming or going (a
    control that opens or turns something says so by its own state). Called
    while Listening: the announcements are waited for (a second at most)."""
    if heading(now) != heading(before_found):
        return  # another page
    before_keys = {key_of(b) for b in before_found}
    now_keys = {key_of(n) for n in now}
    old_words = {name(n) for n in before_found if role(n) in TEXTS | {pyatspi.ROLE_ALERT} and name(n)}
    fresh = [n for n in now if key_of(n) not in before_keys and name(n) and role(n) in TEXTS | {pyatspi.ROLE_ALERT}
             and name(n) not in old_words]
    alerts = [n for n in fresh if role(n) == pyatspi.ROLE_ALERT
              or any(role(a) == pyatspi.ROLE_ALERT for a in ancestors(n))]

    def told(words):
        return any(words in heard or heard in words for heard in alerts_heard())

    wait_for(lambda: all(told(name(n)) for n in alerts), 1.5)
    pump(0.2)  # a second telling, if one comes
    said = alerts_heard()
    for n in alerts:
        if not told(name(n)):
            fault(screen, "unannounced", f"{role_name(n)} {name(n)!r} shows unheard")
    # Several messages at once are heard in the order the eye reads them:
    # top to bottom, then left to right.
    by_key = {key_of(n): n for n in alerts}
    heard_order = []
    for heard in said:
        n = by_key.get(getattr(heard, "source", None))
        if n is not None and n not in heard_order and extents(n) is not None:
            heard_order.append(n)
    read_order = sorted(heard_order, key=lambda n: (extents(n)[1], extents(n)[0]))
    if heard_order != read_order:
        fault(screen, "out of order", f"heard {[name(n) for n in heard_order]}, "
                                      f"drawn top to bottom {[name(n) for n in read_order]}")
    plain = [n for n in fresh if n not in alerts
             and not (opened_popup is not None and within(n, opened_popup))
             and not any(role(a) in OVER_PAGE for a in ancestors(n))]
    gone = [b for b in before_found if key_of(b) not in now_keys and role(b) in TEXTS and name(b)]
    new_controls = [n for n in now if key_of(n) not in before_keys and interactive(n)
                    and not any(role(a) == pyatspi.ROLE_ALERT for a in ancestors(n))]
    turned = pressed is not None and (state(pressed, pyatspi.STATE_EXPANDABLE) or role(pressed) in TOGGLED)
    if 0 < len(plain) <= 2 and not gone and not new_controls and opened_popup is None and not turned:
        for n in plain:
            if not told(name(n)):
                fault(screen, "unannounced", f"{role_name(n)} {name(n)!r} shows unheard")
    # One alert saying its words twice (two fields' "Required" are two).
    told_by = {}
    for heard in said:
        told_by.setdefault((getattr(heard, "source", None), str(heard)), []).append(heard)
    for (_, words), times in told_by.items():
        if len(times) > 1:
            fault(screen, "announced twice", f"{words!r} heard {len(times)} times")


def submit_empty(screen, found, before):
    """A dialog whose fields are all empty, sent by its action: the errors it
    shows are heard."""
    dialog = find(lambda n: role(n) == pyatspi.ROLE_DIALOG and key_of(n) not in before, found)
    if dialog is None:
        return
    inside = [n for n in found if within(n, dialog)]
    fields = [n for n in inside if field(n)]
    if not fields or any(text_of(n) for n in fields):
        return
    buttons = [n for n in inside if role(n) == pyatspi.ROLE_PUSH_BUTTON and state(n, pyatspi.STATE_SENSITIVE)]
    if not buttons:
        return
    action = buttons[-1]  # the dialog's action stands last
    if name(action).lower() in ("close", "cancel", "dismiss", "no"):
        return
    with Listening():
        shape = signature(found)
        press(action)
        now = changed(shape, timeout=2.0)
        check_messages(f"{screen} > {name(action)} (empty)", found, now, None)
    row_of(f"{screen} > {name(action)} (empty)")


def open_dialogs(route, page, frame, limit=12):
    """Presses the page's buttons one by one and reports what each opens (a
    dialog, a question, a menu, a picker), closing it again; a button that
    leaves the page is followed by the page again. What appears as words
    alone is a message, heard as an alert."""
    shown_heading = heading(page)
    current = page
    for button_role, label in presses(page, frame)[:limit]:
        button = find(lambda n: role(n) == button_role and name(n) == label, current)
        if button is None:
            continue
        before = {key_of(n) for n in current}
        page_light = light_grid()
        screen = f"{route} > {label}"
        with Listening():
            press(button)
            now = changed(signature(current))
            opened = [n for n in now if key_of(n) not in before]
            popup = find(lambda n: role(n) in POPUPS, opened)
            check_messages(screen, current, now, popup, button)
        if popup is not None:
            found = report(screen, before, now, kind="pressed")
            check_modal(screen, opened, page_light)
            check_choices(screen, opened)
            open_popups(screen, found, shown=now, limit=4)
            open_pickers(screen, found, now)
            if not ARGS.quick:
                submit_empty(screen, nodes(), before)
            now = close_popups(before)
        elif any(interactive(n) for n in opened):
            # The page shown again (filtered, reloaded, another step): read,
            # with nothing over it to close.
            report(screen, before, now, kind="pressed")
        if heading(now) != shown_heading:
            go_to(route)
            now = close_popups(before)
        current = now


def check_focus(screen, now):
    """A page opened has an element with the focus (its heading, a field):
    a reader starts there, and so does Tab."""
    if any(state(n, pyatspi.STATE_FOCUSED) for n in now):
        return
    if wait_for(lambda: any(state(n, pyatspi.STATE_FOCUSED) for n in nodes()), 2.0) is None:
        fault(screen, "no focus", f"{screen}: no element has the focus ({heading(now)!r} shown)")


# The mouse wheel's clicks that scroll a page by about 550 px, less than what
# the window shows of it (a click scrolls 72 px; clicks close together glide
# further), and the pause between them.
WHEEL_CLICKS, WHEEL_PAUSE_MS = 6, 200


def sight_of(now):
    return frozenset(key_of(n) for n in now)


def settled_sight(timeout=4):
    """The tree once what is in sight stops changing (after a scroll)."""
    now = nodes()
    shape = sight_of(now)
    since = time.time()
    end = since + timeout
    while time.time() < end:
        pump(POLL)
        again = nodes()
        if sight_of(again) != shape:
            now, shape, since = again, sight_of(again), time.time()
        elif time.time() - since >= QUIET:
            return again
    return now


def wheel(at, button, clicks, pause_ms):
    subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1]), "click", "--repeat", str(clicks), "--delay",
                    str(pause_ms), str(button)], check=False, capture_output=True, timeout=60)


def whole_page(first, limit=40):
    """The page read whole at the window's height: read, scrolled down by the
    mouse wheel over the page's margin (a screen less a little at a time)
    and read again until nothing new comes into sight, then scrolled back
    up. Each element as first met in sight, how it is drawn read then (its
    box is read again where it stands at the end)."""
    pane = find(lambda n: role(n) == pyatspi.ROLE_LAYERED_PANE, first)
    box = extents(pane) if pane is not None else None
    if box is None:
        return first
    at = (box[0] + 6, box[1] + box[3] // 2)
    met = {}
    order = []

    def take(now):
        texts = [n for n in now if role(n) in TEXTS]
        for n in now:
            if key_of(n) not in met:
                met[key_of(n)] = n
                order.append(n)
                if role(n) in (PRESSED | TOGGLED) - {pyatspi.ROLE_LINK}:
                    if (faded_ink(n) or FADED) < FADED and role(n) in TOGGLED:
                        beside = words_beside(n, texts)
                        if beside is not None:
                            ink = words_ink(beside)
                            known = met.get(key_of(beside))
                            if known is not None and known.ink is False:
                                known.ink = ink
                elif role(n) in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_ROW):
                    row_ink(n)

    take(first)
    start = sight_of(first)
    last = start
    steps = 0
    while steps < limit:
        wheel(at, 5, WHEEL_CLICKS, WHEEL_PAUSE_MS)
        now = settled_sight()
        if sight_of(now) == last:
            break
        steps += 1
        last = sight_of(now)
        take(now)
    for _ in range(limit):
        if not steps:
            break
        wheel(at, 4, 10, 30)
        if sight_of(settled_sight()) == start:
            break
    subprocess.run(["xdotool", "mousemove", "--window", norvia_window(), "1", "1"], check=False, capture_output=True,
                   timeout=10)
    for n in order:
        n.box = False
    return order


def visit(route, popups=True, dialogs=False, frame=()):
    page = report(route, now=whole_page(go_to(route)))
    if rows[-1][2 + COLUMNS.index("not found")] > 0:  # nothing of the route's to open
        return page
    check_focus(route, page)
    if popups:
        open_popups(route, page)
    if dialogs and not ARGS.quick:
        open_dialogs(route, page, frame)
    return page


# ------------------------------------------------------------- the keyboard

def focused_now():
    """The element a reader is told has the focus (the last focus event)."""
    for event in reversed(events):
        if event.type.startswith("focus") or (event.type == "object:state-changed:focused" and event.detail1 == 1):
            return event.source
    return None


def holds_tab(node, depth=0):
    """Whether an element (an accessible) holds a page tab."""
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and (child.getRole() == pyatspi.ROLE_PAGE_TAB or (depth < 3 and holds_tab(child, depth + 1))):
                return True
    except Exception:
        pass
    return False


def sighted(node):
    """Whether an element (an accessible, not a read) is in sight: showing,
    its middle inside the window."""
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return False
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x0, y0, w0, h0 = WINDOW
    middle = (box.x + box.width / 2, box.y + box.height / 2)
    return x0 <= middle[0] < x0 + w0 and y0 <= middle[1] < y0 + h0


def tab_walk(route, limit=250):
    """Tab from the page's start until the focus comes round again: each stop
    is an element a reader is told of, with a name and a control's role."""
    screen = f"tab: {route}"
    now = go_to(route)
    report(screen, now=now, kind="tab")
    stops = []
    with Listening():
        for _ in range(limit):
            events.clear()
            press_keys(XK_Tab)
            told = wait_for(lambda: focused_now(), 1.0)
            if told is None:
                # Nothing a reader finds took the focus.
                fault(screen, "tab stop", f"a Tab after {stops[-1] if stops else 'the start'!r} lands on nothing "
                                          "a reader is told of")
                continue
            try:
                stop_role, stop_name, path = told.getRole(), (told.name or "").strip(), told.path
                role_text = told.getRoleName()
                # The view brings what takes the focus into sight: showing
                # (in the window, not scrolled or clipped away), its middle
                # inside the window.
                shows = wait_for(lambda: sighted(told), 1.0) is not None
                where = told.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except Exception:
                continue
            if stops and path == stops[0][0]:
                break
            stops.append((path, f"{role_text} {stop_name!r}"))
            if stop_role not in TAB_STOPS:
                fault(screen, "tab stop", f"{role_text} {stop_name!r} takes the focus without a control's role")
            elif stop_role == pyatspi.ROLE_PAGE_TAB_LIST and not holds_tab(told):
                fault(screen, "tab stop", f"page tab list {stop_name!r}, holding no tab, takes the focus")
            elif not stop_name and stop_role not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
                fault(screen, "tab stop", f"an unnamed {role_text} takes the focus after "
                                          f"{stops[-2][1] if len(stops) > 1 else 'the start'}")
            elif not shows:
                fault(screen, "tab stop", f"{role_text} {stop_name!r} takes the focus out of sight (at {where.x}, "
                                          f"{where.y}, {where.width} × {where.height}; the window "
                                          f"{WINDOW[2]} × {WINDOW[3]}) after "
                                          f"{stops[-2][1] if len(stops) > 1 else 'the start'}")
    print(f"{screen}: {len(stops)} Tab stops", flush=True)
    close_popups({key_of(n) for n in now})


def resize(width, height):
    try:
        wid = subprocess.run(["xdotool", "search", "--name", "^norvia$"], capture_output=True, text=True).stdout.split()
        for w in wid:
            subprocess.run(["xdotool", "windowsize", w, str(width), str(height)], check=False)
        # The pointer into the shown window: with no window manager the keys
        # go to the window under the pointer, which a narrower window may have
        # left.
        subprocess.run(["xdotool", "mousemove", "--window", norvia_window(), "1", "1"], check=False)
        # Laid out again: the frame's extents are the window's new width.
        frame = find(lambda n: role(n) == pyatspi.ROLE_FRAME)
        wait_for(lambda: frame is None or frame.node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width == width, 5)
        settled()
        box = extents(frame) if frame is not None else None
        WINDOW[:] = list(box) if box is not None else [0, 0, width, height]
    except Exception as failure:
        print(f"a11y-tree: cannot resize the window ({failure})")


# The summary's rows: the parts of the walk, as `kinds` names them.
SUMMARY = (
    ("signed out: pages", ("signed out page",)),
    ("signed out: their drop-downs, a wrong password", ("signed out pop-up", "signed out pressed",
                                                         "signed out checks")),
    ("signed in: pages (every route)", ("signed in page",)),
    ("signed in: drop-downs and menus (by the keyboard)", ("signed in pop-up",)),
    ("signed in: what the pages' buttons open (dialogs, pickers, menus, questions, pages, messages)",
     ("signed in pressed", "signed in checks")),
    ("signed in: ten pages by Tab", ("signed in tab",)),
    ("390 px: pages, drawer; sign-out", ("small",)),
)


def finish(stopped=None):
    print()
    print("| part of the walk | screens | interactive | " + " | ".join(COLUMNS) + " |")
    print("|---|---|---|" + "---|" * len(COLUMNS))
    total = [0] * (1 + len(COLUMNS))
    for title, parts in SUMMARY:
        chosen = [row for row, kind in zip(rows, kinds) if kind in parts]
        sums = [sum(row[i] for row in chosen) for i in range(1, 2 + len(COLUMNS))]
        total = [a + b for a, b in zip(total, sums)]
        print(f"| {title} | {len(chosen)} | " + " | ".join(str(v) for v in sums) + " |")
    print(f"| all | {len(rows)} | " + " | ".join(str(v) for v in total) + " |")
    print()
    print("| screen | interactive | " + " | ".join(COLUMNS) + " | dialogs | headings |")
    print("|---|---|" + "---|" * (len(COLUMNS) + 2))
    for row in rows:
        print("| " + " | ".join(str(v) for v in row) + " |")
    by_kind = {}
    for kind, _ in seen_faults:
        by_kind[kind] = by_kind.get(kind, 0) + 1
    told = ", ".join(f"{count} {kind}" for kind, count in sorted(by_kind.items())) or "no fault"
    print(f"all {len(rows)} screens, {total[0]} interactive elements: {told}")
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
        rows.extend(list(row) for row in shard["rows"])
        kinds.extend(shard["kinds"])
        for screen, kind, text in shard["faults"]:
            faults.append((screen, kind, text))
            seen_faults.add((kind, text))
        if shard["stopped"]:
            stopped.append(shard["stopped"])
        took = max(took, shard["took"])
    STARTED = time.time() - took
    finish("; ".join(stopped) or None)


def sign_in_fields():
    email = wait_for(lambda: find(lambda n: field(n) and role(n) != pyatspi.ROLE_PASSWORD_TEXT))
    password = find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT)
    return email, password


def type_into(seen, text):
    focus(seen)
    press_keys(XK_a, (KEYCODE_CONTROL_L,))
    type_text(text)
    wait_for(lambda: len(text_of(seen) or "") == len(text), 5)


def wrong_password():
    """Signs in with a wrong password: the gateway's answer is heard as an
    alert, once, in the page's language."""
    screen = "/auth/login (a wrong password)"
    email, password = sign_in_fields()
    type_into(email, "owner@norvia.ai")
    type_into(password, "wrong-password")
    before = nodes()
    with Listening():
        press_keys(XK_Return)
        wait_for(lambda: WRONG_PASSWORD in alerts_heard() or find(lambda n: name(n) == WRONG_PASSWORD), 10)
        now = settled()
        check_messages(screen, before, now, None)
        said = alerts_heard()
    report(screen, {key_of(n) for n in before}, now=now, kind="pressed")
    if said.count(WRONG_PASSWORD) == 0:
        shown = "shown" if find(lambda n: name(n) == WRONG_PASSWORD, now) else "not shown"
        fault(screen, "wrong password", f"{WRONG_PASSWORD!r} ({shown}) is not heard; heard: {said}")
    wait_for(lambda: find(lambda n: name(n) == WRONG_PASSWORD) is None, 10)


def go_to_suggestions():
    """Go to's suggestions, arrowed: a reader hears each one under the
    highlight."""
    screen = "Go to: suggestions"
    press_keys(XK_l, (KEYCODE_CONTROL_L,))
    box = wait_for(lambda: go_to_field(nodes()), 5)
    if box is None:
        return
    type_text("/pro")
    wait_for(lambda: text_of(box) == "/pro", 5)
    now = settled()
    report(screen, now=now, kind="pop-up")
    announces(screen, box, moves=(XK_Down, XK_Down), what="silent go to")
    press_keys(XK_Escape)
    wait_for(lambda: go_to_field(nodes()) is None, 5)
    settled()


def log_out():
    """The account menu's "Log out", pressed by its action (as a reader does)
    with its menu open: the sign-in page comes."""
    screen = "sign-out by the account menu"
    now = go_to("/dashboard")
    before = {key_of(n) for n in now}
    opener = None
    for candidate in [n for n in now if role(n) == pyatspi.ROLE_PUSH_BUTTON and state(n, pyatspi.STATE_EXPANDABLE)]:
        press(candidate)
        opened = changed(signature(now))
        entry = find(lambda n: role(n) in MENU_ITEMS | {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST_ITEM}
                     and name(n) == LOG_OUT and key_of(n) not in before, opened)
        if entry is not None:
            opener = candidate
            report(screen, before, opened, kind="pressed")
            try:
                action = entry.node.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                action.doAction(names.index("Press"))
            except Exception as failure:
                fault(screen, "log out", f"{role_name(entry)} {LOG_OUT!r} cannot be pressed by its action ({failure})")
                return
            if wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT), 15) is None:
                fault(screen, "log out", f"{LOG_OUT!r} pressed by its action does not sign out")
            return
        close_popups(before)
    if opener is None:
        fault(screen, "log out", f"no menu of the top bar offers {LOG_OUT!r}")


def main():
    global PART
    table = routes()
    unknown = [r for r in (ARGS.only or []) + (ARGS.tab or []) if r not in {row[0] for row in table}]
    if unknown:
        sys.exit(f"a11y-tree: no such route: {' '.join(unknown)}")
    app()
    wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_FRAME), 30)
    resize(WIDTH, HEIGHT)

    # Signed out: the sign-in pages.
    wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT))
    if SHARD == 1:
        page = report("/auth/login", now=settled())
        open_popups("/auth/login", page)
        wrong_password()
        for path, _, frame, _ in table:
            if frame == "SignIn" and ":" not in path and path not in ("/auth/login", "/select-account"):
                visit(path, popups=path == "/auth/register_account", dialogs=True)
        go_to("/auth/login")

    # Sign in as a business member: the e-mail address, the password (read
    # back as bullets, and asked for a word as a reader moving by word does),
    # Enter, and the business account.
    email, password = sign_in_fields()
    type_into(email, "owner@norvia.ai")
    type_into(password, "demo1234")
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
        check_focus("/select-account", report("/select-account", now=settled()))
    press(business)
    if wait_for(lambda: not find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n) == "Duka la Norvia"), 15) is None:
        finish("the business account was not taken")
    settled()

    # Every signed-in route without parameters: the menu's pages first.
    PART = "signed in"
    if SHARD == 1:
        go_to_suggestions()
    signed_in = [r for r in table if r[2] != "SignIn" and ":" not in r[0] and r[0] != "/" and r[0] not in BY_RECORD]
    signed_in.sort(key=lambda r: (not r[1], r[0]))
    if ARGS.only is not None:
        signed_in = [r for r in signed_in if r[0] in ARGS.only]
    signed_in = signed_in[SHARD - 1::SHARDS]
    frame = {key_of(n) for n in go_to("/dashboard") if interactive(n)}
    for path, _, _, _ in signed_in:
        visit(path, dialogs=True, frame=frame)

    # Ten pages by Tab.
    tab_pages = ARGS.tab if ARGS.tab is not None else ([] if ARGS.only is not None else TAB_PAGES)
    for path in tab_pages[SHARD - 1::SHARDS]:
        tab_walk(path)

    if SHARD != 1:
        finish()

    # The theme panel, by the top bar's settings button.
    now = go_to("/dashboard")
    settings = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n).startswith(SETTINGS), now)
    if settings is not None:
        before = {key_of(n) for n in now}
        page_light = light_grid()
        press(settings)
        opened = changed(signature(now))
        report("theme panel", before, opened, kind="pressed")
        check_modal("theme panel", [n for n in opened if key_of(n) not in before], page_light)
        close_popups(before)

    # The small layout: the compact bar, its drawer and account menu.
    PART = "small"
    resize(390, HEIGHT)
    visit("/dashboard")
    now = visit("/projects", popups=False)
    drawer = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n) == MAIN_MENU, now)
    if drawer is not None:
        before = {key_of(n) for n in now}
        page_light = light_grid()
        press(drawer)
        opened = changed(signature(now))
        report("390: drawer", before, opened)
        check_modal("390: drawer", [n for n in opened if key_of(n) not in before], page_light)
        close_popups(before)
    resize(WIDTH, HEIGHT)
    log_out()

    finish()


if ARGS.merge is not None:
    merge(ARGS.merge)
else:
    main()
