#pragma once

// A form file of the bank's answers as the figures need it: its controls with their properties
// and fonts, and the form as it shows once Form_Load has run.

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace figures {

// Positions and sizes in a form file are twips; a figure has one pixel per 15.
inline constexpr int kTwipsPerPixel = 15;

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

struct FormFile {
    Control form;
    QStringList code;
};

// Reads the Begin/End blocks of a form file with their properties and Font blocks, and keeps the
// code after the Attribute lines. A file that cannot be read gives a form without a type.
FormFile readForm(const QString& path);

// What the form shows once it has loaded: the items Form_Load adds and the captions and texts it
// sets to literal texts; a few figures need a state no literal line gives (a counted caption, a
// loop of numbers), and take it from extraState.
void applyLoad(FormFile& f);
void extraState(const QString& figure, FormFile& f);

}  // namespace figures
