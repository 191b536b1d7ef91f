#pragma once

// Whether tables are drawn with their chairs around them or with the names
// listed inside. The floor plan and the printed seating chart follow the same
// choice, which the View menu sets and the settings remember.

namespace tovelin {

class Store;

/// On unless the user turned it off.
bool seatsShown(const Store& store);
void setSeatsShown(Store& store, bool shown);

} // namespace tovelin
