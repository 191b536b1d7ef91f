"""The guest list: adding a guest, searching, seating from the row menu,
checking a guest in at the door and changing a meal in the guest editor."""

import time

import tovelin_e2e as e2e

WEDDING = "Sample wedding"
NEW = "Zelda Quist"


def wedding(plans):
    return e2e.event_named(plans, WEDDING)


def zelda(plans):
    event = wedding(plans)
    return e2e.guest_named(event, NEW) if event else None


def table_id(plans, name):
    for table in wedding(plans)["tables"]:
        if table["name"] == name:
            return table["id"]
    return None


def wait_for(what, probe, timeout=10.0):
    """Polls probe until it is true; the accessibility tree changes while the
    list is rebuilt, so a failed look is simply tried again."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            if probe():
                return
        except Exception:
            pass
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


class GuestJourney(e2e.TestCase):
    def test_add_search_seat_check_in_and_edit(self):
        with e2e.Session(["-demo"]) as app:
            app.wait_plans(wedding, what="the sample wedding")

            # A new guest, typed and entered with Return.
            app.click(app.find("text", "New guest's name"))
            app.type(NEW)
            app.key("Return")
            plans = app.wait_plans(zelda, what="the new guest")
            self.assertNotIn("tableID", zelda(plans))
            self.assertEqual(len(wedding(plans)["guests"]), 75)

            # The search narrows the list to her, whatever the letter case.
            guests = app.find("list", "Guests")
            app.click(app.find("text", "Search guests"))
            app.type("qUIST")
            wait_for("the list to show only the new guest",
                     lambda: [n.name for n in app.find_all("list item", root=guests)]
                     == [f"{NEW}, No reply"]
                     and [n.name for n in app.find_all("heading", root=guests)]
                     == ["Not seated (1)", "Seated (0)"])

            # Seated at Table 3 from the row's menu. Qt keeps popup menus out
            # of the accessibility tree, so the menu is walked with the keys:
            # Reply, Arrived, Seat at; into it: Top table, Table 2, Table 3.
            app.right_click(app.find("list item", name_startswith=NEW, root=guests))
            app.key("Down", "Down", "Down", "Right", "Down", "Down", "Return")
            plans = app.wait_plans(lambda p: zelda(p).get("tableID"), what="her table")
            self.assertEqual(zelda(plans)["tableID"], table_id(plans, "Table 3"))
            self.assertEqual(zelda(plans)["seat"], 1)

            # At the door: one click marks her as arrived.
            app.click(app.find("check box", "Check-in"))
            app.find("label", name_startswith="Check-in: tap a guest")
            app.click(app.find("list item", name_startswith=NEW, root=guests))
            plans = app.wait_plans(lambda p: zelda(p)["arrived"], what="her arrival")
            self.assertEqual(zelda(plans)["tableID"], table_id(plans, "Table 3"))

            # Out of check-in mode a click opens the editor; a new meal is saved
            # with Return, and nothing else about her changes.
            app.click(app.find("check box", "Check-in"))
            app.click(app.find("list item", name_startswith=NEW, root=guests))
            meal = app.find("text", "Meal choice")
            app.focus_text(meal)
            app.type("Vegan")
            app.key("Return")
            plans = app.wait_plans(lambda p: zelda(p)["meal"] == "Vegan", what="her meal")
            self.assertTrue(zelda(plans)["arrived"])
            self.assertEqual(zelda(plans)["tableID"], table_id(plans, "Table 3"))
            app.gone("text", "Meal choice")
            self.assertEqual(len(wedding(plans)["guests"]), 75)


    def test_keep_apart_chosen_by_searching_a_long_guest_list(self):
        with e2e.Session(["-demo"]) as app:
            plans = app.wait_plans(wedding, what="the sample wedding")
            emma = e2e.guest_named(wedding(plans), "Emma Hartley")
            before = len(wedding(plans)["apart"])
            guests = app.find("list", "Guests")
            app.click(app.find("text", "Search guests"))
            app.type("Emma Hartley")
            app.click(app.find("list item", name_startswith="Emma Hartley", root=guests))

            # The sample wedding has more guests than fit a menu: the add menu
            # opens on a search field; Return takes the first match and the
            # editor's Return saves.
            app.click(app.find("push button", "Add someone to keep apart from"))
            app.type("oscar")
            app.key("Return")
            app.find("push button", "Remove")
            app.key("Return")
            plans = app.wait_plans(lambda p: len(wedding(p)["apart"]) == before + 1,
                                   what="the new keep-apart pair")
            oscar = e2e.guest_named(wedding(plans), "Oscar Reid")
            self.assertEqual(wedding(plans)["apart"][-1], {"a": emma["id"], "b": oscar["id"]})

if __name__ == "__main__":
    e2e.main()
