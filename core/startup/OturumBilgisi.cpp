/*
 * Holds the one working context and derives the database paths from it. The year path comes from
 * school number and year unless a GeciciYilVeritabani has put its own path in front.
 */
#include "core/startup/OturumBilgisi.h"

#include <QDir>

namespace nuvri {

OturumBilgisi& oturum()
{
    static OturumBilgisi instance;
    return instance;
}

QString DosyaYoluHarfDuyarsiz(const QString& folder, const QString& name)
{
    // The exact name wins; the folder is searched only when it is missing, for instance finding
    // "DATA" for "Data".
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

QString VeriKlasoru()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Data"));
}

QString YilVeritabaniYolu(const QString& okulNo, const QString& dersYili)
{
    // School "2" in "2024-2025" gives OG22024.MDB.
    return DosyaYoluHarfDuyarsiz(VeriKlasoru(),
                                 QStringLiteral("OG") + okulNo + dersYili.left(4) + QStringLiteral(".MDB"));
}

namespace {

QString& geciciYilYolu()
{
    static QString yol;
    return yol;
}

}  // namespace

QString YilVeritabaniYolu()
{
    if (!geciciYilYolu().isEmpty())
        return geciciYilYolu();
    return YilVeritabaniYolu(oturum().gOkulNo, oturum().gDersYili);
}

// Keeping the previous path lets these objects nest, as long as they end in reverse order.
GeciciYilVeritabani::GeciciYilVeritabani(const QString& yol)
    : m_onceki(geciciYilYolu())
{
    geciciYilYolu() = yol;
}

GeciciYilVeritabani::~GeciciYilVeritabani()
{
    geciciYilYolu() = m_onceki;
}

QString KurumVeritabaniYolu()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Kurum.mdb"));
}

}  // namespace nuvri
