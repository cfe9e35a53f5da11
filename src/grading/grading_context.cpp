#include "grading_context.h"

#include "exam/exam_state.h"
#include "platform/paths.h"

#include <stdexcept>

namespace qv {

// Builds the grading context from the exam in progress and throws when its bank connection is
// absent or closed; the context refers to the state's bank and GradeNotes, so the state must
// outlive it.
GradingContext contextFromExamState(ExamState& state) {
    if (!state.BankConn || !state.BankConn->isOpen()) {
        throw std::logic_error("grading needs an open question bank");
    }
    return GradingContext{state.SetNo, DrivePaths::toHost(state.StudentDir), *state.BankConn,
                          state.GradeNotes};
}

}  // namespace qv
