#pragma once

#include <QString>

namespace qv {

// The text fields of an item's record in the bank, by the names the program reads them with.
namespace field {
inline const QString kStatement = QStringLiteral("题面");
inline const QString kType = QStringLiteral("类型");
inline const QString kForm = QStringLiteral("frm文件");
inline const QString kProject = QStringLiteral("vbp文件");
inline const QString kModule = QStringLiteral("bas文件");
inline const QString kData = QStringLiteral("in文件");
inline const QString kOther = QStringLiteral("其它文件");
inline const QString kPicture = QStringLiteral("图片文件");
inline const QString kCheckData = QStringLiteral("数据");
inline const QString kAnswerForm = QStringLiteral("答文frm");
inline const QString kOutput = QStringLiteral("答文out");
inline const QString kOtherAnswer = QStringLiteral("其它答文");
}  // namespace field

}  // namespace qv
