#!/usr/bin/python3
"""How close "Seat everyone" + "Improve seating" come to the best plan there is.

Run by hand (not part of dev/test), after building tovelin-cli:

    bench/improve_vs_optimum.py [--cli build/tovelin-cli] [--seconds 2]
                                [--instances 8] [--solver-seconds 300]

1. Weddings of 30 to 60 guests: each is seated with `tovelin-cli seat` and
   improved with `tovelin-cli improve`, and also solved exactly as an integer
   program (PuLP with CBC, Debian's python3-pulp and coinor-cbc). Prints
   instance, optimum, ours, gap and time; the gap is measured on the 0-100
   score.
2. Weddings of 200 guests: every line of the score after Seat everyone
   alone and after Improve as well, and how many guests Improve moved.
   `--instances 0` leaves out the exact solver and starts here.
3. A wedding of 10,000 guests: the score before and after Improve, how
   many guests it moved and how long it took.

The integer program. Tables are bins: x[g,t] = 1 when guest g sits at table
t. Every term of the penalty is modelled exactly at table level: keep-apart
pairs never share a table; "must" and "would like" pairs cost their weight
when both are seated at different tables; "rather not" pairs when at one
table; a guest costs the unseated weight when at no table; a guest seated
with someone else but with nobody of their group or pairs at the table
costs "knows nobody"; a group costs "household split" once for every seated
guest away from the table where most of it sits. Partners cost their weight
unless they sit side by side, which is a matter of chairs, not tables. The generated partners are couples,
so no guest has two partners, and all tables are round: at a round table
any guests in any number up to its seats can sit so that every couple among
them is side by side (couples first, two by two round the ring, then the
rest). So "side by side" is exactly "at one table" for these events, and
the table-level program is exact for the score. To be sure, the script
seats the program's solution chair by chair that way and scores the
result, which must equal the program's objective.

"Improve seating" lets no line of the score end worse than Seat everyone
left it, so where the optimum trades one kind of fault for another ours
may stay a little behind it.

The score of every plan, ours and the optimum's, is worked out by this
script in the way of the program's `scoreSeating`, and checked against the
score `tovelin-cli improve` prints for the same plan.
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
import time
import uuid

try:
    import pulp
except ImportError:
    sys.exit("python3-pulp is missing: apt-get install python3-pulp coinor-cbc")

WEIGHTS = {
    "apartTogether": 100,
    "mustApart": 40,
    "partnersApart": 20,
    "unseated": 30,
    "knowsNobody": 10,
    "householdSplit": 8,
    "unmetWish": 5,
}
LINES = list(WEIGHTS)


def new_id():
    return str(uuid.UUID(int=RNG.getrandbits(128), version=4)).upper()


RNG = random.Random(1)


def wedding(seed, guests, room=1.15):
    """A wedding of about `guests` guests: households of one to five, couples
    among them as partners, a few pairs of every other kind, round tables of
    eight to ten."""
    global RNG
    RNG = random.Random(seed)
    people = []
    groups = []
    partners = []
    household = 0
    while len(people) < guests:
        size = min(RNG.randint(1, 5), guests - len(people))
        household += 1
        members = []
        for k in range(size):
            g = {"id": new_id(), "name": f"Guest {len(people) + 1}",
                 "group": f"Household {household}", "locked": False, "rsvp": ""}
            people.append(g)
            members.append(g["id"])
        groups.append(members)
        if size >= 2:
            partners.append({"a": members[0], "b": members[1]})
    ids = [g["id"] for g in people]

    def some_pairs(n):
        out = []
        while len(out) < n:
            a, b = RNG.sample(ids, 2)
            out.append({"a": a, "b": b})
        return out

    n = max(2, guests // 12)
    together = some_pairs(n)
    for p in together:
        if RNG.random() < 0.35:
            p["strength"] = "must"
    apart = some_pairs(max(1, n // 2))
    rather = some_pairs(max(1, n // 2))
    tables = []
    chairs = 0
    while chairs < guests * room:
        seats = RNG.randint(8, 10)
        tables.append({"id": new_id(), "name": f"Table {len(tables) + 1}", "seats": seats,
                       "round": True, "x": 100 + 150 * len(tables), "y": 100})
        chairs += seats
    return {"id": new_id(), "name": f"Wedding {seed}", "guests": people, "tables": tables,
            "apart": apart, "together": together, "nextTo": partners, "ratherApart": rather,
            "items": [], "venue": ""}


def group_key(text):
    return text.strip().lower()


def adjacent(seats, a, b):
    """Round tables only: neighbouring chairs round the ring."""
    if seats < 2 or not (1 <= a <= seats and 1 <= b <= seats) or a == b:
        return False
    step = abs(a - b)
    return step == 1 or step == seats - 1


def score(event):
    """The penalty, the worst penalty and the count of each line, as the
    program's scoreSeating works them out (round tables, nobody declined)."""
    place = {}
    order = []
    for g in event["guests"]:
        if g.get("rsvp") == "no" or g["id"] in place:
            continue
        place[g["id"]] = (g.get("tableID"), g.get("seat") if g.get("tableID") else None,
                          group_key(g.get("group", "")))
        order.append(g["id"])
    seats_of = {t["id"]: t["seats"] for t in event["tables"]}
    counts = dict.fromkeys(LINES, 0)
    worst = 0

    def pairs(lst, line, fails, counted=lambda p: True):
        nonlocal worst
        seen = set()
        for p in lst:
            if p["a"] == p["b"] or not counted(p):
                continue
            if p["a"] not in place or p["b"] not in place:
                continue
            key = tuple(sorted((p["a"], p["b"])))
            if key in seen:
                continue
            seen.add(key)
            worst += WEIGHTS[line]
            a, b = place[p["a"]], place[p["b"]]
            if a[0] is None or b[0] is None:
                continue
            if fails(a, b):
                counts[line] += 1

    must = lambda p: p.get("strength") == "must"
    pairs(event.get("apart", []), "apartTogether", lambda a, b: a[0] == b[0])
    pairs(event.get("together", []), "mustApart", lambda a, b: a[0] != b[0], must)
    pairs(event.get("nextTo", []), "partnersApart",
          lambda a, b: not (a[0] == b[0] and a[1] and b[1]
                            and adjacent(seats_of.get(a[0], 0), a[1], b[1])))
    for gid in order:
        worst += WEIGHTS["unseated"]
        if place[gid][0] is None:
            counts["unseated"] += 1
    by_table = {}
    for gid in order:
        if place[gid][0] is not None:
            by_table.setdefault(place[gid][0], []).append(gid)
    friends = {}
    for p in event.get("together", []) + event.get("nextTo", []):
        friends.setdefault(p["a"], set()).add(p["b"])
        friends.setdefault(p["b"], set()).add(p["a"])
    for gid in order:
        t, _, grp = place[gid]
        if t is None or len(by_table[t]) < 2:
            continue
        worst += WEIGHTS["knowsNobody"]
        known = friends.get(gid, set())
        if not any(o != gid and (o in known or (grp and place[o][2] == grp)) for o in by_table[t]):
            counts["knowsNobody"] += 1
    if event.get("groupsTogether", True):
        members = {}
        for gid in order:
            if place[gid][2]:
                members.setdefault(place[gid][2], []).append(gid)
        for ids in members.values():
            if len(ids) < 2:
                continue
            worst += WEIGHTS["householdSplit"] * (len(ids) - 1)
            seated = [place[g][0] for g in ids if place[g][0] is not None]
            if len(set(seated)) > 1:
                most = max(seated.count(t) for t in set(seated))
                counts["householdSplit"] += len(seated) - most
    pairs(event.get("together", []), "unmetWish", lambda a, b: a[0] != b[0],
          lambda p: not must(p))
    pairs(event.get("ratherApart", []), "unmetWish", lambda a, b: a[0] == b[0])
    penalty = sum(WEIGHTS[line] * counts[line] for line in LINES)
    return penalty, worst, counts


def value(penalty, worst):
    return 100.0 if worst <= 0 else max(0.0, min(100.0, 100.0 * (1 - penalty / worst)))


def solve_exactly(event, seconds):
    """The least penalty by the integer program described above, and a plan
    that has it."""
    guests = [g["id"] for g in event["guests"]]
    tables = event["tables"]
    T = range(len(tables))
    prob = pulp.LpProblem("seating", pulp.LpMinimize)
    x = {(g, t): pulp.LpVariable(f"x_{i}_{t}", cat="Binary")
         for i, g in enumerate(guests) for t in T}
    seated = {g: pulp.lpSum(x[g, t] for t in T) for g in guests}
    for g in guests:
        prob += seated[g] <= 1
    for t in T:
        prob += pulp.lpSum(x[g, t] for g in guests) <= tables[t]["seats"]
    # Tables of one size are interchangeable: any plan can be renumbered so
    # that of two such tables the earlier seats no fewer guests. This prunes
    # mirror images of one plan without losing any penalty.
    for t in T:
        for u in T:
            if u > t and tables[u]["seats"] == tables[t]["seats"]:
                prob += (pulp.lpSum(x[g, t] for g in guests)
                         >= pulp.lpSum(x[g, u] for g in guests))
                break
    cost = [WEIGHTS["unseated"] * (1 - seated[g]) for g in guests]
    counter = [0]

    def var(name, cat="Binary", low=0):
        counter[0] += 1
        return pulp.LpVariable(f"{name}_{counter[0]}", lowBound=low, cat=cat)

    def unique_pairs(lst, keep=lambda p: True):
        seen = set()
        for p in lst:
            key = tuple(sorted((p["a"], p["b"])))
            if p["a"] != p["b"] and keep(p) and key not in seen:
                seen.add(key)
                yield p["a"], p["b"]

    def apart_cost(a, b, weight):
        # Both seated, at different tables.
        nonlocal prob
        both = var("both", "Continuous")
        prob += both >= seated[a] + seated[b] - 1
        same = []
        for t in T:
            s = var("same", "Continuous")
            prob += s <= x[a, t]
            prob += s <= x[b, t]
            same.append(s)
        cost.append(weight * (both - pulp.lpSum(same)))

    for a, b in unique_pairs(event["apart"]):
        for t in T:
            prob += x[a, t] + x[b, t] <= 1
    for a, b in unique_pairs(event["together"], lambda p: p.get("strength") == "must"):
        apart_cost(a, b, WEIGHTS["mustApart"])
    for a, b in unique_pairs(event["nextTo"]):
        apart_cost(a, b, WEIGHTS["partnersApart"])
    for a, b in unique_pairs(event["together"], lambda p: p.get("strength") != "must"):
        apart_cost(a, b, WEIGHTS["unmetWish"])
    for a, b in unique_pairs(event["ratherApart"]):
        for t in T:
            r = var("rather", "Continuous")
            prob += r >= x[a, t] + x[b, t] - 1
            cost.append(WEIGHTS["unmetWish"] * r)

    group_of = {g["id"]: group_key(g["group"]) for g in event["guests"]}
    members = {}
    for g in guests:
        if group_of[g]:
            members.setdefault(group_of[g], []).append(g)
    known = {g: set() for g in guests}
    for p in event["together"] + event["nextTo"]:
        if p["a"] != p["b"]:
            known[p["a"]].add(p["b"])
            known[p["b"]].add(p["a"])
    for g in guests:
        if group_of[g]:
            known[g] |= set(members[group_of[g]]) - {g}
    for g in guests:
        k = var("stranger")
        for t in T:
            others = pulp.lpSum(x[h, t] for h in guests if h != g)
            prob += k >= x[g, t] + others * (1.0 / tables[t]["seats"]) - 1 - pulp.lpSum(
                x[h, t] for h in known[g])
        cost.append(WEIGHTS["knowsNobody"] * k)
    if event.get("groupsTogether", True):
        for ids in members.values():
            if len(ids) < 2:
                continue
            # Guests away from the group's main table: the solver picks
            # the main table (y), and the penalty is the seated guests
            # elsewhere; minimising makes y the table where most sit.
            seated = pulp.lpSum(x[m, t] for m in ids for t in T)
            y = {t: var("main") for t in T}
            prob += pulp.lpSum(y.values()) == 1
            h = var("split", "Continuous")
            for t in T:
                prob += h >= seated - pulp.lpSum(x[m, t] for m in ids) - len(ids) * (1 - y[t])
            cost.append(WEIGHTS["householdSplit"] * h)

    prob += pulp.lpSum(cost)
    solver = pulp.COIN_CMD(msg=False, timeLimit=seconds, threads=1)
    prob.solve(solver)
    status = "optimal" if prob.sol_status == pulp.LpSolutionOptimal else (
        "NOT PROVEN optimal (time limit)" if prob.sol_status == pulp.LpSolutionIntegerFeasible
        else pulp.LpSolution[prob.sol_status])
    objective = round(pulp.value(prob.objective))

    # Chairs: couples first, two by two round the ring, then everyone else.
    plan = json.loads(json.dumps(event))
    partner = {}
    for p in event["nextTo"]:
        partner[p["a"]] = p["b"]
        partner[p["b"]] = p["a"]
    at = {t: [g for g in guests if x[g, t].value() > 0.5] for t in T}
    where = {}
    for t in T:
        ordered = []
        for g in at[t]:
            if g in ordered:
                continue
            ordered.append(g)
            if partner.get(g) in at[t] and partner[g] not in ordered:
                ordered.append(partner[g])
        for seat, g in enumerate(ordered, start=1):
            where[g] = (tables[t]["id"], seat)
    for g in plan["guests"]:
        if g["id"] in where:
            g["tableID"], g["seat"] = where[g["id"]]
    return objective, status, plan


class Cli:
    def __init__(self, path, folder):
        self.path = path
        self.folder = folder

    def run(self, plans, *args):
        out = subprocess.run([self.path, "--file", plans, *args], capture_output=True,
                             text=True, env={**os.environ, "HOME": self.folder,
                                             "XDG_DATA_HOME": self.folder,
                                             "XDG_CONFIG_HOME": self.folder})
        if out.returncode != 0:
            sys.exit(f"tovelin-cli {' '.join(args)} failed: {out.stderr}")
        return out.stdout

    def write(self, event):
        plans = os.path.join(self.folder, "plans.json")
        with open(plans, "w", encoding="utf-8") as f:
            json.dump([event], f)
        return plans

    @staticmethod
    def read(plans):
        with open(plans, encoding="utf-8") as f:
            return json.load(f)[0]

    def printed_score(self, plans, name):
        """The score improve prints for the plan as it is, without moving anyone."""
        text = self.run(plans, "improve", name, "--seconds", "1e-9")
        return int(re.search(r"score (\d+) → (\d+)", text).group(1))

    def ours(self, event, seconds):
        plans = self.write(event)
        self.run(plans, "seat", event["name"])
        seated = self.read(plans)
        start = time.monotonic()
        text = self.run(plans, "improve", event["name"], "--seconds", str(seconds))
        took = time.monotonic() - start
        improved = self.read(plans)
        printed = int(re.search(r"score (\d+) → (\d+)", text).group(2))
        return seated, improved, took, printed


def moved(before, after):
    """Guests whose table or seat differs between the two plans."""
    return sum(1 for a, b in zip(before["guests"], after["guests"])
               if (a.get("tableID"), a.get("seat")) != (b.get("tableID"), b.get("seat")))


def check_printed(plan, printed, what):
    p, w, _ = score(plan)
    if round(value(p, w) + 1e-9) != printed and abs(value(p, w) - printed) > 0.5:
        sys.exit(f"{what}: this script scores {value(p, w):.2f}, the program {printed}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", default="build/tovelin-cli")
    parser.add_argument("--seconds", type=float, default=2.0)
    parser.add_argument("--instances", type=int, default=8)
    parser.add_argument("--solver-seconds", type=float, default=300)
    parser.add_argument("--skip-large", action="store_true")
    parser.add_argument("--cache", default="",
                        help="a folder keeping each optimum, so that a second run "
                             "compares without solving again")
    parser.add_argument("--only", type=int, default=-1,
                        help="only this small instance (0-based), and nothing large")
    args = parser.parse_args()
    if not shutil.which("cbc"):
        sys.exit("cbc is missing: apt-get install coinor-cbc")
    folder = tempfile.mkdtemp(prefix="tovelin-bench-")
    cli = Cli(os.path.abspath(args.cli), folder)

    print("Seat everyone + Improve seating against the exact optimum")
    print(f"{'instance':<22}{'guests':>7}{'optimum':>10}{'ours':>9}{'gap %':>8}"
          f"{'ours s':>8}{'solver s':>10}  status")
    worst_gap = 0.0
    for k in range(args.instances):
        if args.only >= 0 and k != args.only:
            continue
        guests = 30 + (30 * k) // max(1, args.instances - 1)
        event = wedding(100 + k, guests)
        seated, improved, took, printed = cli.ours(event, args.seconds)
        check_printed(improved, printed, event["name"])
        p, w, _ = score(improved)
        ours = value(p, w)
        cached = os.path.join(args.cache, f"optimum-{event['name'].replace(' ', '-')}.json") \
            if args.cache else None
        if cached and os.path.exists(cached):
            with open(cached, encoding="utf-8") as f:
                objective, status, best, solver_took = json.load(f)
        else:
            start = time.monotonic()
            objective, status, best = solve_exactly(event, args.solver_seconds)
            solver_took = time.monotonic() - start
            if cached:
                with open(cached, "w", encoding="utf-8") as f:
                    json.dump([objective, status, best, solver_took], f)
        bp, bw, _ = score(best)
        if bp != objective:
            sys.exit(f"{event['name']}: the program's objective {objective} but its plan "
                     f"scores {bp}")
        check_printed(best, cli.printed_score(cli.write(best), best["name"]), "optimum")
        optimum = value(bp, bw)
        gap = max(0.0, 100.0 * (optimum - ours) / optimum)
        worst_gap = max(worst_gap, gap)
        print(f"{event['name']:<22}{guests:>7}{optimum:>10.2f}{ours:>9.2f}{gap:>8.2f}"
              f"{took:>8.2f}{solver_took:>10.1f}  {status} (penalty {bp} vs {p})")
    print(f"largest gap: {worst_gap:.2f} %")
    if args.skip_large or args.only >= 0:
        return

    print("\n200-guest weddings: faults by line, Seat everyone alone / + Improve")
    print(f"{'instance':<14}" + "".join(f"{line:>16}" for line in LINES) + f"{'score':>14}"
          + f"{'moved':>7}")
    for k in range(5):
        event = wedding(500 + k, 200)
        seated, improved, took, printed = cli.ours(event, args.seconds)
        check_printed(improved, printed, event["name"])
        ps, ws, before = score(seated)
        pi, wi, after = score(improved)
        cells = "".join(f"{before[line]:>9} / {after[line]:<4}" for line in LINES)
        worse = [line for line in LINES if after[line] > before[line]]
        print(f"{event['name']:<14}{cells}{value(ps, ws):>7.1f} / {value(pi, wi):<5.1f}"
              f"{moved(seated, improved):>7}" + (f"  worse: {', '.join(worse)}" if worse else ""))

    print("\n10,000 guests: Improve seating after Seat everyone")
    event = wedding(900, 10000)
    seated, improved, took, printed = cli.ours(event, args.seconds)
    ps, ws, _ = score(seated)
    pi, wi, _ = score(improved)
    print(f"penalty {ps} -> {pi}, score {value(ps, ws):.2f} -> {value(pi, wi):.2f}, "
          f"{moved(seated, improved)} guests moved, "
          f"improve took {took:.1f} s (budget {args.seconds} s)")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
