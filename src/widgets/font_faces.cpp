#include "font_faces.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace qv {
namespace {

QByteArray alias(const QStringList& names, const QString& standIn) {
    QByteArray xml;
    for (const QString& name : names) {
        xml += "<alias binding=\"same\"><family>" + name.toUtf8() + "</family><prefer><family>" +
               standIn.toUtf8() + "</family></prefer></alias>\n";
    }
    return xml;
}

}  // namespace

bool installFaceAliases() {
    const QByteArray config =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n" +
        alias({kSongFace, QStringLiteral("SimSun"), QStringLiteral("新宋体"),
               QStringLiteral("NSimSun")},
              kSongStandIn) +
        alias({kHeiFace, QStringLiteral("SimHei")}, kHeiStandIn) + "</fontconfig>\n";
    // Added to the configuration in use, which Qt's font database reads; aliases apply at the
    // next lookup, so this may run after the application object exists.
    FcConfig* current = FcConfigGetCurrent();
    return current != nullptr &&
           FcConfigParseAndLoadFromMemory(
               current, reinterpret_cast<const FcChar8*>(config.constData()), FcTrue) == FcTrue;
}

}  // namespace qv
