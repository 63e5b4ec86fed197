// The dated visit entry window.
#include "coordination/duty/gorev_cizelgesi_giris_yeni2.h"

#include "coordination/duty/GorevSaatleri.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// The order is fixed: arayuzuKur() creates the widgets, baglantilariKur() connects signals of
// those widgets, and the database must be open before the lists are read. The VeritabaniAc() here
// is matched by the VeritabaniKapat() in reject().
gorev_cizelgesi_giris_yeni2::gorev_cizelgesi_giris_yeni2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gorev_cizelgesi_giris_yeni2"));
    setWindowTitle(QStringLiteral("Öğretmenlerin Görev Günleri Giriş Çizelgesi"));
    arayuzuKur();
    baglantilariKur();
    resize(1320, 700);
    FormuOrtala(this);

    VeritabaniAc();
    ui::BusyCursor kum;
    // While the flag is set, the handler of the teacher list ignores row changes. Filling the list
    // and placing the cursor therefore loads no teacher; the single OgretmenYukle() call further
    // down does it once, with the list complete.
    m_dolduruluyor = true;
    try {
        const std::vector<OgretmenSatiri> liste = OgretmenListesi(ogrenciDb(), QStringLiteral("*"));
        m_ogretmenler->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            m_ogretmenler->setText(r, 1, liste[static_cast<size_t>(r - 1)].bilgi.ad);
            m_ogretmenler->setText(r, 2, liste[static_cast<size_t>(r - 1)].bilgi.soyad);
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 1);
    m_dolduruluyor = false;
    saatleriYukle();
    combo_dose();
    OgretmenYukle();
    m_tarih->setDate(QDate::currentDate());
}

// Widgets get this window or the frame as parent, so Qt deletes them with it. The object names of
// the grids, the date field and the two combos are also the names of their accessors in the class,
// so the two should be changed together.
void gorev_cizelgesi_giris_yeni2::arayuzuKur()
{
    auto* baslik = new QLabel(QStringLiteral("Öğretmenlerin Görev Günlerini Gösterir Çizelge Girişi"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() + 2);
    baslik->setFont(kalin);
    // The trailing underscore is needed because "not" is an operator keyword in C++.
    auto* not_ = new QLabel(QStringLiteral("NOT : Eski giriş ekranı için \"Sabit Bilgiler / Liste Tipi Seçimi "
                                           "bölümündeki seçimi değiştiriniz."),
                            this);
    not_->setObjectName(QStringLiteral("Label3"));

    m_ogretmenler = ListeIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    m_ogretmenler->setRowMode(true);
    m_ogretmenler->setColWidth(1, 13);
    m_ogretmenler->setColWidth(2, 13);

    m_ogretmen = new QLineEdit(this);
    m_ogretmen->setObjectName(QStringLiteral("Lbl_Ogretmen"));
    m_ogretmen->setReadOnly(true);
    m_ogretmen->setFont(kalin);
    m_isletmeler = ListeIzgarasi(this, QStringLiteral("spIsletme"), {QStringLiteral("İŞLETME ADI")});
    m_isletmeler->setRowMode(true);
    m_isletmeler->setColWidth(1, 34);

    auto* tarihEtiketi = new QLabel(QStringLiteral("İşletmeye Gidiş Tarihi :"), this);
    tarihEtiketi->setObjectName(QStringLiteral("Label2"));
    m_tarih = new QDateEdit(this);
    m_tarih->setObjectName(QStringLiteral("dtIsletmeTarihi"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_ekle = DugmeOlustur(this, QStringLiteral("+"), QStringLiteral("cmdEkle"));
    m_sil = DugmeOlustur(this, QStringLiteral("-"), QStringLiteral("cmdSil"));
    m_ekle->setToolTip(QStringLiteral("Seçili işletmeye seçili tarihte gidişi ekler"));
    m_sil->setToolTip(QStringLiteral("Çizelgede seçili ziyareti siler"));

    m_ziyaretler = new grid::SpreadGrid(this);
    m_ziyaretler->setObjectName(QStringLiteral("v2"));
    m_ziyaretler->applyLightColours();
    QStringList basliklar{QStringLiteral("Gittiği İşletmeler")};
    // Each weekday takes two columns: its flag in 2 * day and its hours in 2 * day + 1, so Monday
    // has 2 and 3 and Sunday 14 and 15. With the workplace before them and four headings after
    // them this gives 19 columns, which has to agree with kTarih = 16 and kKolonSayisi = 19.
    for (const QString& gun : {QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("Ç"), QStringLiteral("P"),
                               QStringLiteral("C"), QStringLiteral("Ct"), QStringLiteral("Pz")})
        basliklar << gun << QStringLiteral("Program Saat");
    basliklar << QStringLiteral("İşletmeye Gittiği Tarih") << QStringLiteral("Gidiş Saati")
              << QStringLiteral("Dönüş Saati") << QStringLiteral("Görevli Olduğu Tpl. Saat");
    IzgaraBasliklari(*m_ziyaretler, basliklar);
    m_ziyaretler->setColWidth(kIsletme, 28);
    // Columns 2 to 15 belong to the undated weekday layout. They stay in the grid, so that the
    // column numbers hold, but are hidden and locked because here the date decides the weekday.
    for (int c = 2; c < kTarih; ++c) {
        m_ziyaretler->setColHidden(c, true);
        m_ziyaretler->setLocked(-1, c, true);
    }
    m_ziyaretler->setColumnType(kIsletme, grid::CellType::Combo);
    m_ziyaretler->setColumnType(kTarih, grid::CellType::Date);
    m_ziyaretler->setColWidth(kTarih, 22);
    m_ziyaretler->setColWidth(kGidis, 11);
    m_ziyaretler->setColWidth(kDonus, 12);
    m_ziyaretler->setColWidth(kSure, 24);
    // The duration is worked out from the two times by fark_hesapla() or comes from the stored
    // visit, so the user does not type it.
    m_ziyaretler->setLocked(-1, kSure, true);

    m_saatler = ListeIzgarasi(this, QStringLiteral("v3"), {QStringLiteral("Başlangıç Saati"), QStringLiteral("Bitiş Saati")});
    m_saatler->setColWidth(1, 15);
    m_saatler->setColWidth(2, 15);
    m_saatler->setToolTip(QStringLiteral("Çift tıklanan saat seçili ziyaretin gidiş ya da dönüş saati olur"));

    m_aktarCercevesi = new QGroupBox(QStringLiteral("Önceki Aylardan Aktar"), this);
    m_aktarCercevesi->setObjectName(QStringLiteral("Frame1"));
    m_ay = new QComboBox(m_aktarCercevesi);
    m_ay->setObjectName(QStringLiteral("Combo1"));
    for (int ay = 1; ay <= 12; ++ay)
        m_ay->addItem(AyAdi(ay));
    m_yil = new QComboBox(m_aktarCercevesi);
    m_yil->setObjectName(QStringLiteral("Combo2"));
    // An editable box lets the user type a year that is not in the list, which is why Aktar()
    // reads the text and not the index.
    m_yil->setEditable(true);
    m_aktar = DugmeOlustur(m_aktarCercevesi, QStringLiteral("Aktar"), QStringLiteral("Command2"));
    auto* aktarDuzeni = new QHBoxLayout(m_aktarCercevesi);
    aktarDuzeni->addWidget(m_ay, 2);
    aktarDuzeni->addWidget(m_yil, 1);
    aktarDuzeni->addWidget(m_aktar);

    m_kayit = DugmeOlustur(this, QStringLiteral("&Kayıt"), QStringLiteral("devam"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->addWidget(tarihEtiketi);
    tarihSatiri->addWidget(m_tarih, 1);
    tarihSatiri->addWidget(m_ekle);
    tarihSatiri->addWidget(m_sil);

    auto* orta = new QVBoxLayout;
    orta->addWidget(m_ogretmen);
    orta->addWidget(m_isletmeler, 3);
    orta->addLayout(tarihSatiri);
    orta->addWidget(m_saatler, 2);
    orta->addWidget(m_aktarCercevesi);

    auto* govde = new QHBoxLayout;
    govde->addWidget(m_ogretmenler, 2);
    govde->addLayout(orta, 3);
    govde->addWidget(m_ziyaretler, 6);

    auto* alt = new QHBoxLayout;
    alt->addWidget(not_, 1);
    alt->addWidget(m_kayit);
    alt->addWidget(m_cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
}

void gorev_cizelgesi_giris_yeni2::baglantilariKur()
{
    // The row comparison matters because the signal also comes when only the column changes;
    // without it, moving sideways within one teacher would reload the visits and drop edits in the
    // grid.
    connect(m_ogretmenler->table(), &QTableWidget::currentCellChanged, this, [this](int r, int, int eski, int) {
        if (!m_dolduruluyor && r != eski)
            OgretmenYukle();
    });
    connect(m_ekle, &QPushButton::clicked, this, [this] { cmdEkle(); });
    connect(m_sil, &QPushButton::clicked, this, [this] { cmdSil(); });
    connect(m_aktar, &QPushButton::clicked, this, [this] { Aktar(); });
    connect(m_kayit, &QPushButton::clicked, this, [this] { devam(); });
    connect(m_cikis, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_ziyaretler, &grid::SpreadGrid::cellChanged, this, [this](int r, int c) { hucreDegisti(r, c); });
    connect(m_ziyaretler, &grid::SpreadGrid::enterPressed, this, [this](int r, int c) { enterBasildi(r, c); });
    connect(m_saatler, &grid::SpreadGrid::doubleClicked, this, [this](int r, int c) { SaatSec(r, c); });
}

void gorev_cizelgesi_giris_yeni2::saatleriYukle()
{
    // The slots come from a file and not from the database, and they are the same for every
    // teacher, so they are read once when the window is built.
    const std::vector<GorevSaatiSatiri> satirlar = GorevSaatleriOku(GorevSaatleriDosyaYolu());
    m_saatler->setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= static_cast<int>(satirlar.size()); ++r) {
        m_saatler->setText(r, 1, satirlar[static_cast<size_t>(r - 1)].baslangic);
        m_saatler->setText(r, 2, satirlar[static_cast<size_t>(r - 1)].bitis);
    }
}

void gorev_cizelgesi_giris_yeni2::combo_dose()
{
    m_ay->setCurrentIndex(0);
    m_yil->clear();
    try {
        m_yil->addItems(ZiyaretYillari(ogrenciDb()));
    } catch (const db::Error&) {
        // No year to offer.
    }
    // Disabling the frame disables the month, the year and the button inside it. With no stored
    // year, or when the years could not be read, there is nothing to copy from.
    m_aktarCercevesi->setEnabled(m_yil->count() > 0);
    if (m_yil->count() > 0)
        m_yil->setCurrentIndex(0);
}

// Without an active row both names become empty, which leaves the workplace list empty and makes
// ZiyaretleriYukle() skip the database.
void gorev_cizelgesi_giris_yeni2::OgretmenYukle()
{
    const int satir = AktifSatir(*m_ogretmenler);
    m_ad = satir > 0 ? m_ogretmenler->text(satir, 1) : QString();
    m_soyad = satir > 0 ? m_ogretmenler->text(satir, 2) : QString();
    m_ogretmen->setText(satir > 0 ? m_ad + QStringLiteral(" ") + m_soyad : QString());
    m_isletmeler->setMaxRows(0);
    QStringList isletmeler;
    if (satir > 0) {
        try {
            isletmeler = KoordinatorIsletmeleri(ogrenciDb(), OgretmenMetni(m_ad, m_soyad));
        } catch (const db::Error&) {
            // No workplace to offer.
        }
    }
    m_isletmeler->setMaxRows(static_cast<int>(isletmeler.size()));
    for (int r = 1; r <= static_cast<int>(isletmeler.size()); ++r)
        m_isletmeler->setText(r, 1, isletmeler.at(r - 1));
    if (!isletmeler.isEmpty())
        m_isletmeler->goToCell(1, 1);
    // Must be set before ZiyaretleriYukle(), which ends in sirketekle() and builds the lists of
    // the workplace cells from it. With no workplaces it still holds the delete entry.
    m_isletmeSecenekleri = IsletmeSecenekleri(isletmeler);
    ZiyaretleriYukle();
    // Recomputes just the active row, which is row 1 after a load. If it has two usable times, its
    // stored duration is replaced by a computed one: 09:00 to 10:30 then shows "01,30 saat", while
    // the other rows keep the " sa." suffix.
    fark_hesapla(m_ziyaretler->activeRow());
    // Comes last, after the grid has been filled and the duration set, so that a teacher who was
    // only loaded does not count as changed.
    m_kayit->setEnabled(false);
}

// Rebuilds the grid from the stored rows of m_ad and m_soyad, so anything not saved is replaced.
// It leaves the state of m_kayit to its callers, which disable the button after it returns.
void gorev_cizelgesi_giris_yeni2::ZiyaretleriYukle()
{
    m_dolduruluyor = true;
    m_ziyaretler->setMaxRows(0);
    std::vector<GorevSatiri> satirlar;
    if (!m_ad.isEmpty() || !m_soyad.isEmpty()) {
        try {
            satirlar = OgretmenGorevSatirlari(ogrenciDb(), m_ad, m_soyad);
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Öğretmenin görev günleri okunamadı.\n") + e.message(), ui::Buttons::Ok,
                           ui::Icon::Warning, QStringLiteral("Görev Günleri"));
        }
    }
    // At least one row is kept, so a teacher without visits gets an empty row to type in and
    // goToCell(1, ...) has a target.
    m_ziyaretler->setMaxRows(std::max<int>(1, static_cast<int>(satirlar.size())));
    for (int r = 1; r <= static_cast<int>(satirlar.size()); ++r) {
        const GorevSatiri& s = satirlar[static_cast<size_t>(r - 1)];
        const ZiyaretGirisi g = ZiyaretGirisiOlustur(s);
        m_ziyaretler->setText(r, kIsletme, g.isletme);
        // The weekday cells are filled for the hidden columns only. Ziyaretler() does not read
        // them back, and a save derives them anew from the date and the times.
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
            m_ziyaretler->setText(r, 2 * gun, s.gunBayragi[static_cast<size_t>(gun)]);
            m_ziyaretler->setText(r, 2 * gun + 1, s.programSaati[static_cast<size_t>(gun)]);
        }
        m_ziyaretler->setText(r, kTarih, g.tarih);
        m_ziyaretler->setText(r, kGidis, g.gidis);
        m_ziyaretler->setText(r, kDonus, g.donus);
        m_ziyaretler->setText(r, kSure, g.sure);
    }
    sirketekle();
    m_ziyaretler->goToCell(1, kIsletme);
    m_dolduruluyor = false;
}

// Has to run again after rows are added or workplaces are written, since each row has its own
// list. For example, a row holding a workplace outside the teacher's list gets that name as an
// additional last entry, and the other rows do not.
void gorev_cizelgesi_giris_yeni2::sirketekle()
{
    for (int r = 1; r <= m_ziyaretler->maxRows(); ++r) {
        QStringList secenekler = m_isletmeSecenekleri;
        // A stored visit keeps its workplace even when no student of the teacher works there now.
        const QString mevcut = m_ziyaretler->text(r, kIsletme);
        if (!mevcut.isEmpty() && !secenekler.contains(mevcut))
            secenekler << mevcut;
        m_ziyaretler->setComboItems(r, kIsletme, secenekler);
    }
}

// Empty rows are passed on too. The save stores a row's place in the grid, taken from its position
// in this vector, so leaving rows out here would shift the numbers of those below.
std::vector<ZiyaretGirisi> gorev_cizelgesi_giris_yeni2::Ziyaretler() const
{
    std::vector<ZiyaretGirisi> satirlar;
    for (int r = 1; r <= m_ziyaretler->maxRows(); ++r)
        satirlar.push_back({m_ziyaretler->text(r, kIsletme), m_ziyaretler->text(r, kTarih),
                            m_ziyaretler->text(r, kGidis), m_ziyaretler->text(r, kDonus),
                            m_ziyaretler->text(r, kSure)});
    return satirlar;
}

// The enabled state of the save button is the only record of unsaved changes: degisti() sets it, a
// load or a successful save clears it, and reject() asks its question by it.
bool gorev_cizelgesi_giris_yeni2::kayitGerekli() const
{
    return m_kayit->isEnabled();
}

void gorev_cizelgesi_giris_yeni2::degisti()
{
    m_kayit->setEnabled(true);
}

// Rows outside the grid are ignored, so callers can pass activeRow() unchecked. The qualified call
// is needed because this member hides the free function of the same name. Example: 08:30 to 10:00
// is 90 minutes, gives "01,30" and is shown as "01,30 saat".
void gorev_cizelgesi_giris_yeni2::fark_hesapla(int satir)
{
    if (satir < 1 || satir > m_ziyaretler->maxRows())
        return;
    const QString sure = nuvri::fark_hesapla(m_ziyaretler->text(satir, kGidis), m_ziyaretler->text(satir, kDonus));
    // Without two times there is nothing to compute: a stored duration stays as it was.
    if (!sure.isEmpty())
        m_ziyaretler->setText(satir, kSure, sure + HesaplananSureEki());
}

void gorev_cizelgesi_giris_yeni2::hucreDegisti(int satir, int kolon)
{
    // The delete entry empties all 19 cells, the hidden ones included, but keeps the row, so the
    // rows below stay where they are. The stored visit goes with the next save, which replaces all
    // rows of the teacher and passes over empty ones.
    if (kolon == kIsletme && m_ziyaretler->text(satir, kolon) == SatiriSilSecenegi()) {
        for (int c = 1; c <= kKolonSayisi; ++c)
            m_ziyaretler->setText(satir, c, QString());
    }
    if (kolon == kGidis || kolon == kDonus)
        fark_hesapla(satir);
    degisti();
}

// Gives the 1-based number of the new last row. The new row has no workplace list yet, so the
// caller must run sirketekle() once its rows are in place.
int gorev_cizelgesi_giris_yeni2::bosSatirEkle()
{
    const int satir = m_ziyaretler->maxRows() + 1;
    m_ziyaretler->setMaxRows(satir);
    return satir;
}

void gorev_cizelgesi_giris_yeni2::enterBasildi(int satir, int kolon)
{
    if (satir < 1)
        return;
    // Enter adds a row when pressed in the duration column or in one of the last three rows. With
    // 5 rows, row 3 gives 3 + 2 >= 5 and adds one, while row 2 gives 4 and does not. New lines are
    // thus ready before the user reaches the end.
    if (kolon == kSure || satir + 2 >= m_ziyaretler->maxRows()) {
        bosSatirEkle();
        sirketekle();
    }
    // The cursor goes on to the next cell the user fills.
    static const int sira[] = {kIsletme, kTarih, kGidis, kDonus, kSure};
    // The loop stops before the last entry because the duration has no successor. From there, and
    // from a column that is not in the list, the cursor goes to the workplace of the next row.
    for (size_t i = 0; i + 1 < std::size(sira); ++i)
        if (sira[i] == kolon) {
            m_ziyaretler->goToCell(satir, sira[i + 1]);
            return;
        }
    m_ziyaretler->goToCell(std::min(satir + 1, m_ziyaretler->maxRows()), kIsletme);
}

void gorev_cizelgesi_giris_yeni2::SaatSec(int satir, int kolon)
{
    const int ziyaret = m_ziyaretler->activeRow();
    if (satir < 1 || satir > m_saatler->maxRows() || ziyaret < 1)
        return;
    // Column 1 of the slot list fills the departure and any other column the return. A double
    // click on the end time of a slot thus changes only the return of the active visit and keeps
    // its departure.
    m_ziyaretler->setText(ziyaret, kolon == 1 ? kGidis : kDonus, m_saatler->text(satir, kolon == 1 ? 1 : 2));
    fark_hesapla(ziyaret);
    degisti();
}

// Sends the whole grid, not just the edited rows. If the save is refused, declined or fails, the
// grid and the enabled button stay as they are, so the user can correct the rows and try again.
// After a success the reload shows durations with the stored suffix: "01,30 saat" comes back as
// "01,30 sa.".
bool gorev_cizelgesi_giris_yeni2::devam()
{
    if (!ZiyaretleriKaydet(ogrenciDb(), m_ad, m_soyad, Ziyaretler()))
        return false;
    // The grid shows what is stored now: skipped rows are gone, visits in their order.
    ZiyaretleriYukle();
    m_kayit->setEnabled(false);
    return true;
}

void gorev_cizelgesi_giris_yeni2::cmdEkle()
{
    if (!YazmaHakkiKontrol())
        return;
    const int satir = AktifSatir(*m_isletmeler);
    const QString isletme = satir > 0 ? m_isletmeler->text(satir, 1) : QString();
    if (isletme.trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("İşletme bilgisi bulunamadı"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    const QDate tarih = m_tarih->date();
    try {
        // The check asks the database, by workplace and day, before the grid is touched, so a
        // duplicate or a failed query leaves the rows as they were.
        if (ZiyaretKayitliMi(ogrenciDb(), m_ad, m_soyad, isletme, tarih)) {
            ui::messageBox(MukerrerZiyaretMetni(), ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Ziyaret eklenemedi."), e);
        return;
    }
    // Marked as changed before the row is written. If the save at the end does not happen, the new
    // row stays in the grid, the button stays enabled and closing the window asks about it.
    degisti();
    int yeni = m_ziyaretler->maxRows();
    // The last row is reused when both its workplace and its date are empty; otherwise a row is
    // appended. A teacher without visits gets the new one in row 1, a teacher with three loaded
    // visits in row 4.
    if (!m_ziyaretler->text(yeni, kIsletme).isEmpty() || !m_ziyaretler->text(yeni, kTarih).isEmpty() || yeni == 0)
        yeni = bosSatirEkle();
    m_ziyaretler->setText(yeni, kIsletme, isletme);
    m_ziyaretler->setText(yeni, kTarih, ZiyaretTarihiMetni(tarih));
    sirketekle();
    // Adding saves at once, together with other pending edits in the grid. The times may still be
    // empty, since a workplace and a valid date are enough for a visit to be stored.
    devam();
}

// Deletes in the database by workplace and date, not by row number, so several stored visits with
// the same pair go together. Without an active row the workplace is empty and ZiyaretSilSorarak()
// refuses with its message. The grid is reloaded only when rows were deleted.
void gorev_cizelgesi_giris_yeni2::cmdSil()
{
    const int satir = m_ziyaretler->activeRow();
    const QString isletme = satir > 0 ? m_ziyaretler->text(satir, kIsletme) : QString();
    const QString tarih = satir > 0 ? m_ziyaretler->text(satir, kTarih) : QString();
    if (ZiyaretSilSorarak(ogrenciDb(), m_ad, m_soyad, isletme, tarih)) {
        ZiyaretleriYukle();
        m_kayit->setEnabled(false);
    }
}

// Changes the grid only; nothing is stored until the user saves. The copied rows have no date, and
// the save names rows without one in its question and skips them, so the user fills in the new
// dates first.
void gorev_cizelgesi_giris_yeni2::Aktar()
{
    const int ay = m_ay->currentIndex() + 1;
    const QString yil = m_yil->currentText().trimmed();
    std::vector<ZiyaretGirisi> satirlar;
    try {
        // toInt() gives 0 for text that is not a number. The message for an empty result shows the
        // year as it was typed.
        satirlar = AyZiyaretleriniKopyala(ogrenciDb(), m_ad, m_soyad, ay, yil.toInt());
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Önceki ayın görev günleri okunamadı.\n") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Görev Günleri"));
        return;
    }
    if (satirlar.empty()) {
        ui::messageBox(KopyalanacakZiyaretYokMetni(ay, yil), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    int satir = m_ziyaretler->maxRows();
    // A last row without a workplace takes the first copied visit; otherwise copying starts in a
    // new row.
    if (satir == 0 || !m_ziyaretler->text(satir, kIsletme).isEmpty())
        satir = bosSatirEkle();
    for (const ZiyaretGirisi& g : satirlar) {
        m_ziyaretler->setText(satir, kIsletme, g.isletme);
        m_ziyaretler->setText(satir, kTarih, QString());
        m_ziyaretler->setText(satir, kGidis, g.gidis);
        m_ziyaretler->setText(satir, kDonus, g.donus);
        m_ziyaretler->setText(satir, kSure, g.sure);
        // A row is added after each visit, so an empty one remains at the end. If row 4 is the
        // last filled row, three visits go to rows 5 to 7 and row 8 stays free.
        satir = bosSatirEkle();
    }
    fark_hesapla(m_ziyaretler->activeRow());
    // Runs after the loop because the rows added there have no workplace list yet.
    sirketekle();
    degisti();
}

// The exit button, Esc and the window's close button all lead here, so this is the one place that
// asks about unsaved changes. Answering No closes the window and drops them.
void gorev_cizelgesi_giris_yeni2::reject()
{
    if (m_kayit->isEnabled()) {
        const ui::Answer cevap = ui::messageBox(QStringLiteral("Bilgiler kaydedilsin mi?"), ui::Buttons::YesNo,
                                                ui::Icon::Warning, UygulamaBasligi());
        // A save that did not happen keeps the window and its rows.
        if (cevap == ui::Answer::Yes && !devam())
            return;
    }
    // Reached only when the window really closes. The early return above keeps the database open,
    // because the window stays in use after a save that did not happen.
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
