/*
 * Runs the absence window, whose two views share one place: a list read from e-Okul's pages and a
 * list of rows to send there. The first show calls Yukle, which opens the database and fills the
 * institutions and classes. Oku then walks the ticked classes into the read list, and Kaydet
 * stores that list in the staging table or, in the send view, hands over to gonder. The m_okuma
 * box alone holds the mode. An institution's number is its place in m_kurum plus one, which links
 * EOkulSinif, the combo box and m_kurumDegerleri.
 */
#include "eokul/lise/frmLiseDevamsizlikAktar_Yeni.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "eokul/sayfa/frmLoginEOkul.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvri::eokul {

namespace {

QString okumaBasligi()
{
    return QStringLiteral("eOkul'dan Kemru'ya Devamsızlıkları Aktar (eOkul --> Kemru) - ");
}

// Disables the buttons while it lives.
class MesgulDugmeler {
public:
    // Enables every button given to it at the end, whatever its state was before, so it must not
    // be given a button that should stay disabled.
    MesgulDugmeler(std::initializer_list<QPushButton*> dugmeler)
    {
        for (QPushButton* d : dugmeler) {
            m_dugmeler << d;
            d->setEnabled(false);
        }
    }
    ~MesgulDugmeler()
    {
        for (const QPointer<QPushButton>& d : m_dugmeler)
            if (d)
                d->setEnabled(true);
    }

private:
    // QPointer turns null when its button is deleted, so the destructor can still run after the
    // window has gone during a page wait.
    QList<QPointer<QPushButton>> m_dugmeler;
};

QLabel* adimEtiketi(const QString& metin, QWidget* ust)
{
    auto* e = new QLabel(metin, ust);
    e->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    return e;
}

}  // namespace

// Only builds and connects the widgets; the database and the page are not touched until the first
// show. This leaves room for setOkumaModu to be called in between.
frmLiseDevamsizlikAktar_Yeni::frmLiseDevamsizlikAktar_Yeni(QWidget* ust)
    : QWidget(ust, Qt::Window)
{
    setObjectName(QStringLiteral("frmLiseDevamsizlikAktar_Yeni"));
    setWindowTitle(QStringLiteral("eOkul'a Devamsızlık Aktar"));

    auto* duzen = new QVBoxLayout(this);
    auto* uyari = new QLabel(QStringLiteral("YENİ DEVAMSIZLIK AKTARIMINI İLK DEFA KULLANACAKSANIZ, EOKULDAN SINIF VE "
                                            "ÖĞRENCİLERİ BİR KERE ALARAK, ARA TABLOYA YAZDIRMANIZ GEREKMEKTEDİR."),
                             this);
    uyari->setWordWrap(true);
    uyari->setStyleSheet(QStringLiteral("color: #b00000;"));
    duzen->addWidget(uyari);
    duzen->addWidget(new QLabel(QStringLiteral("Lütfen İşlemleri 1.ADIM'dan 3.ADIM'a Kadar Kontrol Ederek Sırayla Yapınız."), this));

    // [1.ADIM]: institution, date range, the choices and the classes.
    auto* ust1 = new QHBoxLayout;
    ust1->addWidget(adimEtiketi(QStringLiteral("[1.ADIM]"), this));
    ust1->addWidget(new QLabel(QStringLiteral(" EOKUL KURUMLARI"), this));
    m_kurum = new QComboBox(this);
    m_kurum->setObjectName(QStringLiteral("eOkulCombo"));
    m_kurum->setMinimumContentsLength(24);
    ust1->addWidget(m_kurum, 1);
    auto* tarih = new QGroupBox(QStringLiteral("Devamsızlık Alınacak Tarih Aralığı"), this);
    tarih->setObjectName(QStringLiteral("FrameTarih"));
    auto* tarihDuzen = new QHBoxLayout(tarih);
    // Adds the label and its field to the layout at once, so the order of the two calls below is
    // the order on the window.
    auto tarihKutusu = [&](const char* ad, const QString& etiket) {
        tarihDuzen->addWidget(new QLabel(etiket, tarih));
        auto* k = new QDateEdit(tarih);
        k->setObjectName(QString::fromLatin1(ad));
        k->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        k->setCalendarPopup(true);
        tarihDuzen->addWidget(k);
        return k;
    };
    m_bas = tarihKutusu("Txt_Devamsizlik_Bas", QStringLiteral(" Başlangıç Tarihi"));
    m_bit = tarihKutusu("Txt_Devamsizlik_Bit", QStringLiteral(" Bitiş Tarihi"));
    // Lets eventFilter see the end date lose the focus, which is when BitisTarihiKontrol checks
    // the range.
    m_bit->installEventFilter(this);
    ust1->addWidget(tarih);
    duzen->addLayout(ust1);

    auto* secimler = new QHBoxLayout;
    m_okuma = new QCheckBox(QStringLiteral("Devamsizliklari eOkul'dan Morvu'ya Aktar"), this);
    m_okuma->setObjectName(QStringLiteral("chkEokuldanMorvuya"));
    m_iptal = new QCheckBox(QStringLiteral("Önceden Girilmiş Devamsızlıkları İptal Et"), this);
    m_iptal->setObjectName(QStringLiteral("Check1"));
    secimler->addWidget(m_okuma);
    secimler->addWidget(m_iptal);
    secimler->addStretch(1);
    duzen->addLayout(secimler);

    auto* orta = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    m_siniflar = SutunluListeIzgarasi(this, QStringLiteral("vaSpreadSiniflar"),
                                      {QStringLiteral("SEÇ"), QStringLiteral("SINIF KODU"), QStringLiteral("eokul sinif kodu")},
                                      {4, 10, 26}, true);
    // The choices of this column are the page's class branches, known only when SiniflariListele
    // runs.
    m_siniflar->setColumnType(3, grid::CellType::Combo);
    m_siniflar->setMinimumWidth(380);
    sol->addWidget(m_siniflar, 1);
    m_sinifDugme = DugmeOlustur(this, QStringLiteral("Tümünü Seç"), QStringLiteral("CMD_CHK_SINIF"));
    m_sinifDugme->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    sol->addWidget(m_sinifDugme);
    orta->addLayout(sol);

    auto* sag = new QVBoxLayout;
    m_okunan = SutunluListeIzgarasi(this, QStringLiteral("vaSpreadDevamsizlik"),
                                    {QStringLiteral("Sınıf"), QStringLiteral("Numara"), QStringLiteral("T.C. Kimlik No"),
                                     QStringLiteral("Ad"), QStringLiteral("Soyad"), QStringLiteral("Tarih"),
                                     QStringLiteral("Sabah"), QStringLiteral("Öğle")},
                                    {7, 7, 12, 12, 12, 12, 6, 6});
    // School numbers are sorted by value: as text, "10" would come before "9".
    m_okunan->setColumnSortsAsNumber(ONumara, true);
    sag->addWidget(m_okunan, 1);
    m_gonderimCercevesi = new QFrame(this);
    m_gonderimCercevesi->setObjectName(QStringLiteral("FrameOzsOzlDevam"));
    auto* gDuzen = new QVBoxLayout(m_gonderimCercevesi);
    gDuzen->setContentsMargins(0, 0, 0, 0);
    m_sekme = new QTabBar(m_gonderimCercevesi);
    m_sekme->setObjectName(QStringLiteral("devamsizlikTab"));
    m_sekme->addTab(QStringLiteral("Özürsüz Devamsızlıklar"));
    // The tab carries a short code beside its caption. ozsOzlSirala and gonder ask for the code,
    // so the caption can be reworded freely but the code cannot.
    m_sekme->setTabData(0, QStringLiteral("OZS"));
    m_sekme->addTab(QStringLiteral("Özürlü Devamsızlıklar"));
    m_sekme->setTabData(1, QStringLiteral("OZL"));
    gDuzen->addWidget(m_sekme);
    m_gonderim = SutunluListeIzgarasi(m_gonderimCercevesi, QStringLiteral("spDevamOgrenci"),
                                      {QStringLiteral("Seç"), QStringLiteral("Kontrol"), QStringLiteral("Tarih"),
                                       QStringLiteral("TC Kimlik No"), QStringLiteral("Numara"), QStringLiteral("Sınıf"),
                                       QStringLiteral("Adı Soyadı"), QStringLiteral("Sabah"), QStringLiteral("Öğle"),
                                       QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Akt")},
                                      {4, 6, 12, 15, 7, 7, 16, 6, 6, 10, 10, 4}, true);
    gDuzen->addWidget(m_gonderim, 1);
    sag->addWidget(m_gonderimCercevesi, 1);
    orta->addLayout(sag, 1);
    duzen->addLayout(orta, 1);

    m_bekleyin = new QFrame(this);
    m_bekleyin->setObjectName(QStringLiteral("bekleyinFrame"));
    m_bekleyin->setFrameShape(QFrame::Box);
    auto* bDuzen = new QVBoxLayout(m_bekleyin);
    bDuzen->addWidget(new QLabel(QStringLiteral("Lütfen Bekleyiniz.."), m_bekleyin));
    m_aciklama = new QLabel(m_bekleyin);
    m_aciklama->setObjectName(QStringLiteral("AciklamaLbl"));
    bDuzen->addWidget(m_aciklama);
    m_bekleyin->hide();
    duzen->addWidget(m_bekleyin);

    auto* alt = new QHBoxLayout;
    alt->addWidget(adimEtiketi(QStringLiteral("[2.ADIM]"), this));
    m_goster = DugmeOlustur(this, QStringLiteral("E-OKULDAKİ DEVAMSIZLIKLARI GÖSTER"),
                            QStringLiteral("CmdOgrenciGoster"));
    m_goster->setToolTip(QStringLiteral("Seçili sınıflardaki öğrencileri göster"));
    alt->addWidget(m_goster);
    alt->addWidget(adimEtiketi(QStringLiteral("[3.ADIM]"), this));
    m_aktar = DugmeOlustur(this, QStringLiteral("DEVAMSIZLIKLARI ARA TABLOYA KAYDET"), QStringLiteral("CmdAktar"));
    alt->addWidget(m_aktar);
    m_nuvri = DugmeOlustur(this, QStringLiteral("Nuvri PROGRAMINA AKTAR"), QStringLiteral("CMD_Nuvri_AKTAR"));
    alt->addWidget(m_nuvri);
    alt->addStretch(1);
    m_kapat = DugmeOlustur(this, QStringLiteral("KAPAT"), QStringLiteral("cmdIptal"));
    alt->addWidget(m_kapat);
    duzen->addLayout(alt);

    // Connected after the widgets are made, because both views show, hide or rename some of them.
    connect(m_okuma, &QCheckBox::toggled, this, [this](bool okuma) {
        if (okuma)
            okumaGorunumu();
        else
            gonderimGorunumu();
    });
    connect(m_sinifDugme, &QPushButton::clicked, this, &frmLiseDevamsizlikAktar_Yeni::sinifIsaretle);
    connect(m_goster, &QPushButton::clicked, this, &frmLiseDevamsizlikAktar_Yeni::Oku);
    connect(m_aktar, &QPushButton::clicked, this, &frmLiseDevamsizlikAktar_Yeni::Kaydet);
    connect(m_nuvri, &QPushButton::clicked, this, &frmLiseDevamsizlikAktar_Yeni::aktarimPenceresi);
    connect(m_kapat, &QPushButton::clicked, this, &frmLiseDevamsizlikAktar_Yeni::kapat);
    // Goes through the button's click rather than calling Oku: a disabled button ignores click(),
    // so the tabs cannot start a second reading while MesgulDugmeler holds the button.
    connect(m_sekme, &QTabBar::tabBarClicked, this, [this](int) { m_goster->click(); });
    // A click on any column's header flips the ticks, since the column number is ignored. Locked
    // rows keep their tick, and the state written last is remembered in m_gonderimIsaret, not
    // worked out from the rows.
    connect(m_gonderim, &grid::SpreadGrid::headerClicked, this, [this](int) {
        m_gonderimIsaret = !m_gonderimIsaret;
        for (int r = 1; r <= m_gonderim->maxRows(); ++r)
            if (!m_gonderim->isLocked(r, GSec))
                m_gonderim->setChecked(r, GSec, m_gonderimIsaret);
    });
    resize(1100, 680);
}

frmLiseDevamsizlikAktar_Yeni::~frmLiseDevamsizlikAktar_Yeni() = default;

bool frmLiseDevamsizlikAktar_Yeni::okumaModu() const
{
    return m_okuma->isChecked();
}

// The box signals only a real change, so setting the value it already has does not redraw the
// view. Yukle therefore applies the view itself at the first show.
void frmLiseDevamsizlikAktar_Yeni::setOkumaModu(bool okuma)
{
    m_okuma->setChecked(okuma);
}

// Loads at the first show only; hiding and showing the window again keeps its lists and dates.
void frmLiseDevamsizlikAktar_Yeni::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (!m_yuklendi) {
        // Set before Yukle runs, so that a show event arriving while it works does not load a
        // second time.
        m_yuklendi = true;
        FormuOrtala(this);
        Yukle();
    }
}

void frmLiseDevamsizlikAktar_Yeni::changeEvent(QEvent* olay)
{
    QWidget::changeEvent(olay);
    // The event comes both when the window gains and when it loses activation, hence the question
    // whether it is active now. Before the first load there is nothing to do.
    if (olay->type() != QEvent::ActivationChange || !isActiveWindow() || !m_yuklendi)
        return;
    FormuEkranaOrtala(this);
    if (m_isIsletme)
        setWindowTitle(QStringLiteral("İşletme Devamsızlıklarının alımı"));
}

// The two views stand in the same layout column, so one is hidden before the other is shown;
// otherwise they would divide the height between them.
void frmLiseDevamsizlikAktar_Yeni::okumaGorunumu()
{
    m_goster->setText(QStringLiteral("Öğrencileri &Göster"));
    m_aktar->setText(QStringLiteral("&Kaydet"));
    m_gonderimCercevesi->hide();
    m_okunan->show();
    m_okunan->raise();
    setWindowTitle(okumaBasligi());
}

// The send list takes the read list's place.
void frmLiseDevamsizlikAktar_Yeni::gonderimGorunumu()
{
    m_okunan->hide();
    m_gonderimCercevesi->show();
}

// The order matters: the database must be open before SiniflariListele queries it, and the
// business title is set last because okumaGorunumu sets a title of its own.
void frmLiseDevamsizlikAktar_Yeni::Yukle()
{
    VeritabaniAc();
    if (okumaModu())
        okumaGorunumu();
    else
        gonderimGorunumu();
    const DevamTarihAraligi aralik = VarsayilanDevamAraligi();
    m_bas->setDate(aralik.bas);
    m_bit->setDate(aralik.bit);
    KurumlariDoldur();
    SiniflariListele();
    if (m_isIsletme) {
        // In business mode the choice is fixed: the box is ticked and hidden, so the user cannot
        // change it, and Kaydet still reads it as true.
        m_iptal->setChecked(true);
        m_iptal->hide();
        setWindowTitle(QStringLiteral("İŞLETME DEVAMSIZLIKLARININ AKTARIMI"));
    }
}

// Fills the list once; a later call returns while items exist. If the page gave no texts the list
// stays empty, and a new call may try again.
void frmLiseDevamsizlikAktar_Yeni::KurumlariDoldur()
{
    if (m_kurum->count() > 0)
        return;
    browser::clsEOkul& eokul = browser::EOkul();
    const QString ad = EOkulGenelHarita().deger(QStringLiteral("webOkulAltTuru"));
    const QString metinler = eokul.HTML_GetComboBoxElements_TEXT(ad);
    const QString degerler = eokul.HTML_GetComboBoxElements_VALUES(ad);
    if (metinler.isEmpty())
        return;
    const QStringList m = metinler.split(QChar(6));
    // Kept in the same order as the items, so the value of institution number 2 is entry 1 here,
    // just as its text is item 1 of the combo box.
    m_kurumDegerleri = degerler.split(QChar(6));
    m_kurum->addItems(m);
    m_kurum->setCurrentIndex(0);
}

// Lists only the school classes that have a pair in EOkulSinif. A class paired with several e-Okul
// classes still takes one row, showing the pair with the lowest rowid; the user can choose another
// in the third column.
void frmLiseDevamsizlikAktar_Yeni::SiniflariListele()
{
    // The empty first entry lets a row be left without an e-Okul class, and it is the only entry
    // when the page gives no branches.
    QStringList secenekler{QString()};
    const QString sube = browser::EOkul().HTML_GetComboBoxElements_TEXT(
        EOkulGenelHarita().deger(QStringLiteral("webDevamsizSinifSubesi")));
    if (!sube.isEmpty())
        secenekler += sube.split(QChar(6));
    m_siniflar->setColumnComboItems(3, secenekler);
    // Emptied before the query, so a failed reading leaves no rows of an earlier list behind the
    // error message.
    m_siniflar->setMaxRows(0);
    try {
        const auto satirlar = ogrenciDb().rows(
            QStringLiteral("SELECT s.Sinif_Kodu, (SELECT e.SinifSube FROM EOkulSinif AS e WHERE e.OgrSinif = s.Sinif_Kodu "
                           "ORDER BY e.rowid LIMIT 1) FROM Siniflar AS s WHERE EXISTS (SELECT 1 FROM EOkulSinif AS e "
                           "WHERE e.OgrSinif = s.Sinif_Kodu) ORDER BY s.Sinif_Seviye, s.Sinif_Kodu"));
        m_siniflar->setMaxRows(static_cast<int>(satirlar.size()));
        int r = 0;
        for (const QVariantList& s : satirlar) {
            ++r;
            m_siniflar->setChecked(r, 1, false);
            m_siniflar->setText(r, 2, NullTrim(s.value(0)));
            m_siniflar->setText(r, 3, NullTrim(s.value(1)));
        }
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Sınıflar okunamadı: %1").arg(QString::fromUtf8(e.what())), ui::Buttons::Ok,
                       ui::Icon::Critical);
    }
}

// m_sinifIsaretle holds what the next click will write, not what the rows show; ticks set by hand
// do not change it. The icon follows it: it goes away after ticking and comes back after clearing.
void frmLiseDevamsizlikAktar_Yeni::sinifIsaretle()
{
    for (int r = 1; r <= m_siniflar->maxRows(); ++r)
        m_siniflar->setChecked(r, 1, m_sinifIsaretle);
    m_sinifDugme->setIcon(m_sinifIsaretle ? QIcon() : style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_sinifIsaretle = !m_sinifIsaretle;
}

void frmLiseDevamsizlikAktar_Yeni::bekleyin(bool goster, const QString& metin)
{
    m_aciklama->setText(metin);
    m_bekleyin->setVisible(goster);
    if (goster)
        m_bekleyin->raise();
}

// Reads each ticked class in every institution it was saved under and gathers the rows in one
// list, which reaches the grid only at the end. An error stops the class concerned, not the
// reading: its text is kept for the closing message and the next class follows.
void frmLiseDevamsizlikAktar_Yeni::Oku()
{
    m_okunan->setMaxRows(0);
    m_gonderim->setMaxRows(0);
    QList<DevamOkunanSatir> liste;
    QStringList yarimKalanlar;
    bool secili = false;
    // The waits let events through: no second reading or a save may start meanwhile.
    const MesgulDugmeler mesgul{m_goster, m_aktar, m_nuvri};
    {
        ui::BusyCursor kum;
        bekleyin(true);
        // The window can be deleted while a page is awaited. This pointer then turns null, and it
        // is asked after each wait before a member is used again.
        QPointer<frmLiseDevamsizlikAktar_Yeni> bu(this);
        LiseDevamsizlikSayfasi sayfa(browser::EOkul(), EOkulGenelHarita(), EOkulIslevleri());
        sayfa.bas = m_bas->date();
        sayfa.bit = m_bit->date();
        sayfa.isIsletme = m_isIsletme;
        // Captures the guarded pointer, not `this`, so progress text arriving after the window has
        // gone is dropped.
        sayfa.ilerleme = [bu](const QString& metin) {
            if (bu)
                bu->m_aciklama->setText(metin);
        };
        for (int r = 1; bu && r <= m_siniflar->maxRows(); ++r) {
            if (!m_siniflar->isChecked(r, 1))
                continue;
            secili = true;
            const QString sinif = m_siniflar->text(r, 2).trimmed();
            const QString eokulSinif = m_siniflar->text(r, 3).trimmed();
            try {
                // Number 0 stands for no institution and is left out, which also keeps no - 1
                // below from going under zero.
                const auto kurumlar = ogrenciDb().rows(
                    QStringLiteral("SELECT DISTINCT EOKUL_KURUM_KODU FROM EOkulSinif WHERE OgrSinif = ? AND "
                                   "EOKUL_KURUM_KODU > 0 ORDER BY 1"),
                    {sinif});
                for (const QVariantList& k : kurumlar) {
                    if (!bu)
                        break;
                    const int no = k.value(0).toInt();
                    // Numbers run from 1 to the item count: with two institutions listed, a class
                    // saved under number 3 is reported and passed over, because item 2 does not
                    // exist.
                    if (no > m_kurum->count()) {
                        // The institution list changed since the classes were saved.
                        yarimKalanlar << QStringLiteral("%1 sınıfı: %2 numaralı e-Okul kurumu kurum listesinde yok.")
                                             .arg(sinif)
                                             .arg(no);
                        continue;
                    }
                    m_kurum->setCurrentIndex(no - 1);
                    // The window is asked for again after the switch, since the next lines read
                    // its members; the checks in both loops then end the reading.
                    if (!sayfa.KurumSec(m_kurum->currentText(), m_kurumDegerleri.value(no - 1)) || !bu)
                        continue;
                    const QString hata = m_isIsletme
                                             ? sayfa.IsletmeDevamsizliklariniOku(sinif, eokulSinif, liste)
                                             : sayfa.OkulDevamsizliklariniOku(sinif, no, m_kurum->currentText(), liste);
                    // A failed reading also gives up the class's remaining institutions. Rows
                    // already added to `liste` stay and are shown.
                    if (!hata.isEmpty()) {
                        yarimKalanlar << hata;
                        break;
                    }
                }
            } catch (const std::exception& e) {
                yarimKalanlar << QStringLiteral("%1 sınıfı: %2").arg(sinif, QString::fromUtf8(e.what()));
            }
        }
        // Nothing of the window may be touched from here on once it is gone; the local guards on
        // the stack hold no bare pointer to its buttons.
        if (!bu)
            return;
        m_okunan->setMaxRows(static_cast<int>(liste.size()));
        for (int i = 0; i < liste.size(); ++i) {
            const DevamOkunanSatir& s = liste.at(i);
            // The cells go into columns 1 to 8 by position, so this order must match the headings
            // given in the constructor.
            const QStringList hucreler{s.sinif, s.numara, s.tcKimlikNo, s.adi, s.soyadi, s.tarih, s.sabah, s.ogle};
            for (int k = 0; k < hucreler.size(); ++k)
                m_okunan->setText(i + 1, k + 1, hucreler.at(k));
        }
        if (!liste.isEmpty())
            m_okunan->goToCell(static_cast<int>(liste.size()), 1);
        bekleyin(false);
    }
    // `secili` tells a reading without ticked classes from one that found no absences; only the
    // first asks the user to choose classes.
    if (!secili) {
        ui::messageBox(QStringLiteral("Lütfen aktarmak istediğiniz sınıf/sınıfları seçiniz.\n"
                                      "(eOkul Sınıf Şube karşılığı olmayan sınıflar aktarılamaz)"),
                       ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    if (!okumaModu()) {
        ozsOzlSirala();
        return;
    }
    if (!yarimKalanlar.isEmpty()) {
        ui::messageBox(QStringLiteral("Şu sınıfların okunması hata nedeniyle yarıda kaldı; okunabilen satırlar "
                                      "listededir:\n%1\n\nLütfen kaydeymeyi unutmayınız.")
                           .arg(yarimKalanlar.join(u'\n')),
                       ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    ui::messageBox(QStringLiteral("Aktarım işleminiz tamamlanmıştır.\nLütfen kaydeymeyi unutmayınız."), ui::Buttons::Ok,
                   ui::Icon::Information);
}

// The unexcused tab goes by date, then class and number, which keeps a day together. The excused
// tab goes by class, number and date, which keeps one student's days together: number 12 on three
// dates takes three neighbouring rows.
void frmLiseDevamsizlikAktar_Yeni::ozsOzlSirala()
{
    const bool ozl = m_sekme->tabData(m_sekme->currentIndex()).toString() == u"OZL";
    SpreadCokluSirala(*m_gonderim, ozl ? QList<int>{GSinif, GNumara, GTarih} : QList<int>{GTarih, GSinif, GNumara});
}

// Reads the grid, not the list Oku built, so what is saved is what the window shows. The braces
// fill the record by position, so the order of the columns here must follow the order of its
// fields.
QList<DevamOkunanSatir> frmLiseDevamsizlikAktar_Yeni::okunanlar() const
{
    QList<DevamOkunanSatir> liste;
    for (int r = 1; r <= m_okunan->maxRows(); ++r)
        liste.append({m_okunan->text(r, OSinif), m_okunan->text(r, ONumara), m_okunan->text(r, OTc),
                      m_okunan->text(r, OAd), m_okunan->text(r, OSoyad), m_okunan->text(r, OTarih),
                      m_okunan->text(r, OSabah), m_okunan->text(r, OOgle)});
    return liste;
}

// Takes every row, ticked or not, locked or not, so that entry i is always grid row i + 1. gonder
// writes its results back by that rule; leaving a row out here would mark the wrong students.
QList<DevamGonderimSatiri> frmLiseDevamsizlikAktar_Yeni::gonderimSatirlari() const
{
    QList<DevamGonderimSatiri> liste;
    for (int r = 1; r <= m_gonderim->maxRows(); ++r) {
        DevamGonderimSatiri s;
        s.secili = m_gonderim->isChecked(r, GSec);
        s.tarih = m_gonderim->text(r, GTarih).trimmed();
        // Only digits make an identity number (the column's numeric value).
        const QString tc = m_gonderim->text(r, GTc).trimmed();
        bool sayi = false;
        tc.toLongLong(&sayi);
        s.tcKimlikNo = sayi ? tc : QString();
        s.numara = m_gonderim->text(r, GNumara).trimmed();
        s.sinif = m_gonderim->text(r, GSinif).trimmed();
        s.adiSoyadi = m_gonderim->text(r, GAdSoyad);
        s.sabah = m_gonderim->text(r, GSabah);
        s.ogle = m_gonderim->text(r, GOgle);
        s.adi = m_gonderim->text(r, GAdi);
        s.soyadi = m_gonderim->text(r, GSoyadi);
        s.kilitli = m_gonderim->isLocked(r, GSec);
        s.aktarildi = m_gonderim->text(r, GAkt).trimmed() == u"1";
        liste.append(s);
    }
    return liste;
}

// One button serves both views: in the send view it sends, in the read view it saves. An empty
// read list stops before the staging table is touched, so the choice to cancel earlier absences
// has no effect then.
void frmLiseDevamsizlikAktar_Yeni::Kaydet()
{
    if (!okumaModu()) {
        gonder();
        return;
    }
    const QList<DevamOkunanSatir> liste = okunanlar();
    if (liste.isEmpty()) {
        ui::messageBox(QStringLiteral("Kaydedilecek devamsızlık bulunmuyor. Önce devamsızlıkları gösteriniz."),
                       ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    DevamKayitSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = DevamsizliklariAraTabloyaKaydet(liste, m_iptal->isChecked());
    }
    if (!sonuc.hata.isEmpty()) {
        ui::messageBox(sonuc.hata, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    ui::messageBox(QStringLiteral("Devamsızlık bilgileri başarıyla kaydedildi."), ui::Buttons::Ok, ui::Icon::Information);
}

// Sends the list and then writes the outcome to the grid and to the log. An empty list ends
// silently.
void frmLiseDevamsizlikAktar_Yeni::gonder()
{
    if (m_gonderim->maxRows() < 1)
        return;
    const QString klasor = DevamGonderimKlasoru(EOkulGirisi().kullaniciAdi);
    QString hata;
    // The log folder is made before anything is sent: if it cannot be made, no row goes out whose
    // sending could not be recorded.
    if (!KlasorOlustur(klasor)) {
        ui::messageBox(QStringLiteral("Aktarım kayıt klasörü oluşturulamadı: %1").arg(klasor), ui::Buttons::Ok,
                       ui::Icon::Critical);
        return;
    }
    QList<DevamGonderimSatiri> liste = gonderimSatirlari();
    {
        const MesgulDugmeler mesgul{m_goster, m_aktar, m_nuvri};
        ui::BusyCursor kum;
        LiseDevamsizlikSayfasi sayfa(browser::EOkul(), EOkulGenelHarita(), EOkulIslevleri());
        const bool ozl = m_sekme->tabData(m_sekme->currentIndex()).toString() == u"OZL";
        // Finds the e-Okul class of a school class in the class grid, whether its row is ticked or
        // not. Both sides go through TurkceBuyukHarf, so letter case does not matter; the first
        // match counts, and an unknown class gives an empty text.
        hata = sayfa.Gonder(liste, ozl, [this](const QString& sinif) {
            const QString aranan = TurkceBuyukHarf(sinif.trimmed());
            for (int r = 1; r <= m_siniflar->maxRows(); ++r)
                if (TurkceBuyukHarf(m_siniflar->text(r, 2).trimmed()) == aranan)
                    return m_siniflar->text(r, 3).trimmed();
            return QString();
        });
    }
    QList<GonderimKaydi> kayitlar;
    for (int i = 0; i < liste.size(); ++i) {
        const DevamGonderimSatiri& s = liste.at(i);
        // The tick and the sent mark are taken from the list as Gonder left it. The mark is only
        // ever set here, so a row sent in an earlier run keeps its "1".
        m_gonderim->setChecked(i + 1, GSec, s.secili);
        if (s.aktarildi)
            m_gonderim->setText(i + 1, GAkt, QStringLiteral("1"));
        // The identity comes from the grid, because gonderimSatirlari blanks one that is not a
        // number; the log keeps the text as the user sees it.
        kayitlar.append({s.tarih, s.sinif, m_gonderim->text(i + 1, GTc).trimmed(), s.aktarildi});
    }
    // The log is written whatever happened, so that it says which rows reached e-Okul.
    QString kayitHatasi;
    DevamGonderimKaydiYaz(klasor, kayitlar, &kayitHatasi);
    // Either failure is reported, the sending error first: the log's own error is shown only when
    // the sending gave none.
    if (!hata.isEmpty() || !kayitHatasi.isEmpty()) {
        ui::messageBox(QStringLiteral("Hata Oluştu! Aktarım yapılamıyor. Lütfen daha sonra tekrar deneyiniz.\n%1")
                           .arg(hata.isEmpty() ? kayitHatasi : hata),
                       ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    ui::messageBox(QStringLiteral("Aktarım işlemi tamamlanmıştır"), ui::Buttons::Ok, ui::Icon::Information);
}

// Corrects the end date instead of refusing it: a date after today becomes today, and one before
// the start becomes the start. With a start of 08.03 and an end of 01.03 the end is set to 08.03.
// The focus returns to the field, so leaving it again repeats the check.
void frmLiseDevamsizlikAktar_Yeni::BitisTarihiKontrol()
{
    const QDate bugun = QDate::currentDate();
    if (m_bit->date() > bugun) {
        ui::messageBox(QStringLiteral("İleriye Dönük Tarih Girmeyiniz!"), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Dikkat"));
        m_bit->setDate(bugun);
        m_bit->setFocus();
    } else if (m_bit->date() < m_bas->date()) {
        ui::messageBox(QStringLiteral("Bitiş Tarihi Başlangıç Tarihinden Büyük Olamaz!"), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Dikkat"));
        m_bit->setDate(m_bas->date());
        m_bit->setFocus();
    }
}

// Only watches: the event is passed on to the base class, so the date field still handles losing
// the focus.
bool frmLiseDevamsizlikAktar_Yeni::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_bit && olay->type() == QEvent::FocusOut)
        BitisTarihiKontrol();
    return QWidget::eventFilter(nesne, olay);
}

// Opens the next window by its registered name and tells it whether business absences are meant.
void frmLiseDevamsizlikAktar_Yeni::aktarimPenceresi()
{
    QWidget* pencere = PencereOlustur(QStringLiteral("frmInternetDevamsizlikAktar"), this,
                                      {{QStringLiteral("isIsletme"), m_isIsletme}});
    auto* dialog = qobject_cast<QDialog*>(pencere);
    // The cast gives null both when no window was made and when it is not a dialog. Deleting
    // `pencere` covers the two cases, as deleting a null pointer does nothing.
    if (!dialog) {
        delete pencere;
        ui::messageBox(QStringLiteral("Devamsızlık aktarım penceresi bu kurulumda bulunmuyor."), ui::Buttons::Ok,
                       ui::Icon::Warning);
        return;
    }
    dialog->setWindowModality(Qt::WindowModal);
    // Returns only when the dialog is closed, and the dialog is then deleted at once, not left to
    // its parent; each opening starts with a new one.
    dialog->exec();
    delete dialog;
}

// Closes the database that Yukle opened, then the window.
void frmLiseDevamsizlikAktar_Yeni::kapat()
{
    VeritabaniKapat();
    close();
}

}  // namespace nuvri::eokul
