// The approval settings file of the Form 8 sheets.
#include "students/grades/OnayForm8.h"

#include "core/lib/IniFiles.h"
#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextFileWriter.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>

namespace nuvri {

// Keeps the approval names of the Form 8 sheets in a text file where a value is known only by its
// line position. The box names, the OnayAlani values and the lines share one order, so a field
// moved in one must be moved in the others. Saving tests the values one after another and touches
// the file only when all of them fit the code page.
const std::array<const char*, OnayAlanSayisi>& OnayKutuAdlari()
{
    static const std::array<const char*, OnayAlanSayisi> adlar{
        "uye1", "uye1_gorev", "uye2", "uye2_gorev", "uye3", "uye3_gorev", "uye4", "uye4_gorev",
        "uye5", "uye5_gorev", "Isyeri_Temsilcisi", "Isyeri_Temsilcisi_Gorev", "TXT_DERS_ADI"};
    return adlar;
}

QString OnayDosyasi()
{
    return QDir(oturum().gProgramYolu).filePath(QStringLiteral("ONAY_FORM8.INI"));
}

std::optional<OnayBilgileri> OnayBilgileriniOku(const QString& yol)
{
    const auto satirlar = MetinSatirlariOku(yol);
    if (!satirlar)
        return std::nullopt;
    OnayBilgileri degerler;
    // Stops at the shorter of the two: surplus lines are ignored.
    for (int i = 0; i < OnayAlanSayisi && i < satirlar->size(); ++i)
        degerler[static_cast<size_t>(i)] = satirlar->at(i).trimmed();
    return degerler;
}

OnayYazimSonucu OnayBilgileriniYaz(const OnayBilgileri& degerler, const QString& yol)
{
    OnayYazimSonucu sonuc;
    TextFileWriter yazici(TextFileFormat{TextEncoding::Cp1254, LineEnd::CrLf, false, {}, {}});
    for (size_t i = 0; i < degerler.size(); ++i) {
        const QString d = degerler[i].trimmed();
        int yazilamayan = 0;
        // The encoded bytes are not used, only the count of characters that did not fit.
        encodeSingleByte(SingleByteCodePage::Cp1254, d, &yazilamayan);
        if (yazilamayan > 0) {
            // A "?" in place of a letter would come back as the name next time: the old file stays.
            sonuc.yazilamayanAlan = static_cast<OnayAlani>(i);
            return sonuc;
        }
        yazici.writeLine(d);
    }
    // When this is false and no field is named, the save itself failed.
    sonuc.yazildi = yazici.save(yol);
    return sonuc;
}

} // namespace nuvri
