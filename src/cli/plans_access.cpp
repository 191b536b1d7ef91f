#include "cli/plans_access.h"

#include "model/plan_file.h"
#include "model/text.h"
#include "rules/seating.h"

#include <QFileInfo>

namespace tovelin::cli {

namespace {

// The app moves an undecodable file aside; the companion never does, even
// when the file turns unreadable between its own check and the store's read:
// a move it cannot make leaves the store blocked and the file in place.
class NoMoveFiles final : public PlanFiles
{
public:
    bool rename(const QString&, const QString&) override { return false; }
};

} // namespace

std::optional<QList<Event>> readPlans(Context& ctx)
{
    PlanFiles files;
    if (!files.exists(ctx.file))
        return QList<Event>{};
    const auto bytes = files.read(ctx.file);
    if (!bytes) {
        ctx.err << "The plans file " << ctx.file << " could not be read.\n";
        return std::nullopt;
    }
    auto decoded = PlanFile::decode(*bytes);
    if (!decoded.ok()) {
        ctx.err << "The plans file " << ctx.file << " cannot be opened: " << decoded.error << "\n";
        return std::nullopt;
    }
    // Every reader sees the plans as the app shows them after loading; the
    // file itself is not touched.
    for (Event& e : *decoded.events)
        makeConsistent(e);
    return std::move(*decoded.events);
}

EditedPlans openStore(Context& ctx)
{
    EditedPlans plans;
    plans.lock = std::make_shared<PlansLock>(ctx.file);
    if (!plans.lock->tryLock(0) && plans.lock->heldElsewhere()) {
        // The app keeps its lock until it quits: waiting would not help.
        if (plans.lock->holder() == PlansLock::Holder::app || !plans.lock->tryLock(kLockWaitMs)) {
            if (plans.lock->holder() == PlansLock::Holder::companion)
                ctx.err << "Another tovelin-cli command is working on these plans; try again when "
                           "it has finished, or work on a copy with --file.\n";
            else
                ctx.err << "Tovelin is open with these plans; close it first, or work on a copy "
                           "with --file.\n";
            return {};
        }
    }
    // Without a lock file (a missing or read-only folder) nothing can be
    // saved there either; the save says so.
    if (plans.lock->isLocked())
        PlanFiles::removeLeftovers(ctx.file);

    if (!readPlans(ctx))
        return {};
    plans.store = std::make_unique<Store>(ctx.file, std::make_shared<MemorySettingsStore>(),
                                          std::make_shared<NoMoveFiles>());
    // Should the lock file go while the command runs, the save takes it
    // again, or refuses, rather than write beside another writer.
    plans.store->setLock(plans.lock, false);
    // The file read a moment ago; if it changed in between, leave it be.
    if (plans.store->loadProblem() || plans.store->savingBlocked()) {
        ctx.err << "The plans file " << ctx.file << " changed while it was being opened.\n";
        return {};
    }
    return plans;
}

const Event* findEvent(Context& ctx, const QList<Event>& events, const QString& nameOrId)
{
    const auto id = parseId(nameOrId.trimmed());
    for (const Event& e : events) {
        if ((id && e.id == *id) || sameText(e.name, nameOrId))
            return &e;
    }
    ctx.err << "No event is called " << nameOrId << ".\n";
    return nullptr;
}

bool savedOrSay(Context& ctx, const Store& store, const QString& what)
{
    const auto& failure = store.saveFailure();
    if (!failure)
        return true;
    ctx.err << what << " could not be saved to " << ctx.file << ": " << failure->reason() << ".\n";
    return false;
}

std::optional<QUuid> selectEvent(Context& ctx, Store& store, const QString& nameOrId)
{
    const Event* e = findEvent(ctx, store.events(), nameOrId);
    if (!e)
        return std::nullopt;
    const QUuid id = e->id;
    store.setCurrentID(id);
    return id;
}

} // namespace tovelin::cli
