#pragma once

namespace qv {

// Brings the program's visible windows to the front, giving the focus to the one the student
// works in (an open message box, the main exam window, or whichever window is shown); the exam
// bar when it is all that is shown.
void bringProgramToFront();

}  // namespace qv
