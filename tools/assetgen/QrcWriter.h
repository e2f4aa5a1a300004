#pragma once
// The Qt resource collection file that lists every written picture under
// its resource path ":/own/<type>/<Name>".

#include "tools/assetgen/PictureFiles.h"

#include <QByteArray>
#include <vector>

namespace quor::assetgen {

QByteArray QrcDocument(const std::vector<PictureFile>& files);

} // namespace quor::assetgen
