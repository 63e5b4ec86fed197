// The approval settings file of the Form 8 sheets.
#include "students/grades/OnayForm8.h"

#include "core/lib/Cp1254.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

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
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray icerik = dosya.readAll();
    if (icerik.startsWith("\xEF\xBB\xBF"))
        icerik.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = utf8.decode(icerik);
    if (utf8.hasError())
        metin = fromCp1254(icerik);
    const QStringList satirlar = metin.split(QLatin1Char('\n'));
    OnayBilgileri degerler;
    for (int i = 0; i < OnayAlanSayisi && i < satirlar.size(); ++i)
        degerler[static_cast<size_t>(i)] = satirlar.at(i).trimmed();
    return degerler;
}

bool OnayBilgileriniYaz(const OnayBilgileri& degerler, const QString& yol)
{
    QByteArray icerik;
    for (const QString& d : degerler)
        icerik += d.trimmed().toUtf8() + "\r\n";
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(icerik);
    return dosya.commit();
}

} // namespace nuvri
