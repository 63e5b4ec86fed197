/*
 * Turns Morvu's half-day attendance texts into one code per day, lists the students found in both
 * programs, and stores the corrected month. Listing loads the year's students, Morvu's tables and
 * the arrival flags into lookups keyed by student number, then joins them while a trial
 * transaction recomputes the stored insurance totals. Saving starts from the grid's rows, checks
 * that the listed month is still the working month and unlocked, and then writes student by
 * student. Both loops run after SGKAyarlariniOku and report progress through an optional callback.
 */
#include "imports/morvu/MorvuDevamsizlikAktarimi.h"

#include "attendance/entry/DevamsizlikAyi.h"
#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace nuvri::morvu {

namespace {

// A place outside the text counts as a blank, so a missing or short Morvu text yields days without
// a code.
QChar karakter(const QString& metin, int sira)
{
    return sira >= 0 && sira < metin.size() ? metin.at(sira) : QChar(u' ');
}

QString ogrenciAdi(const DevamOgrencisi& o)
{
    return QStringLiteral("%1 %2 %3").arg(o.numara, o.adi, o.soyadi);
}

} // namespace

int MorvuAySirasi(int ay)
{
    // Adding 3 before the remainder carries the count across New Year: December gives 15 % 12 + 1
    // = 4, January 4 % 12 + 1 = 5.
    return (ay + 3) % 12 + 1;
}

QString MorvuGunKodlari(int m, const QString& sabah, const QString& ogle)
{
    QString dizi;
    dizi.reserve(kDevamGunSayisi);
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        // Each month takes 31 places whatever its length, and m and i count from 1: day 1 of
        // October (m = 2) is at 31.
        const int sira = (m - 1) * kDevamGunSayisi + i - 1;
        const QChar a = karakter(sabah, sira);
        const QChar b = karakter(ogle, sira);
        auto herhangi = [&](std::u16string_view h) {
            return HarflerdenBiri(a, h) || HarflerdenBiri(b, h);
        };
        QChar kod = u' ';
        // The order of the tests decides when the halves differ: D or C in either half makes the
        // day X, even beside an R. The letters d, c, Y and y weigh half a day, so d in the morning
        // alone gives Y, d and y together X.
        if (herhangi(u"DC"))
            kod = u'X';
        else if (herhangi(u"dcYy"))
            kod = HarflerdenBiri(a, u"dcYy") && HarflerdenBiri(b, u"dcYy") ? u'X' : u'Y';
        else if (herhangi(u"R"))
            kod = u'R';
        else if (herhangi(u"r"))
            kod = u'r';
        else if (herhangi(u"Iİ"))
            kod = u'İ';
        else if (herhangi(u"ıi"))
            kod = u'i';
        else if (herhangi(u"S"))
            kod = u'S';
        else if (herhangi(u"F"))
            kod = u'F';
        else if (herhangi(u"K"))
            kod = u'K';
        dizi.append(kod);
    }
    return dizi;
}

QString MorvuGunHucresi(const QString& yazi)
{
    // The letters a clerk may type for each code.
    static const YazilanGunKodu kodlar[] = {
        {u"xX", u'X'}, {u"yY", u'Y'}, {u"rR", u'R'}, {u"iİıI", u'İ'},
        {u"sS", u'S'}, {u"fF", u'F'}, {u"kK", u'K'},
    };
    return YazilanGunKodunuOku(yazi, kodlar);
}

MorvuDevamAyi CalismaAyi()
{
    const OturumBilgisi& o = oturum();
    return {o.gIslemYili, o.gIslemAyi, o.gIslemAySirasi};
}

QString MorvuKilitliAyMesaji()
{
    return QStringLiteral(
        "Seçtiğiniz Ay Kilitli Olduğu İçin\n\n Devamsızlıkları Aktaramazsınız...");
}

QString MorvuHaziranSonrasiMesaji(int yil)
{
    return QString::number(yil) +
           QStringLiteral(" HAZİRAN Ayından Sonraki\n\n Devamsızlıklar MORVU Progamında Takip "
                          "Edilmemektedir...");
}

bool MorvuAyiTakipEdilir(const MorvuDevamAyi& ay, const QString& dersYili)
{
    // Zero padding makes text order follow the calendar. Against a year ending in 2024 the limit
    // is 202406: May gives 202405 and passes, while an unpadded 20245 would sort after the limit.
    const QString yilAy = QStringLiteral("%1%2")
                              .arg(ay.yil, 4, 10, QLatin1Char('0'))
                              .arg(ay.ay, 2, 10, QLatin1Char('0'));
    return yilAy <= dersYili.right(4) + QStringLiteral("06");
}

GunRenkleri MorvuGunRenkleri(const MorvuDevamAyi& ay, const QString& desen)
{
    GunRenkleri renkler{};
    const int gunSayisi = AyGunSayisi(ay.yil, static_cast<qint16>(ay.ay));
    const bool tabloda = ay.aySirasi >= 1 && ay.aySirasi <= DonemAyTablosu::kAySayisi;
    const QString tatiller = tabloda ? donemAyTablosu().gTakvimTatil[ay.aySirasi] : QString();
    // Days count from 1, the holiday text from 0. A day past the month's end turns grey in the
    // first test, so no QDate is built for it.
    for (int d = 1; d <= kDevamGunSayisi; ++d) {
        if (d > gunSayisi || TatilGunuMu(tatiller.mid(d - 1, 1), true))
            renkler[d] = GunRengi::Gri;
        else
            renkler[d] =
                IsletmeGunuMu(desen, QDate(ay.yil, ay.ay, d)) ? GunRengi::Isletme : GunRengi::Okul;
    }
    return renkler;
}

std::vector<MorvuDevamSatiri> MorvuDevamsizliklariniListele(MorvuKaynagi& kaynak,
                                                            const MorvuSuzgeci& suzgec,
                                                            const MorvuDevamAyi& ay,
                                                            const MorvuIlerleme& ilerleme)
{
    std::vector<MorvuDevamSatiri> sonuc;
    QHash<QString, DevamOgrencisi> yilinOgrencileri;
    for (DevamOgrencisi& o : DevamOgrencileriniOku(QStringLiteral("1 = 1"), {}))
        yilinOgrencileri.insert(o.numara, std::move(o));

    const std::vector<MorvuSatiri> morvu = kaynak.ogrenciler(suzgec);
    // Morvu's attendance and the arrival flags of the month, each read once for the list.
    const std::vector<MorvuSatiri> devamlar = kaynak.devamlar();
    // The pointers lead into devamlar, which must stay unchanged while the map is in use. The
    // first row of a repeated number wins, in table order.
    QHash<qint64, const MorvuSatiri*> devamlarNo;
    for (const MorvuSatiri& d : devamlar) {
        const qint64 numara = d.numara();
        if (!devamlarNo.contains(numara))
            devamlarNo.insert(numara, &d);
    }
    // D_Yil and D_Ay_Kod hold the month's year and number as text.
    QSet<QString> gelenler;
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral(
                 "SELECT D_OgrNo FROM Ogrenci_Devamsizlik WHERE D_Yil = ? AND D_Ay_Kod = ? "
                 "AND trim(D_Devamsizlik_Geldimi) = 'E'"),
             {QString::number(ay.yil), QString::number(ay.ay)}))
        gelenler.insert(NullTrim(r.value(0)));

    const int m = MorvuAySirasi(ay.ay);
    const int gunSayisi = AyGunSayisi(ay.yil, static_cast<qint16>(ay.ay));
    SGKAyarlariniOku(QString());
    // The totals come from recomputing the month as stored; the recompute is rolled back, so
    // the listing leaves the year database as it found it.
    QHash<QString, GunRenkleri> renkler;
    // Nothing here commits this transaction; a commit would keep the trial recompute in the year
    // database.
    db::Transaction deneme(ogrenciDb());
    int sira = 0;
    for (const MorvuSatiri& s : morvu) {
        if (ilerleme)
            ilerleme(++sira, int(morvu.size()));
        const qint64 numara = s.numara();
        // The year's keys are texts, so Morvu's number is looked up in plain decimal form. A
        // student the year lacks is skipped after the progress call has counted him.
        const auto bulunan = yilinOgrencileri.constFind(QString::number(numara));
        if (bulunan == yilinOgrencileri.cend())
            continue;
        MorvuDevamSatiri r;
        r.ogrenci = *bulunan;
        r.sgk = OgrenciSgkAyiniYenile(r.ogrenci, true);
        r.geldi = gelenler.contains(r.ogrenci.numara);
        QString dizi(kDevamGunSayisi, u' ');
        if (const MorvuSatiri* devam = devamlarNo.value(numara)) {
            // Reads through deger(), not metin(): the blanks hold the days' places, and trimming a
            // blank 1 September would move the code of the 2nd onto the 1st.
            auto ham = [&](const char* alan) {
                const QVariant v = devam->deger(QLatin1String(alan));
                return v.isNull() ? QString() : v.toString();
            };
            dizi = MorvuGunKodlari(m, ham("D_Sabah"), ham("D_Ogle"));
        }
        // Few weekday patterns serve many students.
        auto renk = renkler.constFind(r.ogrenci.isletmeGunDeseni);
        if (renk == renkler.cend())
            renk = renkler.insert(r.ogrenci.isletmeGunDeseni,
                                  MorvuGunRenkleri(ay, r.ogrenci.isletmeGunDeseni));
        r.renkler = *renk;
        // Stops at the month's last day, so stray characters beyond it neither show nor lock the
        // row. Upper case merges r with R and i with İ.
        for (int d = 1; d <= gunSayisi; ++d) {
            const QChar c = dizi.at(d - 1);
            r.kodlar[d] = c == u' ' ? QString() : TurkceBuyukHarf(QString(c));
            if (!r.kodlar[d].isEmpty() && r.renkler[d] == GunRengi::Gri)
                r.tatildeKod = true;
        }
        sonuc.push_back(std::move(r));
    }
    return sonuc;
}

MorvuKayitSonucu MorvuDevamsizliklariniKaydet(const MorvuDevamAyi& ay,
                                              const std::vector<MorvuKayitSatiri>& satirlar,
                                              const MorvuIlerleme& ilerleme)
{
    MorvuKayitSonucu sonuc;
    if (!(ay == CalismaAyi())) {
        sonuc.red = QStringLiteral("Ekrandaki devamsızlıklar %1/%2 ayına aittir; çalışılan ay "
                                   "değişti.\n\nLütfen devamsızlıkları yeniden getiriniz.")
                        .arg(ay.yil)
                        .arg(AyAdi(ay.ay));
        return sonuc;
    }
    if (!AyTablodaVarMi(ay.yil, static_cast<qint16>(ay.ay))) {
        sonuc.red = AyTablodaYokMesaji(ay.yil, static_cast<qint16>(ay.ay));
        return sonuc;
    }
    if (AyKilitliMi(ay.aySirasi)) {
        sonuc.red = MorvuKilitliAyMesaji();
        return sonuc;
    }
    SGKAyarlariniOku(QString());
    for (const MorvuKayitSatiri& r : satirlar) {
        if (ilerleme)
            ilerleme(sonuc.kaydedilen + 1, int(satirlar.size()));
        const DonemKodlari kodlar = IzgaraKodlari(r.kodlar, r.renkler);
        // Three texts of 31 blanks, day d at d - 1; taking just the first character of a code
        // keeps later days in place.
        QString isletme(kDevamGunSayisi, u' ');
        QString okul(kDevamGunSayisi, u' ');
        QString toplam(kDevamGunSayisi, u' ');
        for (int d = 1; d <= kDevamGunSayisi; ++d) {
            if (!kodlar[d].isletme.isEmpty())
                isletme[d - 1] = kodlar[d].isletme.at(0);
            if (!kodlar[d].okul.isEmpty())
                okul[d - 1] = kodlar[d].okul.at(0);
            if (!kodlar[d].toplam.isEmpty())
                toplam[d - 1] = kodlar[d].toplam.at(0);
        }
        // The row is written from a callback so that it shares one transaction with the student's
        // insurance recompute.
        const AktarilanAyKaydi k = AktarilanAyiKaydet(r.ogrenci, ay.aySirasi, [&] {
            AySatiriniYaz(ay.aySirasi, DevamsizlikAnahtarNo(r.ogrenci.numara), r.ogrenci.adi,
                          r.ogrenci.soyadi, isletme, okul, toplam, r.geldi);
        });
        // The row that met the lock counts as unsaved: with 4 of 10 stored, the message gets 4 and
        // 6.
        if (k.kilitlendi) {
            sonuc.kilitlendi = AktarimAyKilitlendiMesaji(
                ay.aySirasi, sonuc.kaydedilen, int(satirlar.size()) - sonuc.kaydedilen);
            return sonuc;
        }
        if (!k.hata.isEmpty()) {
            sonuc.hata = ogrenciAdi(r.ogrenci) + QStringLiteral(": ") + k.hata;
            return sonuc;
        }
        // Totals and count grow together, so toplamlar[i] belongs to satirlar[i].
        sonuc.toplamlar.push_back(k.sgk);
        ++sonuc.kaydedilen;
    }
    return sonuc;
}

} // namespace nuvri::morvu
