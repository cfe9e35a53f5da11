#pragma once

namespace qv {

// Wires the windows together and shows the start screen.
void startExamination();
// Shows the set-up check window ("环境检查") on its own, as its desktop-menu entry starts it.
void startCheckWindow();

}  // namespace qv
