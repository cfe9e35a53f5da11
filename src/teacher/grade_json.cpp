/*
 * Turns a graded paper into JSON text, built by hand. jsonReport writes the top level (folder,
 * set, total, per-item scores and notes, shown rows) and hands the detail to detailJson, which
 * descends through itemJson, outputJson or designJson, and segmentJson. The helpers take values
 * that are already JSON text, and only jsonString escapes, so every string must pass through
 * jsonString once before it reaches jsonObject or jsonArray.
 */
#include "teacher/grade_json.h"

#include "exam/vocabulary.h"
#include "grading/score_report.h"

namespace qv::admin {
namespace {

QString jsonBool(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// "key": value, in the order given, as one object.
QString jsonObject(const QList<std::pair<const char*, QString>>& members) {
    QStringList parts;
    for (const auto& [key, value] : members) {
        parts.append(jsonString(QString::fromLatin1(key)) + QStringLiteral(": ") + value);
    }
    return QChar('{') + parts.join(QStringLiteral(", ")) + QChar('}');
}

QString jsonArray(const QStringList& values) {
    return QChar('[') + values.join(QStringLiteral(", ")) + QChar(']');
}

// Unreadable, and any value the switch does not name, falls through to "unreadable".
QString fileStatus(StudentFileStatus file) {
    switch (file) {
        case StudentFileStatus::Read:
            return QStringLiteral("read");
        case StudentFileStatus::Missing:
            return QStringLiteral("missing");
        case StudentFileStatus::TooLarge:
            return QStringLiteral("too large");
        case StudentFileStatus::Unreadable:
            break;
    }
    return QStringLiteral("unreadable");
}

// As in fileStatus, None and any unnamed value give "none".
QString placeKind(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Found:
            return QStringLiteral("found");
        case PlaceKind::BeforePrevious:
            return QStringLiteral("before previous");
        case PlaceKind::OtherSpacing:
            return QStringLiteral("other spacing");
        case PlaceKind::SameStart:
            return QStringLiteral("same start");
        case PlaceKind::None:
            break;
    }
    return QStringLiteral("none");
}

QString segmentJson(const SegmentDetail& segment) {
    return jsonObject({{"wanted", jsonString(segment.wanted)},
                       {"found", jsonBool(segment.found)},
                       {"ordered", jsonBool(segment.ordered)},
                       {"last", jsonBool(segment.last)},
                       {"place", jsonString(placeKind(segment.place))},
                       {"text", jsonString(segment.text)},
                       {"line", QString::number(segment.line)}});
}

QString designJson(const DesignDetail& design) {
    QStringList segments;
    for (const SegmentDetail& segment : design.segments) segments.append(segmentJson(segment));
    return jsonObject({{"file", jsonString(design.fileName)},
                       {"status", jsonString(fileStatus(design.file))},
                       {"checkDataRefused", jsonBool(design.checkDataRefused)},
                       {"matched", QString::number(design.matched)},
                       {"runCounter", QString::number(design.runCounter)},
                       {"segments", jsonArray(segments)}});
}

// A type C output (OutputKind::Single) adds got, accepted and matched after the shared kind, file
// and status; any other kind is written as "T" with one object per expected line.
QString outputJson(const OutputDetail& output) {
    QList<std::pair<const char*, QString>> members{
        {"kind",
         jsonString(output.kind == OutputKind::Single ? QStringLiteral("C") : QStringLiteral("T"))},
        {"file", jsonString(output.fileName)},
        {"status", jsonString(fileStatus(output.file))}};
    if (output.kind == OutputKind::Single) {
        QStringList accepted;
        for (const QString& result : output.accepted) accepted.append(jsonString(result));
        members.append({{"got", jsonString(output.got)},
                        {"accepted", jsonArray(accepted)},
                        {"matched", jsonBool(output.matched)}});
        return jsonObject(members);
    }
    QStringList lines;
    for (const OutputLine& line : output.lines) {
        lines.append(jsonObject({{"expected", jsonString(line.expected)},
                                 {"got", jsonString(line.got)},
                                 {"present", jsonBool(line.present)},
                                 {"matched", jsonBool(line.matched)}}));
    }
    members.append({"lines", jsonArray(lines)});
    return jsonObject(members);
}

// A check that did not run leaves its optional empty and is written as JSON null.
QString itemJson(const ItemDetail& item) {
    const QString null = QStringLiteral("null");
    return jsonObject({{"item", QString::number(item.item)},
                       {"record", jsonBool(item.recordFound)},
                       {"type", jsonString(item.type)},
                       {"output", item.output ? outputJson(*item.output) : null},
                       {"design", item.design ? designJson(*item.design) : null}});
}

}  // namespace

QString jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QStringLiteral("\\\"");
                break;
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
                } else {
                    out += c;
                }
        }
    }
    return out + QChar('"');
}

// reportRows holds the total row at index 0; it is moved after rows 1..5.
QStringList shownRows(const PaperGrade& grade, int setNo) {
    const std::array<QString, 6> rows = reportRows(grade.scores, setNo);
    return {rows[1], rows[2], rows[3], rows[4], rows[5], rows[0]};
}

QString detailJson(const PaperDetail& detail) {
    QStringList items;
    // Index 0 of detail.items is not written; items 1..5 map to indices 1..5.
    for (int item = 1; item <= 5; ++item) {
        items.append(itemJson(detail.items[static_cast<size_t>(item)]));
    }
    return jsonArray(items);
}

QString jsonReport(const PaperGrade& grade, int setNo, const std::array<QString, 6>& notes,
                   const PaperDetail& detail, const std::optional<QString>& folder) {
    QString json = QStringLiteral("{");
    // When given, the folder comes first, and its trailing ", " is always followed by "set".
    if (folder) json += QStringLiteral("\"folder\": ") + jsonString(*folder) + QStringLiteral(", ");
    json += QStringLiteral("\"set\": %1, \"total\": %2, \"items\": [").arg(setNo).arg(grade.total);
    // Score, maximum and notes are all indexed by item number; the comma goes before every item
    // but the first.
    for (int item = 1; item <= 5; ++item) {
        const auto i = static_cast<size_t>(item);
        if (item > 1) json += QStringLiteral(", ");
        json += QStringLiteral("{\"item\": %1, \"score\": %2, \"max\": %3, \"notes\": ")
                    .arg(item)
                    .arg(grade.scores[i])
                    .arg(kItemMaxAtLoad[i]) +
                jsonString(notes[i]) + QChar('}');
    }
    QStringList rows;
    for (const QString& row : shownRows(grade, setNo)) rows.append(jsonString(row));
    json += QStringLiteral("], \"rows\": ") + jsonArray(rows);
    // The closing line break makes each report one line, so several folders can be written one
    // after another; jsonString escapes \r and \n inside strings, so none of them can split a
    // line.
    return json + QStringLiteral(", \"detail\": ") + detailJson(detail) + QStringLiteral("}\n");
}

}  // namespace qv::admin
