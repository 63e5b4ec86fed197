#include "core/startup/HarfDuyarsizKlasor.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace nuvri {

namespace {

// The name as a case-insensitive comparison sees it: every character folded on its own.
QString katla(const QString& name)
{
    QList<uint> noktalar = name.toUcs4();
    for (uint& n : noktalar)
        n = QChar::toCaseFolded(char32_t(n));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(noktalar.constData()),
                             noktalar.size());
}

} // namespace

HarfDuyarsizKlasor::HarfDuyarsizKlasor(const QString& folder)
    : m_dir(folder), m_yerelYol(QFile::encodeName(folder))
{
}

QString HarfDuyarsizKlasor::yol(const QString& name)
{
    // One look at the folder's modification time tells whether its listing still holds.
    struct stat durum {};
    const bool var = ::stat(m_yerelYol.constData(), &durum) == 0;
    const std::int64_t ns =
        var ? static_cast<std::int64_t>(durum.st_mtim.tv_sec) * 1000000000 + durum.st_mtim.tv_nsec
            : -1;
    if (m_okunanZaman != ns || m_kuskulu) {
        // In the order DosyaYoluHarfDuyarsiz meets them, so the same entry answers a name.
        m_adlar.clear();
        m_katlanmis.clear();
        for (const QString& entry :
             m_dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            m_adlar.insert(entry);
            const QString katlanmis = katla(entry);
            if (!m_katlanmis.contains(katlanmis))
                m_katlanmis.insert(katlanmis, entry);
        }
        m_okunanZaman = ns;
        // A folder changed in the last moments may change again within the same tick of its clock.
        timespec simdi{};
        ::clock_gettime(CLOCK_REALTIME, &simdi);
        m_kuskulu = !var || simdi.tv_sec - durum.st_mtim.tv_sec < 2;
    }
    if (m_adlar.contains(name) || (m_kuskulu && m_dir.exists(name)))
        return m_dir.filePath(name);
    const auto it = m_katlanmis.constFind(katla(name));
    return m_dir.filePath(it == m_katlanmis.cend() ? name : *it);
}

} // namespace nuvri
