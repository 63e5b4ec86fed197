// The general student list.
#include "students/lists/GenelListe.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciKaydi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Turns the stored day-month-year text round so that a plain text comparison follows the calendar,
// and compares it with today in the same form.
bool AyrilisTarihiListelenir(const QString& ayrilis, const QDate& bugun)
{
    // The length is the one test of the form: an empty date and one typed with dots (10
    // characters) both leave here and keep the student listed.
    if (ayrilis.size() != 8)
        return true;
    // 05032024 becomes 20240305. Compared as stored, the day would weigh most, and the 31st of an
    // earlier year would count as later than the 5th of this one.
    const QString yilAyGun = ayrilis.mid(4, 4) + ayrilis.mid(2, 2) + ayrilis.mid(0, 2);
    return yilAyGun >= bugun.toString(QStringLiteral("yyyyMMdd"));
}

ar_ogrenci_Listesi::ar_ogrenci_Listesi(const grid::SpreadGrid& ogrenciler) : m_okuyucu(ogrenciler)
{
}

// Prints the four approval headings, taken from index 1 to 4 as the field names count from 1, and
// sets row and totals back, so that a new run of the same handler does not add to the old counts.
void ar_ogrenci_Listesi::reportStart(report::Report& rapor)
{
    const auto& baslik = onayBasliklari().gBaslik;
    for (int i = 1; i <= 4; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK%1").arg(i), baslik[static_cast<size_t>(i)]);
    m_sonraki = 1;
    m_sayac = m_kiz = m_erkek = m_buyuk = m_kucuk = 0;
}

// Each call prints one student and brings the totals up to date. With an empty grid it returns
// true at once, and the total fields are not written here at all.
bool ar_ogrenci_Listesi::fetchData(report::Report& rapor)
{
    if (!m_okuyucu.satiraGit(m_sonraki))
        return true;
    ++m_sonraki;
    // Serves both as the sequence number in Field1 and as the total of students.
    ++m_sayac;
    const auto hucre = [this](int sutun) { return m_okuyucu.hucre(sutun); };
    const QString cinsiyet = hucre(genel_sutunu::Cinsiyet);
    const QString yas = hucre(genel_sutunu::Yas);
    BelgeAlaniYaz(rapor, QStringLiteral("Field1"), m_sayac);
    BelgeAlaniYaz(rapor, QStringLiteral("Field2"), hucre(genel_sutunu::Numara));
    BelgeAlaniYaz(rapor, QStringLiteral("Field3"),
                  hucre(genel_sutunu::Adi) + QLatin1Char(' ') + hucre(genel_sutunu::Soyadi));
    BelgeAlaniYaz(rapor, QStringLiteral("Field4"), cinsiyet);
    BelgeAlaniYaz(rapor, QStringLiteral("Field5"), hucre(genel_sutunu::Sinif));
    BelgeAlaniYaz(rapor, QStringLiteral("Field6"), hucre(genel_sutunu::AlanDal));
    BelgeAlaniYaz(rapor, QStringLiteral("Field7"), yas);
    BelgeAlaniYaz(rapor, QStringLiteral("Field8"), hucre(genel_sutunu::SgkNo));
    BelgeAlaniYaz(rapor, QStringLiteral("Field9"), hucre(genel_sutunu::Isletme));
    BelgeAlaniYaz(rapor, QStringLiteral("Field10"), hucre(genel_sutunu::Baslama));
    BelgeAlaniYaz(rapor, QStringLiteral("Field11"), hucre(genel_sutunu::Koordinator));
    // A gender other than K or E counts in neither total, so girls and boys together can be fewer
    // than the students. The two age totals do add up to them, as a row goes to one or the other.
    if (cinsiyet == QLatin1String("K"))
        ++m_kiz;
    else if (cinsiyet == QLatin1String("E"))
        ++m_erkek;
    // Exactly 16, and no age at all, count as younger.
    if (BastakiSayi(yas) > 16)
        ++m_buyuk;
    else
        ++m_kucuk;
    // The totals are written again with each row because the handler doesn't know which row is the
    // last; after the final row the fields hold the full counts.
    BelgeAlaniYaz(rapor, QStringLiteral("fldTopOGR"), m_sayac);
    BelgeAlaniYaz(rapor, QStringLiteral("fldTopKIZ"), m_kiz);
    BelgeAlaniYaz(rapor, QStringLiteral("fldTopERKEK"), m_erkek);
    BelgeAlaniYaz(rapor, QStringLiteral("fld16BUYUK"), m_buyuk);
    BelgeAlaniYaz(rapor, QStringLiteral("fld16KUCUK"), m_kucuk);
    return false;
}

ogrenci_istatistik_listesi::ogrenci_istatistik_listesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_istatistik_listesi"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci Genel Listesi"));
    baslik->setObjectName(QStringLiteral("Label1"));

    m_ayrilan = new QCheckBox(QStringLiteral("İşten Ayrılan Öğrenciler Çıksın."), this);
    m_ayrilan->setObjectName(QStringLiteral("Chk_Ayrilan"));
    // Connected to clicked, which a change made in code does not send; a box or button set by the
    // program therefore does not reload the grid.
    connect(m_ayrilan, &QCheckBox::clicked, this, &ogrenci_istatistik_listesi::OGRENCI_YUKLE);

    auto* yasTipi = new QGroupBox(QStringLiteral("Yaş Tipi"), this);
    auto* yasDuzeni = new QVBoxLayout(yasTipi);
    // OGRENCI_YUKLE reads these buttons by index: 0 keeps all ages, 1 those under 20, and the last
    // one is taken when neither of the others is checked.
    const char* const yaslar[] = {"Tümü", "20 Yaşından Küçükler", "20 Yaş ve Üzeri"};
    for (int i = 0; i < 3; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(yaslar[i]), yasTipi);
        secenek->setObjectName(QStringLiteral("Opt_YasTipi_%1").arg(i));
        secenek->setChecked(i == 0);
        yasDuzeni->addWidget(secenek);
        connect(secenek, &QRadioButton::clicked, this, &ogrenci_istatistik_listesi::OGRENCI_YUKLE);
        m_yaslar << secenek;
    }
    auto* siralama = new QGroupBox(QStringLiteral("Sıralama Tipi"), this);
    auto* siraDuzeni = new QGridLayout(siralama);
    // Each place here matches the key list at the same index in Sirala, so a new order needs an
    // entry in both. No button is checked at the start.
    const char* const siralar[] = {"Numara",       "Ad Soyad",          "Soyad Ad",
                                   "İşletme Adı",  "Alan ve Cinsiyet",  "Alan ve Sınıf",
                                   "Yaş"};
    for (int i = 0; i < 7; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(siralar[i]), siralama);
        secenek->setObjectName(QStringLiteral("Opt_SiralamaTipi_%1").arg(i));
        // Fills four rows downwards and then the next column: index 3 lands in row 3, column 0,
        // and index 4 in row 0, column 1.
        siraDuzeni->addWidget(secenek, i % 4, i / 4);
        connect(secenek, &QRadioButton::clicked, this, &ogrenci_istatistik_listesi::Sirala);
        m_siralar << secenek;
    }

    // Heading and width lists run in the order of genel_sutunu. The sixth column is empty and
    // hidden, which is why those constants go from 5 to 7; taking it out would shift the columns
    // after it.
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("v2"),
        {QStringLiteral("ÖĞR. NO"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
         QStringLiteral("C"), QStringLiteral("Sınıf"), QString(), QStringLiteral("Alanı/Dalı"),
         QStringLiteral("Yaşı"), QStringLiteral("SSK No"), QStringLiteral("Çalıştığı İşletme"),
         QStringLiteral("İşe Başl. Durumu"), QStringLiteral("Kord. Öğretmen")},
        {8, 12, 12, 3, 6, 1, 20, 5, 14, 22, 12, 20}, false);
    m_ogrenciler->setColHidden(6, true);
    // As text, 10 would sort before 9; number and age are therefore compared by value.
    m_ogrenciler->setColumnSortsAsNumber(genel_sutunu::Numara, true);
    m_ogrenciler->setColumnSortsAsNumber(genel_sutunu::Yas, true);
    connect(m_ogrenciler, &grid::SpreadGrid::headerClicked, this,
            &ogrenci_istatistik_listesi::basliktanSirala);

    // The grid has no ticks: the button of the design does nothing.
    QPushButton* tumu = dugme(QStringLiteral("Command2"), QStringLiteral("&Tümü İşaretli"));
    tumu->setEnabled(false);
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("cikis"));
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_istatistik_listesi::ListeAl);

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_ayrilan);
    ust->addWidget(yasTipi);
    ust->addWidget(siralama);
    ust->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(tumu);
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addLayout(dugmeler);
    resize(1300, 720);

    ac();
    // Comes after all the widgets are built, because loading reads the filters, fills the grid and
    // sorts by the order buttons.
    OGRENCI_YUKLE();
}

// Reads the whole student table and filters it row by row in code, since the leaving date is
// stored in a form that does not compare by calendar order. The grid is emptied first because rows
// are appended.
void ogrenci_istatistik_listesi::OGRENCI_YUKLE()
{
    ui::BusyCursor bekle;
    m_ogrenciler->setMaxRows(0);
    const bool ayrilanlarHaric = !m_ayrilan->isChecked();
    const GenelYasSecimi yasGrubu = m_yaslar.at(0)->isChecked()   ? GenelYasSecimi::Tumu
                              : m_yaslar.at(1)->isChecked() ? GenelYasSecimi::YirmidenKucuk
                                                            : GenelYasSecimi::YirmiVeUzeri;
    // Taken once, so that all rows are measured against the same day even if midnight passes
    // during the load.
    const QDate bugun = QDate::currentDate();
    oku([&] {
        db::Recordset rs = ogrenciDb().openRecordset(
            QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"),
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const auto metin = [&rs](const char* sutun) {
                return NullTrim(rs.field(QString::fromLatin1(sutun)));
            };
            const QString ayrilis =
                NullTrim(rs.field(QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi")), kirpmadan)
                    .toString();
            if (ayrilanlarHaric && !AyrilisTarihiListelenir(ayrilis, bugun))
                continue;
            if (yasGrubu != GenelYasSecimi::Tumu) {
                const bool kucuk = BastakiSayi(metin("ogr_yasi")) < 20;
                // Keeps the row when its side of the limit is the chosen one. Age 19 is on the
                // younger side and drops out for 20 and over; age 20 is on the older side and
                // drops out for under 20.
                if (kucuk != (yasGrubu == GenelYasSecimi::YirmidenKucuk))
                    continue;
            }
            const QString numara = metin("Ogr_Numarasi");
            QString koordinator = metin("Ogr_Koordinator_Ogretmen");
            // The teacher in the student's own record wins; the assigned ones are looked up when
            // that is blank, and several are joined with a slash.
            if (koordinator.isEmpty())
                koordinator = AtananKoordinatorleriOku(numara).join(QStringLiteral(" / "));
            // The cells follow genel_sutunu, with an empty one for the hidden sixth column. A
            // start status other than İ is shown as Tekrar, a blank one included.
            SatirEkle(*m_ogrenciler,
                      {numara, metin("Ogr_Adi"), metin("ogr_soyadi"), metin("ogr_cinsiyeti"),
                       metin("ogr_sinif"), QString(),
                       AlanDalMetni(rs.field(QStringLiteral("ogr_bolum_adi")),
                                    rs.field(QStringLiteral("ogr_dali"))),
                       metin("ogr_yasi"), metin("ogr_ssk_no"),
                       metin("ogr_calistigi_isyerinin_adi"),
                       metin("ogr_ise_baslama_durumu") == QStringLiteral("İ")
                           ? QStringLiteral("İlk")
                           : QStringLiteral("Tekrar"),
                       koordinator});
        }
    });
    // The query returns the rows by student number, so the chosen order has to be applied again
    // after each load.
    Sirala();
}

void ogrenci_istatistik_listesi::Sirala()
{
    // Column numbers from 1, the leading key first and the rest for ties. The fourth list, by
    // workplace, is 10, 2, 3, 1: workplace, first name, surname, number.
    static const QList<QList<int>> anahtarlar = {{1, 2, 3, 4}, {2, 3, 1, 4},  {3, 2, 1, 4},
                                                 {10, 2, 3, 1}, {7, 4, 2, 3}, {7, 5, 2, 3},
                                                 {8, 2, 3, 1}};
    // Stands when no button is checked, as on opening, and gives the order by student number.
    qsizetype secilen = 0;
    for (qsizetype i = 0; i < m_siralar.size(); ++i)
        if (m_siralar.at(i)->isChecked()) {
            secilen = i;
            break;
        }
    IzgarayiSirala(*m_ogrenciler, anahtarlar.at(secilen));
}

void ogrenci_istatistik_listesi::basliktanSirala(int sutun)
{
    // One direction for the whole grid, turned by every heading click.
    m_artan = !m_artan;
    // m_artan starts false, so the first click passes 1 and the next passes 2, even on another
    // column. Neither a reload nor the order buttons set it back.
    SpreadKolonSirala(*m_ogrenciler, sutun, m_artan ? 1 : 2);
}

// Prints the rows as they stand in the grid, so filters and order, a heading sort included, carry
// over to paper.
void ogrenci_istatistik_listesi::ListeAl()
{
    ar_ogrenci_Listesi isleyici(*m_ogrenciler);
    BelgeyiOnizle(QStringLiteral("students"), ar_ogrenci_Listesi::raporAdi(), isleyici,
                  ar_ogrenci_Listesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
