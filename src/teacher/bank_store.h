#pragma once

#include "exam/question_bank.h"

#include <vector>

namespace qv {

// Builds an encrypted bank at hostPath from records (in this order), replacing an existing
// file atomically; on failure (BankError) nothing is left at hostPath but what was there.
void writeBank(const QString& hostPath, const std::vector<BankRecord>& records);

}  // namespace qv
