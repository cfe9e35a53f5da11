/*
 * Keeps keys in a map keyed by root and case-folded path, each holding values keyed by case-folded
 * name, so lookups ignore case. openKey hands out handles that queryValue and closeKey resolve,
 * and openKeys counts those still open.
 */
#include "support/memory_registry.h"

#include "platform/codepage.h"

namespace qv {
namespace {

QString folded(const QString& text) {
    return text.toCaseFolded();
}

}  // namespace

void MemoryRegistry::addKey(quint32 root, const QString& path) {
    // Indexing creates the key when absent; an existing key keeps its values.
    keys_[{root, folded(path)}];
}

void MemoryRegistry::setValue(quint32 root, const QString& path, const QString& name, quint32 type,
                              const QByteArray& data) {
    keys_[{root, folded(path)}][folded(name)] = Value{type, data};
}

void MemoryRegistry::setString(quint32 root, const QString& path, const QString& name,
                               const QString& value) {
    // The stored bytes are toAnsi's result plus one terminating zero, so a text giving two bytes
    // is stored as three and needs a capacity of at least three.
    setValue(root, path, name, kRegSz, toAnsi(value) + QByteArray(1, '\0'));
}

bool MemoryRegistry::openKey(quint32 root, const QString& path, quint32, Key& key) {
    const KeyId id{root, folded(path)};
    if (keys_.find(id) == keys_.end()) return false;
    // A path never added fails and leaves key untouched; handles start at 1 and only grow, so none
    // is handed out twice.
    key = nextHandle_++;
    handles_[key] = id;
    ++openKeys;
    return true;
}

bool MemoryRegistry::queryValue(Key key, const QString& name, int capacity, quint32& type,
                                QByteArray& data) {
    const auto handle = handles_.find(key);
    if (handle == handles_.end()) return false;
    const auto& values = keys_[handle->second];
    const auto value = values.find(folded(name));
    if (value == values.end()) return false;
    // A value larger than the buffer is an error, as ERROR_MORE_DATA is.
    if (value->second.data.size() > capacity) return false;
    type = value->second.type;
    data = value->second.data;
    return true;
}

void MemoryRegistry::closeKey(Key key) {
    // Only a handle still open lowers the count, so a second close or an unknown handle leaves
    // openKeys alone.
    if (handles_.erase(key) > 0) --openKeys;
}

}  // namespace qv
