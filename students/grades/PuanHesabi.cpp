// The grade grid's arithmetic and keys.
#include "students/grades/PuanHesabi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"

#include <QLocale>

namespace nuvri {

namespace {

// Computes the derived columns of a grade row and decides what a typed digit, leaving a cell and
// Enter do, on plain texts and numbers. An absent grade is an empty text and is kept apart from a
// grade of 0. Results are stored as rounded text and read back from it for the next step, so a
// total agrees with the shares shown. Columns count from 1; a row that is too short reads as empty
// and is lengthened on writing.
QString hucre(const QStringList& satir, int sutun)
{
    return satir.value(sutun - 1).trimmed();
}

void yaz(QStringList& satir, int sutun, const QString& metin)
{
    while (satir.size() < sutun)
        satir << QString();
    satir[sutun - 1] = metin;
}

// The number the text makes read the way NullToZero reads it; empty text stays absent.
std::optional<double> puan(const QString& metin)
{
    if (metin.isEmpty())
        return std::nullopt;
    return NullToZero(metin);
}

} // namespace

QString PuanBicimle(double deger)
{
    return OndalikMetinVirgullu(deger, 2);
}

void SatirPuanlariniHesapla(QStringList& satir)
{
    using namespace puan_sutunu;
    const std::optional<double> a = puan(hucre(satir, BeceriA));
    // With A = 85 and C = 90 the shares are 68,00 and 18,00, and the total is 86,00.
    const QString b = a ? PuanBicimle(*a * 0.8) : QString();
    yaz(satir, BeceriB, b);
    const std::optional<double> c = puan(hucre(satir, DosyaC));
    const QString d = c ? PuanBicimle(*c * 0.2) : QString();
    yaz(satir, DosyaD, d);

    QString toplam;
    if (b.isEmpty())
        toplam = d;
    else if (!d.isEmpty())
        toplam = PuanBicimle(NullToZero(b) + NullToZero(d));
    else
        toplam = b;
    yaz(satir, Toplam, toplam);

    const std::optional<double> d1 = puan(hucre(satir, Donem1));
    const std::optional<double> d2 = puan(hucre(satir, Donem2));
    // Term 2 alone stands for the whole year, while term 1 alone leaves the year-end empty.
    QString isletme;
    // Both terms are rounded before the mean is taken: 70 and 85,5 give 77,75.
    if (d1 && d2)
        isletme = PuanBicimle((NullToZero(PuanBicimle(*d1)) + NullToZero(PuanBicimle(*d2))) / 2);
    else if (d2)
        isletme = PuanBicimle(*d2);
    yaz(satir, IsletmeYilSonu, isletme);

    // Only a total of both shares counts here: the stored year-end grades were made so.
    const bool beceriVar = !b.isEmpty() && !d.isEmpty();
    QString yilSonu;
    // A total of 86,00 and a workplace grade of 77,75 make 81,875, stored as 81,88.
    if (beceriVar && !isletme.isEmpty())
        yilSonu = PuanBicimle((NullToZero(toplam) + NullToZero(isletme)) / 2);
    else if (beceriVar)
        yilSonu = toplam;
    else
        yilSonu = isletme;
    yaz(satir, YilSonu, yilSonu);
}

std::optional<QString> RakamEkle(const QString& eski, QChar rakam)
{
    if (!rakam.isDigit())
        return std::nullopt;
    const std::optional<double> sayi = TurkceSayiOku(eski + rakam);
    if (!sayi || *sayi > 100 || *sayi < 0)
        return std::nullopt;
    // Formatting the number anew drops needless zeros at either end: "8,5" and a typed "0" give
    // "8,5" again.
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(*sayi, 'f', QLocale::FloatingPointShortest);
}

QString AyrilanHucre(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty() || !TurkceSayiOku(t))
        return {};
    // The leading number: a sign, then digits and points up to the first other character.
    qsizetype son = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    // The decimal comma ends the leading number, so "85,5" is compared as 85.
    while (son < t.size() && (t.at(son).isDigit() || t.at(son) == QLatin1Char('.')))
        ++son;
    bool tamam = false;
    const double bas = t.left(son).toDouble(&tamam);
    const double deger = tamam ? bas : 0;
    if (deger < 0 || deger > 100)
        return {};
    // The text is kept as typed, with its blanks and decimals.
    return metin;
}

HucreKonumu EnterHedefi(const QList<int>& acikSutunlar, int satir, int sutun, int sonSatir)
{
    if (acikSutunlar.isEmpty())
        return {satir, sutun};
    const qsizetype yer = acikSutunlar.indexOf(sutun);
    if (yer < 0)
        return {satir, acikSutunlar.first()};
    if (yer + 1 < acikSutunlar.size())
        return {satir, acikSutunlar.at(yer + 1)};
    return {satir < sonSatir ? satir + 1 : satir, acikSutunlar.first()};
}

} // namespace nuvri
