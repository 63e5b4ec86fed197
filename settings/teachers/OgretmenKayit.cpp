// Coordinator teacher records.
#include "settings/teachers/OgretmenKayit.h"

#include "core/lib/TextHelpers.h"

namespace nuvri {

namespace {

// The students of a teacher: the student rows joined with their further coordinators, where
// either the student's own coordinator text or a further coordinator is the teacher.
const QString kOgrenciKosulu = QStringLiteral(
    "FROM OgrenciBilgisi o LEFT JOIN TblAtananKoord t ON trim(o.Ogr_Numarasi) = trim(t.OgrNo) "
    "WHERE (trim(o.Ogr_Koordinator_Ogretmen) COLLATE TR = ? OR trim(t.KoordAdSoy) COLLATE TR = ?)");

OgretmenBilgisi bilgiOku(const QVariantList& s)
{
    return {NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2)), NullTrim(s.value(3)),
            NullTrim(s.value(4)), NullTrim(s.value(5)), NullTrim(s.value(6))};
}

const QString kAlanlar = QStringLiteral(
    "KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_ogretmen_bolum_adi, KO_ogretmen_dal_adi, KO_ogretmen_semt, "
    "KO_Ogretmen_CepTelefon, KO_Ogretmen_EPosta");

}  // namespace

QStringList OgretmenSekmeleri()
{
    return QStringLiteral("*,A,B,C,Ç,D,E,F,G,H,I,İ,J,K,L,M,N,O,Ö,P,R,S,Ş,T,U,Ü,V,W,Y,Z").split(u',');
}

QString OgretmenMetni(const QString& ad, const QString& soyad)
{
    return ad.trimmed() + QStringLiteral(" ") + soyad.trimmed();
}

std::vector<OgretmenSatiri> OgretmenListesi(db::Database& db, const QString& sekme)
{
    std::vector<OgretmenSatiri> liste;
    QString sql = QStringLiteral("SELECT %1 FROM KoordinatorBilgisi").arg(kAlanlar);
    QVariantList p;
    if (sekme != QStringLiteral("*")) {
        sql += QStringLiteral(" WHERE KO_Ogretmen_Adi LIKE ? ESCAPE '\\'");
        QString desen = sekme;
        desen.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
        p << desen + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi");
    for (const QVariantList& s : db.rows(sql, p)) {
        OgretmenSatiri satir{bilgiOku(s), 0};
        satir.ogrenciSayisi = OgretmenOgrenciSayisi(db, OgretmenMetni(satir.bilgi.ad, satir.bilgi.soyad));
        liste.push_back(satir);
    }
    return liste;
}

int OgretmenOgrenciSayisi(db::Database& db, const QString& ogretmenMetni)
{
    // A student with several further coordinators is one student, not one per joined row.
    return db.scalar(QStringLiteral("SELECT COUNT(DISTINCT o.rowid) ") + kOgrenciKosulu +
                         QStringLiteral(" AND o.Ogr_Numarasi IS NOT NULL"),
                     {ogretmenMetni.trimmed(), ogretmenMetni.trimmed()})
        .toInt();
}

std::vector<OgretmenIsletmesi> OgretmenIsletmeleri(db::Database& db, const QString& ogretmenMetni)
{
    std::vector<OgretmenIsletmesi> liste;
    const QString m = ogretmenMetni.trimmed();
    const auto satirlar = db.rows(QStringLiteral("SELECT trim(o.ogr_calistigi_isyerinin_adi) AS isletme, "
                                                 "COUNT(DISTINCT o.rowid) ") +
                                      kOgrenciKosulu +
                                      QStringLiteral(" GROUP BY trim(o.ogr_calistigi_isyerinin_adi) COLLATE TR "
                                                     "ORDER BY isletme COLLATE TR"),
                                  {m, m});
    for (const QVariantList& s : satirlar)
        liste.push_back({NullTrim(s.value(0)), s.value(1).toInt()});
    return liste;
}

std::vector<IsletmeOgrencisi> IsletmeOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                 const QString& isletme)
{
    std::vector<IsletmeOgrencisi> liste;
    const QString m = ogretmenMetni.trimmed();
    const auto satirlar =
        db.rows(QStringLiteral("SELECT DISTINCT o.rowid, o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif ") +
                    kOgrenciKosulu +
                    QStringLiteral(" AND trim(o.ogr_calistigi_isyerinin_adi) COLLATE TR = ? "
                                   "ORDER BY o.Ogr_Sinif, o.Ogr_Numarasi"),
                {m, m, isletme.trimmed()});
    for (const QVariantList& s : satirlar)
        liste.push_back({NullTrim(s.value(1)), (NullTrim(s.value(2)) + QStringLiteral(" ") + NullTrim(s.value(3))).trimmed(),
                         NullTrim(s.value(4))});
    return liste;
}

std::optional<OgretmenBilgisi> OgretmenOku(db::Database& db, const QString& ad, const QString& soyad)
{
    const auto satirlar = db.rows(QStringLiteral("SELECT %1 FROM KoordinatorBilgisi WHERE "
                                                 "trim(KO_Ogretmen_Adi) COLLATE TR = ? AND "
                                                 "trim(KO_Ogretmen_Soyadi) COLLATE TR = ?")
                                      .arg(kAlanlar),
                                  {ad.trimmed(), soyad.trimmed()});
    if (satirlar.empty())
        return std::nullopt;
    return bilgiOku(satirlar.front());
}

KayitSonucu OgretmenKaydet(db::Database& db, OgretmenBilgisi& bilgi)
{
    bilgi.ad = TemizleMetin(bilgi.ad.trimmed());
    bilgi.soyad = TemizleMetin(bilgi.soyad.trimmed());
    if (bilgi.ad.isEmpty() || bilgi.soyad.isEmpty())
        return KayitSonucu::Bos;
    const QVariantList degerler{bilgi.bolum.trimmed(), bilgi.dal.trimmed(), bilgi.semt.trimmed(),
                                bilgi.telefon.trimmed(), bilgi.eposta.trimmed(),
                                OgretmenOgrenciSayisi(db, OgretmenMetni(bilgi.ad, bilgi.soyad))};
    db::Transaction islem(db);
    const bool var = db.scalar(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE "
                                              "trim(KO_Ogretmen_Adi) COLLATE TR = ? AND "
                                              "trim(KO_Ogretmen_Soyadi) COLLATE TR = ?"),
                               {bilgi.ad, bilgi.soyad})
                         .toInt() > 0;
    if (var) {
        db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_Adi = ?, KO_Ogretmen_Soyadi = ?, "
                                  "KO_ogretmen_bolum_adi = ?, KO_ogretmen_dal_adi = ?, KO_ogretmen_semt = ?, "
                                  "KO_Ogretmen_CepTelefon = ?, KO_Ogretmen_EPosta = ?, KO_Toplam_Ogrenci = ? "
                                  "WHERE trim(KO_Ogretmen_Adi) COLLATE TR = ? AND trim(KO_Ogretmen_Soyadi) COLLATE TR = ?"),
                   QVariantList{bilgi.ad, bilgi.soyad} + degerler + QVariantList{bilgi.ad, bilgi.soyad});
    } else {
        db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                  "KO_ogretmen_bolum_adi, KO_ogretmen_dal_adi, KO_ogretmen_semt, KO_Ogretmen_CepTelefon, "
                                  "KO_Ogretmen_EPosta, KO_Toplam_Ogrenci) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{bilgi.ad, bilgi.soyad} + degerler);
    }
    islem.commit();
    return var ? KayitSonucu::Guncellendi : KayitSonucu::Yeni;
}

}  // namespace nuvri
