"""Walks norvia as a screen reader's user does (run by tools/sanitize-walk).

norvia runs under a private Xvfb display and accessibility bus against the
development gateway, with the accessibility bridge on. This client listens to
the events a screen reader listens to (Qt's bridge sends them only to a client
that asks) and reads each one's source, reads the whole tree of every screen it
reaches, and moves through the application: the sign-in page, the dashboard
left for the projects page and come back to several times (by its statistic
card, by Go to, by Back), every entry of the left menu (by the keyboard, its
groups opened), every other route of the route table by Go to (those that
show a record with a record of the sample world), the dialogs a page opens
from its own buttons, opened, read and closed, Back after each route, and the
sign-out. After every step it checks that norvia still runs; the step after
which it does not is named, and the walk fails.

  tools/sanitize_walk.py [--rounds N] [--only-rounds]
--rounds N       leaves the dashboard N times (3 by default) before the rest
--only-rounds    does that alone (how the crash at page teardown showed)
"""

import ctypes
import json
import os
import re
import sys
import time

import pyatspi
from gi.repository import GLib

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PID = int(os.environ["NORVIA_WALK_PID"])
ROUTE_FACTOR = int(os.environ.get("NORVIA_WALK_ROUTE_FACTOR", "7919"))
# Waits and pauses are this many times longer (a slower build: a sanitizer's, valgrind).
SLOW = float(os.environ.get("NORVIA_WALK_SLOW", "1"))

XK_Return = 0xFF0D
XK_Escape = 0xFF1B
XK_Left = 0xFF51
XK_l = 0x006C
XK_a = 0x0061
KEYCODE_CONTROL_L = 37
KEYCODE_ALT_L = 64

# Events a screen reader asks for; on each, it reads the source's name and role.
EVENTS = [
    "object:state-changed", "object:children-changed", "object:property-change",
    "object:text-changed", "object:text-caret-moved", "object:active-descendant-changed",
    "object:selection-changed", "window", "focus",
]

# Buttons that open a dialog over the page (a new record, an edit, a
# deletion's question, an upload).
DIALOG_OPENER = re.compile(r"^(create|add|new|edit|delete|remove|upload|import)\b", re.IGNORECASE)
# The routes that need a record, with one of the sample world's; those the
# walk reaches otherwise or that end the session are left to their step.
BY_QUERY = {"/course/topics", "/course/topics/exams", "/course/topics/notes", "/task/applications/predictions"}
NOT_BY_GO_TO = {"/", "/auth/log_out", "/auth/lock"}

steps = 0
events_read = 0
dialogs_shown = []   # (source) of each dialog that showed, as the events tell
dialogs_hidden = 0
the_app = None


def alive():
    try:
        with open(f"/proc/{PID}/stat") as f:
            return f.read().split()[2] not in ("Z", "X")
    except OSError:
        return False


def check(step):
    """Fails the walk when norvia has gone after `step`."""
    global steps
    steps += 1
    if not alive():
        print(f"sanitize-walk: norvia stopped during: {step}", flush=True)
        sys.exit(1)


def pump(seconds):
    """Lets the events in for `seconds` (each one's source is read)."""
    context = GLib.MainContext.default()
    end = time.time() + seconds * SLOW
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            break
        time.sleep(0.05)


def on_event(event):
    global events_read, dialogs_hidden
    events_read += 1
    try:
        source = event.source
        source.name
        is_dialog = source.getRole() == pyatspi.ROLE_DIALOG
    except Exception:
        return
    if is_dialog and event.type.startswith("object:state-changed:showing"):
        if event.detail1:
            dialogs_shown.append(source)
        else:
            dialogs_hidden += 1


def app():
    global the_app
    if the_app is not None:
        return the_app
    for _ in range(int(300 * SLOW)):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name and "norvia" in a.name.lower():
                the_app = a
                return a
        check("waiting for norvia's window")
        time.sleep(0.2)
    sys.exit("sanitize-walk: norvia did not appear on the accessibility bus")


def children(node):
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(min(count, 2000)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield child


def nodes(node=None, depth=0):
    node = node if node is not None else app()
    if depth > 80:
        return
    yield node
    for child in children(node):
        yield from nodes(child, depth + 1)


def role(node):
    try:
        return node.getRole()
    except Exception:
        return None


def name(node):
    try:
        return (node.name or "").strip()
    except Exception:
        return ""


def shown(node):
    try:
        states = node.getState()
        return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def visible(node):
    """Visible, though maybe scrolled out of sight (a long menu's lower entries)."""
    try:
        return node.getState().contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def read(node):
    """What a reader asks of an element: names, role, states, text, value,
    actions and place. Returns (node, role, name, shown)."""
    try:
        label = (node.name or "").strip()
        node.description
        kind = node.getRole()
        states = node.getState()
        visible = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return None
    for query in (node.queryText, node.queryValue, node.queryAction, node.queryComponent):
        try:
            interface = query()
            if query == node.queryText:
                interface.getText(0, -1), interface.caretOffset
            elif query == node.queryValue:
                interface.currentValue
            elif query == node.queryAction:
                [interface.getName(i) for i in range(interface.nActions)]
            else:
                interface.getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            pass
    return node, kind, label, visible


def read_all(screen, root=None):
    """The whole tree (or a dialog's) read; returns what was read."""
    found = []
    for node in nodes(root):
        element = read(node)
        if element is not None:
            found.append(element)
        if len(found) >= 6000:
            break
    pump(0.2)
    check(f"reading {screen} ({len(found)} elements)")
    return found


def find(predicate, require_shown=True):
    return next((n for n in nodes() if (not require_shown or shown(n)) and predicate(n)), None)


def wait_for(predicate, seconds=15):
    end = time.time() + seconds * SLOW
    while time.time() < end:
        found = find(predicate)
        if found is not None:
            return found
        pump(0.3)
        check("waiting")
    return None


def press_keys(keysym, modifiers=()):
    for m in modifiers:
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    for m in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_RELEASE)
    pump(0.3)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    pump(0.3)


def focus(node):
    try:
        # The client's copy of an element first read hidden (a menu group's
        # entry before the group opened) lacks what it has once shown: read
        # it again.
        node.clear_cache()
        node.queryComponent().grabFocus()
    except Exception:
        return False
    pump(0.2)
    return True


def press(node):
    """Enter on the element, given the focus, as a reader's user presses it."""
    focus(node)
    press_keys(XK_Return)


def settle(seconds=1.0):
    pump(seconds)


def go_to(route):
    press_keys(XK_l, (KEYCODE_CONTROL_L,))
    pump(0.3)
    press_keys(XK_a, (KEYCODE_CONTROL_L,))
    type_text(route)
    press_keys(XK_Return)
    settle()
    check(f"Go to {route}")


def back(screen):
    press_keys(XK_Left, (KEYCODE_ALT_L,))
    settle(0.8)
    check(f"Back from {screen}")


def open_dialogs(screen, elements, at_most=2):
    """The page's own buttons that open a dialog: each pressed, the dialog
    read whole, and closed by Escape (else by Back)."""
    global dialogs_shown
    seen = set()
    opened = 0
    for node, kind, label, visible in elements:
        if opened >= at_most or not visible or kind != pyatspi.ROLE_PUSH_BUTTON:
            continue
        if not DIALOG_OPENER.match(label) or label in seen:
            continue
        seen.add(label)
        dialogs_shown = []
        closed_before = dialogs_hidden
        press(node)
        settle(0.8)
        check(f"{screen}: pressing {label!r}")
        if not dialogs_shown:
            continue
        opened += 1
        read_all(f"{screen} > {label!r}", dialogs_shown[-1])
        press_keys(XK_Escape)
        settle(0.8)
        check(f"{screen} > {label!r}: Escape")
        if dialogs_hidden == closed_before:
            back(f"{screen} > {label!r}")
    return opened


def visit(screen):
    elements = read_all(screen)
    headings = [label for _, kind, label, seen in elements if kind == pyatspi.ROLE_HEADING and seen and label]
    opened = open_dialogs(screen, elements)
    print(f"  {screen}: {headings[-1] if headings else '(no heading)'!r}, {len(elements)} elements read, "
          f"{opened} dialogs opened and closed", flush=True)


def route_table():
    """The route table's paths in order, and the left menu's entries as
    (route, group title or None, entry title)."""
    header = open(os.path.join(HERE, "app/route/routes_name.h"), encoding="utf-8").read()
    table = open(os.path.join(HERE, "app/route/route_table.cpp"), encoding="utf-8").read()
    texts = json.load(open(os.path.join(HERE, "app/assets/lang/en.json"), encoding="utf-8"))
    names = dict(re.findall(r'^\s*X\((\w+), "([^"]+)"\)', header, re.MULTILINE))
    names.update(re.findall(r'static QString (\w+)\(\) \{ return QStringLiteral\("(/[^"]*)"\); \}', header))
    paths, menu = [], []
    for entry in re.findall(r"\{\.path = RoutesName::(\w+)\(\)(.*?)\},\n", table):
        path = names.get(entry[0])
        if path is None:
            continue
        paths.append(path)
        placed = re.search(r'MenuPlacement\{u"(\w+)"_s, u"\w*"_s, u"(\w*)"_s', entry[1])
        if placed:
            label, group = placed.groups()
            menu.append((path, texts.get(group) if group else None, texts.get(label, label)))
    return paths, menu


def with_record(path):
    path = path.replace(":datasetId", "3").replace(":id", "4")
    return path + f"?s={ROUTE_FACTOR}" if path in BY_QUERY else path


def sign_in():
    password = wait_for(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT, 60)
    if password is None:
        sys.exit("sanitize-walk: no sign-in page")
    read_all("/auth/login")
    email = find(lambda n: role(n) in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
                 and n.getState().contains(pyatspi.STATE_EDITABLE))
    focus(email)
    type_text("demo@norvia.ai")
    focus(password)
    type_text("demo1234")
    press_keys(XK_Return)
    if wait_for(lambda n: role(n) == pyatspi.ROLE_LINK and name(n).startswith("Projects"), 60) is None:
        sys.exit("sanitize-walk: the dashboard did not come after signing in")
    check("signing in")


def leave_dashboard(rounds):
    """The dashboard read whole, then left for the projects page: by its
    statistic card, by Go to, and back to it by Back and Go to."""
    for round_ in range(rounds):
        read_all("/dashboard")
        card = find(lambda n: role(n) == pyatspi.ROLE_LINK and name(n).startswith("Projects"))
        if round_ % 2 == 0 and card is not None:
            press(card)
            settle()
            check("/dashboard: Enter on the Projects card")
        else:
            go_to("/projects")
        read_all("/projects")
        if round_ % 2 == 0:
            back("/projects")
        else:
            go_to("/dashboard")
        wait_for(lambda n: role(n) == pyatspi.ROLE_LINK and name(n).startswith("Projects"), 20)
        print(f"  round {round_ + 1} of {rounds}: dashboard left and back", flush=True)


def walk_menu(menu):
    """Each entry of the left menu by the keyboard (focus and Enter), its
    group opened first. Returns the routes it opened."""
    opened = set()
    entry_roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST_ITEM)

    def entry_named(label):
        return find(lambda n: name(n) == label and role(n) in entry_roles and visible(n), require_shown=False)

    for route, group, label in menu:
        screen = f"menu {group + ' > ' if group else ''}{label}"
        entry = entry_named(label)
        if entry is None and group is not None:
            header = find(lambda n: name(n) == group and role(n) == pyatspi.ROLE_PUSH_BUTTON and visible(n),
                          require_shown=False)
            if header is not None:
                press(header)
                settle(0.5)
                check(f"menu: opening {group!r}")
                entry = entry_named(label)
        if entry is None:
            print(f"  {screen}: not in the menu of this account", flush=True)
            continue
        press(entry)
        settle()
        check(screen)
        visit(screen)
        opened.add(route)
    back("the last menu page")
    return opened


def walk_routes(paths, done):
    for path in paths:
        if path in NOT_BY_GO_TO or path in done or path.startswith("/auth/"):
            continue
        route = with_record(path)
        go_to(route)
        visit(route)
        back(route)


def sign_out():
    go_to("/auth/log_out")
    wait_for(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT, 30)
    read_all("signed out")


def close_window():
    """Closes norvia's window as a window manager's close button does
    (WM_DELETE_WINDOW), so that it ends as it does for a user."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    display = x11.XOpenDisplay(None)
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    windows, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                   ctypes.byref(windows), ctypes.byref(count))
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    delete = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    for i in range(count.value):
        title = ctypes.c_char_p()
        if x11.XFetchName(display, windows[i], ctypes.byref(title)) and title.value == b"norvia":
            message = ClientMessage(type=33, send_event=1, display=display, window=windows[i],
                                    message_type=protocols, format=32)
            message.data[0] = delete
            x11.XSendEvent(display, windows[i], 0, 0, ctypes.byref(message))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def main():
    rounds = 3
    if "--rounds" in sys.argv:
        rounds = int(sys.argv[sys.argv.index("--rounds") + 1])
    for event in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, event)
    app()
    started = time.time()
    sign_in()
    print("sanitize-walk: signed in; leaving the dashboard", flush=True)
    leave_dashboard(rounds)
    if "--only-rounds" not in sys.argv:
        paths, menu = route_table()
        print(f"sanitize-walk: the left menu ({len(menu)} entries)", flush=True)
        done = walk_menu(menu)
        print(f"sanitize-walk: the other routes by Go to ({len(paths) - len(done)} of {len(paths)})", flush=True)
        walk_routes(paths, done)
        sign_out()
    print(f"sanitize-walk: {steps} steps, {events_read} events heard, "
          f"{time.time() - started:.0f} s; norvia still runs; closing its window", flush=True)
    close_window()


if __name__ == "__main__":
    main()
