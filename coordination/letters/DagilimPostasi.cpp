// The distribution letter's mail step.
#include "coordination/letters/DagilimPostasi.h"

#include "core/lib/ProgressHelpers.h"

#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "platform/report/Collector.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

#include <QFile>

namespace nuvri {

// Prints one PDF per teacher in a single pass and sorts the outcome into mail rows, failures and a
// stop flag. Each turn reads that teacher's students, passes them to the callback, removes the old
// file and only then prints through a DagilimMektubu handler. A teacher without an address gets no
// PDF. A layout or write failure is noted by name and the loop goes on.
DagilimPostalari DagilimPdfleriniYaz(const QList<int>& okullar, const std::vector<PdfOgretmeni>& ogretmenler,
                                     const DagilimSecenekleri& secenekler, const DagilimMektubuBilgileri& bilgiler,
                                     const QString& duzen,
                                     const std::function<void(const std::vector<DagilimSatiri>&)>& listelendi)
{
    DagilimPostalari sonuc;
    // The teachers' count shows; the clerk may stop between two teachers.
    UzunIslem islem(QStringLiteral("E-posta dosyaları hazırlanıyor..."),
                    static_cast<int>(ogretmenler.size()));
    int sira = 0;
    for (const PdfOgretmeni& p : ogretmenler) {
        const DagilimOgretmeni& o = p.ogretmen;
        // Mail rows gathered before the stop stay in the result, so durduruldu has to be looked at
        // before they are used.
        if (!islem.adim(++sira, o.metin())) {
            sonuc.durduruldu = true;
            break;
        }
        std::vector<DagilimSatiri> satirlar = DagilimOgrencileri(okullar, {o}, secenekler);
        if (listelendi)
            listelendi(satirlar);
        if (p.pdf.isEmpty()) {
            if (!o.eposta.isEmpty())
                sonuc.yazilamayanlar << o.metin() + QStringLiteral(" (adından dosya adı yapılamadı)");
            continue;
        }
        // Done before the address check, so a teacher whose address has since been emptied does
        // not keep an old file either.
        if (QFile::exists(p.pdf))
            QFile::remove(p.pdf);
        if (o.eposta.isEmpty())
            continue;
        QString hata;
        try {
            // The callback has already run, so the rows can be moved. The handler is declared
            // before the report that points to it and therefore outlives it.
            DagilimMektubu isleyici(bilgiler, std::move(satirlar));
            report::Report rapor(KoordinatorRaporDuzeni(duzen), &isleyici);
            report::Collector toplayici;
            toplayici.append(rapor);
            if (toplayici.writePdf(p.pdf, &hata)) {
                sonuc.postalar.push_back({o.metin().trimmed(), o.eposta, p.pdf, QStringLiteral("Görev Formu")});
                continue;
            }
        } catch (const report::LayoutError& e) {
            hata = e.text();
        }
        sonuc.yazilamayanlar << o.metin() + (hata.isEmpty() ? QString() : QStringLiteral(" (") + hata + QStringLiteral(")"));
    }
    return sonuc;
}

}  // namespace nuvri
