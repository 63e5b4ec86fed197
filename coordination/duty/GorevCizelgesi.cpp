// The weekly duty schedule window: layout, the teacher and workplace lists, loading a teacher.
#include "coordination/duty/GorevCizelgesi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenFoto.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Drives the weekly duty schedule: a letter tab selects teachers, a teacher selects workplaces and
// a week table, and a workplace selects students. Each level reloads the ones below it, from
// SekmeSec through OgretmenProgramiYukle to IsletmeOgrencileriDoldur and haftaTablosuHazirla. The
// teacher's name and the week in m_tablo are shared by loading and saving, and the week grid
// displays that table. Since filling a grid also moves its current cell, m_dolduruluyor holds back
// the row handlers until the fill is complete. The database is opened before the first load and
// closed in reject.
grid::SpreadGrid* liste(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    grid::SpreadGrid* g = ListeIzgarasi(ust, ad, basliklar);
    g->setRowMode(true);
    return g;
}

}  // namespace

// Light grey. The hint text in arayuzuKur tells the clerk that grey cells are busy hours, so a new
// colour here needs a new wording there.
QColor GorevCizelgesi::MesgulRengi()
{
    return QColor(224, 224, 224);
}

GorevCizelgesi::GorevCizelgesi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GorevCizelgesi"));
    setWindowTitle(QStringLiteral("KOORDİNATÖR ÖĞRETMEN GÖREV ÇİZELGESİ"));
    // The widgets must exist before they are connected, and both steps precede the loads below,
    // which fill them.
    arayuzuKur();
    baglantilariKur();
    PencereBoyutu(this, 1360, 740);
    FormuEkranaOrtala(this);

    // The queries of both loads go through ogrenciDb(), so the database is opened first.
    VeritabaniAc();
    ui::BusyCursor kum;
    OgretmenListesiDoldur();
    // Filling the teacher list selects a row while the handlers are held back, so the first
    // teacher's data is loaded explicitly.
    OgretmenProgramiYukle();
    // The timetable import comes with a later part of the program; it is offered once it exists.
    m_aktar->setEnabled(PencereKayitliMi(QStringLiteral("Frm_Lorvek_Program_Al")));
}

// Column order is fixed here by the heading lists. The load methods write their texts by column
// number, counted from 1, so reordering a heading list means changing the matching setText calls
// too.
void GorevCizelgesi::arayuzuKur()
{
    m_sekmeler = HarfSekmeleri(this, OgretmenSekmeleri());

    m_ogretmenler = liste(this, QStringLiteral("sprOgretmen"),
                          {QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı"), QStringLiteral("Alanı/Dalı"),
                           QStringLiteral("Cep Telefonu"), QStringLiteral("Semt Kodu"), QStringLiteral("Öğr Say")});
    const double ogretmenGenislik[] = {16, 17, 22, 15, 12, 9};
    // Column c takes element c - 1: column 1 gets 16 and column 6 gets 9.
    for (int c = 1; c <= 6; ++c)
        m_ogretmenler->setColWidth(c, ogretmenGenislik[c - 1]);

    m_isim = new QLineEdit(this);
    m_isim->setObjectName(QStringLiteral("TXT_OGRETMEN_ISMI"));
    m_isim->setReadOnly(true);
    QFont kalin = m_isim->font();
    kalin.setBold(true);
    m_isim->setFont(kalin);
    m_foto = new QLabel(this);
    m_foto->setObjectName(QStringLiteral("wfoto"));
    m_foto->setFixedSize(84, 104);
    m_foto->setFrameShape(QFrame::Box);
    m_foto->setAlignment(Qt::AlignCenter);

    m_isletmeler = liste(this, QStringLiteral("sprIsletme"),
                         {QStringLiteral("İşletme Adı"), QStringLiteral("Semt Kodu"), QStringLiteral("Öğrn Sayı"),
                          QStringLiteral("İşlt Saat")});
    m_isletmeler->setColWidth(1, 36);
    m_isletmeler->setColWidth(2, 12);
    m_isletmeler->setColWidth(3, 11);
    m_isletmeler->setColWidth(4, 10);
    m_ogrenciler = liste(this, QStringLiteral("sprOgrenci"),
                         {QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı"), QStringLiteral("Sınıfı"),
                          QStringLiteral("İşletme Günleri")});
    m_ogrenciler->setColWidth(1, 12);
    m_ogrenciler->setColWidth(2, 24);
    m_ogrenciler->setColWidth(3, 8);
    m_ogrenciler->setColWidth(4, 24);

    m_haftalik = new grid::SpreadGrid(this);
    m_haftalik->setObjectName(QStringLiteral("sprHaftalik"));
    // Column 1 is the period label, so weekday gun lands in grid column gun + 1: day 1 in column
    // 2, day 7 in column 8.
    QStringList gunler{QStringLiteral("Saat")};
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        gunler << HaftaGunuAdi(gun);
    IzgaraBasliklari(*m_haftalik, gunler);
    IzgarayiKilitle(*m_haftalik);
    m_haftalik->applyLightColours();
    m_haftalik->setColWidth(1, 11);
    // The weekdays share the room the grid has.
    for (int c = 1; c < 8; ++c)
        m_haftalik->table()->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);

    m_menu = new QMenu(QStringLiteral("İşletmeler"), this);
    m_menu->setObjectName(QStringLiteral("MnuIsletmeler"));

    m_ata = DugmeOlustur(this, QStringLiteral("İşletmeyi Ata"), QStringLiteral("CMD_IsletmeAta"));
    m_kaldir = DugmeOlustur(this, QStringLiteral("İşletmeyi Kaldır"), QStringLiteral("CMD_IsletmeKaldir"));
    m_kapat = DugmeOlustur(this, QStringLiteral("İşaretli Hücreleri Kapat"), QStringLiteral("cmdKapat"));
    m_ac = DugmeOlustur(this, QStringLiteral("İşaretli Hücreleri Aç"), QStringLiteral("CmdAc"));
    m_kayit = DugmeOlustur(this, QStringLiteral("KAYDET"), QStringLiteral("cmdKayit"));
    m_yazdir = DugmeOlustur(this, QStringLiteral("YAZDIR"), QStringLiteral("CMD_YAZDIR"));
    m_aktar = DugmeOlustur(this, QStringLiteral("KEMRU Haftalık Ders Programından Bilgi Aktar"),
                           QStringLiteral("CMD_Lorvek_Aktar"));
    m_cikis = DugmeOlustur(this, QStringLiteral("&Çıkış (Esc)"), QStringLiteral("CMD_Cikis"));
    // The week grid's buttons never take the focus away from it: the marked block stays.
    for (QPushButton* d : {m_ata, m_kaldir, m_kapat, m_ac})
        d->setFocusPolicy(Qt::NoFocus);

    auto* isimSatiri = new QHBoxLayout;
    auto* isimSutunu = new QVBoxLayout;
    isimSutunu->addWidget(new QLabel(QStringLiteral("Koordinatör Öğretmen"), this));
    isimSutunu->addWidget(m_isim);
    isimSutunu->addStretch();
    isimSatiri->addLayout(isimSutunu, 1);
    isimSatiri->addWidget(m_foto);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_sekmeler);
    sol->addWidget(m_ogretmenler, 3);
    sol->addLayout(isimSatiri);
    sol->addWidget(m_isletmeler, 2);
    sol->addWidget(m_ogrenciler, 2);

    auto* hucreDugmeleri = new QHBoxLayout;
    for (QPushButton* d : {m_ata, m_kaldir, m_kapat, m_ac})
        hucreDugmeleri->addWidget(d);
    auto* islemDugmeleri = new QHBoxLayout;
    islemDugmeleri->addWidget(m_kayit);
    islemDugmeleri->addWidget(m_yazdir);
    islemDugmeleri->addWidget(m_aktar, 1);
    islemDugmeleri->addWidget(m_cikis);

    auto* sag = new QVBoxLayout;
    auto* baslik = new QLabel(QStringLiteral("Haftalık görev programı: gri hücreler öğretmenin okuldaki dolu "
                                             "saatleridir. Hücreleri işaretleyip işletme atayınız (sağ tık: işletmeler)."),
                              this);
    baslik->setWordWrap(true);
    sag->addWidget(baslik);
    sag->addWidget(m_haftalik, 1);
    sag->addLayout(hucreDugmeleri);
    sag->addLayout(islemDugmeleri);

    auto* duzen = new QHBoxLayout(this);
    duzen->addLayout(sol, 1);
    duzen->addLayout(sag, 1);
}

// Loads are triggered by a change of row, not of cell: the handlers compare the new row with the
// previous one, so moving sideways with the keys does not query the database again.
void GorevCizelgesi::baglantilariKur()
{
    connect(m_sekmeler, &QTabBar::currentChanged, this, [this](int i) { SekmeSec(i); });
    connect(m_ogretmenler->table(), &QTableWidget::currentCellChanged, this, [this](int r, int, int eski, int) {
        // The flag is set while the list is being filled; without it, resetting the rows and
        // moving to the first one would load a teacher in mid-fill.
        if (!m_dolduruluyor && r != eski)
            OgretmenProgramiYukle();
    });
    connect(m_isletmeler->table(), &QTableWidget::currentCellChanged, this, [this](int r, int, int eski, int) {
        if (!m_dolduruluyor && r != eski)
            IsletmeOgrencileriDoldur();
    });
    // A click within the current row is no row change for the handler above; this connection still
    // reloads its students.
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this, [this] { IsletmeOgrencileriDoldur(); });
    connect(m_haftalik, &grid::SpreadGrid::contextMenuRequested, this,
            [this](int, int, const QPoint& yer) { menuAc(yer); });
    connect(m_haftalik, &grid::SpreadGrid::keyPressed, this, [this](int tus, Qt::KeyboardModifiers) {
        // Key_Return is the main key and Key_Enter the one on the keypad, so both have to be
        // listed.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Space)
            HucreyiAcKapa();
    });
    connect(m_ata, &QPushButton::clicked, this, [this] { IsletmeyiAta(); });
    connect(m_kaldir, &QPushButton::clicked, this, [this] { IsletmeyiKaldir(); });
    connect(m_kapat, &QPushButton::clicked, this, [this] { HucreleriKapat(); });
    connect(m_ac, &QPushButton::clicked, this, [this] { HucreleriAc(); });
    connect(m_kayit, &QPushButton::clicked, this, [this] { HaftalikProgramKaydet(); });
    connect(m_yazdir, &QPushButton::clicked, this, [this] { Yazdir(); });
    connect(m_aktar, &QPushButton::clicked, this, [this] { aktarimAc(); });
    // Goes to the override below, which closes the database before the dialog ends.
    connect(m_cikis, &QPushButton::clicked, this, [this] { reject(); });
}

// Keeps the tab bar and the lists in step whoever calls. For a tab that is not current,
// setCurrentIndex raises currentChanged, which calls this method again with the indexes now equal,
// so the lists load once. A call for the tab already shown goes straight to the reload.
void GorevCizelgesi::SekmeSec(int sekme)
{
    if (m_sekmeler->currentIndex() != sekme) {
        m_sekmeler->setCurrentIndex(sekme);  // comes back here through currentChanged
        return;
    }
    ui::BusyCursor kum;
    OgretmenListesiDoldur();
    OgretmenProgramiYukle();
}

// Fills the grid for the current tab and selects its first teacher, but leaves the workplaces and
// the week as they were; callers run OgretmenProgramiYukle afterwards.
void GorevCizelgesi::OgretmenListesiDoldur()
{
    m_dolduruluyor = true;
    // Emptied before the query, so a failed one leaves no teachers of the previous letter behind.
    m_ogretmenler->setMaxRows(0);
    try {
        const std::vector<OgretmenSatiri> liste =
            OgretmenListesi(ogrenciDb(), m_sekmeler->tabText(m_sekmeler->currentIndex()));
        // The rows are created before any text is set; row r then shows liste[r - 1].
        m_ogretmenler->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            const OgretmenSatiri& s = liste[static_cast<size_t>(r - 1)];
            m_ogretmenler->setText(r, 1, s.bilgi.ad);
            m_ogretmenler->setText(r, 2, s.bilgi.soyad);
            m_ogretmenler->setText(r, 3, s.bilgi.bolum + QStringLiteral(" / ") + s.bilgi.dal);
            m_ogretmenler->setText(r, 5, s.bilgi.semt);
            m_ogretmenler->setText(r, 6, QString::number(s.ogrenciSayisi));
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 1);
    // Reached after a db::Error too, since the catch above ends it. A flag left set would keep the
    // row handlers from loading anything.
    m_dolduruluyor = false;
}

// Reloads all that depends on the current teacher row. The old contents go first, so an empty
// teacher list or a failed query does not leave the previous teacher's photo, workplaces or menu
// on view.
void GorevCizelgesi::OgretmenProgramiYukle()
{
    m_dolduruluyor = true;
    m_foto->clear();
    m_isletmeler->setMaxRows(0);
    m_ogrenciler->setMaxRows(0);
    m_menu->clear();
    m_seciliIsletme.clear();

    // A result of 0 stands for no row. The name parts then become empty, which is what the week
    // load and the save test for.
    const int satir = AktifSatir(*m_ogretmenler);
    m_ad = satir > 0 ? m_ogretmenler->text(satir, 1).trimmed() : QString();
    m_soyad = satir > 0 ? m_ogretmenler->text(satir, 2).trimmed() : QString();
    m_isim->setText(satir > 0 ? OgretmenMetni(m_ad, m_soyad) : QString());
    if (satir > 0) {
        try {
            const QImage resim = FotoOku(m_ad, m_soyad);
            // A null image leaves the label cleared. Scaling keeps the proportions: a 168 x 104
            // photo is shown in the 84 x 104 label as 84 x 52.
            if (!resim.isNull())
                m_foto->setPixmap(QPixmap::fromImage(resim).scaled(m_foto->size(), Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation));
            const std::vector<HaftalikIsletme> isletmeler = HaftalikIsletmeler(ogrenciDb(), m_ad, m_soyad);
            m_isletmeler->setMaxRows(static_cast<int>(isletmeler.size()));
            for (int r = 1; r <= static_cast<int>(isletmeler.size()); ++r) {
                const HaftalikIsletme& i = isletmeler[static_cast<size_t>(r - 1)];
                m_isletmeler->setText(r, 1, i.isletme);
                m_isletmeler->setText(r, 3, QString::number(i.ogrenciSayisi));
                // Zero hours leave the cell blank instead of showing 0.
                if (i.haftalikSaat > 0)
                    m_isletmeler->setText(r, 4, QString::number(i.haftalikSaat));
            }
            menuyuKur(isletmeler);
        } catch (const db::Error&) {
            // The workplaces stay as far as they came.
        }
    }
    if (m_isletmeler->maxRows() > 0)
        m_isletmeler->goToCell(1, 1);
    // Cleared before the calls below. They run directly because the handler ignored the move to
    // the first workplace.
    m_dolduruluyor = false;
    IsletmeOgrencileriDoldur();
    haftaTablosuHazirla();
}

// Adds one action per workplace to a menu the caller has already cleared; without that, the former
// teacher's workplaces would stay in it.
void GorevCizelgesi::menuyuKur(const std::vector<HaftalikIsletme>& isletmeler)
{
    for (size_t i = 0; i < isletmeler.size(); ++i) {
        QAction* oge = m_menu->addAction(isletmeler[i].isletme);
        oge->setObjectName(QStringLiteral("MnuIsletmeAdi"));
        // The number is captured by value and starts at 1, so isletmeler[0] reports 1 and matches
        // row 1 of the workplace grid.
        const int sira = static_cast<int>(i) + 1;
        connect(oge, &QAction::triggered, this, [this, sira] { MenudenIsletmeAta(sira); });
    }
}

// Follows the current row of the workplace grid and remembers its name in m_seciliIsletme. It
// relies on m_ad and m_soyad, so the teacher must be set first.
void GorevCizelgesi::IsletmeOgrencileriDoldur()
{
    m_ogrenciler->setMaxRows(0);
    const int satir = AktifSatir(*m_isletmeler);
    // Without a workplace m_seciliIsletme is not touched here; OgretmenProgramiYukle has already
    // emptied it for the new teacher.
    if (satir == 0)
        return;
    m_seciliIsletme = m_isletmeler->text(satir, 1);
    try {
        // The query takes the teacher's full name as OgretmenMetni joins it, the same text m_isim
        // shows, together with a filter on the workplace.
        const auto liste = KoordinatorOgrencileri(ogrenciDb(), OgretmenMetni(m_ad, m_soyad),
                                                  IsletmeSuzgeci::isletmede(m_seciliIsletme));
        m_ogrenciler->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            const KoordinatorOgrencisi& o = liste[static_cast<size_t>(r - 1)];
            m_ogrenciler->setText(r, 1, o.numara);
            m_ogrenciler->setText(r, 2, o.adSoyad);
            m_ogrenciler->setText(r, 3, o.sinif);
            m_ogrenciler->setText(r, 4, IsletmeGunKoduOku(o.isletmeGunKodu));
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

// Rebuilds the week for m_ad and m_soyad. The period labels come first, then m_tablo is loaded,
// and haftaGoster puts the table on the grid last.
void GorevCizelgesi::haftaTablosuHazirla()
{
    // Going through 0 drops the old rows, so the new ones start without the previous teacher's
    // cells.
    m_haftalik->setMaxRows(0);
    m_haftalik->setMaxRows(HaftaTablosu::kDonemSayisi);
    for (int p = 1; p <= HaftaTablosu::kDonemSayisi; ++p)
        m_haftalik->setText(p, 1, DonemEtiketi(p));
    // Gives an empty week when no teacher is selected, and removes the previous teacher's week
    // from memory before the read that may throw.
    m_tablo = HaftaTablosu();
    if (!m_ad.isEmpty() || !m_soyad.isEmpty()) {
        try {
            m_tablo = HaftaTablosuDoldur(ogrenciDb(), m_ad, m_soyad);
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Öğretmenin haftalık programı okunamadı.\n") + e.message(), ui::Buttons::Ok,
                           ui::Icon::Warning, QStringLiteral("Görev Çizelgesi"));
        }
    }
    // Runs with or without a teacher and after a failed read, so the grid is brought in line with
    // m_tablo on each path.
    haftaGoster();
    // Column 1 holds the period labels, so the cursor starts at the first period of the first
    // weekday.
    m_haftalik->goToCell(1, 2);
    m_haftalik->table()->scrollToTop();
    m_haftalik->table()->horizontalScrollBar()->setValue(0);
}

// Saves m_tablo and not the grid text, so a change to the week counts only once it is in the
// table. Nothing is written unless both name parts are present.
void GorevCizelgesi::HaftalikProgramKaydet()
{
    if (m_ad.isEmpty() || m_soyad.isEmpty())
        return;
    // The nuvri:: prefix is needed: inside the class the plain name finds this member, which takes
    // no arguments and hides the free function.
    nuvri::HaftalikProgramKaydet(ogrenciDb(), m_ad, m_soyad, m_tablo);
}

// Reads the texts from the grid, so the printed programme matches the screen, including changes
// not yet saved.
std::vector<ProgramSatiri> GorevCizelgesi::ProgramSatirlari() const
{
    std::vector<ProgramSatiri> satirlar;
    for (int p = 1; p <= m_haftalik->maxRows(); ++p) {
        // Column 1 becomes the line's label and columns 2 to 8 its seven day texts, in weekday
        // order.
        ProgramSatiri s{m_haftalik->text(p, 1), {}};
        for (int c = 2; c <= 8; ++c)
            s.gunler << m_haftalik->text(p, c);
        satirlar.push_back(s);
    }
    return satirlar;
}

void GorevCizelgesi::Yazdir()
{
    OgretmenProgramiGoster(m_isim->text(), ProgramSatirlari(), this);
}

// Creates the import window by its registered name, runs it, and then loads the current teacher
// again, since an import may have changed the week. A null window ends the method with nothing
// reloaded.
void GorevCizelgesi::aktarimAc()
{
    QWidget* pencere = PencereOlustur(QStringLiteral("Frm_Lorvek_Program_Al"), this);
    if (!pencere)
        return;
    if (auto* d = qobject_cast<QDialog*>(pencere))
        d->exec();
    // Destroyed here, as exec returns only after the dialog has closed.
    delete pencere;
    // The reload below needs an open database, whatever the import window did with it.
    VeritabaniAc();
    OgretmenProgramiYukle();
}

// The exit button, Esc and the title bar's close button all arrive here, because QDialog turns the
// last two into reject. Closing the database in this one place therefore covers the three of them.
void GorevCizelgesi::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
