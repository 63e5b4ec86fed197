// Where a large document keeps the items of its pages while they are not in use: a temporary
// file the items are written into, page by page, and read back from. Names that repeat (the
// controls', the sections', the faces') are numbered once; pictures stay as they are, by
// reference (a photo file is still read only where it is drawn). Only the document's page set
// uses it (PageModel.cpp).
#pragma once

#include "platform/report/PageModel.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace nuvri::report {

class PageFile {
public:
    // A new file in the temporary folder; null when none can be made.
    static std::shared_ptr<PageFile> create();

    // Writes the items and gives where they lie; false when the file refuses the write.
    bool store(const std::vector<PageItem>& items, qint64& offset, qint32& length);
    // Reads back what store wrote there; false when the file cannot give it back.
    bool load(qint64 offset, qint32 length, std::vector<PageItem>& items);

    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

private:
    PageFile() = default;

    void putName(const QString& name);
    QString takeName(const char*& at, const char* end) const;

    QTemporaryFile m_file;
    qint64 m_end = 0;
    QHash<QString, int> m_nameIds;
    QStringList m_names;
    QHash<qint64, int> m_pictureIds;
    std::vector<Picture> m_pictures;
    QHash<const void*, int> m_dataIds;
    std::vector<QByteArray> m_datas;
    QByteArray m_buffer;
};

} // namespace nuvri::report
