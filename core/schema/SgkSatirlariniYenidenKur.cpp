// Ogrenci_SGK rebuilt from the monthly values the older layout kept on the attendance rows.
#include "core/schema/SgkSatirlariniYenidenKur.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QHash>

#include <algorithm>
#include <utility>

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

// Students whose attendance rows one statement reads: three bound values each, well under the
// least number of bound values any build of the engine takes (999).
constexpr int kOkunanOgrenci = 300;

// The attendance rows of each student, in the order of the table (rowid), the columns as
// listed in `sutunlar`. `anahtarlar` holds number, name and surname of each student, as bound
// values. One statement reads a group of students: the keys are a list of bound values joined
// to the table, which matches each row as a statement per student with the same bound values
// did. The unary + leaves a key without affinity, as a bound value is, so that the column's
// affinity applies to it; the column, on the left, gives the collation. A key two students
// share finds the same rows for each.
std::vector<std::vector<QVariantList>> devamSatirlari(db::Database& db, const QStringList& sutunlar,
                                                      const QVariantList& anahtarlar)
{
    const int ogrenci = int(anahtarlar.size() / 3);
    const auto sorgu = [&](int adet) {
        QString yerler;
        yerler.reserve(adet * 20);
        for (int i = 0; i < adet; ++i) {
            if (i)
                yerler += QLatin1String(", ");
            yerler += QStringLiteral("(%1, ?, ?, ?)").arg(i);
        }
        return QStringLiteral("WITH nuvri_anahtar (nuvri_sira, nuvri_no, nuvri_ad, nuvri_soyad) AS (VALUES %1) "
                              "SELECT nuvri_anahtar.nuvri_sira, Ogrenci_Devamsizlik.rowid, %2 FROM nuvri_anahtar "
                              "CROSS JOIN Ogrenci_Devamsizlik WHERE D_OgrNo = +nuvri_anahtar.nuvri_no AND "
                              "D_Ogr_Adi = +nuvri_anahtar.nuvri_ad AND D_Ogr_Soyadi = +nuvri_anahtar.nuvri_soyad")
            .arg(yerler, sutunlar.join(QStringLiteral(", ")));
    };
    // Per student its rows with their rowids, put in the table's order below.
    std::vector<std::vector<std::pair<qint64, QVariantList>>> bulunan(static_cast<size_t>(ogrenci));
    const QString tamGrup = ogrenci >= kOkunanOgrenci ? sorgu(kOkunanOgrenci) : QString();
    for (int bas = 0; bas < ogrenci; bas += kOkunanOgrenci) {
        const int adet = std::min(kOkunanOgrenci, ogrenci - bas);
        const QVariantList degerler = anahtarlar.mid(qsizetype(bas) * 3, qsizetype(adet) * 3);
        for (QVariantList& r : db.rows(adet == kOkunanOgrenci ? tamGrup : sorgu(adet), degerler)) {
            const size_t sira = size_t(bas + r[0].toInt());
            const qint64 rowid = r[1].toLongLong();
            r.remove(0, 2);
            bulunan[sira].emplace_back(rowid, std::move(r));
        }
    }
    std::vector<std::vector<QVariantList>> satirlar(bulunan.size());
    for (size_t i = 0; i < bulunan.size(); ++i) {
        std::sort(bulunan[i].begin(), bulunan[i].end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        satirlar[i].reserve(bulunan[i].size());
        for (auto& [rowid, r] : bulunan[i])
            satirlar[i].push_back(std::move(r));
    }
    return satirlar;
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

    const QString sutunlar = QStringLiteral(
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, ISE_GIRIS_TARIHI, "
        "ISTEN_CIKIS_TARIHI, YIL, AY, AYLIK_UCRET, GUNLUK_UCRET, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, "
        "IZIN_SAYISI, SGK_GUNU, EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, "
        "ISTIRAHAT_SURESINDE_CALISMADI) VALUES ");
    const QString satirYeri = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    constexpr int kDeger = 17;
    const QString ekleme = sutunlar + satirYeri;
    // Rows go in groups, one statement each: every statement of the step keeps the pages it
    // changes until it ends, which for a row at a time costs more than the row itself. A full
    // group is always the same statement text, prepared once.
    constexpr int kGrup = 64;
    const auto grupKomutu = [&](int satir) {
        QString komut = sutunlar;
        komut.reserve(sutunlar.size() + satir * (satirYeri.size() + 2));
        for (int i = 0; i < satir; ++i) {
            if (i)
                komut += QLatin1String(", ");
            komut += satirYeri;
        }
        return komut;
    };
    const QString tamGrup = grupKomutu(kGrup);
    // The waiting rows' values one after another, and per row what the list of rows left out
    // names: student number, year and month as read.
    QVariantList bekleyen;
    bekleyen.reserve(kGrup * kDeger);
    struct Kimlik {
        QVariant numara, yil, ay;
    };
    std::vector<Kimlik> kimlikler;
    kimlikler.reserve(kGrup);
    SgkYenidenKurmaSonucu sonuc;
    try {
        // One row as it always went in: a key already there leaves the first row read.
        const auto satirYaz = [&](int i) {
            try {
                db.execute(ekleme, bekleyen.mid(qsizetype(i) * kDeger, kDeger));
                ++sonuc.eklenenSatir;
            } catch (const db::Error& e) {
                if (e.kind() != db::ErrorKind::DuplicateKey)
                    throw;
                const Kimlik& k = kimlikler[size_t(i)];
                sonuc.cakisanlar << QStringLiteral("%1 %2/%3").arg(NullTrim(k.numara), NullTrim(k.yil), NullTrim(k.ay));
            }
        };
        // The waiting rows in one statement; when it fails (two rows for one key, or a value that
        // does not fit) it changed nothing, and the rows go again one at a time.
        const auto grubuYaz = [&] {
            const int satir = int(kimlikler.size());
            if (satir > 1) {
                try {
                    db.execute(satir == kGrup ? tamGrup : grupKomutu(satir), bekleyen);
                    sonuc.eklenenSatir += satir;
                    bekleyen.clear();
                    kimlikler.clear();
                    return;
                } catch (const db::Error&) {
                }
            }
            for (int i = 0; i < satir; ++i)
                satirYaz(i);
            bekleyen.clear();
            kimlikler.clear();
        };
        db::Transaction islem(db);
        db.execute(QStringLiteral("DELETE FROM Ogrenci_SGK"));
        const auto ogrenciler = db.rows(QStringLiteral("SELECT %1 FROM OgrenciBilgisi ORDER BY rowid")
                                            .arg(ogrenciSutunlari.join(QStringLiteral(", "))));
        // The students with an identity number and the key their attendance rows are found by.
        std::vector<const QVariantList*> secilen;
        QVariantList anahtarlar;
        for (const QVariantList& o : ogrenciler) {
            if (NullTrim(o[3]).isEmpty())
                continue;
            secilen.push_back(&o);
            anahtarlar << (o[0].isNull() ? QVariant(QString()) : o[0]) << NullTrim(o[1]) << NullTrim(o[2]);
        }
        const std::vector<std::vector<QVariantList>> devamlar = devamSatirlari(db, devamSutunlari, anahtarlar);
        for (size_t s = 0; s < secilen.size(); ++s) {
            const QVariantList& o = *secilen[s];
            const QVariant& numara = anahtarlar[qsizetype(s) * 3];
            const QString tc = NullTrim(o[3]);
            const QString isletme = NullTrim(o[4]);
            const QString isGiris = NullTrim(o[5]).size() >= 8 ? NullTrim(o[5]) : NullTrim(o[6]);
            const QString giris = GunAyYilTarihiCevir(isGiris);
            const QString cikis = GunAyYilTarihiCevir(NullTrim(o[7]));
            for (const QVariantList& d : devamlar[s]) {
                QString istirahat = NullTrim(d[11]);
                if (istirahat.size() > 1)
                    istirahat.truncate(1);
                bekleyen << numara << tc << isletme << giris << cikis;
                for (int i = 0; i <= 8; ++i)
                    bekleyen << NullToZero(d[i]);
                bekleyen << NullTrim(d[9]) << NullTrim(d[10]) << istirahat;
                kimlikler.push_back({numara, d[0], d[1]});
                if (int(kimlikler.size()) == kGrup)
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
