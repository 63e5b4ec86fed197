// The summer-internship request letter window.
#include "students/documents/Frm_Isletme_StajTalepFormu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/documents/PencereParcalari.h"
#include "students/records/OgrenciListeleri.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Collects the ticked workplaces and fields plus the letter's dates and texts, then passes them to
// the request letter layout for preview. The constructor builds the widgets, fills the lists and
// loads the stored settings into the boxes. From then on the boxes hold the settings: ayarlar()
// gathers them into one struct and ayarlariGoster() spreads such a struct back. That struct is
// written on printing and again in the exit steps. The list date, school year and ticks are not
// part of it and reach the layout separately.
QLineEdit* metinKutusu(QWidget* ust, const char* ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
}

} // namespace

Frm_Isletme_StajTalepFormu::Frm_Isletme_StajTalepFormu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_Isletme_StajTalepFormu"), parent)
{
    // Has to run first: the widget pointers are null until kur() creates them, and the steps below
    // use them.
    kur();
    ac();
    m_ogretimYili->addItems(TalepOgretimYillari(oturum().gDersYili));
    m_ogretimYili->setCurrentIndex(0);
    isletmeleriListele();
    isaretIzgarasiniDoldur(*m_alanlar, [] { return AlanAdlari(); });
    // The struct starts from what the boxes hold, so a member the read leaves alone goes back to
    // its box unchanged.
    StajTalepAyarlari ayar = ayarlar();
    StajTalepAyarlariniOku(ayar);
    ayarlariGoster(ayar);
}

void Frm_Isletme_StajTalepFormu::kur()
{
    setWindowTitle(QStringLiteral(" İŞLETME TALEP FORMU"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("İŞLETME STAJYER ÖĞRENCİ TALEP FORMU"));
    m_isletmeler =
        IsaretIzgarasi(this, QStringLiteral("SprIsletme"),
                       {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI"),
                        QStringLiteral("İşletme Adresi"), QStringLiteral("İşletme Telefonu")},
                       {4, 34, 40, 16});
    m_alanlar = IsaretIzgarasi(this, QStringLiteral("SprAlan"),
                               {QStringLiteral("SEÇ"), QStringLiteral("ALAN ADI")}, {4, 36});
    // The button is tied to its grid by reference, so both grids must exist before this point.
    QPushButton* isletmeIsaret = isaretDugmesi(*m_isletmeler, QStringLiteral("picSelect"));
    QPushButton* alanIsaret = isaretDugmesi(*m_alanlar, QStringLiteral("picSelect4"));

    m_ogretimYili = new QComboBox(this);
    m_ogretimYili->setObjectName(QStringLiteral("CMB_OGRETIM_YILI"));
    m_listeTarihi = TarihSecici(this, "TXT_LISTE_TARIHI");
    m_baslama = TarihSecici(this, "TXT_BASLAMA_TARIHI");
    m_bitis = TarihSecici(this, "TXT_BITIS_TARIHI");
    m_sonTarih = TarihSecici(this, "TXT_SON_TARIH");
    m_madde = metinKutusu(this, "TXT_KANUN_MADDESI");
    m_sayi = metinKutusu(this, "TXT_SAYI");
    m_konu = metinKutusu(this, "TXT_KONU");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Eğitim Öğretim Yılı"), m_ogretimYili);
    form->addRow(QStringLiteral("Liste Tarihi"), m_listeTarihi);
    form->addRow(QStringLiteral("Staj Başlama Tarihi"), m_baslama);
    form->addRow(QStringLiteral("Staj Bitiş Tarihi"), m_bitis);
    form->addRow(QStringLiteral("Son Bildirim Tarihi"), m_sonTarih);
    form->addRow(QStringLiteral("Kanun Maddesi"), m_madde);
    form->addRow(QStringLiteral("Sayı"), m_sayi);
    form->addRow(QStringLiteral("Konu"), m_konu);

    QPushButton* yazdir = dugme(QStringLiteral("cmdYazdir"), QStringLiteral("Yazdır"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("cmdCikis"));
    connect(yazdir, &QPushButton::clicked, this, &Frm_Isletme_StajTalepFormu::Yazdir);

    auto* sag = new QVBoxLayout;
    sag->addLayout(IzgaraSutunu(m_alanlar, alanIsaret), 1);
    sag->addLayout(form);
    auto* govde = new QHBoxLayout;
    govde->addLayout(IzgaraSutunu(m_isletmeler, isletmeIsaret), 3);
    govde->addLayout(sag, 2);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(yazdir);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
    resize(1180, 700);
}

void Frm_Isletme_StajTalepFormu::isletmeleriListele()
{
    // The old rows are dropped inside the same step that reads the new ones, so calling this again
    // rebuilds the list instead of appending to it.
    oku([this] {
        m_isletmeler->setMaxRows(0);
        for (const QString& ad : IsletmeAdlari()) {
            // A blank name would give a tickable row with no workplace behind it.
            if (ad.trimmed().isEmpty())
                continue;
            // isletmeKarti() takes no name and gives the card loaded last, so the load must come
            // directly before the two reads below. Moving it out of the loop would put one
            // workplace's address and telephone on every row.
            IsletmeBilgileriYukle(ad);
            SatirEkle(*m_isletmeler, {QStringLiteral("0"), ad, isletmeKarti().gIsletmeAdresi,
                                      isletmeKarti().gIsletmeTelefon});
        }
    });
}

StajTalepAyarlari Frm_Isletme_StajTalepFormu::ayarlar() const
{
    // The values are matched to the struct by position: start, end, last notice date, then
    // article, number, subject. Three dates and three texts stand side by side, so a swapped pair
    // still compiles and prints in the wrong place.
    return {m_baslama->date(), m_bitis->date(), m_sonTarih->date(),
            m_madde->text(),   m_sayi->text(),  m_konu->text()};
}

void Frm_Isletme_StajTalepFormu::ayarlariGoster(const StajTalepAyarlari& ayar)
{
    m_baslama->setDate(ayar.baslama);
    m_bitis->setDate(ayar.bitis);
    m_sonTarih->setDate(ayar.sonTarih);
    m_madde->setText(ayar.kanunMaddesi);
    m_sayi->setText(ayar.sayi);
    m_konu->setText(ayar.konu);
}

void Frm_Isletme_StajTalepFormu::cikisAdimlari()
{
    // Keeps what was typed since the last print, or without printing at all.
    StajTalepAyarlariniYaz(ayarlar());
}

void Frm_Isletme_StajTalepFormu::Yazdir()
{
    // Written before the preview opens, so the stored settings match the letter whatever happens
    // in the preview.
    StajTalepAyarlariniYaz(ayarlar());
    // The field names come from column 2 of the ticked rows. mid() keeps the first
    // kTalepAlanSiniri of them and drops the rest without a message here; with fewer ticks it
    // returns them all.
    AR_Isletme_StajTalepFormu isleyici(
        *m_isletmeler, {ayarlar(), m_listeTarihi->date(), m_ogretimYili->currentText(),
                        IsaretliAnahtarlar(*m_alanlar, 2).mid(0, kTalepAlanSiniri)});
    BelgeyiOnizle(QStringLiteral("students"), AR_Isletme_StajTalepFormu::raporAdi(), isleyici,
                  QStringLiteral("Öğrenci Talep Formu"), this);
}

} // namespace nuvri
