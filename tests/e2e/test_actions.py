"""The plan toolbar: Seat everyone with its message, a venue item added and
undone, a printout saved through the save dialog by typing a path, with and
without seat numbers, a cancelled dialog, and a save into a folder that went
away."""

import os
import shutil
import subprocess

import tovelin_e2e as e2e


def seated(event):
    return [g for g in event["guests"] if g.get("tableID")]


class ActionsJourney(e2e.TestCase):
    def test_seat_add_item_undo_and_export(self):
        with e2e.Session() as app:
            app.click(app.find("push button", "Open the sample wedding"))
            plans = app.wait_plans(lambda p: e2e.event_named(p, "Sample wedding"))
            self.assertEqual(len(seated(e2e.event_named(plans, "Sample wedding"))), 6)

            # Seat everyone: the plan is saved seated, and the message says
            # how it went until it is dismissed.
            app.click(app.find("push button", "Seat everyone"))
            plans = app.wait_plans(
                lambda p: len(seated(e2e.event_named(p, "Sample wedding"))) > 6)
            wedding = e2e.event_named(plans, "Sample wedding")
            message = app.find("alert", "Everyone is seated.")
            app.click(app.find("push button", "OK", root=message))
            app.gone("alert", "Everyone is seated.")
            everyone = len(seated(wedding))
            self.assertEqual(everyone, len([g for g in wedding["guests"]
                                            if g.get("rsvp") != "no"]))

            # A venue item from the toolbar's menu, then undone.
            app.click(app.find("push button", "Add to floor plan"))
            app.click(app.find("menu item", "Stage"))
            plans = app.wait_plans(lambda p: e2e.event_named(p, "Sample wedding")["items"])
            [stage] = e2e.event_named(plans, "Sample wedding")["items"]
            self.assertEqual((stage["kind"], stage["label"]), ("stage", "Stage"))
            self.assertEqual((stage["x"], stage["w"], stage["h"]), (280, 260, 110))
            lowest = max(t["y"] for t in wedding["tables"])
            self.assertEqual(stage["y"], max(lowest + 230, 150))

            app.click(app.find("push button", "Undo plan change"))
            plans = app.wait_plans(
                lambda p: not e2e.event_named(p, "Sample wedding")["items"])
            # Only the item went; the seating stays.
            self.assertEqual(len(seated(e2e.event_named(plans, "Sample wedding"))), everyone)

            # A printout through the save dialog, with a path typed in full.
            exports = os.path.join(app.home, "prints")
            os.makedirs(exports)
            target = os.path.join(exports, "guests")
            app.click(app.find("push button", "Export"))
            app.click(app.find("menu item", "Guests A to Z with table (PDF)"))
            dialog = app.find("dialog", "Export")
            name = app.find("text", "File name:", root=dialog)
            self.assertEqual(app.text_of(name), "Sample wedding - Guests A to Z.pdf")
            app.focus_text(name)
            app.type(target)
            app.key("Return")
            app.gone("dialog", "Export")

            pdf = target + ".pdf"
            e2e._poll("the exported PDF", lambda: os.path.exists(pdf), e2e.DEFAULT_TIMEOUT)
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True)
            self.assertIn("Pages:", info.stdout)
            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                  text=True, check=True).stdout
            tables = {t["id"]: t["name"] for t in wedding["tables"]}
            guest = sorted(seated(wedding), key=lambda g: g["name"])[0]
            line = next((l for l in text.splitlines() if guest["name"] in l), "")
            self.assertIn(tables[guest["tableID"]], line)
            self.assertNotIn("seat", line)
            self.assertEqual(app.find_all("alert"), [])

            # Asked for in the menu, the seat numbers come out too.
            app.click(app.find("push button", "Export"))
            app.click(app.find(None, "Show seat numbers"))
            app.click(app.find("push button", "Export"))
            app.click(app.find("menu item", "Guests A to Z with table (PDF)"))
            dialog = app.find("dialog", "Export")
            app.focus_text(app.find("text", "File name:", root=dialog))
            app.type(target + "-seats")
            app.key("Return")
            app.gone("dialog", "Export")
            pdf = target + "-seats.pdf"
            e2e._poll("the exported PDF", lambda: os.path.exists(pdf), e2e.DEFAULT_TIMEOUT)
            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                  text=True, check=True).stdout
            line = next((l for l in text.splitlines() if guest["name"] in l), "")
            self.assertIn(f'{tables[guest["tableID"]]} · seat {guest["seat"]}', line)

            # Cancelling the dialog says nothing and saves nothing.
            app.click(app.find("push button", "Export"))
            app.click(app.find("menu item", "Seating chart (PDF)"))
            app.find("dialog", "Export")
            app.key("Escape")
            app.gone("dialog", "Export")
            self.assertEqual(app.find_all("alert"), [])
            self.assertEqual(sorted(os.listdir(exports)), ["guests-seats.pdf", "guests.pdf"])

            # The folder the dialog opened in goes away before Save: the
            # user is told, and OK takes the message away.
            app.click(app.find("push button", "Export"))
            app.click(app.find("menu item", "The plan as a spreadsheet (CSV)"))
            dialog = app.find("dialog", "Export")
            self.assertEqual(app.text_of(app.find("text", "File name:", root=dialog)),
                             "Sample wedding plan.csv")
            shutil.rmtree(exports)
            app.key("Return")
            message = app.find("alert", "The file could not be saved.")
            self.assertEqual(app.find_all("dialog", "Export"), [])
            app.click(app.find("push button", "OK", root=message))
            app.gone("alert", "The file could not be saved.")
            self.assertFalse(os.path.exists(exports))

            # Nothing the export did reached the plans.
            self.assertEqual(app.plans(), plans)


if __name__ == "__main__":
    e2e.main()
