#include "payroll/edeclaration/TopluBeyanSatiri.h"

#include "core/lib/MoneyHelpers.h"
#include "insurance/SgkKodlari.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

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

namespace {

// A plain amount's digits: `sayi` over ten to `kesir` (the digits after the comma, 0 without one).
struct SadeTutar {
    bool eksi = false;
    quint64 sayi = 0;
    int kesir = 0;
};

// The cell's amount read without the locale when it is a plain form: an optional "-", digits,
// with a comma then the digits of the fraction ("1.234,56" with its dots dropped). Nothing for
// another form.
std::optional<SadeTutar> sadeParcalar(QStringView metin)
{
    const bool virgullu = metin.contains(u',');
    qsizetype i = 0;
    const bool eksi = i < metin.size() && metin.at(i) == u'-';
    if (eksi)
        ++i;
    quint64 sayi = 0;
    int hane = 0;
    int kesir = -1; // digits after the comma; -1 before it
    for (; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            sayi = sayi * 10 + (c - u'0');
            if (++hane > 15)
                return std::nullopt;
            if (kesir >= 0)
                ++kesir;
        } else if (c == u'.' && virgullu) {
            continue;
        } else if (c == u',' && kesir < 0 && hane > 0) {
            kesir = 0;
        } else {
            return std::nullopt;
        }
    }
    if (hane == 0 || kesir == 0)
        return std::nullopt;
    return SadeTutar{eksi, sayi, std::max(kesir, 0)};
}

// The whole digits over ten to the fraction's length, both exact in a double, give by one
// division the double nearest the decimal, which is what reading its text gives.
std::optional<double> sadeTutar(QStringView metin)
{
    const std::optional<SadeTutar> p = sadeParcalar(metin);
    if (!p)
        return std::nullopt;
    static constexpr double kOnunKuvveti[] = {1,   10,  100,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double deger = static_cast<double>(p->sayi) / kOnunKuvveti[p->kesir];
    return p->eksi ? -deger : deger;
}

// A plain cell of at most two decimals in hundredths: its decimal has at most fifteen digits, so
// the double read from it writes back as that decimal, and rounding it to two decimals leaves it.
std::optional<SadeTutar> kurusu(const QString& hucre)
{
    std::optional<SadeTutar> p = sadeParcalar(QStringView(hucre).trimmed());
    if (!p || p->kesir > 2)
        return std::nullopt;
    for (; p->kesir < 2; ++p->kesir)
        p->sayi *= 10;
    return p;
}

// The whole part's digits, with a "." before each group of three when `binlik`, then the
// separator and the two decimals; "-" in front of an amount that is not 0.
QString kurusMetni(const SadeTutar& t, bool binlik, QChar ayirici)
{
    const QString tam = QString::number(t.sayi / 100);
    QString metin;
    metin.reserve(tam.size() + tam.size() / 3 + 4);
    if (t.eksi && t.sayi != 0)
        metin += u'-';
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (binlik && i > 0 && (tam.size() - i) % 3 == 0)
            metin += u'.';
        metin += tam.at(i);
    }
    metin += ayirici;
    metin += QChar(u'0' + static_cast<char16_t>(t.sayi / 10 % 10));
    metin += QChar(u'0' + static_cast<char16_t>(t.sayi % 10));
    return metin;
}

} // namespace

double HucreTutari(const QString& hucre)
{
    const QString kirpik = hucre.trimmed();
    if (const std::optional<double> sade = sadeTutar(kirpik))
        return *sade;
    QString metin = kirpik;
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

QString XmlDosyaTutari(const QString& hucre)
{
    if (const std::optional<SadeTutar> t = kurusu(hucre))
        return kurusMetni(*t, false, u'.');
    const QString metin = OndalikMetin(HucreTutari(hucre), 2);
    return metin.isEmpty() ? QStringLiteral("0.00") : metin;
}

QString TxtDosyaTutari(const QString& hucre, const QString& sifir)
{
    // Read as a money value is read (NullToZero), an amount past the Currency range is 0: amounts
    // near it go the long way.
    constexpr quint64 kKurusSiniri = 90'000'000'000'000'000;
    if (const std::optional<SadeTutar> t = kurusu(hucre); t && t->sayi <= kKurusSiniri)
        return t->sayi == 0 ? sifir : kurusMetni(*t, true, u',');
    const QString metin = TutarFormatlaBos(HucreTutari(hucre));
    return metin.isEmpty() ? sifir : metin;
}

int HucreSayisi(const QString& hucre)
{
    bool tamam = false;
    const int deger = hucre.trimmed().toInt(&tamam);
    return tamam ? deger : 0;
}

} // namespace toplubeyan

} // namespace nuvri
