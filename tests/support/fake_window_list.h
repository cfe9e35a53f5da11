#pragma once

#include "platform/window_list.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace qv {

// Stands in for the desktop in tests. Each call takes the next of `upcoming`, if any, as the
// current `windows`, so a test can script a window that closes between two looks.
class FakeWindowList : public WindowList {
  public:
    std::vector<TopWindow> windows;
    std::deque<std::vector<TopWindow>> upcoming;
    std::vector<qint64> processesWithWindows;
    int calls = 0;
    int pidQueries = 0;

    std::vector<TopWindow> topWindows() override {
        ++calls;
        if (!upcoming.empty()) {
            windows = std::move(upcoming.front());
            upcoming.pop_front();
        }
        return windows;
    }
    bool showsWindowOf(qint64 pid) override {
        ++pidQueries;
        return std::find(processesWithWindows.begin(), processesWithWindows.end(), pid) !=
               processesWithWindows.end();
    }
};

}  // namespace qv
