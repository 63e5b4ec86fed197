/*
 * Times the replay of a work's recorded SQL on copied databases and compares the rows the work and
 * the replay leave. kaydet() comes before oynat(), which takes its statements and connection
 * numbers from m_kayit. The comparisons read the files as they stand at the call, so they follow
 * the last runs of both sides, and m_oynandi carries a failed replay on to them.
 */
#include "bench/support/SqlTabani.h"

#include "bench/support/VeriOzeti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QFile>

#include <memory>
#include <vector>

namespace nuvri::bench {

QStringList BaglamDosyalari()
{
    QStringList d;
    for (const QString& yol : {YilVeritabaniYolu(), KurumVeritabaniYolu()})
        if (QFile::exists(yol))
            d << yol;
    return d;
}

SqlTabani::SqlTabani(const QStringList& dosyalar) : m_dosyalar(dosyalar) {}

void SqlTabani::programiGeriAl() const
{
    VeritabaniKapat();
    m_dosyalar.programiGeriAl();
    VeritabaniAc();
}

void SqlTabani::kaydet(const std::function<void()>& is)
{
    kaydet([] {}, is);
}

void SqlTabani::kaydet(const std::function<void()>& hazirla, const std::function<void()>& is)
{
    programiGeriAl();
    hazirla();
    // Recording starts only here because programiGeriAl() closes and reopens the databases: a hook
    // set earlier would sit on the closed connections.
    AcikVeritabanlariniKaydet(m_kayit);
    is();
    m_kayit.durdur();
    VeritabaniKapat();
    VeritabaniAc();
}

double SqlTabani::oynat(const Saat& saat)
{
    m_dosyalar.tabaniHazirla();
    const auto eslem = m_dosyalar.eslem();
    std::vector<std::unique_ptr<HamBaglanti>> hamlar;
    std::map<int, sqlite3*> acik;
    for (const auto& [no, dosya] : m_kayit.dosyalar()) {
        if (no >= 100)
            continue; // opened by the work itself: the replay opens it in its time
        const QString yol = eslem(dosya);
        // Without a floor file the connection stays out of `acik`, and the replay passes over its
        // statements.
        if (yol.isEmpty())
            continue;
        hamlar.push_back(std::make_unique<HamBaglanti>(yol));
        acik[no] = hamlar.back()->get();
    }
    const double basla = saat();
    // The replay stands first in the && so that it runs even after an earlier one failed;
    // m_oynandi, once false, stays false.
    m_oynandi = m_kayit.oynat(acik, eslem) && m_oynandi;
    // Taken before `hamlar` closes its connections, so closing them is not timed.
    return saat() - basla;
}

bool SqlTabani::ayni(QString& fark, bool atlanabilir, const QStringList& haric) const
{
    if (!m_oynandi) {
        fark = QStringLiteral("a recorded statement could not be replayed");
        return false;
    }
    if (!atlanabilir && m_kayit.atlananKomutSayisi() != 0) {
        fark = QStringLiteral("%1 statements on other files were left out")
                   .arg(m_kayit.atlananKomutSayisi());
        return false;
    }
    return m_dosyalar.ayni(fark, haric);
}

bool SqlTabani::degisti(const QStringList& haric) const
{
    // Only rows are digested: a new table counts as a change even when empty, a new index does
    // not.
    for (int i = 0; i < m_dosyalar.sayi(); ++i)
        if (!(VeritabaniOzeti(m_dosyalar.program(i), false, haric) ==
              VeritabaniOzeti(m_dosyalar.ilk(i), false, haric)))
            return true;
    return false;
}

bool SqlTabani::denetle(benchmark::State& state, bool yazar, bool atlanabilir,
                        const QStringList& haric) const
{
    const bool degisen = degisti(haric);
    state.counters["statements"] = double(komutSayisi());
    state.counters["changed"] = degisen ? 1 : 0;
    if (atlanabilir)
        state.counters["reader_statements"] = double(atlananKomutSayisi());
    QString fark;
    if (!ayni(fark, atlanabilir, haric)) {
        state.SkipWithError(
            ("the floor did not leave the work's rows: " + fark.toStdString()).c_str());
        return false;
    }
    if (yazar && !degisen) {
        state.SkipWithError(
            "the work changed no row from its first state: its floor cannot be checked");
        return false;
    }
    return true;
}

} // namespace nuvri::bench
