// The single-school distribution windows.
#include "coordination/letters/TekOkulDagilimPenceresi.h"

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/letters/DagilimListeleri.h"
#include "coordination/teacherlists/KoordinatorListeleri.h"
#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "coordination/teacherlists/ListePencereParcalari.h"
#include "coordination/teacherlists/ListeSiralama.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Shows the coordinator teachers in one grid and the students of the ticked ones in another, then
// prints what the student grid holds. The base class does the loading, sorting and layout, steered
// by an Ayarlar record; the two derived windows supply that record, any boxes of their own and the
// print handler. A derived constructor must end with kur, which arranges the widgets, opens the
// database and loads the teachers. Printing reads the rows back from the grid, so it follows the
// order last sorted on screen. Closing the window closes the database.
void hataGoster(const QString& ne, const db::Error& hata)
{
    ui::messageBox(ne + QStringLiteral("\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Uyarı"));
}

}  // namespace

// Only creates the shared widgets and their sorting. The layout waits for kur, because the boxes
// of the derived window do not exist yet at this point.
TekOkulDagilimPenceresi::TekOkulDagilimPenceresi(const Ayarlar& ayarlar, QWidget* parent)
    : QDialog(parent), m_ayarlar(ayarlar)
{
    // Column 1 is the tick and the four given headings become columns 2 to 5. The photo window
    // keeps the full name in column 2, hence its wider second column.
    m_ogretmenler = SutunluListeIzgarasi(this, QStringLiteral("v2"), QStringList{QStringLiteral(" ")} + ayarlar.ogretmenBasliklari,
                                         ayarlar.fotografli ? QList<double>{3, 26, 2, 2, 20} : QList<double>{3, 14, 14, 2, 22},
                                         true);
    // Column 4 is filled with empty text in both windows; it is hidden rather than dropped, so the
    // department stays in column 5.
    m_ogretmenler->setColHidden(4, true);
    if (ayarlar.fotografli)
        m_ogretmenler->setColHidden(3, true);
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Koordinatör Öğretmen"),
         QStringLiteral("Sınıfı"), QString(), QStringLiteral("Alanı/Dalı"), QStringLiteral("İşletme Adı"),
         ayarlar.fotografli ? QString() : QStringLiteral("Krd. Öğrt. Bölüm")},
        {7, 12, 12, 20, 8, 2, 24, 24, 16});
    // Hidden but still in use: the photo window stores the teacher's department here, and
    // izgaraSatirlari reads it back. The other window leaves it empty and uses the visible
    // kOgretmenBolumu column.
    m_ogrenciler->setColHidden(kAltinci, true);
    if (ayarlar.fotografli) {
        m_ogrenciler->setColHidden(kOgretmenBolumu, true);
        m_resimler = new IsaretResimCifti(*m_ogretmenler, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), this);
    }
    // As text, student number 10 would sort before 9.
    m_ogrenciler->setColumnSortsAsNumber(kNo, true);
    if (ayarlar.ayrilanSecimi) {
        m_ayrilan = new QCheckBox(QStringLiteral("Ayrılan Öğrenciler de çıksın."), this);
        m_ayrilan->setObjectName(QStringLiteral("Chk_Ayrilan"));
    }

    connect(m_ogrenciler, &grid::SpreadGrid::headerClicked, this,
            [this](int kolon) { BaslikTiklamasiylaSirala(*m_ogrenciler, kolon); });
    if (!ayarlar.fotografli)
        connect(m_ogretmenler, &grid::SpreadGrid::headerClicked, this, [this](int kolon) {
            // A click on the department heading, column 5, does nothing; columns 1 to 4 sort.
            if (kolon < 5)
                BaslikTiklamasiylaSirala(*m_ogretmenler, kolon);
        });
}

// Called once, as the last step of a derived constructor. `kutular` holds that window's own boxes
// and may be null; they go between the teacher grid and the show button.
void TekOkulDagilimPenceresi::kur(QLayout* kutular)
{
    QPushButton* goster = DugmeOlustur(this, QStringLiteral("&Öğrenci Göster"), QStringLiteral("Command"));
    QStringList adlar;
    // The order buttons get the object names op1, op2 and so on, one for each heading.
    for (int i = 1; i <= m_ayarlar.siraBasliklari.size(); ++i)
        adlar << QStringLiteral("op%1").arg(i);
    QGroupBox* siralama = SiralamaCercevesi(this, m_ayarlar.siraBasliklari, adlar, m_siralar);
    m_ogrbaz = new QCheckBox(QStringLiteral("Öğretmen Bazında"), siralama);
    m_ogrbaz->setObjectName(QStringLiteral("ogrbaz"));
    // The box goes in front of the order buttons; the cast keeps this from failing if the frame
    // has another kind of layout.
    if (auto* satir = qobject_cast<QBoxLayout*>(siralama->layout()))
        satir->insertWidget(0, m_ogrbaz);
    // Button and sort code are paired by position, so siraBasliklari and siraKodlari must keep the
    // same order: in the list window the fourth button sends code 8. The signal is "clicked"
    // rather than "toggled", so pressing the chosen button again sorts again, and the button being
    // switched off does not fire.
    for (int i = 0; i < m_siralar.size(); ++i)
        connect(m_siralar.at(i), &QRadioButton::clicked, this,
                [this, kod = m_ayarlar.siraKodlari.value(i)] { spread_sort(kod); });

    auto* ogretmenSatiri = new QHBoxLayout;
    ogretmenSatiri->addWidget(m_ogretmenler, 1);
    if (m_resimler)
        ogretmenSatiri->addWidget(m_resimler, 0, Qt::AlignTop);
    auto* sol = new QVBoxLayout;
    sol->addLayout(ogretmenSatiri, 1);
    if (m_ayrilan)
        sol->addWidget(m_ayrilan);
    if (kutular)
        sol->addLayout(kutular);
    sol->addWidget(goster);
    auto* orta = new QHBoxLayout;
    orta->addLayout(sol, 3);
    orta->addWidget(m_ogrenciler, 5);
    QPushButton* listeAl = ListePenceresiKur(*this, m_ayarlar.ad, QStringLiteral("Koordinatör Öğretmen Öğrenci Dağılımı"),
                                             orta, siralama);
    listeAl->setObjectName(QStringLiteral("Command1_1"));
    PencereBoyutu(this, 1400, 720);

    connect(goster, &QPushButton::clicked, this, &TekOkulDagilimPenceresi::OGRENCI_GOSTER);
    // Goes through a lambda so that the click reaches the ListeAl of the derived window.
    connect(listeAl, &QPushButton::clicked, this, [this] { ListeAl(); });

    FormuOrtala(this);
    // Must come before ogretmen_yukle, which reads through ogrenciDb().
    VeritabaniAc();
    ogretmen_yukle();
}

// The grid is emptied first and filled only after the whole list has been read, so a failed read
// leaves it empty, with a message, and not half filled.
void TekOkulDagilimPenceresi::ogretmen_yukle()
{
    m_ogretmenler->setMaxRows(0);
    std::vector<KoordinatorOgretmeni> liste;
    try {
        liste = KoordinatorOgretmenleri(ogrenciDb());
    } catch (const db::Error& hata) {
        hataGoster(QStringLiteral("Öğretmenler okunamadı."), hata);
        return;
    }
    for (const KoordinatorOgretmeni& o : liste) {
        const QString bolum = o.bolum;
        // Both shapes have five columns: tick ("0" at the start), name, surname, blank,
        // department. The photo window joins the names in column 2 and leaves column 3 empty;
        // OGRENCI_GOSTER relies on this difference.
        if (m_ayarlar.fotografli)
            SatirEkle(*m_ogretmenler, {QStringLiteral("0"), o.ad + QStringLiteral(" ") + o.soyad, QString(), QString(), bolum});
        else
            SatirEkle(*m_ogretmenler, {QStringLiteral("0"), o.ad, o.soyad, QString(), bolum});
    }
}

void TekOkulDagilimPenceresi::OGRENCI_GOSTER()
{
    ui::BusyCursor kum;
    m_ogrenciler->setMaxRows(0);
    // A window without the box counts as ticked, so the photo window asks for the students who
    // have left as well.
    const bool ayrilanlar = m_ayrilan == nullptr || m_ayrilan->isChecked();
    try {
        for (int r : IsaretliSatirlar(*m_ogretmenler)) {
            // The students are looked up by this text, so both windows must arrive at the same
            // form: first name, one blank, surname.
            const QString ogretmen =
                m_ayarlar.fotografli
                    ? m_ogretmenler->text(r, 2).trimmed()
                    : m_ogretmenler->text(r, 2).trimmed() + QStringLiteral(" ") + m_ogretmenler->text(r, 3).trimmed();
            const QString bolum = m_ogretmenler->text(r, 5);
            for (const KoordinatorunOgrencisi& s :
                 KoordinatorunOgrencileri(ogrenciDb(), ogretmen, ayrilanlar, OgrenciSirasi::Numara)) {
                // The two rows differ from column 6 on. The photo window puts the teacher's
                // department in hidden column 6 and alanDal in 7; the other leaves 6 empty, puts
                // the student's bolum in 7 and the teacher's department in 9.
                if (m_ayarlar.fotografli)
                    SatirEkle(*m_ogrenciler, {s.numara, s.ad, s.soyad, ogretmen, s.sinif, bolum, s.alanDal, s.isletme});
                else
                    SatirEkle(*m_ogrenciler,
                              {s.numara, s.ad, s.soyad, ogretmen, s.sinif, QString(), s.bolum, s.isletme, bolum});
            }
        }
    } catch (const db::Error& hata) {
        // Students added before the error stay in the grid.
        hataGoster(QStringLiteral("Öğrenciler listelenemedi."), hata);
    }
}

// The "Öğretmen Bazında" box is read at the moment an order button is clicked; ticking it does not
// sort by itself. If the code gives no keys, the order stays as it is. The order matters for
// printing, since numbering per teacher restarts at each change of name.
void TekOkulDagilimPenceresi::spread_sort(int kod)
{
    const QList<int> anahtarlar = TekOkulSiraAnahtarlari(kod, m_ogrbaz->isChecked());
    if (!anahtarlar.isEmpty())
        IzgarayiSirala(*m_ogrenciler, anahtarlar);
}

// Row 0 is the heading, so the data runs from 1 to maxRows(), and an empty grid gives an empty
// list. Only the fields shown in the grid are set; the day, hours and mobile number keep their
// defaults.
std::vector<DagilimSatiri> TekOkulDagilimPenceresi::izgaraSatirlari() const
{
    std::vector<DagilimSatiri> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        auto h = [&](int k) { return m_ogrenciler->text(r, k); };
        DagilimSatiri s;
        s.numara = h(kNo);
        s.ad = h(kAd);
        s.soyad = h(kSoyad);
        s.ogretmen = h(kKoordinator);
        s.sinif = h(kSinif);
        s.alan = h(kAlan);
        s.isletme = h(kIsletme);
        s.ogretmenBolumu = m_ayarlar.fotografli ? h(kAltinci) : h(kOgretmenBolumu);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

// Looks at the ticks as they are now, not at the teachers whose students were listed earlier.
bool TekOkulDagilimPenceresi::isaretliOgretmenVar() const
{
    return !IsaretliSatirlar(*m_ogretmenler).isEmpty();
}

// Escape and the window's close button both end here, so the database is closed on either path.
void TekOkulDagilimPenceresi::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

// --- the distribution list --------------------------------------------------------------------

ogretmen_ogrenci_dagilimi::ogretmen_ogrenci_dagilimi(QWidget* parent)
    : TekOkulDagilimPenceresi(
          {QStringLiteral("ogretmen_ogrenci_dagilimi"),
           {QStringLiteral("Koordinator Öğr. Adı"), QStringLiteral("Soyadı"), QString(), QStringLiteral("Alanı/Dalı")},
           {QStringLiteral("No'ya Göre"), QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a Göre"),
            QStringLiteral("İşletme Adı'na Göre")},
           {1, 2, 3, 8},
           true,
           false},
          parent)
{
    // Row 0 is the heading row; this names the tick column, which the base class creates with a
    // blank heading.
    m_ogretmenler->setText(0, 1, QStringLiteral("Seç"));
    kur(nullptr);
}

// Cuts the shared rows down to the five fields the list needs. The values are matched by position,
// and all are text, so a swapped pair would still compile.
std::vector<DagilimListesiSatiri> ogretmen_ogrenci_dagilimi::ListeSatirlari() const
{
    std::vector<DagilimListesiSatiri> satirlar;
    for (const DagilimSatiri& s : izgaraSatirlari())
        satirlar.push_back({s.numara, s.ad, s.soyad, s.ogretmen, s.ogretmenBolumu});
    return satirlar;
}

void ogretmen_ogrenci_dagilimi::ListeAl()
{
    // The handler keeps a reference to this database and queries it for each row while printing,
    // so the database must still be open then.
    Act_KoordinatorOgrt_Listesi_A isleyici(ogrenciDb(), ListeSatirlari());
    KoordinatorRaporuGoster(Act_KoordinatorOgrt_Listesi_A::DuzenAdi(), isleyici,
                            Act_KoordinatorOgrt_Listesi_A::DosyaAdiMetni(), this);
}

// --- the letter with a photo frame -------------------------------------------------------------

ogretmen_ogrenci_dagilimi_ustyazili_foto::ogretmen_ogrenci_dagilimi_ustyazili_foto(QWidget* parent)
    : TekOkulDagilimPenceresi({QStringLiteral("ogretmen_ogrenci_dagilimi_ustyazili_foto"),
                               {QStringLiteral("Öğretmen Adı ve Soyadı"), QStringLiteral("Soyadı"), QString(),
                                QStringLiteral("Alanı")},
                               {QStringLiteral("Numara"), QStringLiteral("Ad"), QStringLiteral("Soyad"),
                                QStringLiteral("İşletme"), QStringLiteral("Sınıf")},
                               {1, 2, 3, 8, 4},
                               false,
                               true},
                              parent)
{
    m_onay = new QCheckBox(QStringLiteral("Öğretmen Onayı Çıksın"), this);
    m_onay->setObjectName(QStringLiteral("CHK_OGRETMEN_ONAYI"));
    m_sayi = new QLineEdit(this);
    m_sayi->setObjectName(QStringLiteral("wsayi"));
    m_konu = new QLineEdit(QStringLiteral("Koordinatörlük Göreviniz"), this);
    m_konu->setObjectName(QStringLiteral("wkonu"));
    m_yariyil = new QLineEdit(this);
    m_yariyil->setObjectName(QStringLiteral("yariyil"));
    m_gorevTarihi = TarihSecici(this, QStringLiteral("TXT_GOREV_TARIHI"), QDate::currentDate());
    m_listeTarihi = TarihSecici(this, QStringLiteral("TXT_LISTE_TARIHI"), QDate::currentDate());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral(" SAYI"), m_sayi);
    form->addRow(QStringLiteral(" KONU"), m_konu);
    form->addRow(QStringLiteral(" YARIYIL"), m_yariyil);
    form->addRow(QStringLiteral(" Görev Tarihi"), m_gorevTarihi);
    form->addRow(QStringLiteral(" Liste Tarihi"), m_listeTarihi);
    form->addRow(m_onay);
    // Comes after all boxes are made and placed in the form, since kur builds the final layout
    // from them.
    kur(form);
}

QString ogretmen_ogrenci_dagilimi_ustyazili_foto::SeciliDuzen() const
{
    return FotografliDagilim::DuzenAdi(m_ogrbaz->isChecked());
}

// Takes a snapshot of the boxes, rows and ticks, so later edits in the window do not reach this
// handler. The letter's values are given by position: the duty date comes before the list date,
// and the compiler would not notice a swap.
FotografliDagilim ogretmen_ogrenci_dagilimi_ustyazili_foto::Isleyici() const
{
    return FotografliDagilim(m_ogrbaz->isChecked(),
                             {m_sayi->text(), m_konu->text(), m_yariyil->text(), m_gorevTarihi->date(),
                              m_listeTarihi->date(), m_onay->isChecked()},
                             izgaraSatirlari(), isaretliOgretmenVar());
}

void ogretmen_ogrenci_dagilimi_ustyazili_foto::ListeAl()
{
    FotografliDagilim isleyici = Isleyici();
    // The layout and the handler both depend on the "Öğretmen Bazında" box and must agree, because
    // each mode fills different fields; here both are read within the same click.
    KoordinatorRaporuGoster(SeciliDuzen(), isleyici, FotografliDagilim::DosyaAdiMetni(), this);
}

}  // namespace nuvri
