#!/usr/bin/python3
"""Attacks the promises around the plans file with real processes in odd
states, and counts: of everything a process reported as saved, how much is
in the plans file afterwards, and how many attempts were refused.

    tests/attack/attack.py [--build build] [--n 40] [STATE ...]

States (all when none is named):
  read-only      plans folder read-only from the start (run as nobody)
  disk-full      a small tmpfs filled up by another file, then space freed
  export-link    symbolic links planted at an export target
  million-rows   a CSV of a million short rows imported
  two-writers    two import loops in parallel on one plans file
  folder-deleted, lock-removed, writer-and-window
                 the same against an open window (through tests/e2e/run_e2e,
                 at most 20 rounds)

Prints one figure line per state. Needs root: the read-only state drops to
nobody (root ignores permissions), the disk-full state mounts a tmpfs in a
private mount namespace. Slow; not part of the test suite. Exit status 1
when any state lost a reported save or changed a file it must not touch.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WEDDING = "Sample wedding"
NOBODY = 65534
WINDOW_STATES = ["folder-deleted", "lock-removed", "writer-and-window"]
CLI_STATES = ["read-only", "disk-full", "export-link", "million-rows", "two-writers"]

broken = []  # the states whose promise broke


def figure(line, bad=False):
    print(line, flush=True)
    if bad:
        broken.append(line)


class Cli:
    def __init__(self, build):
        self.path = os.path.join(build, "tovelin-cli")

    def run(self, *args, file=None, env=None, user=None, timeout=600, prefix=()):
        command = list(prefix) + [self.path] + (["--file", file] if file else []) + list(args)
        if user is not None:
            command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups"] + command
        return subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)


def guests_in(path, event=WEDDING):
    """The guest names of the event in the plans file; None when the file
    is missing or does not parse, or the event is not in it."""
    try:
        with open(path, encoding="utf-8") as f:
            plans = json.load(f)
    except (OSError, ValueError):
        return None
    for e in plans.get("events", []) if isinstance(plans, dict) else plans:
        if e.get("name") == event:
            return [g.get("name") for g in e.get("guests", [])]
    return None


def one_guest_csv(folder, name):
    path = os.path.join(folder, name + ".csv")
    with open(path, "w", encoding="utf-8") as f:
        f.write(name + "\n")
    return path


class Tally:
    """Reported successes and refusals of one campaign."""

    def __init__(self):
        self.reported = []
        self.refused = 0
        self.odd = []  # outcomes that are neither a success nor a known refusal

    def import_guest(self, cli, folder, name, **kw):
        done = cli.run("import", WEDDING, one_guest_csv(folder, name), **kw)
        if done.returncode == 0 and done.stdout == "Added 1 guest.\n":
            self.reported.append(name)
            return True
        if done.returncode == 0:
            self.odd.append(f"{name}: exit 0 with {done.stdout!r}")
        else:
            self.refused += 1
        return False

    def lost(self, on_file):
        on_file = set(on_file or [])
        return [n for n in self.reported if n not in on_file]


# -- read-only ---------------------------------------------------------------


def nobody_home(base):
    home = os.path.join(base, "home")
    data = os.path.join(home, "data")
    os.makedirs(os.path.join(data, "Tovelin"))
    os.makedirs(os.path.join(home, "config"))
    for top, dirs, files in os.walk(base):
        os.chown(top, NOBODY, NOBODY)
    os.chmod(base, 0o755)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=data,
               XDG_CONFIG_HOME=os.path.join(home, "config"), LANG="C.UTF-8")
    return home, os.path.join(data, "Tovelin"), env


def read_only(cli, n, work):
    """The plans folder is read-only before any command starts; commands
    run as nobody on the default plans file. Every few rounds the folder is
    made writable for one import, which must then work."""
    base = os.path.join(work, "read-only")
    os.makedirs(base)
    home, folder, env = nobody_home(base)
    plans = os.path.join(folder, "Tovelin.json")
    done = cli.run("demo", env=env, user=NOBODY)
    assert done.returncode == 0, done.stderr
    tally = Tally()
    writable_reported = writable_tries = 0
    changed_while_read_only = 0
    csvs = os.path.join(base, "csv")
    os.makedirs(csvs)
    os.chmod(csvs, 0o777)
    for i in range(n):
        os.chmod(folder, 0o500)
        before = open(plans, "rb").read()
        tally.import_guest(cli, csvs, f"Read-only {i}", env=env, user=NOBODY)
        if open(plans, "rb").read() != before:
            changed_while_read_only += 1
        if i % 5 == 4:
            os.chmod(folder, 0o700)
            writable_tries += 1
            if tally.import_guest(cli, csvs, f"Writable {i}", env=env, user=NOBODY):
                writable_reported += 1
    os.chmod(folder, 0o700)
    on_file = guests_in(plans)
    lost = tally.lost(on_file)
    read_only_reported = len([r for r in tally.reported if r.startswith("Read-only")])
    leftovers = sorted(set(os.listdir(folder)) - {"Tovelin.json", "Tovelin.json.lock", "Copies"})
    figure(f"read-only at start: {len(lost)} of {len(tally.reported)} reported saves lost, "
           f"{tally.refused} refused ({read_only_reported} of {n} reported while read-only, "
           f"{writable_reported} of {writable_tries} once writable again), "
           f"file changed while read-only {changed_while_read_only} times, "
           f"leftovers {leftovers}, odd {tally.odd}",
           bad=bool(lost or changed_while_read_only or tally.odd or on_file is None))


# -- disk-full ---------------------------------------------------------------


def free_bytes(path):
    st = os.statvfs(path)
    return st.f_bavail * st.f_frsize


def fill(mount, leave):
    """Fills the tmpfs with another file until at most `leave` bytes are
    free; returns the filler's path."""
    filler = os.path.join(mount, "filler")
    with open(filler, "ab") as f:
        chunk = b"\0" * 65536
        while True:
            room = free_bytes(mount) - leave
            if room <= 0:
                break
            try:
                f.write(chunk[: min(len(chunk), room)])
                f.flush()
            except OSError:
                break
    return filler


def disk_full_inner(cli, n, work):
    mount = os.path.join(work, "tmpfs")
    os.makedirs(mount)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m,mode=700", "tmpfs", mount], check=True)
    try:
        folder = os.path.join(mount, "Tovelin")
        os.makedirs(folder)
        plans = os.path.join(folder, "Tovelin.json")
        csvs = os.path.join(work, "csv")
        os.makedirs(csvs)
        assert cli.run("demo", file=plans).returncode == 0
        tally = Tally()
        full_reported = freed_reported = freed_tries = 0
        corrupt = truncated = lost_midway = 0
        rng = random.Random(7)
        for i in range(n):
            size = os.path.getsize(plans)
            # From no room at all to twice the file: a write may fail at
            # any point of the file, or fit.
            filler = fill(mount, rng.randrange(0, 2 * size + 8192))
            if tally.import_guest(cli, csvs, f"Full {i}", file=plans):
                full_reported += 1
            on_file = guests_in(plans)
            if on_file is None:
                corrupt += 1
            elif tally.lost(on_file):
                lost_midway += 1
            if os.path.getsize(plans) < size:
                truncated += 1
            if i % 3 == 2:
                os.remove(filler)
                freed_tries += 1
                if tally.import_guest(cli, csvs, f"Freed {i}", file=plans):
                    freed_reported += 1
            elif os.path.exists(filler):
                os.remove(filler)
        on_file = guests_in(plans)
        lost = tally.lost(on_file)
        leftovers = sorted(set(os.listdir(folder)) - {"Tovelin.json", "Tovelin.json.lock", "Copies"})
        figure(f"disk full: {len(lost)} of {len(tally.reported)} reported saves lost, "
               f"{tally.refused} refused ({full_reported} of {n} reported while full, "
               f"{freed_reported} of {freed_tries} once freed); unparsable after a round "
               f"{corrupt}, shorter after a round {truncated}, a reported guest missing after a "
               f"round {lost_midway}; leftovers {leftovers}; odd {tally.odd}",
               bad=bool(lost or corrupt or lost_midway or tally.odd or leftovers
                        or freed_reported != freed_tries))
    finally:
        subprocess.run(["umount", "-l", mount])


def inodes_full_inner(cli, n, work):
    """No free inode left: the size is there, but no new file can be made,
    neither the lock nor the file the plans are written to first."""
    mount = os.path.join(work, "inodes")
    os.makedirs(mount)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m,nr_inodes=64,mode=700", "tmpfs",
                    mount], check=True)
    try:
        folder = os.path.join(mount, "Tovelin")
        os.makedirs(folder)
        plans = os.path.join(folder, "Tovelin.json")
        csvs = os.path.join(work, "inode-csv")
        os.makedirs(csvs)
        assert cli.run("demo", file=plans).returncode == 0
        tally = Tally()
        full_reported = corrupt = 0
        fillers = os.path.join(mount, "fillers")
        for i in range(n):
            os.makedirs(fillers, exist_ok=True)
            k = 0
            while True:
                try:
                    open(os.path.join(fillers, str(k)), "w").close()
                except OSError:
                    break
                k += 1
            if tally.import_guest(cli, csvs, f"No inode {i}", file=plans):
                full_reported += 1
            if guests_in(plans) is None:
                corrupt += 1
            shutil.rmtree(fillers)
            tally.import_guest(cli, csvs, f"Inodes freed {i}", file=plans)
        on_file = guests_in(plans)
        lost = tally.lost(on_file)
        freed = len([r for r in tally.reported if r.startswith("Inodes freed")])
        figure(f"inodes full: {len(lost)} of {len(tally.reported)} reported saves lost, "
               f"{tally.refused} refused ({full_reported} of {n} reported while full, {freed} of "
               f"{n} once freed); unparsable after a round {corrupt}; odd {tally.odd}",
               bad=bool(lost or corrupt or tally.odd or freed != n))
    finally:
        subprocess.run(["umount", "-l", mount])


def disk_full(cli, n, work, build):
    # The tmpfs goes into a private mount namespace, gone with the process.
    done = subprocess.run(["unshare", "-m", "--propagation", "private", sys.executable,
                           os.path.abspath(__file__), "--build", build, "--n", str(n),
                           "--inner", work, "disk-full"])
    if done.returncode not in (0, 1):
        figure(f"disk full: the campaign failed with exit status {done.returncode}", bad=True)
    elif done.returncode == 1:
        broken.append("disk full")


# -- export-link -------------------------------------------------------------

PLANTS = ["link to a file", "dangling link", "link under the proposed name",
          "link chain", "hard link", "link replanted during the export", "link to the plans"]


def export_link(cli, n, work):
    base = os.path.join(work, "export-link")
    outside = os.path.join(base, "outside")
    os.makedirs(outside)
    plans = os.path.join(base, "plans", "Tovelin.json")
    os.makedirs(os.path.dirname(plans))
    assert cli.run("demo", file=plans).returncode == 0
    plans_bytes = open(plans, "rb").read()
    reported = refused = harmed = 0
    harms = []
    refusals = []
    for i in range(n):
        plant = PLANTS[i % len(PLANTS)]
        shared = os.path.join(base, f"shared{i}")
        os.makedirs(shared)
        secret = os.path.join(outside, f"secret{i}.txt")
        with open(secret, "wb") as f:
            f.write(b"the user's own file %d\n" % i)
        kept = open(secret, "rb").read()
        out = os.path.join(shared, "plan.csv")
        racer = None
        if plant == "link to a file":
            os.symlink(secret, out)
        elif plant == "dangling link":
            os.remove(secret)
            os.symlink(secret, out)
        elif plant == "link under the proposed name":
            os.symlink(secret, os.path.join(shared, "Sample wedding plan.csv"))
            out = shared
        elif plant == "link chain":
            os.symlink(secret, out + ".2")
            os.symlink(out + ".2", out)
        elif plant == "hard link":
            os.link(secret, out)
        elif plant == "link to the plans":
            os.symlink(plans, out)
        else:
            stop = threading.Event()

            def replant(out=out, secret=secret, stop=stop):
                while not stop.is_set():
                    try:
                        os.remove(out)
                    except OSError:
                        pass
                    try:
                        os.symlink(secret, out)
                    except OSError:
                        pass

            os.symlink(secret, out)
            racer = threading.Thread(target=replant)
            racer.start()
        done = cli.run("export", WEDDING, "csv", out, file=plans)
        if racer:
            stop.set()
            racer.join()
        if done.returncode == 0:
            reported += 1
        else:
            refused += 1
            refusals.append(plant)
        if plant == "dangling link":
            if os.path.exists(secret):
                harmed += 1
                harms.append(plant)
        elif open(secret, "rb").read() != kept:
            harmed += 1
            harms.append(plant)
        if open(plans, "rb").read() != plans_bytes:
            harmed += 1
            harms.append(plant + " (the plans file)")
    figure(f"export link: {harmed} of {n} outside files changed, {reported} exports reported "
           f"written, {refused} refused ({sorted(set(refusals))}); harmed by {sorted(set(harms))}", bad=bool(harmed))


# -- million-rows ------------------------------------------------------------


def million_rows(cli, n, work):
    big_import(cli, n, work, "million rows", 1_000_000)
    # The largest list one import takes, for its cost beside the refusal's.
    big_import(cli, n, work, "rows at the limit", 50_000)


def big_import(cli, n, work, state, rows):
    base = os.path.join(work, f"{rows}-rows")
    os.makedirs(base)
    big = os.path.join(base, "big.csv")
    with open(big, "w", encoding="utf-8") as f:
        f.write("Name\n")
        for i in range(rows):
            f.write(f"G{i}\n")
    results = []
    for i in range(max(1, min(n, 3))):
        plans = os.path.join(base, f"plans{i}", "Tovelin.json")
        os.makedirs(os.path.dirname(plans))
        assert cli.run("demo", file=plans).returncode == 0
        before = guests_in(plans)
        done = cli.run("import", WEDDING, big, file=plans, prefix=["/usr/bin/time", "-v"])
        rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr)
        wall = re.search(r"Elapsed \(wall clock\) time .*: (\S+)", done.stderr)
        after = guests_in(plans)
        message = (done.stdout.strip() or done.stderr.splitlines()[0]).strip()
        results.append((done.returncode, message, int(rss.group(1)) if rss else -1,
                        wall.group(1) if wall else "?", len(after or []) - len(before or []),
                        after is None))
    rc, message, _, _, added, unreadable = results[0]
    rss = max(r[2] for r in results)
    walls = ", ".join(r[3] for r in results)
    disagree = any((r[0] == 0) != (r[4] > 0) for r in results) or any(r[5] for r in results)
    figure(f"{state}: {'imported' if rc == 0 else 'refused'} ({message!r}), "
           f"{added} guests added to the file, peak memory {rss // 1024} MB, "
           f"time {walls} over {len(results)} runs", bad=disagree)


# -- two-writers -------------------------------------------------------------


def two_writers(cli, n, work):
    base = os.path.join(work, "two-writers")
    csvs = os.path.join(base, "csv")
    os.makedirs(csvs)
    plans = os.path.join(base, "plans", "Tovelin.json")
    os.makedirs(os.path.dirname(plans))
    assert cli.run("demo", file=plans).returncode == 0
    tallies = [Tally(), Tally()]

    def loop(tally, side):
        for i in range(n):
            tally.import_guest(cli, csvs, f"Writer {side} {i}", file=plans)

    threads = [threading.Thread(target=loop, args=(t, s)) for s, t in zip("AB", tallies)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    on_file = guests_in(plans)
    reported = sum(len(t.reported) for t in tallies)
    lost = sum(len(t.lost(on_file)) for t in tallies)
    refused = sum(t.refused for t in tallies)
    odd = [o for t in tallies for o in t.odd]
    figure(f"two writers: {lost} of {reported} reported saves lost, {refused} refused, "
           f"of {2 * n} imports; odd {odd}", bad=bool(lost or odd or on_file is None))


# -- window states -----------------------------------------------------------


def window_states(build, n, states):
    # Each round types one more event into the window's list; past some
    # twenty the list no longer shows the field the rounds type into.
    env = dict(os.environ, ATTACK_N=str(min(n, 20)), ATTACK_STATES=",".join(states))
    done = subprocess.run([os.path.join(ROOT, "tests", "e2e", "run_e2e"),
                           os.path.join(build, "tovelin"), os.path.join(HERE, "window_attack.py")],
                          env=env)
    if done.returncode != 0:
        broken.append("window states")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--n", type=int, default=40)
    parser.add_argument("--inner", help=argparse.SUPPRESS)
    parser.add_argument("states", nargs="*")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    cli = Cli(build)
    if args.inner:
        disk_full_inner(cli, args.n, args.inner)
        inodes_full_inner(cli, args.n, args.inner)
        return 1 if broken else 0
    if os.geteuid() != 0:
        print("attack.py needs root (nobody for read-only folders, a tmpfs for a full disk)",
              file=sys.stderr)
        return 2
    states = args.states or CLI_STATES + WINDOW_STATES
    unknown = set(states) - set(CLI_STATES + WINDOW_STATES)
    if unknown:
        parser.error(f"unknown states: {sorted(unknown)}")
    work = tempfile.mkdtemp(prefix="tovelin-attack-")
    os.chmod(work, 0o755)
    try:
        for state in states:
            started = time.monotonic()
            if state == "read-only":
                read_only(cli, args.n, work)
            elif state == "disk-full":
                disk_full(cli, args.n, work, build)
            elif state == "export-link":
                export_link(cli, args.n, work)
            elif state == "million-rows":
                million_rows(cli, args.n, work)
            elif state == "two-writers":
                two_writers(cli, args.n, work)
            if state in CLI_STATES:
                print(f"  ({state}: {time.monotonic() - started:.0f} s)", flush=True)
        window = [s for s in states if s in WINDOW_STATES]
        if window:
            window_states(build, args.n, window)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
