// Rebuilding the year's monthly insurance rows through the engine.
#include "insurance/monthtools/SgkSatirYenileme.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/ProgressHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace nuvri {

namespace {

QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The engine's settings move the working month and its working period with every month it
// reads; the rebuild hands both back as it found them.
struct CalismaAyiGeriYukle {
    OturumBilgisi& o = oturum();
    KurumAyarlari& k = kurumAyarlari();
    int yil = o.gIslemYili;
    int ay = o.gIslemAyi;
    int sira = o.gIslemAySirasi;
    QString donemBaslangic = k.gIslemDonemiBaslangic;
    QString donemBitis = k.gIslemDonemiBitis;
    decltype(KurumAyarlari::gGunSirasi) gunSirasi = k.gGunSirasi;
    ~CalismaAyiGeriYukle()
    {
        o.gIslemYili = yil;
        o.gIslemAyi = ay;
        o.gIslemAySirasi = sira;
        k.gIslemDonemiBaslangic = donemBaslangic;
        k.gIslemDonemiBitis = donemBitis;
        k.gGunSirasi = gunSirasi;
    }
};

// The months of the month table up to the working month that it shows unlocked, in table order.
std::vector<std::pair<int, int>> yenilenecekAylar()
{
    const OturumBilgisi& o = oturum();
    const int calismaAyi = o.gIslemYili * 12 + o.gIslemAyi;
    std::vector<std::pair<int, int>> aylar;
    const DonemAyTablosu& t = donemAyTablosu();
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        if (t.gYilKodu[i] != 0 && t.gAyKodu[i] != 0 && t.gAyKilit[i] == 0 &&
            t.gYilKodu[i] * 12 + t.gAyKodu[i] <= calismaAyi)
            aylar.emplace_back(t.gYilKodu[i], t.gAyKodu[i]);
    return aylar;
}

// The engine's settings for one month; missing term dates are pointed out for the first only.
void ayAyarlariniOku(int yil, int ay, bool uyar)
{
    OturumBilgisi& o = oturum();
    o.gIslemYili = yil;
    o.gIslemAyi = ay;
    SigortaHesabi& h = sigortaHesabi();
    h.gBordroHesabi = !uyar; // payroll mode only keeps the term-date warning quiet
    SGKAyarlariniOku(QString());
    h.gBordroHesabi = false;
}

// Whether the student has the month's attendance row, found as the engine finds it: a month
// without one is not the student's, and the engine would add a blank row for it.
bool devamSatiriVar(db::Database& db, const QString& ogrNo, int yil, int ay)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM Ogrenci_Devamsizlik WHERE D_Yil = ?1 AND "
                               "D_Ay_Kod = ?2 AND D_OgrNo = ?3 LIMIT 1"),
                {QString::number(yil), QString::number(ay), ogrNo})
        .isValid();
}

QString ayMetni(int yil, int ay)
{
    return QString::number(yil) + u' ' + AyAdi(ay);
}

QString degismediNotu()
{
    return QStringLiteral("Öğrencinin bu ayki SGK ve devamsızlık kayıtları değiştirilmedi.");
}

// Why the engine's run of a student-month does not rebuild it: a store failure, no period at
// all, or a period that ended in an engine error (its rows would be gone and none written).
// Empty when every period was computed and stored.
QString yenilenmemeNedeni(const SGKOgrenciAySonucu& s)
{
    if (!s.yazildi) {
        for (const SGKKayitHatasi& k : s.kayitHatalari)
            if (!k.reddedildi)
                return k.mesaj;
        return s.donemHatasi;
    }
    if (s.donemler.empty())
        return s.donemHatasi.isEmpty() ? QStringLiteral("Öğrenci kaydı bulunamadı.")
                                       : s.donemHatasi;
    for (const SGKDonemSonucu& d : s.donemler) {
        if (d.hesapYapildi)
            continue;
        if (d.reddedildi)
            for (const SGKKayitHatasi& k : s.kayitHatalari)
                if (k.reddedildi)
                    return k.mesaj;
        return d.hataMesaji.isEmpty() ? QStringLiteral("SGK hesabı yapılamadı.") : d.hataMesaji;
    }
    return QString();
}

} // namespace

QString SgkYenilemeSorusu()
{
    return QStringLiteral(
        "İŞLEM BAŞLATILACAKTIR...\n\n"
        "Çalışma ayına kadar olan kilitli olmayan aylarda, devamsızlık kaydı bulunan öğrencilerin "
        "SGK kayıtları silinip devamsızlık ve işletme bilgilerinden yeniden hesaplanacaktır. "
        "Kilitli ayların ve çalışma ayından sonraki ayların kayıtları değiştirilmeyecektir.\n\n"
        "DEVAM ETMEK İSTİYORMUSUNUZ???\n\n");
}

SgkYenilemeSonucu SgkSatirlariniMotorlaYenile(bool yazmaHakki,
                                              const std::function<void()>& basliyor)
{
    SgkYenilemeSonucu sonuc;
    if (!YazmaHakkiKontrol(yazmaHakki))
        return sonuc;
    if (ui::messageBox(SgkYenilemeSorusu(), ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("UYARI"), 2) != ui::Answer::Yes)
        return sonuc;
    sonuc.yapildi = true;
    if (basliyor)
        basliyor();

    ui::BusyCursor bekle;
    const CalismaAyiGeriYukle geriYukle;
    const std::vector<std::pair<int, int>> aylar = yenilenecekAylar();
    sonuc.aySayisi = static_cast<int>(aylar.size());

    db::Database& db = ogrenciDb();
    SigortaHesabi& h = sigortaHesabi();
    std::vector<QVariantList> ogrenciler;
    try {
        ogrenciler = db.rows(QStringLiteral(
            "SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_SurekliDevamsiz "
            "FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"));
    } catch (const db::Error& e) {
        sonuc.hatalar.append(QStringLiteral("Öğrenciler okunamadı: ") + e.message());
        return sonuc;
    }

    QSet<int> yenilenen;
    QSet<int> kalan;
    // A month left as it was: every student with its attendance row keeps his old rows.
    const auto ayiKalanlaraEkle = [&](int yil, int ay) {
        try {
            for (int i = 0; i < static_cast<int>(ogrenciler.size()); ++i)
                if (devamSatiriVar(db, AnahtarNumara(metin(ogrenciler[static_cast<std::size_t>(i)][0])),
                                   yil, ay))
                    kalan.insert(i);
        } catch (const db::Error&) {
            // Only the count of rebuilt students depends on it.
        }
    };
    bool ilkAy = true;
    const int ogrenciSayisi = static_cast<int>(ogrenciler.size());
    UzunIslem ilerleme(QStringLiteral("SGK kayıtları yeniden hesaplanıyor..."),
                       sonuc.aySayisi * ogrenciSayisi);
    int adim = 0;
    for (const auto& [yil, ay] : aylar) {
        // A month without wages is not computed at all: named once, its rows kept.
        const std::optional<QString> ayHatasi =
            AyHesaplanamazMesaji(yil, static_cast<qint16>(ay), AyUcretKullanimi::SigortaGunu);
        if (ayHatasi) {
            sonuc.hatalar.append(ayMetni(yil, ay) + QStringLiteral(": ") + *ayHatasi +
                                 QStringLiteral(" (bu ayın SGK kayıtları değiştirilmedi)"));
            ayiKalanlaraEkle(yil, ay);
            continue;
        }
        ayAyarlariniOku(yil, ay, ilkAy);
        ilkAy = false;
        QSet<int> buAy;
        try {
            db::Transaction islem(db);
            // The lock is looked at inside the month's write transaction: a month another clerk
            // locked since the month table was loaded keeps its rows.
            if (AyBaskasincaKilitlendi(db, yil, static_cast<qint16>(ay))) {
                sonuc.hatalar.append(AyBaskasincaKilitlendiMesaji(yil, static_cast<qint16>(ay)));
                ayiKalanlaraEkle(yil, ay);
                adim += ogrenciSayisi;
                continue;
            }
            for (int i = 0; i < ogrenciSayisi; ++i) {
                if (!ilerleme.adim(++adim, ayMetni(yil, ay)))
                    break;
                const QVariantList& r = ogrenciler[static_cast<std::size_t>(i)];
                const QString ogrNo = AnahtarNumara(metin(r[0]));
                if (!devamSatiriVar(db, ogrNo, yil, ay))
                    continue;
                h.gHesapOgrNo = ogrNo;
                h.gHesapTcKimlikNo = metin(r[1]).left(11);
                h.gHesapOgrAdi = metin(r[2]);
                h.gHesapOgrSoyadi = metin(r[3]);
                h.gHesapOgrSinif = metin(r[4]);
                h.gHesapYil = QString::number(yil);
                h.gHesapAy = QString::number(ay);
                h.gHesapSurekliDevamsiz = r[5].isNull() ? 0 : static_cast<quint8>(r[5].toInt());
                // The student-month stands only when every period was computed and stored;
                // otherwise it is taken back whole and listed.
                db::Transaction ogrenciIslemi(db);
                const SGKOgrenciAySonucu s = OgrenciAyiniHesapla();
                QString neden = yenilenmemeNedeni(s);
                if (neden.isEmpty()) {
                    ogrenciIslemi.commit();
                    buAy.insert(i);
                    continue;
                }
                if (!neden.contains(degismediNotu()))
                    neden += u'\n' + degismediNotu();
                kalan.insert(i);
                sonuc.hatalar.append(metin(r[0]) + u' ' + metin(r[2]) + u' ' + metin(r[3]) +
                                     QStringLiteral(", ") + ayMetni(yil, ay) +
                                     QStringLiteral(": ") + neden);
            }
            if (ilerleme.durduruldu()) {
                // The month at hand and the later ones stay as they were.
                sonuc.durdurulanAy = ayMetni(yil, ay);
                break;
            }
            islem.commit();
        } catch (const db::Error& e) {
            // The month's transaction could not be finished: none of its changes stand.
            sonuc.hatalar.append(ayMetni(yil, ay) + QStringLiteral(": ") + e.message() +
                                 QStringLiteral(" (bu ayın SGK kayıtları değiştirilmedi)"));
            kalan.unite(buAy);
            continue;
        }
        sonuc.yenilenenAy += static_cast<int>(buAy.size());
        yenilenen.unite(buAy);
    }
    sonuc.ogrenciSayisi = static_cast<int>(yenilenen.subtract(kalan).size());
    return sonuc;
}

} // namespace nuvri
