// The remembered texts of the one-page workplace forms.
#include "workplaces/forms/HatirlananMetinler.h"

#include "core/lib/Cp1254.h"
#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace nuvri {

namespace {

// Reads and writes two kinds of small settings files: lists of lines, and fixed-length records of
// encoded text. The line files are created with defaults when missing and then read back, with
// numbers normalised through SayiDegeri() and SayiMetni() on both ways. For record files,
// KayitMetinleriHatasi() has to accept the texts before KayitlariYaz() packs them, and KayitOku()
// unpacks one record by its position. Writing records goes through a temporary file, so a failed
// save leaves the previous file as it was.
bool Kaydet(const QString& yol, const QByteArray& icerik)
{
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    // The result needs no test here: QSaveFile remembers a write error, and commit() then returns
    // false without replacing the file.
    dosya.write(icerik);
    return dosya.commit();
}

QString SatirUclariniCevir(QString metin)
{
    // The pairs must be reduced first. Otherwise the CR and the LF of "a\r\nb" would each become a
    // line break and the text would gain an empty line.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return metin.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

QString ProgramDosyasi(const QString& ad)
{
    return QDir(oturum().gProgramYolu).filePath(ad);
}

double SayiDegeri(const QString& metin)
{
    bool tamam = false;
    // In the Turkish locale the comma is the decimal sign and the point groups thousands, so "1,5"
    // is 1.5.
    const double deger = QLocale(QLocale::Turkish, QLocale::Turkey)
                             .toDouble(metin.trimmed(), &tamam);
    return tamam && std::isfinite(deger) ? deger : 0.0;
}

QString SayiMetni(double deger)
{
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Without this, 1500 would come out as "1.500". The 'g' format drops trailing zeros, so 3.0
    // gives "3" and 1.5 gives "1,5".
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(deger, 'g', 15);
}

QString IsciToplami(const std::array<QString, 5>& sayilar)
{
    double toplam = 0;
    for (const QString& s : sayilar)
        toplam += SayiDegeri(s);
    // Rounded once, after adding: "1,5" and "1,5" make 3, where rounding each first would make 4.
    return QString::number(static_cast<qlonglong>(std::llround(toplam)));
}

QString IsKazasiAyarDosyasi()
{
    return ProgramDosyasi(QStringLiteral("ISKAZASI_FORMU.INI"));
}

IsKazasiAyarlari IsKazasiAyarOku(const QString& yol)
{
    IsKazasiAyarlari ayarlar;
    if (!QFile::exists(yol))
        IsKazasiAyarYaz(ayarlar, yol);
    const auto satirlar = MetinSatirlariOku(yol);
    if (!satirlar)
        return ayarlar;
    ayarlar.sayi = satirlar->value(0).trimmed();
    for (int i = 0; i < 5; ++i)
        ayarlar.isciSayilari[static_cast<size_t>(i)] = SayiMetni(SayiDegeri(satirlar->value(i + 1)));
    return ayarlar;
}

bool IsKazasiAyarYaz(const IsKazasiAyarlari& ayarlar, const QString& yol)
{
    QStringList satirlar{ayarlar.sayi.trimmed()};
    for (const QString& s : ayarlar.isciSayilari)
        satirlar << SayiMetni(SayiDegeri(s));
    return MetinSatirlariYaz(yol, satirlar);
}

QString SaglikRaporuAyarDosyasi()
{
    return ProgramDosyasi(QStringLiteral("SAGLIK_RAPORU.INI"));
}

SaglikRaporuAyarlari SaglikRaporuAyarOku(const QString& yol)
{
    SaglikRaporuAyarlari ayarlar{QString(), QStringLiteral("Sağlık Raporu"),
                                 QStringLiteral("..... NO'LU ASM"), QStringLiteral("Sağlık Raporu")};
    if (!QFile::exists(yol))
        SaglikRaporuAyarYaz(ayarlar, yol);
    const auto satirlar = MetinSatirlariOku(yol);
    if (!satirlar)
        return ayarlar;
    // Once the file has been read, its lines replace all four defaults; a line it lacks gives an
    // empty text, not the default.
    for (int i = 0; i < 4; ++i)
        ayarlar[static_cast<size_t>(i)] = satirlar->value(i).trimmed();
    return ayarlar;
}

bool SaglikRaporuAyarYaz(const SaglikRaporuAyarlari& ayarlar, const QString& yol)
{
    QStringList satirlar;
    for (const QString& s : ayarlar)
        satirlar << s.trimmed();
    return MetinSatirlariYaz(yol, satirlar);
}

std::optional<QString> KayitOku(const QString& yol, int sira)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray icerik = dosya.readAll();
    const qsizetype bas = qsizetype(sira - 1) * KayitUzunlugu;
    // Both length bytes must be present before they are read. In a file of 3000 bytes, record 2
    // starts at 3000 and would need 3002, so the result is empty.
    if (sira < 1 || icerik.size() < bas + 2)
        return QString();
    const auto* b = reinterpret_cast<const unsigned char*>(icerik.constData() + bas);
    // The bytes are read as unsigned: 0x2C and 0x01 give 44 + 256 = 300. The cap keeps a damaged
    // length from running into the next record.
    const int uzunluk = std::min(int(b[0] | (b[1] << 8)), KayitMetinSiniri);
    return fromCp1254(icerik.mid(bas + 2, uzunluk));
}

QString KayitMetinleriHatasi(const QStringList& metinler, const QStringList& adlar)
{
    for (int i = 0; i < metinler.size(); ++i) {
        // Measured with the same line breaks that KayitlariYaz() stores: "a\nb" counts as 4 bytes,
        // not 3.
        const QString metin = SatirUclariniCevir(metinler.at(i));
        const QString ad = adlar.value(i);
        // A character without a Windows-1254 code does not survive encoding and decoding, so the
        // comparison reveals it.
        if (fromCp1254(toCp1254(metin)) != metin)
            return QStringLiteral("%1 Türkçe Windows karakter setinde olmayan bir karakter "
                                  "içeriyor; bu karakteri çıkarıp yeniden deneyiniz.")
                .arg(ad);
        const qsizetype bayt = toCp1254(metin).size();
        if (bayt > KayitMetinSiniri)
            return QStringLiteral("%1 en çok %2 karakter olabilir (satır sonları ikişer "
                                  "karakter sayılır); şu an %3 karakter.")
                .arg(ad)
                .arg(KayitMetinSiniri)
                .arg(bayt);
    }
    return {};
}

bool KayitlariYaz(const QString& yol, const QStringList& metinler)
{
    QByteArray icerik;
    for (int i = 0; i < metinler.size(); ++i) {
        const QByteArray metin = toCp1254(SatirUclariniCevir(metinler.at(i))).left(KayitMetinSiniri);
        QByteArray kayit(KayitUzunlugu, '\0');
        kayit[0] = char(metin.size() & 0xFF);
        kayit[1] = char((metin.size() >> 8) & 0xFF);
        // Replaces as many bytes as it inserts, so the record keeps its 3000 bytes; that holds
        // because the text was cut to 2998 above.
        kayit.replace(2, metin.size(), metin);
        icerik += kayit;
    }
    return Kaydet(yol, icerik);
}

} // namespace nuvri
