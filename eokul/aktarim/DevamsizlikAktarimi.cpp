#include "eokul/aktarim/DevamsizlikAktarimi.h"

#include "attendance/entry/DevamsizlikAyi.h"
#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QHash>

#include <array>

#include <string_view>

namespace nuvri::eokul {

namespace {

QChar karakter(const QString& metin, int sira)
{
    return sira >= 0 && sira < metin.size() ? metin.at(sira) : QChar(u' ');
}

QString ogrenciAdi(const DevamOgrencisi& o)
{
    return QStringLiteral("%1 %2 %3").arg(o.numara, o.adi, o.soyadi);
}

// The calendar year and month of a month position.
std::pair<int, int> yilAy(int aySirasi)
{
    const DonemAyTablosu& t = donemAyTablosu();
    return {int(t.gYilKodu[aySirasi]), int(t.gAyKodu[aySirasi])};
}

} // namespace

QString EOkulDevamBirlestir(const QString& toplam, const QString& sabah, const QString& ogle,
                            bool eskiSil)
{
    QString sonuc = eskiSil ? QString(kDevamGunSayisi, u' ')
                            : toplam.leftJustified(kDevamGunSayisi, u' ', true);
    for (int i = 0; i < kDevamGunSayisi; ++i) {
        // e-Okul writes a sick report as "H".
        auto oku = [i](const QString& s) {
            const QChar c = karakter(s, i);
            return c == u'H' ? QChar(u'R') : c == u'h' ? QChar(u'r') : c;
        };
        const QChar a = oku(sabah);
        const QChar b = oku(ogle);
        if (a == u' ' && b == u' ')
            continue; // most days: nothing from e-Okul, the stored code stays
        auto herhangi = [&](std::u16string_view h) {
            return HarflerdenBiri(a, h) || HarflerdenBiri(b, h);
        };
        if (herhangi(u"DCXx"))
            sonuc[i] = u'X';
        else if (herhangi(u"R"))
            sonuc[i] = u'R';
        else if (herhangi(u"Iİ"))
            sonuc[i] = u'İ';
        else if (herhangi(u"S"))
            sonuc[i] = u'S';
        else if (herhangi(u"F"))
            continue; // an activity day keeps the stored code
        else if (herhangi(u"K"))
            sonuc[i] = u'K';
        else if (HarflerdenBiri(a, u"dcYy") && HarflerdenBiri(b, u"dcYy"))
            sonuc[i] = u'X';
    }
    return sonuc;
}

QString EOkulGunHucresi(const QString& yazi)
{
    static const YazilanGunKodu kodlar[] = {
        {u"xX", u'X'}, {u"rR", u'R'}, {u"iİıI", u'İ'}, {u"sS", u'S'}, {u"kK", u'K'}, {u"cC", u'C'},
    };
    return YazilanGunKodunuOku(yazi, kodlar);
}

EOkulDevamListesi EOkulDevamsizliklariniListele(bool eskiSil)
{
    EOkulDevamListesi sonuc;
    const OturumBilgisi& o = oturum();
    if (AyKilitliMi(o.gIslemAySirasi)) {
        sonuc.red = QStringLiteral(
            "SEÇTİĞİNİZ AY KİLİTLİ.\n\nİŞLEM YAPABİLMENİZ İÇİN KİLİt AÇILMALIDIR...");
        return sonuc;
    }
    const DonemGunleri gunler = DonemGunleriniHazirla();
    const std::vector<DonemParcasi> parcalar = DonemParcalari();
    db::Database& yil = ogrenciDb();

    // e-Okul's strings of each of the period's months by identity number (a number's first row).
    std::vector<QHash<QString, std::pair<QString, QString>>> asama(parcalar.size());
    for (size_t k = 0; k < parcalar.size(); ++k) {
        const auto [y, a] = yilAy(parcalar[k].aySirasi);
        yil.eachRow(QStringLiteral("SELECT trim(D_Ogr_MernisNo), D_Sabah, D_Ogle FROM EOkulDevam "
                                   "WHERE D_YIL = ? AND D_AY = ? ORDER BY rowid"),
                    {y, a}, [&asama, k](const QVariantList& r) {
                        const QString tc = NullTrim(r.at(0));
                        if (!asama[k].contains(tc))
                            asama[k].insert(tc, {DegerMetni(r.at(1)), DegerMetni(r.at(2))});
                    });
    }

    SGKAyarlariniOku(QString());
    // Few weekday patterns serve many students.
    QHash<QString, GunRenkleri> renkler;
    // The totals come from recomputing the month as stored; rolled back, so the listing
    // leaves the year database as it found it. The students are read in that transaction with
    // the columns the engine reads of each, so that it need not read his row again.
    db::Transaction deneme(yil);
    std::vector<OkunanOgrenciSatiri> motorSatirlari;
    std::vector<DevamOgrencisi> ogrenciler =
        DevamOgrencileriniOku(QStringLiteral("1 = 1"), {}, motorSatirlari);
    // A row holds the month's day codes and colours: made in place, never moved.
    sonuc.satirlar.reserve(ogrenciler.size());
    for (size_t i = 0; i < ogrenciler.size(); ++i) {
        EOkulDevamSatiri r;
        r.ogrenci = std::move(ogrenciler[i]);
        r.sgk = OgrenciSgkAyiniYenile(r.ogrenci, true, &motorSatirlari[i]);
        if (r.sgk.ayKilitlendi) {
            // Another clerk locked the month since the month table was loaded: refused as a
            // month seen locked is, but named as his.
            sonuc.satirlar.clear();
            sonuc.red = AyKilitlendiMesaji(o.gIslemAySirasi);
            return sonuc;
        }
        sonuc.satirlar.push_back(std::move(r));
    }
    // Then, as the engine left them, the stored total strings and arrival flags of the
    // period's months by padded number: one query per month, not one per student.
    struct AyKaydi {
        QString toplam;
        bool geldi = false;
    };
    std::vector<QHash<QString, AyKaydi>> kayitlar(parcalar.size());
    for (size_t k = 0; k < parcalar.size(); ++k) {
        const auto [y, a] = yilAy(parcalar[k].aySirasi);
        yil.eachRow(
            QStringLiteral("SELECT D_OgrNo, D_toplam_devamsizlik, D_Devamsizlik_Geldimi "
                           "FROM Ogrenci_Devamsizlik WHERE D_Yil = ? AND D_Ay_Kod = ?"),
            {QString::number(y), QString::number(a)}, [&kayitlar, k](const QVariantList& r) {
                kayitlar[k].insert(DevamsizlikAnahtarNo(NullTrim(r.at(0))),
                                   {DegerMetni(r.at(1)), NullTrim(r.at(2)) == QLatin1String("E")});
            });
    }

    // A day's code as a cell shows it; the few letters there are shared by every row.
    std::array<QString, 128> harfler;
    const QString izin = QStringLiteral("İ");
    const auto kodu = [&harfler, &izin](QChar c) -> QString {
        if (c == u' ')
            return {};
        if (c == u'i')
            return izin;
        const QChar buyuk = c.toUpper();
        if (buyuk.unicode() >= harfler.size())
            return buyuk == izin.at(0) ? izin : QString(buyuk);
        QString& h = harfler[buyuk.unicode()];
        if (h.isNull())
            h = QString(buyuk);
        return h;
    };
    for (EOkulDevamSatiri& r : sonuc.satirlar) {
        const QString anahtarNo = DevamsizlikAnahtarNo(r.ogrenci.numara);
        for (size_t k = 0; k < parcalar.size(); ++k) {
            const DonemParcasi& p = parcalar[k];
            const auto kayit = kayitlar[k].constFind(anahtarNo);
            const bool bulundu = kayit != kayitlar[k].cend();
            if (bulundu && p.aySirasi == o.gIslemAySirasi && kayit->geldi)
                r.geldi = true;
            QString toplam = bulundu && !eskiSil ? kayit->toplam : QString(kDevamGunSayisi, u' ');
            const auto bulunan = asama[k].constFind(r.ogrenci.tcKimlikNo);
            if (bulunan != asama[k].cend())
                toplam = EOkulDevamBirlestir(toplam, bulunan->first, bulunan->second, eskiSil);
            for (int i = p.ilk; i <= p.son; ++i) {
                const DonemGunu& g = gunler[i];
                if (!g.tarih.isValid())
                    continue;
                r.kodlar[i] =
                    kodu(karakter(toplam, g.gunNo - 1)); // the position's day of its month
            }
        }
        auto renk = renkler.constFind(r.ogrenci.isletmeGunDeseni);
        if (renk == renkler.cend()) {
            GunRenkleri yeni{};
            for (int i = 1; i <= kDevamGunSayisi; ++i) {
                const DonemGunu& g = gunler[i];
                yeni[i] = g.kapali ? GunRengi::Gri
                          : IsletmeGunuMu(r.ogrenci.isletmeGunDeseni, g.haftaGunu)
                              ? GunRengi::Isletme
                              : GunRengi::Okul;
            }
            renk = renkler.insert(r.ogrenci.isletmeGunDeseni, yeni);
        }
        r.renkler = *renk;
    }
    return sonuc;
}

EOkulDevamKayitSonucu EOkulDevamsizliklariniKaydet(const std::vector<EOkulKayitSatiri>& satirlar,
                                                   bool isIsletme,
                                                   const std::function<bool(int, int)>& ilerleme)
{
    EOkulDevamKayitSonucu sonuc;
    if (!CalismaAyiTablodaMi()) {
        sonuc.red = QStringLiteral("Çalışılan ay, okul yılının ay tablosunda yok.");
        return sonuc;
    }
    if (CalismaAyiKilitliMi()) {
        sonuc.red = QStringLiteral(
            "SEÇTİĞİNİZ AY KİLİTLİ.\n\nİŞLEM YAPABİLMENİZ İÇİN KİLİt AÇILMALIDIR...");
        return sonuc;
    }
    const OturumBilgisi& o = oturum();
    const std::vector<DonemParcasi> parcalar = DonemParcalari();
    SGKAyarlariniOku(QString());
    int sira = 0;
    for (const EOkulKayitSatiri& r : satirlar) {
        if (ilerleme && !ilerleme(++sira, static_cast<int>(satirlar.size()))) {
            sonuc.durduruldu = true;
            return sonuc;
        }
        DonemKodlari kodlar;
        for (int i = 1; i <= kDevamGunSayisi; ++i) {
            const QString kod = r.kodlar[i].trimmed().toUpper();
            GunKodu& g = kodlar[i];
            g.toplam = kod;
            if (isIsletme || r.renkler[i] == GunRengi::Isletme)
                g.isletme = kod;
            else
                g.okul = kod;
        }
        const QString anahtarNo = DevamsizlikAnahtarNo(r.ogrenci.numara);
        // The period answers to the working month's lock.
        const AktarilanAyKaydi k = AktarilanAyiKaydet(r.ogrenci, o.gIslemAySirasi, [&] {
            for (const DonemParcasi& p : parcalar)
                DevamsizlikAyiYaz(p, anahtarNo, r.ogrenci.adi, r.ogrenci.soyadi, kodlar, r.geldi);
        });
        if (k.kilitlendi) {
            sonuc.kilitlendi = AktarimAyKilitlendiMesaji(
                o.gIslemAySirasi, sonuc.kaydedilen, static_cast<int>(satirlar.size()) - sonuc.kaydedilen);
            return sonuc;
        }
        if (!k.hata.isEmpty()) {
            sonuc.hata = ogrenciAdi(r.ogrenci) + QStringLiteral(": ") + k.hata;
            return sonuc;
        }
        sonuc.toplamlar.push_back(k.sgk);
        ++sonuc.kaydedilen;
    }
    return sonuc;
}

} // namespace nuvri::eokul
