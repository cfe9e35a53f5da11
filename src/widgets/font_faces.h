#pragma once

#include <QString>

namespace qv {

// The faces the windows are drawn in, by their Windows names. Those fonts are not on this
// system; installFaceAliases() lets packaged faces stand in for them under these names.
inline const QString kSongFace = QStringLiteral("宋体");
inline const QString kHeiFace = QStringLiteral("黑体");

// The packaged stand-ins: a Ming face (fonts-arphic-uming) for 宋体, a Hei face
// (fonts-wqy-microhei) for 黑体.
inline const QString kSongStandIn = QStringLiteral("AR PL UMing CN");
inline const QString kHeiStandIn = QStringLiteral("WenQuanYi Micro Hei");

// Adds fontconfig aliases for this process: 宋体 and SimSun (also 新宋体, NSimSun) mean the Ming
// face, 黑体 and SimHei the Hei face, so the forms and the question texts, which name the
// Windows faces, get the look they were laid out for. False when fontconfig refused them.
bool installFaceAliases();

}  // namespace qv
