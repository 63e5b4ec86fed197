// The contract termination minutes window.
#include "contracts/termination/frmSozlesmeFesihTutanagi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/PencereAraclari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lists the students of the ticked workplaces in a grid, fills or empties their termination dates
// and reasons, and prints a page for each ticked one. The constructor builds the window with kur,
// which must come first because every other method uses its widgets. OgrenciGoster reads the ticks
// of m_isletmeler and refills m_ogrenciler; Sirala reorders that grid, AraciCalistir writes into
// it and ListeAl hands it to the report handler. The student grid is the only state these steps
// share, so what is printed is what stands in it at that moment.
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

// The picker starts at today and shows its date in kTarihBicimi, the same format AraciCalistir
// writes, so 5 March 2024 reads 05.03.2024 both here and in the grid. `ust` owns the widget.
QDateEdit* tarihSecici(const char* ad, QWidget* ust)
{
    auto* s = new QDateEdit(QDate::currentDate(), ust);
    s->setObjectName(QString::fromLatin1(ad));
    s->setDisplayFormat(kTarihBicimi);
    s->setCalendarPopup(true);
    return s;
}

} // namespace

frmSozlesmeFesihTutanagi::frmSozlesmeFesihTutanagi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("frmSozlesmeFesihTutanagi"), parent)
{
    kur();
    ac();
    // The reading is handed over as a function and not as a finished list, so it runs only when
    // the helper calls it, by which time the grid already exists.
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return OgrenciliIsletmeAdlari(); });
}

// Creates the grids, options, tools and buttons, wires them to the methods, then lays them out and
// chains the tab order. The member pointers are null until this has run.
void frmSozlesmeFesihTutanagi::kur()
{
    setWindowTitle(QStringLiteral("Sözleşme Fesih Tutanağı"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("ÖĞRENCİ SÖZLEŞME FESİH TUTANAĞI"));

    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                  {QString(), QStringLiteral("İŞLETME ADI")}, {3, 40});
    // A local is enough here, since nothing needs this pair later; the students' pair is a member
    // because OgrenciGoster calls it after each listing.
    auto* isletmeResimleri = new IsaretResimCifti(*m_isletmeler, QStringLiteral("picSelect1"),
                                                  QStringLiteral("picDeselect1"), this);

    // One width per column in the order of fesih_sutunu: the ninth, 36, belongs to FesihNedenleri.
    // A new column needs a width, a head and a constant at the same position.
    m_ogrenciler = IsaretIzgarasi(this, QStringLiteral("v1"), FesihSutunBasliklari(),
                                  {3, 10, 14, 14, 7, 28, 12, 12, 36, 22, 30, 24});
    // Without this the numbers would sort as text, with 10 before 9.
    m_ogrenciler->setColumnSortsAsNumber(fesih_sutunu::Numara, true);
    // Starts at 2 so that column 1, the tick, keeps the type IsaretIzgarasi gave it.
    for (int sutun = 2; sutun <= fesih_sutunu::Son; ++sutun)
        m_ogrenciler->setColumnType(sutun, grid::CellType::Text);
    // A typed name or reason shows in full in its note.
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this, [this](int satir, int sutun) {
        if (FesihNotluSutunMu(sutun))
            m_ogrenciler->setCellNote(satir, sutun, m_ogrenciler->text(satir, sutun));
    });
    m_ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect2"),
                                              QStringLiteral("picDeselect2"), this);

    m_ayrilan = ayrilanSecenegi(QStringLiteral("Ayrılan Öğrenciler çıksın."));

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("FRA_SIRALAMA"));
    m_isletmeBazinda = new QCheckBox(QStringLiteral("İşletme Bazında"), siralama);
    m_isletmeBazinda->setObjectName(QStringLiteral("isletbaz"));
    m_siralama = new QButtonGroup(this);
    auto* siraDuzeni = new QHBoxLayout(siralama);
    siraDuzeni->addWidget(m_isletmeBazinda);
    // The second value is both the button's id and the grid column it sorts by, so "Soyadı" sends
    // 4 to Sirala without any translation.
    const std::pair<const char*, int> secenekler[] = {
        {"No", fesih_sutunu::Numara}, {"Adı", fesih_sutunu::Adi}, {"Soyadı", fesih_sutunu::Soyadi}};
    for (int i = 0; i < 3; ++i) {
        auto* op = new QRadioButton(QString::fromUtf8(secenekler[i].first), siralama);
        op->setObjectName(QStringLiteral("op%1").arg(i + 1));
        m_siralama->addButton(op, secenekler[i].second);
        siraDuzeni->addWidget(op);
    }
    // idClicked is emitted for the user's clicks only, not when code checks a button.
    connect(m_siralama, &QButtonGroup::idClicked, this, &frmSozlesmeFesihTutanagi::Sirala);
    connect(m_isletmeBazinda, &QCheckBox::clicked, this, [this] {
        // Switching the workplace option either way falls back to "Adı". setChecked emits no
        // idClicked, so the sort has to be called separately.
        m_siralama->button(fesih_sutunu::Adi)->setChecked(true);
        Sirala(fesih_sutunu::Adi);
    });

    // The tools for the ticked students.
    auto* araclar = new QGroupBox(QStringLiteral("İşaretlenen Öğrenciler İçin"), this);
    araclar->setObjectName(QStringLiteral("FRA_ARACLAR"));
    m_sozlesmeTarihi = tarihSecici("txtSozlesmeTarihi", araclar);
    m_fesihTarihi = tarihSecici("txtFesihTarihi", araclar);
    m_nedenler = new QLineEdit(araclar);
    m_nedenler->setObjectName(QStringLiteral("txtFesihNedenleri"));
    auto* aracDuzeni = new QGridLayout(araclar);
    aracDuzeni->addWidget(new QLabel(QStringLiteral(" Sözleşme Tarihi"), araclar), 0, 0);
    aracDuzeni->addWidget(m_sozlesmeTarihi, 0, 1);
    aracDuzeni->addWidget(new QLabel(QStringLiteral(" Fesih Tarihi"), araclar), 1, 0);
    aracDuzeni->addWidget(m_fesihTarihi, 1, 1);
    aracDuzeni->addWidget(new QLabel(QStringLiteral("FESİH NEDENLERİ"), araclar), 2, 0);
    aracDuzeni->addWidget(m_nedenler, 2, 1);
    // Collects the tab order of the tools: each input comes right before the two buttons that use
    // it. This relies on FesihAraclari returning the tools in enum order.
    QList<QWidget*> aracSirasi{m_sozlesmeTarihi};
    for (FesihAraci arac : FesihAraclari()) {
        const FesihAraciTanimi& t = FesihAraciBilgisi(arac);
        QPushButton* d = dugme(QString::fromLatin1(t.ad), t.baslik);
        // `arac` is captured by value because the loop variable is gone when the button is
        // clicked.
        connect(d, &QPushButton::clicked, this, [this, arac] { AraciCalistir(arac); });
        const int i = static_cast<int>(arac);
        // Two tools share a row, the filling one on the left: number 3, FesihTarihiBosalt, lands
        // in row 1, column 3, beside the termination date. Reordering the enum would move buttons
        // away from their inputs.
        aracDuzeni->addWidget(d, i / 2, 2 + i % 2);
        if (i == 2)
            aracSirasi << m_fesihTarihi;
        if (i == 4)
            aracSirasi << m_nedenler;
        aracSirasi << d;
    }

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &frmSozlesmeFesihTutanagi::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &frmSozlesmeFesihTutanagi::ListeAl);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_isletmeler, 1);
    auto* isletmeAlti = new QHBoxLayout;
    isletmeAlti->addWidget(isletmeResimleri);
    isletmeAlti->addStretch();
    isletmeAlti->addWidget(goster);
    sol->addLayout(isletmeAlti);

    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ayrilan);
    sag->addWidget(siralama);
    sag->addWidget(araclar);
    sag->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 2);
    ust->addLayout(sag, 3);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_ogrenciResimleri);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1200, 740);

    QList<QWidget*> sira{m_isletmeler, goster, m_ayrilan, m_isletmeBazinda};
    for (QAbstractButton* op : m_siralama->buttons())
        sira << op;
    sira << aracSirasi << m_ogrenciler << listeAl << cikis;
    // setTabOrder links just two widgets, so the chain is built from neighbouring pairs, front to
    // back.
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira.at(i - 1), sira.at(i));
}

// Replaces the whole student list, so dates and reasons typed for the earlier one are lost.
void frmSozlesmeFesihTutanagi::OgrenciGoster()
{
    ui::BusyCursor bekle;
    // Emptied before the ticks are checked, so that with no workplace ticked the grid ends up
    // empty instead of showing the former students.
    m_ogrenciler->setMaxRows(0);
    // Column 2 holds the workplace name, which serves as the key of the query.
    const QStringList isletmeler = IsaretliAnahtarlar(*m_isletmeler, 2);
    if (isletmeler.isEmpty())
        return;
    // FesihOgrencileriniOku lets database errors through, which is why it runs inside oku.
    oku([&] {
        FesihOgrencileriniOku(isletmeler, m_ayrilan->isChecked(), [&](const QStringList& h) {
            const int satir = SatirEkle(*m_ogrenciler, h);
            // Columns count from 1 and the list from 0, so the reasons of column 9 come from
            // h.value(8).
            for (int sutun = 1; sutun <= fesih_sutunu::Son; ++sutun)
                if (FesihNotluSutunMu(sutun))
                    m_ogrenciler->setCellNote(satir, sutun, h.value(sutun - 1));
        });
    });
    // Done after the last row is in, because the rows arrive ticked and the picture pair has to
    // agree with them.
    m_ogrenciResimleri->eslestir(QStringLiteral("1"));
}

// The option is a column number. With "İşletme Bazında" on, option 4 sorts by workplace first and
// by surname within it.
void frmSozlesmeFesihTutanagi::Sirala(int secenek)
{
    IzgarayiSirala(*m_ogrenciler, FesihSiraSutunlari(secenek, m_isletmeBazinda->isChecked()));
}

void frmSozlesmeFesihTutanagi::AraciCalistir(FesihAraci arac)
{
    const FesihAraciTanimi& t = FesihAraciBilgisi(arac);
    // The reasons tools also end up with the termination picker; for them its date goes only into
    // the question, not into the grid.
    const QDateEdit* secici =
        t.sutun == fesih_sutunu::SozlesmeTarihi ? m_sozlesmeTarihi : m_fesihTarihi;
    const QString tarih = secici->date().toString(kTarihBicimi);
    // Any answer but Yes leaves the grid untouched, for emptying as well as for filling.
    if (ui::messageBox(FesihAraciSorusu(arac, tarih), ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
        return;
    // A value is passed even for an emptying tool; FesihAraciniUygula decides from the tool
    // whether to write it or the empty text.
    FesihAraciniUygula(*m_ogrenciler, arac,
                       t.sutun == fesih_sutunu::FesihNedenleri ? m_nedenler->text() : tarih);
}

void frmSozlesmeFesihTutanagi::ListeAl()
{
    // The handler lives on the stack and works on the live grid, so BelgeyiOnizle must have
    // finished with it by the time it returns.
    Act_SozlesmeFesihTutanagi isleyici(*m_ogrenciler);
    BelgeyiOnizle(QStringLiteral("contracts"), Act_SozlesmeFesihTutanagi::raporAdi(), isleyici,
                  Act_SozlesmeFesihTutanagi::disaAktarmaAdi(), this);
}

void frmSozlesmeFesihTutanagi::okumaHatasi(const db::Error& hata)
{
    GenelHataMesaji2(hata.primaryCode(), hata.message(),
                     QStringLiteral("frmSozlesmeFesihTutanagi"), true);
}

} // namespace nuvri
