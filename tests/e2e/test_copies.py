"""Coming back to yesterday's plans: an event deleted and the window closed,
then, after starting again, File ▸ Restore a Copy... brings it back."""

import datetime
import json
import os

import tovelin_e2e as e2e

KEPT = "Garden wedding"
DELETED = "Rehearsal dinner"



class CopiesJourney(e2e.TestCase):
    def test_an_event_deleted_yesterday_comes_back_after_a_restart(self):
        plans = [e2e.new_event(KEPT, ["Ada", "Ben"]),
                 e2e.new_event(DELETED, ["Cleo", "Dan", "Eve"])]
        session = e2e.Session(plans=plans)
        # The copy the first save of yesterday kept: the same two events.
        yesterday = datetime.date.today() - datetime.timedelta(days=1)
        copies = os.path.join(os.path.dirname(session.plans_path), "Copies")
        os.makedirs(copies, mode=0o700)
        with open(os.path.join(copies, f"Tovelin-{yesterday:%Y-%m-%d}.json"), "w",
                  encoding="utf-8") as f:
            json.dump(plans, f)

        with session as app:
            events = app.find("list", "Events")
            app.click(app.find("list item", name_startswith=DELETED, root=events))
            app.find("frame", DELETED)
            # Qt keeps popup menus out of the accessibility tree: the row's
            # menu is walked with the keys, Rename..., then Delete.
            app.right_click(app.find("list item", name_startswith=DELETED, root=events))
            app.key("Down", "Down", "Return")
            app.wait_plans(lambda p: e2e.event_named(p, DELETED) is None,
                           what="the event to be deleted from the plans file")
            # Quitting with the keyboard, as a person closing for the day.
            app.key("ctrl+q")
            app.process.wait(15)
            self.assertEqual(app.process.returncode, 0)
            # Today's first save kept the plans as they were before it.
            with open(os.path.join(copies, f"Tovelin-{datetime.date.today():%Y-%m-%d}.json"),
                      encoding="utf-8") as f:
                self.assertIsNotNone(e2e.event_named(json.load(f), DELETED))

            app.start()
            events = app.find("list", "Events")
            self.assertFalse(app.find_all("list item", name_startswith=DELETED, root=events))
            app.click(app.find("menu item", "File"))
            app.key("r")
            dialog = app.find("dialog", "Restore a Copy")
            copy = app.find("list item", name_startswith=f"{yesterday:%Y-%m-%d} (yesterday)",
                            root=dialog)
            # The copies are read after the dialog shows; a row can be picked
            # once its copy is read.
            e2e._poll("the copy to be read", lambda: "Reading" not in copy.name,
                      e2e.DEFAULT_TIMEOUT)
            app.click(copy)
            app.click(app.find("push button", "Restore", root=dialog))
            # The question before anything changes.
            question = app.find("alert", name_startswith="Restore a Copy")
            app.click(app.find("push button", "Restore", root=question))
            restored = app.wait_plans(lambda p: e2e.event_named(p, DELETED) is not None,
                                      what="the deleted event back in the plans file")
            self.assertEqual([g["name"] for g in e2e.event_named(restored, DELETED)["guests"]],
                             ["Cleo", "Dan", "Eve"])
            self.assertIsNotNone(e2e.event_named(restored, KEPT))
            app.find("list item", name_startswith=DELETED, root=app.find("list", "Events"))


if __name__ == "__main__":
    e2e.main()
