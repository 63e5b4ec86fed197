/*
 * Turns one person's list row and the window's values into ordered field lists for the entry and
 * exit forms, and takes the text of a query result page apart. Nothing here touches a browser: the
 * lists and the parsed result are plain values for the caller. Dates are cut by fixed character
 * positions, as dd.MM.yyyy, both when a form is filled and when a result line is read. The site's
 * address is built here too, from a setting.
 */
#include "jobnotice/tektek/TekTekIslemleri.h"

#include "core/lib/ImzaliIndirme.h"

#include <QDate>
#include <QRegularExpression>

namespace nuvri::tektek {

QString& gMeslekAciklamasi()
{
    // Built at the first call and shared by all callers, who read and change the one text through
    // the reference.
    static QString metin;
    return metin;
}

QString HttpsAdresi(const QString& ayar)
{
    QString adres = ayar.trimmed();
    if (adres.isEmpty())
        adres = QStringLiteral("https://uyg.sgk.gov.tr");
    // SGK's pages are only ever opened over HTTPS, whatever scheme the setting names.
    if (const qsizetype ayrac = adres.indexOf(QStringLiteral("://")); ayrac >= 0)
        adres = adres.mid(ayrac + 3);
    // A page's path brings its own leading "/", so one left here would be doubled.
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return QStringLiteral("https://") + adres;
}

QString SgkAdresi()
{
    return HttpsAdresi(UreticiAyari(QStringLiteral("SgkTescilAdresi")));
}

QString SgkSayfasi(const QString& yol)
{
    // `yol` has to begin with "/", because the address in front of it ends without one.
    return SgkAdresi() + yol;
}

int BastakiSayi(const QString& metin)
{
    static const QRegularExpression sayi(QStringLiteral("^\\s*([0-9]+)"));
    const QRegularExpressionMatch m = sayi.match(metin);
    // Nine digits at most reach toInt, since 999999999 still fits an int while a longer number
    // could overflow and come back as 0. Text without a leading number also gives 0.
    return m.hasMatch() ? m.captured(1).left(9).toInt() : 0;
}

QList<SayfaAlani> GirisFormuAlanlari(GirisFormu form, const TekTekListeSatiri& satir,
                                     const BildirimPencereDegerleri& pencere)
{
    // The date cell is read as dd.MM.yyyy: "05.09.2025" gives "05", "09" and "2025", with the
    // leading zeros kept for the page. An empty cell gives three empty values.
    const QString tarih = satir.hucre(6);
    const QString gun = tarih.mid(0, 2);
    const QString ay = tarih.mid(3, 2);
    const QString yil = tarih.mid(6, 4);
    const QString sigorta = sigortakiti::SigortaTuruAciklamasi(satir.hucre(20));
    const QString meslek = pencere.meslekKodu.trimmed();
    const QString isKolu = pencere.csgbIsKolu.trimmed();
    const QString hayir = QStringLiteral("H");
    // The two variants differ in more than the names of the date and insurance fields: only this
    // one has cmb_terormagduru, and cmb_Ozurkod and cmb_eskiHukumlu change places. The list's
    // order is the filling order, so keep it when adding a field.
    if (form == GirisFormu::Tek) {
        return {
            {QStringLiteral("tx_TekIsGirTarGG"), gun, 1},
            {QStringLiteral("tx_TekIsGirTarAA"), ay, 1},
            {QStringLiteral("tx_TekIsGirTarYY"), yil, 1},
            {QStringLiteral("sigtur"), sigorta, 5},
            {QStringLiteral("cbMeslek"), meslek, 1},
            {QStringLiteral("csgbiskolukod"), isKolu, 5},
            {QStringLiteral("cmb_terormagduru"), hayir, 5},
            {QStringLiteral("cmb_Ozurkod"), hayir, 5},
            {QStringLiteral("cmb_eskiHukumlu"), hayir, 5},
            {QStringLiteral("cmb_ogrenimDurum"), QStringLiteral("4"), 5},
            {QStringLiteral("30gundenaz"), hayir, 5},
            {QStringLiteral("cbgorev"), QStringLiteral("05"), 5},
        };
    }
    return {
        {QStringLiteral("tx_IsGirTarGG"), gun, 1},
        {QStringLiteral("tx_IsGirTarAA"), ay, 1},
        {QStringLiteral("tx_IsGirTarYY"), yil, 1},
        {QStringLiteral("cmb_SigTur"), sigorta, 5},
        {QStringLiteral("cbMeslek"), meslek, 1},
        {QStringLiteral("csgbiskolukod"), isKolu, 5},
        {QStringLiteral("cmb_eskiHukumlu"), hayir, 5},
        {QStringLiteral("cmb_Ozurkod"), hayir, 5},
        {QStringLiteral("cmb_ogrenimDurum"), QStringLiteral("4"), 5},
        {QStringLiteral("30gundenaz"), hayir, 5},
        {QStringLiteral("cbgorev"), QStringLiteral("05"), 5},
    };
}

QList<SayfaAlani> CikisFormuAlanlari(const TekTekListeSatiri& satir, const BildirimPencereDegerleri& pencere,
                                     const QString& meslekAciklamasi)
{
    const QString giris = satir.hucre(6);
    const QString girisGun = giris.mid(0, 2);
    const QString girisAy = giris.mid(3, 2);
    const int ay = girisAy.toInt();
    const int yil = giris.mid(6, 4).toInt();
    // The fields ending in 1 are for the month before the working month, those ending in 2 for the
    // working month itself. January steps back over the year: working month 1/2025 gives 12/2024
    // as the previous one.
    const int oncekiAy = pencere.islemAyi == 1 ? 12 : pencere.islemAyi - 1;
    const int oncekiYil = pencere.islemAyi == 1 ? pencere.islemYili - 1 : pencere.islemYili;
    const bool oncekiAyda = ay == oncekiAy && yil == oncekiYil;
    const bool calisilanAyda = ay == pencere.islemAyi && yil == pencere.islemYili;

    QList<SayfaAlani> alanlar{
        {QStringLiteral("belgetur1"), satir.hucre(19), 1},
        {QStringLiteral("gun1"), satir.hucre(15), 1},
        {QStringLiteral("heu1"), satir.hucre(14), 1},
    };
    // The entry day goes into the block of the month in which the person started. With working
    // month 1/2025, an entry on 16.12.2024 is written here, one on 06.01.2025 in the second block,
    // and an earlier one in neither.
    if (oncekiAyda)
        alanlar << SayfaAlani{QStringLiteral("isegirisgun1"), girisGun, 1}
                << SayfaAlani{QStringLiteral("isegirisay1"), girisAy, 1};
    // Sent as empty values on purpose of the list: the fields are set to blank, not left out of
    // the filling.
    alanlar << SayfaAlani{QStringLiteral("istencikgun1"), QString(), 1}
            << SayfaAlani{QStringLiteral("istencikay1"), QString(), 1};
    // Missing days and their reason go together and only when the count is above 0. Only the
    // reason's leading number is sent, so "01-İstirahat" becomes "1".
    if (const int eksik = BastakiSayi(satir.hucre(16)); eksik > 0)
        alanlar << SayfaAlani{QStringLiteral("eksikgunsayisi"), QString::number(eksik), 1}
                << SayfaAlani{QStringLiteral("eksikgunnedeni"), QString::number(BastakiSayi(satir.hucre(17))), 1};
    alanlar << SayfaAlani{QStringLiteral("belgetur2"), satir.hucre(19), 1}
            << SayfaAlani{QStringLiteral("gun2"), satir.hucre(11), 1}
            << SayfaAlani{QStringLiteral("heu2"), satir.hucre(10), 1};
    if (calisilanAyda)
        alanlar << SayfaAlani{QStringLiteral("isegirisgun2"), girisGun, 1}
                << SayfaAlani{QStringLiteral("isegirisay2"), girisAy, 1};
    if (const int eksik = BastakiSayi(satir.hucre(12)); eksik > 0)
        alanlar << SayfaAlani{QStringLiteral("eksikgunsayisi2"), QString::number(eksik), 1}
                << SayfaAlani{QStringLiteral("eksikgunnedeni2"), QString::number(BastakiSayi(satir.hucre(13))), 1};
    alanlar << SayfaAlani{QStringLiteral("txtnedenKodu"), QString::number(BastakiSayi(satir.hucre(9))), 1}
            << SayfaAlani{QStringLiteral("cbMeslek"), pencere.meslekKodu.trimmed(), 1}
            << SayfaAlani{QStringLiteral("cbMeslekAciklama"), meslekAciklamasi, 1}
            << SayfaAlani{QStringLiteral("csgbiskolukod"), pencere.csgbIsKolu.trimmed(), 5};
    return alanlar;
}

namespace {

// The 10 characters at the 1-based position `p` - 2 of a line.
QString tarihParcasi(const QString& satir, int p)
{
    // `p` is the 1-based position of the date's first dot, so the day begins two characters before
    // it. Below 3 there is no room for the day, and the result is empty.
    return p >= 3 ? satir.mid(p - 3, 10) : QString();
}

QDate gecerliTarih(const QString& metin)
{
    // Text that does not match the pattern gives an invalid QDate, which the caller uses as its
    // test for a date.
    return QDate::fromString(metin, QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

KontrolSonucu KontrolSonucunuOku(const QString& sayfaMetni, int satirSiniri)
{
    QString metin = sayfaMetni;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList satirlar = metin.split(u'\n').mid(0, satirSiniri);
    QStringList sonuclar;
    // The trimmed test comes first because at(0) must not be used on an empty line. A line that
    // starts with a blank is no result line, even if a digit follows.
    for (const QString& s : satirlar)
        if (!s.trimmed().isEmpty() && s.at(0) >= u'1' && s.at(0) <= u'3')
            sonuclar << s;

    KontrolSonucu sonuc;
    if (sonuclar.isEmpty())
        return sonuc;
    sonuc.kayitVar = true;
    // Without a dot this is 0, and a dot in the second character gives 2; in both cases no
    // two-digit day fits before it. The caller then gets kayitVar without okundu.
    int p = sonuclar.first().indexOf(u'.') + 1;
    if (p <= 2)
        return sonuc;

    QString secilen = sonuclar.first();
    if (sonuclar.size() > 1) {
        QDate alinan;
        for (const QString& s : sonuclar) {
            // Until one line has given a valid date, each line replaces the choice before it; from
            // then on dates are compared.
            if (!alinan.isValid()) {
                secilen = s;
                alinan = gecerliTarih(tarihParcasi(s, p));
                continue;
            }
            QDate tarih = gecerliTarih(tarihParcasi(s, p));
            if (!tarih.isValid()) {
                ++p;
                tarih = gecerliTarih(tarihParcasi(s, p));
                if (!tarih.isValid())
                    continue;
            }
            // On equal dates the earlier line stays chosen.
            if (tarih > alinan) {
                secilen = s;
                alinan = tarih;
            }
        }
    }
    sonuc.okundu = true;
    sonuc.satir = secilen;
    // The three parts are cut as neighbouring columns. With the dot at position p = 5, the date
    // takes the 0-based characters 2 to 11, the document date 12 to 21, and the document number
    // everything from 22 on.
    sonuc.tarih = tarihParcasi(secilen, p);
    sonuc.evrakTarihi = secilen.mid(p + 7, 10);
    sonuc.evrakSayisi = secilen.mid(p + 17);
    return sonuc;
}

}  // namespace nuvri::tektek
