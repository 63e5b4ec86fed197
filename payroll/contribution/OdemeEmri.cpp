// The contribution payment order's settings, lines and amount.
#include "payroll/contribution/OdemeEmri.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/IniFiles.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextFileWriter.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiListeleri.h"

namespace nuvri {

// Stores the order's fixed values as a text file in which a value's line number is its only key,
// and computes the amounts of the accounting lines. The panel reads and writes the values through
// here, passes its lines through OdemeEmriTutariniDoldur, and the printed order takes its totals
// from OdemeEmriToplami. Nothing is held between calls: each read opens the file again.
QString OdemeEmriAyarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("ODEME_EMRI_KATKI_PAYI.INI"));
}

QString OdemeEmriSatirDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("ODEME_EMRI_KATKI_PAYI.SS3"));
}

QStringList OdemeEmriAyarlariniOku()
{
    // A file carried over from an earlier installation is in Windows-1254.
    return MetinSatirlariOku(OdemeEmriAyarDosyasi())
        .value_or(QStringList())
        .mid(0, kOdemeEmriAlanSayisi);
}

QString MuhasebeBirimAdi()
{
    return OdemeEmriAyarlariniOku().value(static_cast<int>(OdemeEmriAlani::MuhasebeBirimAdi)).trimmed();
}

bool OdemeEmriAyarlariniYaz(const QStringList& degerler, QString* hata)
{
    TextFileWriter yazici(TextFileFormat{TextEncoding::Utf8, LineEnd::CrLf, false, {}, {}});
    // Runs over the fixed count, not the list's size: missing values become empty lines, so later
    // values keep their line numbers.
    for (int i = 0; i < kOdemeEmriAlanSayisi; ++i)
        yazici.writeLine(degerler.value(i).trimmed());
    return yazici.save(OdemeEmriAyarDosyasi(), hata);
}

QStringList OdemeEmriBasliklari()
{
    // The code parts under their group's name, on two lines.
    const QStringList parcalar = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                  QStringLiteral("IV")};
    // The headings must add up to kOdemeEmriKolonSayisi: 1 + 4 + 4 + 1 + 4 + 3 = 17.
    QStringList b{QStringLiteral("Hesap\nNo")};
    for (const QString& p : parcalar)
        b << QStringLiteral("Kurumsal\nKod ") + p;
    for (const QString& p : parcalar)
        b << QStringLiteral("Fonksiyonel\nKod ") + p;
    b << QStringLiteral("Finans\nKodu");
    for (const QString& p : parcalar)
        b << QStringLiteral("Ekonomik /\nY.Hesap ") + p;
    b << QStringLiteral("Borç") << QStringLiteral("Alacak") << QStringLiteral("Hesap / Ayrıntı Adı");
    return b;
}

QList<QStringList> OdemeEmriVarsayilanSatirlari()
{
    QList<QStringList> satirlar(kOdemeEmriSatirSayisi, QStringList(kOdemeEmriKolonSayisi));
    satirlar[0][kOdemeEmriKolonSayisi - 1] =
        QStringLiteral("İşletmelerde Mesleki Eğitim Gören Öğrenci Ücretlerine Devlet Katkısı");
    satirlar[1][kOdemeEmriKolonSayisi - 1] = QStringLiteral("Verilen Gönderme Emirleri Hesabı");
    return satirlar;
}

double OdemeEmriTutari(const QList<QStringList>& isletmeSatirlari)
{
    double toplam = 0;
    for (const QStringList& s : isletmeSatirlari) {
        // Index 13 is the workplace grid's column 14, as that grid counts from 1.
        const double tutar = KatkiTutarOku(s.value(13));
        // Rounded after every addition, so binary fractions cannot build up over many rows.
        if (s.value(0).trimmed() == u"1" && tutar > 0)
            toplam = IkiHaneYuvarla(toplam + tutar);
    }
    return toplam;
}

void OdemeEmriTutariniDoldur(QList<QStringList>& satirlar, bool isletmeVar, double tutar)
{
    // Short lines are padded to 17 cells first, because the indexing below needs cells 14 and 15
    // to exist.
    for (QStringList& s : satirlar) {
        while (s.size() < kOdemeEmriKolonSayisi)
            s << QString();
        s[kBorcKolonu - 1].clear();
        s[kAlacakKolonu - 1].clear();
    }
    // Without workplace rows the call only clears the amounts, which the panel uses before saving
    // and after loading.
    if (!isletmeVar || satirlar.size() < 2)
        return;
    satirlar[0][kBorcKolonu - 1] = TutarFormatlaBos(tutar);
    satirlar[1][kAlacakKolonu - 1] = TutarFormatlaBos(tutar);
}

OdemeEmriToplamlari OdemeEmriToplami(const QList<QStringList>& satirlar)
{
    OdemeEmriToplamlari t;
    for (const QStringList& s : satirlar) {
        t.borc = IkiHaneYuvarla(t.borc + KatkiTutarOku(s.value(kBorcKolonu - 1)));
        t.alacak = IkiHaneYuvarla(t.alacak + KatkiTutarOku(s.value(kAlacakKolonu - 1)));
    }
    return t;
}

} // namespace nuvri
