#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace qv::test {

// Never the user's own data: a test program keeps it in a scratch folder of its own run, set
// before the application object reads its environment.
class ScratchDataHome {
  public:
    ScratchDataHome() { qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path())); }
    ScratchDataHome(const ScratchDataHome&) = delete;
    ScratchDataHome& operator=(const ScratchDataHome&) = delete;

  private:
    QTemporaryDir dir_;
};

}  // namespace qv::test
