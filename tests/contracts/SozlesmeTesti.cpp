/*
 * Sets up a small school for contract tests and turns it into printed pages a test can read.
 * Students and workplaces are inserted by SQL, while the wages go straight into the month table in
 * memory. A grid is then filled from the student rows, the print class turns it into a document,
 * and small lookups read texts and ticks from its pages. Students must be inserted before the grid
 * is built, because it is filled once from a snapshot.
 */
#include "tests/contracts/SozlesmeTesti.h"

#include "contracts/contract/sozlesme.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"

namespace nuvri::test {

void SozlesmeTesti::SetUp()
{
    AyarTestOrtami::SetUp();
    yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    yilSql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi, SB_Koord_Mudur, "
                          "SB_Koord_Mudur_CepTel, SB_Kurum_Tel) VALUES ('1', ?, ?, ?, ?)"),
           {QStringLiteral("Zeynep Ak"), QStringLiteral("Mehmet Yılmaz"),
            QStringLiteral("0532 111 22 33"), QStringLiteral("0312 222 33 44")});
    // Must follow the insert, so that the settings loaded are those of the row just written.
    SabitBilgileriYukle();
    oturum().gIslemAySirasi = 1;
    // The month table is shared, so wages set by an earlier test are reset here: wage 0, with the
    // default rate 30 and minimum wage 20002.50.
    ayUcretleri(0);
}

namespace {

// One row of the table: the base columns, then those given besides (which win).
void satirEkle(const QString& tablo, QVariantMap sutunlar, const QVariantMap& ek)
{
    // insert() replaces the value of a key already there. Keys are case-sensitive, so an override
    // must spell the column as the base does, or the statement names it twice.
    for (auto it = ek.cbegin(); it != ek.cend(); ++it)
        sutunlar.insert(it.key(), it.value());
    const QStringList yerler(sutunlar.size(), QStringLiteral("?"));
    // keys() and values() both run in key order, so each value meets its own column's placeholder.
    ogrenciDb().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tablo, sutunlar.keys().join(QStringLiteral(", ")),
                                 yerler.join(QStringLiteral(", "))),
                        sutunlar.values());
}

} // namespace

void SozlesmeTesti::ogrenci(const QString& no, const QString& adi, const QVariantMap& ek)
{
    satirEkle(QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), no},
               {QStringLiteral("Ogr_Adi"), adi},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Kaya")},
               {QStringLiteral("Ogr_Sinif"), QStringLiteral("11A")},
               {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı")}},
              ek);
}

void SozlesmeTesti::isletme(const QString& ad, const QVariantMap& ek)
{
    satirEkle(QStringLiteral("isletme_Bilgisi"), {{QStringLiteral("K_Adi"), ad}}, ek);
}

void SozlesmeTesti::ayUcretleri(double ucret, int oran, double asgari)
{
    DonemAyTablosu& t = donemAyTablosu();
    for (int sira = 1; sira <= DonemAyTablosu::kAySayisi; ++sira) {
        t.gYilKodu[sira] = sira <= 4 ? 2024 : 2025;
        // Months run from September: slot 1 gives (1 + 7) % 12 + 1 = 9, slot 4 gives 12 and slot 5
        // gives 1, just where the year above changes to 2025.
        t.gAyKodu[sira] = static_cast<qint16>((sira + 7) % 12 + 1);
        t.gBuyukIsletmeOdenecekUcret[sira] = ucret;
        t.gBuyukIsletmeOdenecekUcretOrani[sira] = static_cast<quint8>(oran);
        t.gAsgariUcretTutar[sira] = asgari;
    }
}

std::unique_ptr<grid::SpreadGrid> SozlesmeTesti::izgara(double asgariUcret, const QString& yuzde)
{
    std::unique_ptr<grid::SpreadGrid> g(SozlesmeOgrenciIzgarasi(nullptr));
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"),
        db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList hucreler = SozlesmeOgrenciHucreleri(rs, asgariUcret, yuzde);
        hucreler[0] = QStringLiteral("1");
        SatirEkle(*g, hucreler);
    }
    return g;
}

report::Document SozlesmeTesti::bas(const grid::SpreadGrid& g, const SozlesmeSecenekleri& s,
                                    const QString& listeTarihi)
{
    SozlesmeBaskisi baski(g, {listeTarihi, QStringLiteral("16.09.2025"), s});
    report::Collector toplayici;
    baski.tumunuEkle(toplayici);
    return toplayici.document();
}

report::Document SozlesmeTesti::calistir(const QString& duzen, report::ReportHandler* isleyici)
{
    BaskiDuzenleri duzenler(QStringLiteral("contracts"));
    return duzenler.calistir(duzen, isleyici);
}

QString SozlesmeTesti::alan(const report::Page& sayfa, const char* ad)
{
    // A missing item gives an empty text, the same answer as an item that is present but empty.
    const report::PageItem* oge = sayfa.find(QString::fromLatin1(ad));
    return oge ? oge->text : QString();
}

bool SozlesmeTesti::isaretli(const report::Page& sayfa, const char* ad)
{
    const report::PageItem* oge = sayfa.find(QString::fromLatin1(ad));
    return oge && oge->checked;
}

QStringList SozlesmeTesti::duzenler(const report::Document& belge)
{
    QStringList adlar;
    for (const report::Page& sayfa : belge.pages())
        adlar << sayfa.reportName;
    return adlar;
}

} // namespace nuvri::test
