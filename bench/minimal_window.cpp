#include "widgets/font_faces.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The reference for start-up and memory figures: a Qt Widgets program showing one window.
// With --text the window also shows a line of Chinese text, which makes Qt load fontconfig and
// a CJK font as any window with text does; this is the floor of every window of the program.
// With --faces it shows a line in each of the start screen's two faces, by their packaged
// stand-ins, so Qt opens the same two font files the start screen needs: its own floor.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(640, 455);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--text"))) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("二级Visual Basic 考试系统"), &window));
    } else if (arguments.contains(QStringLiteral("--faces"))) {
        auto* layout = new QVBoxLayout(&window);
        const auto addLine = [&window, layout](const QString& text, const QString& family,
                                               int pixelSize) {
            QFont font(family);
            font.setPixelSize(pixelSize);
            font.setBold(true);
            auto* label = new QLabel(text, &window);
            label->setFont(font);
            layout->addWidget(label);
        };
        addLine(QStringLiteral("全国计算机等级考试模拟系统"), qv::kHeiStandIn, 40);
        addLine(QStringLiteral("国家计算机应用能力考试中心  监制"), qv::kSongStandIn, 16);
    }
    window.show();
    return app.exec();
}
