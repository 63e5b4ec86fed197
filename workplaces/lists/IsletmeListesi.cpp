// The workplace list window and its layout.
#include "workplaces/lists/IsletmeListesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "workplaces/lists/ListeYardimcilari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

using namespace isletme_listesi_sutunu;

// The kinds of the kind grid: text and the code the workplace record stores.
struct IsletmeTuru {
    // Shown in the kind grid and copied into the type column of each list row.
    // Act_IsletmeListesi::reportStart compares that cell with "KAMU", so a change of this text
    // must be made there too.
    const char16_t* metin;
    const char* kod;
};
// Row n of the kind grid stands for entry n - 1, so row 1 is "KAMU" with code "1". The order also
// puts public workplaces first when the list is filled.
constexpr IsletmeTuru kTurler[] = {{u"KAMU", "1"}, {u"ÖZEL", "0"}};

} // namespace

// Builds the two grids, the sort choice and the buttons, then fills the list once so that the
// window opens with its rows in place.
isletme_listesi::isletme_listesi(QWidget* ust) : BelgePenceresi(QStringLiteral("isletme_listesi"), ust)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("İşletme Listesi"));
    baslik->setObjectName(QStringLiteral("Label1"));

    m_turler = IsaretIzgarasi(this, QStringLiteral("v2"),
                              {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME TİPİ")}, {4, 16});
    // Both kinds start ticked, so the first fill takes public and private workplaces alike. The
    // rows must be added in the order of kTurler, because IsletmeGoster turns a row number back
    // into an entry.
    for (const IsletmeTuru& t : kTurler)
        SatirEkle(*m_turler, {QStringLiteral("1"), QString::fromUtf16(t.metin)});
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("v1"),
                                   {QStringLiteral("İŞLETME ADI"), QStringLiteral("İŞLETME TİPİ"),
                                    QStringLiteral("PERS. SAYISI"), QStringLiteral("ÖĞR SAYISI"),
                                    QStringLiteral("KIZ ÖĞR."), QStringLiteral("ERKEK ÖĞR."),
                                    QStringLiteral("SEMT")},
                                   {34, 12, 11, 10, 9, 10, 16}, false);
    EnterIleSatirEklensin(*m_liste);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("Frame1"));
    m_adaGore = new QRadioButton(QStringLiteral("Ad'a göre"), siralama);
    m_adaGore->setObjectName(QStringLiteral("op1"));
    m_adaGore->setChecked(true);
    auto* semteGore = new QRadioButton(QStringLiteral("Semt Kodu'na göre"), siralama);
    semteGore->setObjectName(QStringLiteral("op3"));
    auto* siraDuzeni = new QVBoxLayout(siralama);
    siraDuzeni->addWidget(m_adaGore);
    siraDuzeni->addWidget(semteGore);
    // The signal is clicked, not toggled: setChecked above does not raise it, nor does the button
    // that loses its mark, so one choice sorts the list once.
    for (QRadioButton* s : {m_adaGore, semteGore})
        connect(s, &QRadioButton::clicked, this, &isletme_listesi::Sirala);

    QPushButton* tumu = isaretDugmesi(*m_turler, QStringLiteral("Command3"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&İşletme Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis_ = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &isletme_listesi::IsletmeGoster);
    connect(listeAl, &QPushButton::clicked, this, &isletme_listesi::ListeAl);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_turler, 1);
    sol->addWidget(tumu);
    sol->addWidget(siralama);
    sol->addWidget(goster);
    sol->addStretch(2);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 1);
    izgaralar->addWidget(m_liste, 5);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis_);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    duzen->addLayout(dugmeler);
    resize(1180, 680);

    // The fill comes last because it reads the ticks of m_turler and writes to m_liste; both grids
    // must exist by then.
    ac();
    IsletmeGoster();
}

// Refills the list from the ticks with one query per ticked kind, then loads the card of every
// workplace found to get its student counts. The rows come out by kind and by name within a kind,
// whatever the radio buttons say, until Sirala runs.
void isletme_listesi::IsletmeGoster()
{
    ui::BusyCursor bekle;
    // Rows are appended below, so without this a second click would list the workplaces twice.
    // With no kind ticked the list stays empty.
    m_liste->setMaxRows(0);
    oku([this] {
        // The limit of 2 is the length of kTurler; a further grid row would index past its end.
        for (int satir = 1; satir <= m_turler->maxRows() && satir <= 2; ++satir) {
            if (!IsaretliMi(*m_turler, satir))
                continue;
            const IsletmeTuru& tur = kTurler[satir - 1];
            const std::vector<QVariantList> isletmeler = ogrenciDb().rows(
                QStringLiteral("SELECT K_Adi, K_Personel_Sayisi, K_Semt FROM isletme_Bilgisi "
                               "WHERE K_isletme_Tipi = ? ORDER BY K_Adi"),
                {QString::fromLatin1(tur.kod)});
            for (const QVariantList& s : isletmeler) {
                const QString ad = NullTrim(s.at(0));
                // Must come before isletmeKarti(), which takes no name and gives the card loaded
                // last. The staff number and the district come from the query row, the three
                // student counts from this card.
                IsletmeBilgileriYukle(ad);
                const IsletmeKarti& k = isletmeKarti();
                // The cells follow the column numbers of isletme_listesi_sutunu, which the layout
                // reads by. Counts of 0 are stored as empty cells, so readers of the grid must
                // take an empty cell as 0.
                SatirEkle(*m_liste, {ad, QString::fromUtf16(tur.metin),
                                     SifirsizSayi(static_cast<qint64>(NullToZero(s.at(1)))),
                                     SifirsizSayi(k.gIsletmeOgrenciSayisi),
                                     SifirsizSayi(k.gIsletmeKizOgrenciSayisi),
                                     SifirsizSayi(k.gIsletmeErkekOgrenciSayisi), NullTrim(s.at(2))});
            }
        }
    });
}

// Sorts by the name column when op1 is marked, otherwise by the district column. The kind plays no
// part in the choice of column.
void isletme_listesi::Sirala()
{
    SpreadKolonSirala(*m_liste, m_adaGore->isChecked() ? Adi : Semt, 1);
}

// Sorting first makes the printed order follow the radio buttons even after IsletmeGoster has
// refilled the list by kind. The handler keeps a reference to the grid, not a copy, so it prints
// the rows as they stand there.
void isletme_listesi::ListeAl()
{
    Sirala();
    Act_IsletmeListesi isleyici(*m_liste);
    BelgeyiOnizle(QStringLiteral("workplaces"), Act_IsletmeListesi::raporAdi(), isleyici,
                  Act_IsletmeListesi::disaAktarmaAdi(), this);
}

// Adds up the whole grid before the first row is printed, so the totals do not depend on how far
// fetchData has come. Both counters are set back, which lets the same handler run again from the
// top.
void Act_IsletmeListesi::reportStart(report::Report& rapor)
{
    m_satir = 1;
    m_sira = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_KURUM"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("fldYil"), oturum().gDersYili);
    // Per kind: workplaces, students, girls, boys; 0 private, 1 public.
    qint64 toplam[2][4] = {};
    for (int satir = 1; satir <= m_liste.maxRows(); ++satir) {
        // Any text other than "KAMU" counts as private.
        const int tur = m_liste.text(satir, Tipi) == QStringLiteral("KAMU") ? 1 : 0;
        toplam[tur][0] += 1;
        // Personel + i gives columns 4, 5 and 6: students, girls and boys. Staff numbers are not
        // added up. Two public workplaces with 10 students (4 girls, 6 boys) and 5 students (5
        // girls) make toplam[1] = {2, 15, 9, 6}.
        for (int i = 1; i <= 3; ++i)
            toplam[tur][i] += static_cast<qint64>(NullToZero(m_liste.text(satir, Personel + i)));
    }
    // Writes the four totals of one kind. The prefix is joined to the field endings, so "FLD_OI_"
    // gives FLD_OI_KIZ_SAYISI, while the name of the workplace count is passed whole. The order of
    // d is that of toplam.
    const auto satirYaz = [&rapor](const char* onek, const char* sayi, const qint64 d[4]) {
        const QString o = QString::fromLatin1(onek);
        BelgeAlaniYaz(rapor, QString::fromLatin1(sayi), SifirsizSayi(d[0]));
        BelgeAlaniYaz(rapor, o + QStringLiteral("TOPLAM"), SifirsizSayi(d[1]));
        BelgeAlaniYaz(rapor, o + QStringLiteral("KIZ_SAYISI"), SifirsizSayi(d[2]));
        BelgeAlaniYaz(rapor, o + QStringLiteral("ERKEK_SAYISI"), SifirsizSayi(d[3]));
    };
    satirYaz("FLD_OI_", "FLD_OI_SAYISI", toplam[0]);
    satirYaz("FLD_KI_", "FLD_KI_SAYISI", toplam[1]);
    const qint64 hepsi[4] = {toplam[0][0] + toplam[1][0], toplam[0][1] + toplam[1][1],
                             toplam[0][2] + toplam[1][2], toplam[0][3] + toplam[1][3]};
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_TOPLAM_I_SAYISI"), SifirsizSayi(hepsi[0]));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_GENEL_TOPLAM"), SifirsizSayi(hepsi[1]));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_TOPLAM_KIZ_SAYISI"), SifirsizSayi(hepsi[2]));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_TOPLAM_ERKEK_SAYISI"), SifirsizSayi(hepsi[3]));
}

// Returns true when no row is left, false after writing one. An empty list therefore ends on the
// first call without a row.
bool Act_IsletmeListesi::fetchData(report::Report& rapor)
{
    if (m_satir > m_liste.maxRows())
        return true;
    const auto hucre = [this](int sutun) { return m_liste.text(m_satir, sutun); };
    const auto sayi = [&hucre](int sutun) {
        return SifirsizSayi(static_cast<qint64>(NullToZero(hucre(sutun))));
    };
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME_ADI"), hucre(Adi));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME_TIPI"), hucre(Tipi));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_PERSONEL_SAYISI"), sayi(Personel));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGR_TOPLAM"), sayi(Ogrenci));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGR_KIZ"), sayi(Kiz));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGR_ERKEK"), sayi(Erkek));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SEMT_KODU"), hucre(Semt));
    // The running number follows the printed order and goes on across both kinds.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA"), ++m_sira);
    // Stepped after the last cell is written: hucre looks at m_satir when it is called, so an
    // earlier step would mix two rows.
    ++m_satir;
    return false;
}

} // namespace nuvri
