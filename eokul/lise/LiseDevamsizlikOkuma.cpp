/*
 * Turns absences read from e-Okul pages into short day codes and stages them, and turns day codes
 * back into what sending them needs. On the way in, OzurluKoduYerlestir merges dated excuse codes
 * into the read rows, and DevamsizliklariAraTabloyaKaydet folds the rows into a morning and an
 * afternoon string per student and month. On the way out, a day's two codes become reasons with
 * durations or a checkbox suffix, and the results go to an ini file.
 */
#include "eokul/lise/LiseDevamsizlikOkuma.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/IniFiles.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <optional>

namespace nuvri::eokul {

namespace {

// Month strings have this length whatever the month, so day - 1 is a valid index for any date.
constexpr int kGunSayisi = 31;

QString bosGunler()
{
    return QString(kGunSayisi, u' ');
}

QString tarihMetni(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Reads 05/03/2024 like 05.03.2024. Text it cannot read gives an invalid date, and the staging
// skips such a row.
QDate tarihOku(const QString& metin)
{
    return QDate::fromString(metin.trimmed().replace(u'/', u'.'), QStringLiteral("dd.MM.yyyy"));
}

bool haftaSonu(const QDate& d)
{
    return d.dayOfWeek() >= 6;
}

QString ilkHarf(const QString& metin)
{
    const QString t = metin.trimmed();
    return t.isEmpty() ? QString() : t.left(1);
}

}  // namespace

// With the 15-to-14 period, March 2024 after February runs from 15.02.2024 to 14.03.2024. An
// oncekiAy of 0 means no month before, and the range then starts on the 1st.
DevamTarihAraligi VarsayilanDevamAraligi(int yil, int ay, int oncekiYil, int oncekiAy, bool onbestenOnDorde)
{
    if (onbestenOnDorde) {
        const QDate bas = oncekiAy > 0 ? QDate(oncekiYil, oncekiAy, 15) : QDate(yil, ay, 1);
        return {bas, QDate(yil, ay, 14)};
    }
    return {QDate(yil, ay, 1), QDate(yil, ay, AyGunSayisi(yil, static_cast<qint16>(ay)))};
}

// Year and month are taken as a pair from the period table, else from the session, else from
// today's date; one unusable half rejects the pair.
DevamTarihAraligi VarsayilanDevamAraligi()
{
    const DonemAyTablosu& t = donemAyTablosu();
    const int sira = qBound(1, oturum().gIslemAySirasi, DonemAyTablosu::kAySayisi);
    int yil = t.gYilKodu[sira];
    int ay = t.gAyKodu[sira];
    if (yil <= 0 || ay < 1 || ay > 12) {
        yil = oturum().gIslemYili;
        ay = oturum().gIslemAyi;
    }
    if (yil <= 0 || ay < 1 || ay > 12) {
        const QDate bugun = QDate::currentDate();
        yil = bugun.year();
        ay = bugun.month();
    }
    // Position 1 is tested first, which keeps index 0 from being read. The zeros passed on make
    // the other overload start on the 1st.
    const bool ilk = sira == 1 || t.gAyKodu[sira - 1] < 1;
    return VarsayilanDevamAraligi(yil, ay, ilk ? 0 : t.gYilKodu[sira - 1], ilk ? 0 : t.gAyKodu[sira - 1],
                                  kurumAyarlari().gCalismaAraligi == 1);
}

// The pair is morning, then afternoon. A full day is a single D in the morning; a half day that
// does not say which half counts as morning, and an unknown kind gives two empty codes.
std::pair<QString, QString> OzursuzDevamKodu(const QString& tur)
{
    const QString t = TurkceBuyukHarf(tur).trimmed();
    if (t == u"TAM GÜN")
        return {QStringLiteral("D"), QString()};
    if (t == u"SABAHTAN YARIM GÜN" || t == u"YARIM GÜN")
        return {QStringLiteral("Y"), QString()};
    if (t == u"ÖĞLEDEN SONRA YARIM GÜN")
        return {QString(), QStringLiteral("Y")};
    return {};
}

// The whole text has to match. A reason outside the table comes back in full capitals, and the
// staging keeps its first letter: "İzinli (Veli)" ends as İ.
QString OzurluNedenHarfi(const QString& neden)
{
    static const std::pair<const char16_t*, const char16_t*> harfler[] = {
        {u"RAPORLU", u"R"},      {u"SEVKLİ", u"S"},          {u"İZİNLİ", u"İ"},
        {u"FAALİYET", u"F"},     {u"NÖBETÇİ", u"N"},         {u"GEÇ", u"G"},
        {u"DOĞAL AFET", u"İ"},   {u"YANGIN", u"İ"},          {u"SAĞLIK KURULU", u"H"},
        {u"TUTUKLAMA", u"C"},    {u"OKULDAN UZAKLAŞTIRMA", u"C"},
    };
    const QString t = TurkceBuyukHarf(neden).trimmed();
    for (const auto& [metin, harf] : harfler)
        if (t == QString::fromUtf16(metin))
            return QString::fromUtf16(harf);
    return t;
}

// The duration runs over calendar days and weekends are then left out: 3 days from a Friday yield
// the Friday alone. A half day is one entry on the start date, without the weekend test.
QList<OzurluGun> OzurluDevamGunleri(const QDate& bas, const QString& neden, const QString& sure)
{
    QList<OzurluGun> gunler;
    if (!bas.isValid())
        return gunler;
    const QString harf = OzurluNedenHarfi(neden);
    if (TurkceBuyukHarf(sure).simplified() == u"YARIM GÜN") {
        // The small letter marks the half: RAPORLU gives R, then r, which OzurluGonderimleri
        // counts as 0.5.
        QString kod = TurkceKucukHarf(harf);
        // A half day of leave is a half day of absence: whether the leave reads as its letter
        // or as an unknown text of its own ("İZİNLİ (VELİ)").
        auto izin = [](const QString& t) {
            const QString b = TurkceBuyukHarf(t).trimmed();
            return b.startsWith(u"İZİNL") || b.startsWith(u"IZINL");
        };
        // The reason is tested too, because harf has already shortened İZİNLİ to İ. DOĞAL AFET
        // shares that letter but passes neither test and stays i.
        if (kod == u"s" || izin(harf) || izin(neden))
            kod = QStringLiteral("Y");
        gunler.append({bas, kod});
        return gunler;
    }
    // The leading whole number of the duration ("3", "3 Gün", "2,5"), as the page writes it.
    int n = 0;
    for (const QChar c : sure.trimmed()) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        // Stopping once n passes 366 keeps a long run of digits from overflowing the int.
        if (n > 366)
            break;
    }
    // The duration counts the start day: n days in all, the first of them the start day (a
    // duration of 0 still marks the start day).
    for (int i = 0; i < qMax(n, 1); ++i) {
        const QDate gun = bas.addDays(i);
        if (!haftaSonu(gun))
            gunler.append({gun, harf});
    }
    return gunler;
}

// The first row with the same identity and date text takes the code, in the morning if that is
// empty, else in the afternoon over what stood there: D in the morning and a new r become D and r.
// Without such a row a copy of ogrenci is appended.
void OzurluKoduYerlestir(QList<DevamOkunanSatir>& liste, const DevamOkunanSatir& ogrenci, const QDate& gun,
                         const QString& kod)
{
    const QString tarih = tarihMetni(gun);
    for (DevamOkunanSatir& s : liste) {
        if (s.tcKimlikNo == ogrenci.tcKimlikNo && s.tarih == tarih) {
            (s.sabah.trimmed().isEmpty() ? s.sabah : s.ogle) = kod;
            return;
        }
    }
    DevamOkunanSatir yeni = ogrenci;
    yeni.tarih = tarih;
    yeni.sabah = kod;
    yeni.ogle.clear();
    liste.append(yeni);
}

// The first true flag wins: a full day also marked raporlu gives X.
QString IsletmeDevamKodu(bool tamGun, bool raporlu, bool nobetci, bool izinli, bool gec)
{
    if (tamGun)
        return QStringLiteral("X");
    if (raporlu)
        return QStringLiteral("R");
    if (nobetci)
        return QStringLiteral("N");
    if (izinli)
        return QStringLiteral("İ");
    if (gec)
        return QStringLiteral("g");
    return {};
}

// Gathers the rows in memory, then writes one statement per student and month in one transaction.
// Without oncekileriIptal the staged codes of days not in the list stay; with it each month in the
// list starts blank, and months not in the list are untouched.
DevamKayitSonucu DevamsizliklariAraTabloyaKaydet(const QList<DevamOkunanSatir>& liste, bool oncekileriIptal)
{
    // Staging needs no write right: the transfer program that shows this window looks up none,
    // and the staged rows reach the year only through the staged-attendance window, which does.
    DevamKayitSonucu sonuc;
    // The strings of each student and month, as they will be written: a student by his
    // identity, or, when the page gave none, by his number and names (the table's key).
    struct AyKaydi {
        QString tc, numara, adi, soyadi, sabah, ogle;
        int yil = 0, ay = 0;
        qint64 rowid = 0;
    };
    QHash<QString, AyKaydi> aylar;
    QStringList sira;
    try {
        db::Database& yil = ogrenciDb();
        db::Transaction islem(yil);
        for (const DevamOkunanSatir& s : liste) {
            const QDate tarih = tarihOku(s.tarih);
            if (!tarih.isValid())
                continue;
            const QString tc = s.tcKimlikNo.trimmed();
            const QString ogrenci = tc.isEmpty() ? QStringList{s.numara.trimmed(), s.adi.trimmed(), s.soyadi.trimmed()}.join(u'|')
                                                 : tc;
            // Rows of 5 and 20 March 2024 both end in #2024-3 and share one record; an April row
            // opens another.
            const QString anahtar = ogrenci + u'#' + QString::number(tarih.year()) + u'-' + QString::number(tarih.month());
            if (!aylar.contains(anahtar)) {
                AyKaydi k{tc, s.numara.trimmed(), s.adi.trimmed(), s.soyadi.trimmed(), {}, {}, tarih.year(), tarih.month()};
                std::vector<QVariantList> satirlar;
                if (!tc.isEmpty())
                    satirlar = yil.rows(QStringLiteral("SELECT rowid, D_Sabah, D_Ogle FROM EOkulDevam WHERE "
                                                       "D_Ogr_MernisNo = ? AND D_YIL = ? AND D_AY = ? ORDER BY rowid LIMIT 1"),
                                        {tc, k.yil, k.ay});
                // Also tried when the identity found nothing, since the row may have been staged
                // without one.
                if (satirlar.empty())
                    satirlar = yil.rows(QStringLiteral("SELECT rowid, D_Sabah, D_Ogle FROM EOkulDevam WHERE D_YIL = ? AND "
                                                       "D_AY = ? AND D_Ogr_Numarasi = ? AND D_Ogr_Adi = ? AND "
                                                       "D_OGR_SOYADI = ? ORDER BY rowid LIMIT 1"),
                                        {k.yil, k.ay, k.numara, k.adi, k.soyadi});
                if (!satirlar.empty()) {
                    k.rowid = satirlar.front().value(0).toLongLong();
                    k.sabah = DegerMetni(satirlar.front().value(1));
                    k.ogle = DegerMetni(satirlar.front().value(2));
                }
                // A new record's empty string and a stored one of another length become blanks
                // too, because the day index below reaches 30.
                if (k.sabah.size() != kGunSayisi || oncekileriIptal)
                    k.sabah = bosGunler();
                if (k.ogle.size() != kGunSayisi || oncekileriIptal)
                    k.ogle = bosGunler();
                aylar.insert(anahtar, k);
                sira << anahtar;
            }
            // Taken after the insert, as adding to a QHash can move its entries.
            AyKaydi& k = aylar[anahtar];
            const int i = tarih.day() - 1;
            const QString sabah = ilkHarf(s.sabah);
            if (!sabah.isEmpty()) {
                k.sabah[i] = sabah.at(0);
                // An afternoon code beside the morning's (an excused half day after an
                // unexcused morning) is kept too, not dropped.
                if (const QString ogle = ilkHarf(s.ogle); !ogle.isEmpty())
                    k.ogle[i] = ogle.at(0);
            } else {
                // Without a morning code the row settles both halves; if the afternoon is empty
                // too, the day is cleared.
                const QString ogle = ilkHarf(s.ogle);
                k.ogle[i] = ogle.isEmpty() ? QChar(u' ') : ogle.at(0);
                k.sabah[i] = u' ';
            }
            ++sonuc.yazilanGun;
        }
        for (const QString& anahtar : sira) {
            const AyKaydi& k = aylar[anahtar];
            if (k.rowid > 0) {
                // A row found by number and names learns the identity the page gave.
                yil.execute(QStringLiteral("UPDATE EOkulDevam SET D_Sabah = ?, D_Ogle = ?, D_Ogr_MernisNo = "
                                           "iif(? = '', D_Ogr_MernisNo, ?) WHERE rowid = ?"),
                            {k.sabah, k.ogle, k.tc, k.tc, k.rowid});
            } else {
                yil.execute(QStringLiteral("INSERT INTO EOkulDevam (D_Ogr_MernisNo, D_Ogr_Numarasi, D_Ogr_Adi, "
                                           "D_OGR_SOYADI, D_YIL, D_AY, D_Sabah, D_Ogle) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {k.tc, k.numara, k.adi, k.soyadi, k.yil, k.ay, k.sabah, k.ogle});
            }
        }
        // Nothing counts before this commit: an exception on the way leads to the catch, which
        // reports that no row was written.
        islem.commit();
    } catch (const std::exception& e) {
        sonuc.hata = QStringLiteral("Devamsızlıklar e-Okul ara tablosuna (EOkulDevam) kaydedilemedi; hiçbir satır "
                                    "yazılmadı.\n%1")
                         .arg(QString::fromUtf8(e.what()));
        sonuc.yazilanGun = 0;
    }
    return sonuc;
}

// Gives the user's folder under the data root, or an empty string when DosyaKlasorunIcinde does
// not find it inside. DevamGonderimKaydiYaz answers an empty folder with an error.
QString DevamGonderimKlasoru(const QString& kullaniciAdi)
{
    const QString parca = GuvenliDosyaAdiParcasi(kullaniciAdi);
    const QString kok = QDir::cleanPath(oturum().gProgramYolu);
    if (parca.isEmpty() || parca == u".")
        return kok;  // no user name typed (a login on the page itself): the data root
    const QString yol = QDir(kok).filePath(parca);
    return DosyaKlasorunIcinde(kok, yol) ? QDir::cleanPath(yol) : QString();
}

// Halves of the same tur become one entry with their durations added and the morning's reason: r
// and s give S with 1.0. Different ones stay apart: r and f give S and F with 0.5 each. Codes coz
// does not know, such as D or Y, add no entry.
QList<OzurluGonderim> OzurluGonderimleri(const QString& sabah, const QString& ogle)
{
    struct Yarim {
        QString neden;
        double sure = 0;
        QChar tur;  // the reason's letter for comparing the halves
    };
    auto coz = [](const QString& kod) -> std::optional<Yarim> {
        const QString k = kod.trimmed();
        if (k.size() != 1)
            return std::nullopt;
        const QChar c = k.at(0);
        const double sure = c.isLower() ? 0.5 : 1.0;
        switch (c.unicode()) {
        case u'r': case u'R': return Yarim{QStringLiteral("S"), sure, u'S'};
        case u's': case u'S': return Yarim{QStringLiteral("SV"), sure, u'S'};
        case u'h': case u'H': return Yarim{QStringLiteral("SH"), sure, u'H'};
        case u'i': case u'İ': case u'ı': case u'I': return Yarim{QStringLiteral("İ"), sure, u'İ'};
        case u'f': case u'F': return Yarim{QStringLiteral("F"), sure, u'F'};
        case u'C': return Yarim{QStringLiteral("C"), 1.0, u'C'};
        default: return std::nullopt;
        }
    };
    const auto a = coz(sabah);
    const auto b = coz(ogle);
    QList<OzurluGonderim> sonuc;
    if (a && b && a->tur == b->tur) {
        sonuc.append({a->neden, a->sure + b->sure});
        return sonuc;
    }
    if (a)
        sonuc.append({a->neden, a->sure});
    if (b)
        sonuc.append({b->neden, b->sure});
    return sonuc;
}

// The tests run by rank, so a late or duty code in either half hides an absence in the other. An
// empty result means no box fits.
QString OzursuzKutuSonu(const QString& sabah, const QString& ogle, bool yarimGunVar, bool sabahKapali,
                        bool ogleKapali)
{
    const QString a = sabah.trimmed();
    const QString b = ogle.trimmed();
    auto biri = [&](std::initializer_list<const char16_t*> kodlar) {
        for (const char16_t* k : kodlar)
            if (a == QStringView(k) || b == QStringView(k))
                return true;
        return false;
    };
    auto yarim = [](const QString& k) { return k == u"d" || k == u"Y" || k == u"y"; };
    if (biri({u"G", u"g"}))
        return QStringLiteral("_chkGec");
    if (biri({u"N"}))
        return QStringLiteral("_chkNobet");
    // One D is enough, because OzursuzDevamKodu writes a full day with an empty afternoon; two
    // halves of the same letter also make a full day.
    if (biri({u"D"}) || (a == u"d" && b == u"d") || ((a == u"Y" || a == u"y") && (b == u"Y" || b == u"y")))
        return QStringLiteral("_chkTamGun");
    if (yarimGunVar && (yarim(a) || yarim(b)))
        return QStringLiteral("_chkYarimGun");
    // Reached when there is no single half-day box. A closed half passes its mark to the other: a
    // morning Y with sabahKapali set ticks the Oglen box.
    if (yarim(a))
        return sabahKapali ? QStringLiteral("_chkYarimGunOglen") : QStringLiteral("_chkYarimGunSabah");
    if (yarim(b))
        return ogleKapali ? QStringLiteral("_chkYarimGunSabah") : QStringLiteral("_chkYarimGunOglen");
    return {};
}

// Stops at the first failed write, and entries written before it remain. INI_OkuYaz reports
// failure by a non-empty text; hata may be null. Date, class and identity form the key, so a
// student has one entry per day and class.
bool DevamGonderimKaydiYaz(const QString& klasor, const QList<GonderimKaydi>& kayitlar, QString* hata)
{
    if (klasor.isEmpty() || !KlasorOlustur(klasor)) {
        if (hata)
            *hata = QStringLiteral("Aktarım kayıt klasörü oluşturulamadı: %1").arg(klasor);
        return false;
    }
    const QString dosya = QDir(klasor).filePath(QStringLiteral("DVMAKTAR.ini"));
    for (const GonderimKaydi& k : kayitlar) {
        const QString anahtar = k.tarih.trimmed() + QStringLiteral(" - ") + k.sinif.trimmed()
                                + QStringLiteral(" - ") + k.tcKimlikNo.trimmed();
        const QString sonuc = INI_OkuYaz(QStringLiteral("WRITE"), dosya, QStringLiteral("DEVMASIZLIKLAR"), anahtar,
                                         k.gonderildi ? QStringLiteral("Aktarıldı") : QStringLiteral("Aktarılmadı"));
        if (!sonuc.isEmpty()) {
            if (hata)
                *hata = QStringLiteral("%1 dosyasına yazılamadı (%2).").arg(QDir::toNativeSeparators(dosya), sonuc);
            return false;
        }
    }
    return true;
}

}  // namespace nuvri::eokul
