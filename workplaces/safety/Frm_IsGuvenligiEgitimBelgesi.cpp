// The work-safety training certificates window.
#include "workplaces/safety/Frm_IsGuvenligiEgitimBelgesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/ProgressHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/report/BosListe.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Units.h"
#include "platform/ui/Dialogs.h"
#include "workplaces/safety/IsGuvenligiBelgesi.h"
#include "workplaces/safety/IsGuvenligiRaporlari.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Heading i belongs to grid column i + 1, sixteen in all, in the order of belge_sutunu. The last
// three are blank because their columns are hidden. The list is built once and shared by both
// grids.
const QStringList& sutunBasliklari()
{
    static const QStringList basliklar{
        QString(),                         QStringLiteral("Öğrenci No"),
        QStringLiteral("T.C. Kimlik No"),  QStringLiteral("Adı ve Soyadı"),
        QStringLiteral("Sınıfı"),          QStringLiteral("Doğum Yeri / Yılı"),
        QStringLiteral("Baba Adı"),        QStringLiteral("Veli Adı Soyadı"),
        QStringLiteral("Alan Adı"),        QStringLiteral("Belge Tarihi"),
        QStringLiteral("Belge Sayı Sıra No"), QStringLiteral("Doğum Yeri / Tarihi"),
        QStringLiteral("Ana Adı"),         QString(),
        QString(),                         QString()};
    return basliklar;
}

// A grid of the student columns; the three columns naming the stored student are hidden.
grid::SpreadGrid* BelgeIzgarasi(QWidget* ust, const QString& ad)
{
    // The widths pair up with the headings by position, so a new column needs an entry in both
    // lists.
    grid::SpreadGrid* g = SutunluListeIzgarasi(
        ust, ad, sutunBasliklari(), {3, 9, 12, 20, 6, 16, 12, 20, 18, 10, 9, 18, 12, 1, 1, 1}, true);
    // These columns are hidden but not dropped: satirHucreleri copies them along with the rest,
    // and saving or cancelling a certificate needs them to find the student's record.
    for (int sutun = belge_sutunu::KayitNumarasi; sutun <= belge_sutunu::Sayi; ++sutun)
        g->setColHidden(sutun, true);
    return g;
}

QStringList satirHucreleri(const grid::SpreadGrid& g, int satir)
{
    // Element 0 is column 1, the tick, so the list can go unchanged to SatirEkle for a copy of the
    // row or to BelgeKaydiOku for a record.
    QStringList hucreler;
    for (int sutun = 1; sutun <= belge_sutunu::Sayi; ++sutun)
        hucreler << g.text(satir, sutun);
    return hucreler;
}

QLineEdit* kutu(QWidget* ust, const char* ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
}

const QString kDikkat = QStringLiteral("DİKKAT");

// Puts the progress frame back (bar at 0, label empty, hidden) however the work ends.
struct GostergeSifirla {
    // This is a reference to the window's own gauge, which outlives any print. The cleanup sits in
    // the destructor so that every early return in belgeBas goes through it.
    const BaskiGostergesi& g;
    ~GostergeSifirla()
    {
        IlerlemeGoster(g.cubuk, 0, true);
        g.durum->clear();
        g.cerceve->hide();
    }
};

} // namespace

Frm_IsGuvenligiEgitimBelgesi::Frm_IsGuvenligiEgitimBelgesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_IsGuvenligiEgitimBelgesi"), parent),
      m_toplayici(AR_BosListe())
{
    // The order below matters: widgets, connections, button states, ac(), and then the parts that
    // read the database. The starting number comes last, when its box and the year label beside it
    // are ready.
    setWindowTitle(QStringLiteral("İŞ GÜVENLİĞİ EĞİTİM BELGESİ"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("İŞ GÜVENLİĞİ EĞİTİM BELGESİ"));

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("SPR_SINIF"),
                                {QString(), QStringLiteral("Sınıflar")}, {3, 10});
    m_ogrenciler = BelgeIzgarasi(this, QStringLiteral("SPR_OGRENCI"));
    // A hidden work grid with the same columns as the student grid. It holds the rows of one class
    // while that class is printed, or the ticked rows of earlier years while they are saved, and
    // is emptied before each use.
    m_liste = BelgeIzgarasi(this, QStringLiteral("SPR_LISTE"));
    m_liste->hide();
    auto* sinifResimleri = new IsaretResimCifti(*m_siniflar, QStringLiteral("picSelect1"),
                                                QStringLiteral("picDeselect1"), this);
    auto* ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect2"),
                                                  QStringLiteral("picDeselect2"), this);

    m_egitimSuresi = kutu(this, "TXT_EGITIM_SURESI");
    m_egitimSuresi->setText(QStringLiteral("8"));
    // The date is set before dateChanged is connected, so the year label needs its own call at the
    // end of the constructor.
    m_belgeTarihi = new QDateEdit(QDate::currentDate(), this);
    m_belgeTarihi->setObjectName(QStringLiteral("TXT_BELGE_TARIHI"));
    m_belgeTarihi->setCalendarPopup(true);
    m_belgeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_yil = new QLabel(this);
    m_yil->setObjectName(QStringLiteral("LBL_YIL"));
    m_belgeSayi = kutu(this, "TXT_BELGE_SAYI");
    m_egitimYeri = kutu(this, "TXT_EGITIM_YERI");
    m_egitimVeren = kutu(this, "TXT_EGITIM_VEREN");
    m_alanSefi = new QComboBox(this);
    m_alanSefi->setObjectName(QStringLiteral("CMB_ALAN_SEFI"));
    m_guvenlikNo = kutu(this, "TXT_BELGE_GUVENLIK_NO");

    auto* secenekler = new QGroupBox(QStringLiteral("Eğitime Katılım Belgesi"), this);
    secenekler->setObjectName(QStringLiteral("OPT_EGITIME_KATILIM_BELGESI"));
    m_almayanlar = new QRadioButton(QStringLiteral("Almayan Öğrenciler"), secenekler);
    m_almayanlar->setObjectName(QStringLiteral("OPT_EGITIME_KATILIM_BELGESI_1"));
    m_alanlar = new QRadioButton(QStringLiteral("Alan Öğrenciler"), secenekler);
    m_alanlar->setObjectName(QStringLiteral("OPT_EGITIME_KATILIM_BELGESI_0"));
    // The window opens on the students without a certificate, which matches the
    // dugmeDurumlari(true) call further down.
    m_almayanlar->setChecked(true);
    auto* secenekDuzeni = new QVBoxLayout(secenekler);
    secenekDuzeni->addWidget(m_almayanlar);
    secenekDuzeni->addWidget(m_alanlar);
    m_istenAyrilan = new QCheckBox(
        QStringLiteral("Katılım Belgesi Almayanlar Seçeneğinde İşten Ayrılanlar çıkmasın"), this);
    m_istenAyrilan->setObjectName(QStringLiteral("CHK_ISTEN_AYRILAN_CIKMASIN"));
    m_imza = new QCheckBox(QStringLiteral("Listede İmza Kolonu Çıksın"), this);
    m_imza->setObjectName(QStringLiteral("CHK_IMZA_CIKSIN"));

    m_katilimCercevesi = new QGroupBox(QStringLiteral("KATILIM BELGELERİ"), this);
    m_katilimCercevesi->setObjectName(QStringLiteral("FRA_KATILIM_BELGELERI"));
    auto* yeniGrup = new QGroupBox(QStringLiteral("2024 ve Sonrası"), m_katilimCercevesi);
    auto* yeniDuzen = new QVBoxLayout(yeniGrup);
    const QStringList tipler{QStringLiteral("A4 Dikey"), QStringLiteral("A5"),
                             QStringLiteral("Sayfada 2 Tane Çıksın (A5)"), QStringLiteral("A4 Yatay")};
    // The position in m_listeTipi is the print type itself: 0 A4 portrait, 1 A5, 2 two on a page,
    // 3 A4 landscape. BelgeleriYazdir2024 repeats this order in its enum, so the captions can't be
    // rearranged alone.
    for (int i = 0; i < tipler.size(); ++i) {
        auto* tip = new QRadioButton(tipler.at(i), yeniGrup);
        tip->setObjectName(QStringLiteral("OPT_LISTE_TIPI_%1").arg(i));
        yeniDuzen->addWidget(tip);
        m_listeTipi << tip;
    }
    m_listeTipi.first()->setChecked(true);
    m_katilim1 = new QCheckBox(QStringLiteral("Katılım Belgesi"), yeniGrup);
    m_katilim1->setObjectName(QStringLiteral("CHK_EGITIME_KATILIM_1"));
    m_katilim1->setChecked(true);
    m_kurallar1 = new QCheckBox(QStringLiteral("İş Sağlığı ve Güvenliği Kuralları"), yeniGrup);
    m_kurallar1->setObjectName(QStringLiteral("CHK_IS_GUVENLIK_TALIMATI_1"));
    m_kurallar1->setChecked(true);
    QPushButton* belgeYazdir1 = dugme(QStringLiteral("CMD_BELGE_YAZDIR_1"), QStringLiteral("Yazdır"));
    yeniDuzen->addWidget(m_katilim1);
    yeniDuzen->addWidget(m_kurallar1);
    yeniDuzen->addWidget(belgeYazdir1);
    auto* eskiGrup = new QGroupBox(QStringLiteral("2023 ve Öncesi"), m_katilimCercevesi);
    auto* eskiDuzen = new QVBoxLayout(eskiGrup);
    // Each box made here starts ticked, so an untouched frame prints every part of the older set.
    const auto kutucuk = [eskiGrup, eskiDuzen](const char* ad, const QString& baslik) {
        auto* k = new QCheckBox(baslik, eskiGrup);
        k->setObjectName(QString::fromLatin1(ad));
        k->setChecked(true);
        eskiDuzen->addWidget(k);
        return k;
    };
    m_katilim = kutucuk("CHK_EGITIME_KATILIM", QStringLiteral("EK-1 Eğitime Katılım Belgesi"));
    m_talimat = kutucuk("CHK_IS_GUVENLIK_TALIMATI", QStringLiteral("EK-2 İş Güvenliği Talimatı"));
    m_tutanak = kutucuk("CHK_IS_GUVENLIK_TUTANAGI", QStringLiteral("EK-2 İş Güvenliği Tutanağı"));
    m_okulAdi = kutucuk("CHK_OKUL_ADI_CIKSIN", QStringLiteral("Katılım Belgesinde Okul Adı Çıksın"));
    m_belgeYazdir = dugme(QStringLiteral("CMD_BELGE_YAZDIR"), QStringLiteral("Yazdır"));
    eskiDuzen->addWidget(m_belgeYazdir);
    QPushButton* katilimKapat = dugme(QStringLiteral("CMD_KATILIM_BELGELERI_KAPAT"),
                                      QStringLiteral("Katılım Belgeri Kapat"));
    auto* cerceveDuzeni = new QGridLayout(m_katilimCercevesi);
    cerceveDuzeni->addWidget(yeniGrup, 0, 0);
    cerceveDuzeni->addWidget(eskiGrup, 0, 1);
    cerceveDuzeni->addWidget(katilimKapat, 1, 1, Qt::AlignRight);
    m_katilimCercevesi->hide();
    QPushButton* katilimYazdir = dugme(QStringLiteral("CMD_KATILIM_BELGELERI_YAZDIR"),
                                       QStringLiteral("Katılım Belgeri Yazdır"));
    // One progress frame serves both the search through earlier years and the certificate print.
    m_gosterge = baskiGostergesi(QStringLiteral("LİSTE ÇEKİLİYOR"), QStringLiteral("FRA_YAZDIR"));

    QPushButton* sayiBul = dugme(QStringLiteral("Command1"), QStringLiteral("Başlangıç Sayı Bul"));
    m_siraAtama = dugme(QStringLiteral("CMD_SIRA_ATAMA"),
                        QStringLiteral("Öğrencilere Sayı Sıra No Ataması Yap"));
    m_iptal = dugme(QStringLiteral("CMD_EGITIMI_IPTAL_ET"),
                    QStringLiteral("İşaretli Öğrencilerin Eğitimini İptal Et"));
    m_eskiGetir = dugme(QStringLiteral("CMD_ESKI_BILGILERI_GETIR"),
                        QStringLiteral("Daha Önceki Yıllardan Belge Alanları Getir"));
    m_eskiKaydet = dugme(QStringLiteral("CMD_ESKI_BILGILERI_KAYDET"),
                         QStringLiteral("Daha Önceki Yıllara Ait Bilgileri KAYDET"));
    QPushButton* listeYazdir = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("Yazdır"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));

    auto* alanlar = new QFormLayout;
    alanlar->addRow(QStringLiteral(" Eğitim Süresi (Saat)"), m_egitimSuresi);
    alanlar->addRow(QStringLiteral(" Belge Tarihi"), m_belgeTarihi);
    auto* sayiSatiri = new QHBoxLayout;
    sayiSatiri->addWidget(m_yil);
    sayiSatiri->addWidget(m_belgeSayi, 1);
    sayiSatiri->addWidget(sayiBul);
    alanlar->addRow(QStringLiteral(" Başlangıç Sayı"), sayiSatiri);
    alanlar->addRow(QStringLiteral(" Eğitim Yeri"), m_egitimYeri);
    alanlar->addRow(QStringLiteral(" Eğitim Veren"), m_egitimVeren);
    alanlar->addRow(QStringLiteral(" Alan Şefi"), m_alanSefi);
    alanlar->addRow(QStringLiteral("Belge Güvenlik Okul No"), m_guvenlikNo);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    sol->addWidget(sinifResimleri);
    auto* ust = new QHBoxLayout;
    ust->addLayout(alanlar, 4);
    auto* secenekSutunu = new QVBoxLayout;
    secenekSutunu->addWidget(secenekler);
    secenekSutunu->addStretch();
    ust->addLayout(secenekSutunu, 2);
    auto* komutlar = new QVBoxLayout;
    komutlar->addWidget(m_siraAtama);
    komutlar->addWidget(m_iptal);
    komutlar->addWidget(m_eskiGetir);
    komutlar->addWidget(m_eskiKaydet);
    komutlar->addWidget(katilimYazdir);
    komutlar->addStretch();
    ust->addLayout(komutlar, 3);
    auto* alt = new QHBoxLayout;
    alt->addWidget(ogrenciResimleri);
    alt->addWidget(m_istenAyrilan);
    alt->addStretch();
    alt->addWidget(m_imza);
    alt->addWidget(listeYazdir);
    alt->addWidget(cikis);
    auto* sag = new QVBoxLayout;
    sag->addLayout(ust);
    sag->addWidget(m_katilimCercevesi);
    sag->addWidget(m_gosterge.cerceve);
    sag->addWidget(m_ogrenciler, 1);
    sag->addLayout(alt);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 1);
    izgaralar->addLayout(sag, 7);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    duzen->addWidget(m_liste);
    resize(1280, 720);

    // Column 1 is the tick; clicks reported for another column leave the list alone.
    connect(m_siniflar, &grid::SpreadGrid::buttonClicked, this, [this](int, int sutun) {
        if (sutun == 1)
            siniflariOkuVeListele();
    });
    // The pictures change many ticks in one go, so their clicks get their own connection to the
    // same reload.
    for (QToolButton* resim : {sinifResimleri->secResmi(), sinifResimleri->kaldirResmi()})
        connect(resim, &QToolButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::siniflariOkuVeListele);
    connect(m_almayanlar, &QRadioButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::secenekDegisti);
    connect(m_alanlar, &QRadioButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::secenekDegisti);
    connect(m_istenAyrilan, &QCheckBox::clicked, this, [this] {
        dugmeDurumlari(true);
        BelgeListesiniYukle();
    });
    connect(m_belgeTarihi, &QDateEdit::dateChanged, this, &Frm_IsGuvenligiEgitimBelgesi::yilEtiketi);
    connect(sayiBul, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::BaslangicSayisiniBul);
    connect(m_siraAtama, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::SiraAtamasiYap);
    connect(m_iptal, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::EgitimiIptalEt);
    // The same button opens and closes the frame, since it asks for the opposite of the current
    // state.
    connect(katilimYazdir, &QPushButton::clicked, this,
            [this] { katilimCercevesi(m_katilimCercevesi->isHidden()); });
    connect(katilimKapat, &QPushButton::clicked, this, [this] { katilimCercevesi(false); });
    connect(belgeYazdir1, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::BelgeleriYazdir2024);
    connect(m_eskiGetir, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::OncekiYilBelgeleriniGetir);
    connect(m_eskiKaydet, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::OncekiYilBelgeleriniKaydet);
    connect(m_belgeYazdir, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::BelgeleriYazdirEski);
    connect(listeYazdir, &QPushButton::clicked, this, &Frm_IsGuvenligiEgitimBelgesi::ListeyiYazdir);

    dugmeDurumlari(true);
    ac();
    // The blank first entry lets the documents go out without a chief's name; it is selected again
    // once the list is filled.
    m_alanSefi->addItem(QString());
    oku([this] {
        db::Recordset rs = ogrenciDb().openRecordset(
            QStringLiteral("SELECT * FROM KoordinatorBilgisi ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi"),
            db::RecordsetType::Snapshot);
        // An entry is the first name, a space and the surname. Only this text is kept, and it is
        // what belgeBas passes on to the documents.
        for (; !rs.eof(); rs.moveNext())
            m_alanSefi->addItem(NullTrim(rs.field(QStringLiteral("ko_ogretmen_adi"))) + u' ' +
                                NullTrim(rs.field(QStringLiteral("ko_ogretmen_soyadi"))));
    });
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(SinifListesi::Kirpilmis); });
    // The number is remembered between openings: it is read here and written back by
    // cikisAdimlari.
    m_guvenlikNo->setText(GuvenlikNumarasiOku());
    m_alanSefi->setCurrentIndex(0);
    yilEtiketi();
    BaslangicSayisiniBul();
}

bool Frm_IsGuvenligiEgitimBelgesi::alanlarSecili() const
{
    // The two radio buttons share one group box and so exclude each other: false means the
    // students without a certificate are listed.
    return m_alanlar->isChecked();
}

void Frm_IsGuvenligiEgitimBelgesi::yilEtiketi()
{
    // The year is only a label in front of the starting number. For a date in 2024 it shows "2024
    // / ", and the number box itself stays untouched.
    m_yil->setText(QString::number(m_belgeTarihi->date().year()) + QStringLiteral(" / "));
}

void Frm_IsGuvenligiEgitimBelgesi::dugmeDurumlari(bool almayanlar)
{
    // Numbering belongs to students without a certificate and cancelling to those who have one, so
    // the two are never on together here. Saving earlier years' data is switched off in both
    // cases, because only OncekiYilBelgeleriniGetir fills the grid with rows it fits.
    m_siraAtama->setEnabled(almayanlar);
    m_iptal->setEnabled(!almayanlar);
    m_eskiKaydet->setEnabled(false);
    m_belgeYazdir->setEnabled(true);
}

void Frm_IsGuvenligiEgitimBelgesi::OncekiYilBelgeleriniGetir()
{
    // Cleared before the search, so a failed or stopped search leaves an empty grid and not the
    // students of the previous list.
    m_ogrenciler->setMaxRows(0);
    OncekiYilSonucu sonuc;
    const bool okundu = oku([&] {
        // UzunIslem wants the total, and that is known only when the search first reports, so it
        // is made inside the first callback. A search that never reports never creates it. It ends
        // with the lambda, before results are listed or a message is shown.
        std::unique_ptr<UzunIslem> islem;
        sonuc = OncekiYilBelgeleriniAra(m_isaretliSiniflar, [&](int k, int n, const QString& ad) {
            if (!islem)
                islem = std::make_unique<UzunIslem>(
                    UzunIslem::Cerceve{m_gosterge.cerceve, m_gosterge.cubuk, m_gosterge.durum,
                                       m_gosterge.iptal},
                    n, QStringLiteral("LİSTE ÇEKİLİYOR"));
            // The result goes back to the search, and this is how the clerk's stop reaches it; the
            // outcome is then read from sonuc.durduruldu.
            return islem->adim(k, ad);
        });
    });
    // A search the clerk stopped lists nothing.
    if (!okundu || sonuc.durduruldu)
        return;
    const QColor koyuKirmizi(192, 0, 0);
    // A find that is not marked as the same student is written in dark red over the whole row, so
    // that the clerk can check it before saving.
    for (const OncekiYilBulgusu& bulgu : sonuc.bulgular) {
        const int satir = SatirEkle(*m_ogrenciler, bulgu.hucreler);
        if (!bulgu.ayniOgrenci)
            for (int sutun = 1; sutun <= belge_sutunu::Sayi; ++sutun)
                m_ogrenciler->setCellForeColor(satir, sutun, koyuKirmizi);
    }
    // Finds from earlier years have to be saved before anything else is done with them: saving
    // goes on, and the older print, numbering and cancelling go off. With no finds the buttons
    // stay as they were.
    if (m_ogrenciler->maxRows() > 0) {
        m_eskiKaydet->setEnabled(true);
        m_belgeYazdir->setEnabled(false);
        m_siraAtama->setEnabled(false);
        m_iptal->setEnabled(false);
    }
    // Databases that could not be opened don't end the search. What the others gave is already
    // listed, and the clerk learns which ones are missing from it.
    if (!sonuc.okunamayanlar.isEmpty())
        ui::messageBox(QStringLiteral("Şu önceki yıl veritabanları açılamadığı için aranamadı:\n") +
                           sonuc.okunamayanlar.join(u'\n'),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void Frm_IsGuvenligiEgitimBelgesi::OncekiYilBelgeleriniKaydet()
{
    // The write permission is checked before the question, so a user without it is not asked to
    // confirm something that can't happen.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    const QString soru = QStringLiteral("İşaretli Olan Öğrencilerin,\nDaha Önceki Yıllardan Getirilen\n\n"
                                        "Belge Tarihi ve Sayısı Kaydedilecektir.\n\nDevam Etmek "
                                        "İstiyormusunuz?\n\n");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, kDikkat, 2) != ui::Answer::Yes)
        return;
    // BelgeleriKaydet takes row numbers of m_liste, not of the visible grid, so the ticked rows
    // are copied there first.
    m_liste->setMaxRows(0);
    for (const int satir : IsaretliSatirlar(*m_ogrenciler))
        SatirEkle(*m_liste, satirHucreleri(*m_ogrenciler, satir));
    // The copies are numbered afresh: if rows 2 and 5 are ticked, m_liste has rows 1 and 2, and
    // the list is {1, 2}.
    QList<int> satirlar;
    for (int satir = 1; satir <= m_liste->maxRows(); ++satir)
        satirlar << satir;
    // After a failed save the buttons stay as they are, so the clerk can correct the cause and
    // save again without repeating the search.
    if (!BelgeleriKaydet(satirlar))
        return;
    m_eskiKaydet->setEnabled(false);
    m_belgeYazdir->setEnabled(true);
    m_siraAtama->setEnabled(true);
}

void Frm_IsGuvenligiEgitimBelgesi::secenekDegisti()
{
    // The buttons are set along with the list: the reload removes any rows found in earlier years,
    // and saving them must go off at the same time.
    dugmeDurumlari(!alanlarSecili());
    BelgeListesiniYukle();
}

void Frm_IsGuvenligiEgitimBelgesi::siniflariOkuVeListele()
{
    // The ticked classes are kept in a member, so a change of option can reload the students
    // without reading the class grid again. The search through earlier years uses the same list.
    m_isaretliSiniflar = IsaretliAnahtarlar(*m_siniflar, 2);
    BelgeListesiniYukle();
}

void Frm_IsGuvenligiEgitimBelgesi::BelgeListesiniYukle()
{
    // With no class ticked the grid stays empty and the database isn't asked.
    m_ogrenciler->setMaxRows(0);
    if (m_isaretliSiniflar.isEmpty())
        return;
    IsGuvenligiListesi liste{m_isaretliSiniflar, alanlarSecili(), m_istenAyrilan->isChecked()};
    oku([&] {
        // The rows arrive as finished cell lists, so their order has to be that of belge_sutunu,
        // tick first.
        for (const QStringList& hucreler : IsGuvenligiOgrencileri(liste))
            SatirEkle(*m_ogrenciler, hucreler);
    });
}

void Frm_IsGuvenligiEgitimBelgesi::BaslangicSayisiniBul()
{
    // This replaces whatever is in the box, including a number the clerk typed or one
    // SiraAtamasiYap left there.
    oku([this] { m_belgeSayi->setText(QString::number(IsGuvenligiBaslangicSayisi())); });
}

void Frm_IsGuvenligiEgitimBelgesi::SiraAtamasiYap()
{
    // The button can be switched on again after earlier years' data is saved, whichever option is
    // chosen, so the option is checked here too. Students who have a certificate keep their
    // number.
    if (alanlarSecili())
        return;
    qint64 sayi = static_cast<qint64>(NullToZero(m_belgeSayi->text()));
    const QString tarih = m_belgeTarihi->date().toString(QStringLiteral("dd.MM.yyyy"));
    // Ticked rows get consecutive numbers from top to bottom and unticked rows are cleared, so an
    // earlier run leaves nothing behind. With 15 in the box and rows 1 and 3 of three ticked, row
    // 1 gets 15, row 2 is emptied and row 3 gets 16. Only the grid changes here; belgeBas stores
    // the numbers.
    for (int satir = 1; satir <= m_ogrenciler->maxRows(); ++satir) {
        const bool isaretli = IsaretliMi(*m_ogrenciler, satir);
        m_ogrenciler->setText(satir, belge_sutunu::BelgeTarihi, isaretli ? tarih : QString());
        m_ogrenciler->setText(satir, belge_sutunu::BelgeSayi,
                              isaretli ? QString::number(sayi++) : QString());
    }
    // The box moves on to the next free number, 17 in the example above. Running the assignment
    // twice therefore numbers the second time from there.
    m_belgeSayi->setText(QString::number(sayi));
}

void Frm_IsGuvenligiEgitimBelgesi::EgitimiIptalEt()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    const QString soru = QStringLiteral("İşaretli Olan Öğrencilerin,\nİş Güvenliği Eğitimleri İptal "
                                        "Edilecektir.\n\nDevam Etmek İstiyormusunuz?\n\n");
    if (ui::messageBox(soru, ui::Buttons::YesNoCancel, ui::Icon::Question, kDikkat, 2) !=
        ui::Answer::Yes)
        return;
    // The records are read straight from the visible grid, hidden columns included; m_liste plays
    // no part in cancelling.
    QList<BelgeKaydi> belgeler;
    for (const int satir : IsaretliSatirlar(*m_ogrenciler))
        belgeler << BelgeKaydiOku(satirHucreleri(*m_ogrenciler, satir));
    // The list is reloaded only when the deletion went through. After a failure the rows and their
    // ticks stay, ready for another attempt.
    if (oku([&] { IsGuvenligiBelgeleriniSil(belgeler); }))
        BelgeListesiniYukle();
}

std::optional<int> Frm_IsGuvenligiEgitimBelgesi::egitimSuresi()
{
    // An empty optional means the text can't be used as a duration. The clerk is told and put back
    // in the box here, so a caller only has to stop.
    const std::optional<int> sure = EgitimSuresiDegeri(m_egitimSuresi->text());
    if (!sure) {
        ui::messageBox(QStringLiteral("Eğitim Süresi (Saat) boş ya da 0 ile 255 arasında bir tam "
                                      "sayı olmalıdır."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        m_egitimSuresi->setFocus();
    }
    return sure;
}

bool Frm_IsGuvenligiEgitimBelgesi::BelgeleriKaydet(const QList<int>& satirlar)
{
    // The row numbers refer to m_liste, so it must still hold the rows the caller counted.
    QList<BelgeKaydi> belgeler;
    for (const int satir : satirlar)
        belgeler << BelgeKaydiOku(satirHucreleri(*m_liste, satir));
    return kaydet(belgeler);
}

bool Frm_IsGuvenligiEgitimBelgesi::kaydet(const QList<BelgeKaydi>& belgeler)
{
    // The duration is checked before the database is touched, because the one value goes into
    // every record of the save.
    const std::optional<int> sure = egitimSuresi();
    if (!sure)
        return false;
    QString bulunamayan;
    // A save can fail in two ways: oku returns false when the database work fails, and a returned
    // name means that student's record is gone. In the second case nothing was stored, so true
    // always stands for the complete list.
    if (!oku([&] { bulunamayan = IsGuvenligiBelgeleriniYaz(belgeler, *sure); }))
        return false;
    if (!bulunamayan.isEmpty()) {
        ui::messageBox(QStringLiteral("%1 adlı öğrenci artık kayıtlı değil; listeyi yeniden alınız. "
                                      "Hiçbir belge kaydedilmedi.")
                           .arg(bulunamayan),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    return true;
}

QStringList Frm_IsGuvenligiEgitimBelgesi::isaretliSinifKodlari() const
{
    // The ticks are read from the grid at print time and not taken from m_isaretliSiniflar. The
    // classes come out in the order IsaretliSatirlar gives, and that is the order of the printed
    // pages.
    QStringList kodlar;
    for (const int satir : IsaretliSatirlar(*m_siniflar))
        kodlar << m_siniflar->text(satir, 2);
    return kodlar;
}

bool Frm_IsGuvenligiEgitimBelgesi::belgeKaydiOnayi()
{
    const QString soru = QStringLiteral("İşaretli Olan Öğrencilerin,\nBelge Tarihi ve Sayısı "
                                        "Kaydedilecektir.\n\nDevam Etmek İstiyormusunuz?\n\n");
    return ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, kDikkat, 2) == ui::Answer::Yes;
}

void Frm_IsGuvenligiEgitimBelgesi::katilimCercevesi(bool goster)
{
    m_katilimCercevesi->setVisible(goster);
}

void Frm_IsGuvenligiEgitimBelgesi::belgeBas(bool katilim, const SinifSayfalari& sinifSayfalari)
{
    // Records are written only when certificates are printed for students who have none yet. A
    // reprint for holders, or a print of the other pages alone, neither asks the question nor
    // stores anything.
    const bool sakla = katilim && !alanlarSecili();
    if (sakla && !belgeKaydiOnayi())
        return;
    const QStringList siniflar = isaretliSinifKodlari();

    // The pages first, class by class, the frame showing the class and its rows: the clerk may
    // stop the print there, and a stopped print stores nothing.
    const IsGuvenligiPencereBilgileri bilgiler{m_egitimSuresi->text(), m_egitimYeri->text(),
                                               m_egitimVeren->text(), m_alanSefi->currentText(),
                                               m_guvenlikNo->text(), m_okulAdi->isChecked()};
    BaskiDuzenleri duzenler(QStringLiteral("workplaces"));
    // Declared before islem and so destroyed after it: the long operation ends first, and then the
    // frame is reset and hidden.
    const GostergeSifirla sifirla{m_gosterge};
    // The bar and the label are passed as null because this print drives them itself: the label
    // shows the class, and the bar starts again for each class. UzunIslem gets only the frame and
    // the stop button.
    UzunIslem islem({m_gosterge.cerceve, nullptr, nullptr, m_gosterge.iptal}, 0,
                    QStringLiteral("LİSTE ÇEKİLİYOR"));
    // satirAdimi reaches the operation through this pointer. It points to a local variable, so it
    // is set back to null as soon as the pages are done.
    m_islem = &islem;
    IlerlemeGoster(m_gosterge.cubuk, 0, true);
    const bool yapildi = oku([&] {
        for (const QString& sinif : siniflar) {
            // Each class replaces the rows of the one before in m_liste. A ticked class without
            // ticked students gives 0 and adds no pages.
            const int n = SinifSatirlariniKopyala(sinif);
            m_gosterge.durum->setText(sinif);
            // The loop does not return to the event loop between classes, so the new class name is
            // painted at once.
            m_gosterge.cerceve->repaint();
            if (n > 0)
                sinifSayfalari(sinif, n, duzenler, bilgiler);
            // A stop inside sinifSayfalari only leaves that callback. Without this check the next
            // class would still begin.
            if (islem.durduruldu())
                return;
        }
    });
    m_islem = nullptr;
    islem.bitir();
    // Pages collected before a stop or a failure are thrown away, or the next print would begin
    // with them. Nothing has been stored at this point.
    if (!yapildi || islem.durduruldu()) {
        m_toplayici.clear();
        return;
    }
    if (sakla) {
        // Every certificate of the print is stored at once, the pages' rows as they were printed.
        QList<BelgeKaydi> belgeler;
        // After printing, m_liste holds only the last class, so each class is copied again to
        // gather the records. The rows come from the same ticked students as the pages.
        for (const QString& sinif : siniflar) {
            const int n = SinifSatirlariniKopyala(sinif);
            for (int satir = 1; satir <= n; ++satir)
                belgeler << BelgeKaydiOku(satirHucreleri(*m_liste, satir));
        }
        // The preview waits for the save: if it fails the pages are dropped, so no certificate is
        // shown whose number and date were not stored.
        if (!kaydet(belgeler)) {
            m_toplayici.clear();
            return;
        }
    }
    AR_BosListeGoster(m_toplayici, this);
}

bool Frm_IsGuvenligiEgitimBelgesi::satirAdimi(int satir, int n)
{
    // The cast keeps the fraction: row 5 of 20 gives 0.25, where integer division would give 0. n
    // can't be 0, because belgeBas calls the page builders only for classes that have rows.
    IlerlemeGoster(m_gosterge.cubuk, static_cast<double>(satir) / n);
    // False means the clerk has stopped the print, and the builders then return at once. The label
    // is handed back unchanged, so the class name stays on screen during its rows.
    return !m_islem || m_islem->adim(satir, m_gosterge.durum->text());
}

void Frm_IsGuvenligiEgitimBelgesi::ekle(BaskiDuzenleri& duzenler, const QString& ad,
                                        report::ReportHandler& isleyici, bool kendiKagidi)
{
    using Yer = report::Collector::Placement;
    // With kendiKagidi the pages keep the paper of their own layout; otherwise they take the paper
    // set on the collector. This is how different formats can stand in one preview.
    m_toplayici.append(duzenler.calistir(ad, &isleyici),
                       kendiKagidi ? Yer::KeepOwnPaper : Yer::OntoCollectorPaper);
}

void Frm_IsGuvenligiEgitimBelgesi::BelgeleriYazdir2024()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // One button of the group is always checked, so the loop finds exactly one type; the 0 is only
    // a start value.
    int tip = 0;
    for (int i = 0; i < m_listeTipi.size(); ++i)
        if (m_listeTipi.at(i)->isChecked())
            tip = i;
    enum { A4Dikey = 0, A5 = 1, IkiTane = 2, A4Yatay = 3 };
    // The rules page goes only with A4 portrait certificates.
    if (tip != A4Dikey)
        m_kurallar1->setChecked(false);
    // The collector belongs to the window and is used by the older print too, so the paper chosen
    // below applies to this print only.
    report::Collector::PaperRestorer kagit(m_toplayici);
    // Only the A5 type changes the sheet. Two on a page is printed on A4 portrait, and landscape
    // gets its direction from its own layout, through the last argument of ekle.
    m_toplayici.setPaper({static_cast<int>(tip == A5 ? report::PaperCode::A5 : report::PaperCode::A4),
                          report::Orientation::Portrait});
    // Both boxes are read after the rules box may have been cleared above, so kurallar is false
    // for every type but A4 portrait.
    const bool katilim = m_katilim1->isChecked();
    const bool kurallar = m_kurallar1->isChecked();
    belgeBas(katilim, [&](const QString&, int n, BaskiDuzenleri& duzenler,
                          const IsGuvenligiPencereBilgileri& bilgiler) {
        for (int satir = 1; satir <= n; ++satir) {
            if (!satirAdimi(satir, n))
                return;
            // A sheet takes two students, so the report runs on odd rows only: five rows give runs
            // at 1, 3 and 5. Even rows still pass through satirAdimi, which keeps the bar moving
            // and the stop button working.
            if (tip == IkiTane) {
                if (katilim && satir % 2 == 1) {
                    AR_IsGuvenligiBelgesi_Ek1_2024_2Tane iki(*m_liste, bilgiler);
                    iki.setISLEM_ROW(satir);
                    ekle(duzenler, QStringLiteral("AR_IsGuvenligiBelgesi_Ek1_2024_2Tane"), iki, false);
                }
                continue;
            }
            if (katilim) {
                AR_IsGuvenligiBelgesi_Ek1_2024 belge(*m_liste, bilgiler);
                belge.setISLEM_ROW(satir);
                // The three formats share one handler and the same data; only the name of the
                // layout differs.
                const QString ad = tip == A4Yatay ? QStringLiteral("AR_IsGuvenligiBelgesi_Ek1_2024_A4Yatay")
                                   : tip == A5    ? QStringLiteral("AR_IsGuvenligiBelgesi_Ek1_2024_A5")
                                                  : QStringLiteral("AR_IsGuvenligiBelgesi_Ek1_2024");
                // A5 and landscape certificates keep their own paper, while A4 portrait uses the
                // collector's.
                ekle(duzenler, ad, belge, tip != A4Dikey);
            }
            // The rules page follows the certificate of the same student, so each student's sheets
            // come out together.
            if (kurallar) {
                AR_IsGuvenligiTalimati_Ek2_1_2024 sayfa(*m_liste, bilgiler);
                sayfa.setISLEM_ROW(satir);
                ekle(duzenler, QStringLiteral("AR_IsGuvenligiTalimati_Ek2_1_2024"), sayfa, false);
            }
        }
    });
}

void Frm_IsGuvenligiEgitimBelgesi::BelgeleriYazdirEski()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // The boxes are read once before the pages begin, so every class gets the same set of
    // documents.
    const bool katilim = m_katilim->isChecked();
    const bool talimat = m_talimat->isChecked();
    const bool tutanak = m_tutanak->isChecked();
    belgeBas(katilim, [&](const QString& sinif, int n, BaskiDuzenleri& duzenler,
                          const IsGuvenligiPencereBilgileri& bilgiler) {
        // Pages come out student by student, then once for the class. With everything ticked, a
        // class of three gives three report runs per student and three for the class, twelve in
        // all.
        for (int satir = 1; satir <= n; ++satir) {
            if (!satirAdimi(satir, n))
                return;
            if (katilim) {
                AR_IsGuvenligiBelgesi_Ek1 belge(*m_liste, bilgiler);
                belge.setISLEM_ROW(satir);
                ekle(duzenler, QStringLiteral("AR_IsGuvenligiBelgesi_Ek1"), belge, false);
            }
            if (talimat) {
                // Both instruction pages use the same handler class with different layouts, each
                // with a fresh handler set to this student's row.
                for (const QString& ad : {QStringLiteral("AR_IsGuvenligiTalimati_Ek2_1"),
                                          QStringLiteral("AR_IsGuvenligiTalimati_Ek2_2")}) {
                    AR_IsGuvenligiTalimati_Ek2 sayfa(*m_liste, bilgiler);
                    sayfa.setISLEM_ROW(satir);
                    ekle(duzenler, ad, sayfa, false);
                }
            }
        }
        // These pages belong to the class, not to a student, so they stand after the loop. A stop
        // in the loop returns before reaching them.
        if (tutanak) {
            for (const QString& ad : {QStringLiteral("AR_IsGuvenligiTutanagi_Ek2_1"),
                                      QStringLiteral("AR_IsGuvenligiTutanagi_Ek2_2")}) {
                AR_IsGuvenligiTutanagi_Ek2 sayfa;
                ekle(duzenler, ad, sayfa, false);
            }
            // The last page lists the students from m_liste, which at this point holds the ticked
            // rows of this class and no others.
            AR_IsGuvenligiTutanagi_Ek2_3 liste(*m_liste, sinif);
            ekle(duzenler, QStringLiteral("AR_IsGuvenligiTutanagi_Ek2_3"), liste, false);
        }
    });
}

int Frm_IsGuvenligiEgitimBelgesi::SinifSatirlariniKopyala(const QString& sinif)
{
    // The previous contents go first, so row numbers in m_liste are valid only until the next
    // call. Both the page builders and the saving loop count from 1 to the returned number.
    m_liste->setMaxRows(0);
    for (const int satir : IsaretliSatirlar(*m_ogrenciler)) {
        // The class text must match exactly, so students of a class that is no longer ticked are
        // left out even if their own tick is set.
        if (m_ogrenciler->text(satir, belge_sutunu::Sinif) == sinif)
            SatirEkle(*m_liste, satirHucreleri(*m_ogrenciler, satir));
    }
    return m_liste->maxRows();
}

void Frm_IsGuvenligiEgitimBelgesi::ListeyiYazdir()
{
    // The list report is given the visible grid, with any numbers just assigned but not yet
    // stored. The caption of the chosen option goes along, so the printout says which students it
    // is about.
    AR_IsGuvenligiBelgesiListesi isleyici(
        *m_ogrenciler, {alanlarSecili() ? m_alanlar->text() : m_almayanlar->text(),
                        m_egitimSuresi->text().trimmed(), m_egitimYeri->text().trimmed(),
                        m_imza->isChecked()});
    BelgeyiOnizle(QStringLiteral("workplaces"), AR_IsGuvenligiBelgesiListesi::raporAdi(), isleyici,
                  AR_IsGuvenligiBelgesiListesi::disaAktarmaAdi(), this);
}

void Frm_IsGuvenligiEgitimBelgesi::cikisAdimlari()
{
    // The number is written back on leaving, whether or not it was changed, for the constructor to
    // read the next time.
    GuvenlikNumarasiYaz(m_guvenlikNo->text());
}

} // namespace nuvri
