/*
 * Works in two passes. Reading expands sheet lines into one-day rows and matches them to a student
 * list fetched beforehand, without touching the database; saving takes the ticked rows, marks
 * their letters in the school and workplace strings of the student's month and stores both with
 * their merged form. Once all rows are stored, the insured days of the affected months are
 * computed, and a single commit covers everything. The insurance engine takes its input from
 * shared objects (the session, the school settings, the calculation record), so these must be
 * filled before it is called, and the working month and settings are put back afterwards. Failures
 * in the save are thrown up to one place, which returns only their text.
 */
#include "imports/tablo/DevamsizlikTablosu.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/settings/Aramalar.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"

#include <QHash>
#include <QSet>

#include <stdexcept>

namespace nuvri::tablo {

namespace {

// The day strings have this length in every month: day d sits at index d - 1, and positions past
// the month's end stay unmarked.
constexpr int kGun = 31;

// Lets student numbers be compared by value instead of by spelling.
double sayiDegeri(const QString& metin)
{
    return NullToZero(metin.trimmed());
}

// A cell that holds a day: "dd.mm.yyyy" as the reader gives date cells, or the same typed
// with one-digit parts, "/" or "-", or "yyyy-mm-dd".
QDate tarihDegeri(const QString& metin)
{
    const QString t = metin.trimmed();
    // The first form that gives a valid date wins. The day stands before the month in the first
    // three, so "3/4/2024" is 3 April.
    for (const char* bicim : {"d.M.yyyy", "d/M/yyyy", "d-M-yyyy", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(bicim));
        if (d.isValid())
            return d;
    }
    // An invalid date is the sign for the reader to pass over the line.
    return {};
}

// The two-digit day and month matter: the save cuts the parts back out of this text by position.
QString tarihMetni(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The whole days of a count: the number before its first ",".
int tamGun(const QString& sayi)
{
    // "2,5" gives 2 and "0,5" gives 0; the half is detected separately, by the caller.
    return BastakiSayi(Parca_Getir(sayi.trimmed(), 1, u','));
}

// Besides being shown, this text is part of the key under which skipped rows are counted.
QString ayMetni(int yil, int ay)
{
    return QString::number(yil) + u' ' + AyAdi(ay);
}

// The month table position of a month; 0 when the school year lacks it.
int tablodakiAy(int yil, int ay)
{
    const DonemAyTablosu& t = donemAyTablosu();
    // Positions start at 1, which leaves 0 free to mean "not in the table".
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        if (t.gYilKodu[i] == yil && t.gAyKodu[i] == ay)
            return i;
    return 0;
}

// The locks of the months a save writes or computes, read inside its transaction: the loaded
// month table's, and the year database's for a month it shows open, looked at once (nobody locks
// it while the save's transaction is open). A month another clerk locked since the table was
// loaded counts as locked and is named once.
class AyKilitleri {
public:
    explicit AyKilitleri(db::Database& yil) : m_yil(yil) {}

    // `sira` must be a real table position, not the 0 that tablodakiAy returns for a missing
    // month. The loaded table is asked first, since a lock it already shows needs no query.
    bool kilitli(int sira)
    {
        const DonemAyTablosu& t = donemAyTablosu();
        if (t.gAyKilit[sira] != 0)
            return true;
        if (m_acik.contains(sira))
            return false;
        if (AyBaskasincaKilitlendi(m_yil, t.gYilKodu[sira], t.gAyKodu[sira])) {
            kilitlenenler << AyBaskasincaKilitlendiMesaji(t.gYilKodu[sira], t.gAyKodu[sira]);
            return true;
        }
        // Remembering open months keeps a save of many rows in one month down to one lock query
        // for it.
        m_acik.insert(sira);
        return false;
    }

    QStringList kilitlenenler;

private:
    // Held by reference, so the database must outlive this object.
    db::Database& m_yil;
    QSet<int> m_acik;
};

// The engine's settings follow the month it computes; the save puts the working month and
// every setting read with it back as they were.
class CalismaAyiGeriYukle {
public:
    // As a destructor this also runs when an exception leaves the computation, so a failed save
    // restores the session too. The inputs set in sigortaHesabi() are not restored.
    ~CalismaAyiGeriYukle()
    {
        OturumBilgisi& o = oturum();
        o.gIslemYili = m_yil;
        o.gIslemAyi = m_ay;
        o.gIslemAySirasi = m_sira;
        kurumAyarlari() = m_ayarlar;
    }

private:
    // These are copies taken when the object is made, so it must be created before the first
    // change to the working month.
    const KurumAyarlari m_ayarlar = kurumAyarlari();
    const int m_yil = oturum().gIslemYili;
    const int m_ay = oturum().gIslemAyi;
    const int m_sira = oturum().gIslemAySirasi;
};

// A failure that undoes the save, with the text that names it.
struct KayitHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The text travels as UTF-8 and is read back with fromStdString, which keeps the Turkish letters
// intact.
[[noreturn]] void hata(const QString& metin)
{
    throw KayitHatasi(metin.toStdString());
}

// What a save needs of a student: the day pattern for the marking and the identity for the engine.
// `bulundu` stays false for an unknown number, and the save keeps such a record as well, so the
// number is not looked up again for its next row.
struct OgrenciKaydi {
    bool bulundu = false;
    QString desen; // empty: every day goes to the school string
    QString tc;
    QString adi;
    QString soyadi;
    QString sinif;
    quint8 surekliDevamsiz = 0;
};

OgrenciKaydi ogrenciOku(db::Database& yil, const QString& anahtarNo)
{
    OgrenciKaydi k;
    // Both sides are trimmed, so blanks around the stored or the given number do not prevent a
    // match.
    const std::vector<QVariantList> r = yil.rows(
        QStringLiteral("SELECT Ogr_IsletmeGunKodu, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                       "Ogr_SurekliDevamsiz FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) = ?1 LIMIT 1"),
        {anahtarNo.trimmed()});
    if (r.empty())
        return k;
    const QVariantList& s = r.front();
    k.bulundu = true;
    IsletmeGunKoduOku(NullTrim(s.at(0)));
    // IsletmeGunKoduOku leaves its result in a shared object, so the pattern is copied out at
    // once, before another call can replace it.
    k.desen = yardimciSonuclar().gIsletmeGunDetayi;
    k.tc = NullTrim(s.at(1)).left(11);
    k.adi = NullTrim(s.at(2));
    k.soyadi = NullTrim(s.at(3));
    k.sinif = NullTrim(s.at(4));
    k.surekliDevamsiz = static_cast<quint8>(NullToZero(s.at(5)));
    return k;
}

// `bulundu` decides whether the save updates the month row or inserts a new one.
struct AyDizileri {
    bool bulundu = false;
    QString okul;
    QString isletme;
};

// A stored day string as 31 characters (a shorter one keeps its days, blanks after them).
QString gunDizisi(const QVariant& v)
{
    // The text must be read without trimming: a leading blank is a day without a mark, and "  X"
    // means the 3rd, not the 1st. A text longer than 31 characters is cut.
    return NullTrim(v, kirpmadan).toString().leftJustified(kGun, u' ', true);
}

AyDizileri ayOku(db::Database& yil, const QString& ogrNo, int y, int ay)
{
    const std::vector<QVariantList> r = yil.rows(
        QStringLiteral("SELECT d_okul_devamsizlik, d_isletme_devamsizlik FROM Ogrenci_Devamsizlik "
                       "WHERE D_Yil = ?1 AND D_Ay_Kod = ?2 AND D_OgrNo = ?3 LIMIT 1"),
        {QString::number(y), QString::number(ay), ogrNo});
    // A missing row still yields two full blank strings, so the marking code can index any day
    // without a check.
    if (r.empty())
        return {false, QString(kGun, u' '), QString(kGun, u' ')};
    return {true, gunDizisi(r.front().at(0)), gunDizisi(r.front().at(1))};
}

// A student's month: its key and its place in the order the save met it.
struct OgrenciAyi {
    QString ogrNo;
    int yil = 0;
    int ay = 0;
    bool operator==(const OgrenciAyi&) const = default;
};
// Combines the number's hash with that of year * 100 + month, which differs for each month
// (December 2023 gives 202312). It uses the same three fields as the comparison, as a QSet key
// requires.
size_t qHash(const OgrenciAyi& a, size_t tohum = 0)
{
    return ::qHash(a.ogrNo, tohum) ^ ::qHash(a.yil * 100 + a.ay, tohum);
}

bool devamSatiriVar(db::Database& yil, const OgrenciAyi& a)
{
    // The query selects a constant, so a valid result means that a row exists, whatever its fields
    // hold.
    return yil.scalar(QStringLiteral("SELECT 1 FROM Ogrenci_Devamsizlik WHERE D_Yil = ?1 AND "
                                     "D_Ay_Kod = ?2 AND D_OgrNo = ?3 LIMIT 1"),
                      {QString::number(a.yil), QString::number(a.ay), a.ogrNo})
        .isValid();
}

// The months whose insured days the written rows change: each written month and, when the
// school's working period runs from the 15th to the 14th, the month after it (its period holds
// the second half of the written month), when the school year has it unlocked and the student
// has its attendance row.
std::vector<OgrenciAyi> hesaplanacakAylar(db::Database& yil, const std::vector<OgrenciAyi>& yazilan,
                                          AyKilitleri& kilitler)
{
    std::vector<OgrenciAyi> aylar;
    QSet<OgrenciAyi> gorulen;
    const bool onbestenOnDorde = kurumAyarlari().gCalismaAraligi != 0;
    // The set answers whether a month was already taken and the vector keeps the order. A month
    // that is both written and the successor of a written one is therefore computed once.
    const auto ekle = [&](const OgrenciAyi& a) {
        if (!gorulen.contains(a)) {
            gorulen.insert(a);
            aylar.push_back(a);
        }
    };
    for (const OgrenciAyi& a : yazilan) {
        ekle(a);
        if (!onbestenOnDorde)
            continue;
        // Going through a date carries the year: December 2023 is followed by January 2024.
        const QDate sonraki = QDate(a.yil, a.ay, 1).addMonths(1);
        const OgrenciAyi b{a.ogrNo, sonraki.year(), sonraki.month()};
        const int sira = tablodakiAy(b.yil, b.ay);
        // The lock is asked last, because asking can add the month to the list of newly locked
        // ones; a month without an attendance row should not be named there.
        if (sira != 0 && devamSatiriVar(yil, b) && !kilitler.kilitli(sira))
            ekle(b);
    }
    return aylar;
}

// The student's month through the engine, inside the caller's transaction; a failure to store
// it undoes the save.
void ayiHesapla(db::Database& yil, const OgrenciAyi& a)
{
    const OgrenciKaydi o = ogrenciOku(yil, a.ogrNo);
    // Codes stored under a number that OgrenciBilgisi lacks stay stored, but no insured days are
    // computed for them.
    if (!o.bulundu)
        return;
    // OgrenciAyiniHesapla takes no arguments: the student and month are passed through these
    // shared fields, so all of them must be set before the call, or values of the previous student
    // would be used.
    SigortaHesabi& h = sigortaHesabi();
    h.gBordroHesabi = false;
    h.gHesapOgrNo = a.ogrNo;
    h.gHesapTcKimlikNo = o.tc;
    h.gHesapOgrAdi = o.adi;
    h.gHesapOgrSoyadi = o.soyadi;
    h.gHesapOgrSinif = o.sinif;
    h.gHesapYil = QString::number(a.yil);
    h.gHesapAy = QString::number(a.ay);
    h.gHesapSurekliDevamsiz = o.surekliDevamsiz;
    const SGKOgrenciAySonucu s = OgrenciAyiniHesapla();
    // Entries marked `reddedildi` do not stop the save; the first other one throws and so undoes
    // it.
    for (const SGKKayitHatasi& k : s.kayitHatalari)
        if (!k.reddedildi)
            hata(QStringLiteral("%1 %2 %3, %4: SGK günleri hesaplanıp kaydedilemedi: %5")
                     .arg(a.ogrNo.trimmed(), o.adi, o.soyadi, ayMetni(a.yil, a.ay), k.mesaj));
}

void aylariHesapla(db::Database& yil, const std::vector<OgrenciAyi>& aylar)
{
    // Must stand before the first assignment to the session, because it captures the values to put
    // back.
    const CalismaAyiGeriYukle geriYukle;
    OturumBilgisi& o = oturum();
    SigortaHesabi& h = sigortaHesabi();
    // Month by month, the engine's settings read once for each.
    QList<std::pair<int, int>> sira;
    // Collects the distinct months in order of first appearance. For student A in October, B in
    // October and A in November the settings are read twice, not three times.
    for (const OgrenciAyi& a : aylar)
        if (!sira.contains(std::pair{a.yil, a.ay}))
            sira.append(std::pair{a.yil, a.ay});
    bool ilk = true;
    for (const auto& [y, ay] : sira) {
        o.gIslemYili = y;
        o.gIslemAyi = ay;
        // Missing term dates are pointed out once; payroll mode keeps the later reads quiet.
        h.gBordroHesabi = !ilk;
        // Reads the settings for the working month, hence after the year and month are set and
        // before any student of that month is computed.
        SGKAyarlariniOku(QString());
        h.gBordroHesabi = false;
        ilk = false;
        for (const OgrenciAyi& a : aylar)
            if (a.yil == y && a.ay == ay)
                ayiHesapla(yil, a);
    }
}

} // namespace

QString DevamAdAnahtari(const QString& ad)
{
    QString t = ad.trimmed();
    // One replacement only halves a run of blanks, so it is repeated: four become two, then one.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return TurkceBuyukHarf(t).trimmed();
}

std::vector<AktarimOgrencisi> AktarimOgrenciListesi(db::Database& yil)
{
    std::vector<AktarimOgrencisi> liste;
    // The name goes through the same key function as the sheet's name, otherwise the two could not
    // be compared for equality. The number order also decides which of two students with the same
    // name is found first.
    for (const QVariantList& r : yil.rows(QStringLiteral(
             "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi ORDER BY Ogr_Numarasi")))
        liste.push_back({NullTrim(r.at(0)),
                         DevamAdAnahtari(NullTrim(r.at(1)) + u' ' + NullTrim(r.at(2)))});
    return liste;
}

// The number opens the search and the name confirms it. If the sheet says 12 "ALİ KAYA" while 12
// is "VELİ KAYA" and 15 is "ALİ KAYA", the result is the index of student 15.
int AktarimOgrencisiBul(const std::vector<AktarimOgrencisi>& liste, const QString& no, const QString& ad)
{
    const double numara = sayiDegeri(no);
    const QString anahtar = DevamAdAnahtari(ad);
    for (size_t i = 0; i < liste.size(); ++i) {
        if (sayiDegeri(liste[i].no) != numara)
            continue;
        if (liste[i].adSoyad == anahtar)
            return int(i);
        // The number belongs to someone else: the student of that name, if any.
        for (size_t j = 0; j < liste.size(); ++j)
            if (liste[j].adSoyad == anahtar)
                return int(j);
        return -1;
    }
    // Nobody has this number. The name alone is not tried, even if it is in the list.
    return -1;
}

void SatiriEslestir(DevamsizlikSatiri& satir, const std::vector<AktarimOgrencisi>& liste)
{
    const int i = AktarimOgrencisiBul(liste, satir.no, satir.ad);
    if (i < 0) {
        // The row is kept without its tick, so it stays visible but the save passes over it.
        satir.sec = QStringLiteral("0");
        return;
    }
    // The stored spelling of the number is taken over, not the sheet's, since the save builds its
    // key from this field.
    satir.ogrNo = liste[size_t(i)].no;
    satir.ogrAdi = liste[size_t(i)].adSoyad;
}

std::array<int, 5> DevamKolonlari(const QStringList& ayarlar)
{
    std::array<int, 5> k{};
    for (int i = 0; i < 5; ++i)
        k[size_t(i)] = int(NullToZero(ayarlar.value(i)));
    return k;
}

DevamOkumaSonucu DevamSatirlariniOku(const office::SheetData& sayfa, const std::array<int, 5>& kolonlar,
                                     const std::vector<AktarimOgrencisi>& liste)
{
    DevamOkumaSonucu sonuc;
    const auto [noK, adK, tarihK, turK, gunK] = kolonlar;
    // The block read: up to the last used cell of the number column and of row 1.
    int sonSatir = sayfa.lastUsedRow();
    while (sonSatir > 0 && sayfa.cell(sonSatir, noK).trimmed().isEmpty())
        --sonSatir;
    const int sonKolon = sayfa.lastUsedColumn(1);
    // Matching changes the stored copy, not `s`. The template therefore keeps its tick for the
    // following days of the same line.
    const auto ekle = [&](const DevamsizlikSatiri& s) {
        sonuc.satirlar.push_back(s);
        SatiriEslestir(sonuc.satirlar.back(), liste);
    };
    for (int r = 2; r <= sonSatir; ++r) {
        // The check sits inside the row loop, so a sheet with nothing below its headings gives an
        // empty result and no error.
        for (int k : kolonlar)
            if (k > sonKolon) {
                sonuc.hata = QStringLiteral("Excel okuma hatası : 9 - %1. kolon, 1. satırdaki "
                                            "başlıkların dışında kalıyor (son başlık %2. kolonda).")
                                 .arg(k)
                                 .arg(sonKolon);
                return sonuc;
            }
        const QString no = sayfa.cell(r, noK).trimmed();
        if (no.isEmpty() || sayiDegeri(no) == 0)
            continue;
        const QString ad = TemizleMetin(sayfa.cell(r, adK)).trimmed();
        QDate gun = tarihDegeri(sayfa.cell(r, tarihK));
        if (!gun.isValid())
            continue;
        const QString tur = sayfa.cell(r, turK).trimmed();
        const QString sayi = sayfa.cell(r, gunK).trimmed();
        const int w = tamGun(sayi);
        const bool yarim = sayi.contains(QStringLiteral(",5"));
        const QString bir = QStringLiteral("1");
        const QString yarimGun = QStringLiteral("0,5");
        // The first day is half only when the count has no whole part: "0,5" gives one half day,
        // while an empty count gives one whole day.
        DevamsizlikSatiri s{bir, no, ad, tarihMetni(gun), tur, (w != 0 || !yarim) ? bir : yarimGun, {}, {}};
        ekle(s);
        // Starts at 2 because the first day is already added. A count of "2,5" from 30.01.2024
        // gives 30.01 and 31.01 as whole days, then 01.02 as the half day below.
        for (int i = 2; i <= w; ++i) {
            gun = gun.addDays(1);
            s.tarih = tarihMetni(gun);
            s.gun = bir;
            ekle(s);
        }
        // Without a whole part the half day was already the first row, so it must not be added
        // again.
        if (w > 0 && yarim) {
            gun = gun.addDays(1);
            s.tarih = tarihMetni(gun);
            s.gun = yarimGun;
            ekle(s);
        }
    }
    return sonuc;
}

DevamKodu DevamTuruKodu(const QString& tur, const QString& gunSayisi)
{
    const QString t = TurkceBuyukHarf(tur.trimmed());
    // Makes "0.5" and "0,5" equal before the comparisons below.
    const QString sayi = QString(gunSayisi).replace(u'.', u',').trimmed();
    const int w = tamGun(sayi);
    const auto birGun = [](QChar c) { return DevamKodu{c, 1, false}; };
    if (t == u"D")
        return birGun(u'X');
    if (t == u"R")
        return birGun(u'R');
    // Both capitals are accepted because the dotted and the dotless i are different letters in
    // Turkish.
    if (t == u"İ" || t == u"I")
        return birGun(sayi == u"0,5" ? u'Y' : u'İ');
    // The count is the whole part, never below 0: "1" marks one day and "0,5" marks none.
    if (t == u"S" || t == u"SH" || t == u"SV")
        return {u'S', std::max(w, 0), false};
    if (t == u"F" || t == u"K" || t == u"C")
        return {t.at(0), std::max(w, 0), false};
    if (t == u"SY" || t == u"Y" || t == u"ÖY" || t == u"İY")
        return {u'Y', 1, true};
    // An unknown kind gives 0 days, so the marking loop does not run and the strings stay as they
    // are.
    return {};
}

// Both strings must hold 31 characters, since days are written by index. A mark replaces the
// letter in its own string and leaves the other string alone, apart from `okulaDa`.
void GunKoduYaz(const DevamKodu& kod, QString& okul, QString& isletme, const QString& desen, int yil,
                int ay, int gun)
{
    for (int i = 1; i <= kod.gunSayisi; ++i) {
        // Counts backwards: 3 days on the 10th mark 10, 9 and 8. On the 2nd they mark 2 and 1, and
        // the third falls away instead of reaching into the previous month.
        const int hedef = gun - i + 1;
        const QDate d(yil, ay, hedef);
        if (hedef < 1 || hedef > kGun || !d.isValid())
            continue;
        const int haftaGunu = d.dayOfWeek();
        // Qt numbers Monday as 1, so it reads the pattern's first character. An empty or short
        // pattern gives no "1" there, and the day goes to the school string.
        const bool isletmeGunu = desen.mid(haftaGunu - 1, 1) == u"1";
        (isletmeGunu ? isletme : okul)[hedef - 1] = kod.harf;
        if (kod.okulaDa)
            okul[hedef - 1] = kod.harf;
    }
}

QString GunDizileriniBirlestir(const QString& okul, const QString& isletme)
{
    QString toplam(kGun, u' ');
    for (int i = 0; i < kGun; ++i) {
        if (i < okul.size() && okul.at(i) != u' ')
            toplam[i] = okul.at(i);
        // Written after the school code, so the workplace code wins when a day has both. The
        // length checks let either string be shorter than 31.
        if (i < isletme.size() && isletme.at(i) != u' ')
            toplam[i] = isletme.at(i);
    }
    return toplam;
}

DevamKayitSonucu DevamsizliklariKaydet(db::Database& yil, const std::vector<DevamsizlikSatiri>& satirlar,
                                       bool eskileriSil, const std::function<void(int)>& ilerleme)
{
    DevamKayitSonucu sonuc;
    QHash<QString, OgrenciKaydi> ogrenciler;
    QHash<QString, int> atlanan; // month text -> rows left alone
    QStringList atlananSira;
    std::vector<OgrenciAyi> yazilan;
    QSet<OgrenciAyi> yazilanKume;
    // The student's month handled last. Its initial year 0 equals no real month, so the first
    // existing month counts as a change.
    OgrenciAyi sonAnahtar;
    int satirNo = 0;
    // A hash has no order of its own, so the reasons are also listed as they first occur, for a
    // stable report.
    const auto atla = [&](const QString& neden) {
        if (!atlanan.contains(neden))
            atlananSira << neden;
        ++atlanan[neden];
    };
    try {
        db::Transaction islem(yil);
        AyKilitleri kilitler(yil);
        for (const DevamsizlikSatiri& s : satirlar) {
            // Counts rows without a tick too, so the number in an error message is the row's place
            // in the list.
            ++satirNo;
            if (ilerleme)
                ilerleme(satirNo);
            if (s.sec.trimmed() != u"1")
                continue;
            if (sayiDegeri(s.ogrNo) == 0 && (s.ogrNo.trimmed().isEmpty() || s.ogrNo.trimmed() == u"0")) {
                atla(QStringLiteral("Öğrencisi eşleşmemiş satırlar"));
                continue;
            }
            const QString ogrNo = DevamsizlikAnahtarNo(s.ogrNo);
            const QString satirAdi = QStringLiteral("Satır %1 (%2 %3, %4)").arg(satirNo).arg(s.ogrNo.trimmed(),
                                                                                  s.ogrAdi, s.tarih);
            const QString t = s.tarih.trimmed();
            // Cuts "05.03.2024" by position: the year from 6, the month from 3, the day from 0.
            const QDate tarih(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
            // Unlike an unmatched student or a locked month, which skip the row, a bad date ends
            // the whole save.
            if (!tarih.isValid())
                hata(satirAdi + QStringLiteral(": tarih geçersiz."));
            const int sira = tablodakiAy(tarih.year(), tarih.month());
            // The test for 0 must come first, as the lock check needs a valid position.
            if (sira == 0 || kilitler.kilitli(sira)) {
                atla(ayMetni(tarih.year(), tarih.month()) +
                     (sira == 0 ? QStringLiteral(" (okul yılının ayları arasında yok)")
                                : QStringLiteral(" (kilitli ay)")));
                continue;
            }

            auto o = ogrenciler.constFind(ogrNo);
            if (o == ogrenciler.constEnd())
                o = ogrenciler.insert(ogrNo, ogrenciOku(yil, ogrNo));
            const QString desen = o->bulundu ? o->desen : QString();

            const OgrenciAyi anahtar{ogrNo, tarih.year(), tarih.month()};
            // Read afresh for every row inside the transaction, so it contains the marks that
            // earlier rows of this save stored for the same month.
            AyDizileri ay = ayOku(yil, ogrNo, anahtar.yil, anahtar.ay);
            if (!ay.bulundu) {
                // A month about to be inserted is remembered as well; otherwise its second row
                // would find it stored and empty it, losing the first row's mark.
                sonAnahtar = anahtar;
            } else if (eskileriSil && !(anahtar == sonAnahtar)) {
                // For rows A, A, B, A of the same existing month, A's strings are emptied at the
                // first and the fourth row. One student's month should therefore stand together in
                // the list.
                ay.okul = ay.isletme = QString(kGun, u' ');
                sonAnahtar = anahtar;
            }
            GunKoduYaz(DevamTuruKodu(s.tur, s.gun), ay.okul, ay.isletme, desen, anahtar.yil, anahtar.ay,
                       tarih.day());
            const QString toplam = GunDizileriniBirlestir(ay.okul, ay.isletme);
            try {
                if (ay.bulundu) {
                    yil.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET d_okul_devamsizlik = ?1, "
                                               "d_isletme_devamsizlik = ?2, D_toplam_devamsizlik = ?3 "
                                               "WHERE D_Yil = ?4 AND D_Ay_Kod = ?5 AND D_OgrNo = ?6"),
                                {ay.okul, ay.isletme, toplam, QString::number(anahtar.yil),
                                 QString::number(anahtar.ay), ogrNo});
                } else {
                    // The sheet's name: the first names up to its last blank, the surname after.
                    const QString ad = s.ad.trimmed();
                    // "ALİ CAN KAYA" gives "ALİ CAN" and "KAYA"; a name without a blank is stored
                    // entirely as the surname.
                    const qsizetype bosluk = ad.lastIndexOf(u' ');
                    yil.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_OgrNo, D_Ogr_Adi, "
                                               "D_Ogr_Soyadi, d_okul_devamsizlik, d_isletme_devamsizlik, "
                                               "D_toplam_devamsizlik, D_Ay_Kod, D_Yil, D_Ay_Adi) "
                                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                                {ogrNo, bosluk < 0 ? QString() : ad.left(bosluk).trimmed(),
                                 bosluk < 0 ? ad : ad.mid(bosluk + 1).trimmed(), ay.okul, ay.isletme, toplam,
                                 QString::number(anahtar.ay), QString::number(anahtar.yil), AyAdi(anahtar.ay)});
                }
            } catch (const db::Error& e) {
                // Rethrown with the row's number, student and date, which the database error does
                // not know.
                hata(satirAdi + QStringLiteral(": ") + e.message());
            }
            if (!yazilanKume.contains(anahtar)) {
                yazilanKume.insert(anahtar);
                yazilan.push_back(anahtar);
            }
            // Counts rows, not months: three rows in one month add 3.
            ++sonuc.kaydedilen;
        }
        try {
            // Runs after the last row, so each month is computed from its finished strings, and
            // before the commit, so codes and insured days are stored together or not at all.
            aylariHesapla(yil, hesaplanacakAylar(yil, yazilan, kilitler));
        } catch (const db::Error& e) {
            hata(QStringLiteral("SGK günleri hesaplanamadı: ") + e.message());
        }
        islem.commit();
        sonuc.kilitlenenAylar = kilitler.kilitlenenler;
    } catch (const KayitHatasi& e) {
        // Returns a fresh result: the rows counted so far were undone with the transaction and
        // must not be reported as saved.
        return {0, {}, QString::fromStdString(e.what()), {}};
    } catch (const db::Error& e) {
        return {0, {}, e.message(), {}};
    }
    for (const QString& ay : atlananSira)
        sonuc.atlananlar << QStringLiteral("%1: %2 satır").arg(ay).arg(atlanan.value(ay));
    return sonuc;
}

} // namespace nuvri::tablo
