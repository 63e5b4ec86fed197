// The month recompute and check window.
#include "insurance/monthtools/ogrenci_sigorta_gunu_isleme.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/statustools/SgkKontrolListeleri.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Computes the working month for the students and shows the outcome in two grids: periods with a
// result, and students without one. The constructor builds the widgets and opens the databases;
// the first show event then starts AySigortaHesapla, and picking another month runs it again. The
// engine's result is copied into the grids as text, and from then on the grids are the only store:
// sorting reorders the result grid in place, and the printed lists are read back from the cells.
// The working month lives in oturum(), and ayEtiketi copies it into the label and two hidden
// fields.
void basliklar(grid::SpreadGrid* izgara, const QStringList& adlar)
{
    // Grid columns count from 1 and the list from 0, hence k - 1; row 0 holds the headings. The
    // result grid gets 16 columns this way and the error grid 5.
    izgara->setMaxCols(static_cast<int>(adlar.size()));
    izgara->setMaxRows(0);
    for (int k = 1; k <= adlar.size(); ++k) {
        izgara->setText(0, k, adlar[k - 1]);
        izgara->setColumnType(k, grid::CellType::Static);
    }
    // Student numbers stay the stored texts but sort by value: 9, 10, 42, 100.
    izgara->setColumnSortsAsNumber(1, true);
    // Both grids keep the student number in column 1, so the numeric sort set above suits either.
    SpreadRenkleri(*izgara);
}

// Copies the data rows as they stand in the grid now, so a printed list follows the sort last
// chosen. The heading row 0 is left out, and an empty grid gives an empty list.
QList<QStringList> izgaraSatirlari(const grid::SpreadGrid& izgara)
{
    QList<QStringList> satirlar;
    for (int r = 1; r <= izgara.maxRows(); ++r) {
        QStringList satir;
        for (int k = 1; k <= izgara.maxCols(); ++k)
            satir << izgara.text(r, k);
        satirlar << satir;
    }
    return satirlar;
}

// The report works through a pointer to isleyici, so the caller must keep the handler alive for
// the whole call; both list buttons hold it as a local variable.
void listeyiGoster(QWidget* sahip, const QString& ad, report::ReportHandler& isleyici, const QString& dosyaAdi)
{
    // Only a LayoutError becomes a message. Other exceptions pass on to the caller.
    try {
        report::Report rapor(SgkRaporDuzeni(ad), &isleyici);
        RaporuOnizle(rapor, &isleyici, dosyaAdi, sahip);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
    }
}

// Appends one row: with maxRows at 0 the first goes into row 1, the next into row 2. Cells are
// placed by position alone, so hucreler must follow the order of the headings given to basliklar.
void satirEkle(grid::SpreadGrid* izgara, const QStringList& hucreler)
{
    const int satir = izgara->maxRows() + 1;
    izgara->setMaxRows(satir);
    for (int k = 1; k <= hucreler.size(); ++k)
        izgara->setText(satir, k, hucreler[k - 1]);
}

} // namespace

ogrenci_sigorta_gunu_isleme::ogrenci_sigorta_gunu_isleme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ogrenci_sigorta_gunu_isleme"));
    setWindowTitle(QCoreApplication::applicationName());

    auto* baslik = new QLabel(QStringLiteral("Öğrenci Sigorta Gün ve Hesap Kontrolü"), this);
    baslik->setObjectName(QStringLiteral("Label1_0"));
    m_secilenAy = new QLabel(this);
    m_secilenAy->setObjectName(QStringLiteral("secilen_ay"));
    m_wyil = new QLineEdit(this);
    m_wyil->setObjectName(QStringLiteral("wyil"));
    m_aykod = new QLineEdit(this);
    m_aykod->setObjectName(QStringLiteral("aykod"));
    // These two fields are never shown. They carry the year and month as plain numbers from
    // ayEtiketi to cmdHesapListe_Click, which cannot take them from the label because its format
    // varies.
    for (QLineEdit* e : {m_wyil, m_aykod}) {
        e->setReadOnly(true);
        e->setVisible(false);
    }

    m_fraHesap = new QGroupBox(this);
    m_fraHesap->setObjectName(QStringLiteral("FraHesap"));
    QPushButton* aySec = DugmeOlustur(m_fraHesap, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
    QPushButton* hataGoster = DugmeOlustur(m_fraHesap, QStringLiteral("SGK Hesabı Yapılamayan Öğrenciler"),
                                           QStringLiteral("cmdHataGoster"));
    m_gunSayisi = new QLineEdit(m_fraHesap);
    m_gunSayisi->setObjectName(QStringLiteral("txtAygunSayisi"));
    m_gunSayisi->setReadOnly(true);
    QPushButton* hesapListe = DugmeOlustur(m_fraHesap, QStringLiteral("&Liste Al"), QStringLiteral("cmdHesapListe"));
    auto* fraSira = new QGroupBox(QStringLiteral("Sıralama"), m_fraHesap);
    fraSira->setObjectName(QStringLiteral("FraSira"));
    m_sinif = new QCheckBox(QStringLiteral("Sınıf Bazında"), fraSira);
    m_sinif->setObjectName(QStringLiteral("ChkSinif"));
    m_numara = new QRadioButton(QStringLiteral("Numara"), fraSira);
    m_numara->setObjectName(QStringLiteral("OpNumara"));
    // This matches the fallback in siralama(), so the first computation already runs in number
    // order.
    m_numara->setChecked(true);
    m_adi = new QRadioButton(QStringLiteral("Ad"), fraSira);
    m_adi->setObjectName(QStringLiteral("OpAdi"));
    m_soyadi = new QRadioButton(QStringLiteral("Soyad"), fraSira);
    m_soyadi->setObjectName(QStringLiteral("OpSoyadi"));
    QPushButton* cikis = DugmeOlustur(m_fraHesap, QStringLiteral("Ç&ıkış"), QStringLiteral("cmdCikis"));

    m_hesap = new grid::SpreadGrid(this);
    m_hesap->setObjectName(QStringLiteral("SpHesap"));
    basliklar(m_hesap, {QStringLiteral("Öğrenci No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                        QStringLiteral("Sınıf"), QStringLiteral("Giriş Tarihi"), QStringLiteral("Çıkış Tarihi"),
                        QStringLiteral("İşletme"), QStringLiteral("Çıkış Eksik"), QStringLiteral("Devamsızlık"),
                        QStringLiteral("Rapor"), QStringLiteral("İzin"), QStringLiteral("Karantina"),
                        QStringLiteral("Eksik Gün"), QStringLiteral("SGK Gün"),
                        QStringLiteral("Günlük Asgari Ücret"), QStringLiteral("Prime Esas Kazanç")});
    m_ogrenciSayisi = new QLabel(this);
    m_ogrenciSayisi->setObjectName(QStringLiteral("LBL_OGRENCI_SAYISI"));
    auto* sayiBaslik = new QLabel(QStringLiteral(" İşlem Yapılan Öğrenci Sayısı"), this);
    sayiBaslik->setObjectName(QStringLiteral("Label1_1"));

    m_fraHata = new QGroupBox(QStringLiteral("Sigorta Hesabı Yapılamayan Öğrenciler"), this);
    m_fraHata->setObjectName(QStringLiteral("FraHata"));
    m_hata = new grid::SpreadGrid(m_fraHata);
    m_hata->setObjectName(QStringLiteral("SpHata"));
    basliklar(m_hata, {QStringLiteral("Öğrenci No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                       QStringLiteral("Sınıf"), QStringLiteral("Açıklama")});
    QPushButton* kapat = DugmeOlustur(m_fraHata, QStringLiteral("Kapat"), QStringLiteral("cmdKapat"));
    QPushButton* hataListe = DugmeOlustur(m_fraHata, QStringLiteral("Liste Al"), QStringLiteral("cmdHataListe"));
    // The error group starts hidden even when the computation finds errors; cmdHataGoster brings
    // it up.
    m_fraHata->setVisible(false);

    auto* siraDuzen = new QHBoxLayout(fraSira);
    siraDuzen->addWidget(m_sinif);
    siraDuzen->addWidget(m_numara);
    siraDuzen->addWidget(m_adi);
    siraDuzen->addWidget(m_soyadi);
    auto* hesapDuzen = new QHBoxLayout(m_fraHesap);
    hesapDuzen->addWidget(aySec);
    hesapDuzen->addWidget(hataGoster);
    hesapDuzen->addWidget(m_gunSayisi);
    hesapDuzen->addWidget(hesapListe);
    hesapDuzen->addWidget(fraSira);
    hesapDuzen->addWidget(cikis);
    auto* hataDuzen = new QVBoxLayout(m_fraHata);
    hataDuzen->addWidget(m_hata, 1);
    auto* hataDugmeleri = new QHBoxLayout;
    hataDugmeleri->addStretch();
    hataDugmeleri->addWidget(hataListe);
    hataDugmeleri->addWidget(kapat);
    hataDuzen->addLayout(hataDugmeleri);
    auto* ust = new QHBoxLayout;
    ust->addWidget(baslik);
    ust->addStretch();
    ust->addWidget(m_secilenAy);
    auto* alt = new QHBoxLayout;
    alt->addWidget(sayiBaslik);
    alt->addWidget(m_ogrenciSayisi);
    alt->addStretch();
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_fraHesap);
    duzen->addWidget(m_hesap, 1);
    duzen->addWidget(m_fraHata, 1);
    duzen->addLayout(alt);
    resize(1100, 640);

    connect(aySec, &QPushButton::clicked, this, [this] { cmdAySec_Click(); });
    // While the errors are on view the whole upper group is disabled, so the month and the sort
    // order cannot be changed through it. cmdKapat sits in the error group and therefore stays
    // clickable.
    connect(hataGoster, &QPushButton::clicked, this, [this] {
        m_fraHesap->setEnabled(false);
        m_fraHata->setVisible(true);
    });
    connect(kapat, &QPushButton::clicked, this, [this] {
        m_fraHesap->setEnabled(true);
        m_fraHata->setVisible(false);
    });
    connect(hesapListe, &QPushButton::clicked, this, [this] { cmdHesapListe_Click(); });
    connect(hataListe, &QPushButton::clicked, this, [this] { cmdHataListe_Click(); });
    // clicked comes from the user only and once per choice. toggled would also fire for the radio
    // button being switched off and sort twice.
    connect(m_sinif, &QCheckBox::clicked, this, [this] { SpreadSirala(); });
    for (QRadioButton* r : {m_numara, m_adi, m_soyadi})
        connect(r, &QRadioButton::clicked, this, [this] { SpreadSirala(); });
    connect(cikis, &QPushButton::clicked, this, &ogrenci_sigorta_gunu_isleme::reject);

    // The databases are opened here but the month is not computed until the window is shown, so
    // building the dialog alone runs no engine.
    VeritabaniAc();
    ayEtiketi();
}

ogrenci_sigorta_gunu_isleme::~ogrenci_sigorta_gunu_isleme() = default;

void ogrenci_sigorta_gunu_isleme::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events can come more than once for an open window, for example when it is restored
    // after being minimised. The flag keeps those from computing the month again.
    if (m_etkinlesti)
        return;
    // Set before the computation, because its message box runs an event loop in which another show
    // event could arrive.
    m_etkinlesti = true;
    FormuEkranaOrtala(this);
    AySigortaHesapla();
}

// Every way out (the button, Esc, the title bar) closes the databases the window opened; the
// next showing computes the month again.
void ogrenci_sigorta_gunu_isleme::reject()
{
    // Closed before the base call, which ends exec() and lets the caller continue.
    VeritabaniKapat();
    m_etkinlesti = false;
    QDialog::reject();
}

// Writes the working month in both forms, readable in the label and numeric in the hidden fields.
// It must run after each change of the month, or the printed list would carry the old one.
void ogrenci_sigorta_gunu_isleme::ayEtiketi()
{
    const OturumBilgisi& o = oturum();
    m_secilenAy->setText(QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi));
    m_wyil->setText(QString::number(o.gIslemYili));
    m_aykod->setText(QString::number(o.gIslemAyi));
}

void ogrenci_sigorta_gunu_isleme::cmdAySec_Click()
{
    // No result of the picker is looked at: the month is read back from oturum() and computed
    // again even if it is the same as before.
    AySec(this);
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& t = donemAyTablosu();
    ayEtiketi();
    // gIslemAySirasi indexes the month table, so the table's name is used only for a month found
    // there. For 2024 the label then begins "2024/" instead of "2024 "; otherwise the text from
    // ayEtiketi stays.
    if (AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)))
        m_secilenAy->setText(QString::number(t.gYilKodu[o.gIslemAySirasi]) + u'/'
                             + t.gAyAdi[o.gIslemAySirasi]);
    AySigortaHesapla();
}

// The three radio buttons share one parent, so Qt keeps them exclusive. Number order is what
// remains when neither name button is checked.
SigortaSiralama ogrenci_sigorta_gunu_isleme::siralama() const
{
    if (m_adi->isChecked())
        return SigortaSiralama::Adi;
    if (m_soyadi->isChecked())
        return SigortaSiralama::Soyadi;
    return SigortaSiralama::Numara;
}

// Empties both grids before the engine runs, so rows of the previous month cannot mix with the new
// ones. The write right and the current sort choice go along with the call.
void ogrenci_sigorta_gunu_isleme::AySigortaHesapla()
{
    m_hesap->setMaxRows(0);
    m_hata->setMaxRows(0);
    // The nuvri:: prefix is needed: inside the class the bare name finds this method, which takes
    // no arguments, and hides the free function.
    const AySigortaSonucu s =
        nuvri::AySigortaHesapla(oturum().gYazmaHakki, m_sinif->isChecked(), siralama());
    // Year and month come from the result rather than from oturum(), so the cells match the month
    // that was computed.
    for (const SigortaKontrolSatiri& satir : s.satirlar)
        satirEkle(m_hesap, SigortaKontrolHucreleri(satir, s.yil, s.ay));
    for (const SigortaHataSatiri& hata : s.hatalar)
        satirEkle(m_hata, SigortaHataHucreleri(hata));
    m_ogrenciSayisi->setText(QString::number(s.ogrenciSayisi));
    m_gunSayisi->setText(QStringLiteral("(Gün Sayısı : ") + QString::number(s.donemGunSayisi) + u')');
    // Shown last because the box blocks until it is answered; by then the grids and both counts
    // hold the new result.
    if (!s.ayHatasi.isEmpty())
        ui::messageBox(s.ayHatasi, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void ogrenci_sigorta_gunu_isleme::cmdHesapListe_Click()
{
    Act_SSKHesapListesi isleyici(izgaraSatirlari(*m_hesap), m_wyil->text(), m_aykod->text());
    listeyiGoster(this, QStringLiteral("Act_SSKHesapListesi"), isleyici, Act_SSKHesapListesi::disaAktarmaAdi());
}

void ogrenci_sigorta_gunu_isleme::cmdHataListe_Click()
{
    // The month heading is the label's text as displayed, so it appears in whichever form
    // ayEtiketi or cmdAySec_Click left it.
    Act_SSKDigerListesi isleyici(izgaraSatirlari(*m_hata), m_secilenAy->text());
    listeyiGoster(this, QStringLiteral("Act_SSKDigerListesi"), isleyici, Act_SSKDigerListesi::disaAktarmaAdi());
}

void ogrenci_sigorta_gunu_isleme::SpreadSirala()
{
    // Only the rows already in the result grid are reordered, with no new computation; the error
    // grid keeps its order. The class checkbox and the radio choice together select the sort
    // columns.
    SpreadCokluSirala(*m_hesap, SigortaSiralamaKolonlari(m_sinif->isChecked(), siralama()));
}

} // namespace nuvri
