#pragma once

#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qv::test {

// Real modal boxes for one test (the platform's own, not the scripted double), answered as a
// student would: whenever a box of ours is open, onOpen runs once for it (a countdown tick, say)
// and then the button with the given caption is pressed.
class RealBoxes {
  public:
    explicit RealBoxes(QString caption);
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    std::function<void(QWidget* box)> onOpen;
    int answerAfterMs = 20;
    int opened = 0;
    QStringList captions;  // every button caption of every box seen, in order

  private:
    void look();
    void answer(QWidget* box);
    void press(QWidget* box);
    QString caption_;
    QList<QPointer<QWidget>> seen_;
    QTimer poll_;
};

}  // namespace qv::test
