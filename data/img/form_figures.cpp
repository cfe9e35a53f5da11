// Paints the figures that statements of the sample bank show: each finished form as it looks
// while the program runs, in the classic Windows look of the examination's time. A statement asks
// for a figure with a line "[图 figNNKK.png]"; the form is read from that item's 答文frm.frm, at
// one pixel per 15 twips, so a figure follows its answer form when the form changes.
//
// Usage: make_form_figures OUTDIR [BANKDIR]   (BANKDIR defaults to the source folder data/bank)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#ifndef QV_BANK_SOURCE_DIR
#define QV_BANK_SOURCE_DIR "data/bank"
#endif

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kFontFamily = QStringLiteral("WenQuanYi Micro Hei");

// The classic scheme's colours.
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(0, 0, 0);
const QColor kLight(223, 223, 223);
const QColor kHighlight(255, 255, 255);
const QColor kWindow(255, 255, 255);
const QColor kText(0, 0, 0);
const QColor kCaptionLeft(0, 0, 128);
const QColor kCaptionRight(16, 132, 208);

struct Control {
    QString type;  // "VB.CommandButton", "MSComDlg.CommonDialog", ...
    QString name;
    QMap<QString, QString> props;
    QString fontName;
    double fontSize = 9;
    bool fontBold = false;
    bool fontUnderline = false;
    bool hasFont = false;
    std::vector<std::unique_ptr<Control>> children;
    QStringList items;  // list and combo items the form adds while loading

    int twips(const QString& key, int fallback = 0) const {
        bool ok = false;
        const int v = props.value(key).toInt(&ok);
        return ok ? v : fallback;
    }
    QString text(const QString& key) const { return props.value(key); }
    bool flag(const QString& key) const { return props.value(key) == QStringLiteral("-1"); }
};

// A property value as the form file stores it: a quoted text, or the first word before a comment.
QString propertyValue(const QString& raw) {
    const QString v = raw.trimmed();
    if (v.startsWith(QLatin1Char('"'))) {
        const qsizetype end = v.indexOf(QLatin1Char('"'), 1);
        return v.mid(1, end < 0 ? -1 : end - 1);
    }
    return v.section(QLatin1Char(' '), 0, 0);
}

struct FormFile {
    Control form;
    QStringList code;
};

// Reads the Begin/End blocks of a form file with their properties and Font blocks, and keeps the
// code after the Attribute lines.
FormFile readForm(const QString& path) {
    FormFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    std::vector<Control*> stack;
    bool inFont = false;
    bool inCode = false;
    static const QRegularExpression beginRe(QStringLiteral("^\\s*Begin\\s+(\\S+)\\s+(\\S+)"));
    static const QRegularExpression propRe(QStringLiteral("^\\s*(\\w+)\\s*=\\s*(.*)$"));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (inCode) {
            result.code.append(line);
            continue;
        }
        if (line.startsWith(QStringLiteral("Attribute "))) {
            if (stack.empty()) inCode = true;
            continue;
        }
        const QString t = line.trimmed();
        if (t.startsWith(QStringLiteral("BeginProperty Font"))) {
            inFont = true;
            continue;
        }
        if (t.startsWith(QStringLiteral("EndProperty"))) {
            inFont = false;
            continue;
        }
        const auto begin = beginRe.match(line);
        if (begin.hasMatch()) {
            Control* c = nullptr;
            if (stack.empty()) {
                c = &result.form;
            } else {
                stack.back()->children.push_back(std::make_unique<Control>());
                c = stack.back()->children.back().get();
            }
            c->type = begin.captured(1);
            c->name = begin.captured(2);
            stack.push_back(c);
            continue;
        }
        if (t == QStringLiteral("End")) {
            if (!stack.empty()) stack.pop_back();
            continue;
        }
        const auto prop = propRe.match(line);
        if (!prop.hasMatch() || stack.empty()) continue;
        Control* c = stack.back();
        const QString key = prop.captured(1);
        const QString value = propertyValue(prop.captured(2));
        if (inFont) {
            c->hasFont = true;
            if (key == QStringLiteral("Name")) c->fontName = value;
            if (key == QStringLiteral("Size")) c->fontSize = value.toDouble();
            if (key == QStringLiteral("Weight")) c->fontBold = value.toInt() >= 700;
            if (key == QStringLiteral("Underline"))
                c->fontUnderline = value == QStringLiteral("-1");
        } else {
            c->props.insert(key, value);
        }
    }
    return result;
}

void forEachControl(Control& parent, const std::function<void(Control&)>& visit) {
    for (auto& child : parent.children) {
        visit(*child);
        forEachControl(*child, visit);
    }
}

Control* findControl(Control& form, const QString& name) {
    Control* found = nullptr;
    forEachControl(form, [&](Control& c) {
        if (found == nullptr && c.name == name) found = &c;
    });
    return found;
}

// What the form shows once it has loaded: the items Form_Load adds and the captions and texts it
// sets to literal texts; a few figures need a state no literal line gives (a counted caption, a
// loop of numbers), and take it from extraState.
void applyLoad(FormFile& f) {
    static const QRegularExpression addRe(QStringLiteral("^\\s*(\\w+)\\.AddItem\\s+\"(.*)\"\\s*$"));
    static const QRegularExpression setRe(
        QStringLiteral("^\\s*(\\w+)\\.(Caption|Text)\\s*=\\s*\"([^\"]*)\"\\s*$"));
    bool inLoad = false;
    for (const QString& line : f.code) {
        const QString t = line.trimmed();
        if (t.startsWith(QStringLiteral("Private Sub Form_Load"))) inLoad = true;
        if (t == QStringLiteral("End Sub")) inLoad = false;
        if (!inLoad) continue;
        if (const auto m = addRe.match(line); m.hasMatch()) {
            if (Control* c = findControl(f.form, m.captured(1))) c->items.append(m.captured(2));
        } else if (const auto s = setRe.match(line); s.hasMatch()) {
            if (Control* c = findControl(f.form, s.captured(1))) {
                c->props.insert(s.captured(2), s.captured(3));
            }
        }
    }
    forEachControl(f.form, [](Control& c) {
        if (c.flag(QStringLiteral("Sorted"))) std::sort(c.items.begin(), c.items.end());
    });
}

void extraState(const QString& figure, FormFile& f) {
    if (figure == QStringLiteral("fig2202")) {
        if (Control* label = findControl(f.form, QStringLiteral("Label1"))) {
            label->props.insert(QStringLiteral("Caption"), QStringLiteral("共有5项"));
        }
    }
    if (figure == QStringLiteral("fig2801")) {
        if (Control* list = findControl(f.form, QStringLiteral("List1"))) {
            for (int i = 1; i <= 20; ++i) list->items.append(QString::number(i));
        }
    }
    if (figure == QStringLiteral("fig1501")) {
        if (Control* dir = findControl(f.form, QStringLiteral("Dir1"))) {
            dir->items = {QStringLiteral("c:\\"), QStringLiteral("考生")};
        }
    }
}

// "&H00BBGGRR&" or a system colour "&H8000000F&".
QColor vbColour(const QString& value, const QColor& fallback) {
    if (!value.startsWith(QStringLiteral("&H"))) return fallback;
    bool ok = false;
    const quint32 v = value.mid(2, 8).toUInt(&ok, 16);
    if (!ok) return fallback;
    if (v & 0x80000000u) {
        switch (v & 0xFF) {
            case 0x05:
                return kWindow;
            case 0x08:
            case 0x12:
                return kText;
            default:
                return kFace;
        }
    }
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QFont controlFont(const Control& c) {
    QFont font(kFontFamily);
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(c.fontSize * 96.0 / 72.0))));
    font.setBold(c.fontBold);
    font.setUnderline(c.fontUnderline);
    return font;
}

QRect controlRect(const Control& c, QPoint origin) {
    return QRect(origin.x() + c.twips(QStringLiteral("Left")) / kTwipsPerPixel,
                 origin.y() + c.twips(QStringLiteral("Top")) / kTwipsPerPixel,
                 c.twips(QStringLiteral("Width")) / kTwipsPerPixel,
                 c.twips(QStringLiteral("Height")) / kTwipsPerPixel);
}

// Two-pixel 3D edges: raised for buttons and the window, sunken for fields.
void raisedEdge(QPainter& p, const QRect& r) {
    p.fillRect(r, kFace);
    p.setPen(kHighlight);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(kDarkShadow);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(kShadow);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

void sunkenEdge(QPainter& p, const QRect& r, const QColor& fill) {
    p.fillRect(r, fill);
    p.setPen(kShadow);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(kDarkShadow);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(kHighlight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(kLight);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

void arrowGlyph(QPainter& p, const QRect& r, Qt::ArrowType direction) {
    const QPoint c = r.center();
    QPolygon tri;
    switch (direction) {
        case Qt::LeftArrow:
            tri << QPoint(c.x() - 2, c.y()) << QPoint(c.x() + 1, c.y() - 3)
                << QPoint(c.x() + 1, c.y() + 3);
            break;
        case Qt::RightArrow:
            tri << QPoint(c.x() + 2, c.y()) << QPoint(c.x() - 1, c.y() - 3)
                << QPoint(c.x() - 1, c.y() + 3);
            break;
        case Qt::UpArrow:
            tri << QPoint(c.x(), c.y() - 2) << QPoint(c.x() - 3, c.y() + 1)
                << QPoint(c.x() + 3, c.y() + 1);
            break;
        default:
            tri << QPoint(c.x(), c.y() + 2) << QPoint(c.x() - 3, c.y() - 1)
                << QPoint(c.x() + 3, c.y() - 1);
            break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kText);
    p.drawPolygon(tri);
    p.setBrush(Qt::NoBrush);
}

void scrollBar(QPainter& p, const QRect& r, bool horizontal, double position) {
    p.fillRect(r, QColor(224, 224, 224));
    const int thick = horizontal ? r.height() : r.width();
    QRect first = horizontal ? QRect(r.left(), r.top(), thick, thick)
                             : QRect(r.left(), r.top(), thick, thick);
    QRect last = horizontal ? QRect(r.right() - thick + 1, r.top(), thick, thick)
                            : QRect(r.left(), r.bottom() - thick + 1, thick, thick);
    raisedEdge(p, first);
    raisedEdge(p, last);
    arrowGlyph(p, first, horizontal ? Qt::LeftArrow : Qt::UpArrow);
    arrowGlyph(p, last, horizontal ? Qt::RightArrow : Qt::DownArrow);
    const int track = (horizontal ? r.width() : r.height()) - 3 * thick;
    const int offset =
        thick + static_cast<int>(std::lround(std::clamp(position, 0.0, 1.0) * track));
    raisedEdge(p, horizontal ? QRect(r.left() + offset, r.top(), thick, thick)
                             : QRect(r.left(), r.top() + offset, thick, thick));
}

void drawText(QPainter& p, const QRect& r, const QString& text, const QFont& font,
              const QColor& colour, int flags) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

int alignmentFlags(const Control& c) {
    switch (c.twips(QStringLiteral("Alignment"))) {
        case 1:
            return Qt::AlignRight;
        case 2:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

void listItems(QPainter& p, const QRect& inner, const Control& c) {
    const QFont font = controlFont(c);
    const int rowHeight = QFontMetrics(font).height() + 1;
    const int columns = std::max(1, c.twips(QStringLiteral("Columns")));
    const int columnWidth = inner.width() / columns;
    const int rows = std::max(1, inner.height() / rowHeight);
    p.save();
    p.setClipRect(inner);
    for (qsizetype i = 0; i < c.items.size(); ++i) {
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        if (column >= columns) break;
        const QRect cell(inner.left() + column * columnWidth + 2, inner.top() + row * rowHeight,
                         columnWidth - 4, rowHeight);
        drawText(p, cell, c.items.at(i), font, kText, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.restore();
}

void paintControl(QPainter& p, Control& c, QPoint origin, const QColor& parentBack);

void paintChildren(QPainter& p, Control& parent, QPoint origin, const QColor& back) {
    // Lightweight controls lie under the windowed ones, as on the running form.
    static const QStringList light = {QStringLiteral("VB.Shape"), QStringLiteral("VB.Line"),
                                      QStringLiteral("VB.Image"), QStringLiteral("VB.Label")};
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& child : parent.children) {
            if (light.contains(child->type) == (pass == 0)) paintControl(p, *child, origin, back);
        }
    }
}

void paintShape(QPainter& p, const Control& c, const QRect& r) {
    const int border = std::max(1, c.twips(QStringLiteral("BorderWidth"), 1));
    QPen pen(vbColour(c.text(QStringLiteral("BorderColor")), kText), border);
    pen.setJoinStyle(Qt::MiterJoin);
    const int fillStyle = c.twips(QStringLiteral("FillStyle"), 1);
    const QColor fill = vbColour(c.text(QStringLiteral("FillColor")), kText);
    Qt::BrushStyle style = Qt::NoBrush;
    switch (fillStyle) {
        case 0:
            style = Qt::SolidPattern;
            break;
        case 2:
            style = Qt::HorPattern;
            break;
        case 3:
            style = Qt::VerPattern;
            break;
        case 4:
            style = Qt::FDiagPattern;
            break;
        case 5:
            style = Qt::BDiagPattern;
            break;
        case 6:
            style = Qt::CrossPattern;
            break;
        case 7:
            style = Qt::DiagCrossPattern;
            break;
        default:
            break;
    }
    const QRectF box = QRectF(r).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
    QPainterPath path;
    switch (c.twips(QStringLiteral("Shape"))) {
        case 1:
        case 3: {
            const qreal side = std::min(box.width(), box.height());
            const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side,
                                side);
            if (c.twips(QStringLiteral("Shape")) == 3) {
                path.addEllipse(square);
            } else {
                path.addRect(square);
            }
            break;
        }
        case 2:
            path.addEllipse(box);
            break;
        case 4:
            path.addRoundedRect(box, 12, 12);
            break;
        case 5: {
            const qreal side = std::min(box.width(), box.height());
            path.addRoundedRect(
                QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side), 12,
                12);
            break;
        }
        default:
            path.addRect(box);
            break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, c.twips(QStringLiteral("Shape")) >= 2);
    if (c.twips(QStringLiteral("BackStyle")) == 1) {
        p.fillPath(path, vbColour(c.text(QStringLiteral("BackColor")), kWindow));
    }
    if (style != Qt::NoBrush) p.fillPath(path, QBrush(fill, style));
    p.strokePath(path, pen);
    p.restore();
}

void paintControl(QPainter& p, Control& c, QPoint origin, const QColor& parentBack) {
    if (c.props.value(QStringLiteral("Visible")) == QStringLiteral("0")) return;
    const QRect r = controlRect(c, origin);
    const QFont font = controlFont(c);
    const QString caption = c.text(QStringLiteral("Caption"));
    const QColor fore = vbColour(c.text(QStringLiteral("ForeColor")), kText);
    const QString& t = c.type;
    if (t == QStringLiteral("VB.CommandButton")) {
        QRect face = r;
        if (c.flag(QStringLiteral("Default"))) {
            p.setPen(kDarkShadow);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            face = r.adjusted(1, 1, -1, -1);
        }
        raisedEdge(p, face);
        drawText(p, face, caption, font, kText, Qt::AlignCenter);
    } else if (t == QStringLiteral("VB.TextBox")) {
        sunkenEdge(p, r, vbColour(c.text(QStringLiteral("BackColor")), kWindow));
        const bool multi = c.flag(QStringLiteral("MultiLine"));
        QRect inner = r.adjusted(4, 2, -4, -2);
        if (multi && c.twips(QStringLiteral("ScrollBars")) >= 2) {
            scrollBar(p, QRect(r.right() - 17, r.top() + 2, 16, r.height() - 4), false, 0);
            inner.setRight(r.right() - 20);
        }
        drawText(p, inner, c.text(QStringLiteral("Text")), font, fore,
                 alignmentFlags(c) | (multi ? Qt::AlignTop : Qt::AlignVCenter));
    } else if (t == QStringLiteral("VB.Label")) {
        if (c.twips(QStringLiteral("BackStyle"), 1) == 1) {
            p.fillRect(r, vbColour(c.text(QStringLiteral("BackColor")), parentBack));
        }
        QRect inner = r;
        if (c.twips(QStringLiteral("BorderStyle")) == 1) {
            sunkenEdge(p, r, vbColour(c.text(QStringLiteral("BackColor")), parentBack));
            inner = r.adjusted(2, 2, -2, -2);
        }
        if (c.flag(QStringLiteral("AutoSize"))) {
            const QRect fit = QFontMetrics(font).boundingRect(caption);
            inner.setSize(QSize(std::max(inner.width(), fit.width() + 2), fit.height()));
            p.fillRect(inner, vbColour(c.text(QStringLiteral("BackColor")), parentBack));
        }
        drawText(p, inner, caption, font, fore,
                 alignmentFlags(c) | Qt::AlignTop | Qt::TextWordWrap);
    } else if (t == QStringLiteral("VB.OptionButton") || t == QStringLiteral("VB.CheckBox")) {
        const bool option = t == QStringLiteral("VB.OptionButton");
        const int box = 13;
        const QRect mark(r.left(), r.center().y() - box / 2, box, box);
        const bool on =
            option ? c.flag(QStringLiteral("Value")) : c.twips(QStringLiteral("Value")) == 1;
        p.save();
        if (option) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(kShadow);
            p.setBrush(kWindow);
            p.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(kDarkShadow);
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(mark).adjusted(1.5, 1.5, -1.5, -1.5), 45 * 16, 180 * 16);
            if (on) {
                p.setPen(Qt::NoPen);
                p.setBrush(kText);
                p.drawEllipse(QRectF(mark.center().x() - 1.5, mark.center().y() - 1.5, 4, 4));
            }
        } else {
            sunkenEdge(p, mark, kWindow);
            if (on) {
                QPen pen(kText, 2);
                p.setPen(pen);
                p.drawPolyline(QPolygon() << QPoint(mark.left() + 3, mark.top() + 6)
                                          << QPoint(mark.left() + 5, mark.top() + 9)
                                          << QPoint(mark.left() + 10, mark.top() + 3));
            }
        }
        p.restore();
        drawText(p, r.adjusted(box + 5, 0, 0, 0), caption, font, fore,
                 Qt::AlignLeft | Qt::AlignVCenter);
    } else if (t == QStringLiteral("VB.Frame")) {
        const QFontMetrics metrics(font);
        const int top = r.top() + metrics.height() / 2;
        const QRect line(r.left(), top, r.width() - 1, r.bottom() - top - 1);
        p.setPen(kShadow);
        p.drawRect(line);
        p.setPen(kHighlight);
        p.drawRect(line.translated(1, 1));
        const QRect label(r.left() + 8, r.top(), metrics.horizontalAdvance(caption) + 4,
                          metrics.height());
        p.fillRect(label, parentBack);
        drawText(p, label, caption, font, fore, Qt::AlignCenter);
        paintChildren(p, c, r.topLeft(), parentBack);
    } else if (t == QStringLiteral("VB.ListBox") || t == QStringLiteral("VB.FileListBox") ||
               t == QStringLiteral("VB.DirListBox")) {
        sunkenEdge(p, r, kWindow);
        QRect inner = r.adjusted(2, 2, -2, -2);
        const int rowHeight = QFontMetrics(font).height() + 1;
        const int columns = std::max(1, c.twips(QStringLiteral("Columns")));
        const int rows = std::max(1, inner.height() / rowHeight);
        if (columns > 1 && c.items.size() > columns * rows) {
            scrollBar(p, QRect(inner.left(), inner.bottom() - 15, inner.width(), 16), true, 0);
            inner.setBottom(inner.bottom() - 16);
        } else if (columns == 1 && c.items.size() > rows) {
            scrollBar(p, QRect(inner.right() - 15, inner.top(), 16, inner.height()), false, 0);
            inner.setRight(inner.right() - 16);
        }
        if (t == QStringLiteral("VB.DirListBox")) {
            p.save();
            p.setClipRect(inner);
            for (qsizetype i = 0; i < c.items.size(); ++i) {
                const int y = inner.top() + static_cast<int>(i) * (rowHeight + 2);
                const int x = inner.left() + 2 + static_cast<int>(i) * 8;
                p.fillRect(QRect(x, y + 4, 14, 10), QColor(255, 220, 100));
                p.setPen(QColor(128, 96, 0));
                p.drawRect(QRect(x, y + 4, 14, 10));
                drawText(p, QRect(x + 18, y, inner.width(), rowHeight + 2), c.items.at(i), font,
                         kText, Qt::AlignLeft | Qt::AlignVCenter);
            }
            p.restore();
        } else {
            listItems(p, inner, c);
        }
    } else if (t == QStringLiteral("VB.ComboBox") || t == QStringLiteral("VB.DriveListBox")) {
        const int style = c.twips(QStringLiteral("Style"));
        const int editHeight = std::min(r.height(), QFontMetrics(font).height() + 8);
        const QRect edit(r.left(), r.top(), r.width(), editHeight);
        sunkenEdge(p, edit, kWindow);
        QRect textArea = edit.adjusted(4, 2, -4, -2);
        if (style != 1) {
            const QRect button(edit.right() - 17, edit.top() + 2, 16, edit.height() - 4);
            raisedEdge(p, button);
            arrowGlyph(p, button, Qt::DownArrow);
            textArea.setRight(button.left() - 2);
        }
        const QString shown = t == QStringLiteral("VB.DriveListBox")
                                  ? QStringLiteral("c:")
                                  : c.text(QStringLiteral("Text"));
        drawText(p, textArea, shown, font, kText, Qt::AlignLeft | Qt::AlignVCenter);
        if (style == 1) {
            const QRect list(r.left(), edit.bottom() + 1, r.width(), r.bottom() - edit.bottom());
            sunkenEdge(p, list, kWindow);
            listItems(p, list.adjusted(2, 2, -2, -2), c);
        }
    } else if (t == QStringLiteral("VB.HScrollBar") || t == QStringLiteral("VB.VScrollBar")) {
        const int min = c.twips(QStringLiteral("Min"));
        const int max = c.twips(QStringLiteral("Max"), 32767);
        const int value = c.twips(QStringLiteral("Value"), min);
        const double position = max == min ? 0.0 : double(value - min) / double(max - min);
        scrollBar(p, r, t == QStringLiteral("VB.HScrollBar"), position);
    } else if (t == QStringLiteral("VB.PictureBox")) {
        sunkenEdge(p, r, vbColour(c.text(QStringLiteral("BackColor")), kFace));
        paintChildren(p, c, r.topLeft() + QPoint(2, 2), kFace);
    } else if (t == QStringLiteral("VB.Image")) {
        if (c.twips(QStringLiteral("BorderStyle")) == 1) sunkenEdge(p, r, parentBack);
    } else if (t == QStringLiteral("VB.Shape")) {
        paintShape(p, c, r);
    } else if (t == QStringLiteral("VB.Line")) {
        QPen pen(vbColour(c.text(QStringLiteral("BorderColor")), kText),
                 std::max(1, c.twips(QStringLiteral("BorderWidth"), 1)));
        p.setPen(pen);
        p.drawLine(origin + QPoint(c.twips(QStringLiteral("X1")), c.twips(QStringLiteral("Y1"))) /
                                kTwipsPerPixel,
                   origin + QPoint(c.twips(QStringLiteral("X2")), c.twips(QStringLiteral("Y2"))) /
                                kTwipsPerPixel);
    }
    // Timers, common dialogs and menus are not seen on the running form's client area.
}

void titleButton(QPainter& p, const QRect& r, int glyph) {
    raisedEdge(p, r);
    p.setPen(QPen(kText, 1));
    const QRect g = r.adjusted(4, 3, -5, -4);
    switch (glyph) {
        case 0:  // minimise
            p.fillRect(QRect(g.left(), g.bottom() - 1, 6, 2), kText);
            break;
        case 1:  // maximise
            p.drawRect(g.adjusted(0, 0, 0, 0));
            p.drawLine(g.left(), g.top() + 1, g.right(), g.top() + 1);
            break;
        default: {  // close
            QPen pen(kText, 2);
            p.setPen(pen);
            p.drawLine(g.topLeft() + QPoint(1, 0), g.bottomRight() - QPoint(0, 0));
            p.drawLine(QPoint(g.right(), g.top()), QPoint(g.left() + 1, g.bottom()));
            break;
        }
    }
}

QImage paintForm(FormFile& f) {
    Control& form = f.form;
    const int clientWidth = form.twips(QStringLiteral("ClientWidth"), 4680) / kTwipsPerPixel;
    const int clientHeight = form.twips(QStringLiteral("ClientHeight"), 3195) / kTwipsPerPixel;
    const int borderStyle = form.twips(QStringLiteral("BorderStyle"), 2);
    const int frame = borderStyle == 2 ? 4 : 3;
    const int captionHeight = 18;
    const int width = clientWidth + 2 * frame;
    const int height = clientHeight + 2 * frame + captionHeight + 1;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    raisedEdge(p, image.rect());
    p.setPen(kLight);
    p.drawLine(1, 1, width - 3, 1);
    p.drawLine(1, 1, 1, height - 3);

    const QRect bar(frame, frame, width - 2 * frame, captionHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, kCaptionLeft);
    gradient.setColorAt(1, kCaptionRight);
    p.fillRect(bar, gradient);
    QFont captionFont(kFontFamily);
    captionFont.setPixelSize(12);
    captionFont.setBold(true);
    drawText(p, bar.adjusted(4, 0, -60, 0), form.text(QStringLiteral("Caption")), captionFont,
             Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    const bool minMax = form.props.value(QStringLiteral("MaxButton")) != QStringLiteral("0") ||
                        form.props.value(QStringLiteral("MinButton")) != QStringLiteral("0");
    const QRect close(bar.right() - 17, bar.top() + 2, 16, 14);
    titleButton(p, close, 2);
    if (minMax && borderStyle != 3) {
        titleButton(p, close.translated(-18, 0), 1);
        titleButton(p, close.translated(-34, 0), 0);
    }

    const QPoint client(frame, frame + captionHeight + 1);
    const QColor back = vbColour(form.text(QStringLiteral("BackColor")), kFace);
    p.fillRect(QRect(client, QSize(clientWidth, clientHeight)), back);
    p.setClipRect(QRect(client, QSize(clientWidth, clientHeight)));
    paintChildren(p, form, client, back);
    return image;
}

struct FigureRequest {
    QString name;     // figNNKK
    QString frmPath;  // the item's 答文frm.frm
};

// Every "[图 NAME.png]" line of the bank's statements, with the answer form of its item.
std::vector<FigureRequest> figureRequests(const QString& bankDir) {
    std::vector<FigureRequest> requests;
    static const QRegularExpression markup(QStringLiteral("^\\[图 (fig\\d+)\\.png\\]$"));
    const QDir bank(bankDir);
    for (const QString& set : bank.entryList({QStringLiteral("set*")}, QDir::Dirs, QDir::Name)) {
        const QDir setDir(bank.filePath(set));
        for (const QString& item :
             setDir.entryList({QStringLiteral("item*")}, QDir::Dirs, QDir::Name)) {
            const QDir itemDir(setDir.filePath(item));
            QFile statement(itemDir.filePath(QStringLiteral("题面.txt")));
            if (!statement.open(QIODevice::ReadOnly)) continue;
            const QStringList lines =
                QString::fromUtf8(statement.readAll()).split(QLatin1Char('\n'));
            for (QString line : lines) {
                line.remove(QLatin1Char('\r'));
                const auto m = markup.match(line.trimmed());
                if (m.hasMatch()) {
                    requests.push_back(
                        {m.captured(1), itemDir.filePath(QStringLiteral("答文frm.frm"))});
                }
            }
        }
    }
    return requests;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make_form_figures OUTDIR [BANKDIR]\n");
        return 2;
    }
    const QString outDir = args.at(1);
    const QString bankDir = args.size() == 3 ? args.at(2) : QStringLiteral(QV_BANK_SOURCE_DIR);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "make_form_figures: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const std::vector<FigureRequest> requests = figureRequests(bankDir);
    if (requests.empty()) {
        std::fprintf(stderr, "make_form_figures: no figure lines in %s\n", qPrintable(bankDir));
        return 1;
    }
    for (const FigureRequest& request : requests) {
        FormFile form = readForm(request.frmPath);
        if (form.form.type.isEmpty()) {
            std::fprintf(stderr, "make_form_figures: cannot read %s\n",
                         qPrintable(request.frmPath));
            return 1;
        }
        applyLoad(form);
        extraState(request.name, form);
        const QString path = QDir(outDir).filePath(request.name + QStringLiteral(".png"));
        if (!paintForm(form).save(path, "PNG")) {
            std::fprintf(stderr, "make_form_figures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
