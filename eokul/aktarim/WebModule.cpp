/*
 * Posts SOAP requests, reads tables and selections out of the page in the embedded browser, and
 * translates between e-Okul texts and stored codes. Page reading works by running a small script
 * inside the page: a whole table comes back as one JSON text, which is then parsed into records.
 * The code lookups run over constant tables or fixed comparisons. Nothing is kept between calls
 * here, and a missing browser, table or code is answered with an empty result or 0.
 */
#include "eokul/aktarim/WebModule.h"

#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/TurkishCollation.h"
#include "platform/net/Http.h"
#include "platform/net/Soap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QXmlStreamReader>

#include <array>
#include <tuple>

namespace nuvri::eokul {

namespace {

// Points at string literals, which live as long as the program, so the tables can be constexpr and
// need no cleanup.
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

// The spelling for display, with the sign outside the brackets. It differs from the table above,
// so a name from KanGrubuAdi does not go back through KanGrubuKodu: "A (Rh)+" finds no code there.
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

// Serves DinAdi only. DinKodu compares with its own literals, so a change to a text here does not
// alter which code is stored.
constexpr std::array<KodMetni, 4> kDinAdlari{{
    {u"İslam", u"1"},
    {u"Hristiyan", u"2"},
    {u"Musevi", u"3"},
    {u"Diğer", u"4"},
}};

// The comparison is exact, with case and blanks counting: "A Rh(+)" gives "1", while the same text
// with a trailing blank gives an empty result.
template <size_t N>
QString koduBul(const std::array<KodMetni, N>& tablo, const QString& metin)
{
    for (const KodMetni& k : tablo)
        if (metin == QStringView(k.metin))
            return QString::fromUtf16(k.kod);
    return QString();
}

// The same search in the other direction, from code to text.
template <size_t N>
QString metniBul(const std::array<KodMetni, N>& tablo, const QString& kod)
{
    for (const KodMetni& k : tablo)
        if (kod == QStringView(k.kod))
            return QString::fromUtf16(k.metin);
    return QString();
}

// A text as a script string literal (a JSON string is one).
QString betikMetni(const QString& metin)
{
    // The text is wrapped in an array because a QJsonDocument holds an array or an object. Compact
    // output is ["abc"]; dropping the first and last character leaves "abc" with its quotes, and
    // quotes or backslashes inside are already escaped.
    return QString::fromUtf8(QJsonDocument(QJsonArray{metin}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The table the browser object's lookup of a table field finds (by id, else the last TABLE
// whose id or name matches): its rows' cell texts, untouched, as a JSON text; empty when
// there is no such table.
QString tabloHucreleri(browser::WebBrowser& tarayici, const QString& tabloId)
{
    const QString tablo = browser::EOkul().HTML_GetObject(tabloId, browser::kTable);
    if (tablo.isEmpty())
        return QString();
    // Each row becomes an array of its own cells, so rows may differ in length. The result travels
    // as JSON because it is taken from RunScript as a single text.
    const QString betik = QStringLiteral(
        "(function(t){if(!t||t.tagName!=='TABLE') return '';"
        " var r=[]; for(var s=0;s<t.rows.length;++s){var h=[];var c=t.rows[s].cells;"
        "  for(var k=0;k<c.length;++k) h.push(c[k].innerText); r.push(h);}"
        " return JSON.stringify(r);})(document.querySelector(%1))")
                              .arg(betikMetni(tablo));
    return tarayici.RunScript(betik).toString();
}

QString hata(int numara, const QString& aciklama)
{
    // The description is filled in last, so percent signs inside it are not taken for
    // placeholders.
    return QStringLiteral("Error: %1 - %2").arg(numara).arg(aciklama);
}

} // namespace

QString SoapIstekGonder(const QString& adres, const QString& soapAction, const QString& zarf,
                        const QString& metodAdi)
{
    // The check below runs on the replaced text, which is exactly what is sent.
    const QString metin = QString(zarf).replace(u'\'', u'"');
    // The envelope must be well-formed XML before it goes out, as a document load would check.
    QXmlStreamReader okuyucu(metin);
    // The reader finds errors only as it advances, so the whole text is walked. atEnd also turns
    // true on an error, which ends the loop for a broken envelope.
    while (!okuyucu.atEnd())
        okuyucu.readNext();
    // The number here is the XML reader's own error value; a failed request below reports the
    // network layer's number in the same form.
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

void HtmlTabloSatirlariOku(const QString& tabloId, const QString& sutunlar,
                           QList<HtmlTabloKaydi>& kayitlar, bool adSoyadAyir)
{
    if (sutunlar.isEmpty())
        return;
    const QStringList liste = sutunlar.split(u',');
    browser::WebBrowser* tarayici = browser::EOkul().webBrowser();
    if (!tarayici)
        return;
    const QString hucreler = tabloHucreleri(*tarayici, tabloId);
    if (hucreler.isEmpty())
        return;
    const QJsonArray satirlar = QJsonDocument::fromJson(hucreler.toUtf8()).array();
    // Row 0 is the header. Records are appended, so whatever the caller's list already holds
    // stays.
    for (qsizetype s = 1; s < satirlar.size(); ++s) {
        const QJsonArray satir = satirlar.at(s).toArray();
        HtmlTabloKaydi kayit;
        // Stops at the shorter of the five fields and the column list. Cells count from 0:
        // "2,4,4,3,1" takes cell 2 first, cell 4 twice, then 3 and 1.
        for (qsizetype alan = 0; alan < qsizetype(kayit.size()) && alan < liste.size(); ++alan) {
            const double sutun = db::leadingNumber(liste.at(alan));
            // A cell number outside this row gives an empty text, so a short row still yields a
            // record.
            const QString metin = sutun >= 0 && sutun < satir.size() ? satir.at(qsizetype(sutun)).toString() : QString();
            // Fifteen significant digits keep 1234567 as it is; the default of six would write
            // 1.23457e+06.
            kayit[size_t(alan)] = alan == 3 ? QString::number(db::leadingNumber(metin), 'g', 15) : metin;
        }
        // The split is complete before either field is assigned. Field 2 loses what the column
        // list put there.
        if (adSoyadAyir)
            std::tie(kayit[1], kayit[2]) = AdSoyadAyir(kayit[1]);
        kayitlar.append(kayit);
    }
}

// An index past the last table is undefined in the script and gives 0, the same answer as a
// missing browser.
int HtmlTabloSatirSayisi(browser::WebBrowser* tarayici, int sira)
{
    if (!tarayici)
        return 0;
    return tarayici
        ->RunScript(QStringLiteral("(function(){var t=document.getElementsByTagName('TABLE')[%1];"
                                   " return t?t.rows.length:0;})()")
                        .arg(sira))
        .toInt();
}

// A SELECT that matches but has no selection is passed over, and the search goes on to the next
// one.
QString SeciliSecenekMetni(const QString& idVeyaAd, browser::WebBrowser* tarayici)
{
    if (!tarayici)
        return QString();
    return tarayici
        ->RunScript(QStringLiteral("(function(ad){var l=document.getElementsByTagName('SELECT');"
                                   " for(var i=0;i<l.length;++i){var e=l[i];"
                                   "  if((e.id===ad||e.getAttribute('name')===ad)&&e.selectedIndex>=0)"
                                   "   return e.options[e.selectedIndex].text;}"
                                   " return '';})(%1)")
                        .arg(betikMetni(idVeyaAd)))
        .toString();
}

std::pair<QString, QString> AdSoyadAyir(const QString& adSoyad)
{
    QString metin = adSoyad;
    // One pass turns three blanks into two, not one; SkipEmptyParts in the split below takes care
    // of what remains.
    metin.replace(QStringLiteral("  "), QStringLiteral(" "));
    metin = metin.trimmed();
    if (metin.isEmpty())
        return {};
    QStringList kelimeler = metin.split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.size() == 1)
        return {kelimeler.first(), QString()};
    // The last word must be taken off before the join, or the surname would appear among the first
    // names too. A surname of two words is split after its first.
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
    // Reached by any non-empty text not matched exactly, including a known one in another case.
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
