#pragma once

namespace qv {

// `quorvane --check`: one line per thing a student needs, each ready or missing with the step
// that mends it, on standard output. 0 only when everything is ready.
int runCheckCommand();

}  // namespace qv
