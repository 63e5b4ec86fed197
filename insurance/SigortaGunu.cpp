// The computation of one workplace period of a student's month.
#include "insurance/SigortaGunu.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/schema/DevamEskiAnahtari.h"
#include "core/settings/Aramalar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/GunDizileri.h"
#include "insurance/MotorYardimcilari.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaHesabi.h"

#include <QDate>

#include <algorithm>

namespace nuvri {

namespace {

using namespace sigortamotoru;

constexpr int kGunSayisi = 31;

void sonuclariSifirla(SigortaHesabi& h)
{
    h.gAylikUcret = 0;
    h.gGunlukUcret = 0;
    h.gMeslekPrimi = 0;
    h.gSaglikPrimi = 0;
    h.gUcretsizIzinPek = 0;
    h.gSgkGunu = 0;
    h.gEksikGunSayisi = 0;
    h.gGirisOncesiGun = 0;
    h.gCikisSonrasiGun = 0;
    h.gDevamsizlikSayisi = 0;
    h.gRaporSayisi = 0;
    h.gIzinSayisi = 0;
    h.gKarantinaSayisi = 0;
    h.gTakvimSGunSayisi = 0;
    h.gOgrenciYasi = 0;
    h.gOnAltiYasAlti = false;
    h.gHesapYapildi = false;
    h.gHesapHataMesaji.clear();
    for (QString* m : {&h.gIseGirisTarihi, &h.gIseGirisYil, &h.gIseGirisAy, &h.gIseGirisGun,
                       &h.gIstenCikisTarihi, &h.gIstenCikisYil, &h.gIstenCikisAy, &h.gIstenCikisGun,
                       &h.gEksikGunNedeni, &h.gIstenCikisNedeni, &h.gIstirahatSuresindeCalismadi})
        m->clear();
}

void yasHesapla(SigortaHesabi& h, const QString& dogumTarihi, int yil, int ay)
{
    h.gOgrenciYasi = OgrenciYasi(dogumTarihi, yil, ay);
    h.gOnAltiYasAlti = h.gOgrenciYasi < 16;
}

// The period's date as a calendar date; invalid unless it is eight digits of a real day.
QDate gercekTarih(const TarihParcalari& p)
{
    if (p.tarih.size() != 8 ||
        !std::all_of(p.tarih.cbegin(), p.tarih.cend(), [](QChar c) { return c.isDigit(); }))
        return {};
    return QDate(p.yil.toInt(), p.ay.toInt(), p.gun.toInt());
}

QString noktaliTarih(const TarihParcalari& p)
{
    return p.gun + u'.' + p.ay + u'.' + p.yil;
}

struct DevamDizileri {
    qint64 rowid = 0;
    QString isletme;
    QString okul;
};

std::optional<DevamDizileri> devamDizileriniOku(db::Database& db, const QString& yil, int ay,
                                                const QString& ogrNo)
{
    std::vector<QVariantList> satirlar =
        db.rows(QStringLiteral(
                    "SELECT _rowid_, d_isletme_devamsizlik, d_okul_devamsizlik "
                    "FROM Ogrenci_Devamsizlik WHERE D_Yil = ?1 AND D_Ay_Kod = ?2 AND D_OgrNo = ?3 "
                    "ORDER BY D_Yil, D_Ay_Kod, D_OgrNo, _rowid_ LIMIT 1"),
                {yil, QString::number(ay), ogrNo});
    // A month an older program keyed by the number read as a whole number, when it is plainly
    // this student's; it is then updated where it lies.
    if (satirlar.empty()) {
        if (const std::optional<qint64> eski =
                schema::DevamEskiSatiri(db, yil, QString::number(ay), ogrNo))
            satirlar =
                db.rows(QStringLiteral("SELECT _rowid_, d_isletme_devamsizlik, d_okul_devamsizlik "
                                       "FROM Ogrenci_Devamsizlik WHERE _rowid_ = ?1"),
                        {*eski});
    }
    if (satirlar.empty())
        return std::nullopt;
    const QVariantList& s = satirlar.front();
    // The strings are taken as stored, blanks included: the position is the day.
    return DevamDizileri{s.at(0).toLongLong(), NullTrim(s.at(1), kirpmadan).toString(),
                         NullTrim(s.at(2), kirpmadan).toString()};
}

// Characters `ilk` to `son` (1-based) of `kaynak` into the same positions of `hedef`.
void gunleriAl(QString& hedef, const QString& kaynak, int ilk, int son)
{
    for (int n = ilk; n <= std::min(son, kGunSayisi); ++n)
        hedef[n - 1] = n <= kaynak.size() ? kaynak.at(n - 1) : QChar(u' ');
}

// Each day from `bas` to `son` in turn with its working-calendar letter (from the month table
// entry of that day's month) and its weekday (1 Monday to 7 Sunday). The entry is looked up
// once a month and the days counted on, not converted from the calendar one by one.
template <typename Islem> void takvimGunleri(const QDate& bas, const QDate& son, const Islem& islem)
{
    int yil = 0;
    int ay = 0;
    int gun = 0;
    bas.getDate(&yil, &ay, &gun);
    int haftaGunu = bas.dayOfWeek();
    const DonemAyTablosu& tablo = donemAyTablosu();
    for (qint64 kalan = bas.daysTo(son) + 1; kalan > 0;) {
        const QString& takvim = tablo.gTakvimTatil[aySirasi(yil, ay)];
        const int ayinSonu = QDate(yil, ay, 1).daysInMonth();
        for (; gun <= ayinSonu && kalan > 0; ++gun, --kalan) {
            islem(gun <= takvim.size() ? takvim.at(gun - 1) : QChar(u' '), haftaGunu);
            haftaGunu = haftaGunu % 7 + 1;
        }
        gun = 1;
        if (++ay > 12) {
            ay = 1;
            yil = yil == -1 ? 1 : yil + 1; // the calendar has no year 0
        }
    }
}

// Writes the attendance row and the period's insurance row as one change (inside a student's
// month, the month's own transaction is that change).
void sonucuYaz(db::Database& db, const DevamSatiri& satir)
{
    SigortaHesabi& h = sigortaHesabi();
    std::optional<db::Transaction> islem;
    if (!OgrenciAyiKapsami::acik())
        islem.emplace(db);
    try {
        devamsizlikSatiriniYaz(db, satir);
    } catch (const db::Error& e) {
        h.gHesapYapildi = false;
        kayitHatasiEkle(QStringLiteral("Devamsızlık satırı kaydedilemedi: ") + e.message());
        return;
    }
    if (!SGKSatiriYaz() || !islem)
        return;
    try {
        islem->commit();
    } catch (const db::Error& e) {
        h.gHesapYapildi = false;
        kayitHatasiEkle(QStringLiteral("SGK hesabı kaydedilemedi: ") + e.message());
    }
}

// "yyyymmdd" as a calendar date (invalid for anything else).
QDate takvimGunu(QStringView tarih)
{
    if (tarih.size() == 8 &&
        std::all_of(tarih.begin(), tarih.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        // The usual case, read digit by digit.
        const auto sayi = [&](int ilk, int adet) {
            int deger = 0;
            for (int i = ilk; i < ilk + adet; ++i)
                deger = deger * 10 + (tarih[i].unicode() - u'0');
            return deger;
        };
        return QDate(sayi(0, 4), sayi(4, 2), sayi(6, 2));
    }
    return QDate(tarih.mid(0, 4).toInt(), tarih.mid(4, 2).toInt(), tarih.mid(6, 2).toInt());
}

// The texts of a working month: its year and month as the frame keeps them, its working period
// P1..P2 and the "yyyymm" of the month and of the month days 15 on come from. Every student of
// the month has the same, so the last month's are kept.
struct AyMetinleri {
    int yil = -1;
    int ay = -1;
    bool aralik = false;
    QString yilMetni; // "yyyy"
    QString ayMetni;  // "mm"
    QString p1;
    QString p2;
    QString buAy;
    QString kaynakAyi;
};

const AyMetinleri& ayMetinleri(int yil, int ay, bool aralik, int kaynakYil, int kaynakAy)
{
    static AyMetinleri m;
    if (m.yil != yil || m.ay != ay || m.aralik != aralik) {
        m.yilMetni = sifirDolgulu(yil, 4);
        m.ayMetni = sifirDolgulu(ay, 2);
        m.p1 = aralik ? yilAyGun(kaynakYil, kaynakAy, 15) : yilAyGun(yil, ay, 1);
        m.p2 = aralik ? yilAyGun(yil, ay, 14)
                      : yilAyGun(yil, ay, AyGunSayisi(yil, static_cast<qint16>(ay)));
        m.buAy = m.p2.left(6);
        m.kaynakAyi = yilAyGun(kaynakYil, kaynakAy, 1).left(6);
        m.yil = yil;
        m.ay = ay;
        m.aralik = aralik;
    }
    return m;
}

} // namespace

int OgrenciYasi(const QString& dogumTarihi, int yil, int ay)
{
    QString d = dogumTarihi;
    const bool rakam = std::all_of(d.cbegin(), d.cend(), [](QChar c) { return c.isDigit(); });
    if (rakam && d.size() < 8)
        d = d.rightJustified(8, u'0');
    const auto dogumYili = static_cast<int>(sayiDegeri(d.mid(4, 4)));
    const auto dogumAyi = static_cast<int>(sayiDegeri(d.mid(2, 2)));
    return yil - dogumYili - 1 + (dogumAyi <= ay ? 1 : 0);
}

bool KismiAyKurusKuraliVar(int yil, int ay)
{
    return yil == 2021 || (yil == 2023 && ay >= 7) || yil == 2024 || yil == 2025;
}

void SigortaGunuHesapla()
{
    SigortaHesabi& h = sigortaHesabi();
    const KurumAyarlari& k = kurumAyarlari();
    KatkiPayiAyi& katki = katkiPayiAyi();
    const DonemAyTablosu& tablo = donemAyTablosu();
    const bool bordro = h.gBordroHesabi;

    sonuclariSifirla(h);

    // Month position, daily wages and the month's own texts.
    const auto yil = static_cast<int>(sayiDegeri(h.gHesapYil));
    const auto ay = static_cast<int>(sayiDegeri(h.gHesapAy));
    // Another month's wages, lock and calendar would be stored under this one, or the month's
    // wage is 0: nothing is computed or written, and the message names the month.
    if (const std::optional<QString> neden = ayHesaplanamazsa(yil, ay, bordro)) {
        h.gHesapHataMesaji = *neden;
        return;
    }
    const int sira = aySirasi(yil, ay);
    oturum().gIslemAySirasi = sira;
    h.gGunlukUcret16Alti = static_cast<float>(tablo.gAsgariUcretGunluk[sira]);
    h.gGunlukUcret16Ustu = h.gGunlukUcret16Alti;
    // The source month of days 15 and later, the day count and the working period P1..P2.
    const bool aralik = k.gCalismaAraligi != 0;
    const int kaynakYil = aralik && ay == 1 ? yil - 1 : yil;
    const int kaynakAy = aralik ? (ay == 1 ? 12 : ay - 1) : ay;
    const AyMetinleri& metinler = ayMetinleri(yil, ay, aralik, kaynakYil, kaynakAy);
    h.gHesapYil = metinler.yilMetni;
    h.gHesapAy = metinler.ayMetni;
    // Outside the payroll school absences always count.
    if (!bordro)
        katki.gKatkiOkulDevamDahil = 1;

    h.gDonemGunSayisi = AyGunSayisi(kaynakYil, static_cast<qint16>(kaynakAy));
    if (bordro && katki.gKatkiAyi30Gun == 1)
        h.gDonemGunSayisi = 30;
    const QString p1 = metinler.p1;
    const QString p2 = metinler.p2;
    const QString buAy = metinler.buAy;
    const QString kaynakAyi = metinler.kaynakAyi;

    db::Database& db = ogrenciDb();
    const std::optional<OgrenciKaydi> ogrenci =
        ogrenciKaydiOku(db, h.gHesapOgrNo, h.gHesapOgrSoyadi, h.gHesapOgrAdi);
    if (!ogrenci)
        return;

    yasHesapla(h, ogrenci->dogumTarihi, yil, ay);

    const SigortaHesabi::CalismaDonemi& donem = h.donem(h.gDonemSirasi);
    const TarihParcalari giris = tarihParcala(donem.IseGirisTarihi, false);
    const TarihParcalari cikis = tarihParcala(donem.IstenCikisTarihi, false);
    h.gIseGirisTarihi = giris.tarih;
    h.gIseGirisYil = giris.yil;
    h.gIseGirisAy = giris.ay;
    h.gIseGirisGun = giris.gun;
    h.gIstenCikisTarihi = cikis.tarih;
    h.gIstenCikisYil = cikis.yil;
    h.gIstenCikisAy = cikis.ay;
    h.gIstenCikisGun = cikis.gun;

    // Day strings: with the option, days 1 to 14 come from this month's row and days 15 on
    // from the previous month's row, each at its own day number.
    QString isletme(kGunSayisi, u' ');
    QString okul(kGunSayisi, u' ');
    DevamSatiri satir;
    satir.yil = h.gHesapYil;
    satir.ay = ay;
    if (const std::optional<DevamDizileri> bu =
            devamDizileriniOku(db, h.gHesapYil, ay, h.gHesapOgrNo)) {
        satir.rowid = bu->rowid;
        gunleriAl(isletme, bu->isletme, 1, aralik ? 14 : kGunSayisi);
        gunleriAl(okul, bu->okul, 1, aralik ? 14 : kGunSayisi);
    }
    if (aralik) {
        const QString yilMetni = sifirDolgulu(kaynakYil, 4);
        if (const std::optional<DevamDizileri> onceki =
                devamDizileriniOku(db, yilMetni, kaynakAy, h.gHesapOgrNo)) {
            gunleriAl(isletme, onceki->isletme, 15, h.gDonemGunSayisi);
            gunleriAl(okul, onceki->okul, 15, h.gDonemGunSayisi);
        }
    }

    const bool kilitli = tablo.gAyKilit[sira] != 0;
    const auto bitir = [&]() {
        if (bordro)
            return;
        if (kilitli) {
            h.gHesapYapildi = true;
            return;
        }
        sonucuYaz(db, satir);
    };
    if (kilitli && !bordro)
        return bitir();

    const QDate girisGunu = gercekTarih(giris);
    const QDate cikisGunu = gercekTarih(cikis);
    if (!giris.tarih.isEmpty() && !girisGunu.isValid()) {
        h.gHesapHataMesaji =
            QStringLiteral("İşe Giriş Tarihi Hatalı (") + noktaliTarih(giris) + u')';
        return bitir();
    }
    if (!cikis.tarih.isEmpty() && !cikisGunu.isValid()) {
        h.gHesapHataMesaji =
            QStringLiteral("İşten Çıkış Tarihi Hatalı (") + noktaliTarih(cikis) + u')';
        return bitir();
    }

    // Employment window inside the working period; a missing date does not clamp.
    QString w1 = p1;
    QString w2 = p2;
    if (!giris.tarih.isEmpty() && giris.tarih > w1)
        w1 = giris.tarih;
    if (!cikis.tarih.isEmpty() && cikis.tarih < w2)
        w2 = cikis.tarih;
    const bool pencereBos = (!giris.tarih.isEmpty() && giris.tarih > p2) ||
                            (!cikis.tarih.isEmpty() && cikis.tarih < w1);
    const QDate pencereBasi = takvimGunu(w1);
    const QDate pencereSonu = takvimGunu(w2);
    const auto pencereGunleri = [&](const auto& islem) {
        if (pencereBos || !pencereBasi.isValid() || !pencereSonu.isValid())
            return;
        takvimGunleri(pencereBasi, pencereSonu, islem);
    };

    const bool isletmeGunleri = k.gIsletmeGunlerindeSigortaVar != 0;
    int isletmeGunu = 0;
    QString birlesik;
    if (isletmeGunleri) {
        birlesik = GunDizileriniBirlestir(QString(), isletme);
        IsletmeGunKoduOku(ogrenci->isletmeGunKodu);
        const QString desen = yardimciSonuclar().gIsletmeGunDetayi;
        pencereGunleri([&](QChar harf, int hafta) {
            if (!TatilGunuMu(QString(harf), false) && desen.mid(hafta - 1, 1) == u"1")
                ++isletmeGunu;
        });
    } else {
        birlesik = katki.gKatkiOkulDevamDahil == 1 ? GunDizileriniBirlestir(okul, isletme)
                                                   : GunDizileriniBirlestir(QString(), isletme);
        pencereGunleri([&](QChar harf, int) {
            if (harf == u'S')
                ++h.gTakvimSGunSayisi;
        });
    }
    satir.birlesik = birlesik;
    satir.birlesikHazir = true;

    if (ogrenci->sigortaYatmayacak == u"E")
        h.gHesapHataMesaji = QStringLiteral("Öğrenciye Sigorta Yatırılmayacağı İşaretlenmiş");
    else if (giris.tarih.isEmpty())
        h.gHesapHataMesaji = h.gOncekiIsyeri
                                 ? QStringLiteral("Önceki İşyeri İşe Giriş Tarihi Girilmemiş")
                                 : QStringLiteral("İşe Giriş Tarihi Girilmemiş");
    else if (!cikis.tarih.isEmpty() && cikis.tarih < p1)
        h.gHesapHataMesaji = QStringLiteral("İşten Çıkış Tarihi Hesap Yapılan Tarihten Küçük");
    else if (giris.tarih > p2)
        h.gHesapHataMesaji = QStringLiteral("İşe Giriş Tarihi Hesap Yapılan Tarihten Büyük");
    else if (!cikis.tarih.isEmpty() && cikis.tarih < giris.tarih)
        h.gHesapHataMesaji = QStringLiteral("İşe Giriş Tarihi İşten Çıkış Tarihinden Büyük");
    if (!h.gHesapHataMesaji.isEmpty())
        return bitir();

    // Counting range: with the option every position, else the days of the employment.
    int ilk = 1;
    int son = kGunSayisi;
    if (!aralik) {
        if (QStringView(giris.tarih).left(6) == buAy)
            ilk = girisGunu.day();
        if (!cikis.tarih.isEmpty() && QStringView(cikis.tarih).left(6) == buAy)
            son = cikisGunu.day();
    }

    int sevkSayisi = 0;
    const auto say = [&](const QString& dizi, bool faaliyetIzin) {
        for (int n = std::max(ilk, 1); n <= std::min(son, kGunSayisi); ++n) {
            switch (dizi.at(n - 1).unicode()) {
            case u'X':
            case u'C':
                ++h.gDevamsizlikSayisi;
                break;
            case u'R':
                ++h.gRaporSayisi;
                break;
            case u'\u0130':
                ++h.gIzinSayisi;
                break;
            case u'K':
                ++h.gKarantinaSayisi;
                break;
            case u'S':
                ++sevkSayisi;
                break;
            case u'F':
                if (faaliyetIzin)
                    ++h.gIzinSayisi;
                break;
            default:
                break;
            }
        }
    };
    if (k.gSgkIsletmeOkul == 0)
        say(birlesik, bordro && katki.gKatkiFaaliyetDahil == 1);
    else if (k.gSgkIsletmeOkul == 1 && !bordro && h.gHesapIsletmeAdi != oturum().gOkulAdi)
        say(GunDizileriniBirlestir(QString(), isletme), false); // earlier workplace: its own days
    else if (k.gSgkIsletmeOkul == 1)
        say(birlesik, false);

    h.gDevamsizlikSayisi += h.gTakvimSGunSayisi;

    if (aralik) {
        if (QStringView(giris.tarih).left(6) == kaynakAyi && girisGunu.day() > 15)
            h.gGirisOncesiGun = girisGunu.day() - 15;
        else if (QStringView(giris.tarih).left(6) == buAy)
            h.gGirisOncesiGun = h.gDonemGunSayisi - 15 + girisGunu.day();
        if (!cikis.tarih.isEmpty()) {
            if (QStringView(cikis.tarih).left(6) == buAy && cikisGunu.day() < 14)
                h.gCikisSonrasiGun = 14 - cikisGunu.day();
            else if (QStringView(cikis.tarih).left(6) == kaynakAyi && cikisGunu.day() > 14)
                h.gCikisSonrasiGun = h.gDonemGunSayisi - cikisGunu.day() + 14;
        }
    } else {
        if (QStringView(giris.tarih).left(6) == buAy && girisGunu.day() > 1)
            h.gGirisOncesiGun = girisGunu.day() - 1;
        if (!cikis.tarih.isEmpty() && QStringView(cikis.tarih).left(6) == buAy &&
            cikisGunu.day() < h.gDonemGunSayisi)
            h.gCikisSonrasiGun = h.gDonemGunSayisi - cikisGunu.day();
    }

    const bool surekliDevamsiz = h.gHesapSurekliDevamsiz == 1;
    if (surekliDevamsiz) {
        h.gDevamsizlikSayisi = h.gDonemGunSayisi - h.gGirisOncesiGun - h.gCikisSonrasiGun;
        h.gRaporSayisi = 0;
        h.gIzinSayisi = 0;
        h.gKarantinaSayisi = 0;
        sevkSayisi = 0;
    }

    int sevkDusumu = 0;
    if (bordro) {
        h.gRaporSayisi += sevkSayisi;
    } else {
        if (!NullToFalse(k.gRaporDusumu))
            h.gRaporSayisi = 0;
        if (!NullToFalse(k.gIzinDusumu))
            h.gIzinSayisi = 0;
        if (!NullToFalse(k.gKarantinaDusumu))
            h.gKarantinaSayisi = 0;
        sevkDusumu = NullToFalse(k.gSevkDusumu) ? sevkSayisi : 0;
    }

    h.gEksikGunSayisi =
        h.gDevamsizlikSayisi + h.gRaporSayisi + h.gIzinSayisi + sevkDusumu + h.gKarantinaSayisi;
    if (isletmeGunleri && !surekliDevamsiz) {
        const int calisilan = h.gDonemGunSayisi - h.gGirisOncesiGun - h.gCikisSonrasiGun;
        const int isletmeDisi = calisilan - isletmeGunu;
        const int eksik = h.gEksikGunSayisi;
        h.gEksikGunSayisi += isletmeDisi;
        h.gDevamsizlikSayisi += isletmeDisi;
        h.gSgkGunu = isletmeGunu - eksik;
    } else {
        h.gSgkGunu = h.gDonemGunSayisi - h.gEksikGunSayisi - h.gGirisOncesiGun - h.gCikisSonrasiGun;
    }
    if (h.gSgkGunu < 0)
        h.gSgkGunu = 0;
    if (h.gSgkGunu == h.gDonemGunSayisi && (!bordro || katki.gKatkiAyi30Gun == 1))
        h.gSgkGunu = 30;
    if (h.gSgkGunu == 30)
        h.gEksikGunSayisi = 0;

    // Wage base and premiums.
    h.gGunlukUcret = h.gOnAltiYasAlti ? h.gGunlukUcret16Alti : h.gGunlukUcret16Ustu;
    const auto gunluk = static_cast<double>(h.gGunlukUcret);
    h.gAylikUcret = IkiHaneYuvarla(ParaDegeri(h.gSgkGunu * gunluk));
    if (KismiAyKurusKuraliVar(yil, ay) && h.gSgkGunu < 30 && k.gSgkTescilTuru == 0) {
        // A daily wage that is already whole kuruş (exactly so in single precision) is raised
        // by one kuruş for a partial month.
        double gunlukTutar = OndalikYuvarla(gunluk, 2);
        if (gunlukTutar == gunluk)
            gunlukTutar = OndalikYuvarla(gunlukTutar + 0.01, 2);
        h.gAylikUcret = IkiHaneYuvarla(ParaDegeri(h.gSgkGunu * gunlukTutar));
    }
    if (aralik && ay == 1 && h.gSgkGunu == 30)
        h.gAylikUcret = IkiHaneYuvarla(tablo.gAsgariUcretTutar[sira]);
    h.gSaglikPrimi = static_cast<float>(SGKPrimiHesapla(h.gAylikUcret, k.gSgkSaglikOrani));
    h.gMeslekPrimi = static_cast<float>(SGKPrimiHesapla(h.gAylikUcret, k.gSgkMeslekOrani));
    // Outside the payroll the period counts as computed only once its row is stored.
    if (bordro)
        h.gHesapYapildi = true;

    bitir();
}

} // namespace nuvri
