// The approval settings file of the Form 8 sheets.
#include "students/grades/OnayForm8.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>

namespace nuvri {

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
    for (int i = 0; i < OnayAlanSayisi && i < satirlar->size(); ++i)
        degerler[static_cast<size_t>(i)] = satirlar->at(i).trimmed();
    return degerler;
}

bool OnayBilgileriniYaz(const OnayBilgileri& degerler, const QString& yol)
{
    QStringList satirlar;
    for (const QString& d : degerler)
        satirlar << d.trimmed();
    return MetinSatirlariYaz(yol, satirlar);
}

} // namespace nuvri
