#pragma once

// The seating score computed the plain way, to hold the rules' faster one to.

#include "rules/score.h"

namespace tovelin::reference {

SeatingScore scoreSeating(const Event& e);

} // namespace tovelin::reference
