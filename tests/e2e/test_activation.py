"""A second start's activation token brings the window to the front, under
sway with no X server.

Run through `run_sway`. A launcher asks the compositor for an activation
token and starts the app with it in XDG_ACTIVATION_TOKEN; `activation_token`
asks sway the same way, over the Wayland wire. sway honours only tokens it
issued, and what it does then is its `focus_on_window_activation` policy:
"smart" focuses a window that is in sight, "urgent" (its default) only marks
it. The running app is started with WAYLAND_DEBUG, so its standard error
shows every request it sends the compositor; sway's tree (swaymsg) shows
which window has the focus."""

import json
import os
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import time

import tovelin_e2e as e2e

APP_ID = "app.tovelin.Tovelin"
OTHER_ID = "org.freedesktop.weston.flower"
ACTIVATE = re.compile(r'-> xdg_activation_v1@\d+\.activate\("([^"]*)", wl_surface@(\d+)\)')
XDG_SURFACE = re.compile(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), "
                         r"wl_surface@(\d+)\)")
TOPLEVEL = re.compile(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
APP_ID_SET = re.compile(r'-> xdg_toplevel@(\d+)\.set_app_id\("([^"]*)"\)')


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def _request(obj, opcode, body=b""):
    return struct.pack("<II", obj, (8 + len(body)) << 16 | opcode) + body


def activation_token(display):
    """A fresh token from the compositor at `display`, asked for as a launcher
    does: bind xdg_activation_v1, get_activation_token, commit, and wait for
    done. Speaks the wire protocol itself; nothing here needs a file
    descriptor, so a plain socket does."""
    display_id, registry_id, sync_id, activation_id, token_id = 1, 2, 3, 4, 5
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(5)
        s.connect(display)
        pending = b""

        def events():
            nonlocal pending
            while True:
                while len(pending) >= 8:
                    obj, word = struct.unpack_from("<II", pending)
                    size = word >> 16
                    if len(pending) < size:
                        break
                    body, pending = pending[8:size], pending[size:]
                    if obj == display_id and word & 0xFFFF == 0:
                        raise AssertionError(f"the compositor refused a request: {body!r}")
                    yield obj, word & 0xFFFF, body
                chunk = s.recv(4096)
                if not chunk:
                    raise AssertionError("the compositor hung up")
                pending += chunk

        def text(body, at):
            length, = struct.unpack_from("<I", body, at)
            return body[at + 4:at + 4 + length - 1].decode()

        # get_registry, then sync: every global is announced before the
        # sync's callback is done.
        s.sendall(_request(display_id, 1, struct.pack("<I", registry_id)) +
                  _request(display_id, 0, struct.pack("<I", sync_id)))
        name = None
        for obj, opcode, body in events():
            if obj == registry_id and opcode == 0 and text(body, 4) == "xdg_activation_v1":
                name = struct.unpack_from("<I", body)[0]
            elif obj == sync_id:
                break
        if name is None:
            raise AssertionError("the compositor offers no xdg_activation_v1")
        s.sendall(_request(registry_id, 0, struct.pack("<I", name) +
                           _string("xdg_activation_v1") +
                           struct.pack("<II", 1, activation_id)) +
                  _request(activation_id, 1, struct.pack("<I", token_id)) +
                  _request(token_id, 3))
        for obj, opcode, body in events():
            if obj == token_id and opcode == 0:
                return text(body, 0)


def swaymsg(*args):
    return subprocess.run(["swaymsg", *args], capture_output=True, text=True, check=True,
                          timeout=10).stdout


def windows():
    """Every window sway holds, by app id: {"pid", "focused", "urgent",
    "id"}."""
    found = {}

    def walk(node):
        if node.get("app_id"):
            found[node["app_id"]] = {k: node[k] for k in ("pid", "focused", "urgent", "id")}
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)

    walk(json.loads(swaymsg("-t", "get_tree")))
    return found


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def toplevel_surface(log, app_id):
    """The wl_surface of the last toplevel that took `app_id`, from a
    WAYLAND_DEBUG log."""
    surface_of, xdg_surface_of, found = {}, {}, None
    for line in log.splitlines():
        if match := XDG_SURFACE.search(line):
            surface_of[match.group(1)] = match.group(2)
        elif match := TOPLEVEL.search(line):
            xdg_surface_of[match.group(2)] = match.group(1)
        elif (match := APP_ID_SET.search(line)) and match.group(2) == app_id:
            found = surface_of[xdg_surface_of[match.group(1)]]
    return found


class ActivationJourney(e2e.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="tovelin-activation-")
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)

    def test_a_second_start_hands_its_token_to_the_compositor(self):
        session = e2e.Session()
        session.env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1")
        session.env.pop("DISPLAY", None)
        log_path = os.path.join(self.scratch, "protocol.log")
        session.stderr = open(log_path, "w", encoding="utf-8")
        self.addCleanup(session.stderr.close)
        with session as app:
            pid = app.process.pid
            e2e._poll("sway to focus the new window", lambda: windows().get(APP_ID, {})
                      .get("focused"), 10)
            surface = toplevel_surface(read(log_path), APP_ID)
            self.assertTrue(surface, "the window's toplevel is not in the protocol log")

            other = subprocess.Popen(["weston-flower"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            self.addCleanup(other.wait, 10)
            self.addCleanup(other.terminate)
            e2e._poll("the other window", lambda: OTHER_ID in windows(), 10)

            second_env = dict(app.env)
            del second_env["WAYLAND_DEBUG"]
            # (policy, whether sway issued the token, the variable the
            # launcher hands it in, then: the app focused, the app urgent).
            # Launchers older than XDG_ACTIVATION_TOKEN put the token in
            # DESKTOP_STARTUP_ID.
            cases = (
                ("smart", False, "XDG_ACTIVATION_TOKEN", False, False),
                ("urgent", True, "XDG_ACTIVATION_TOKEN", False, True),
                ("smart", True, "XDG_ACTIVATION_TOKEN", True, False),
                ("smart", True, "DESKTOP_STARTUP_ID", True, False),
            )
            for number, (policy, issued, variable, focused, urgent) in enumerate(cases):
                with self.subTest(policy=policy, issued=issued, variable=variable):
                    swaymsg("focus_on_window_activation", policy)
                    swaymsg(f"[app_id=\"{OTHER_ID}\"] focus")
                    e2e._poll("the other window to take the focus",
                              lambda: windows().get(OTHER_ID, {}).get("focused"), 10)
                    self.assertEqual(windows()[APP_ID]["pid"], pid)
                    self.assertFalse(windows()[APP_ID]["focused"])

                    token = (activation_token(os.environ["WAYLAND_DISPLAY"]) if issued
                             else f"made-up-token-{number}")
                    sent_before = len(ACTIVATE.findall(read(log_path)))
                    launch = {"XDG_ACTIVATION_TOKEN": token,
                              "DESKTOP_STARTUP_ID": f"e2e-launch-{number}_TIME42"}
                    if variable == "DESKTOP_STARTUP_ID":
                        launch = {"DESKTOP_STARTUP_ID": token}
                    env = {k: v for k, v in second_env.items()
                           if k not in ("XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID")}
                    second = subprocess.run([app.app_path], env=dict(env, **launch),
                                            capture_output=True, text=True, timeout=30)
                    self.assertEqual(second.returncode, 0, second.stderr)

                    # Exactly the handed token, once, for the window's own
                    # surface.
                    sent = e2e._poll("the window to ask for activation", lambda: ACTIVATE.findall(
                        read(log_path))[sent_before:], 10)
                    self.assertEqual(sent, [(token, surface)])
                    expected = {APP_ID: (focused, urgent), OTHER_ID: (not focused, False)}
                    if focused or urgent:
                        e2e._poll("sway to act on the token", lambda: self.state() == expected,
                                  10)
                    else:
                        time.sleep(0.5)  # long enough for sway to act, were it to
                    self.assertEqual(self.state(), expected)
                    self.assertEqual(sorted(windows()), sorted([APP_ID, OTHER_ID]))

    @staticmethod
    def state():
        return {app_id: (w["focused"], w["urgent"]) for app_id, w in windows().items()}


if __name__ == "__main__":
    e2e.main()
