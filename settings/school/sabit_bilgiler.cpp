// The settings window: its controls above the tabs, the "Genel Bilgiler" and
// "Sigorta Bilgileri" tabs, and moving the values between the controls and the logic. The
// wage grids, the headings tab and the logo panel are in sabit_bilgiler_sekmeler.cpp, the
// events in sabit_bilgiler_olaylar.cpp.
#include "settings/school/sabit_bilgiler.h"

#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"
#include "settings/school/Frm_EMailProperties.h"
#include "settings/school/SabitBilgilerKaydet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Makes a line edit owned by ust, so Qt deletes it with its parent. A length of 0 sets no limit
// here and leaves Qt's own default; genelSekmesiKur passes 0 for the two code boxes and the school
// year. A null ad gives an empty object name, which sigortaSekmesiKur relies on before it sets its
// own numbered names.
QLineEdit* kutu(QWidget* ust, const char* ad, int uzunluk)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    if (uzunluk > 0)
        k->setMaxLength(uzunluk);
    return k;
}

QCheckBox* secim(QWidget* ust, const char* ad, const QString& yazi)
{
    auto* k = new QCheckBox(yazi, ust);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
}

// Builds the warning text that the m_tarihBazinda check box shows when clicked. The sentence parts
// are separated by three line breaks, with six before the closing advice, so the message box shows
// them as spaced blocks.
QString tarihBazindaUyarisi()
{
    const QString uc(3, u'\n');
    return QStringLiteral("DEĞİŞİKLİK YAPMAK İSTEDİĞİNİZE EMİNMİSİNİZ?") + uc +
           QStringLiteral("DEĞİŞİKLİK YAPTIĞINIZDA, DAHA ÖNCEDEN İŞLEDİĞİNİZ BİLGİLER,") + uc +
           QStringLiteral("BU YÖNTEME UYUMLU OLMADIĞI İÇİN SİLİNECEKTİR...") + QString(6, u'\n') +
           QStringLiteral("EMİN DEĞİLSENİZ, ESKİ HALİNE GETİREBİLİR") + uc +
           QStringLiteral("VEYA KAYDETMEDEN ÇIKABİLİRSİNİZ.");
}

} // namespace

// Builds the window in a fixed order: databases open, controls made, lists filled, stored values
// shown, and only then the change watching. The watch and the focus chain work on controls that
// already exist, so a control added later in this constructor would be missed by both.
sabit_bilgiler::sabit_bilgiler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sabit_bilgiler"));
    setWindowTitle(QStringLiteral("Nuvri"));
    setModal(true);
    ui::BusyCursor kum;
    // Opened before the grids and goster read anything. The matching VeritabaniKapat is in cikis,
    // which both the exit button and reject reach.
    VeritabaniAc();

    m_ana = new QWidget(this);
    m_ana->setObjectName(QStringLiteral("Frame1"));
    auto* anaDuzen = new QVBoxLayout(m_ana);
    anaDuzen->addWidget(ustAlaniKur());
    m_sekmeler = new QTabWidget(m_ana);
    m_sekmeler->setObjectName(QStringLiteral("SSTab1"));
    m_sekmeler->addTab(genelSekmesiKur(), QStringLiteral("Genel Bilgiler"));
    m_sekmeler->addTab(sigortaSekmesiKur(), QStringLiteral("Sigorta Bilgileri"));
    m_sekmeler->addTab(katkiSekmesiKur(), QStringLiteral("Asgari Ücret Ödeme Ve Devlet Katkıları"));
    m_sekmeler->addTab(baslikSekmesiKur(), QStringLiteral("Resmi Başlık Ve Onaylar"));
    anaDuzen->addWidget(m_sekmeler, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_ana);

    // The pick list belongs to the dialog and is in no layout, so it can float over the tabs.
    // listeyiAcKapat gives it its position and raises it when it is needed.
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("List1"));
    m_liste->hide();
    connect(m_liste, &QListWidget::itemClicked, this, &sabit_bilgiler::listedenSec);
    logoPaneliKur();

    m_okulAdi->setText(oturum().gOkulAdi);
    m_dersYili->setText(oturum().gDersYili);
    izgaralariDoldur();
    // Both combo boxes must have their entries before goster, because formuYaz accepts a stored
    // index only if it is below the entry count. With an empty box each stored choice would be
    // dropped.
    Cmb_IsKoluYukle(*m_isKolu);
    for (const QString& k : SgkOgrenimKodlari())
        m_ogrenimKodu->addItem(k);
    // Selects the fifth entry as the starting choice. It stays when goster finds no settings row
    // or when the stored index is out of range.
    m_ogrenimKodu->setCurrentIndex(4);
    // Runs after izgaralariDoldur; anligiAl, called at its end, carries the wage snapshot taken
    // there over into the new one.
    goster();
    odakZinciriKur();
    degisiklikleriIzle();
    // Set after the fills, so the window opens with nothing to save. degisti enables the button
    // again.
    m_kaydet->setEnabled(false);
    resize(1060, 720);
    // Has to come last: while the flag is false degisti ignores changes, so filling the controls
    // does not count as an edit. The first activation comes later, so the boxes it checks do
    // count.
    m_yuklendi = true;
}

// Builds the part that stays visible above the tabs: the title, five labelled boxes and the button
// column. The school name is read-only and comes from the session, so formuOku leaves it out.
QWidget* sabit_bilgiler::ustAlaniKur()
{
    auto* alan = new QWidget(m_ana);
    auto* izgara = new QGridLayout(alan);
    auto* baslik = new QLabel(QStringLiteral("Sabit Bilgiler"), alan);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.4);
    baslik->setFont(yazi);
    izgara->addWidget(baslik, 0, 0, 1, 3);

    m_okulAdi = kutu(alan, "wsabit_okul_adi", 100);
    m_okulAdi->setReadOnly(true);
    m_mudur = kutu(alan, "wokul_muduru", 40);
    m_adres1 = kutu(alan, "wokul_adres1", 100);
    m_adres2 = kutu(alan, "wokul_adres2", 100);
    m_postaKodu = kutu(alan, "txt_postakodu", 20);
    const std::pair<QString, QWidget*> satirlar[] = {
        {QStringLiteral(" Okul Adı"), m_okulAdi},     {QStringLiteral(" Okul Müdürü"), m_mudur},
        {QStringLiteral(" Okul Adresi"), m_adres1},   {QString(), m_adres2},
        {QStringLiteral(" Posta Kodu"), m_postaKodu},
    };
    // Row 0 is taken by the title, so the boxes fill rows 1 to 5 and satir ends at 6.
    int satir = 1;
    for (const auto& [etiket, k] : satirlar) {
        izgara->addWidget(new QLabel(etiket, alan), satir, 0);
        izgara->addWidget(k, satir, 1);
        ++satir;
    }

    m_eposta = new QPushButton(QStringLiteral("E-POSTA Ayarları"), alan);
    m_eposta->setObjectName(QStringLiteral("CMD_EPOSTA"));
    m_logoSecimi = new QPushButton(QStringLiteral("&Logo Seçimi"), alan);
    m_logoSecimi->setObjectName(QStringLiteral("cmdLogoSelection"));
    m_kaydet = new QPushButton(QStringLiteral("&Kaydet"), alan);
    m_kaydet->setObjectName(QStringLiteral("Command2_3"));
    m_cikis = new QPushButton(QStringLiteral("&Çıkış (Esc)"), alan);
    m_cikis->setObjectName(QStringLiteral("Command2_4"));
    auto* dugmeler = new QVBoxLayout;
    for (QPushButton* d : {m_eposta, m_logoSecimi, m_kaydet, m_cikis}) {
        // Inside a dialog Qt makes push buttons auto-default, and Enter in a line edit would then
        // press one of them. Enter is used here to move between boxes and to complete dates, so
        // this is switched off.
        d->setAutoDefault(false);
        dugmeler->addWidget(d);
    }
    dugmeler->addStretch();
    // Starts beside the first box and spans satir - 1 rows, which is 6 - 1 = 5, so the buttons
    // stand next to all five boxes. A new entry in satirlar widens the span by itself.
    izgara->addLayout(dugmeler, 1, 2, satir - 1, 1);

    connect(m_eposta, &QPushButton::clicked, this, [this] {
        Frm_EMailProperties pencere(this);
        pencere.exec();
    });
    connect(m_logoSecimi, &QPushButton::clicked, this, &sabit_bilgiler::logoSecimi);
    connect(m_kaydet, &QPushButton::clicked, this, &sabit_bilgiler::kayit);
    connect(m_cikis, &QPushButton::clicked, this, &sabit_bilgiler::cikis);
    return alan;
}

// Builds the first tab: place codes, term dates and contact boxes on the left, the internship
// group on the right. The page has no parent yet; addTab takes ownership of it in the constructor.
QWidget* sabit_bilgiler::genelSekmesiKur()
{
    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);

    m_ilKodu = kutu(sayfa, "il_kodu", 0);
    m_ilAdi = kutu(sayfa, "il_adi", 30);
    m_ilceKodu = kutu(sayfa, "ilce_kodu", 0);
    m_ilceAdi = kutu(sayfa, "ilce_adi", 30);
    for (QLineEdit* k : {m_ilKodu, m_ilceKodu}) {
        ui::setMinimumChars(k);
        // The maximum is set to the minimum just given by setMinimumChars, which fixes the width
        // of the code box and leaves the rest of the row to the name.
        k->setMaximumWidth(k->minimumWidth());
        k->setToolTip(QStringLiteral("Listeden seçmek için çift tıklayınız."));
    }
    izgara->addWidget(new QLabel(QStringLiteral(" İli"), sayfa), 0, 0);
    izgara->addWidget(m_ilKodu, 0, 1);
    izgara->addWidget(m_ilAdi, 0, 2);
    izgara->addWidget(new QLabel(QStringLiteral(" İlçesi:"), sayfa), 1, 0);
    izgara->addWidget(m_ilceKodu, 1, 1);
    izgara->addWidget(m_ilceAdi, 1, 2);

    m_dersYili = kutu(sayfa, "ders_yili", 0);
    m_dersYili->setReadOnly(true);
    m_baslangic = kutu(sayfa, "wbaslangic", 10);
    m_bitis = kutu(sayfa, "wbitis", 10);
    m_telefon = kutu(sayfa, "txt_telefon", 20);
    m_faks = kutu(sayfa, "txt_faks", 20);
    m_vergiNo = kutu(sayfa, "TXT_KURUMVERGINO", 30);
    m_eposta_ = kutu(sayfa, "txt_eposta", 50);
    m_koordMudur = kutu(sayfa, "txt_koordinatormudur_yardimcisi", 40);
    m_koordMudurTel = kutu(sayfa, "TXT_MDYRD_CEPTEL", 40);
    const std::pair<QString, QLineEdit*> satirlar[] = {
        {QStringLiteral(" Ders Yılı"), m_dersYili},
        {QStringLiteral(" Okul Başlangıç Tarihi"), m_baslangic},
        {QStringLiteral(" Okul Bitiş Tarihi"), m_bitis},
        {QStringLiteral(" Telefon"), m_telefon},
        {QStringLiteral(" Faks"), m_faks},
        {QStringLiteral(" Kurum Vergi No"), m_vergiNo},
        {QStringLiteral(" e- Posta"), m_eposta_},
        {QStringLiteral(" Koordinatör Md. Yard."), m_koordMudur},
        {QStringLiteral(" Koor. Md.Yard. Cep Tel"), m_koordMudurTel},
    };
    // Rows 0 and 1 hold the province and the district. The nine pairs take rows 2 to 10, leaving
    // satir at 11 for the check box below.
    int satir = 2;
    for (const auto& [etiket, k] : satirlar) {
        izgara->addWidget(new QLabel(etiket, sayfa), satir, 0);
        izgara->addWidget(k, satir, 1, 1, 2);
        ++satir;
    }
    for (QLineEdit* k : {m_baslangic, m_bitis}) {
        k->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
        // editingFinished comes when the box loses focus as well as on Enter, so a short date is
        // completed even if the user leaves with the mouse.
        connect(k, &QLineEdit::editingFinished, this, [this, k] { tarihKutusuTamamla(k); });
    }

    m_tarihBazinda =
        secim(sayfa, "Chk_IsletmeGunleriTarihBazinda",
              QStringLiteral("Öğretmen Görev Günleri Tarih Tarih Girilsin. (Öğretmenin "
                             "İşletmeye  Gideceği Tüm Tarihler Tek Tek İşlenir.)"));
    izgara->addWidget(m_tarihBazinda, satir++, 0, 1, 3);
    // Uses clicked, not toggled: clicked is not sent by setChecked, so showing stored values in
    // formuYaz does not bring up the warning. The message only informs; its single button cannot
    // undo the change.
    connect(m_tarihBazinda, &QCheckBox::clicked, this, [this] {
        if (m_yuklendi)
            ui::messageBox(tarihBazindaUyarisi(), ui::Buttons::Ok, ui::Icon::Warning,
                           QStringLiteral("!!!DİKKAT!!!"));
    });

    auto* staj = new QGroupBox(QStringLiteral(" Staj Bilgileri"), sayfa);
    staj->setObjectName(QStringLiteral("Frame2"));
    auto* stajDuzen = new QVBoxLayout(staj);
    m_yazStaji =
        secim(staj, "Chk_Sgk_Tescil_Turu", QStringLiteral("Yaz Stajı (Belge Türü 22-43 için)"));
    stajDuzen->addWidget(m_yazStaji);
    m_stajSureleri = new grid::SpreadGrid(staj);
    m_stajSureleri->setObjectName(QStringLiteral("SPR_STAJ_SURELERI"));
    // Grid cells count from 1 and row 0 holds the headings. Rows 1 to 4 are the classes 9 to 12
    // and row 5 is the calculated total, a layout that formuOku, formuYaz and stajToplaminiGoster
    // depend on.
    m_stajSureleri->setMaxRows(5);
    m_stajSureleri->setMaxCols(2);
    m_stajSureleri->setText(0, 1, QStringLiteral("Sınıf"));
    m_stajSureleri->setText(0, 2, QStringLiteral("Staj Süresi"));
    const QString siniflar[] = {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                                QStringLiteral("12"), QStringLiteral("Toplam")};
    for (int r = 1; r <= 5; ++r)
        m_stajSureleri->setText(r, 1, siniflar[r - 1]);
    m_stajSureleri->setLocked(-1, 1, true);
    // Row 5 is written by stajToplaminiGoster, so typing there would be overwritten at the next
    // change of the grid.
    m_stajSureleri->setLocked(5, 2, true);
    m_stajSureleri->setMinimumHeight(170);
    stajDuzen->addWidget(m_stajSureleri);
    auto* uyari =
        new QLabel(QStringLiteral("Yaz Stajı (Belge Türü 22-43 için) Alanı Değiştirilirse "
                                  "SİGORTA,  ASGARİ ÜCRET ve KATKI PAYLARI "
                                  "DEĞİŞTİRİLMELİDİR."),
                   staj);
    uyari->setWordWrap(true);
    stajDuzen->addWidget(uyari);
    // satir is 12 here, after nine boxes and the check box, so the group covers rows 0 to 11
    // beside them. The empty row 12 then takes the spare height and keeps the boxes together at
    // the top.
    izgara->addWidget(staj, 0, 3, satir, 1);
    izgara->setRowStretch(satir, 1);

    m_ilKodu->installEventFilter(this);
    m_ilceKodu->installEventFilter(this);
    // The table gets the keys while no cell is being edited. The viewport is watched too because
    // cell editors are created as its children, and izgaraTusu hooks each one when it appears.
    m_stajSureleri->table()->installEventFilter(this);
    m_stajSureleri->table()->viewport()->installEventFilter(this);
    // textChanged also follows a setText from code, so a choice in the pick list looks up the name
    // just as typing does. formuYaz blocks these signals while it fills the boxes.
    connect(m_ilKodu, &QLineEdit::textChanged, this, &sabit_bilgiler::ilKoduDegisti);
    connect(m_ilceKodu, &QLineEdit::textChanged, this, &sabit_bilgiler::ilceKoduDegisti);
    connect(m_stajSureleri, &grid::SpreadGrid::cellChanged, this,
            &sabit_bilgiler::stajToplaminiGoster);
    return sayfa;
}

// Builds the second tab: the registration boxes and premium rates on the left, the working period
// and deduction switches on the right, and the wage area across the bottom.
QWidget* sabit_bilgiler::sigortaSekmesiKur()
{
    auto* sayfa = new QWidget;
    auto* duzen = new QGridLayout(sayfa);

    auto* sicil = new QHBoxLayout;
    // The registration number is split into seven boxes whose lengths come from
    // kKurumNumarasiParcalari. The width grows with the length, so a part of three characters may
    // be at most 18 + 11 * 3 = 51 pixels wide. Object names run from numara1 to numara7 while the
    // array index starts at 0.
    for (int i = 0; i < 7; ++i) {
        m_numara[i] = kutu(sayfa, nullptr, kKurumNumarasiParcalari[i]);
        m_numara[i]->setObjectName(QStringLiteral("numara%1").arg(i + 1));
        m_numara[i]->setMaximumWidth(18 + 11 * kKurumNumarasiParcalari[i]);
        sicil->addWidget(m_numara[i]);
    }
    sicil->addStretch();
    m_araciNo = kutu(sayfa, "TXT_SGK_ARACI_NO", 3);
    m_meslekKodu = kutu(sayfa, "TXT_SGK_MESLEK_KODU", 10);
    m_isKolu = new QComboBox(sayfa);
    m_isKolu->setObjectName(QStringLiteral("CMB_CSGB_Iskolu"));
    m_ogrenimKodu = new QComboBox(sayfa);
    m_ogrenimKodu->setObjectName(QStringLiteral("CMB_SGK_OgrenimKodu"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral(" SGK İşyeri Sicil No"), sicil);
    form->addRow(QStringLiteral(" SGK Aracı No"), m_araciNo);
    form->addRow(QStringLiteral(" SGK Meslek Kodu"), m_meslekKodu);
    form->addRow(QStringLiteral(" CSGB İş Kolu"), m_isKolu);
    form->addRow(QStringLiteral(" SGK Ogrenim Kodu"), m_ogrenimKodu);
    duzen->addLayout(form, 0, 0);

    auto* aralik = new QGroupBox(QStringLiteral(" Çalışma Aralığı"), sayfa);
    aralik->setObjectName(QStringLiteral("Frame3"));
    auto* aralikDuzen = new QVBoxLayout(aralik);
    const QString secenekler[] = {QStringLiteral("Ayın Başı İle Ayın Sonu Arasında"),
                                  QStringLiteral("Önceki Ayın 15 İle Ayın 14 Arasında")};
    // The position of each button is also the stored value: formuOku gives 0 or 1 and formuYaz
    // uses that number as the index. Changing the order would change the meaning of saved
    // settings.
    for (int i = 0; i < 2; ++i) {
        m_calismaAraligi[i] = new QRadioButton(secenekler[i], aralik);
        m_calismaAraligi[i]->setObjectName(QStringLiteral("OPT_CALISMA_ARALIGI_%1").arg(i));
        aralikDuzen->addWidget(m_calismaAraligi[i]);
    }
    // Gives the pair a defined starting choice, which remains if no row is stored or its value is
    // neither 0 nor 1.
    m_calismaAraligi[0]->setChecked(true);
    m_sgkOkulIsletme = secim(sayfa, "CHK_SGK_OKUL_ISLETME",
                             QStringLiteral("SGK Hesabında Giriş Çıkış Tarihlerini Okul SGK "
                                            "Tarihlerinden Alsın"));
    auto* sag = new QVBoxLayout;
    sag->addWidget(aralik);
    sag->addWidget(m_sgkOkulIsletme);

    auto* prim = new QGroupBox(QStringLiteral("Prim Gününden"), sayfa);
    prim->setObjectName(QStringLiteral("Frame4"));
    auto* primDuzen = new QVBoxLayout(prim);
    m_rapor = secim(prim, "CHK_RAPOR_DUSULSUN", QStringLiteral("Rapor Düşülün"));
    m_izin = secim(prim, "CHK_IZIN_DUSULSUN", QStringLiteral("İzin Düşülsün"));
    m_sevk = secim(prim, "CHK_SEVK_DUSULSUN", QStringLiteral("Sevk Düşülsün"));
    m_karantina = secim(prim, "CHK_KARANTINA_DUSULSUN", QStringLiteral("Karantina Düşülsün"));
    m_isletmeGunlerinde =
        secim(prim, "CHK_ISLETME_GUNLERINDE_SIGORTA_VAR",
              QStringLiteral("Sadece İşletmeye Gittiği Günlerde Sigorta Yatırılsın"));
    m_isletmeGunlerindeEtiketi =
        new QLabel(QStringLiteral("Çalışma Takviminden Cumartesi ve Pazar Kaldırılacak"), prim);
    m_isletmeGunlerindeEtiketi->setObjectName(QStringLiteral("LBL_ISLETME_GUNLERINDE_SIGORTA_VAR"));
    m_isletmeGunlerindeEtiketi->hide();
    // Two columns of switches leave the wage grid below room for several months.
    auto* primIzgara = new QGridLayout;
    primIzgara->addWidget(m_rapor, 0, 0);
    primIzgara->addWidget(m_izin, 0, 1);
    primIzgara->addWidget(m_sevk, 1, 0);
    primIzgara->addWidget(m_karantina, 1, 1);
    primIzgara->addWidget(m_isletmeGunlerinde, 2, 0, 1, 2);
    primIzgara->addWidget(m_isletmeGunlerindeEtiketi, 3, 0, 1, 2);
    primDuzen->addLayout(primIzgara);
    sag->addWidget(prim);
    duzen->addLayout(sag, 0, 1, 2, 1);
    // The label follows the check box without a slot of its own. formuYaz sets its visibility as
    // well, since toggled is sent only when the state really changes.
    connect(m_isletmeGunlerinde, &QCheckBox::toggled, m_isletmeGunlerindeEtiketi,
            &QLabel::setVisible);

    m_primOranlari = new grid::SpreadGrid(sayfa);
    m_primOranlari->setObjectName(QStringLiteral("v1"));
    m_primOranlari->setMaxRows(2);
    m_primOranlari->setMaxCols(2);
    m_primOranlari->setText(0, 1, QStringLiteral("Sigorta Kolları"));
    m_primOranlari->setText(0, 2, QStringLiteral("Prim Oranı %"));
    m_primOranlari->setText(1, 1, QStringLiteral("Kısa Vadeli Sigorta Kolları Primi"));
    m_primOranlari->setText(2, 1, QStringLiteral("Genel Sağlık Sigortası Primi"));
    m_primOranlari->setLocked(-1, 1, true);
    m_primOranlari->setColWidth(1, 34);
    m_primOranlari->setColWidth(2, 12);
    m_primOranlari->setMaximumHeight(100);
    m_primOranlari->table()->installEventFilter(this);
    m_primOranlari->table()->viewport()->installEventFilter(this);
    duzen->addWidget(m_primOranlari, 1, 0);

    // The right column spans rows 0 and 1, so the wage area can use the full width of row 2. That
    // row alone has a stretch factor and takes the extra height of the window.
    duzen->addWidget(asgariUcretAlaniKur(sayfa), 2, 0, 1, 2);
    duzen->setRowStretch(2, 1);
    return sayfa;
}

// --- values -----------------------------------------------------------------------------------

SabitBilgilerFormu sabit_bilgiler::formuOku() const
{
    // Copies the controls into a plain form without checking or converting the texts. anligiAl,
    // kayit and etkinlestir all read through here, so a new setting has to be added here and in
    // formuYaz, or it will not survive a save and reload.
    SabitBilgilerFormu f;
    f.mudurAdi = m_mudur->text();
    f.adres1 = m_adres1->text();
    f.adres2 = m_adres2->text();
    f.postaKodu = m_postaKodu->text();
    f.ilKodu = m_ilKodu->text();
    f.ilAdi = m_ilAdi->text();
    f.ilceKodu = m_ilceKodu->text();
    f.ilceAdi = m_ilceAdi->text();
    f.baslangic = m_baslangic->text();
    f.bitis = m_bitis->text();
    f.telefon = m_telefon->text();
    f.faks = m_faks->text();
    f.vergiNo = m_vergiNo->text();
    f.eposta = m_eposta_->text();
    f.koordMudur = m_koordMudur->text();
    f.koordMudurCepTel = m_koordMudurTel->text();
    f.isletmeGunleriTarihBazinda = m_tarihBazinda->isChecked();
    f.sgkTescilTuru = m_yazStaji->isChecked();
    // Index 0 to 3 of the form matches grid rows 1 to 4. The total in row 5 is not read because it
    // can be worked out again.
    for (int i = 0; i < 4; ++i)
        f.stajSuresi[i] = m_stajSureleri->text(i + 1, 2);
    for (int i = 0; i < 7; ++i)
        f.numara[i] = m_numara[i]->text();
    f.araciNo = m_araciNo->text();
    f.meslekKodu = m_meslekKodu->text();
    // currentIndex is -1 when nothing is selected; the form then gets 0 instead of a negative
    // index.
    f.csgbIsKolu = std::max(0, m_isKolu->currentIndex());
    f.sgkOgrenimKodu = std::max(0, m_ogrenimKodu->currentIndex());
    // The two buttons share a parent and exclude each other, so if the first is not checked the
    // value is 1.
    f.calismaAraligi = m_calismaAraligi[0]->isChecked() ? 0 : 1;
    f.sgkIsletmeOkul = m_sgkOkulIsletme->isChecked();
    f.raporDusumu = m_rapor->isChecked();
    f.izinDusumu = m_izin->isChecked();
    f.sevkDusumu = m_sevk->isChecked();
    f.karantinaDusumu = m_karantina->isChecked();
    f.isletmeGunlerindeSigortaVar = m_isletmeGunlerinde->isChecked();
    f.meslekOrani = m_primOranlari->text(1, 2);
    f.saglikOrani = m_primOranlari->text(2, 2);
    return f;
}

// The reverse of formuOku: puts a stored form on the controls. Apart from the two blocked code
// boxes, the controls still send their change signals, so callers keep m_yuklendi false during the
// fill to stop it counting as an edit.
void sabit_bilgiler::formuYaz(const SabitBilgilerFormu& f)
{
    // The stored names are shown as stored, so the code boxes must not look them up here.
    const QSignalBlocker il(m_ilKodu), ilce(m_ilceKodu);
    m_mudur->setText(f.mudurAdi);
    m_adres1->setText(f.adres1);
    m_adres2->setText(f.adres2);
    m_postaKodu->setText(f.postaKodu);
    m_ilKodu->setText(f.ilKodu);
    m_ilAdi->setText(f.ilAdi);
    m_ilceKodu->setText(f.ilceKodu);
    m_ilceAdi->setText(f.ilceAdi);
    m_baslangic->setText(f.baslangic);
    m_bitis->setText(f.bitis);
    m_telefon->setText(f.telefon);
    m_faks->setText(f.faks);
    m_vergiNo->setText(f.vergiNo);
    m_eposta_->setText(f.eposta);
    m_koordMudur->setText(f.koordMudur);
    m_koordMudurTel->setText(f.koordMudurCepTel);
    m_tarihBazinda->setChecked(f.isletmeGunleriTarihBazinda);
    m_yazStaji->setChecked(f.sgkTescilTuru);
    for (int i = 0; i < 4; ++i)
        m_stajSureleri->setText(i + 1, 2, f.stajSuresi[i]);
    // Called directly so that the total matches the four values just written, whatever the grid
    // signals for a change made by code.
    stajToplaminiGoster();
    for (int i = 0; i < 7; ++i)
        m_numara[i]->setText(f.numara[i]);
    m_araciNo->setText(f.araciNo);
    m_meslekKodu->setText(f.meslekKodu);
    // An index outside the list leaves the present selection alone, so a stored value without a
    // matching entry does not blank the box. The same holds for the education code below and for
    // the working period, where another value would index past the two buttons.
    if (f.csgbIsKolu >= 0 && f.csgbIsKolu < m_isKolu->count())
        m_isKolu->setCurrentIndex(f.csgbIsKolu);
    if (f.sgkOgrenimKodu >= 0 && f.sgkOgrenimKodu < m_ogrenimKodu->count())
        m_ogrenimKodu->setCurrentIndex(f.sgkOgrenimKodu);
    if (f.calismaAraligi == 0 || f.calismaAraligi == 1)
        m_calismaAraligi[f.calismaAraligi]->setChecked(true);
    m_sgkOkulIsletme->setChecked(f.sgkIsletmeOkul);
    m_rapor->setChecked(f.raporDusumu);
    m_izin->setChecked(f.izinDusumu);
    m_sevk->setChecked(f.sevkDusumu);
    m_karantina->setChecked(f.karantinaDusumu);
    m_isletmeGunlerinde->setChecked(f.isletmeGunlerindeSigortaVar);
    // Needed besides the toggled connection: if the check box already had this state, setChecked
    // sends no signal.
    m_isletmeGunlerindeEtiketi->setVisible(f.isletmeGunlerindeSigortaVar);
    m_primOranlari->setText(1, 2, f.meslekOrani);
    m_primOranlari->setText(2, 2, f.saglikOrani);
}

// Adds up the four class rows and writes the sum into row 5. An empty or non-numeric cell counts
// as 0, because toLongLong returns 0 on failure: "40", "", " 80 " and "x" give 120.
void sabit_bilgiler::stajToplaminiGoster()
{
    qint64 toplam = 0;
    for (int r = 1; r <= 4; ++r)
        toplam += m_stajSureleri->text(r, 2).trimmed().toLongLong();
    m_stajSureleri->setText(5, 2, QString::number(toplam));
}

// --- the window's public members ----------------------------------------------------------------

void sabit_bilgiler::goster()
{
    // Without a stored row the controls keep what they show, which for a new school is their
    // starting state. The headings are written in either case, and the snapshot is taken last, so
    // it describes what is on screen.
    if (const std::optional<SabitBilgilerFormu> f = SabitBilgilerOku())
        formuYaz(*f);
    basliklariYaz(BaslikOnayOku());
    anligiAl();
}

void sabit_bilgiler::anligiAl()
{
    // The grids' snapshot is taken at each of their fills.
    const std::optional<AsgariUcretAnligi> ucretler = std::move(m_anlik.ucretler);
    // Replaces the whole snapshot, which would lose the wage part; that is why it was moved out
    // above and is put back below. The form is read back from the controls, so the snapshot holds
    // the texts in the same shape as a later save reads them.
    m_anlik = SabitBilgilerAnligiAl(formuOku(), basliklariOku());
    m_anlik.ucretler = ucretler;
}

// Passes everything on screen to the save together with the snapshot, then acts on the merge
// result. A deleted row leaves the screen as it is, a success or a conflict reloads it, and
// another failure changes neither the screen nor the snapshot, so the user can try again.
bool sabit_bilgiler::kayit()
{
    SatirBirlestirmeSonucu::Durum birlesme = SatirBirlestirmeSonucu::Durum::Yazilir;
    const bool kaydedildi =
        SabitBilgilerKaydet(formuOku(), basliklariOku(), izgaralariOku(), m_anlik, &birlesme);
    if (birlesme == SatirBirlestirmeSonucu::Durum::Silinmis) {
        // The screen stays; saving it again makes the settings row anew.
        m_anlik.ayarlar.reset();
        return false;
    }
    if (kaydedildi || birlesme == SatirBirlestirmeSonucu::Durum::Cakisti) {
        // The stored settings on screen: what another clerk kept there shows, and the next save
        // compares with them.
        const bool yuklendi = m_yuklendi;
        // The reload changes many controls, and with the flag down degisti ignores them. The
        // earlier value is restored afterwards instead of simply setting true.
        m_yuklendi = false;
        // After a conflict this replaces typed values with the stored ones. goster renews the
        // snapshot of settings and headings and izgaralariDoldur that of the wage months; both are
        // needed, or the next save would compare with old values.
        goster();
        izgaralariDoldur();
        m_yuklendi = yuklendi;
    }
    return kaydedildi;
}

// Closes the databases first, then the window. It calls the base class's reject by name, because
// the overridden one leads back here and the two would call each other without end.
void sabit_bilgiler::cikis()
{
    VeritabaniKapat();
    QDialog::reject();
}

// Qt calls reject for Esc and for the title bar's close button, so those ways out also close the
// databases.
void sabit_bilgiler::reject()
{
    cikis();
}

// Uses the province code as it stands in the box at the moment of the call, so the list has to be
// filled anew each time it opens for districts.
void sabit_bilgiler::Listeye_Ilceleri_Yukle()
{
    m_liste->clear();
    m_liste->addItems(IlceSecimListesi(m_ilKodu->text()));
}

} // namespace nuvri
