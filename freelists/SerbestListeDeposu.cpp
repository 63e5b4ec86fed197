/*
 * Keeps the saved lists of a subject, and the page settings they print with, in a database file.
 * The constructor makes that file ready by converting or creating it where needed, and the reads
 * and writes then use the m_db it opened. A list has no record of its own: it is the set of
 * SerbestListeler rows, one per column, that share a subject text and a list name. Its page
 * settings are one DokumOzellikleri row, found by list name alone. Saving either replaces the old
 * rows inside a transaction, and list names are trimmed both when stored and when looked up.
 */
#include "freelists/SerbestListeDeposu.h"

#include "core/schema/JetDonusumu.h"

#include "platform/db/Definitions.h"
#include "platform/db/TurkishCollation.h"

#include <QDir>
#include <QFileInfo>

namespace nuvri::freelists {

namespace {

db::FieldDef metin(const QString& ad, int boy, bool bosOlabilir)
{
    db::FieldDef f;
    f.name = ad;
    f.type = db::FieldType::Text;
    f.size = boy;
    f.allowZeroLength = bosOlabilir;
    return f;
}

db::FieldDef mantiksal(const QString& ad)
{
    db::FieldDef f;
    f.name = ad;
    f.type = db::FieldType::Boolean;
    return f;
}

// One row is one column of a saved list, placed by Meb_Listeler_Sira_No. The constructor's
// conversion and Db_Yarat both take their definitions from here, so a change reaches converted and
// new files alike.
db::TableDef listelerTablosu()
{
    db::FieldDef sira;
    sira.name = QStringLiteral("Meb_Listeler_Sira_No");
    sira.type = db::FieldType::Integer;
    return {QStringLiteral("SerbestListeler"),
            {metin(QStringLiteral("Meb_Listeler_Liste_Adi"), kListeAdiUzunlugu, false),
             metin(QStringLiteral("Meb_Listeler_Tablo_Adi"), 30, false),
             metin(QStringLiteral("Meb_Listeler_Alan_Adi"), 50, false),
             metin(QStringLiteral("Meb_Listeler_Ilk_Deger"), kSinirUzunlugu, true),
             metin(QStringLiteral("Meb_Listeler_Son_Deger"), kSinirUzunlugu, true),
             mantiksal(QStringLiteral("Meb_Listeler_Sayfa_Sutunu")),
             metin(QStringLiteral("Meb_Listeler_Sutun_Baslik"), kBaslikUzunlugu, true), sira},
            {}};
}

// Margins are texts of at most 5 characters and titles of at most 100; dokumYaz cuts its values to
// these sizes, so a change here needs one there.
db::TableDef dokumTablosu()
{
    return {QStringLiteral("DokumOzellikleri"),
            {metin(QStringLiteral("Meb_Listeler_Liste_Adi"), kListeAdiUzunlugu, false),
             metin(QStringLiteral("Ust_Baslik"), 100, true),
             mantiksal(QStringLiteral("Ust_Baslik_Her_Sayfaya")),
             metin(QStringLiteral("Alt_Baslik"), 100, true),
             mantiksal(QStringLiteral("Alt_Baslik_Her_Sayfaya")),
             mantiksal(QStringLiteral("Tarih_Her_Sayfaya")),
             metin(QStringLiteral("Sol_Bosluk"), 5, true), metin(QStringLiteral("Sag_Bosluk"), 5, true),
             metin(QStringLiteral("Ust_Bosluk"), 5, true), metin(QStringLiteral("Alt_Bosluk"), 5, true),
             mantiksal(QStringLiteral("Cizelge_Ortalansin")),
             mantiksal(QStringLiteral("Sira_No_Verilsin")),
             mantiksal(QStringLiteral("Liste_Basliklari_Kullanilsin")),
             mantiksal(QStringLiteral("Liste_Basliklari_Her_Sayfaya")),
             mantiksal(QStringLiteral("Sayfa_No_Var")),
             mantiksal(QStringLiteral("Ust_Sayfa_No_Var")),
             mantiksal(QStringLiteral("Alt_Sayfa_No_Var")),
             metin(QStringLiteral("Kagit_Turu"), 2, false)},
            {}};
}

}  // namespace

// Adds only the tables that are not there yet and commits once both are in place. The handle is
// local; the constructor opens the file again for its own use.
void Db_Yarat(const QString& yol)
{
    auto veritabani = db::Database::open(yol, db::OpenMode::Create);
    db::Transaction islem(veritabani);
    for (const auto& tablo : {listelerTablosu(), dokumTablosu()}) {
        if (!veritabani.tableExists(tablo.name))
            veritabani.createTable(tablo);
    }
    islem.commit();
}

QString SerbestListeDeposu::dosyaYolu(const QString& programYolu, const SerbestListeKonusu& konu)
{
    return QDir(programYolu).filePath(konu.dosyaAdi);
}

// m_db is built by a function run in the initialiser because the file has to be ready before it is
// opened for use. The existence test comes after the conversion, so it sees what the conversion
// left behind, and Db_Yarat makes empty tables only when there is no file.
SerbestListeDeposu::SerbestListeDeposu(const QString& programYolu, const SerbestListeKonusu& konu)
    : m_konu(konu)
    , m_db([&] {
        const QString yol = dosyaYolu(programYolu, konu);
        // An earlier installation's definitions (a Jet file) are converted at the first opening.
        schema::JetIseDonustur(yol, {{listelerTablosu(), dokumTablosu()},
                                     {},
                                     QStringLiteral("Serbest liste tanımları açılmadı; dosya olduğu gibi "
                                                    "bırakıldı.")});
        if (!QFileInfo::exists(yol))
            Db_Yarat(yol);
        return db::Database::open(yol);
    }())
{
}

QStringList SerbestListeDeposu::listeAdlari()
{
    QStringList adlar;
    // DISTINCT is needed because a list has one row for each column: a list of five columns is
    // still named once.
    for (const auto& satir : m_db.rows(
             QStringLiteral("SELECT DISTINCT Meb_Listeler_Liste_Adi FROM SerbestListeler "
                            "WHERE Meb_Listeler_Tablo_Adi = ? ORDER BY Meb_Listeler_Liste_Adi"),
             {m_konu.konuMetni}))
        adlar << satir.value(0).toString().trimmed();
    return adlar;
}

// An unknown name gives an empty vector. The columns come back in the order tanimYaz numbered
// them, and any nonzero flag counts as true.
std::vector<SerbestListeSutunu> SerbestListeDeposu::tanimOku(const QString& listeAdi)
{
    std::vector<SerbestListeSutunu> sutunlar;
    for (const auto& s : m_db.rows(
             QStringLiteral("SELECT Meb_Listeler_Alan_Adi, Meb_Listeler_Ilk_Deger, "
                            "Meb_Listeler_Son_Deger, Meb_Listeler_Sutun_Baslik, "
                            "Meb_Listeler_Sayfa_Sutunu FROM SerbestListeler "
                            "WHERE Meb_Listeler_Tablo_Adi = ? AND Meb_Listeler_Liste_Adi = ? "
                            "ORDER BY Meb_Listeler_Sira_No"),
             {m_konu.konuMetni, listeAdi.trimmed()}))
        sutunlar.push_back({s.value(0).toString(), s.value(1).toString(), s.value(2).toString(),
                            s.value(3).toString(), s.value(4).toLongLong() != 0});
    return sutunlar;
}

// Replaces the whole list: the delete and the inserts share one transaction, and the commit is
// reached only after the last insert. Saving with no columns removes the list, as no row is left
// under its name.
void SerbestListeDeposu::tanimYaz(const QString& listeAdi, const std::vector<SerbestListeSutunu>& sutunlar)
{
    const QString ad = listeAdi.trimmed();
    db::Transaction islem(m_db);
    tanimSil(ad);
    // Raised before each use, so the first column is stored as 1.
    int sira = 0;
    for (const auto& s : sutunlar) {
        m_db.execute(QStringLiteral("INSERT INTO SerbestListeler (Meb_Listeler_Liste_Adi, "
                                    "Meb_Listeler_Tablo_Adi, Meb_Listeler_Alan_Adi, "
                                    "Meb_Listeler_Ilk_Deger, Meb_Listeler_Son_Deger, "
                                    "Meb_Listeler_Sayfa_Sutunu, Meb_Listeler_Sutun_Baslik, "
                                    "Meb_Listeler_Sira_No) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ad, m_konu.konuMetni, s.alanAdi.trimmed(), s.ilkDeger.trimmed(),
                      s.sonDeger.trimmed(), s.sayfaSutunu ? 1 : 0, s.baslik.trimmed(), ++sira});
    }
    islem.commit();
}

void SerbestListeDeposu::tanimSil(const QString& listeAdi)
{
    m_db.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = ? "
                                "AND Meb_Listeler_Liste_Adi = ?"),
                 {m_konu.konuMetni, listeAdi.trimmed()});
}

// The field name is compared as given, while tanimYaz stores it trimmed, so pass it as tanimOku
// returned it. The other columns keep their numbers: 1, 2, 3 without the second is 1, 3, which
// still sorts right.
void SerbestListeDeposu::sutunSil(const QString& listeAdi, const QString& alanAdi)
{
    m_db.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = ? "
                                "AND Meb_Listeler_Liste_Adi = ? AND Meb_Listeler_Alan_Adi = ?"),
                 {m_konu.konuMetni, listeAdi.trimmed(), alanAdi});
}

namespace {

// The order of these 17 names binds dokumOku, which reads them by position 0 to 16, and dokumYaz,
// which gives its values in the same order after the list name. A name added or moved here needs
// the same change in both.
const QString kDokumAlanlari = QStringLiteral(
    "Ust_Baslik, Ust_Baslik_Her_Sayfaya, Alt_Baslik, Alt_Baslik_Her_Sayfaya, Tarih_Her_Sayfaya, "
    "Sol_Bosluk, Sag_Bosluk, Ust_Bosluk, Alt_Bosluk, Cizelge_Ortalansin, Sira_No_Verilsin, "
    "Liste_Basliklari_Kullanilsin, Liste_Basliklari_Her_Sayfaya, Sayfa_No_Var, Ust_Sayfa_No_Var, "
    "Alt_Sayfa_No_Var, Kagit_Turu");

}  // namespace

std::optional<SayfaAyarlari> SerbestListeDeposu::dokumOku(const QString& listeAdi)
{
    const auto satirlar = m_db.rows(QStringLiteral("SELECT ") + kDokumAlanlari
                                        + QStringLiteral(" FROM DokumOzellikleri WHERE Meb_Listeler_Liste_Adi = ?"),
                                    {listeAdi.trimmed()});
    // No value means that no settings were saved under this name, which differs from saved
    // settings that are all off or zero.
    if (satirlar.empty())
        return std::nullopt;
    const auto& s = satirlar.front();
    const auto evet = [&](int i) { return s.value(i).toLongLong() != 0; };
    const auto mm = [&](int i) { return db::leadingNumber(s.value(i).toString()); };
    SayfaAyarlari a;
    a.ustBaslik = s.value(0).toString();
    a.ustBaslikHerSayfaya = evet(1);
    a.altBaslik = s.value(2).toString();
    a.altBaslikHerSayfaya = evet(3);
    a.tarihHerSayfaya = evet(4);
    a.sol = mm(5);
    a.sag = mm(6);
    a.ust = mm(7);
    a.alt = mm(8);
    a.ortala = evet(9);
    a.siraNo = evet(10);
    a.basliklar = evet(11);
    a.basliklarHerSayfaya = evet(12);
    a.sayfaNo = evet(13);
    a.sayfaNoUst = evet(14);
    a.sayfaNoAlt = evet(15);
    // The paper goes through KagitTuruBul on reading and on writing, so both sides hold the code
    // it gives.
    a.kagit = KagitTuruBul(s.value(16).toString()).kod;
    return a;
}

void SerbestListeDeposu::dokumYaz(const QString& listeAdi, const SayfaAyarlari& a)
{
    const QString ad = listeAdi.trimmed();
    db::Transaction islem(m_db);
    m_db.execute(QStringLiteral("DELETE FROM DokumOzellikleri WHERE Meb_Listeler_Liste_Adi = ?"), {ad});
    // With a blank name only the delete takes effect and nothing is saved.
    if (!ad.isEmpty()) {
        // The text is cut, not rounded, to fit the field: 12.3456 is stored as "12.34", while 12.5
        // stays as it is.
        const auto mm = [](double v) { return QString::number(v).left(5); };
        m_db.execute(QStringLiteral("INSERT INTO DokumOzellikleri (Meb_Listeler_Liste_Adi, ") + kDokumAlanlari
                         + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ad, a.ustBaslik.trimmed().left(100), a.ustBaslikHerSayfaya, a.altBaslik.trimmed().left(100),
                      a.altBaslikHerSayfaya, a.tarihHerSayfaya, mm(a.sol), mm(a.sag), mm(a.ust), mm(a.alt),
                      a.ortala, a.siraNo, a.basliklar, a.basliklarHerSayfaya, a.sayfaNo, a.sayfaNoUst,
                      a.sayfaNoAlt, KagitTuruBul(a.kagit).kod});
    }
    islem.commit();
}

}  // namespace nuvri::freelists
