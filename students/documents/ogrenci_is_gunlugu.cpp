// The work diary and project sheet window.
#include "students/documents/ogrenci_is_gunlugu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/ReportHandler.h"
#include "students/documents/IsDosyasiRaporlari.h"
#include "students/records/OgrenciListeleri.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Collects the choices for the work file pages and opens the matching previews. The constructor
// builds the controls and fills the field grid and the text boxes; from then on the two radio
// buttons and the class box hold the choice, and their handlers adjust one another. devam reads
// that choice: the diary handler gets the field grid and the date text, while the two project
// sheets run with a plain handler that is given nothing from the window. Field names sit in column
// 3, since column 2 is hidden.
constexpr int kAlanSutunu = 3;

} // namespace

ogrenci_is_gunlugu::ogrenci_is_gunlugu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_is_gunlugu"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("(Form 7/a-1) Öğrenci İş Günlüğü"));

    m_alanlar =
        IsaretIzgarasi(this, QStringLiteral("v1"),
                       {QStringLiteral("SEÇ"), QString(), QStringLiteral("ALANI")}, {4, 2, 44});
    m_alanlar->setColHidden(2, true);
    // A row added with Enter takes a department typed by hand.
    m_alanlar->setColumnType(kAlanSutunu, grid::CellType::Text);
    EnterIleSatirEklensin(*m_alanlar);
    QPushButton* isaret =
        isaretDugmesi(*m_alanlar, QStringLiteral("Command4"), QStringLiteral("&Tümü İşaretli"));

    m_okulAdi = new QLineEdit(this);
    m_okulAdi->setObjectName(QStringLiteral("wokul_adi"));
    m_tarih = new QLineEdit(this);
    m_tarih->setObjectName(QStringLiteral("wtarih"));
    auto* bilgiler = new QGridLayout;
    bilgiler->addWidget(new QLabel(QStringLiteral(" OKUL ADI :"), this), 0, 0);
    bilgiler->addWidget(m_okulAdi, 0, 1);
    bilgiler->addWidget(new QLabel(QStringLiteral(" Tarih"), this), 1, 0);
    bilgiler->addWidget(m_tarih, 1, 1);

    auto* secim = new QGroupBox(QStringLiteral("Liste Seçimi"), this);
    secim->setObjectName(QStringLiteral("Frame1"));
    m_gunluk = new QRadioButton(QStringLiteral("Form 7/a-1"), secim);
    m_gunluk->setObjectName(QStringLiteral("Option1"));
    m_proje = new QRadioButton(QStringLiteral("Form 7/a"), secim);
    m_proje->setObjectName(QStringLiteral("Option2"));
    m_sinifli =
        new QCheckBox(QStringLiteral("Form 7/a'nın sınıflı çıkmasını istermisiniz?"), secim);
    m_sinifli->setObjectName(QStringLiteral("Check1"));
    auto* secimler = new QVBoxLayout(secim);
    secimler->addWidget(m_gunluk);
    secimler->addWidget(m_proje);
    secimler->addWidget(m_sinifli);
    // The class option stands for the project sheet, so the two options may both be off.
    auto* grup = new QButtonGroup(this);
    // Radio buttons with a common parent exclude one another by default. Membership in a
    // non-exclusive group replaces that rule, which lets the handlers below clear both.
    grup->setExclusive(false);
    grup->addButton(m_gunluk);
    grup->addButton(m_proje);
    m_gunluk->setChecked(true);
    m_sinifli->hide();
    // In a non-exclusive group a click on a button that is on turns it off, so the handler sets it
    // again. The class box is cleared as well as hidden, because devam looks at its tick and not
    // at its visibility.
    connect(m_gunluk, &QRadioButton::clicked, this, [this] {
        m_gunluk->setChecked(true);
        m_proje->setChecked(false);
        m_sinifli->setChecked(false);
        m_sinifli->hide();
    });
    connect(m_proje, &QRadioButton::clicked, this, [this] {
        m_proje->setChecked(true);
        m_gunluk->setChecked(false);
        m_sinifli->show();
    });
    // toggled also fires when the diary handler clears the box; the test makes that case do
    // nothing. With the project sheet on, ticking the box turns m_proje off and leaves m_sinifli
    // on, so devam opens just the version with the class line.
    connect(m_sinifli, &QCheckBox::toggled, this, [this](bool isaretli) {
        if (isaretli)
            m_proje->setChecked(false);
    });

    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikisD = cikisDugmesi(QStringLiteral("Command1_0"));
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_is_gunlugu::devam);

    auto* sag = new QVBoxLayout;
    sag->addLayout(bilgiler);
    sag->addWidget(secim);
    sag->addStretch();
    sag->addWidget(listeAl);
    sag->addWidget(cikisD);
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_alanlar, 1);
    auto* solDugme = new QHBoxLayout;
    solDugme->addWidget(isaret);
    solDugme->addStretch();
    sol->addLayout(solDugme);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 3);
    govde->addLayout(sag, 2);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    // Room for about 30 characters: with an average width of 7 pixels the box gets at least 210.
    m_okulAdi->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    resize(940, 560);

    ac();
    m_okulAdi->setText(oturum().gOkulAdi);
    // The date is plain text such as 05.03.2024, and devam passes on whatever the box holds then,
    // without parsing it.
    m_tarih->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    isaretIzgarasiniDoldur(
        *m_alanlar, [] { return AlanAdlari(); }, kAlanSutunu);
}

void ogrenci_is_gunlugu::devam()
{
    // The three tests are separate and not an else chain, so each option that is on opens its own
    // preview, in this order.
    if (m_gunluk->isChecked()) {
        Act_Ogrenci_IsGunluk_1 isleyici(*m_alanlar, m_tarih->text());
        BelgeyiOnizle(QStringLiteral("students"), Act_Ogrenci_IsGunluk_1::raporAdi(), isleyici,
                      IsGunluguDisaAktarmaAdi(), this);
    }
    if (m_proje->isChecked()) {
        report::ReportHandler isleyici;
        BelgeyiOnizle(QStringLiteral("students"), ProjeFormuRaporAdi(), isleyici,
                      IsGunluguDisaAktarmaAdi(), this);
    }
    if (m_sinifli->isChecked()) {
        report::ReportHandler isleyici;
        BelgeyiOnizle(QStringLiteral("students"), SinifliProjeFormuRaporAdi(), isleyici,
                      IsGunluguDisaAktarmaAdi(), this);
    }
}

} // namespace nuvri
