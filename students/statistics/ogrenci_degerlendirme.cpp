// The workplace evaluation form.
#include "students/statistics/ogrenci_degerlendirme.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "students/records/OgrenciListeleri.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Prints a workplace evaluation form for ticked students. The window turns the ticks in its class
// and field grids into a query and lists the students found. Printing hands that list to a report
// handler, which looks up each row's student by number and fills the form's fields. The name comes
// from the grid, the other student data from the record, and the employer from a shared workplace
// card that must be loaded for the row before it is read.
constexpr int AlanSutunu = 3;

} // namespace

void Act_Degerlendirme::reportStart(report::Report& rapor)
{
    // The base class does its own start work first; the school name is then written once for the
    // report, not for each student.
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("Lbl_Baslik1"), RaporOkulAdi());
}

void Act_Degerlendirme::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const BelgeOgrencisi o = belgeOgrencisi(satir.hucre(ogrenci_sutunu::Numara));
    const bool bulundu = o.bulundu();
    // When the number finds no student, these fields are written as empty text, even the name the
    // grid could supply. Writing rather than skipping them keeps an earlier student's values from
    // staying.
    const auto yaz = [&](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), bulundu ? deger : QString());
    };
    yaz("TXT_ADSOYAD", satir.hamHucre(ogrenci_sutunu::Adi) + QLatin1Char(' ') +
                           satir.hamHucre(ogrenci_sutunu::Soyadi));
    yaz("TXT_BASLAMA", o.tarih(QStringLiteral("Ogr_calistigi_ise_giris_tarihi")));
    yaz("TXT_BITIS", o.tarih(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi")));
    // Class "11-A" and number 245 print as "11-A / 245".
    yaz("TXT_SINIF", o.metin(QStringLiteral("ogr_sinif")) + QStringLiteral(" / ") +
                         o.metin(QStringLiteral("Ogr_Numarasi")));
    const QString dal = o.metin(QStringLiteral("Ogr_Dali"));
    // The separator belongs to the branch: "X" with branch "Y" prints "X / Y", and without one
    // just "X".
    yaz("TXT_BOLUM", o.metin(QStringLiteral("ogr_bolum_adi")) +
                         (dal.isEmpty() ? QString() : QStringLiteral(" / ") + dal));
    const QString isyeri = o.metin(QStringLiteral("ogr_calistigi_isyerinin_adi"));
    yaz("TXT_ISYERI", isyeri);
    // The form prints the card's employer, not its student counts.
    if (bulundu)
        IsletmeBilgileriYukle(isyeri, KartSayimi::Ogrencisiz);
    // The card is shared state, loaded above only for a student who was found. For any other row
    // it may still describe an earlier workplace, and `yaz` then writes empty text instead.
    yaz("txt_isveren", isletmeKarti().gIsverenVekili);
    yaz("txt_isveren_unvan", isletmeKarti().gIsverenUnvan);
    // These two are cleared for every row, whether or not the student was found.
    BelgeAlaniYaz(rapor, QStringLiteral("txt_isveren_tarih"), QString());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_GOREV"), QString());
}

ogrenci_degerlendirme::ogrenci_degerlendirme(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_degerlendirme"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("İşyeri Öğrenci Değerlendirme Formu"));
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});
    m_alanlar =
        IsaretIzgarasi(this, QStringLiteral("v3"),
                       {QStringLiteral("SEÇ"), QString(), QStringLiteral("ALANI")}, {4, 1, 30});
    // The hidden column 2 still counts, which is why the field name is read from AlanSutunu, while
    // the class grid has its text in column 2.
    m_alanlar->setColHidden(2, true);
    m_ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"));
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);
    m_ayrilan = ayrilanSecenegi();

    QPushButton* ogrenciIsaret = isaretDugmesi(*m_ogrenciler, QStringLiteral("Command3"));
    QPushButton* sinifIsaret =
        isaretDugmesi(*m_siniflar, QStringLiteral("Command6"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* alanIsaret =
        isaretDugmesi(*m_alanlar, QStringLiteral("Command4"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_degerlendirme::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_degerlendirme::ListeAl);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("Frame1"));
    auto* siraDuzeni = new QHBoxLayout(siralama);
    const std::pair<const char*, const char*> secenekler[] = {{"op1", "No'ya göre"},
                                                              {"op2", "Ad'a göre"},
                                                              {"op3", "Soyad'a göre"},
                                                              {"op4", "İşletme Adına göre"}};
    // The first three orders differ only in their leading column: 2, 3 or 4. The workplace order
    // starts with column 8 and then takes those three in reverse.
    const QList<int> anahtarlar[] = {DonerSiraSutunlari(2, 1, 7),
                                     DonerSiraSutunlari(3, 1, 7),
                                     DonerSiraSutunlari(4, 1, 7),
                                     {8, 4, 3, 2}};
    for (int i = 0; i < 4; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(secenekler[i].second), siralama);
        secenek->setObjectName(QString::fromLatin1(secenekler[i].first));
        siraDuzeni->addWidget(secenek);
        // Copied for the click handler, which outlives the local array.
        const QList<int> sutunlar = anahtarlar[i];
        connect(secenek, &QRadioButton::clicked, this,
                [this, sutunlar] { IzgarayiSirala(*m_ogrenciler, sutunlar); });
    }

    // Puts a grid above its own tick button and gives the grid all the spare height.
    const auto sutun = [this](grid::SpreadGrid* izgara, QPushButton* d) {
        auto* s = new QVBoxLayout;
        s->addWidget(izgara, 1);
        s->addWidget(d);
        return s;
    };
    auto* ustSira = new QHBoxLayout;
    ustSira->addLayout(sutun(m_siniflar, sinifIsaret), 1);
    ustSira->addLayout(sutun(m_alanlar, alanIsaret), 3);
    auto* secim = new QVBoxLayout;
    secim->addWidget(m_ayrilan);
    secim->addWidget(siralama);
    secim->addStretch();
    secim->addWidget(goster);
    ustSira->addLayout(secim, 2);

    auto* altSira = new QHBoxLayout;
    altSira->addWidget(ogrenciIsaret);
    altSira->addStretch();
    altSira->addWidget(listeAl);
    altSira->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ustSira, 3);
    duzen->addWidget(m_ogrenciler, 5);
    duzen->addLayout(altSira);
    PencereBoyutu(this, 1200, 760);

    // Comes before the two fills, which read their class and field lists at once.
    ac();
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(SinifListesi::Kirpilmis); });
    isaretIzgarasiniDoldur(
        *m_alanlar, [] { return AlanAdlari(); }, AlanSutunu);
}

void ogrenci_degerlendirme::OgrenciGoster()
{
    OgrenciSorgusu sorgu;
    // The ticked fields form the first level and the ticked classes the second, each read from the
    // text column of its grid.
    sorgu.seviyeler = {
        {QStringLiteral("ogr_bolum_adi"), IsaretliAnahtarlar(*m_alanlar, AlanSutunu)},
        {QStringLiteral("ogr_sinif"), IsaretliAnahtarlar(*m_siniflar, 2)}};
    // The check box includes students who have left, whereas the query asks whether to exclude
    // them, hence the negation.
    sorgu.ayrilanlarHaric = !m_ayrilan->isChecked();
    // A new listing starts in number order whichever sort button is selected; those buttons
    // reorder the rows only when clicked.
    sorgu.siralama = QStringLiteral("Ogr_Numarasi");
    ogrencileriListele(
        *m_ogrenciler, sorgu, [](const db::Recordset& rs) { return StandartOgrenciHucreleri(rs); },
        true);
}

void ogrenci_degerlendirme::ListeAl()
{
    // The handler works from the student grid, so changing the class or field ticks has no effect
    // on the printout until the students are listed again.
    Act_Degerlendirme isleyici(*m_ogrenciler);
    BelgeyiOnizle(QStringLiteral("students"), Act_Degerlendirme::raporAdi(), isleyici,
                  Act_Degerlendirme::disaAktarmaAdi(), this);
}

} // namespace nuvri
