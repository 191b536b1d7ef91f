"""Printing through a real print system: a private CUPS server with the
cups-pdf virtual printer, started and stopped here, no system service. Each
of the seven printouts of the sample wedding is exported through the save
dialog and printed through the print dialog; what the printer wrote must
have the pages of the export: as many, the same text on each, the same
paper."""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import time

import tovelin_e2e as e2e

QUEUE = "tovelin-pdf"
PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"

# Each printout's entry in the Export menu, in the Print menu, and the name
# the print dialog gives it, in menu order.
DOCUMENTS = [
    ("Seating chart (PDF)", "Seating chart", "Seating chart"),
    ("List by table (PDF)", "List by table", "List by table"),
    ("Guests A to Z with table (PDF)", "Guests A to Z with table", "Guests A to Z"),
    ("Place cards to fold (PDF)", "Place cards to fold", "Place cards"),
    ("Table number cards (PDF)", "Table number cards", "Table cards"),
    ("Catering: meals and dietary needs (PDF)", "Catering: meals and dietary needs", "Catering"),
    ("Replies and who to chase (PDF)", "Replies and who to chase", "Replies"),
]


class PrivateCups:
    """cupsd in the foreground on a socket in a scratch folder, with its
    configuration, spool, cache, state and logs in that folder too.

    cups-pdf reads its settings (where it writes) only from /etc/cups. The
    server runs in a mount namespace of its own where the scratch
    configuration folder is mounted over /etc/cups, so the machine's own
    print settings are neither read nor touched. Where namespaces are not
    allowed, the queue gets a settings file of its own name beside the
    machine's, removed again when the server stops."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tovelin-cups-")
        os.chmod(self.root, 0o755)
        self.etc = os.path.join(self.root, "etc")
        self.out = os.path.join(self.root, "out")
        self.socket = os.path.join(self.root, "cups.sock")
        for d in ("etc", "out", "spool", "spool/tmp", "cache", "state", "log", "pdfspool"):
            os.makedirs(os.path.join(self.root, d), exist_ok=True)
        os.chmod(self.out, 0o755)
        self.process = None
        self.queue_conf = None
        self.device = "cups-pdf:/"

    def _write(self, name, text):
        with open(os.path.join(self.etc, name), "w", encoding="utf-8") as f:
            f.write(text)

    def _pdf_settings(self):
        r = self.root
        return (f"Out {self.out}\nAnonDirName {self.out}\nSpool {r}/pdfspool\n"
                f"Log {r}/log\nLogType 7\nGrp root\nUserPrefix\n")

    def start(self):
        r = self.root
        self._write("cupsd.conf", f"""Listen {self.socket}
LogLevel debug
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
""")
        self._write("cups-files.conf", f"""ServerRoot {self.etc}
RequestRoot {r}/spool
TempDir {r}/spool/tmp
CacheDir {r}/cache
StateDir {r}/state
ErrorLog {r}/log/error_log
AccessLog {r}/log/access_log
PageLog {r}/log/page_log
Printcap {r}/printcap
SystemGroup root
""")
        self._write("cups-pdf.conf", self._pdf_settings())
        cupsd = ["cupsd", "-f", "-c", f"{self.etc}/cupsd.conf", "-s", f"{self.etc}/cups-files.conf"]
        private = subprocess.run(["unshare", "-m", "--propagation", "private", "true"],
                                 capture_output=True).returncode == 0
        if private:
            command = ["unshare", "-m", "--propagation", "private", "sh", "-c",
                       f'mount --bind "{self.etc}" /etc/cups && exec "$@"', "cupsd", *cupsd]
        else:
            # The queue's own settings file, by the name cups-pdf looks for.
            name = f"tovelin-e2e-{os.getpid()}"
            self.queue_conf = f"/etc/cups/cups-pdf-{name}.conf"
            with open(self.queue_conf, "w", encoding="utf-8") as f:
                f.write(self._pdf_settings())
            self.device = f"cups-pdf:/{name}"
            command = cupsd
        print(f"private CUPS in {self.root} "
              f"({'own mount namespace' if private else 'queue settings ' + self.queue_conf})",
              flush=True)
        with open(os.path.join(r, "log", "cupsd.out"), "w") as log:
            self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
        e2e._poll("the private CUPS socket", lambda: os.path.exists(self.socket), 20)
        env = self.env()
        subprocess.run(["lpadmin", "-p", QUEUE, "-E", "-v", self.device, "-P", PPD,
                        # Text survives the trip through PostScript only with
                        # cairo's renderer; the others make fonts without
                        # character names, and a reader sees symbols.
                        "-o", "pdftops-renderer-default=pdftocairo"],
                       env=env, check=True, capture_output=True)
        subprocess.run(["lpadmin", "-d", QUEUE], env=env, check=True, capture_output=True)
        e2e._poll("the queue to accept jobs",
                  lambda: "accepting" in subprocess.run(["lpstat", "-a", QUEUE], env=env,
                                                        capture_output=True, text=True).stdout, 20)
        return self

    def env(self):
        return dict(os.environ, CUPS_SERVER=self.socket)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.queue_conf and os.path.exists(self.queue_conf):
            os.remove(self.queue_conf)
        shutil.rmtree(self.root, ignore_errors=True)

    def printed(self):
        return sorted(glob.glob(os.path.join(self.out, "*.pdf")))

    def wait_printed(self, before):
        """The one new file the printer wrote, once the job is done."""
        def done():
            new = [p for p in self.printed() if p not in before]
            if len(new) != 1:
                return None
            jobs = subprocess.run(["lpstat", "-o", QUEUE], env=self.env(), capture_output=True,
                                  text=True).stdout
            if jobs.strip():
                return None
            return new[0] if pages(new[0]) else None
        return e2e._poll("the printed PDF", done, 60)

    def log(self):
        path = os.path.join(self.root, "log", "error_log")
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-40:])


def pdfinfo(path, *args):
    return subprocess.run(["pdfinfo", *args, path], capture_output=True, text=True).stdout


def pages(path):
    m = re.search(r"^Pages:\s+(\d+)", pdfinfo(path), re.M)
    return int(m.group(1)) if m else 0


def page_sizes(path):
    n = pages(path)
    info = pdfinfo(path, "-f", "1", "-l", str(n))
    return [(float(w), float(h)) for w, h in
            re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)]


def page_text(path, page):
    """The words of one page in reading order: how the lines are cut into
    blocks and spaced may differ between two writers of the same page."""
    text = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), path, "-"],
                          capture_output=True, text=True, check=True).stdout
    return text.split()


def page_letters(path, page):
    """The letters of one page, in no order: names drawn along the line of
    their chair come out of a reader in pieces, cut and ordered as each
    writer's turned lines happen to fall."""
    return sorted("".join(page_text(path, page)))


class PrintJourney(e2e.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cups = PrivateCups().start()
        os.environ["CUPS_SERVER"] = cls.cups.socket

    @classmethod
    def tearDownClass(cls):
        os.environ.pop("CUPS_SERVER", None)
        cls.cups.stop()

    def export(self, app, entry, target):
        app.click(app.find("push button", "Export"))
        app.click(app.find("menu item", entry))
        dialog = app.find("dialog", "Export", timeout=60)
        name = app.find("text", "File name:", root=dialog)
        app.focus_text(name)
        app.type(target)
        app.key("Return")
        app.gone("dialog", "Export")
        pdf = target + ".pdf"
        e2e._poll("the exported PDF", lambda: os.path.exists(pdf) and pages(pdf), 30)
        # The note that offers to open what was saved.
        note = app.find(name="Export saved")
        app.find("push button", "Open", root=note)
        app.find("push button", "Show in Folder", root=note)
        return pdf

    def print_document(self, app, entry, document):
        before = self.cups.printed()
        app.click(app.find("push button", "Print"))
        try:
            app.click(app.find("menu item", entry))
        except e2e.NotFound:
            app.screenshot("/tmp/w22-print-fail.png")
            raise
        dialog = app.find("dialog", f"Print “{document}”", timeout=60)
        app.click(app.find("push button", "Print", root=dialog))
        app.gone("dialog", f"Print “{document}”", timeout=30)
        try:
            return self.cups.wait_printed(before)
        except e2e.NotFound:
            print(self.cups.log())
            raise

    def assert_same_pages(self, printed, exported, turned_text=False):
        self.assertEqual(pages(printed), pages(exported))
        for (pw, ph), (ew, eh) in zip(page_sizes(printed), page_sizes(exported), strict=True):
            self.assertAlmostEqual(pw, ew, delta=1)
            self.assertAlmostEqual(ph, eh, delta=1)
        for n in range(1, pages(exported) + 1):
            with self.subTest(page=n):
                if turned_text:
                    self.assertEqual(page_letters(printed, n), page_letters(exported, n))
                else:
                    self.assertEqual(page_text(printed, n), page_text(exported, n))

    def test_every_printout_prints_the_pages_it_exports(self):
        with e2e.Session(["-demo", "-seat"]) as app:
            app.wait_plans(lambda p: e2e.event_named(p, "Sample wedding"))
            app.maximize()
            plans = app.plans()
            exports = os.path.join(app.home, "exports")
            os.makedirs(exports)
            keep = os.environ.get("TOVELIN_PRINT_KEEP")
            for i, (entry, print_entry, document) in enumerate(DOCUMENTS):
                with self.subTest(document=document):
                    exported = self.export(app, entry, os.path.join(exports, f"doc{i}"))
                    printed = self.print_document(app, print_entry, document)
                    # The window shows seats, so the chart has its chairs.
                    self.assert_same_pages(printed, exported,
                                           turned_text=document == "Seating chart")
                    if keep:
                        os.makedirs(keep, exist_ok=True)
                        shutil.copy(exported, os.path.join(keep, f"{i}-exported.pdf"))
                        shutil.copy(printed, os.path.join(keep, f"{i}-printed.pdf"))
            # Cancelling the print dialog prints nothing.
            before = self.cups.printed()
            app.click(app.find("push button", "Print"))
            app.click(app.find("menu item", "Seating chart"))
            app.find("dialog", "Print “Seating chart”")
            app.key("Escape")
            app.gone("dialog", "Print “Seating chart”")
            time.sleep(2)
            self.assertEqual(self.cups.printed(), before)
            self.assertEqual(app.find_all("alert"), [])
            # Printing never touched the plans.
            self.assertEqual(app.plans(), plans)


class NoPrintServerJourney(e2e.TestCase):
    """A machine with no print server at all, as in CI: nothing answers on
    the socket the print system looks for. The print dialog still prints:
    it opens on printing to a PDF file named as the export would be."""

    @classmethod
    def setUpClass(cls):
        cls.nowhere = tempfile.mkdtemp(prefix="tovelin-no-cups-")
        os.environ["CUPS_SERVER"] = os.path.join(cls.nowhere, "cups.sock")

    @classmethod
    def tearDownClass(cls):
        os.environ.pop("CUPS_SERVER", None)
        shutil.rmtree(cls.nowhere, ignore_errors=True)

    def test_print_writes_a_pdf_file_without_any_printer(self):
        with e2e.Session(["-demo", "-seat"]) as app:
            app.wait_plans(lambda p: e2e.event_named(p, "Sample wedding"))
            plans = app.plans()
            app.click(app.find("push button", "Print"))
            app.click(app.find("menu item", "List by table"))
            dialog = app.find("dialog", "Print “List by table”", timeout=60)
            app.click(app.find("push button", "Print", root=dialog))
            app.gone("dialog", "Print “List by table”", timeout=30)
            name = "Sample wedding - List by table.pdf"
            candidates = [os.path.join(app.home, "Documents", name), os.path.join(app.home, name)]
            e2e._poll("the printed PDF",
                      lambda: any(os.path.exists(c) and pages(c) for c in candidates), 30)
            printed = next(c for c in candidates if os.path.exists(c))
            self.assertIn("Sample wedding: tables", " ".join(page_text(printed, 1)))
            self.assertEqual(app.find_all("alert"), [])
            # The note tells where the file went, as for an export.
            app.find(name="Export saved")
            self.assertEqual(app.plans(), plans)


if __name__ == "__main__":
    e2e.main()
