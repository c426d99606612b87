#!/usr/bin/python3
"""A Part I measurement done by an assistive-technology client.

Starts the real program on its own X server (Xvfb) with its own D-Bus session
and AT-SPI bus, switches the screen-reader flag on as a screen reader does,
and then, through pyatspi only: presses the start button and "Ввести частоты",
types five frequencies into the dialog and presses "Ввести" after each,
chooses a cable with the arrow keys in the cable box, presses "Измерить" and
reads the factors out of the grid's table cells; opens the chart window
with Ctrl+G and reads its points from its description; opens the help with
F1, reads its text and moves its caret; then looks into Part II and comes back. On the way it
checks what a screen reader reads: buttons by caption, the cable boxes by
their group or label, the dialog's edit box by the prompt, the grid's cells
with their headers, the message box with its text. It also checks what makes
a screen reader speak: a focus event on the edit box, named by the new
prompt, after each accepted value; the grid in the focus chain and a focus
event on its first result after "Измерить"; where the focus waits when the
dialog closes (never on "Выход"); and the cable box's name kept after a
choice.

Usage: tst_atspi.py PATH-TO-lab14

Every process it starts is ended when it finishes, passes or fails; a step
that waits too long fails with the step's name, and a watchdog ends the whole
run with a message should anything hang.
"""

import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time

STEP_TIMEOUT = 15      # seconds one step may wait for the program
TOTAL_TIMEOUT = 90     # seconds for the whole run, below the CTest TIMEOUT

CABLES = ["МКСБ-4Х4", "МКСАШп-4Х4", "МКСАБп-4Х4", "МКССтШп-4Х4", "МКССтШп-7Х4",
          "МКСАБп-1Х4", "МКТСБ-4", "МКТАБ-4", "ТГ-30Х2Х0.5"]
CABLE = "МКТАБ-4"
FREQUENCIES = ["50", "80", "460", "501", "1000"]
# МКТАБ-4: the table values at 50 and 80 Hz, the interpolation at 460 Hz,
# and the flat 1000 Hz value from 501 Hz on.
FACTORS = ["0.21", "0.15", "0.124", "0.1", "0.1"]
RANGE_MESSAGE = "Частота должна быть не меньше 50 Гц и не больше 1000 Гц"

step = "start-up"


class Failure(Exception):
    pass


def log(text):
    print("tst_atspi: " + text, flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree may change under a query
            last_error = error
        time.sleep(0.05)
    detail = f" (last error: {last_error})" if last_error else ""
    raise Failure(f"timed out after {timeout} s waiting for {what}{detail}")


# --- processes ---------------------------------------------------------------

def become_subreaper():
    """Processes our children leave behind (the AT-SPI services D-Bus starts)
    become our children, so that we can end and reap them too."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass


def descendants():
    """Pids of every process below this one."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError, ValueError):
            continue
    found, todo = [], [os.getpid()]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def end_everything():
    """Ends every process this run started, children of children included."""
    for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
        pids = descendants()
        if not pids:
            break
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        # Until they are gone, polled, for at most the grace time.
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline and descendants():
            reap()
            time.sleep(0.05)
    reap()


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def read_line_from(fd, what, timeout=STEP_TIMEOUT):
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"timed out waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure(f"{what}: the process ended before telling")
        data += chunk
    return data.decode().strip()


def start_with_fd(command, what, env, output):
    """Starts a server that writes one line (its display or address) to a pipe."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([arg.replace("{fd}", str(write_end)) for arg in command],
                               pass_fds=(write_end,), env=env,
                               stdin=subprocess.DEVNULL, stdout=output, stderr=output)
    os.close(write_end)
    try:
        return process, read_line_from(read_end, what)
    finally:
        os.close(read_end)


# --- the accessibility tree --------------------------------------------------

def tree(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from tree(child)


class Program:
    """The running lab14 as the accessibility bus shows it."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "lab14":
                return app
        return None

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def sensitive(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SENSITIVE)

    def window(self, role, name):
        """The top-level window with this role and name, once it is on screen."""
        def probe():
            app = self.application()
            if app is None:
                return None
            for index in range(app.childCount):
                window = app.getChildAtIndex(index)
                if (window is not None and window.getRoleName() == role and window.name == name
                        and self.showing(window)):
                    return window
            return None
        return wait_for(f"the {role} '{name}' on the bus", probe)

    def gone(self, window, what):
        wait_for(f"{what} to leave the screen", lambda: not self.showing(window))

    def find(self, root, role, name=None):
        for accessible in tree(root):
            if accessible.getRoleName() == role and (name is None or accessible.name == name):
                return accessible
        raise Failure(f"no {role}" + (f" named '{name}'" if name is not None else "")
                      + f" in '{root.name}'")

    def press(self, button):
        wait_for(f"'{button.name}' to be enabled", lambda: self.sensitive(button))
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"'{button.name}' offers no Press action, only {names}")
        action.doAction(names.index("Press"))

    def key(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)

    def ctrl_key(self, keysym):
        """The key with Ctrl held (Control_L, key code 37 on the X server's keymap)."""
        registry = self.pyatspi.Registry
        registry.generateKeyboardEvent(37, None, self.pyatspi.KEY_PRESS)
        try:
            registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)
        finally:
            registry.generateKeyboardEvent(37, None, self.pyatspi.KEY_RELEASE)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def labels_of(pyatspi, accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


class FocusEvents:
    """The focus events the program sends, as a screen reader gets them."""

    def __init__(self, pyatspi):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.seen = []
        self.caret_moves = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused",
                                               "object:text-caret-moved")

    def on_event(self, event):
        if event.type.startswith("object:text-caret-moved"):
            self.caret_moves.append(event.detail1)
        elif event.detail1:
            try:
                self.seen.append((event.source.getRoleName(), event.source.name))
            except Exception:  # the source may be gone already
                pass

    def pump(self):
        while self.context.iteration(False):
            pass

    def clear(self):
        self.pump()
        self.seen.clear()
        self.caret_moves.clear()

    def wait(self, role, name):
        def probe():
            self.pump()
            return (role, name) in self.seen
        wait_for(f"a focus event on the {role} '{name}' (seen: {self.seen[-5:]})", probe)


def focused_in(program, root):
    """The focused object in a window, or None. (Qt marks a grid's current
    cell focused even while the grid itself is not.)"""
    focused = program.pyatspi.STATE_FOCUSED
    for accessible in tree(root):
        if accessible.getState().contains(focused):
            if accessible.getRoleName() == "table cell" and not accessible.parent.getState().contains(focused):
                continue
            return accessible
    return None


def expect_focus(program, root, role, name, what):
    def probe():
        found = focused_in(program, root)
        return found is not None and found.getRoleName() == role and found.name == name
    try:
        wait_for(what, probe)
    except Failure:
        found = focused_in(program, root)
        raise Failure(f"the focus {what} is not on the {role} '{name}' but on "
                      + (f"the {found.getRoleName()} '{found.name}'" if found else "nothing"))


def cell(table, row, column):
    return table.getAccessibleAt(row, column).name


def grid_row(table, row):
    return [cell(table, row, column) for column in range(1, 6)]


# --- the measurement ---------------------------------------------------------

def measure(pyatspi):
    global step
    program = Program(pyatspi)

    events = FocusEvents(pyatspi)

    step = "start screen"
    start_screen = program.window("frame", "Лабораторная работа №14")
    program.press(program.find(start_screen, "push button", "НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?"))

    step = "Part I window"
    part1 = program.window("frame", "Лабораторная работа №14 (Часть I)")
    buttons = [b.name for b in tree(part1) if b.getRoleName() == "push button"]
    check(sorted(buttons) == sorted(["Ввести частоты", "Сброс", "Измерить", "2 часть", "Выход"]),
          f"the Part I buttons read {buttons}")
    cable_box = program.find(part1, "combo box")
    check("Марка кабеля" in labels_of(pyatspi, cable_box),
          f"the cable box is labelled {labels_of(pyatspi, cable_box)}")
    check([item.name for item in program.find(cable_box, "list")] == CABLES,
          "the cable box does not list the nine cables in order")
    # The window opens with the focus on its first step.
    expect_focus(program, part1, "push button", "Ввести частоты", "when Part I appears")
    table = program.find(part1, "table", "Результаты измерения КЗД")
    check(table.getState().contains(pyatspi.STATE_FOCUSABLE), "the grid takes no focus")
    check(program.sensitive(table), "the grid is disabled")
    grid = table.queryTable()
    check((grid.nRows, grid.nColumns) == (2, 6), f"the grid is {grid.nRows} x {grid.nColumns}")
    check([cell(grid, 0, 0), cell(grid, 1, 0)] == ["Параметр", "     КЗД"],
          f"the grid's row labels read {[cell(grid, 0, 0), cell(grid, 1, 0)]}")

    step = "frequency dialog cancelled"
    entry_button = program.find(part1, "push button", "Ввести частоты")
    program.press(entry_button)
    dialog = program.window("dialog", "Введите 1-ое значение")
    program.press(program.find(dialog, "push button", "Отмена"))
    program.gone(dialog, "the cancelled frequency dialog")
    expect_focus(program, part1, "push button", "Ввести частоты", "after «Отмена»")

    step = "frequency dialog"
    program.press(entry_button)
    dialog = program.window("dialog", "Введите 1-ое значение")
    edit = program.find(dialog, "text")
    accept = program.find(dialog, "push button", "Ввести")
    check(program.find(dialog, "push button", "Отмена") is not None, "no 'Отмена' in the dialog")

    step = "refused frequency"
    edit.queryEditableText().setTextContents("49")
    program.press(accept)
    box = program.window("alert", "Ошибка")
    texts = [label.name for label in tree(box) if label.getRoleName() == "label"]
    check(RANGE_MESSAGE in texts, f"the message box reads {texts}")
    program.press(program.find(box, "push button", "OK"))
    program.gone(box, "the message box")

    for number, frequency in enumerate(FREQUENCIES, start=1):
        step = f"frequency {number}"
        prompt = f"Введите {number}-ое значение"
        # After each accepted value the edit box is presented anew, named by
        # the next prompt, with a focus event a screen reader speaks.
        if number > 1:
            events.wait("text", prompt)
        edit = program.find(dialog, "text")
        wait_for(f"the edit box to be named '{prompt}'", lambda: edit.name == prompt)
        check(dialog.name == prompt, f"the dialog reads '{dialog.name}', not '{prompt}'")
        edit.queryEditableText().setTextContents(frequency)
        wait_for(f"the edit box to hold '{frequency}'", lambda: text_of(edit) == frequency)
        events.clear()
        program.press(accept)
    program.gone(dialog, "the frequency dialog")
    # The focus waits on the next step, the cable box.
    expect_focus(program, part1, "combo box", "Марка кабеля", "after the fifth frequency")
    check(grid_row(grid, 0) == [f + "Гц" for f in FREQUENCIES], f"row 0 reads {grid_row(grid, 0)}")

    step = "choosing the cable"
    wait_for("the cable box to be enabled", lambda: program.sensitive(cable_box))
    line = program.find(cable_box, "text")
    check(line.queryComponent().grabFocus(), "the cable box does not take the focus")
    wait_for("the cable box to have the focus",
             lambda: line.getState().contains(pyatspi.STATE_FOCUSED))
    for index in range(CABLES.index(CABLE) + 1):
        program.key(0xFF54)  # XK_Down
        wait_for(f"the cable box to show '{CABLES[index]}'", lambda: text_of(line) == CABLES[index])
    program.find(part1, "panel", "Результаты измерения КЗД " + CABLE)
    check(cable_box.name == "Марка кабеля", f"after a choice the cable box is named '{cable_box.name}'")
    check(text_of(line) == CABLE, f"the cable box's text reads '{text_of(line)}'")

    step = "measuring"
    events.clear()
    program.press(program.find(part1, "push button", "Измерить"))
    wait_for("the factors in row 1", lambda: all(grid_row(grid, 1)))
    # The first result gets the focus, so that a screen reader reads it.
    events.wait("table cell", FACTORS[0])
    check(grid_row(grid, 1) == FACTORS, f"row 1 reads {grid_row(grid, 1)}, expected {FACTORS}")
    # A result cell is read with its frequency and its row label.
    headers = [grid.getColumnHeader(c).name for c in range(1, 6)]
    check(headers == [f + "Гц" for f in FREQUENCIES], f"the column headers read {headers}")
    check(grid.getRowHeader(1).name == "     КЗД", f"row 1's header reads '{grid.getRowHeader(1).name}'")

    step = "chart window"
    # Ctrl+G, with the keyboard still in the cable box, opens the chart with
    # the keyboard on its plot; a screen reader reads the points from the
    # plot's description, which the window does not repeat.
    program.ctrl_key(0x67)  # XK_g
    chart = program.window("dialog", "График КЗД — Часть I")
    expected = "МКТАБ-4: " + "; ".join(f"{f} Гц — {k}" for f, k in zip(FREQUENCIES, FACTORS))
    def plot_focused():
        found = focused_in(program, chart)
        return found if found is not None and found != chart and found.name == chart.name else None
    plot = wait_for("the keyboard on the chart's plot", plot_focused)
    wait_for(f"the plot's description to read '{expected}'", lambda: plot.description == expected)
    check(chart.description == "", f"the chart window is described as well: '{chart.description}'")
    program.key(0xFF1B)  # XK_Escape
    program.gone(chart, "the chart window")

    step = "help window"
    # F1 opens «Справка» with the keyboard in its text: a read-only text with
    # a caret, which a screen reader follows line by line and reads to its
    # end (a static label would be read by its name only).
    events.clear()
    program.key(0xFFBE)  # XK_F1
    help_window = program.window("frame", "Справка")
    events.wait("text", "Справка")
    help_object = program.find(help_window, "text", "Справка")
    state = help_object.getState()
    check(state.contains(pyatspi.STATE_READ_ONLY) and not state.contains(pyatspi.STATE_EDITABLE),
          "the help's text is not presented as read-only")
    help_text = help_object.queryText()
    whole = help_text.getText(0, -1)
    # List items are read with their numbers and bullets.
    for words in ("Порядок выполнения", "от 50 до 1000 Гц", "от 5 до 25 В", "Сохранить протокол в PDF",
                  "1. Нажмите «Ввести частоты»", "• Часть I"):
        check(words in whole, f"the help does not say '{words}'")
    check(help_text.caretOffset == 0, f"the help opens with its caret at {help_text.caretOffset}, not at the top")

    def line_at_caret():
        return help_text.getTextAtOffset(help_text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]

    # A screen reader reads the line the caret moved to when it hears of the move.
    events.clear()
    program.key(0xFF54)  # XK_Down
    wait_for("the caret on the help's second line", lambda: help_text.caretOffset > 0)
    check(line_at_caret().startswith("Исследование экранирующих"), f"Down reaches the line '{line_at_caret()}'")
    wait_for("a caret-moved event for Down", lambda: events.pump() or help_text.caretOffset in events.caret_moves)
    program.ctrl_key(0xFF57)  # XK_End
    wait_for("Ctrl+End to take the caret to the help's end",
             lambda: help_text.caretOffset == help_text.characterCount)
    # A heading is told from the text around it by its attributes: bold,
    # and larger than a paragraph.
    def attributes(offset):
        return dict(pair.split(":", 1) for pair in help_text.getAttributeRun(offset, True)[0])
    heading = attributes(whole.index("Порядок выполнения"))
    paragraph = attributes(whole.index("Программа заменяет"))
    check(heading.get("weight") == "bold" and paragraph.get("weight", "normal") == "normal"
          and float(heading["size"].rstrip("pt")) > float(paragraph["size"].rstrip("pt")),
          f"a heading reads as {heading}, a paragraph as {paragraph}")
    program.key(0xFF1B)  # XK_Escape
    program.gone(help_window, "the help window")

    step = "Part II window"
    program.press(program.find(part1, "push button", "2 часть"))
    part2 = program.window("frame", "Часть II")
    buttons = [b.name for b in tree(part2) if b.getRoleName() == "push button"]
    check(sorted(buttons) == sorted(["Ввести напряжения", "Измерить", "Возврат к 1 части", "Выход"]),
          f"the Part II buttons read {buttons}")
    expect_focus(program, part2, "push button", "Ввести напряжения", "when Part II appears")
    boxes = [box for box in tree(part2) if box.getRoleName() == "combo box"]
    labels = [labels_of(pyatspi, box) for box in boxes]
    check(len(boxes) == 2 and "влияющий" in labels[0] and "подверженный" in labels[1],
          f"the Part II cable boxes are labelled {labels}")
    for box, name in zip(boxes, ["влияющий", "подверженный"]):
        action = box.queryAction()
        program.find(box, "text").queryEditableText().setTextContents(CABLE)
        wait_for(f"the box '{name}' to show '{CABLE}'", lambda: text_of(program.find(box, "text")) == CABLE)
        check(box.name == name, f"after a choice the box '{name}' is named '{box.name}'")
        check(action.nActions > 0, f"the box '{name}' cannot be opened")
    check(program.find(part2, "label", "Напряжения на выходе генератора и оболочки, В") is not None,
          "the Part II label is not read with the Cyrillic В")
    grid2 = program.find(part2, "table", "Результаты измерения взаимного влияния между цепями").queryTable()
    check([cell(grid2, 0, 0), cell(grid2, 1, 0)] == ["U вых, В", "U об, В"],
          f"the Part II grid's row labels read {[cell(grid2, 0, 0), cell(grid2, 1, 0)]}")
    program.press(program.find(part2, "push button", "Возврат к 1 части"))
    program.gone(part2, "the Part II window")
    check(grid_row(grid, 1) == FACTORS, "the Part I factors did not survive the trip to Part II")
    focus = focused_in(program, part1)
    check(focus is None or focus.name != "Выход", "back in Part I the focus is on «Выход»")

    step = "exit"
    program.press(program.find(part1, "push button", "Выход"))


def main():
    global step
    if len(sys.argv) != 2:
        sys.exit("usage: tst_atspi.py PATH-TO-lab14")
    program_path = os.path.abspath(sys.argv[1])
    # pyatspi joins the accessibility bus as it is imported, so it is only
    # looked for here and imported once the bus is there.
    import importlib.util
    if importlib.util.find_spec("pyatspi") is None or importlib.util.find_spec("gi") is None:
        sys.exit(f"tst_atspi: FAIL: {sys.executable} has no pyatspi; "
                 "install python3-pyatspi (scripts/install-deps.sh does)")

    def on_timeout():
        log(f"FAIL: the whole run took longer than {TOTAL_TIMEOUT} s, during step '{step}'")
        end_everything()
        os._exit(1)

    watchdog = threading.Timer(TOTAL_TIMEOUT, on_timeout)
    watchdog.daemon = True
    become_subreaper()
    scratch = tempfile.TemporaryDirectory(prefix="lab14-atspi-")
    os.chmod(scratch.name, 0o700)
    program_log = os.path.join(scratch.name, "lab14.log")
    servers_log = open(os.path.join(scratch.name, "servers.log"), "wb")
    status = 1
    lab14 = None
    watchdog.start()
    try:
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI", "QT_", "WAYLAND", "LC_", "LANG"))}
        # "." as the decimal separator, whatever the machine's locale.
        env.update(XDG_RUNTIME_DIR=scratch.name, LC_ALL="C.UTF-8")

        step = "X server"
        _, display = start_with_fd(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            "Xvfb to choose a display", env, servers_log)
        env["DISPLAY"] = ":" + display

        step = "D-Bus session"
        _, address = start_with_fd(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"],
            "dbus-daemon to give its address", env, servers_log)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.clear()
        os.environ.update(env)

        step = "AT-SPI bus"
        from gi.repository import Gio, GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        # What a screen reader does when it starts: the AT-SPI bus comes up
        # and programs start talking to it.
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                                 GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, STEP_TIMEOUT * 1000, None)
        import pyatspi

        step = "starting lab14"
        with open(program_log, "wb") as output:
            lab14 = subprocess.Popen([program_path], env=dict(env, QT_QPA_PLATFORM="xcb"),
                                     stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        measure(pyatspi)

        step = "waiting for lab14 to end"
        try:
            code = lab14.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("lab14 is still running after 'Выход'")
        check(code == 0, f"lab14 ended with status {code}")
        log("PASS: Part I measured through the accessibility bus")
        status = 0
    except Failure as failure:
        log(f"FAIL in step '{step}': {failure}")
    except Exception as error:
        log(f"FAIL in step '{step}': {type(error).__name__}: {error}")
    finally:
        watchdog.cancel()
        if lab14 is not None and lab14.poll() is None:
            lab14.terminate()  # before its X server goes
            try:
                lab14.wait(3)
            except subprocess.TimeoutExpired:
                pass
        end_everything()
        servers_log.close()
        if status != 0:
            for what, path in (("lab14", program_log), ("the X server and the buses", servers_log.name)):
                if os.path.exists(path):
                    with open(path, errors="replace") as output:
                        text = output.read().strip()
                    if text:
                        log(f"{what} said:\n{text}")
        scratch.cleanup()
    return status


if __name__ == "__main__":
    sys.exit(main())
