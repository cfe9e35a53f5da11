/*
 * Runs the draw on the exam state without touching any window and leaves every message to the
 * caller. A resume without a time file is reported as NoTimeToResume. Other errors propagate,
 * after the folder claim is given back.
 */
#include "paper_draw.h"

#include "exam/student_folder.h"
#include "exam/time_file.h"
#include "exam/vocabulary.h"
#include "exam_claim.h"
#include "examfiles/exam_files_context.h"
#include "examfiles/paper_folder.h"

namespace qv {

DrawResult drawPaper(ExamState& state, bool resume) {
    QuestionTexts texts;
    try {
        texts = assembleQuestionTexts(
            state.StudentDir, readStoredQuestionTexts(*state.BankConn, state.SetNo), state.SetNo);
        // From here to the end of the program the folder is this examination's.
        claimStudentFolder(state.StudentDir);
        if (resume) {
            const std::optional<int16_t> left = readTimeFile(state.StudentDir);
            if (!left) return {DrawResult::Outcome::NoTimeToResume};
            state.TimeLeft = *left;
            removeTimeFileLeftovers(state.StudentDir);
        } else {
            recreateStudentFolder(state.StudentDir);
            writePaperItems(ExamFilesContext::fromExamState(state));
            state.TimeLeft = kExamSeconds;
            writeTimeFile(state.StudentDir, state.TimeLeft);
        }
    } catch (const FolderInUseError&) {
        throw;
    } catch (...) {
        // The examination did not start: the folder is free again.
        releaseStudentFolder();
        throw;
    }
    // The question texts reach the exam state only on a completed draw; a throw or NoTimeToResume
    // leaves the earlier ones in place.
    state.QuestionRtf1 = texts.rtf1;
    state.QuestionRtf2 = texts.rtf2;
    state.QuestionRtf3 = texts.rtf3;
    return {DrawResult::Outcome::Drawn};
}

}  // namespace qv
