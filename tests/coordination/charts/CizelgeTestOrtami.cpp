/*
 * Prepares the settings, lesson-hour file and calendar that the chart tests run on, on top of the
 * duty test fixture. Setup copies three global tables, lets the base build its session, then
 * writes the period times and reloads the settings; teardown puts the copies back. The helpers
 * change the database or the same globals, so they belong between the two.
 */
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/CalismaTakvimi.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"

#include <QFile>

namespace nuvri::test {

void CizelgeTesti::SetUp()
{
    m_eskiAyarlar = kurumAyarlari();
    m_eskiBasliklar = onayBasliklari();
    m_eskiAylar = donemAyTablosu();
    GorevTesti::SetUp();
    // The periods the duty tests set, in the file the settings loader reads them from.
    QFile dosya(oturum().gProgramYolu + QStringLiteral("/") + QString::fromUtf16(kGorevSaatleriDosyasi));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    const DersSaatiTablosu& t = dersSaatiTablosu();
    // Periods count from 1, so index 0 is not written.
    for (int p = 1; p <= DersSaatiTablosu::kEnFazlaDersSaati; ++p)
        dosya.write((t.gDersBaslamaSaati[static_cast<size_t>(p)] + QStringLiteral("\t") +
                     t.gDersBitisSaati[static_cast<size_t>(p)] + QStringLiteral("\r\n"))
                        .toUtf8());
    // Closed first, so that the reload reads the complete file.
    dosya.close();
    AsgariUcretTablosuOlustur(9);
    SabitBilgileriYukle();
    // Set after the reload, which could otherwise replace them.
    kurumAyarlari().gMudurAdi = QStringLiteral("Hasan Müdür");
    kurumAyarlari().gKoordMudur = QStringLiteral("Zehra Yardımcı");
}

void CizelgeTesti::TearDown()
{
    GorevTesti::TearDown();
    kurumAyarlari() = m_eskiAyarlar;
    onayBasliklari() = m_eskiBasliklar;
    donemAyTablosu() = m_eskiAylar;
}

void CizelgeTesti::isletme(const QString& ad, const QString& telefon, const QString& cep, const QString& adres,
                           const QString& semt)
{
    db().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon, K_CepTel, K_Adresi1, K_Semt) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {ad, telefon, cep, adres, semt});
}

void CizelgeTesti::takvim(const QList<QPair<QDate, QChar>>& gunler)
{
    TakvimTablosu t = TakvimOlustur(donemAyTablosu(), false);
    // The day of the month is the index: 4 March sets kod[4]. A date outside the table's months
    // changes nothing.
    for (const auto& [tarih, kod] : gunler)
        for (TakvimAyi& ay : t)
            if (ay.yil == tarih.year() && ay.ay == tarih.month())
                ay.kod[static_cast<size_t>(tarih.day())] = kod;
    // Kept across TakvimKaydet, so the names survive whatever saving does to the settings.
    const QString mudur = kurumAyarlari().gMudurAdi;
    const QString koord = kurumAyarlari().gKoordMudur;
    TakvimKaydet(t);
    kurumAyarlari().gMudurAdi = mudur;
    kurumAyarlari().gKoordMudur = koord;
}

void CizelgeTesti::model(GorevModeli m)
{
    kurumAyarlari().gIsletmeGunleriTarihBazinda = m == GorevModeli::Tarihli;
}

}  // namespace nuvri::test
