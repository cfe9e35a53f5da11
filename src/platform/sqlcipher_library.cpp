/*
 * Loads the SQLCipher engine at run time and collects its sqlite3_ functions into a SqlCipher
 * table; sqlCipher keeps the first successful load for the rest of the run. Every failure throws
 * DatabaseError with SQLITE_ERROR.
 */
#include "sqlcipher_library.h"

#include "database.h"

#include <QFile>

#include <dlfcn.h>

namespace qv {
namespace {

template <class Function>
void find(void* library, const char* name, const QString& libraryName, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr) {
        throw DatabaseError(QStringLiteral("the database engine %1 has no %2")
                                .arg(libraryName, QString::fromLatin1(name)),
                            SQLITE_ERROR);
    }
}

}  // namespace

SqlCipher loadSqlCipher(const QString& library) {
    // Local: its sqlite3_* names must not stand in for any other library's.
    void* handle = ::dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw DatabaseError(QStringLiteral("cannot load the database engine %1: %2")
                                .arg(library, QString::fromLocal8Bit(::dlerror())),
                            SQLITE_ERROR);
    }
    SqlCipher engine{};
// The member name is pasted into the symbol name: QV_FIND(open_v2) looks up sqlite3_open_v2 into
// engine.open_v2, so each member must be named as its function without the prefix.
#define QV_FIND(function) find(handle, "sqlite3_" #function, library, engine.function)
    try {
        QV_FIND(open_v2);
        QV_FIND(key);
        QV_FIND(close_v2);
        QV_FIND(busy_timeout);
        QV_FIND(last_insert_rowid);
        QV_FIND(errmsg);
        QV_FIND(prepare_v2);
        QV_FIND(finalize);
        QV_FIND(bind_null);
        QV_FIND(bind_int64);
        QV_FIND(bind_text);
        QV_FIND(step);
        QV_FIND(column_count);
        QV_FIND(column_name);
        QV_FIND(column_type);
        QV_FIND(column_int64);
        QV_FIND(column_double);
        QV_FIND(column_text);
        QV_FIND(column_bytes);
    } catch (const DatabaseError&) {
        ::dlclose(handle);
        // The handle is closed before the error goes on, so a missing function leaves no handle
        // open.
        throw;
    }
#undef QV_FIND
    // On success the handle stays open, since every pointer in engine points into the library.
    return engine;
}

const SqlCipher& sqlCipher() {
    // A failed load throws out of the initialisation, so the next call tries again.
    static const SqlCipher engine = loadSqlCipher(QStringLiteral(QV_SQLCIPHER_LIBRARY));
    return engine;
}

}  // namespace qv
