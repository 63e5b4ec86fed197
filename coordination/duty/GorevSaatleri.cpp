// The lesson-hour file.
#include "coordination/duty/GorevSaatleri.h"

#include "core/settings/DersSaatiTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace nuvri {

// Reads, normalises, checks and saves the lesson-hour file, whose lines stand for the periods by
// their position. A save runs from GorevSaatleriKaydet through GorevSaatleriYaz, which normalises
// the rows in place, has them checked and only then replaces the file; afterwards the settings are
// loaded again. Times read from the file are passed on as they stand, so normalising and checking
// happen only on the way out.
QString GorevSaatleriDosyaYolu()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QString::fromUtf16(kGorevSaatleriDosyasi));
}

std::vector<GorevSaatiSatiri> GorevSaatleriOku(const QString& dosyaYolu)
{
    std::vector<GorevSaatiSatiri> satirlar;
    QFile dosya(dosyaYolu);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return satirlar;
    QTextStream okuyucu(&dosya);
    while (!okuyucu.atEnd()) {
        const QString satir = okuyucu.readLine();
        const qsizetype sekme = satir.indexOf(u'\t');
        // Text after a second tab is dropped: "08:30", tab, "09:10", tab, "x" gives the end time
        // "09:10".
        if (sekme < 0)
            satirlar.push_back({satir, QString()});
        else
            satirlar.push_back({satir.left(sekme), satir.mid(sekme + 1).section(u'\t', 0, 0)});
    }
    return satirlar;
}

// Each non-empty result contains ":", so a second pass changes nothing. GorevSaatleriHatasi relies
// on this when it normalises rows that GorevSaatleriYaz has already treated.
QString SaatDuzenle(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty() || t.contains(u':'))
        return t;
    if (t.size() == 1)
        return QStringLiteral("0") + t + QStringLiteral(":00");
    if (t.size() == 4)
        return t.left(2) + QStringLiteral(":") + t.right(2);
    return t + QStringLiteral(":00");
}

bool SaatGecerliMi(const QString& metin)
{
    // Both parts need two digits, so "9:30" and "930:00", which SaatDuzenle lets through, are
    // refused here, as is "24:00".
    static const QRegularExpression bicim(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    return bicim.match(metin).hasMatch();
}

std::optional<QString> GorevSaatleriHatasi(const std::vector<GorevSaatiSatiri>& satirlar)
{
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const GorevSaatiSatiri& s = satirlar[i];
        if (s.bos())
            continue;
        // Empty rows are skipped but still counted, so the number in the message is the row's
        // place in the list.
        const int no = static_cast<int>(i) + 1;
        const std::pair<QString, QString> saatler[] = {{QStringLiteral("başlangıç saati"), SaatDuzenle(s.baslangic)},
                                                       {QStringLiteral("bitiş saati"), SaatDuzenle(s.bitis)}};
        for (const auto& [ad, saat] : saatler) {
            if (saat.isEmpty())
                return QStringLiteral("%1. satırın %2 eksik. Her satıra başlangıç ve bitiş saatini birlikte "
                                      "giriniz.")
                    .arg(no)
                    .arg(ad);
            if (!SaatGecerliMi(saat))
                return QStringLiteral("%1. satırdaki %2 \"%3\" geçerli bir saat değil. Saatleri SS:DD "
                                      "biçiminde giriniz (örneğin 08:30).")
                    .arg(no)
                    .arg(ad, saat);
        }
    }
    return std::nullopt;
}

bool GorevSaatleriYaz(const QString& dosyaYolu, std::vector<GorevSaatiSatiri>& satirlar, QString* hata)
{
    for (GorevSaatiSatiri& s : satirlar) {
        s.baslangic = SaatDuzenle(s.baslangic);
        s.bitis = SaatDuzenle(s.bitis);
    }
    if (const std::optional<QString> neden = GorevSaatleriHatasi(satirlar)) {
        if (hata)
            *hata = *neden;
        return false;
    }
    size_t son = satirlar.size();
    while (son > 0 && satirlar[son - 1].bos())
        --son;

    QSaveFile dosya(dosyaYolu);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (hata)
            *hata = QStringLiteral("\"%1\" yazılamadı: %2").arg(dosyaYolu, dosya.errorString());
        return false;
    }
    QTextStream yazici(&dosya);
    for (size_t i = 0; i < son; ++i)
        yazici << satirlar[i].baslangic << '\t' << satirlar[i].bitis << '\n';
    // The stream buffers its text, so it must reach the file before commit() closes it and renames
    // it into place.
    yazici.flush();
    // Until commit() succeeds the old file stands; leaving the function earlier discards the
    // temporary one.
    if (!dosya.commit()) {
        if (hata)
            *hata = QStringLiteral("\"%1\" yazılamadı: %2").arg(dosyaYolu, dosya.errorString());
        return false;
    }
    return true;
}

// The result tells whether the file was written: a db::Error while the settings reload does not
// turn it into false.
bool GorevSaatleriKaydet(std::vector<GorevSaatiSatiri>& satirlar)
{
    if (!YazmaHakkiKontrol())
        return false;
    const QString yol = GorevSaatleriDosyaYolu();
    QString hata;
    if (!GorevSaatleriYaz(yol, satirlar, &hata)) {
        ui::messageBox(hata + QStringLiteral("\nGörev saatleri kaydedilmedi."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Görev Saatleri"));
        return false;
    }
    try {
        SabitBilgileriYukle();
    } catch (const db::Error&) {
        // Without the school's settings the periods are still taken from the new file.
        GorevSaatleriniOku(yol);
    }
    return true;
}

}  // namespace nuvri
