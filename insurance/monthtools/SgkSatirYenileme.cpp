// Rebuilding the year's monthly insurance rows through the engine.
#include "insurance/monthtools/SgkSatirYenileme.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <utility>
#include <vector>

namespace nuvri {

namespace {

QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

struct CalismaAyiGeriYukle {
    OturumBilgisi& o = oturum();
    int yil = o.gIslemYili;
    int ay = o.gIslemAyi;
    int sira = o.gIslemAySirasi;
    ~CalismaAyiGeriYukle()
    {
        o.gIslemYili = yil;
        o.gIslemAyi = ay;
        o.gIslemAySirasi = sira;
    }
};

// The engine's settings for one month; the missing term dates were already pointed out once.
void ayAyarlariniOku(int yil, int ay)
{
    OturumBilgisi& o = oturum();
    o.gIslemYili = yil;
    o.gIslemAyi = ay;
    SigortaHesabi& h = sigortaHesabi();
    h.gBordroHesabi = true; // only keeps the term-date warning quiet
    SGKAyarlariniOku(QString());
    h.gBordroHesabi = false;
}

} // namespace

QString SgkYenilemeSorusu()
{
    return QStringLiteral(
        "İŞLEM BAŞLATILACAKTIR...\n\n"
        "Kilitli olmayan ayların öğrenci SGK kayıtları silinip öğrencilerin devamsızlık ve "
        "işletme bilgilerinden yeniden hesaplanacaktır. Kilitli ayların kayıtları "
        "değiştirilmeyecektir.\n\n"
        "DEVAM ETMEK İSTİYORMUSUNUZ???\n\n");
}

SgkYenilemeSonucu SgkSatirlariniMotorlaYenile(bool yazmaHakki, const std::function<void()>& basliyor)
{
    SgkYenilemeSonucu sonuc;
    if (!YazmaHakkiKontrol(yazmaHakki))
        return sonuc;
    if (ui::messageBox(SgkYenilemeSorusu(), ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("UYARI"), 2)
        != ui::Answer::Yes)
        return sonuc;
    sonuc.yapildi = true;
    if (basliyor)
        basliyor();

    ui::BusyCursor bekle;
    const CalismaAyiGeriYukle geriYukle;
    SigortaHesabi& h = sigortaHesabi();
    h.gBordroHesabi = false;
    // Once with the warning, so missing term dates are pointed out a single time.
    SGKAyarlariniOku(QString());

    std::vector<std::pair<int, int>> aylar;
    const DonemAyTablosu& t = donemAyTablosu();
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        if (t.gYilKodu[i] != 0 && t.gAyKodu[i] != 0 && t.gAyKilit[i] == 0)
            aylar.emplace_back(t.gYilKodu[i], t.gAyKodu[i]);
    sonuc.aySayisi = static_cast<int>(aylar.size());

    db::Database& db = ogrenciDb();
    const std::vector<QVariantList> ogrenciler = db.rows(QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_SurekliDevamsiz "
        "FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"));
    for (const QVariantList& r : ogrenciler) {
        const QString kimlik = metin(r[0]) + u' ' + metin(r[2]) + u' ' + metin(r[3]);
        QString hata;
        try {
            db::Transaction islem(db);
            for (const auto& [yil, ay] : aylar) {
                ayAyarlariniOku(yil, ay);
                h.gHesapOgrNo = metin(r[0]).rightJustified(10, u' ');
                h.gHesapTcKimlikNo = metin(r[1]).left(11);
                h.gHesapOgrAdi = metin(r[2]);
                h.gHesapOgrSoyadi = metin(r[3]);
                h.gHesapOgrSinif = metin(r[4]);
                h.gHesapYil = QString::number(yil);
                h.gHesapAy = QString::number(ay);
                h.gHesapSurekliDevamsiz = r[5].isNull() ? 0 : static_cast<quint8>(r[5].toInt());
                const SGKOgrenciAySonucu s = OgrenciAyiniHesapla();
                if (!s.kayitHatalari.empty()) {
                    hata = s.kayitHatalari.front().mesaj;
                    break;
                }
            }
            if (hata.isEmpty())
                islem.commit();
        } catch (const db::Error& e) {
            hata = e.message();
        }
        if (hata.isEmpty())
            ++sonuc.ogrenciSayisi;
        else
            sonuc.hatalar.append(kimlik + QStringLiteral(": ") + hata
                                 + QStringLiteral(" (öğrencinin kayıtları değiştirilmedi)"));
    }
    return sonuc;
}

} // namespace nuvri
