#include "support/scratch_data_home.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Rule tests need no window: a core application is all they start, so they link no Qt Gui.
int main(int argc, char** argv) {
    const qv::test::ScratchDataHome dataHome;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
