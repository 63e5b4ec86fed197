// The window that gives coordinator teachers their workplaces.
#include "coordination/assignments/Frm_OgretmeneIsletmeAtama.h"

#include "core/lib/PencereAraclari.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user give a teacher free workplaces or take them back, on top of the lists and buttons
// of IsletmeAtamaPenceresi. The class adds two ways to narrow the free list: serbestListelensin
// decides whether a workplace is listed, while isletme_ara only hides rows already there. The
// check box therefore reloads the list and the search box does not. yukle comes last in the
// constructor because the filter reads m_ogrencisizler, which must exist by then.
Frm_OgretmeneIsletmeAtama::Frm_OgretmeneIsletmeAtama(QWidget* parent)
    : IsletmeAtamaPenceresi(parent, QStringLiteral("Frm_OgretmeneIsletmeAtama"), true)
{
    setWindowTitle(QStringLiteral("ÖĞRETMENLERE İŞLETME ATAMA"));
    auto* ekle = DugmeOlustur(this, QStringLiteral("İşletme Ekle"), QStringLiteral("CMD_EKLE"));
    auto* cikar = DugmeOlustur(this, QStringLiteral("İşletme Çıkar"), QStringLiteral("CMD_CIKAR"));
    m_ogrencisizler = new QCheckBox(QStringLiteral("Öğrencisi Olmayan İşletmeler Çıkmasın"), this);
    m_ogrencisizler->setObjectName(QStringLiteral("CHK_OGRENCI_OLMAYAN_ISLETMELER"));
    m_arama = KutuOlustur(this, QStringLiteral("Text1"));
    auto* aramaEtiketi = new QLabel(QStringLiteral("İşletme Ara :"), this);
    aramaEtiketi->setBuddy(m_arama);

    auto* aramaSatiri = new QHBoxLayout;
    aramaSatiri->addWidget(aramaEtiketi);
    aramaSatiri->addWidget(m_arama, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrencisizler);
    sag->addLayout(aramaSatiri);
    sag->addLayout(isletmeSutunu(ekle, cikar), 1);
    auto* govde = new QHBoxLayout;
    govde->addWidget(m_ogretmenler, 2);
    govde->addLayout(sag, 3);
    duzeniKur(govde);
    sekmeSirasi({m_ogretmenler, m_ogrencisizler, m_arama, m_isletmeler, ekle, cikar, m_ogretmenIsletmeleri, m_cikis});

    ortakBaglantilar();
    connect(m_ogrencisizler, &QCheckBox::clicked, this, [this] { isletme_listesi_yukle(); });
    connect(m_arama, &QLineEdit::textChanged, this, [this] { isletme_ara(); });
    resize(900, 700);
    yukle();
}

// Leaves a workplace out only when the box is ticked and its count is 0; with the box off,
// workplaces without students are listed too.
bool Frm_OgretmeneIsletmeAtama::serbestListelensin(const AtamaIsletmesi& isletme) const
{
    return !(m_ogrencisizler->isChecked() && isletme.ogrenciSayisi == 0);
}

void Frm_OgretmeneIsletmeAtama::isletme_ara()
{
    const QString aranan = m_arama->text();
    // Sets the state of each row both ways, so deleting letters from the search brings rows back.
    // Grid rows count from 1.
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r)
        m_isletmeler->setRowHidden(r, !IsletmeAramaUyar(m_isletmeler->text(r, 1), aranan));
}

}  // namespace nuvri
