// The rosters of the job entry notification.
#include "students/lists/DiziPusulasi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Rounds a row count up to whole pages by integer division: 1 gives (1 + 34) / 35 * 35 = 35, 35
// stays 35, and 36 gives 70. Zero stays zero, so a caller that wants a page for an empty group has
// to raise the count first.
int tamSayfa(int satir)
{
    return (satir + kDiziSayfaSatiri - 1) / kDiziSayfaSatiri * kDiziSayfaSatiri;
}

} // namespace

// The cuts are made after the separators are gone, so the same number gives the same boxes with or
// without dashes. reportStart numbers the boxes by their place in this list, so an empty part must
// stay in it.
QStringList SicilNoParcalari(const QString& kurumNumarasi)
{
    QString no = kurumNumarasi;
    no.remove(QLatin1Char('-'));
    no.remove(QLatin1Char(' '));
    // Each pair is a start, counted from 0, and a length. The pairs follow one another without a
    // gap, 1 + 4 + 2 + 9 + 3 + 2 + 2 = 23 characters; whatever comes after the 23rd is dropped.
    static const std::pair<int, int> parcalar[] = {{0, 1},  {1, 4},  {5, 2}, {7, 9},
                                                   {16, 3}, {19, 2}, {21, 2}};
    QStringList sonuc;
    for (const auto& [bas, uzunluk] : parcalar)
        sonuc << no.mid(bas, uzunluk);
    return sonuc;
}

int DiziSatirSayisi(int ilk, int tekrar, DiziTarafi taraf)
{
    // The repeated group is left out here because fetchData counts it when it starts the second
    // pass. With no first-time entrants the result is 0, and the first fetch goes straight on to
    // that pass.
    if (taraf == DiziTarafi::FarkliForm)
        return tamSayfa(ilk);
    // With 12 first-time and 40 repeated entrants the longer group decides and gives 70 rows; with
    // two empty groups the floor of 35 still gives one page of blank rows.
    return tamSayfa(std::max({ilk, tekrar, kDiziSayfaSatiri}));
}

// Keeps references to the two grids, not copies, so both must outlive the handler, and a row is
// read from them when the report asks for it.
Ar_DiziPusulasi::Ar_DiziPusulasi(const grid::SpreadGrid& v1, const grid::SpreadGrid& v2,
                                 DiziBasligi baslik, DiziTarafi taraf, bool matbu)
    : m_ilk(v1), m_tekrar(v2), m_baslik(std::move(baslik)),
      // The stationery always carries both groups side by side.
      m_taraf(matbu ? DiziTarafi::AyniForm : taraf), m_matbu(matbu)
{
}

// Fills the fields that hold for the whole report, then sets the pass state back to its start, so
// that another run of the same handler does not go on from where the last one ended.
void Ar_DiziPusulasi::reportStart(report::Report& rapor)
{
    BelgeAlaniYaz(rapor, QStringLiteral("lblUNVAN"), m_baslik.isveren);
    BelgeAlaniYaz(rapor, QStringLiteral("lblADRES"), m_baslik.adres);
    // The stationery takes field and class as one text in lblBOLUM, 13 blanks apart; the plain
    // layout has a label for each.
    if (m_matbu) {
        BelgeAlaniYaz(rapor, QStringLiteral("lblBOLUM"),
                      m_baslik.alan + QString(13, QLatin1Char(' ')) + m_baslik.sinif);
    } else {
        BelgeAlaniYaz(rapor, QStringLiteral("lblBOLUM"), m_baslik.alan);
        BelgeAlaniYaz(rapor, QStringLiteral("lblSINIF"), m_baslik.sinif);
    }
    BelgeAlaniYaz(rapor, QStringLiteral("lblTARIH"), m_baslik.tarih);
    BelgeAlaniYaz(rapor, QStringLiteral("lblMUDUR"), kurumAyarlari().gMudurAdi);
    // The label names count from 1 and the list from 0: the part at index 0 goes to lblSICIL1, the
    // one at index 6 to lblSICIL7.
    const QStringList parcalar = SicilNoParcalari(kurumAyarlari().gKurumNumarasi);
    for (int i = 0; i < parcalar.size(); ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("lblSICIL%1").arg(i + 1), parcalar.at(i));
    m_ikinciGecis = false;
    // Covers the first pass only; on separate forms fetchData replaces it with the count of the
    // repeated group.
    m_yazilacak = DiziSatirSayisi(m_ilk.maxRows(), m_tekrar.maxRows(), m_taraf);
    m_satir = 1;
}

// Writes one half of a printed row, with yan (1 or 2) as the suffix of the field names. The three
// fields are written in every case, empty for a null grid or a row past the group's end, so the
// shorter group ends in blank rows instead of repeating earlier values.
void Ar_DiziPusulasi::yarim(report::Report& rapor, const grid::SpreadGrid* izgara, int yan)
{
    QString ssk;
    QString ad;
    // The null test has to come first, as fetchData passes null for the half that the current pass
    // leaves blank. Rows count from 1, so maxRows() is itself a row to print.
    if (izgara && m_satir <= izgara->maxRows()) {
        ssk = izgara->text(m_satir, 4).trimmed();
        ad = (QLatin1Char(' ') + izgara->text(m_satir, 2).trimmed() + QLatin1Char(' ') +
              izgara->text(m_satir, 3).trimmed());
    }
    // The number is the row's place in its group, not the student number of column 1. The name is
    // trimmed for the test because a row without name and surname still holds the joining blanks.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA%1").arg(yan),
                  ad.trimmed().isEmpty() ? QString() : QString::number(m_satir));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SSK%1").arg(yan), ssk);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_AD%1").arg(yan), ad);
}

// Delivers one printed row per call and returns true when none is left. On separate forms with 40
// and 10 entrants it gives 70 rows with the left half in use, then 35 with the right half.
bool Ar_DiziPusulasi::fetchData(report::Report& rapor)
{
    if (m_satir > m_yazilacak) {
        // Side by side both groups have already gone out together, and an empty repeated group
        // ends the report here instead of adding a blank page.
        if (m_taraf == DiziTarafi::AyniForm || m_ikinciGecis || m_tekrar.maxRows() == 0)
            return true;
        // Flag, count and row change together and the code falls through, so this same call
        // delivers the first row of the second pass. The flag also adds 100000 to FLD_SAYFA: a
        // first group of one page has the value 0, and without the offset the second group would
        // begin with 0 as well.
        m_ikinciGecis = true;
        m_yazilacak = tamSayfa(m_tekrar.maxRows());
        m_satir = 1;
    }
    // On separate forms the first pass fills the left half, the second the right half.
    yarim(rapor, m_ikinciGecis ? nullptr : &m_ilk, 1);
    yarim(rapor, m_taraf == DiziTarafi::AyniForm || m_ikinciGecis ? &m_tekrar : nullptr, 2);
    // A new page every 35 rows, and the second pass on pages of its own.
    rapor.setField(QStringLiteral("FLD_SAYFA"),
                   (m_ikinciGecis ? 100000 : 0) + (m_satir - 1) / kDiziSayfaSatiri);
    // Advanced last, because both halves and the page value use the current row: row 35 gives 34 /
    // 35 = 0, row 36 gives 35 / 35 = 1.
    ++m_satir;
    return false;
}

dizi_pusulasi::dizi_pusulasi(QWidget* parent) : BelgePenceresi(QStringLiteral("dizi_pusulasi"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("İşe Giriş Bildirgesi - Dizi Pusulası"));

    m_alan = new QComboBox(this);
    m_alan->setObjectName(QStringLiteral("Combo1"));
    m_sinif = new QComboBox(this);
    m_sinif->setObjectName(QStringLiteral("Combo2"));
    m_girisTarihi = new QLineEdit(this);
    m_girisTarihi->setObjectName(QStringLiteral("wise_giris_tarihi"));
    // Lets eventFilter see the field lose focus, which is when a partly typed date is completed.
    m_girisTarihi->installEventFilter(this);
    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* siraDuzeni = new QHBoxLayout(siralama);
    // The order is fixed by OgrenciGoster, which uses a button's index in m_siralar to pick the
    // ORDER BY text of the same index.
    const char* const siralar[] = {"No'ya göre", "Ad'a göre", "Soyad'a göre"};
    for (int i = 0; i < 3; ++i) {
        auto* secenek = new QRadioButton(QString::fromUtf8(siralar[i]), siralama);
        secenek->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        secenek->setChecked(i == 0);
        siraDuzeni->addWidget(secenek);
        m_siralar << secenek;
    }
    QPushButton* goster = dugme(QStringLiteral("Command3"), QStringLiteral("&Öğrenci Göster"));
    connect(goster, &QPushButton::clicked, this, &dizi_pusulasi::OgrenciGoster);
    // Enter leaves the focus in the field, so the focus filter does not run; the date has to be
    // completed here before the query reads it.
    connect(m_girisTarihi, &QLineEdit::returnPressed, this, [this] {
        girisTarihiniTamamla();
        OgrenciGoster();
    });

    // The column order is shared with OgrenciGoster, which fills the rows, and with yarim, which
    // prints columns 2, 3 and 4. The fourth column holds the SGK number under an empty heading.
    const QStringList basliklar{QStringLiteral("No"), QStringLiteral("Adı"),
                                QStringLiteral("Soyadı"), QString()};
    m_ilk = SutunluListeIzgarasi(this, QStringLiteral("v1"), basliklar, {8, 14, 14, 16});
    m_tekrar = SutunluListeIzgarasi(this, QStringLiteral("v2"), basliklar, {8, 14, 14, 16});
    auto* ilkCerceve = new QGroupBox(QStringLiteral("İŞE İLK DEFA GİRENLER"), this);
    (new QVBoxLayout(ilkCerceve))->addWidget(m_ilk);
    auto* tekrarCerceve = new QGroupBox(QStringLiteral("İŞE TEKRAR GİRENLER"), this);
    (new QVBoxLayout(tekrarCerceve))->addWidget(m_tekrar);

    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    // Radio buttons exclude one another within their parent, so each pair has a group box of its
    // own; in a common parent, choosing a layout would clear the choice of forms.
    auto* listeSecimi = new QGroupBox(QStringLiteral("Liste Seçimi"), this);
    auto* listeDuzeni = new QHBoxLayout(listeSecimi);
    m_duz = new QRadioButton(QStringLiteral("Düz Form"), listeSecimi);
    m_duz->setObjectName(QStringLiteral("op1"));
    m_duz->setChecked(true);
    m_matbu = new QRadioButton(QStringLiteral("Matbu"), listeSecimi);
    m_matbu->setObjectName(QStringLiteral("op2"));
    listeDuzeni->addWidget(m_duz);
    listeDuzeni->addWidget(m_matbu);
    auto* ilkTekrar = new QGroupBox(QStringLiteral("İlk ve Tekrar"), this);
    auto* ilkTekrarDuzeni = new QHBoxLayout(ilkTekrar);
    m_ayniForm = new QRadioButton(QStringLiteral("Aynı Form üzerine"), ilkTekrar);
    m_ayniForm->setObjectName(QStringLiteral("op4"));
    m_ayniForm->setChecked(true);
    m_farkliForm = new QRadioButton(QStringLiteral("Farklı Form üzerine"), ilkTekrar);
    m_farkliForm->setObjectName(QStringLiteral("op5"));
    ilkTekrarDuzeni->addWidget(m_ayniForm);
    ilkTekrarDuzeni->addWidget(m_farkliForm);
    const auto kutu = [this](const char* ad) {
        auto* k = new QLineEdit(this);
        k->setObjectName(QString::fromLatin1(ad));
        return k;
    };
    m_okulAdi = kutu("okul_adi");
    m_adres1 = kutu("wadres1");
    m_adres2 = kutu("wadres2");
    m_mudur = kutu("wmudur_adi");

    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(listeAl, &QPushButton::clicked, this, &dizi_pusulasi::ListeAl);

    auto* secim = new QFormLayout;
    secim->addRow(QStringLiteral(" ALAN"), m_alan);
    secim->addRow(QStringLiteral(" SINIF"), m_sinif);
    secim->addRow(QStringLiteral(" İŞE GİRİŞ TARİHİ"), m_girisTarihi);
    auto* ust = new QHBoxLayout;
    ust->addLayout(secim, 2);
    ust->addWidget(siralama, 1);
    ust->addWidget(goster);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addWidget(ilkCerceve);
    izgaralar->addWidget(tekrarCerceve);
    auto* bilgiler = new QFormLayout;
    bilgiler->addRow(QStringLiteral(" TARİH"), m_tarih);
    bilgiler->addRow(QStringLiteral(" KURUM ADI"), m_okulAdi);
    bilgiler->addRow(QStringLiteral(" ADRESİ"), m_adres1);
    bilgiler->addRow(QString(), m_adres2);
    bilgiler->addRow(QStringLiteral(" MÜDÜR ADI"), m_mudur);
    auto* secenekler = new QVBoxLayout;
    secenekler->addWidget(listeSecimi);
    secenekler->addWidget(ilkTekrar);
    auto* alt = new QHBoxLayout;
    alt->addLayout(bilgiler, 3);
    alt->addLayout(secenekler, 2);
    auto* notlar = new QLabel(
        QStringLiteral("NOT : İşe ilk defa girenlerin çıkması için, bunların önceki iş yeri "
                       "bilgisi boş olması gerekli. Tekrar girenlerin çıkması için de bunların "
                       "önceki iş yeri bilgisi dolu olmalı.\nNOT:İstendiğinde İşe giriş tarihi "
                       "girilip Öğrenci Göster butonuna basıldığında öğrenciler çağrılabilir."),
        this);
    notlar->setWordWrap(true);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(notlar, 1);
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust);
    duzen->addLayout(izgaralar, 1);
    duzen->addLayout(alt);
    duzen->addLayout(dugmeler);
    PencereBoyutu(this, 1100, 760);

    ac();
    // The names are listed as stored, without trimming, which is why OgrenciGoster trims both the
    // chosen text and the column before it compares them.
    oku([this] {
        for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
                 "SELECT DISTINCT ogr_bolum_adi FROM OgrenciBilgisi "
                 "WHERE trim(coalesce(ogr_bolum_adi, '')) <> ''")))
            m_alan->addItem(s.value(0).toString());
        // The blank entry comes first and stands for all classes: OgrenciGoster adds no class
        // condition for it. The field list has no such entry.
        m_sinif->addItem(QString());
        for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
                 "SELECT DISTINCT ogr_sinif FROM OgrenciBilgisi "
                 "WHERE trim(coalesce(ogr_sinif, '')) <> ''")))
            m_sinif->addItem(s.value(0).toString());
    });
    m_okulAdi->setText(oturum().gOkulAdi);
    m_adres1->setText(kurumAyarlari().gOkulAdres1);
    m_adres2->setText(kurumAyarlari().gIlIlceYazisi);
    m_mudur->setText(kurumAyarlari().gMudurAdi);
}

// Completes the date and then hands the event to the base class, so the field still handles its
// own loss of focus.
bool dizi_pusulasi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_girisTarihi && olay->type() == QEvent::FocusOut)
        girisTarihiniTamamla();
    return BelgePenceresi::eventFilter(nesne, olay);
}

// Text of 1 to 9 characters goes through TarihDuzenle. An empty field stays empty, which means no
// date condition, and text of 10 or more characters is left as typed.
void dizi_pusulasi::girisTarihiniTamamla()
{
    const qsizetype uzunluk = m_girisTarihi->text().trimmed().size();
    if (uzunluk >= 1 && uzunluk <= 9)
        m_girisTarihi->setText(TarihDuzenle(m_girisTarihi->text().trimmed()));
}

// Builds one condition from the chosen filters and runs it once for each entry status, so the two
// grids differ in nothing but that status. Both are emptied first, as rows are appended.
void dizi_pusulasi::OgrenciGoster()
{
    ui::BusyCursor bekle;
    m_ilk->setMaxRows(0);
    m_tekrar->setMaxRows(0);
    QString kosul = QStringLiteral("trim(coalesce(ogr_bolum_adi, '')) = ?");
    // The values are bound by position, so each condition added to the text needs its value
    // appended in the same step.
    QVariantList parametreler{m_alan->currentText().trimmed()};
    if (!m_sinif->currentText().trimmed().isEmpty()) {
        kosul += QStringLiteral(" AND trim(coalesce(ogr_sinif, '')) = ?");
        parametreler << m_sinif->currentText().trimmed();
    }
    if (!m_girisTarihi->text().trimmed().isEmpty()) {
        kosul += QStringLiteral(" AND trim(coalesce(ogr_calistigi_ise_giris_tarihi, '')) = ?");
        parametreler << Noktasiz_Tarih(m_girisTarihi->text().trimmed());
    }
    static const char* const siralar[] = {" ORDER BY Ogr_Numarasi", " ORDER BY Ogr_Adi",
                                          " ORDER BY ogr_soyadi"};
    QString sira;
    // With no button checked the text stays empty and the query runs without an ORDER BY.
    for (int i = 0; i < m_siralar.size(); ++i)
        if (m_siralar.at(i)->isChecked())
            sira = QString::fromLatin1(siralar[i]);
    oku([&] {
        for (const auto& [durum, izgara] :
             {std::pair{QStringLiteral("İ"), m_ilk}, std::pair{QStringLiteral("T"), m_tekrar}}) {
            // The status placeholder stands last in the text, so its value goes last too. It is
            // added to a copy of the list; added to the list itself, the second round would carry
            // both statuses.
            for (const QVariantList& s : ogrenciDb().rows(
                     QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, ogr_soyadi, ogr_ssk_no, "
                                    "Ogr_SigortaYatmayacak FROM OgrenciBilgisi WHERE ") +
                         kosul + QStringLiteral(" AND ogr_ise_baslama_durumu = ?") + sira,
                     QVariantList(parametreler) << durum)) {
                // No roster row for a student whose insurance is not paid.
                if (NullTrim(s.value(4)) == QLatin1String("E"))
                    continue;
                SatirEkle(*izgara, {s.value(0).toString(), NullTrim(s.value(1)),
                                    NullTrim(s.value(2)), NullTrim(s.value(3))});
            }
        }
    });
}

// Takes the heading texts from the window as they are now, while the rows are those already in the
// grids. The handler is a local object that refers to the grids, so the preview must be done with
// it before its block ends.
void dizi_pusulasi::ListeAl()
{
    DiziBasligi b{m_okulAdi->text(),
                  m_adres1->text().trimmed() + QLatin1Char(' ') + m_adres2->text().trimmed(),
                  m_alan->currentText(), m_sinif->currentText(), m_tarih->text()};
    if (m_duz->isChecked() && (m_ayniForm->isChecked() || m_farkliForm->isChecked())) {
        Ar_DiziPusulasi isleyici(*m_ilk, *m_tekrar, b,
                                 m_ayniForm->isChecked() ? DiziTarafi::AyniForm
                                                         : DiziTarafi::FarkliForm);
        BelgeyiOnizle(QStringLiteral("students"), Ar_DiziPusulasi::raporAdi(), isleyici,
                      QStringLiteral("DIZI_PUSULASI"), this);
    } else if (m_matbu->isChecked()) {
        // The choice of forms is not looked at here, since the stationery holds both groups side
        // by side.
        Ar_DiziPusulasi isleyici(*m_ilk, *m_tekrar, b, DiziTarafi::AyniForm, true);
        BelgeyiOnizle(QStringLiteral("students"), Ar_DiziPusulasi::matbuRaporAdi(), isleyici,
                      QStringLiteral("DIZI_PUSULASI"), this);
    }
}

} // namespace nuvri
