#pragma once

// How commands reach the plans file. Reading commands decode the file
// themselves; editing commands go through the same Store as the app, but
// only after making sure the file reads, so that the companion never moves
// aside or overwrites a file it cannot read.

#include "cli/commands.h"
#include "model/records.h"
#include "store/plans_lock.h"
#include "store/store.h"

#include <memory>
#include <optional>

namespace tovelin::cli {

/// Reads and decodes the file and repairs each event as the app does on
/// loading (the file is not written). A missing file is an empty plan. On
/// failure prints why to ctx.err and returns nullopt.
std::optional<QList<Event>> readPlans(Context& ctx);

/// The plans opened for editing: the lock on the file, held for as long as
/// this lives, and a store on it.
struct EditedPlans
{
    std::shared_ptr<PlansLock> lock;
    std::unique_ptr<Store> store;

    explicit operator bool() const { return bool(store); }
    Store* operator->() const { return store.get(); }
    Store& operator*() const { return *store; }
};

/// How long an editing command waits for another command to finish with the
/// plans before giving up.
constexpr int kLockWaitMs = 5000;

/// Takes the plans lock (waiting a little for another command, not at all
/// for the app), clears what killed saves left behind, and makes a store on
/// ctx.file for editing; empty after printing why the file cannot be used.
/// The store keeps its selection in memory only, so the app's selected event
/// is left alone.
EditedPlans openStore(Context& ctx);

/// The first event with that id or (canonically) that name; prints an error
/// and returns null when there is none.
const Event* findEvent(Context& ctx, const QList<Event>& events, const QString& nameOrId);

/// Whether the latest edit reached the disk; if not, prints
/// "{what} could not be saved to {file}: {reason}." and returns false.
bool savedOrSay(Context& ctx, const Store& store, const QString& what);

/// findEvent on the store's events, then selects it.
std::optional<QUuid> selectEvent(Context& ctx, Store& store, const QString& nameOrId);

} // namespace tovelin::cli
