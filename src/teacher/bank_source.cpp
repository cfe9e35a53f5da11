/*
 * Builds bank records from a folder tree in which setNN or setNNN folders hold item1 to item5
 * folders. Each item becomes a record with key set × 100 + item, and records come out ordered by
 * set and then item. An item folder may hold item.json with text fields, a file of its own for
 * each of four fields, a required statement file, and PNG figures; any other entry is refused. The
 * statement's light markup (one paragraph per line, ** for bold, figure lines) becomes an RTF
 * document in code page 936. Fields given neither in item.json nor by file get defaults, except
 * the reference-answer form, which must be given.
 */
#include "bank_source.h"

#include "exam/bank_fields.h"
#include "platform/codepage.h"
#include "teacher/statement_figure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringDecoder>

#include <map>

namespace qv {
namespace {

const QString kItemJson = QStringLiteral("item.json");
const QString kStatementFile = field::kStatement + QStringLiteral(".txt");

// Fields that may come from a file of their own, and that file's name.
const std::map<QString, QString>& fieldFiles() {
    // Maps each field name to its file name; the item reader and the known-file test both iterate
    // over it.
    static const std::map<QString, QString> files = {
        {field::kForm, field::kForm + QStringLiteral(".frm")},
        {field::kAnswerForm, field::kAnswerForm + QStringLiteral(".frm")},
        {field::kOther, field::kOther + QStringLiteral(".txt")},
        {field::kOtherAnswer, field::kOtherAnswer + QStringLiteral(".txt")}};
    return files;
}

// What a field holds when neither item.json nor a file gives it.
std::optional<QString> defaultValue(const QString& name) {
    // Type and check data default to an empty string, and every other field except the
    // reference-answer form defaults to "0".
    if (name == field::kType || name == field::kCheckData) return QString();
    if (name == field::kAnswerForm) return std::nullopt;  // required
    return QStringLiteral("0");
}

QString readUtf8File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BankSourceError(QStringLiteral("cannot read ") + path);
    }
    QStringDecoder decoder(QStringConverter::Utf8);  // skips a leading byte-order mark
    const QString text = decoder.decode(file.readAll());
    // hasError catches any invalid byte sequence in the file, so a file in another encoding is
    // refused instead of garbled.
    if (decoder.hasError()) throw BankSourceError(path + QStringLiteral(": not valid UTF-8"));
    return text;
}

// Each byte becomes an RTF \'hh escape with two lower-case hex digits, so byte 0x0a is written as
// \'0a.
QString hexEscapes(const QByteArray& bytes) {
    QString out;
    for (const char byte : bytes) {
        out += QStringLiteral("\\'") +
               QString::number(static_cast<unsigned char>(byte), 16).rightJustified(2, u'0');
    }
    return out;
}

// A run of non-ASCII characters as code-page-936 escapes; every byte is escaped, trail bytes
// in the ASCII range included, so a trail byte can never read as "\" or a brace.
QString escapeNonAscii(const QString& run, int lineNo) {
    const QByteArray bytes = toAnsi(run);
    // The round trip catches characters the code-page conversion cannot represent, since their
    // converted bytes do not read back as the same text.
    if (fromAnsi(bytes) != run) {
        throw BankSourceError(QStringLiteral("line %1: \"%2\" cannot be written in code page 936")
                                  .arg(lineNo)
                                  .arg(run));
    }
    return hexEscapes(bytes);
}

// One statement line becomes RTF. ASCII characters are handled one at a time, while non-ASCII
// characters are gathered into a run and escaped together before the next ASCII character and at
// the end. For example, a**粗**b becomes a, \b , the escaped run, \b0 , then b. Bold cannot span
// lines because each line is converted separately.
QString paragraphToRtf(const QString& line, int lineNo) {
    QString out;
    QString run;  // pending non-ASCII characters
    bool bold = false;
    auto flush = [&] {
        if (!run.isEmpty()) out += escapeNonAscii(run, lineNo);
        run.clear();
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.unicode() >= 0x80) {
            run += c;
            continue;
        }
        flush();
        // The pair is consumed as one marker, so *** toggles bold once and leaves a literal *.
        if (c == u'*' && i + 1 < line.size() && line.at(i + 1) == u'*') {
            out += bold ? QStringLiteral("\\b0 ") : QStringLiteral("\\b ");
            bold = !bold;
            ++i;
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (c == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // The code point is printed as four hex digits, so a bell character is reported as
            // U+0007.
            throw BankSourceError(QStringLiteral("line %1: control character U+%2")
                                      .arg(lineNo)
                                      .arg(c.unicode(), 4, 16, QChar(u'0')));
        } else {
            out += c;
        }
    }
    flush();
    if (bold) throw BankSourceError(QStringLiteral("line %1: \"**\" is not closed").arg(lineNo));
    return out;
}

QJsonObject readItemJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BankSourceError(QStringLiteral("cannot read ") + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw BankSourceError(path + QStringLiteral(": not valid JSON at byte %1: %2")
                                         .arg(error.offset)
                                         .arg(error.errorString()));
    }
    if (!document.isObject()) throw BankSourceError(path + QStringLiteral(": not a JSON object"));
    return document.object();
}

// item.json is read before the field files, so fields it gives, even as explicit null, are already
// present when the files are checked.
void takeItemJson(BankRecord& record, const QString& path) {
    const QJsonObject object = readItemJson(path);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString& name = it.key();
        // The statement is refused here because it is built only from the statement file through
        // the markup converter.
        if (name == field::kStatement) {
            throw BankSourceError(path + QStringLiteral(": the statement belongs in ") +
                                  kStatementFile);
        }
        if (!bankTextFields().contains(name)) {
            throw BankSourceError(path + QStringLiteral(": unknown field \"") + name +
                                  QStringLiteral("\""));
        }
        if (it.value().isString()) {
            record.fields[name] = it.value().toString();
        } else if (it.value().isNull()) {
            record.fields[name] = std::nullopt;
        } else {
            throw BankSourceError(path + QStringLiteral(": \"") + name +
                                  QStringLiteral("\" must be a string or null"));
        }
    }
}

// The figures of the statement may stand beside it.
bool isKnownItemFile(const QFileInfo& entry) {
    // PNG files are accepted in any letter case. Every other file must match one of the fixed
    // names exactly.
    QStringList known = {kItemJson, kStatementFile};
    for (const auto& [name, file] : fieldFiles()) known << file;
    return entry.isFile() && (known.contains(entry.fileName()) ||
                              entry.suffix().compare(u"png", Qt::CaseInsensitive) == 0);
}

BankRecord readItem(const QString& folder, int key, const QString& figuresFolder) {
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!isKnownItemFile(entry)) {
            throw BankSourceError(entry.filePath() + QStringLiteral(": unknown file"));
        }
    }
    BankRecord record;
    record.key = key;
    if (dir.exists(kItemJson)) takeItemJson(record, dir.filePath(kItemJson));
    for (const auto& [name, file] : fieldFiles()) {
        if (!dir.exists(file)) continue;
        // The test uses count, not the value, so an explicit null in item.json also conflicts with
        // a file for that field.
        if (record.fields.count(name) != 0) {
            throw BankSourceError(dir.filePath(file) + QStringLiteral(": \"") + name +
                                  QStringLiteral("\" is also given in ") + kItemJson);
        }
        // The file's line ends are normalised to CRLF and one trailing line end is dropped.
        record.fields[name] = sourceFieldText(readUtf8File(dir.filePath(file)));
    }
    if (record.fields.count(field::kAnswerForm) == 0) {
        throw BankSourceError(dir.filePath(fieldFiles().at(field::kAnswerForm)) +
                              QStringLiteral(": missing (every item needs a reference answer)"));
    }
    const QString statementPath = dir.filePath(kStatementFile);
    if (!dir.exists(kStatementFile))
        throw BankSourceError(statementPath + QStringLiteral(": missing"));
    try {
        // Figures are looked up with the item folder listed before the shared figures folder.
        record.fields[field::kStatement] =
            statementToRtf(readUtf8File(statementPath), {folder, figuresFolder});
    } catch (const BankSourceError& error) {
        throw BankSourceError(statementPath + QStringLiteral(": ") + error.message());
    }
    // Defaults are applied last, so they never hide a field given in item.json or by a file.
    for (const QString& name : bankTextFields()) {
        if (record.fields.count(name) == 0) record.fields[name] = defaultValue(name);
    }
    return record;
}

// Sub-folders named prefix + number, ascending by number; anything else is refused.
std::map<int, QString> numberedFolders(const QString& folder, const QRegularExpression& pattern,
                                       bool refuseFiles) {
    std::map<int, QString> found;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // With refuseFiles false, as for the bank folder, plain files are passed over; with it
        // true, as for set folders, any file is refused.
        if (!entry.isDir() && !refuseFiles) continue;
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!entry.isDir() || !match.hasMatch()) {
            throw BankSourceError(
                entry.filePath() + QStringLiteral(": unknown ") +
                (entry.isDir() ? QStringLiteral("folder") : QStringLiteral("file")));
        }
        // Leading zeros are dropped, so set07 and set007 both give 7, and the second one met is
        // refused as a repeat.
        const int number = match.captured(1).toInt();
        if (!found.emplace(number, entry.filePath()).second) {
            throw BankSourceError(entry.filePath() + QStringLiteral(": number given twice"));
        }
    }
    return found;
}

}  // namespace

QString sourceFieldText(const QString& fileText) {
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n')) text.chop(1);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString statementToRtf(const QString& markup, const QStringList& figureFolders) {
    const QString crlf = QStringLiteral("\r\n");
    // The RTF header declares code page 936 and one font whose name goes through the same
    // code-page escaping. It sets \fs18, which is 9 points because RTF font sizes are in
    // half-points.
    QString rtf = QStringLiteral(
                      "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
                      "{\\fonttbl{\\f0\\fnil\\fcharset134 ") +
                  hexEscapes(toAnsi(QStringLiteral("宋体"))) + QStringLiteral(";}}") + crlf +
                  QStringLiteral("\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ");
    const QString text = sourceFieldText(markup);
    // An empty markup gives just the header and the closing brace. A markup of only a line end
    // normalises to "" yet still yields one empty paragraph.
    if (!markup.isEmpty()) {
        const QStringList lines = text.split(crlf);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int lineNo = static_cast<int>(i + 1);
            // Only figure handling is wrapped here, because paragraphToRtf already puts the line
            // number into its own errors.
            try {
                if (const auto figure = figureName(lines.at(i))) {
                    rtf += figureParagraph(*figure, figureFolders);
                    continue;
                }
            } catch (const BankSourceError& error) {
                throw BankSourceError(QStringLiteral("line %1: ").arg(lineNo) + error.message());
            }
            rtf += paragraphToRtf(lines.at(i), lineNo) + QStringLiteral("\\par") + crlf;
        }
    }
    return rtf + QStringLiteral("}") + crlf;
}

std::vector<BankRecord> readBankSource(const QString& folder, const QString& figuresFolder) {
    if (!QFileInfo(folder).isDir())
        throw BankSourceError(QStringLiteral("no such folder: ") + folder);
    // The static patterns are compiled once. set7 and set0007 are refused because the set number
    // must have two or three digits.
    static const QRegularExpression setPattern(QStringLiteral("^set(\\d{2,3})$"));
    static const QRegularExpression itemPattern(QStringLiteral("^item([1-5])$"));
    const std::map<int, QString> sets = numberedFolders(folder, setPattern, false);
    if (sets.empty()) {
        throw BankSourceError(folder + QStringLiteral(": no set folders (set01, set02, ...)"));
    }
    std::vector<BankRecord> records;
    for (const auto& [set, setFolder] : sets) {
        // Both maps are ordered by number, so set012/item3 gives key 1203 and comes after every
        // record of set 11.
        for (const auto& [item, itemFolder] : numberedFolders(setFolder, itemPattern, true)) {
            records.push_back(readItem(itemFolder, set * 100 + item, figuresFolder));
        }
    }
    return records;
}

}  // namespace qv
