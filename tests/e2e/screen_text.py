#!/usr/bin/python3
"""Reads the running game's screens through the accessibility bus, as a
screen reader does: the text an element shows, what it is called, or where
it is on the screen.

Usage: screen_text.py text|name|centre|focused|press SCREEN ELEMENT
       screen_text.py controls|window SCREEN
       screen_text.py renames SCREEN ELEMENT SECONDS
       screen_text.py serve QUERIES ANSWERS SESSION

SCREEN is the name of an element that only that screen shows (its title, a
tab, ...). ELEMENT is one of:
  NAME          the element called NAME (a button's or a label's text)
  after:NAME    the element right after NAME, as a value follows its caption
  button:NAME   the button called NAME, or NAME followed by ", " and more
                ("button:Buy Standard Alien"); else the button nearest to NAME
  tab:NAME      the tab called NAME
  about:TEXT    the element whose description is TEXT
  role:ROLE     the first element of that role, e.g. role:text for an entry
"text" prints the element's text, "name" what a screen reader calls it,
"centre" its centre as "x y" on the screen, "focused" prints nothing and
succeeds when the element has the keyboard, "press" presses it as a screen
reader does, with no pointer or keyboard needed. "controls" prints a line
"ROLE<tab>NAME" for each button, entry, check box and tab the screen shows,
"window" the name of the screen's window. "renames" prints each new name the
element is given in the next SECONDS, as a screen reader hears of it, after a
first line "listening".
Exits with 1 when the screen or the element is not shown.

"serve" stays and answers query after query, so that a test pays for
starting the accessibility modules once, not once a query. It reads each
query from the named pipe QUERIES as NUL-ended fields: an id chosen by the
asker, the number of arguments, the arguments as above. It answers on the
named pipe ANSWERS with a line "ID STATUS OUT ERR", then the OUT lines the
query printed and the ERR lines it complained with. It ends when the process
SESSION (the test's shell) has ended, or on SIGTERM.
"""

import io
import os
import select
import sys
from contextlib import redirect_stderr, redirect_stdout

if sys.argv[1:2] == ["serve"]:
    # A reader that stays must read the screens anew for each query: the game
    # renames, moves, shows and hides its elements while it is played, and a
    # cached name or state would answer with what the screen showed before.
    os.environ["ATSPI_NO_CACHE"] = "1"

import pyatspi  # noqa: E402  (reads ATSPI_NO_CACHE when it connects)
from gi.repository import GLib  # noqa: E402


class NotShown(Exception):
    pass


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def shown_children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None and showing(child):
            yield child


def shown_descendants(accessible):
    for child in shown_children(accessible):
        yield child
        yield from shown_descendants(child)


def first(accessibles, wanted, what):
    for accessible in accessibles:
        if wanted(accessible):
            return accessible
    raise NotShown(f"{what} is not shown")


def named(name):
    return lambda accessible: accessible.name == name


def game_windows():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "Zephyrand":
            yield from shown_children(application)


def find_screen(landmark):
    return first(game_windows(),
                 lambda window: any(element.name == landmark for element in shown_descendants(window)),
                 f'no screen with "{landmark}"')


def centre_of(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def within(window, point):
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x <= point[0] < box.x + box.width and box.y <= point[1] < box.y + box.height


def element_after(screen, name):
    caption = first(shown_descendants(screen), named(name), f'"{name}"')
    siblings = list(shown_children(caption.parent))
    for before, element in zip(siblings, siblings[1:]):
        if before == caption:
            return element
    raise NotShown(f'nothing follows "{name}"')


def distance(a, b):
    return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2


def button_near(screen, name):
    # The smallest part of the screen that holds both the text and a button
    # is its row; where it holds several buttons, the nearest one is meant.
    anchor = first(shown_descendants(screen), named(name), f'"{name}"')
    x, y = centre_of(anchor)
    part = anchor.parent
    while part is not None:
        buttons = [element for element in shown_descendants(part) if is_button(element)]
        if buttons:
            return min(buttons, key=lambda button: distance((x, y), centre_of(button)))
        part = part.parent
    raise NotShown(f'no button near "{name}"')


def is_button(accessible):
    return accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON


def button_called(screen, name):
    # A row's button is called after its row, then its price.
    for element in shown_descendants(screen):
        if is_button(element) and (element.name == name or element.name.startswith(name + ", ")):
            return element
    return button_near(screen, name)


CONTROL_ROLES = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_CHECK_BOX,
                 pyatspi.ROLE_PAGE_TAB)


def controls_of(screen):
    return [element for element in shown_descendants(screen) if element.getRole() in CONTROL_ROLES]


def print_renames(element, seconds):
    def renamed(event):
        if event.source == element:
            print(event.source.name, flush=True)

    def listening():
        print("listening", flush=True)
        return False

    pyatspi.Registry.registerEventListener(renamed, "object:property-change:accessible-name")
    GLib.idle_add(listening)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def find_element(screen, query):
    kind, _, value = query.partition(":")
    if kind == "after" and value:
        return element_after(screen, value)
    if kind == "button" and value:
        return button_called(screen, value)
    if kind == "tab" and value:
        return first(shown_descendants(screen),
                     lambda element: element.getRole() == pyatspi.ROLE_PAGE_TAB and element.name == value,
                     f'the tab "{value}"')
    if kind == "about" and value:
        return first(shown_descendants(screen), lambda element: element.description == value,
                     f'an element described as "{value}"')
    if kind == "role" and value:
        return first(shown_descendants(screen), lambda element: element.getRoleName() == value,
                     f"a {value}")
    return first(shown_descendants(screen), named(query), f'"{query}"')


def text_of(accessible):
    # Entries carry their contents as text; labels and buttons as their name.
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return accessible.name


def take_query(received):
    """Splits the first whole query off what was received; None while it is not all there."""
    fields = received.split(b"\0")
    if len(fields) < 3:
        return None, received
    count = int(fields[1])
    if len(fields) < count + 3:
        return None, received
    query = [field.decode(errors="surrogateescape") for field in fields[:count + 2]]
    return query, b"\0".join(fields[count + 2:])


def lines_of(printed):
    if not printed:
        return []
    return printed.removesuffix("\n").split("\n")


def answer(query_id, arguments):
    printed, complaints = io.StringIO(), io.StringIO()
    with redirect_stdout(printed), redirect_stderr(complaints):
        try:
            status = main(arguments)
        except SystemExit as usage:
            print(usage.code, file=sys.stderr)
            status = 1
    out, err = lines_of(printed.getvalue()), lines_of(complaints.getvalue())
    return "".join(line + "\n" for line in [f"{query_id} {status} {len(out)} {len(err)}", *out, *err])


def session_running(session):
    try:
        os.kill(session, 0)
    except ProcessLookupError:
        return False
    return True


def serve(queries_path, answers_path, session):
    # Opened for reading and writing, a pipe never reads as ended between
    # askers, and opening it never waits for the other side.
    queries = os.open(queries_path, os.O_RDWR)
    answers = os.open(answers_path, os.O_RDWR)
    # A game that is slow to answer (a busy machine, a box that just opened)
    # gets the patience a newly started reader would give it.
    pyatspi.setTimeout(15000, 0)
    received = b""
    while session_running(session):
        if not select.select([queries], [], [], 1)[0]:
            continue
        received += os.read(queries, 65536)
        query, received = take_query(received)
        while query is not None:
            reply = answer(query[0], query[2:]).encode(errors="surrogateescape")
            while reply:
                reply = reply[os.write(answers, reply):]
            query, received = take_query(received)
    return 0


def main(arguments):
    what = arguments[0] if arguments else ""
    counts = {"text": 3, "name": 3, "centre": 3, "focused": 3, "press": 3, "controls": 2, "window": 2, "renames": 4}
    if counts.get(what) != len(arguments):
        sys.exit(__doc__)
    landmark = arguments[1]
    try:
        screen = find_screen(landmark)
        if what == "controls":
            for control in controls_of(screen):
                print(f"{control.getRoleName()}\t{control.name}")
            return 0
        if what == "window":
            print(screen.name)
            return 0
        element = find_element(screen, arguments[2])
        if what == "text":
            print(text_of(element))
        elif what == "name":
            print(element.name)
        elif what == "renames":
            print_renames(element, float(arguments[3]))
        elif what == "press":
            if not element.queryAction().doAction(0):
                raise NotShown(f'"{arguments[2]}" cannot be pressed')
        elif what == "focused":
            if not element.getState().contains(pyatspi.STATE_FOCUSED):
                raise NotShown(f'"{arguments[2]}" does not have the keyboard')
        else:
            # A row scrolled out of its screen is there for a screen reader, not for a click.
            centre = centre_of(element)
            if not within(screen, centre):
                raise NotShown(f'"{arguments[2]}" lies outside its screen')
            print(*centre)
    except NotShown as reason:
        print(reason, file=sys.stderr)
        return 1
    except Exception as error:  # the screen changed while it was read
        print(f"reading the screen failed: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["serve"] and len(sys.argv) == 5:
        sys.exit(serve(sys.argv[2], sys.argv[3], int(sys.argv[4])))
    sys.exit(main(sys.argv[1:]))
