#pragma once

#include "teacher/bank_check.h"

#include <map>
#include <vector>

namespace qv {

// Checks the keys of a bank's records (in stored order) as the login counts and draws sets:
// keys outside 101..32705, items outside 1 to 5, repeated keys, sets above the set count, a set
// count the login refuses, sets lacking an item. Returns the records that can be drawn, by set
// and item (the first of a repeated key). records must not be empty.
std::map<int, std::map<int, const BankRecord*>> checkKeys(const std::vector<BankRecord>& records,
                                                          std::vector<BankFinding>& findings);

}  // namespace qv
