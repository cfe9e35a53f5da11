#pragma once

#include "teacher/bank_check.h"

#include <vector>

namespace qv {

// What in a bank is not broken but would cost a correct program points; the check lists these
// as warnings, which do not make it fail.
std::vector<BankFinding> bankWarnings(const std::vector<BankRecord>& records);

}  // namespace qv
