"""Reads norvia's accessibility tree over AT-SPI (run by tools/a11y-tree).

It walks the screens a user reaches (the sign-in pages, the dashboard, every
left-menu page, gallery pages, the record dialogs, the 390 px layout) and on
each opens the pop-ups it offers (drop-down lists, anchored menus, the
projects' dialog with its validation messages, a deletion's question, the
drawer and the theme panel), and prints for each screen: the interactive
elements shown, how many of them have no name, the dialogs without a name, and
the headings. A table of all screens closes the report.
"""

import subprocess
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

# Pages of the left menu, then gallery pages, each reached by "Go to".
MENU_ROUTES = [
    "/dashboard", "/projects", "/image-categories", "/images", "/generated-images", "/models/image",
    "/models/text", "/models/tabular", "/predictions/image", "/predictions/text", "/predictions/tabular",
    "/education", "/courses", "/exam", "/todolist", "/expenses", "/recipes", "/outfits",
    "/data-analytics", "/task/applications", "/weather", "/processors", "/cameras/predictions", "/links",
    "/request-service", "/notifications", "/pages/profile", "/pages/faqs", "/suggest-update", "/contact",
    "/business/roles", "/business/users",
]
GALLERY_ROUTES = [
    "/base_ui/alerts", "/base_ui/buttons", "/base_ui/cards", "/base_ui/dropdowns", "/base_ui/modals",
    "/base_ui/tabs", "/base_ui/list_group", "/forms/basic_element", "/forms/validation", "/forms/wizard",
    "/extended_ui/ratings", "/table/basic_table", "/email/inbox", "/calendar",
]

XK_Return = 0xFF0D
XK_Escape = 0xFF1B
XK_space = 0x0020
XK_l = 0x006C
XK_a = 0x0061
XK_comma = 0x002C
KEYCODE_CONTROL_L = 37

rows = []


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


def role(node):
    try:
        return node.getRole()
    except Exception:
        return None


def interactive(node):
    r = role(node)
    if r == pyatspi.ROLE_TEXT:
        return node.getState().contains(pyatspi.STATE_EDITABLE)
    return r in INTERACTIVE


def nodes():
    return [n for n in walk(app()) if shown(n)]


def name(node):
    try:
        return (node.name or "").strip()
    except Exception:
        return ""


def description(node):
    try:
        return (node.description or "").strip()
    except Exception:
        return ""


def key_of(node):
    try:
        ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (role(node), name(node), ext.x, ext.y, ext.width, ext.height)
    except Exception:
        return (role(node), name(node))


def report(screen, leave=()):
    found = [n for n in nodes() if key_of(n) not in leave]
    elements = [n for n in found if interactive(n)]
    unnamed = [n for n in elements if not name(n)]
    dialogs = [n for n in found if role(n) == pyatspi.ROLE_DIALOG]
    unnamed_dialogs = [n for n in dialogs if not name(n)]
    headings = [n for n in found if role(n) == pyatspi.ROLE_HEADING and name(n)]
    texts = [n for n in found if role(n) in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL) and name(n)]
    rows.append((screen, len(elements), len(unnamed), len(dialogs), len(unnamed_dialogs), len(headings), len(texts)))
    print(f"{screen}: {len(unnamed)} of {len(elements)} interactive elements unnamed, "
          f"{len(unnamed_dialogs)} of {len(dialogs)} dialogs unnamed, {len(headings)} headings, {len(texts)} texts")
    for n in elements + [d for d in dialogs if d not in elements]:
        if LIST or not name(n):
            print(f"  {n.getRoleName():16} {name(n)!r} {description(n)!r}")
    return found


def press_keys(keysym, modifiers=()):
    for m in modifiers:
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    for m in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_RELEASE)
    time.sleep(0.5)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    time.sleep(0.3)


def focus(node):
    try:
        node.queryComponent().grabFocus()
        time.sleep(0.3)
        return True
    except Exception:
        return False


def press(node):
    """A reader's press (the element's first action), else Enter on its focus."""
    try:
        action = node.queryAction()
        if action.nActions > 0:
            action.doAction(0)
            time.sleep(1.0)
            return
    except Exception:
        pass
    focus(node)
    press_keys(XK_Return)
    time.sleep(0.5)


def go_to(route, wait=2.5):
    press_keys(XK_l, (KEYCODE_CONTROL_L,))
    time.sleep(0.6)
    press_keys(XK_a, (KEYCODE_CONTROL_L,))
    type_text(route)
    press_keys(XK_Return)
    time.sleep(wait)


def wait_for(predicate, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.3)
    return None


def find(predicate):
    return next((n for n in nodes() if predicate(n)), None)


def open_popups(screen, page):
    """Each drop-down and anchored menu of the page opened once (Space or Enter
    on it), reported, and closed by Escape."""
    before = {key_of(n) for n in page}
    openers = [n for n in page if role(n) in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON_MENU)]
    for opener in openers[:6]:
        label = name(opener) or opener.getRoleName()
        if not focus(opener):
            continue
        press_keys(XK_space if role(opener) == pyatspi.ROLE_COMBO_BOX else XK_Return)
        time.sleep(0.8)
        report(f"{screen} > {label} (pop-up)", before)
        press_keys(XK_Escape)
        time.sleep(0.3)


def visit(route, popups=True):
    go_to(route)
    page = report(route)
    if popups:
        open_popups(route, page)
    return page


def resize(width, height):
    try:
        wid = subprocess.run(["xdotool", "search", "--name", "^norvia$"], capture_output=True, text=True).stdout.split()
        for w in wid:
            subprocess.run(["xdotool", "windowsize", w, str(width), str(height)], check=False)
        time.sleep(2)
    except Exception as failure:
        print(f"a11y-tree: cannot resize the window ({failure})")


def main():
    app()
    time.sleep(3)

    # The sign-in pages.
    wait_for(lambda: find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT))
    page = report("/auth/login")
    open_popups("/auth/login", page)
    visit("/auth/register_account")
    visit("/auth/forgot_password", popups=False)
    go_to("/auth/login")

    # Sign in: the e-mail field, the password field, Enter.
    email = wait_for(lambda: find(lambda n: role(n) in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT) and interactive(n)))
    password = find(lambda n: role(n) == pyatspi.ROLE_PASSWORD_TEXT)
    focus(email)
    type_text("demo@norvia.ai")
    focus(password)
    type_text("demo1234")
    # What a client reads back of the typed password: bullets.
    try:
        typed = password.queryText().getText(0, -1)
    except Exception as failure:
        typed = f"(no text interface: {failure})"
    print(f"password field {name(password)!r} reads back: {typed!r}")
    rows.append(("/auth/login > password read back as bullets", int(typed != "" and "demo" not in typed), 0, 0, 0, 0, 0))
    press_keys(XK_Return)
    time.sleep(4)

    for route in MENU_ROUTES:
        visit(route)

    # The projects' dialog: empty, then saved empty (the messages are read
    # with their fields), then a deletion's question.
    page = visit("/projects", popups=False)
    before = {key_of(n) for n in page}
    create = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n).lower() == "create project")
    if create is not None:
        press(create)
        report("/projects > create-project dialog", before)
        save = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n).lower() in ("save", "add project"))
        if save is not None:
            press(save)
            time.sleep(0.8)
            fields = [n for n in nodes() if role(n) in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT) and interactive(n)]
            told = [f"{name(n)}: {description(n)}" for n in fields if "required" in description(n).lower()]
            print(f"  validation read with its field: {told or 'none'}")
            rows.append(("/projects > validation messages read with their fields", len(told), 0, 0, 0, 0, 0))
        press_keys(XK_Escape)
        time.sleep(0.8)
    delete = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n).lower().startswith("delete"))
    if delete is not None:
        press(delete)
        report("/projects > delete question", before)
        press_keys(XK_Escape)
        time.sleep(0.8)

    # The theme panel (Ctrl+,).
    press_keys(XK_comma, (KEYCODE_CONTROL_L,))
    time.sleep(1)
    report("theme panel", before)
    press_keys(XK_Escape)

    for route in GALLERY_ROUTES:
        visit(route)

    # The small layout: the compact bar, its drawer and account menu.
    resize(390, 800)
    page = visit("/dashboard", popups=True)
    visit("/projects", popups=False)
    drawer = find(lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and name(n).lower() == "menu")
    if drawer is not None:
        before = {key_of(n) for n in nodes()}
        focus(drawer)
        press_keys(XK_Return)
        time.sleep(1)
        report("390: drawer", before)
        press_keys(XK_Escape)

    print()
    print("| screen | interactive | unnamed | dialogs | unnamed dialogs | headings | texts |")
    print("|---|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(str(v) for v in row) + " |")
    total = sum(r[1] for r in rows if not r[0].endswith("fields") and not r[0].endswith("bullets"))
    unnamed = sum(r[2] for r in rows)
    unnamed_dialogs = sum(r[4] for r in rows)
    no_heading = [r[0] for r in rows if r[5] == 0 and ">" not in r[0] and not r[0].startswith("390: drawer")
                  and r[0] != "theme panel"]
    print(f"all {len(rows)} screens: {unnamed} of {total} interactive elements unnamed, "
          f"{unnamed_dialogs} unnamed dialogs, pages without a heading: {no_heading or 'none'}")


main()
