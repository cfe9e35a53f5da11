#pragma once

#include "teacher/bank_check.h"

#include <map>
#include <vector>

namespace qv {

// The files the exam file writer and then the reference answer writer put into the student
// folder for the records of one set (item number → record), in the order they write them.
// Reports a name that is the program's own (the time file "tovo.tim", the backup folder "WARN")
// and a file that overwrites another one with other content: a module named as an item's form,
// an output file named as a data file, two items writing one output file. A reference answer
// replacing the exam file of its own item (form, project, second form, picture) is what it is
// for. Names are compared without regard to case, as Windows opens them.
void checkSetFiles(const std::map<int, const BankRecord*>& items,
                   std::vector<BankFinding>& findings);

}  // namespace qv
