// The transfer lists window.
#include "students/bulk/frm_NakilGelenGiden.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/extras/OgrenciRaporlari.h"
#include "students/records/OgrenciKaydi.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Shows the incoming and outgoing transfers in two grids and prints either of them. The
// constructor builds the grids and count labels first and fills them last, because the filling
// writes into both. NakilListeleriniDoldur reads the two lists and then replaces the content of
// both grids. Printing does not read the database again: ListeYazdir turns the grid's texts back
// into rows for the report, so the paper carries what the screen shows.
const QString kVeriYok = QStringLiteral("Listelenecek veri yok");

// The order is that of NakilSatiri's hucreler, since doldur puts cell k - 1 under heading k. The
// sixth and seventh headings depend on the direction; a column added or moved here must be moved
// in the rows and in the widths of nakilIzgarasi as well.
QStringList basliklar(NakilYonu yon)
{
    const bool gelen = yon == NakilYonu::Gelen;
    return {QStringLiteral("Öğrenci No"),
            QStringLiteral("Adı"),
            QStringLiteral("Soyadı"),
            QStringLiteral("Sınıf"),
            QStringLiteral("Açıklama"),
            gelen ? QStringLiteral("Kabul Tarihi") : QStringLiteral("Başvuru Tarihi"),
            gelen ? QStringLiteral("Geldiği Okul") : QStringLiteral("Gittiği Okul"),
            QStringLiteral("Nakil Durum"),
            QStringLiteral("İşe Giriş Tarihi"),
            QStringLiteral("İşten Çıkış Tarihi")};
}

grid::SpreadGrid* nakilIzgarasi(QWidget* ust, const char* ad, NakilYonu yon)
{
    // Ten widths, one for each heading of basliklar in the same order.
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, QString::fromLatin1(ad), basliklar(yon),
                                               {10, 12, 12, 7, 12, 11, 24, 12, 11, 11});
    // The rows keep the order in which the list was read, and izgaraSatirlari passes them to the
    // report in that order.
    g->setHeaderClickSorts(false);
    return g;
}

void doldur(grid::SpreadGrid& g, QLabel& sayi, const QString& etiket,
            const QList<NakilSatiri>& satirlar)
{
    // Emptied first, so that no text or paint of the earlier list stays behind in a reused row.
    g.setMaxRows(0);
    g.setMaxRows(static_cast<int>(satirlar.size()));
    for (int s = 0; s < satirlar.size(); ++s) {
        const NakilSatiri& n = satirlar.at(s);
        const QColor renk = n.kayitli() ? frm_NakilGelenGiden::kayitliRengi()
                                        : frm_NakilGelenGiden::kayitsizRengi();
        // Grid rows and columns count from 1 and the lists from 0: the first student's first cell
        // goes from index 0 to row 1, column 1. A row with fewer cells than the grid has columns
        // gets empty texts for the rest, as value() does not fail past the end.
        for (int k = 1; k <= g.maxCols(); ++k) {
            g.setText(s + 1, k, n.hucreler.value(k - 1));
            g.setCellBackColor(s + 1, k, renk);
        }
    }
    sayi.setText(etiket + QString::number(satirlar.size()));
}

// The rebuilt rows get their hucreler and nothing else; other members of NakilSatiri keep their
// defaults, so the report has to manage with the cell texts.
QList<NakilSatiri> izgaraSatirlari(const grid::SpreadGrid& g)
{
    QList<NakilSatiri> satirlar;
    for (int s = 1; s <= g.maxRows(); ++s) {
        NakilSatiri n;
        for (int k = 1; k <= g.maxCols(); ++k)
            n.hucreler << g.text(s, k);
        satirlar.append(n);
    }
    return satirlar;
}

} // namespace

frm_NakilGelenGiden::frm_NakilGelenGiden(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_NakilGelenGiden"));
    setWindowTitle(QStringLiteral("Öğrenci Nakil Kontrol İşlemleri"));

    auto* uyari = new QLabel(
        QStringLiteral("ALAN SEÇİMİYLE YADA FARKLI NEDENLERLE BU LİSTEDE GÖRÜNMEYEN ÖĞRENCİLER "
                       "OLABİLİR SON KONTROLÜNÜZÜ EOKULDAN YAPINIZ"),
        this);
    uyari->setWordWrap(true);
    uyari->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_gelen = nakilIzgarasi(this, "spr_gelen", NakilYonu::Gelen);
    m_giden = nakilIzgarasi(this, "spr_giden", NakilYonu::Giden);
    m_gelenSayisi = new QLabel(this);
    m_gelenSayisi->setObjectName(QStringLiteral("lbl_gelen"));
    m_gidenSayisi = new QLabel(this);
    m_gidenSayisi->setObjectName(QStringLiteral("lbl_giden"));
    QPushButton* gelenListe =
        DugmeOlustur(this, QStringLiteral("Nakil Gelen Liste"), QStringLiteral("btn_gelen"));
    QPushButton* gidenListe =
        DugmeOlustur(this, QStringLiteral("Nakil Giden Liste"), QStringLiteral("Command1"));

    auto* izgaralar = new QGridLayout;
    izgaralar->addWidget(new QLabel(QStringLiteral("<b>Nakil Gelen</b>"), this), 0, 0);
    izgaralar->addWidget(m_gelenSayisi, 0, 1, Qt::AlignRight);
    // Each grid spans two layout columns, which leaves its title at the left and its count at the
    // right of the line above.
    izgaralar->addWidget(m_gelen, 1, 0, 1, 2);
    izgaralar->addWidget(gelenListe, 2, 1, Qt::AlignRight);
    izgaralar->addWidget(new QLabel(QStringLiteral("<b>Nakil Giden</b>"), this), 0, 2);
    izgaralar->addWidget(m_gidenSayisi, 0, 3, Qt::AlignRight);
    izgaralar->addWidget(m_giden, 1, 2, 1, 2);
    izgaralar->addWidget(gidenListe, 2, 3, Qt::AlignRight);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(uyari);
    duzen->addLayout(izgaralar, 1);
    PencereBoyutu(this, 1440, 640);

    connect(gelenListe, &QPushButton::clicked, this, [this] { ListeYazdir(NakilYonu::Gelen); });
    connect(gidenListe, &QPushButton::clicked, this, [this] { ListeYazdir(NakilYonu::Giden); });

    FormuEkranaOrtala(this);
    NakilListeleriniDoldur();
}

void frm_NakilGelenGiden::NakilListeleriniDoldur()
{
    // Declared outside the try, so the grids are filled after a failure too. If the incoming list
    // was read and the outgoing one fails, the first is shown in full and the second comes out
    // empty with a count of 0, after the message.
    QList<NakilSatiri> gelen, giden;
    try {
        VeritabaniAcikTut();
        gelen = NakilListesi(NakilYonu::Gelen);
        giden = NakilListesi(NakilYonu::Giden);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Nakil listeleri okunamadı:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    doldur(*m_gelen, *m_gelenSayisi, QStringLiteral("Gelen Nakil:"), gelen);
    doldur(*m_giden, *m_gidenSayisi, QStringLiteral("Giden Nakil:"), giden);
}

void frm_NakilGelenGiden::ListeYazdir(NakilYonu yon)
{
    const grid::SpreadGrid& g = yon == NakilYonu::Gelen ? *m_gelen : *m_giden;
    // An empty grid ends here with a notice, before a layout is loaded.
    if (g.maxRows() == 0) {
        ui::messageBox(kVeriYok, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
        return;
    }
    try {
        // The handler is passed to the report by address, so it is declared first and must live
        // until run() is done.
        NakilListesiRaporu isleyici(yon, izgaraSatirlari(g));
        report::Report rapor(OgrenciRaporDuzeni(NakilListesiRaporu::duzenAdi(yon)), &isleyici);
        report::PreviewWindow onizleme(this);
        onizleme.setDocument(rapor.run());
        FormuEkranaOrtala(&onizleme);
        // exec() returns when the preview is closed, so the local objects above stay alive for as
        // long as it is open.
        onizleme.exec();
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor düzeni okunamadı:\n") + QString::fromUtf8(hata.what()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
}

} // namespace nuvri
