/*
 * Lets the user define lists of table fields under a name, run them against the year database and
 * print or export the result. Fields move between the remaining grid (m_alanlar) and the chosen
 * grid (m_secilenler); the chosen rows are the definition that ListeKaydet stores, ListeAc
 * restores and ListeAl runs into m_sonuc. The row numbers m_seciliSatir, m_acikSatir,
 * m_alanIsareti and m_secimIsareti are shared by nearly all steps, count from 1 with 0 for none,
 * and must be corrected whenever rows are deleted or moved.
 */
#include "freelists/Form_Serbest_Listeleme.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "freelists/Frm_Serbest_Liste_Preview.h"
#include "freelists/SerbestListeAktarim.h"
#include "freelists/SerbestListeDeposu.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace nuvri::freelists {

namespace {

// Colours set by isaretleriBoya: the marked field or opened list, a plain row, and the selected
// list.
const QColor kIsaretRengi(222, 126, 152);
const QColor kDuzRenk(8, 0, 0);
const QColor kSeciliRenk(255, 0, 255);

// Columns of the chosen grid, counted from 1 as SpreadGrid does. The order must match the headings
// given in the constructor. TipKodu and Boy are hidden and travel with the row, so that a field
// can go back to the remaining grid without asking the database again.
enum SecimSutunu { AlanAdi = 1, AlanTipi, Baslangic, Bitis, Baslik, TipKodu, Boy };

grid::SpreadGrid* izgara(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(ad);
    g->setMaxCols(int(basliklar.size()));
    // Row 0 holds the headings, so they stay when the number of rows is set to 0 below.
    for (int c = 1; c <= basliklar.size(); ++c)
        g->setText(0, c, basliklar[c - 1]);
    g->setMaxRows(0);
    g->applyLightColours();
    return g;
}

}  // namespace

Form_Serbest_Listeleme::Form_Serbest_Listeleme(const SerbestListeKonusu& konu, QWidget* parent)
    : QDialog(parent), m_konu(konu)
{
    setObjectName(konu.pencereAdi);
    setWindowTitle(konu.baslik);

    auto* mevcut = new QGroupBox(QStringLiteral(" Mevcut Listeler "), this);
    mevcut->setObjectName(QStringLiteral("Frame1_0"));
    m_adlar = izgara(mevcut, QStringLiteral("vaSpread1"), {QStringLiteral("Listeler")});
    m_adlar->setColWidth(1, 24);
    m_sonuc = izgara(mevcut, QStringLiteral("vaSpread4"), {});
    // A click on a heading is handled by SonucuSirala, connected below; the grid's own sorting
    // would act on the same click.
    m_sonuc->setHeaderClickSorts(false);
    auto* mevcutDuzen = new QHBoxLayout(mevcut);
    mevcutDuzen->addWidget(m_adlar, 1);
    mevcutDuzen->addWidget(m_sonuc, 4);

    m_secimCercevesi = new QGroupBox(this);
    m_secimCercevesi->setObjectName(QStringLiteral("Frame1_1"));
    // The two hidden columns carry the field's type code and width, which secileneTasi reads.
    m_alanlar = izgara(m_secimCercevesi, QStringLiteral("vaSpread2"),
                       {QStringLiteral("Kalan Alanlar"), QString(), QString()});
    m_alanlar->setColWidth(1, 26);
    m_alanlar->setColHidden(2, true);
    m_alanlar->setColHidden(3, true);
    m_secilenler = izgara(m_secimCercevesi, QStringLiteral("vaSpread3"),
                          {QStringLiteral("Alan Adı"), QStringLiteral("Alan Tipi"),
                           QStringLiteral("Başlangıç"), QStringLiteral("Bitiş"),
                           QStringLiteral("Başlık"), QString(), QStringLiteral("Tip")});
    m_secilenler->setColWidth(AlanAdi, 24);
    m_secilenler->setColWidth(AlanTipi, 10);
    m_secilenler->setColWidth(Baslangic, 12);
    m_secilenler->setColWidth(Bitis, 12);
    m_secilenler->setColWidth(Baslik, 22);
    m_secilenler->setColHidden(TipKodu, true);
    m_secilenler->setColHidden(Boy, true);

    m_ekle = DugmeOlustur(m_secimCercevesi, QStringLiteral(">"), QStringLiteral("Command3"));
    auto* hepsiniEkle = DugmeOlustur(m_secimCercevesi, QStringLiteral(">>"), QStringLiteral("Command1"));
    auto* cikar = DugmeOlustur(m_secimCercevesi, QStringLiteral("<"), QStringLiteral("Command4"));
    auto* hepsiniCikar = DugmeOlustur(m_secimCercevesi, QStringLiteral("<<"), QStringLiteral("Command2"));
    auto* yukari = DugmeOlustur(m_secimCercevesi, QStringLiteral("Yukarı"), QStringLiteral("Command5"));
    auto* asagi = DugmeOlustur(m_secimCercevesi, QStringLiteral("Aşağı"), QStringLiteral("Command6"));
    auto* tasimaDuzeni = new QVBoxLayout;
    tasimaDuzeni->addWidget(new QLabel(QStringLiteral("Alan Seç"), m_secimCercevesi));
    for (auto* d : {m_ekle, hepsiniEkle, cikar, hepsiniCikar})
        tasimaDuzeni->addWidget(d);
    tasimaDuzeni->addStretch();
    auto* siraDuzeni = new QVBoxLayout;
    siraDuzeni->addWidget(new QLabel(QStringLiteral("Tablo Sırası Belirle"), m_secimCercevesi));
    siraDuzeni->addWidget(yukari);
    siraDuzeni->addWidget(asagi);
    siraDuzeni->addStretch();
    auto* secimDuzeni = new QHBoxLayout(m_secimCercevesi);
    secimDuzeni->addWidget(m_alanlar, 2);
    secimDuzeni->addLayout(tasimaDuzeni);
    secimDuzeni->addWidget(m_secilenler, 5);
    secimDuzeni->addLayout(siraDuzeni);

    m_yeni = DugmeOlustur(this, QStringLiteral("Yeni Liste"), QStringLiteral("Cmd_Yeni"));
    m_ac = DugmeOlustur(this, QStringLiteral("Liste Aç"), QStringLiteral("Cmd_Goster"));
    m_kaydet = DugmeOlustur(this, QStringLiteral("Liste Kaydet"), QStringLiteral("Cmd_Kaydet"));
    m_sil = DugmeOlustur(this, QStringLiteral("Liste Sil"), QStringLiteral("Cmd_Sil"));
    m_al = DugmeOlustur(this, QStringLiteral("Liste Al"), QStringLiteral("cmdGoster"));
    m_dokum = DugmeOlustur(this, QStringLiteral("Döküm Al"), QStringLiteral("cmdYazdir"));
    m_excel = DugmeOlustur(this, QStringLiteral("Excele Aktar"), QStringLiteral("cmdExAktar"));
    auto* cik = DugmeOlustur(this, QStringLiteral("&Çıkış"), QStringLiteral("cmdCik"));
    m_toplam = new QLabel(QStringLiteral("0"), this);
    m_toplam->setObjectName(QStringLiteral("Label1_3"));
    auto* alt = new QHBoxLayout;
    for (auto* d : {m_yeni, m_ac, m_kaydet, m_sil, m_al, m_dokum, m_excel})
        alt->addWidget(d);
    // Without this box in the subject m_ayrilan stays null, so ListeAl tests the pointer before
    // reading it.
    if (konu.ayrilanKutusu) {
        m_ayrilan = new QCheckBox(QStringLiteral("Ayrılan Öğrenciler Çıkmasın"), this);
        m_ayrilan->setObjectName(QStringLiteral("chk_ayrilanOgrenciler"));
        alt->addWidget(m_ayrilan);
    }
    alt->addStretch();
    alt->addWidget(new QLabel(QStringLiteral("Satır Genişliği"), this));
    alt->addWidget(m_toplam);
    alt->addWidget(cik);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(mevcut, 3);
    duzen->addWidget(m_secimCercevesi, 3);
    duzen->addLayout(alt);

    connect(m_yeni, &QPushButton::clicked, this, &Form_Serbest_Listeleme::YeniListe);
    connect(m_ac, &QPushButton::clicked, this, &Form_Serbest_Listeleme::ListeAc);
    connect(m_kaydet, &QPushButton::clicked, this, &Form_Serbest_Listeleme::ListeKaydet);
    connect(m_sil, &QPushButton::clicked, this, &Form_Serbest_Listeleme::ListeSil);
    connect(m_al, &QPushButton::clicked, this, &Form_Serbest_Listeleme::ListeAl);
    connect(m_dokum, &QPushButton::clicked, this, &Form_Serbest_Listeleme::DokumAl);
    connect(m_excel, &QPushButton::clicked, this, &Form_Serbest_Listeleme::ExceleAktar);
    connect(m_ekle, &QPushButton::clicked, this, &Form_Serbest_Listeleme::Ekle);
    connect(hepsiniEkle, &QPushButton::clicked, this, &Form_Serbest_Listeleme::HepsiniEkle);
    connect(cikar, &QPushButton::clicked, this, &Form_Serbest_Listeleme::Cikar);
    connect(hepsiniCikar, &QPushButton::clicked, this, &Form_Serbest_Listeleme::HepsiniCikar);
    connect(yukari, &QPushButton::clicked, this, &Form_Serbest_Listeleme::Yukari);
    connect(asagi, &QPushButton::clicked, this, &Form_Serbest_Listeleme::Asagi);
    connect(cik, &QPushButton::clicked, this, [this] {
        VeritabaniKapat();
        reject();
    });

    // QTableWidget counts rows and columns from 0, SpreadGrid and the methods here from 1, hence
    // the + 1 in these handlers.
    connect(m_adlar->table(), &QTableWidget::cellClicked, this,
            [this](int r, int) { ListeSec(r + 1); });
    connect(m_alanlar->table(), &QTableWidget::cellClicked, this,
            [this](int r, int) { AlanIsaretle(r + 1); });
    connect(m_secilenler->table(), &QTableWidget::cellClicked, this, [this](int r, int c) {
        // Only a click on the field name marks the row; the other columns are left for editing the
        // limits and the heading.
        if (c + 1 == AlanAdi)
            SecimIsaretle(r + 1);
    });
    connect(m_adlar, &grid::SpreadGrid::cellChanged, this, [this](int r, int c) {
        // Cuts a name that is too long. Should setText raise cellChanged again, the cut text no
        // longer exceeds the limit, so the handler does not go round in circles.
        if (m_adlar->text(r, c).size() > kListeAdiUzunlugu)
            m_adlar->setText(r, c, m_adlar->text(r, c).left(kListeAdiUzunlugu));
        m_kaydet->setEnabled(true);
    });
    connect(m_secilenler, &grid::SpreadGrid::cellChanged, this, [this](int r, int c) {
        // The heading has its own length limit; the other columns share the one for the limits.
        const int sinir = c == Baslik ? kBaslikUzunlugu : kSinirUzunlugu;
        if (m_secilenler->text(r, c).size() > sinir)
            m_secilenler->setText(r, c, m_secilenler->text(r, c).left(sinir));
        m_kaydet->setEnabled(true);
    });
    // Ticking a check cell is reported as buttonClicked, so it needs its own connection to turn
    // saving on.
    connect(m_secilenler, &grid::SpreadGrid::buttonClicked, this,
            [this](int, int) { m_kaydet->setEnabled(true); });
    connect(m_sonuc, &grid::SpreadGrid::headerClicked, this,
            [this](int c) { SonucuSirala(*m_sonuc, c, true); });
    connect(m_sonuc, &grid::SpreadGrid::headerRightClicked, this,
            [this](int c) { SonucuSirala(*m_sonuc, c, false); });

    resize(1100, 720);
    FormuOrtala(this);

    // Opening: the year database, the subject's definition file, the stored names.
    ui::dialogs().beginBusy();
    VeritabaniAc();
    m_depo = std::make_unique<SerbestListeDeposu>(oturum().gProgramYolu, m_konu);
    const QStringList adlar = m_depo->listeAdlari();
    m_adlar->setMaxRows(int(adlar.size()));
    for (int r = 1; r <= adlar.size(); ++r) {
        m_adlar->setText(r, 1, adlar[r - 1]);
        // A locked name is a stored list. The lock is the only sign that tells it from a new list
        // not yet saved, and bekleyenVar, ListeSil and ListeKaydet rely on it.
        m_adlar->setLocked(r, 1, true);
    }
    izgaralariBosalt();
    m_sil->setEnabled(!adlar.isEmpty());
    // Turned off after the grids are filled, so that a cellChanged raised by the filling cannot
    // leave the button on.
    m_kaydet->setEnabled(false);
    m_al->setEnabled(false);
    m_dokum->setEnabled(false);
    m_excel->setEnabled(m_konu.excelHepAcik);
    ui::dialogs().endBusy();
}

// Defined here, where SerbestListeDeposu is a complete type, as the unique_ptr needs that to
// delete it.
Form_Serbest_Listeleme::~Form_Serbest_Listeleme() = default;

QPushButton* Form_Serbest_Listeleme::dugme(const QString& ad) const
{
    // Looks a button up by the object name given in the constructor, such as \"Cmd_Kaydet\"; an
    // unknown name gives null.
    return findChild<QPushButton*>(ad);
}

QString Form_Serbest_Listeleme::satirGenisligi() const
{
    return m_toplam->text();
}

void Form_Serbest_Listeleme::mesaj(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Dikkat"));
}

void Form_Serbest_Listeleme::excelDurumu(bool acik)
{
    // For a subject whose Excel button is always open the constructor's setting stands and calls
    // to this method change nothing.
    if (!m_konu.excelHepAcik)
        m_excel->setEnabled(acik);
}

// Tells whether an unsaved new list is waiting. Looking at the last row is enough, since YeniListe
// adds its row at the end and refuses a second one.
bool Form_Serbest_Listeleme::bekleyenVar() const
{
    const int n = m_adlar->maxRows();
    return n > 0 && !m_adlar->isLocked(n, 1);
}

void Form_Serbest_Listeleme::izgaralariBosalt()
{
    m_alanlar->setMaxRows(0);
    m_secilenler->setMaxRows(0);
    m_sonuc->setMaxRows(0);
    m_sonuc->setMaxCols(0);
    // The marks are row numbers in the grids just emptied and the total is the sum of their
    // widths, so they have to go back to 0 together with the rows. The list names and their two
    // row numbers are left as they are.
    m_alanIsareti = 0;
    m_secimIsareti = 0;
    m_toplamBoy = 0;
    m_toplam->setText(QStringLiteral("0"));
}

void Form_Serbest_Listeleme::toplamaEkle(int boy)
{
    // boy is negative when a field goes back. The label is written together with the sum, so
    // satirGenisligi, which reads the label, agrees with it.
    m_toplamBoy += boy;
    m_toplam->setText(QString::number(m_toplamBoy));
}

// Colours the three grids anew from the stored row numbers. Colours belong to cells and do not
// follow a mark, so this has to run after each change of a mark or a move of rows. A list that is
// both selected and opened gets the colour of the selected one.
void Form_Serbest_Listeleme::isaretleriBoya()
{
    for (int r = 1; r <= m_alanlar->maxRows(); ++r)
        m_alanlar->setCellForeColor(r, 1, r == m_alanIsareti ? kIsaretRengi : kDuzRenk);
    for (int r = 1; r <= m_secilenler->maxRows(); ++r)
        m_secilenler->setCellForeColor(r, AlanAdi, r == m_secimIsareti ? kIsaretRengi : kDuzRenk);
    for (int r = 1; r <= m_adlar->maxRows(); ++r) {
        m_adlar->setCellBackColor(r, 1, QColor(Qt::white));
        m_adlar->setCellForeColor(r, 1, r == m_seciliSatir ? kSeciliRenk
                                        : r == m_acikSatir ? kIsaretRengi : kDuzRenk);
    }
}

void Form_Serbest_Listeleme::ListeSec(int satir)
{
    if (satir < 1 || satir > m_adlar->maxRows())
        return;
    // Another row drops the fields and the result shown for the former list and closes the buttons
    // that need them; its own fields come only with ListeAc. A click on the same row keeps
    // everything.
    if (satir != m_seciliSatir) {
        izgaralariBosalt();
        m_dokum->setEnabled(false);
        m_al->setEnabled(false);
        excelDurumu(false);
        m_seciliSatir = satir;
    }
    isaretleriBoya();
}

// Fills the remaining grid with the fields of the subject's table that carry the prefix and are
// not on the exclusion list, both compared without regard to case. If the table is not found the
// grid stays empty.
void Form_Serbest_Listeleme::alanlariDoldur()
{
    m_alanlar->setMaxRows(0);
    const auto tablo = ogrenciDb().table(m_konu.tablo);
    if (!tablo)
        return;
    for (const auto& alan : tablo->fields) {
        bool disarida = !alan.name.startsWith(m_konu.onek, Qt::CaseInsensitive);
        for (const auto& ad : m_konu.disaridaKalanlar)
            disarida = disarida || alan.name.compare(ad, Qt::CaseInsensitive) == 0;
        if (disarida)
            continue;
        const int r = m_alanlar->maxRows() + 1;
        m_alanlar->setMaxRows(r);
        // The prefix is cut off by its length: with a prefix of 3 characters the shown name begins
        // at the fourth. Stored definitions use this short name, as ListeAc compares it with this
        // column.
        m_alanlar->setText(r, 1, alan.name.mid(m_konu.onek.size()));
        m_alanlar->setText(r, 2, QString::number(int(alan.type)));
        m_alanlar->setText(r, 3, QString::number(AlanBoyu(alan)));
        m_alanlar->setLocked(r, 1, true);
    }
    isaretleriBoya();
}

// Appends a copy of a remaining field to the chosen grid and adds its width to the total. The
// source row is not deleted here; each caller does that, since HepsiniEkle walks over the rows
// while they are being copied.
void Form_Serbest_Listeleme::secileneTasi(int alanSatiri)
{
    const QString ad = m_alanlar->text(alanSatiri, 1);
    const int kod = m_alanlar->text(alanSatiri, 2).toInt();
    const int boy = m_alanlar->text(alanSatiri, 3).toInt();
    const int r = m_secilenler->maxRows() + 1;
    m_secilenler->setMaxRows(r);
    m_secilenler->setText(r, AlanAdi, ad);
    m_secilenler->setText(r, AlanTipi, TipMetni(kod));
    // A type without a text of its own, and type code 1, get check cells instead of text limits.
    const bool kutu = TipMetni(kod).isEmpty() || kod == 1;
    for (int c : {int(Baslangic), int(Bitis)})
        m_secilenler->setCellType(r, c, kutu ? grid::CellType::Check : grid::CellType::Text);
    // Code 1 starts with the first box clear and the second ticked; ListeAc then puts the stored
    // values over it.
    if (kod == 1) {
        m_secilenler->setChecked(r, Baslangic, false);
        m_secilenler->setChecked(r, Bitis, true);
    }
    // The heading offered is the field name with spaces for underscores: Veli_Adi becomes \"Veli
    // Adi\". It is cut to the limit of the heading column.
    m_secilenler->setText(r, Baslik, QString(ad).replace(QLatin1Char('_'), QLatin1Char(' ')).left(kBaslikUzunlugu));
    m_secilenler->setText(r, TipKodu, QString::number(kod));
    m_secilenler->setText(r, Boy, QString::number(boy));
    m_secilenler->setLocked(r, AlanAdi, true);
    m_secilenler->setLocked(r, AlanTipi, true);
    m_secilenler->goToCell(r, AlanAdi);
    toplamaEkle(boy);
}

void Form_Serbest_Listeleme::YeniListe()
{
    Aktif_Liste_Adi.clear();
    // Only one new list can be waiting at a time, because bekleyenVar examines the last row alone.
    if (bekleyenVar()) {
        mesaj(QStringLiteral("Lütfen Yeni Liste Oluşturma İşlemini Tamamlayıp Tekrar Deneyiniz!"));
        return;
    }
    const int r = m_adlar->maxRows() + 1;
    m_adlar->setMaxRows(r);
    // The open lock marks the row as a new list until ListeKaydet closes it.
    m_adlar->setLocked(r, 1, false);
    m_adlar->setFocus();
    m_adlar->goToCell(r, 1);
    // Set before alanlariDoldur, whose repainting uses both row numbers.
    m_acikSatir = r;
    m_seciliSatir = r;
    izgaralariBosalt();
    alanlariDoldur();
    m_kaydet->setEnabled(true);
    m_sil->setEnabled(true);
}

// Drops the waiting new row when the user opens another list. It stays if it is itself the
// selected row or the only one. Because it is the last row, deleting it shifts no other row
// number, and m_seciliSatir stays valid.
void Form_Serbest_Listeleme::bekleyenSatiriKaldir()
{
    if (bekleyenVar() && m_adlar->maxRows() > 1 && m_seciliSatir != m_adlar->maxRows()) {
        if (m_acikSatir == m_adlar->maxRows())
            m_acikSatir = 0;
        m_adlar->deleteRows(m_adlar->maxRows());
    }
}

void Form_Serbest_Listeleme::ListeAc()
{
    // Without a valid selection the grid's active row is taken; if that gives none either, nothing
    // is opened.
    if (m_seciliSatir < 1 || m_seciliSatir > m_adlar->maxRows())
        m_seciliSatir = m_adlar->activeRow();
    if (m_seciliSatir < 1)
        return;
    bekleyenSatiriKaldir();
    const QString ad = m_adlar->text(m_seciliSatir, 1).trimmed();
    izgaralariBosalt();
    m_acikSatir = m_seciliSatir;
    alanlariDoldur();
    m_secimCercevesi->setTitle(ad.isEmpty() ? QString()
                                            : ad + QStringLiteral(" Listesinde Yer Alacak Alanların Seçimi"));
    Aktif_Liste_Adi = ad;

    int siraSutunu = 0;
    for (const auto& sutun : m_depo->tanimOku(ad)) {
        int alanSatiri = 0;
        // Looks for the stored field among those still remaining and stops at the first match; 0
        // means that the table does not offer it.
        for (int r = 1; r <= m_alanlar->maxRows() && alanSatiri == 0; ++r)
            alanSatiri = m_alanlar->text(r, 1) == sutun.alanAdi ? r : 0;
        if (alanSatiri == 0) {
            mesaj(QLatin1Char('\'') + sutun.alanAdi
                  + QStringLiteral("' Adlı Alanı Okul Tablosunda Bulamadım, Bu Listeden Siliyorum!"));
            // The missing field is also taken out of the stored definition, so the message does
            // not return at the next opening. The other columns are still loaded.
            m_depo->sutunSil(ad, sutun.alanAdi);
            continue;
        }
        // Copy first, then delete: the row number is valid only until the deletion. The new row is
        // the last one of the chosen grid, which is where r below finds it.
        secileneTasi(alanSatiri);
        m_alanlar->deleteRows(alanSatiri);
        const int r = m_secilenler->maxRows();
        if (m_secilenler->cellType(r, Baslangic) == grid::CellType::Check) {
            // Check cells are stored as text: \"1\" is ticked, anything else is clear.
            m_secilenler->setChecked(r, Baslangic, sutun.ilkDeger == QStringLiteral("1"));
            m_secilenler->setChecked(r, Bitis, sutun.sonDeger == QStringLiteral("1"));
        } else {
            m_secilenler->setText(r, Baslangic, sutun.ilkDeger);
            m_secilenler->setText(r, Bitis, sutun.sonDeger);
        }
        m_secilenler->setText(r, Baslik, sutun.baslik);
        // Takes the row in the grid, not the place in the stored definition, as the two differ
        // once a missing field was skipped: with the second of four columns missing, the fourth
        // stands in row 3. If several columns carry the flag, the last one counts.
        if (sutun.sayfaSutunu)
            siraSutunu = r;
    }
    // The stored flag comes back as the mark in the chosen grid; secilenSutunlar turns the mark
    // into the flag again when saving.
    m_secimIsareti = siraSutunu;
    m_alanIsareti = 0;
    isaretleriBoya();
    // There is no result for the list just opened, so printing and export wait for ListeAl, which
    // needs at least one chosen field. Saving is turned off last, after the grids were filled.
    m_dokum->setEnabled(false);
    excelDurumu(false);
    m_al->setEnabled(m_secilenler->maxRows() > 0);
    m_kaydet->setEnabled(false);
}

std::vector<SecilenSutun> Form_Serbest_Listeleme::secilenSutunlar() const
{
    std::vector<SecilenSutun> sutunlar;
    for (int r = 1; r <= m_secilenler->maxRows(); ++r) {
        // The order of the rows is the order of the columns in the list. The last value is true
        // for the marked row only, so with no mark (0) no column has it.
        sutunlar.push_back({m_secilenler->text(r, AlanAdi), m_secilenler->text(r, AlanTipi),
                            m_secilenler->text(r, Baslangic), m_secilenler->text(r, Bitis),
                            m_secilenler->text(r, Baslik), m_secilenler->text(r, TipKodu).toInt(),
                            m_secilenler->text(r, Boy).toInt(), r == m_secimIsareti});
    }
    return sutunlar;
}

void Form_Serbest_Listeleme::ListeKaydet()
{
    const int n = m_adlar->maxRows();
    if (n == 0)
        return;
    QString ad;
    const bool yeni = bekleyenVar();
    // A waiting new row is saved under the name typed in it; otherwise the opened list is written
    // again under Aktif_Liste_Adi, and without an opened list nothing happens.
    if (yeni) {
        ad = m_adlar->text(n, 1).trimmed();
        if (ad.isEmpty()) {
            mesaj(QStringLiteral("Lütfen Geçerli Bir İsim Verip, Tekrar Deneyiniz!"));
            m_adlar->setFocus();
            m_adlar->goToCell(n, 1);
            return;
        }
        // Stops before row n, which is the new name itself. The comparison follows Turkish
        // collation instead of comparing the characters one by one.
        for (int r = 1; r < n; ++r) {
            if (db::compareTurkish(m_adlar->text(r, 1).trimmed(), ad) == 0) {
                mesaj(TurkceBuyukHarf(ad)
                      + QStringLiteral(" Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"));
                m_adlar->setFocus();
                m_adlar->setText(n, 1, QString());
                m_adlar->goToCell(n, 1);
                return;
            }
        }
    } else {
        ad = Aktif_Liste_Adi;
        if (ad.isEmpty())
            return;
    }
    // Comes before the name is locked, so after a refusal the row is still a waiting new list and
    // saving can be tried again.
    if (m_secilenler->maxRows() == 0) {
        mesaj(QStringLiteral("En Azından Bir Başlık Sütunu Seçilmeliydi, Tekrar Deneyiniz!"));
        m_ekle->setFocus();
        return;
    }
    if (yeni) {
        // The trimmed name goes back into the cell because ListeSil passes the cell's text on as
        // the name to delete. From the lock on, the row counts as stored.
        m_adlar->setText(n, 1, ad);
        m_adlar->setLocked(n, 1, true);
        m_acikSatir = n;
    }
    Aktif_Liste_Adi = ad;
    std::vector<SerbestListeSutunu> sutunlar;
    for (const auto& s : secilenSutunlar())
        sutunlar.push_back({s.ad, s.ilk, s.son, s.baslik, s.isaretli});
    m_depo->tanimYaz(ad, sutunlar);
    m_kaydet->setEnabled(false);
    isaretleriBoya();
}

void Form_Serbest_Listeleme::ListeSil()
{
    const int n = m_adlar->maxRows();
    if (n == 0)
        return;
    // The target is the selected list, else the active row, else the last row.
    int r = m_seciliSatir >= 1 && m_seciliSatir <= n ? m_seciliSatir : m_adlar->activeRow();
    if (r < 1)
        r = n;
    if (ui::messageBox(QStringLiteral("Bu Listeyi Gerçekten Silmek İstiyor musunuz?'"), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("Dikkat"))
        != ui::Answer::Yes)
        return;
    // A new list not yet saved has no definition in the store, so only its row is removed.
    if (m_adlar->isLocked(r, 1))
        m_depo->tanimSil(m_adlar->text(r, 1));
    m_adlar->deleteRows(r);
    // Rows below the deleted one move up by one. With row 2 deleted, an opened row 4 becomes 3,
    // row 2 itself becomes 0 and row 1 stays.
    if (m_acikSatir == r)
        m_acikSatir = 0;
    else if (m_acikSatir > r)
        --m_acikSatir;
    const int kalan = m_adlar->maxRows();
    // The selection stays at the same place, where the next list now stands, and moves up only if
    // the last row went: deleting row 3 of 3 selects row 2.
    m_seciliSatir = r > kalan ? kalan : r;
    if (kalan > 0) {
        m_adlar->goToCell(m_seciliSatir, 1);
    } else {
        m_seciliSatir = 0;
        izgaralariBosalt();
        m_sil->setEnabled(false);
        m_al->setEnabled(false);
        m_dokum->setEnabled(false);
        excelDurumu(false);
        m_yeni->setFocus();
    }
    m_kaydet->setEnabled(false);
    isaretleriBoya();
}

// Runs the chosen columns as they stand in the grid, saved or not, and fills m_sonuc. An exception
// or a missing field ends in a message, and printing and export are opened only after success.
void Form_Serbest_Listeleme::ListeAl()
{
    ui::dialogs().beginBusy();
    SerbestListeSecenekleri secenekler;
    secenekler.ayrilanlarCikmasin = m_ayrilan && m_ayrilan->isChecked();
    secenekler.sgkIsletmeOkul = kurumAyarlari().gSgkIsletmeOkul;
    QString eksik;
    try {
        eksik = ListeyiCalistir(ogrenciDb(), m_konu, secilenSutunlar(), secenekler, *m_sonuc);
    } catch (const std::exception& hata) {
        // Each way out must end the busy state once, and before the message box, so that the box
        // does not appear while the program still shows as busy.
        ui::dialogs().endBusy();
        mesaj(QStringLiteral("Liste alınamadı: ") + QString::fromUtf8(hata.what()));
        return;
    }
    ui::dialogs().endBusy();
    // A returned text is the name of a field that the table lacks; an empty one means success.
    if (!eksik.isEmpty()) {
        mesaj(QLatin1Char('\'') + eksik
              + QStringLiteral("' Adlı Alan Okul Tablosunda Yok; Liste Alınamadı. Listeyi Yeniden Açınız."));
        return;
    }
    m_dokum->setEnabled(true);
    excelDurumu(true);
}

void Form_Serbest_Listeleme::DokumAl()
{
    // Needed because HepsiniEkle opens the print button before any result has been fetched.
    if (m_sonuc->maxRows() < 1)
        return;
    Frm_Serbest_Liste_Preview onizleme(this);
    // The preview works on the result grid itself. exec blocks until it is closed, so the grid is
    // there for as long as the preview runs.
    onizleme.setMySpread(m_sonuc);
    onizleme.exec();
}

void Form_Serbest_Listeleme::ExceleAktar()
{
    if (m_konu.csvAktarim)
        CsvAktar(*m_sonuc);
    else
        CalismaKitabinaAktar(*m_sonuc);
}

void Form_Serbest_Listeleme::AlanIsaretle(int satir)
{
    if (satir < 1 || satir > m_alanlar->maxRows())
        return;
    // A click on the marked row takes the mark away, so at most one row is marked.
    m_alanIsareti = m_alanIsareti == satir ? 0 : satir;
    isaretleriBoya();
}

void Form_Serbest_Listeleme::SecimIsaretle(int satir)
{
    if (satir < 1 || satir > m_secilenler->maxRows())
        return;
    // This mark serves two ends: it names the row for Cikar, Yukari and Asagi, and it is saved as
    // the column's flag.
    m_secimIsareti = m_secimIsareti == satir ? 0 : satir;
    isaretleriBoya();
}

void Form_Serbest_Listeleme::Ekle()
{
    if (m_alanIsareti < 1)
        return;
    // The mark in the chosen grid is cleared as well, so after adding a field the user has to mark
    // a row again before moving or removing one.
    m_secimIsareti = 0;
    secileneTasi(m_alanIsareti);
    m_alanlar->deleteRows(m_alanIsareti);
    m_alanIsareti = 0;
    m_kaydet->setEnabled(true);
    m_al->setEnabled(true);
    isaretleriBoya();
}

void Form_Serbest_Listeleme::HepsiniEkle()
{
    // The rows are copied while the grid stays whole and are then removed at once; deleting inside
    // the loop would skip every second field.
    for (int r = 1; r <= m_alanlar->maxRows(); ++r)
        secileneTasi(r);
    m_alanlar->setMaxRows(0);
    m_alanIsareti = 0;
    m_kaydet->setEnabled(true);
    m_al->setEnabled(true);
    m_dokum->setEnabled(true);
    excelDurumu(true);
    isaretleriBoya();
}

// Appends a chosen field to the end of the remaining grid, not at its former place, and takes its
// width off the total. The limits and the heading typed for it are lost. Returns the new row; the
// caller deletes the chosen one.
int Form_Serbest_Listeleme::alanaGeriTasi(int secimSatiri)
{
    const int r = m_alanlar->maxRows() + 1;
    m_alanlar->setMaxRows(r);
    m_alanlar->setText(r, 1, m_secilenler->text(secimSatiri, AlanAdi));
    m_alanlar->setText(r, 2, m_secilenler->text(secimSatiri, TipKodu));
    m_alanlar->setText(r, 3, m_secilenler->text(secimSatiri, Boy));
    m_alanlar->setLocked(r, 1, true);
    toplamaEkle(-m_secilenler->text(secimSatiri, Boy).toInt());
    return r;
}

void Form_Serbest_Listeleme::Cikar()
{
    if (m_secimIsareti < 1)
        return;
    const int s = m_secimIsareti;
    m_alanIsareti = 0;
    // The field must be copied back before its row is deleted, as the copy reads the name, type
    // code and width from it.
    m_alanlar->goToCell(alanaGeriTasi(s), 1);
    m_secilenler->deleteRows(s);
    // After the deletion the old number would point at the next field, or past the end.
    m_secimIsareti = 0;
    m_kaydet->setEnabled(true);
    m_al->setEnabled(m_secilenler->maxRows() > 0);
    isaretleriBoya();
}

void Form_Serbest_Listeleme::HepsiniCikar()
{
    // alanaGeriTasi leaves the chosen rows in place, so s stays right through the loop and the
    // grid is emptied once at the end.
    for (int s = 1; s <= m_secilenler->maxRows(); ++s)
        alanaGeriTasi(s);
    m_secilenler->setMaxRows(0);
    m_secimIsareti = 0;
    m_kaydet->setEnabled(true);
    m_al->setEnabled(false);
    isaretleriBoya();
}

namespace {

// Swaps two rows of the chosen grid, every cell with its kind and lock.
void satirlariDegistir(grid::SpreadGrid& g, int a, int b)
{
    for (int c = 1; c <= g.maxCols(); ++c) {
        // Both cells are read in full before either is written; otherwise the second would get
        // back its own values. Colours are not swapped, so the callers repaint afterwards.
        const auto turA = g.cellType(a, c), turB = g.cellType(b, c);
        const QString metinA = g.text(a, c), metinB = g.text(b, c);
        const bool kilitA = g.isLocked(a, c), kilitB = g.isLocked(b, c);
        g.setCellType(a, c, turB);
        g.setCellType(b, c, turA);
        g.setText(a, c, metinB);
        g.setText(b, c, metinA);
        g.setLocked(a, c, kilitB);
        g.setLocked(b, c, kilitA);
    }
}

}  // namespace

void Form_Serbest_Listeleme::Yukari()
{
    // Covers both no mark (0) and the top row (1), which has nothing above it.
    if (m_secimIsareti <= 1)
        return;
    satirlariDegistir(*m_secilenler, m_secimIsareti, m_secimIsareti - 1);
    // The mark follows its field: from row 3 the field goes to row 2 and the mark with it, so
    // repeated clicks carry the same field further up.
    --m_secimIsareti;
    m_secilenler->goToCell(m_secimIsareti, AlanAdi);
    isaretleriBoya();
}

void Form_Serbest_Listeleme::Asagi()
{
    // The last row has nothing below it: with 3 rows a mark on 3 stays, while one on 2 swaps with
    // 3 and becomes 3.
    if (m_secimIsareti < 1 || m_secimIsareti >= m_secilenler->maxRows())
        return;
    satirlariDegistir(*m_secilenler, m_secimIsareti, m_secimIsareti + 1);
    ++m_secimIsareti;
    m_secilenler->goToCell(m_secimIsareti, AlanAdi);
    isaretleriBoya();
}

}  // namespace nuvri::freelists
