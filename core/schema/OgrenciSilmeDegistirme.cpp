// The student delete and renumbering cascades.
#include "core/schema/OgrenciSilmeDegistirme.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OgrenciFotoDosyalari.h"
#include "platform/db/Database.h"

#include <cmath>

namespace nuvri {

namespace {

// A column compared trimmed, in the database's text order.
QString kirpik(const char* sutun)
{
    return QStringLiteral("trim(") + QString::fromLatin1(sutun) +
           QStringLiteral(") COLLATE TR = ?");
}

bool numaraTutuluyor(db::Database& db, const QString& numara)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Numarasi") +
                    QStringLiteral(" LIMIT 1"),
                {numara})
        .isValid();
}

bool tcTutuluyor(db::Database& db, const QString& tc)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Mernis") +
                    QStringLiteral(" LIMIT 1"),
                {tc})
        .isValid();
}

// Rows of a student that hold only his number: they go with the number's last holder.
void numaraSatirlariniSil(db::Database& db, const QString& numara)
{
    db.execute(QStringLiteral("DELETE FROM Puanlar WHERE ") + kirpik("Ogr_Numarasi"), {numara});
    db.execute(QStringLiteral("DELETE FROM TblAtananKoord WHERE ") + kirpik("OgrNo"), {numara});
}

void tcSatirlariniSil(db::Database& db, const QString& tc, bool oncekiIsyerleriKalsin)
{
    db.execute(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE trim(TC_KIMLIK_NO) = ?"), {tc});
    if (!oncekiIsyerleriKalsin)
        db.execute(QStringLiteral("DELETE FROM Ogrenci_OncekiIsyerleri WHERE trim(TC_KIMLIK_NO) = ?"),
                   {tc});
    db.execute(QStringLiteral("DELETE FROM OgrenciKatkiPaylari WHERE trim(TCKimlikNo) = ?"), {tc});
}

// An empty text for a missing one, so that it binds as '' and not as Null.
QString bosDegil(const QString& metin)
{
    return metin.isNull() ? QStringLiteral("") : metin;
}

QString duzSayi(double deger)
{
    if (deger == std::floor(deger) && std::fabs(deger) < 1e15)
        return QString::number(static_cast<qint64>(deger));
    return QString::number(deger, 'g', 15);
}

} // namespace

OgrenciSilmeSonucu OgrenciSil(const OgrenciAnahtari& ogrenci, OgrenciEslesmesi eslesme,
                              bool oncekiIsyerleriKalsin)
{
    OgrenciSilmeSonucu sonuc;
    const QString numara = ogrenci.numara.trimmed();
    const QString adi = ogrenci.adi.trimmed();
    const QString soyadi = ogrenci.soyadi.trimmed();
    db::Database& db = ogrenciDb();
    try {
        db::Transaction islem(db);
        const std::vector<QVariantList> satirlar =
            eslesme == OgrenciEslesmesi::Kirpilmis
                ? db.rows(QStringLiteral("SELECT _rowid_, Ogr_Mernis FROM OgrenciBilgisi WHERE ") +
                              kirpik("Ogr_Numarasi") + QStringLiteral(" AND ") + kirpik("Ogr_Adi") +
                              QStringLiteral(" AND ") + kirpik("Ogr_Soyadi"),
                          {numara, adi, soyadi})
                : db.rows(
                      QStringLiteral(
                          "SELECT _rowid_, Ogr_Mernis FROM OgrenciBilgisi WHERE Ogr_Numarasi = ? "
                          "AND coalesce(Ogr_Adi, '') = ? AND coalesce(Ogr_Soyadi, '') = ?"),
                      {ogrenci.numara, bosDegil(ogrenci.adi), bosDegil(ogrenci.soyadi)});
        if (satirlar.empty())
            return sonuc;

        QStringList tcler;
        for (const QVariantList& s : satirlar) {
            db.execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE _rowid_ = ?"), {s.at(0)});
            const QString tc = NullTrim(s.at(1));
            if (!tc.isEmpty() && !tcler.contains(tc))
                tcler << tc;
        }
        db.execute(QStringLiteral("DELETE FROM Ogrenci_Devamsizlik WHERE ") + kirpik("D_OgrNo") +
                       QStringLiteral(" AND ") + kirpik("D_Ogr_Adi") + QStringLiteral(" AND ") +
                       kirpik("D_Ogr_Soyadi"),
                   {numara, adi, soyadi});
        // Another record of the same person keeps his insurance rows and photo.
        for (const QString& tc : std::as_const(tcler)) {
            if (tcTutuluyor(db, tc))
                continue;
            tcSatirlariniSil(db, tc, oncekiIsyerleriKalsin);
            sonuc.silinenTcler << tc;
        }
        if (!numaraTutuluyor(db, numara))
            numaraSatirlariniSil(db, numara);
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.silinenTcler.clear();
        sonuc.hata = e.message();
        return sonuc;
    }
    sonuc.silindi = true;
    for (const QString& tc : std::as_const(sonuc.silinenTcler))
        OgrenciFotoDosyasiniSil(tc);
    return sonuc;
}

NumaraDegisimiSonucu OgrenciBilgileriniDegistir(const OgrenciAnahtari& eski,
                                                const OgrenciAnahtari& yeni)
{
    NumaraDegisimiSonucu sonuc;
    const QString eskiNo = eski.numara.trimmed();
    const QString yeniKirpik = yeni.numara.trimmed();
    const QString yeniNo = AnahtarNumara(yeniKirpik);
    const QString yeniAdi = yeni.adi.trimmed();
    const QString yeniSoyadi = yeni.soyadi.trimmed();
    db::Database& db = ogrenciDb();
    try {
        db::Transaction islem(db);
        const std::vector<QVariantList> bulunan =
            db.rows(QStringLiteral("SELECT _rowid_, Ogr_Mernis FROM OgrenciBilgisi WHERE ") +
                        kirpik("Ogr_Numarasi") + QStringLiteral(" AND ") + kirpik("Ogr_Adi") +
                        QStringLiteral(" AND ") + kirpik("Ogr_Soyadi") +
                        QStringLiteral(" ORDER BY _rowid_ LIMIT 1"),
                    {eskiNo, eski.adi.trimmed(), eski.soyadi.trimmed()});
        if (bulunan.empty())
            return sonuc;
        const QVariant satirNo = bulunan.front().at(0);
        const QString tc = NullTrim(bulunan.front().at(1));

        db.execute(QStringLiteral(
                       "UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?, Ogr_Adi = ?, Ogr_Soyadi = ? "
                       "WHERE _rowid_ = ?"),
                   {yeniNo, yeniAdi, yeniSoyadi, satirNo});
        db.execute(
            QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_OgrNo = ?, D_Ogr_Adi = ?, "
                           "D_Ogr_Soyadi = ? WHERE ") +
                kirpik("D_OgrNo") + QStringLiteral(" AND ") + kirpik("D_Ogr_Adi") +
                QStringLiteral(" AND ") + kirpik("D_Ogr_Soyadi"),
            {yeniNo, yeniAdi, yeniSoyadi, eskiNo, eski.adi.trimmed(), eski.soyadi.trimmed()});
        if (!tc.isEmpty()) {
            db.execute(
                QStringLiteral(
                    "UPDATE Ogrenci_SGK SET ORENCI_NUMARASI = ? WHERE trim(TC_KIMLIK_NO) = ?"),
                {yeniNo, tc});
            db.execute(QStringLiteral("UPDATE Ogrenci_OncekiIsyerleri SET OGRENCI_NUMARASI = ? "
                                      "WHERE trim(TC_KIMLIK_NO) = ?"),
                       {yeniNo, tc});
        }
        if (!numaraTutuluyor(db, eskiNo)) {
            db.execute(QStringLiteral("UPDATE Puanlar SET Ogr_Numarasi = ? WHERE ") +
                           kirpik("Ogr_Numarasi"),
                       {yeniNo, eskiNo});
            // The extra coordinators are kept under the trimmed number, as the save writes them.
            db.execute(QStringLiteral("UPDATE TblAtananKoord SET OgrNo = ? WHERE ") +
                           kirpik("OgrNo"),
                       {yeniKirpik, eskiNo});
        }
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.durum = NumaraDegisimiSonucu::Durum::Hata;
        sonuc.hata = e.message();
        return sonuc;
    }
    sonuc.durum = NumaraDegisimiSonucu::Durum::Degisti;
    return sonuc;
}

bool NumaraBaskaOgrencide(const QString& numara, const OgrenciAnahtari& kendisi)
{
    const QString metin = numara.trimmed();
    QVariantList adaylar{metin};
    if (!metin.isEmpty() && metin.front().isDigit())
        adaylar << duzSayi(NumaraDegeri(metin));
    for (const QVariant& aday : std::as_const(adaylar)) {
        const QVariant var = ogrenciDb().scalar(
            QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE ") + kirpik("Ogr_Numarasi") +
                QStringLiteral(" AND NOT (") + kirpik("Ogr_Numarasi") + QStringLiteral(" AND ") +
                kirpik("Ogr_Adi") + QStringLiteral(" AND ") + kirpik("Ogr_Soyadi") +
                QStringLiteral(") LIMIT 1"),
            {aday, kendisi.numara.trimmed(), kendisi.adi.trimmed(), kendisi.soyadi.trimmed()});
        if (var.isValid())
            return true;
    }
    return false;
}

} // namespace nuvri
