"""The floor plan, by hand: tables moved, abandoned with Escape and let go
over the guest list; a table renamed in its editor; and guests seated by
dragging their rows onto tables, along the path a hand takes — off the row,
into the floor plan over its empty border, across the floor and onto the
table."""

import os

import tovelin_e2e as e2e

WEDDING = "Sample wedding"


def wedding(plans):
    return e2e.event_named(plans, WEDDING)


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


def frame_inside(app, table, inset=8):
    """The inside of a table's drawing on the screen (its frame without the
    rim where the focus ring and antialiasing fall)."""
    x, y, w, h = app.extents(table)
    return (x + inset, y + inset, w - 2 * inset, h - 2 * inset)


def within(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def moved(rect, dx, dy):
    x, y, w, h = rect
    return (x + dx, y + dy, w, h)


class FloorJourney(e2e.TestCase):
    def test_drag_a_table_then_rename_it_in_the_editor(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(wedding)
            before = table_named(wedding(plans), "Table 6")

            table = app.find("push button", name_startswith="Table 6,")
            x, y = app.center(table)
            app.hand_drag((x, y), (x + 120, y + 90))
            plans = app.wait_plans(
                lambda p: table_with_id(wedding(p), before["id"])["x"] != before["x"],
                what="the moved table to be saved")
            after = table_with_id(wedding(plans), before["id"])
            self.assertAlmostEqual(after["x"], before["x"] + 120, delta=1)
            self.assertAlmostEqual(after["y"], before["y"] + 90, delta=1)

            # A click (no movement) opens the editor on the moved table.
            app.click(app.find("push button", name_startswith="Table 6,"))
            name = app.find("text", "Table name")
            self.assertEqual(app.text_of(name), "Table 6")
            app.focus_text(name)
            app.type("Garden")
            app.click(app.find("push button", "Save"))
            plans = app.wait_plans(lambda p: table_named(wedding(p), "Garden"),
                                   what="the renamed table to be saved")
            renamed = table_named(wedding(plans), "Garden")
            self.assertEqual(renamed["id"], before["id"])
            self.assertAlmostEqual(renamed["x"], after["x"], delta=0.001)
            app.gone("text", "Table name")
            app.find("push button", name_startswith="Garden, ")

    def test_a_table_drag_abandoned_with_escape_leaves_it_drawn_where_it_was(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(wedding)
            table = app.find("push button", name_startswith="Table 3,")
            inside = frame_inside(app, table)
            elsewhere = moved(inside, -150, 160)
            app.grab(inside, os.path.join(app.home, "table-before.png"))
            app.grab(elsewhere, os.path.join(app.home, "floor-before.png"))

            x, y = app.center(table)
            app.hand_drag((x, y), (x - 150, y + 160), end="escape")

            # Nothing is stored: not the move, not an undo step.
            self.assertEqual(app.plans(), plans)
            # The table is drawn where it was, and nothing is left where the
            # drag was given up.
            self.assertEqual(app.extents(app.find("push button", name_startswith="Table 3,")),
                             app.extents(table))
            app.grab(inside, os.path.join(app.home, "table-after.png"))
            app.grab(elsewhere, os.path.join(app.home, "floor-after.png"))
            self.assertLess(app.differing_share(os.path.join(app.home, "table-before.png"),
                                                os.path.join(app.home, "table-after.png")),
                            0.01, "the table is not drawn where it stayed")
            self.assertLess(app.differing_share(os.path.join(app.home, "floor-before.png"),
                                                os.path.join(app.home, "floor-after.png")),
                            0.01, "something is drawn where the drag was given up")

            # The next click still opens the editor on it: the drag is over.
            app.click(app.find("push button", name_startswith="Table 3,"))
            app.find("text", "Table name")
            app.key("Escape")
            app.gone("text", "Table name")
            self.assertEqual(app.plans(), plans)

    def test_a_table_let_go_over_the_guest_list_is_stored_clamped(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(wedding)
            before = table_named(wedding(plans), "Table 5")
            table = app.find("push button", name_startswith="Table 5,")
            picture = os.path.join(app.home, "table-5.png")
            app.grab(frame_inside(app, table), picture)

            # Off the floor plan to the left, over the guest list, and let go.
            guests = app.find("list", "Guests")
            x, y = app.center(table)
            gx, _ = app.center(guests)
            app.hand_drag((x, y), (gx, y + 40))

            # A finished drag is stored, however far it went: the centre
            # stops 100 points from the left edge.
            plans = app.wait_plans(
                lambda p: table_with_id(wedding(p), before["id"])["x"] != before["x"],
                what="the table let go over the guest list to be saved")
            after = table_with_id(wedding(plans), before["id"])
            self.assertEqual(after["x"], 100)
            self.assertAlmostEqual(after["y"], before["y"] + 40, delta=1)
            self.assertTrue(app.find_all("push button", "Undo plan change"))

            # It is drawn at its new place, as it looked before.
            table = app.find("push button", name_startswith="Table 5,")
            kept = os.path.join(app.home, "table-5-after.png")
            app.grab(frame_inside(app, table), kept)
            self.assertLess(app.differing_share(picture, kept), 0.01,
                            "the table is not drawn where it was stored")

    def test_guests_dropped_on_tables_in_every_column(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(wedding)
            # The sample room is four tables wide: on a large screen the
            # window is made as large to see it all.
            app.maximize()
            guests = app.find("list", "Guests")
            floor = app.extents(app.find("canvas", "Floor plan").parent)
            for name in ("Table 9", "Table 6", "Table 3", "Table 8"):
                event = wedding(app.plans())
                target = table_named(event, name)
                guest = next(g for g in event["guests"]
                             if not g.get("tableID") and g.get("rsvp") != "no")
                with self.subTest(table=name, guest=guest["name"]):
                    row = app.find("list item", name_startswith=guest["name"] + ",",
                                   root=guests)
                    table = app.find("push button", name_startswith=name + ",")
                    self.assertTrue(within(app.extents(table), floor),
                                    f"{name} is out of sight")
                    app.hand_drag(row, table)
                    plans = app.wait_plans(
                        lambda p: e2e.guest_named(wedding(p), guest["name"]).get("tableID"),
                        what=f"{guest['name']} to be seated at {name}")
                    seated = e2e.guest_named(wedding(plans), guest["name"])
                    self.assertEqual(seated["tableID"], target["id"])
                    self.assertEqual(seated["seat"], 1)
                    app.find("push button", name_startswith=name + ", 1 of ")

    def test_a_drop_that_wanders_over_the_guest_list_and_back_still_seats(self):
        with e2e.Session(["-demo"]) as app:
            event = wedding(app.wait_plans(wedding))
            target = table_named(event, "Table 7")
            guest = next(g for g in event["guests"]
                         if not g.get("tableID") and g.get("rsvp") != "no")
            guests = app.find("list", "Guests")
            row = app.find("list item", name_startswith=guest["name"] + ",", root=guests)
            table = app.find("push button", name_startswith="Table 7,")

            # Halfway to the table, back over the guest list further down,
            # then onto the table after all.
            (rx, ry), (tx, ty) = app.center(row), app.center(table)
            halfway = ((rx + tx) // 2, (ry + ty) // 2)
            gx, gy, gw, gh = app.extents(guests)
            back = (gx + gw // 2, min(ry + 200, gy + gh - 20))
            app.hand_drag(row, table, via=[halfway, back])
            plans = app.wait_plans(
                lambda p: e2e.guest_named(wedding(p), guest["name"]).get("tableID"),
                what="the wandering guest to be seated")
            seated = e2e.guest_named(wedding(plans), guest["name"])
            self.assertEqual(seated["tableID"], target["id"])
            self.assertEqual(seated["seat"], 1)
            app.find("push button", name_startswith="Table 7, 1 of ")


if __name__ == "__main__":
    e2e.main()
