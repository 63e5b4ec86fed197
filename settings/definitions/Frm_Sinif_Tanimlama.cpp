// The classes window.
#include "settings/definitions/Frm_Sinif_Tanimlama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/Siniflar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace nuvri {

namespace {

// Edits school classes, each with a code, a level and one of three insurance branch numbers, whose
// place in kKolular is also the index of its option button. SinifGoster loads the current row into
// the boxes and takes the snapshot m_anlik; SinifKaydet passes it to the database save and writes
// the stored row back to the list. m_degisiklik becomes "Y" when a new entry starts, and
// DegisiklikSor acts on it before another one starts or the window closes. Bulk deletes and bulk
// branch changes read the whole list again. The constructor opens the database and reject closes
// it.
constexpr int kKolular[3] = {7, 19, 37};

// Builds a box of three option buttons and hands them back through hedef in the order of kKolular,
// so hedef[1] stands for 19. The window makes two such sets, one for the class shown and one for
// the bulk panel. No button is checked here; koluSec does that later.
QGroupBox* koluSecenekleri(QWidget* ust, const QString& baslik, const QString& ad,
                           std::array<QRadioButton*, 3>& hedef)
{
    auto* kutu = new QGroupBox(baslik, ust);
    auto* d = new QHBoxLayout(kutu);
    // The group lets one button at most be checked, and as a child of the box it is deleted along
    // with it.
    auto* grup = new QButtonGroup(kutu);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(SigortaKoluBasligi(kKolular[i]), kutu);
        r->setObjectName(ad + QStringLiteral("_%1").arg(i));
        grup->addButton(r);
        d->addWidget(r);
        hedef[static_cast<size_t>(i)] = r;
    }
    return kutu;
}

} // namespace

Frm_Sinif_Tanimlama::Frm_Sinif_Tanimlama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Sinif_Tanimlama"));
    setWindowTitle(QStringLiteral("SINIF TANIMLAMA"));

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_DETAY"));
    IzgaraBasliklari(*m_izgara,
                     {QStringLiteral("Sınıf"), QStringLiteral("Seviye"),
                      QStringLiteral("Sigorta Kolu"), QStringLiteral("Öğrenci Sayısı"), QString()});
    m_izgara->setMaxRows(0);
    IzgarayiKilitle(*m_izgara);
    // The fifth column marks the classes of the bulk delete.
    m_izgara->setColumnType(5, grid::CellType::Check);
    // Comes after IzgarayiKilitle, so that the marks can be ticked while the other columns stay as
    // that call left them.
    m_izgara->setLocked(-1, 5, false);
    m_izgara->setColWidth(1, 14);
    m_izgara->setColWidth(3, 22);
    m_izgara->setColWidth(5, 4);
    m_izgara->applyLightColours();

    m_kod = new QLineEdit(this);
    m_kod->setObjectName(QStringLiteral("TXT_KODU"));
    m_kod->setMaxLength(20);
    m_seviye = new QComboBox(this);
    m_seviye->setObjectName(QStringLiteral("CMB_SEVIYE"));
    m_seviye->addItems(SinifSeviyeleri());
    QGroupBox* kolu = koluSecenekleri(this, QStringLiteral(" Sigorta Kolu"),
                                      QStringLiteral("OPT_SIGORTA_KOLU"), m_kolu);

    auto* giris = new QGridLayout;
    giris->addWidget(new QLabel(QStringLiteral(" Sınıf Kodu"), this), 0, 0);
    giris->addWidget(m_kod, 0, 1);
    giris->addWidget(new QLabel(QStringLiteral(" Seviye"), this), 1, 0);
    giris->addWidget(m_seviye, 1, 1);
    giris->addWidget(kolu, 2, 0, 1, 2);

    const QString basliklar[] = {QStringLiteral("&Yeni Kayıt"), QString(),
                                 QStringLiteral("Kayıt &Sil"), QStringLiteral("&Kaydet"),
                                 QStringLiteral("&Çıkış (Esc)")};
    auto* dugmeler = new QHBoxLayout;
    // The loop leaves out index 1, whose caption is empty, so m_komut[1] stays null and must not
    // be used. The numbers in the object names keep the same gap: Command2_0, then Command2_2.
    for (int i : {0, 2, 3, 4}) {
        m_komut[static_cast<size_t>(i)] =
            DugmeOlustur(this, basliklar[i], QStringLiteral("Command2_%1").arg(i));
        dugmeler->addWidget(m_komut[static_cast<size_t>(i)]);
    }
    auto* kodDegistir =
        DugmeOlustur(this, QStringLiteral("Kod Değiştirme"), QStringLiteral("CMD_KOD_DEGISTIR"));
    auto* seciliSil =
        DugmeOlustur(this, QStringLiteral("Seçili Sınıfları Sil"), QStringLiteral("cmd_sinifsil"));
    auto* sgk = DugmeOlustur(this, QStringLiteral("Toplu Sigorta Kolu Değiştirme"),
                             QStringLiteral("CMD_SGK_KOLU_DEGISTIR"));
    auto* yan = new QVBoxLayout;
    yan->addWidget(kodDegistir);
    yan->addWidget(seciliSil);
    yan->addWidget(sgk);
    yan->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addLayout(giris, 1);
    ust->addLayout(yan);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);

    m_kodPaneli = DegistirmePaneliKur(
        this, QStringLiteral("SINIF KODU DEĞİŞTİRME"), QStringLiteral("Command12"),
        {{QStringLiteral(" Eski Sınıfi Kodu"), QStringLiteral("Eski_kodu"),
          QStringLiteral(" Yeni Sınıfi Kodu"), QStringLiteral("Yeni_Kodu"), 0, 20}});

    m_sgkPaneli = new QGroupBox(QStringLiteral("Toplu Sigorta Kolu Değiştirme"), this);
    m_sgkPaneli->setObjectName(QStringLiteral("FRA_SGK_KOLU"));
    // The panel is a child of the window but in none of its layouts, so it lies over the other
    // widgets. Without a filled background they would show through.
    m_sgkPaneli->setAutoFillBackground(true);
    m_sgkSeviye = new QComboBox(m_sgkPaneli);
    m_sgkSeviye->setObjectName(QStringLiteral("CMB_SEVIYE1"));
    m_sgkSeviye->addItems(SinifSeviyeleri());
    QGroupBox* sgkKolu = koluSecenekleri(m_sgkPaneli, QStringLiteral("Sigorta Kolu Seçimi"),
                                         QStringLiteral("OPT_SGK_KOLU"), m_sgkKolu);
    // The bulk panel starts on 19, the same choice girisiTemizle makes for the class boxes.
    koluSec(m_sgkKolu, 19);
    auto* sgkKaydet =
        DugmeOlustur(m_sgkPaneli, QStringLiteral("KAYDET"), QStringLiteral("CMD_SGK_KOLU_KAYDET"));
    auto* sgkKapat =
        DugmeOlustur(m_sgkPaneli, QStringLiteral("KAPAT"), QStringLiteral("CMD_SGK_KOLU_KAPAT"));
    auto* sp = new QGridLayout(m_sgkPaneli);
    sp->addWidget(new QLabel(QStringLiteral(" Seviye"), m_sgkPaneli), 0, 0);
    sp->addWidget(m_sgkSeviye, 0, 1);
    sp->addWidget(sgkKolu, 1, 0, 1, 2);
    sp->addWidget(sgkKaydet, 2, 0);
    sp->addWidget(sgkKapat, 2, 1);
    m_sgkPaneli->hide();

    connect(m_komut[0], &QPushButton::clicked, this, [this] { yeniKayit(); });
    connect(m_komut[2], &QPushButton::clicked, this, [this] { SinifKaydiSil(); });
    connect(m_komut[3], &QPushButton::clicked, this, [this] { SinifKaydet(); });
    connect(m_komut[4], &QPushButton::clicked, this, [this] { reject(); });
    connect(kodDegistir, &QPushButton::clicked, this, [this] { kodDegistirPaneli(); });
    connect(m_kodPaneli.tamam, &QPushButton::clicked, this, [this] { Detay_Degistir(); });
    connect(seciliSil, &QPushButton::clicked, this, [this] { SeciliSiniflariSil(); });
    connect(sgk, &QPushButton::clicked, this, [this] { PaneliAcKapa(m_sgkPaneli, 60, 3720); });
    connect(sgkKaydet, &QPushButton::clicked, this, [this] { TopluSigortaKoluDegistir(); });
    connect(sgkKapat, &QPushButton::clicked, m_sgkPaneli, &QWidget::hide);
    // The question about an unsaved entry and the loading of the current row are handed over as
    // callbacks, so a selection in the list uses the same two methods as the rest of the window.
    m_secim.bagla(
        *m_izgara, [this] { return DegisiklikSor(); }, [this] { SinifGoster(); });

    resize(760, 560);
    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor kum;
    SinifListesiDoldur();
    m_izgara->goToCell(1, 1);
    SinifGoster();
    m_degisiklik.clear();
}

void Frm_Sinif_Tanimlama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Follows the base class handling, so that each time the window is shown the code box has the
    // focus.
    m_kod->setFocus();
}

int Frm_Sinif_Tanimlama::seciliKolu(const std::array<QRadioButton*, 3>& secenekler) const
{
    // Gives the number and not the index: with the third button checked the result is kKolular[2],
    // 37. With none checked it falls back to 19.
    for (int i = 0; i < 3; ++i)
        if (secenekler[static_cast<size_t>(i)]->isChecked())
            return kKolular[i];
    return 19;
}

void Frm_Sinif_Tanimlama::koluSec(std::array<QRadioButton*, 3>& secenekler, int kolu)
{
    // The number is normalised first, because only an exact match with an entry of kKolular checks
    // a button.
    const int k = SigortaKoluNormal(kolu);
    // In an exclusive group setChecked(false) does not clear the checked button; the check moves
    // when another one gets true. Going from 7 to 37, the first call leaves 7 checked, and the
    // third checks 37 and thereby clears 7.
    for (int i = 0; i < 3; ++i)
        secenekler[static_cast<size_t>(i)]->setChecked(kKolular[i] == k);
}

void Frm_Sinif_Tanimlama::SinifListesiDoldur()
{
    // Emptied before the read, so after an error no rows of the former list remain.
    m_izgara->setMaxRows(0);
    try {
        const std::vector<SinifSatiri> liste = SinifListesi(ogrenciDb());
        m_izgara->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            // Row r shows liste[r - 1], as the grid counts from 1.
            const SinifSatiri& s = liste[static_cast<size_t>(r - 1)];
            satiriYaz(r, s.kod, s.seviye, s.sigortaKolu);
            m_izgara->setText(r, 4, QString::number(s.ogrenciSayisi));
            // Each refill starts with no class marked, so a mark set earlier cannot end up on
            // another class that now has the same row.
            m_izgara->setChecked(r, 5, false);
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

// Writes columns 1 to 3 and leaves the student count in 4 and the delete mark in 5 alone. That
// lets SinifKaydet refresh an existing row without losing either.
void Frm_Sinif_Tanimlama::satiriYaz(int satir, const QString& kod, const QString& seviye, int kolu)
{
    m_izgara->setText(satir, 1, kod);
    m_izgara->setText(satir, 2, seviye);
    m_izgara->setText(satir, 3, SigortaKoluBasligi(kolu));
}

void Frm_Sinif_Tanimlama::girisiTemizle()
{
    // Dropped along with the texts, since a snapshot of the class shown before must not go into
    // the save of a new one. The change mark is left to the callers.
    m_anlik.reset();
    m_kod->setReadOnly(false);
    m_kod->clear();
    m_seviye->setCurrentIndex(0);
    koluSec(m_kolu, 19);
}

void Frm_Sinif_Tanimlama::SinifGoster()
{
    // Runs before the checks, so with no current row or an empty code the boxes are ready for a
    // new class.
    girisiTemizle();
    const int satir = AktifSatir(*m_izgara);
    if (satir == 0)
        return;
    const QString kod = m_izgara->text(satir, 1).trimmed();
    if (kod.isEmpty())
        return;
    try {
        // The list supplies the code alone; level and insurance branch are read again, so the
        // boxes show the class as it is stored now.
        if (const std::optional<SinifSatiri> s = SinifOku(ogrenciDb(), kod)) {
            m_kod->setText(s->kod);
            // Save and delete look the class up by this code. Locking it leaves the rename panel
            // as the way to change the code of a stored class.
            m_kod->setReadOnly(true);
            // findText gives -1 for a level that is not in the list, and max turns that into 0, so
            // the first level is shown and not an empty choice.
            m_seviye->setCurrentIndex(std::max(0, m_seviye->findText(s->seviye)));
            koluSec(m_kolu, s->sigortaKolu);
            // Built from the boxes after the fallbacks above, so it has the values that a save
            // without edits would send. A level missing from the list goes in as the first level,
            // not as the stored text.
            m_anlik = SinifAnligi(ogrenciDb(), s->kod, m_seviye->currentText(), seciliKolu(m_kolu));
        }
    } catch (const db::Error&) {
        return;
    }
    m_degisiklik.clear();
}

bool Frm_Sinif_Tanimlama::DegisiklikSor()
{
    // SinifKaydet is handed over for the case that the entry is to be saved. On a false result
    // yeniKayit does not clear the boxes and reject does not close the window.
    return DegisiklikSorusu(
        m_degisiklik, [this] { SinifKaydet(); }, m_kod);
}

void Frm_Sinif_Tanimlama::yeniKayit()
{
    // Asked while the boxes still have the old entry, because saving it reads them.
    if (!DegisiklikSor())
        return;
    girisiTemizle();
    // Counts as unsaved from the start, so closing the window right after "Yeni Kayıt" already
    // goes through the question with this mark.
    m_degisiklik = QStringLiteral("Y");
    m_kod->setFocus();
}

void Frm_Sinif_Tanimlama::SinifKaydet()
{
    if (!YazmaHakkiKontrol())
        return;
    ui::BusyCursor kum;
    const QString kod = m_kod->text().trimmed();
    const QString seviye = m_seviye->currentText().trimmed();
    const int kolu = seciliKolu(m_kolu);
    SatirBirlestirmeSonucu birlesme;
    KayitSonucu sonuc = KayitSonucu::Bos;
    try {
        sonuc = nuvri::SinifKaydet(ogrenciDb(), kod, seviye, kolu, m_anlik, &birlesme);
        int satir = 0;
        if (sonuc == KayitSonucu::Yeni) {
            // satiriYaz does not fill columns 4 and 5, so a new row gets its count of 0 and an
            // empty mark here.
            satir = IzgarayaSatirEkle(*m_izgara);
            m_izgara->setText(satir, 4, QStringLiteral("0"));
            m_izgara->setChecked(satir, 5, false);
        } else if (sonuc == KayitSonucu::Guncellendi || sonuc == KayitSonucu::Cakisti) {
            // Updated and conflicting saves keep their row, found by code. If none is found satir
            // is not above 0 and the refresh below is skipped.
            satir = IzgaraSatiriBul(*m_izgara, kod);
        }
        // The row as stored: what another clerk kept in it shows.
        if (satir > 0)
            if (const std::optional<SinifSatiri> s = SinifOku(ogrenciDb(), kod))
                satiriYaz(satir, s->kod, s->seviye, s->sigortaKolu);
    } catch (const db::Error& e) {
        // Returns before the mark and the snapshot are touched, so the entry stays on screen as
        // unsaved and can be saved again.
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" sınıfı kaydedilemedi.").arg(kod), e);
        return;
    }
    // A row deleted meanwhile: the boxes keep the typing, and saving again records it anew.
    if (!TanimKaydiniBildir(sonuc, QStringLiteral("Sınıf: ") + kod, birlesme,
                            SinifAlanEtiketleri())) {
        m_anlik.reset();
        return;
    }
    m_degisiklik.clear();
    // Loads the current row again and with it a new snapshot; the old one predates the save that
    // has just run.
    SinifGoster();
}

void Frm_Sinif_Tanimlama::SinifKaydiSil()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString kod = m_kod->text().trimmed();
    try {
        // A class with students needs two Yes answers, this one and the general one below. For an
        // empty class the && stops at the first operand and only the second question appears.
        if (SinifOgrenciVarmi(ogrenciDb(), kod) &&
            ui::messageBox(
                kod + QStringLiteral(
                          "\nSınıfında Öğrenciler Var...\n\nSilmek İstediğinize Emin misiniz?"),
                ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"),
                2) != ui::Answer::Yes)
            return;
        if (ui::messageBox(kod + QStringLiteral(" Sınıfını\n\nSilmek İstediğinize Emin misiniz?"),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"),
                           2) != ui::Answer::Yes)
            return;
        SinifSilDB(ogrenciDb(), kod);
    } catch (const db::Error& e) {
        // A failed student lookup also ends here, before a question was asked or a delete was
        // tried.
        ui::messageBox(QStringLiteral("Sınıf silinirken hata oluştu: ") + e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    // Done only when the delete did not throw, so a class that is still stored keeps its row.
    AktifSatiriSil(*m_izgara);
    // Cleared ahead of SinifGoster, which returns before its own clearing when the deleted class
    // was the last one in the list.
    m_degisiklik.clear();
    SinifGoster();
}

void Frm_Sinif_Tanimlama::SeciliSiniflariSil()
{
    if (!YazmaHakkiKontrol())
        return;
    if (m_izgara->maxCols() < 1)
        return;
    if (m_izgara->maxRows() < 1) {
        ui::messageBox(QStringLiteral("Silinecek sınıf bulunamadı."), ui::Buttons::Ok,
                       ui::Icon::Information, QStringLiteral("Bilgi"));
        return;
    }
    if (ui::messageBox(QStringLiteral("Seçili sınıflar silinecek. Emin misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Uyarı"),
                       2) != ui::Answer::Yes)
        return;
    QStringList kodlar;
    // Reads from the last row up: marks on rows 2 and 5 give the code of row 5, then that of row
    // 2. Only codes are collected and the grid is not changed, as the list is filled again at the
    // end.
    for (int r = m_izgara->maxRows(); r >= 1; --r)
        if (m_izgara->isChecked(r, 5))
            kodlar << m_izgara->text(r, 1).trimmed();
    int silinen = 0;
    try {
        // The callback shows a message with the code of a class that could not be deleted. An
        // error that leaves the function itself goes to the catch below, and silinen then stays 0.
        silinen = nuvri::SeciliSiniflariSil(
            ogrenciDb(), kodlar, [](const QString& kod, const db::Error& e) {
                ui::messageBox(QStringLiteral("Sınıf silinirken hata oluştu: ") + kod +
                                   QStringLiteral(": ") + e.message(),
                               ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
            });
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Sınıf silinirken hata oluştu: ") + e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
    }
    // Reached after an error as well. With a count of 0 the title is "Bilgi", otherwise "Tamam".
    ui::messageBox(SinifSilmeSonucuMetni(silinen), ui::Buttons::Ok, ui::Icon::Information,
                   silinen == 0 ? QStringLiteral("Bilgi") : QStringLiteral("Tamam"));
    // Read again even after an error, since some classes may be gone by then. This also removes
    // the remaining marks.
    SinifListesiDoldur();
    m_izgara->goToCell(1, 1);
    SinifGoster();
}

void Frm_Sinif_Tanimlama::kodDegistirPaneli()
{
    if (!YazmaHakkiKontrol())
        return;
    // The code now in the box goes to the panel as the old code; the panel has a single pair of
    // boxes, so the list has one item.
    m_kodPaneli.acKapa({m_kod->text()}, 600, 1080);
}

void Frm_Sinif_Tanimlama::Detay_Degistir()
{
    if (!YazmaHakkiKontrol())
        return;
    QString yeni = m_kodPaneli.yeni.first()->text();
    const std::optional<DegistirmeSonucu> sonuc =
        BekleyerekDegistir(QStringLiteral("Sınıf kodu değiştirilemedi."), [&] {
            // The old code comes from the panel, not from m_kod, so the rename applies to the code
            // the panel shows.
            return SinifKoduDegistir(ogrenciDb(), m_kodPaneli.eski.first()->text(), yeni);
        });
    // No result, or one that sonucuBildir does not accept, leaves the old code in the box and in
    // the list.
    if (!sonuc ||
        !m_kodPaneli.sonucuBildir(
            *sonuc,
            QStringLiteral("\"%1\" sınıfı zaten kayıtlı. Sınıf kodu değiştirilmedi.").arg(yeni)))
        return;
    m_kod->setText(yeni);
    // One value for one column: level, insurance branch and student count of the row are not
    // rewritten.
    AktifSatiraYaz(*m_izgara, {yeni});
}

void Frm_Sinif_Tanimlama::TopluSigortaKoluDegistir()
{
    if (!YazmaHakkiKontrol())
        return;
    // Level and insurance branch come from the bulk panel's own boxes, not from those of the class
    // shown. An empty level ends the call without a write.
    const QString seviye = m_sgkSeviye->currentText().trimmed();
    if (seviye.isEmpty())
        return;
    ui::BusyCursor kum;
    try {
        nuvri::TopluSigortaKoluDegistir(ogrenciDb(), seviye, seciliKolu(m_sgkKolu));
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Sigorta kolu değiştirilemedi."), e);
        return;
    }
    // Many rows can change at once, so the list is read again; delete marks are lost and the first
    // row becomes current. The panel is not hidden here and can be used for the next level.
    SinifListesiDoldur();
    m_izgara->goToCell(1, 1);
    SinifGoster();
    // Needed when SinifGoster returned early, on an empty list or a failed read, without clearing
    // the mark.
    m_degisiklik.clear();
}

void Frm_Sinif_Tanimlama::reject()
{
    // The question comes before VeritabaniKapat because its answer may run SinifKaydet, which
    // needs the database open.
    if (!DegisiklikSor())
        return;
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
