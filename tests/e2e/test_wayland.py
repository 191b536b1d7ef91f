"""The window as a Wayland client, under Weston with no X server anywhere.

Run through `run_wayland`. Weston's headless backend has no input devices,
so nothing can be clicked or typed: the journeys act through the
accessibility tree (a button's action, a field's text) as a screen reader
would. What the compositor itself knows of a window (its title, its app id,
whose process it is) comes from Weston's scene graph.

Weston 10 offers no xdg_activation_v1, so whether a handed-over activation
token brings the window to the front cannot be seen here; what a second
start must do regardless (hand over, exit, open nothing of its own, offer
its file in the window already open) is checked."""

import glob
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

import tovelin_e2e as e2e

APP_ID = "app.tovelin.Tovelin"
SCREEN = (1280, 800)  # Weston's output, as run_wayland starts it
TOPLEVEL = re.compile(r"role xdg_toplevel, PID (\d+), surface ID \d+, (.*), 0x[0-9a-f]+\):$")
LABEL = re.compile(r"window '(.*)' of (\S+)$")
POSITION = re.compile(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


def toplevels():
    """Every toplevel window Weston shows: (pid, title, app id, (x, y, w, h))."""
    graph = subprocess.run(["timeout", "5", "weston-debug", "scene-graph"], capture_output=True,
                           text=True, check=False).stdout.splitlines()
    found = []
    for i, line in enumerate(graph):
        match = TOPLEVEL.search(line.strip())
        if not match:
            continue
        label = LABEL.search(match.group(2))
        where = next((POSITION.search(l) for l in graph[i + 1:i + 4] if POSITION.search(l)), None)
        x0, y0, x1, y1 = map(int, where.groups()) if where else (0, 0, 0, 0)
        found.append((int(match.group(1)), label.group(1) if label else None,
                      label.group(2) if label else None, (x0, y0, x1 - x0, y1 - y0)))
    return found


def app_log(session):
    session.stderr.flush()
    with open(session.log_path, encoding="utf-8") as f:
        return f.read()


def act(node):
    """Does a control's action (a button's press) through the accessibility
    tree."""
    node.queryAction().doAction(0)
    time.sleep(0.1)


def set_text(node, text):
    node.queryEditableText().setTextContents(text)
    time.sleep(0.1)


def screenshot(folder):
    """The whole output as Weston's screenshooter saves it, into a new
    folder."""
    os.makedirs(folder)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=20)
    shots = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
    if len(shots) != 1:
        raise AssertionError(f"the screenshooter left {shots}")
    return shots[0]


def processes_on(home):
    """The processes started with this home folder, by process id."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if f"HOME={home}".encode() in f.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            continue
    return found


def wayland_complaints(log):
    """Lines of the app's standard error about the Wayland platform."""
    return [line for line in log.splitlines() if "wayland" in line.lower() or "qt.qpa" in line]



class WaylandJourney(e2e.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="tovelin-wayland-")
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)

    def wayland_session(self, **kwargs):
        """A session on Qt's Wayland platform, with no X display to fall back
        on, keeping what the app says on standard error."""
        session = e2e.Session(**kwargs)
        session.env["QT_QPA_PLATFORM"] = "wayland"
        session.env.pop("DISPLAY", None)
        handle, session.log_path = tempfile.mkstemp(prefix="stderr-", dir=self.scratch)
        session.stderr = os.fdopen(handle, "w", encoding="utf-8")
        self.addCleanup(session.stderr.close)
        return session

    def test_a_native_window_saves_an_event_made_through_accessibility(self):
        empty = screenshot(os.path.join(self.scratch, "empty"))
        with self.wayland_session() as app:
            pid = app.process.pid
            with open(f"/proc/{pid}/maps", encoding="utf-8") as f:
                plugins = {line.split()[-1] for line in f if "/qt6/plugins/" in line}
            self.assertTrue(any(p.endswith("/platforms/libqwayland-generic.so") for p in plugins),
                            plugins)
            self.assertFalse(any("xcb" in p for p in plugins), plugins)
            # Launchers and docks match the window to its launcher entry by
            # the app id the compositor was given.
            self.assertEqual([w[:3] for w in toplevels()], [(pid, "Tovelin", APP_ID)])
            # Title bar and all: Qt draws it on Wayland and Weston tells no
            # panel, so only a window that fits itself stays on the screen.
            x, y, w, h = e2e._poll("the window to fit the screen", lambda: next(
                (r for *_, r in toplevels() if r[2] <= SCREEN[0] and r[3] <= SCREEN[1]), None), 5)
            self.assertTrue(x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1],
                            (x, y, w, h))

            set_text(app.find("text", "New event"), "Dinner for Oma")
            act(app.find("push button", "New"))
            app.wait_plans(lambda p: e2e.event_named(p, "Dinner for Oma"), what="the event")
            set_text(app.find("text", "New guest's name"), "Zelda Quist")
            act(app.find("push button", "Add"))
            plans = app.wait_plans(
                lambda p: e2e.guest_named(e2e.event_named(p, "Dinner for Oma"), "Zelda Quist"),
                what="the new guest")
            self.assertEqual([e["name"] for e in plans], ["Dinner for Oma"])
            dinner = e2e.event_named(plans, "Dinner for Oma")
            self.assertEqual([g["name"] for g in dinner["guests"]], ["Zelda Quist"])
            self.assertNotIn("tableID", dinner["guests"][0])
            e2e._poll("the compositor to show the event's title",
                      lambda: [w[:3] for w in toplevels()] == [(pid, "Dinner for Oma", APP_ID)],
                      5)

            # The window reached the screen: most of it differs from the
            # empty desktop.
            drawn = screenshot(os.path.join(self.scratch, "drawn"))
            self.assertGreater(app.differing_share(empty, drawn), 0.5)
            keep = os.environ.get("TOVELIN_WAYLAND_SCREENSHOT")
            if keep:
                shutil.copyfile(drawn, keep)
            self.assertEqual(wayland_complaints(app_log(app)), [])

    def test_a_second_start_hands_over_to_the_window_already_open(self):
        rehearsal = os.path.join(self.scratch, "rehearsal.tovelin")
        with open(rehearsal, "w", encoding="utf-8") as f:
            json.dump([e2e.new_event("Rehearsal dinner", ["Cleo", "Dan"])], f)
        with self.wayland_session(plans=[e2e.new_event("Garden wedding", ["Ada", "Ben"])]) as app:
            pid = app.process.pid
            app.find("frame", "Garden wedding")
            # As a launcher starts it: with an activation token and a
            # startup id, once alone and once with a file to open.
            for args, offered in (([], None), ([rehearsal], "Rehearsal dinner")):
                with self.subTest(args=args):
                    env = dict(app.env, XDG_ACTIVATION_TOKEN=f"e2e-token-{len(args)}",
                               DESKTOP_STARTUP_ID=f"e2e-launch-{len(args)}_TIME42")
                    second = subprocess.run([app.app_path, *args], env=env, capture_output=True,
                                            text=True, timeout=30)
                    self.assertEqual(second.returncode, 0, second.stderr)
                    self.assertEqual(processes_on(app.home), [pid])
                    if offered:
                        # The running window asks, in a dialog of its own.
                        question = app.find("push button", "Import", timeout=10)
                        self.assertIn((pid, "Import Event", APP_ID),
                                      [w[:3] for w in toplevels()])
                        act(question)
                        plans = app.wait_plans(lambda p: e2e.event_named(p, offered),
                                               what="the offered event")
                        self.assertEqual(
                            [g["name"] for g in e2e.event_named(plans, offered)["guests"]],
                            ["Cleo", "Dan"])
                        app.gone("push button", "Import")
                    else:
                        time.sleep(0.5)
                        self.assertEqual(app.find_all("alert") + app.find_all("dialog"), [])
                    self.assertEqual(len(app.find_all("frame")), 1)
                    e2e._poll("one window on the screen", lambda: [w[:3] for w in toplevels()]
                              == [(pid, app.window.name, APP_ID)], 5)
            self.assertEqual(wayland_complaints(app_log(app)), [])


if __name__ == "__main__":
    e2e.main()
