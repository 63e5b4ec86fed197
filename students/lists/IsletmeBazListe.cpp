// The list of the students of each workplace.
#include "students/lists/IsletmeBazListe.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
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

namespace {

// The number of summary lines in the page footer that format clears and refills: up to nine fields
// and one line of totals.
constexpr int kOzetSatiri = 10;

// Shared by the filled and the blank list, so both carry the same approval headings and school
// name. The headings are taken from index 1 on.
void basliklariYaz(report::Report& rapor)
{
    const auto& baslik = onayBasliklari().gBaslik;
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK1"), baslik[1]);
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK2"), baslik[2]);
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK3"), baslik[3]);
    BelgeAlaniYaz(rapor, QStringLiteral("wbaslik4"), baslik[4]);
    BelgeAlaniYaz(rapor, QStringLiteral("OKUL_ADI"), RaporOkulAdi());
}

void ozetSatiri(report::Report& rapor, int satir, const QString& b, const QString& k,
                const QString& e, const QString& t)
{
    BelgeAlaniYaz(rapor, QStringLiteral("B%1").arg(satir), b);
    BelgeAlaniYaz(rapor, QStringLiteral("K%1").arg(satir), k);
    BelgeAlaniYaz(rapor, QStringLiteral("E%1").arg(satir), e);
    BelgeAlaniYaz(rapor, QStringLiteral("T%1").arg(satir), t);
}

} // namespace

// Counts the girls and boys of one workplace for each field. The counts come from the student
// table and not from the printed grid, so a student who isn't in the grid is counted as well.
QList<AlanCinsiyetSayisi> IsletmeAlanSayilari(const QString& isletme)
{
    QList<AlanCinsiyetSayisi> sayilar;
    // A comparison gives 1 or 0, so its SUM is a count of the matching students; coalesce keeps a
    // missing gender from giving NULL. GROUP BY 1 and ORDER BY 1 mean the first selected column,
    // the trimmed field name, so students without a field form a group with an empty name.
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT trim(coalesce(ogr_bolum_adi, '')), "
                            "SUM(trim(coalesce(ogr_cinsiyeti, '')) = 'K'), "
                            "SUM(coalesce(ogr_cinsiyeti, '') = 'E') FROM OgrenciBilgisi WHERE ") +
                 IsletmeAdiEsit(u"ogr_calistigi_isyerinin_adi") +
                 QStringLiteral(" GROUP BY 1 ORDER BY 1"),
             {isletme.trimmed()}))
        sayilar << AlanCinsiyetSayisi{s.value(0).toString(), s.value(1).toInt(), s.value(2).toInt()};
    return sayilar;
}

Act_IsletmeBaz::Act_IsletmeBaz(const grid::SpreadGrid& ogrenciler) : m_okuyucu(ogrenciler) {}

// Sets the numbering back and drops the cached counts, so that a new run reads them again from the
// database.
void Act_IsletmeBaz::reportStart(report::Report& rapor)
{
    basliklariYaz(rapor);
    m_sonraki = 1;
    m_sira = 0;
    m_oncekiIsletme.clear();
    m_ozetler.clear();
    m_ogrenciler.yeniCalisma();
}

// Prints the next grid row whose student is found in the index and returns true when the rows run
// out. Rows without a student are passed over inside the loop, so one call can use up several grid
// rows.
bool Act_IsletmeBaz::fetchData(report::Report& rapor)
{
    while (m_okuyucu.satiraGit(m_sonraki)) {
        ++m_sonraki;
        // A skipped row keeps its sequence number.
        const QString isletme = m_okuyucu.hamHucre(liste_sutunu::Isyeri);
        // Numbers the rows within a workplace: A, A, B gives 1, 2, 1. Only the row before is
        // compared, so a workplace whose rows are not together starts again at 1. The test for 0
        // makes the first row 1 even when its workplace is empty and equals the cleared name.
        m_sira = (m_sira == 0 || isletme != m_oncekiIsletme) ? 1 : m_sira + 1;
        m_oncekiIsletme = isletme;
        rapor.setField(QStringLiteral("FLD_ISLETME"), isletme);
        const BelgeOgrencisi o = m_ogrenciler.dizin().bul(m_okuyucu.hucre(liste_sutunu::Numara));
        if (!o.bulundu())
            continue;
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA"), m_sira);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRNO"), m_okuyucu.hucre(liste_sutunu::Numara));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADI"), m_okuyucu.hucre(liste_sutunu::Adi));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SOYADI"), m_okuyucu.hucre(liste_sutunu::Soyadi));
        const QString dal = o.metin(QStringLiteral("Ogr_dali"));
        // The branch follows the field after a slash, and the slash is left out when there is no
        // branch.
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_BOLUMU"),
                      o.metin(QStringLiteral("Ogr_Bolum_Adi")) +
                          (dal.isEmpty() ? QString() : QLatin1Char('/') + dal));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SINIF"), o.metin(QStringLiteral("Ogr_Sinif")));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN"),
                      o.metin(QStringLiteral("Ogr_Koordinator_Ogretmen")));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_C"), o.metin(QStringLiteral("Ogr_cinsiyeti")));
        // The page header names the workplace of the rows below it.
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME"), isletme);
        // Loads the workplace into the shared card that the next two lines read. Another load in
        // between would print a different workplace's address and telephone.
        IsletmeBilgileriYukle(isletme, KartSayimi::Ogrencisiz);
        BelgeAlaniYaz(rapor, QStringLiteral("adres1"), isletmeKarti().gIsletmeAdresi);
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_TEL"), isletmeKarti().gIsletmeTelefon);
        // Remembered for format, which has no row at hand and uses this name to find the counts.
        m_satirIsletmesi = isletme;
        return false;
    }
    return true;
}

// Fills the summary for the workplace of the row being laid out; sections other than the detail
// are left alone. The counts are read once per workplace and kept in m_ozetler, as format runs
// again for each of its rows.
void Act_IsletmeBaz::format(report::Report& rapor, report::Section& bolum)
{
    if (bolum.kind() != report::SectionKind::Detail)
        return;
    // Written as the row is laid out: the row that closes a page is read before that page's
    // footer prints, and the footer must sum up the page's workplace.
    if (!m_ozetler.contains(m_satirIsletmesi))
        m_ozetler.insert(m_satirIsletmesi, IsletmeAlanSayilari(m_satirIsletmesi));
    // A reference into the cache, so nothing may be inserted into m_ozetler while it is in use.
    const QList<AlanCinsiyetSayisi>& sayilar = m_ozetler[m_satirIsletmesi];
    for (int satir = 1; satir <= kOzetSatiri; ++satir)
        ozetSatiri(rapor, satir, QString(), QString(), QString(), QString());
    // Nine fields fit above the totals; with nine or more the totals move to row 10 and the
    // fields past the ninth count in the totals only.
    const int yazilan = static_cast<int>(std::min<qsizetype>(sayilar.size(), 9));
    int kiz = 0;
    int erkek = 0;
    for (int i = 0; i < sayilar.size(); ++i) {
        const AlanCinsiyetSayisi& s = sayilar.at(i);
        kiz += s.kiz;
        erkek += s.erkek;
        if (i < yazilan)
            ozetSatiri(rapor, i + 1, s.alan, QStringLiteral("Kız:%1").arg(s.kiz),
                       QStringLiteral("Erkek:%1").arg(s.erkek),
                       QStringLiteral("Toplam:%1").arg(s.kiz + s.erkek));
    }
    ozetSatiri(rapor, sayilar.size() >= 9 ? 10 : 9, QString(),
               QStringLiteral("TOPL.KIZ:%1").arg(kiz), QStringLiteral("TOPL.ERKEK:%1").arg(erkek),
               QStringLiteral("GENEL TOPL:%1").arg(kiz + erkek));
}

// The blank list has no grid behind it and needs nothing but the headings.
void Act_BosIsletmeBaz::reportStart(report::Report& rapor)
{
    basliklariYaz(rapor);
}

ogrenci_listesi_isletmebaz::ogrenci_listesi_isletmebaz(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_listesi_isletmebaz"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("İşletmedeki Öğrenciler Listesi"));
    baslik->setObjectName(QStringLiteral("Label1"));

    // Column 1 holds the tick and column 2 the workplace name; OgrenciGoster reads the names from
    // column 2, so the order matters.
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                  {QStringLiteral("."), QStringLiteral("İŞLETME ADI"),
                                   QStringLiteral("İşletme Adresi")},
                                  {3, 24, 30});
    // The gender is an extra column after the usual ones of the student list; OgrenciGoster adds
    // the matching cell at the end of each row.
    m_ogrenciler =
        ListeOgrenciIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("cinsiyet")}, {6});
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);
    auto* resimler = new IsaretResimCifti(*m_isletmeler, QStringLiteral("SelectIsletme"),
                                          QStringLiteral("DeselectIsletme"), this);
    m_ayrilan = ayrilanSecenegi(QStringLiteral("Ayrılan Öğrenciler çıksın."));

    m_dolu = new QRadioButton(QStringLiteral("Dolu Liste"), this);
    m_dolu->setObjectName(QStringLiteral("Option1"));
    m_dolu->setChecked(true);
    m_bos = new QRadioButton(QStringLiteral("Boş Liste"), this);
    m_bos->setObjectName(QStringLiteral("Option2"));
    // The layout makes this box the parent of the two list buttons, which sets them apart from the
    // sort buttons; choosing an order therefore does not clear the choice of filled or blank list.
    auto* liste = new QGroupBox(this);
    auto* listeDuzeni = new QVBoxLayout(liste);
    listeDuzeni->addWidget(m_dolu);
    listeDuzeni->addWidget(m_bos);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("Frame2"));
    auto* siraDuzeni = new QVBoxLayout(siralama);
    // Has no handler of its own: Sirala reads it when a sort button is clicked, so a change shows
    // with the next sort.
    m_isletmeBazinda = new QCheckBox(QStringLiteral("İşletme Bazında"), siralama);
    m_isletmeBazinda->setObjectName(QStringLiteral("isletbaz"));
    siraDuzeni->addWidget(m_isletmeBazinda);
    const std::pair<const char*, const char*> secenekler[] = {
        {"op1", "No'ya göre"}, {"op2", "Ad'a göre"}, {"op3", "Soyad'a göre"}, {"op4", "Bölüm'e göre"}};
    // The grid column for each button of the list above, by the same index: the fourth, by field,
    // sorts on column 5.
    const int sutunlar[] = {1, 2, 3, 5};
    for (int i = 0; i < 4; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(secenekler[i].second), siralama);
        secenek->setObjectName(QString::fromLatin1(secenekler[i].first));
        siraDuzeni->addWidget(secenek);
        // Copied so that the lambda can hold the value; the array and the loop index are gone by
        // the time a button is clicked.
        const int sutun = sutunlar[i];
        connect(secenek, &QRadioButton::clicked, this, [this, sutun] { Sirala(sutun); });
    }

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_listesi_isletmebaz::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_listesi_isletmebaz::ListeAl);

    auto* isletmeler = new QHBoxLayout;
    isletmeler->addWidget(m_isletmeler, 1);
    isletmeler->addWidget(resimler);
    auto* sol = new QVBoxLayout;
    sol->addLayout(isletmeler, 1);
    sol->addWidget(m_ayrilan);
    sol->addWidget(goster);
    auto* altSatir = new QHBoxLayout;
    altSatir->addWidget(liste);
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
    ui::BusyCursor bekle;
    oku([this] {
        m_isletmeler->setMaxRows(0);
        // Each name is loaded into the shared card first, and its address is read from there
        // before the next load replaces it. The rows start with 0, that is, without a tick.
        for (const QString& ad : IsletmeAdlari()) {
            IsletmeBilgileriYukle(ad, KartSayimi::Ogrencisiz);
            SatirEkle(*m_isletmeler, {QStringLiteral("0"), ad, isletmeKarti().gIsletmeAdresi});
        }
    });
}

// Lists the students of the ticked workplaces. The query has a single level, the workplace column
// matched with the ticked names, and the box for those who left is turned round because the query
// asks whether to exclude them.
void ogrenci_listesi_isletmebaz::OgrenciGoster()
{
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_calistigi_isyerinin_adi"),
                        IsaretliAnahtarlar(*m_isletmeler, 2, IsaretOkuma::Kirpilmis)}};
    sorgu.ayrilanlarHaric = !m_ayrilan->isChecked();
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        [](const db::Recordset& rs) {
            // The cell has to come last, in step with the extra gender column set up in the
            // constructor.
            return ListeOgrenciHucreleri(rs) << NullTrim(rs.field(QStringLiteral("ogr_cinsiyeti")));
        },
        false);
}

// The chosen column leads the sort keys, unless sorting by workplace is ticked; then the workplace
// leads and the chosen column orders the students inside it. That also keeps the rows of a
// workplace together, which the numbering in Act_IsletmeBaz relies on.
void ogrenci_listesi_isletmebaz::Sirala(int sutun)
{
    QList<int> anahtarlar = DonerSiraSutunlari(sutun, 1, 7);
    if (m_isletmeBazinda->isChecked()) {
        // Taken out before it is put in front, so the workplace is not in the key list twice.
        anahtarlar.removeAll(liste_sutunu::Isyeri);
        anahtarlar.prepend(liste_sutunu::Isyeri);
    }
    IzgarayiSirala(*m_ogrenciler, anahtarlar);
}

// The filled list prints the grid in its present order; the blank one takes no rows and can be
// printed with an empty grid. Each handler is local to its branch, so the preview must be done
// with it before the branch ends.
void ogrenci_listesi_isletmebaz::ListeAl()
{
    if (m_dolu->isChecked()) {
        Act_IsletmeBaz isleyici(*m_ogrenciler);
        BelgeyiOnizle(QStringLiteral("students"), Act_IsletmeBaz::raporAdi(), isleyici,
                      Act_IsletmeBaz::disaAktarmaAdi(), this);
    } else if (m_bos->isChecked()) {
        Act_BosIsletmeBaz isleyici;
        BelgeyiOnizle(QStringLiteral("students"), Act_BosIsletmeBaz::raporAdi(), isleyici,
                      Act_BosIsletmeBaz::disaAktarmaAdi(), this);
    }
}

} // namespace nuvri
