#pragma once

#include "exam/exam_state.h"
#include "question_texts.h"

namespace qv {

// The draw of the login, fresh or resumed, on the exam state: the bank is read before any file
// is touched (a missing record must not cost the student the earlier work), then the student
// folder is claimed for the rest of the program, then either it is deleted, created again and
// the whole paper written, the time file last (so it only stands beside a complete paper), or,
// on a resume, the remaining time is read from the time file. The three questions go into the
// exam state.
struct DrawResult {
    enum class Outcome {
        Drawn,
        // A resume found no time file to go on with: nothing was changed, but the folder is
        // still claimed until the caller has told the proctor (releaseStudentFolder).
        NoTimeToResume,
    };
    Outcome outcome = Outcome::Drawn;
};

// Throws FolderInUseError when another program holds the folder (nothing was claimed), or the
// bank's, the writers' and the folder's errors, after giving the claim back.
DrawResult drawPaper(ExamState& state, bool resume);

}  // namespace qv
