// A folder whose names a run looks up many times whatever their letter case.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

namespace nuvri {

// DosyaYoluHarfDuyarsiz (core/startup/OturumBilgisi.h) for a run that looks up many names in a
// folder it does not change (the staged photos of a transfer): that function lists the folder
// at every name not found as written, so a run over a folder of thousands would list it
// thousands of times. Here the folder's names are listed once and again only when the folder
// has changed since (its modification time), or when the listing was made too close to the
// folder's last change to be sure of it; the path found is the one that function gives.
class HarfDuyarsizKlasor {
public:
    explicit HarfDuyarsizKlasor(const QString& folder);
    QString yol(const QString& name);

private:
    QDir m_dir;
    QByteArray m_yerelYol;
    std::optional<std::int64_t> m_okunanZaman; // the folder's modification time when listed (ns)
    bool m_kuskulu = true;                     // the listing may have missed a change
    QSet<QString> m_adlar;                     // the entries as written
    QHash<QString, QString> m_katlanmis;       // case-folded name → the first entry of that name
};

} // namespace nuvri
