"""A whole plan made with the keyboard alone, no mouse at all: an event
created, guests added, one seated from the row's menu (Shift+F10), a table
opened and renamed, a table moved with the arrow keys and the move undone
and redone, and the plan exported through the save dialog."""

import csv
import io
import os

import tovelin_e2e as e2e

EVENT = "Dinner for Oma"
GUESTS = ["Ada Lovelace", "Grace Hopper", "Alan Turing"]


def dinner(plans):
    return e2e.event_named(plans, EVENT)


def table_named(event, name):
    return next((t for t in event["tables"] if t["name"] == name), None)


def table_with_id(event, table_id):
    return next((t for t in event["tables"] if t["id"] == table_id), None)


class KeyboardJourney(e2e.TestCase):
    def test_a_plan_made_with_the_keyboard_alone(self):
        with e2e.Session() as app:
            # An event, named in the sidebar's field and entered with Return.
            app.tab_to("text", "New event")
            app.type(EVENT)
            app.key("Return")
            plans = app.wait_plans(dinner, what="the new event")
            self.assertEqual([t["name"] for t in dinner(plans)["tables"]],
                             ["Table 1", "Table 2", "Table 3", "Table 4", "Table 5"])

            # Three guests, one after the other in the add field.
            app.tab_to("text", "New guest's name")
            for name in GUESTS:
                app.type(name)
                app.key("Return")
            plans = app.wait_plans(lambda p: len(dinner(p)["guests"]) == 3,
                                   what="three guests")
            self.assertEqual([g["name"] for g in dinner(plans)["guests"]], GUESTS)

            # Grace is seated at Table 2 from her row's menu. Qt keeps popup
            # menus out of the accessibility tree, so the menu is walked with
            # the keys: Reply, Arrived, Seat at; into it: Table 1, Table 2.
            guests = app.tab_to("list", "Guests")
            app.press_until("Down", "list item", name_startswith="Grace Hopper,", root=guests)
            app.key("shift+F10")
            app.key("Down", "Down", "Down", "Right", "Down", "Return")
            plans = app.wait_plans(
                lambda p: e2e.guest_named(dinner(p), "Grace Hopper").get("tableID"),
                what="Grace to be seated")
            grace = e2e.guest_named(dinner(plans), "Grace Hopper")
            self.assertEqual(grace["tableID"], table_named(dinner(plans), "Table 2")["id"])
            self.assertEqual(grace["seat"], 1)
            self.assertEqual([g["name"] for g in dinner(plans)["guests"] if g.get("tableID")],
                             ["Grace Hopper"])

            # Tab into the floor plan lands on its first table; Return opens
            # it, and Return in the editor saves.
            first = app.tab_to("push button", name_startswith="Table 1,")
            canvas = app.find("canvas", "Floor plan")
            self.assertTrue(inside(app.extents(first), app.extents(canvas.parent)),
                            f"the focused table {app.extents(first)} is not wholly in sight "
                            f"in the floor plan {app.extents(canvas.parent)}")
            app.key("Return")
            name = app.focused("text", "Table name")
            self.assertEqual(app.text_of(name), "Table 1")
            app.key("ctrl+a")
            app.type("Garden")
            app.key("Return")
            plans = app.wait_plans(lambda p: table_named(dinner(p), "Garden"),
                                   what="the renamed table")
            app.gone("text", "Table name")
            garden = table_named(dinner(plans), "Garden")
            # The keyboard is back on the table the editor was opened on.
            app.focused("push button", name_startswith="Garden,")

            # The arrows move the focused table: 10 points a press, 1 with
            # Shift, and the run of presses is one step. With chairs shown,
            # plain Left and Right go round the chairs, so Ctrl moves sideways.
            app.key("ctrl+Right", "ctrl+Right", "ctrl+Right", "Down", "Down", "shift+Right")
            plans = app.wait_plans(
                lambda p: (table_with_id(dinner(p), garden["id"])["x"],
                           table_with_id(dinner(p), garden["id"])["y"])
                == (garden["x"] + 31, garden["y"] + 20),
                what="the table moved by the arrow keys")
            moved = dinner(plans)

            # Ctrl+Z takes the whole run back; Ctrl+Shift+Z brings it again.
            app.key("ctrl+z")
            plans = app.wait_plans(
                lambda p: table_with_id(dinner(p), garden["id"])["x"] == garden["x"],
                what="the move to be undone")
            self.assertEqual(table_with_id(dinner(plans), garden["id"]), garden)
            app.key("ctrl+shift+z")
            plans = app.wait_plans(lambda p: dinner(p) == moved, what="the move to be redone")

            # The plan as a spreadsheet: the toolbar's Export, opened with
            # Return; its last document, just above the choice of seat
            # numbers that ends the menu; a path typed into the save dialog.
            app.tab_to("push button", "Export")
            app.key("Return")
            app.key("Up", "Up", "Return")
            app.find("dialog", "Export")
            field = app.focused("text", "File name:", timeout=5)
            self.assertEqual(app.text_of(field), EVENT + " plan.csv")
            target = os.path.join(app.home, "Documents", "oma")
            app.key("ctrl+a")
            app.type(target)
            app.key("Return")
            app.gone("dialog", "Export")
            path = target + ".csv"
            e2e._poll("the exported spreadsheet", lambda: os.path.exists(path),
                      e2e.DEFAULT_TIMEOUT)
            with open(path, encoding="utf-8-sig") as f:
                rows = list(csv.reader(io.StringIO(f.read())))
            line = next(r for r in rows if "Grace Hopper" in r)
            self.assertIn("Table 2", line)
            self.assertEqual(app.find_all("alert"), [])
            # The keyboard is back in the window, and the export changed
            # nothing in the plans.
            app.focused("push button", "Export")
            self.assertEqual(dinner(app.plans()), moved)


def inside(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


if __name__ == "__main__":
    e2e.main()
