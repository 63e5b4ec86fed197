// The duty chart with student detail, per teacher.
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci.h"

#include "coordination/charts/OgrenciDetayliCizelge.h"
#include "core/lib/FileHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Links a grid of teachers to a grid of the workplaces of one of them, and prints the ticked
// teachers together. Moving to another teacher row, by the user or through odakla, runs
// IsletmeleriDoldur, which refills the lower grid and notes the row in m_gosterilen. Yazdir uses
// the same path: it focuses the ticked rows in turn, reads both grids and appends a report to the
// collector. The lower grid therefore has to match m_gosterilen whenever it is read.
const QString kBaslik = QStringLiteral("KOORDİNATÖR ÖĞRETMENLER GÖREV ÇİZELGESİ (ÖĞRENCİ DETAYLI)");

}  // namespace

Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci::Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci"), kBaslik, parent)
{
    using namespace detayliogretmen;
    QStringList basliklar{QStringLiteral("."), QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("Öğr Say"),
                          QStringLiteral("İş Ö Say"), QStringLiteral("Top Sa.")};
    // The day names must number seven: 5 headers before them and 3 after make 15, the count of the
    // widths below.
    basliklar << CizelgeGunKisaAdlari() << QStringLiteral("Alanı") << QStringLiteral("Adı") << QStringLiteral("Soyadı");
    m_ogretmenler = CizelgeIzgarasi(this, QStringLiteral("SPR_OGRETMENLER"), basliklar,
                                    {3, 22, 7, 7, 7, 4, 4, 4, 4, 4, 4, 4, 20, 10, 10}, true);
    // Hidden but still read: IsletmeleriDoldur looks the teacher up by these two separate cells,
    // while the joined name in kOgretmen goes to the label.
    m_ogretmenler->setColHidden(kAd, true);
    m_ogretmenler->setColHidden(kSoyad, true);
    // A local is enough, as the object just holds a pointer to the stacked widget and does not
    // delete it when the constructor ends.
    IsaretCifti isaret(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), m_ogretmenler);

    m_aciklama = new QLabel(this);
    m_aciklama->setObjectName(QStringLiteral("LBL_ACIKLAMA"));
    QFont kalin = m_aciklama->font();
    kalin.setBold(true);
    m_aciklama->setFont(kalin);
    m_isletmeler = CizelgeIzgarasi(
        this, QStringLiteral("SPR_ISLETMELER"),
        {QStringLiteral("Gittiği İşletme"), QStringLiteral("Eğitim Sorumlusu"), QStringLiteral("Cep Telefonu"),
         QStringLiteral("Telefon"), QStringLiteral("Faks"), QStringLiteral("Adresi"), QStringLiteral("Top Sa."),
         QStringLiteral("Gittiği Günler"), QStringLiteral("Öğr Say"), QStringLiteral("Öğrenci Alanı"),
         QStringLiteral("Öğrenci Sınıfı"), QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı")},
        {22, 14, 12, 12, 10, 22, 6, 14, 6, 14, 8, 9, 20});

    const ListeAyagi ayak = listeAyagi({isaret.widget()});
    m_tarih = ayak.tarih;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(m_ogretmenler, 2);
    ana->addWidget(m_aciklama);
    ana->addWidget(m_isletmeler, 3);
    ana->addLayout(ayak.satir);

    // Moving inside a row, say from row 3 column 2 to row 3 column 5, leaves the workplaces alone
    // and saves a query; a new row below 1 is no teacher.
    connect(m_ogretmenler, &grid::SpreadGrid::leaveCell, this, [this](int, int, int yeniSatir, int) {
        if (yeniSatir >= 1 && yeniSatir != m_gosterilen)
            IsletmeleriDoldur(yeniSatir);
    });
    connect(ayak.yazdir, &QPushButton::clicked, this, &Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci::Yazdir);

    resize(1320, 720);
    FormuOrtala(this);
    // Comes last because it writes into the label and the workplace grid as well.
    OgretmenleriDoldur();
}

void Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci::OgretmenleriDoldur()
{
    ui::BusyCursor kum;
    IzgarayaYaz(*m_ogretmenler, DetayliOgretmenSatirlari(ogrenciDb()));
    // The rows are new, so no row counts as shown; otherwise odakla(1) would skip the fill when
    // row 1 was the last one shown.
    m_gosterilen = 0;
    if (m_ogretmenler->maxRows() > 0)
        odakla(1);
}

void Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci::odakla(int satir)
{
    m_ogretmenler->goToCell(satir, 2);
    // If goToCell has already filled the grid through the leaveCell handler, m_gosterilen equals
    // satir and the query is not repeated; if it has not, the fill happens here.
    if (m_gosterilen != satir)
        IsletmeleriDoldur(satir);
}

void Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci::IsletmeleriDoldur(int satir)
{
    using namespace detayliogretmen;
    m_gosterilen = satir;
    m_aciklama->setText(m_ogretmenler->text(satir, kOgretmen));
    IzgarayaYaz(*m_isletmeler, DetayliIsletmeSatirlari(ogrenciDb(), m_ogretmenler->text(satir, kAd),
                                                       m_ogretmenler->text(satir, kSoyad)));
}

void Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci::Yazdir()
{
    report::Collector toplayici = AR_BosListe();
    // The loop moves the focus, so the user's row is kept to go back to; it is 0 when no teacher
    // has been shown.
    const int odak = m_gosterilen;
    try {
        // Declared inside the try block, so the busy cursor ends before the error message or the
        // preview appears.
        ui::BusyCursor kum;
        for (int r = 1; r <= m_ogretmenler->maxRows(); ++r) {
            if (m_ogretmenler->text(r, detayliogretmen::kIsaret) != u"1")
                continue;
            // Must come before the grids are read: it puts this teacher's workplaces into
            // m_isletmeler.
            odakla(r);
            QStringList ogretmen;
            // Grid columns count from 1 and the list from 0, so column k ends up at index k - 1.
            for (int k = 1; k <= m_ogretmenler->maxCols(); ++k)
                ogretmen << m_ogretmenler->text(r, k);
            Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci isleyici(ogretmen, IzgaraSatirlari(*m_isletmeler),
                                                                  m_tarih->text());
            report::Report rapor(CizelgeDuzeni(Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci::DuzenAdi()), &isleyici);
            toplayici.append(rapor);
        }
    } catch (const report::LayoutError& hata) {
        // One layout that fails ends the whole print, and the pages collected so far are not
        // shown.
        RaporDuzeniHatasiGoster(hata.text());
        return;
    }
    if (odak >= 1)
        odakla(odak);
    AR_BosListeGoster(toplayici, this);
}

}  // namespace nuvri
