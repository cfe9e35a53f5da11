#include "platform/sqlcipher_library.h"
#include "platform/database.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The engine is loaded at the first open: a system without it, or with something else under
// its name, fails there with a message that names the library, never at start-up.
TEST(SqlCipherLibrary, AMissingEngineIsReportedByName) {
    struct Case {
        const char* library;
        const char* message;
    };
    const Case cases[] = {
        {"libno-such-engine.so.0", "cannot load the database engine libno-such-engine.so.0: "},
        {"libm.so.6", "the database engine libm.so.6 has no sqlite3_open_v2"},
    };
    for (const Case& c : cases) {
        try {
            loadSqlCipher(QString::fromLatin1(c.library));
            ADD_FAILURE() << c.library << " loaded";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromLatin1(c.message)))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace qv
