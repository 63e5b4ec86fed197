// The student certificate layout.
#include "students/documents/OgrenciBelgesiRaporu.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "settings/school/SabitBilgilerKaydi.h"

#include <exception>

namespace nuvri {

// Prepares the search text for students and fills the student certificate. Report-wide headings,
// the governorship line and the school name, are written once in reportStart(); satiriDoldur()
// then takes everything else from the grid row, without looking the student up again.
QString OgrenciAramaMetni(const QString& metin)
{
    return TurkceKucukHarf(metin.trimmed());
}

QString ValilikMetni()
{
    const QString ek = QStringLiteral(" Valiliği");
    // A stored province "Ankara" gives "Ankara Valiliği". With no stored row only the suffix
    // remains, and a failed read gives an empty text, so the certificate can still be produced.
    try {
        const auto satir = SabitBilgilerOku();
        return (satir ? satir->ilAdi : QString()) + ek;
    } catch (const std::exception&) {
        return {};
    }
}

Ar_OgrenciBelgesi::Ar_OgrenciBelgesi(const grid::SpreadGrid& ogrenciler)
    : IzgaraBelgeIsleyicisi(ogrenciler)
{
}

void Ar_OgrenciBelgesi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_il"), ValilikMetni());
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_kurum"), RaporOkulAdi());
}

void Ar_OgrenciBelgesi::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    using namespace belge_sutunu;
    // Pairs each report field with its grid column. Fields are addressed by name, so the order is
    // free.
    const std::pair<const char*, int> alanlar[] = {
        {"fld_adsoyad", AdSoyad},
        {"fld_tc", Tc},
        {"fld_babaadi", BabaAdi},
        {"fld_anaadi", AnaAdi},
        {"fld_dogumyeri", DogumYeri},
        {"fld_dogumtarih", DogumTarihi},
        {"fld_alan", Alan},
        {"fld_dal", Dal},
        {"fld_sinif", Sinif},
        {"fld_ogrencino", Numara},
        {"fld_belgetarih", BelgeTarihi},
    };
    for (const auto& [ad, sutun] : alanlar)
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), satir.hucre(sutun));
    // Kept out of the table because the photo goes through the picture call, not the text one.
    BelgeResmiYaz(rapor, QStringLiteral("Image1"), satir.hucre(Foto));
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_aciklama1"),
                  QStringLiteral("Yukarıda açık kimliği yazılı ") + satir.hucre(AdSoyad) +
                      QStringLiteral(" okulumuzun devamlı öğrencisidir."));
}

} // namespace nuvri
