#pragma once

// The words for one step of a plan, found by comparing the event before and
// after it, since a step keeps no name of its own: what undo says it took
// back ("Undone: seat Grace Hopper") and what a screen reader hears when the
// step is done ("Grace Hopper seated at Table 2, seat 1"). Plain functions on
// values; the few that run a step only add the announcement to it.

#include "model/records.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tovelin {

class Store;

/// The step as an order: "seat Grace Hopper", "move Table 3", "add 4
/// guests"; "plan change" when it is none of those.
QString stepName(const Event& before, const Event& after);
/// The step's result as announced when it is done: "Table 6 added", "Table
/// 3 moved", "Grace Hopper seated at Table 2, seat 1"; empty when the step
/// is none of those.
QString stepResult(const Event& before, const Event& after);

/// `store.change(edit)`, then announces the result on behalf of `context`'s
/// window.
void changeAnnounced(Store& store, QWidget* context, const std::function<void(Event&)>& edit);
/// Undo or redo, announced as "Undone: …" / "Redone: …"; nothing when there
/// is no step to take.
void undoAnnounced(Store& store, QWidget* context);
void redoAnnounced(Store& store, QWidget* context);

} // namespace tovelin
