// The duty list with student detail.
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1.h"

#include "coordination/charts/OgrenciDetayliCizelge.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Lists teachers, workplaces and students in one wide grid that starts without data. Goster runs
// the query and fills the grid; Yazdir reads the rows back and previews them in one of two
// layouts. The option buttons are looked at in Yazdir alone, so changing the list type needs no
// new fill, and the print reflects the last fill and not the present state of the database.
Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1::Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1"),
                       QStringLiteral("KOORDİNATÖR ÖĞRETMENLER GÖREV ÇİZELGESİ (ÖĞRENCİ DETAYLI)"), parent)
{
    // The 17 headers and 17 widths match by position; "Öğr Say" stands twice, as column 3 and as
    // column 8.
    m_izgara = CizelgeIzgarasi(
        this, QStringLiteral("SPR_DETAY"),
        {QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("Öğretmen Alanı"), QStringLiteral("Öğr Say"),
         QStringLiteral("Top Sa."), QStringLiteral("Öğrt. Görev Günleri"), QStringLiteral("Gittiği İşletme"),
         QStringLiteral("İşletme Adresi"), QStringLiteral("Öğr Say"), QStringLiteral("Top İşl. Sa."),
         QStringLiteral("Öğrt. İşletme Günleri"), QStringLiteral("Baş Bit Saat"), QStringLiteral("Öğrenci No"),
         QStringLiteral("Öğrenci TC. Kimlik No"), QStringLiteral("Öğrenci Adı Soyadı"), QStringLiteral("Öğrenci Sınıfı"),
         QStringLiteral("Öğrenci Alanı"), QStringLiteral("Öğrenci İşletme Günleri")},
        {20, 16, 6, 6, 18, 24, 26, 6, 7, 16, 8, 9, 13, 20, 8, 16, 16});
    m_izgara->setRowHeight(-1, 36);

    auto* tur = new QGroupBox(this);
    tur->setObjectName(QStringLiteral("Frame1"));
    auto* turlar = new QHBoxLayout(tur);
    // Both buttons have the group box as parent, which makes Qt treat them as exclusive: checking
    // one unchecks the other.
    m_tur0 = new QRadioButton(QStringLiteral("Öğretmen-İşletme-Öğrenci"), tur);
    m_tur0->setObjectName(QStringLiteral("OPT_LISTE_TURU_0"));
    m_tur1 = new QRadioButton(QStringLiteral("Öğrenci-İşletme-Öğretmen"), tur);
    m_tur1->setObjectName(QStringLiteral("OPT_LISTE_TURU_1"));
    // One type is chosen from the start, so Yazdir can test this button alone and take the other
    // as type 1.
    m_tur0->setChecked(true);
    turlar->addWidget(m_tur0);
    turlar->addWidget(m_tur1);

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("GÖSTER"), QStringLiteral("CMD_GOSTER"));
    const ListeAyagi ayak = listeAyagi({tur, goster});
    m_tarih = ayak.tarih;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(m_izgara, 1);
    ana->addLayout(ayak.satir);

    connect(goster, &QPushButton::clicked, this, &Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1::Goster);
    connect(ayak.yazdir, &QPushButton::clicked, this, &Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1::Yazdir);

    resize(1320, 680);
    FormuOrtala(this);
}

void Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1::Goster()
{
    ui::BusyCursor kum;
    IzgarayaYaz(*m_izgara, DetayliGorevListesi(ogrenciDb()));
    // The fill changes the set of rows, so the height from the constructor is given again
    // afterwards.
    m_izgara->setRowHeight(-1, 36);
}

void Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1::Yazdir()
{
    Ar_KoordinatorOgretmenGorevListesi isleyici(IzgaraSatirlari(*m_izgara), m_tarih->text());
    // The type picks just the layout, 0 or 1; the handler gets the same rows in the same order
    // either way.
    CizelgeOnizle(Ar_KoordinatorOgretmenGorevListesi::DuzenAdi(m_tur0->isChecked() ? 0 : 1), isleyici,
                  Ar_KoordinatorOgretmenGorevListesi::DisaAktarmaAdi(), this);
}

}  // namespace nuvri
