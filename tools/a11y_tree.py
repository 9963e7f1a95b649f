"""Reads norvia's accessibility tree over AT-SPI (run by tools/a11y-tree).

For the sign-in page, the projects page and the create-project dialog it
prints the interactive elements shown, and how many of them have no name.
"""

import sys
import time

import pyatspi

LIST = "--list" in sys.argv

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_DIALOG,
    pyatspi.ROLE_PUSH_BUTTON_MENU, pyatspi.ROLE_TABLE_ROW, pyatspi.ROLE_LIST_ITEM,
}


def app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name and "norvia" in a.name.lower():
                return a
        time.sleep(0.2)
    sys.exit("a11y-tree: norvia did not appear on the accessibility bus")


def walk(node, depth=0):
    if node is None or depth > 80:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def shown(node):
    try:
        states = node.getState()
        return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def interactive(node):
    try:
        role = node.getRole()
    except Exception:
        return False
    if role == pyatspi.ROLE_TEXT:
        return node.getState().contains(pyatspi.STATE_EDITABLE)
    return role in INTERACTIVE


def elements():
    found = []
    for node in walk(app()):
        if interactive(node) and shown(node):
            found.append(node)
    return found


def key_of(node):
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (node.getRole(), node.name, ext.x, ext.y, ext.width, ext.height)


def report(screen, leave=()):
    found = [n for n in elements() if key_of(n) not in leave]
    unnamed = [n for n in found if not (n.name or "").strip()]
    print(f"{screen}: {len(unnamed)} of {len(found)} interactive elements unnamed")
    for n in found:
        name = (n.name or "").strip()
        if LIST or not name:
            print(f"  {n.getRoleName():16} {name!r}")
    return len(unnamed), len(found)


def centre(node):
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ext.x + ext.width // 2, ext.y + ext.height // 2


def click(node):
    x, y = centre(node)
    pyatspi.Registry.generateMouseEvent(x, y, "b1c")
    time.sleep(0.8)


def keys(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    time.sleep(0.3)


def key(keysym, modifiers=()):
    for m in modifiers:
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    for m in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_RELEASE)
    time.sleep(0.5)


XK_Return = 0xFF0D
XK_l = 0x006C
KEYCODE_CONTROL_L = 37


def wait_for(predicate, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.3)
    return None


def with_text(node, words):
    """Whether the node or a descendant shows one of these words."""
    for n in walk(node):
        try:
            if (n.name or "").strip().lower() in words:
                return True
        except Exception:
            pass
    return False


def main():
    app()
    time.sleep(3)
    totals = [0, 0]

    # The sign-in page.
    wait_for(lambda: [n for n in elements() if n.getRole() == pyatspi.ROLE_PASSWORD_TEXT])
    for i, v in enumerate(report("sign-in page")):
        totals[i] += v

    # Sign in: the e-mail field, the password field, Enter.
    found = elements()
    email = next(n for n in found if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))
    password = next(n for n in found if n.getRole() == pyatspi.ROLE_PASSWORD_TEXT)
    click(email)
    keys("demo@norvia.ai")
    click(password)
    keys("demo1234")
    key(XK_Return)

    # The projects page, by Go to (Ctrl+L).
    time.sleep(3)
    pyatspi.Registry.generateKeyboardEvent(KEYCODE_CONTROL_L, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(XK_l, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(KEYCODE_CONTROL_L, None, pyatspi.KEY_RELEASE)
    time.sleep(1)
    keys("/projects")
    key(XK_Return)
    time.sleep(3)
    create = wait_for(lambda: next((n for n in elements() if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and with_text(n, {"create project"})), None), 5)
    if create is None:
        # Unnamed: the page's first button (before the table's and the frame's).
        create = next((n for n in elements() if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    page = {key_of(n) for n in elements()}
    for i, v in enumerate(report("projects page")):
        totals[i] += v
    if create is None:
        sys.exit("a11y-tree: no create-project button found")

    # The create-project dialog.
    click(create)
    time.sleep(2)
    # What the dialog adds to the window.
    for i, v in enumerate(report("create-project dialog", page)):
        totals[i] += v
    print(f"all three: {totals[0]} of {totals[1]} unnamed")


main()
