#include "payroll/edeclaration/TopluBeyanSatiri.h"

#include "core/lib/MoneyHelpers.h"
#include "insurance/SgkKodlari.h"

#include <QRegularExpression>

namespace nuvri {

const QStringList& toplubeyan::kolon::Basliklar()
{
    static const QStringList basliklar{
        QString(),
        QStringLiteral("Kurum Kodu"),
        QStringLiteral("Belge Türü"),
        QStringLiteral("No"),
        QStringLiteral("TC Kimlik No"),
        QStringLiteral("Adı"),
        QStringLiteral("Soyadı"),
        QStringLiteral("İşe Giriş Tarihi"),
        QStringLiteral("İşten Çıkış Tarihi"),
        QStringLiteral("İşten Çıkış Nedeni"),
        QStringLiteral("Prime Esas Kazanç"),
        QStringLiteral("Prim İkramiye Pek"),
        QStringLiteral("SGK Gün"),
        QStringLiteral("Eksik Gün"),
        QStringLiteral("Eksik Gün Nedeni"),
        QStringLiteral("Istırahat Sürelerinde Çalışmadı"),
        QStringLiteral("Aylık Vergi Matrahı"),
        QStringLiteral("Gelir Vergisi"),
        QStringLiteral("AGİ"),
        QStringLiteral("Engellik Oranı"),
        QStringLiteral("Çalışan Türü"),
        QStringLiteral("Çalışan SGK No"),
        QStringLiteral("Meslek Kodu"),
        QStringLiteral("Kurum SGK Sicil No"),
        QStringLiteral("Kanun No"),
        QStringLiteral("Hizmet Ay"),
        QStringLiteral("Hizmet Yıl"),
    };
    return basliklar;
}

namespace toplubeyan {

const QStringList& CikisNedenleri()
{
    // The declaration desk's reasons 01 to 22, then the later ones of the e-declaration.
    static const QStringList liste =
        IstenCikisNedenleri() +
        QStringList{
            QStringLiteral("23-İşçi tarafından zorunlu nedenlerle fesih"),
            QStringLiteral("24-işçi tarafından sağlık nedeniyle fesih"),
            QStringLiteral("25-işverenin ahlak ve iyiniyet kurallara aykırı davranışı nedeniyle"),
            QStringLiteral("26-disiplin kurulu kararı ile"),
            QStringLiteral("27-işveren tarafından zorunlu nedenlerle ve tutukluluk nedeniyle"),
            QStringLiteral("28-işveren tarafından sağlık nedeniyle"),
            QStringLiteral("29-işveren tarafından işçinin ahlak ve iyi niyet kurallarına aykırı "
                           "davranışı nedeniyle"),
            QStringLiteral("30-vize süresinin bitimi"),
            QStringLiteral("31-borçlar,sendikalar,grev ve lokavt kanunu kapsamında kendi istek ve "
                           "kusuru dışında"),
            QStringLiteral("32-4046 sayılı kanunun 21. maddesine göre özelleştirme nedeniyle"),
            QStringLiteral("33-gazeteci tarafından sözleşmenin feshi"),
            QStringLiteral(
                "34-işyerinin devri işin veya işyerinin niteliğinin değişmesi nedeniyle"),
            QStringLiteral("35-6495 SK nedeniyle devlet memurluğuna geçenler"),
            QStringLiteral("36-OHAL/KHK"),
            QStringLiteral("37-FETÖ/PDY"),
        };
    return liste;
}

QString KodluSecenek(const QStringList& liste, const QString& kod)
{
    QString aranan = kod.trimmed();
    if (aranan.size() == 1)
        aranan.prepend(u'0');
    return KodluGiris(liste, aranan);
}

QString IzgaraTutari(double tutar)
{
    QString metin = OndalikMetin(tutar, 2);
    if (metin.isEmpty())
        return QStringLiteral("0,00");
    metin.replace(u'.', u',');
    return metin;
}

double HucreTutari(const QString& hucre)
{
    QString metin = hucre.trimmed();
    if (metin.isEmpty())
        return 0;
    if (metin.contains(u',')) {
        metin.remove(u'.');
        metin.replace(u',', u'.');
    } else {
        static const QRegularExpression binlikli(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
        if (binlikli.match(metin).hasMatch())
            metin.remove(u'.');
    }
    bool tamam = false;
    const double deger = metin.toDouble(&tamam);
    return tamam ? deger : 0;
}

int HucreSayisi(const QString& hucre)
{
    bool tamam = false;
    const int deger = hucre.trimmed().toInt(&tamam);
    return tamam ? deger : 0;
}

} // namespace toplubeyan

} // namespace nuvri
