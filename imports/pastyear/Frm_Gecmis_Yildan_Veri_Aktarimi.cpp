// The window of the carry-over from an earlier year.
#include "imports/pastyear/Frm_Gecmis_Yildan_Veri_Aktarimi.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/ProgressHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/pastyear/GecmisYilKaynagi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace nuvri {

using namespace gecmisyil;

namespace {

// Drives the dialog that picks a source school and year, ticks what to carry and starts the run.
// Choices refresh in one direction: a year refills the school list, and a school rereads the
// classes of that source. Pressing AKTAR turns the controls into a request and hands it to
// GecmisYilVerileriniAktar, with callbacks that recolour rows, move the bar and write the status
// text. Closing goes through reject, which also closes the databases. Grid rows count from 1 while
// the step and title arrays start at 0, so every lookup subtracts one.
const QColor kCalisanArka(218, 218, 237);
// A finished row gets this background whether it succeeded or failed; the text colour, black or
// red, tells the two apart.
const QColor kBitenArka(255, 255, 200);

// The check mark the toggle buttons show while a press ticks every row.
QPixmap isaretResmi()
{
    QPixmap resim(20, 20);
    // A new QPixmap has undefined pixels, so it is cleared before the antialiased edges are
    // blended onto it.
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QPen kalem(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    QPainterPath yol;
    // Down from (4, 10) to (8, 15), then up to (16, 5), since y grows downwards. The pen is 3
    // wide, so the ink reaches about 1.5 pixels further and still fits in the 20 by 20 picture.
    yol.moveTo(4, 10);
    yol.lineTo(8, 15);
    yol.lineTo(16, 5);
    p.drawPath(yol);
    return resim;
}

// The label is a child of ust, which deletes it. Only the weight of its font changes, so family
// and size stay as inherited.
QLabel* etiket(QWidget* ust, const QString& metin)
{
    auto* e = new QLabel(metin, ust);
    QFont yazi = e->font();
    yazi.setBold(true);
    e->setFont(yazi);
    return e;
}

// Column 1 holds the tick as text in all three grids. Only "1" counts as ticked, so "0" and an
// empty cell both read as unticked.
bool isaretli(const grid::SpreadGrid& g, int satir)
{
    return NullTrim(g.text(satir, 1)) == QStringLiteral("1");
}

}  // namespace

Frm_Gecmis_Yildan_Veri_Aktarimi::Frm_Gecmis_Yildan_Veri_Aktarimi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Gecmis_Yildan_Veri_Aktarimi"));
    setWindowTitle(QStringLiteral("Geçmiş Yıl Bilgilerinin Yeni Yıla Aktarımı"));

    // Source and target.
    auto* kaynakKutusu = new QGroupBox(QStringLiteral("BİLGİ ALINACAK  KURUM BİLGİLERİ"), this);
    m_yillar = new QComboBox(kaynakKutusu);
    m_yillar->setObjectName(QStringLiteral("CMB_ESKI_OGRETIM_YILI"));
    m_okullar = new QComboBox(kaynakKutusu);
    m_okullar->setObjectName(QStringLiteral("CMB_ESKI_KURUM"));
    // The width follows the 30 characters set below and not the longest entry, so a long school
    // name cannot stretch the window when the list is refilled.
    m_okullar->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_okullar->setMinimumContentsLength(30);
    auto* kaynakDuzeni = new QGridLayout(kaynakKutusu);
    kaynakDuzeni->addWidget(etiket(kaynakKutusu, QStringLiteral(" ÖĞRETİM YILI")), 0, 0);
    kaynakDuzeni->addWidget(m_yillar, 0, 1);
    kaynakDuzeni->addWidget(etiket(kaynakKutusu, QStringLiteral(" KURUMU")), 1, 0);
    kaynakDuzeni->addWidget(m_okullar, 1, 1);
    kaynakDuzeni->setColumnStretch(1, 1);

    auto* hedefKutusu = new QGroupBox(QStringLiteral("BİLGİ AKTARILACAK  KURUM BİLGİLERİ"), this);
    m_yeniYil = new QLineEdit(hedefKutusu);
    m_yeniYil->setObjectName(QStringLiteral("TXT_YENI_OGRETIM_YILI"));
    // The target is the school and year of the session. It is shown here only; aktarimIstegi does
    // not pass it on.
    m_yeniYil->setReadOnly(true);
    m_yeniKurum = new QLineEdit(hedefKutusu);
    m_yeniKurum->setObjectName(QStringLiteral("TXT_YENI_KURUM"));
    m_yeniKurum->setReadOnly(true);
    auto* hedefDuzeni = new QGridLayout(hedefKutusu);
    hedefDuzeni->addWidget(etiket(hedefKutusu, QStringLiteral(" ÖĞRETİM YILI")), 0, 0);
    hedefDuzeni->addWidget(m_yeniYil, 0, 1);
    hedefDuzeni->addWidget(etiket(hedefKutusu, QStringLiteral(" KURUMU")), 1, 0);
    hedefDuzeni->addWidget(m_yeniKurum, 1, 1);
    hedefDuzeni->setColumnStretch(1, 1);

    // The 0 is a placeholder until CMB_ESKI_KURUM_Click has read a source and writes the caption
    // again with that source's value.
    m_ayrilanlar = new QCheckBox(AyrilanlarBasligi(0), this);
    m_ayrilanlar->setObjectName(QStringLiteral("CHK_AYRILANLAR_AKTARILMASIN"));

    // The three tick grids, each with the button that ticks or unticks all of its rows.
    m_temel = SutunluListeIzgarasi(this, QStringLiteral("SPR_TEMEL_BILGILER"),
                        {QStringLiteral("SEÇ"), QStringLiteral("TEMEL BİLGİLER AKTARIMI"), QStringLiteral("İŞLEM")},
                        {5, 40, 7}, true);
    m_siniflar = SutunluListeIzgarasi(this, QStringLiteral("SPR_SINIFLAR"),
                           {QStringLiteral("SEÇ"), QStringLiteral("AKTARILACAK SINIFLAR"), QStringLiteral("YENİ SİNİF")},
                           {5, 26, 16}, true);
    // The choices depend on the source, so they are filled in CMB_ESKI_KURUM_Click and not here.
    m_siniflar->setColumnType(3, grid::CellType::Combo);
    m_ogrenci = SutunluListeIzgarasi(this, QStringLiteral("SPR_OGRENCI_BILGILERI"),
                          {QStringLiteral("SEÇ"), QStringLiteral("ÖĞRENCİ AKTARIMI")}, {5, 34}, true);

    // These rows are fixed: row n stands for TemelAdimlar()[n - 1], and aktarimIstegi and the
    // run's callbacks rely on the same numbering. Adding or moving a step shifts them all
    // together.
    m_temel->setMaxRows(kTemelAdimSayisi);
    for (int satir = 1; satir <= kTemelAdimSayisi; ++satir) {
        m_temel->setText(satir, 1, QStringLiteral("0"));
        m_temel->setText(satir, 2, TemelAdimlar()[static_cast<std::size_t>(satir - 1)].baslik);
        // Column 3 is the result mark: "0" until the step has succeeded in a run, then "1".
        m_temel->setText(satir, 3, QStringLiteral("0"));
    }
    m_ogrenci->setMaxRows(kOgrenciGrubuSayisi);
    for (int satir = 1; satir <= kOgrenciGrubuSayisi; ++satir) {
        m_ogrenci->setText(satir, 1, QStringLiteral("0"));
        m_ogrenci->setText(satir, 2, OgrenciGrubuBasliklari()[static_cast<std::size_t>(satir - 1)]);
    }

    // Kept as a member because isaretleriDegistir takes the icon off a button and has to put it
    // back.
    m_isaret = QIcon(isaretResmi());
    auto* resim = new QLabel(this);
    resim->setObjectName(QStringLiteral("IMG_CHECK"));
    resim->setPixmap(isaretResmi());
    resim->hide();
    const QString ipucu = QStringLiteral("Bütün satırları işaretler ya da işaretlerini kaldırır");
    m_temelDugmesi = DugmeOlustur(this, QStringLiteral("TÜMÜ"), QStringLiteral("CMD_CHK_TEMEL"));
    m_sinifDugmesi = DugmeOlustur(this, QStringLiteral("TÜMÜ"), QStringLiteral("CMD_CHK_SINIF"));
    m_ogrenciDugmesi = DugmeOlustur(this, QStringLiteral("TÜMÜ"), QStringLiteral("CMD_CHK_OGRENCI"));
    // All three start with the check mark, which matches their toggle flags starting as false.
    for (QPushButton* d : {m_temelDugmesi, m_sinifDugmesi, m_ogrenciDugmesi}) {
        d->setIcon(m_isaret);
        d->setToolTip(ipucu);
    }

    // Stacks a grid over its button. The grid takes the spare height, and the stretch after the
    // button keeps it at the left at its own width.
    const auto sutun = [this](grid::SpreadGrid* g, QPushButton* d) {
        auto* duzen = new QVBoxLayout;
        duzen->addWidget(g, 1);
        auto* alt = new QHBoxLayout;
        alt->addWidget(d);
        alt->addStretch();
        duzen->addLayout(alt);
        return duzen;
    };
    auto* izgaralar = new QHBoxLayout;
    // The factors 5, 5 and 4 share out the width, so the student grid, with two columns instead of
    // three, gets a little less.
    izgaralar->addLayout(sutun(m_temel, m_temelDugmesi), 5);
    izgaralar->addLayout(sutun(m_siniflar, m_sinifDugmesi), 5);
    izgaralar->addLayout(sutun(m_ogrenci, m_ogrenciDugmesi), 4);

    m_ilerleme = new QLabel(this);
    m_ilerleme->setObjectName(QStringLiteral("PicStatus"));
    m_ilerleme->setFixedHeight(22);
    m_ilerleme->setFrameShape(QFrame::Panel);
    m_ilerleme->setFrameShadow(QFrame::Sunken);
    m_aciklama = new QLabel(this);
    m_aciklama->setObjectName(QStringLiteral("LBL_ACIKLAMA"));
    m_aciklama->setMinimumWidth(420);
    QPushButton* aktar = DugmeOlustur(this, QStringLiteral("AKTAR"), QStringLiteral("Cmd_Aktar"));
    m_iptal = DugmeOlustur(this, QStringLiteral("İptal"), QStringLiteral("Cmd_Iptal"));
    // Usable only during a run: Cmd_Aktar_Click lends it to UzunIslem and disables it again once
    // the run has returned.
    m_iptal->setEnabled(false);
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("Cmd_Cikis"));
    aktar->setDefault(true);
    aktar->setMinimumWidth(110);
    cikis->setMinimumWidth(110);
    auto* altSatir = new QHBoxLayout;
    altSatir->addWidget(m_aciklama, 1);
    altSatir->addWidget(aktar);
    altSatir->addWidget(m_iptal);
    altSatir->addWidget(cikis);

    auto* ustSatir = new QHBoxLayout;
    ustSatir->addWidget(kaynakKutusu, 1);
    ustSatir->addWidget(hedefKutusu, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ustSatir);
    duzen->addWidget(m_ayrilanlar);
    duzen->addLayout(izgaralar, 1);
    duzen->addWidget(m_ilerleme);
    duzen->addLayout(altSatir);
    resize(1180, 720);

    // Each call places the second widget straight after the first, so the pairs have to stay one
    // unbroken chain in this order. A new control needs a link to both of its neighbours.
    setTabOrder(m_yillar, m_okullar);
    setTabOrder(m_okullar, m_ayrilanlar);
    setTabOrder(m_ayrilanlar, m_temel->table());
    setTabOrder(m_temel->table(), m_temelDugmesi);
    setTabOrder(m_temelDugmesi, m_siniflar->table());
    setTabOrder(m_siniflar->table(), m_sinifDugmesi);
    setTabOrder(m_sinifDugmesi, m_ogrenci->table());
    setTabOrder(m_ogrenci->table(), m_ogrenciDugmesi);
    setTabOrder(m_ogrenciDugmesi, aktar);
    setTabOrder(aktar, m_iptal);
    setTabOrder(m_iptal, cikis);

    // The new index is dropped because the handlers read the current text of the boxes themselves.
    // That also lets the fill methods call them directly.
    connect(m_yillar, &QComboBox::currentIndexChanged, this, [this] { CMB_ESKI_OGRETIM_YILI_Click(); });
    connect(m_okullar, &QComboBox::currentIndexChanged, this, [this] { CMB_ESKI_KURUM_Click(); });
    connect(m_temelDugmesi, &QPushButton::clicked, this, &Frm_Gecmis_Yildan_Veri_Aktarimi::CMD_CHK_TEMEL_Click);
    connect(m_sinifDugmesi, &QPushButton::clicked, this, &Frm_Gecmis_Yildan_Veri_Aktarimi::CMD_CHK_SINIF_Click);
    connect(m_ogrenciDugmesi, &QPushButton::clicked, this, &Frm_Gecmis_Yildan_Veri_Aktarimi::CMD_CHK_OGRENCI_Click);
    connect(aktar, &QPushButton::clicked, this, &Frm_Gecmis_Yildan_Veri_Aktarimi::Cmd_Aktar_Click);
    connect(cikis, &QPushButton::clicked, this, &Frm_Gecmis_Yildan_Veri_Aktarimi::Cmd_Cikis_Click);

    // Load.
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
    // Must come before yillariDoldur, which reads the years from kurumDb().
    VeritabaniAc();
    const OturumBilgisi& o = oturum();
    m_yeniKurum->setText(o.gOkulNo + QLatin1Char('-') + o.gOkulAdi);
    m_yeniYil->setText(o.gDersYili);
    yillariDoldur();
    ImlecNormal();
}

// Fills the year list and selects the suggested year. If the query fails, the warning is shown and
// the list is left empty; the refresh still goes on, so the school list is emptied too.
void Frm_Gecmis_Yildan_Veri_Aktarimi::yillariDoldur()
{
    QStringList yillar;
    try {
        yillar = KaynakDersYillari(kurumDb());
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
    }
    {
        // Clearing, filling and selecting could each fire currentIndexChanged and reload the
        // schools for a passing state. With the signals held back, the one call below does the
        // work once, on the final choice.
        const QSignalBlocker kilit(m_yillar);
        m_yillar->clear();
        m_yillar->addItems(yillar);
        m_yillar->setCurrentIndex(OnerilenDersYili(yillar, oturum().gDersYili));
    }
    // Called by hand because the blocked signals did not do it.
    CMB_ESKI_OGRETIM_YILI_Click();
}

// Refills the schools for the chosen year and selects the suggested one. With no year the query is
// skipped, and after a failed query the list is empty as well, so schools of the previous year
// never remain.
void Frm_Gecmis_Yildan_Veri_Aktarimi::CMB_ESKI_OGRETIM_YILI_Click()
{
    QStringList okullar;
    if (!m_yillar->currentText().isEmpty()) {
        try {
            okullar = KaynakOkullari(kurumDb(), m_yillar->currentText());
        } catch (const db::Error& e) {
            ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
        }
    }
    {
        const QSignalBlocker kilit(m_okullar);
        m_okullar->clear();
        m_okullar->addItems(okullar);
        m_okullar->setCurrentIndex(OnerilenOkul(okullar, oturum().gOkulNo));
    }
    // Runs even when no school was found, so that the class grid is emptied along with the list.
    CMB_ESKI_KURUM_Click();
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::CMB_ESKI_KURUM_Click()
{
    ui::BusyCursor kum;
    // Emptied before the read, so that a failed read or a missing file leaves no classes of the
    // previous school to be ticked and sent.
    m_siniflar->setMaxRows(0);
    KaynakBilgisi kaynak;
    try {
        kaynak = KaynakOku(OkulNumarasi(m_okullar->currentText()), m_yillar->currentText());
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("VERİ DOSYASI OKUNAMADI...\n\n") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("UYARI"));
        return;
    }
    if (!kaynak.dosyaVar)
        return;
    // The blank first choice matches the empty text each row starts with, so no new class is
    // preset.
    m_siniflar->setColumnComboItems(3, QStringList{QString()} + kaynak.yeniSinifSecenekleri);
    m_siniflar->setMaxRows(static_cast<int>(kaynak.siniflar.size()));
    int satir = 0;
    for (const QString& kod : kaynak.siniflar) {
        ++satir;
        // Classes start ticked, unlike the rows of the two fixed grids, which start at "0".
        m_siniflar->setText(satir, 1, QStringLiteral("1"));
        m_siniflar->setText(satir, 2, kod);
        m_siniflar->setText(satir, 3, QString());
    }
    // Kept because aktarimIstegi sends it along with the request; the caption shows the same
    // value.
    m_sgkIsletmeOkul = kaynak.sgkIsletmeOkul;
    m_ayrilanlar->setText(AyrilanlarBasligi(m_sgkIsletmeOkul));
}

// Flips the flag and writes it to every row, whatever the rows held before. With the flag false
// and ticks 1, 0, 1, one press gives 1, 1, 1 and the next gives 0, 0, 0. Ticking single rows by
// hand does not change the flag.
void Frm_Gecmis_Yildan_Veri_Aktarimi::isaretleriDegistir(grid::SpreadGrid& g, QPushButton& d, bool& isaretli)
{
    // In this method isaretli is the button's flag and hides the helper function of the same name.
    isaretli = !isaretli;
    // The icon tells what the next press will do: the check mark while it would tick, none while
    // it would untick.
    d.setIcon(isaretli ? QIcon() : m_isaret);
    for (int satir = 1; satir <= g.maxRows(); ++satir)
        g.setText(satir, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::CMD_CHK_TEMEL_Click()
{
    isaretleriDegistir(*m_temel, *m_temelDugmesi, m_temelIsaretli);
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::CMD_CHK_SINIF_Click()
{
    isaretleriDegistir(*m_siniflar, *m_sinifDugmesi, m_sinifIsaretli);
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::CMD_CHK_OGRENCI_Click()
{
    isaretleriDegistir(*m_ogrenci, *m_ogrenciDugmesi, m_ogrenciIsaretli);
}

// Copies the controls into a plain request. The run works from this copy, so later changes in the
// grids do not alter what is carried.
GecmisYilAktarimIstegi Frm_Gecmis_Yildan_Veri_Aktarimi::aktarimIstegi() const
{
    GecmisYilAktarimIstegi istek;
    istek.kaynakOkulNo = OkulNumarasi(m_okullar->currentText());
    istek.kaynakDersYili = m_yillar->currentText();
    for (int satir = 1; satir <= kTemelAdimSayisi; ++satir)
        istek.temelAdimlar[static_cast<std::size_t>(satir - 1)] = isaretli(*m_temel, satir);
    OgrenciAktarimSecenekleri& o = istek.ogrenci;
    for (int satir = 1; satir <= m_siniflar->maxRows(); ++satir) {
        const QString kod = NullTrim(m_siniflar->text(satir, 2));
        // Every class goes into siniflar with its new class, but only the ticked ones go into
        // isaretliSiniflar. With 9A ticked and 9B not, siniflar has both pairs and
        // isaretliSiniflar has 9A alone.
        o.siniflar.append({kod, NullTrim(m_siniflar->text(satir, 3))});
        if (isaretli(*m_siniflar, satir))
            o.isaretliSiniflar << kod;
    }
    o.ayrilanlarAktarilmasin = m_ayrilanlar->isChecked();
    o.sgkIsletmeOkul = m_sgkIsletmeOkul;
    for (int satir = 1; satir <= kOgrenciGrubuSayisi; ++satir)
        o.gruplar[static_cast<std::size_t>(satir - 1)] = isaretli(*m_ogrenci, satir);
    return istek;
}

// Colours the title in column 2 only; the tick and the result mark keep their look.
void Frm_Gecmis_Yildan_Veri_Aktarimi::hucreRengi(grid::SpreadGrid& g, int satir, const QColor& arka, const QColor& yazi)
{
    g.setCellBackColor(satir, 2, arka);
    g.setCellForeColor(satir, 2, yazi);
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::durumYaz(const QString& metin)
{
    // The run holds the event loop inside the click handler, so an ordinary update could wait
    // until the run is over. The repaint draws the text at once.
    m_aciklama->setText(metin);
    m_aciklama->repaint();
}

// Runs the whole carry-over before returning. The callbacks hold this and the local islem by
// reference, which works because they are called only inside GecmisYilVerileriniAktar; they must
// not be kept beyond it.
void Frm_Gecmis_Yildan_Veri_Aktarimi::Cmd_Aktar_Click()
{
    // The run needs the databases open, and reject closes them.
    if (!acikVeritabanlari().gVeritabaniAcik)
        VeritabaniAc();
    const GecmisYilAktarimIstegi istek = aktarimIstegi();
    AktarimGozlemcisi g;
    // Once the clerk has confirmed, the run shows its bar and its "İptal" beside it.
    std::unique_ptr<UzunIslem> islem;
    // Called only after the checks and the confirmation, so a refused run leaves the result marks
    // of the last one in place.
    g.basliyor = [this, &islem] {
        for (int satir = 1; satir <= m_temel->maxRows(); ++satir)
            m_temel->setText(satir, 3, QStringLiteral("0"));
        // The total of 100 goes with the whole percentages that the ilerleme callback reports.
        islem = std::make_unique<UzunIslem>(UzunIslem::Cerceve{nullptr, nullptr, nullptr, m_iptal},
                                            100, windowTitle());
    };
    g.temelAdimBasliyor = [this](int satir) { hucreRengi(*m_temel, satir, kCalisanArka, Qt::blue); };
    // A failed or cancelled step keeps its "0" and turns red. The repaint shows this before the
    // next step occupies the thread.
    g.temelAdimBitti = [this](int satir, bool basarili) {
        if (basarili)
            m_temel->setText(satir, 3, QStringLiteral("1"));
        hucreRengi(*m_temel, satir, kBitenArka, basarili ? QColor(Qt::black) : QColor(Qt::red));
        m_temel->repaint();
    };
    // The ticked groups are carried in a single step, so they are all marked as running together.
    g.ogrenciAdimiBasliyor = [this] {
        for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir)
            if (isaretli(*m_ogrenci, satir))
                hucreRengi(*m_ogrenci, satir, kCalisanArka, Qt::blue);
    };
    // One result covers all the groups, since they share a transaction. Every row gets the
    // finished background, but red is kept for rows that were ticked when the step failed.
    g.ogrenciAdimiBitti = [this](bool basarili) {
        for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir)
            hucreRengi(*m_ogrenci, satir, kBitenArka,
                       basarili || !isaretli(*m_ogrenci, satir) ? QColor(Qt::black) : QColor(Qt::red));
    };
    g.ilerleme = [this, &islem](double oran) {
        IlerlemeGoster(m_ilerleme, oran, oran <= 0.0);
        // The share is cut to a whole percentage: 0.425 gives 42.
        if (islem)
            islem->adim(static_cast<int>(oran * 100), m_aciklama->text());
    };
    g.durum = [this](const QString& metin) { durumYaz(metin); };

    const GecmisYilAktarimSonucu sonuc = GecmisYilVerileriniAktar(istek, g);
    // Ended before the button is disabled, so the button is left disabled whatever UzunIslem does
    // to it on closing.
    islem.reset();
    m_iptal->setEnabled(false);
    // Durduruldu means the clerk chose not to go on after a failed step, and the window closes.
    // After a cancel it stays open, so the run can be started again.
    if (sonuc.durum == GecmisYilAktarimSonucu::Durum::Durduruldu)
        reject();
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::Cmd_Cikis_Click()
{
    reject();
}

void Frm_Gecmis_Yildan_Veri_Aktarimi::reject()
{
    // Every way of closing ends here, so the databases are closed whichever one was used.
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
