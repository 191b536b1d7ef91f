#pragma once

// How commands reach the plans file. Reading commands decode the file
// themselves; editing commands go through the same Store as the app, but
// only after making sure the file reads, so that the companion never moves
// aside or overwrites a file it cannot read.

#include "cli/commands.h"
#include "model/records.h"
#include "store/store.h"

#include <memory>
#include <optional>

namespace tovelin::cli {

/// Reads and decodes the file and repairs each event as the app does on
/// loading (the file is not written). A missing file is an empty plan. On
/// failure prints why to ctx.err and returns nullopt.
std::optional<QList<Event>> readPlans(Context& ctx);

/// A store on ctx.file for editing, or null after printing why the file
/// cannot be used. The store keeps its selection in memory only, so the
/// app's selected event is left alone.
std::unique_ptr<Store> openStore(Context& ctx);

/// The first event with that id or (canonically) that name; prints an error
/// and returns null when there is none.
const Event* findEvent(Context& ctx, const QList<Event>& events, const QString& nameOrId);

/// Whether the selected event, exactly as the store holds it, is in the
/// plans file on disk. The store keeps quiet about failed writes; a command
/// that someone waits for reads back what reached the disk.
bool currentReachedDisk(Context& ctx, const Store& store);

/// findEvent on the store's events, then selects it.
std::optional<QUuid> selectEvent(Context& ctx, Store& store, const QString& nameOrId);

} // namespace tovelin::cli
