#include "eokul/aktarim/WebModule.h"

#include "platform/net/Http.h"
#include "platform/net/Soap.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <array>

namespace nuvri::eokul {

namespace {

struct KodMetni {
    const char16_t* metin;
    const char16_t* kod;
};

// e-Okul's form of the blood groups (the digit zero, not the letter O).
constexpr std::array<KodMetni, 8> kKanGruplari{{
    {u"A Rh(+)", u"1"},
    {u"A Rh(-)", u"2"},
    {u"B Rh(+)", u"3"},
    {u"B Rh(-)", u"4"},
    {u"AB Rh(+)", u"5"},
    {u"AB Rh(-)", u"6"},
    {u"0 Rh(+)", u"7"},
    {u"0 Rh(-)", u"8"},
}};

constexpr std::array<KodMetni, 8> kKanGrubuAdlari{{
    {u"A (Rh)+", u"1"},
    {u"A (Rh)-", u"2"},
    {u"B (Rh)+", u"3"},
    {u"B (Rh)-", u"4"},
    {u"AB (Rh)+", u"5"},
    {u"AB (Rh)-", u"6"},
    {u"0 (Rh)+", u"7"},
    {u"0 (Rh)-", u"8"},
}};

constexpr std::array<KodMetni, 4> kDinAdlari{{
    {u"İslam", u"1"},
    {u"Hristiyan", u"2"},
    {u"Musevi", u"3"},
    {u"Diğer", u"4"},
}};

template <size_t N>
QString koduBul(const std::array<KodMetni, N>& tablo, const QString& metin)
{
    for (const KodMetni& k : tablo)
        if (metin == QStringView(k.metin))
            return QString::fromUtf16(k.kod);
    return QString();
}

template <size_t N>
QString metniBul(const std::array<KodMetni, N>& tablo, const QString& kod)
{
    for (const KodMetni& k : tablo)
        if (kod == QStringView(k.kod))
            return QString::fromUtf16(k.metin);
    return QString();
}

QString hata(int numara, const QString& aciklama)
{
    return QStringLiteral("Error: %1 - %2").arg(numara).arg(aciklama);
}

} // namespace

QString SoapIstekGonder(const QString& adres, const QString& soapAction, const QString& zarf,
                        const QString& metodAdi)
{
    const QString metin = QString(zarf).replace(u'\'', u'"');
    // The envelope must be well-formed XML before it goes out, as a document load would check.
    QXmlStreamReader okuyucu(metin);
    while (!okuyucu.atEnd())
        okuyucu.readNext();
    if (okuyucu.hasError())
        return hata(int(okuyucu.error()),
                    QStringLiteral("Geçersiz SOAP zarfı: ") + okuyucu.errorString());

    net::HttpRequest istek;
    istek.method = "POST";
    istek.url = adres;
    istek.body = metin.toUtf8();
    istek.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", '"' + soapAction.toUtf8() + '"'},
                     {"Accept", "text/xml"}};
    const net::HttpResponse cevap = net::perform(istek);
    if (!cevap.ok)
        return hata(cevap.errorCode, cevap.error);
    return net::soapResultText(cevap.body, metodAdi);
}

std::pair<QString, QString> AdSoyadAyir(const QString& adSoyad)
{
    QString metin = adSoyad;
    metin.replace(QStringLiteral("  "), QStringLiteral(" "));
    metin = metin.trimmed();
    if (metin.isEmpty())
        return {};
    QStringList kelimeler = metin.split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.size() == 1)
        return {kelimeler.first(), QString()};
    const QString soyad = kelimeler.takeLast();
    return {kelimeler.join(u' '), soyad};
}

QString DinKodu(const QString& din)
{
    if (din.isEmpty())
        return QString();
    if (din == QStringLiteral("İslam"))
        return QStringLiteral("1");
    if (din == QStringLiteral("Hıristiyan"))
        return QStringLiteral("2");
    if (din == QStringLiteral("Musevi"))
        return QStringLiteral("3");
    return QStringLiteral("4");
}

QString KanGrubuKodu(const QString& kanGrubu)
{
    return koduBul(kKanGruplari, kanGrubu);
}

QString DinAdi(const QString& kod)
{
    return metniBul(kDinAdlari, kod);
}

QString KanGrubuAdi(const QString& kod)
{
    return metniBul(kKanGrubuAdlari, kod);
}

} // namespace nuvri::eokul
