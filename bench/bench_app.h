#pragma once

// What the benchmarks that time the real window share: its plans file and
// a save dialog that answers at once.

#include "model/records.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/actions/sheet_presenter.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace tovelin::bench {

/// Writes the plans file of one selected event into `dir`; its path.
inline QString writePlans(const QTemporaryDir& dir, const std::shared_ptr<SettingsStore>& settings,
                          const Event& e)
{
    const QString file = dir.filePath(u"Tovelin.json"_qs);
    Store seed(file, settings);
    seed.addEvent(e.name);
    seed.change([&](Event& current) {
        const QUuid id = current.id;
        current = e;
        current.id = id;
    });
    return file;
}

/// Answers the save dialog at once with one path; every message shown is
/// kept as a failure.
class SaveTo final : public SheetPresenter
{
public:
    explicit SaveTo(QString path) : path_(std::move(path)) {}
    void askSavePath(QWidget*, const SaveRequest&,
                     std::function<void(std::optional<QString>)> done) override
    {
        ++saves;
        done(path_);
    }
    void showMessage(QWidget*, const QString& text, std::function<void()> dismissed) override
    {
        failures.append(text);
        dismissed();
    }
    int saves = 0;
    QStringList failures;

private:
    QString path_;
};

} // namespace tovelin::bench
