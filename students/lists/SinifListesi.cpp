// The class lists: the window, the filled and blank layouts and the spreadsheet export.
#include "students/lists/SinifListesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/report/RaporAktarim.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciListeleri.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lists the students of chosen classes in a window, prints them through report handlers and
// exports them to a spreadsheet. OgrenciGoster turns the ticked classes and fields into a query
// that fills the student grid; from then on ListeAl passes that grid to Act_SinifBaz, whose
// preview can pass it on to SinifListesiExcelAktar. Grid rows supply number, name, class, field
// and workplace, while gender, dates, insurance number and coordinator are looked up by student
// number. The filled list needs reportStart before fetchData, since lookups and counters are
// prepared there. Both printed lists share the heading lines written here.
void basliklariYaz(report::Report& rapor)
{
    const auto& baslik = onayBasliklari().gBaslik;
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK1"), baslik[1]);
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK2"), baslik[2]);
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK3"), baslik[3]);
    BelgeAlaniYaz(rapor, QStringLiteral("wbaslik4"), baslik[4]);
}

// The girls and boys of every class, whatever their field or leaving date, counted in one pass:
// by the trimmed class, a girl's trimmed gender "K", a boy's gender "E" as the column compares.
QHash<QString, std::pair<int, int>> SinifCinsiyetSayilari()
{
    QHash<QString, std::pair<int, int>> sayilar;
    // A comparison yields 1 or 0 here, so each SUM counts matches: genders K, K and E in one class
    // give 2 and 1. A missing gender adds nothing, and if a sum comes back as NULL, toInt turns it
    // into 0.
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT trim(ogr_sinif), SUM(trim(ogr_cinsiyeti) = 'K'), SUM(ogr_cinsiyeti = 'E') "
             "FROM OgrenciBilgisi WHERE ogr_sinif IS NOT NULL GROUP BY trim(ogr_sinif)")))
        sayilar.insert(s.at(0).toString(), {s.at(1).toInt(), s.at(2).toInt()});
    return sayilar;
}

// The fields both class lists print from the student records, by trimmed student number (the
// first student of a number), read with one query: gender, birth date and insurance entry
// date as dd.mm.yyyy, SGK number, coordinator teacher.
QHash<QString, QStringList> SinifListesiKayitlari()
{
    QHash<QString, QStringList> kayitlar;
    for (const QVariantList& v : ogrenciDb().rows(QStringLiteral(
             "SELECT trim(Ogr_Numarasi), Ogr_cinsiyeti, Ogr_Dogum_Tarihi, "
             "Ogr_Sigorta_Giris_Tarihi, Ogr_SSK_No, Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi "
             "ORDER BY rowid"))) {
        const QString numara = v.value(0).toString();
        // Rows arrive in rowid order and a number already present is skipped, which keeps the
        // earliest row when two students share one. Blank numbers are dropped, so an empty grid
        // row can't match a record.
        if (numara.isEmpty() || kayitlar.contains(numara))
            continue;
        // The order is a contract with the readers: 0 gender, 1 birth date, 2 insurance entry, 3
        // insurance number, 4 coordinator. Act_SinifBaz::fetchData and SinifListesiTablosu both
        // pick by these positions.
        kayitlar.insert(numara, {NullTrim(v.value(1)), Tarih_Noktala(NullTrim(v.value(2))),
                                 Tarih_Noktala(NullTrim(v.value(3))), NullTrim(v.value(4)),
                                 NullTrim(v.value(5))});
    }
    return kayitlar;
}

} // namespace

QString ListeTarihiMetni(const QString& kutu)
{
    return kutu.trimmed().isEmpty() ? QStringLiteral("__/__/____") : kutu;
}

// Keeps a reference to the grid, not a copy, so the grid has to outlive the handler.
Act_SinifBaz::Act_SinifBaz(const grid::SpreadGrid& ogrenciler, QString listeTarihi)
    : m_izgara(ogrenciler), m_okuyucu(ogrenciler), m_tarih(std::move(listeTarihi))
{
}

// Resets the row cursor, the running number and the previous group, so a repeated run begins again
// at row 1. The two lookup tables are read once per run, which spares fetchData a query for each
// row.
void Act_SinifBaz::reportStart(report::Report& rapor)
{
    basliklariYaz(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("wbaslik5"),
                  oturum().gDersYili + QStringLiteral(" EĞİTİM ÖĞRETİM YILI ÖĞRENCİ LİSTESİ"));
    BelgeAlaniYaz(rapor, QStringLiteral("tarih"), ListeTarihiMetni(m_tarih));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_MUDUR"), kurumAyarlari().gMudurAdi);
    m_sonraki = 1;
    m_sira = 0;
    m_oncekiGrup.clear();
    m_cinsiyetler = SinifCinsiyetSayilari();
    m_kayitlar = SinifListesiKayitlari();
}

// Delivers one record per call: false means the fields are filled and a record is ready, true
// means the grid has no further row. A single call may pass over several rows, since it loops
// until a number is found in m_kayitlar.
bool Act_SinifBaz::fetchData(report::Report& rapor)
{
    // Rows whose number names no student (typed with Enter, deleted since) are left out.
    while (m_okuyucu.satiraGit(m_sonraki)) {
        // Advanced before the lookup, so that the continue below moves on to the next row instead
        // of testing the same one for ever.
        ++m_sonraki;
        const auto o = m_kayitlar.constFind(m_okuyucu.hucre(liste_sutunu::Numara));
        if (o == m_kayitlar.constEnd())
            continue;
        const QString sinif = m_okuyucu.hamHucre(liste_sutunu::Sinif);
        const QString alan = m_okuyucu.hamHucre(liste_sutunu::AlanDal);
        const QString grup = sinif + alan;
        // The number restarts with each new group of neighbouring rows: groups X, X, Y give 1, 2,
        // 1. After reportStart m_sira is 0, so the first record gets 1 even if its group is an
        // empty text.
        m_sira = (m_sira == 0 || grup != m_oncekiGrup) ? 1 : m_sira + 1;
        m_oncekiGrup = grup;
        rapor.setField(QStringLiteral("FLD_SINIF"), grup);

        BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRNO"), m_okuyucu.hucre(liste_sutunu::Numara));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADI"), m_okuyucu.hucre(liste_sutunu::Adi));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SOYADI"), m_okuyucu.hucre(liste_sutunu::Soyadi));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_C"), o->at(0));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_DOGUMTR"), o->at(1));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SSKGIRIS_TR"), o->at(2));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME"), m_okuyucu.hamHucre(liste_sutunu::Isyeri));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_OGRETMEN"), o->at(4));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SSK_NO"), o->at(3));
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SINIF"), sinif);
        BelgeAlaniYaz(rapor, QStringLiteral("bolum"), alan);

        // Kept for format, which looks up the counts by class alone. It is trimmed to match the
        // trim in the SQL of SinifCinsiyetSayilari; a class with stray spaces would otherwise
        // count as 0.
        m_sayilacakSinif = sinif.trimmed();
        return false;
    }
    return true;
}

void Act_SinifBaz::format(report::Report& rapor, report::Section& bolum)
{
    // Other sections pass through untouched. The count texts are set from the detail row, so the
    // last row laid out decides which class they show.
    if (bolum.kind() != report::SectionKind::Detail)
        return;
    // Written as the row is laid out, not when it is read: the record that closes a page is
    // read before that page's footer prints, and the footer must count the page's class.
    BelgeAlaniYaz(rapor, QStringLiteral("txt_sira"), m_sira);
    // A class missing from the table gives 0 and 0. The total is the sum of the two counts, so 12
    // girls and 9 boys print as Kız:12, Erkek:9, Toplam:21, and a student counted under neither
    // gender is in none of them.
    const auto [kiz, erkek] = m_cinsiyetler.value(m_sayilacakSinif, {0, 0});
    BelgeAlaniYaz(rapor, QStringLiteral("txt_kiz"), QStringLiteral("Kız:%1").arg(kiz));
    BelgeAlaniYaz(rapor, QStringLiteral("txt_erkek"), QStringLiteral("Erkek:%1").arg(erkek));
    BelgeAlaniYaz(rapor, QStringLiteral("txt_toplam"), QStringLiteral("Toplam:%1").arg(kiz + erkek));
}

// True reports that the Excel tool was handled here; for other tools false is returned and nothing
// is done. The export reads the grid again, so it isn't limited to the rows the report printed.
bool Act_SinifBaz::previewToolClicked(report::Report&, report::PreviewWindow&, int arac)
{
    if (arac != report::PreviewWindow::ToolExcel)
        return false;
    SinifListesiExcelAktar(m_izgara);
    return true;
}

void Act_BosSinifListesi::reportStart(report::Report& rapor)
{
    basliklariYaz(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_MUDUR"), kurumAyarlari().gMudurAdi);
    BelgeAlaniYaz(rapor, QStringLiteral("ders_yili"), oturum().gDersYili);
    BelgeAlaniYaz(rapor, QStringLiteral("tarih"), ListeTarihiMetni(m_tarih));
}

// Sheet rows count from 0 and the headings take row 0, so grid row 1 lands in sheet row 1 and the
// grid's row number serves unchanged. Unlike the report, this keeps rows whose number matches no
// student: they show their grid texts and leave the five looked-up columns empty.
office::XlsxSheet SinifListesiTablosu(const grid::SpreadGrid& ogrenciler)
{
    static const QStringList basliklar{
        QStringLiteral("Sıra"),         QStringLiteral("Numarası"),
        QStringLiteral("Adı"),          QStringLiteral("Soyadı"),
        QStringLiteral("Cinsiyet"),     QStringLiteral("Doğum Tarihi"),
        QStringLiteral("SSK. Giriş Tarihi"), QStringLiteral("SSK No"),
        QStringLiteral("Sınıf"),        QStringLiteral("Alan / Dal"),
        QStringLiteral("İşletme Adı"),  QStringLiteral("Koordinatör Öğretmen")};
    constexpr int sutunSayisi = 12;
    // Columns B, F, G and H hold texts the reader must keep as they are ("0042", dates).
    const auto metinSutunu = [](int sutun) { return sutun == 1 || (sutun >= 5 && sutun <= 7); };

    office::XlsxFormat baslik;
    baslik.bold = true;
    baslik.fill = QColor(192, 192, 192);
    baslik.thinBorder = true;
    baslik.leftTop = true;
    office::XlsxFormat hucre;
    hucre.thinBorder = true;
    hucre.leftTop = true;
    office::XlsxFormat metin = hucre;
    metin.text = true;

    office::XlsxSheet tablo;
    for (int sutun = 0; sutun < sutunSayisi; ++sutun)
        tablo.setText(0, sutun, basliklar.at(sutun), baslik);
    // A student that cannot be read leaves his columns empty; the list goes on.
    QHash<QString, QStringList> kayitlar;
    try {
        // The records come from a single query, so a failure leaves all of them out: kayitlar
        // stays empty and the sheet is still made from the grid.
        kayitlar = SinifListesiKayitlari();
    } catch (const std::exception&) {
    }
    for (int satir = 1; satir <= ogrenciler.maxRows(); ++satir) {
        const auto hucreMetni = [&](int sutun) { return ogrenciler.text(satir, sutun).trimmed(); };
        const QString numara = hucreMetni(liste_sutunu::Numara);
        // The fallback holds five empty strings, so at(0) to at(4) below stay within range for an
        // unknown number.
        const QStringList kayit = kayitlar.value(numara, QStringList(5));
        const QStringList degerler{numara,        hucreMetni(liste_sutunu::Adi),
                                   hucreMetni(liste_sutunu::Soyadi),
                                   kayit.at(0),   kayit.at(1),
                                   kayit.at(2),   kayit.at(3),
                                   hucreMetni(liste_sutunu::Sinif),
                                   hucreMetni(liste_sutunu::AlanDal),
                                   hucreMetni(liste_sutunu::Isyeri),
                                   kayit.at(4)};
        tablo.setNumber(satir, 0, satir, hucre);
        // Column 0 was written as a number, so the values start at column 1 with an index one
        // lower: column 7 takes degerler.at(6), the insurance number.
        for (int sutun = 1; sutun < sutunSayisi; ++sutun)
            tablo.setText(satir, sutun, degerler.at(sutun - 1), metinSutunu(sutun) ? metin : hucre);
    }
    office::XlsxFormat metinSutunBicimi;
    metinSutunBicimi.text = true;
    // Widths have to be measured before the loop: setColumn takes a width along with the format,
    // and the loop hands back the measured one so that only the format is new.
    tablo.autofitColumns();
    for (int sutun = 0; sutun < sutunSayisi; ++sutun)
        if (metinSutunu(sutun))
            tablo.setColumn(sutun, tablo.columns().at(sutun).widthChars, metinSutunBicimi);
    tablo.freezeRows(1);
    return tablo;
}

void SinifListesiExcelAktar(const grid::SpreadGrid& ogrenciler)
{
    const QString yol = ui::dialogs().saveFile(
        QStringLiteral("Öğrenci Listesini Kaydet"), QStringLiteral("OgrenciListesi.xlsx"),
        QtDosyaFiltresi(QStringLiteral("Excel Dosyası (*.xlsx)|*.xlsx|Tüm Dosyalar (*.*)|*.*")));
    if (yol.trimmed().isEmpty())
        return;
    QString hata;
    bool yazildi = false;
    {
        // The inner scope ends the busy cursor before an error box or the opened file appears.
        ui::BusyCursor bekle;
        yazildi = office::writeXlsx(SinifListesiTablosu(ogrenciler), yol, &hata);
    }
    if (!yazildi) {
        ui::messageBox(QStringLiteral("Excel aktarımı sırasında hata: ") + hata, ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Export Hatası"));
        return;
    }
    DosyaAc(yol);
}

ogrenci_listesi_sinifbaz::ogrenci_listesi_sinifbaz(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_listesi_sinifbaz"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Sınıflara Göre Öğrenci Listesi"));
    baslik->setObjectName(QStringLiteral("Label1"));

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("."), QStringLiteral("SINIFI"),
                                 QStringLiteral("Seviye")},
                                {3, 9, 6});
    m_alanlar = IsaretIzgarasi(this, QStringLiteral("v3"),
                               {QStringLiteral("."), QString(), QStringLiteral("ALANI")},
                               {3, 0, 24});
    // Column 2 stays hidden; the field name sits in column 3, the position both
    // isaretIzgarasiniDoldur and OgrenciGoster use.
    m_alanlar->setColHidden(2, true);
    m_ogrenciler = ListeOgrenciIzgarasi(this, QStringLiteral("v1"));
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);

    auto* sinifResimleri = new IsaretResimCifti(*m_siniflar, QStringLiteral("picSelect2"),
                                                QStringLiteral("picDeselect2"), this);
    auto* alanResimleri = new IsaretResimCifti(*m_alanlar, QStringLiteral("picSelect1"),
                                               QStringLiteral("picDeselect1"), this);
    m_ayrilan = ayrilanSecenegi();
    m_tarih = tarihKutusu(QStringLiteral("wliste_tarihi"));
    auto* tarihEtiketi = new QLabel(QStringLiteral(" Liste Tarihi"), this);
    tarihEtiketi->setBuddy(m_tarih);
    m_dolu = new QRadioButton(QStringLiteral("Dolu Liste"), this);
    m_dolu->setObjectName(QStringLiteral("Option1"));
    m_dolu->setChecked(true);
    m_bos = new QRadioButton(QStringLiteral("Boş Liste"), this);
    m_bos->setObjectName(QStringLiteral("Option2"));
    auto* liste = new QGroupBox(this);
    // Adding the two buttons to this box's layout makes the box their parent. Radio buttons
    // exclude each other among siblings, so this choice and the sort options in the other box stay
    // independent.
    auto* listeDuzeni = new QHBoxLayout(liste);
    listeDuzeni->addWidget(m_dolu);
    listeDuzeni->addWidget(m_bos);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("Frame2"));
    auto* siralamaDuzeni = new QVBoxLayout(siralama);
    const std::pair<const char*, const char*> secenekler[] = {
        {"op1", "No'ya göre"},
        {"op2", "Ad'a göre"},
        {"op3", "Soyad'a göre"},
        {"op4", "İşletme Adına göre"},
        {"op5", "Koord. Öğrt. göre"}};
    const int sutunlar[] = {1, 2, 3, 7, 0};
    for (int i = 0; i < 5; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(secenekler[i].second), siralama);
        secenek->setObjectName(QString::fromLatin1(secenekler[i].first));
        siralamaDuzeni->addWidget(secenek);
        // The coordinator option has no column in the grid to sort by.
        if (const int sutun = sutunlar[i])
            connect(secenek, &QRadioButton::clicked, this, [this, sutun] { Sirala(sutun); });
    }

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_listesi_sinifbaz::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_listesi_sinifbaz::ListeAl);
    TarihKutusuEnter(m_tarih, goster);

    auto* sol = new QVBoxLayout;
    auto* siniflar = new QHBoxLayout;
    siniflar->addWidget(m_siniflar, 1);
    siniflar->addWidget(sinifResimleri);
    auto* alanlar = new QHBoxLayout;
    alanlar->addWidget(m_alanlar, 1);
    alanlar->addWidget(alanResimleri);
    sol->addLayout(siniflar, 1);
    sol->addLayout(alanlar, 1);
    sol->addWidget(m_ayrilan);
    sol->addWidget(goster);
    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->addWidget(tarihEtiketi);
    tarihSatiri->addWidget(m_tarih);
    tarihSatiri->addStretch();
    auto* altSatir = new QHBoxLayout;
    altSatir->addLayout(tarihSatiri);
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
    resize(1250, 700);

    ac();
    oku([this] { SinifSeviyeIzgarasiDoldur(*m_siniflar); });
    isaretIzgarasiniDoldur(*m_alanlar, [] { return AlanAdlari(); }, 3);
}

// Builds a filter in levels: the class level is always there, the field level is added only when a
// field is ticked, so no ticked field means no narrowing by field. The order puts students of one
// class and field next to each other, which the running numbers of Act_SinifBaz rely on.
void ogrenci_listesi_sinifbaz::OgrenciGoster()
{
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_Sinif"),
                        IsaretliAnahtarlar(*m_siniflar, 2, IsaretOkuma::Kirpilmis)}};
    const QStringList alanlar = IsaretliAnahtarlar(*m_alanlar, 3, IsaretOkuma::Kirpilmis);
    if (!alanlar.isEmpty())
        sorgu.seviyeler << SuzgecSeviyesi{QStringLiteral("Ogr_Bolum_Adi"), alanlar};
    sorgu.ayrilanlarHaric = !m_ayrilan->isChecked();
    sorgu.siralama = QStringLiteral("ogr_sinif, ogr_bolum_adi, ogr_dali, Ogr_Numarasi");
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        ListeOgrenciHucreleri, false);
}

// Sorts the rows already in the grid without reading the database again. The limits 1 and 7 bound
// the columns used as keys: after column 7, the workplace option, the next key is column 1.
void ogrenci_listesi_sinifbaz::Sirala(int sutun)
{
    IzgarayiSirala(*m_ogrenciler, DonerSiraSutunlari(sutun, 1, 7));
}

void ogrenci_listesi_sinifbaz::ListeAl()
{
    if (m_dolu->isChecked()) {
        // The handler is a local object holding a reference to the grid, so nothing may use it
        // after this block ends.
        Act_SinifBaz isleyici(*m_ogrenciler, m_tarih->text());
        BelgeyiOnizle(QStringLiteral("students"), Act_SinifBaz::raporAdi(), isleyici,
                      Act_SinifBaz::disaAktarmaAdi(), this);
    } else if (m_bos->isChecked()) {
        Act_BosSinifListesi isleyici(m_tarih->text());
        BelgeyiOnizle(QStringLiteral("students"), Act_BosSinifListesi::raporAdi(), isleyici,
                      Act_BosSinifListesi::disaAktarmaAdi(), this);
    }
}

} // namespace nuvri
