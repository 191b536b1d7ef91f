/*
 * Keeps the show-seats choice in the store's settings as the text "true" or "false"; reading
 * treats every other value as on.
 */
#include "ui/common/show_seats.h"

#include "store/store.h"

namespace tovelin {

namespace {

const QString kKey = QStringLiteral("showSeats");

} // namespace

bool seatsShown(const Store& store)
{
    return store.settings().text(kKey) != QStringLiteral("false");
}

void setSeatsShown(Store& store, bool shown)
{
    store.settings().setText(kKey, shown ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace tovelin
