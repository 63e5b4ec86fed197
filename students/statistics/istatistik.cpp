// The Form 14 windows.
#include "students/statistics/istatistik.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

namespace cift_sutunu {
// Builds and runs the two Form 14 windows on one shared base class. The constructor lays out the
// tick grids for workplaces and field/branch pairs, the student list and two count rows, then
// opens the databases and fills the tick grids. Both buttons read the ticks afresh: one lists the
// students and writes the counts, the other checks the number of blocks, computes counts and pivot
// and opens the preview. Nothing listed earlier is reused for printing.
constexpr int Metin = 3;
// Pair rows are filled as tick, empty text, key, field, branch, which puts the field in column 4
// and the branch in 5. The SatirEkle call in the constructor must keep that order.
constexpr int Alan = 4;
constexpr int Dal = 5;
} // namespace cift_sutunu

// A key typed in a tick grid moves to the first row whose text in the current column begins
// with that letter.
void HarfleAra(grid::SpreadGrid& izgara)
{
    QObject::connect(&izgara, &grid::SpreadGrid::characterTyped, &izgara,
                     [&izgara](int, int sutun, const QString& harf) {
                         const int satir = izgara.findRowStartingWith(harf, sutun, 1);
                         // Without a positive row number there was no match, and the current cell
                         // stays where it is.
                         if (satir > 0)
                             izgara.goToCell(satir, sutun);
                     });
}

grid::SpreadGrid* sayiIzgarasi(QWidget* ust, const QString& ad, bool basliklar)
{
    // Both forms get five columns, so the counts are written the same way; the wide one merely has
    // empty headings.
    const QStringList b =
        basliklar ? QStringList{QStringLiteral("20 ALTI - KAMU"), QStringLiteral("20 ÜSTÜ - KAMU"),
                                QStringLiteral("20 ALTI - ÖZEL"), QStringLiteral("20 ÜSTÜ - ÖZEL"),
                                QStringLiteral("TOPLAM")}
                  : QStringList{QString(), QString(), QString(), QString(), QString()};
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, b, {14, 14, 14, 14, 10});
    g->setMaxRows(1);
    for (int sutun = 1; sutun <= 5; ++sutun)
        g->setText(1, sutun, QStringLiteral("0"));
    g->setFixedHeight(64);
    return g;
}

} // namespace

// The date is taken once, when the window is built, and both buttons use it until setBugun
// replaces it. `m_yukleniyor` stays true through the whole constructor.
Form14Penceresi::Form14Penceresi(const QString& ad, bool genis, QWidget* ust)
    : BelgePenceresi(ad, ust), m_duzen{genis}, m_bugun(QDate::currentDate())
{
    QLabel* baslik =
        baslikEtiketi(genis ? QStringLiteral("İstatistik Bilgi Formu     (Geniş Form)    (Form 14)")
                            : QStringLiteral("İstatistik Bilgi Formu     (Dar Form)   (Form 14)"));
    auto* not_ = new QLabel(genis ? QStringLiteral(" NOT: En çok 12 Bölüm Seçilebilir.")
                                  : QStringLiteral(" NOT: En çok 9 Bölüm Seçilebilir."),
                            this);
    not_->setObjectName(QStringLiteral("Text1"));
    auto* hatirlatma = new QLabel(QStringLiteral("Listeyi almadan önce, öğrencilerinizde seviye "
                                                 "bilgisinin kayıtlı olup olmadığını kontrol "
                                                 "ediniz. Seviye Bilgisi kayıtlı değilse, Öğrenci "
                                                 "Bilgi Girişten bu bilgiyi kayıt ediniz."),
                                  this);
    hatirlatma->setObjectName(QStringLiteral("Label2"));
    hatirlatma->setWordWrap(true);

    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v1"),
                                  {QStringLiteral(" "), QStringLiteral("İŞLETME ADI")}, {3, 34});
    m_alanlar = IsaretIzgarasi(this, QStringLiteral("v3"),
                               {QStringLiteral(" "), QString(), QStringLiteral("ALAN/DAL"),
                                QStringLiteral("Bölüm"), QStringLiteral("Dal")},
                               {3, 1, 34, 20, 20});
    // The hidden column still counts, so the key shown to the user is column 3.
    m_alanlar->setColHidden(2, true);
    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("v2"),
                                        {QStringLiteral("ÖĞR NO"), QStringLiteral("ADI"),
                                         QStringLiteral("SOYADI"), QStringLiteral("SEVİYESİ"),
                                         QStringLiteral("SINIFI"), QStringLiteral("ALANI/DALI"),
                                         QStringLiteral("İŞLETME ADI")},
                                        {9, 12, 12, 8, 7, 28, 28});
    // As numbers, 9 comes before 10; as text, "10" would come first.
    m_ogrenciler->setColumnSortsAsNumber(1, true);
    m_isletmeSayilari = sayiIzgarasi(this, QStringLiteral("vaSpread1"), !genis);
    m_ogrenciSayilari = sayiIzgarasi(this, QStringLiteral("vaSpread2"), !genis);
    HarfleAra(*m_isletmeler);
    HarfleAra(*m_alanlar);

    auto* isletmeResimleri = new IsaretResimCifti(*m_isletmeler, QStringLiteral("SelectIsletme"),
                                                  QStringLiteral("DeselectIsletme"), this);
    auto* alanResimleri = new IsaretResimCifti(*m_alanlar, QStringLiteral("SelectAlan"),
                                               QStringLiteral("DeselectAlan"), this);

    // The wide form enforces its limit at each change in the tick column. The narrow form lets any
    // number of pairs be ticked by double click and meets the limit only in ListeAl.
    if (genis) {
        connect(m_alanlar, &grid::SpreadGrid::cellChanged, this, [this](int satir, int sutun) {
            if (sutun == 1)
                blokSiniri(satir);
        });
    } else {
        // A double click outside the data rows, such as on the heading, is ignored. Any tick text
        // other than "0" turns to "0".
        connect(m_alanlar, &grid::SpreadGrid::doubleClicked, this, [this](int satir, int) {
            if (satir < 1 || satir > m_alanlar->maxRows())
                return;
            m_alanlar->setText(satir, 1,
                               m_alanlar->text(satir, 1) == QStringLiteral("0")
                                   ? QStringLiteral("1")
                                   : QStringLiteral("0"));
        });
    }

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &Form14Penceresi::Goster);
    connect(listeAl, &QPushButton::clicked, this, &Form14Penceresi::ListeAl);

    auto* isletmeSatiri = new QHBoxLayout;
    isletmeSatiri->addWidget(m_isletmeler, 1);
    isletmeSatiri->addWidget(isletmeResimleri);
    auto* alanSatiri = new QHBoxLayout;
    alanSatiri->addWidget(m_alanlar, 1);
    alanSatiri->addWidget(alanResimleri);
    auto* sol = new QVBoxLayout;
    sol->addLayout(isletmeSatiri, 3);
    sol->addLayout(alanSatiri, 2);
    sol->addWidget(not_);

    auto* dugmeler = new QHBoxLayout;
    if (!genis) {
        auto* siralama = new QGroupBox(QStringLiteral(" Sıralama Tipi "), this);
        siralama->setObjectName(QStringLiteral("Frame1"));
        auto* siraDuzeni = new QHBoxLayout(siralama);
        const std::pair<const char*, const char*> secenekler[] = {{"op2", "Öğrenci No"},
                                                                  {"op3", "Öğrenci Adı"},
                                                                  {"op4", "Öğrenci Soyadı"},
                                                                  {"op5", "İşletme Adı"}};
        // Column numbers of the student grid, leading key first: {7, 6, 2, 3, 4} is workplace,
        // field/branch, name, surname, level.
        const QList<int> anahtarlar[] = {{1, 2, 3, 4, 5}, {2, 3, 4, 5}, {3, 4, 5}, {7, 6, 2, 3, 4}};
        for (int i = 0; i < 4; ++i) {
            auto* secenek = new QRadioButton(QString::fromUtf8(secenekler[i].second), siralama);
            secenek->setObjectName(QString::fromLatin1(secenekler[i].first));
            siraDuzeni->addWidget(secenek);
            // The click handler needs its own copy, since `anahtarlar` is gone once the
            // constructor returns.
            const QList<int> sutunlar = anahtarlar[i];
            connect(secenek, &QRadioButton::clicked, this, [this, sutunlar] { sirala(sutunlar); });
        }
        dugmeler->addWidget(siralama);
    }
    dugmeler->addStretch();
    dugmeler->addWidget(goster);
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);

    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    sag->addWidget(new QLabel(QStringLiteral("İşletme sayıları"), this));
    sag->addWidget(m_isletmeSayilari);
    sag->addWidget(new QLabel(QStringLiteral("Öğrenci sayıları"), this));
    sag->addWidget(m_ogrenciSayilari);
    sag->addWidget(hatirlatma);
    sag->addLayout(dugmeler);

    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 2);
    izgaralar->addLayout(sag, 3);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    PencereBoyutu(this, 1320, 760);

    if (genis)
        FormuEkranaOrtala(this);
    else
        FormuOrtala(this);
    VeritabaniAc();
    ui::BusyCursor bekle;
    // Each row written here changes the tick column; in the wide form that can reach blokSiniri,
    // which returns at once because `m_yukleniyor` is still true.
    oku([this] {
        m_alanlar->setMaxRows(0);
        for (const AlanDalCifti& c : Form14AlanDallari())
            SatirEkle(*m_alanlar, {QStringLiteral("0"), QString(), c.anahtar(), c.alan, c.dal});
    });
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return Form14Isletmeleri(); });
    m_ogrenciler->setMaxRows(0);
    // From here on the tick limit acts. Clearing the flag before the grids are filled would let
    // the limit run during loading.
    m_yukleniyor = false;
}

QStringList Form14Penceresi::isaretliIsletmeler() const
{
    return IsaretliAnahtarlar(*m_isletmeler, 2);
}

QList<AlanDalCifti> Form14Penceresi::isaretliCiftler() const
{
    QList<AlanDalCifti> ciftler;
    // Field and branch come from their own columns, so the joined key text never has to be split.
    for (int satir : IsaretliSatirlar(*m_alanlar))
        ciftler.push_back({m_alanlar->text(satir, cift_sutunu::Alan).trimmed(),
                           m_alanlar->text(satir, cift_sutunu::Dal).trimmed()});
    return ciftler;
}

void Form14Penceresi::sayilariYaz(const Form14Sayilari& sayilar)
{
    // Entries 0 to 4 go to columns 1 to 5: in the narrow form, entry 0 stands under "20 ALTI -
    // KAMU" and entry 4 under "TOPLAM".
    for (int i = 0; i < 5; ++i) {
        m_isletmeSayilari->setText(1, i + 1,
                                   QString::number(sayilar.isletme[static_cast<size_t>(i)]));
        m_ogrenciSayilari->setText(1, i + 1,
                                   QString::number(sayilar.ogrenci[static_cast<size_t>(i)]));
    }
}

void Form14Penceresi::Goster()
{
    ui::BusyCursor bekle;
    // Emptied before the read, so that a failed one does not leave the previous students beside
    // the new ticks.
    m_ogrenciler->setMaxRows(0);
    const QStringList isletmeler = isaretliIsletmeler();
    const QList<AlanDalCifti> ciftler = isaretliCiftler();
    const bool okundu = oku([&] {
        for (const Form14Ogrencisi& o :
             Form14Ogrencileri(isletmeler, ciftler, m_duzen.genis, m_bugun))
            SatirEkle(*m_ogrenciler, o);
        // The counts depend on the ticked workplaces alone; the field/branch ticks narrow the
        // student list but not these numbers.
        sayilariYaz(Form14SayilariniHesapla(isletmeler));
    });
    if (okundu && m_duzen.genis)
        ui::messageBox(QStringLiteral("Öğrenciler listelendi."), ui::Buttons::Ok,
                       ui::Icon::Information, QStringLiteral("Dikkat"));
}

void Form14Penceresi::ListeAl()
{
    const QStringList isletmeler = isaretliIsletmeler();
    const QList<AlanDalCifti> ciftler = isaretliCiftler();
    // Checked before anything is read. The number compared comes from Form14BlokSayisi, not from
    // the length of the ticked list, and the message shows that same number.
    if (Form14BlokSayisi(ciftler) > m_duzen.blokSayisi()) {
        ui::messageBox(
            QStringLiteral("Bu formda en çok %1 alan/dal basılabilir; %2 alan/dal seçtiniz. "
                           "Seçimi azaltıp yeniden deneyiniz.")
                .arg(m_duzen.blokSayisi())
                .arg(Form14BlokSayisi(ciftler)),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    Form14Pivotu pivot;
    Form14Sayilari sayilar;
    {
        // The inner block ends the busy cursor before a preview is opened.
        ui::BusyCursor bekle;
        // The count rows are taken from the current ticks, as the pivot is.
        if (!oku([&] {
                sayilar = Form14SayilariniHesapla(isletmeler);
                pivot = Form14PivotuOlustur(isletmeler, ciftler, m_bugun);
            }))
            return;
        // The count rows on screen get the same values that are passed to the document.
        sayilariYaz(sayilar);
    }
    // With no rows in the pivot no preview opens, though the count rows have already been
    // refreshed.
    if (pivot.satirlar.isEmpty())
        return;
    // The pivot is moved into the handler and must not be read after this line.
    Form14Isleyicisi isleyici(m_duzen, std::move(pivot), sayilar);
    BelgeyiOnizle(QStringLiteral("students"), m_duzen.raporAdi(), isleyici, QString(), this);
}

// Keeps the clicked row and clears surplus ticks from the bottom up to the limit.
void Form14Penceresi::blokSiniri(int tiklanan)
{
    if (m_yukleniyor)
        return;
    // One place is reserved for the clicked row. With a limit of 3, rows 1, 2 and 3 ticked and row
    // 5 clicked, 2 places remain: the loop spends them on rows 1 and 2 and clears row 3.
    int kalan = m_duzen.blokSayisi() - 1;
    for (int satir = 1; satir <= m_alanlar->maxRows(); ++satir) {
        if (satir == tiklanan || !IsaretliMi(*m_alanlar, satir))
            continue;
        if (kalan > 0)
            --kalan;
        else
            m_alanlar->setText(satir, 1, QStringLiteral("0"));
    }
}

void Form14Penceresi::sirala(const QList<int>& sutunlar)
{
    IzgarayiSirala(*m_ogrenciler, sutunlar);
}

istatistik1::istatistik1(QWidget* parent)
    : Form14Penceresi(QStringLiteral("istatistik1"), false, parent)
{
}

// The true flag selects the wide titles and the limit while ticking, adds the message after
// listing, and leaves out the sort box and the count headings.
istatistik2::istatistik2(QWidget* parent)
    : Form14Penceresi(QStringLiteral("istatistik2"), true, parent)
{
}

} // namespace nuvri
