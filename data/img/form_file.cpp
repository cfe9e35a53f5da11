/*
 * Turns a form file into a tree of Control records, then brings that tree to the state it shows
 * once loaded. readForm reads the lines once. It keeps a stack of open Begin blocks so each
 * property lands on the innermost control, and it saves the lines after the first top-level
 * Attribute line as code. applyLoad then reads Form_Load from that code, and extraState adds
 * per-figure states. Because they run in that order, the sort in applyLoad never touches the items
 * that extraState adds.
 */
#include "form_file.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace figures {
namespace {

// A property value as the form file stores it: a quoted text, or the first word before a comment.
QString propertyValue(const QString& raw) {
    // A quoted value keeps its spaces up to the next quote, so "Click me" followed by a comment
    // gives Click me, and an unclosed quote keeps the rest of the line. Otherwise only the first
    // word is kept, so -1 followed by 'True gives -1.
    const QString v = raw.trimmed();
    if (v.startsWith(QLatin1Char('"'))) {
        const qsizetype end = v.indexOf(QLatin1Char('"'), 1);
        return v.mid(1, end < 0 ? -1 : end - 1);
    }
    return v.section(QLatin1Char(' '), 0, 0);
}

// Goes depth first, each control before its children, and never visits parent itself. So
// findControl takes the first match in that order and never returns the form.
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

}  // namespace

FormFile readForm(const QString& path) {
    FormFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Holds the open Begin blocks. Children are heap-allocated, so these pointers stay valid when
    // a sibling vector grows.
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
        // An Attribute line at top level comes after the form's last End and starts the code;
        // inside a block it is skipped.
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
        // The first Begin fills result.form, and later ones become children of the innermost open
        // block. BeginProperty lines never match here, since Begin must be followed by whitespace.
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
        // Lines outside any block, such as the header and Object lines, have no control to attach
        // to and are dropped.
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
        // The Sub line itself opens the span and the next End Sub closes it, so lines of other
        // procedures are ignored.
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
    // Sorting runs after every AddItem, so a Sorted list takes QString order rather than the order
    // items were added in.
    forEachControl(f.form, [](Control& c) {
        if (c.flag(QStringLiteral("Sorted"))) std::sort(c.items.begin(), c.items.end());
    });
}

// A figure name selects one fixed state: a set caption on Label1, the numbers 1 to 20 appended to
// List1, or two entries replacing Dir1's items. Any other name, or a missing control, leaves the
// form unchanged.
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

}  // namespace figures
