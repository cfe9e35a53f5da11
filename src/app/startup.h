#pragma once

namespace qv {

class PracticeRecord;
class SingleInstance;

// A later start of the program on the same drive C: asks the running program to come to the
// front and returns the exit status (0 once it answered). Nothing is written.
int handOverToRunningProgram(SingleInstance& instance);

// Wires the windows together and shows the start screen. The instance is given back when the
// program ends, and a later start brings this program's windows to the front.
// Gradings go into the practice record.
void startExamination(SingleInstance& instance, PracticeRecord& record);
// Shows the set-up check window ("环境检查") on its own, as its desktop-menu entry starts it.
void startCheckWindow();
// Shows the practice record window ("练习记录") on its own, as its desktop-menu entry starts it.
void startRecordWindow(PracticeRecord& record);

}  // namespace qv
