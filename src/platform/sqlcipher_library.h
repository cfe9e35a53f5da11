#pragma once

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QString>

namespace qv {

// The engine's functions the database layer calls. The library is loaded when a database is
// first opened rather than at start-up: the start screen needs none of it, nor the OpenSSL it
// brings along.
struct SqlCipher {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_key) key;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_column_count) column_count;
    decltype(&sqlite3_column_name) column_name;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
};

// Loads the library of that name (once per process; it stays loaded) and finds its functions.
// Throws DatabaseError naming the library when it or one of the functions is missing.
SqlCipher loadSqlCipher(const QString& library);

// The engine the programs were built against, loaded at the first call.
const SqlCipher& sqlCipher();

}  // namespace qv
