/*
 * Shows a grid as printed pages in a dialog. The source is copied into a hidden grid of the
 * window's own, so print settings and page layout are worked out on the copy and the caller's grid
 * is only read. Control runs in two stages: duzenle writes the settings controls into the copy's
 * print setup and corrects the page number, then goster builds the page document and draws it.
 * Paging and zooming change only what is drawn and go straight to goster. The current page,
 * counted from 1, the one-or-four-page mode and the zoom are the state these steps share.
 */
#include "freelists/Frm_Serbest_Liste_Preview.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PreviewWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace nuvri::freelists {

namespace {

// One inch is 1440 twips or 25.4 mm, about 56.7 twips per mm. The default 10 mm margin gives 567
// twips, the value the header file starts the margins with.
constexpr double kTwipsPerMm = 56.7;
// MS Sans Serif, 14 points, bold, kept as font 1 and taken.
const QString kBaslikYazisi = QStringLiteral("/fn\"MS Sans Serif\"/fz\"14\"/fb1/fi0/fu0/fs1/f1");

}  // namespace

// Builds the controls only; no page is laid out until setMySpread supplies a grid. The toolbar
// comes first because the zoom controls are placed relative to its last action.
Frm_Serbest_Liste_Preview::Frm_Serbest_Liste_Preview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Serbest_Liste_Preview"));
    setWindowTitle(QStringLiteral("Serbest Liste Önizleme"));
    // The copy is a child of the window but sits in no layout, so without hide it would appear
    // over the other controls when the dialog is shown.
    m_kopya = new grid::SpreadGrid(this);
    m_kopya->setObjectName(QStringLiteral("Spr_Temp"));
    m_kopya->hide();

    auto* arac = new QToolBar(this);
    const std::pair<const char*, const char*> komutlar[] = {
        {"Cmd_Print", "Yazdır"},          {"Cmd_SinglePage", "Tek Sayfa"},
        {"Cmd_MultiPage", "Çok Sayfa"},   {"Cmd_Properties", "Ayarlar"},
        {"Cmd_Previous", "Önceki Sayfa"}, {"Cmd_Next", "Sonraki Sayfa"},
        {"Cmd_Close", "Kapat"}};
    for (const auto& [anahtar, yazi] : komutlar) {
        const QString k = QString::fromLatin1(anahtar);
        QAction* eylem = arac->addAction(QString::fromUtf8(yazi));
        eylem->setObjectName(k);
        // The key is captured by value, since k ends with each pass of the loop while the action
        // lives on.
        connect(eylem, &QAction::triggered, this, [this, k] { OnizlemeKomutu(k); });
        // The page box goes in front of the action just added, which puts it between the previous
        // and next commands. The connection after the loop needs this branch to have run, as the
        // box is created nowhere else.
        if (k == QStringLiteral("Cmd_Next")) {
            m_sayfaKutusu = new QLineEdit(this);
            m_sayfaKutusu->setObjectName(QStringLiteral("Txt_Sayfa"));
            m_sayfaKutusu->setMinimumWidth(90);
            m_sayfaKutusu->setMaximumWidth(120);
            arac->insertWidget(eylem, m_sayfaKutusu);
        }
    }
    connect(m_sayfaKutusu, &QLineEdit::returnPressed, this, [this] { SayfayaGit(m_sayfaKutusu->text()); });
    // The zoom of the pages, kept for every new layout, offered as the report preview offers
    // it: two buttons around the zoom in per cent, before "Kapat".
    QAction* kapat = arac->actions().last();
    // The table ends with "Cmd_Close", so the last action is "Kapat". Everything below is inserted
    // before it, so the calls appear from left to right in the order they are made.
    arac->insertSeparator(kapat);
    // The outer captures are by reference, which holds because the lambda is called only inside
    // this constructor. The inner one outlives it and therefore copies yakin.
    const auto dugme = [&](const QString& ad, const QString& yazi, bool yakin) {
        auto* eylem = new QAction(yazi, arac);
        eylem->setObjectName(ad);
        eylem->setShortcuts(yakin ? QKeySequence::ZoomIn : QKeySequence::ZoomOut);
        arac->insertAction(kapat, eylem);
        connect(eylem, &QAction::triggered, this, [this, yakin] { yakinlastir(yakin); });
    };
    dugme(QStringLiteral("Uzaklastir"), QStringLiteral("Uzaklaştır"), false);
    m_yakinlikYazisi = new QLabel(this);
    m_yakinlikYazisi->setObjectName(QStringLiteral("Lbl_Yakinlik"));
    m_yakinlikYazisi->setMinimumWidth(48);
    m_yakinlikYazisi->setAlignment(Qt::AlignCenter);
    arac->insertWidget(kapat, m_yakinlikYazisi);
    dugme(QStringLiteral("Yakinlastir"), QStringLiteral("Yakınlaştır"), true);
    arac->insertSeparator(kapat);

    m_panel = new QGroupBox(QStringLiteral("Ayarlar"), this);
    m_panel->setObjectName(QStringLiteral("Fra_Ayarlar"));
    auto* panel = new QGridLayout(m_panel);
    m_ustBaslik = new QLineEdit(m_panel);
    m_ustBaslik->setObjectName(QStringLiteral("Txt_Header"));
    m_altBaslik = new QLineEdit(m_panel);
    m_altBaslik->setObjectName(QStringLiteral("Txt_Footer"));
    panel->addWidget(new QLabel(QStringLiteral("Üst Başlık"), m_panel), 0, 0);
    panel->addWidget(m_ustBaslik, 0, 1, 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("Alt Başlık"), m_panel), 1, 0);
    panel->addWidget(m_altBaslik, 1, 1, 1, 3);
    // Each box starts ticked, so the first layout has page number, grid lines, border, row numbers
    // and headings switched on.
    auto kutu = [this](const char* ad, const char* yazi) {
        auto* k = new QCheckBox(QString::fromUtf8(yazi), m_panel);
        k->setObjectName(QString::fromLatin1(ad));
        k->setChecked(true);
        return k;
    };
    m_sayfaNo = kutu("Chk_Sayfa", "Sayfa Numarası Eklensin");
    m_ust = new QRadioButton(QStringLiteral("Üst"), m_panel);
    m_ust->setObjectName(QStringLiteral("Op_Ust"));
    m_ust->setChecked(true);
    m_alt = new QRadioButton(QStringLiteral("Alt"), m_panel);
    m_alt->setObjectName(QStringLiteral("Op_Alt"));
    m_izgara = kutu("Chk_Izgara", "Izgara Çizgileri Kullanılsın");
    m_cerceve = kutu("Chk_Cerceve", "Çerçeve Kullanılsın");
    m_siraNo = kutu("Chk_SiraNo", "Sıra Numaraları Kullanılsın");
    m_baslik = kutu("Chk_Baslik", "Liste Başlıkları Kullanılsın");
    panel->addWidget(m_sayfaNo, 2, 0, 1, 2);
    panel->addWidget(m_ust, 2, 2);
    panel->addWidget(m_alt, 2, 3);
    panel->addWidget(m_izgara, 3, 0, 1, 2);
    panel->addWidget(m_cerceve, 3, 2, 1, 2);
    panel->addWidget(m_siraNo, 4, 0, 1, 2);
    panel->addWidget(m_baslik, 4, 2, 1, 2);
    // Only greys out the position buttons; their choice is kept, and duzenle tests the page number
    // box as well before using it.
    connect(m_sayfaNo, &QCheckBox::toggled, this, [this](bool acik) {
        m_ust->setEnabled(acik);
        m_alt->setEnabled(acik);
    });
    auto* bosluklar = new QGroupBox(QStringLiteral("Sayfa Boşlukları"), m_panel);
    auto* bosluk = new QGridLayout(bosluklar);
    const char* kenarAdlari[] = {"Sol", "Sağ", "Üst", "Alt"};
    // Box order is left, right, top, bottom, and duzenle relies on these indexes. Two boxes share
    // a row with three cells each: box 3 lands in row 1 with its label, field and unit in columns
    // 3, 4 and 5.
    for (int i = 0; i < 4; ++i) {
        m_kenar[i] = new QLineEdit(QStringLiteral("10"), bosluklar);
        m_kenar[i]->setObjectName(QStringLiteral("Txt_PageMargin_%1").arg(i));
        bosluk->addWidget(new QLabel(QString::fromUtf8(kenarAdlari[i]), bosluklar), i / 2, (i % 2) * 3);
        bosluk->addWidget(m_kenar[i], i / 2, (i % 2) * 3 + 1);
        bosluk->addWidget(new QLabel(QStringLiteral("mm"), bosluklar), i / 2, (i % 2) * 3 + 2);
    }
    panel->addWidget(bosluklar, 5, 0, 1, 4);
    auto* ayar = new QPushButton(QStringLiteral("&Sayfa Ayarları"), m_panel);
    ayar->setObjectName(QStringLiteral("Cmd_PageSetup"));
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), m_panel);
    tamam->setObjectName(QStringLiteral("Cmd_Ok"));
    auto* iptal = new QPushButton(QStringLiteral("İ&ptal"), m_panel);
    iptal->setObjectName(QStringLiteral("Cmd_Cancel"));
    for (auto* d : {ayar, tamam, iptal})
        d->setAutoDefault(true);
    panel->addWidget(ayar, 6, 0, 1, 2);
    panel->addWidget(tamam, 6, 2);
    panel->addWidget(iptal, 6, 3);
    panel->setRowStretch(7, 1);
    connect(ayar, &QPushButton::clicked, this, &Frm_Serbest_Liste_Preview::SayfaAyarlari);
    connect(tamam, &QPushButton::clicked, this, &Frm_Serbest_Liste_Preview::Tamam);
    connect(iptal, &QPushButton::clicked, this, &Frm_Serbest_Liste_Preview::Iptal);
    m_panel->hide();

    m_sayfaResmi = new QLabel(this);
    m_sayfaResmi->setAlignment(Qt::AlignCenter);
    auto* kaydirma = new QScrollArea(this);
    kaydirma->setObjectName(QStringLiteral("Spr_Preview"));
    kaydirma->setWidget(m_sayfaResmi);
    // The label grows with the viewport, so a page smaller than the window is centred; a larger
    // one brings up the scroll bars.
    kaydirma->setWidgetResizable(true);
    // Installed on the viewport so that the wheel reaches eventFilter before the scroll area uses
    // it for scrolling.
    kaydirma->viewport()->installEventFilter(this);

    auto* orta = new QHBoxLayout;
    orta->addWidget(kaydirma, 1);
    orta->addWidget(m_panel);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(arac);
    duzen->addLayout(orta, 1);
    PencereBoyutu(this, 1000, 760);
    FormuEkranaOrtala(this);
}

// Takes over sizes, column widths and texts, and makes each column visible whatever the source
// has. Columns count from 1, but rows are copied from 0 so that row 0's text comes along. A null
// source leaves a grid of no rows and columns.
void Frm_Serbest_Liste_Preview::setMySpread(const grid::SpreadGrid* kaynak)
{
    m_kopya->setMaxRows(kaynak ? kaynak->maxRows() : 0);
    m_kopya->setMaxCols(kaynak ? kaynak->maxCols() : 0);
    if (kaynak) {
        for (int c = 1; c <= kaynak->maxCols(); ++c) {
            m_kopya->setColWidth(c, kaynak->colWidth(c));
            m_kopya->setColHidden(c, false);
            for (int r = 0; r <= kaynak->maxRows(); ++r)
                m_kopya->setText(r, c, kaynak->text(r, c));
        }
    }
    // Page and mode are reset before Tamam, because Tamam lays out and draws at once.
    m_sayfa = 1;
    m_cokSayfa = false;
    Tamam();
}

// Starts from the copy's present print setup, so settings not assigned here stay as they were.
void Frm_Serbest_Liste_Preview::duzenle()
{
    grid::PrintSetup ayar = m_kopya->printSetup();
    const bool sayfaNo = m_sayfaNo->isChecked();
    // The two radio buttons exclude each other, so the page number part enters either the header
    // or the footer, or neither when its box is unticked.
    ayar.header = kBaslikYazisi + (sayfaNo && m_ust->isChecked() ? QStringLiteral("/r/p/c") : QStringLiteral("/c"))
                  + m_ustBaslik->text() + QStringLiteral("/n");
    ayar.footer = kBaslikYazisi + (sayfaNo && m_alt->isChecked() ? QStringLiteral("/r/p/c") : QStringLiteral("/c"))
                  + m_altBaslik->text() + QStringLiteral("/n");
    for (int i = 0; i < 4; ++i)
        m_kenarTwips[i] = db::leadingNumber(m_kenar[i]->text()) * kTwipsPerMm;
    // QMarginsF takes left, top, right, bottom while the boxes run left, right, top, bottom, hence
    // the indexes 0, 2, 1, 3. Dividing by the factor returns to mm: 567 becomes 10 again.
    ayar.marginsMm = QMarginsF(m_kenarTwips[0], m_kenarTwips[2], m_kenarTwips[1], m_kenarTwips[3]) / kTwipsPerMm;
    ayar.shadows = false;
    ayar.columnHeadings = m_baslik->isChecked();
    ayar.rowNumbers = m_siraNo->isChecked();
    ayar.border = m_cerceve->isChecked();
    ayar.gridLines = m_izgara->isChecked();
    m_kopya->setPrintSetup(ayar);
    // Must follow setPrintSetup, since the new settings can change the page count. If page 5 was
    // showing and only 3 pages remain, page 3 is shown.
    if (m_sayfa > sayfaSayisi())
        m_sayfa = sayfaSayisi();
    goster();
}

// Draws from the copy's current setup without reading the settings controls. The page text and
// zoom label are refreshed first, so they are right even when there is no page to draw.
void Frm_Serbest_Liste_Preview::goster()
{
    const report::Document belge = m_kopya->printDocument();
    m_sayfaKutusu->setText(sayfaMetni());
    m_yakinlikYazisi->setText(QStringLiteral("%") + QString::number(qRound(m_yakinlik * 100)));
    if (belge.isEmpty()) {
        m_sayfaResmi->clear();
        return;
    }
    // At zoom 1 a point is one pixel; zoom 1.5 renders at 108 dpi.
    const double dpi = 72.0 * m_yakinlik;
    if (!m_cokSayfa) {
        m_sayfaResmi->setPixmap(QPixmap::fromImage(report::renderPage(belge.page(m_sayfa - 1), dpi)));
        return;
    }
    // Two pages across and two down, from the current page.
    const QImage ilk = report::renderPage(belge.page(m_sayfa - 1), dpi / 2);
    // Four half-scale pages with an 8 pixel gap, sized by the first: pages of 300 x 400 give 608 x
    // 808, with the third at 0, 408. The grey fill shows in the gaps and in places left without a
    // page.
    QImage dort(ilk.width() * 2 + 8, ilk.height() * 2 + 8, QImage::Format_RGB32);
    dort.fill(Qt::gray);
    QPainter boya(&dort);
    // Stops at the last page: from page 5 of 6, only pages 5 and 6 are drawn.
    for (int i = 0; i < 4 && m_sayfa - 1 + i < belge.pageCount(); ++i)
        boya.drawImage((i % 2) * (ilk.width() + 8), (i / 2) * (ilk.height() + 8),
                       i == 0 ? ilk : report::renderPage(belge.page(m_sayfa - 1 + i), dpi / 2));
    boya.end();
    m_sayfaResmi->setPixmap(QPixmap::fromImage(dort));
}

int Frm_Serbest_Liste_Preview::sayfaSayisi() const
{
    // At least 1 even for an empty grid, which keeps the page number at 1 or above and gives the
    // clamp in SayfayaGit a valid upper bound.
    return std::max(1, m_kopya->printPageCount());
}

QString Frm_Serbest_Liste_Preview::sayfaMetni() const
{
    return QString::number(m_sayfa) + QStringLiteral(" / ") + QString::number(sayfaSayisi());
}

void Frm_Serbest_Liste_Preview::setYakinlik(double oran)
{
    // Keeps rendering between 7.2 and 288 dpi. The zoom does not affect the page layout, so
    // redrawing is enough.
    m_yakinlik = std::clamp(oran, 0.1, 4.0);
    goster();
}

void Frm_Serbest_Liste_Preview::yakinlastir(bool yakin)
{
    // Steps multiply and divide by the same factor, so one step in and one out cancel unless a
    // limit was hit.
    setYakinlik(yakin ? m_yakinlik * report::kZoomStep : m_yakinlik / report::kZoomStep);
}

bool Frm_Serbest_Liste_Preview::eventFilter(QObject* nesne, QEvent* olay)
{
    // Ctrl and the wheel over the pages zoom them.
    if (olay->type() == QEvent::Wheel) {
        const auto* teker = static_cast<QWheelEvent*>(olay);
        if (teker->modifiers() & Qt::ControlModifier) {
            // With Ctrl held the event is consumed even when there is no vertical movement, so the
            // view does not scroll.
            if (teker->angleDelta().y() != 0)
                yakinlastir(teker->angleDelta().y() > 0);
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

double Frm_Serbest_Liste_Preview::kenarTwips(int kutu) const
{
    // Gives the margin as of the last duzenle, not what is typed in the box now; an index outside
    // 0 to 3 gives 0.
    return kutu >= 0 && kutu < 4 ? m_kenarTwips[kutu] : 0;
}

void Frm_Serbest_Liste_Preview::Tamam()
{
    duzenle();
    m_panel->hide();
}

void Frm_Serbest_Liste_Preview::Iptal()
{
    m_panel->hide();
}

void Frm_Serbest_Liste_Preview::SayfaAyarlari()
{
    if (m_kopya->pageSetupWithDialog(QStringLiteral("Yazıcı Ayarları")))
        goster();
}

void Frm_Serbest_Liste_Preview::SayfayaGit(const QString& metin)
{
    // The box itself shows text such as "3 / 12", so only the leading number counts. With 12
    // pages, 99 goes to page 12 and 0 to page 1; goster then rewrites the box.
    const int hedef = int(db::leadingNumber(metin));
    m_sayfa = std::clamp(hedef, 1, sayfaSayisi());
    goster();
}

// The keys are the object names given to the toolbar actions in the constructor; an unknown key
// does nothing.
void Frm_Serbest_Liste_Preview::OnizlemeKomutu(const QString& anahtar)
{
    if (anahtar == QStringLiteral("Cmd_Print")) {
        m_kopya->printWithDialog(QString(), QStringLiteral("Yazıcı Ayarları"));
        goster();
    } else if (anahtar == QStringLiteral("Cmd_SinglePage")) {
        m_cokSayfa = false;
        duzenle();
    } else if (anahtar == QStringLiteral("Cmd_MultiPage")) {
        m_cokSayfa = true;
        duzenle();
    } else if (anahtar == QStringLiteral("Cmd_Properties")) {
        m_panel->show();
    } else if (anahtar == QStringLiteral("Cmd_Previous")) {
        if (m_sayfa > 1) {
            --m_sayfa;
            goster();
        }
    } else if (anahtar == QStringLiteral("Cmd_Next")) {
        // Moves by one page in the four-page view too, so pages 1 to 4 are followed by 2 to 5.
        if (m_sayfa < sayfaSayisi()) {
            ++m_sayfa;
            goster();
        }
    } else if (anahtar == QStringLiteral("Cmd_Close")) {
        reject();
    }
}

}  // namespace nuvri::freelists
