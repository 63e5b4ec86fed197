/*
 * Supplies the fixed lists and the shared totals record that the declaration code works with. The
 * type list, the headings and the drop-down entries are each built on first use and then handed
 * out by reference. Their order is part of the contract, because other code finds a type, a total
 * or a column by its position. The type questions compare trimmed codes as text.
 */
#include "insurance/declaration/SgkBelgeleri.h"

namespace nuvri {

// Index 0 is grid row 1, while the totals keep row 1 at element 1. `SayimBlokKodu` names its
// blocks in this same order, so a reordering has to be made in both places.
const std::array<BelgeTuruTanimi, 6>& BelgeTurleri()
{
    static const std::array<BelgeTuruTanimi, 6> turler{{
        {QStringLiteral("07"), QStringLiteral("Çırak Bakmakla Yükümlü"), QStringLiteral("00000")},
        {QStringLiteral("42"), QStringLiteral("Çırak Bakmakla Yükümlü Olmayan"), QStringLiteral("00000")},
        {QStringLiteral("49"), QStringLiteral("Staj Bakmakla Yükümlü"), QStringLiteral("00000")},
        {QStringLiteral("50"), QStringLiteral("Staj Bakmakla Yükümlü Olmayan"), QStringLiteral("00000")},
        {QStringLiteral("22"), QStringLiteral("Yaz Stajı Bakmakla Yükümlü"), QStringLiteral("00000")},
        {QStringLiteral("43"), QStringLiteral("Yaz Stajı Bakmakla Yükümlü Olmayan"), QStringLiteral("00000")},
    }};
    return turler;
}

bool YazStajiBelgesiMi(const QString& belgeTuru)
{
    const QString t = belgeTuru.trimmed();
    return t == u"22" || t == u"43";
}

// Both "07" and "7" are accepted, since a code that has been through a number loses its zero; the
// other codes have none to lose.
bool CirakBelgesiMi(const QString& belgeTuru)
{
    const QString t = belgeTuru.trimmed();
    return t == u"07" || t == u"7" || t == u"42";
}

// This cuts across the other two questions: "07" is also an apprentice type and "22" also a summer
// one, while "49" is neither.
bool BakmaklaYukumluBelgesiMi(const QString& belgeTuru)
{
    const QString t = belgeTuru.trimmed();
    return t == u"07" || t == u"7" || t == u"49" || t == u"22";
}

// A new member must be added here by hand. The defaulted comparison picks it up by itself, but
// this sum would silently leave it out.
void BelgeToplami::ekle(const BelgeToplami& d)
{
    SigortaliOgrenciSayisi += d.SigortaliOgrenciSayisi;
    SgkGunToplami += d.SgkGunToplami;
    IseGirenSayisi += d.IseGirenSayisi;
    IstenCikanSayisi += d.IstenCikanSayisi;
    IzinliOgrenciSayisi += d.IzinliOgrenciSayisi;
    UcretsizIzinPekToplami += d.UcretsizIzinPekToplami;
    IzinGunToplami += d.IzinGunToplami;
    KisaVadeliMatrahi += d.KisaVadeliMatrahi;
    PekToplami += d.PekToplami;
    KisaVadeliPrimToplami += d.KisaVadeliPrimToplami;
    SaglikPrimToplami += d.SaglikPrimToplami;
    ToplamOgrenciSayisi += d.ToplamOgrenciSayisi;
}

void SgkBelgeToplamlari::sifirla()
{
    BelgeTuruSayisi = kBelgeTuruSayisi;
    // Element 0, the sum of all types, is cleared too. The array is filled in place, so references
    // to its elements stay valid and then read 0.
    BelgeToplamlari.fill(BelgeToplami{});
}

// Every caller gets the same changeable object, so a reset or a new selection is seen by all of
// them.
SgkBelgeToplamlari& sgkBelgeler()
{
    static SgkBelgeToplamlari belgeler;
    return belgeler;
}

namespace beyanname::kolon {
const QStringList& Basliklar()
{
    // The heading of column n stands at index n - 1: `SgkGun` is column 16, index 15. The empty
    // tenth entry holds the place of column `Bos`; without it all later headings would shift.
    static const QStringList basliklar{
        QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"), QStringLiteral("Adı"),
        QStringLiteral("Soyadı"), QStringLiteral("Yaş"), QStringLiteral("İşe Giriş Tarihi"),
        QStringLiteral("İşten Çıkış Tarihi"), QStringLiteral("Kurum Kodu"), QStringLiteral("."), QString(),
        QStringLiteral("Karantina"), QStringLiteral("İzin"), QStringLiteral("Devamsızlık"),
        QStringLiteral("Rapor"), QStringLiteral("Eksik Gün"), QStringLiteral("SGK Gün"),
        QStringLiteral("Günlük Ücret"), QStringLiteral("Prime Esas Kazanç"), QStringLiteral("Kısa Vadeli"),
        QStringLiteral("Genel Sağlık"), QStringLiteral("Toplam Prim"), QStringLiteral("Ücretsiz İzin UİPEK"),
        QStringLiteral("Eksik Gün Nedeni"), QStringLiteral("İşten Çıkış Nedeni"),
        QStringLiteral("Istırahat Sürelerinde Çalışmadı"), QStringLiteral("Çalıştığı İş Yeri"),
        QStringLiteral("İlk Soyadı"), QStringLiteral("Kurum SGK no"), QStringLiteral("İşe Giriş Tarihi Tam"),
        QStringLiteral("SGK NO"), QStringLiteral("Belge Türü"), QStringLiteral("Kanun No"),
        QStringLiteral("Meslek Kodu"),
    };
    return basliklar;
}
} // namespace beyanname::kolon

namespace hesaplanamayan::kolon {
const QStringList& Basliklar()
{
    static const QStringList basliklar{
        QStringLiteral("Öğrenci No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıf"),
        QStringLiteral("Açıklama"), QStringLiteral("İşten Çıkış Tarih"), QStringLiteral("SGK Bitiş Tarih"),
        QStringLiteral("Seç"),
    };
    return basliklar;
}
} // namespace hesaplanamayan::kolon

// The first entry is empty, so the list also offers leaving the question unanswered.
const QStringList& IstirahatSecenekleri()
{
    static const QStringList liste{QString(), QStringLiteral("E-Evet"), QStringLiteral("H-Hayır")};
    return liste;
}

} // namespace nuvri
