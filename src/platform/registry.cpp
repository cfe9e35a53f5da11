#include "registry.h"

namespace qv {
namespace {

// No registry on this platform: every key is missing.
class AbsentRegistry : public Registry {
  public:
    bool openKey(quint32, const QString&, quint32, Key&) override { return false; }
    bool queryValue(Key, const QString&, int, quint32&, QByteArray&) override { return false; }
    void closeKey(Key) override {}
};

Registry* installed = nullptr;

}  // namespace

Registry& registry() {
    static AbsentRegistry real;
    return installed != nullptr ? *installed : real;
}

void installRegistry(Registry* implementation) {
    installed = implementation;
}

}  // namespace qv
