// A change over Kurum.mdb and the schools' year databases in one transaction.
#include "payroll/contribution/KatkiDegisikligi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri {

KatkiDegisikligi::KatkiDegisikligi(const std::vector<int>& okulNolari)
    : KatkiDegisikligi(okulNolari, nullptr)
{
}

KatkiDegisikligi::KatkiDegisikligi(const std::vector<int>& okulNolari, OkulGecisi& gecis)
    : KatkiDegisikligi(okulNolari, &gecis)
{
}

namespace {

bool bostaKurumBaglantisi(const std::optional<db::Database>& vt)
{
    return vt && vt->isOpen() && vt->transactionDepth() == 0 && vt->path() == KurumVeritabaniYolu();
}

} // namespace

KatkiDegisikligi::KatkiDegisikligi(const std::vector<int>& okulNolari, OkulGecisi* gecis)
{
    if (!gecis)
        m_gecis.emplace();
    // Nothing else of the program holds the files while they change. The working connection on
    // Kurum.mdb, when idle, makes the change and is given back afterwards: closing and opening
    // it again would read its catalogue anew.
    AcikVeritabanlari& a = acikVeritabanlari();
    std::optional<db::Database> kurum;
    kurum.swap(a.gKurumDb);
    VeritabaniKapat();
    if (bostaKurumBaglantisi(kurum)) {
        m_db = std::move(kurum);
        m_calisanBaglanti = true;
    } else {
        kurum.reset();
        m_db.emplace(db::Database::open(KurumVeritabaniYolu()));
    }
    const QString dersYili = oturum().gDersYili;
    for (int no : okulNolari) {
        if (m_semalar.count(no) || !OkulGecisi::YilVeritabaniVar(QString::number(no), dersYili))
            continue;
        const QString sema = QStringLiteral("okul%1").arg(no);
        m_db->execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(sema),
                      {YilVeritabaniYolu(QString::number(no), dersYili)});
        m_semalar.emplace(no, sema);
    }
    m_db->beginTransaction();
    m_islemAcik = true;
}

KatkiDegisikligi::~KatkiDegisikligi()
{
    if (!m_db)
        return;
    try {
        if (m_islemAcik)
            m_db->rollback();
        // The working connection goes back as it was taken: with no school's file attached.
        if (m_calisanBaglanti) {
            for (const auto& [no, sema] : m_semalar)
                m_db->execute(QStringLiteral("DETACH DATABASE %1").arg(sema));
            AcikVeritabanlari& a = acikVeritabanlari();
            if (!a.gKurumDb && m_db->transactionDepth() == 0) {
                a.gKurumDb = std::move(m_db);
                return;
            }
        }
    } catch (...) {
        // Closing rolls back what is left and lets the files go.
    }
    m_db->close();
}

QString KatkiDegisikligi::tablo(int okulNo, const QString& ad) const
{
    return m_semalar.at(okulNo) + u'.' + ad;
}

void KatkiDegisikligi::commit()
{
    m_db->commit();
    m_islemAcik = false;
}

std::vector<int> KatkiOkulNolari()
{
    std::vector<int> nolar;
    for (int no = 1; no <= 9; ++no)
        if (OkulGecisi::YilVeritabaniVar(QString::number(no), oturum().gDersYili))
            nolar.push_back(no);
    return nolar;
}

} // namespace nuvri
