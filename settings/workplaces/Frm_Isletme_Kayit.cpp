// The workplace record window: its controls and their connections. What the handlers do is
// in Frm_Isletme_KayitIslemleri.cpp.
#include "settings/workplaces/Frm_Isletme_Kayit.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/WidgetSizes.h"
#include "settings/workplaces/IsletmeKayit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Row mode is on for each grid made here; a grid that works by single cells has to switch it off
// afterwards, as the print list does.
grid::SpreadGrid* izgara(QWidget* ust, const QString& ad, const QStringList& basliklar, const QList<double>& genislik)
{
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, basliklar, genislik);
    g->setRowMode(true);
    return g;
}

// The boxes of the form show at least this many characters.
constexpr int kKutuKarakteri = 12;

// NoInsert keeps text typed into an editable box from being added to its list when Enter is
// pressed. With `yazilabilir` false only a listed entry can be chosen.
QComboBox* liste(QWidget* ust, const QString& ad, bool yazilabilir)
{
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->setEditable(yazilabilir);
    c->setInsertPolicy(QComboBox::NoInsert);
    ui::setMinimumChars(c, kKutuKarakteri);
    return c;
}

}  // namespace

// The order matters: baglantilariKur looks up buttons by object name and uses the boxes directly,
// so the controls must exist by then. acilis comes last and finds every control built and
// connected.
Frm_Isletme_Kayit::Frm_Isletme_Kayit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Isletme_Kayit"));
    setWindowTitle(QStringLiteral("İŞLETME KAYITLARI"));
    arayuzuKur();
    panelleriKur();
    baglantilariKur();
    acilis();
}

// Builds three columns, from left to right the workplaces, the form, and the teachers with their
// students and the counts, with the row of buttons below.
void Frm_Isletme_Kayit::arayuzuKur()
{
    m_sekmeler = new QTabBar(this);
    m_sekmeler->setObjectName(QStringLiteral("TabStrip1"));
    m_sekmeler->setUsesScrollButtons(true);
    m_sekmeler->setExpanding(false);
    // The captions are UTF-8 bytes, so letters such as "Ç" need fromUtf8. Adding the first tab
    // already makes it the current one; SekmeDegisti does not run then because it is connected
    // later.
    for (const char* harf : {"*", "A", "B", "C", "Ç", "D", "E", "F", "G", "H", "I", "İ", "J", "K", "L", "M",
                             "N", "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "W", "Y", "Z", "Q", "X"})
        m_sekmeler->addTab(QString::fromUtf8(harf));

    m_isletmeler = izgara(this, QStringLiteral("SPR_ISLETME"),
                          {QStringLiteral("İşletme Adı"), QStringLiteral("Öğrenci Sayısı")}, {34, 8});
    m_ogrencisizler = new QCheckBox(QStringLiteral("Öğrencisi Olmayan İşletmeler Çıkmasın"), this);
    m_ogrencisizler->setObjectName(QStringLiteral("CHK_OGRENCI_OLMAYAN_ISLETMELER"));
    m_ogretmenler = izgara(this, QStringLiteral("SPR_OGRETMEN"),
                           {QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("Öğrenci Sayısı")}, {24, 8});
    m_ogrenciler = izgara(this, QStringLiteral("SPR_OGRENCI"),
                          {QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı"), QStringLiteral("Sınıfı")},
                          {8, 20, 6});
    // The filter goes on the table inside each grid, so this window sees the table's key events
    // before the table handles them.
    for (grid::SpreadGrid* g : {m_isletmeler, m_ogretmenler, m_ogrenciler})
        g->table()->installEventFilter(this);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_sekmeler);
    sol->addWidget(m_isletmeler, 1);
    sol->addWidget(m_ogrencisizler);

    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogretmenler, 1);
    sag->addWidget(m_ogrenciler, 1);
    auto* sayilar = new QGridLayout;
    int satir = 0;
    // The field list is shared with formuKur: the student counts are placed here, the remaining
    // fields there. The opposite tests in the two loops keep a field from getting two boxes.
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari()) {
        if (alan.bicim != IsletmeAlanBicimi::OgrenciSayisi)
            continue;
        auto* kutu = new QLineEdit(this);
        kutu->setObjectName(alan.kontrol);
        kutu->setMaximumWidth(80);
        // Boxes are found again by column name, not by control name, so a column may occur only
        // once in the field list; a second insert would replace the first box.
        m_kutular.insert(alan.sutun, kutu);
        sayilar->addWidget(new QLabel(alan.etiket, this), satir, 0);
        sayilar->addWidget(kutu, satir++, 1);
    }
    sag->addLayout(sayilar);

    // The stretches 3, 4 and 3 share the width: of 1280 pixels about 384, 512 and 384, less
    // margins and as far as the minimum widths allow.
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 3);
    govde->addWidget(formuKur(), 4);
    govde->addLayout(sag, 3);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("&Yeni Kayıt"), QStringLiteral("CMD_YENI_KAYIT")));
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("&Kaydet"), QStringLiteral("CMD_KAYIT")));
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("Kayıt &Sil"), QStringLiteral("CMD_SIL")));
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("İşletme &Listesi"), QStringLiteral("CMD_ISLETME_LISTESI")));
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("Öğr.Sayısıı Düzelt"),
                                     QStringLiteral("CMD_OGRENCI_SAYILARI_DUZELT")));
    m_ogrenciKayit = DugmeOlustur(this, QStringLiteral("Öğrenci Kayıt"), QStringLiteral("CMD_OGRENCI_KAYIT"));
    m_ogrenciAtama = DugmeOlustur(this, QStringLiteral("Öğrenci Atama"), QStringLiteral("CMD_OGRENCI_ATAMA"));
    dugmeler->addWidget(m_ogrenciKayit);
    dugmeler->addWidget(m_ogrenciAtama);
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("Banka Tanımları"), QStringLiteral("CMD_BANKA_TANIMLAMA")));
    dugmeler->addStretch();
    dugmeler->addWidget(DugmeOlustur(this, QStringLiteral("&Çıkış (Esc)"), QStringLiteral("CMD_CIKIS")));

    // Built with the window as parent, this becomes the window's own layout; the nested layouts
    // hand their controls over to the window through it.
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(govde, 1);
    duzen->addLayout(dugmeler);
    resize(1280, 720);
}

// Lays the fields out in a grid of four columns, two pairs of label and control to a row, in the
// order of the field list. The combo boxes are slipped in behind certain fields.
QWidget* Frm_Isletme_Kayit::formuKur()
{
    auto* form = new QWidget(this);
    // This local hides the helper function izgara for the rest of the method.
    auto* izgara = new QGridLayout(form);
    izgara->setContentsMargins(0, 0, 0, 0);
    int satir = 0;
    int kolon = 0;
    // `satir` and `kolon` mark the next free place, `kolon` being 0 or 2. A narrow pair at row 0
    // goes to columns 0 and 1 and leaves `kolon` at 2; a wide one after it first moves to row 1,
    // spans columns 1 to 3 there, and leaves row 2 free.
    const auto ekle = [&](const QString& etiket, QWidget* kontrol, bool genis = false) {
        if (genis && kolon != 0) {
            ++satir;
            kolon = 0;
        }
        izgara->addWidget(new QLabel(etiket, form), satir, kolon);
        izgara->addWidget(kontrol, satir, kolon + 1, 1, genis ? 3 : 1);
        if (genis || kolon == 2) {
            ++satir;
            kolon = 0;
        } else {
            kolon = 2;
        }
    };

    m_ad = new QLineEdit(form);
    m_ad->setObjectName(QStringLiteral("TXT_ISLETME_ADI"));
    // The rename button sits beside the name it changes.
    auto* adSatiri = new QWidget(form);
    auto* a = new QHBoxLayout(adSatiri);
    a->setContentsMargins(0, 0, 0, 0);
    a->addWidget(m_ad, 1);
    // The layout moves the button into `adSatiri`; findChild searches nested children too, so
    // baglantilariKur still finds it.
    a->addWidget(DugmeOlustur(this, QStringLiteral("Değiştir"), QStringLiteral("CMD_ISLETME_ADI_DEGISTIR")));
    ekle(QStringLiteral(" İşletme Adı"), adSatiri, true);
    m_tip = liste(form, QStringLiteral("CMB_ISLETME_TIPI"), false);
    ekle(QStringLiteral(" İşletme Tipi"), m_tip);

    // The list must hold K_Koy, K_PostaKodu, K_BankaID, K_Dusunceler and
    // K_egitim_sorumlu_dogumtarih: the controls made for them are used in baglantilariKur without
    // a null check.
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari()) {
        if (alan.bicim == IsletmeAlanBicimi::OgrenciSayisi)
            continue;
        // The one field with several lines of text. It is kept in m_dusunceler and not in
        // m_kutular, so a lookup there by its column gives null.
        if (alan.sutun == QStringLiteral("K_Dusunceler")) {
            m_dusunceler = new QPlainTextEdit(form);
            m_dusunceler->setObjectName(alan.kontrol);
            m_dusunceler->setMaximumHeight(70);
            ekle(alan.etiket, m_dusunceler, true);
            continue;
        }
        auto* kutu = new QLineEdit(form);
        kutu->setObjectName(alan.kontrol);
        ui::setMinimumChars(kutu, kKutuKarakteri);
        // Entered before the bank's special case, so the bank number is found by its column like
        // the other boxes although it is laid out differently.
        m_kutular.insert(alan.sutun, kutu);
        if (alan.sutun == QStringLiteral("K_BankaID")) {
            // The bank's number, its "bank branch" text and the picker's button share a row.
            kutu->setMaximumWidth(kutu->minimumWidth());
            // Read-only stops typing but not setText, and a text set that way still emits
            // textChanged, which baglantilariKur watches.
            m_banka = new QLineEdit(form);
            m_banka->setObjectName(QStringLiteral("TXT_BANKA"));
            m_banka->setReadOnly(true);
            auto* bankaSatiri = new QWidget(form);
            auto* b = new QHBoxLayout(bankaSatiri);
            b->setContentsMargins(0, 0, 0, 0);
            b->addWidget(kutu);
            b->addWidget(m_banka, 1);
            auto* sec = new QPushButton(QStringLiteral("..."), bankaSatiri);
            sec->setObjectName(QStringLiteral("CMD_BANKA_SEC"));
            // Push buttons in a dialog are auto-default unless told otherwise; then Enter in a
            // text box could press this one and open the picker.
            sec->setAutoDefault(false);
            sec->setMaximumWidth(30);
            b->addWidget(sec);
            ekle(QStringLiteral(" Banka Ve Şubesi"), bankaSatiri, true);
            continue;
        }
        // Tests the beginning of the name, so each column that starts with K_Adresi gets a full
        // row.
        const bool genis = alan.sutun.startsWith(QStringLiteral("K_Adresi"));
        ekle(alan.etiket.isEmpty() ? QString() : alan.etiket, kutu, genis);
        // Village and district stand together, as do postal code, province and county: each combo
        // box follows the text box just placed. None of them enters m_kutular.
        if (alan.sutun == QStringLiteral("K_Koy")) {
            m_semt = liste(form, QStringLiteral("CMB_SEMT"), true);
            ekle(QStringLiteral(" Semt"), m_semt);
        } else if (alan.sutun == QStringLiteral("K_PostaKodu")) {
            m_il = liste(form, QStringLiteral("CMB_IL"), true);
            ekle(QStringLiteral(" İl"), m_il);
            m_ilce = liste(form, QStringLiteral("CMB_ILCE"), true);
            ekle(QStringLiteral(" İlçe"), m_ilce);
        }
    }

    m_hesapSecimi = new QCheckBox(QStringLiteral("Banka İşlemlerinde Hesap Sahibi Çıksın"), form);
    m_hesapSecimi->setObjectName(QStringLiteral("CHK_HESAP_SECIMI"));
    m_katkiPayi = new QCheckBox(QStringLiteral("Devlet Katkısı İstemiyor"), form);
    m_katkiPayi->setObjectName(QStringLiteral("CHK_DEVLET_KATKISI_ISTEMIYOR"));
    // An odd number of narrow pairs leaves the row half filled; without this step the check boxes
    // would be laid over that last pair.
    if (kolon != 0)
        ++satir;
    izgara->addWidget(m_hesapSecimi, satir, 0, 1, 2);
    izgara->addWidget(m_katkiPayi, satir, 2, 1, 2);
    // The empty row below takes the spare height and keeps the fields together at the top. The
    // column stretches give spare width to the controls, not to the labels.
    izgara->setRowStretch(satir + 1, 1);
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(3, 1);
    return form;
}

void Frm_Isletme_Kayit::panelleriKur()
{
    // Both panels float over the window at their own places, outside the layout.
    m_adPaneli = new QGroupBox(QStringLiteral("İŞLETME ADI DEĞİŞTİRME"), this);
    m_adPaneli->setObjectName(QStringLiteral("FRA_ISLETME_ADI_DEGISTIR"));
    // Without a filled background the controls beneath the floating panel would show through.
    m_adPaneli->setAutoFillBackground(true);
    m_eskiAdi = new QLineEdit(m_adPaneli);
    m_eskiAdi->setObjectName(QStringLiteral("TXT_ESKI_ADI"));
    m_eskiAdi->setReadOnly(true);
    m_yeniAdi = new QLineEdit(m_adPaneli);
    m_yeniAdi->setObjectName(QStringLiteral("TXT_YENI_ADI"));
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), m_adPaneli);
    tamam->setObjectName(QStringLiteral("CMD_ISLETME_ADI_DEGISTIR_TAMAM"));
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), m_adPaneli);
    kapat->setObjectName(QStringLiteral("CMD_ISLETME_ADI_DEGISTIR_KAPAT"));
    auto* a = new QGridLayout(m_adPaneli);
    a->addWidget(new QLabel(QStringLiteral(" Eski Adı"), m_adPaneli), 0, 0);
    a->addWidget(m_eskiAdi, 0, 1, 1, 2);
    a->addWidget(new QLabel(QStringLiteral(" Yeni Adı"), m_adPaneli), 1, 0);
    a->addWidget(m_yeniAdi, 1, 1, 1, 2);
    a->addWidget(tamam, 2, 1);
    a->addWidget(kapat, 2, 2);
    // No layout of the window sizes this panel, so it needs a size of its own.
    m_adPaneli->resize(520, 130);
    // Hidden explicitly, since a child created before its window is shown would otherwise appear
    // along with it.
    m_adPaneli->hide();
    // The panel buttons are connected here and not by name in baglantilariKur; connecting them
    // there as well would run the handler twice for one click.
    connect(tamam, &QPushButton::clicked, this, &Frm_Isletme_Kayit::AdDegistirTamam);
    connect(kapat, &QPushButton::clicked, m_adPaneli, &QWidget::hide);

    m_listePaneli = new QGroupBox(QStringLiteral("İŞLETME LİSTESİ"), this);
    m_listePaneli->setObjectName(QStringLiteral("FRA_ISLETME_LISTESI"));
    m_listePaneli->setAutoFillBackground(true);
    m_adaGore = new QRadioButton(QStringLiteral("İşletme Adına göre"), m_listePaneli);
    m_adaGore->setObjectName(QStringLiteral("OPT_SIRLAMA_0"));
    // The two radio buttons exclude each other through their shared parent, so exactly one order
    // is chosen from the start.
    m_adaGore->setChecked(true);
    m_semteGore = new QRadioButton(QStringLiteral("Semt Kodu'na göre"), m_listePaneli);
    m_semteGore->setObjectName(QStringLiteral("OPT_SIRLAMA_1"));
    m_yazdirmaListesi = izgara(m_listePaneli, QStringLiteral("SPR_ISLETME_LISTESI"),
                               {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI"), QStringLiteral("SEMT KODU")},
                               {4, 30, 12});
    // Takes back what izgara() switched on, as this grid has a check column to tick cell by cell.
    // Columns count from 1, so the check column is "SEÇ".
    m_yazdirmaListesi->setRowMode(false);
    m_yazdirmaListesi->setColumnType(1, grid::CellType::Check);
    auto* yazdir = new QPushButton(QStringLiteral("&Yazdır"), m_listePaneli);
    yazdir->setObjectName(QStringLiteral("CMD_ISLETME_LISTESI_YAZDIR"));
    auto* listeKapat = new QPushButton(QStringLiteral("&Kapat"), m_listePaneli);
    listeKapat->setObjectName(QStringLiteral("CMD_ISLETME_LISTESI_KAPAT"));
    auto* l = new QGridLayout(m_listePaneli);
    l->addWidget(m_adaGore, 0, 0);
    l->addWidget(m_semteGore, 0, 1);
    l->addWidget(m_yazdirmaListesi, 1, 0, 1, 3);
    l->addWidget(yazdir, 2, 1);
    l->addWidget(listeKapat, 2, 2);
    m_listePaneli->resize(520, 420);
    m_listePaneli->hide();
    connect(yazdir, &QPushButton::clicked, this, &Frm_Isletme_Kayit::ListeYazdir);
    connect(listeKapat, &QPushButton::clicked, m_listePaneli, &QWidget::hide);
    // Keeps Enter in the new name's box from pressing one of these buttons by default.
    for (QPushButton* d : {tamam, kapat, yazdir, listeKapat})
        d->setAutoDefault(false);
}

void Frm_Isletme_Kayit::baglantilariKur()
{
    // Connects a button by its object name. A name that is not found is skipped silently, so
    // renaming a button in only one place leaves it without effect and without an error.
    const auto tikla = [this](const char* ad, auto islem) {
        if (auto* d = findChild<QPushButton*>(QString::fromLatin1(ad)))
            connect(d, &QPushButton::clicked, this, islem);
    };
    tikla("CMD_YENI_KAYIT", [this] { YeniKayit(); });
    tikla("CMD_KAYIT", [this] { IsletmeKaydet(); });
    tikla("CMD_SIL", [this] { KayitSil(); });
    tikla("CMD_ISLETME_ADI_DEGISTIR", [this] { AdDegistirPaneli(); });
    tikla("CMD_ISLETME_LISTESI", [this] { ListePaneli(); });
    tikla("CMD_CIKIS", [this] { Cikis(); });
    tikla("CMD_OGRENCI_KAYIT", [this] { OgrenciKayit(); });
    tikla("CMD_OGRENCI_ATAMA", [this] { OgrenciAtama(); });
    tikla("CMD_BANKA_TANIMLAMA", [this] { BankaTanimlari(); });
    tikla("CMD_BANKA_SEC", [this] { BankaSec(); });
    tikla("CMD_OGRENCI_SAYILARI_DUZELT", [this] { OgrenciSayilariDuzelt(); });

    connect(m_sekmeler, &QTabBar::currentChanged, this, &Frm_Isletme_Kayit::SekmeDegisti);
    // clicked comes from the user alone, not from setChecked. The refilled list starts at its
    // first row, counted from 1; an empty list has no cell to go to, yet IsletmeGoster still runs
    // so that the form follows the list.
    connect(m_ogrencisizler, &QCheckBox::clicked, this, [this] {
        IsletmeListesiDoldur();
        if (m_isletmeler->maxRows() > 0)
            m_isletmeler->goToCell(1, 1);
        IsletmeGoster();
    });
    // The clicked workplace is loaded only if DegisiklikSor() returns true; otherwise the form
    // keeps what it shows. A click on a teacher, below, fills only the student grid and needs no
    // such question.
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this, [this] {
        if (DegisiklikSor())
            IsletmeGoster();
    });
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this, [this] { OgretmenOgrencileriDoldur(); });

    // The watched controls: the name, the birth date and the three counts are not among them.
    const auto izle = [this] {
        if (!m_yukleniyor)
            degisti();
    };
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari()) {
        // Null for the remarks, which have no line edit in m_kutular and are connected separately
        // below.
        QLineEdit* kutu = m_kutular.value(alan.sutun);
        if (kutu && alan.bicim != IsletmeAlanBicimi::DogumTarihi && alan.bicim != IsletmeAlanBicimi::OgrenciSayisi)
            connect(kutu, &QLineEdit::textChanged, this, izle);
    }
    connect(m_banka, &QLineEdit::textChanged, this, izle);
    connect(m_dusunceler, &QPlainTextEdit::textChanged, this, izle);
    // activated reports a choice of the user and not a change of index made by code, as clicked
    // does for the two check boxes.
    for (QComboBox* c : {m_tip, m_semt, m_il, m_ilce})
        connect(c, &QComboBox::activated, this, izle);
    for (QCheckBox* c : {m_hesapSecimi, m_katkiPayi})
        connect(c, &QCheckBox::clicked, this, izle);

    // These two controls need more than a change signal, so their events pass through this
    // window's eventFilter. The birth date is left out of the watched boxes above.
    m_kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih"))->installEventFilter(this);
    m_il->installEventFilter(this);
}

}  // namespace nuvri
