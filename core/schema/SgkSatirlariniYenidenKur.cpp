// Ogrenci_SGK rebuilt from the monthly values the older layout kept on the attendance rows.
#include "core/schema/SgkSatirlariniYenidenKur.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QHash>

namespace nuvri::schema {

namespace {

// The attendance columns read, in the order of the SELECT below. An older or newer layout may
// lack some of them; a missing column reads as Null.
const char* const kDevamAlanlari[] = {
    "D_Yil",
    "D_Ay_Kod",
    "D_AYLIK_UCRET",
    "D_GUNLUK_UCRET",
    "D_Devamsiz_Sayisi",
    "D_Rapor_Sayisi",
    "D_izin_sayisi",
    "D_Prim_Gunu",
    "D_EKSIK_GUN_SAYISI",
    "D_EKSIK_GUN_NEDENI",
    "D_ISTEN_CIKIS_NEDENI",
    "D_ISTIRAHAT_SURESINDE_CALISMADI",
};

QString sutunVeyaNull(db::Database& db, const QString& tablo, const char* alan)
{
    const QString a = QString::fromLatin1(alan);
    return db.fieldExists(tablo, a) ? QLatin1Char('"') + a + QLatin1Char('"') : QStringLiteral("NULL");
}

} // namespace

QString GunAyYilTarihiCevir(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.size() < 8)
        return {};
    return t.right(4) + t.mid(2, 2) + t.left(2);
}

SgkYenidenKurmaSonucu OGRENCI_SGK_TABLOSU_OLUSTUR(db::Database& db)
{
    const QString ogrenci = QStringLiteral("OgrenciBilgisi");
    const QString devam = QStringLiteral("Ogrenci_Devamsizlik");

    QStringList ogrenciSutunlari;
    for (const char* a : {"Ogr_Numarasi", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Mernis", "Ogr_calistigi_isyerinin_adi",
                          "Ogr_calistigi_ise_giris_tarihi", "Ogr_Sigorta_Giris_Tarihi",
                          "Ogr_calistigi_isden_ayrilis_tarihi"})
        ogrenciSutunlari << sutunVeyaNull(db, ogrenci, a);
    QStringList devamSutunlari;
    for (const char* a : kDevamAlanlari)
        devamSutunlari << sutunVeyaNull(db, devam, a);

    const QString devamSorgusu = QStringLiteral("SELECT %1 FROM Ogrenci_Devamsizlik WHERE D_OgrNo = ? AND "
                                                "D_Ogr_Adi = ? AND D_Ogr_Soyadi = ? ORDER BY rowid")
                                     .arg(devamSutunlari.join(QStringLiteral(", ")));
    const QString sutunlar = QStringLiteral(
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, ISE_GIRIS_TARIHI, "
        "ISTEN_CIKIS_TARIHI, YIL, AY, AYLIK_UCRET, GUNLUK_UCRET, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, "
        "IZIN_SAYISI, SGK_GUNU, EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, "
        "ISTIRAHAT_SURESINDE_CALISMADI) VALUES ");
    const QString satirYeri = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString ekleme = sutunlar + satirYeri;
    // Rows go in groups, one statement each: every statement of the step keeps the pages it
    // changes until it ends, which for a row at a time costs more than the row itself.
    constexpr int kGrup = 64;
    struct Satir {
        QVariantList degerler;
        QVariant yil, ay; // as read, for the list of rows left out
    };
    std::vector<Satir> bekleyen;
    bekleyen.reserve(kGrup);
    SgkYenidenKurmaSonucu sonuc;
    try {
        // One row as it always went in: a key already there leaves the first row read.
        const auto satirYaz = [&](const Satir& r) {
            try {
                db.execute(ekleme, r.degerler);
                ++sonuc.eklenenSatir;
            } catch (const db::Error& e) {
                if (e.kind() != db::ErrorKind::DuplicateKey)
                    throw;
                sonuc.cakisanlar << QStringLiteral("%1 %2/%3").arg(NullTrim(r.degerler[0]), NullTrim(r.yil), NullTrim(r.ay));
            }
        };
        // The waiting rows in one statement; when it fails (two rows for one key, or a value that
        // does not fit) it changed nothing, and the rows go again one at a time.
        const auto grubuYaz = [&] {
            if (bekleyen.size() > 1) {
                QStringList yerler;
                QVariantList hepsi;
                for (const Satir& r : bekleyen) {
                    yerler << satirYeri;
                    hepsi << r.degerler;
                }
                try {
                    db.execute(sutunlar + yerler.join(QStringLiteral(", ")), hepsi);
                    sonuc.eklenenSatir += int(bekleyen.size());
                    bekleyen.clear();
                    return;
                } catch (const db::Error&) {
                }
            }
            for (const Satir& r : bekleyen)
                satirYaz(r);
            bekleyen.clear();
        };
        db::Transaction islem(db);
        db.execute(QStringLiteral("DELETE FROM Ogrenci_SGK"));
        const auto ogrenciler = db.rows(QStringLiteral("SELECT %1 FROM OgrenciBilgisi ORDER BY rowid")
                                            .arg(ogrenciSutunlari.join(QStringLiteral(", "))));
        for (const QVariantList& o : ogrenciler) {
            const QString tc = NullTrim(o[3]);
            if (tc.isEmpty())
                continue;
            const QString isGiris = NullTrim(o[5]).size() >= 8 ? NullTrim(o[5]) : NullTrim(o[6]);
            const QString giris = GunAyYilTarihiCevir(isGiris);
            const QString cikis = GunAyYilTarihiCevir(NullTrim(o[7]));
            const QVariant numara = o[0].isNull() ? QVariant(QString()) : o[0];
            const auto satirlar = db.rows(devamSorgusu, {numara, NullTrim(o[1]), NullTrim(o[2])});
            for (const QVariantList& d : satirlar) {
                QString istirahat = NullTrim(d[11]);
                if (istirahat.size() > 1)
                    istirahat.truncate(1);
                const QVariantList degerler = {
                    numara,
                    tc,
                    NullTrim(o[4]),
                    giris,
                    cikis,
                    NullToZero(d[0]),
                    NullToZero(d[1]),
                    NullToZero(d[2]),
                    NullToZero(d[3]),
                    NullToZero(d[4]),
                    NullToZero(d[5]),
                    NullToZero(d[6]),
                    NullToZero(d[7]),
                    NullToZero(d[8]),
                    NullTrim(d[9]),
                    NullTrim(d[10]),
                    istirahat,
                };
                bekleyen.push_back({degerler, d[0], d[1]});
                if (int(bekleyen.size()) == kGrup)
                    grubuYaz();
            }
        }
        grubuYaz();
        islem.commit();
    } catch (const db::Error& e) {
        throw db::Error(e.kind(),
                        QStringLiteral("Aylık sigorta satırları (Ogrenci_SGK) yeniden oluşturulamadı: %1\n"
                                       "Tablodaki kayıtlar değiştirilmedi.")
                            .arg(e.message()),
                        e.primaryCode(), e.extendedCode());
    }
    return sonuc;
}

SgkYenidenKurmaSonucu OGRENCI_SGK_TABLOSU_OLUSTUR()
{
    return OGRENCI_SGK_TABLOSU_OLUSTUR(ogrenciDb());
}

} // namespace nuvri::schema
