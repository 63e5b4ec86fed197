// Exports of a previewed report.
#include "core/report/RaporAktarim.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/office/XlsWriter.h"
#include "platform/report/PagePainter.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>
#include <vector>

namespace nuvri {

namespace {

enum class AktarimTuru { Word, Excel, Pdf };

struct AktarimTanimi {
    AktarimTuru tur;
    QString arac;
    QString filtre;
    QString uzanti;
};

const std::vector<AktarimTanimi>& aktarimlar()
{
    static const std::vector<AktarimTanimi> t = {
        {AktarimTuru::Word, QStringLiteral("&Word"), QStringLiteral("Word (*.doc)|*.doc"), QStringLiteral(".doc")},
        {AktarimTuru::Excel, QStringLiteral("&Excel"), QStringLiteral("Excel (*.xls)|*.xls"), QStringLiteral(".xls")},
        {AktarimTuru::Pdf, QStringLiteral("&Pdf"), QStringLiteral("Pdf (*.pdf)|*.pdf"), QStringLiteral(".pdf")},
    };
    return t;
}

// Pages are pictured for the word processor at this resolution: sharp on paper, small in size.
constexpr double kBelgeCozunurlugu = 150;
// Texts whose left edges lie this close share a column; tops this close share a line.
constexpr double kKolonPayi = 60;
constexpr double kSatirPayi = 100;

// The export name as a file name: no folder parts, never empty.
QString guvenliDosyaAdi(const QString& ad)
{
    QString s = ad.trimmed();
    for (QChar& c : s)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32)
            c = QLatin1Char('-');
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("Rapor") : s;
}

// The first extension of a Qt filter ("Word (*.doc)" -> ".doc"); empty for "*" or none.
QString ilkUzanti(const QString& qtFiltre)
{
    const qsizetype ac = qtFiltre.indexOf(QLatin1Char('('));
    const qsizetype kapa = qtFiltre.indexOf(QLatin1Char(')'), ac + 1);
    if (ac < 0 || kapa < 0)
        return QString();
    const QString desen = qtFiltre.mid(ac + 1, kapa - ac - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!desen.startsWith(QStringLiteral("*.")))
        return QString();
    const QString uzanti = desen.mid(1);
    if (uzanti.size() < 2 || uzanti.contains(QLatin1Char('*')) || uzanti.contains(QLatin1Char('?')))
        return QString();
    return uzanti;
}

QString duzMetin(const report::PageItem& item)
{
    if (item.kind == report::ItemKind::RichText)
        return QTextDocumentFragment::fromHtml(item.text).toPlainText();
    if (item.kind == report::ItemKind::CheckBox)
        return (item.checked ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + item.text;
    return item.text;
}

bool dosyayaYaz(AktarimTuru tur, const report::Document& sayfalar, const QString& yol, QString* hata)
{
    switch (tur) {
    case AktarimTuru::Word:
        return RaporSayfalariBelgesi(sayfalar).save(yol, hata);
    case AktarimTuru::Excel:
        return RaporExcelDosyasiYaz(sayfalar, yol, hata);
    case AktarimTuru::Pdf:
        return report::writePdf(sayfalar, yol, hata);
    }
    return false;
}

}  // namespace

QString AR_DosyaAdiYap(const QString& metin)
{
    static const QString kaynak = QStringLiteral("_ıçöğüş");
    static const QString hedef = QStringLiteral(" icogus");
    QString s = metin;
    for (QChar& c : s) {
        const qsizetype i = kaynak.indexOf(c);
        if (i >= 0)
            c = hedef.at(i);
    }
    return s;
}

QString OzelKlasorYolu(QStandardPaths::StandardLocation klasor)
{
    const QString yol = QStandardPaths::writableLocation(klasor);
    if (yol.isEmpty() || !QFileInfo(yol).isDir())
        return QString();
    return yol;
}

QString QtDosyaFiltresi(const QString& filtre)
{
    if (!filtre.contains(QLatin1Char('|')))
        return filtre;
    const QStringList parcalar = filtre.split(QLatin1Char('|'));
    QStringList qt;
    for (qsizetype i = 0; i < parcalar.size(); i += 2) {
        const QString aciklama = parcalar.at(i).trimmed();
        const QString desen = i + 1 < parcalar.size() ? parcalar.at(i + 1).trimmed() : QString();
        if (aciklama.isEmpty() && desen.isEmpty())
            continue;
        const QString desenler = QString(desen).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the brackets; add them when the description lacks them.
        if (desen.isEmpty() || aciklama.contains(QLatin1Char('(')))
            qt.append(aciklama);
        else
            qt.append(QStringLiteral("%1 (%2)").arg(aciklama.isEmpty() ? desenler : aciklama, desenler));
    }
    return qt.join(QStringLiteral(";;"));
}

bool AR_KayitYeriSor(const QString& onerilenYol, const QString& filtre, QString& secilenYol)
{
    const QString qtFiltre = QtDosyaFiltresi(filtre);
    QString yol = ui::dialogs().saveFile(QStringLiteral("Rapor Kayıt"), onerilenYol, qtFiltre);
    if (yol.trimmed().isEmpty())
        return false;
    const QString uzanti = ilkUzanti(qtFiltre.section(QStringLiteral(";;"), 0, 0));
    if (!uzanti.isEmpty() && QFileInfo(yol).suffix().isEmpty())
        yol += uzanti;
    secilenYol = yol;
    return true;
}

bool AR_DisariAktar(const QString& aracBasligi, RaporOnizleme& rapor, const QString& dosyaAdi)
{
    const auto& t = aktarimlar();
    const auto tanim = std::find_if(t.begin(), t.end(), [&](const AktarimTanimi& a) { return a.arac == aracBasligi; });
    if (tanim == t.end())
        return false;

    if (rapor.sayfalar().isEmpty()) {
        ui::messageBox(QStringLiteral("Raporda aktarılacak sayfa yok."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Rapor Kayıt"));
        return false;
    }

    QString klasor = OzelKlasorYolu(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty())
        klasor = oturum().gProgramYolu;
    const QString oneri = QDir(klasor).filePath(guvenliDosyaAdi(dosyaAdi) + tanim->uzanti);
    QString yol;
    if (!AR_KayitYeriSor(oneri, tanim->filtre, yol))
        return false;

    QString hata;
    bool yazildi = false;
    {
        ui::BusyCursor bekle;
        yazildi = dosyayaYaz(tanim->tur, rapor.sayfalar(), yol, &hata);
    }
    if (!yazildi) {
        ui::messageBox(QStringLiteral("Rapor %1 dosyasına yazılamadı; dosya değiştirilmedi.\n%2").arg(yol, hata),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Rapor Kayıt"));
        return false;
    }
    const long sonuc = DosyaAc(yol);
    if (sonuc <= 32)
        GenelHataMesaji(sonuc,
                        QStringLiteral("Rapor %1 dosyasına kaydedildi, ancak bu dosyayı açacak bir program bulunamadı.")
                            .arg(yol),
                        QStringLiteral("Word veya Excel bulunamıyor"), true);
    return true;
}

bool RaporExcelDosyasiYaz(const report::Document& sayfalar, const QString& yol, QString* hata)
{
    if (sayfalar.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Raporda aktarılacak sayfa yok.");
        return false;
    }
    return office::writeXls(RaporSayfalariTablosu(sayfalar), yol, hata);
}

office::Workbook RaporSayfalariTablosu(const report::Document& sayfalar)
{
    struct Metin {
        QRectF rect;
        QString text;
        bool bold = false;
    };
    std::vector<std::vector<Metin>> sayfaMetinleri;
    std::vector<double> solKenarlar;
    for (const report::Page& sayfa : sayfalar.pages()) {
        std::vector<Metin>& metinler = sayfaMetinleri.emplace_back();
        for (const report::PageItem& item : sayfa.items) {
            if (item.kind != report::ItemKind::Text && item.kind != report::ItemKind::RichText
                && item.kind != report::ItemKind::CheckBox)
                continue;
            const QString text = duzMetin(item).trimmed();
            if (text.isEmpty())
                continue;
            metinler.push_back(Metin{item.rect.normalized(), text, item.font.bold});
            solKenarlar.push_back(item.rect.normalized().left());
        }
    }

    // Columns: left edges of the whole report, grouped where they lie close together.
    std::sort(solKenarlar.begin(), solKenarlar.end());
    std::vector<double> kolonBaslari;
    for (const double x : solKenarlar)
        if (kolonBaslari.empty() || x - kolonBaslari.back() > kKolonPayi)
            kolonBaslari.push_back(x);
    auto kolonu = [&](double x) {
        const auto it = std::upper_bound(kolonBaslari.begin(), kolonBaslari.end(), x);
        return int(std::max<std::ptrdiff_t>(0, (it - kolonBaslari.begin()) - 1));
    };

    office::Sheet sheet(QStringLiteral("Sayfa1"));
    int satir = -1;
    for (std::vector<Metin>& metinler : sayfaMetinleri) {
        std::stable_sort(metinler.begin(), metinler.end(), [](const Metin& a, const Metin& b) {
            return a.rect.top() < b.rect.top();
        });
        double satirUstu = 0;
        std::map<int, std::vector<const Metin*>> hucreler;
        auto satiriYaz = [&] {
            for (auto& [kolon, parcalar] : hucreler) {
                std::stable_sort(parcalar.begin(), parcalar.end(),
                                 [](const Metin* a, const Metin* b) { return a->rect.left() < b->rect.left(); });
                QStringList yazilar;
                bool kalin = false;
                for (const Metin* m : parcalar) {
                    yazilar.append(m->text);
                    kalin = kalin || m->bold;
                }
                sheet.setText(satir, kolon, yazilar.join(QLatin1Char(' ')));
                if (kalin) {
                    office::CellStyle stil;
                    stil.bold = true;
                    sheet.setStyle(satir, kolon, stil);
                }
            }
            hucreler.clear();
        };
        for (const Metin& m : metinler) {
            if (hucreler.empty() || m.rect.top() - satirUstu > kSatirPayi) {
                if (!hucreler.empty())
                    satiriYaz();
                ++satir;
                satirUstu = m.rect.top();
            }
            hucreler[kolonu(m.rect.left())].push_back(&m);
        }
        if (!hucreler.empty())
            satiriYaz();
    }
    office::Workbook book;
    book.sheets.append(sheet);
    return book;
}

office::RtfDocument RaporSayfalariBelgesi(const report::Document& sayfalar)
{
    office::RtfDocument belge;
    office::RtfPageSetup kurulum;
    if (!sayfalar.isEmpty()) {
        const report::PaperSpec& kagit = sayfalar.page(0).paper;
        const QSizeF dikey = report::portraitSizeTwips(kagit);
        kurulum.paperWidthTwips = qRound(dikey.width());
        kurulum.paperHeightTwips = qRound(dikey.height());
        kurulum.landscape = kagit.orientation == report::Orientation::Landscape;
    }
    // Each picture is the whole paper, margins included, as the preview shows it.
    kurulum.marginLeftTwips = kurulum.marginRightTwips = kurulum.marginTopTwips = kurulum.marginBottomTwips = 0;
    belge.setPageSetup(kurulum);
    // One page at a time, so that only one page is ever held as a full picture.
    for (const report::Page& sayfa : sayfalar.pages())
        belge.addPageImages({report::renderPage(sayfa, kBelgeCozunurlugu).convertToFormat(QImage::Format_RGB32)});
    return belge;
}

}  // namespace nuvri
