#include "form6.h"

#include "exam/vocabulary.h"
#include "resources/exam_pictures.h"
#include "resources/picture_kit.h"
#include "widgets/window_frame.h"

namespace qv {

Form6::Form6() {
    setWindowTitle(kInfoTitle);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Picture1 = new VbImage(this, pictures::informationIcon());
    Picture1->move(20, 22);
    Label1 = new VbLabel(this, QStringLiteral("系统还剩余5分钟,请考生注意存盘以免影响考试成绩!"));
    Label1->setFont(pictures::chineseFont(13));
    Label1->setWordWrap(true);
    Label1->setGeometry(66, 12, 370, 40);
    Command1 = new QPushButton(QStringLiteral("确认"), this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Form_Load() {
    // Top-left corner 200 pixels from the left and from the top of the screen.
    move(200, 200);
}

void Form6::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // 450 x 120 pixels with the frame, as the window is placed on the screen; fixed.
        setFixedSize(450, 120);
        setOuterSizeBeforeShow(this, QSize(450, 120));
        Command1->setGeometry(185, height() - 34, 80, 26);
        moveOuterTo(this, QPoint(200, 200));
    }
    Form::setVisible(visible);
}

void Form6::Command1_Click() {
    Forms::unload(this);
}

}  // namespace qv
