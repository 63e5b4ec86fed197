// The bulk duty-forms window.
#include "coordination/dutyforms/Frm_TopluGorevFormlari.h"

#include "core/lib/ProgressHelpers.h"

#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "settings/teachers/OgretmenFoto.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Runs the bulk duty-form window: the user ticks teachers, workplaces and forms, sets dates and
// options, then asks for a preview or for e-mail PDFs. The data lives in m_liste and the grids
// only show it, so oku() copies ticks and options from the controls into m_liste, and the
// ...Goster methods write m_liste back to the grids. Handlers that change the list call oku()
// first, change m_liste inside GorevFormuDbIsi, then redraw. GorevFormlariniHazirla does the long
// run and reports through the message frame. m_yukleniyor and m_calisiyor make handlers ignore
// events during loading and during a run, and m_form names the form row that the date pickers
// edit.
QString tarihMetni(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// Creates the controls, lays them out, connects the signals and only then loads the data, so the
// load already runs with live handlers and relies on m_yukleniyor to keep them quiet. The grids
// are filled last, from whatever m_liste holds, even when the load stopped on a database error.
Frm_TopluGorevFormlari::Frm_TopluGorevFormlari(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("Frm_TopluGorevFormlari"), QStringLiteral("TOPLU GÖREV FORMLARI E-POSTA GÖNDERME"),
                       parent),
      m_liste(ogrenciDb())
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("TOPLU GÖREV FORMLARI LİSTELEME VE E-POSTA GÖNDERME"));
    m_ogretmenler = CizelgeIzgarasi(this, QStringLiteral("SPR_OGRETMEN"),
                                    {QString(), QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı"),
                                     QStringLiteral("Alanı"), QStringLiteral("E-POSTA"), QStringLiteral("PDF FILE")},
                                    {3, 13, 13, 16, 20, 34}, true);
    IsaretCifti ogretmenIsareti(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_ogretmenler);
    m_isletmeler = CizelgeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                   {QString(), QStringLiteral("İşletme Adı"), QStringLiteral("Barkod No"),
                                    QStringLiteral("Öğr Say")},
                                   {3, 24, 11, 6}, true);
    IsaretCifti isletmeIsareti(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), m_isletmeler);
    isletmeIsareti.kaldirmaOnde();
    m_tarihler = CizelgeIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("Görev Tarihi")}, {12});
    m_formlar = CizelgeIzgarasi(this, QStringLiteral("SPR_FORMLAR"),
                                {QString(), QStringLiteral("Form Adı"), QStringLiteral("Başlangıç Tarihi"),
                                 QStringLiteral("Bitiş Tarihi")},
                                {3, 40, 11, 11}, true);
    IsaretCifti formIsareti(this, QStringLiteral("picSelect3"), QStringLiteral("picDeselect3"), m_formlar);

    m_secilen = new QLabel(this);
    m_secilen->setObjectName(QStringLiteral("Secilen_Ogretmen"));
    m_isletme = new QLabel(this);
    m_isletme->setObjectName(QStringLiteral("lblIsletmeAdi"));
    m_tarih1 = TarihSecici(this, QStringLiteral("Tarih1"), QDate::currentDate());
    m_tarih2 = TarihSecici(this, QStringLiteral("Tarih2"), QDate::currentDate());
    m_ay = new QComboBox(this);
    m_ay->setObjectName(QStringLiteral("CMB_AY"));
    m_barkod = GorevKutusu(this, QStringLiteral("chkBarkod"), QStringLiteral("Barkod Çıksın"));
    m_ogrenciCiksin = GorevKutusu(this, QStringLiteral("CHK_OGRENCI_CIKSIN"),
                                  QStringLiteral("Öğrenci Çıksın (Günlük Rehberlik Görev Formu A4 İçin)"));
    m_degerlendirme =
        GorevKutusu(this, QStringLiteral("chkDegerlendirme"),
                    QStringLiteral("Değerlendirme Bölümünde Evet/Hayır Seçeneği Çıksın (Aylık Rehberlik Rapor Formu)"));
    auto* tipler = new QGroupBox(this);
    auto* tipDuzeni = new QHBoxLayout(tipler);
    auto* tipGrubu = new QButtonGroup(tipler);
    int i = 0;
    // The order of these texts matters: oku() casts a button's position in m_listeTipi straight to
    // TopluListeTipi, so "A4" is value 0, "A5" is 1 and "Sayfada 2 Tane" is 2. A new or moved
    // option needs the same change in the enum.
    for (const QString& metin : {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Sayfada 2 Tane")}) {
        QRadioButton* r = GorevSecenegi(tipler, QStringLiteral("OPT_LISTE_TIPI_") + QString::number(i++), metin);
        tipGrubu->addButton(r);
        tipDuzeni->addWidget(r);
        m_listeTipi << r;
    }
    // One option is checked from the start, so oku() finds a list type even if the user never
    // touches the group.
    m_listeTipi.front()->setChecked(true);

    m_mesaj = new QFrame(this);
    m_mesaj->setObjectName(QStringLiteral("FRA_MESAJ"));
    m_mesaj->setFrameShape(QFrame::Box);
    m_mesajBaslik = new QLabel(QStringLiteral("GÖNDERİLECEK LİSTELER AYARLANIYOR"), m_mesaj);
    m_mesajBaslik->setObjectName(QStringLiteral("LBL_MESAJ"));
    m_mesajOgretmen = new QLabel(m_mesaj);
    m_mesajOgretmen->setObjectName(QStringLiteral("TXT_MESAJ_O"));
    m_mesajForm = new QLabel(m_mesaj);
    m_mesajForm->setObjectName(QStringLiteral("TXT_MESAJ_F"));
    m_mesajIptal = DugmeOlustur(m_mesaj, QStringLiteral("İptal"), QStringLiteral("CMD_IPTAL"));
    auto* mesajDuzeni = new QVBoxLayout(m_mesaj);
    mesajDuzeni->addWidget(m_mesajBaslik);
    mesajDuzeni->addWidget(m_mesajOgretmen);
    mesajDuzeni->addWidget(m_mesajForm);
    mesajDuzeni->addWidget(m_mesajIptal, 0, Qt::AlignCenter);
    m_mesaj->hide();

    QPushButton* liste = DugmeOlustur(this, QStringLiteral("LİSTE AL"), QStringLiteral("CMD_LISTE"));
    QPushButton* eposta = DugmeOlustur(this, QStringLiteral("E-POSTA GÖNDER"), QStringLiteral("CMD_EPOSTA_GONDER"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    cikis->setText(QStringLiteral("ÇIKIŞ"));
    // The exit button is in this list too, so it is disabled together with the two run buttons
    // while a run is going on.
    m_dugmeler = {liste, eposta, cikis};

    auto* sol = new QVBoxLayout;
    sol->addWidget(ogretmenIsareti.widget());
    sol->addWidget(m_ogretmenler, 1);
    auto* ayDuzeni = new QHBoxLayout;
    ayDuzeni->addWidget(new QLabel(QStringLiteral("Ay Seçimi"), this));
    ayDuzeni->addWidget(m_ay, 1);
    sol->addLayout(ayDuzeni);
    for (QLabel* n : IsletmeSecimiNotlari(this))
        sol->addWidget(n);
    auto* orta = new QVBoxLayout;
    orta->addWidget(m_secilen);
    orta->addWidget(isletmeIsareti.widget());
    orta->addWidget(m_isletmeler, 3);
    orta->addWidget(m_isletme);
    orta->addWidget(m_tarihler, 2);
    auto* sag = new QVBoxLayout;
    sag->addWidget(formIsareti.widget());
    sag->addWidget(m_formlar, 2);
    auto* tarihDuzeni = new QHBoxLayout;
    tarihDuzeni->addWidget(new QLabel(QStringLiteral(" Başlangıç Tarihi"), this));
    tarihDuzeni->addWidget(m_tarih1);
    tarihDuzeni->addWidget(new QLabel(QStringLiteral(" Bitiş Tarihi"), this));
    tarihDuzeni->addWidget(m_tarih2);
    tarihDuzeni->addStretch();
    sag->addLayout(tarihDuzeni);
    sag->addWidget(m_barkod);
    sag->addWidget(m_ogrenciCiksin);
    sag->addWidget(m_degerlendirme);
    sag->addWidget(tipler);
    sag->addWidget(m_mesaj);
    sag->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(liste);
    dugmeler->addWidget(eposta);
    dugmeler->addWidget(cikis);
    sag->addLayout(dugmeler);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 4);
    govde->addLayout(orta, 3);
    govde->addLayout(sag, 4);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(govde, 1);
    PencereBoyutu(this, 1320, 740);

    // QTableWidget counts rows from 0, while the handlers and m_liste's row numbers count from 1,
    // hence the + 1: a click on the top row arrives as 0 and is passed on as 1.
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this, [this](int r, int) { OgretmenTiklandi(r + 1); });
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this, [this](int r, int) { tarihleriYukle(r + 1); });
    // SpreadGrid's own signal is passed on without the + 1, unlike the table's cellClicked above.
    connect(m_isletmeler, &grid::SpreadGrid::buttonClicked, this, [this](int r, int) { tarihleriYukle(r); });
    connect(m_formlar->table(), &QTableWidget::cellClicked, this, [this](int r, int) { formSec(r + 1); });
    // Writes a picked start date into the form row shown by the pickers. With m_form at 0 no row
    // is being edited and the change is ignored. The comma joins both statements under the one
    // condition, so the grid is redrawn only when a date was stored.
    connect(m_tarih1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!m_yukleniyor && m_form >= 1)
            m_liste.formlar[static_cast<size_t>(m_form - 1)].baslangic = d, formlariGoster();
    });
    connect(m_tarih2, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!m_yukleniyor && m_form >= 1)
            m_liste.formlar[static_cast<size_t>(m_form - 1)].bitis = d, formlariGoster();
    });
    // activated fires only for a choice made by the user, so the setCurrentIndex call inside
    // AySecildi does not start the handler again.
    connect(m_ay, &QComboBox::activated, this, &Frm_TopluGorevFormlari::AySecildi);
    connect(liste, &QPushButton::clicked, this, [this] { GorevFormlariniHazirla(false); });
    connect(eposta, &QPushButton::clicked, this, [this] { GorevFormlariniHazirla(true); });

    // Set for the whole load, including the setDate calls below, so that filling the pickers is
    // not taken for an edit by the user.
    m_yukleniyor = true;
    GorevFormuDbIsi(
        [this] {
            m_liste.Yukle();
            Cmb_AyYukle(*m_ay);
            // Position 0, or -1 for an empty box, is raised to 1, because months are counted from
            // 1 here as in AySecildi.
            m_liste.AySec(std::max(1, m_ay->currentIndex()), m_ay->currentText());
            const bool yazma = oturum().gYazmaHakki;
            Temizle_OgrenciOgretmenAdlari(ogrenciDb(), yazma);
        },
        QStringLiteral("Form_Load"));
    // Without a valid first date the pickers keep today's date, which they were created with.
    if (m_liste.gorev.Tarih1.isValid()) {
        m_tarih1->setDate(m_liste.gorev.Tarih1);
        m_tarih2->setDate(m_liste.gorev.Tarih2);
    }
    m_yukleniyor = false;
    ogretmenleriGoster();
    isletmeleriGoster();
    formlariGoster();
}

// Copies the ticks, options and month text from the controls into m_liste. It has to run before
// any redraw, since the ...Goster methods write the ticks from m_liste and would otherwise undo
// those the user has just set. Each loop stops at the shorter of grid and list, so a grid with
// spare rows never indexes past the list.
void Frm_TopluGorevFormlari::oku()
{
    AylikRehberlikListesi& g = m_liste.gorev;
    // Grid row r belongs to list element r - 1, and column 1 holds the tick, so the list must keep
    // the order in which it was shown.
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(g.ogretmenler.size()); ++r)
        g.ogretmenler[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->isChecked(r, 1);
    for (int r = 1; r <= m_isletmeler->maxRows() && r <= static_cast<int>(g.isletmeler.size()); ++r)
        g.isletmeler[static_cast<size_t>(r - 1)].isaretli = m_isletmeler->isChecked(r, 1);
    for (int r = 1; r <= m_formlar->maxRows() && r <= kTopluFormSayisi; ++r)
        m_liste.formlar[static_cast<size_t>(r - 1)].isaretli = m_formlar->isChecked(r, 1);
    TopluSecenekler& s = m_liste.secenekler;
    s.barkod = m_barkod->isChecked();
    s.ogrenciCiksin = m_ogrenciCiksin->isChecked();
    s.degerlendirme = m_degerlendirme->isChecked();
    // The position of the checked button is the enum value. If none were checked, the earlier
    // listeTipi would stay.
    for (int i = 0; i < m_listeTipi.size(); ++i)
        if (m_listeTipi.at(i)->isChecked())
            s.listeTipi = static_cast<TopluListeTipi>(i);
    m_liste.ayMetni = m_ay->currentText();
}

// The cell order must follow the headings given in the constructor, with the tick first, because
// oku() reads it from column 1.
void Frm_TopluGorevFormlari::ogretmenleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const GorevFormuOgretmeni& o : m_liste.gorev.ogretmenler)
        satirlar << QStringList{IsaretMetni(o.isaretli), o.adi, o.soyadi, o.alan, o.eposta, o.pdfYolu};
    IzgarayaYaz(*m_ogretmenler, satirlar);
}

// Redraws everything that hangs on the chosen teacher and workplace: the workplace grid, the duty
// dates and the two name labels. The ticks come from m_liste, so callers run oku() beforehand.
void Frm_TopluGorevFormlari::isletmeleriGoster()
{
    const AylikRehberlikListesi& g = m_liste.gorev;
    CizelgeSatirlari satirlar;
    for (const AylikRehberlikIsletmesi& i : g.isletmeler)
        satirlar << QStringList{IsaretMetni(i.isaretli), i.ad, i.barkod, i.ogrenciSayisi};
    IzgarayaYaz(*m_isletmeler, satirlar);
    CizelgeSatirlari tarihler;
    for (const QString& t : g.v1)
        tarihler << QStringList{t};
    IzgarayaYaz(*m_tarihler, tarihler);
    m_secilen->setText(g.Secilen_Ogretmen);
    m_isletme->setText(g.lblIsletmeAdi);
}

// Redraws the form grid with each form's own date range, after a month change as well as after an
// edit in the date pickers.
void Frm_TopluGorevFormlari::formlariGoster()
{
    CizelgeSatirlari satirlar;
    for (const TopluForm& f : m_liste.formlar)
        satirlar << QStringList{IsaretMetni(f.isaretli), f.ad, tarihMetni(f.baslangic), tarihMetni(f.bitis)};
    IzgarayaYaz(*m_formlar, satirlar);
}

// Makes form row `satir` (1-based) the one the date pickers edit, and shows its dates in them.
void Frm_TopluGorevFormlari::formSec(int satir)
{
    if (satir < 1 || satir > kTopluFormSayisi)
        return;
    oku();
    // Detaches the pickers before their dates are set. Otherwise, going from row 2 to row 5,
    // setting row 5's start date would fire dateChanged while m_form is still 2 and overwrite row
    // 2's date. The new row is attached only after both dates are in place.
    m_form = 0;
    const TopluForm& f = m_liste.formlar[static_cast<size_t>(satir - 1)];
    m_tarih1->setDate(f.baslangic);
    m_tarih2->setDate(f.bitis);
    m_form = satir;
}

void Frm_TopluGorevFormlari::OgretmenTiklandi(int satir)
{
    // A click during loading or during a run is dropped, so the workplaces in m_liste are not
    // exchanged while they are in use.
    if (m_yukleniyor || m_calisiyor)
        return;
    // Saves the workplace and form ticks along with the teacher ticks before the list is changed
    // and the workplace grid redrawn.
    oku();
    GorevFormuDbIsi([&] { m_liste.OgretmenSec(satir); }, QStringLiteral("IsletmeleriYukle"));
    isletmeleriGoster();
}

// Loads the duty dates of workplace row `satir` (1-based). Both a click on a cell and the grid's
// buttonClicked signal lead here, and a row outside the list, such as an empty spare row, is
// ignored.
void Frm_TopluGorevFormlari::tarihleriYukle(int satir)
{
    AylikRehberlikListesi& g = m_liste.gorev;
    if (m_yukleniyor || m_calisiyor || satir < 1 || satir > static_cast<int>(g.isletmeler.size()))
        return;
    oku();
    // Stored as the 1-based row, while the element itself is read at satir - 1.
    g.guncelIsletme = satir;
    GorevFormuDbIsi([&] { g.tarihyukle(g.isletmeler[static_cast<size_t>(satir - 1)].ad); },
                    QStringLiteral("tarihyukle"));
    isletmeleriGoster();
}

// Switches the month. Entry 0 does not count as a month: it is treated as entry 1, for the
// position and the text alike, and the box is then moved to entry 1 so that it shows what was
// loaded.
void Frm_TopluGorevFormlari::AySecildi(int konum)
{
    oku();
    GorevFormuDbIsi([&] { m_liste.AySec(std::max(1, konum), m_ay->itemText(std::max(1, konum))); },
                    QStringLiteral("CMB_AY_Click"));
    if (konum < 1)
        m_ay->setCurrentIndex(1);
    // The workplaces and the forms are both redrawn after the month change; the teacher grid is
    // left as it is.
    isletmeleriGoster();
    formlariGoster();
}

// Runs the forms for the ticked teachers, as one preview or as mail files. The order is: read the
// controls, lock the buttons, show progress, do the work, take the progress display away, and only
// then open the result or an error box.
void Frm_TopluGorevFormlari::GorevFormlariniHazirla(bool eposta)
{
    // Keeps a second run from starting on the same m_liste before the first has ended.
    if (m_calisiyor)
        return;
    oku();
    KlasorOlustur(EPostaKlasoru());
    m_calisiyor = true;
    for (QPushButton* d : m_dugmeler)
        d->setEnabled(false);
    m_mesajBaslik->setText(QStringLiteral("GÖNDERİLECEK LİSTELER HAZIRLANIYOR"));
    m_mesajOgretmen->clear();
    m_mesajForm->clear();
    m_mesaj->raise();
    // Unlocks the buttons and clears m_calisiyor in its destructor, so this happens on every way
    // out, including an exception that neither catch below handles. It is declared before islem
    // and bekle and is therefore destroyed after them.
    struct Bitir {
        Frm_TopluGorevFormlari* p;
        ~Bitir()
        {
            for (QPushButton* d : p->m_dugmeler)
                d->setEnabled(true);
            p->m_calisiyor = false;
        }
    } bitir{this};
    // The frame shows the teacher and the form at hand, and its "İptal" stops the run between
    // two forms: a stopped list shows no preview, a stopped mailing opens no mail window (the
    // teachers' files written before stay whole, the teacher at hand gets none).
    int ogretmenSayisi = 0;
    // Counts the ticked teachers as the total for the progress display. The comparison adds 1 or
    // 0, so tick cells "1", "0", "1" give 2.
    for (int satir = 1; satir <= m_ogretmenler->maxRows(); ++satir)
        ogretmenSayisi += m_ogretmenler->text(satir, 1).trimmed() == QLatin1String("1");
    // Held by pointer, like the busy cursor below, so that both can be ended before a result
    // window opens and not only at the end of the method.
    auto islem =
        std::make_unique<UzunIslem>(UzunIslem::Cerceve{m_mesaj, nullptr, nullptr, m_mesajIptal},
                                    ogretmenSayisi, m_mesajBaslik->text());
    auto bekle = std::make_unique<ui::BusyCursor>();
    int sira = 0;
    QString sonOgretmen;
    // Called by the list for each form it is about to make. The step number rises only when the
    // teacher's text changes: calls for A, A and B give steps 1, 1 and 2, which matches a total
    // counted in teachers. The returned value tells the list whether to go on.
    const auto ilerleme = [&](const QString& ogretmen, const QString& form) {
        if (ogretmen != sonOgretmen) {
            sonOgretmen = ogretmen;
            ++sira;
        }
        m_mesajOgretmen->setText(ogretmen);
        m_mesajForm->setText(form);
        return islem->adim(sira, ogretmen);
    };
    try {
        if (eposta) {
            const GorevFormuPostaSonucu sonuc = m_liste.EPostaGonder(ilerleme);
            m_mesajBaslik->setText(QStringLiteral("GÖNDERİLECEK E-POSTALAR HAZIRLANIYOR"));
            // The progress display and the busy cursor go first, so that neither is still up when
            // the mail window or a message opens.
            islem.reset();
            bekle.reset();
            isletmeleriGoster();
            GorevFormuPostalariniGoster(this, sonuc);
        } else {
            report::Collector toplayici = AR_BosListe();
            toplayici.append(m_liste.ListeAl(ilerleme));
            // Has to be read before the reset on the next line, after which islem is null.
            const bool durduruldu = islem->durduruldu();
            islem.reset();
            bekle.reset();
            isletmeleriGoster();
            if (!durduruldu)
                AR_BosListeGoster(toplayici, this);
        }
    } catch (const db::Error& hata) {
        // Clears the display before the error box. If the error came after the resets above, the
        // pointers are already null and resetting them again does nothing.
        islem.reset();
        bekle.reset();
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("GorevFormlariniHazirla"), true);
    } catch (const report::LayoutError& hata) {
        // A layout error gets its own message, since it concerns a report layout and has no
        // database code to show.
        islem.reset();
        bekle.reset();
        RaporDuzeniHatasiGoster(hata.text());
    }
}

}  // namespace nuvri
