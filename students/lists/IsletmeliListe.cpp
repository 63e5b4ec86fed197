// The list of students with their workplaces.
#include "students/lists/IsletmeliListe.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/lists/ListeIzgarasi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Only ties the handler to the grid and the page mode. Rows are read later, one record per
// fetchData call, so the list prints from the rows the grid holds at that time.
Act_OgrListesi::Act_OgrListesi(const grid::SpreadGrid& ogrenciler, bool isletmeBasinaSayfa)
    : m_okuyucu(ogrenciler), m_isletmeBasinaSayfa(isletmeBasinaSayfa)
{
}

// Puts the row cursor back to 1 and the sequence to 0, so a second run with the same handler lists
// from the top instead of carrying on where the last run stopped.
void Act_OgrListesi::reportStart(report::Report&)
{
    m_sonraki = 1;
    m_sira = 0;
    m_ogrenciler.yeniCalisma();
}

// Each call resumes at m_sonraki and fills the fields of one record. It returns false when a
// record is ready and true once no rows are left. Rows without a known student are passed over
// inside the loop, so one call may use up several grid rows.
bool Act_OgrListesi::fetchData(report::Report& rapor)
{
    while (m_okuyucu.satiraGit(m_sonraki)) {
        // Moved on before any exit from the loop body. If it came after the lookup, a row whose
        // number finds no student would be read again forever.
        ++m_sonraki;
        const QString isletme = m_okuyucu.hamHucre(isletmeli_sutunu::Isletme);
        // FLD_ISLETME is set only when each workplace gets its own page. In the continuous list it
        // is left unset, and the name reaches the record through TXT_ISLETME alone.
        if (m_isletmeBasinaSayfa)
            rapor.setField(QStringLiteral("FLD_ISLETME"), isletme);
        // The sequence counts every row read, printed or not.
        ++m_sira;
        // The stored number text, so "0042" and "12A" find their own student.
        const QString numara = m_okuyucu.hucre(isletmeli_sutunu::Numara);
        // The number is already taken by the time a row is skipped. If the second of three rows
        // finds no student, the printed rows are numbered 1 and 3.
        if (!m_ogrenciler.dizin().bul(numara).bulundu())
            continue;
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA"), m_sira);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRNO"), numara);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADI"), m_okuyucu.hucre(isletmeli_sutunu::AdSoyad));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_CINSIYET"),
                      m_okuyucu.hucre(isletmeli_sutunu::Cinsiyet));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SINIFI"), m_okuyucu.hucre(isletmeli_sutunu::Sinif));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ALAN_DAL"),
                      m_okuyucu.hucre(isletmeli_sutunu::AlanDal));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN"),
                      m_okuyucu.hucre(isletmeli_sutunu::Ogretmen));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME"), isletme);
        // Has to stay ahead of the next two writes, which take this row's address and telephone
        // from isletmeKarti().
        IsletmeBilgileriYukle(isletme, KartSayimi::Ogrencisiz);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADRESI"), isletmeKarti().gIsletmeAdresi);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_TELEFON"), isletmeKarti().gIsletmeTelefon);
        return false;
    }
    return true;
}

ogrenci_listesi_detay::ogrenci_listesi_detay(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_listesi_detay"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci İşletmeleri Listesi"));
    baslik->setObjectName(QStringLiteral("Label1"));

    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                  {QStringLiteral("."), QStringLiteral("İŞLETME ADI")}, {3, 26});
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v3"),
                                {QStringLiteral("."), QStringLiteral("SINIFLAR"),
                                 QStringLiteral("seviye")},
                                {3, 9, 6});
    // The titles follow the order of isletmeli_sutunu. The cells added in OgrenciGoster and the
    // columns read by Act_OgrListesi rely on the same order, so a new or moved column must change
    // in all of them.
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI SOYADI"), QStringLiteral("C"),
         QStringLiteral("SINIFI"), QStringLiteral("ALANI/DALI"),
         QStringLiteral("KOORDİNATÖR ÖĞRETMEN"), QStringLiteral("İŞLETME")},
        {10, 24, 3, 7, 24, 22, 28}, false);
    // Compared as numbers, 9 comes before 10; as text it would come after.
    m_ogrenciler->setColumnSortsAsNumber(isletmeli_sutunu::Numara, true);
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);

    auto* isletmeResimleri = new IsaretResimCifti(*m_isletmeler, QStringLiteral("picSelect2"),
                                                  QStringLiteral("picDeselect2"), this);
    auto* sinifResimleri = new IsaretResimCifti(*m_siniflar, QStringLiteral("picSelect1"),
                                                QStringLiteral("picDeselect1"), this);
    m_ayriSayfa = new QCheckBox(QStringLiteral("Her İşletme Ayrı Sayfada Çıksın"), this);
    m_ayriSayfa->setObjectName(QStringLiteral("CHK_Liste_Tipi"));
    m_ayrilan = ayrilanSecenegi(QStringLiteral("Ayrılan Öğrenciler çıksın."));

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* siralamaDuzeni = new QVBoxLayout(siralama);
    // The position in this array is the option's index into the column table in Sirala, so both
    // must keep the same order. "İşletme" must also stay last, because ListeAl picks it with
    // m_siralar.last().
    const char* const secenekler[] = {"Öğrenci No", "Ad Soyad", "Sınıf",
                                      "Alan/Dal",   "Öğretmen", "İşletme"};
    for (int i = 0; i < 6; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(secenekler[i]), siralama);
        secenek->setObjectName(QStringLiteral("OPT_SIRALA_%1").arg(i));
        siralamaDuzeni->addWidget(secenek);
        // clicked fires for the user's click but not for setChecked, so code that changes the
        // option must call Sirala itself, as ListeAl does.
        connect(secenek, &QRadioButton::clicked, this, &ogrenci_listesi_detay::Sirala);
        m_siralar << secenek;
    }

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_listesi_detay::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_listesi_detay::ListeAl);

    auto* isletmeler = new QHBoxLayout;
    isletmeler->addWidget(m_isletmeler, 1);
    isletmeler->addWidget(isletmeResimleri);
    auto* siniflar = new QHBoxLayout;
    siniflar->addWidget(m_siniflar, 1);
    siniflar->addWidget(sinifResimleri);
    auto* sol = new QVBoxLayout;
    sol->addLayout(isletmeler, 2);
    sol->addLayout(siniflar, 1);
    sol->addWidget(m_ayrilan);
    sol->addWidget(goster);
    auto* secimler = new QVBoxLayout;
    secimler->addWidget(m_ayriSayfa);
    secimler->addStretch();
    auto* altSatir = new QHBoxLayout;
    altSatir->addLayout(secimler);
    altSatir->addWidget(siralama);
    altSatir->addStretch();
    altSatir->addWidget(listeAl);
    altSatir->addWidget(cikis);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    sag->addLayout(altSatir);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 2);
    izgaralar->addLayout(sag, 5);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    resize(1300, 720);

    ac();
    // Every workplace ticked at first.
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
    // Runs after the fill because the rows to tick exist only then. The classes below start
    // unticked, which OgrenciGoster takes as no narrowing by class.
    for (int satir = 1; satir <= m_isletmeler->maxRows(); ++satir)
        m_isletmeler->setText(satir, 1, QStringLiteral("1"));
    isletmeResimleri->eslestir(QStringLiteral("1"));
    oku([this] { SinifSeviyeIzgarasiDoldur(*m_siniflar); });
}

// Rebuilds the student grid from the ticks. The workplaces and the choice about students who left
// go into the query, while the classes are checked row by row as the records arrive. Rows typed or
// sorted earlier are dropped.
void ogrenci_listesi_detay::OgrenciGoster()
{
    m_ogrenciler->setMaxRows(0);
    const QStringList siniflar = IsaretliAnahtarlar(*m_siniflar, 2, IsaretOkuma::Kirpilmis);
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_calistigi_isyerinin_adi"),
                        IsaretliAnahtarlar(*m_isletmeler, 2, IsaretOkuma::Kirpilmis)}};
    sorgu.ayrilanlarHaric = !m_ayrilan->isChecked();
    sorgu.siralama = QStringLiteral("Ogr_Adi");
    oku([&] {
        OgrencileriOku(sorgu, [&](const db::Recordset& rs) {
            const auto metin = [&rs](const char* sutun) {
                return NullTrim(rs.field(QString::fromLatin1(sutun)));
            };
            // An empty class choice lets every class through. With 9A and 10B ticked, a student of
            // 11C is left out here. Both sides are trimmed, so stray spaces don't prevent a match.
            if (!siniflar.isEmpty() && !siniflar.contains(metin("ogr_sinif")))
                return;
            SatirEkle(*m_ogrenciler,
                      {metin("Ogr_Numarasi"), metin("Ogr_Adi") + QLatin1Char(' ') + metin("ogr_soyadi"),
                       metin("ogr_cinsiyeti"), metin("ogr_sinif"),
                       AlanDalMetni(rs.field(QStringLiteral("ogr_bolum_adi")),
                                    rs.field(QStringLiteral("ogr_dali"))),
                       metin("Ogr_Koordinator_Ogretmen"), metin("ogr_calistigi_isyerinin_adi")});
        });
    });
}

// Turns the checked option into a grid column and sorts by it, with the student number deciding
// between equal values. "İşletme" is option 5, so the keys are columns 7 and 1.
void ogrenci_listesi_detay::Sirala()
{
    static const int sutunlar[] = {isletmeli_sutunu::Numara,  isletmeli_sutunu::AdSoyad,
                                   isletmeli_sutunu::Sinif,   isletmeli_sutunu::AlanDal,
                                   isletmeli_sutunu::Ogretmen, isletmeli_sutunu::Isletme};
    // With no option checked the index stays 0, which sorts by student number.
    int secilen = 0;
    for (int i = 0; i < m_siralar.size(); ++i)
        if (m_siralar.at(i)->isChecked()) {
            secilen = i;
            break;
        }
    IzgarayiSirala(*m_ogrenciler, {sutunlar[secilen], isletmeli_sutunu::Numara});
}

void ogrenci_listesi_detay::ListeAl()
{
    const bool ayriSayfa = m_ayriSayfa->isChecked();
    if (ayriSayfa) {
        // One workplace's rows must stand together for it to fill one run of pages; in the order
        // A, B, A it would be split. The option is switched as well, so that the choice shown
        // matches the new order of the grid.
        m_siralar.last()->setChecked(true);
        Sirala();
    }
    Act_OgrListesi isleyici(*m_ogrenciler, ayriSayfa);
    BelgeyiOnizle(QStringLiteral("students"), Act_OgrListesi::raporAdi(), isleyici,
                  Act_OgrListesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
