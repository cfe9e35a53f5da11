#include "support/scratch_data_home.h"
#include "widgets/font_faces.h"
#include "widgets/qt_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests run on the offscreen platform unless a display was chosen on purpose.
int main(int argc, char** argv) {
    const qv::test::ScratchDataHome dataHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows are drawn in the faces the program itself sets up.
    qv::installFaceAliases();
    // Boxes are real unless a test scripts them.
    qv::installQtDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
