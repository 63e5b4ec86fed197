// Writing and reading the monthly insurance rows, and storing the attendance row's derived
// columns at the end of a computation.
#include "insurance/SGKSatirlari.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/GunDizileri.h"
#include "insurance/MotorYardimcilari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

#include <algorithm>

namespace nuvri {

namespace {

using namespace sigortamotoru;

void tarihleriAl(SigortaHesabi& h, const QVariant& giris, const QVariant& cikis)
{
    // Both dates are taken untrimmed and split into text parts. All eight fields are replaced
    // together, so no part of another period's date stays beside a new one.
    const TarihParcalari g = tarihParcala(NullTrim(giris, kirpmadan).toString(), true);
    const TarihParcalari c = tarihParcala(NullTrim(cikis, kirpmadan).toString(), true);
    h.gIseGirisTarihi = g.tarih;
    h.gIseGirisYil = g.yil;
    h.gIseGirisAy = g.ay;
    h.gIseGirisGun = g.gun;
    h.gIstenCikisTarihi = c.tarih;
    h.gIstenCikisYil = c.yil;
    h.gIstenCikisAy = c.ay;
    h.gIstenCikisGun = c.gun;
}

// The readers start from an empty entry date whose parts read "0".
void tarihleriSifirla(SigortaHesabi& h)
{
    h.gIseGirisTarihi.clear();
    h.gIseGirisYil = QStringLiteral("0");
    h.gIseGirisAy = QStringLiteral("0");
    h.gIseGirisGun = QStringLiteral("0");
    h.gIstenCikisTarihi.clear();
    h.gIstenCikisYil.clear();
    h.gIstenCikisAy.clear();
    h.gIstenCikisGun.clear();
}

int sayi(const QVariant& v)
{
    // Day counts come back from the database as whole numbers: those need no conversion.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toInt();
    // Null, text and fractional values take this way; the cast drops the fraction, so 2.7 counts
    // as 2.
    return static_cast<int>(NullToZero(v));
}

// The rows INX holds, and the others.
const QString kAnahtarli =
    QStringLiteral(" AND ISLETME_ADI IS NOT NULL AND ISE_GIRIS_TARIHI IS NOT NULL");
// The exact opposite of kAnahtarli: a row satisfies one of the two and not both, so reading or
// deleting with each in turn covers every row once. Both texts begin with AND and can only follow
// an existing condition.
const QString kAnahtarsiz =
    QStringLiteral(" AND (ISLETME_ADI IS NULL OR ISE_GIRIS_TARIHI IS NULL)");
// The order the rows of a student's month are read in.
const QString kSgkSirasi = QStringLiteral(" ORDER BY ISE_GIRIS_TARIHI, _rowid_");

// The SELECT of sgkSatirlari up to its condition: the columns, then the entry date and rowid.
QString sgkSorgusu(const QString& sutunlar, const QString& kosul)
{
    // The two extra columns always stand at the end, so callers count their own columns from 0 and
    // sgkSatirlari finds the sort keys at n - 2 and n - 1.
    return QStringLiteral("SELECT ") + sutunlar +
           QStringLiteral(", ISE_GIRIS_TARIHI, _rowid_ FROM Ogrenci_SGK WHERE ") + kosul;
}

quint64& calismaSayaci()
{
    // Returned by reference so that yeniCalisma can raise the same counter that CalismaGercegi
    // reads.
    static quint64 sayac = 0;
    return sayac;
}

// Whether the database holds insurance rows outside INX; no writer of the program makes them,
// so the answer is looked up once a run.
bool anahtarsizSatirVar(db::Database& db)
{
    // The static holder is shared by all callers in this file, so reading and deleting act on the
    // same answer. EXISTS needs just one matching row, and the "WHERE 1" gives the leading AND of
    // kAnahtarsiz a condition to follow.
    static CalismaGercegi var;
    return var.al(db, [&db] {
        return db
            .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Ogrenci_SGK WHERE 1") +
                    kAnahtarsiz + u')')
            .toBool();
    });
}

// The columns a month's sums read, in the order ayToplaminaEkle takes them.
const QString kToplamSutunlari = QStringLiteral(
    "SGK_GUNU, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, IZIN_SAYISI, KARANTINA_SAYISI, EKSIK_GUN_SAYISI, "
    "AYLIK_UCRET, "
    "GUNLUK_UCRET, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI");
// Also the index of the first column appended after the list: SGKAyToplamlariniTopluOku finds
// TC_KIMLIK_NO at 12. It must change together with kToplamSutunlari and the indexes in
// ayToplaminaEkle.
constexpr int kToplamSutunSayisi = 12;

// Adds one of a student's rows of a month (kToplamSutunlari), taken in entry-date order, to
// the student's sums: counts and wages added, the reasons and job dates of the last row.
void ayToplaminaEkle(SGKAyToplami& t, const QVariantList& s)
{
    t.sgkGunu += sayi(s.at(0));
    t.devamsizlikSayisi += sayi(s.at(1));
    t.raporSayisi += sayi(s.at(2));
    t.izinSayisi += sayi(s.at(3));
    t.karantinaSayisi += sayi(s.at(4));
    t.eksikGunSayisi += sayi(s.at(5));
    // The running sum passes through ParaDegeri after each row rather than once at the end, so
    // single and bulk reading give the same total for the same rows.
    t.aylikUcret = ParaDegeri(t.aylikUcret + NullToZero(s.at(6)));
    t.gunlukUcret = ParaDegeri(t.gunlukUcret + NullToZero(s.at(7)));
    // Overwritten by each row, even with an empty reason: if the first row has a reason and the
    // second has none, the total ends without one.
    t.eksikGunNedeni = NullTrim(s.at(8));
    t.istenCikisNedeni = NullTrim(s.at(9));
    // Kept as read from the database, Null included; tarihleriAl splits them when they go into the
    // frame.
    t.iseGirisTarihi = s.at(10);
    t.istenCikisTarihi = s.at(11);
    ++t.satirSayisi;
}

} // namespace

QString AyniIsyeriMesaji(const QString& ogrNo, const QString& adi, const QString& soyadi)
{
    // The number is shown as stored (without its padding): 0042 is not 42.
    return ogrNo.trimmed() + QStringLiteral(" - ") + adi + u' ' + soyadi +
           QStringLiteral("\nÖĞRENCİNİN ÇALIŞTIĞI İŞYERİ İLE,\nÖNCEKİ İŞYERİ BİLGİLERİ AYNI "
                          "OLABİLİR.\n\nHESAPLAMANIN YAPILABİLMESİ İÇİN\nLÜTFEN KONTROL "
                          "EDEREK DÜZELTİNİZ.");
}

double SGKPrimiHesapla(double aylikUcret, float oran)
{
    // The rate is a percentage: a wage of 1000 at a rate of 5 gives 50. A rate of 0 gives no
    // premium.
    return IkiHaneYuvarla(ParaDegeri(aylikUcret * static_cast<double>(oran) / 100.0));
}

// False means a store failure that must undo the month. True does not prove that a row was
// written: it is also returned for a skipped period, a missing TC number or workplace, and a
// repeated key.
bool SGKSatiriYaz()
{
    SigortaHesabi& h = sigortaHesabi();
    const OturumBilgisi& o = oturum();
    // A period that already carries an error, or has no entry date, is passed over without a
    // message or an entry in the failure list.
    if (!h.gHesapHataMesaji.isEmpty() || h.gIseGirisTarihi.isEmpty())
        return true;
    // A computed period that cannot have a row says so rather than passing for stored.
    if (h.gHesapTcKimlikNo.trimmed().isEmpty()) {
        h.gHesapHataMesaji = QStringLiteral("TC Kimlik Numarası Girilmemiş");
        return true;
    }
    if (h.gHesapIsletmeAdi.isEmpty()) {
        h.gHesapHataMesaji = QStringLiteral("İşletme Girilmemiş");
        return true;
    }

    // A date shorter than eight characters is replaced by an empty text that is not a null
    // QString. The readers treat a Null entry date as a row outside INX, so an empty one is not
    // the same as none.
    const auto tarih = [](const QString& t) { return t.size() > 7 ? t : QStringLiteral(""); };
    try {
        // Both reason columns are written as empty texts whatever the frame holds, and
        // ISTIRAHAT_SURESINDE_CALISMADI is left out of the column list. The values are bound by
        // position, so a new column needs its number and its place in the list.
        ogrenciDb().execute(
            QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, AYLIK_UCRET, GUNLUK_UCRET, "
                "DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, IZIN_SAYISI, SGK_GUNU, EKSIK_GUN_SAYISI, "
                "EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, KARANTINA_SAYISI) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, '', '', "
                "?15)"),
            {AnahtarNumara(h.gHesapOgrNo.trimmed()), h.gHesapTcKimlikNo, o.gIslemYili, o.gIslemAyi,
             h.gHesapIsletmeAdi, tarih(h.gIseGirisTarihi), tarih(h.gIstenCikisTarihi),
             h.gAylikUcret, static_cast<double>(h.gGunlukUcret), h.gDevamsizlikSayisi,
             h.gRaporSayisi, h.gIzinSayisi, h.gSgkGunu, h.gEksikGunSayisi, h.gKarantinaSayisi});
    } catch (const db::Error& e) {
        // Set for both kinds of failure, as neither leaves a row for this period.
        h.gHesapYapildi = false;
        if (e.kind() == db::ErrorKind::DuplicateKey) {
            // Only this period is refused; what the computation stored so far stands.
            const QString mesaj =
                AyniIsyeriMesaji(h.gHesapOgrNo, h.gHesapOgrAdi, h.gHesapOgrSoyadi);
            ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::None,
                           QCoreApplication::applicationName());
            // The second argument marks the entry as refused. OgrenciAyiniHesapla skips such
            // entries when it looks for failures, so the other periods are still committed.
            kayitHatasiEkle(mesaj, true);
            return true;
        }
        // An entry without the refusal mark makes OgrenciAyiniHesapla stop its loop and leave the
        // transaction uncommitted.
        kayitHatasiEkle(QStringLiteral("SGK satırı kaydedilemedi: ") + e.message());
        return false;
    }
    h.gHesapYapildi = true;
    h.gIstirahatSuresindeCalismadi.clear();
    return true;
}

void KayitliSGKSonucuOku()
{
    SigortaHesabi& h = sigortaHesabi();
    const KurumAyarlari& k = kurumAyarlari();
    const OturumBilgisi& o = oturum();

    // Everything is reset before the first return, so a period without a stored row reads as zeros
    // and empty texts with gHesapYapildi false, not as the period read before it.
    tarihleriSifirla(h);
    h.gSgkGunu = 0;
    h.gDevamsizlikSayisi = 0;
    h.gRaporSayisi = 0;
    h.gIzinSayisi = 0;
    h.gKarantinaSayisi = 0;
    h.gEksikGunSayisi = 0;
    h.gGunlukUcret = 0;
    h.gAylikUcret = 0;
    h.gMeslekPrimi = 0;
    h.gSaglikPrimi = 0;
    h.gEksikGunNedeni.clear();
    h.gIstenCikisNedeni.clear();
    h.gIstirahatSuresindeCalismadi.clear();
    h.gHesapYapildi = false;

    // Works on the period chosen in gDonemSirasi, so the caller has to select one first, as the
    // locked branch of OgrenciAyiniHesapla does.
    const SigortaHesabi::CalismaDonemi& donem = h.donem(h.gDonemSirasi);
    if (donem.IsletmeAdi.isEmpty() || h.gHesapTcKimlikNo.isEmpty())
        return;
    // The entry date as the row holds it: a period without one matches an empty or Null date.
    const std::vector<QVariantList> adaylar = sgkAySatirlari(
        ogrenciDb(),
        QStringLiteral("SGK_GUNU, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, IZIN_SAYISI, KARANTINA_SAYISI, "
                       "EKSIK_GUN_SAYISI, GUNLUK_UCRET, AYLIK_UCRET, EKSIK_GUN_NEDENI, "
                       "ISTEN_CIKIS_NEDENI, ISTIRAHAT_SURESINDE_CALISMADI, ISE_GIRIS_TARIHI, "
                       "ISTEN_CIKIS_TARIHI, ISLETME_ADI"),
        h.gHesapTcKimlikNo, o.gIslemYili, o.gIslemAyi);
    // The name is matched here and not in the SQL, with both sides put through TurkceBuyukHarf, so
    // that a difference in letter case does not hide the row.
    const QString isletme = TurkceBuyukHarf(donem.IsletmeAdi);
    // Indexes 13 and 11 are ISLETME_ADI and ISE_GIRIS_TARIHI in the column list above and move
    // with it. The date must agree character for character, and the first match in entry-date
    // order is taken.
    const auto bulunan = std::find_if(adaylar.cbegin(), adaylar.cend(), [&](const QVariantList& a) {
        return TurkceBuyukHarf(NullTrim(a.at(13), kirpmadan).toString()) == isletme &&
               NullTrim(a.at(11), kirpmadan).toString() == donem.IseGirisTarihi;
    });
    if (bulunan == adaylar.cend())
        return;
    const QVariantList& s = *bulunan;
    h.gHesapYapildi = true;
    h.gSgkGunu = sayi(s.at(0));
    h.gDevamsizlikSayisi = sayi(s.at(1));
    h.gRaporSayisi = sayi(s.at(2));
    h.gIzinSayisi = sayi(s.at(3));
    h.gKarantinaSayisi = sayi(s.at(4));
    h.gEksikGunSayisi = sayi(s.at(5));
    h.gGunlukUcret = static_cast<float>(NullToZero(s.at(6)));
    h.gAylikUcret = NullToZero(s.at(7));
    // Premiums are not stored in the row. They are worked out from the stored monthly wage and the
    // rates now in the settings, so SGKAyarlariniOku has to run first, and a changed rate or
    // document type changes what a locked month shows.
    h.gSaglikPrimi = static_cast<float>(SGKPrimiHesapla(h.gAylikUcret, k.gSgkSaglikOrani));
    h.gMeslekPrimi = static_cast<float>(SGKPrimiHesapla(h.gAylikUcret, k.gSgkMeslekOrani));
    h.gEksikGunNedeni = NullTrim(s.at(8));
    h.gIstenCikisNedeni = NullTrim(s.at(9));
    h.gIstirahatSuresindeCalismadi = NullTrim(s.at(10));
    tarihleriAl(h, s.at(11), s.at(12));
}

void SGKAyToplamlariniOku()
{
    SigortaHesabi& h = sigortaHesabi();
    const OturumBilgisi& o = oturum();
    SGKAyToplami t;
    // Adds up all workplaces of the student's month: rows of 12 and 18 days give 30, with the
    // dates and reasons of the row that has the later entry date.
    for (const QVariantList& s : sgkAySatirlari(ogrenciDb(), kToplamSutunlari, h.gHesapTcKimlikNo,
                                                o.gIslemYili, o.gIslemAyi))
        ayToplaminaEkle(t, s);
    tarihleriSifirla(h);
    h.gSgkGunu = t.sgkGunu;
    h.gDevamsizlikSayisi = t.devamsizlikSayisi;
    h.gRaporSayisi = t.raporSayisi;
    h.gIzinSayisi = t.izinSayisi;
    h.gKarantinaSayisi = t.karantinaSayisi;
    h.gEksikGunSayisi = t.eksikGunSayisi;
    h.gAylikUcret = t.aylikUcret;
    // The sum of the daily wages replaces the wage that SGKAyarlariniOku put in this field;
    // gGunlukUcret and gGunlukUcret16Ustu stay as they were.
    h.gGunlukUcret16Alti = static_cast<float>(t.gunlukUcret);
    h.gEksikGunNedeni = t.eksikGunNedeni;
    h.gIstenCikisNedeni = t.istenCikisNedeni;
    // Without rows the reset dates stand, with the entry parts reading "0".
    if (t.satirSayisi > 0)
        tarihleriAl(h, t.iseGirisTarihi, t.istenCikisTarihi);
}

QHash<QString, SGKAyToplami> SGKAyToplamlariniTopluOku(int yil, int ay)
{
    // The month's rows of every student come in entry-date order, so each student's rows are
    // added in the order a lookup of that student reads them.
    QHash<QString, SGKAyToplami> toplamlar;
    // The index operator creates an empty total at a student's first row. The key is the TC number
    // untrimmed, so a lookup in the result must use the text as stored.
    const auto ekle = [&toplamlar](const QVariantList& s) {
        ayToplaminaEkle(toplamlar[NullTrim(s.at(kToplamSutunSayisi), kirpmadan).toString()], s);
    };
    const QString sutunlar = kToplamSutunlari + QStringLiteral(", TC_KIMLIK_NO");
    const QString kosul = QStringLiteral("YIL = ?1 AND AY = ?2");
    db::Database& db = ogrenciDb();
    // A school's month holds a row per student: they are added up as they come, none kept,
    // unless rows outside INX must be merged into their order first.
    if (anahtarsizSatirVar(db)) {
        for (const QVariantList& s : sgkSatirlari(db, sutunlar, kosul, {yil, ay}))
            ekle(s);
    } else {
        // The same query and order that sgkSatirlari uses for the rows of INX, which keeps the
        // last row of a student the same in both branches.
        db.eachRow(sgkSorgusu(sutunlar, kosul) + kAnahtarli + kSgkSirasi, {yil, ay}, ekle);
    }
    return toplamlar;
}

int SGKAySatirlariniSil(const QString& tcKimlikNo, int yil, int ay)
{
    db::Database& db = ogrenciDb();
    // Deleted in two steps along the same split as the reading: first the rows INX holds, then the
    // others if the run found any. The result is the sum of both. No transaction is opened here,
    // so a caller that must be able to undo the deletion opens its own.
    int silinen = db.execute(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?1 AND "
                                            "YIL = ?2 AND AY = ?3") +
                                 kAnahtarli,
                             {tcKimlikNo, yil, ay});
    if (anahtarsizSatirVar(db))
        silinen += db.execute(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?1 AND "
                                             "YIL = ?2 AND AY = ?3") +
                                  kAnahtarsiz,
                              {tcKimlikNo, yil, ay});
    return silinen;
}

} // namespace nuvri

namespace nuvri::sigortamotoru {

void yeniCalisma()
{
    // SGKAyarlariniOku calls this at the start of a run; until the next call the answers kept by
    // CalismaGercegi count as current.
    ++calismaSayaci();
}

quint64 CalismaGercegi::calismaNumarasi()
{
    return calismaSayaci();
}

std::vector<QVariantList> sgkSatirlari(db::Database& db, const QString& sutunlar,
                                       const QString& kosul, const QVariantList& parametreler)
{
    const QString sorgu = sgkSorgusu(sutunlar, kosul);
    // When no row lies outside INX, this single ordered query is the whole answer and the merge
    // below is skipped.
    std::vector<QVariantList> satirlar = db.rows(sorgu + kAnahtarli + kSgkSirasi, parametreler);
    if (anahtarsizSatirVar(db)) {
        std::vector<QVariantList> digerleri =
            db.rows(sorgu + kAnahtarsiz + kSgkSirasi, parametreler);
        // The second set is in order by itself but is appended behind the first, so the joined
        // list has to be sorted again.
        satirlar.insert(satirlar.end(), digerleri.begin(), digerleri.end());
        // Null entry dates first, as the database orders them; then by the stored order.
        std::stable_sort(satirlar.begin(), satirlar.end(),
                         [](const QVariantList& a, const QVariantList& b) {
                             // Relies on sgkSorgusu having put the entry date and the rowid last,
                             // whatever columns were asked for.
                             const qsizetype n = a.size();
                             const bool aBos = a.at(n - 2).isNull();
                             const bool bBos = b.at(n - 2).isNull();
                             if (aBos != bBos)
                                 return aBos;
                             // Compared as text, which is calendar order for "yyyymmdd". The full
                             // order is Null, then empty, then for example "20230901" before
                             // "20230915".
                             const QString ta = a.at(n - 2).toString();
                             const QString tb = b.at(n - 2).toString();
                             if (ta != tb)
                                 return ta < tb;
                             // Equal dates fall back to the rowid, as in kSgkSirasi: a row without
                             // a workplace and with rowid 3 comes before a keyed row of the same
                             // date with rowid 7.
                             return a.at(n - 1).toLongLong() < b.at(n - 1).toLongLong();
                         });
    }
    return satirlar;
}

std::vector<QVariantList> sgkAySatirlari(db::Database& db, const QString& sutunlar,
                                         const QString& tcKimlikNo, int yil, int ay)
{
    return sgkSatirlari(db, sutunlar, QStringLiteral("TC_KIMLIK_NO = ?1 AND YIL = ?2 AND AY = ?3"),
                        {tcKimlikNo, yil, ay});
}

void devamsizlikSatiriniYaz(db::Database& db, const DevamSatiri& satir)
{
    const SigortaHesabi& h = sigortaHesabi();
    // The counts come from the merged day text alone; when it is not ready, an empty set of counts
    // is written instead.
    const DevamKodSayilari sayilar =
        satir.birlesikHazir ? DevamKodlariniSay(satir.birlesik) : DevamKodSayilari{};
    // A known rowid means the student's row exists and is updated in place. D_toplam_devamsizlik
    // is written only when the merged text is ready, so otherwise the stored text stays while the
    // three counts are still replaced.
    if (satir.rowid) {
        if (satir.birlesikHazir)
            db.execute(
                QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_toplam_devamsizlik = ?1, "
                               "D_Rapor_Sayisi = ?2, D_izin_sayisi = ?3, "
                               "D_Devamsiz_Sayisi = ?4 WHERE _rowid_ = ?5"),
                {satir.birlesik, sayilar.rapor, sayilar.izin, sayilar.devamsiz, *satir.rowid});
        else
            db.execute(
                QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Rapor_Sayisi = ?1, "
                               "D_izin_sayisi = ?2, D_Devamsiz_Sayisi = ?3 WHERE _rowid_ = ?4"),
                {sayilar.rapor, sayilar.izin, sayilar.devamsiz, *satir.rowid});
        return;
    }
    // Parameter 7 fills three day columns with this blank text of 31 characters, and the merged
    // column gets it too when no merged text is ready.
    const QString bos(31, u' ');
    // Number and names come from the frame, year and month from `satir`, so the frame must still
    // hold the student the row was prepared for. The month is bound as text, next to its name.
    db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, "
                              "D_Yil, D_Ay_Kod, D_Ay_Adi, D_Devamsizlik, d_isletme_devamsizlik, "
                              "d_okul_devamsizlik, D_toplam_devamsizlik, D_Devamsizlik_Geldimi, "
                              "D_Rapor_Sayisi, D_izin_sayisi, D_Devamsiz_Sayisi) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, ?7, ?8, '', ?9, ?10, ?11)"),
               {h.gHesapOgrNo, h.gHesapOgrAdi, h.gHesapOgrSoyadi, satir.yil,
                QString::number(satir.ay), AyAdi(satir.ay), bos,
                satir.birlesikHazir ? satir.birlesik : bos, sayilar.rapor, sayilar.izin,
                sayilar.devamsiz});
}

} // namespace nuvri::sigortamotoru
