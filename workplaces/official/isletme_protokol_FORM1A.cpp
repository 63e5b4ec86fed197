// The Form 1A request window.
#include "workplaces/official/isletme_protokol_FORM1A.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/records/OgrenciListeleri.h"
#include "workplaces/official/ResmiFormParcalari.h"
#include "workplaces/official/ResmiFormRaporlari.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Collects what a student request letter needs and hands it to the report: the workplaces in one
// grid, the requested fields in another, and the year, article number and date from boxes. The
// lower "Liste Al" opens the chooser panel; there each pick in the combo box runs AlanSec, which
// adds a row to the field list, and the panel's own "Liste Al" runs ListeAl. ListeAl reads the
// widgets at that moment, so the panel can be closed and reopened without losing the rows already
// chosen.
isletme_protokol_FORM1A::isletme_protokol_FORM1A(QWidget* parent)
    : BelgePenceresi(QStringLiteral("isletme_protokol_FORM1A"), parent)
{
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(
        baslikEtiketi(QStringLiteral("(Form 1A) İşletme Meslek Eğitimi Öğrenci Talep Formu")));
    m_isletmeler =
        IsaretIzgarasi(this, QStringLiteral("v1"),
                       {QString(), QStringLiteral("İŞLETME ADI"),
                        QStringLiteral("ÇALIŞAN PERSONEL SAYISI"), QStringLiteral("ADRESİ"),
                        QStringLiteral("ÜRETİM/HİZMET ALANI"), QStringLiteral("TELEFON")},
                       {4, 30, 12, 34, 20, 14});
    ana->addWidget(m_isletmeler, 1);

    m_secimPaneli = GizliPanel(this, QStringLiteral("Frame2"));
    auto* panel = new QHBoxLayout(m_secimPaneli);
    auto* secim = new QVBoxLayout;
    auto* alanSatiri = new QHBoxLayout;
    alanSatiri->addWidget(new QLabel(QStringLiteral("ALAN SEÇİMİ :"), m_secimPaneli));
    m_alanSecimi = new QComboBox(m_secimPaneli);
    m_alanSecimi->setObjectName(QStringLiteral("Combo1"));
    alanSatiri->addWidget(m_alanSecimi, 1);
    secim->addLayout(alanSatiri);
    m_alanlar = SutunluListeIzgarasi(
        m_secimPaneli, QStringLiteral("v3"),
        {QStringLiteral("ALANI/DALI"), QStringLiteral("ÖĞRENCİ SAYISI")}, {30, 12});
    // AlanSec fills just the first column of a new row; the number of students is typed here,
    // which is why the column is made a text column.
    m_alanlar->setColumnType(2, grid::CellType::Text);
    // Keeps about five row heights free for the list, so that the layout cannot squeeze it flat
    // when the panel opens below the workplace grid.
    m_alanlar->setMinimumHeight(m_alanlar->rowHeight(1) * 5);
    secim->addWidget(m_alanlar, 1);
    m_bosListe = new QCheckBox(QStringLiteral("Boş Liste Çıksın"), m_secimPaneli);
    m_bosListe->setObjectName(QStringLiteral("Chk_BosListe"));
    secim->addWidget(m_bosListe);
    panel->addLayout(secim, 1);
    auto* panelDugmeleri = new QVBoxLayout;
    QPushButton* listeAl = dugme(QStringLiteral("Command3"), QStringLiteral("&Liste Al"));
    QPushButton* kapat = dugme(QStringLiteral("Command5"), QStringLiteral("Kapat"));
    panelDugmeleri->addWidget(listeAl);
    panelDugmeleri->addWidget(kapat);
    panelDugmeleri->addStretch();
    panel->addLayout(panelDugmeleri);
    ana->addWidget(m_secimPaneli);

    auto* alt = new QHBoxLayout;
    alt->addWidget(
        isaretDugmesi(*m_isletmeler, QStringLiteral("Command2"), QStringLiteral("&Tümü İşaretli")));
    auto* kutular = new QFormLayout;
    m_ogretimYili = new QComboBox(this);
    m_ogretimYili->setObjectName(QStringLiteral("CMB_OGRETIM_YILI"));
    m_madde = new QLineEdit(this);
    m_madde->setObjectName(QStringLiteral("TXT_MADDE"));
    m_listeTarihi = tarihKutusu(QStringLiteral("TXT_LISTE_TARIHI"));
    kutular->addRow(QStringLiteral(" Eğitim Öğretim Yılı"), m_ogretimYili);
    kutular->addRow(QStringLiteral(" Madde No"), m_madde);
    kutular->addRow(QStringLiteral(" Liste Tarihi"), m_listeTarihi);
    alt->addLayout(kutular);
    alt->addStretch();
    QPushButton* devam = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    alt->addWidget(devam, 0, Qt::AlignBottom);
    alt->addWidget(cikisDugmesi(QStringLiteral("Command1")), 0, Qt::AlignBottom);
    ana->addLayout(alt);
    resize(820, 610);

    connect(devam, &QPushButton::clicked, this, [this] { PaneliGosterGizle(m_secimPaneli); });
    connect(kapat, &QPushButton::clicked, m_secimPaneli, &QWidget::hide);
    // activated comes from a choice by the user, not from code, so filling the combo box in the
    // constructor adds no row. It also comes when the current entry is chosen again, so picking a
    // field twice gives two rows.
    connect(m_alanSecimi, &QComboBox::activated, this, &isletme_protokol_FORM1A::AlanSec);
    connect(listeAl, &QPushButton::clicked, this, &isletme_protokol_FORM1A::ListeAl);

    ac();
    oku([this] {
        IsletmeKartlariniListele(*m_isletmeler, [](const QString& ad, const IsletmeKarti& k) {
            // The order must match the six headings above: tick, name, staff count, address,
            // production or service area, telephone. "0" leaves each workplace unticked.
            return QStringList{QStringLiteral("0"),      ad,
                               k.gIsletmePersonelSayisi, k.gIsletmeAdresi,
                               k.gIsletmeUretimAlani,    k.gIsletmeTelefon};
        });
        // The blank entry comes first so that the box opens with no field selected. Without it the
        // first field would look chosen although no row had been added for it.
        m_alanSecimi->addItem(QString());
        m_alanSecimi->addItems(AlanAdlari());
    });
    m_ogretimYili->addItems(OgretimYillari(oturum().gDersYili));
}

bool isletme_protokol_FORM1A::secimPaneliAcik() const
{
    // Asks for the panel's own hidden flag, which does not depend on the window being shown.
    return !m_secimPaneli->isHidden();
}

void isletme_protokol_FORM1A::AlanSec(int sira)
{
    // The blank first entry ends here without a new row, and so does an index outside the list,
    // for which itemText gives an empty string. A field already in the list is not looked for, so
    // repeats are kept.
    const QString alan = m_alanSecimi->itemText(sira);
    if (!alan.trimmed().isEmpty())
        SatirEkle(*m_alanlar, {alan});
}

void isletme_protokol_FORM1A::ListeAl()
{
    // Both grids are handed over whole, with unticked rows included, and no tick is required here
    // because a blank form can be asked for. In the braces the date comes before the article
    // number, the reverse of their order on screen; both are strings, so the compiler would not
    // notice a swap.
    Act_Form1A isleyici(*m_isletmeler, *m_alanlar,
                        {m_bosListe->isChecked(), m_ogretimYili->currentText(),
                         m_listeTarihi->text(), m_madde->text()});
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("Act_Form1A"), isleyici,
                  QStringLiteral("FORM1A"), this);
}

} // namespace nuvri
