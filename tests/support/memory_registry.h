#pragma once

#include "platform/registry.h"

#include <map>

namespace qv {

// Test double: keys and values held in memory; key paths and value names compare without
// regard to case, as the registry's do. Counts open keys so a test sees every key closed.
class MemoryRegistry : public Registry {
  public:
    void setString(quint32 root, const QString& path, const QString& name, const QString& value);
    void setValue(quint32 root, const QString& path, const QString& name, quint32 type,
                  const QByteArray& data);
    void addKey(quint32 root, const QString& path);

    bool openKey(quint32 root, const QString& path, quint32 access, Key& key) override;
    bool queryValue(Key key, const QString& name, int capacity, quint32& type,
                    QByteArray& data) override;
    void closeKey(Key key) override;

    int openKeys = 0;

  private:
    struct Value {
        quint32 type = 0;
        QByteArray data;
    };
    using KeyId = std::pair<quint32, QString>;
    std::map<KeyId, std::map<QString, Value>> keys_;
    std::map<Key, KeyId> handles_;
    Key nextHandle_ = 1;
};

class ScopedMemoryRegistry {
  public:
    ScopedMemoryRegistry() { installRegistry(&registry); }
    ~ScopedMemoryRegistry() { installRegistry(nullptr); }
    ScopedMemoryRegistry(const ScopedMemoryRegistry&) = delete;
    ScopedMemoryRegistry& operator=(const ScopedMemoryRegistry&) = delete;
    MemoryRegistry registry;
};

}  // namespace qv
