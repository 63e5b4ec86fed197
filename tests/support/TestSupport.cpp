#include "tests/support/TestSupport.h"

#include <QDir>

namespace nuvri::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/nuvri-test-XXXXXX")) {}

QString sourceDir()
{
    return QStringLiteral(NUVRI_SOURCE_DIR);
}

}  // namespace nuvri::test
