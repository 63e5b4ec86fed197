// The usage-map report.
#include "core/pickers/KullanimHaritasi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVersionNumber>

namespace nuvri {

namespace {

// Turns the rows of the rights grid into a printed menu list, keeps it as a PDF in the program
// folder and opens that file again later. KullanimHaritasiGoster loads the layout, attaches an
// AR_KullanimHaritasi as the report's handler, runs the preview, saves its pages and then shows
// them. During the run the handler supplies one grid row per fetchData call, with m_sayac as its
// position. KullanimHaritasiniAc works independently of that, from the saved file alone.
const QString kMenuAlani = QStringLiteral("FLD_MENU");
const QString kVersiyonAlani = QStringLiteral("FLD_VERSIYON");

}  // namespace

AR_KullanimHaritasi::AR_KullanimHaritasi(const grid::SpreadGrid& Sp1) : m_izgara(Sp1) {}

void AR_KullanimHaritasi::initialize(report::Report& rapor)
{
    rapor.layout().paper().code = static_cast<int>(report::PaperCode::A4);
}

void AR_KullanimHaritasi::reportStart(report::Report& rapor)
{
    // Each run starts over at the first grid row; without the reset a second run of the same
    // handler would find the rows used up.
    m_sayac = 0;
    rapor.layout().paper().code = static_cast<int>(report::PaperCode::A4);
    if (report::Control* versiyon = rapor.control(kVersiyonAlani))
        versiyon->setValue(KullanimHaritasiVersiyonMetni());
}

bool AR_KullanimHaritasi::fetchData(report::Report& rapor)
{
    // Raised before use, so the first call reads row 1 and not the heading row 0. With three rows,
    // calls one to three deliver a record and the fourth returns true, which ends the data.
    ++m_sayac;
    if (m_sayac > m_izgara.maxRows())
        return true;
    const QString baslik = m_izgara.text(m_sayac, 1);
    const bool girisHakkiVar = !m_izgara.text(m_sayac, 2).isEmpty();
    if (report::Control* menu = rapor.control(kMenuAlani)) {
        // Set for every row, in both directions, because the control is the same one throughout
        // and would otherwise keep the bold of the last heading.
        menu->font().bold = !girisHakkiVar;
        // Entries with a right are indented by a tab beneath their heading, and headings are put
        // in capitals.
        menu->setValue(girisHakkiVar ? QStringLiteral("\t") + baslik : TurkceBuyukHarf(baslik));
    }
    if (report::Control* versiyon = rapor.control(kVersiyonAlani))
        versiyon->setValue(KullanimHaritasiVersiyonMetni());
    return false;
}

QString KullanimHaritasiVersiyonMetni()
{
    // Missing parts count as 0: "4.2" prints as "(Ver. :4.2.0)" and an unset version as "(Ver.
    // :0.0.0)".
    const QVersionNumber surum = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("(Ver. :%1.%2.%3)").arg(surum.majorVersion()).arg(surum.minorVersion()).arg(surum.microVersion());
}

report::Layout KullanimHaritasiDuzeni()
{
    return GomuluRaporDuzeni(QStringLiteral("core"), QStringLiteral("AR_KullanimHaritasi"));
}

QString KullanimHaritasiDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("USEMAP.RDF"));
}

bool KullanimHaritasiKaydet(const report::Document& sayfalar, QString* hata)
{
    // The content is PDF although the file's name ends in RDF; KullanimHaritasiniAc relies on that
    // when it copies the file under a .pdf name.
    return report::writePdf(sayfalar, KullanimHaritasiDosyasi(), hata);
}

bool KullanimHaritasiniAc()
{
    const QString belge = KullanimHaritasiDosyasi();
    if (!QFileInfo::exists(belge)) {
        ui::messageBox(QStringLiteral("Menü listesi henüz oluşturulmadı. \"Kullanıcı Hakları\" "
                                      "penceresindeki \"Menü Listesi\" düğmesi ile oluşturabilirsiniz."),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Menü Listesi"));
        return false;
    }
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString kopya = QDir(klasor).filePath(QStringLiteral("USEMAP.pdf"));
    QFile kaynak(belge);
    QSaveFile hedef(kopya);
    // The steps depend on each other from left to right and the first failure stops the rest.
    // QSaveFile writes to a temporary file and replaces the earlier copy only in commit(), so a
    // broken write leaves that copy as it was.
    const bool yazildi = QDir().mkpath(klasor) && kaynak.open(QIODevice::ReadOnly) &&
                         hedef.open(QIODevice::WriteOnly) && hedef.write(kaynak.readAll()) == kaynak.size() &&
                         hedef.commit();
    if (!yazildi) {
        // The source's error is preferred, because a document that cannot be opened stops the
        // chain before the target is touched.
        const QString neden = kaynak.error() != QFileDevice::NoError ? kaynak.errorString() : hedef.errorString();
        ui::messageBox(QStringLiteral("Menü listesi açılamadı: \"%1\" yazılamadı (%2).")
                           .arg(QDir::toNativeSeparators(kopya), neden),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    return Gotoweb(kopya);
}

void KullanimHaritasiGoster(const grid::SpreadGrid& Sp1, QWidget* sahip)
{
    // Declared outside the try block because the report is still needed after it; only loading the
    // layout is covered by the catch.
    std::unique_ptr<report::Report> rapor;
    try {
        rapor = std::make_unique<report::Report>(KullanimHaritasiDuzeni());
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
        return;
    }
    AR_KullanimHaritasi isleyici(Sp1);
    rapor->setHandler(&isleyici);
    RaporOnizleme onizleme(*rapor, &isleyici, AR_KullanimHaritasi::DosyaAdiMetni(), sahip);
    onizleme.calistir();
    QString hata;
    // Without pages nothing is written and an earlier document stays in place. A failed save is
    // reported, yet the preview still follows.
    if (!onizleme.sayfalar().isEmpty() && !KullanimHaritasiKaydet(onizleme.sayfalar(), &hata))
        ui::messageBox(QStringLiteral("Menü listesi dosyası kaydedilemedi (%1).\n%2").arg(KullanimHaritasiDosyasi(), hata),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    onizleme.goster();
}

}  // namespace nuvri
