#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <functional>

class QPainter;

namespace qv {

// A label as the forms use it: a caption, a click and a pointer-move event. It takes the
// pointer moves over it, so the form underneath does not see them (as on the original
// platform, where a control without a move handler simply swallows them).
class VbLabel : public QLabel {
    Q_OBJECT
  public:
    explicit VbLabel(QWidget* parent = nullptr, const QString& caption = QString());
    // Position and size in twips, relative to the parent.
    void place(int left, int top, int width = -1, int height = -1);
    void setForeColor(quint32 vbColor);
    void setBackColor(quint32 vbColor);
    quint32 foreColor() const { return foreColor_; }
    // An auto-sized label grows to its caption, as labels placed without a size do.
    void setAutoSize(bool on);
    // A transparent label laid over other controls to take their clicks lets the pointer moves
    // through to whatever lies below it, so their hover looks still work.
    void setMovesPassThrough(bool on) { movesPassThrough_ = on; }

  signals:
    void Click();
    void MouseMove();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void passMoveBelow(QMouseEvent* event);
    bool pressed_ = false;
    bool autoSize_ = false;
    bool movesPassThrough_ = false;
    quint32 foreColor_ = 0;
};

// A picture used as a button or a highlight: the same events as a label. A picture given as a
// painting is drawn where and when it is shown instead of being kept as pixels: a large one
// holds no memory of its own and costs nothing before its window appears.
class VbImage : public VbLabel {
    Q_OBJECT
  public:
    using Painting = std::function<void(QPainter&)>;

    explicit VbImage(QWidget* parent = nullptr, const QPixmap& picture = QPixmap());
    VbImage(QWidget* parent, QSize size, Painting painting);
    void setPicture(const QPixmap& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Painting painting_;
};

// A text box whose Enter key is a KeyPress of code 13 that goes no further, so a press of
// Enter runs exactly one step.
class VbTextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit VbTextBox(QWidget* parent = nullptr);
    void place(int left, int top, int width, int height);

  signals:
    void KeyPress(int keyAscii);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Colours as the forms give them: &H00BBGGRR.
QColor vbColor(quint32 bgr);

}  // namespace qv
