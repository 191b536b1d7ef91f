// Pictures of the guest panel for the documentation, made from the real
// widgets on the sample wedding. Not part of the test run; make them with
//   guests_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// (TOVELIN_SCREENSHOTS names another folder; TOVELIN_DARK=1 uses a dark
// palette, to check that everything stays readable there).

#include "guest_fixture.h"

#include "rules/seating.h"
#include "ui/guests/guest_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>

namespace tovelin::testing {
namespace {

QString outputFolder()
{
    const QString chosen = qEnvironmentVariable("TOVELIN_SCREENSHOTS");
    return chosen.isEmpty() ? QStringLiteral(TOVELIN_TEST_DATA "/../../docs/screenshots") : chosen;
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(10, 132, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::Light, QColor(45, 45, 48));
    return p;
}

class GuestScreenshots : public GuestPanelTest
{
protected:
    void SetUp() override
    {
        previous_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        if (qEnvironmentVariableIntValue("TOVELIN_DARK"))
            QApplication::setPalette(darkPalette());
        QDir().mkpath(outputFolder());
    }

    void TearDown() override
    {
        GuestPanelTest::TearDown();
        QApplication::setPalette(previous_);
    }

    void save(const QImage& image, const char* name)
    {
        const QString file = outputFolder() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    // The sample wedding with everyone seated, then a plan in progress:
    // some replies in, a few guests not yet seated, one declined guest still
    // at a table, dietary needs, children and a keep-apart clash.
    void prepare()
    {
        start({QStringLiteral("-demo"), QStringLiteral("-seat")});
        app_->window().resize(1280, 800);
        store().change([](Event& e) {
            QList<Guest>& g = e.guests;
            for (qsizetype i = 0; i < g.size(); ++i)
                g[i].rsvp = i % 7 == 3   ? QStringLiteral("maybe")
                            : i % 5 == 4 ? QString()
                                         : QStringLiteral("yes");
            for (const int i : {1, 9, 15, 22, 30})
                unseat(e, g[i].id);
            g[9].rsvp = QStringLiteral("no");
            g[12].rsvp = QStringLiteral("no");
            g[2].dietary = QStringLiteral("Nut allergy");
            g[21].dietary = QStringLiteral("Gluten-free");
            g[15].child = true;
            g[24].child = true;
            // Two guests of one table who must be kept apart.
            for (qsizetype i = 1; i < g.size(); ++i) {
                if (g[i].tableID && g[i].tableID == g[i - 1].tableID && !g[i].locked && i > 40) {
                    e.apart.append(Apart{g[i - 1].id, g[i].id});
                    break;
                }
            }
        });
        QApplication::processEvents();
    }

    QPalette previous_;
};

TEST_F(GuestScreenshots, DISABLED_Panel)
{
    prepare();
    save(panel().grab().toImage(), "guest-panel.png");

    panel().checkInSwitch()->setChecked(true);
    // Arrivals among the rows in view.
    QList<QUuid> arrived;
    for (const int row : {1, 3, 7, 8, 10, 13}) {
        if (const auto g = model().guestAt(model().index(row, 0)))
            arrived << g->id;
    }
    store().change([&](Event& e) {
        for (Guest& g : e.guests) {
            if (arrived.contains(g.id))
                g.arrived = true;
        }
    });
    QApplication::processEvents();
    save(panel().grab().toImage(), "guest-panel-checkin.png");
}

TEST_F(GuestScreenshots, DISABLED_Menu)
{
    prepare();
    // The menu of a seated guest in a clash, with "Seat at" open.
    const Event e = event();
    QUuid chosen;
    for (const Apart& p : e.apart)
        chosen = p.b;
    const QModelIndex row =
        model().index(model().rowOf(chosen, GuestListModel::Section::seated), 0);
    ASSERT_TRUE(row.isValid());
    list().scrollTo(row, QAbstractItemView::PositionAtCenter);
    list().setCurrentIndex(row);
    QApplication::processEvents();

    QWidget* window = &app_->window();
    const QRect rowRect = list().visualRect(row);
    // Below the row, so the row's clash marker and table stay in view.
    const QPoint at = list().viewport()->mapToGlobal(rowRect.bottomLeft() + QPoint(40, 2));
    QMenu* menu = panel().contextMenuFor(chosen, window);
    menu->popup(at);
    QMenu* seatAt = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->menu() && a->text() == QLatin1String("Seat at"))
            seatAt = a->menu();
    }
    ASSERT_NE(seatAt, nullptr);
    menu->setActiveAction(seatAt->menuAction());
    const QRect item = menu->actionGeometry(seatAt->menuAction());
    seatAt->popup(menu->mapToGlobal(QPoint(menu->width() - 4, item.top() - 4)));
    QApplication::processEvents();

    // The panel with the two menus drawn where they stand on screen.
    const QPoint origin = panel().mapToGlobal(QPoint(0, 0));
    QRect area(origin, panel().size());
    area |= menu->geometry();
    area |= seatAt->geometry();
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(window->palette().color(QPalette::Window));
    {
        QPainter p(&image);
        p.drawPixmap(origin - area.topLeft(), panel().grab());
        p.drawPixmap(menu->geometry().topLeft() - area.topLeft(), menu->grab());
        p.drawPixmap(seatAt->geometry().topLeft() - area.topLeft(), seatAt->grab());
    }
    save(image, "guest-menu.png");
    seatAt->close();
    menu->close();
    delete menu;
}

TEST_F(GuestScreenshots, DISABLED_Editor)
{
    prepare();
    QUuid chosen;
    for (const Apart& p : event().apart)
        chosen = p.a;
    store().change([&](Event& e) {
        // A second partner at another table, and someone to sit with.
        e.apart.append(Apart{chosen, e.guests[5].id});
        e.together.append(Apart{e.guests[e.guests[40].id == chosen ? 41 : 40].id, chosen});
    });
    panel().openEditor(chosen);
    GuestEditor* editor = panel().editor();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    save(editor->grab().toImage(), "guest-editor.png");
    editor->reject();
}

} // namespace
} // namespace tovelin::testing
