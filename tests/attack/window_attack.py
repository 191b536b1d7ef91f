"""The window's half of tests/attack/attack.py: the open window in odd
states, with real tovelin-cli commands beside it. Runs through
tests/e2e/run_e2e; ATTACK_N rounds of each state in ATTACK_STATES.

Every save the window makes is seen in the plans file (or the window says it
could not save); every import that reported success must still be in the
file at the end, as must every event the window was seen to save."""

import json
import os
import shutil
import subprocess
import sys
import threading
import time

import tovelin_e2e as e2e

WEDDING = "Sample wedding"
CLI = os.path.join(os.path.dirname(os.path.abspath(os.environ["TOVELIN_APP"])), "tovelin-cli")
NOT_SAVED = "Your latest changes could not be saved"
broken = []


def cli(app, *args, file=None):
    command = [CLI] + (["--file", file] if file else []) + list(args)
    return subprocess.run(command, env=app.env, capture_output=True, text=True, timeout=120)


def events_of(plans):
    if plans is None:
        return []
    return plans.get("events", []) if isinstance(plans, dict) else plans


def plans_of(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return None


class Campaign:
    def __init__(self, app):
        self.app = app
        self.guests = []  # imports that reported "Added 1 guest."
        self.events = []  # events imported by a command that reported success
        self.saved = []  # events the window was seen to save
        self.refused = 0
        self.unsaved = 0  # window saves that the window said it could not make
        self.unparsable = 0
        self.odd = []
        self.why = []  # what the window said of each save it could not make
        self.lock = threading.Lock()

    def import_guest(self, name):
        csv = os.path.join(self.app.home, name + ".csv")
        with open(csv, "w", encoding="utf-8") as f:
            f.write(name + "\n")
        done = cli(self.app, "import", WEDDING, csv)
        with self.lock:
            if done.returncode == 0 and done.stdout == "Added 1 guest.\n":
                self.guests.append(name)
            elif done.returncode == 0:
                self.odd.append(f"{name}: {done.stdout!r}")
            else:
                self.refused += 1

    def import_event(self, name):
        """A .tovelin of one event with this name, imported by the
        companion."""
        path = os.path.join(self.app.home, name + ".tovelin")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"events": [e2e.new_event(name, [name + " guest"])]}, f)
        done = cli(self.app, "import-event", path)
        with self.lock:
            if done.returncode == 0:
                self.events.append(name)
            else:
                self.refused += 1

    def window_saves(self, event):
        app = self.app
        app.focus_text(app.find("text", "New event"))
        app.type(event)
        app.click(app.find("push button", "New"))
        deadline = time.monotonic() + 10
        banner_since = None
        banner = "no banner, not in the file after 10 s"
        while time.monotonic() < deadline:
            try:
                plans = app.plans()
            except ValueError:
                self.unparsable += 1
                plans = None
            if plans is not None and e2e.event_named(plans, event):
                self.saved.append(event)
                return True
            banners = app.find_all(name_startswith=NOT_SAVED)
            if banners:
                banner = banners[0].name
                banner_since = banner_since or time.monotonic()
                if time.monotonic() - banner_since > 1.5:
                    break
            time.sleep(0.1)
        self.unsaved += 1
        self.why.append(f"{event}: {banner}")
        return False

    def figure(self, state, rounds):
        plans = self.app.plans()
        names = [e.get("name") for e in events_of(plans)]
        wedding = e2e.event_named(plans, WEDDING) if plans is not None else None
        guests = [g["name"] for g in wedding["guests"]] if wedding else []
        lost_guests = [g for g in self.guests if g not in guests]
        lost_events = [e for e in self.events + self.saved if e not in names]
        reported = len(self.guests) + len(self.events) + len(self.saved)
        lost = len(lost_guests) + len(lost_events)
        line = (f"{state}: {lost} of {reported} reported saves lost ({len(self.guests)} imports, "
                f"{len(self.events)} imported events, {len(self.saved)} window saves), "
                f"{self.refused} commands refused, {self.unsaved} window saves refused, "
                f"in {rounds} rounds; unparsable reads {self.unparsable}; odd {self.odd}")
        if lost:
            line += f"; lost {lost_guests + lost_events}"
        print(line, flush=True)
        for why in sorted(set(w.split(": ", 1)[1] for w in self.why)):
            print(f"    window: {why} ({sum(w.endswith(why) for w in self.why)} times; first "
                  f"{next(w.split(': ', 1)[0] for w in self.why if w.endswith(why))})", flush=True)
        if lost or self.unparsable or self.odd:
            broken.append(line)


def settle_lock(lock, timeout=3):
    deadline = time.monotonic() + timeout
    while not os.path.exists(lock) and time.monotonic() < deadline:
        time.sleep(0.05)


def started():
    session = e2e.Session()
    done = cli(session, "demo", file=session.plans_path)
    assert done.returncode == 0, done.stderr
    app = session.start()
    # Room in the events list for every event a campaign adds.
    app.maximize()
    return app


def folder_deleted(n):
    """The plans folder deleted under the open window, then commands run
    before the window's next save."""
    app = started()
    try:
        c = Campaign(app)
        folder = os.path.dirname(app.plans_path)
        for i in range(n):
            shutil.rmtree(folder)
            c.import_guest(f"Folderless {i}")
            if i % 2:
                c.import_event(f"Imported {i}")
            c.window_saves(f"After the folder {i}")
        # The file is only made again with the window's next change.
        shutil.rmtree(folder, ignore_errors=True)
        c.window_saves("The last change")
        c.figure("folder deleted", n)
    finally:
        app.close()


def lock_removed(n):
    """The lock file removed while the window holds it; an import at once
    (half the rounds) or once the window took it back."""
    app = started()
    try:
        c = Campaign(app)
        lock = app.plans_path + ".lock"
        for i in range(n):
            if i % 2:
                settle_lock(lock)
            try:
                os.remove(lock)
            except FileNotFoundError:
                pass
            c.import_guest(f"Lockless {i}")
            c.window_saves(f"After the lock {i}")
        c.figure("lock removed", n)
    finally:
        app.close()


def writer_and_window(n):
    """An import loop running while the window saves."""
    app = started()
    try:
        c = Campaign(app)
        stop = threading.Event()
        imports = [0]

        def loop():
            while not stop.is_set():
                c.import_guest(f"Beside {imports[0]}")
                imports[0] += 1

        writer = threading.Thread(target=loop)
        writer.start()
        try:
            for i in range(n):
                c.window_saves(f"Window {i}")
        finally:
            stop.set()
            writer.join()
        c.figure(f"writer and window ({imports[0]} imports)", n)
    finally:
        app.close()


def main():
    n = int(os.environ.get("ATTACK_N", "20"))
    states = os.environ.get("ATTACK_STATES", "folder-deleted,lock-removed,writer-and-window")
    for state in states.split(","):
        started_at = time.monotonic()
        {"folder-deleted": folder_deleted, "lock-removed": lock_removed,
         "writer-and-window": writer_and_window}[state](n)
        print(f"  ({state}: {time.monotonic() - started_at:.0f} s)", flush=True)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
