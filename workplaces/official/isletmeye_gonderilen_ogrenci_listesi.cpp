// The Form 4 window: letters to the workplaces with the students sent to them.
#include "workplaces/official/isletmeye_gonderilen_ogrenci_listesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/official/ResmiFormParcalari.h"
#include "workplaces/official/ResmiFormRaporlari.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// Finds the students sent to the ticked workplaces and prints letters from them. "Öğrenci Göster"
// runs OgrenciGoster, which fills the student grid; DevamEt later sorts that same grid and builds
// the report from it. Students must therefore be shown before printing, and a tick changed
// afterwards has no effect until they are shown again. Two panels hold the subject lines and the
// print details, and HarfleBul lets a typed letter jump through the workplace list.
isletmeye_gonderilen_ogrenci_listesi::isletmeye_gonderilen_ogrenci_listesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("isletmeye_gonderilen_ogrenci_listesi"), parent)
{
    namespace s = gonderilen_sutunu;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(
        baslikEtiketi(QStringLiteral("İşletmelere Gönderilen Öğrenci Listesi (Form 4)")));
    auto* izgaralar = new QGridLayout;
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v1"),
                                  {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 36});
    m_ogrenciler =
        SutunluListeIzgarasi(this, QStringLiteral("v2"),
                             {QStringLiteral("ÖĞR. NO"), QStringLiteral("ADI"),
                              QStringLiteral("SOYADI"), QStringLiteral("gizli işletme"),
                              QStringLiteral("K.Öğrt"), QStringLiteral("İşletme Öğretmen")},
                             {8, 14, 14, 24, 20, 30});
    // Compared as text, "10" would come before "9"; as numbers the students follow in the expected
    // order.
    m_ogrenciler->setColumnSortsAsNumber(s::Numara, true);
    // The last column holds workplace and coordinator joined into one text by OgrenciGoster. It is
    // hidden because both parts already have columns of their own.
    m_ogrenciler->setColHidden(s::IsletmeOgretmen, true);
    izgaralar->addWidget(m_isletmeler, 0, 0);
    izgaralar->addWidget(m_ogrenciler, 0, 1);
    izgaralar->setColumnStretch(0, 2);
    izgaralar->setColumnStretch(1, 3);
    izgaralar->addWidget(
        isaretDugmesi(*m_isletmeler, QStringLiteral("Command2"), QStringLiteral("&Tümü İşaretli")),
        1, 0);
    m_ayrilan = ayrilanSecenegi();
    izgaralar->addWidget(m_ayrilan, 1, 1);
    ana->addLayout(izgaralar, 1);

    m_konuPaneli = GizliPanel(this, QStringLiteral("Frame1"));
    auto* konuDuzeni = new QHBoxLayout(m_konuPaneli);
    // The subject is a grid of one column and three rows, with row 0 as its heading. DevamEt reads
    // rows 1 to 3 whether or not the panel was opened, so the default lines set here are printed
    // if the clerk leaves them alone.
    m_konu = new grid::SpreadGrid(m_konuPaneli);
    m_konu->setObjectName(QStringLiteral("konu"));
    m_konu->setMaxCols(1);
    m_konu->setMaxRows(3);
    m_konu->setText(0, 1, QStringLiteral("KONU GİRİŞİ"));
    m_konu->setColWidth(1, 48);
    m_konu->setText(1, 1, QStringLiteral("İşletmelerde Meslek Eğitimi Yapacak"));
    m_konu->setText(2, 1, QStringLiteral("Öğrencilerin Meslek Alan/Dallarına Göre"));
    m_konu->setText(3, 1, QStringLiteral("Dağılımı"));
    // Five row heights give room for the heading and the three lines with some to spare, so the
    // small grid needs no scrolling.
    m_konu->setFixedHeight(m_konu->rowHeight(1) * 5);
    konuDuzeni->addWidget(m_konu, 1);
    QPushButton* tamam = dugme(QStringLiteral("Command7"), QStringLiteral("&Tamam"));
    konuDuzeni->addWidget(tamam, 0, Qt::AlignBottom);
    ana->addWidget(m_konuPaneli);

    m_baskiPaneli = GizliPanel(this, QStringLiteral("Frame3"));
    auto* baskiDuzeni = new QHBoxLayout(m_baskiPaneli);
    auto* kutular = new QFormLayout;
    m_sayi = new QLineEdit(QStringLiteral("300/"), m_baskiPaneli);
    m_sayi->setObjectName(QStringLiteral("Text1"));
    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    kutular->addRow(QStringLiteral(" Sayı"), m_sayi);
    kutular->addRow(QStringLiteral(" Tarih"), m_tarih);
    m_ogretmen = new QCheckBox(QStringLiteral("Koordinatör Öğretmen çıksın."), m_baskiPaneli);
    m_ogretmen->setObjectName(QStringLiteral("chk_Ogretmen"));
    kutular->addRow(m_ogretmen);
    // Adding this layout to the panel's layout makes the panel the parent of the boxes in it, so
    // they appear and disappear together with the panel.
    baskiDuzeni->addLayout(kutular, 1);
    QPushButton* devamEt = dugme(QStringLiteral("Command4"), QStringLiteral("&Devam Et"));
    QPushButton* iptal = dugme(QStringLiteral("Command3"), QStringLiteral("&İptal"));
    baskiDuzeni->addWidget(devamEt, 0, Qt::AlignBottom);
    baskiDuzeni->addWidget(iptal, 0, Qt::AlignBottom);
    ana->addWidget(m_baskiPaneli);

    auto* alt = new QHBoxLayout;
    QPushButton* goster = dugme(QStringLiteral("Command1"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* konuDugmesi =
        dugme(QStringLiteral("Command5"), QStringLiteral(" Açıklama ve Konu Girişi"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    alt->addWidget(goster);
    alt->addWidget(konuDugmesi);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikisDugmesi(QStringLiteral("cikis")));
    ana->addLayout(alt);
    resize(900, 620);

    connect(goster, &QPushButton::clicked, this,
            &isletmeye_gonderilen_ogrenci_listesi::OgrenciGoster);
    connect(konuDugmesi, &QPushButton::clicked, this, [this] { PaneliGosterGizle(m_konuPaneli); });
    connect(tamam, &QPushButton::clicked, m_konuPaneli, &QWidget::hide);
    connect(listeAl, &QPushButton::clicked, this, [this] { PaneliGosterGizle(m_baskiPaneli); });
    connect(iptal, &QPushButton::clicked, m_baskiPaneli, &QWidget::hide);
    connect(devamEt, &QPushButton::clicked, this, &isletmeye_gonderilen_ogrenci_listesi::DevamEt);
    connect(m_isletmeler, &grid::SpreadGrid::characterTyped, this,
            &isletmeye_gonderilen_ogrenci_listesi::HarfleBul);

    ac();
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
}

void isletmeye_gonderilen_ogrenci_listesi::OgrenciGoster()
{
    // The grid shows one search at a time; without this the students of the previous selection
    // would stay and be printed too.
    m_ogrenciler->setMaxRows(0);
    oku([this] {
        // The ticked names come from column 2 of the workplace grid, and the state of the
        // m_ayrilan box is read at this moment, so changing it later does not alter the rows. The
        // six values follow the grid's headings; for workplace "A" and coordinator "B" the hidden
        // last cell becomes "A B".
        for (const GonderilenOgrenci& o :
             GonderilenOgrenciler(IsaretliAnahtarlar(*m_isletmeler, 2), m_ayrilan->isChecked()))
            SatirEkle(*m_ogrenciler, {o.numara, o.adi, o.soyadi, o.isletme, o.koordinator,
                                      o.isletme + QLatin1Char(' ') + o.koordinator});
    });
}

// The row of the typed cell is ignored, so typing the same letter again finds the same row and
// does not step to the next match.
void isletmeye_gonderilen_ogrenci_listesi::HarfleBul(int, int sutun, const QString& karakter)
{
    if (karakter.isEmpty())
        return;
    // One character is enough for the search, and it is changed to upper case first, so a small
    // letter finds names written in capitals.
    const int bulunan =
        m_isletmeler->findRowStartingWith(TurkceBuyukHarf(karakter.left(1)), sutun, 1);
    // Grid rows count from 1, so a smaller result means that no name matched; the view and the
    // current cell then stay where they are.
    if (bulunan < 1)
        return;
    QTableWidget* tablo = m_isletmeler->table();
    // The grid counts rows and columns from 1 but the Qt model counts from 0: a match in row 12,
    // column 2 becomes index (11, 1). goToCell below takes the grid's own numbers unchanged.
    tablo->scrollTo(tablo->model()->index(bulunan - 1, sutun - 1),
                    QAbstractItemView::PositionAtTop);
    m_isletmeler->goToCell(bulunan, sutun);
}

void isletmeye_gonderilen_ogrenci_listesi::DevamEt()
{
    namespace s = gonderilen_sutunu;
    // Sorting has to come before the report is built, so that it meets the students of a workplace
    // together, grouped by coordinator and then by number. The grid on screen is rearranged as
    // well.
    SpreadCokluSirala(*m_ogrenciler, {s::Isletme, s::Koordinator, s::Numara});
    // The order in the braces is the teacher option, the three subject lines, the date and then
    // the letter number, although the number stands above the date on screen. Date and number are
    // both plain strings, so exchanging them would still compile.
    Act_OgrListesi_IsletmeBaz isleyici(
        *m_ogrenciler, {m_ogretmen->isChecked(),
                        {m_konu->text(1, 1), m_konu->text(2, 1), m_konu->text(3, 1)},
                        m_tarih->text(),
                        m_sayi->text()});
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("Act_OgrListesi_IsletmeBaz"),
                  isleyici, QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"), this);
}

} // namespace nuvri
