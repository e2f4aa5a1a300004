#include "tools/assetgen/QrcWriter.h"

namespace quor::assetgen {

QByteArray QrcDocument(const std::vector<PictureFile>& files) {
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const PictureFile& file : files) {
        // Resource names are plain letters, digits and "_": no escaping needed.
        qrc += "  <file alias=\"" + file.alias.toUtf8() + "\">" + file.relativePath.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

} // namespace quor::assetgen
