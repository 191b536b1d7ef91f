"""The floor plan: moving a table, renaming it in the table editor, and
seating a guest by dropping their row from the guest panel on a table."""

import unittest

import tovelin_e2e as e2e

WEDDING = "Sample wedding"


def table_named(event, name):
    for table in event.get("tables", []):
        if table.get("name") == name:
            return table
    return None


def table_with_id(event, table_id):
    for table in event.get("tables", []):
        if table.get("id") == table_id:
            return table
    return None


class FloorJourney(e2e.TestCase):
    def test_drag_a_table_then_rename_it_in_the_editor(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(lambda p: e2e.event_named(p, WEDDING))
            before = table_named(e2e.event_named(plans, WEDDING), "Table 6")
            self.assertIsNotNone(before)

            table = app.find("push button", name_startswith="Table 6,")
            x, y = app.center(table)
            app.drag((x, y), (x + 120, y + 90))
            plans = app.wait_plans(
                lambda p: table_with_id(e2e.event_named(p, WEDDING), before["id"])["x"]
                != before["x"],
                what="the moved table to be saved")
            moved = table_with_id(e2e.event_named(plans, WEDDING), before["id"])
            self.assertAlmostEqual(moved["x"], before["x"] + 120, delta=1)
            self.assertAlmostEqual(moved["y"], before["y"] + 90, delta=1)

            # A click (no movement) opens the editor on the moved table.
            app.click(app.find("push button", name_startswith="Table 6,"))
            name = app.find("text", "Table name")
            self.assertEqual(app.text_of(name), "Table 6")
            app.focus_text(name)
            app.type("Garden")
            app.click(app.find("push button", "Save"))
            plans = app.wait_plans(
                lambda p: table_named(e2e.event_named(p, WEDDING), "Garden"),
                what="the renamed table to be saved")
            renamed = table_named(e2e.event_named(plans, WEDDING), "Garden")
            self.assertEqual(renamed["id"], before["id"])
            self.assertAlmostEqual(renamed["x"], moved["x"], delta=0.001)
            app.gone("text", "Table name")
            app.find("push button", name_startswith="Garden, ")

    # GUEST PANEL: this journey needs the guest panel, which lands on another
    # branch. It finds a guest row by an accessible name that starts with
    # the guest's name (role "list item" or "table cell") and skips itself
    # while no such row exists.
    def test_drop_a_guest_row_on_a_table(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(lambda p: e2e.event_named(p, WEDDING))
            event = e2e.event_named(plans, WEDDING)
            guest = next(g for g in event["guests"] if not g.get("tableID"))
            target = table_named(event, "Table 2")

            row = None
            for role in ("list item", "table cell"):
                try:
                    row = app.find(role, name_startswith=guest["name"], timeout=4)
                    break
                except e2e.NotFound:
                    continue
            if row is None:
                raise unittest.SkipTest("no guest panel row for " + guest["name"] +
                                        " (the guest panel is not on this branch)")

            app.drag(row, app.find("push button", name_startswith="Table 2,"))
            plans = app.wait_plans(
                lambda p: e2e.guest_named(e2e.event_named(p, WEDDING), guest["name"])
                .get("tableID") == target["id"],
                what="the dropped guest to be seated")
            seated = e2e.guest_named(e2e.event_named(plans, WEDDING), guest["name"])
            self.assertEqual(seated.get("seat"), 1)
            app.find("push button", name_startswith="Table 2, 1 of ")


if __name__ == "__main__":
    e2e.main()
