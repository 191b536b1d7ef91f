#pragma once

#include "model/records.h"

namespace tovelin::Demo {

inline constexpr const char* kName = "Sample wedding";

/// A fresh sample wedding with new ids: 74 guests in households and circles
/// of friends, ten tables, a reserved top table with six locked guests.
Event event();

} // namespace tovelin::Demo
