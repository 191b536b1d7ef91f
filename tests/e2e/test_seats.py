"""Seats on the floor plan, by hand and by keyboard: a guest carried from
their chair across the floor onto a taken chair at another table swaps
places with the guest there; and, with no mouse at all, the keys go round a
table's chairs, read out one by one, and seat a guest on an empty chair
through the "Seat here" chooser."""

import tovelin_e2e as e2e

WEDDING = "Sample wedding"


def wedding(plans):
    return e2e.event_named(plans, WEDDING)


def table_named(event, name):
    return next((t for t in event["tables"] if t["name"] == name), None)


def on_chair(event, table, seat):
    return next((g for g in event["guests"]
                 if g.get("tableID") == table["id"] and g.get("seat") == seat), None)


def free_seats(event, table):
    taken = {g.get("seat") for g in event["guests"] if g.get("tableID") == table["id"]}
    return [n for n in range(1, table["seats"] + 1) if n not in taken]


class SeatsJourney(e2e.TestCase):
    def test_a_guest_carried_onto_a_taken_chair_swaps_places(self):
        with e2e.Session(["-demo", "-seat"]) as app:
            event = wedding(app.wait_plans(lambda p: wedding(p) and on_chair(
                wedding(p), table_named(wedding(p), "Table 2"), 1)))
            two, three = table_named(event, "Table 2"), table_named(event, "Table 3")
            mover, other = on_chair(event, two, 1), on_chair(event, three, 2)
            self.assertFalse(mover.get("locked") or other.get("locked"))

            start = app.find("push button", f"Table 2, seat 1, {mover['name']}")
            goal = app.find("push button", f"Table 3, seat 2, {other['name']}")
            # Off the chair, down onto the empty floor between the rows of
            # tables, along it and up onto the other chair.
            (sx, sy), (gx, gy) = app.center(start), app.center(goal)
            below = max(sy, gy) + 120
            app.hand_drag(start, goal, via=[(sx, below), (gx, below)])

            plans = app.wait_plans(
                lambda p: e2e.guest_named(wedding(p), mover["name"])["tableID"] == three["id"],
                what=f"{mover['name']} to move to Table 3")
            moved = e2e.guest_named(wedding(plans), mover["name"])
            swapped = e2e.guest_named(wedding(plans), other["name"])
            self.assertEqual((moved["tableID"], moved["seat"]), (three["id"], 2))
            self.assertEqual((swapped["tableID"], swapped["seat"]), (two["id"], 1))
            app.find("push button", f"Table 2, seat 1, {other['name']}")
            app.find("push button", f"Table 3, seat 2, {mover['name']}")

            # One step: a single undo puts both back.
            app.key("ctrl+z")
            plans = app.wait_plans(
                lambda p: e2e.guest_named(wedding(p), mover["name"])["tableID"] == two["id"],
                what="the swap to be undone")
            self.assertEqual(e2e.guest_named(wedding(plans), mover["name"])["seat"], 1)
            self.assertEqual(e2e.guest_named(wedding(plans), other["name"])["seat"], 2)

    def test_a_seat_changed_with_the_keyboard_alone(self):
        with e2e.Session(["-demo", "-seat"]) as app:
            event = wedding(app.wait_plans(lambda p: wedding(p) and any(
                g.get("tableID") for g in wedding(p)["guests"])))
            ten = table_named(event, "Table 10")
            empty = free_seats(event, ten)
            self.assertTrue(empty, "Table 10 has an empty chair")
            seat = empty[0]
            guest = next(g for g in event["guests"]
                         if g.get("tableID") == table_named(event, "Table 2")["id"]
                         and not g.get("locked"))

            # Tab to the table, then Right round its chairs, each read out,
            # until the empty one.
            app.tab_to("push button", name_startswith="Table 10,")
            before = app.plans()
            app.press_until("Right", "push button", f"Table 10, seat {seat}, empty")
            self.assertEqual(app.plans(), before, "going round the chairs changes nothing")

            # Return opens the chooser on it; the name typed and Return.
            app.key("Return")
            chooser = app.find("dialog", "Seat here")
            app.focused("text", "Search guests", root=chooser)
            app.type(guest["name"])
            app.key("Return")
            plans = app.wait_plans(
                lambda p: e2e.guest_named(wedding(p), guest["name"])["tableID"] == ten["id"],
                what=f"{guest['name']} to be seated at Table 10")
            seated = e2e.guest_named(wedding(plans), guest["name"])
            self.assertEqual(seated["seat"], seat)
            app.gone("dialog", "Seat here")
            # The keyboard is back on the chair, which now says who sits there.
            app.focused("push button", f"Table 10, seat {seat}, {guest['name']}")


if __name__ == "__main__":
    e2e.main()
