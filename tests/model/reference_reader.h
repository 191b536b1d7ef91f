#pragma once

#include "model/plan_file.h"

namespace tovelin::reference {

/// The same contract as PlanFile::decode, on top of QJsonDocument.
PlanFile::Decoded decode(const QByteArray& bytes);

} // namespace tovelin::reference
