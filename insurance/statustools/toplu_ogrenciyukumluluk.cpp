// The bulk dependent-flag window.
#include "insurance/statustools/toplu_ogrenciyukumluluk.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "insurance/statustools/PencereParcalari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Builds the window around two grids: the rows ticked in m_alanlar choose the students listed in
// m_ogrenciler, whose tick column is then recalculated, edited and saved. The student grid is the
// only store of those rows: ogrencileriGoster writes them and ogrenciSatirlari reads them back, so
// no separate list has to be kept in step.
toplu_ogrenciyukumluluk::toplu_ogrenciyukumluluk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("toplu_ogrenciyukumluluk"));
    setWindowTitle(QCoreApplication::applicationName());
    setProperty("helpContextID", 22);

    auto* baslik = new QLabel(QStringLiteral("Toplu Öğrenci Yükümlülük işleme"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);

    // Column 1 holds the tick and column 3 the joined text the user sees. The hidden columns 4 and
    // 5 keep field and branch apart, so OgrenciGoster need not split the joined text, which would
    // be ambiguous if a name held a slash.
    m_alanlar = sgkaraclari::izgara(this, QStringLiteral("v3"),
                       {QString(), QString(), QStringLiteral("ALANI/DALI"), QStringLiteral("alan"), QStringLiteral("dal")},
                       {3, 1, 40, 1, 1}, true);
    m_alanlar->setColHidden(2, true);
    m_alanlar->setColHidden(4, true);
    m_alanlar->setColHidden(5, true);
    // The order of these eight columns is shared by position with ogrencileriGoster,
    // ogrenciSatirlari and YukumlulukHesapla; moving one here means changing its number there too.
    m_ogrenciler = sgkaraclari::izgara(this, QStringLiteral("v1"),
                          {QString(), QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                           QStringLiteral("SINIFI"), QStringLiteral("DOĞUM TARİHİ"), QStringLiteral("YAŞI"),
                           QStringLiteral("ALANI/DALI")},
                          {3, 10, 14, 14, 8, 11, 5, 30}, true);

    QStackedWidget* alanCifti = sgkaraclari::isaretCifti(this, QStringLiteral("SelectAlan"), QStringLiteral("DeselectAlan"), m_alanlar);
    QStackedWidget* ogrenciCifti =
        sgkaraclari::isaretCifti(this, QStringLiteral("SelectOgrenci"), QStringLiteral("DeselectOgrenci"), m_ogrenciler);
    // Kept as a member, unlike the other buttons, because OgrenciGoster disables it while it runs.
    m_goster = DugmeOlustur(this, QStringLiteral("&Öğrenci Göster"), QStringLiteral("Command2"));
    QPushButton* hesapla = DugmeOlustur(this, QStringLiteral("Yükümlülük Hesapla"),
                                        QStringLiteral("cmdYukumlulukHesapla"));
    QPushButton* kaydet = DugmeOlustur(this, QStringLiteral("&Kaydet"), QStringLiteral("Command1_9"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    auto* not_ = new QLabel(QStringLiteral(
        "Öğrenci bakılmakla yükümlü ise seçim kutusu işaretlenir. Belge türü 07 yada (22) . Eğer 19 yaşını "
        "doldurmuş ise seçim kutusu kaldırılır. ( Belge türü 42 yada 43) oalarak hesaplanır."), this);
    not_->setObjectName(QStringLiteral("Label4"));
    not_->setWordWrap(true);
    // The "#" target leads nowhere; it only makes the label emit linkActivated, which is connected
    // below to showing the regulation frame.
    auto* yonetmelikBag = new QLabel(QStringLiteral("<a href=\"#\">Yönetmelik</a>"), this);
    yonetmelikBag->setObjectName(QStringLiteral("lblRireriduzu"));

    m_yonetmelik = new QFrame(this);
    m_yonetmelik->setObjectName(QStringLiteral("frmRireriduzu"));
    m_yonetmelik->setFrameShape(QFrame::Box);
    auto* madde = new QLabel(QStringLiteral(
        "10) Bakmakla yükümlü olunan kişi: (Değişik: 17/4/2008-5754/1 md.) Genel sağlık sigortalısının, kendisi\n"
        "sigortalı olmayan ve aylık almayan; aşağıda belirtilen kişilerdir:\n"
        "a) Eşi,\n"
        "b) 18 yaşını, lise ve dengi öğrenim görmesi halinde 20 yaşını, yükseköğrenim görmesi halinde 25 yaşını"), m_yonetmelik);
    madde->setObjectName(QStringLiteral("Label2"));
    auto* bent = new QLabel(QStringLiteral(
        "doldurmamış ve evli olmayan çocukları; 5/6/1986 tarihli Mesleki Eğitim Kanununa göre aday çırak,\n"
        "çırak ve işletmelerde mesleki eğitim gören öğrencilerden 20 yaşını doldurmamış ve evli olmayan\n"
        "çocukları,\n"
        "c) Yaşına bakılmaksızın malul olduğu Kurumca tespit edilen ve evli olmayan çocukları,\n"
        "..."), m_yonetmelik);
    bent->setObjectName(QStringLiteral("Label3"));
    QPushButton* kapat = DugmeOlustur(m_yonetmelik, QStringLiteral("Kapat"), QStringLiteral("cmdKapat"));
    auto* yonetmelikDuzeni = new QVBoxLayout(m_yonetmelik);
    yonetmelikDuzeni->addWidget(madde);
    yonetmelikDuzeni->addWidget(bent);
    yonetmelikDuzeni->addWidget(kapat, 0, Qt::AlignRight);
    // An explicitly hidden child stays hidden when the dialog is shown, and the layout gives it no
    // space until the link is clicked.
    m_yonetmelik->hide();

    auto* sol = new QVBoxLayout;
    sol->addWidget(alanCifti);
    sol->addWidget(m_alanlar, 1);
    sol->addWidget(m_goster);
    auto* sag = new QVBoxLayout;
    sag->addWidget(ogrenciCifti);
    sag->addWidget(m_ogrenciler, 1);
    auto* orta = new QHBoxLayout;
    // The stretch factors share the width 2 to 5 between fields and students.
    orta->addLayout(sol, 2);
    orta->addLayout(sag, 5);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(yonetmelikBag);
    dugmeler->addStretch();
    dugmeler->addWidget(hesapla);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(orta, 1);
    duzen->addWidget(m_yonetmelik);
    duzen->addWidget(not_);
    duzen->addLayout(dugmeler);
    resize(1100, 640);

    connect(m_goster, &QPushButton::clicked, this, &toplu_ogrenciyukumluluk::OgrenciGoster);
    connect(hesapla, &QPushButton::clicked, this, &toplu_ogrenciyukumluluk::YukumlulukHesapla);
    connect(kaydet, &QPushButton::clicked, this, &toplu_ogrenciyukumluluk::Kaydet);
    // Goes through the overridden reject(), as Esc and closing the visible window do in QDialog,
    // so each of these ways out closes the databases.
    connect(cikis, &QPushButton::clicked, this, &toplu_ogrenciyukumluluk::reject);
    connect(yonetmelikBag, &QLabel::linkActivated, m_yonetmelik, &QWidget::show);
    connect(kapat, &QPushButton::clicked, m_yonetmelik, &QWidget::hide);

    // Must follow resize(), since rect() supplies half the window's size. With 1100 x 640 on an
    // available area of 1920 x 1040 at the origin, the centres (959, 519) and (549, 319) put the
    // corner at (410, 200). Without a primary screen the default position stays.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    VeritabaniAc();
    AlanlariYukle();
}

// Refills the field grid with every row unticked. If reading the list throws, the grid gets zero
// rows and the window still opens.
void toplu_ogrenciyukumluluk::AlanlariYukle()
{
    QList<AlanDal> alanlar;
    try {
        alanlar = OgrenciAlanDallari();
    } catch (const std::exception&) {
        alanlar.clear();
    }
    m_alanlar->setMaxRows(static_cast<int>(alanlar.size()));
    int satir = 0;
    for (const AlanDal& a : alanlar) {
        // Raised before use because grid rows count from 1.
        ++satir;
        m_alanlar->setText(satir, 1, QStringLiteral("0"));
        m_alanlar->setText(satir, 3, a.alan + u'/' + a.dal);
        m_alanlar->setText(satir, 4, a.alan);
        m_alanlar->setText(satir, 5, a.dal);
    }
}

// Replaces the student rows with those of the ticked fields, so tick changes not yet saved are
// lost. With nothing ticked, an empty selection is still passed on.
void toplu_ogrenciyukumluluk::OgrenciGoster()
{
    m_goster->setEnabled(false);
    QList<AlanDal> secilenler;
    for (int s = 1; s <= m_alanlar->maxRows(); ++s)
        if (m_alanlar->text(s, 1) == u"1")
            secilenler.append({m_alanlar->text(s, 4), m_alanlar->text(s, 5)});
    try {
        ogrencileriGoster(YukumlulukOgrencileri(secilenler, m_bugun));
    } catch (const std::exception& hata) {
        // Emptied before the message so that students of an earlier selection cannot remain listed
        // and be saved by mistake.
        ogrencileriGoster({});
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi.\n") + QString::fromUtf8(hata.what()), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
    }
    m_goster->setEnabled(true);
}

void toplu_ogrenciyukumluluk::ogrencileriGoster(const QList<YukumlulukSatiri>& satirlar)
{
    // Sets the row count first, so a shorter list leaves no rows from the previous one.
    m_ogrenciler->setMaxRows(static_cast<int>(satirlar.size()));
    int satir = 0;
    for (const YukumlulukSatiri& y : satirlar) {
        ++satir;
        const QStringList hucreler{y.isaret, y.numara, y.adi, y.soyadi, y.sinif, y.dogumTarihi,
                                   QString::number(y.yas), y.alan};
        // List positions start at 0 and columns at 1: column 7 takes hucreler.at(6), the age.
        for (int k = 1; k <= hucreler.size(); ++k)
            m_ogrenciler->setText(satir, k, hucreler.at(k - 1));
    }
}

// Reads the grid as it stands, so ticks changed since listing are included. An age cell that is
// not a whole number becomes 0.
QList<YukumlulukSatiri> toplu_ogrenciyukumluluk::ogrenciSatirlari() const
{
    QList<YukumlulukSatiri> liste;
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
        YukumlulukSatiri y;
        y.isaret = m_ogrenciler->text(s, 1);
        y.numara = m_ogrenciler->text(s, 2);
        y.adi = m_ogrenciler->text(s, 3);
        y.soyadi = m_ogrenciler->text(s, 4);
        y.sinif = m_ogrenciler->text(s, 5);
        y.dogumTarihi = m_ogrenciler->text(s, 6);
        y.yas = m_ogrenciler->text(s, 7).toInt();
        y.alan = m_ogrenciler->text(s, 8);
        liste.append(y);
    }
    return liste;
}

// Overwrites the tick in every row, including those set by hand, and saves nothing. The age comes
// from column 7, so a later setBugun has no effect until the students are listed again.
void toplu_ogrenciyukumluluk::YukumlulukHesapla()
{
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s)
        m_ogrenciler->setText(s, 1, YukumlulukOnerisi(m_ogrenciler->text(s, 7).toInt()));
    ui::messageBox(QStringLiteral("Öğrencilerin Yükümlülük Hesabı Tamamlanmıştır."), ui::Buttons::Ok,
                   ui::Icon::Information);
}

// Hands over all listed rows, unticked ones too, so cleared flags also reach YukumlulukKaydet.
void toplu_ogrenciyukumluluk::Kaydet()
{
    YukumlulukKaydet(ogrenciSatirlari());
}

// Counterpart of the VeritabaniAc call in the constructor: the databases are closed before the
// base class hides the dialog.
void toplu_ogrenciyukumluluk::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
