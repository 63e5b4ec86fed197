// The record window's insurance summary.
#include "students/extras/PrimOzeti.h"

#include "core/lib/MoneyHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaHesabi.h"

namespace nuvri {

namespace {

// Puts the working month and the engine's student back however the reading ends.
class CalismaAyiKoruyucu {
public:
    CalismaAyiKoruyucu()
        : m_yil(oturum().gIslemYili), m_ay(oturum().gIslemAyi),
          m_tc(sigortaHesabi().gHesapTcKimlikNo)
    {
    }
    ~CalismaAyiKoruyucu()
    {
        oturum().gIslemYili = m_yil;
        oturum().gIslemAyi = m_ay;
        sigortaHesabi().gHesapTcKimlikNo = m_tc;
    }
    // A copy would put the values back a second time, perhaps over a month set in between.
    CalismaAyiKoruyucu(const CalismaAyiKoruyucu&) = delete;
    CalismaAyiKoruyucu& operator=(const CalismaAyiKoruyucu&) = delete;

private:
    int m_yil;
    int m_ay;
    QString m_tc;
};

} // namespace

QList<PrimAySatiri> PrimTablosuSatirlari()
{
    const DonemAyTablosu& t = donemAyTablosu();
    QList<PrimAySatiri> satirlar;
    // The month table is read from index 1, so the last index is kAySayisi itself and slot 0 is
    // left out.
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        PrimAySatiri s;
        s.yil = t.gYilKodu.at(static_cast<size_t>(i));
        s.ay = t.gAyKodu.at(static_cast<size_t>(i));
        s.ayAdi = t.gAyAdi.at(static_cast<size_t>(i));
        s.gunluk = TutarFormatlaBos3(t.gAsgariUcretGunluk.at(static_cast<size_t>(i)));
        satirlar.append(s);
    }
    return satirlar;
}

OgrenciPrimOzeti OgrenciPrimleriniOku(const QString& tcKimlikNo, QList<PrimAySatiri> aylar)
{
    // Has to stand before the first assignment below, because it saves what it finds when it is
    // made. Being a local object, it also restores the values when a database error leaves the
    // function.
    const CalismaAyiKoruyucu koruyucu;
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapTcKimlikNo = tcKimlikNo.trimmed();
    OgrenciPrimOzeti ozet;
    for (PrimAySatiri& s : aylar) {
        oturum().gIslemYili = s.yil;
        oturum().gIslemAyi = s.ay;
        // Takes no arguments: the month goes in through the session and the student through the
        // engine, and the sums come back in the engine's fields read below.
        SGKAyToplamlariniOku();
        s.gun = h.gSgkGunu != 0 ? QString::number(h.gSgkGunu) : QString();
        s.gunluk = TutarFormatlaBos3(static_cast<double>(h.gGunlukUcret16Alti));
        s.aylik = TutarFormatlaBos(h.gAylikUcret);
        // The running sum goes through ParaDegeri after each month, not once at the end.
        ozet.toplamUcret = ParaDegeri(ozet.toplamUcret + h.gAylikUcret);
    }
    // The list was passed by value, so the rows filled here are this function's own and can be
    // moved out.
    ozet.aylar = std::move(aylar);
    return ozet;
}

QString ToplamUcretMetni(double toplam)
{
    return OndalikMetinVirgullu(toplam, 2);
}

} // namespace nuvri
