// The fixed SGK code lists the declaration and the job notifications share: the texts of the
// classes' insurance branches, the job exit reasons and the missing-day reasons, and the default
// exit reason the declaration leaves in istencikis.ini.
#include "insurance/SgkKodlari.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri {

// The leading digits are more than display text: CirakKoluMu later decides the branch from the
// first character, so a reworded entry must keep its code in front. Zero and negative values also
// end in the last text.
QString SigortaKoluMetni(int sigortaKolu)
{
    if (sigortaKolu == 7)
        return QStringLiteral("7-Cirak");
    if (sigortaKolu == 19)
        return QStringLiteral("19-Stajyer");
    return QStringLiteral("37-Tamamlayıcı Eğitim");
}

bool CirakKoluMu(const QString& sigortaKoluMetni)
{
    // Tests the first character alone, without trimming: "7-Cirak" passes, while "37-Tamamlayıcı
    // Eğitim", a text with a leading blank and an empty text do not.
    return sigortaKoluMetni.startsWith(u'7');
}

const QStringList& IstenCikisNedenleri()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. Entries may not be dropped or reordered, since VarsayilanCikisNedeniSirasi
    // hands out positions in this list, not codes.
    static const QStringList liste{
        QString(),
        QStringLiteral("01-Deneme süreli iş sözleşmesinin işverence feshi"),
        QStringLiteral("02-Deneme süreli iş sözleşmesinin işçi tarafından feshi"),
        QStringLiteral("03-Belirsiz süreli iş sözleşmesinin işçi tarafından feshi"),
        QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
        QStringLiteral("05-Belirli iş süresinin sona ermesi"),
        QStringLiteral("06-İş sözleşmesinin haklı nedenlerle işçi tarafından feshi"),
        QStringLiteral("07-İş sözleşmesinin haklı nedenlerle işveren tarafından feshi"),
        QStringLiteral("08-Emeklilik (yaşlılık) veya toptan ödeme nedeniyle"),
        QStringLiteral("09-Malulen emeklilik nedeniyle"),
        QStringLiteral("10-Ölüm"),
        QStringLiteral("11-İş kazası sonucu ölüm"),
        QStringLiteral("12-Askerlik"),
        QStringLiteral("13-Kadın işçinin evlenmesi"),
        QStringLiteral("14-Emeklilik için yaş dışında diğer şartların tamamlanması"),
        QStringLiteral("15-Toplu işçi çıkarma"),
        QStringLiteral("16-Nakil"),
        QStringLiteral("17-Çalıştığı işyerinin kapanması"),
        QStringLiteral("18-İşin sona ermesi"),
        QStringLiteral("19-Mevsim bitimi"),
        QStringLiteral("20-Kampanya bitimi"),
        QStringLiteral("21-Statü değişikliği"),
        QStringLiteral("22-Diğer nedenler"),
    };
    return liste;
}

const QStringList& EksikGunNedenleri()
{
    // Because of the skipped codes a position here is not the code: "03" sits at position 2 and
    // "15" at position 13. KodluGiris finds an entry by its code instead.
    static const QStringList liste{
        QString(),
        QStringLiteral("01-İstirahat"),
        QStringLiteral("03-Disiplin cezası"),
        QStringLiteral("04-Gözaltıma alınma"),
        QStringLiteral("05-Tutukluluk"),
        QStringLiteral("06-Kısmi istihdam"),
        QStringLiteral("07-Puantaj kayıtları"),
        QStringLiteral("08-Grev"),
        QStringLiteral("09-lokavt"),
        QStringLiteral("10-Genel hayatı etkileyen olaylar"),
        QStringLiteral("11-Doğal afet"),
        QStringLiteral("12-Birden fazla"),
        QStringLiteral("13-Diğer nedenler"),
        QStringLiteral("15-Devamsızlık"),
        QStringLiteral("16-Fesih tarihinde çalışmamış"),
        QStringLiteral("17-Ev hizmetlerinde 30 günden az çalışma"),
        QStringLiteral("18-Kısa çalışma ödeneği"),
        QStringLiteral("19-Ücretsiz doğum izni"),
        QStringLiteral("20-Ücretsiz yol izni"),
        QStringLiteral("21-Diğer ücretsiz izin"),
        QStringLiteral("22-5434 SK EK 76, GM 192"),
    };
    return liste;
}

QString KodluGiris(const QStringList& liste, const QString& kod)
{
    const QString aranan = kod.trimmed();
    // A longer text could never equal a two-character prefix.
    if (aranan.isEmpty() || aranan.size() > 2)
        return QString();
    for (const QString& giris : liste) {
        // The code has to come with its leading zero: "05" finds its entry, but "5" is compared
        // with "05" and finds nothing. The size test passes over the empty first entry.
        if (giris.size() >= aranan.size() && QStringView(giris).left(2) == aranan)
            return giris;
    }
    return QString();
}

int VarsayilanCikisNedeniSirasi(const QString& programYolu)
{
    const QString dosya = DosyaYoluHarfDuyarsiz(programYolu, QStringLiteral("istencikis.ini"));
    const QString deger =
        INI_OkuYaz(QStringLiteral("GET"), dosya, QStringLiteral("İŞTENÇIKIŞ"), QStringLiteral("Nedeni")).trimmed();
    // A failed conversion yields 0, which is itself a valid position (the empty entry), so only
    // this flag tells an absent or garbled value from a stored 0.
    bool sayi = false;
    const int sira = deger.toInt(&sayi);
    // A position the list does not have opens on the usual reason, as an empty value does.
    if (!sayi || sira < 0 || sira >= IstenCikisNedenleri().size())
        return 5;
    // Within the list by now: a stored 22 is returned as it is, whereas 23 has already become 5.
    return sira;
}

}  // namespace nuvri
