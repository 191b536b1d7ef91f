"""A plan made with the keyboard alone while the Orca screen reader listens,
checking at each step what Orca says: an event created, guests added, a
reply changed in the guest editor, a guest seated from her row's menu, the
floor plan's first table heard and moved and the move undone, everyone
seated and that undone, a guest checked in at the door, and a PDF exported.

Orca runs without a speech server; what it would say is read from its debug
output (see `tovelin_e2e.Orca`)."""

import glob
import os
import unittest

import tovelin_e2e as e2e

EVENT = "Dinner for Oma"
GUESTS = ["Ada Lovelace", "Grace Hopper", "Ruth Okafor"]

def dinner(plans):
    return e2e.event_named(plans, EVENT)


class OrcaJourney(e2e.TestCase):
    def test_a_plan_made_by_ear(self):
        with e2e.Session() as app, e2e.Orca(app) as orca:
            # A text field is read when Tab reaches it.
            app.tab_to("text", "New event")
            orca.hear("New event", "text")
            app.type(EVENT)
            app.key("Return")
            app.wait_plans(dinner, what="the new event")

            # Each guest added is announced with where they are.
            app.tab_to("text", "New guest's name")
            orca.hear("New guest's name")
            for name in GUESTS:
                app.type(name)
                app.key("Return")
                orca.hear(f"{name} added, not seated")
            app.wait_plans(lambda p: len(dinner(p)["guests"]) == 3, what="three guests")
            orca.settle()  # typing leaves Orca behind, and it drops what comes meanwhile

            # Into the list: its items are the guests, not the headings too;
            # the section is read, and the first Down is on the first guest.
            guests = app.tab_to("list", "Guests")
            orca.hear("List with 3 items", "Not seated (3)")
            app.key("Down")
            orca.hear("Ada Lovelace")
            app.focused("list item", name_startswith="Ada Lovelace,", root=guests)

            # The editor opens with its title and its first field; the
            # reply is read with its value, before and after a change.
            app.key("Return")
            spoken = orca.hear("Ada Lovelace", "Name")
            self.assertNotIn("Keep apart from Sit together with", spoken)
            # Qt names a drop-down list by its value.
            app.press_until("Tab", "combo box", "No reply yet")
            orca.hear("Reply", "No reply yet")
            app.key("Up")  # a closed list steps through its values
            app.key("Down", "Down", "Down")
            orca.hear("Not coming")
            app.key("Return")
            app.wait_plans(lambda p: e2e.guest_named(dinner(p), "Ada Lovelace")["rsvp"] == "no",
                           what="Ada's reply")
            app.gone("dialog", name_startswith="Ada Lovelace")

            # Grace is seated from her row's menu: Reply, Arrived, Seat at;
            # into it, the first table, then the second. Ada is now last, in
            # "Not coming", and the keyboard with her.
            app.press_until("Up", "list item", name_startswith="Grace Hopper,", root=guests)
            orca.mark()
            app.key("shift+F10")
            app.key("Down", "Down", "Down")
            orca.hear("Seat at")
            app.key("Right", "Down")
            orca.hear("Table 2 (8 free)")
            app.key("Return")
            orca.hear("Grace Hopper seated at Table 2, seat 1")
            app.wait_plans(lambda p: e2e.guest_named(dinner(p), "Grace Hopper").get("tableID"),
                           what="Grace to be seated")

            # The plan: its first table is heard on the way in, and a move by
            # the arrows is told once; undone, the undo is told.
            app.tab_to("push button", name_startswith="Table 1,")
            spoken = orca.hear("Floor plan", "Table 1,")
            self.assertNotIn("Table 2,", spoken.split("Floor plan")[-1])
            before = dinner(app.plans())
            app.key("ctrl+Right", "ctrl+Right")
            orca.hear("Table 1 moved")
            app.wait_plans(lambda p: dinner(p)["tables"] != before["tables"],
                           what="the table moved")
            app.key("ctrl+z")
            orca.hear("Undone")
            app.wait_plans(lambda p: dinner(p)["tables"] == before["tables"],
                           what="the move undone")

            # Seat everyone, heard; then undone, heard.
            # (Its shortcut: Tab from the plan would walk every chair.)
            orca.mark()
            app.key("ctrl+alt+s")
            orca.hear("Everyone is seated.")
            app.wait_plans(lambda p: all(g.get("tableID") or g["rsvp"] == "no"
                                         for g in dinner(p)["guests"]), what="everyone seated")
            app.key("Escape")
            orca.mark()
            app.key("ctrl+z")
            orca.hear("Undone")
            app.wait_plans(lambda p: not e2e.guest_named(dinner(p), "Ruth Okafor").get("tableID"),
                           what="the seating undone")

            # Check-in: Space on the box is heard as checked, and nothing
            # else; Return on a guest's row checks them in, heard.
            app.tab_to("check box", "Check-in", backwards=True)
            orca.mark()
            app.key("space")
            spoken = orca.hear("checked")
            self.assertNotIn("Grace Hopper", spoken)
            self.assertNotIn("Ruth Okafor", spoken)
            app.tab_to("list", "Guests")
            app.key("End")  # Ada, not coming; Ruth is above her
            app.press_until("Up", "list item", name_startswith="Ruth Okafor,", root=guests)
            orca.hear("Ruth Okafor")
            app.key("Return")
            orca.hear("Ruth Okafor, arrived")
            app.wait_plans(lambda p: e2e.guest_named(dinner(p), "Ruth Okafor")["arrived"],
                           what="Ruth to arrive")

            # A PDF: the first entry of Export, saved under the name the
            # dialog proposes; the note that it was saved is heard. (A path
            # typed into the dialog floods Orca, which then drops the note.)
            app.tab_to("push button", "Export", backwards=True)
            app.key("Return", "Down", "Return")
            app.focused("text", "File name:", timeout=5)
            orca.settle()
            orca.mark()
            app.key("Return")
            orca.hear("Saved", "Open, or Show in Folder")
            e2e._poll("the exported PDF",
                      lambda: glob.glob(os.path.join(app.home, "**", "*.pdf"), recursive=True),
                      e2e.DEFAULT_TIMEOUT)


if __name__ == "__main__":
    unittest.main(verbosity=2, failfast=True)
