// The distribution letter window.
#include "coordination/letters/ogretmen_ogrenci_dagilimi_ustyazili.h"

#include "coordination/letters/DagilimPostasi.h"
#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "coordination/teacherlists/ListePencereParcalari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/mail/EPostaPencereleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFormLayout>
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

// Runs the window that turns ticked schools, teachers and fields into letters. The grids are the
// working state: ticked schools decide which teachers and fields are loaded, those ticks decide
// which students are listed, and the printed letter is built from the student grid as it stands on
// screen. The e-mail path instead reads the teacher ticks again and has the students fetched while
// the PDFs are written, borrowing the student grid to show progress. The database is opened in the
// constructor before the first load and closed in reject().
void hataGoster(const QString& ne, const db::Error& hata)
{
    ui::messageBox(ne + QStringLiteral("\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Uyarı"));
}

// The widget belongs to ust, so callers do not delete it. The object name is what findChild and
// style sheets match, so renaming it changes how the box is found.
QLineEdit* kutu(QWidget* ust, const QString& ad, const QString& metin = QString())
{
    auto* k = new QLineEdit(metin, ust);
    k->setObjectName(ad);
    return k;
}

}  // namespace

// Builds the widgets and layouts first, then connects the signals, then opens the database and
// loads. The loads come last because they write into the grids created here, and the teacher load
// reads the ticks that the school load has just set.
ogretmen_ogrenci_dagilimi_ustyazili::ogretmen_ogrenci_dagilimi_ustyazili(QWidget* parent) : QDialog(parent)
{
    // Holds back the reload on a school tick until the first fill is over. Without it, a signal
    // raised while the schools are being written could start a teacher load over a half-filled
    // grid.
    m_yukleniyor = true;
    setObjectName(QStringLiteral("ogretmen_ogrenci_dagilimi_ustyazili"));
    setWindowTitle(QStringLiteral("Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı"));

    // Column 3 holds the school number that isaretliOkullar() reads back, so this column order is
    // part of the data path and not just of the display.
    m_kurumlar = SutunluListeIzgarasi(this, QStringLiteral("SPR_KURUM"),
                                      {QStringLiteral(" "), QStringLiteral("Kurumlar"), QStringLiteral("Kurum Kodu")},
                                      {3, 30, 9}, true);
    auto* kurumResimleri = new IsaretResimCifti(*m_kurumlar, QStringLiteral("picSelect3"),
                                                QStringLiteral("picDeselect3"), this);
    m_alanlar = SutunluListeIzgarasi(this, QStringLiteral("vaSprAlan"), {QStringLiteral(" "), QStringLiteral("ALAN")},
                                     {3, 36}, true);
    auto* alanResimleri = new IsaretResimCifti(*m_alanlar, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), this);
    // The seven headings follow the OgretmenKolonu enum, and OgretmenVeAlanlariYukle() writes its
    // values in the same order. A new column has to be added in the heading list, the width list,
    // the enum and that row.
    m_ogretmenler = SutunluListeIzgarasi(
        this, QStringLiteral("v2"),
        {QStringLiteral(" "), QStringLiteral("Koordinator Öğr. Adı"), QStringLiteral("Soyadı"),
         QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("Alanı"), QStringLiteral("eposta"), QStringLiteral("pdf")},
        {3, 14, 12, 22, 18, 20, 30}, true);
    m_ogretmenler->setColHidden(kOgretmenMetni, true);
    // The path is hidden from the user but still needed: EPostaGonder() reads it from this column
    // to tell where a teacher's PDF goes.
    m_ogretmenler->setColHidden(kPdf, true);
    auto* ogretmenResimleri =
        new IsaretResimCifti(*m_ogretmenler, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), this);

    // The eleven headings stand in the order kNo to kSaat. ogrencileriYaz() fills the columns by
    // position and ListeSatirlari() reads them back in the same order, so the three must change
    // together.
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Koordinatör Öğretmen"),
         QStringLiteral("Sınıfı"), QStringLiteral("Cep Tel"), QStringLiteral("Alanı"), QStringLiteral("İşletme Adı"),
         QStringLiteral("Krd. Öğrt. Bölümü"), QStringLiteral("Öğrencinin İşletmeye Gittiği Gün"),
         QStringLiteral("İşletmeye Gittiği Saat")},
        {7, 12, 12, 20, 8, 12, 24, 24, 16, 24, 14});
    // As text "10" would sort before "9"; as a number 9 comes first.
    m_ogrenciler->setColumnSortsAsNumber(kNo, true);

    // Options.
    m_ayrilan = new QCheckBox(QStringLiteral("Ayrılan Öğrenciler çıksın."), this);
    m_ayrilan->setObjectName(QStringLiteral("Chk_Ayrilan"));
    // Radio buttons exclude one another among siblings of one parent. Putting these two in their
    // own box keeps the choice apart from the order options, so picking an order does not clear
    // the day source.
    auto* gunCercevesi = new QGroupBox(QStringLiteral("İşletme Gününde"), this);
    m_optOgretmen = new QRadioButton(QStringLiteral("Öğretmenin Çıksın"), gunCercevesi);
    m_optOgretmen->setObjectName(QStringLiteral("Opt_Ogretmen"));
    m_optOgrenci = new QRadioButton(QStringLiteral("Öğrencinin Çıksın"), gunCercevesi);
    m_optOgrenci->setObjectName(QStringLiteral("Opt_Ogrenci"));
    // This default agrees with the heading given to the kGun column above, which is why
    // gunBasligi() need not run when the window opens.
    m_optOgrenci->setChecked(true);
    auto* gunDuzeni = new QVBoxLayout(gunCercevesi);
    gunDuzeni->addWidget(m_optOgretmen);
    gunDuzeni->addWidget(m_optOgrenci);
    m_egitimSorumlusu = new QCheckBox(QStringLiteral("Eğitim Sorumlusu Çıksın"), this);
    m_egitimSorumlusu->setObjectName(QStringLiteral("chk_egitimsorumlusu"));
    m_a5 = new QCheckBox(QStringLiteral("A5"), this);
    m_a5->setObjectName(QStringLiteral("chk_a5"));
    m_onay = new QCheckBox(QStringLiteral("Öğretmen Onayı Çıksın"), this);
    m_onay->setObjectName(QStringLiteral("CHK_OGRETMEN_ONAYI"));

    m_sayi = kutu(this, QStringLiteral("wsayi"));
    m_konu = kutu(this, QStringLiteral("wkonu"), QStringLiteral("Koordinatörlük Göreviniz"));
    m_yariyil = kutu(this, QStringLiteral("yariyil"));
    m_gorevTarihi = TarihSecici(this, QStringLiteral("wtarih"), QDate::currentDate());
    m_listeTarihi = TarihSecici(this, QStringLiteral("wListeTarihi"), QDate::currentDate());
    auto* kutular = new QFormLayout;
    kutular->addRow(QStringLiteral(" Sayı"), m_sayi);
    kutular->addRow(QStringLiteral(" Konu "), m_konu);
    kutular->addRow(QStringLiteral(" Yarı Yıl"), m_yariyil);
    kutular->addRow(QStringLiteral(" Görev Tarihi"), m_gorevTarihi);
    kutular->addRow(QStringLiteral(" Liste Tarihi"), m_listeTarihi);

    QGroupBox* siralama = SiralamaCercevesi(
        this,
        {QStringLiteral("Öğrenci No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Soyadı Adı"),
         QStringLiteral("İşletme"), QStringLiteral("Sınıf")},
        {QStringLiteral("op1"), QStringLiteral("op2"), QStringLiteral("op3"), QStringLiteral("op4"), QStringLiteral("op5")},
        m_siralar);
    siralama->setTitle(QStringLiteral("Öğrenci Sıralama (Sıralamalar Öğretmen Sırasındadır)"));

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("ÖĞRENCİLERİ GÖSTER"), QStringLiteral("Command"));
    QPushButton* eposta = DugmeOlustur(this, QStringLiteral("E_POSTA GÖNDER"), QStringLiteral("CMD_EPOSTA"));
    QPushButton* listeAl = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("Command1_1"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    // Layout: the three tick grids on the left, the students on the right, the options below.
    auto izgaraVeResim = [this](grid::SpreadGrid* izgara, QWidget* resimler) {
        auto* satir = new QHBoxLayout;
        satir->addWidget(izgara, 1);
        satir->addWidget(resimler, 0, Qt::AlignTop);
        return satir;
    };
    auto* sol = new QVBoxLayout;
    sol->addLayout(izgaraVeResim(m_kurumlar, kurumResimleri), 2);
    sol->addLayout(izgaraVeResim(m_alanlar, alanResimleri), 2);
    sol->addLayout(izgaraVeResim(m_ogretmenler, ogretmenResimleri), 3);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 4);
    ust->addWidget(m_ogrenciler, 7);

    auto* secimler = new QVBoxLayout;
    secimler->addWidget(m_ayrilan);
    secimler->addWidget(m_egitimSorumlusu);
    secimler->addWidget(m_a5);
    secimler->addWidget(m_onay);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(goster);
    dugmeler->addWidget(eposta);
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);
    auto* alt = new QHBoxLayout;
    alt->addLayout(secimler);
    alt->addWidget(gunCercevesi);
    alt->addLayout(kutular, 2);
    alt->addWidget(siralama, 2);
    alt->addLayout(dugmeler);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust, 1);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1500, 860);

    // Column 1 is the tick column; a click in another column leaves the lists alone. A reload
    // ticks the loaded teachers again, so choices made among them before are lost.
    connect(m_kurumlar, &grid::SpreadGrid::buttonClicked, this, [this](int, int kolon) {
        if (kolon == 1 && !m_yukleniyor)
            OgretmenVeAlanlariYukle();
    });
    // The pictures beside the school grid get the same reload as a single tick. Those beside the
    // fields and teachers get none here, because their ticks are read later, when students are
    // listed or PDFs are made.
    for (QToolButton* r : {kurumResimleri->secResmi(), kurumResimleri->kaldirResmi()})
        connect(r, &QToolButton::clicked, this, [this] { OgretmenVeAlanlariYukle(); });
    // The day source is part of secenekler(), so the day and its heading must both be renewed.
    // clicked is used rather than toggled: toggled would fire for the button switched off as well
    // and list the students twice.
    connect(m_optOgrenci, &QRadioButton::clicked, this, [this] {
        gunBasligi();
        DagilimOgrencileriniListele();
    });
    connect(m_optOgretmen, &QRadioButton::clicked, this, [this] {
        gunBasligi();
        DagilimOgrencileriniListele();
    });
    connect(goster, &QPushButton::clicked, this, &ogretmen_ogrenci_dagilimi_ustyazili::DagilimOgrencileriniListele);
    connect(m_ogrenciler, &grid::SpreadGrid::headerClicked, this, &ogretmen_ogrenci_dagilimi_ustyazili::spread_sort);
    // Turns the position of an order option into the grid column that spread_sort() expects. The
    // fourth option, "İşletme", has i = 3 and gives 8, which is kIsletme; the fifth, "Sınıf",
    // gives 5, which is kSinif. The table needs an entry for each option in the frame.
    const int siraKolonlari[] = {1, 2, 3, 8, 5};
    // k is copied into the lambda because siraKolonlari is a local array that is gone once the
    // constructor returns.
    for (int i = 0; i < m_siralar.size(); ++i)
        connect(m_siralar.at(i), &QRadioButton::clicked, this, [this, k = siraKolonlari[i]] { spread_sort(k); });
    connect(listeAl, &QPushButton::clicked, this, &ogretmen_ogrenci_dagilimi_ustyazili::ListeAl);
    connect(eposta, &QPushButton::clicked, this, &ogretmen_ogrenci_dagilimi_ustyazili::EPostaGonder);
    connect(cikis, &QPushButton::clicked, this, &ogretmen_ogrenci_dagilimi_ustyazili::reject);

    FormuOrtala(this);
    // The order matters: the school list is read through the open database, and the teacher load
    // depends on which schools that list has ticked.
    VeritabaniAc();
    KurumListesiniYukle();
    OgretmenVeAlanlariYukle();
    m_yukleniyor = false;
}

// Asks for the schools of the session's year and passes the current school's number along. When
// the read fails, the user is told and the grid stays empty, so the teacher load that follows in
// the constructor starts from no ticked school.
void ogretmen_ogrenci_dagilimi_ustyazili::KurumListesiniYukle()
{
    m_kurumlar->setMaxRows(0);
    std::vector<DagilimOkulu> okullar;
    try {
        okullar = DagilimOkullari(kurumDb(), oturum().gDersYili, oturum().gOkulNo.trimmed().toInt());
    } catch (const db::Error& hata) {
        hataGoster(QStringLiteral("Kurumlar okunamadı."), hata);
    }
    for (const DagilimOkulu& o : okullar)
        SatirEkle(*m_kurumlar, {o.isaretli ? QStringLiteral("1") : QStringLiteral("0"), o.ad, QString::number(o.no)});
}

// Takes the school numbers from column 3 of the ticked rows. toInt() gives 0 for text that is not
// a number.
QList<int> ogretmen_ogrenci_dagilimi_ustyazili::isaretliOkullar() const
{
    QList<int> okullar;
    for (int r : IsaretliSatirlar(*m_kurumlar))
        okullar << m_kurumlar->text(r, 3).trimmed().toInt();
    return okullar;
}

// Rebuilds what depends on the ticked schools. The three grids are emptied before the read, so a
// failed read leaves them empty instead of showing teachers of schools that are no longer ticked.
void ogretmen_ogrenci_dagilimi_ustyazili::OgretmenVeAlanlariYukle()
{
    ui::BusyCursor kum;
    m_ogretmenler->setMaxRows(0);
    // The listed students came from the earlier choice of teachers; they stay away until the user
    // lists them again.
    m_ogrenciler->setMaxRows(0);
    m_alanlar->setMaxRows(0);
    OgretmenlerVeAlanlar okunan;
    try {
        okunan = DagilimOgretmenVeAlanlari(isaretliOkullar());
    } catch (const db::Error& hata) {
        hataGoster(QStringLiteral("Öğretmenler okunamadı."), hata);
    }
    // Teachers start out ticked, so listing students straight after a load covers all the loaded
    // teachers. The PDF path is worked out now from first name and surname and kept in the last
    // column.
    for (const DagilimOgretmeni& o : okunan.ogretmenler)
        SatirEkle(*m_ogretmenler, {QStringLiteral("1"), o.ad, o.soyad, o.metin(), o.bolum, o.eposta,
                                   OgretmenEPostaDosyasi(o.ad, o.soyad, QStringLiteral("GorevFormu.PDF"))});
    IsaretIzgarasiDoldur(*m_alanlar, okunan.alanlar);
}

// Collects the filters that the student list and the PDF run share, so both see the same choice of
// leavers, day source and fields.
DagilimSecenekleri ogretmen_ogrenci_dagilimi_ustyazili::secenekler() const
{
    DagilimSecenekleri s;
    s.ayrilanlar = m_ayrilan->isChecked();
    s.gun = m_optOgretmen->isChecked() ? GunKaynagi::Ogretmen : GunKaynagi::Ogrenci;
    // Column 2 carries the field name. Rows with an empty name are left out, so an empty string
    // does not reach the filter as a field.
    for (const QString& alan : IsaretliAnahtarlar(*m_alanlar, 2))
        if (!alan.isEmpty())
            s.alanlar << alan;
    return s;
}

// Rebuilds the teacher records from the grid cells. Names and address are trimmed; the field text
// is passed on exactly as the cell holds it.
std::vector<DagilimOgretmeni> ogretmen_ogrenci_dagilimi_ustyazili::isaretliOgretmenler() const
{
    std::vector<DagilimOgretmeni> ogretmenler;
    for (int r : IsaretliSatirlar(*m_ogretmenler))
        ogretmenler.push_back({m_ogretmenler->text(r, kAd).trimmed(), m_ogretmenler->text(r, kSoyad).trimmed(),
                               m_ogretmenler->text(r, kAlan), m_ogretmenler->text(r, kEPosta).trimmed()});
    return ogretmenler;
}

// Replaces the grid's contents with the given rows in the order they arrive; no sorting happens
// here. Both the normal listing and the progress display of the PDF run come through this method.
void ogretmen_ogrenci_dagilimi_ustyazili::ogrencileriYaz(const std::vector<DagilimSatiri>& satirlar)
{
    m_ogrenciler->setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        // Grid rows count from 1 and the vector from 0, so row 1 shows satirlar[0].
        const DagilimSatiri& s = satirlar[static_cast<size_t>(r - 1)];
        const QString hucreler[] = {s.numara, s.ad, s.soyad, s.ogretmen, s.sinif, s.cepTel,
                                    s.alan, s.isletme, s.ogretmenBolumu, s.gun, s.saat};
        // The array follows the enum: k = 1 (kNo) takes hucreler[0], the number, and k = 11
        // (kSaat) takes hucreler[10], the hour.
        for (int k = kNo; k <= kSaat; ++k)
            m_ogrenciler->setText(r, k, hucreler[k - 1]);
    }
}

// Reads the ticks afresh on each call, so it can also be used to bring the grid back after
// something else has written into it. The grid is emptied first; after a database error it stays
// empty.
void ogretmen_ogrenci_dagilimi_ustyazili::DagilimOgrencileriniListele()
{
    ui::BusyCursor kum;
    m_ogrenciler->setMaxRows(0);
    std::vector<DagilimSatiri> satirlar;
    try {
        satirlar = DagilimOgrencileri(isaretliOkullar(), isaretliOgretmenler(), secenekler());
    } catch (const db::Error& hata) {
        hataGoster(QStringLiteral("Öğrenciler listelenemedi."), hata);
        return;
    }
    ogrencileriYaz(satirlar);
}

// Row 0 is the heading row. The text follows the day source, so the reader can tell whose day the
// column shows.
void ogretmen_ogrenci_dagilimi_ustyazili::gunBasligi()
{
    m_ogrenciler->setText(0, kGun, m_optOgretmen->isChecked() ? QStringLiteral("Öğretmenin İşletmeye Gittiği Gün")
                                                                 : QStringLiteral("Öğrencinin İşletmeye Gittiği Gün"));
}

// Serves heading clicks and the order options alike, both by column number. A column without a key
// list gives an empty list and the rows keep their order.
void ogretmen_ogrenci_dagilimi_ustyazili::spread_sort(int kolon)
{
    const QList<int> anahtarlar = DagilimSiraAnahtarlari(kolon);
    if (!anahtarlar.isEmpty())
        IzgarayiSirala(*m_ogrenciler, anahtarlar);
}

QString ogretmen_ogrenci_dagilimi_ustyazili::SeciliDuzen() const
{
    return DagilimMektubuDuzeni(m_egitimSorumlusu->isChecked(),
                                m_optOgretmen->isChecked() ? GunKaynagi::Ogretmen : GunKaynagi::Ogrenci,
                                m_a5->isChecked());
}

DagilimMektubuBilgileri ogretmen_ogrenci_dagilimi_ustyazili::MektupBilgileri() const
{
    return {m_sayi->text(), m_konu->text(), m_yariyil->text(), m_gorevTarihi->date(), m_listeTarihi->date(),
            m_onay->isChecked()};
}

// Reads the rows back from the grid rather than from the database, so the letter follows the order
// last chosen with spread_sort(). Before a listing the grid has no rows and the result is empty.
std::vector<DagilimSatiri> ogretmen_ogrenci_dagilimi_ustyazili::ListeSatirlari() const
{
    std::vector<DagilimSatiri> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        auto h = [&](int k) { return m_ogrenciler->text(r, k); };
        satirlar.push_back({h(kNo), h(kOgrAd), h(kOgrSoyad), h(kKoordinator), h(kSinif), h(kCepTel), h(kOgrAlan),
                            h(kIsletme), h(kOgretmenBolumu), h(kGun), h(kSaat)});
    }
    return satirlar;
}

// Prints what the student grid shows at this moment. Ticks changed since the last listing have no
// effect on the letter until the students are listed again.
void ogretmen_ogrenci_dagilimi_ustyazili::ListeAl()
{
    DagilimMektubu isleyici(MektupBilgileri(), ListeSatirlari());
    KoordinatorRaporuGoster(SeciliDuzen(), isleyici, DagilimMektubuDosyaAdi(), this);
}

// Prepares the folder, gathers the ticked teachers with their PDF paths, has the letters written,
// and then passes the resulting mails on. The student grid is overwritten on the way and is
// therefore listed anew at the end.
void ogretmen_ogrenci_dagilimi_ustyazili::EPostaGonder()
{
    const QString klasor = EPostaKlasoru();
    // mkpath() also succeeds when the folder already exists, so a failure here means the folder
    // cannot be had and no PDF could be written into it.
    if (!QDir().mkpath(klasor)) {
        ui::messageBox(QStringLiteral("\"e_mail\" klasörü oluşturulamadı:\n") + klasor, ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
        return;
    }
    // The A4 member of the chosen letter.
    const QString duzen = DagilimMektubuDuzeni(m_egitimSorumlusu->isChecked(),
                                               m_optOgretmen->isChecked() ? GunKaynagi::Ogretmen : GunKaynagi::Ogrenci,
                                               false);
    std::vector<PdfOgretmeni> ogretmenler;
    for (int r : IsaretliSatirlar(*m_ogretmenler))
        ogretmenler.push_back({{m_ogretmenler->text(r, kAd).trimmed(), m_ogretmenler->text(r, kSoyad).trimmed(),
                                m_ogretmenler->text(r, kAlan), m_ogretmenler->text(r, kEPosta).trimmed()},
                               m_ogretmenler->text(r, kPdf)});
    DagilimPostalari sonuc;
    try {
        // Each teacher's list is shown while his letter is made.
        sonuc = DagilimPdfleriniYaz(isaretliOkullar(), ogretmenler, secenekler(), MektupBilgileri(), duzen,
                                    [this](const std::vector<DagilimSatiri>& satirlar) {
                                        ogrencileriYaz(satirlar);
                                        QCoreApplication::processEvents();
                                    });
    } catch (const db::Error& hata) {
        hataGoster(QStringLiteral("Öğrenciler listelenemedi."), hata);
    }
    // A stopped run sends no mails on. The grid still holds the rows of a single teacher, so the
    // full list is brought back before leaving.
    if (sonuc.durduruldu) {
        DagilimOgrencileriniListele();
        return;
    }
    const QList<TopluEPostaSatiri>& postalar = sonuc.postalar;
    const QStringList& yazilamayanlar = sonuc.yazilamayanlar;
    if (!yazilamayanlar.isEmpty())
        ui::messageBox(QStringLiteral("Şu öğretmenlerin PDF dosyası yazılamadı, e-posta listesine alınmadı:\n") +
                           yazilamayanlar.join(QStringLiteral("\n")),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    // The mail window is tried only when there is something to send; the message is for the case
    // where it reports that it could not be shown.
    if (!postalar.isEmpty() && !TopluEMailGoster(this, postalar))
        ui::messageBox(QStringLiteral("Toplu e-posta penceresi bu sürümde yok."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    DagilimOgrencileriniListele();
}

// QDialog routes Esc and the window's close button through reject(), as does the exit button here,
// so closing the database in this place covers these ways out.
void ogretmen_ogrenci_dagilimi_ustyazili::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
