// A student's month rows: read one, write one, and the working period over its segments.
#include "attendance/entry/DevamsizlikAyi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/DevamEskiAnahtari.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <QSet>

namespace nuvri {

namespace {

// A stored day string as 31 characters: blanks for Null and for missing days.
QString gunDizisi(const QVariant& deger)
{
    // The result is exactly 31 characters, so a day can be read as at(gun - 1) without a length
    // check: a shorter text is padded on the right, a longer one cut. Blanks at the front are days
    // without a code; losing them would move every later letter to an earlier day.
    return NullTrim(deger, kirpmadan).toString().leftJustified(kDevamGunSayisi, u' ', true);
}

// One letter in capitals, or a blank.
QChar gunHarfi(const QString& kod)
{
    // A blank stands in for an empty code because each day must take up one character; adding
    // nothing would shift the days after it.
    const QString m = KodHarfi(kod);
    return m.isEmpty() ? QChar(u' ') : m.at(0);
}

QString harfMetni(QChar c)
{
    // Most days hold no code: no text is made for them.
    return c == u' ' ? QString() : KodHarfi(QString(c));
}

// The year and month of a month position in two forms: the texts are bound to D_Yil and D_Ay_Kod,
// the numbers serve QDate and the month's name.
struct AyAnahtari {
    QString yil;
    QString ay;
    int yilSayi = 0;
    int aySayi = 0;
};

// A position outside 1 to kAySayisi gives year 0 and month 0 instead of reading past the table,
// and a QDate made from these is invalid. The texts carry no leading zero: March is "3", not "03".
AyAnahtari ayAnahtari(int aySirasi)
{
    const DonemAyTablosu& t = donemAyTablosu();
    const bool gecerli = aySirasi >= 1 && aySirasi <= DonemAyTablosu::kAySayisi;
    const int yil = gecerli ? t.gYilKodu[aySirasi] : 0;
    const int ay = gecerli ? t.gAyKodu[aySirasi] : 0;
    return {QString::number(yil), QString::number(ay), yil, ay};
}

} // namespace

DevamsizlikAyKaydi DevamsizlikAyiOku(int aySirasi, const QString& anahtarNo)
{
    const AyAnahtari a = ayAnahtari(aySirasi);
    return DevamsizlikAyiOku(a.yil, a.ay, anahtarNo);
}

// The present key is tried first and the older one only when that finds nothing, so a row under
// the present key wins when both exist. The older row is read by its rowid and keeps its key here;
// the write functions are what move it.
DevamsizlikAyKaydi DevamsizlikAyiOku(const QString& yil, const QString& ay,
                                     const QString& anahtarNo)
{
    static const QString kSecim =
        QStringLiteral("SELECT d_isletme_devamsizlik, d_okul_devamsizlik, "
                       "D_toplam_devamsizlik, D_Devamsizlik_Geldimi FROM Ogrenci_Devamsizlik ");
    std::vector<QVariantList> satirlar = ogrenciDb().rows(
        kSecim + QStringLiteral("WHERE D_Yil = ?1 AND D_Ay_Kod = ?2 AND D_OgrNo = ?3 LIMIT 1"),
        {yil, ay, anahtarNo});
    if (satirlar.empty()) {
        if (const std::optional<qint64> eski =
                schema::DevamEskiSatiri(ogrenciDb(), yil, ay, anahtarNo))
            satirlar = ogrenciDb().rows(kSecim + QStringLiteral("WHERE rowid = ?"), {*eski});
    }
    DevamsizlikAyKaydi k;
    if (satirlar.empty()) {
        // Full-length blanks let a caller index or change a day without asking for `bulundu`
        // first, as DevamGunleriniYaz does.
        k.isletme = k.okul = k.toplam = QString(kDevamGunSayisi, u' ');
        return k;
    }
    const QVariantList& s = satirlar.front();
    k.bulundu = true;
    k.isletme = gunDizisi(s.at(0));
    k.okul = gunDizisi(s.at(1));
    k.toplam = gunDizisi(s.at(2));
    k.geldimi = NullTrim(s.at(3));
    return k;
}

// Replaces the three strings whole, so the caller must pass all 31 days of each; DevamsizlikAyiYaz
// is the one that changes part of a month. It opens no transaction itself although it may run
// several statements: DonemiYaz and DevamGunleriniYaz call it inside theirs.
void AySatiriniYaz(int aySirasi, const QString& anahtarNo, const QString& adi,
                   const QString& soyadi, const QString& isletme, const QString& okul,
                   const QString& toplam, std::optional<bool> geldi)
{
    const AyAnahtari a = ayAnahtari(aySirasi);
    db::Database& db = ogrenciDb();
    // Null means "not given": the UPDATE's coalesce then keeps the stored flag, while a newly
    // added row gets a Null flag.
    const QVariant bayrak =
        geldi ? QVariant(*geldi ? QStringLiteral("E") : QStringLiteral("H")) : QVariant();
    // One statement changes the row; only when it found none is one added.
    const int degisen = db.execute(
        QStringLiteral(
            "UPDATE Ogrenci_Devamsizlik SET d_isletme_devamsizlik = ?1, d_okul_devamsizlik = ?2, "
            "D_toplam_devamsizlik = ?3, D_Devamsizlik_Geldimi = coalesce(?4, "
            "D_Devamsizlik_Geldimi) "
            "WHERE D_Yil = ?5 AND D_Ay_Kod = ?6 AND D_OgrNo = ?7"),
        {isletme, okul, toplam, bayrak, a.yil, a.ay, anahtarNo});
    // Once the older row has been moved to the present key, the repeated call finds it with its
    // UPDATE and does not come here again.
    if (degisen == 0 && schema::DevamEskiSatiriniAnahtarla(db, a.yil, a.ay, anahtarNo))
        return AySatiriniYaz(aySirasi, anahtarNo, adi, soyadi, isletme, okul, toplam, geldi);
    // SQLite counts a matched row as changed even when its values stay the same, so 0 means that
    // no row has this key.
    if (degisen == 0)
        db.execute(
            QStringLiteral(
                "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, "
                "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik, "
                "D_Devamsizlik_Geldimi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
            {a.yil, a.ay, AyAdi(a.aySayi), anahtarNo, adi.trimmed(), soyadi.trimmed(), isletme,
             okul, toplam, bayrak});
}

// Collects the letters of the segment's days, then splices them into the stored strings within one
// UPDATE, with no read beforehand. When no row is found under either key, the same splice is made
// on blanks and AySatiriniYaz adds the row.
void DevamsizlikAyiYaz(const DonemParcasi& parca, const QString& anahtarNo, const QString& adi,
                       const QString& soyadi, const DonemKodlari& kodlar, std::optional<bool> geldi)
{
    // The positions of a segment are consecutive days of its month (gGunSirasi), so the write
    // replaces one run of days [ilkGun, sonGun] of each string and keeps the others.
    const AyAnahtari a = ayAnahtari(parca.aySirasi);
    const KurumAyarlari& ayarlar = kurumAyarlari();
    int ilkGun = 0;
    int sonGun = 0;
    QString isletme;
    QString okul;
    QString toplam;
    for (QString* dizi : {&isletme, &okul, &toplam})
        dizi->reserve(kDevamGunSayisi);
    // The bounds are held to 1 to 31, the used places of `kodlar`. A segment such as {a, 1, 0}
    // runs no turn at all, which DevamGunleriniYaz uses to make a missing row or set the flag
    // without touching a day.
    for (int i = std::max(parca.ilk, 1); i <= std::min(parca.son, kDevamGunSayisi); ++i) {
        const int gun = ayarlar.gGunSirasi[i];
        // The letters are pasted side by side from ilkGun on, so a day that does not follow the
        // last one is left out; otherwise its letter would land on another day. In a February of
        // 28 days, days 29 to 31 are dropped as invalid.
        if (!QDate(a.yilSayi, a.aySayi, gun).isValid() || (sonGun > 0 && gun != sonGun + 1))
            continue;
        if (ilkGun == 0)
            ilkGun = gun;
        sonGun = gun;
        // Each accepted day adds one character to all three strings, so their length is sonGun -
        // ilkGun + 1. The splice relies on this to keep 31 characters.
        isletme += gunHarfi(kodlar[i].isletme);
        okul += gunHarfi(kodlar[i].okul);
        toplam += gunHarfi(kodlar[i].toplam);
    }
    if (ilkGun == 0) {
        // With 1 and 0 the splice takes nothing from the front, adds nothing and keeps everything
        // from day 1, so stored days come through unchanged.
        ilkGun = 1; // no day to write: the row is still made and the flag set
        sonGun = 0;
    }
    const QString bos(kDevamGunSayisi, u' ');
    const QVariant bayrak =
        geldi ? QVariant(*geldi ? QStringLiteral("E") : QStringLiteral("H")) : QVariant();
    // substr(x || blanks, 1, 31): a stored string as its 31 days. Built once: the statement
    // is prepared once for the run.
    static const QString kGuncelle = [] {
        const auto parcala = [](const QString& sutun, int n) {
            // In SQL, Null joined to a text is Null, hence the coalesce. The blanks are added
            // before the cut so that a short stored string still has its day 15 at character 15.
            const QString gunler =
                QStringLiteral("substr(coalesce(%1, '') || ?1, 1, 31)").arg(sutun);
            // For days 15 to 31 this keeps characters 1 to 14, puts in 17 letters and takes an
            // empty rest from 32. For days 1 to 14 the front is empty and characters 15 to 31 are
            // kept.
            return QStringLiteral("%1 = substr(%2, 1, ?2 - 1) || ?%3 || substr(%2, ?4 + 1)")
                .arg(sutun, gunler)
                .arg(n);
        };
        return QStringLiteral("UPDATE Ogrenci_Devamsizlik SET ") +
               parcala(QStringLiteral("d_isletme_devamsizlik"), 5) + QStringLiteral(", ") +
               parcala(QStringLiteral("d_okul_devamsizlik"), 6) + QStringLiteral(", ") +
               parcala(QStringLiteral("D_toplam_devamsizlik"), 7) +
               QStringLiteral(", D_Devamsizlik_Geldimi = coalesce(?3, D_Devamsizlik_Geldimi) "
                              "WHERE D_Yil = ?8 AND D_Ay_Kod = ?9 AND D_OgrNo = ?10");
    }();
    // The order is that of ?1 to ?10 in kGuncelle, with the three strings at 5, 6 and 7 as passed
    // to `parcala`; change both together.
    const QVariantList degerler{bos,  ilkGun, bayrak, sonGun, isletme,
                                okul, toplam, a.yil,  a.ay,   anahtarNo};
    int degisen = ogrenciDb().execute(kGuncelle, degerler);
    // A month an older program keyed by the number read as a whole number is this row.
    if (degisen == 0 && schema::DevamEskiSatiriniAnahtarla(ogrenciDb(), a.yil, a.ay, anahtarNo))
        degisen = ogrenciDb().execute(kGuncelle, degerler);
    if (degisen > 0)
        return;
    const auto yeni = [&](const QString& gunler) {
        // The same splice on 31 blanks: for days 15 to 31 it is 14 blanks, 17 letters and nothing
        // after.
        return bos.left(ilkGun - 1) + gunler + bos.mid(sonGun);
    };
    AySatiriniYaz(parca.aySirasi, anahtarNo, adi, soyadi, yeni(isletme), yeni(okul), yeni(toplam),
                  geldi);
}

DonemKaydi DonemiOku(const QString& anahtarNo)
{
    return DonemiOku(anahtarNo, DonemGunleriniHazirla());
}

DonemKaydi DonemiOku(const QString& anahtarNo, const DonemGunleri& gunler)
{
    return DonemleriOku({anahtarNo}, gunler).value(anahtarNo);
}

// Each month segment fills its own positions of a student's record, so the two calendar months of
// a period come together in one DonemKaydi.
QHash<QString, DonemKaydi> DonemleriOku(const QStringList& anahtarNolar, const DonemGunleri& gunler)
{
    QHash<QString, DonemKaydi> donemler;
    // Every number asked for gets its entry first, so a student without rows is still in the
    // result and DonemiOku finds its one student there.
    for (const QString& no : anahtarNolar)
        donemler.insert(no, DonemKaydi{});
    const int calismaSirasi = oturum().gIslemAySirasi;
    // One query per month row and a few hundred students, not one per student.
    constexpr int kParca = 500;
    for (const DonemParcasi& p : DonemParcalari()) {
        const AyAnahtari a = ayAnahtari(p.aySirasi);
        // With 1200 students the groups are 500, 500 and 200. A statement binds at most 502
        // values, the year and month included, which bounds its size however long the list is.
        for (qsizetype bas = 0; bas < anahtarNolar.size(); bas += kParca) {
            const QStringList grup = anahtarNolar.mid(bas, kParca);
            QVariantList parametreler{a.yil, a.ay};
            QStringList yerler;
            for (const QString& no : grup) {
                parametreler << no;
                yerler << QStringLiteral("?");
            }
            const std::vector<QVariantList> satirlar =
                ogrenciDb().rows(QStringLiteral("SELECT D_OgrNo, d_isletme_devamsizlik, "
                                                "d_okul_devamsizlik, D_toplam_devamsizlik, "
                                                "D_Devamsizlik_Geldimi FROM Ogrenci_Devamsizlik "
                                                "WHERE D_Yil = ? AND D_Ay_Kod = ? "
                                                "AND D_OgrNo IN (") +
                                     yerler.join(u',') + u')',
                                 parametreler);
            // The number is passed apart from the row because a row found under the older key
            // holds a different D_OgrNo, which would not be found in `donemler`.
            const auto isle = [&](const QString& no, const QVariantList& s) {
                const auto bulunan = donemler.find(no);
                if (bulunan == donemler.end())
                    return;
                DonemKaydi& d = *bulunan;
                const QString isletme = gunDizisi(s.at(1));
                const QString okul = gunDizisi(s.at(2));
                const QString toplam = gunDizisi(s.at(3));
                // The previous month's row has a flag of its own, which must not replace the
                // working month's.
                if (p.aySirasi == calismaSirasi)
                    d.geldi = NullTrim(s.at(4)) == u"E";
                for (int i = p.ilk; i <= p.son; ++i) {
                    if (!gunler[i].tarih.isValid())
                        continue;
                    // gunNo counts from 1 and the string from 0: day 15 is character 14.
                    const int gun = gunler[i].gunNo - 1;
                    d.gunler[i] = {harfMetni(isletme.at(gun)), harfMetni(okul.at(gun)),
                                   harfMetni(toplam.at(gun))};
                }
            };
            QSet<QString> bulunanlar;
            for (const QVariantList& s : satirlar) {
                bulunanlar.insert(s.at(0).toString());
                isle(s.at(0).toString(), s);
            }
            // A student without a row of the month may have it under the older key.
            for (const QString& no : grup) {
                // An empty older key means there is nothing more to look for, which spares a query
                // for that student.
                if (bulunanlar.contains(no) || schema::DevamEskiAnahtari(no).isEmpty())
                    continue;
                if (const std::optional<qint64> eski =
                        schema::DevamEskiSatiri(ogrenciDb(), a.yil, a.ay, no))
                    for (const QVariantList& s : ogrenciDb().rows(
                             QStringLiteral(
                                 "SELECT D_OgrNo, d_isletme_devamsizlik, d_okul_devamsizlik, "
                                 "D_toplam_devamsizlik, D_Devamsizlik_Geldimi FROM "
                                 "Ogrenci_Devamsizlik "
                                 "WHERE rowid = ?"),
                             {*eski}))
                        isle(no, s);
            }
        }
    }
    return donemler;
}

// Both month rows are written under one transaction, so a failure in the second segment does not
// leave the first one saved alone. commit comes after the last segment.
void DonemiYaz(const QString& anahtarNo, const QString& adi, const QString& soyadi,
               const DonemKodlari& kodlar, std::optional<bool> geldi)
{
    const int calismaSirasi = oturum().gIslemAySirasi;
    db::Transaction islem(ogrenciDb());
    for (const DonemParcasi& p : DonemParcalari())
        DevamsizlikAyiYaz(p, anahtarNo, adi, soyadi, kodlar,
                          p.aySirasi == calismaSirasi ? geldi : std::nullopt);
    islem.commit();
}

// The string that does not get the code gets an empty one, which DevamsizlikAyiYaz stores as a
// blank. "X" on a workplace day gives {"X", "", "X"}, on another day {"", "X", "X"}; a day whose
// colour changed thus loses its letter in the former string.
DonemKodlari IzgaraKodlari(const std::array<QString, kDevamGunSayisi + 1>& kodlar,
                           const std::array<GunRengi, kDevamGunSayisi + 1>& renkler)
{
    DonemKodlari sonuc;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const QString kod = KodHarfi(kodlar[i]);
        if (renkler[i] == GunRengi::Isletme)
            sonuc[i] = {kod, QString(), kod};
        else
            sonuc[i] = {QString(), kod, kod};
    }
    return sonuc;
}

} // namespace nuvri
