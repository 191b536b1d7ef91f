#pragma once

// Starts the real application shell on a scratch plans file with in-memory
// settings, under whatever platform the test program runs on (offscreen).

#include "store/plan_files.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tovelin::testing {

/// What "-demo" asks of the window, and "-demo -seat" when `seated`.
inline StartOptions sampleWedding(bool seated = false)
{
    StartOptions options;
    options.demo = true;
    options.seat = seated;
    return options;
}

/// The file's bytes; empty when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ShellTest : public ::testing::Test
{
protected:
    QString plansFile() const { return dir_.filePath(QStringLiteral("Tovelin.json")); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    /// Makes the application on the scratch file and shows its window; the
    /// work done on first show (message, start-up switches) has run when
    /// this returns.
    TovelinApp& start(const StartOptions& options = {},
                      std::shared_ptr<PlanFiles> files = std::make_shared<PlanFiles>())
    {
        app_ = std::make_unique<TovelinApp>(
            std::make_unique<Store>(plansFile(), settings_, std::move(files)), options);
        QSignalSpy shown(&app_->window(), &RootWindow::firstShown);
        app_->window().show();
        if (shown.isEmpty()) {
            EXPECT_TRUE(shown.wait(2000));
        }
        return *app_;
    }

    /// Runs pending deletions (closed dialogs delete themselves later).
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        app_.reset();
        settle();
    }

    QTemporaryDir dir_;
    std::shared_ptr<MemorySettingsStore> settings_ = std::make_shared<MemorySettingsStore>();
    std::unique_ptr<TovelinApp> app_;
};

} // namespace tovelin::testing
