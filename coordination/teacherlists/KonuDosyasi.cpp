// The stored subject and body of the assigned-teachers letter.
#include "coordination/teacherlists/KonuDosyasi.h"

#include "core/lib/SingleByteCodec.h"
#include "core/startup/OturumBilgisi.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

namespace nuvri {

namespace {

// The line break as the file stores it. It takes two of the 498 bytes a text may use.
const QString kCrLf = QStringLiteral("\r\n");

// Gives the text of record 1 or 2 (kayit counts from 1, so record 2 starts at byte 500). When even
// the two length bytes are missing, the text is null, not an error.
QString kayitMetni(const QByteArray& icerik, int kayit)
{
    const qsizetype bas = qsizetype(kayit - 1) * kKonuKayitUzunlugu;
    if (icerik.size() < bas + 2)
        return QString();
    // The low byte comes first: F2 01 gives 242 + 256 = 498. Without the unsigned casts a byte
    // above 7F could turn negative where char is signed and spoil the sum.
    const int uzunluk = static_cast<unsigned char>(icerik.at(bas)) | (static_cast<unsigned char>(icerik.at(bas + 1)) << 8);
    // The cap keeps a stored length such as 600 from running into the next record, and mid() stops
    // by itself at the end of a short file.
    const QByteArray baytlar = icerik.mid(bas + 2, qMin(uzunluk, kKonuEnUzunMetin));
    return decodeSingleByte(SingleByteCodePage::Cp1254, baytlar);
}

// Appends exactly 500 bytes whatever the text, because kayitMetni finds record 2 by its position
// alone.
void kayitEkle(QByteArray& icerik, const QString& metin)
{
    const QByteArray baytlar = encodeSingleByte(SingleByteCodePage::Cp1254, metin).left(kKonuEnUzunMetin);
    QByteArray kayit(kKonuKayitUzunlugu, '\0');
    kayit[0] = static_cast<char>(baytlar.size() & 0xFF);
    kayit[1] = static_cast<char>((baytlar.size() >> 8) & 0xFF);
    // Replaces as many bytes as it puts in, so the record keeps its 500 bytes and the rest stays
    // zero.
    kayit.replace(2, baytlar.size(), baytlar);
    icerik += kayit;
}

}  // namespace

MektupKonusu VarsayilanMektupKonusu()
{
    const QString girinti(19, QLatin1Char(' '));
    return {QStringLiteral("İşletmelerde Görev Yapacak Koordinatör Öğretmenler"),
            girinti + QStringLiteral("Nuvri sayılı Mesleki Eğitim Kanuna göre ") +
                QStringLiteral("İşletmenizde meslek eğitimi yapmak için gelen öğrenciler ") +
                QStringLiteral("için işletmenize gelecek Koordinatör Öğretmen Bilgileri aşağıda gösterilmiştir.") + kCrLf +
                kCrLf + girinti + QStringLiteral("Bilgilerinizi ve gereğini arz/rica ederim.")};
}

QString KonuDosyasiYolu()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("ISATOGRTKONU.INI"));
}

QString KonuMetniHatasi(const QString& metin, const QString& ad)
{
    int yazilamayan = 0;
    const QByteArray baytlar = encodeSingleByte(SingleByteCodePage::Cp1254, metin, &yazilamayan);
    if (yazilamayan > 0) {
        // Name the first character the code page has no place for.
        for (qsizetype i = 0; i < metin.size(); ++i) {
            // A surrogate pair is tested and shown as one character; half of it alone could not be
            // encoded or read by the user.
            const qsizetype uzunluk = metin.at(i).isHighSurrogate() && i + 1 < metin.size() ? 2 : 1;
            const QString karakter = metin.mid(i, uzunluk);
            int bu = 0;
            encodeSingleByte(SingleByteCodePage::Cp1254, karakter, &bu);
            if (bu > 0)
                return QStringLiteral("%1 kutusundaki \"%2\" karakteri kaydedilemez; bu karakteri kullanmayınız.")
                    .arg(ad, karakter);
            i += uzunluk - 1;
        }
    }
    // The text is measured as given, so its line breaks must already be CR LF: 497 letters and one
    // break make 499 and are refused.
    if (baytlar.size() > kKonuEnUzunMetin)
        return QStringLiteral("%1 en çok %2 karakter olabilir (her satır sonu iki karakter sayılır).")
            .arg(ad)
            .arg(kKonuEnUzunMetin);
    return QString();
}

QByteArray KonuDosyasiIcerigi(const MektupKonusu& konu)
{
    QByteArray icerik;
    kayitEkle(icerik, konu.konu);
    kayitEkle(icerik, konu.aciklama);
    return icerik;
}

MektupKonusu KonuDosyasiOku(const QString& yol, QString* hata)
{
    if (!QFile::exists(yol)) {
        const MektupKonusu varsayilan = VarsayilanMektupKonusu();
        // A failed write does not stop the caller, who gets the defaults anyway. hata is set on
        // failure only, so pass it in empty to be able to tell.
        KonuDosyasiYaz(yol, varsayilan, hata);
        return varsayilan;
    }
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        if (hata)
            *hata = QStringLiteral("%1 okunamadı: %2").arg(yol, dosya.errorString());
        // A file that is there but cannot be opened gives two empty texts, not the defaults.
        return {};
    }
    const QByteArray icerik = dosya.read(2 * kKonuKayitUzunlugu);
    return {kayitMetni(icerik, 1), kayitMetni(icerik, 2)};
}

bool KonuDosyasiYaz(const QString& yol, const MektupKonusu& konu, QString* hata)
{
    // Both texts are checked before the file is touched, so a body that is refused cannot leave a
    // new subject saved beside an old body.
    for (const auto& [metin, ad] : {std::pair{konu.konu, QStringLiteral("Konu")},
                                    std::pair{konu.aciklama, QStringLiteral("Açıklama")}}) {
        const QString neden = KonuMetniHatasi(metin, ad);
        if (!neden.isEmpty()) {
            if (hata)
                *hata = neden;
            return false;
        }
    }
    QSaveFile dosya(yol);
    // A short write counts as a failure too. Without commit() QSaveFile drops its temporary file
    // and the old one stays.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(KonuDosyasiIcerigi(konu)) != 2 * kKonuKayitUzunlugu ||
        !dosya.commit()) {
        if (hata)
            *hata = QStringLiteral("%1 yazılamadı: %2").arg(yol, dosya.errorString());
        return false;
    }
    return true;
}

QString AciklamaGorunumu(const QString& saklanan)
{
    QString metin = saklanan;
    // CR LF must go first; replacing the lone CR first would turn one break into two.
    metin.replace(kCrLf, QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return metin;
}

QString AciklamaSaklanan(const QString& gorunen)
{
    QString metin = gorunen;
    // Breaks are first brought down to LF. Otherwise a CR LF already in the text would become CR
    // CR LF.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    metin.replace(QLatin1Char('\n'), kCrLf);
    return metin;
}

}  // namespace nuvri
