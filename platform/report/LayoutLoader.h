// Reads report layouts from XML files (reports/<folder>/<Name>.xml). The format is
// described at the top of LayoutLoader.cpp and in FORMAT.md beside it.
#pragma once

#include "platform/report/Layout.h"

#include <QString>

#include <stdexcept>

namespace nuvri::report {

// A layout that cannot be read: the file, the place in it and what is wrong there.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const QString& file, qint64 line, qint64 column, const QString& message);

    const QString& file() const { return m_file; }
    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }
    const QString& message() const { return m_message; }
    // The whole text for the user, in Turkish.
    QString text() const;

private:
    QString m_file;
    qint64 m_line;
    qint64 m_column;
    QString m_message;
};

// Reads a layout file; throws LayoutError.
Layout loadLayout(const QString& path);
// Reads a layout from XML text; `sourceName` names it in errors, and relative picture
// paths are taken from its folder.
Layout loadLayoutFromXml(const QByteArray& xml, const QString& sourceName);
// Forgets the layouts kept by source and text: the next load of each parses it anew.
void clearLayoutCache();

// The file of a layout: <reportsRoot>/<folder>/<name>.xml. Folder and name must be plain
// names (letters, digits, "_", "-", "."; no separators, no ".."), or the result is empty.
QString layoutFilePath(const QString& reportsRoot, const QString& folder, const QString& name);

}  // namespace nuvri::report
