// The monthly guidance report window (Form 13-A).
#include "coordination/dutyforms/rehberlik_formu_A.h"

#include "coordination/dutyforms/AylikRehberlikRaporlari.h"
#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// Builds the monthly report window around one working list, m_liste, and keeps the grids and that
// list in step. The constructor creates and lays out the widgets, connects the signals, then loads
// the lists and fills the grids. Later clicks on teachers, workplaces, fields or months share one
// path: oku copies ticks and options into m_liste, a list operation runs through dbHatasi, and a
// Goster method writes the result back. oku has to come first, because the write-back takes its
// ticks from m_liste and would undo those not yet copied. Grid rows count from 1, list elements
// from 0.
rehberlik_formu_A::rehberlik_formu_A(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("rehberlik_formu_A"), UygulamaBasligi(), parent), m_liste(ogrenciDb())
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Aylık Rehberlik Rapor Formu (Form 13-A)"));
    m_ogretmenler = CizelgeIzgarasi(this, QStringLiteral("SPR_OGRETMEN"),
                                    {QString(), QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı"),
                                     QString(), QStringLiteral("Alanı"), QStringLiteral("E-POSTA"),
                                     QStringLiteral("PDF FILE")},
                                    {3, 13, 13, 1, 18, 20, 36}, true);
    IsaretCifti ogretmenIsareti(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_ogretmenler);
    m_isletmeler = CizelgeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                   {QString(), QStringLiteral("İşletme Adı"), QStringLiteral("Barkod No"),
                                    QStringLiteral("Öğr Say")},
                                   {3, 26, 11, 6}, true);
    IsaretCifti isletmeIsareti(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), m_isletmeler);
    isletmeIsareti.kaldirmaOnde();
    m_tarihler = CizelgeIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("Görev Tarihi")}, {14});
    m_alanlar = CizelgeIzgarasi(this, QStringLiteral("vaSprAlan"), {QString(), QStringLiteral("Alan Adı")}, {3, 26}, true);
    IsaretCifti alanIsareti(this, QStringLiteral("picSelect3"), QStringLiteral("picDeselect3"), m_alanlar);

    m_secilen = new QLabel(this);
    m_secilen->setObjectName(QStringLiteral("Secilen_Ogretmen"));
    m_alan = new QLabel(this);
    m_alan->setObjectName(QStringLiteral("LBL_ALANI"));
    m_isletme = new QLabel(this);
    m_isletme->setObjectName(QStringLiteral("lblIsletmeAdi"));
    m_tarih1 = TarihSecici(this, QStringLiteral("Tarih1"), QDate::currentDate());
    m_tarih2 = TarihSecici(this, QStringLiteral("Tarih2"), QDate::currentDate());
    // Both date editors are display only: tarihleriGoster sets them from the list, and oku does
    // not read them back.
    m_tarih1->setEnabled(false);
    m_tarih2->setEnabled(false);
    m_ay = new QComboBox(this);
    m_ay->setObjectName(QStringLiteral("CMB_AY"));
    Cmb_AyYukle(*m_ay);
    m_barkod = GorevKutusu(this, QStringLiteral("chkBarkod"), QStringLiteral("Barkod Bilgisi Listelerde Çıksın"));
    m_degerlendirme = GorevKutusu(this, QStringLiteral("chkDegerlendirme"),
                                  QStringLiteral("Değerlendirme Bölümünde Evet/Hayır Seçeneği Çıksın"));
    auto* tipler = new QGroupBox(QStringLiteral("Liste Tipi"), this);
    auto* tipDuzeni = new QHBoxLayout(tipler);
    auto* tipGrubu = new QButtonGroup(tipler);
    int i = 0;
    // The order of these texts matters: oku casts a button's position in m_listeTipi to
    // AylikRehberlikListeTipi, so a new or moved entry has to match that enum.
    for (const QString& metin : {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Sayfada 2 Tane Çıksın")}) {
        QRadioButton* r = GorevSecenegi(tipler, QStringLiteral("OPT_LISTE_TIPI_") + QString::number(i++), metin);
        tipGrubu->addButton(r);
        tipDuzeni->addWidget(r);
        m_listeTipi << r;
    }
    // One button is checked from the start, and the exclusive group keeps it so; with none
    // checked, oku would leave listeTipi as it was.
    m_listeTipi.front()->setChecked(true);
    QPushButton* liste = DugmeOlustur(this, QStringLiteral("LİSTE AL"), QStringLiteral("CMD_LISTE"));
    QPushButton* eposta = DugmeOlustur(this, QStringLiteral("E-POSTA GÖNDER"), QStringLiteral("CMD_EPOSTA_GONDER"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    cikis->setText(QStringLiteral("ÇIKIŞ"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(ogretmenIsareti.widget());
    sol->addWidget(m_ogretmenler, 1);
    auto* ayDuzeni = new QHBoxLayout;
    ayDuzeni->addWidget(new QLabel(QStringLiteral("Ay Seçimi"), this));
    ayDuzeni->addWidget(m_ay, 1);
    sol->addLayout(ayDuzeni);
    auto* orta = new QVBoxLayout;
    orta->addWidget(m_secilen);
    orta->addWidget(m_alan);
    orta->addWidget(isletmeIsareti.widget());
    orta->addWidget(m_isletmeler, 3);
    orta->addWidget(m_isletme);
    orta->addWidget(m_tarihler, 2);
    auto* tarihDuzeni = new QHBoxLayout;
    tarihDuzeni->addWidget(new QLabel(QStringLiteral(" Başlangıç Tarihi"), this));
    tarihDuzeni->addWidget(m_tarih1);
    tarihDuzeni->addWidget(new QLabel(QStringLiteral(" Bitiş Tarihi"), this));
    tarihDuzeni->addWidget(m_tarih2);
    orta->addLayout(tarihDuzeni);
    auto* sag = new QVBoxLayout;
    sag->addWidget(alanIsareti.widget());
    sag->addWidget(m_alanlar, 1);
    sag->addWidget(m_barkod);
    sag->addWidget(m_degerlendirme);
    sag->addWidget(tipler);
    for (QLabel* n : IsletmeSecimiNotlari(this))
        sag->addWidget(n);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(liste);
    dugmeler->addWidget(eposta);
    dugmeler->addWidget(cikis);
    sag->addLayout(dugmeler);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 4);
    govde->addLayout(orta, 3);
    govde->addLayout(sag, 3);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(govde, 1);
    resize(1280, 720);

    // QTableWidget reports rows from 0 while the handlers expect them from 1, so a click on the
    // top row arrives here as 0 and is passed on as 1.
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this, [this](int r, int) { OgretmenTiklandi(r + 1); });
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this, [this](int r, int) { tarihleriYukle(r + 1); });
    // SpreadGrid's own signal is passed on without the + 1 that the table's signal needs.
    connect(m_isletmeler, &grid::SpreadGrid::buttonClicked, this, [this](int r, int) { tarihleriYukle(r); });
    connect(m_alanlar, &grid::SpreadGrid::buttonClicked, this, [this](int, int) { alanSeciminiAl(); });
    if (auto* hepsi = alanIsareti.widget()->findChild<QPushButton*>(QStringLiteral("picSelect3")))
        connect(hepsi, &QPushButton::clicked, this, [this] { alanSeciminiAl(); });
    // activated is emitted for a choice by the user, not for a change made in code, so AySecildi
    // needs no loading guard.
    connect(m_ay, &QComboBox::activated, this, &rehberlik_formu_A::AySecildi);
    connect(liste, &QPushButton::clicked, this, [this] { FormlariYazdir(false); });
    connect(eposta, &QPushButton::clicked, this, [this] { FormlariYazdir(true); });

    // While this flag is set, the click handlers for teachers, workplaces and fields return at
    // once. Without it, a signal raised during filling could make oku read half-filled grids into
    // the fresh lists.
    m_yukleniyor = true;
    // The result is not checked: the grids below are filled from whatever the lists hold after the
    // attempt.
    dbHatasi(
        [this] {
            m_liste.AlanlariYukle();
            m_liste.OgretmenleriYukle();
            m_liste.isletmeyi_yukle();
        },
        QStringLiteral("Form_Load"));
    // The field grid is written only here. Later ticks live in the grid until oku fetches them, so
    // reloading the workplaces leaves the field choice untouched.
    CizelgeSatirlari alanlar;
    for (const RehberlikAlani& a : m_liste.alanlar)
        alanlar << QStringList{IsaretMetni(a.isaretli), a.ad};
    IzgarayaYaz(*m_alanlar, alanlar);
    ogretmenleriGoster();
    isletmeleriGoster();
    m_yukleniyor = false;
}

bool rehberlik_formu_A::dbHatasi(const std::function<void()>& is, const QString& rutin)
{
    return GorevFormuDbIsi(is, rutin);
}

// Copies the window's state into m_liste by position: row r belongs to element r - 1, so grid and
// list have to keep the same order. It changes flags and options only, not the length of a list.
void rehberlik_formu_A::oku()
{
    // Both limits are needed, as the grid and the list may differ in length. With 12 grid rows and
    // 9 teachers the loop stops after row 9, before the index would run past the vector.
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(m_liste.ogretmenler.size()); ++r)
        m_liste.ogretmenler[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->isChecked(r, 1);
    for (int r = 1; r <= m_isletmeler->maxRows() && r <= static_cast<int>(m_liste.isletmeler.size()); ++r)
        m_liste.isletmeler[static_cast<size_t>(r - 1)].isaretli = m_isletmeler->isChecked(r, 1);
    for (int r = 1; r <= m_alanlar->maxRows() && r <= static_cast<int>(m_liste.alanlar.size()); ++r)
        m_liste.alanlar[static_cast<size_t>(r - 1)].isaretli = m_alanlar->isChecked(r, 1);
    AylikRehberlikSecenekleri& s = m_liste.secenekler;
    s.barkod = m_barkod->isChecked();
    s.degerlendirme = m_degerlendirme->isChecked();
    // The position of the checked button becomes the enum value: the third button, two on a page,
    // gives 2.
    for (int i = 0; i < m_listeTipi.size(); ++i)
        if (m_listeTipi.at(i)->isChecked())
            s.listeTipi = static_cast<AylikRehberlikListeTipi>(i);
}

void rehberlik_formu_A::ogretmenleriGoster()
{
    CizelgeSatirlari satirlar;
    // The values follow the column order set in the constructor. The tick has to stay in column 1,
    // where oku looks for it, and the empty string fills the untitled fourth column.
    for (const GorevFormuOgretmeni& o : m_liste.ogretmenler)
        satirlar << QStringList{IsaretMetni(o.isaretli), o.adi, o.soyadi, QString(), o.alan, o.eposta, o.pdfYolu};
    IzgarayaYaz(*m_ogretmenler, satirlar);
}

void rehberlik_formu_A::isletmeleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const AylikRehberlikIsletmesi& i : m_liste.isletmeler)
        satirlar << QStringList{IsaretMetni(i.isaretli), i.ad, i.barkod, i.ogrenciSayisi};
    IzgarayaYaz(*m_isletmeler, satirlar);
    // The visit grid and the labels are refreshed along with the workplaces, so callers that
    // reload workplaces don't have to call tarihleriGoster themselves.
    tarihleriGoster();
}

void rehberlik_formu_A::tarihleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const QString& t : m_liste.v1)
        satirlar << QStringList{t};
    IzgarayaYaz(*m_tarihler, satirlar);
    m_secilen->setText(m_liste.Secilen_Ogretmen);
    m_alan->setText(m_liste.LBL_ALANI);
    m_isletme->setText(m_liste.lblIsletmeAdi);
    // An invalid date leaves the editor on the date it already shows, which at first is the
    // current day.
    if (m_liste.Tarih1.isValid())
        m_tarih1->setDate(m_liste.Tarih1);
    if (m_liste.Tarih2.isValid())
        m_tarih2->setDate(m_liste.Tarih2);
}

void rehberlik_formu_A::OgretmenTiklandi(int satir)
{
    if (m_yukleniyor)
        return;
    // Ticks are saved before the teacher changes, since isletmeleriGoster rewrites the whole
    // workplace grid from the list.
    oku();
    dbHatasi([&] { m_liste.OgretmenSec(satir); }, QStringLiteral("isletmeyi_yukle"));
    isletmeleriGoster();
}

void rehberlik_formu_A::tarihleriYukle(int satir)
{
    // A click can land on a grid row that has no workplace behind it. The range check has to
    // precede the satir - 1 lookup below: with 5 workplaces, rows 1 to 5 pass and row 6 is
    // ignored.
    if (m_yukleniyor || satir < 1 || satir > static_cast<int>(m_liste.isletmeler.size()))
        return;
    oku();
    // Stored as the row number counted from 1, and before the visits are read, so the list already
    // knows the current workplace during the query.
    m_liste.guncelIsletme = satir;
    dbHatasi([&] { m_liste.tarihyukle(m_liste.isletmeler[static_cast<size_t>(satir - 1)].ad); },
             QStringLiteral("tarihyukle"));
    // Only the visits and labels are redrawn; the workplace grid with its ticks stays as it is.
    tarihleriGoster();
}

void rehberlik_formu_A::alanSeciminiAl()
{
    if (m_yukleniyor)
        return;
    // isletmeyi_yukle takes no arguments and can see a new field tick only through m_liste, so the
    // ticks have to be copied first.
    oku();
    dbHatasi([&] { m_liste.isletmeyi_yukle(); }, QStringLiteral("isletmeyi_yukle"));
    isletmeleriGoster();
}

// `konum` is the entry's index in the combo box, counted from 0, and goes to the list unchanged.
// The workplaces are redrawn afterwards together with the visits and dates.
void rehberlik_formu_A::AySecildi(int konum)
{
    oku();
    dbHatasi([&] { m_liste.AySec(konum); }, QStringLiteral("CMB_AY_Click"));
    isletmeleriGoster();
}

// Both branches work in the same order: produce the output from m_liste, redraw the workplaces,
// then open the result. An exception during production skips the last two steps and ends in one of
// the handlers below.
void rehberlik_formu_A::FormlariYazdir(bool eposta)
{
    oku();
    try {
        if (eposta) {
            GorevFormuPostaSonucu sonuc;
            {
                // The inner block limits the busy cursor to the writing of the PDFs, so it is gone
                // before the result window opens; an exception ends it as well.
                ui::BusyCursor bekle;
                sonuc = AylikRehberlikPdfleriniYaz(m_liste);
            }
            isletmeleriGoster();
            GorevFormuPostalariniGoster(this, sonuc);
        } else {
            // The collector starts from what AR_BosListe supplies, and the report pages are
            // appended behind that.
            report::Collector toplayici = AR_BosListe();
            {
                ui::BusyCursor bekle;
                toplayici.append(AylikRehberlikYazdirmaSayfalari(m_liste));
            }
            isletmeleriGoster();
            AR_BosListeGoster(toplayici, this);
        }
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("FormlariYazdir"), true);
    } catch (const report::LayoutError& hata) {
        // Layout errors carry a text but no database code, so they get their own message instead
        // of GenelHataMesaji2.
        RaporDuzeniHatasiGoster(hata.text());
    }
}

}  // namespace nuvri
