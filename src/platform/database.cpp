/*
 * Wraps the SQLCipher engine, reached through sqlCipher(), in a connection and an in-memory record
 * set. Connection opens a database file, optionally with a key. query compiles a Statement, binds
 * positional values, steps through every row into memory and returns them as a RecordSet. execute
 * steps the statement to completion and drops any rows. Every engine error becomes a DatabaseError
 * carrying the engine's message and result code.
 */
#include "database.h"

#include "sqlcipher_library.h"

namespace qv {
namespace {

QString engineMessage(sqlite3* db, const QString& what) {
    // A null handle means the engine could not even allocate one, so there is no message to fetch
    // from it.
    return what + QStringLiteral(": ") +
           QString::fromUtf8(db ? sqlCipher().errmsg(db) : "out of memory");
}

class Statement {
  public:
    Statement(sqlite3* db, const QString& sql) : db_(db) {
        const QByteArray text = sql.toUtf8();
        // Only the first statement in sql is compiled, and any text after it is ignored because
        // the tail pointer is not requested.
        const int rc = sqlCipher().prepare_v2(db, text.constData(), static_cast<int>(text.size()),
                                              &stmt_, nullptr);
        if (rc != SQLITE_OK) throw DatabaseError(engineMessage(db, QStringLiteral("query")), rc);
    }
    // Finalizing a null statement does nothing.
    ~Statement() { sqlCipher().finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const std::vector<QVariant>& values) {
        // SQL parameters are numbered from 1, in the order of values.
        int index = 1;
        for (const QVariant& v : values) {
            int rc = SQLITE_OK;
            if (v.isNull()) {
                rc = sqlCipher().bind_null(stmt_, index);
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                rc = sqlCipher().bind_int64(stmt_, index, v.toLongLong());
            } else {
                const QByteArray utf8 = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes the engine copy the bytes, because utf8 goes away at the
                // end of this iteration.
                rc = sqlCipher().bind_text(stmt_, index, utf8.constData(),
                                           static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                throw DatabaseError(engineMessage(db_, QStringLiteral("bind")), rc);
            ++index;
        }
    }

    // Returns true while a row is available.
    bool step() {
        const int rc = sqlCipher().step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw DatabaseError(engineMessage(db_, QStringLiteral("query")), rc);
    }

    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

QVariant columnValue(sqlite3_stmt* stmt, int column) {
    // Any type other than NULL, INTEGER and FLOAT is read as UTF-8 text of the reported byte
    // length.
    switch (sqlCipher().column_type(stmt, column)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlCipher().column_int64(stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlCipher().column_double(stmt, column));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlCipher().column_text(stmt, column));
            const int bytes = sqlCipher().column_bytes(stmt, column);
            return QVariant(QString::fromUtf8(text, bytes));
        }
    }
}

}  // namespace

RecordSet::RecordSet(QStringList names, std::vector<std::vector<QVariant>> rows)
    : names_(std::move(names)), rows_(std::move(rows)) {
    // The set starts at its first row, so value() can be called right away.
    moveFirst();
}

QVariant RecordSet::value(const QString& name) const {
    // Both a missing current record and an unknown field name throw SQLITE_NOTFOUND. Names are
    // matched exactly against the result's column names.
    if (eof()) throw DatabaseError(QStringLiteral("no current record"), SQLITE_NOTFOUND);
    const qsizetype column = names_.indexOf(name);
    if (column < 0) throw DatabaseError(QStringLiteral("no field ") + name, SQLITE_NOTFOUND);
    return rows_[static_cast<size_t>(current_)][static_cast<size_t>(column)];
}

QString RecordSet::text(const QString& name) const {
    const QVariant v = value(name);
    // A NULL column reads as an empty string.
    return v.isNull() ? QString() : v.toString();
}

Connection::~Connection() {
    close();
}

void Connection::openFile(const QString& hostPath, int flags) {
    // Any earlier database is closed before the new one is opened.
    close();
    const QByteArray path = hostPath.toUtf8();
    const int rc = sqlCipher().open_v2(path.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message is taken before close, because the engine may hand back a handle even on
        // failure and the error text lives in it.
        const QString message = engineMessage(db_, QStringLiteral("open ") + hostPath);
        close();
        throw DatabaseError(message, rc);
    }
}

void Connection::open(const QString& hostPath, const QString& key, bool create) {
    // Without create, the file is opened read-only and must already exist.
    openFile(hostPath, create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
    const QByteArray keyBytes = key.toUtf8();
    // This only sets the key. verify() reads sqlite_master, which makes the engine actually use
    // the key and throws when it cannot.
    const int rc = sqlCipher().key(db_, keyBytes.constData(), static_cast<int>(keyBytes.size()));
    if (rc != SQLITE_OK) {
        const QString message = engineMessage(db_, QStringLiteral("key ") + hostPath);
        close();
        throw DatabaseError(message, rc);
    }
}

void Connection::openWithoutKey(const QString& hostPath) {
    openFile(hostPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::setBusyTimeout(int milliseconds) {
    // On a closed connection this does nothing.
    if (db_ != nullptr) sqlCipher().busy_timeout(db_, milliseconds);
}

qint64 Connection::lastInsertRowId() const {
    // A closed connection reports 0.
    return db_ != nullptr ? sqlCipher().last_insert_rowid(db_) : 0;
}

void Connection::verify() {
    query(QStringLiteral("select count(*) from sqlite_master"));
}

void Connection::close() {
    if (db_ != nullptr) {
        sqlCipher().close_v2(db_);
        db_ = nullptr;
    }
}

RecordSet Connection::query(const QString& sql, const std::vector<QVariant>& values) {
    if (db_ == nullptr) throw DatabaseError(QStringLiteral("database not open"), SQLITE_MISUSE);
    Statement stmt(db_, sql);
    stmt.bind(values);
    QStringList names;
    // Column names come from the compiled statement before any row is stepped, so a result without
    // rows still has its names.
    const int columns = sqlCipher().column_count(stmt.get());
    for (int c = 0; c < columns; ++c)
        names.append(QString::fromUtf8(sqlCipher().column_name(stmt.get(), c)));
    std::vector<std::vector<QVariant>> rows;
    while (stmt.step()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(columnValue(stmt.get(), c));
        rows.push_back(std::move(row));
    }
    return RecordSet(std::move(names), std::move(rows));
}

void Connection::execute(const QString& sql, const std::vector<QVariant>& values) {
    if (db_ == nullptr) throw DatabaseError(QStringLiteral("database not open"), SQLITE_MISUSE);
    Statement stmt(db_, sql);
    stmt.bind(values);
    // Rows produced by the statement are stepped through and discarded. Only errors leave this
    // loop early, as exceptions.
    while (stmt.step()) {
    }
}

}  // namespace qv
