/*
 * Builds warning and refusal results for the writers, and saves a composed draft while turning
 * success or failure into the messages the desk shows later.
 */
#include "insurance/declaration/BeyannameDosyaSonucu.h"

namespace nuvri {

namespace {

const QString kAcilamadi = QStringLiteral(
    "Dosya açılırken hata oluştu.\nDosyanın salt okunur olup olmadığını,\n"
    "dosyayı ağdan kullanıyorsanız yazma hakınızın olup olmadığını kontrol ediniz.\n\n"
    "XML Dosya Hazırla İşlemi Devam Edemiyor.");

ui::Message uyariMesaji(const QString& metin)
{
    return ui::Message::ok(metin, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

} // namespace

BeyannameDosyaSonucu BeyannameDosyaSonucu::uyari(BeyannameDosyaDurumu durum, const QString& metin)
{
    BeyannameDosyaSonucu s;
    s.durum = durum;
    s.mesajlar << uyariMesaji(metin);
    return s;
}

// The file stays unset, so the draft carries nothing but its refusal.
BeyannameTaslagi BeyannameTaslagi::reddet(BeyannameDosyaSonucu sonuc)
{
    BeyannameTaslagi t;
    t.red = std::move(sonuc);
    return t;
}

BeyannameDosyaSonucu BeyannameDosyasiniKaydet(const BeyannameTaslagi& taslak, const QString& yol)
{
    BeyannameDosyaSonucu s;
    s.yol = yol;
    QString hata;
    // A draft without a file ends as Yazilamadi too, then with no detail after the general text.
    if (!taslak.dosya || !taslak.dosya->save(yol, &hata)) {
        s.durum = BeyannameDosyaDurumu::Yazilamadi;
        s.mesajlar << uyariMesaji(kAcilamadi + QStringLiteral("\n\n") + hata);
        return s;
    }
    s.durum = BeyannameDosyaDurumu::Yazildi;
    s.mesajlar << ui::Message::ok(taslak.tamamMetni.arg(yol), ui::Icon::Information, QStringLiteral("Açıklama"));
    // The note on changed characters follows the completion message, and only after a successful
    // save.
    if (!taslak.degisenler.isEmpty())
        s.mesajlar << uyariMesaji(taslak.degisenler);
    return s;
}

} // namespace nuvri
