"""Plan ▸ Improve Seating and Plan ▸ Seat Newcomers with the keyboard alone:
a wedding whose two families are each split over two tables is improved;
the result is one step that Ctrl+Z takes back; a guest added late is seated
by Seat Newcomers, whose list names her."""

import uuid

import tovelin_e2e as e2e

WEDDING = "Split families"


def split_families():
    """Two tables of five; the Joneses and the Smiths, four each, seated
    half and half at both, and two partners at different tables."""
    tables = [{"id": str(uuid.uuid4()).upper(), "name": f"Table {n}", "seats": 5,
               "round": True, "x": 150 + 300 * (n - 1), "y": 200} for n in (1, 2)]
    event = e2e.new_event(WEDDING, [])
    for i in range(8):
        family = "Smith" if i % 2 else "Jones"
        guest = e2e.new_guest(f"{family} {i + 1}")
        guest.update(group=family, tableID=tables[i // 4]["id"], seat=i % 4 + 1)
        event["guests"].append(guest)
    event["tables"] = tables
    event["nextTo"] = [{"a": event["guests"][0]["id"], "b": event["guests"][4]["id"]}]
    return [event]


def wedding(plans):
    return e2e.event_named(plans, WEDDING)


def places(event):
    return {g["id"]: (g.get("tableID"), g.get("seat")) for g in event["guests"]}


class ImproveJourney(e2e.TestCase):
    def test_improve_undo_and_seat_a_newcomer(self):
        with e2e.Session(plans=split_families()) as app:
            before = places(wedding(app.plans()))

            # The menu bar's Plan menu, walked with the keys (Qt keeps popup
            # menus out of the accessibility tree): Add table, Add to floor
            # plan, Seat everyone, Improve Seating.
            app.key("alt+p")
            app.key("Down", "Down", "Down", "Return")
            dialog = app.find("dialog", "Improve Seating")
            # Stop has the keyboard while the search runs; once it ends,
            # Close has it, and the outcome is in the dialog.
            app.focused("push button", "Close", root=dialog, timeout=30)
            status = app.find("label", name_startswith="Moved ", root=dialog)
            plans = app.wait_plans(lambda p: places(wedding(p)) != before,
                                   what="the improved seating")
            after = places(wedding(plans))
            moved = sum(1 for g in before if before[g] != after[g])
            self.assertTrue(status.name.startswith(f"Moved {moved} guest"), status.name)

            # Escape closes the dialog and gives the keyboard back to the
            # window, where Ctrl+Z takes the whole improvement back.
            app.key("Escape")
            app.gone("dialog", "Improve Seating")
            app.key("ctrl+z")
            app.wait_plans(lambda p: places(wedding(p)) == before,
                           what="the improvement to be undone")

            # A guest added late, in the guest list's field, is seated by
            # Seat Newcomers, the entry after Improve Seating.
            app.tab_to("text", "New guest's name")
            app.type("Lena Late")
            app.key("Return")
            app.wait_plans(lambda p: e2e.guest_named(wedding(p), "Lena Late"),
                           what="the late guest")
            app.key("alt+p")
            app.key("Down", "Down", "Down", "Down", "Return")
            plans = app.wait_plans(
                lambda p: e2e.guest_named(wedding(p), "Lena Late").get("tableID"),
                what="the late guest to be seated")
            report = app.find("dialog", "Seat Newcomers")
            moves = app.find("list", "Guests seated or moved", root=report)
            lines = [item.name for item in app.find_all("list item", root=moves)]
            self.assertTrue(any(line.startswith("Lena Late → ") for line in lines), lines)
            # The list has the keyboard, to be read line by line; Escape
            # closes it.
            self.assertTrue(app.has_focus(moves))
            app.key("Escape")
            app.gone("dialog", "Seat Newcomers")


if __name__ == "__main__":
    e2e.main()
