"""Every control a person can reach has a name a screen reader can say: the
seated sample wedding in a maximised window, its menus, the guest and table
editors and the About window."""

import tovelin_e2e as e2e

# Roles a person acts on; a node of these roles that shows and has no name is
# a control a screen reader can only call by its kind.
CONTROLS = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "spin button", "slider", "list item", "table cell", "menu item",
    "check menu item", "page tab", "tree item", "canvas", "list", "table", "tree",
}


class NamesJourney(e2e.TestCase):
    def unnamed(self, app, root):
        """The showing controls below root without a name, as 'role (x, y)'."""
        found = []
        for node in app.find_all(root=root):
            if node.getRoleName() in CONTROLS and not (node.name or "").strip():
                found.append(f"{node.getRoleName()} {app.extents(node)}")
        return found

    def test_every_control_of_every_window_has_a_name(self):
        with e2e.Session(["-demo"]) as app:
            frame = app.find("frame", "Sample wedding")
            app.maximize()
            app.find("canvas", name_startswith="Floor plan")
            self.assertEqual(self.unnamed(app, frame), [], "main window")

            bar = app.find("menu bar")
            for menu in ("File", "Plan", "View", "Help"):
                app.click(app.find("menu item", menu, root=bar))
                popup = app.find("popup menu")
                self.assertTrue(app.find_all("menu item", root=popup), menu)
                self.assertEqual(self.unnamed(app, popup), [], menu)
                app.key("Escape")
                app.gone("popup menu")

            # A guest's editor, opened as a person does: a click on the row.
            guests = app.find("list", "Guests")
            app.click(app.find("text", "Search guests"))
            app.type("Emma Hartley")
            app.click(app.find("list item", name_startswith="Emma Hartley", root=guests))
            editor = app.find("dialog")
            self.assertEqual(self.unnamed(app, editor), [], "guest editor")
            app.click(app.find("push button", "Cancel", root=editor))
            app.gone("dialog")

            # A table's editor, opened by a click on the table.
            app.click(app.find("push button", name_startswith="Table 2,"))
            editor = app.find("dialog")
            self.assertEqual(self.unnamed(app, editor), [], "table editor")
            app.key("Escape")
            app.gone("dialog")

            app.click(app.find("menu item", "Help", root=bar))
            app.click(app.find("menu item", "About Tovelin"))
            about = app.find("dialog")
            self.assertEqual(self.unnamed(app, about), [], "About window")
            app.key("Escape")
            app.gone("dialog")


if __name__ == "__main__":
    e2e.main()
