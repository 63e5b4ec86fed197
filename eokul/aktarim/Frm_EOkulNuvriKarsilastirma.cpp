/*
 * Lists the year's students whose identity number no staged e-Okul student has, and marks those
 * with a stored job exit date in red. The constructor only builds the window and opens the
 * databases; the grid stays empty until the compare button runs the query. Printing goes through
 * the same six-column preview as the duplicate-number window, with its own report handler.
 */
#include "eokul/aktarim/Frm_EOkulNuvriKarsilastirma.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "eokul/aktarim/AR_CiftOlanNumaralar.h"
#include "eokul/aktarim/CiftNumaralar.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

Frm_EOkulNuvriKarsilastirma::Frm_EOkulNuvriKarsilastirma(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_EOkulNuvriKarsilastirma"));
    setWindowTitle(QStringLiteral("E_OKUL İLE Nuvri KARŞILAŞTIRMA (Nuvri PROGRAMINDA OLUP E_OKUL "
                                  "PROGRAMINDA OLMAYAN ÖĞRENCİLER)"));
    ui::BusyCursor kum;
    // Headings and widths run in parallel, and gosterTC_Click fills its texts in this same order.
    m_izgara = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Öğrenci No"),
         QStringLiteral("T.C. Kimlik No"), QStringLiteral("İşten Ayrılış Tarihi"),
         QStringLiteral("Sınıf")},
        {22, 22, 12, 14, 16, 10});
    auto* aciklama = new QLabel(
        QStringLiteral("İşten ayrılış tarihi olan öğrenciler kırmızı renkte gösterilir."), this);
    aciklama->setObjectName(QStringLiteral("LBL_ACIKLAMA"));
    auto* karsilastir = DugmeOlustur(this, QStringLiteral("KARŞILAŞTIR"), QStringLiteral("gosterTC"));
    auto* yazdir = DugmeOlustur(this, QStringLiteral("YAZDIR"), QStringLiteral("Yazdir"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("cikis"));

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(aciklama, 1);
    dugmeler->addWidget(karsilastir);
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(900, 560);

    connect(karsilastir, &QPushButton::clicked, this,
            &Frm_EOkulNuvriKarsilastirma::gosterTC_Click);
    connect(yazdir, &QPushButton::clicked, this, &Frm_EOkulNuvriKarsilastirma::Yazdir_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    FormuOrtala(this);
    // Opened here so that ogrenciDb() is ready when the compare button is clicked.
    VeritabaniAc();
}

void Frm_EOkulNuvriKarsilastirma::gosterTC_Click()
{
    // Emptied before the query, so after a failure, which returns early, no rows of an earlier
    // comparison remain.
    m_izgara->setMaxRows(0);
    ui::BusyCursor kum;
    std::vector<eokul::KarsilastirmaSatiri> satirlar;
    try {
        satirlar = eokul::EOkuldaOlmayanlar(ogrenciDb());
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("gosterTC_Click"), true);
        return;
    }
    const QColor kirmizi(255, 0, 0);
    m_izgara->setMaxRows(int(satirlar.size()));
    // Grid rows and columns count from 1, the vector and the text list from 0: grid row 1 shows
    // satirlar[0].
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const eokul::KarsilastirmaSatiri& s = satirlar[size_t(r - 1)];
        const QStringList metinler{s.adi,        s.soyadi,         s.numara,
                                   s.tcKimlikNo, s.cikisTarihi,    s.sinif};
        for (int c = 1; c <= 6; ++c) {
            m_izgara->setText(r, c, metinler.at(c - 1));
            // The flag decides, not the date text: cikisTarihi is empty when the stored text does
            // not have 8 characters, so a row can be red with a blank date cell. Colour is set per
            // cell, hence inside the column loop.
            if (s.ayrildi)
                m_izgara->setCellForeColor(r, c, kirmizi);
        }
    }
}

void Frm_EOkulNuvriKarsilastirma::Yazdir_Click()
{
    // No scan kind to hand over here, as this window has a single listing.
    AR_EOkulNuvriKarsilastirma isleyici;
    AltiSutunluListeyiOnizle(isleyici, AR_EOkulNuvriKarsilastirma::raporAdi(), this);
}

} // namespace nuvri
