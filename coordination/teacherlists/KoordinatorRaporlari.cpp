// The printed coordinator lists and forms.
#include "coordination/teacherlists/KoordinatorRaporlari.h"

#include "coordination/teacherlists/KonuDosyasi.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QAction>

#include <memory>

namespace nuvri {

namespace {

// The four heading lines of the school's documents; the first shows "T.C." only in the design.
void baslikSatirlariniYaz(report::Report& rapor)
{
    const OnayBasliklari& b = onayBasliklari();
    // gBaslik is read from index 1, so the index and the number in the field name agree.
    for (int i = 1; i <= 4; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK%1").arg(i), b.gBaslik[static_cast<size_t>(i)]);
}

}  // namespace

report::Layout KoordinatorRaporDuzeni(const QString& ad)
{
    // The design is looked up under ":/reports", a Qt resource path, not a folder on disk. A
    // design that cannot be loaded raises report::LayoutError, which is left to the caller.
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("coordination"), ad));
}

// Runs the report without a window and gives its pages. Unlike KoordinatorRaporuGoster it does not
// catch LayoutError, so the caller has to.
report::Document KoordinatorRaporSayfalari(const QString& ad, report::ReportHandler& isleyici)
{
    report::Report rapor(KoordinatorRaporDuzeni(ad), &isleyici);
    return rapor.run();
}

void KoordinatorRaporuGoster(const QString& ad, report::ReportHandler& isleyici, const QString& disaAktarmaAdi,
                             QWidget* sahip)
{
    // Held by pointer because the report is made inside the try but used after it. It is declared
    // before the preview, which refers to it, and so is destroyed after it.
    std::unique_ptr<report::Report> rapor;
    try {
        rapor = std::make_unique<report::Report>(KoordinatorRaporDuzeni(ad));
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
        return;
    }
    rapor->setHandler(&isleyici);
    RaporOnizleme onizleme(*rapor, &isleyici, disaAktarmaAdi, sahip);
    onizleme.calistir();
    // tool() gives a pointer, so the tooltip is set only when there is such a button, and before
    // the window is shown.
    if (QAction* kapat = onizleme.pencere().tool(report::PreviewWindow::ToolStop))
        kapat->setToolTip(QStringLiteral("Active Reports'tan çıkış"));
    onizleme.goster();
}

// --- the coordinator teacher list ---------------------------------------------------------

Act_KoordinatorOgretmenler::Act_KoordinatorOgretmenler(std::vector<KoordinatorListeSatiri> satirlar)
    : m_satirlar(std::move(satirlar))
{
}

void Act_KoordinatorOgretmenler::reportStart(report::Report&)
{
    // Starting again from the first row lets the same object serve another run of the report.
    m_sayac = 0;
}

// Returns true when the rows are used up and false when it has filled in a row; the other
// fetchData methods here follow the same rule. An empty list therefore ends at the first call.
bool Act_KoordinatorOgretmenler::fetchData(report::Report& rapor)
{
    if (m_sayac >= m_satirlar.size())
        return true;
    // After the increment m_sayac is both the index of the next row and the number of this one
    // counted from 1: row 0 prints as 1.
    const KoordinatorListeSatiri& s = m_satirlar[m_sayac++];
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA"), static_cast<int>(m_sayac));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), s.ad.trimmed() + QStringLiteral(" ") + s.soyad);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_BOLUM"), s.bolum);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SEMTKODU"), s.semt);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRENCISAYISI"), s.ogrenciSayisi);
    return false;
}

// --- the monthly observation form -----------------------------------------------------------

Act_gozlem_formu::Act_gozlem_formu(std::vector<QString> ogretmenler) : m_ogretmenler(std::move(ogretmenler)) {}

// Writes what is the same for all the forms: headings, deputy head, head and the approval note.
// The teacher's own signature block changes with each record and is written in fetchData.
void Act_gozlem_formu::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    baslikSatirlariniYaz(rapor);
    const KurumAyarlari& k = kurumAyarlari();
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY2"), QStringLiteral("Müdür Yard."));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY222"), k.gKoordMudur);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY3"), QStringLiteral("Okul Müdürü"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY333"), k.gMudurAdi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ACIKLAMA"), QStringLiteral("İncelenmiştir."));
}

bool Act_gozlem_formu::fetchData(report::Report& rapor)
{
    if (m_sayac >= m_ogretmenler.size())
        return true;
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY1"), QStringLiteral("Koordinatör Öğretmen"));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY11"), QString());
    // One record per teacher; the increment here is what moves the report on to the next one.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ONAY111"), m_ogretmenler[m_sayac++]);
    return false;
}

// --- the students of the coordinators -------------------------------------------------------

Act_KoordinatorOgrt_Listesi::Act_KoordinatorOgrt_Listesi(db::Database& db, std::vector<KoordinatorOgrenciSatiri> satirlar)
    : m_db(db), m_satirlar(std::move(satirlar))
{
}

void Act_KoordinatorOgrt_Listesi::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    m_sira = 0;
    baslikSatirlariniYaz(rapor);
}

bool Act_KoordinatorOgrt_Listesi::fetchData(report::Report& rapor)
{
    // A loop, because a row whose student is not found gives nothing to print. Control goes back
    // to the report only with a row filled in or at the end of the list.
    while (m_sayac < m_satirlar.size()) {
        const KoordinatorOgrenciSatiri& s = m_satirlar[m_sayac];
        // The number goes on with every row of the teacher, printed or not.
        const bool yeniOgretmen = m_sayac == 0 || s.ogretmen != m_satirlar[m_sayac - 1].ogretmen;
        // Rows A, A, A, B with the second not found print as 1, 3 and 1. The rows of a teacher
        // must stand together, since only the row just before is compared; a teacher who comes
        // back later starts at 1 again.
        m_sira = yeniOgretmen ? 1 : m_sira + 1;
        // Moves on before the lookup; otherwise the continue below would try the same row forever.
        ++m_sayac;
        const QString numara = s.numara.trimmed();
        const QString ad = s.ad.trimmed();
        const QString soyad = s.soyad.trimmed();
        std::optional<ListedekiOgrenci> ogrenci;
        try {
            ogrenci = ListedekiOgrenciyiBul(m_db, numara, ad, soyad);
        } catch (const db::Error&) {
            // A database error counts as a student not found: the row is passed over and the
            // report goes on.
            ogrenci.reset();
        }
        if (!ogrenci)
            continue;
        rapor.setField(QStringLiteral("krd_ogrt"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("fld_koordinator_ogretmen"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA"), m_sira);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRNO"), numara);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), ad + QStringLiteral(" ") + soyad);
        // Class, field and workplace come from the fresh lookup, while the number and the name are
        // those of the list.
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_SINIF"), ogrenci->sinif);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_BOLUM"), ogrenci->bolum);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETMEADI"), ogrenci->isletme);
        return false;
    }
    return true;
}

// --- the letter to the workplaces ----------------------------------------------------------

AR_Isletmeye_Atanan_Ogretmenler::AR_Isletmeye_Atanan_Ogretmenler(MektupBilgileri mektup,
                                                                 std::vector<AtananOgretmen> satirlar)
    : m_mektup(std::move(mektup)), m_satirlar(std::move(satirlar))
{
}

void AR_Isletmeye_Atanan_Ogretmenler::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    m_sira = 0;
    // Forgetting the last address makes a new run read it again instead of printing the one kept
    // from the run before.
    m_adresiOkunan.clear();
    m_adres.clear();
    baslikSatirlariniYaz(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETIM_YILI"), oturum().gDersYili);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SAYI"), m_mektup.sayi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_KONU"), m_mektup.konu);
    // The body arrives with stored CR LF breaks and is printed with single line breaks, as the
    // letter box shows it.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ACIKLAMA"), AciklamaGorunumu(m_mektup.aciklama));
    BelgeAlaniYaz(rapor, QStringLiteral("txt_tarih"), m_mektup.tarih);
    BelgeAlaniYaz(rapor, QStringLiteral("txt_okul_muduru"), kurumAyarlari().gMudurAdi);
    BelgeAlaniYaz(rapor, QStringLiteral("txt_okulmuduru_unvani"), QStringLiteral("OKUL MÜDÜRÜ"));
}

bool AR_Isletmeye_Atanan_Ogretmenler::fetchData(report::Report& rapor)
{
    if (m_sayac >= m_satirlar.size())
        return true;
    const AtananOgretmen& s = m_satirlar[m_sayac];
    // Rows X, X, Y are numbered 1, 2, 1. This needs the rows of one workplace side by side.
    const bool yeniIsletme = m_sayac == 0 || s.isletme != m_satirlar[m_sayac - 1].isletme;
    m_sira = yeniIsletme ? 1 : m_sira + 1;
    ++m_sayac;
    // The address is read once for a series of rows of the same workplace. m_sayac is already
    // raised here, so 1 means the first row; that test forces the first read even when the
    // workplace name is empty and equals the cleared m_adresiOkunan.
    if (m_sayac == 1 || s.isletme != m_adresiOkunan) {
        m_adresiOkunan = s.isletme;
        try {
            IsletmeBilgileriYukle(s.isletme);
            // Taken from isletmeKarti() only after the load for this workplace, and copied to
            // m_adres for the rows that follow.
            m_adres = isletmeKarti().gIsletmeAdresi;
        } catch (const db::Error&) {
            // After a failed read the address is left blank, so the previous workplace's is not
            // printed. m_adresiOkunan is already set, so the next rows of this workplace do not
            // try again.
            m_adres.clear();
        }
    }
    rapor.setField(QStringLiteral("FLD_ISLETME"), s.isletme);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA"), m_sira);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN"), s.ogretmen.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ALAN"), s.alanDal.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_GUNLER"), s.gunler.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_ADI"), s.isletme);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME_ADRESI"), m_adres);
    return false;
}

}  // namespace nuvri
