#include "freelists/SerbestListeDeposu.h"

#include "platform/db/Definitions.h"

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

SerbestListeDeposu::SerbestListeDeposu(const QString& programYolu, const SerbestListeKonusu& konu)
    : m_konu(konu)
    , m_db([&] {
        const QString yol = dosyaYolu(programYolu, konu);
        if (!QFileInfo::exists(yol))
            Db_Yarat(yol);
        return db::Database::open(yol);
    }())
{
}

QStringList SerbestListeDeposu::listeAdlari()
{
    QStringList adlar;
    for (const auto& satir : m_db.rows(
             QStringLiteral("SELECT DISTINCT Meb_Listeler_Liste_Adi FROM SerbestListeler "
                            "WHERE Meb_Listeler_Tablo_Adi = ? ORDER BY Meb_Listeler_Liste_Adi"),
             {m_konu.konuMetni}))
        adlar << satir.value(0).toString().trimmed();
    return adlar;
}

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

void SerbestListeDeposu::tanimYaz(const QString& listeAdi, const std::vector<SerbestListeSutunu>& sutunlar)
{
    const QString ad = listeAdi.trimmed();
    db::Transaction islem(m_db);
    tanimSil(ad);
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

void SerbestListeDeposu::sutunSil(const QString& listeAdi, const QString& alanAdi)
{
    m_db.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = ? "
                                "AND Meb_Listeler_Liste_Adi = ? AND Meb_Listeler_Alan_Adi = ?"),
                 {m_konu.konuMetni, listeAdi.trimmed(), alanAdi});
}

}  // namespace nuvri::freelists
