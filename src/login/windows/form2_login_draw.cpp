// The draw of the login window: prepares the student folder (fresh or resumed), assembles the
// question texts and reports the paper drawn.
#include "exam/exam_state.h"
#include "examfiles/exam_file_writer.h"
#include "login/exam_claim.h"
#include "login/login_failures.h"
#include "login/login_texts.h"
#include "login/paper_draw.h"
#include "login/windows/form2_login.h"
#include "platform/dialogs.h"

namespace qv {

void Form2::CreateFile(int16_t n) {
    writeExamFiles(ExamFilesContext::fromExamState(ExamState::get()), n);
}

void Form2::draw() {
    ImgWait->show();
    // The draw does not yield to the event loop, so the picture is painted now.
    ImgWait->repaint();
    if (!ensureBank()) {
        ImgWait->hide();
        return;
    }
    try {
        if (drawPaper(ExamState::get(), resumeAccepted_).outcome ==
            DrawResult::Outcome::NoTimeToResume) {
            ImgWait->hide();
            dialogs().messageBox(login_messages::noTimeToResume(ExamState::get().StudentDir));
            releaseStudentFolder();
            // Back to the password step, where the proctor may choose a fresh draw instead.
            resumeAccepted_ = false;
            showStep(LoginStep::CheckPassword);
            TxtKey->clear();
            Frame5->show();
            TxtKey->setFocus();
            return;
        }
    } catch (const FolderInUseError& error) {
        ImgWait->hide();
        refuseFolderInUse(error.holder());
        return;
    } catch (...) {
        ImgWait->hide();
        reportFailure(std::current_exception());
        return;
    }
    emit paperDrawn(resumeAccepted_);
}

void Form2::reportFailure(std::exception_ptr failure) {
    QString text;
    try {
        std::rethrow_exception(failure);
    } catch (const ExamFileError& error) {
        text = QStringLiteral("生成考生文件失败。") + error.studentMessage() +
               QStringLiteral("\r考生文件不完整,请重新抽取试题。");
    } catch (...) {
        text = describeLoginFailure(std::current_exception());
    }
    dialogs().messageBox(login_messages::failure(text));
}

}  // namespace qv
