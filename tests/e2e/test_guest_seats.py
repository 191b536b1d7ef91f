"""Seats from the guest list: three guests picked with Ctrl-clicks and dragged
onto a table of the floor plan together sit side by side, a seated guest
dragged back onto the list leaves the table, and a household found by the
search comes to a table with its heading."""

import time

import tovelin_e2e as e2e

WEDDING = "Sample wedding"


def wedding(plans):
    return e2e.event_named(plans, WEDDING)


def table_named(event, name):
    return next(t for t in event["tables"] if t["name"] == name)


def neighbours(seats, count):
    """Whether the seat numbers follow one another round a table of count
    seats (the last seat sits beside the first)."""
    ordered = sorted(seats)
    for start in range(len(ordered)):
        run = ordered[start:] + ordered[:start]
        if all((b - a) % count == 1 for a, b in zip(run, run[1:])):
            return True
    return False


class SeatsJourney(e2e.TestCase):
    def test_three_picked_guests_sit_side_by_side_and_one_goes_back(self):
        with e2e.Session(["-demo"]) as app:
            event = wedding(app.wait_plans(wedding, what="the sample wedding"))
            app.maximize()
            target = table_named(event, "Table 6")
            picked = [g for g in event["guests"]
                      if not g.get("tableID") and g.get("rsvp") != "no"][:3]
            names = [g["name"] for g in picked]
            guests = app.find("list", "Guests")
            rows = [app.find("list item", name_startswith=n + ",", root=guests) for n in names]

            # Ctrl held down while each row is clicked, as a hand picks them.
            app.xdotool("keydown", "ctrl")
            time.sleep(0.1)
            for row in rows:
                app.click(row)
            app.xdotool("keyup", "ctrl")
            time.sleep(0.2)
            app.gone("text", "Meal choice", timeout=2)

            # Pressed on the last of them, across the floor in small steps,
            # let go on the table.
            table = app.find("push button", name_startswith="Table 6,")
            app.hand_drag(rows[-1], table)
            plans = app.wait_plans(
                lambda p: all(e2e.guest_named(wedding(p), n).get("tableID") for n in names),
                what="the three guests to be seated")
            seated = [e2e.guest_named(wedding(plans), n) for n in names]
            self.assertEqual({g["tableID"] for g in seated}, {target["id"]})
            seats = [g["seat"] for g in seated]
            self.assertEqual(len(set(seats)), 3, seats)
            self.assertTrue(neighbours(seats, target["seats"]),
                            f"seats {seats} are not side by side")
            app.find("push button", name_startswith="Table 6, 3 of ")

            # One of them, found by the search and dragged from the seated
            # part of the list onto the heading of those not seated, leaves
            # the table.
            app.click(app.find("text", "Search guests"))
            app.type(names[0])
            back = app.find("list item", name_startswith=names[0] + ",", root=guests)
            heading = app.find("heading", name_startswith="Not seated (", root=guests)
            app.hand_drag(back, heading)
            plans = app.wait_plans(
                lambda p: not e2e.guest_named(wedding(p), names[0]).get("tableID"),
                what=f"{names[0]} to leave the table")
            for n in names[1:]:
                self.assertEqual(e2e.guest_named(wedding(plans), n)["tableID"], target["id"])

    def test_a_household_dragged_by_its_heading_sits_together(self):
        with e2e.Session(["-demo"]) as app:
            event = wedding(app.wait_plans(wedding, what="the sample wedding"))
            app.maximize()
            target = table_named(event, "Table 7")
            household = [g["name"] for g in event["guests"]
                         if not g.get("tableID") and g.get("rsvp") != "no"
                         and ("patel" in g["name"].lower()
                              or "patel" in g.get("group", "").lower())]
            self.assertGreaterEqual(len(household), 2, household)

            guests = app.find("list", "Guests")
            app.click(app.find("text", "Search guests"))
            app.type("Patel")
            heading = app.find("heading", name=f"Not seated ({len(household)})", root=guests)
            table = app.find("push button", name_startswith="Table 7,")
            app.hand_drag(heading, table)
            plans = app.wait_plans(
                lambda p: all(e2e.guest_named(wedding(p), n).get("tableID") for n in household),
                what="the household to be seated")
            seated = [e2e.guest_named(wedding(plans), n) for n in household]
            self.assertEqual({g["tableID"] for g in seated}, {target["id"]})
            seats = [g["seat"] for g in seated]
            self.assertTrue(neighbours(seats, target["seats"]),
                            f"seats {seats} are not side by side")


if __name__ == "__main__":
    e2e.main()
