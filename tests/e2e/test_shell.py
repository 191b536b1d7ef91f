"""The window itself: opening the sample wedding and adding an event."""

import tovelin_e2e as e2e


class ShellJourney(e2e.TestCase):
    def test_open_sample_then_add_an_event(self):
        with e2e.Session() as app:
            app.click(app.find("push button", "Open the sample wedding"))
            plans = app.wait_plans(lambda p: e2e.event_named(p, "Sample wedding"))
            self.assertEqual(len(e2e.event_named(plans, "Sample wedding")["guests"]), 74)
            app.find("list item", name_startswith="Sample wedding", root=app.find("list", "Events"))

            app.focus_text(app.find("text", "New event"))
            app.type("Dinner for Oma")
            app.click(app.find("push button", "New"))
            plans = app.wait_plans(lambda p: e2e.event_named(p, "Dinner for Oma"))
            self.assertEqual(e2e.event_named(plans, "Dinner for Oma")["guests"], [])
            app.find("frame", "Dinner for Oma")


if __name__ == "__main__":
    e2e.main()
