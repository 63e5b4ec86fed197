// The workplace record window's save, rename and delete, with their questions and messages.
#include "settings/workplaces/IsletmeKayitDugmeleri.h"

#include "core/lib/TextHelpers.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

// Puts the user's side around the record logic: the calls return a result with a message, and
// these functions show it and pass the outcome on. A save or plain rename is one call followed by
// its message. The confirmed rename and the delete go in stages: a check whose refusal is shown
// before any question, then the question, then the call that does the work and reports its own
// outcome.
const QString kIptalBasligi = QStringLiteral("İŞLETME KAYIT İPTALİ");

// Any answer other than Yes counts as a refusal.
bool soruOnaylandi(const QString& metin, const QString& baslik)
{
    return ui::messageBox(metin, ui::Buttons::YesNo, ui::Icon::Question, baslik, 2) == ui::Answer::Yes;
}

}  // namespace

IsletmeKayitSonucu IsletmeKaydet(const IsletmeEkrani& ekran, bool yeniKayit, bool* satirEklendi,
                                 const std::optional<SatirAnligi>& anlik)
{
    const IsletmeKaydi kayit = IsletmeKaydiYaz(ekran, yeniKayit, anlik);
    // Filled for a refused save too, so a caller that passes the pointer never reads an old value.
    if (satirEklendi)
        *satirEklendi = kayit.satirEklendi;
    ui::messageBox(kayit.mesaj);
    return kayit.sonuc;
}

bool IsletmeAdiDegistir(const QString& eskiAd, const QString& yeniAd)
{
    const AdDegisikligi d = IsletmeAdiniDegistir(eskiAd, yeniAd);
    ui::messageBox(d.mesaj);
    return d.olur();
}

AdDegistirmeSonucu IsletmeAdiDegistirTamam(const QString& eskiAd, const QString& yeniAdKutusu, QString* yeniAd)
{
    const AdDegisikligi denetim = YeniIsletmeAdiniDenetle(eskiAd, yeniAdKutusu);
    // Without the write right the caller's text stays untouched; after any other refusal it still
    // receives the name as the check returned it.
    if (yeniAd && denetim.sonuc != AdDegistirmeSonucu::YetkiYok)
        *yeniAd = denetim.yeniAd;
    // Refused names are told before the user is asked to confirm.
    if (!denetim.olur()) {
        ui::messageBox(denetim.mesaj);
        return denetim.sonuc;
    }
    if (!soruOnaylandi(QStringLiteral("İşletme Adı Değiştirilecektir.\r\n\r\n"
                                      "Yeni Bilgi, Eskisinin Geçtiği Tüm Yerlere Atanacaktır.\r\n\r\n\r\n"
                                      "Değiştirmek İstediğinize Emin misiniz?"),
                       QStringLiteral("İŞLETME ADI DEĞİŞTİRME")))
        return AdDegistirmeSonucu::Vazgecildi;
    ui::BusyCursor kum;
    // The reason for a failure has already been shown by IsletmeAdiDegistir, so here every failure
    // becomes Hata.
    return IsletmeAdiDegistir(eskiAd, denetim.yeniAd) ? AdDegistirmeSonucu::Degisti : AdDegistirmeSonucu::Hata;
}

bool IsletmeSil(const QString& ad)
{
    const IsletmeSilmeSonucu denetim = IsletmeSilmeyiDenetle(ad);
    if (denetim.durum != IsletmeSilmeSonucu::Durum::Silinebilir) {
        ui::messageBox(denetim.mesaj);
        return false;
    }
    // This question comes on top of the general one below; a No to either leaves before
    // IsletmeyiSil is called.
    if (denetim.kurumKatkisi &&
        !soruOnaylandi(QStringLiteral("İşletmenin Katkı Payı Hesabı Var.\r\n\r\nSilmek İstediğinize Emin misiniz?"),
                       kIptalBasligi))
        return false;
    if (!soruOnaylandi(NullTrim(ad) + QStringLiteral("\r\n\r\nSilmek İstediğinize Emin misiniz?"), kIptalBasligi))
        return false;
    // The lambda limits the busy cursor to the delete itself, so that it is gone when the message
    // appears.
    const IsletmeSilmeSonucu silme = [&] {
        ui::BusyCursor kum;
        return IsletmeyiSil(ad);
    }();
    ui::messageBox(silme.mesaj);
    return silme.durum == IsletmeSilmeSonucu::Durum::Silindi;
}

}  // namespace nuvri
