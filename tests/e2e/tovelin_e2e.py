"""Drives the real Tovelin window the way a person does.

Each `Session` starts the app on a private home folder (so it reads and
writes its own plans file), finds widgets through the accessibility tree by
role and accessible name, and sends real pointer and key input with xdotool.
What a journey changed is checked in the saved plans file.

Run through `run_e2e`, which provides the X server with its window manager,
the D-Bus session and the accessibility bus. Input moves as a person's does:
drags in small steps with pauses (`hand_drag`), the keyboard by Tab and
arrows until the wanted control has the focus (`tab_to`, `press_until`). Test files are plain `unittest` modules:

    import tovelin_e2e as e2e

    class Journey(e2e.TestCase):
        def test_something(self):
            with e2e.Session(["-demo"]) as app:
                app.click(app.find("push button", "Seat everyone"))
                app.wait_plans(lambda plans: ...)

    if __name__ == "__main__":
        e2e.main()
"""

import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
import uuid
import warnings

warnings.filterwarnings("ignore", category=DeprecationWarning)

import pyatspi  # noqa: E402

DEFAULT_TIMEOUT = 15.0


class NotFound(AssertionError):
    pass


def _poll(what, probe, timeout):
    """Calls probe until it returns something truthy; raises NotFound with
    `what` when it never does."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # the tree changes under our feet
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise NotFound(f"timed out waiting for {what}{detail}")
        time.sleep(0.1)


def _matches(node, role, name, name_startswith, showing):
    if role is not None and node.getRoleName() != role:
        return False
    if name is not None and node.name != name:
        return False
    if name_startswith is not None and not (node.name or "").startswith(name_startswith):
        return False
    if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
        return False
    return True


class Session:
    """The app running on a scratch home folder.

    args:  command-line arguments, e.g. ["-demo"].
    plans: a dict (the plans file's JSON) to start from, or None for none.
    """

    def __init__(self, args=(), plans=None, app=None):
        self.app_path = app or os.environ.get("TOVELIN_APP")
        if not self.app_path:
            raise RuntimeError("TOVELIN_APP is not set; run the test through run_e2e")
        self.home = tempfile.mkdtemp(prefix="tovelin-e2e-")
        data = os.path.join(self.home, "data")
        os.makedirs(os.path.join(data, "Tovelin"))
        self.plans_path = os.path.join(data, "Tovelin", "Tovelin.json")
        if plans is not None:
            with open(self.plans_path, "w", encoding="utf-8") as f:
                json.dump(plans, f)
        self.env = dict(
            os.environ,
            HOME=self.home,
            XDG_DATA_HOME=data,
            XDG_CONFIG_HOME=os.path.join(self.home, "config"),
            XDG_DOCUMENTS_DIR=os.path.join(self.home, "Documents"),
            XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_ACCESSIBILITY="1",
            LANG=os.environ.get("LANG", "C.UTF-8"),
        )
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        os.makedirs(self.env["XDG_DOCUMENTS_DIR"])
        self.env.pop("QT_QPA_PLATFORM", None)
        self.args = list(args)
        # Where the app's standard error goes: a file object, or None for the
        # test's own.
        self.stderr = None
        self.process = None
        self.root = None

    # -- life cycle ---------------------------------------------------------

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self):
        # Now and then, with several X servers starting and stopping in
        # parallel, the app's first connection to its display is refused and
        # it aborts before showing anything; that start is tried again.
        for attempt in range(3):
            self.process = subprocess.Popen([self.app_path, *self.args], env=self.env,
                                            stderr=self.stderr)
            pid = self.process.pid

            class Exited(Exception):
                pass

            def find_app():
                if self.process.poll() is not None:
                    raise Exited(f"tovelin exited with {self.process.returncode}")
                desktop = pyatspi.Registry.getDesktop(0)
                for app in desktop:
                    try:
                        if app is not None and app.get_process_id() == pid:
                            return app
                    except Exception:
                        continue
                return None

            deadline = time.monotonic() + 30
            self.root = None
            while self.root is None and time.monotonic() < deadline:
                try:
                    self.root = find_app()
                except Exited:
                    break
                if self.root is None:
                    time.sleep(0.1)
            if self.root is not None:
                break
            if self.process.poll() is None:
                raise NotFound("timed out waiting for the app on the accessibility bus")
            print(f"tovelin exited with {self.process.returncode} while starting; "
                  f"starting it again (attempt {attempt + 2})", flush=True)
        if self.root is None:
            raise NotFound(f"tovelin exited with {self.process.returncode} three times")
        self.window = self.find("frame", timeout=30)
        # The window must be on screen and take input before anything is sent.
        _poll("a showing window", lambda: self.extents(self.window)[2] > 0, 10)
        time.sleep(0.3)
        return self

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    # -- finding ------------------------------------------------------------

    def find_all(self, role=None, name=None, name_startswith=None, showing=True, root=None):
        """Every node below root (default: the app) that matches."""
        found = []

        def walk(node, depth):
            if node is None or depth > 40:
                return
            if _matches(node, role, name, name_startswith, showing):
                found.append(node)
            for child in node:
                walk(child, depth + 1)

        walk(root or self.root, 0)
        return found

    def find(self, role=None, name=None, name_startswith=None, showing=True, root=None,
             timeout=DEFAULT_TIMEOUT):
        """The first matching node; waits for it to appear."""
        what = f"{role or 'any role'} named {name or name_startswith or 'anything'}"
        return _poll(what, lambda: (self.find_all(role, name, name_startswith, showing, root)
                                    or [None])[0], timeout)

    def gone(self, role=None, name=None, name_startswith=None, timeout=DEFAULT_TIMEOUT):
        """Waits until nothing showing matches."""
        _poll(f"{role} {name or name_startswith} to go away",
              lambda: not self.find_all(role, name, name_startswith), timeout)

    def dump(self, root=None, depth=0, limit=14):
        """The tree as text, for writing and debugging a journey."""
        node = root or self.root
        lines = []

        def walk(n, d):
            if d > limit:
                return
            lines.append("  " * d + f"{n.getRoleName()} {n.name!r} {self.extents(n)}")
            for c in n:
                walk(c, d + 1)

        walk(node, depth)
        return "\n".join(lines)

    @staticmethod
    def extents(node):
        """(x, y, width, height) on the screen; (0, 0, 0, 0) for a node
        without a place of its own (the application)."""
        try:
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            return (0, 0, 0, 0)
        return (e.x, e.y, e.width, e.height)

    def center(self, node):
        x, y, w, h = self.extents(node)
        if w <= 0 or h <= 0:
            raise AssertionError(f"{node.getRoleName()} {node.name!r} has no area on screen")
        return (x + w // 2, y + h // 2)

    def text_of(self, node):
        """The text of an editable or read-only text node."""
        t = node.queryText()
        return t.getText(0, t.characterCount)

    # -- input --------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True, env=self.env)

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def click(self, node_or_point, button=1, repeat=1):
        x, y = node_or_point if isinstance(node_or_point, tuple) else self.center(node_or_point)
        self.move(x, y)
        time.sleep(0.05)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, button)
        time.sleep(0.2)

    def right_click(self, node_or_point):
        self.click(node_or_point, button=3)

    def double_click(self, node_or_point):
        self.click(node_or_point, repeat=2)

    def _point(self, node_or_point):
        return node_or_point if isinstance(node_or_point, tuple) else self.center(node_or_point)

    def hand_drag(self, source, target, via=(), end="release", step=6, curve=0.04):
        """Drags the way a hand does: presses on source, settles, then moves in
        small steps with short pauses along a slightly curved path through the
        points in `via` to target, rests there and lets go. Every point the
        pointer passes is one the app sees, so a drag enters a widget where a
        hand would (a floor plan over its empty border, for one) and not
        wherever a large step happens to land.

        end:   "release" lets go on target; "escape" presses Escape there with
               the button still held, then lets go.
        step:  the longest step in pixels; steps are shorter where the hand
               speeds up and slows down, at the ends of each stretch.
        curve: how far each stretch bows to one side, as a share of its
               length (0 for a ruler-straight line).
        Source, target and the points of via are nodes or (x, y) points."""
        points = [self._point(source), *map(self._point, via), self._point(target)]
        path = []
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            length = math.hypot(dx, dy)
            count = max(2, math.ceil(length / step))
            for i in range(1, count + 1):
                u = i / count
                t = (1 - math.cos(math.pi * u)) / 2  # slow at both ends
                bow = curve * length * math.sin(math.pi * t)
                nx, ny = (-dy / length, dx / length) if length else (0, 0)
                path.append((round(ax + dx * t + nx * bow), round(ay + dy * t + ny * bow)))
        sx, sy = points[0]
        self.move(sx, sy)
        time.sleep(0.15)
        self.xdotool("mousedown", 1)
        time.sleep(0.15)
        # One xdotool run for the whole path keeps the pauses even.
        chain = []
        for x, y in path:
            chain += ["mousemove", x, y, "sleep", 0.012]
        self.xdotool(*chain)
        time.sleep(0.4)  # resting over the target, as a hand does before letting go
        if end == "escape":
            self.xdotool("key", "Escape")
            time.sleep(0.3)
        elif end != "release":
            raise ValueError(f"unknown end of a drag: {end}")
        self.xdotool("mouseup", 1)
        time.sleep(0.4)

    def key(self, *keys):
        """Key chords in xdotool's names: "Return", "ctrl+z", "shift+F10"."""
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            time.sleep(0.08)
        time.sleep(0.15)

    def type(self, text):
        self.xdotool("type", "--delay", 20, text)
        time.sleep(0.15)

    def focus_text(self, node):
        """Clicks into a text field and selects what it holds, so typing
        replaces it."""
        self.click(node)
        self.key("ctrl+a")

    def has_focus(self, node):
        """Whether the keyboard is on node: the node says it is focused, and
        so does the widget that holds it when it is an item of a list or of
        the floor plan (those mark their current item focused even while the
        keyboard is elsewhere)."""
        if not node.getState().contains(pyatspi.STATE_FOCUSED):
            return False
        parent = node.parent
        if node.getRoleName() in ("list item", "table cell") or (
                parent is not None and parent.getRoleName() == "canvas"):
            return parent is not None and parent.getState().contains(pyatspi.STATE_FOCUSED)
        return True

    def press_until(self, key, role=None, name=None, name_startswith=None, root=None,
                    limit=60):
        """Presses key until the keyboard is on the matching node, as a person
        presses Tab or an arrow until what they want is highlighted; returns
        the node."""
        for _ in range(limit):
            self.key(key)
            for node in self.find_all(role, name, name_startswith, root=root):
                try:
                    if self.has_focus(node):
                        return node
                except Exception:
                    continue
        raise NotFound(f"{key} never reached {role} {name or name_startswith}")

    def tab_to(self, role=None, name=None, name_startswith=None, backwards=False):
        """Tabs (or Shift+Tabs) to the matching node; returns it."""
        return self.press_until("shift+Tab" if backwards else "Tab", role, name,
                                name_startswith)

    def focused(self, role=None, name=None, name_startswith=None, root=None,
                timeout=DEFAULT_TIMEOUT):
        """Waits until the keyboard is on a matching node; returns it."""
        def probe():
            for node in self.find_all(role, name, name_startswith, root=root):
                if self.has_focus(node):
                    return node
            return None

        return _poll(f"the keyboard on {role} {name or name_startswith}", probe, timeout)

    def maximize(self):
        """Double-clicks the window's title bar, which the window manager
        answers by filling the screen, and waits until the window has."""
        x, y, w, _ = self.extents(self.window)
        screen_w = int(subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                      text=True, check=True, env=self.env).stdout.split()[0])
        self.double_click((x + w // 2, y - 8))
        _poll("the window to fill the screen",
              lambda: self.extents(self.window)[2] >= screen_w - 8, 10)
        time.sleep(0.5)

    def grab(self, rect, path):
        """A part of the screen, (x, y, width, height), as a PNG."""
        x, y, w, h = rect
        subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                        path], check=True, env=self.env)

    def differing_share(self, first, second):
        """The share of pixels that differ between two pictures of one size
        (ImageMagick's compare). The fill of a table is only a shade off the
        floor, so anything beyond 3 % counts."""
        result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "3%", first, second,
                                 "null:"], capture_output=True, text=True, env=self.env)
        if result.returncode > 1:
            raise RuntimeError(f"compare failed: {result.stderr}")
        size = subprocess.run(["identify", "-format", "%w %h", first], capture_output=True,
                              text=True, check=True, env=self.env).stdout.split()
        return float(result.stderr.split()[0]) / (int(size[0]) * int(size[1]))

    def screenshot(self, path):
        """The whole screen as a PNG (ImageMagick's import)."""
        subprocess.run(["import", "-window", "root", path], check=True, env=self.env)

    # -- the saved plans ----------------------------------------------------

    def plans(self):
        """The saved plans file as JSON, or None while there is none."""
        try:
            with open(self.plans_path, encoding="utf-8") as f:
                return json.load(f)
        except FileNotFoundError:
            return None

    def wait_plans(self, predicate, timeout=DEFAULT_TIMEOUT, what="the saved plans to change"):
        """Polls the plans file until predicate(plans) is truthy; returns the
        plans."""
        def probe():
            plans = self.plans()
            return plans if plans is not None and predicate(plans) else None

        return _poll(what, probe, timeout)


def new_guest(name):
    """A guest as the plans file keeps one, unseated, with a fresh id."""
    return {"id": str(uuid.uuid4()).upper(), "name": name, "group": "", "meal": "", "note": "",
            "seat": 0, "locked": False, "rsvp": "", "side": "", "child": False, "dietary": "",
            "contact": "", "arrived": False}


def new_event(name, guests):
    """An event as the plans file keeps one, holding guests of these names."""
    return {"id": str(uuid.uuid4()).upper(), "name": name,
            "guests": [new_guest(g) for g in guests], "tables": [], "apart": [], "together": [],
            "items": [], "venue": ""}


def event_named(plans, name):
    """The saved event with this name, or None."""
    for event in plans.get("events", []) if isinstance(plans, dict) else plans:
        if event.get("name") == name:
            return event
    return None


def guest_named(event, name):
    for guest in event.get("guests", []):
        if guest.get("name") == name:
            return guest
    return None


class TestCase(unittest.TestCase):
    """Journeys are slow to set up: stop at the first failure of a file."""
    maxDiff = None


def main():
    unittest.main(verbosity=2, failfast=True)


# One line of Orca's debug output that it would have spoken: the text in
# quotes, then the voice it would have used.
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")


class Orca:
    """The Orca screen reader listening to the desktop, with what it says
    taken from its debug output rather than heard: no speech server is
    started, so nothing waits on one. Start it after the app's window is up:

        with e2e.Orca(app) as orca:
            app.key("Tab")
            orca.hear("Add push button")

    `said()` is everything spoken since the last `mark()`. With
    TOVELIN_KEEP_ORCA_LOG=1 in the environment the debug output is left in
    its folder (/tmp/tovelin-orca-*) for reading after the run."""

    def __init__(self, session):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="tovelin-orca-")
        self.log = os.path.join(self.folder, "orca.debug")
        self.process = None
        self._mark = 0

    def __enter__(self):
        if not shutil.which("orca"):
            raise RuntimeError("orca is missing; run dev/setup")
        settings = os.path.join(self.folder, "data", "orca")
        os.makedirs(settings)
        # An empty speech server factory leaves Orca without speech output
        # (no speech-dispatcher to start or to wait on); it still logs what
        # it would say. Key echo would only add the keys' names.
        general = {"enableSpeech": True, "speechServerFactory": "", "enableKeyEcho": False,
                   "enableEchoByCharacter": False, "enableEchoByWord": False,
                   "enableBraille": False,
                   "activeProfile": ["Default", "default"],
                   "startingProfile": ["Default", "default"]}
        profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
        with open(os.path.join(settings, "user-settings.conf"), "w", encoding="utf-8") as f:
            json.dump({"general": general, "profiles": {"default": profile},
                       "pronunciations": {}, "keybindings": {}}, f)
        # The debug file at its fullest level slows Orca so much that the
        # keys it must pass on time out; what it speaks is logged at "info".
        # Orca writes the file through a buffer, so an utterance would reach
        # it only kilobytes later: each line goes out as it is written.
        with open(os.path.join(settings, "orca-customizations.py"), "w", encoding="utf-8") as f:
            f.write("import orca.debug\n"
                    "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
                    "if orca.debug.debugFile:\n"
                    "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        env = dict(self.session.env, XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"))
        self.process = subprocess.Popen(["orca", "--replace", f"--debug-file={self.log}"],
                                        env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        _poll("Orca to start", lambda: "Screen reader on." in self._all(), 30)
        # The window is brought forward so Orca takes it as the active one.
        self.session.xdotool("search", "--pid", self.session.process.pid, "--onlyvisible",
                             "--name", ".", "windowactivate", "--sync")
        time.sleep(1.0)
        self.mark()
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if not os.environ.get("TOVELIN_KEEP_ORCA_LOG"):
            shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def _all(self):
        """Every utterance so far, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
        except FileNotFoundError:
            return []
        spoken = []
        for line in lines:
            found = _UTTERANCE.search(line)
            if found:
                spoken.append(found.group(1))
        return spoken

    def mark(self):
        """Forgets what was said so far."""
        self._mark = len(self._all())

    def said(self):
        """What Orca said since the last mark, one utterance an entry."""
        return self._all()[self._mark:]

    def hear(self, *words, timeout=20.0):
        """Waits until Orca has said each of `words` (in one utterance or
        several, in this order) since the last mark; returns everything said
        and marks the end. The wait is long because a loaded machine can hold
        Orca's key events up for seconds."""
        def heard():
            spoken = " | ".join(self.said())
            at = 0
            for w in words:
                at = spoken.find(w, at)
                if at < 0:
                    return None
                at += len(w)
            return spoken

        try:
            spoken = _poll(f"Orca to say {words!r}", heard, timeout)
        except NotFound:
            raise AssertionError(f"Orca did not say {words!r}; it said: {self.said()!r}")
        time.sleep(0.3)
        spoken = " | ".join(self.said())
        self.mark()
        return spoken

    def settle(self, idle=0.8, timeout=15.0):
        """Waits until Orca has worked through what it was sent: its debug
        output stands still for `idle` seconds. Orca drops some events
        (a notification among them) while more than a hundred wait, as
        they do after a long text is typed."""
        deadline = time.monotonic() + timeout
        last, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            size = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= idle:
                return
            time.sleep(0.1)

    def quiet(self, seconds=0.8):
        """Waits, and returns what was said meanwhile (then marks)."""
        time.sleep(seconds)
        spoken = self.said()
        self.mark()
        return spoken
