// Printed lists of the coordinator teachers.
#include "settings/teachers/OgretmenListeleri.h"

#include "core/lib/TextHelpers.h"
#include "core/report/RaporOnizleme.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QAction>

#include <memory>

namespace nuvri {

namespace {

// Layout names as listeDuzeni looks them up. Each has its own handler class below, and layout and
// handler must be chosen together because their control names differ.
const QString kGenelListe = QStringLiteral("Act_KoordinatorOgretmenler2");
const QString kBolumListesi = QStringLiteral("Act_KoordinatorOgretmenlerBolumBaz");

// A layout that cannot be loaded throws report::LayoutError. OgretmenListesiSayfalari lets it pass
// to its caller, OgretmenListesiGoster turns it into a message.
report::Layout listeDuzeni(const QString& ad)
{
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("settings"), ad));
}

// A control the layout does not have is passed over without a sign, so a misspelt name shows up
// only as an empty place on the page. The two layouts spell the count differently:
// FLD_OGRENCISAYISI and FLD_OGRENCI_SAYISI.
void degerYaz(report::Report& rapor, const QString& kontrol, const QVariant& deger)
{
    if (report::Control* c = rapor.control(kontrol))
        c->setValue(deger);
}

// Called from initialize of both handlers, so these margins and the upright page replace what the
// layout file says.
void sayfaAyari(report::Report& rapor)
{
    rapor.layout().setMargins(report::Margins{500, 700, 500, 400});
    rapor.layout().paper().orientation = report::Orientation::Portrait;
}

}  // namespace

std::vector<OgretmenListeSatiri> ListeVerisiHazirla(db::Database& db, OgretmenListeSirasi sira)
{
    QString sirala;
    // A column name cannot be bound as a parameter, so the order is picked from fixed texts. The
    // names follow as further keys, which keeps teachers of one district or field in name order.
    switch (sira) {
    case OgretmenListeSirasi::Ad:
        sirala = QStringLiteral("KO_Ogretmen_Adi, KO_Ogretmen_Soyadi");
        break;
    case OgretmenListeSirasi::Soyad:
        sirala = QStringLiteral("KO_Ogretmen_Soyadi, KO_Ogretmen_Adi");
        break;
    case OgretmenListeSirasi::Semt:
        sirala = QStringLiteral("KO_ogretmen_semt, KO_Ogretmen_Adi, KO_Ogretmen_Soyadi");
        break;
    // The list by field needs this order: its handler restarts the number whenever the field
    // changes, so a field scattered over the list would be numbered from 1 several times.
    case OgretmenListeSirasi::Bolum:
        sirala = QStringLiteral("KO_ogretmen_bolum_adi, KO_Ogretmen_Adi, KO_Ogretmen_Soyadi");
        break;
    }
    std::vector<OgretmenListeSatiri> liste;
    const auto satirlar = db.rows(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_ogretmen_bolum_adi, "
                                                 "KO_ogretmen_semt FROM KoordinatorBilgisi ORDER BY ") +
                                  sirala);
    for (const QVariantList& s : satirlar) {
        OgretmenListeSatiri satir{NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2)),
                                  NullTrim(s.value(3)), 0};
        // Counted afresh with one query for each teacher, so the printed number agrees with the
        // record window rather than with the stored count.
        satir.ogrenciSayisi = OgretmenOgrenciSayisi(db, OgretmenMetni(satir.ad, satir.soyad));
        liste.push_back(satir);
    }
    return liste;
}

// Keeps a reference, not a copy: the rows must outlive the handler and stay unchanged while the
// report runs.
Act_KoordinatorOgretmenler2::Act_KoordinatorOgretmenler2(const std::vector<OgretmenListeSatiri>& satirlar)
    : m_satirlar(satirlar)
{
}

void Act_KoordinatorOgretmenler2::initialize(report::Report& rapor)
{
    sayfaAyari(rapor);
}

// Starts again at the first row. Without this a second run of the same handler would find the
// position at the end and print no rows.
void Act_KoordinatorOgretmenler2::reportStart(report::Report& rapor)
{
    m_sira = 0;
}

// Fills the controls for one row and returns false, or returns true once the rows are used up; an
// empty list returns true at once.
bool Act_KoordinatorOgretmenler2::fetchData(report::Report& rapor)
{
    if (m_sira >= m_satirlar.size())
        return true;
    // The position moves on before it is printed, so the row at index 0 gets number 1.
    const OgretmenListeSatiri& s = m_satirlar[m_sira++];
    degerYaz(rapor, QStringLiteral("FLD_SIRA"), static_cast<int>(m_sira));
    degerYaz(rapor, QStringLiteral("FLD_ADSOYAD"), s.ad + QStringLiteral(" ") + s.soyad);
    degerYaz(rapor, QStringLiteral("FLD_BOLUM"), s.bolum);
    degerYaz(rapor, QStringLiteral("FLD_SEMTKODU"), s.semt);
    degerYaz(rapor, QStringLiteral("FLD_OGRENCISAYISI"), s.ogrenciSayisi);
    return false;
}

Act_KoordinatorOgretmenlerBolumBaz::Act_KoordinatorOgretmenlerBolumBaz(const std::vector<OgretmenListeSatiri>& satirlar)
    : m_satirlar(satirlar)
{
}

void Act_KoordinatorOgretmenlerBolumBaz::initialize(report::Report& rapor)
{
    sayfaAyari(rapor);
}

// Besides the position, the number and the last field are reset, so a second run does not carry on
// from the end of the first.
void Act_KoordinatorOgretmenlerBolumBaz::reportStart(report::Report& rapor)
{
    m_sira = 0;
    m_numara = 0;
    m_oncekiBolum.clear();
}

bool Act_KoordinatorOgretmenlerBolumBaz::fetchData(report::Report& rapor)
{
    if (m_sira >= m_satirlar.size())
        return true;
    const OgretmenListeSatiri& s = m_satirlar[m_sira];
    // Fields are compared in Turkish capitals, so a change of letter case alone does not restart
    // the number: "Makine", "MAKİNE", "Metal" are numbered 1, 2, 1.
    if (m_sira == 0 || TurkceBuyukHarf(s.bolum) != TurkceBuyukHarf(m_oncekiBolum))
        m_numara = 1;
    else
        ++m_numara;
    ++m_sira;
    m_oncekiBolum = s.bolum;
    // The group breaks on this report field, not on the control of the page header, so both have
    // to be set for each row.
    rapor.setField(QStringLiteral("XBOLUM"), s.bolum);
    // The page header names the field of the rows below it.
    degerYaz(rapor, QStringLiteral("FLD_BOLUM"), s.bolum);
    // Prints the number within the field; m_sira only marks the position in the whole list.
    degerYaz(rapor, QStringLiteral("FLD_SIRA"), m_numara);
    degerYaz(rapor, QStringLiteral("FLD_ADSOYAD"), s.ad + QStringLiteral(" ") + s.soyad);
    degerYaz(rapor, QStringLiteral("FLD_SEMTKODU"), s.semt);
    degerYaz(rapor, QStringLiteral("FLD_OGRENCI_SAYISI"), s.ogrenciSayisi);
    return false;
}

// Layout and handler are chosen by the same flag. Both handlers are built, but only the chosen one
// is set, and it lives until run() has returned the pages.
report::Document OgretmenListesiSayfalari(const std::vector<OgretmenListeSatiri>& satirlar, bool bolumBazinda)
{
    report::Report rapor(listeDuzeni(bolumBazinda ? kBolumListesi : kGenelListe));
    Act_KoordinatorOgretmenler2 genel(satirlar);
    Act_KoordinatorOgretmenlerBolumBaz bolum(satirlar);
    rapor.setHandler(bolumBazinda ? static_cast<report::ReportHandler*>(&bolum) : &genel);
    return rapor.run();
}

void OgretmenListesiGoster(const std::vector<OgretmenListeSatiri>& satirlar, bool bolumBazinda, QWidget* sahip)
{
    // Declared outside the try block because the report must outlive it; only the loading of the
    // layout is guarded.
    std::unique_ptr<report::Report> rapor;
    try {
        rapor = std::make_unique<report::Report>(listeDuzeni(bolumBazinda ? kBolumListesi : kGenelListe));
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
        return;
    }
    // Declared before the preview, so they are destroyed after it; the preview and the report hold
    // a pointer to one of them.
    Act_KoordinatorOgretmenler2 genel(satirlar);
    Act_KoordinatorOgretmenlerBolumBaz bolum(satirlar);
    // The two handlers are unrelated sibling classes, so one side needs the cast to give the
    // conditional a common pointer type.
    report::ReportHandler* isleyici = bolumBazinda ? static_cast<report::ReportHandler*>(&bolum) : &genel;
    rapor->setHandler(isleyici);
    // Both handler classes return the same file name text, so the general list's serves either
    // list.
    RaporOnizleme onizleme(*rapor, isleyici, Act_KoordinatorOgretmenler2::DosyaAdiMetni(), sahip);
    onizleme.calistir();
    // The tool can be null, in which case the tooltip is left out.
    if (QAction* kapat = onizleme.pencere().tool(report::PreviewWindow::ToolStop))
        kapat->setToolTip(QStringLiteral("Active Reports'tan çıkış"));
    onizleme.pencere().setWindowTitle(bolumBazinda ? QStringLiteral("Koordinatör Öğretmen Listesi")
                                                   : QStringLiteral("Melvarik - Act_KoordinatorOgretmenler2 (ActiveReport)"));
    onizleme.goster();
}

}  // namespace nuvri
