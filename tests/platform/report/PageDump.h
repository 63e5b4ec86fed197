// A page of the page model as text, every item with every field it has (a picture by its size
// and the checksum of its decoded pixels), so that tests can tell two runs' pages apart by
// anything they hold.
#pragma once

#include "platform/report/PageModel.h"

#include <QStringList>

namespace nuvri::test {

QStringList pageDump(const report::Page& page);
// Every page of the document, each led by its number.
QStringList documentDump(const report::Document& document);
// The checksum of a picture's pixels as decoded (empty for none).
QString pixelSum(const QImage& image);

} // namespace nuvri::test
