"""One writer in every state: while the window is open, every tovelin-cli
import that reports "Added 1 guest." is still in the plans file after the
window's next save, or the command was refused. The states: the lock file
deleted, the plans folder moved away and put back, a window that could not
write at start (a file-size limit, lifted later), and a plans file that is a
link with the command given the real file."""

import os
import resource
import shutil
import subprocess
import time

import tovelin_e2e as e2e

WEDDING = "Sample wedding"
CLI = os.path.join(os.path.dirname(os.path.abspath(os.environ.get("TOVELIN_APP", "."))),
                   "tovelin-cli")
SAVES_NOTHING_MORE = "Your latest changes could not be saved: another program changed"


def cli(app, *args, file=None):
    command = [CLI] + (["--file", file] if file else []) + list(args)
    return subprocess.run(command, env=app.env, capture_output=True, text=True, timeout=120)


class LockJourney(e2e.TestCase):
    def setUp(self):
        self.reported = []  # guests whose import reported success
        self.refused = 0

    def prepare(self, session, file=None):
        """Plans with the sample wedding, made by the companion before the
        window opens."""
        done = cli(session, "demo", file=file or session.plans_path)
        self.assertEqual(done.returncode, 0, done.stderr)

    def import_guest(self, app, name, file=None):
        csv = os.path.join(app.home, name + ".csv")
        with open(csv, "w", encoding="utf-8") as f:
            f.write(name + "\n")
        done = cli(app, "import", WEDDING, csv, file=file)
        if done.returncode == 0:
            self.assertEqual(done.stdout, "Added 1 guest.\n")
            self.reported.append(name)
        else:
            self.assertIn("Tovelin is open with these plans", done.stderr)
            self.refused += 1
        return done.returncode == 0

    def window_saves(self, app, event):
        """The window's next save: a new event typed into the sidebar. True
        when it reached the file, False when the window said it saves
        nothing more."""
        app.focus_text(app.find("text", "New event"))
        app.type(event)
        app.click(app.find("push button", "New"))

        def saved_or_stopped():
            plans = app.plans()
            if plans is not None and e2e.event_named(plans, event):
                return "saved"
            if app.find_all(name_startswith=SAVES_NOTHING_MORE):
                return "stopped"
            return None

        return e2e._poll(f"the window to save {event}", saved_or_stopped, 20) == "saved"

    def assert_nothing_lost(self, app, file=None):
        plans = app.plans() if file is None else json_of(file)
        on_file = [g["name"] for g in e2e.event_named(plans, WEDDING)["guests"]]
        lost = [g for g in self.reported if g not in on_file]
        print(f"\n{self.id()}: {len(lost)} of {len(self.reported)} reported successes lost, "
              f"{self.refused} imports refused", flush=True)
        self.assertEqual(lost, [])

    def test_the_lock_file_deleted(self):
        session = e2e.Session()
        self.prepare(session)
        with session as app:
            lock = app.plans_path + ".lock"
            for i in range(5):
                settle_lock(lock)
                if os.path.exists(lock):
                    os.remove(lock)
                self.import_guest(app, f"Lockless {i}")
                self.assertTrue(self.window_saves(app, f"After lockless {i}"))
            self.assert_nothing_lost(app)

    def test_the_plans_folder_moved_away_and_back(self):
        session = e2e.Session()
        self.prepare(session)
        with session as app:
            folder = os.path.dirname(app.plans_path)
            for i in range(5):
                settle_lock(app.plans_path + ".lock")
                away = folder + f".away{i}"
                os.rename(folder, away)
                os.mkdir(folder, 0o700)
                shutil.copy2(os.path.join(away, "Tovelin.json"), app.plans_path)
                self.import_guest(app, f"Moved {i}")
                self.assertTrue(self.window_saves(app, f"After moving {i}"))
            self.assert_nothing_lost(app)

    def test_a_window_that_could_not_write_at_start(self):
        session = e2e.Session()
        self.prepare(session)
        # The window starts under a file-size limit: no lock, no save.
        real_popen = e2e.subprocess.Popen

        def limited(*args, **kwargs):
            def no_writes():
                soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
                resource.setrlimit(resource.RLIMIT_FSIZE, (0, hard))
            return real_popen(*args, preexec_fn=no_writes, **kwargs)

        e2e.subprocess.Popen = limited
        try:
            app = session.start()
        finally:
            e2e.subprocess.Popen = real_popen
        try:
            before = app.plans()
            app.focus_text(app.find("text", "New event"))
            app.type("Unsaved")
            app.click(app.find("push button", "New"))
            app.find(name_startswith="Your latest changes could not be saved: the disk reported "
                                     "a problem (File too large)")
            self.assertEqual(app.plans(), before)

            # The companion writes while the window cannot; then the limit
            # goes. The window finds the file changed under its unsaved
            # event and leaves it alone.
            self.assertTrue(self.import_guest(app, "While limited"))
            resource.prlimit(app.process.pid, resource.RLIMIT_FSIZE,
                             (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
            self.assertFalse(self.window_saves(app, "After the limit"))
            self.assert_nothing_lost(app)
        finally:
            app.close()

        # The limit goes before any command comes: the window takes its lock
        # and saves what it could not, and a command then meets it.
        self.setUp()
        session = e2e.Session()
        self.prepare(session)
        e2e.subprocess.Popen = limited
        try:
            app = session.start()
        finally:
            e2e.subprocess.Popen = real_popen
        try:
            app.focus_text(app.find("text", "New event"))
            app.type("Unsaved")
            app.click(app.find("push button", "New"))
            app.find(name_startswith="Your latest changes could not be saved")
            resource.prlimit(app.process.pid, resource.RLIMIT_FSIZE,
                             (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
            app.wait_plans(lambda p: e2e.event_named(p, "Unsaved"))
            self.assertFalse(self.import_guest(app, "After the limit"))
            self.assertTrue(self.window_saves(app, "Saved again"))
            self.assert_nothing_lost(app)
        finally:
            app.close()

    def test_a_linked_plans_file_and_the_real_path(self):
        session = e2e.Session()
        real = os.path.join(session.home, "Dropbox", "plans.json")
        os.makedirs(os.path.dirname(real))
        self.prepare(session, file=real)
        os.symlink(real, session.plans_path)
        with session as app:
            for i in range(3):
                self.import_guest(app, f"Linked {i}", file=real)
                self.assertTrue(self.window_saves(app, f"After the link {i}"))
            self.assert_nothing_lost(app)
            self.assertEqual(self.reported, [])


def settle_lock(lock):
    """Gives the window a moment to take its lock back from the last round;
    whether it did is for the imports to show."""
    deadline = time.monotonic() + 3
    while not os.path.exists(lock) and time.monotonic() < deadline:
        time.sleep(0.05)


def json_of(path):
    import json

    with open(path, encoding="utf-8") as f:
        return json.load(f)


if __name__ == "__main__":
    e2e.main()
