// The workplace introduction form window.
#include "workplaces/forms/Frm_IsletmeTanitimFormu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/forms/HatirlananMetinler.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"
#include "workplaces/forms/KayitMetniKutusu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Lets the clerk tick workplaces in a grid and prints an introduction page for the ticked ones
// under a remembered text. IsletmeleriListele() fills the grid by loading one workplace after
// another into the shared card returned by isletmeKarti(), and Yazdir() hands the grid and the
// text to the report handler. The handler takes the name from the grid but reads the workplace's
// details from the database itself. Both printing and leaving depend on metniSakla() succeeding.
QString IsletmeTanitimDosyasi()
{
    return ProgramDosyasi(QStringLiteral("ISLETMETANITIMFORMU.INI"));
}

Frm_IsletmeTanitimFormu::Frm_IsletmeTanitimFormu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_IsletmeTanitimFormu"), parent)
{
    setWindowTitle(QStringLiteral("İŞLETME TANITIM FORMU"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslikEtiketi(QStringLiteral("İŞLETME TANITIM FORMU")));

    // Column 1 holds the tick, column 2 the name and column 3 the student count. The report
    // handler reads the name from column 2, so a change in the column order has to be made there
    // too.
    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                        {QString(), QStringLiteral("İŞLETME ADI"), QStringLiteral("ÖĞRENCİ SAYISI")},
                                        {3, 40, 14}, true);
    m_isletmeler->setMinimumHeight(220);
    auto* resimler = new IsaretResimCifti(*m_isletmeler, QStringLiteral("SelectIsletme"),
                                          QStringLiteral("DeselectIsletme"), this);
    m_ogrencisizOlmasin = new QCheckBox(QStringLiteral("Öğrencisi Olmayan İşletmeler Çıkmasın"), this);
    m_ogrencisizOlmasin->setObjectName(QStringLiteral("CHK_OGRENCI_OLMAYAN_ISLETMELER"));
    // Set before the list is first filled, so the window opens with the workplaces without
    // students left out.
    m_ogrencisizOlmasin->setChecked(true);
    auto* ust = new QHBoxLayout;
    ust->addWidget(resimler);
    ust->addWidget(m_ogrencisizOlmasin);
    ust->addStretch();
    ana->addLayout(ust);
    ana->addWidget(m_isletmeler, 1);

    auto* baslik = new QLabel(QStringLiteral("SAYFA SONU AÇIKLAMALARI"), this);
    baslik->setAlignment(Qt::AlignCenter);
    ana->addWidget(baslik);
    m_aciklama = new KayitMetniKutusu(
        QStringLiteral("Bu form, işletme hakkında bilgi vermek amaçlıdır.\n"
                       "Bilgilerde yanlışlık veya değişiklik varsa, okul yetkililerine bilgi veriniz. \n"),
        this);
    m_aciklama->setMinimumHeight(90);
    ana->addWidget(m_aciklama);

    auto* alt = new QHBoxLayout;
    QPushButton* yazdir = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("YAZDIR"));
    QPushButton* cikis = dugme(QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));
    alt->addStretch();
    alt->addWidget(yazdir);
    alt->addWidget(cikis);
    ana->addLayout(alt);
    resize(620, 560);

    connect(yazdir, &QPushButton::clicked, this, &Frm_IsletmeTanitimFormu::Yazdir);
    connect(cikis, &QPushButton::clicked, this, &Frm_IsletmeTanitimFormu::reject);
    // clicked, unlike toggled, is emitted for the user's action only, so a setChecked() from code
    // does not refill the grid.
    connect(m_ogrencisizOlmasin, &QCheckBox::clicked, this, &Frm_IsletmeTanitimFormu::IsletmeleriListele);

    if (const auto metinler = KayitDosyasiniAc(IsletmeTanitimDosyasi(), {QString()}))
        m_aciklama->kayitMetniGoster(metinler->value(0));
    ac();
    IsletmeleriListele();
    // Has to follow the listing: the rows have just been added with "1" in their tick column, and
    // the picture pair is set to the same value.
    resimler->eslestir(QStringLiteral("1"));
}

void Frm_IsletmeTanitimFormu::IsletmeleriListele()
{
    // Dropping all rows first means that a refill also discards the clerk's ticks: the rows come
    // back ticked.
    m_isletmeler->setMaxRows(0);
    oku([this] {
        const bool ogrencisizOlmasin = m_ogrencisizOlmasin->isChecked();
        for (const QString& ad : IsletmeAdlari()) {
            // Each call overwrites the one shared card, so the count must be copied out before the
            // next name is loaded.
            IsletmeBilgileriYukle(ad);
            const QString sayi = isletmeKarti().gIsletmeOgrenciSayisi;
            // toInt() gives 0 for an empty or non-numeric text too, so such a workplace is left
            // out like one with "0"; one with "12" stays.
            if (ogrencisizOlmasin && sayi.trimmed().toInt() == 0)
                continue;
            SatirEkle(*m_isletmeler, {QStringLiteral("1"), ad.trimmed(), sayi});
        }
    });
}

bool Frm_IsletmeTanitimFormu::metniSakla()
{
    return KayitMetinleriniSakla(IsletmeTanitimDosyasi(), {m_aciklama->kayitMetni()},
                                 {QStringLiteral("Sayfa sonu açıklaması")});
}

void Frm_IsletmeTanitimFormu::Yazdir()
{
    if (!metniSakla())
        return;
    AR_IsletmeTanitimFormu isleyici(*m_isletmeler, m_aciklama->kayitMetni());
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("AR_IsletmeTanitimFormu"), isleyici,
                  QStringLiteral("AR_IsletmeBilgiFormu"), this);
}

void Frm_IsletmeTanitimFormu::reject()
{
    // A refused text keeps the window open, with the text still in the box to be corrected.
    if (!metniSakla())
        return;
    BelgePenceresi::reject();
}

} // namespace nuvri
