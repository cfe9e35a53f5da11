/*
 * Turns the figure lines of a statement into RTF pictures. figureName recognises a "[图 NAME.png]"
 * line and checks NAME. figureParagraph finds that file in the first folder that holds it, checks
 * its byte count, reads its pixel size through pngSize, and writes a \pict group with the bytes as
 * hex lines. Each refusal is a BankSourceError.
 */
#include "statement_figure.h"

#include "exam/bank_limits.h"
#include "exam/question_bank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qv {
namespace {

// 1440 twips per inch over 96 pixels per inch: a 200-pixel-wide figure gets \picwgoal3000.
constexpr int kTwipsPerPixel = 15;
constexpr qsizetype kHexDigitsPerLine = 128;  // as WordPad breaks picture data

// The lengths are given explicitly because kPngEnd begins with NUL bytes, which would otherwise
// end the literal at once.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
const QByteArray kPngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);

quint32 bigEndian(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    // Four bytes from at, most significant first, so 00 00 00 0D gives 13; at + 4 must lie within
    // bytes.
    for (qsizetype i = at; i < at + 4; ++i) value = value << 8 | static_cast<quint8>(bytes.at(i));
    return value;
}

QString hexLines(const QByteArray& bytes) {
    const QByteArray hex = bytes.toHex();
    QString out;
    // Room for the digits plus CR LF per line: 100 bytes give 200 digits, written as a line of 128
    // and a line of 72.
    out.reserve(hex.size() + hex.size() / kHexDigitsPerLine * 2 + 2);
    for (qsizetype at = 0; at < hex.size(); at += kHexDigitsPerLine) {
        out += QString::fromLatin1(hex.mid(at, kHexDigitsPerLine));
        out += QStringLiteral("\r\n");
    }
    return out;
}

}  // namespace

std::optional<QString> figureName(const QString& line) {
    static const QRegularExpression figure(QStringLiteral("^\\[图 (.*)\\]$"));
    const QRegularExpressionMatch match = figure.match(line);
    if (!match.hasMatch()) return std::nullopt;
    const QString name = match.captured(1);
    static const QRegularExpression plainPng(QStringLiteral("^[^/\\\\:*?\"<>|\\[\\]]+\\.png$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // No folder separator, colon, wildcard, quote, angle bracket, bar or bracket is allowed, the
    // name must end in .png in any case, and it may not start with a dot; "a/b.png" and an empty
    // name both throw.
    if (!plainPng.match(name).hasMatch() || name.startsWith(u'.')) {
        throw BankSourceError(QStringLiteral("figure \"") + name +
                              QStringLiteral("\" is not the name of a .png file"));
    }
    return name;
}

std::optional<QSize> pngSize(const QByteArray& bytes) {
    // Signature, then the header chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 8 + 8 + 13 + 4 + kPngEnd.size() || !bytes.startsWith(kPngSignature) ||
        bigEndian(bytes, 8) != 13 || bytes.mid(12, 4) != "IHDR" || !bytes.endsWith(kPngEnd)) {
        return std::nullopt;
    }
    const quint32 width = bigEndian(bytes, 16);
    const quint32 height = bigEndian(bytes, 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QString figureParagraph(const QString& name, const QStringList& givenFolders) {
    QStringList folders = givenFolders;
    // Empty entries, such as an unset figures folder, are dropped rather than searched.
    folders.removeAll(QString());
    QString path;
    for (const QString& folder : folders) {
        if (const QFileInfo file(QDir(folder).filePath(name)); file.isFile()) {
            path = file.filePath();
            break;
        }
    }
    if (path.isEmpty()) {
        throw BankSourceError(QStringLiteral("figure ") + name + QStringLiteral(" not found in ") +
                              folders.join(QStringLiteral(" or ")));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BankSourceError(QStringLiteral("cannot read ") + path);
    // The size is checked before reading, so a file over the limit is never loaded.
    if (file.size() > kMaxStatementPictureBytes) {
        throw BankSourceError(path + QStringLiteral(": more than %1 bytes, the most a question "
                                                    "view shows")
                                         .arg(kMaxStatementPictureBytes));
    }
    const QByteArray png = file.readAll();
    const std::optional<QSize> size = pngSize(png);
    if (!size) throw BankSourceError(path + QStringLiteral(": not a PNG picture"));
    if (size->width() > kMaxStatementPictureSide || size->height() > kMaxStatementPictureSide) {
        throw BankSourceError(path + QStringLiteral(": %1 × %2 pixels, more than the %3 a question "
                                                    "view shows")
                                         .arg(size->width())
                                         .arg(size->height())
                                         .arg(kMaxStatementPictureSide));
    }
    return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
               .arg(size->width())
               .arg(size->height())
               .arg(size->width() * kTwipsPerPixel)
               .arg(size->height() * kTwipsPerPixel) +
           hexLines(png) + QStringLiteral("}\\par\r\n");
}

}  // namespace qv
