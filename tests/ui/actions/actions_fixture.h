#pragma once

// The real window on a scratch plans file, with the plan actions' dialogs
// answered by the test instead of a person.

#include "exchange/qt_printers.h"
#include "ui/shell_fixture.h"

#include "ui/actions/plan_action_sheets.h"
#include "ui/actions/plan_action_state.h"
#include "ui/actions/plan_actions.h"

#include "ui/actions/background_job.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace tovelin::testing {

/// Records what the window asked for and answers as told.
class ScriptedSheets final : public SheetPresenter
{
public:
    void askSavePath(QWidget*, const SaveRequest& request,
                     std::function<void(std::optional<QString>)> done) override
    {
        requests.push_back(request);
        done(answer ? answer(request) : std::nullopt);
    }

    void showMessage(QWidget*, const QString& text, std::function<void()> dismissed) override
    {
        messages.append(text);
        dismiss = std::move(dismissed);
    }

    void askPrinter(QWidget*, QPrinter& printer, const QString& title, int pageCount,
                    std::function<void(bool)> done) override
    {
        printTitles.append(title);
        printPageCounts.push_back(pageCount);
        done(printWith ? printWith(printer) : false);
    }

    void showSaved(QWidget*, const QString& path) override { saved.append(path); }

    /// The chosen path for a request; unset or nothing: the user cancels.
    std::function<std::optional<QString>(const SaveRequest&)> answer;
    /// Sets the printer up as a user would in the print dialog and answers
    /// whether to print; unset: the user cancels.
    std::function<bool(QPrinter&)> printWith;
    QStringList printTitles;
    std::vector<int> printPageCounts;
    QStringList saved;
    std::vector<SaveRequest> requests;
    QStringList messages;
    std::function<void()> dismiss;
};

class ActionsTest : public ShellTest
{
protected:
    /// Starts the window with scripted dialogs.
    TovelinApp& startScripted()
    {
        TovelinApp& app = start();
        app.planActions().sheets().setPresenter(sheets_);
        return app;
    }

    PlanActions& actions() const { return app_->planActions(); }
    Store& store() const { return app_->store(); }

    /// Waits until the document work an entry started has ended: printouts
    /// are built off the window's thread.
    void finishJob()
    {
        QElapsedTimer waited;
        waited.start();
        while (actions().job() && waited.elapsed() < 60000)
            QTest::qWait(5);
        ASSERT_EQ(actions().job(), nullptr) << "the document work did not end";
        settle();
    }

    /// Triggers a menu entry and waits for the work it started.
    void run(QAction* entry)
    {
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        finishJob();
    }

    /// The entry of one of the toolbar's menus with this text.
    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                return a;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    /// Adds an event named `name` and makes it hold exactly these tables
    /// and guests, as one step.
    void makeEvent(const QString& name, const QList<SeatTable>& tables,
                   const QList<Guest>& guests = {})
    {
        store().addEvent(name);
        store().change([&](Event& e) {
            e.tables = tables;
            e.guests = guests;
        });
    }

    static SeatTable tableAt(double y, qint64 seats = 8)
    {
        SeatTable t;
        t.name = QStringLiteral("Table at %1").arg(y);
        t.y = y;
        t.seats = seats;
        return t;
    }

    static QList<Guest> guests(int n)
    {
        QList<Guest> list;
        for (int i = 0; i < n; ++i) {
            Guest g;
            g.name = QStringLiteral("Guest %1").arg(i + 1);
            list.append(g);
        }
        return list;
    }

    std::shared_ptr<ScriptedSheets> sheets_ = std::make_shared<ScriptedSheets>();
};

} // namespace tovelin::testing
